#pragma once
// A small scenario built in code: a 12 x 10 map with a ford, woods and a hill, three war bands of
// side 1 (two in camps, with a horse herd), three cavalry units of side 2 and two map labels.

#include <memory>

#include "files/scenario_file.h"

std::unique_ptr<ScenarioContents> MakeTestScenario();

// Hex numbers and units of the test scenario.
inline constexpr int32_t kTestWidth = 12;
inline constexpr int32_t kTestHeight = 10;
inline constexpr int32_t kTestStamp = 4242;
inline constexpr int32_t kTestCampHexA = 5 * kTestWidth + 3;  // unit 1's camp
inline constexpr int32_t kTestCampHexB = 6 * kTestWidth + 4;  // unit 2's camp
inline constexpr int32_t kTestHerdHex = 7 * kTestWidth + 2;
inline constexpr int32_t kTestOpenBandHex = 4 * kTestWidth + 6;  // unit 3, out of camp
inline constexpr int32_t kTestStakesHex = 2 * kTestWidth + 8;    // stakes under unit 4
