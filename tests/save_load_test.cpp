// Saving and loading: the line layout, the refusals, and that a bad file
// never costs the running game.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "combat/experience.h"
#include "platform/files.h"
#include "saving/save_layout.h"
#include "saving/save_load.h"
#include "saving/save_text.h"
#include "saving/settings.h"
#include "saving/store_file.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;
namespace fs = std::filesystem;

namespace {
// Puts the harness's user data and config directories under one scratch directory and makes that
// directory the working directory, so each test's files stay together and are removed with it.
HeadlessPlatform::Options optionsIn(const fs::path& dir) {
    HeadlessPlatform::Options options;
    options.userDataDirectory = dir / "data";
    options.userConfigDirectory = dir / "config";
    options.workingDirectory = dir;
    return options;
}

// Joins `times` copies of `text`. Used to build stored names of an exact length.
std::string repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

// Opens a save through the store with the given password and returns its decoded content. If the
// open fails, it returns the marker "<cannot open>", so a wrong password shows up as that marker
// and not as a test error.
std::string storedContent(const fs::path& file, const std::string& password = "tavrelimbudoxy") {
    auto store = StoreFile::open(file, StoreMode::Read, password);
    return store ? store->content() : "<cannot open>";
}
}  // namespace

// For each name, the stored form must hold no '=' and no newline, since either would break the
// key=value line it is written into. A non-empty name such as " " must keep some non-blank
// character. Decoding must give the name back byte for byte, the empty name included.
TEST(SaveText, AnyNameReadsBackExactly) {
    const char* names[] = {"张三", "a=b", "100%", "two\r\nlines", " ", "  spaced  ", "%41", ""};
    for (const char* name : names) {
        const std::string stored = encodeSaveText(name);
        EXPECT_EQ(stored.find('='), std::string::npos) << name;
        EXPECT_EQ(stored.find('\n'), std::string::npos) << name;
        if (*name != '\0') {
            EXPECT_NE(stored.find_first_not_of(" \t"), std::string::npos) << name;
        }
        EXPECT_EQ(decodeSaveText(stored), name);
    }
    EXPECT_EQ(encodeSaveText("张三"), "张三") << "ordinary names are stored as they are";
}

TEST(SaveText, NumbersReadAsTheGameReadsThem) {
    struct Case {
        const char* text;
        int value;
    };
    // The cases show saveNumber's rules. Empty or non-numeric text reads as 0. A decimal is cut
    // toward zero, so 7.9 gives 7 and -7.9 gives -7. A value beyond int range reads as 0 and does
    // not wrap.
    const Case cases[] = {{"-1", -1}, {"42", 42}, {"", 0}, {"abc", 0}, {"7.9", 7}, {"-7.9", -7}, {"99999999999", 0}};
    for (const Case& c : cases) EXPECT_EQ(saveNumber(c.text), c.value) << c.text;
}

TEST(SaveLines, PackTheStateAsTheLayoutSays) {
    Harness h;
    h.startInArea(10, 10, 3, 4);
    h.s.playerName = "张三";
    h.s.difficulty = -1;
    h.s.weaponSlots[1] = h.s.content().weaponTypes[2];
    h.s.weaponSlots[1].ammo = 37;
    h.s.weaponSlots[1].grade = 2;
    h.s.toolSlots[1] = h.s.content().toolTypes[21];
    h.s.changeLog[1] = ChangeRecord{12, 6, 7, 30, 3};
    h.s.changeLog[51] = ChangeRecord{1, 1, 2, 3, 0};
    packSaveLines(h.game);
    const auto& line = h.s.saveLines;
    EXPECT_EQ(line[1], "张三");
    EXPECT_EQ(line[12], "3");
    EXPECT_EQ(line[13], "4");
    EXPECT_EQ(line[19], "-1");
    EXPECT_EQ(line[20], "");
    EXPECT_EQ(line[21], "2");
    EXPECT_EQ(line[61], "21");
    EXPECT_EQ(line[81], "37");
    EXPECT_EQ(line[151], "2");
    EXPECT_EQ(line[101], "112607303");
    // Record 2 was never set and packs as an all-zero record, which still carries the leading 1.
    EXPECT_EQ(line[102], "100000000");
    EXPECT_EQ(line[161], "101102030");
    EXPECT_EQ(line[191], "0");
    EXPECT_EQ(line[193], "");
}

