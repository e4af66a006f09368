# The sound folder: every wave file of the game's sound table, synthesized by make_sounds from the
# readable recipes in data/sounds/ (one "v2XX.snd" per file code).
add_library(varrowmark_sound_synth STATIC
            sound_dsp.cpp sound_mix.cpp sound_recipe.cpp sound_table.cpp sound_voices.cpp sound_wave_file.cpp)
target_link_libraries(varrowmark_sound_synth PUBLIC varrowmark_core)

add_executable(make_sounds make_sounds.cpp)
target_link_libraries(make_sounds PRIVATE varrowmark_sound_synth)

set(SOUND_RECIPE_DIR ${CMAKE_SOURCE_DIR}/data/sounds)
file(GLOB SOUND_RECIPES CONFIGURE_DEPENDS ${SOUND_RECIPE_DIR}/v2*.snd)
set(SOUND_FILES)
foreach(recipe ${SOUND_RECIPES})
  get_filename_component(stem ${recipe} NAME_WE)
  list(APPEND SOUND_FILES ${VARROWMARK_GAME_DIR}/sounds/${stem}.wav)
endforeach()
varrowmark_game_data(sounds
  OUTPUTS ${SOUND_FILES}
  COMMAND make_sounds ${SOUND_RECIPE_DIR} ${VARROWMARK_GAME_DIR}/sounds
  DEPENDS make_sounds ${SOUND_RECIPES})

if(VARROWMARK_TESTS)
  find_package(GTest REQUIRED)
  add_executable(sound_synth_tests sound_synth_test.cpp)
  target_link_libraries(sound_synth_tests PRIVATE varrowmark_sound_synth GTest::gtest_main)
  add_test(NAME sound_synth_tests COMMAND sound_synth_tests)

  # Checks the built folder against the game's table and the recipes it came from.
  add_executable(sound_folder_tests sound_folder_test.cpp)
  target_link_libraries(sound_folder_tests PRIVATE varrowmark_sound_synth GTest::gtest_main)
  target_compile_definitions(sound_folder_tests PRIVATE VARROWMARK_SOUND_DIR="${VARROWMARK_GAME_DIR}/sounds"
                                                        VARROWMARK_SOUND_RECIPES="${SOUND_RECIPE_DIR}")
  add_test(NAME sound_folder_tests COMMAND sound_folder_tests)
endif()
