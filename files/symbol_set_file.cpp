/*
 * Turns the bytes of a symbol set into records and back. Parser wraps one forward-only reader, so
 * ParseSymbolSet has to call its methods in file order: format byte, header, any section to pass
 * over, then the wanted records. Each step returns false on failure and leaves its reason in the
 * parser, from where it is copied out to the caller. WriteSymbolSet emits the same layout, so a
 * change to the field order on one side needs the same change on the other.
 */
#include "files/symbol_set_file.h"

#include <array>
#include <cstring>

#include "files/byte_io.h"

namespace {

constexpr size_t kSpareHeaderBytes = 3;
constexpr size_t kUnreadHeaderLongs = 2 * kSymbolZoomLevels;
// The shortest record: an empty name (its NUL), `masked` and twelve longs.
constexpr size_t kSmallestRecordBytes = 1 + 2 + 4 * 4 * kSymbolZoomLevels;

// One field at a time; the first failure is kept as the reason the file is refused.
class Parser {
public:
    explicit Parser(std::span<const uint8_t> bytes) : in_(bytes) {}

    // Returns false so that a caller can record the reason and give up in one statement. Later
    // reasons are dropped, as they could only follow from the first.
    bool Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }

    bool EndsInside(const char* section, size_t number) {
        return Fail("the file ends inside " + std::string(section) + " symbol " + std::to_string(number));
    }

    bool Header(std::array<uint32_t, 3>& counts) {
        if (!in_.Skip(kSpareHeaderBytes)) return Fail("the file ends inside its header");
        for (uint32_t& count : counts) {
            uint32_t unread = 0;
            bool ok = in_.ReadBigEndianWord(count);
            // Once a read fails, `ok` stops the remaining ones, so a single test after the loop is
            // enough.
            for (size_t i = 0; i < kUnreadHeaderLongs; ++i) ok = ok && in_.ReadBigEndianLong(unread);
            if (!ok) return Fail("the file ends inside its header");
        }
        return true;
    }

    // Refuses a count the rest of the file cannot hold before anything is allocated for it.
    bool Room(uint32_t count, const char* section) {
        // Dividing avoids a product that could overflow: 500 bytes left hold at most 9 records of
        // 51 bytes, so a count of 10 is refused. Longer names can still make the records run out,
        // which Record detects itself.
        if (count <= in_.Remaining() / kSmallestRecordBytes) return true;
        return Fail("the header counts " + std::to_string(count) + " " + section +
                    " symbols, more than the file holds");
    }

    // A failure can leave `r` partly filled, so the caller must pass a record it is ready to throw
    // away.
    bool Record(SymbolRecord& r, size_t number, const char* section) {
        r = SymbolRecord{};
        uint32_t masked = 0;
        bool ok = in_.ReadZString25(r.name) && in_.ReadBigEndianWord(masked);
        r.masked = static_cast<int32_t>(masked);
        for (int z = 0; z < kSymbolZoomLevels; ++z) {
            std::array<uint32_t, 4> edges{};  // left, top, right, bottom
            for (uint32_t& e : edges) ok = ok && in_.ReadBigEndianLong(e);
            if (!ok) return EndsInside(section, number);
            // The edges are still unsigned here, so a stored -1 reads as 4294967295 and is
            // refused. Left and top are bounded through right and bottom, which makes the casts
            // below exact. Equal edges pass, because edges are inclusive and describe one pixel.
            if (edges[0] > edges[2] || edges[1] > edges[3] || edges[2] > kLargestSheetEdge ||
                edges[3] > kLargestSheetEdge) {
                return Fail(std::string(section) + " symbol " + std::to_string(number) + " has no usable " +
                            "rectangle at zoom level " + std::to_string(z));
            }
            r.left[z] = static_cast<int32_t>(edges[0]);
            r.top[z] = static_cast<int32_t>(edges[1]);
            r.right[z] = static_cast<int32_t>(edges[2]);
            r.bottom[z] = static_cast<int32_t>(edges[3]);
        }
        return true;
    }