TEST(SaveLayout, EveryLineHasOneOwner) {
    // Indexed by line number, so slot 0 stays unused and lines run from 1 to kSaveLineCount.
    std::vector<std::vector<std::string>> owners(kSaveLineCount + 1);
    const SaveLineEntry* previous = nullptr;
    for (const SaveLineEntry& entry : saveLayout()) {
        EXPECT_GE(entry.count, 1) << entry.holds;
        // An entry checked with its predecessor is compared slot by slot, so both entries must
        // span the same number of slots.
        if (entry.checkedWithPrevious) {
            ASSERT_NE(previous, nullptr) << entry.holds;
            EXPECT_EQ(entry.count, previous->count)
                << entry.holds << " is checked slot by slot with " << previous->holds;
        }
        previous = &entry;
        for (int line = entry.firstLine; line <= entry.lastLine(); ++line) {
            ASSERT_TRUE(line >= 1 && line <= kSaveLineCount) << entry.holds << " at line " << line;
            owners[static_cast<std::size_t>(line)].push_back(entry.holds);
        }
        // An entry that names a state field must be the only entry naming it, or one field would
        // be written to two places.
        if (entry.field) {
            const auto sameField = [&](const SaveLineEntry& other) { return other.field == entry.field; };
            EXPECT_EQ(std::ranges::count_if(saveLayout(), sameField), 1) << entry.holds << " is held twice";
        }
    }
    // Every line must belong to exactly one entry, including the lines the game never writes.
    for (int line = 1; line <= kSaveLineCount; ++line) {
        const auto& who = owners[static_cast<std::size_t>(line)];
        EXPECT_EQ(who.size(), 1u) << "line " << line << " is held by " << ::testing::PrintToString(who);
    }
}

