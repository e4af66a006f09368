#pragma once
// What the windows show of a shot and of a fallen leader, kept in the core so that the headless
// interface and the windows make the same sounds, texts and draws of the generator.

#include <cstdint>
#include <string>

// The fire line flashes this many times when the target is in sight.
inline constexpr int32_t kFireLineFlashes = 2;
// The pause of a misfire, and of each view the animation shows when the target is off screen.
inline constexpr int32_t kFireViewPauseMs = 500;

// The sound of a shot (result 1 a misfire): 13 for a misfire, 3 the Gatling gun, 44 the repeater,
// 38 and 39 for weapons of class 1 and 2, else 5.
int32_t FireSoundOf(int32_t firer, int32_t result);

// The fire line of the firer's weapon: 2 dotted for weapon classes 1 and 2, else 4 dashed.
inline constexpr int32_t kFireLineDotted = 2;
inline constexpr int32_t kFireLineDashed = 4;
int32_t FireLineStyleOf(int32_t firer);

// The unit panel's line while the shot is animated: the weapon's name followed by " Fire...".
std::string FireAnimationText(int32_t firer);

// The pause after one flash of the fire line: 100 ms and a draw of the game's generator below 300.
int32_t DrawFireFlashPause();

// "<name> Has Fallen!"
std::string LeaderFallenText(int32_t unit);

// The sound of a fallen leader: 28 for the war-band leaders 1, 2 and 44 and the regiment's commander
// 82, else 10 for a war band and 9 for the cavalry.
int32_t LeaderFallenSound(int32_t unit);

// The message box of a fallen leader closes by itself after this long.
inline constexpr int32_t kLeaderFallenTimeoutMs = 4000;
