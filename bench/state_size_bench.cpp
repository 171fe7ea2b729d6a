// How much memory the whole game state holds with a chapter's level data in
// it and the player in its first area: the figure is the heap in use, so it
// counts the cells the areas hold and every text, not only sizeof.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "chapters/chapter_life.h"
#include "chapters/level_data.h"
#include "types/type_tables.h"
#include "world/game_state.h"

using namespace vaskelith;

namespace {
std::size_t heapInUse() { return mallinfo2().uordblks; }
}  // namespace

static void BM_GameStateBytes(benchmark::State& state) {
    const int chapter = static_cast<int>(state.range(0));
    std::size_t bytes = 0;
    std::size_t cells = 0;
    // The content is the game's own, shared by every game: not the state's.
    const Content& content = builtInContent();
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto s = createGameState(content);
        fillChapterAreas(*s, chapter);
        s->currentAreaIndex = 1;
        s->currentArea = s->areas[1];
        bytes = heapInUse() - before;
        cells = 0;
        for (const AreaRecord& area : s->areas) cells += area.map.heldCells();
        benchmark::DoNotOptimize(s->currentArea.width);
    }
    state.counters["state_MB"] = static_cast<double>(bytes) / (1 << 20);
    state.counters["cells_held"] = static_cast<double>(cells);
}
BENCHMARK(BM_GameStateBytes)->DenseRange(1, kChapterCount)->Iterations(1)->Unit(benchmark::kMillisecond);
