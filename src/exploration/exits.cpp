#include "exploration/exits.h"

#include <string>

#include "exploration/change_log.h"
#include "exploration/examining.h"
#include "exploration/survey.h"
#include "movement/alarms.h"
#include "movement/walking.h"
#include "shell/busy.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "shell/player_memory.h"
#include "shell/text.h"
#include "sound/sound.h"
#include "sound/sound_names.h"

namespace vaskelith {

namespace {
enum class Outcome { Shut, Pass, Press };

// Everything after the choice of destination. The music is compared, as
// text, with that of the area left: the same tune plays on without a restart.
void moveInto(Game& g, int areaIndex, int x, int y, const std::string& previousMusic) {
    GameState& s = g.s;
    s.currentAreaIndex = areaIndex;
    rebuildCurrentArea(g);
    s.playerX = x;
    s.playerY = y;
    showActionMessage(g, g.texts.format(Text::EnteredArea, {{"name", s.playerName}, {"area", s.currentArea.name}}));
    if (s.currentArea.music != previousMusic) playMusic(g, s.currentArea.music);
    // Arriving is a move too: an enemy that sees the landing cell is heard
    // at once, never first by its strike.
    soundAlarms(g);
    if (g.prefs.exitsOnEntryOff != 1)
        if (const std::string exits = exitsInBrief(g); !exits.empty()) showActionMessage(g, exits);
}

// A record from a damaged saved game may point outside the map or at no
// enemy slot; such a record has nothing to act on.
bool replayable(const ChangeRecord& record) {
    if (record.x < 1 || record.x > kMapSize || record.y < 1 || record.y > kMapSize) return false;
    if (record.changeKind == kBodyLeft || record.changeKind == kBodySearched)
        return record.enemyNumber >= 1 && record.enemyNumber <= kEnemySlots;
    return true;
}
}  // namespace

void useCell(Game& g) {
    GameState& s = g.s;
    const MapCell& cell = cellUnderPlayer(s);

    Outcome outcome = Outcome::Shut;
    if (cell.kind == kPassage && cell.lockNumber == 0) {
        bool accepted = true;
        if (cell.passwordNumber != 0) {
            const std::string typed = g.platform.inputBox(g.texts[Text::EnterPassword], "", "", false).value_or("");
            accepted = typed == decimal(s.passwords[cell.passwordNumber]);
            // Solved for good, but only from the next entry on: this copy of
            // the area keeps asking.
            if (accepted) appendChange(s, kPasswordSolved);
        }
        const bool open = accepted && (cell.requiredSwitch == 0 || s.currentArea.switches[cell.requiredSwitch].on == 1);
        if (open) outcome = Outcome::Pass;
    }
    if (cell.switchNumber > 0) outcome = Outcome::Press;

    switch (outcome) {
        case Outcome::Pass: {
            const std::string previousMusic = s.currentArea.music;
            playSound(g, cell.exitSound);
            startBusy(g, 1000);
            // Copied out first: the cell belongs to the area being replaced.
            const int area = cell.exitArea;
            const int x = cell.exitX;
            const int y = cell.exitY;
            rememberExit(g, s.playerX, s.playerY, area);
            moveInto(g, area, x, y, previousMusic);
            break;
        }
        case Outcome::Press: {
            SwitchRecord& pressed = s.currentArea.switches[cell.switchNumber];
            pressed.on = 1;
            playSound(g, switchOnSound(pressed.sound));
            break;
        }
        case Outcome::Shut:
            if (cell.kind != kPassage) {
                playSound(g, "cant");
            } else {
                playSound(g, "lock1");
                meetLockHere(g);
                showActionMessage(g, g.texts[Text::ExitWontOpen]);
            }
            break;
    }
}

void useTool(Game& g) {
    GameState& s = g.s;
    const std::string previousMusic = s.currentArea.music;
    const int key = s.currentTool.keyNumber;
    if (key == 0 || key != cellUnderPlayer(s).lockNumber) {
        playSound(g, "cant");
        meetLockHere(g);
        return;
    }
    // A lock that fits is a lock on the map.
    MapCell& cell = s.playerCell();
    startBusy(g, 1000);
    appendChange(s, kLockOpened);
    const std::string unlocked = unlockSound(s.currentTool.sound, cell.exitSound);
    playSound(g, unlocked);
    cell.lockNumber = 0;
    forgetLock(g, s.playerX, s.playerY);

    // The lock guarded the contents; the switch and password of the cell
    // guard only ordinary use and are not asked once the lock is open.
    if (cell.weaponType > 0) takeItem(g, kWeaponItem, cell.weaponType, unlocked);
    if (cell.supplyType > 0) takeItem(g, kSupplyItem, cell.supplyType, unlocked);
    if (cell.armorType > 0) takeItem(g, kArmorItem, cell.armorType, unlocked);
    if (cell.toolType > 0) takeItem(g, kToolItem, cell.toolType, unlocked);

    if (cell.exitArea < 1) return;
    // The unlock sound already told the door opening; the exit's own sound
    // is not played on top of it.
    const int area = cell.exitArea;
    const int x = cell.exitX;
    const int y = cell.exitY;
    rememberExit(g, s.playerX, s.playerY, area);
    moveInto(g, area, x, y, previousMusic);
}

void enterArea(Game& g, int areaIndex, int x, int y) {
    const std::string previousMusic = g.s.currentArea.music;
    moveInto(g, areaIndex, x, y, previousMusic);
}

void rebuildCurrentArea(Game& g) {
    GameState& s = g.s;
    // Assignment copies the whole area, texts included, so play never
    // reaches the level data in areas.
    s.currentArea = s.areas[s.currentAreaIndex];
    for (int i = 1; i <= kChangeLogSize; ++i) replayChange(g, i);
}

void replayChange(Game& g, int recordNumber) {
    GameState& s = g.s;
    const ChangeRecord& record = s.changeLog[recordNumber];
    if (record.areaIndex != s.currentAreaIndex) return;
    if (!replayable(record)) return;
    AreaRecord& area = s.currentArea;
    MapCell& cell = area.cell(record.x, record.y);

    switch (record.changeKind) {
        case kWeaponTaken: cell.weaponType = 0; break;
        case kSupplyTaken: cell.supplyType = 0; break;
        case kArmorTaken: cell.armorType = 0; break;
        case kToolTaken: cell.toolType = 0; break;
        case kLockOpened: cell.lockNumber = 0; break;
        case kPasswordSolved: cell.passwordNumber = 0; break;
        case kBodyLeft:
        case kBodySearched: {
            EnemyRecord& enemy = area.enemies[record.enemyNumber];
            cell.objectName = bodyObjectName(g.texts, enemy.name);
            cell.containerName = bodyContainer(g.texts);
            cell.body = true;
            // A searched body gets none of its loot back: what was left on
            // it lay there for that one visit only.
            if (record.changeKind == kBodyLeft) {
                cell.weaponType = enemy.lootWeapon;
                cell.supplyType = enemy.lootSupply;
                cell.armorType = enemy.lootArmor;
                cell.toolType = enemy.lootTool;
            }
            enemy = s.blankEnemy;
            break;
        }
        default: break;
    }
}

}  // namespace vaskelith
