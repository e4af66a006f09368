/*
 * Finds a message's fixed text by its number and, for the two messages that report a count, puts
 * that count in front.
 */
#include "model/status_messages.h"

namespace {

struct MessageEntry {
    int32_t id;
    const char* text;
};

// The numbers have gaps, so each is stored with its text and found by search. Texts 10 and 47
// begin with a space to follow a number.
constexpr MessageEntry kMessages[] = {
    {1, "Panic!"},
    {10, " Men Lost to Caltrops!"},
    {11, "Readying For Charge..."},
    {12, "Rally Succeeds!"},
    {13, "Rally Fails."},
    {14, "Searching for Active WarBands..."},
    {15, "Checking for Crazed Units..."},
    {17, "Rallying Units..."},
    {29, "Out of Control!"},
    {31, "No Units are Currently Active."},
    {32, "Unit is Disrupted!"},
    {33, "No Targets Found."},
    {34, "No Leaders Found."},
    {36, "Searching for Out of Command Units..."},
    {37, "Out of Command!"},
    {40, "Warriors are EnCamped!"},
    {41, "EnCampment Destroyed!"},
    {42, "Horses Scatter!"},
    {43, "Warriors Ready!"},
    {44, "Searching for UnControlled WarBands..."},
    {45, "Checking for ReSupply..."},
    {46, "ReSupplied!"},
    {47, " WarBands Escape!"},
    {48, "Searching For Escaping Warriors..."},
    {49, "The EnCampment Holds!"},
    {50, "The Horses Fail To Scatter!"},
};

}  // namespace

const char* StatusMessageText(int32_t id) {
    for (const MessageEntry& entry : kMessages) {
        if (entry.id == id) return entry.text;
    }
    return nullptr;
}

std::string StatusMessageLine(int32_t id, int32_t number) {
    const char* text = StatusMessageText(id);
    // Message 2 has no text and gives an empty line here; a string must not be built from null.
    if (text == nullptr) return {};
    // With number 3, message 10 reads "3 Men Lost to Caltrops!"; the other messages ignore the
    // number.
    if (id == kMsgCaltrops || id == kMsgWarBandsEscape) return std::to_string(number) + text;
    return text;
}