    // The records of a section another set uses: only their extent matters, to reach the next section.
    bool SkipRecords(uint32_t count, const char* section) {
        for (uint32_t i = 0; i < count; ++i) {
            char name[kSymbolNameRoom];
            // The name read has already taken at least one byte, so 50 of the 51 remain: `masked`
            // and the twelve longs. The rectangles are not checked, and no Room test is needed
            // since nothing is allocated per count.
            bool ok = in_.ReadZString25(name) && in_.Skip(kSmallestRecordBytes - 1);
            if (!ok) return EndsInside(section, i);
        }
        return true;
    }

    bool ReadFormat(uint8_t& format) { return in_.ReadByte(format) || Fail("the file is empty"); }

    const std::string& Error() const { return error_; }

private:
    ByteReader in_;
    std::string error_;
};

// The length is bounded by the array, so a name that fills it without a NUL is not read past its
// end.
void WriteRecord(ByteWriter& w, const SymbolRecord& r) {
    w.WriteZString25(std::string_view(r.name, strnlen(r.name, sizeof r.name)));
    w.WriteBigEndianWord(static_cast<uint32_t>(r.masked));
    for (int z = 0; z < kSymbolZoomLevels; ++z) {
        // This is the file's order, which Record reads back; the fields of SymbolRecord are
        // declared in a different one.
        for (int32_t edge : {r.left[z], r.top[z], r.right[z], r.bottom[z]}) {
            w.WriteBigEndianLong(static_cast<uint32_t>(edge));
        }
    }
}

}  // namespace

SymbolSetParse ParseSymbolSet(std::span<const uint8_t> bytes, SymbolSetSection section,
                              std::vector<SymbolRecord>& out, std::string& error) {
    Parser p(bytes);
    // Reads the parser's reason when called, so a step must have failed before it is used.
    const auto damaged = [&] {
        error = p.Error();
        return SymbolSetParse::Damaged;
    };
    uint8_t format = 0;
    if (!p.ReadFormat(format)) return damaged();
    if (format != kSymbolSetFormat) return SymbolSetParse::UnknownFormat;

    const bool terrain = section == SymbolSetSection::Terrain;
    std::array<uint32_t, 3> counts{};
    if (!p.Header(counts)) return damaged();
    // Names vary in length, so the start of section 2 cannot be calculated; section 1 has to be
    // walked record by record.
    if (!terrain && !p.SkipRecords(counts[0], "section-1")) return damaged();
    const uint32_t count = terrain ? counts[0] : counts[1];
    // Only terrain needs a symbol; a unit section that counts 0 gives Ok and an empty `out`.
    if (terrain && count == 0) {
        p.Fail("the file holds no terrain symbols");
        return damaged();
    }
    const char* kind = terrain ? "terrain" : "unit";
    if (!p.Room(count, kind)) return damaged();

    // Records are parsed into a separate vector and moved out only when the last one has passed,
    // so a failure midway leaves the caller's records alone.
    std::vector<SymbolRecord> staged(count);
    for (size_t i = 0; i < staged.size(); ++i) {
        if (!p.Record(staged[i], i, kind)) return damaged();
    }
    out = std::move(staged);
    return SymbolSetParse::Ok;
}

// Two passes are needed because the three section headers come before the first record. The
// headers end at byte 82 (4 + 3 * 26), so a file with one terrain symbol named "A" is 82 + 52 =
// 134 bytes long.
std::vector<uint8_t> WriteSymbolSet(const SymbolSetSections& sections) {
    ByteWriter w;
    w.WriteByte(kSymbolSetFormat);
    for (size_t i = 0; i < kSpareHeaderBytes; ++i) w.WriteByte(0);
    for (const auto* records : {&sections.terrain, &sections.units, &sections.spare}) {
        w.WriteBigEndianWord(static_cast<uint32_t>(records->size()));
        for (size_t i = 0; i < kUnreadHeaderLongs; ++i) w.WriteBigEndianLong(0);
    }
    for (const auto* records : {&sections.terrain, &sections.units, &sections.spare}) {
        for (const SymbolRecord& r : *records) WriteRecord(w, r);
    }
    return w.Bytes();
}
