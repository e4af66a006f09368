/*
 * Turns a battle into the bytes of a saved game and turns such bytes back into staged copies of
 * the scenario and the battle state. Reading starts with the header, whose name tells the caller
 * which scenario to stage; the body is then read onto that staged scenario in strict file order,
 * and the first failure ends it with a reason. Capture copies the live battle variables into a
 * state record, encoding writes that record together with the live unit, feature and hex tables,
 * and commit puts a loaded record back into the live variables. Reader and writer share the field
 * lists but spell out the order of the parts separately, so a change of layout has to be made in
 * both.
 */
#include "files/saved_game_format.h"

#include <algorithm>
#include <iterator>

#include "files/byte_io.h"
#include "model/weapons.h"

namespace {

// The field lists of the game state and the standing orders, in file order.
constexpr std::array<int32_t SavedGameState::*, 15> kGameStateFields = {
    &SavedGameState::sideToMove,       &SavedGameState::highlightHex,   &SavedGameState::selectedUnit,
    &SavedGameState::battleResult,     &SavedGameState::viewTopLeftHex, &SavedGameState::zoomLevel,
    &SavedGameState::sideToMove,       &SavedGameState::turn,           &SavedGameState::computerSide,
    &SavedGameState::fogOfWar,         &SavedGameState::aiStyle,        &SavedGameState::playByEmail,
    &SavedGameState::visibilityAlways, &SavedGameState::alertLine,      &SavedGameState::alertStep,
};

// The nine words of a side's orders that the file stores; the last two are not stored.
template <typename Record, typename Visit>
void ForEachStoredOrderWord(Record& r, Visit&& visit) {
    // Shared by the reader, which passes a writable record, and the encoder, which passes a const
    // one, so the order of these words is set here for both. Reordering them would make existing
    // files load with their orders swapped. CommitSavedGameState copies the same words by name and
    // has to follow a change made here.
    visit(r.fireOnlyWithinEffectiveRange);
    visit(r.maintainCommandRange);
    for (auto& word : r.orderWords) visit(word);
    visit(r.attackThreshold);
}

// The row of the turn statistics whose columns 1 and 2 hold the two sides' morale modifiers.
constexpr int32_t kMoraleModifierRow = kStatMoraleModifier;
constexpr int32_t kMoraleModifierLimit = 70;  // above it a stored modifier is taken as 30
constexpr int32_t kMoraleModifierFallback = 30;

// What a checked number is, put into words only when the check fails: "unit 3's hex".
struct What {
    What(const char* text) : table(text) {}  // implicit: a plain name is a What
    What(const char* t, int32_t n, const char* f) : table(t), number(n), field(f) {}

    // Without a field the table text stands alone, as in "the zoom level". The checks add the
    // number and the verdict, giving for example "unit 3's class 99 is out of range".
    std::string Text() const {
        if (field == nullptr) return table;
        return std::string(table) + " " + std::to_string(number) + "'s " + field;
    }

    // Pointers, not copies, so that a check that passes builds no string. The text has to outlive
    // the check; the callers here pass string literals.
    const char* table;
    int32_t number = 0;
    const char* field = nullptr;
};

// One field at a time from a bounded reader; the first failure is kept as the reason.
class Parser {
public:
    explicit Parser(std::span<const uint8_t> bytes) : in_(bytes) {}

    // A successful read short-circuits past EndsEarly, which returns false after noting where the
    // data ran out. One call thus both reads and reports.
    bool Int(int32_t& out, const char* where) { return in_.ReadFileInt16(out) || EndsEarly(where); }
    bool Byte(uint8_t& out, const char* where) { return in_.ReadByte(out) || EndsEarly(where); }
    bool Long(uint32_t& out, const char* where) { return in_.ReadBigEndianLong(out) || EndsEarly(where); }

    bool EndsEarly(const char* where) { return Fail(std::string("the file ends early in ") + where); }

    // Returns false so that a caller can hand the failure straight on with return or inside a
    // chain of conditions. A later failure does not replace the reason already kept.
    bool Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }

