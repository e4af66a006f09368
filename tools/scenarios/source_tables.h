#pragma once
// The readable sources of the battle's data are text tables: one record a line, its fields separated
// by "|", blank lines and lines beginning with "#" skipped. The readers here throw SourceError naming
// the file and line of the first thing that is wrong, so a tool stops before it writes anything.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/hex_geometry.h"

class SourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct SourceLine {
    std::string file;  // the file's name, for messages
    int32_t number = 0;
    std::vector<std::string> fields;  // trimmed

    // "file:line: " + what, as a SourceError.
    [[noreturn]] void Fail(const std::string& what) const;
    // The field at `index`; fails when the line has fewer.
    const std::string& Field(size_t index) const;
    // Fails unless the line has exactly `count` fields.
    void ExpectFields(size_t count) const;
};

// Every record line of a source file in order. Fails when the file cannot be read.
std::vector<SourceLine> ReadSourceTable(const std::filesystem::path& path);

// Field values; each fails through `line` when the text is not one.
int32_t ParseInt(const SourceLine& line, std::string_view text, std::string_view what);
int32_t ParseIntField(const SourceLine& line, size_t index, std::string_view what);
// "row, col".
RowCol ParseRowColField(const SourceLine& line, size_t index);
// "yes" or "no".
bool ParseYesNoField(const SourceLine& line, size_t index, std::string_view what);
// Whitespace-separated whole numbers, exactly `count` of them.
std::vector<int32_t> ParseNumberList(const SourceLine& line, size_t index, size_t count,
                                     std::string_view what);

std::string Trim(std::string_view text);
