/*
 * Builds a one-area level straight in the game state and starts it. buildSingleArea resets area 1
 * from the blank area, gives every cell one floor sound and step time, and copies the area into
 * the current area. startTestArea edits area 1, copies it in again, then starts the clocks, the
 * keys and the music.
 */
#include "chapters/test_area.h"

#include "chapters/pause.h"
#include "combat/enemy_clock.h"
#include "shell/game.h"
#include "sound/sound.h"
#include "types/type_tables.h"

namespace vaskelith {

AreaRecord& buildSingleArea(GameState& s, const std::string& playerName, const std::string& areaName, int width,
                            int height, int playerX, int playerY, int floorSound, int stepTime, int soundSet) {
    s.playerName = playerName;
    s.level = 1;
    s.currentChapter = 1;
    s.maxHitPoints = 100;
    s.hitPoints = 100;
    s.maxLoad = 100;
    s.experienceToNext = 40;
    AreaRecord& area = s.areas[1];
    // Starting from the blank area drops whatever an earlier area 1 held.
    area = s.blankArea;
    area.name = areaName;
    area.width = width;
    area.height = height;
    area.soundSet = soundSet;
    area.music = "js1";
    area.map.reserveCells(width, height);
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y) {
            area.map[x][y].floorSound = floorSound;
            area.map[x][y].stepTime = stepTime;
        }
    s.currentArea = area;
    s.currentAreaIndex = 1;
    s.playerX = playerX;
    s.playerY = playerY;
    s.playerBusy = 0;
    // The returned reference is to the current area, so later edits made through it leave
    // s.areas[1] as built.
    return s.currentArea;
}

void startTestArea(Game& g) {
    GameState& s = g.s;
    buildSingleArea(s, g.texts[Text::TestAreaPlayer], g.texts[Text::TestAreaName], 5, 8, 1, 1, 0, 200, 1);
    AreaRecord& a = s.areas[1];
    a.map[3][4].kind = kObstacle;
    a.map[3][4].objectName = g.texts[Text::TestAreaPillar];
    a.map[2][6].weaponType = 2;
    a.map[5][8].kind = kPassage;
    a.map[5][8].objectName = g.texts[Text::TestAreaDoor];
    // The door leads back to the start cell (1,1) of this same area.
    a.map[5][8].exitArea = 1;
    a.map[5][8].exitX = 1;
    a.map[5][8].exitY = 1;
    a.map[5][8].exitSound = "door1";
    a.enemies[1] = s.content().enemyTypes[1];
    a.enemies[1].x = 4;
    a.enemies[1].y = 7;
    a.enemies[1].hitPoints = a.enemies[1].maxHitPoints;
    // Copied again so the pillar, pistol, door and sentry placed above reach the area being
    // played.
    s.currentArea = a;

    endPause(g);
    g.platform.setTimerInterval(Timer::Player, 0);
    g.platform.setTimerInterval(Timer::Enemy, kEnemyTickMs);
    g.platform.setEnabled(Control::ActionList, true);
    g.platform.setFocus(Control::ActionList);
    playMusic(g, a.music);
}

}  // namespace vaskelith
