#pragma once
// The numbered status messages shown in the unit panel, and the sounds they pass.

#include <cstdint>
#include <string>

// The fixed text of a status message, or nullptr for a number that carries none.
const char* StatusMessageText(int32_t id);

// The line shown for a message: the fixed text, or for messages 10 and 47 the number followed by it.
// Empty for a number without text.
std::string StatusMessageLine(int32_t id, int32_t number);

// Status message numbers the rules use.
inline constexpr int32_t kMsgPanic = 1;
inline constexpr int32_t kMsgCaltrops = 10;
inline constexpr int32_t kMsgReadyingForCharge = 11;
inline constexpr int32_t kMsgRallySucceeds = 12;
inline constexpr int32_t kMsgRallyFails = 13;
inline constexpr int32_t kMsgSearchingActiveBands = 14;
inline constexpr int32_t kMsgCheckingCrazed = 15;
inline constexpr int32_t kMsgRallyingUnits = 17;
inline constexpr int32_t kMsgOutOfControl = 29;
inline constexpr int32_t kMsgNoUnitsActive = 31;
inline constexpr int32_t kMsgUnitDisrupted = 32;
inline constexpr int32_t kMsgNoTargets = 33;
inline constexpr int32_t kMsgNoLeaders = 34;
inline constexpr int32_t kMsgSearchingOutOfCommand = 36;
inline constexpr int32_t kMsgOutOfCommand = 37;
inline constexpr int32_t kMsgWarriorsEncamped = 40;
inline constexpr int32_t kMsgCampDestroyed = 41;
inline constexpr int32_t kMsgHorsesScatter = 42;
inline constexpr int32_t kMsgWarriorsReady = 43;
inline constexpr int32_t kMsgSearchingUncontrolled = 44;
inline constexpr int32_t kMsgCheckingResupply = 45;
inline constexpr int32_t kMsgResupplied = 46;
inline constexpr int32_t kMsgWarBandsEscape = 47;
inline constexpr int32_t kMsgSearchingEscaping = 48;
inline constexpr int32_t kMsgCampHolds = 49;
inline constexpr int32_t kMsgHorsesFailToScatter = 50;
