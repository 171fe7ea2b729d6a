// Entering an area: a fresh copy of the level data plus the replay of the
// whole change log, beside a plain copy of the same area and a memcpy of as
// many bytes as the area holds, which is the floor any copy can reach.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "exploration/exits.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"
#include "types/type_tables.h"

using namespace vaskelith;

namespace {
constexpr int kArea = 3;

// A 60 x 60 area with something in every cell and every list full, as the
// largest level data can be, and 80 change records that all act on it.
void buildFullArea(GameState& s) {
    AreaRecord& a = s.areas[kArea];
    a.name = "地下迷宫";
    a.width = kMapSize;
    a.height = kMapSize;
    a.soundSet = 2;
    a.music = "js3";
    a.map.reserveCells(kMapSize, kMapSize);
    for (int x = 1; x <= kMapSize; ++x) {
        for (int y = 1; y <= kMapSize; ++y) {
            MapCell& c = a.cell(x, y);
            c.floorSound = (x + y) % 10;
            c.stepTime = 300;
            c.environment = (x % 7 == 0) ? kWater : Environment::None;
            c.objectName = (x + y) % 3 == 0 ? "石墙" : "";
            c.containerName = (x * y) % 11 == 0 ? "抽屉" : "";
            c.kind = (x + y) % 13 == 0 ? kObstacle : CellKind::Open;
            c.exitSound = (x == 1) ? "door1" : "";
            c.weaponType = 1 + (x + y) % 10;
            c.supplyType = 1 + x % 11;
            c.armorType = 1 + y % 5;
            c.toolType = 1 + (x * y) % 20;
            c.lockNumber = (x + y) % 17 == 0 ? 3 : 0;
            c.passwordNumber = (x + y) % 19 == 0 ? 1 : 0;
        }
    }
    for (int i = 1; i <= kEnemySlots; ++i) {
        a.enemies[i] = s.content().enemyTypes[1 + (i - 1) % 12];
        a.enemies[i].x = 5 * i;
        a.enemies[i].y = 5 * i;
        a.enemies[i].lootWeapon = 2;
        a.enemies[i].lootSupply = 2;
    }
    for (int i = 1; i <= kTrapSlots; ++i) {
        a.traps[i] = s.content().trapTypes[i];
        a.traps[i].x = 10 + i;
        a.traps[i].y = 20;
    }
    for (int i = 1; i <= kSwitchSlots; ++i) a.switches[i] = s.content().switchTypes[1 + i % 2];

    // Every kind of record, bodies included, spread over the map.
    const int kinds[] = {kWeaponTaken, kSupplyTaken, kArmorTaken,   kToolTaken,
                         kLockOpened,  kBodyLeft,    kBodySearched, kPasswordSolved};
    for (int i = 1; i <= kChangeLogSize; ++i) {
        const int kind = kinds[(i - 1) % 8];
        const int enemy = kind == kBodyLeft || kind == kBodySearched ? 1 + (i - 1) % kEnemySlots : 0;
        s.changeLog[i] = ChangeRecord{kArea, kind, 1 + (i * 7) % kMapSize, 1 + (i * 13) % kMapSize, enemy};
    }
    s.currentAreaIndex = kArea;
}

struct Bench {
    HeadlessPlatform platform;
    Game game{platform};
    Bench() { buildFullArea(game.s); }
};
}  // namespace

static void BM_RebuildCurrentArea(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        rebuildCurrentArea(b.game);
        benchmark::DoNotOptimize(b.game.s.currentArea.map[60][60].weaponType);
    }
}
BENCHMARK(BM_RebuildCurrentArea)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// What rebuilding does first: assign the level data over the previous copy.
static void BM_CopyAreaAssign(benchmark::State& state) {
    Bench b;
    const AreaRecord& area = b.game.s.areas[kArea];
    auto target = std::make_unique<AreaRecord>();
    for (auto _ : state) {
        *target = area;
        benchmark::DoNotOptimize(target->map[60][60].weaponType);
    }
}
BENCHMARK(BM_CopyAreaAssign)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// A copy into a new record, as a value copy of an area is usually written.
static void BM_CopyAreaConstruct(benchmark::State& state) {
    Bench b;
    const AreaRecord& area = b.game.s.areas[kArea];
    for (auto _ : state) {
        AreaRecord copy = area;
        benchmark::DoNotOptimize(copy.map[60][60].weaponType);
    }
}
BENCHMARK(BM_CopyAreaConstruct)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The bytes an area holds: the record and its cells.
static std::size_t areaBytes(const AreaRecord& area) {
    return sizeof(AreaRecord) + area.map.heldCells() * sizeof(MapCell);
}

static void BM_MemcpyAreaBytes(benchmark::State& state) {
    Bench b;
    const std::size_t bytes = areaBytes(b.game.s.areas[kArea]);
    std::vector<unsigned char> from(bytes, 1);
    std::vector<unsigned char> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MemcpyAreaBytes)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
