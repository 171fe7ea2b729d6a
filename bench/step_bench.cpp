// One step of the player in a full-size area: the key dispatch, the walk, the
// five hazard checks and the alarms of ten enemies that all see the player.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "commands/key_map.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "types/type_tables.h"

using namespace vaskelith;

namespace {

// The headless platform without its transcript, so that a long run measures
// the rules and does not grow a log; it only counts the requests.
class CountingPlatform : public HeadlessPlatform {
public:
    void playWav(const std::filesystem::path&) override { ++sounds; }
    void setTimerInterval(Timer, int) override { ++timers; }
    long sounds = 0;
    long timers = 0;
};

void setUpArea(GameState& s) {
    s.level = 1;
    s.hitPoints = 100;
    AreaRecord& a = s.areas[1];
    a.width = 60;
    a.height = 60;
    a.soundSet = 1;
    for (int x = 1; x <= 60; ++x)
        for (int y = 1; y <= 60; ++y) {
            a.map[x][y].floorSound = (x + y) % 7;
            a.map[x][y].stepTime = 200;
        }
    a.map[30][31].weaponType = 2;  // a passage cue on every other step
    // Ten enemies around the player's two cells, all close enough to see.
    for (int i = 1; i <= kEnemySlots; ++i) {
        a.enemies[i] = s.content().enemyTypes[i];
        a.enemies[i].x = 26 + i % 5;
        a.enemies[i].y = 28 + i / 5;
    }
    // Five active hazards; the first lies on one of the two cells.
    for (int i = 1; i <= kTrapSlots; ++i) {
        a.traps[i] = s.content().trapTypes[i];
        a.traps[i].active = 1;
        a.traps[i].x = 30;
        a.traps[i].y = 31 + 3 * (i - 1);
    }
    s.currentArea = a;
    s.currentAreaIndex = 1;
    s.playerX = 30;
    s.playerY = 30;
    s.currentWeapon = s.content().weaponTypes[2];
}

void BM_StepWithHazardsAndAlarms(benchmark::State& state) {
    CountingPlatform platform;
    Game game(platform);
    GameState& s = game.s;
    setUpArea(s);
    bool north = true;
    for (auto _ : state) {
        s.playerBusy = 0;
        s.hitPoints = 1000;  // the fire pit hurts on every other step
        keyDown(game, north ? kKeyUp : kKeyDown, kNoModifier);
        north = !north;
    }
    if (s.playerY != 30 && s.playerY != 31) state.SkipWithError("the player did not walk");
    benchmark::DoNotOptimize(platform.sounds);
    state.counters["sounds/step"] = benchmark::Counter(static_cast<double>(platform.sounds) / state.iterations());
}
BENCHMARK(BM_StepWithHazardsAndAlarms);

}  // namespace
