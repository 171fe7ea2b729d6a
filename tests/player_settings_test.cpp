// The player's settings outlive the run: the switches of the settings menu,
// the volumes and direct speech are kept in settings.ini and read back at
// the next start, while a loaded game still brings its own two settings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/menu_table.h"
#include "platform/files.h"
#include "saving/settings.h"
#include "saving/settings_file.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {
using Lines = std::vector<std::string>;

struct Settings {
    int musicOff, instantInfoOff, hitPointReportOff;
    bool speechOn;
    int musicVolume, effectsVolume;
    int exitsOnEntryOff = 0;
    bool busyTickOn = false;
    bool operator==(const Settings&) const = default;
};

Settings settingsOf(const HeadlessSession& session) {
    const Preferences& p = session.game.prefs;
    return {p.musicOff,      p.instantInfoOff, p.hitPointReportOff, p.speechOn, p.musicVolume, p.effectsVolume,
            p.exitsOnEntryOff, p.busyTickOn};
}

// The check marks say the same as the state.
void expectMenuMatches(const HeadlessSession& session) {
    const Settings s = settingsOf(session);
    EXPECT_EQ(session.platform.menuChecked(MenuItem::GameMusic), s.musicOff == 0);
    EXPECT_EQ(session.platform.menuChecked(MenuItem::InstantInfo), s.instantInfoOff == 0);
    EXPECT_EQ(session.platform.menuChecked(MenuItem::HitPointReport), s.hitPointReportOff == 0);
    EXPECT_EQ(session.platform.menuChecked(MenuItem::DirectSpeech), s.speechOn);
    EXPECT_EQ(session.platform.menuChecked(MenuItem::ExitsOnEntry), s.exitsOnEntryOff == 0);
    EXPECT_EQ(session.platform.menuChecked(MenuItem::BusyTick), s.busyTickOn);
}
}  // namespace

TEST(PlayerSettings, ASecondRunStartsWithWhatTheFirstSet) {
    const fs::path dir = scratchDirectory("settings");
    const std::string mine = "# 我的设置\nsave-password=secret words\ncolour=blue\n";
    std::ofstream(dir / "settings.ini") << mine;
    {
        Harness h(configIn(dir));
        h.startInArea(5, 5, 3, 3);
        h.menu(MenuItem::GameMusic);
        h.menu(MenuItem::InstantInfo);
        h.menu(MenuItem::HitPointReport);
        h.menu(MenuItem::ExitsOnEntry);
        h.menu(MenuItem::BusyTick);
        h.key(kKeyF10);
        h.key(kKeyF5);
        h.key(kKeyF7);
        h.key(kKeyF7);
        EXPECT_EQ(settingsOf(h), (Settings{1, 1, 1, true, 71, 50, 1, true}));
    }
    // The player's own lines stay as they were; the password is never written.
    EXPECT_EQ(
        readWholeFile(dir / "settings.ini"),
        mine +
            "music-volume=71\neffects-volume=50\nmusic=off\ninstant-info=off\nhit-point-report=off\nexits-on-entry=off\n"
            "speech=on\nbusy-tick=on\n");

    HeadlessSession again(configIn(dir));
    EXPECT_EQ(settingsOf(again), (Settings{1, 1, 1, true, 71, 50, 1, true}));
    expectMenuMatches(again);
    // Speech is on from the first word of the run.
    bool spokeStart = false;
    for (const std::string& line : again.platform.transcript())
        spokeStart = spokeStart || line.find(" speak 游戏开始。") != std::string::npos;
    EXPECT_TRUE(spokeStart);

    // Back to the game's own start, and that is what the third run finds.
    {
        Harness h(configIn(dir));
        h.startInArea(5, 5, 3, 3);
        h.menu(MenuItem::GameMusic);
        h.menu(MenuItem::InstantInfo);
        h.menu(MenuItem::HitPointReport);
        h.menu(MenuItem::ExitsOnEntry);
        h.menu(MenuItem::BusyTick);
        h.key(kKeyF10);
        h.key(kKeyF6);
        h.key(kKeyF8);
        h.key(kKeyF8);
    }
    HeadlessSession third(configIn(dir));
    EXPECT_EQ(settingsOf(third), (Settings{0, 0, 0, false, 100, 100}));
    expectMenuMatches(third);
    fs::remove_all(dir);
}

