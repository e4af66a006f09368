/*
 * Empties the camps whose bands are ready and puts those bands into the field as mounted or foot
 * units. ActivateVillageCamps walks the features in order; ReadyOccupant picks the band, the camp
 * is struck from the map, and ActivateCampUnit sets type, symbol and points before detection and
 * the zones are worked out anew. SegmentStepsRunning stays true from the first message until the
 * isolated herds have been dealt with.
 */
#include "rules/camp_activation.h"

#include "model/battle_state.h"
#include "model/features.h"
#include "model/game_ui.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/sounds.h"
#include "model/status_messages.h"
#include "model/units.h"
#include "model/visibility.h"
#include "model/weapons.h"
#include "rules/battle_display.h"
#include "rules/horse_herds.h"
#include "rules/selection.h"
#include "rules/zones_of_control.h"

namespace {

constexpr int32_t kRidesOutBelowHerdDistance = 6;
constexpr int32_t kFieldMovePoints = 8;

// The symbols of a band out of its camp; all even, so it faces east.
constexpr int32_t kSymbolLeader1 = 44;
constexpr int32_t kSymbolLeader2 = 48;
constexpr int32_t kSymbolLeader44 = 38;
constexpr int32_t kSymbolMountedBow = 52;
constexpr int32_t kSymbolMounted = 40;
constexpr int32_t kSymbolFootBow = 26;
constexpr int32_t kSymbolFoot = 46;

int32_t MountedSymbol(int32_t unit) {
    switch (unit) {
        case 1:
            return kSymbolLeader1;
        case 2:
            return kSymbolLeader2;
        case 44:
            return kSymbolLeader44;
        default:
            return Units[unit].missileWeapon == kMissileBow ? kSymbolMountedBow : kSymbolMounted;
    }
}

// The band on the camp's hex, when it is ready to leave.
int32_t ReadyOccupant(const FeatureRecord& camp) {
    if (camp.kind != kFeatureCamp || !IsMapHex(camp.hex)) return 0;
    const int32_t unit = Hexes[camp.hex].unit;
    if (!IsUnitNumber(unit) || Units[unit].readiness < kReadinessActive) return 0;
    // AlertLine is a column number: at 20, a camp in column 20 or 25 passes, while one in column
    // 19 keeps its band.
    return HexToRowCol(camp.hex).col >= AlertLine ? unit : 0;
}

}  // namespace

void ActivateCampUnit(int32_t unit) {
    if (!IsUnitNumber(unit)) return;
    UnitRecord& u = Units[unit];
    const bool rides = u.isLeader != 0 || DistanceToNearestHerd(u.hex) < kRidesOutBelowHerdDistance;
    u.movePoints = kFieldMovePoints;
    u.dismounted = 0;
    if (rides) {
        u.unitType = kTypeCavalry;
        u.symbol = MountedSymbol(unit);
    } else {
        u.unitType = kTypeInfantry;
        u.symbol = u.missileWeapon == kMissileBow ? kSymbolFootBow : kSymbolFoot;
    }
    // Both marks are cleared before DetectFromUnit runs, so nothing left over from the band's time
    // in camp can keep it in view.
    u.detected = 0;
    u.shown = 0;
    u.status = kStatusReady;
    DetectFromUnit(unit);
    ComputeZonesOfControl();
    if (ComputerSide != kComputerSide1) u.shown = 1;
}

void ActivateVillageCamps() {
    SegmentStepsRunning = true;
    int32_t count = 0;
    Ui().ShowStatusMessage(kMsgSearchingActiveBands, 0, false, 0);
    for (int32_t f = 1; f <= FeatureCount; ++f) {
        FeatureRecord& camp = Features[f];
        const int32_t unit = ReadyOccupant(camp);
        if (unit == 0) continue;
        // The hex gives up its feature first, while camp.hex still says which hex that is; the
        // next statement overwrites it.
        Hexes[camp.hex].feature = 0;
        camp.hex = NoHex;
        camp.state = kFeatureEmptied;
        ActivateCampUnit(unit);
        if (Units[unit].shown != 0) SelectUnit(unit, 1);
        ShowScore();
        ++count;
        Ui().ShowStatusMessage(kMsgSearchingActiveBands, 0, true, 0);
    }
    if (count > 0) Ui().ShowStatusMessage(kMsgWarriorsReady, 0, false, kSoundWarriorsRally);
    // Runs even when no band has left, and after the loop, so camps emptied in this pass no longer
    // count as occupied.
    RemoveIsolatedHerds();
    SegmentStepsRunning = false;
}