TEST(SaveLayout, ALoadIsRefusedWithWhatIsWrong) {
    Harness h;
    for (const char* a : {"2", "ok", "A"}) h.answer(a);
    // Starts a real new game so that the packed lines form a save the check accepts; the ASSERT
    // below confirms this before any case is tried.
    h.menu(MenuItem::NewGame);
    h.s.weaponSlots[1] = h.s.content().weaponTypes[2];
    h.s.weaponSlot = 1;
    packSaveLines(h.game);
    const SaveLines good = h.s.saveLines;
    ASSERT_EQ(checkSaveLayout(good), std::nullopt);

    const std::string mostHitPoints = std::to_string(maxHitPointsFor(saveNumber(good[16])));
    const std::string tooManyHitPoints = std::to_string(maxHitPointsFor(saveNumber(good[16])) + 1);
    struct Case {
        std::vector<std::pair<int, std::string>> lines;
        const char* wrong;  // nullptr: loads
    };
    // Each case overwrites some lines of the good save. Where several faults are set, the expected
    // message is the one from the check that runs first.
    const Case cases[] = {
        {{{2, "0"}}, "章节不对"},
        {{{2, "5"}}, "章节不对"},
        {{{2, "5"}, {18, "1"}}, nullptr},             // a completed game
        {{{2, "3"}, {18, "1"}, {14, "0"}}, nullptr},  // restarts its chapter: the position is not used
        {{{18, "2"}}, "通关标记不对"},
        {{{19, "-2"}}, "难度不对"},
        {{{16, "0"}}, "等级不对"},
        {{{16, "100"}}, "等级不对"},
        {{{5, "-1"}}, "经验值或中毒值不对"},
        {{{17, "-1"}}, "经验值或中毒值不对"},
        {{{192, "2"}}, "设置不对"},
        {{{7, "5"}}, "物品类别不对"},
        {{{22, "51"}}, "物品种类不对"},
        {{{80, "101"}}, "物品种类不对"},
        {{{8, "2"}}, "手中物品不对"},  // slot 2 is empty
        {{{11, "21"}}, "手中物品不对"},
        {{{90, "-1"}}, "弹药不对"},
        {{{100, "-1"}}, "密码不对"},
        {{{160, "5"}}, "兵器等级不对"},
        {{{150, "10000000"}}, "变化记录不对"},
        {{{190, "109605050"}}, "变化记录不对"},  // a body without its enemy
        {{{190, "109605051"}}, nullptr},
        {{{14, "51"}}, "区域不对"},
        {{{12, "61"}}, "位置不对"},
        {{{20, "x"}, {200, "x"}}, nullptr},  // lines nobody writes are not read
        // Forged lines: each would overflow, or reach the disk as a path.
        {{{3, "2147483647"}}, "时间不对"},
        {{{3, "1000000000"}}, nullptr},
        {{{4, "2147483647"}}, "生命值不对"},
        {{{4, tooManyHitPoints}}, "生命值不对"},
        {{{4, mostHitPoints}}, nullptr},
        {{{4, "0"}}, "生命值不对"},
        {{{15, "../../etc/passwd"}}, "音乐不对"},
        {{{15, "wait"}}, nullptr},
        {{{1, std::string(kMaxNameBytes + 1, 'a')}}, "名字不对"},
        {{{1, std::string(kMaxNameBytes, 'a')}}, nullptr},
        {{{1, repeated("%3D", kMaxNameBytes)}}, nullptr},  // as long as a name can be, stored at its longest
        {{{1, repeated("%3D", kMaxNameBytes) + "a"}}, "名字不对"},
        // With several faults the first check that fails is named.
        {{{2, "9"}, {16, "0"}}, "章节不对"},
        {{{8, "3"}, {31, "99"}}, "手中物品不对"},    // the weapon in hand comes before the armour
        {{{82, "-1"}, {151, "5"}}, "兵器等级不对"},  // slot by slot: slot 1 first
        {{{151, "5"}, {91, "-1"}}, "兵器等级不对"},  // then within a slot
        {{{101, "1"}, {12, "0"}}, "变化记录不对"},
    };
    for (const Case& c : cases) {
        SaveLines lines = good;
        std::string label;
        for (const auto& [line, text] : c.lines) {
            lines[line] = text;
            // Each text is cut to 40 characters in the label, since the name cases run to several
            // times kMaxNameBytes.
            label += std::to_string(line) + "=" + text.substr(0, 40) + " ";
        }
        const std::optional<std::string> wrong = checkSaveLayout(lines);
        const std::optional<std::string> expected = c.wrong ? std::optional<std::string>(c.wrong) : std::nullopt;
        EXPECT_EQ(wrong, expected) << label;
    }
}

TEST(Saving, RefusedInACombatZone) {
    Harness h;
    // startInArea hands back the game's own area, so marking it a combat zone applies to the
    // running game.
    h.startInArea(5, 5, 1, 1).combatZone = 1;
    h.menu(MenuItem::SaveGameAs);
    h.menu(MenuItem::SaveGame);
    h.menu(MenuItem::ContinueGame);
    // Both save commands and the load are refused with the same sound, and no file dialog is
    // opened.
    EXPECT_EQ(h.sounds(), (std::vector<std::string>{"ban", "ban", "ban"}));
    EXPECT_EQ(h.messages(), (std::vector<std::string>{"这里是战斗区，不能保存游戏！", "这里是战斗区，不能保存游戏！",
                                                      "这里是战斗区，不能读取游戏！"}));
    EXPECT_TRUE(h.said("file").empty());

    h.clear();
    // With instant info off, the refusal keeps its sound but shows no message.
    h.prefs.instantInfoOff = 1;
    h.menu(MenuItem::SaveGame);
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"ban"});
    EXPECT_TRUE(h.messages().empty());
}

