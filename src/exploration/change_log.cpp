/*
 * Records a change at the player's cell in the first free change-log record, scanning upward from
 * record 1.
 */
#include "exploration/change_log.h"

#include "world/game_state.h"

namespace vaskelith {

int appendChange(GameState& s, int changeKind) {
    for (int i = 1; i <= kChangeLogSize; ++i) {
        ChangeRecord& record = s.changeLog[i];
        // A nonzero area index marks a record already in use.
        if (record.areaIndex != 0) continue;
        record.areaIndex = s.currentAreaIndex;
        record.changeKind = changeKind;
        record.x = s.playerX;
        record.y = s.playerY;
        record.enemyNumber = 0;
        return i;
    }
    return 0;
}

}  // namespace vaskelith
