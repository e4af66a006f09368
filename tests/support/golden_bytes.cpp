/*
 * Builds a byte-exact description of a file as a list of named fields and checks readers and
 * writers against it. A test adds fields in file order. Bytes() encodes them one after another for
 * a reader to load, and FirstDifference sets a writer's output against the same bytes. Bindings
 * link field names to live variables: ApplyGolden copies the description into them before a write,
 * and GoldenMismatches compares them with it after a read. Lookups by name take the first match,
 * so names must be unique within a file.
 */
#include "support/golden_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

void GoldenFile::Int16(std::string name, int32_t value) {
    // The high byte 255 is kept for negatives: -256 is stored as 255, 0 and 65279 as 254, 255, so
    // 65280 would collide with -256. The check is not fatal, and the field is added even when it
    // fails.
    EXPECT_TRUE(value >= -256 && value <= 65279) << name << " " << value << " cannot be stored";
    fields_.push_back({std::move(name), GoldenKind::Int16, value, {}});
}

void GoldenFile::Byte(std::string name, int32_t value) {
    EXPECT_TRUE(value >= 0 && value <= 255) << name;
    fields_.push_back({std::move(name), GoldenKind::Byte, value, {}});
}

void GoldenFile::ZString(std::string name, std::string text) {
    fields_.push_back({std::move(name), GoldenKind::ZString, 0, std::move(text)});
}

void GoldenFile::ZString25(std::string name, std::string text) {
    EXPECT_LE(text.size(), 25u) << name;
    fields_.push_back({std::move(name), GoldenKind::ZString25, 0, std::move(text)});
}

void GoldenFile::Long(std::string name, uint32_t value) {
    fields_.push_back({std::move(name), GoldenKind::Long, value, {}});
}

void GoldenFile::Constant() {
    // Needs at least one field. The mark keeps GoldenMismatches from reporting the field as
    // unread.
    fields_.back().constant = true;
}

void GoldenFile::Append(const GoldenFile& other) {
    fields_.insert(fields_.end(), other.fields_.begin(), other.fields_.end());
}

void GoldenFile::SwapWithNext(std::string_view name) {
    const auto it =
        std::find_if(fields_.begin(), fields_.end(), [&](const GoldenField& f) { return f.name == name; });
    // The last field has no successor, so naming it fails the test and leaves the order alone.
    // ASSERT_TRUE returns from this function, not from the caller.
    ASSERT_TRUE(it != fields_.end() && it + 1 != fields_.end()) << name;
    // Name, value and kind move together: A, B, C with "B" swapped encodes as A, C, B.
    std::iter_swap(it, it + 1);
}

bool GoldenFile::Has(std::string_view name) const {
    return std::any_of(fields_.begin(), fields_.end(), [&](const GoldenField& f) { return f.name == name; });
}

const GoldenField& GoldenFile::Field(std::string_view name) const {
    const auto it =
        std::find_if(fields_.begin(), fields_.end(), [&](const GoldenField& f) { return f.name == name; });
    if (it == fields_.end()) {
        ADD_FAILURE() << "no field " << name;
        // Static, so the returned reference stays valid. The caller goes on with a field of number
        // 0 and empty text after the failure is recorded.
        static const GoldenField kNone{};
        return kNone;
    }
    return *it;
}

std::vector<uint8_t> EncodeGoldenField(const GoldenField& f) {
    std::vector<uint8_t> out;
    switch (f.kind) {
        case GoldenKind::Int16: {
            // Bits 8 to 15 first, then bits 0 to 7; a negative value has 255 as its high byte.
            const auto bits = static_cast<uint16_t>(f.number & 0xFFFF);
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits & 0xFF));
            break;
        }
        case GoldenKind::Byte:
            out.push_back(static_cast<uint8_t>(f.number));
            break;
        case GoldenKind::ZString:
            out.insert(out.end(), f.text.begin(), f.text.end());
            out.push_back(0);
            break;
        case GoldenKind::ZString25:
            out.insert(out.end(), f.text.begin(), f.text.end());
            // A text of 24 characters takes 25 bytes with its NUL, and one of 25 also takes 25, so
            // the length alone tells a reader that no NUL follows.
            if (f.text.size() < 25) out.push_back(0);
            break;
        case GoldenKind::Long:
            for (int shift = 24; shift >= 0; shift -= 8)
                out.push_back(static_cast<uint8_t>(f.number >> shift));
            break;
    }
    return out;
}