    // A number from the file that must lie within its table.
    bool Within(int32_t value, int32_t low, int32_t high, const What& what) {
        // Both ends are allowed, so a table of n entries counted from 0 is checked with n - 1 as
        // the upper end.
        if (value >= low && value <= high) return true;
        return Fail(what.Text() + " " + std::to_string(value) + " is out of range");
    }
    // A hex field: a hex of the map, or none.
    bool Hex(int32_t value, int32_t hexCount, const What& what) {
        if (value == NoHex || (value >= 0 && value < hexCount)) return true;
        return Fail(what.Text() + " " + std::to_string(value) + " is off the map");
    }

    // The parser's own reader, not a copy: skipping through it also moves where the next Int or
    // Byte reads.
    ByteReader& Reader() { return in_; }
    const std::string& Error() const { return error_; }

private:
    ByteReader in_;
    std::string error_;
};

What Numbered(const char* table, int32_t number, const char* field) {
    return What(table, number, field);
}

bool ReadUnits(Parser& p, ScenarioContents& s) {
    // Units count from 1, and slot 0 is left as it is. The whole table is read before its numbers
    // are judged, so a file cut short here is reported as ending early even if a number before the
    // cut is also bad.
    for (int32_t i = 1; i <= s.unitCount; ++i) {
        for (int32_t UnitRecord::*field : kSavedUnitFields) {
            if (!p.Int(s.units[i].*field, "the units")) return false;
        }
    }
    const int32_t hexCount = s.mapWidth * s.mapHeight;
    for (int32_t i = 1; i <= s.unitCount; ++i) {
        const UnitRecord& u = s.units[i];
        // Leader 0 passes although units count from 1. A symbol has no upper limit here; the check
        // merely keeps out negatives, which the file's numbers can hold down to -256.
        if (!p.Hex(u.hex, hexCount, Numbered("unit", i, "hex")) ||
            !p.Hex(u.turnStartHex, hexCount, Numbered("unit", i, "hex at the segment start")) ||
            !p.Hex(u.aiObjectiveHex, hexCount, Numbered("unit", i, "objective hex")) ||
            !p.Within(u.commandingLeader, 0, s.unitCount, Numbered("unit", i, "leader")) ||
            !p.Within(u.combatWeapon, 0, kWeaponCapacity - 1, Numbered("unit", i, "combat weapon")) ||
            !p.Within(u.missileWeapon, 0, kWeaponCapacity - 1, Numbered("unit", i, "missile weapon")) ||
            !p.Within(u.unitClass, 0, kUnitClassCount - 1, Numbered("unit", i, "class")) ||
            !p.Within(u.symbol, 0, INT32_MAX, Numbered("unit", i, "symbol")))
            return false;
    }
    return true;
}

bool ReadFeatures(Parser& p, ScenarioContents& s) {
    for (int32_t i = 1; i <= s.featureCount; ++i) {
        // Read straight into the staged scenario, over the values the scenario file gave. The
        // points and marks of a feature are not part of this field and keep their scenario values
        // unless an extension block follows.
        FeatureRecord& f = s.features[i];
        if (!p.Int(f.state, "the camps") || !p.Int(f.hex, "the camps") || !p.Int(f.symbol, "the camps"))
            return false;
    }
    const int32_t hexCount = s.mapWidth * s.mapHeight;
    for (int32_t i = 1; i <= s.featureCount; ++i) {
        const FeatureRecord& f = s.features[i];
        if (!p.Hex(f.hex, hexCount, Numbered("camp", i, "hex")) ||
            !p.Within(f.symbol, 0, INT32_MAX, Numbered("camp", i, "symbol")))
            return false;
    }
    return true;
}

bool ReadHexes(Parser& p, ScenarioContents& s) {
    // Hexes count from 0 and there is no stored count: the loop runs over the staged map.
    // ParseSavedGameBody has already made sure that its size is width times height.
    for (HexRecord& h : s.hexes) {
        if (!p.Int(h.unit, "the map") || !p.Int(h.marker, "the map") || !p.Int(h.feature, "the map"))
            return false;
    }
    for (size_t i = 0; i < s.hexes.size(); ++i) {
        const HexRecord& h = s.hexes[i];
        const auto hex = static_cast<int32_t>(i);
        if (!p.Within(h.unit, 0, s.unitCount, Numbered("hex", hex, "unit")) ||
            !p.Within(h.feature, 0, s.featureCount, Numbered("hex", hex, "camp")) ||
            !p.Within(h.marker, 0, INT32_MAX, Numbered("hex", hex, "marker")))
            return false;
    }
    return true;
}