// The first save goes through the dialog. The plain save after it must reuse the chosen file.
TEST(Saving, WritesKeys1To19And21To192) {
    const fs::path dir = scratchDirectory("save");
    Harness h(optionsIn(dir));
    h.startInArea(5, 5, 2, 2);
    h.s.currentMusic = "js1";
    const fs::path file = dir / "game.scfg";
    h.answer("file " + file.string());
    h.menu(MenuItem::SaveGameAs);
    EXPECT_EQ(h.said("file"), std::vector<std::string>{"save 保存游戏记录 -> " + file.string()});
    EXPECT_EQ(h.said("music").back(), "wait loop");
    EXPECT_EQ(h.sounds().back(), "save");
    EXPECT_TRUE(h.platform.isEnabled(Control::ActionList));

    const std::string content = storedContent(file);
    // rfind with position 0 returns 0 only when the text starts the string, so it works as a
    // prefix test.
    EXPECT_EQ(content.rfind("[GAME]\r\n1=A\r\n2=1\r\n", 0), 0u) << content.substr(0, 40);
    for (int key = 1; key <= 200; ++key) {
        const bool present = content.find("\r\n" + std::to_string(key) + "=") != std::string::npos;
        EXPECT_EQ(present, key != 20 && key <= 192) << "key " << key;
    }

    // The dialog remembers the file: a plain save writes there without asking.
    h.clear();
    h.menu(MenuItem::SaveGame);
    EXPECT_TRUE(h.said("file").empty());
    EXPECT_EQ(h.sounds().back(), "save");
    fs::remove_all(dir);
}

TEST(Saving, CancelledDialogWritesNothingAndGivesTheKeysBack) {
    const fs::path dir = scratchDirectory("save");
    Harness h(optionsIn(dir));
    h.startInArea(5, 5, 2, 2);
    h.answer("cancel");
    // No file has been chosen yet, so SaveGame opens the dialog. Cancelling it must re-enable the
    // action list, give focus back to it, and play no sound.
    h.menu(MenuItem::SaveGame);  // no file chosen yet: asks like "save as"
    EXPECT_EQ(h.said("file"), std::vector<std::string>{"save 保存游戏记录 -> cancel"});
    EXPECT_TRUE(h.platform.isEnabled(Control::ActionList));
    EXPECT_EQ(h.platform.focus(), Control::ActionList);
    EXPECT_TRUE(h.sounds().empty());
    fs::remove_all(dir);
}

TEST(Saving, AFailedWriteIsToldNotCheered) {
    const fs::path dir = scratchDirectory("save");
    Harness h(optionsIn(dir));
    h.startInArea(5, 5, 2, 2);
    // A "directory" that is a plain file cannot take a save, not even for root.
    std::ofstream(dir / "not-a-directory") << "x";
    // The path runs through a regular file, so creating the save fails whatever rights the process
    // has.
    h.answer("file " + (dir / "not-a-directory" / "x.scfg").string());
    h.menu(MenuItem::SaveGameAs);
    EXPECT_EQ(h.sounds().back(), "error");
    EXPECT_EQ(h.messageLine(), "游戏没有保存成功：无法写入这个文件。");
    fs::remove_all(dir);
}

