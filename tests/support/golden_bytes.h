#pragma once
// Files described field by field, in the order the game's file tables give them, and encoded here by
// hand rather than through the game's writers. A test holds the readers and the writers to such a
// description: a slip of field order that a reader and a writer share passes every round trip, but
// not this.
//
// Every field has a name ("unit 1 hex"); bindings tie names to the variables a reader fills and a
// writer reads, so a test can compare what was read with the description and set up what is to be
// written from it, whatever the order of the fields.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

enum class GoldenKind { Int16, Byte, ZString, ZString25, Long };

struct GoldenField {
    std::string name;
    GoldenKind kind;
    int64_t number = 0;
    std::string text;
    bool constant = false;  // a mark of the format (a version, a tag, a length): no variable holds it
};

// The bytes of one field, by the encodings of the battle files.
std::vector<uint8_t> EncodeGoldenField(const GoldenField& field);

class GoldenFile {
public:
    // FileInt16: high byte first; a value must lie within -256 .. 65279.
    void Int16(std::string name, int32_t value);
    void Byte(std::string name, int32_t value);
    // The characters and one NUL.
    void ZString(std::string name, std::string text);
    // The characters and one NUL, or exactly 25 characters and no NUL.
    void ZString25(std::string name, std::string text);
    // Four bytes, the most significant first.
    void Long(std::string name, uint32_t value);
    // Marks the field just added as a mark of the format.
    void Constant();
    // The fields of `other`, after this file's own.
    void Append(const GoldenFile& other);

    // A slip of field order: the field `name` and the one after it change places.
    void SwapWithNext(std::string_view name);

    bool Has(std::string_view name) const;
    const GoldenField& Field(std::string_view name) const;
    const std::vector<GoldenField>& Fields() const { return fields_; }
    std::vector<uint8_t> Bytes() const;

private:
    std::vector<GoldenField> fields_;
};

// "" when `actual` is the description's bytes; otherwise where they first differ and in which field.
std::string FirstDifference(const GoldenFile& file, const std::vector<uint8_t>& actual);

// A variable that a field of a file fills or is written from.
struct GoldenBinding {
    std::string name;
    std::function<int64_t()> get;
    std::function<void(int64_t)> set;
    std::function<std::string()> getText;
    std::function<void(const std::string&)> setText;
};

GoldenBinding Bind(std::string name, int32_t& variable);
GoldenBinding Bind(std::string name, uint8_t& variable);
GoldenBinding Bind(std::string name, uint32_t& variable);
GoldenBinding BindText(std::string name, std::string& variable);
// A fixed character array of `room` bytes (characters and NUL).
GoldenBinding BindText(std::string name, char* variable, size_t room);

// One line per field whose bound variable differs from the description ("unit 1 hex: the file says 4,
// read 5"), and per field of the description that no binding names. `afterLoad` gives, by name, the
// value a reader's own rules leave instead of the file's. Bindings of names the file lacks are skipped.
std::vector<std::string> GoldenMismatches(const GoldenFile& file, const std::vector<GoldenBinding>& bindings,
                                          const std::map<std::string, int64_t>& afterLoad = {});

// Sets every bound variable that the file names to its value in the description.
void ApplyGolden(const GoldenFile& file, const std::vector<GoldenBinding>& bindings);