bool ReadStatistics(Parser& p, SavedGameState& g) {
    for (int32_t row = 0; row < kStatisticsRows; ++row) {
        for (int32_t column = 0; column < 3; ++column) {
            // The three tables are interleaved cell by cell, not stored one after the other: turn,
            // battle and play-by-e-mail for row 0, column 0, then the same three for column 1.
            if (!p.Int(g.turnStatistics[row][column], "the statistics") ||
                !p.Int(g.battleStatistics[row][column], "the statistics") ||
                !p.Int(g.pbemStatistics[row][column], "the statistics"))
                return false;
        }
    }
    // The modifier is taken from the statistics just read, so this has to follow the loop above. A
    // stored 70 stays 70, 71 becomes 30, and a negative number is kept. The statistics cell itself
    // keeps the stored number.
    for (int32_t side = 1; side <= 2; ++side) {
        const int32_t stored = g.turnStatistics[kMoraleModifierRow][side];
        g.moraleModifier[side] = stored > kMoraleModifierLimit ? kMoraleModifierFallback : stored;
    }
    return true;
}

// The narrow variables are bytes in the game: they come back as the low byte of the stored number.
int32_t SignedLowByte(int32_t value) {
    // 257 comes back as 1, 255 as -1 and 128 as -128.
    return static_cast<int8_t>(static_cast<uint8_t>(value & 0xFF));
}

bool ReadGameState(Parser& p, const ScenarioContents& s, SavedGameState& g) {
    // The field list names sideToMove twice, so the check inside runs after both reads. It judges
    // the low byte, so a stored 257 counts as side 1.
    for (int32_t SavedGameState::*field : kGameStateFields) {
        if (!p.Int(g.*field, "the game state")) return false;
        // The first SideToMove must be sound on its own, since the second overwrites it.
        if (field == &SavedGameState::sideToMove &&
            !p.Within(SignedLowByte(g.sideToMove), 1, 2, "the side to move"))
            return false;
    }
    // Narrowing comes after the whole list is read and before the checks below, so the zoom level
    // is judged by its low byte: 258 becomes 2 and passes, while -1 becomes 255 and is refused.
    // Zoom is kept unsigned, unlike the others here. The turn, the play-by-e-mail flag and the two
    // alert numbers keep the full stored value.
    g.sideToMove = SignedLowByte(g.sideToMove);
    g.zoomLevel &= 0xFF;
    g.computerSide = SignedLowByte(g.computerSide);
    g.fogOfWar = SignedLowByte(g.fogOfWar);
    g.aiStyle = SignedLowByte(g.aiStyle);
    g.visibilityAlways = SignedLowByte(g.visibilityAlways);

    const int32_t hexCount = s.mapWidth * s.mapHeight;
    // The scenario's own view position is accepted even off the map: the scenario reader takes it so.
    if (g.viewTopLeftHex != s.viewTopLeftHex && !p.Hex(g.viewTopLeftHex, hexCount, "the view position"))
        return false;
    // Unit 0 is accepted as the selection, and NoHex as the highlighted hex. The view position was
    // dealt with above because it has an exception of its own.
    return p.Hex(g.highlightHex, hexCount, "the highlighted hex") &&
           p.Within(g.selectedUnit, 0, s.unitCount, "the selected unit") &&
           p.Within(g.battleResult, kResultNone, kResultDraw, "the battle result") &&
           p.Within(g.zoomLevel, 0, 2, "the zoom level");
}

