// A full save and a full load of a game in chapter 1, through the encrypted
// store on the disk. A warm load opens a file whose key this process has
// already derived; a cold load opens one written by another process.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "saving/save_load.h"
#include "sim/headless_session.h"

using namespace vaskelith;
namespace fs = std::filesystem;

namespace {
struct SavedGame {
    SavedGame() {
        dir = fs::temp_directory_path() / ("vaskelith-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        HeadlessPlatform::Options options;
        options.userDataDirectory = dir;
        options.userConfigDirectory = dir;
        session = std::make_unique<HeadlessSession>(options);
        platform = &session->platform;
        game = &session->game;
        for (const char* answer : {"2", "ok", "测试员"}) platform->queueAnswer(answer);
        platform->chooseMenu(MenuItem::NewGame);
        // A full change log: every record packs into its line.
        for (int i = 1; i <= kChangeLogSize; ++i) game->s.changeLog[i] = ChangeRecord{1, kWeaponTaken, 2, 4, 0};
        file = (dir / "bench.scfg").string();
    }
    ~SavedGame() { fs::remove_all(dir); }
    void save() {
        platform->queueAnswer("file " + file);
        platform->chooseMenu(MenuItem::SaveGameAs);
        platform->clearTranscript();
    }
    void load() {
        platform->queueAnswer("file " + file);
        platform->chooseMenu(MenuItem::ContinueGame);
        platform->clearTranscript();
    }
    fs::path dir;
    std::unique_ptr<HeadlessSession> session;
    HeadlessPlatform* platform = nullptr;
    Game* game = nullptr;
    std::string file;
};
}  // namespace

static void BM_FullSave(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) game.save();
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMillisecond);

static void BM_FullLoad(benchmark::State& state) {
    SavedGame game;
    game.save();
    for (auto _ : state) game.load();
}
BENCHMARK(BM_FullLoad)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

static void BM_ColdLoad(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) {
        state.PauseTiming();
        const pid_t child = ::fork();
        if (child == 0) {
            // A new file: a new salt, and a key only the child has derived.
            std::filesystem::remove(game.file);
            game.save();
            std::_Exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        state.ResumeTiming();
        game.load();
    }
}
BENCHMARK(BM_ColdLoad)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

namespace {
long statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long kb = -1;
    while (status >> name)
        if (name == field + ":" && status >> kb) return kb;
    return -1;
}
}  // namespace

// How far above the resident memory of a running game a save and a load
// reach; the kernel's peak (VmHWM) is reset just before. Argument 0: the
// first pair of the process, which derives the file's key (Argon2id, whose
// memory cost the file's header names) and builds what the check builds once;
// 1: a pair after that. Run alone, so that nothing before has done either:
//   vaskelith_bench --benchmark_filter=SaveAndLoadPeak
static void BM_SaveAndLoadPeak(benchmark::State& state) {
    SavedGame game;
    if (state.range(0) == 1) {
        game.save();
        game.load();
    }
    long above = 0;
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";
        const long steady = statusKb("VmRSS");
        game.save();
        game.load();
        above = statusKb("VmHWM") - steady;
    }
    state.counters["peak_above_steady_MB"] = static_cast<double>(above) / 1024;
}
BENCHMARK(BM_SaveAndLoadPeak)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
