/*
 * Scores the battle from the unit and feature tables and turns the score into a verdict.
 * BuildVictoryText runs ComputeVictoryPoints first, then reads the two totals it left in
 * VictoryPoints to find the winner. The points alone name the winner, while VictoryLevel grades
 * the win by army morale, so a side ahead on points but behind in morale still wins, at level 1.
 */
#include "rules/victory.h"

#include "model/battle_state.h"
#include "model/features.h"
#include "model/hexes.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"

namespace {

constexpr int32_t kLastStandPoints = 2;
constexpr int32_t kFirstDecidedTurn = 6;

struct VerdictTexts {
    const char* sideName;
    const char* closing[3];  // by victory level 1, 2, 3
};

constexpr VerdictTexts kWarriorsWin = {
    "Sioux-Cheyenne",
    {"Sioux-Cheyenne Warriors Outlast Cavalry.", "Sioux-Cheyenne Warriors Defeat Cavalry.",
     "Sioux-Cheyenne Warriors Smash US Cavalry."}};
constexpr VerdictTexts kCavalryWins = {
    "US Cavalry",
    {"US Cavalry Outlast Sioux-Cheyenne Warriors.", "US Cavalry Defeat Sioux-Cheyenne Warriors.",
     "US Cavalry Destroy Sioux-Cheyenne Warriors."}};
constexpr const char* kLevelNames[3] = {"Marginal ", "Substantive ", "Decisive "};

std::string Verdict(const VerdictTexts& texts, int32_t level, bool closing) {
    const int32_t index = level - 1;
    if (closing) return texts.closing[index];
    return std::string(kLevelNames[index]) + texts.sideName + " Victory";
}

}  // namespace

int32_t ComputeVictoryPoints() {
    int32_t side1 = 0;
    int32_t side2 = 0;
    for (int32_t k = 1; k <= UnitCount; ++k) {
        const UnitRecord& u = Units[k];
        // Tested apart from side and status, so a last stand on the cavalry side that is destroyed
        // adds both these 2 points and its victory value to side 1.
        if (u.unitType == kTypeLastStand) side1 += kLastStandPoints;
        if (u.side == kSideCavalry) {
            if (u.status == kStatusDestroyed) side1 += u.victoryValue;
            if (u.status == kStatusEscaped) side2 += 1;
        } else if (u.side == kSideWarriors) {
            if (u.status == kStatusDestroyed) side2 += u.victoryValue;
            if (u.status == kStatusEscaped) side1 += 1;
        }
    }
    for (int32_t k = 1; k <= FeatureCount; ++k) {
        const FeatureRecord& f = Features[k];
        // Both conditions matter: the camp of an absent band is also at NoHex, but its state is
        // not destroyed, so it scores nothing.
        if (f.hex == NoHex && f.state == kFeatureDestroyed) side2 += f.points;
    }
    VictoryPoints[1] = side1;
    VictoryPoints[2] = side2;
    return SideToMove == 1 ? side1 - side2 : side2 - side1;
}

bool ValleyClearAndNoneEncamped() {
    for (int32_t k = 1; k <= UnitCount; ++k) {
        const UnitRecord& u = Units[k];
        if (!IsLiving(u)) continue;
        if (u.side == kSideCavalry && IsMapHex(u.hex) && IsValleyHex(u.hex)) return false;
        // Unlike the cavalry test, this one asks for no map hex: a living band that is encamped
        // gives false wherever it is.
        if (u.side == kSideWarriors && u.readiness < kReadinessActive) return false;
    }
    return true;
}

int32_t VictoryLevel(int32_t side) {
    const int32_t other = side == 1 ? 2 : 1;
    // Morale 70 against 45 is a lead of 25 and gives level 2; a negative lead falls through to 1.
    const int32_t lead = ArmyMorale(side) - ArmyMorale(other);
    if (lead >= 30) return 3;
    if (lead >= 20) return 2;
    return 1;
}

std::string BuildVictoryText(bool shortForm) {
    if (Turn < kFirstDecidedTurn) return "Cannot be Determined.";
    ComputeVictoryPoints();
    const bool closing = !BattleRunning && !shortForm;
    if (VictoryPoints[1] > VictoryPoints[2]) return Verdict(kWarriorsWin, VictoryLevel(1), closing);
    if (VictoryPoints[2] > VictoryPoints[1]) return Verdict(kCavalryWins, VictoryLevel(2), closing);
    // The closing sentence of a draw has 45 characters, exactly kVictoryTextMaxLength; a longer
    // wording needs that limit raised.
    return closing ? "US Cavalry and Sioux-Cheyenne Warriors Clash." : "Possible Draw...";
}
