/*
 * Splits a text table into records of trimmed fields, then turns single fields into numbers,
 * positions, flags and lists. ReadSourceTable stamps each record with its file name and line
 * number, and the parsers take that record along so that a bad value is reported where it stands.
 */
#include "tools/scenarios/source_tables.h"

#include <charconv>
#include <fstream>
#include <sstream>

// Carriage returns count as blank, so lines from a file with Windows endings come out the same.
std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

void SourceLine::Fail(const std::string& what) const {
    throw SourceError(file + ":" + std::to_string(number) + ": " + what);
}

// The index counts from 0 but the message counts fields: Field(2) on a two-field line asks for at
// least 3.
const std::string& SourceLine::Field(size_t index) const {
    if (index >= fields.size()) Fail("expected at least " + std::to_string(index + 1) + " fields");
    return fields[index];
}

void SourceLine::ExpectFields(size_t count) const {
    if (fields.size() != count) {
        Fail("expected " + std::to_string(count) + " fields, found " + std::to_string(fields.size()));
    }
}

std::vector<SourceLine> ReadSourceTable(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw SourceError(path.string() + ": cannot be read");
    std::vector<SourceLine> lines;
    std::string text;
    int32_t number = 0;
    while (std::getline(in, text)) {
        // Counted before the skip, so blank and comment lines still move the number.
        ++number;
        const std::string trimmed = Trim(text);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        SourceLine line;
        line.file = path.filename().string();
        line.number = number;
        size_t start = 0;
        while (true) {
            // After the last bar, find gives npos and substr takes the rest. A closing bar leaves
            // start at the text's end, so "7|Hill|" gives three fields, the last empty.
            const size_t bar = trimmed.find('|', start);
            line.fields.push_back(Trim(std::string_view(trimmed).substr(start, bar - start)));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

int32_t ParseInt(const SourceLine& line, std::string_view text, std::string_view what) {
    int32_t value = 0;
    const std::string trimmed = Trim(text);
    const char* end = trimmed.data() + trimmed.size();
    const auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
    // The end test refuses "12x", and ec refuses a value beyond int32_t. from_chars takes a minus
    // sign but no plus, so "+5" fails.
    if (trimmed.empty() || ec != std::errc() || ptr != end) {
        line.Fail(std::string(what) + " \"" + trimmed + "\" is not a whole number");
    }
    return value;
}

int32_t ParseIntField(const SourceLine& line, size_t index, std::string_view what) {
    return ParseInt(line, line.Field(index), what);
}

RowCol ParseRowColField(const SourceLine& line, size_t index) {
    const std::string& text = line.Field(index);
    const size_t comma = text.find(',');
    if (comma == std::string::npos) line.Fail("\"" + text + "\" is not \"row, col\"");
    // Only the first comma splits, so "3, 4, 5" fails on the column "4, 5".
    return RowCol{ParseInt(line, std::string_view(text).substr(0, comma), "the row"),
                  ParseInt(line, std::string_view(text).substr(comma + 1), "the column")};
}

bool ParseYesNoField(const SourceLine& line, size_t index, std::string_view what) {
    const std::string& text = line.Field(index);
    if (text == "yes") return true;
    if (text == "no") return false;
    line.Fail(std::string(what) + " \"" + text + "\" is not yes or no");
}

std::vector<int32_t> ParseNumberList(const SourceLine& line, size_t index, size_t count,
                                     std::string_view what) {
    std::istringstream in(line.Field(index));
    std::vector<int32_t> numbers;
    std::string word;
    while (in >> word) numbers.push_back(ParseInt(line, word, what));
    // Checked after parsing, so a bad word is reported before a wrong count.
    if (numbers.size() != count) {
        line.Fail(std::string(what) + " needs " + std::to_string(count) + " numbers");
    }
    return numbers;
}
