/*
 * Tests the saved game on the live tables: writes the battle, copies the tables, overwrites them,
 * reads the file back and compares, then puts the copied tables back. The global tables are the
 * only ones there are, so the battle cannot go on until Restore has run. Differences are collected
 * by Report, and an empty list means that what the save carries came back equal.
 */
#include "tools/autoplay/save_round_trip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "files/saved_game.h"
#include "model/battle_state.h"
#include "model/groups.h"
#include "model/scenario_tables.h"
#include "rules/replay_log.h"
#include "tools/autoplay/state_numbers.h"
#include "tools/autoplay/table_fields.h"

namespace {

constexpr const char* kCheck = "save and load";
// One field that goes wrong can differ in every record, so the list is cut off here.
constexpr size_t kMostReported = 8;

// The tables as play left them, kept whole so that the battle goes on from them.
struct TablesBefore {
    // One more than the capacity, because the records count from 1.
    std::array<UnitRecord, kUnitCapacity + 1> units;
    int32_t unitCount;
    std::array<FeatureRecord, kFeatureCapacity + 1> features;
    int32_t featureCount;
    std::vector<HexRecord> hexes;
    std::array<GroupRecord, kGroupCapacity> groups;  // not carried, and no rule reads their flags
    StateNumbers state;
};

void Capture(TablesBefore& t) {
    t.units = Units;
    t.unitCount = UnitCount;
    t.features = Features;
    t.featureCount = FeatureCount;
    t.hexes = Hexes;
    t.groups = Groups;
    t.state = CaptureStateNumbers();
}

// The state numbers are not put back: play goes on with those the load brought, which Compare has
// checked against the copy.
void Restore(const TablesBefore& t) {
    Units = t.units;
    UnitCount = t.unitCount;
    Features = t.features;
    FeatureCount = t.featureCount;
    Hexes = t.hexes;
    // The count is taken from the copied table so that the two agree again, whatever the load
    // left.
    HexCount = static_cast<int32_t>(t.hexes.size());
    Groups = t.groups;
}

// A load that misses a number must not pass by finding it still there.
void Disturb() {
    ClearScenarioTables();
    SideToMove = -7;
    Turn = -7;
    BattleResult = -7;
    SelectedUnit = -7;
    HighlightHex = -7;
    ViewTopLeftHex = -7;
    ComputerSide = -7;
    AlertLine = -7;
    AlertStep = -7;
    SetupOptions.fill(-7);
    BattalionAIState.fill(-7);
    ReservedWords.fill(-7);
    for (StatisticsTable* t : {&TurnStatistics, &BattleStatistics, &PbemStatistics}) {
        for (auto& row : *t) row.fill(-7);
    }
    // Emptied, not filled, so that a load which skips the log shows: a log count of 5 stands for
    // six captured entries, a count of 0 for one, and Compare sees the lengths differ.
    ReplayLogCount = 0;
    ReplayLog = {};
    ReplaySnapshot = {};
}

class Report {
  public:
    explicit Report(CheckFailures& out) : out_(out) {}
    void Differs(const std::string& what, int64_t got, int64_t want) {
        // Counted here and in Text together, so the limit holds for both kinds of message; the
        // ninth and later ones are dropped.
        if (count_++ < kMostReported) {
            out_.push_back(
                {kCheck, what + " came back " + std::to_string(got) + ", was " + std::to_string(want)});
        }
    }
    void Text(const std::string& what) {
        if (count_++ < kMostReported) out_.push_back({kCheck, what});
    }

  private:
    CheckFailures& out_;
    size_t count_ = 0;
};

template <typename Record>
void CompareRecords(Report& r, const char* table, const Record& got, const Record& want, int32_t index,
                    std::span<const NamedField<Record>> fields) {
    for (const NamedField<Record>& f : fields) {
        // A field the save does not carry may differ after a load; Restore brings its old value
        // back.
        if (!f.carried || f.get(got) == f.get(want)) continue;
        r.Differs(std::string(table) + "[" + std::to_string(index) + "]." + f.name, f.get(got), f.get(want));
    }
}

void Compare(Report& r, const TablesBefore& t) {
    if (UnitCount != t.unitCount) r.Differs("UnitCount", UnitCount, t.unitCount);
    if (FeatureCount != t.featureCount) r.Differs("FeatureCount", FeatureCount, t.featureCount);
    if (Hexes.size() != t.hexes.size())
        r.Differs("HexCount", static_cast<int64_t>(Hexes.size()), static_cast<int64_t>(t.hexes.size()));
    // A wrong count is already reported, so only the records both sides have are compared.
    for (int32_t u = 1; u <= std::min(UnitCount, t.unitCount); ++u) {
        // Stops at the NUL, so differing bytes behind it are not a failure.
        if (std::strncmp(Units[u].name, t.units[u].name, sizeof Units[u].name) != 0) {
            r.Text("Units[" + std::to_string(u) + "].name came back \"" + Units[u].name + "\"");
        }
        CompareRecords(r, "Units", Units[u], t.units[u], u, UnitFields());
    }
    for (int32_t f = 1; f <= std::min(FeatureCount, t.featureCount); ++f) {
        CompareRecords(r, "Features", Features[f], t.features[f], f, FeatureFields());
    }
    // Hexes count from 0, unlike units and features.
    for (size_t h = 0; h < std::min(Hexes.size(), t.hexes.size()); ++h) {
        CompareRecords(r, "Hexes", Hexes[h], t.hexes[h], static_cast<int32_t>(h), HexFields());
    }
    const StateNumbers now = CaptureStateNumbers();
    // The lists grow with the log and hex counts. Once the lengths differ, equal indexes no longer
    // mean the same number, so comparing on would only report noise.
    if (now.values.size() != t.state.values.size()) {
        r.Differs("the number of state numbers", static_cast<int64_t>(now.values.size()),
                  static_cast<int64_t>(t.state.values.size()));
        return;
    }
    for (size_t i = 0; i < now.values.size(); ++i) {
        if (now.values[i] != t.state.values[i])
            r.Differs(t.state.NameOf(i), now.values[i], t.state.values[i]);
    }
}

std::vector<uint8_t> ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators take each byte as it is, white space included. A file that cannot be
    // opened gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

CheckFailures CheckSaveAndLoad(const std::filesystem::path& file, std::vector<uint8_t>* keep) {
    CheckFailures failures;
    Report report(failures);
    const std::filesystem::path keptPath = SaveGamePath;
    // The write and the read take no path and go by SaveGamePath, so it is pointed at the scratch
    // file and set back on both ways out.
    SaveGamePath = file;
    if (!WriteSavedGame()) {
        report.Text("the battle could not be saved");
        SaveGamePath = keptPath;
        return failures;
    }
    // Read now, because the file is removed at the end.
    if (keep != nullptr) *keep = ReadWhole(file);
    // After the write, which leaves the morale modifiers in the turn statistics.
    auto before = std::make_unique<TablesBefore>();
    Capture(*before);
    Disturb();
    if (ReadSavedGame() != SavedGameRead::Loaded) {
        report.Text("the saved game did not load");
    } else {
        Compare(report, *before);
    }
    // Needed after a failed load too, since Disturb has cleared the tables by then.
    Restore(*before);
    SaveGamePath = keptPath;
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return failures;
}
