/*
 * Builds a 5 by 8 area in slot 1 with a pillar obstacle, a weapon on the floor, a door and one
 * enemy, makes it the current area with the player at 1,1, then starts the timers, focuses the
 * action list and plays the area music.
 */
#include "sim/test_area.h"

#include "shell/game.h"
#include "sound/sound.h"
#include "types/type_tables.h"

namespace vaskelith {

void startTestArea(Game& g) {
    GameState& s = g.s;
    fillTypeTables(s);
    s.playerName = "测试员";
    s.level = 1;
    s.currentChapter = 1;
    s.hitPoints = 100;
    s.maxHitPoints = 100;
    s.maxLoad = 100;
    s.experienceToNext = 40;

    AreaRecord& a = s.areas[1];
    a.name = "测试走廊";
    a.width = 5;
    a.height = 8;
    a.soundSet = 1;
    a.music = "js1";
    // Cells are indexed from 1 on both axes, so x runs 1..5 and y 1..8; each gets floor sound 0
    // and step time 200.
    for (int x = 1; x <= a.width; ++x)
        for (int y = 1; y <= a.height; ++y) {
            a.map[x][y].floorSound = 0;
            a.map[x][y].stepTime = 200;
        }
    a.map[3][4].kind = "障碍";
    a.map[3][4].objectName = "石柱";
    a.map[2][6].weaponType = 2;
    a.map[5][8].kind = "通道";
    a.map[5][8].objectName = "门";
    // The door leads to cell 1,1 of area 1, so it returns the player to the start.
    a.map[5][8].exitArea = 1;
    a.map[5][8].exitX = 1;
    a.map[5][8].exitY = 1;
    a.map[5][8].exitSound = "door1";
    // A copy of enemy type 1, placed at 4,7 with its hit points raised to its maximum.
    a.enemies[1] = s.enemyTypes[1];
    a.enemies[1].x = 4;
    a.enemies[1].y = 7;
    a.enemies[1].hitPoints = a.enemies[1].maxHitPoints;

    s.currentArea = a;
    s.currentAreaIndex = 1;
    s.playerX = 1;
    s.playerY = 1;
    s.playerBusy = 0;
    // With playerBusy 0 and the player timer at 0, the player can act at once.
    g.platform.setTimerInterval(Timer::Player, 0);
    g.platform.setTimerInterval(Timer::Enemy, 500);
    g.platform.setEnabled(Control::ActionList, true);
    g.platform.setFocus(Control::ActionList);
    playMusic(g, a.music);
}

}  // namespace vaskelith
