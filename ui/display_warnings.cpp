/*
 * Turns the display's colour depth and width into finished message texts and leaves showing them
 * to the caller. The two checks are independent, so a display can earn none, one or both; its
 * height plays no part.
 */
#include "ui/display_warnings.h"

namespace {

// Each line ends with a line break, as the lines of the warnings always have.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace

std::vector<std::string> DisplayWarnings(const DisplayInfo& display) {
    std::vector<std::string> warnings;
    // Exactly 16 bits passes. A display 640 wide at 8 bits fails here and below, and gets both
    // texts in this order.
    if (display.bitsPerPixel < 16) {
        warnings.push_back(Lines({
            "QTN 2 was designed to run in Windows High Color (16 bit) mode or greater.",
            "QTN 2 has determined that your Window's Color Palette Display Setting",
            "is currently lower than 16 bit. Please enter your Contol Panel, select Display,",
            "then settings, and increase your Color Palette Setting to High Color (16 bit).",
        }));
    }
    if (display.screenWidth < 800) {
        warnings.push_back(Lines({
            "QTN 2 was designed to run in 800x600 resolution or higher.",
            "Enter your Contol Panel, select Display, then Settings, and",
            "increase your Screen Area setting to 800x600 or higher.",
        }));
    }
    return warnings;
}