// Under a file-size limit (ulimit -f) the write is refused like one to a
// full disk: the game says so and goes on, and nothing half-written is left.
TEST(Saving, AFileSizeLimitIsToldLikeAFullDisk) {
    const fs::path dir = scratchDirectory("save");
    const fs::path save = dir / "limited.scfg";
    // The limit is set in a forked child so it does not bind the test process. The child reports
    // its result only through its exit status.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 100 bytes is well below a save's size, so the write must run into the limit.
        const rlimit limit{100, 100};  // a save is a few kilobytes
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Harness h(optionsIn(dir));
        h.startInArea(5, 5, 2, 2);
        h.answer("file " + save.string());
        h.menu(MenuItem::SaveGameAs);
        // _exit ends the child without running the test runner's exit handlers. Status 0 means the
        // failure was told with the error sound and the up key still moved playerY from 2 to 3.
        const bool told = h.messageLine() == "游戏没有保存成功：无法写入这个文件。" && h.sounds().back() == "error";
        h.key(kKeyUp);  // and the game is still there to play
        ::_exit(told && h.s.playerY == 3 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. A signal
    // here means the game did not survive the write.
    EXPECT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failure was not told, or the game was lost";
    // A leftover whose name starts with ".limited.scfg." would be a half-written temporary copy.
    // The save itself must not exist either.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_NE(entry.path().filename().string().rfind(".limited.scfg.", 0), 0u) << entry.path();
    EXPECT_FALSE(fs::exists(save));
    fs::remove_all(dir);
}

TEST(Loading, ABadFileIsRefusedAndTheRunningGameGoesOn) {
    const fs::path dir = scratchDirectory("save");
    Harness h(optionsIn(dir));
    h.startInArea(5, 5, 2, 2);
    // These values differ from anything in the files, so a load that went through, even in part,
    // would show.
    h.s.hitPoints = 63;
    h.s.weaponSlots[1] = h.s.content().weaponTypes[1];

    const fs::path plain = dir / "plain.scfg";
    // Written as plain text rather than through the store, so it does not open as a sealed save.
    std::ofstream(plain) << "[GAME]\r\n1=x\r\n";
    const fs::path other = dir / "other.scfg";
    {
        // Sealed with the game's password but holding only another section, so it opens yet has no
        // game record.
        auto store = StoreFile::open(other, StoreMode::Rewrite, "tavrelimbudoxy");
        store->write("[OTHER]\r\n1=x\r\n");
        store->close();
    }
    const fs::path wrongChapter = dir / "chapter9.scfg";
    {
        auto store = StoreFile::open(wrongChapter, StoreMode::Rewrite, "tavrelimbudoxy");
        store->write("[GAME]\r\n1=x\r\n2=9\r\n14=1\r\n16=1\r\n");
        store->close();
    }
    const fs::path badRecord = dir / "record.scfg";
    {
        auto store = StoreFile::open(badRecord, StoreMode::Rewrite, "tavrelimbudoxy");
        store->write("[GAME]\r\n1=x\r\n2=1\r\n4=100\r\n14=1\r\n16=1\r\n101=101999990\r\n");
        store->close();
    }
    struct Case {
        fs::path file;
        const char* message;
    };
    const Case cases[] = {
        {plain, "无法读取这个存档：文件已损坏，或者不是本游戏的存档。"},
        {dir / "missing.scfg", "无法读取：这个文件不存在。"},
        {other, "这个文件里没有游戏记录。"},
        {wrongChapter, "这个存档的内容有误（章节不对），无法读取。"},
        {badRecord, "这个存档的内容有误（变化记录不对），无法读取。"},
    };
    // After each refusal, the hit points, the weapon in slot 1 and the area width must still be
    // those set above.
    for (const Case& c : cases) {
        h.clear();
        h.answer("file " + c.file.string());
        h.menu(MenuItem::ContinueGame);
        EXPECT_EQ(h.messageLine(), c.message) << c.file;
        EXPECT_EQ(h.sounds(), std::vector<std::string>{"error"}) << c.file;
        EXPECT_EQ(h.s.hitPoints, 63);
        EXPECT_EQ(h.s.weaponSlots[1].name, "匕首");
        EXPECT_EQ(h.s.currentArea.width, 5);
    }

    h.clear();
    h.answer("cancel");
    h.menu(MenuItem::ContinueGame);
    EXPECT_EQ(h.said("file"), std::vector<std::string>{"open 读取游戏记录 -> cancel"});
    EXPECT_EQ(h.s.hitPoints, 63) << "a cancelled load keeps the game";
    fs::remove_all(dir);
}

TEST(Loading, ThePasswordComesFromTheSettingsFile) {
    const fs::path dir = scratchDirectory("save");
    Harness h(optionsIn(dir));
    h.startInArea(5, 5, 2, 2);
    // The settings file is written after the harness is built, so the password must be read when
    // the save is made. The file must then open only with the new password.
    fs::create_directories(dir / "config");
    std::ofstream(dir / "config" / "settings.ini") << "save-password=another secret\n";
    const fs::path file = dir / "game.scfg";
    h.answer("file " + file.string());
    h.menu(MenuItem::SaveGameAs);
    EXPECT_EQ(storedContent(file), "<cannot open>");
    EXPECT_EQ(storedContent(file, "another secret").rfind("[GAME]", 0), 0u);
    fs::remove_all(dir);
}

namespace {
// Seals the content with the game's password, so the file opens and only its lines can be at
// fault.
fs::path sealedFile(const fs::path& file, const std::string& content) {
    auto store = StoreFile::open(file, StoreMode::Rewrite, "tavrelimbudoxy");
    store->write(content);
    store->close();
    return file;
}
}  // namespace

// Files that are not saves at all: none may hang the game, eat its memory or
// cost the running game; each is refused with what is wrong.
TEST(Loading, HostileFilesAreRefusedAndTheGameGoesOn) {
    const fs::path dir = scratchDirectory("save");
    Harness h(optionsIn(dir));
    h.startInArea(5, 5, 2, 2);
    h.s.hitPoints = 63;

    // A directory, a pipe and a link to /dev/zero all carry a save's name. Reading the pipe would
    // wait for a writer and /dev/zero never ends, so each must be refused before its content is
    // read.
    fs::create_directories(dir / "folder.scfg");
    ASSERT_EQ(::mkfifo((dir / "pipe.scfg").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.scfg");
    // Sparse: 100 MB that take no room on the disk.
    { std::ofstream(dir / "huge.scfg") << "VSKSTORE"; }
    // 100u << 20 is 104857600 bytes. The file starts with the same bytes as a store but is far too
    // large to be one.
    fs::resize_file(dir / "huge.scfg", 100u << 20);
    // One byte more than any save can be.
    EXPECT_EQ(maxSaveFileBytes(), 9343u);
    { std::ofstream(dir / "big.scfg") << "VSKSTORE"; }
    // Exactly one byte over the size limit, so the limit is checked at its edge.
    fs::resize_file(dir / "big.scfg", maxSaveFileBytes() + 1);

    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"folder.scfg", "无法读取：选择的不是一个存档文件。"},
        {"pipe.scfg", "无法读取：选择的不是一个存档文件。"},
        {"zero.scfg", "无法读取：选择的不是一个存档文件。"},
        {"huge.scfg", "无法读取：这个文件太大，不是本游戏的存档。"},
        {"big.scfg", "无法读取：这个文件太大，不是本游戏的存档。"},
    };
    for (const Case& c : cases) {
        h.clear();
        h.answer("file " + (dir / c.file).string());
        h.menu(MenuItem::ContinueGame);
        EXPECT_EQ(h.messageLine(), c.message) << c.file;
        EXPECT_EQ(h.s.hitPoints, 63) << c.file;
        EXPECT_EQ(h.s.currentArea.width, 5) << c.file;
    }
    // Saving over any of them is refused too, and leaves it as it was.
    for (const char* name : {"folder.scfg", "pipe.scfg", "huge.scfg"}) {
        h.clear();
        h.answer("file " + (dir / name).string());
        h.menu(MenuItem::SaveGameAs);
        EXPECT_EQ(h.sounds().back(), "error") << name;
    }
    // After the refused saves, the huge file keeps its size and the pipe is still a pipe.
    EXPECT_EQ(fs::file_size(dir / "huge.scfg"), 100u << 20);
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.scfg"));
    fs::remove_all(dir);
}

// The game writes a save only when there is a game that the load accepts,
// and remembers a file only after a save or load of it succeeded.
TEST(Saving, OnlyAGameTheLoadAcceptsIsWritten) {
    const fs::path dir = scratchDirectory("save");
    const fs::path file = dir / "good.scfg";
    {
        // A harness with no game started. Both save commands must refuse with "cant" and open no
        // dialog.
        Harness start(optionsIn(dir));  // the start screen: no game yet
        for (MenuItem item : {MenuItem::SaveGame, MenuItem::SaveGameAs}) {
            start.clear();
            start.menu(item);
            EXPECT_EQ(start.sounds(), std::vector<std::string>{"cant"});
            EXPECT_EQ(start.messageLine(), "现在没有可以保存的游戏：请先开始新游戏或者读取游戏。");
            EXPECT_TRUE(start.said("file").empty()) << "no dialog for nothing to save";
        }
    }

    Harness h(optionsIn(dir));
    for (const char* a : {"2", "ok", "甲"}) h.answer(a);
    h.menu(MenuItem::NewGame);
    h.platform.closeInfoWindow();
    h.answer("file " + file.string());
    h.menu(MenuItem::SaveGameAs);
    ASSERT_EQ(h.sounds().back(), "save");
    // Kept so the check below can show that the later save rewrote this file.
    const std::string goodBytes = *readWholeFile(file);

    // A refused load does not make the refused file the remembered one.
    const fs::path bad = sealedFile(dir / "bad.scfg", "[GAME]\r\n2=9\r\n");
    h.answer("file " + bad.string());
    h.menu(MenuItem::ContinueGame);
    h.clear();
    h.menu(MenuItem::SaveGame);
    EXPECT_TRUE(h.said("file").empty()) << "still the good file, written without asking";
    EXPECT_EQ(h.sounds().back(), "save");
    EXPECT_EQ(storedContent(bad), "[GAME]\r\n2=9\r\n");

    // After a lost game the good save is not replaced by the dead one.
    const std::string before = *readWholeFile(file);
    // With one hit point and poison set, the next poison tick ends the game; the ASSERT confirms
    // it came within the 500 ms.
    h.s.hitPoints = 1;
    h.s.poison = 1;
    h.s.enemyTicks = 4;
    h.advance(500);  // the poison tick kills
    ASSERT_EQ(h.s.hitPoints, 0);
    h.platform.closeInfoWindow();
    h.clear();
    h.menu(MenuItem::SaveGame);
    // A dead game is not one the load would accept, so SaveGame refuses it and the file keeps the
    // bytes of the last save.
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"cant"});
    EXPECT_EQ(*readWholeFile(file), before);
    EXPECT_NE(before, goodBytes) << "the second save was written";
    fs::remove_all(dir);
}

