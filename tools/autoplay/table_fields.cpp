/*
 * Builds three constant tables that pair each number of a unit, feature or hex record with its
 * name, a small reading function and a flag. Two macros write the entries and differ only in that
 * flag. Size checks at compile time tie the length of each table to its record, and the three
 * functions at the end hand the tables out as spans, so a caller can walk a record's numbers
 * without knowing its layout.
 */
#include "tools/autoplay/table_fields.h"

#include <iterator>

namespace {

// The argument is used twice: #f turns it into the name, and r.f reads the member. So layers[0]
// gives the name "layers[0]" and a function reading r.layers[0]. The lambda must capture nothing,
// or it would not convert to the plain function pointer in NamedField.
#define FIELD(Record, f)                              \
    NamedField<Record> {                              \
#f, [](const Record& r) { return r.f; }, true \
    }
// The same entry with `carried` false. A new field whose value a load computes again belongs here
// and not under FIELD.
#define WORKED_OUT(Record, f)                          \
    NamedField<Record> {                               \
#f, [](const Record& r) { return r.f; }, false \
    }

// The size check after the table counts entries but cannot tell which member an entry reads, so
// list each field exactly once.
const NamedField<UnitRecord> kUnitFields[] = {
    FIELD(UnitRecord, symbol),
    FIELD(UnitRecord, arrivalTurn),
    FIELD(UnitRecord, side),
    FIELD(UnitRecord, hex),
    FIELD(UnitRecord, turnStartHex),
    FIELD(UnitRecord, unitType),
    FIELD(UnitRecord, unitClass),
    FIELD(UnitRecord, status),
    FIELD(UnitRecord, commandingLeader),
    FIELD(UnitRecord, dismounted),
    FIELD(UnitRecord, men),
    FIELD(UnitRecord, menLost),
    FIELD(UnitRecord, morale),
    FIELD(UnitRecord, combatWeapon),
    FIELD(UnitRecord, missileWeapon),
    FIELD(UnitRecord, ammo),
    FIELD(UnitRecord, reservedA),
    FIELD(UnitRecord, reservedB),
    FIELD(UnitRecord, movePoints),
    FIELD(UnitRecord, movePointsLeft),
    FIELD(UnitRecord, moved),
    FIELD(UnitRecord, attacked),
    FIELD(UnitRecord, shotsFired),
    FIELD(UnitRecord, gaveReactionFire),
    FIELD(UnitRecord, drewReactionFire),
    FIELD(UnitRecord, isLeader),
    FIELD(UnitRecord, commandRange),
    FIELD(UnitRecord, leaderRating),
    FIELD(UnitRecord, victoryValue),
    FIELD(UnitRecord, group),
    FIELD(UnitRecord, posture),
    FIELD(UnitRecord, mountChanged),
    FIELD(UnitRecord, supply),
    FIELD(UnitRecord, aiObjectiveHex),
    FIELD(UnitRecord, fatigue),
    FIELD(UnitRecord, chargeMark),
    FIELD(UnitRecord, fireMark),
    FIELD(UnitRecord, rallyTried),
    FIELD(UnitRecord, defenderMark),
    FIELD(UnitRecord, turnStartZoc),
    FIELD(UnitRecord, turnLosses),
    FIELD(UnitRecord, combatCount),
    FIELD(UnitRecord, closeCombatSeen),
    WORKED_OUT(UnitRecord, detected),
    WORKED_OUT(UnitRecord, shown),
    FIELD(UnitRecord, holdPosition),
    FIELD(UnitRecord, uncontrolled),
    FIELD(UnitRecord, readiness),
    FIELD(UnitRecord, startsDisrupted),
};
// A field added to a record must be added to its table, or the hash and the check would not see it.
static_assert(sizeof(UnitRecord) == kUnitNameRoom + sizeof(int32_t) * std::size(kUnitFields));

const NamedField<FeatureRecord> kFeatureFields[] = {
    FIELD(FeatureRecord, symbol),     FIELD(FeatureRecord, side),          FIELD(FeatureRecord, kind),
    FIELD(FeatureRecord, state),      FIELD(FeatureRecord, points),        FIELD(FeatureRecord, hex),
    FIELD(FeatureRecord, spareA),     FIELD(FeatureRecord, defense),       FIELD(FeatureRecord, spareB),
    FIELD(FeatureRecord, fireMark),   WORKED_OUT(FeatureRecord, detected), WORKED_OUT(FeatureRecord, shown),
    FIELD(FeatureRecord, attackMark),
};
// The name is the one part of the record without an entry, so its room is added by hand. The 13
// entries stand for 13 * 4 = 52 bytes.
static_assert(sizeof(FeatureRecord) == kFeatureNameRoom + sizeof(int32_t) * std::size(kFeatureFields));

const NamedField<HexRecord> kHexFields[] = {
    FIELD(HexRecord, layers[0]),     FIELD(HexRecord, layers[1]), FIELD(HexRecord, layers[2]),
    FIELD(HexRecord, layers[3]),     FIELD(HexRecord, layers[4]), FIELD(HexRecord, layers[5]),
    FIELD(HexRecord, layers[6]),     FIELD(HexRecord, unit),      FIELD(HexRecord, feature),
    FIELD(HexRecord, label),         FIELD(HexRecord, objective), FIELD(HexRecord, overlaySymbol),
    FIELD(HexRecord, caltrops),      FIELD(HexRecord, stakes),    WORKED_OUT(HexRecord, moveMark),
    WORKED_OUT(HexRecord, pathCost), FIELD(HexRecord, zoc[0]),    FIELD(HexRecord, zoc[1]),
    FIELD(HexRecord, zoc[2]),        FIELD(HexRecord, marker),    WORKED_OUT(HexRecord, battalionMark),
};
// A hex has no name, so its numbers fill the whole record: 21 entries, 84 bytes. Array members
// count once per element, as layers does with seven entries.
static_assert(sizeof(HexRecord) == sizeof(int32_t) * std::size(kHexFields));

#undef FIELD
#undef WORKED_OUT

}  // namespace

// The span takes its length from the array, which has static storage, so it stays valid after the
// call.
std::span<const NamedField<UnitRecord>> UnitFields() {
    return kUnitFields;
}
std::span<const NamedField<FeatureRecord>> FeatureFields() {
    return kFeatureFields;
}
std::span<const NamedField<HexRecord>> HexFields() {
    return kHexFields;
}
