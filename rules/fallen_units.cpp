#include "rules/fallen_units.h"

#include "model/game_ui.h"
#include "model/sounds.h"
#include "model/unit_queries.h"
#include "rules/replay_log.h"

void ReportUnitDestroyed(int32_t unit, int32_t hexBefore) {
    LogUnitDestroyed(unit, hexBefore);
    // Only the leaders with a portrait are announced; asking without the fallback symbol keeps every
    // other unit from passing for a fallen leader.
    const int32_t portrait = GetLeaderPortrait(unit, false);
    if (portrait != 0) {
        Ui().AnnounceLeaderFallen(unit, portrait);
    } else {
        Ui().PlaySoundEffect(kSoundUnitDestroyed, kSoundModeAsync);
    }
}