bool ReadOrdersAndOptions(Parser& p, SavedGameState& g) {
    // The visitor cannot break off ForEachStoredOrderWord, so this flag does it: after a failed
    // read the remaining visits and loops still run but read nothing more.
    bool ok = true;
    for (int32_t side = 1; side <= 2; ++side) {
        ForEachStoredOrderWord(g.standingOrders[side],
                               [&](int32_t& word) { ok = ok && p.Int(word, "the orders"); });
    }
    for (int32_t& word : g.reservedWords) ok = ok && p.Int(word, "the reserved words");
    for (int32_t& slot : g.setupOptions) ok = ok && p.Int(slot, "the scenario options");
    for (int32_t& mode : g.battalionAIState) ok = ok && p.Int(mode, "the computer's modes");
    // The disposition picks one of the three scenarios and the cavalry's scripts.
    return ok && p.Within(g.setupOptions[kSlotCavalryDisposition], 1, 3, "the cavalry disposition");
}

bool NamesAHex(int32_t kind) {
    // The kinds whose p1 is used as a hex and is checked as one by ReadReplay. For other kinds p1
    // is accepted as stored, so a new kind that keeps a hex there has to be added here.
    switch (kind) {
        case kReplayMove:
        case kReplayFire:
        case kReplayRetreatMove:
        case kReplayCloseCombat:
        case kReplayCharge:
        case kReplayUnitDestroyed:
        case kReplayCaltropsLosses:
            return true;
        default:
            return false;
    }
}

bool NamesATarget(int32_t kind) {
    // The kinds whose p2 is checked as a unit number. They also appear in NamesAHex, so such an
    // event has both its hex and its target checked.
    return kind == kReplayFire || kind == kReplayCloseCombat || kind == kReplayCharge;
}

bool ReadReplay(Parser& p, const ScenarioContents& s, SavedGameState& g) {
    // The count has to be checked before the loop, since it decides how far the fixed log array is
    // filled.
    if (!p.Int(g.replayLogCount, "the replay count") ||
        !p.Within(g.replayLogCount, 0, kReplayLogRoom, "the replay count"))
        return false;
    // The upper end is included because entry 0 is stored as well: a count of 2 means three
    // entries, or 21 numbers, and a count of 0 still means one entry.
    for (int32_t i = 0; i <= g.replayLogCount; ++i) {
        ReplayLogEntry& e = g.replayLog[i];
        for (int32_t* v : {&e.unit, &e.kind, &e.p1, &e.p2, &e.p3, &e.p4, &e.result}) {
            if (!p.Int(*v, "the replay log")) return false;
        }
    }
    const int32_t hexCount = s.mapWidth * s.mapHeight;
    for (int32_t i = 0; i <= g.replayLogCount; ++i) {
        const ReplayLogEntry& e = g.replayLog[i];
        // The kind is tested before p1 and p2 because it decides what they mean. Unit 0 and kind 0
        // are accepted.
        if (!p.Within(e.unit, 0, s.unitCount, Numbered("replay event", i, "unit")) ||
            !p.Within(e.kind, 0, kReplayKindCount, Numbered("replay event", i, "kind")) ||
            (NamesAHex(e.kind) && !p.Hex(e.p1, hexCount, Numbered("replay event", i, "hex"))) ||
            (NamesATarget(e.kind) && !p.Within(e.p2, 0, s.unitCount, Numbered("replay event", i, "target"))))
            return false;
    }
    // The snapshot array has a fixed size; the capacity check in ParseSavedGameBody is what keeps
    // this index inside it.
    for (int32_t h = 0; h < hexCount; ++h) {
        HexSnapshot& snap = g.replaySnapshot[h];
        for (int32_t* v : {&snap.unit, &snap.marker, &snap.caltrops, &snap.stakes, &snap.unitSymbol}) {
            if (!p.Int(*v, "the replay snapshot")) return false;
        }
    }
    for (int32_t h = 0; h < hexCount; ++h) {
        const HexSnapshot& snap = g.replaySnapshot[h];
        // Caltrops and stakes are not tested, as they are no table numbers. The unit may be 0, and
        // the marker and symbol are merely kept from being negative.
        if (!p.Within(snap.unit, 0, s.unitCount, Numbered("snapshot hex", h, "unit")) ||
            !p.Within(snap.marker, 0, INT32_MAX, Numbered("snapshot hex", h, "marker")) ||
            !p.Within(snap.unitSymbol, 0, INT32_MAX, Numbered("snapshot hex", h, "unit symbol")))
            return false;
    }
    return true;
}

