/*
 * Words a projected or resolved shot from what ComputeFireResult left in CombatResult and from the
 * target's present status and mark. The texts must therefore be made before another projection
 * overwrites the result, and the result text after the morale hit has been applied.
 */
#include "rules/fire_texts.h"

#include "model/game_ui.h"
#include "model/units.h"
#include "rules/close_combat.h"

namespace {

bool IsWarriors(int32_t unit) {
    return IsUnitNumber(unit) && Units[unit].side == kSideWarriors;
}

// The disorder the morale hit left: a target on a camp or herd counts as Disrupted.
const char* DisorderWord(int32_t target, bool inCamp) {
    // A number that names no unit counts as destroyed, so it gets no word unless inCamp is set.
    const int32_t status = IsUnitNumber(target) ? Units[target].status : kStatusDestroyed;
    if (status == kStatusDisrupted || inCamp) return "Disrupted";
    if (status == kStatusRouted) return "Routed";
    if (status == kStatusBroken) return "Broken";
    return nullptr;
}

}  // namespace

std::string FireProjectionText(int32_t target) {
    const int32_t loss = CombatResult.slots[kAttackerSlot].losses;
    std::string text = "Projected Losses:";
    text += loss != 0 ? std::to_string(loss) + " " : std::string("Possible Disruption");
    // Reads the live mark, so ClearFireMarks must not run first or the partly blocked line goes
    // unreported.
    if (IsUnitNumber(target) && Units[target].fireMark == -1) text += " [OH]";
    return text;
}

std::string FireResultText(bool inCamp, int32_t misfire, int32_t target) {
    if (misfire != 0) return "Misfire!";
    const bool warriors = IsWarriors(target);
    const int32_t loss = CombatResult.slots[kAttackerSlot].losses;
    const bool moraleHit = CombatResult.slots[kDefenderSlot].losses != 0;
    // Tested before the losses, so a destroyed target is reported as such and its number of men
    // lost is not shown.
    if (IsUnitNumber(target) && Units[target].status == kStatusDestroyed) {
        return warriors ? "Warriors Destroyed!" : "Cavalry Destroyed!";
    }
    const char* word = moraleHit ? DisorderWord(target, inCamp) : nullptr;
    if (loss == 0) {
        if (!moraleHit) return "Missed!";
        return std::string(warriors ? "Warriors " : "Cavalry ") + (word != nullptr ? word : "");
    }
    std::string text = warriors ? "Warrior Losses: " : "Cavalry Losses:";
    text += std::to_string(loss) + " ";
    if (word != nullptr) text += std::string(" [") + word + "]";
    return text;
}

void ShowFireResult(int32_t mode, int32_t, bool inCamp, int32_t misfire, int32_t target) {
    if (mode == 0) {
        Ui().SetUnitPanelText(FireProjectionText(target));
        return;
    }
    Ui().ShowPanelMessage(FireResultText(inCamp, misfire, target), 0, false);
}