TEST(PlayerSettings, SwitchesAreReadLeniently) {
    struct Case {
        const char* file;
        Settings expected;
    };
    const Case cases[] = {
        {"", {0, 0, 0, false, 100, 100}},
        {"music = OFF \r\ninstant-info=No\r\nhit-point-report=0\r\nspeech= yes\r\n", {1, 1, 1, true, 100, 100}},
        {"exits-on-entry=no\nbusy-tick=True\n", {0, 0, 0, false, 100, 100, 1, true}},
        {"exits-on-entry=1\nbusy-tick=maybe\n", {0, 0, 0, false, 100, 100, 0, false}},
        {"music=false\nmusic=on\n", {1, 0, 0, false, 100, 100}},  // the first line of a key counts
        {"music=maybe\nspeech=2\ninstant-info=\n", {0, 0, 0, false, 100, 100}},
        {"\xEF\xBB\xBFmusic=off\n", {1, 0, 0, false, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path dir = scratchDirectory("settings");
        std::ofstream(dir / "settings.ini", std::ios::binary) << c.file;
        HeadlessSession session(configIn(dir));
        EXPECT_EQ(settingsOf(session), c.expected);
        expectMenuMatches(session);
        fs::remove_all(dir);
    }
}

// A file written by an editor on another system keeps its form where it can:
// the mark of a UTF-8 file and CR LF line ends; UTF-16 becomes UTF-8.
TEST(PlayerSettings, TheFileIsWrittenBackInItsOwnForm) {
    struct Case {
        std::string before;
        std::string startOfAfter;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBFsave-password=中文\r\n", "\xEF\xBB\xBFsave-password=中文\r\nmusic-volume=100\r\n"},
        {std::string("\xFF\xFE", 2) + std::string("a\0=\0\x2D\x4E\n\0", 8), "a=中\nmusic-volume=100\n"},
    };
    for (const Case& c : cases) {
        const fs::path dir = scratchDirectory("settings");
        std::ofstream(dir / "settings.ini", std::ios::binary) << c.before;
        Harness h(configIn(dir));
        h.startInArea(5, 5, 3, 3);
        h.menu(MenuItem::InstantInfo);
        const std::string after = readWholeFile(dir / "settings.ini").value_or("<missing>");
        EXPECT_EQ(after.rfind(c.startOfAfter, 0), 0u) << after;
        fs::remove_all(dir);
    }
}

// A settings file that is there but not text is never replaced: it may hold
// the password of the player's saves. The switch still works for this run.
TEST(PlayerSettings, AFileThatCannotBeReadIsLeftAndTheSwitchIsTold) {
    const fs::path dir = scratchDirectory("settings");
    const std::string binary("save-password=\0\x01", 16);
    std::ofstream(dir / "settings.ini", std::ios::binary) << binary;
    Harness h(configIn(dir));
    h.startInArea(5, 5, 3, 3);
    h.menu(MenuItem::GameMusic);
    EXPECT_EQ(h.prefs.musicOff, 1);
    EXPECT_EQ(h.messageLine().rfind("设置没有保存，下次启动不会保留：无法读取设置文件 ", 0), 0u) << h.messageLine();
    EXPECT_EQ(readWholeFile(dir / "settings.ini"), binary);
    fs::remove_all(dir);
}

// A saved game brings back the music and instant-information settings it
// was saved with; the settings file keeps what the player last chose.
TEST(PlayerSettings, ALoadedGameRestoresItsOwnTwoSettings) {
    const fs::path dir = scratchDirectory("settings");
    Harness h(configIn(dir));
    for (const char* a : {"2", "ok", "甲"}) h.answer(a);
    h.menu(MenuItem::NewGame);
    h.platform.closeInfoWindow();
    h.answer("file " + (dir / "a.scfg").string());
    h.menu(MenuItem::SaveGameAs);  // saved with both on
    h.menu(MenuItem::GameMusic);
    h.menu(MenuItem::InstantInfo);
    const std::optional<std::string> chosen = readWholeFile(dir / "settings.ini");
    ASSERT_TRUE(chosen.has_value());
    h.answer("file " + (dir / "a.scfg").string());
    h.menu(MenuItem::ContinueGame);
    EXPECT_EQ(h.prefs.musicOff, 0);
    EXPECT_EQ(h.prefs.instantInfoOff, 0);
    expectMenuMatches(h);
    EXPECT_EQ(readWholeFile(dir / "settings.ini"), chosen);
    fs::remove_all(dir);
}

// The game never writes a settings file that it would then read otherwise:
// whatever a change of setting rewrites, the next start finds the same
// password and the same lines. A file too large after the change, a NUL
// hidden in UTF-16 and a UTF-16 file whose text begins with a second mark
// are the cases where it once did.
TEST(PlayerSettings, ARewrittenFileReadsBackTheSame) {
    const std::string filler = "# " + std::string(65500 - 2 - 1 - 22, 'x') + "\n";
    auto utf16 = [](const std::u16string& text) {
        std::string bytes("\xFF\xFE", 2);
        for (const char16_t c : text) {
            bytes += static_cast<char>(c & 0xFF);
            bytes += static_cast<char>(c >> 8);
        }
        return bytes;
    };
    struct Case {
        const char* what;
        std::string file;
        bool rewritten;
    };
    const Case cases[] = {
        {"near the reader's limit", filler + "save-password=near64k\n", false},
        {"a NUL in UTF-16", utf16(u"save-password=ab\0c\n"s), false},
        {"UTF-16 whose text begins with U+FEFF", utf16(u"\uFEFFsave-password=marked\nmusic=on\n"), true},
        {"a plain file", "save-password=plain\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = scratchDirectory("settings");
        std::ofstream(dir / "settings.ini", std::ios::binary) << c.file;
        const std::string password = [&] {
            Harness h(configIn(dir));
            return storePassword(h.platform);
        }();
        const SettingsText read = readSettingsFile(dir / "settings.ini").text;
        {
            Harness h(configIn(dir));
            h.startInArea(5, 5, 3, 3);
            h.key(kKeyF5);
            const bool told = h.messageLine().find("下次启动不会保留") != std::string::npos;
            EXPECT_EQ(told, !c.rewritten) << h.messageLine();
        }
        const std::string after = readWholeFile(dir / "settings.ini").value_or("<missing>");
        EXPECT_EQ(after != c.file, c.rewritten);
        EXPECT_LE(after.size(), 64u * 1024);
        Harness next(configIn(dir));
        EXPECT_EQ(storePassword(next.platform), password) << "the password changed between two runs";
        const SettingsText again = readSettingsFile(dir / "settings.ini").text;
        for (std::size_t i = 0; i < read.lines.size(); ++i) {
            if (read.lines[i].rfind("music-volume", 0) != 0) {
                EXPECT_EQ(again.lines.at(i), read.lines[i]);
            }
        }
        fs::remove_all(dir);
    }
}

// A line whose key the game cannot read (here the first, behind a second
// byte-order mark) is said once, at the first save, like a file that cannot
// be used; the game's own password seals the saves meanwhile.
TEST(PlayerSettings, AKeyThatCannotBeReadIsSaidOnce) {
    const fs::path dir = scratchDirectory("settings");
    std::ofstream(dir / "settings.ini", std::ios::binary) << "\xEF\xBB\xBF\xEF\xBB\xBFsave-password=mine\nmusic=off\n";
    Harness h(configIn(dir));
    EXPECT_EQ(h.prefs.musicOff, 1) << "the other lines are read";
    h.startInArea(5, 5, 2, 2);
    for (int i = 0; i < 2; ++i) {
        h.answer("file " + (dir / "a.scfg").string());
        h.menu(MenuItem::SaveGameAs);
    }
    const auto said = h.messages();
    EXPECT_EQ(std::ranges::count_if(said, [](const std::string& m) { return m.find("第1行") != std::string::npos; }),
              1)
        << ::testing::PrintToString(said);
    EXPECT_EQ(storePassword(h.platform), "tavrelimbudoxy");
    fs::remove_all(dir);
}
