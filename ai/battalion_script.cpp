#include "ai/battalion_script.h"

#include "ai/battalion_modes.h"
#include "ai/computer_orders.h"
#include "model/battle_state.h"
#include "model/fixed_numbers.h"
#include "model/game_ui.h"
#include "model/sounds.h"
#include "model/units.h"
#include "rules/battalion_orders.h"
#include "rules/mounting.h"

namespace {

constexpr int32_t kScriptRounds = 3;      // hexes the battalion advances, firing after each
constexpr int32_t kQuietUntilTurn = 6;    // from this turn no battalion is quiet
constexpr int32_t kFullVillage = 2000;    // warriors: the first disposition's battalions defend
constexpr int32_t kSmallVillage = 1000;   // below this the valley battalion attacks at once
constexpr int32_t kScoutsVillage = 1500;  // up to this the scouts attack from turn 8

bool IsQuiet(int32_t leader) {
    return Turn < kQuietUntilTurn && SumBattalionLosses(leader) == 0;
}

void AdvanceAndFire(int32_t leader) {
    AIBattalionAdvanceFire(leader, kScriptRounds);
}

// The regiment's commander: under the first and third dispositions he rides on while quiet.
void CommanderScript(int32_t leader, int32_t disposition) {
    if (disposition == 2) {
        AIBattalionAttackMode(leader);
    } else if (IsQuiet(leader)) {
        AdvanceAndFire(leader);
    } else if (disposition == 1 && WarriorsInVillage() == kFullVillage) {
        AIBattalionDefendMode(leader);
    } else {
        AIBattalionAttackMode(leader);
    }
}

// The valley battalion: under the first disposition it fights on foot while quiet, and when the battle
// finds it the bugle changes the plan.
void ValleyScript(int32_t leader, int32_t disposition) {
    if (disposition != 1 || WarriorsInVillage() < kSmallVillage) {
        AIBattalionAttackMode(leader);
        return;
    }
    if (Turn == 1) SetBattalionMounted(leader, kDismount);
    if (IsQuiet(leader)) {
        AIBattalionFire(leader);
        return;
    }
    Ui().PlaySoundEffect(kSoundPlanChange, kSoundModeToEnd);
    if (WarriorsInVillage() == kFullVillage) {
        AIBattalionDefendMode(leader);
    } else {
        SetBattalionMounted(leader, kMount);
        AIBattalionAttackMode(leader);
    }
}

// The scouts: under the first disposition they wait, then probe, then commit by the village's size.
void ScoutsScript(int32_t leader, int32_t disposition) {
    if (disposition == 2) {
        AIBattalionAttackMode(leader);
    } else if (disposition == 3) {
        if (IsQuiet(leader)) {
            AdvanceAndFire(leader);
        } else {
            AIBattalionAttackMode(leader);
        }
    } else if (Turn >= 8) {
        if (WarriorsInVillage() <= kScoutsVillage) {
            AIBattalionAttackMode(leader);
        } else {
            AIBattalionDefendMode(leader);
        }
    } else if (Turn >= 3) {
        AdvanceAndFire(leader);
        AIBattalionFire(leader);
    }
}

// The pack train: under the first disposition it waits, probes in turn 5 and then makes for high
// ground; under the others it makes for high ground at once.
void PackTrainScript(int32_t leader, int32_t disposition) {
    if (disposition != 1 || Turn >= 6) {
        AIBattalionDefendMode(leader);
    } else if (Turn == 5) {
        AdvanceAndFire(leader);
        AIBattalionFire(leader);
    }
}

}  // namespace

void RunBattalionScript(int32_t leader) {
    const int32_t disposition = CavalryDisposition();
    if (disposition < 1 || disposition > 3) return;
    switch (Units[leader].group) {
        case kGroupCommander:
            CommanderScript(leader, disposition);
            break;
        case kGroupValley:
            ValleyScript(leader, disposition);
            break;
        case kGroupScouts:
            ScoutsScript(leader, disposition);
            break;
        case kGroupPackTrain:
            PackTrainScript(leader, disposition);
            break;
        case kGroupSecondCavalry:
            AIBattalionAttackMode(leader);
            break;
        default:
            break;
    }
}
