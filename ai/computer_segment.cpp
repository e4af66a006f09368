#include "ai/computer_segment.h"

#include <cstdint>

#include "ai/auto_face.h"
#include "ai/battalion_modes.h"
#include "ai/battalion_script.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/sounds.h"
#include "model/units.h"
#include "rules/battalion_orders.h"
#include "rules/uncontrolled_bands.h"

namespace {

constexpr const char* kSidePanel = "SB_Pnl";
constexpr int32_t kChargersPicture = 114;
constexpr int32_t kChargersTimeoutMs = 3000;
constexpr int32_t kAllWarBands = -1;  // the leader that stands for every active war band

int32_t CountActiveWarBands() {
    int32_t count = 0;
    for (int32_t unit = 1; unit <= UnitCount; ++unit) {
        const UnitRecord& u = Units[unit];
        if (u.side == kSideWarriors && IsLiving(u) && u.readiness >= kReadinessActive) ++count;
    }
    return count;
}

void PlayWarBands() {
    if (CountActiveWarBands() == 0) {
        // The cavalry is here before a single band has left its camp.
        if (ChargersShown() == 0) {
            Ui().ShowMsgBox("The Chargers Are Here!!!", 1, kSoundWarriorsVictory, kChargersTimeoutMs,
                            kChargersPicture);
            ChargersShown() = 1;
        }
        BattalionFire();
        return;
    }
    if (ShouldWarBandsEscape()) {
        BattalionFire();
        BattalionRetreat(kAllWarBands);
        BattalionFire();
        return;
    }
    BattalionPursue(kAllWarBands);
    BattalionFire();
    BattalionAttack(kAllWarBands);
    AutoFaceEnemies();
}

void PlayBattalion(int32_t leader) {
    switch (BattalionMode(Units[leader].group)) {
        case kModeScript:
            RunBattalionScript(leader);
            break;
        case kModeAttack:
            AIBattalionAttackMode(leader);
            break;
        case kModeDefendHighGround:
            AIBattalionDefendMode(leader);
            break;
        case kModeHold:
            AIBattalionHoldMode(leader);
            break;
        default:
            // A group beyond the modes' room, or a state no mode knows: the battalion waits.
            break;
    }
}

void PlayCavalry() {
    // Each leader in unit order, his group's state read when his turn comes: a battalion handed to a
    // mode by an earlier leader of the same group plays that mode for this one.
    for (int32_t unit = 1; unit <= UnitCount; ++unit) {
        const UnitRecord& u = Units[unit];
        if (IsLiving(u) && u.isLeader != 0 && u.side == kSideCavalry) PlayBattalion(unit);
    }
    AutoFaceEnemies();
}

}  // namespace

void RunComputerSegment() {
    Ui().SetControlEnabled(kSidePanel, false);
    if (SideToMove == kSideWarriors) {
        PlayWarBands();
    } else {
        PlayCavalry();
    }
    ComputerMoving = 0;
    Ui().SetControlEnabled(kSidePanel, true);
}
