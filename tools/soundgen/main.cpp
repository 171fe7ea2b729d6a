// vaskelith-soundgen: writes every sound effect (sounds/NAME.wav) and piece of
// music (music/NAME.mp3) the game plays into a run directory.
//
//   vaskelith-soundgen [--jobs N] [--only NAME]... OUTDIR
//   vaskelith-soundgen --list
#include <atomic>
#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "soundgen/catalogue.h"
#include "soundgen/mp3_writer.h"
#include "soundgen/wav_writer.h"

namespace fs = std::filesystem;
namespace soundgen = vaskelith::soundgen;

namespace {

// Prints the two accepted forms to stderr and returns 2, the status main hands back for any
// malformed command line.
int usage() {
    std::cerr << "usage: vaskelith-soundgen [--jobs N] [--only NAME]... OUTDIR\n"
                 "       vaskelith-soundgen --list\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool list = false;
    int jobs = 1;
    std::set<std::string> only;
    std::string outDir;
    // Flags may come in any order; --jobs and --only take the next argument only when one exists,
    // so a trailing --jobs falls through to usage. Only the first bare argument becomes OUTDIR,
    // and a second one is an error.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--list") {
            list = true;
        } else if (a == "--jobs" && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, and the max keeps at least one worker:
            // "--jobs abc" and "--jobs 0" both run on the calling thread alone.
            jobs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--only" && i + 1 < argc) {
            only.insert(argv[++i]);
        } else if (!a.empty() && a[0] != '-' && outDir.empty()) {
            outDir = a;
        } else {
            return usage();
        }
    }

    const soundgen::Catalogue& cat = soundgen::catalogue();
    // --list needs no OUTDIR and prints the same relative paths the render writes under it.
    if (list) {
        for (const auto& e : cat.effects()) std::cout << soundgen::effectPath(e.name) << '\n';
        for (const auto& m : cat.pieces()) std::cout << soundgen::musicPath(m.name) << '\n';
        return 0;
    }
    if (outDir.empty()) return usage();

    // One work item per file; "--only" matches a path or a bare name.
    struct Job {
        // Exactly one of the two pointers is set in each job; both point into the catalogue's
        // entries.
        const soundgen::EffectEntry* effect;
        const soundgen::MusicEntry* music;
    };
    std::vector<Job> work;
    auto wanted = [&](const std::string& name, const std::string& path) {
        return only.empty() || only.count(name) || only.count(path);
    };
    for (const auto& e : cat.effects())
        if (wanted(e.name, soundgen::effectPath(e.name))) work.push_back({&e, nullptr});
    for (const auto& m : cat.pieces())
        if (wanted(m.name, soundgen::musicPath(m.name))) work.push_back({nullptr, &m});
    if (work.empty()) {
        std::cerr << "vaskelith-soundgen: nothing matches\n";
        return 1;
    }

    fs::path root(outDir);
    // Both folders exist before any worker starts, so the workers only write files.
    fs::create_directories(root / "sounds");
    fs::create_directories(root / "music");

    std::atomic<std::size_t> next{0};
    std::mutex errMutex;
    std::string firstError;
    auto worker = [&] {
        // Each post-increment of the atomic hands out a distinct index, so each job is rendered by
        // one thread whatever the thread count, and a thread stops at its first index past the
        // end.
        for (std::size_t i = next++; i < work.size(); i = next++) {
            try {
                const Job& j = work[i];
                if (j.effect) {
                    soundgen::Stereo s = soundgen::renderEffect(*j.effect);
                    soundgen::writeFile(root / soundgen::effectPath(j.effect->name), soundgen::encodeWav(s));
                } else {
                    soundgen::MusicPiece p = soundgen::renderMusic(*j.music);
                    soundgen::Mp3Options opt;
                    opt.loop = j.music->loop;
                    soundgen::writeFile(root / soundgen::musicPath(j.music->name), soundgen::encodeMp3(p.pcm, opt));
                }
            } catch (const std::exception& ex) {
                // A failing job is recorded and the worker moves on; only the first message is
                // kept, and the run exits 1 once every other file has been attempted.
                std::lock_guard<std::mutex> lock(errMutex);
                if (firstError.empty()) firstError = ex.what();
            }
        }
    };
    std::vector<std::thread> pool;
    // jobs - 1 extra threads, with the calling thread as the last worker; --jobs 1 creates none.
    for (int t = 1; t < jobs; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    if (!firstError.empty()) {
        std::cerr << "vaskelith-soundgen: " << firstError << '\n';
        return 1;
    }
    return 0;
}