bool ReadExtensionPayload(Parser& p, ScenarioContents& s) {
    const int32_t hexCount = s.mapWidth * s.mapHeight;
    int32_t units = 0;
    int32_t features = 0;
    int32_t hexes = 0;
    // The payload repeats the counts because its records carry no numbers of their own. With other
    // counts the values would still be read, but would land in the wrong units, features or hexes.
    if (!p.Int(units, "the extension block") || !p.Int(features, "the extension block") ||
        !p.Int(hexes, "the extension block"))
        return false;
    if (units != s.unitCount || features != s.featureCount || hexes != hexCount)
        return p.Fail("the extension block was written for other tables than the scenario's");
    for (int32_t i = 1; i <= s.unitCount; ++i) {
        for (int32_t UnitRecord::*field : kExtensionUnitFields) {
            if (!p.Int(s.units[i].*field, "the extension block")) return false;
        }
    }
    for (int32_t i = 1; i <= s.featureCount; ++i) {
        for (int32_t FeatureRecord::*field : kExtensionFeatureFields) {
            if (!p.Int(s.features[i].*field, "the extension block")) return false;
        }
    }
    // Index 1 and 2 of zoc are the sides. The numbers stored there are unit numbers, which is why
    // they are checked against unitCount below, with 0 allowed.
    for (HexRecord& h : s.hexes) {
        if (!p.Int(h.caltrops, "the extension block") || !p.Int(h.stakes, "the extension block") ||
            !p.Int(h.zoc[1], "the extension block") || !p.Int(h.zoc[2], "the extension block"))
            return false;
    }
    // Of the six unit fields in the block, the strength alone is range-checked; the other five are
    // taken as stored.
    for (int32_t i = 1; i <= s.unitCount; ++i) {
        if (!p.Within(s.units[i].men, 0, INT32_MAX, Numbered("unit", i, "strength"))) return false;
    }
    for (size_t i = 0; i < s.hexes.size(); ++i) {
        const HexRecord& h = s.hexes[i];
        const auto hex = static_cast<int32_t>(i);
        if (!p.Within(h.zoc[1], 0, s.unitCount, Numbered("hex", hex, "zone")) ||
            !p.Within(h.zoc[2], 0, s.unitCount, Numbered("hex", hex, "zone")))
            return false;
    }
    return true;
}

// After field 15: the extension block when the tag is there, otherwise nothing more is read. A file
// that ends inside the tag is one of ours cut short, not a file of the base layout.
bool ReadExtension(Parser& p, std::span<const uint8_t> bytes, ScenarioContents& s) {
    // The reader's position is counted from the start of the span the parser was built on, so
    // `bytes` has to be that same span.
    ByteReader& in = p.Reader();
    const auto at = static_cast<ptrdiff_t>(in.Position());
    // Compares as much of the tag as there are bytes left. With two bytes left, "VR" matches so
    // far and is refused as cut short, while "VX" is ignored like other trailing bytes. With
    // nothing left the file simply ends after the base layout.
    const auto tagBytes = static_cast<ptrdiff_t>(std::min(in.Remaining(), kExtensionTag.size()));
    if (tagBytes == 0 ||
        !std::equal(kExtensionTag.begin(), kExtensionTag.begin() + tagBytes, bytes.begin() + at))
        return true;
    if (static_cast<size_t>(tagBytes) < kExtensionTag.size()) return p.EndsEarly("the extension block");
    in.Skip(kExtensionTag.size());
    uint8_t version = 0;
    uint32_t length = 0;
    if (!p.Byte(version, "the extension block") || !p.Long(length, "the extension block")) return false;
    if (version < 1)
        return p.Fail("the extension block's version " + std::to_string(version) + " is unknown");
    // Has to come before the subspan below, which must not be asked for more bytes than there are.
    if (length > in.Remaining()) return p.EndsEarly("the extension block");
    // A parser of its own confines the reads to the declared length, so a payload that is too
    // short fails instead of running on into the bytes behind it. Its reason is then passed to the
    // outer parser.
    Parser payload(bytes.subspan(in.Position(), length));
    if (!ReadExtensionPayload(payload, s)) return p.Fail(payload.Error());
    // Moves on by the declared length, not by what was read, so values appended by a later block
    // version are passed over.
    in.Skip(length);
    return true;
}

