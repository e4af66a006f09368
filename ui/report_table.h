#pragma once
// The text of a report grid, row by row, as the windows fill their grids and the tests read them.

#include <cstdint>
#include <string>
#include <vector>

using ReportRow = std::vector<std::string>;
using ReportTable = std::vector<ReportRow>;

// part x 100 / whole with the remainder dropped; "-" for a side or group without men or units,
// where there is no share to show.
std::string PercentLostText(int64_t part, int64_t whole);
