/*
 * Folds the battle into one 64-bit number: a running hash takes each table's count, then its
 * records in index order, and last the list from CaptureStateNumbers. The result depends on order,
 * so moving a step or a field changes the hash of an unchanged battle. PlayBattle compares these
 * hashes to tell whether a reloaded battle ended as the first one did.
 */
#include "tools/autoplay/battle_hash.h"

#include <cstdio>
#include <cstring>

#include "tools/autoplay/state_numbers.h"
#include "tools/autoplay/table_fields.h"

namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

class Fnv {
  public:
    void Byte(uint8_t b) {
        hash_ ^= b;
        hash_ *= kFnvPrime;
    }
    // Little-endian, whatever the machine.
    void Number(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(u >> shift));
    }
    // Up to its NUL, then the NUL, so that "ab" + "c" differs from "a" + "bc".
    void Text(const char* text, size_t room) {
        // Bytes after the NUL stay out, so leftovers of a longer earlier name cannot change the
        // hash.
        for (size_t i = 0; i < room && text[i] != '\0'; ++i) Byte(static_cast<uint8_t>(text[i]));
        Byte(0);
    }
    uint64_t Value() const { return hash_; }

  private:
    uint64_t hash_ = kFnvOffset;
};

template <typename Record>
void HashRecord(Fnv& fnv, const Record& r, std::span<const NamedField<Record>> fields) {
    for (const NamedField<Record>& f : fields) fnv.Number(f.get(r));
}

}  // namespace

uint64_t HashBattle() {
    Fnv fnv;
    fnv.Number(UnitCount);
    // Records count from 1; the second bound keeps a count above the capacity from reading past
    // the table.
    for (int32_t u = 1; u <= UnitCount && u <= kUnitCapacity; ++u) {
        fnv.Text(Units[u].name, sizeof Units[u].name);
        HashRecord(fnv, Units[u], UnitFields());
    }
    fnv.Number(FeatureCount);
    for (int32_t f = 1; f <= FeatureCount && f <= kFeatureCapacity; ++f) {
        fnv.Text(Features[f].name, sizeof Features[f].name);
        HashRecord(fnv, Features[f], FeatureFields());
    }
    fnv.Number(static_cast<int32_t>(Hexes.size()));
    for (const HexRecord& h : Hexes) HashRecord(fnv, h, HexFields());
    for (const int32_t v : CaptureStateNumbers().values) fnv.Number(v);
    return fnv.Value();
}

std::string HashText(uint64_t hash) {
    // Sixteen digits and the NUL; zeros fill the front, so 255 gives 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}