std::vector<uint8_t> GoldenFile::Bytes() const {
    std::vector<uint8_t> out;
    for (const GoldenField& f : fields_) {
        const std::vector<uint8_t> bytes = EncodeGoldenField(f);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

std::string FirstDifference(const GoldenFile& file, const std::vector<uint8_t>& actual) {
    const std::vector<uint8_t> expected = file.Bytes();
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    // Both ends must be reached: equal bytes with a different length still count as a difference.
    if (at == expected.size() && at == actual.size()) return "";
    // The field that holds byte `at`, found by encoding the fields one at a time.
    std::string field = "after the last field";
    size_t end = 0;
    for (const GoldenField& f : file.Fields()) {
        // `end` is the offset just past this field. With an Int16 and then a Byte the ends are 2
        // and 3, so a difference at byte 2 belongs to the Byte. Surplus bytes in `actual` lie past
        // every end and keep the "after the last field" text.
        end += EncodeGoldenField(f).size();
        if (at < end) {
            field = f.name;
            break;
        }
    }
    const auto byteAt = [at](const std::vector<uint8_t>& bytes) {
        return at < bytes.size() ? std::to_string(bytes[at]) : std::string("the end");
    };
    return "byte " + std::to_string(at) + " (" + field + "): the file has " + byteAt(expected) +
           ", written " + byteAt(actual) + "; sizes " + std::to_string(expected.size()) + " and " +
           std::to_string(actual.size());
}

// The lambdas hold a reference, so the variable must stay in place for as long as the binding is
// used. The empty text functions mark this as a number binding.
GoldenBinding Bind(std::string name, int32_t& variable) {
    return {std::move(name), [&variable] { return int64_t{variable}; },
            [&variable](int64_t v) { variable = static_cast<int32_t>(v); }, nullptr, nullptr};
}

GoldenBinding Bind(std::string name, uint8_t& variable) {
    return {std::move(name), [&variable] { return int64_t{variable}; },
            [&variable](int64_t v) { variable = static_cast<uint8_t>(v); }, nullptr, nullptr};
}

// A Long above 2147483647 needs this overload, since an int32_t could not give the same number
// back.
GoldenBinding Bind(std::string name, uint32_t& variable) {
    return {std::move(name), [&variable] { return int64_t{variable}; },
            [&variable](int64_t v) { variable = static_cast<uint32_t>(v); }, nullptr, nullptr};
}

GoldenBinding BindText(std::string name, std::string& variable) {
    return {std::move(name), nullptr, nullptr, [&variable] { return variable; },
            [&variable](const std::string& text) { variable = text; }};
}

GoldenBinding BindText(std::string name, char* variable, size_t room) {
    return {std::move(name), nullptr, nullptr,
            [variable, room] { return std::string(variable, strnlen(variable, room)); },
            [variable, room](const std::string& text) {
                // Clearing the whole array first removes the tail of a longer old text and
                // supplies the NUL. At most room - 1 characters are copied, so `room` must be at
                // least 1.
                std::memset(variable, 0, room);
                std::memcpy(variable, text.data(), std::min(text.size(), room - 1));
            }};
}

std::vector<std::string> GoldenMismatches(const GoldenFile& file, const std::vector<GoldenBinding>& bindings,
                                          const std::map<std::string, int64_t>& afterLoad) {
    std::vector<std::string> out;
    std::set<std::string> bound;
    for (const GoldenBinding& b : bindings) {
        if (!file.Has(b.name)) continue;
        bound.insert(b.name);
        const GoldenField& f = file.Field(b.name);
        if (b.get) {
            const auto rule = afterLoad.find(b.name);
            // A value in `afterLoad` replaces the file's number for this comparison. Text fields
            // are compared with the file directly.
            const int64_t expected = rule != afterLoad.end() ? rule->second : f.number;
            if (b.get() != expected)
                out.push_back(b.name + ": the file says " + std::to_string(expected) + ", read " +
                              std::to_string(b.get()));
        } else if (b.getText() != f.text) {
            out.push_back(b.name + ": the file says \"" + f.text + "\", read \"" + b.getText() + "\"");
        }
    }
    for (const GoldenField& f : file.Fields()) {
        // Catches fields that the list of bindings forgot, which the loop above cannot notice.
        if (!f.constant && bound.count(f.name) == 0) out.push_back(f.name + ": nothing reads it");
    }
    return out;
}

void ApplyGolden(const GoldenFile& file, const std::vector<GoldenBinding>& bindings) {
    for (const GoldenBinding& b : bindings) {
        if (!file.Has(b.name)) continue;
        const GoldenField& f = file.Field(b.name);
        // Number bindings have `set` and text bindings have `setText`, so one of the two is empty.
        // The file's own number is written here, without the `afterLoad` rules.
        if (b.set) {
            b.set(f.number);
        } else {
            b.setText(f.text);
        }
    }
}
