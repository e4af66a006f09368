# The weapon definition files are readable text already: they are copied into the program folder.
foreach(def MWEAP.DEF CWEAP.DEF)
  if(EXISTS ${CMAKE_SOURCE_DIR}/data/sysdefs/${def})
    list(APPEND SYSDEFS_OUTPUTS ${VARROWMARK_GAME_DIR}/sysdefs/${def})
    add_custom_command(OUTPUT ${VARROWMARK_GAME_DIR}/sysdefs/${def}
                       COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/sysdefs/${def}
                               ${VARROWMARK_GAME_DIR}/sysdefs/${def}
                       DEPENDS ${CMAKE_SOURCE_DIR}/data/sysdefs/${def} VERBATIM)
  endif()
endforeach()
if(SYSDEFS_OUTPUTS)
  add_custom_target(game_data_sysdefs DEPENDS ${SYSDEFS_OUTPUTS})
  add_dependencies(game_data game_data_sysdefs)
endif()
