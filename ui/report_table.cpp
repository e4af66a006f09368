/*
 * Turns a count and its total into whole percent text, multiplying before dividing so that 1 of 3
 * gives 33, not 0.
 */
#include "ui/report_table.h"

std::string PercentLostText(int64_t part, int64_t whole) {
    if (whole == 0) return "-";
    return std::to_string(part * 100 / whole);
}