// False when a number of the block cannot be stored.
bool WriteExtension(ByteWriter& w) {
    // Built in a writer of its own because the length stands before the payload and is known only
    // once that is complete. For 2 units, 1 feature and 4 hexes it holds 3 + 12 + 3 + 16 = 34
    // numbers.
    ByteWriter payload;
    payload.WriteFileInt16(UnitCount);
    payload.WriteFileInt16(FeatureCount);
    payload.WriteFileInt16(HexCount);
    for (int32_t i = 1; i <= UnitCount; ++i) {
        for (int32_t UnitRecord::*field : kExtensionUnitFields) payload.WriteFileInt16(Units[i].*field);
    }
    for (int32_t i = 1; i <= FeatureCount; ++i) {
        for (int32_t FeatureRecord::*field : kExtensionFeatureFields)
            payload.WriteFileInt16(Features[i].*field);
    }
    for (int32_t h = 0; h < HexCount; ++h) {
        const HexRecord& hex = Hexes[h];
        for (const int32_t v : {hex.caltrops, hex.stakes, hex.zoc[1], hex.zoc[2]}) payload.WriteFileInt16(v);
    }
    w.WriteBytes(kExtensionTag);
    w.WriteByte(kExtensionVersion);
    w.WriteBigEndianLong(static_cast<uint32_t>(payload.Bytes().size()));
    w.WriteBytes(payload.Bytes());
    // Asked of the payload's own writer, since `w` was handed finished bytes and cannot tell that
    // a number among them did not fit.
    return !payload.Overflowed();
}

}  // namespace

bool IsBareScenarioName(std::string_view name) {
    // The room includes the closing NUL, so 95 characters pass and 96 do not.
    if (name.empty() || name.size() >= kScenarioNameRoom) return false;
    // Refused anywhere in the name, so "a..b" fails too.
    if (name.find("..") != std::string_view::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, a byte from 128 up would be negative and count as a control
        // character. The cast lets accented letters through.
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || c == ':' || byte < 32 || byte == 127;
    });
}

bool ParseSavedGameHeader(std::span<const uint8_t> bytes, SavedGameHeader& out, std::string& error) {
    Parser p(bytes);
    ByteReader& in = p.Reader();
    uint8_t first = 0;
    bool ok = p.Int(out.stamp, "the stamp") && p.Byte(first, "the scenario name");
    // Bytes 200 and 202 to 255 are refused here; below 200 the byte belongs to the name.
    if (ok && first >= 200 && first != kSavedGameVersion) {
        ok = p.Fail("version " + std::to_string(first) + " is not one this game reads");
    }
    if (ok) {
        // An older file has no version byte: this byte is the first of the name.
        out.version = first >= 200 ? kSavedGameVersion : kOlderSavedGameVersion;
        // In an older file the byte just read is already the first letter, so the name starts one
        // byte back.
        const size_t nameStart = first >= 200 ? in.Position() : in.Position() - 1;
        ByteReader name(bytes.subspan(nameStart));
        if (!name.ReadZString(out.scenarioName, kScenarioNameRoom)) {
            // Tells the two causes of a failed read apart: with 96 bytes or more left, the name
            // has no end within its room; with fewer, the file stopped first.
            ok = name.Remaining() >= kScenarioNameRoom
                     ? p.Fail("the scenario name is longer than 95 characters")
                     : p.EndsEarly("the scenario name");
        } else if (!IsBareScenarioName(out.scenarioName)) {
            ok = p.Fail("\"" + out.scenarioName + "\" is not a scenario of the scenarios folder");
        }
        // The name reader counts from nameStart, so its position is added to that to give an
        // offset in the whole file.
        out.bodyOffset = nameStart + name.Position();
    }
    if (!ok) error = p.Error();
    return ok;
}

