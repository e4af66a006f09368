/*
 * Turns a hex, unit or feature number into text for problem messages. The place or name is added
 * only once the number passes its range check, so a broken link can still be reported by its bare
 * number.
 */
#include "tools/scenarios/check_text.h"

#include "model/features.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/units.h"

std::string HexText(int32_t hex) {
    if (!IsMapHex(hex)) return "hex " + std::to_string(hex);
    const RowCol at = HexToRowCol(hex);
    return "hex " + std::to_string(hex) + " (row " + std::to_string(at.row) + ", col " +
           std::to_string(at.col) + ")";
}

std::string UnitText(int32_t unit) {
    if (!IsUnitNumber(unit)) return "unit " + std::to_string(unit);
    return "unit " + std::to_string(unit) + " (" + Units[unit].name + ")";
}

std::string FeatureText(int32_t feature) {
    if (!IsFeatureNumber(feature)) return "camp " + std::to_string(feature);
    const FeatureRecord& f = Features[feature];
    return (f.kind == kFeatureHerd ? "herd " : "camp ") + std::to_string(feature) + " (" + f.name + ")";
}
