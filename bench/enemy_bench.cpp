// The cost of one enemy tick in a busy area, beside the cost of merely
// copying the slots the tick works on: the floor no tick can go below.
#include <benchmark/benchmark.h>

#include "combat/enemy_clock.h"
#include "shell/game.h"
#include "types/type_tables.h"

using namespace vaskelith;

namespace {

// A machine that does nothing, so that the tick's own work is what is timed
// (the headless platform would keep a growing transcript).
class SilentPlatform : public Platform {
public:
    void attach(Dispatcher*) override {}
    void setCaption(Control, const std::string&) override {}
    void setEnabled(Control, bool) override {}
    void setFocus(Control) override {}
    void listClear(Control) override {}
    void listAdd(Control, const std::string&) override {}
    void listSetCurrent(Control, int) override {}
    int listCurrent(Control) const override { return 0; }
    void showInfoWindow(const std::string&, const std::string&) override {}
    void showSoundTestWindow() override {}
    void destroyMainWindow() override {}
    void setMenuChecked(MenuItem, bool) override {}
    bool menuChecked(MenuItem) const override { return false; }
    void setMenuVisible(MenuItem, bool) override {}
    void setTimerInterval(Timer, int) override {}
    bool messageBox(const std::string&, const std::string&, bool) override { return true; }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&, bool) override {
        return std::nullopt;
    }
    std::optional<std::string> fileDialog(const FileDialogRequest&) override { return std::nullopt; }
    bool openInViewer(const std::filesystem::path&) override { return true; }
    void playWav(const std::filesystem::path& file) override { benchmark::DoNotOptimize(file.native().data()); }
    void playMp3(const std::filesystem::path&, int) override {}
    void stopMusic() override {}
    void setMusicVolume(int) override {}
    void setEffectsVolume(int) override {}
    void playWavAtMusicVolume(const std::filesystem::path&) override {}
    void wait(int) override {}
    std::filesystem::path runDirectory() const override { return "."; }
    std::filesystem::path workingDirectory() const override { return "."; }
    std::filesystem::path userDataDirectory() const override { return "."; }
    std::filesystem::path userConfigDirectory() const override { return "."; }
    bool copyFile(const std::filesystem::path&, const std::filesystem::path&) override { return false; }
    bool deleteFile(const std::filesystem::path&) override { return false; }
    void seedRandomFromClock() override {}
    int randomInt(int low, int) override { return low; }
};

// A 60 x 60 area with every slot in use: five enemies patrol far off, five
// stand around the player, gather charge and strike (armour keeps every
// strike at 1, and the player's hit points last for billions of ticks);
// hazards cycle, one of them next to the player; switches count down.
void buildBusyArea(GameState& s) {
    s.level = 1;
    s.hitPoints = 2000000000;
    s.maxHitPoints = 100;
    s.poison = 1;
    s.currentArmor = s.content().armorTypes[5];
    s.playerX = 30;
    s.playerY = 30;

    AreaRecord& a = s.currentArea;
    a = s.blankArea;
    a.name = "走廊";
    a.width = 60;
    a.height = 60;
    const int patrolTypes[] = {2, 3, 6, 7, 12};
    for (int i = 1; i <= 5; ++i) {
        EnemyRecord& e = a.enemies[i];
        e = s.content().enemyTypes[patrolTypes[i - 1]];
        e.hitPoints = e.maxHitPoints;
        e.patrolWest = 2 + i;
        e.patrolSouth = 2 + i;
        e.patrolEast = 12 + i;
        e.patrolNorth = 8 + i;
        e.x = e.patrolWest;
        e.y = e.patrolSouth;
        e.heading = PatrolHeading::North;
    }
    const int standingTypes[] = {1, 5, 10, 51, 53};
    for (int i = 6; i <= 10; ++i) {
        EnemyRecord& e = a.enemies[i];
        e = s.content().enemyTypes[standingTypes[i - 6]];
        e.hitPoints = e.maxHitPoints;
        e.movePeriod = 0;
        e.x = 28 + (i - 6);
        e.y = 31;
    }
    const int trapTypes[] = {1, 2, 5, 6, 3};
    for (int i = 1; i <= 5; ++i) {
        TrapRecord& t = a.traps[i];
        t = s.content().trapTypes[trapTypes[i - 1]];
        t.x = 40 + i;
        t.y = 50;
    }
    a.traps[3].x = 31;  // the blade beside the player
    a.traps[3].y = 30;
    for (int i = 1; i <= 5; ++i) {
        SwitchRecord& sw = a.switches[i];
        sw = s.content().switchTypes[1 + i % 2];
        sw.targetX = i % 4;  // one controls nothing and stays on
        sw.targetY = 1;
        sw.on = 1;
    }
}

void BM_EnemyTick(benchmark::State& state) {
    SilentPlatform platform;
    Game game(platform);
    buildBusyArea(game.s);
    for (auto _ : state) {
        enemyTick(game);
        benchmark::ClobberMemory();
    }
    if (game.s.hitPoints <= 0 || game.s.currentArea.enemies[1].name.empty()) state.SkipWithError("the area died");
}
BENCHMARK(BM_EnemyTick)->Repetitions(9)->ReportAggregatesOnly(true);

// The same slots copied record by record, as assignment copies them.
void BM_CopySlotsOfTheTick(benchmark::State& state) {
    SilentPlatform platform;
    Game game(platform);
    buildBusyArea(game.s);
    const AreaRecord& from = game.s.currentArea;
    struct Slots {
        Array1<EnemyRecord, kEnemySlots> enemies;
        Array1<TrapRecord, kTrapSlots> traps;
        Array1<SwitchRecord, kSwitchSlots> switches;
    } to;
    for (auto _ : state) {
        to.enemies = from.enemies;
        to.traps = from.traps;
        to.switches = from.switches;
        benchmark::DoNotOptimize(&to);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(sizeof from.enemies + sizeof from.traps + sizeof from.switches));
}
BENCHMARK(BM_CopySlotsOfTheTick)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
