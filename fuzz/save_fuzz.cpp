// Fuzzes the save-file reader: arbitrary text as the content of a saved
// game's store, loaded through the menu on the headless game. A load must
// either be refused with a message or leave a playable game; never crash.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "saving/store_file.h"
#include "sim/headless_session.h"

using namespace vaskelith;
namespace fs = std::filesystem;

namespace {
struct World {
    World() {
        dir = fs::temp_directory_path() / ("vaskelith-save-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        HeadlessPlatform::Options options;
        options.userDataDirectory = dir;
        options.userConfigDirectory = dir;
        session = std::make_unique<HeadlessSession>(options);
        platform = &session->platform;
        game = &session->game;
    }
    // libFuzzer ends a bounded run with exit(), which runs this: the scratch
    // directory goes with the run. After a crash it stays, to be looked at.
    ~World() {
        session.reset();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    fs::path dir;
    std::unique_ptr<HeadlessSession> session;
    HeadlessPlatform* platform = nullptr;
    Game* game = nullptr;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const fs::path file = world.dir / "fuzz.scfg";
    {
        auto store = StoreFile::open(file, StoreMode::Rewrite, "tavrelimbudoxy");
        store->write(std::string(reinterpret_cast<const char*>(data), size));
        store->close();
    }
    world.platform->queueAnswer("file " + file.string());
    world.platform->chooseMenu(MenuItem::ContinueGame);
    // Play a little on whatever was loaded.
    world.platform->pressKey(38, 0);
    world.platform->advance(1000);
    world.platform->clearTranscript();
    return 0;
}