// settings.ini as editors write it: a mark, UTF-16, blanks around "=". A
// file that exists but cannot be used is told once, and the game's own
// password is used.
TEST(Settings, ReadLenientlyAndTellOnceWhenUnusable) {
    const fs::path dir = scratchDirectory("save");
    fs::create_directories(dir / "config");
    const fs::path ini = dir / "config" / "settings.ini";
    // A UTF-16 little-endian file with its byte-order mark. It is cut to an odd length below.
    const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("p\0w\0=\0\x2D\x4E", 8);  // pw=中
    struct Case {
        std::string content;
        const char* password;  // nullptr: the game's own
        bool told;
    };
    const Case cases[] = {
        {"save-password=abc\n", "abc", false},
        {"\xEF\xBB\xBFsave-password=abc\r\n", "abc", false},
        {"volume = 3\n  save-password  =  a b c  \r\n", "a b c", false},
        {std::string("\xFF\xFE", 2) + std::string("s\0a\0v\0e\0-\0p\0a\0s\0s\0w\0o\0r\0d\0=\0\x2D\x4E", 30),
         "\xE4\xB8\xAD", false},
        {"volume=3\n", nullptr, false},
        {"save-password=\n", nullptr, true},
        {"save-password=   \n", nullptr, true},
        {std::string("save-password=\0\x01", 16), nullptr, true},
        {utf16.substr(0, 5), nullptr, true},  // an odd number of bytes
    };
    int n = 0;
    for (const Case& c : cases) {
        // Binary mode writes the bytes unchanged, including the carriage returns and zero bytes.
        std::ofstream(ini, std::ios::binary) << c.content;
        // Each case gets its own file, so a save left by an earlier case under another password
        // cannot pass for this one's.
        const fs::path save = dir / (std::to_string(++n) + ".scfg");  // each sealed with its own password
        Harness h(optionsIn(dir));
        h.startInArea(5, 5, 2, 2);
        const std::string expected = c.password ? c.password : "tavrelimbudoxy";
        EXPECT_EQ(storePassword(h.platform), expected) << c.content;
        EXPECT_EQ(settingsProblem(h.platform).has_value(), c.told) << c.content;
        h.answer("file " + save.string());
        h.menu(MenuItem::SaveGameAs);
        // Two saves in one run: a problem with the settings must appear in exactly one of the
        // messages.
        h.menu(MenuItem::SaveGame);
        const auto said = h.messages();
        const auto about = std::ranges::count_if(
            said, [](const std::string& m) { return m.find("settings.ini") != std::string::npos; });
        EXPECT_EQ(about, c.told ? 1 : 0) << c.content;
        // The save must open with the password the case expects.
        EXPECT_EQ(storedContent(save, expected).rfind("[GAME]", 0), 0u) << c.content;
    }
    fs::remove(ini);
    // A directory where the settings file should be counts as unusable. It is reported, and the
    // game's own password is used.
    fs::create_directories(ini);  // a folder where the file should be
    Harness h(optionsIn(dir));
    EXPECT_TRUE(settingsProblem(h.platform).has_value());
    EXPECT_EQ(storePassword(h.platform), "tavrelimbudoxy");
    fs::remove_all(dir);
}