bool ParseSavedGameBody(std::span<const uint8_t> bytes, const SavedGameHeader& header,
                        ScenarioContents& scenario, SavedGameState& state, std::string& error) {
    // The readers rely on these conditions without testing them again: the body starts inside the
    // file, the hex table is as long as width times height, and the map fits the fixed snapshot
    // array. Multiplying as size_t keeps the product from overflowing int32_t before it has been
    // compared.
    if (header.bodyOffset > bytes.size() ||
        scenario.hexes.size() !=
            static_cast<size_t>(scenario.mapWidth) * static_cast<size_t>(scenario.mapHeight) ||
        scenario.hexes.size() > static_cast<size_t>(kHexCapacity)) {
        error = "the file does not match its scenario";
        return false;
    }
    // Past the counts nothing is read: those slots must hold nothing of an earlier battle.
    state.replayLog.fill(ReplayLogEntry{});
    state.replaySnapshot.fill(HexSnapshot{});
    const std::span<const uint8_t> body = bytes.subspan(header.bodyOffset);
    // Starts at field 4. ReadExtension gets the same `body` span, since it matches reader
    // positions against it.
    Parser p(body);
    // The order of the calls is the order of the file, and the first that fails stops the rest.
    // Both staging copies may be half filled by then.
    const bool ok = ReadUnits(p, scenario) && ReadFeatures(p, scenario) && ReadHexes(p, scenario) &&
                    ReadStatistics(p, state) && ReadGameState(p, scenario, state) &&
                    ReadOrdersAndOptions(p, state) && ReadReplay(p, scenario, state) &&
                    ReadExtension(p, body, scenario);
    if (!ok) error = p.Error();
    return ok;
}

void CaptureSavedGameState(SavedGameState& g) {
    g.turnStatistics = TurnStatistics;
    g.battleStatistics = BattleStatistics;
    g.pbemStatistics = PbemStatistics;
    g.sideToMove = SideToMove;
    g.highlightHex = HighlightHex;
    g.selectedUnit = SelectedUnit;
    g.battleResult = BattleResult;
    g.viewTopLeftHex = ViewTopLeftHex;
    g.zoomLevel = ZoomLevel;
    g.turn = Turn;
    g.computerSide = ComputerSide;
    g.fogOfWar = FogOfWar;
    g.aiStyle = AIStyle;
    g.playByEmail = PlayByEmail;
    g.visibilityAlways = VisibilityAlways;
    g.alertLine = AlertLine;
    g.alertStep = AlertStep;
    // Copies the whole records, including the two words per side that the file does not store; the
    // commit leaves those two out.
    g.standingOrders = StandingOrdersBySide;
    g.reservedWords = ReservedWords;
    g.setupOptions = SetupOptions;
    g.battalionAIState = BattalionAIState;
    // The encoder does not write this field. The modifiers reach the file through their row of the
    // turn statistics, so that row has to be up to date when the battle is captured.
    g.moraleModifier = MoraleModifier;
    g.replayLogCount = ReplayLogCount;
    g.replayLog = ReplayLog;
    g.replaySnapshot = ReplaySnapshot;
}

void CommitSavedGameState(const SavedGameState& g) {
    // Plain assignments without checks, so the state must have parsed successfully. The unit,
    // feature and hex tables are not set here; they belong to the staged scenario.
    TurnStatistics = g.turnStatistics;
    BattleStatistics = g.battleStatistics;
    PbemStatistics = g.pbemStatistics;
    SideToMove = g.sideToMove;
    HighlightHex = g.highlightHex;
    SelectedUnit = g.selectedUnit;
    BattleResult = g.battleResult;
    ViewTopLeftHex = g.viewTopLeftHex;
    ZoomLevel = g.zoomLevel;
    Turn = g.turn;
    ComputerSide = g.computerSide;
    FogOfWar = g.fogOfWar;
    AIStyle = g.aiStyle;
    PlayByEmail = g.playByEmail;
    VisibilityAlways = g.visibilityAlways;
    AlertLine = g.alertLine;
    AlertStep = g.alertStep;
    // Copied word by word, because assigning a whole record would overwrite the two unstored words
    // with the staging copy's defaults. Starting at side 1 also leaves element 0 of both arrays
    // alone.
    for (int32_t side = 1; side <= 2; ++side) {
        StandingOrdersRecord& orders = StandingOrdersBySide[side];
        const StandingOrdersRecord& stored = g.standingOrders[side];
        orders.fireOnlyWithinEffectiveRange = stored.fireOnlyWithinEffectiveRange;
        orders.maintainCommandRange = stored.maintainCommandRange;
        std::copy(std::begin(stored.orderWords), std::end(stored.orderWords), orders.orderWords);
        orders.attackThreshold = stored.attackThreshold;
        MoraleModifier[side] = g.moraleModifier[side];
    }
    ReservedWords = g.reservedWords;
    SetupOptions = g.setupOptions;
    BattalionAIState = g.battalionAIState;
    ReplayLogCount = g.replayLogCount;
    ReplayLog = g.replayLog;
    ReplaySnapshot = g.replaySnapshot;
}

std::vector<uint8_t> EncodeSavedGame(std::string_view scenarioName, const SavedGameState& state) {
    const SavedGameState& g = state;
    ByteWriter w;
    // The stamp and the unit, feature and hex tables come from the live battle, the rest from
    // `state`, so `state` has to belong to the battle in the tables.
    w.WriteFileInt16(ScenarioStamp);
    w.WriteByte(kSavedGameVersion);
    w.WriteZString(scenarioName);
    for (int32_t i = 1; i <= UnitCount; ++i) {
        for (int32_t UnitRecord::*field : kSavedUnitFields) w.WriteFileInt16(Units[i].*field);
    }
    for (int32_t i = 1; i <= FeatureCount; ++i) {
        const FeatureRecord& f = Features[i];
        for (const int32_t v : {f.state, f.hex, f.symbol}) w.WriteFileInt16(v);
    }
    for (int32_t h = 0; h < HexCount; ++h) {
        const HexRecord& hex = Hexes[h];
        for (const int32_t v : {hex.unit, hex.marker, hex.feature}) w.WriteFileInt16(v);
    }
    for (int32_t row = 0; row < kStatisticsRows; ++row) {
        for (int32_t column = 0; column < 3; ++column) {
            w.WriteFileInt16(g.turnStatistics[row][column]);
            w.WriteFileInt16(g.battleStatistics[row][column]);
            w.WriteFileInt16(g.pbemStatistics[row][column]);
        }
    }
    // Writes the side to move twice, as the list names it twice; the reader expects both.
    for (int32_t SavedGameState::*field : kGameStateFields) w.WriteFileInt16(g.*field);
    for (int32_t side = 1; side <= 2; ++side) {
        ForEachStoredOrderWord(g.standingOrders[side], [&](int32_t word) { w.WriteFileInt16(word); });
    }
    for (const int32_t word : g.reservedWords) w.WriteFileInt16(word);
    for (const int32_t slot : g.setupOptions) w.WriteFileInt16(slot);
    for (const int32_t mode : g.battalionAIState) w.WriteFileInt16(mode);
    w.WriteFileInt16(g.replayLogCount);
    // Entry 0 is written too, matching ReadReplay. The count must be below the size of the log
    // array, as it is not checked here.
    for (int32_t i = 0; i <= g.replayLogCount; ++i) {
        const ReplayLogEntry& e = g.replayLog[i];
        for (const int32_t v : {e.unit, e.kind, e.p1, e.p2, e.p3, e.p4, e.result}) w.WriteFileInt16(v);
    }
    for (int32_t h = 0; h < HexCount; ++h) {
        const HexSnapshot& s = g.replaySnapshot[h];
        for (const int32_t v : {s.unit, s.marker, s.caltrops, s.stakes, s.unitSymbol}) w.WriteFileInt16(v);
    }
    // A number that FileInt16 cannot store would come back as another one: no file at all is better.
    if (!WriteExtension(w) || w.Overflowed()) return {};
    return w.Bytes();
}
