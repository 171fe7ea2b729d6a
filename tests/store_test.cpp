// The encrypted settings store: its line rules, and that a damaged, foreign
// or half-written file never costs the player a save.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "saving/store.h"
#include "saving/store_file.h"

using namespace vaskelith;
namespace fs = std::filesystem;

namespace {
// The password these tests use to seal and open their stores; cases pass a different one only to
// test refusal.
const std::string kPassword = "tavrelimbudoxy";

// Reads a field such as VmRSS or VmHWM from /proc/self/status by scanning words until one equals
// the field name plus a colon, then returns the number after it; -1 means the field was not found.
long statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long kb = -1;
    while (status >> name)
        if (name == field + ":" && status >> kb) return kb;
    return -1;
}

// Gives each test its own directory, named from the process id and the test name, and a headless
// platform whose data directory lies inside it.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vaskelith-store-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything a crashed earlier run left under the same name before the directory is
        // recreated.
        fs::remove_all(dir);
        fs::create_directories(dir);
        HeadlessPlatform::Options options;
        options.userDataDirectory = dir / "data";
        platform = std::make_unique<HeadlessPlatform>(options);
        // file is a full path and is used as given; a bare name would land in the data directory
        // instead, as ANameWithoutDirectoryLivesInTheDataDirectory shows.
        file = (dir / "game.scfg").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Returns the decrypted text, or the marker "<cannot open>" when this password cannot open the
    // file, so a comparison fails visibly instead of crashing.
    std::string content(const std::string& password = kPassword) {
        auto store = StoreFile::open(file, StoreMode::Read, password);
        return store ? store->content() : "<cannot open>";
    }
    // Rewrite mode replaces the whole content with text, which lets a test lay down lines that the
    // key functions would never write themselves.
    void writePlain(const std::string& text) {
        auto store = StoreFile::open(file, StoreMode::Rewrite, kPassword);
        ASSERT_TRUE(store);
        store->write(text);
        ASSERT_TRUE(store->close());
    }

    fs::path dir;
    std::unique_ptr<HeadlessPlatform> platform;
    std::string file;
};
}  // namespace

TEST_F(StoreTest, KeysGoIntoTheirSectionInOrder) {
    EXPECT_TRUE(writeStoreKey(*platform, file, kPassword, "GAME", "1", "张三"));
    // Lines end in CRLF; a new file gets its section header and then the key.
    EXPECT_EQ(content(), "[GAME]\r\n1=张三\r\n");
    writeStoreKey(*platform, file, kPassword, "GAME", "2", "1");
    writeStoreKey(*platform, file, kPassword, "GAME", "3", "-1");
    EXPECT_EQ(content(), "[GAME]\r\n1=张三\r\n2=1\r\n3=-1\r\n");
    EXPECT_EQ(readStoreKey(*platform, file, kPassword, "GAME", "3"), "-1");
    EXPECT_EQ(readStoreKey(*platform, file, kPassword, "game", "1"), "张三") << "section names ignore case";
}

TEST_F(StoreTest, ReplacingAndAddingKeepTheOtherLines) {
    writePlain("; note\r\n[A]\r\nx = 1\r\nplain line\r\ny=2\r\n[B]\r\nz=3\r\n");
    // Replacing x keeps the key text before = as written ("x ") and puts the new value straight
    // after it. New keys go at the end of their section, before the next header, and a new section
    // goes at the end of the file.
    writeStoreKey(*platform, file, kPassword, "A", "x", "9");
    writeStoreKey(*platform, file, kPassword, "A", "new", "4");
    writeStoreKey(*platform, file, kPassword, "C", "c", "5");
    EXPECT_EQ(content(), "; note\r\n[A]\r\nx =9\r\nplain line\r\ny=2\r\nnew=4\r\n[B]\r\nz=3\r\n[C]\r\nc=5\r\n");
    EXPECT_EQ(readStoreKey(*platform, file, kPassword, "A", "x"), "9");
    // A key that is absent from its section returns the default passed in.
    EXPECT_EQ(readStoreKey(*platform, file, kPassword, "B", "x", "none"), "none");
}

// A load reads its 200 keys in one pass; each must come out as the key read
// alone would.
TEST_F(StoreTest, ManyKeysReadAtOnceAreReadAsEachAlone) {
    // The first k in section A wins. Keys match after trimming (" e " finds e) but values are not
    // trimmed. q=a=b is skipped, so the next q gives "after". A line with no =, such as "note", is
    // no key. The second [B] ends A, so w is not found there.
    writePlain(
        "[B]\r\nk=other\r\n[A]\r\nnote\r\nk=first\r\nk=second\r\n e = spaced key\r\nq=a=b\r\nq=after\r\n"
        "v=\r\n[B]\r\nw=beyond\r\n");
    const std::vector<std::string> keys = {"k", "e", "q", "v", "w", "missing", "k", "note"};
    std::vector<std::string> values;
    // The section is looked up ignoring case, so "a" finds [A].
    ASSERT_TRUE(readStoreKeys(*platform, file, kPassword, "a", keys, values));
    ASSERT_EQ(values.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(values[i], readStoreKey(*platform, file, kPassword, "a", keys[i])) << keys[i];
    EXPECT_EQ(values, (std::vector<std::string>{"first", " spaced key", "after", "", "", "", "first", ""}));
}

TEST_F(StoreTest, TheLineRulesAtTheirEdges) {
    writePlain("[A] \r\nk=1\r\n[B]\r\ne=a=b\r\nv= spaced \r\n");
    EXPECT_EQ(readStoreKey(*platform, file, kPassword, "A", "k", "d"), "d")
        << "a header with a trailing blank is not found";
    EXPECT_EQ(readStoreKey(*platform, file, kPassword, "B", "e", "d"), "d") << "a value with = is never found";
    EXPECT_EQ(readStoreKey(*platform, file, kPassword, "B", "v"), " spaced ") << "values are not trimmed";
    EXPECT_EQ(readStoreKey(*platform, fs::path(dir / "missing.scfg").string(), kPassword, "B", "v", "d"), "")
        << "a missing file reads as empty, not as the default";

    // Each write below is refused (blank value, empty section, blank key, blank file name) and
    // must return false without touching the content.
    const std::string before = content();
    EXPECT_FALSE(writeStoreKey(*platform, file, kPassword, "B", "v", " "));
    EXPECT_FALSE(writeStoreKey(*platform, file, kPassword, "", "v", "1"));
    EXPECT_FALSE(writeStoreKey(*platform, file, kPassword, "B", " ", "1"));
    EXPECT_FALSE(writeStoreKey(*platform, "  ", kPassword, "B", "v", "1"));
    EXPECT_EQ(content(), before);
}

TEST_F(StoreTest, ANameWithoutDirectoryLivesInTheDataDirectory) {
    // A name with no directory part is resolved under the platform's user data directory, here
    // dir/data.
    EXPECT_TRUE(writeStoreKey(*platform, "plain.scfg", kPassword, "GAME", "1", "x"));
    EXPECT_TRUE(fs::exists(dir / "data" / "plain.scfg"));
    EXPECT_EQ(readStoreKey(*platform, "plain.scfg", kPassword, "GAME", "1"), "x");
}

TEST_F(StoreTest, ChangingThePassword) {
    writeStoreKey(*platform, file, kPassword, "GAME", "1", "x");
    // Changing to the same password succeeds, and like a real or failed change it leaves no .bak
    // copy behind.
    EXPECT_TRUE(changeStorePassword(*platform, file, kPassword, kPassword));
    EXPECT_FALSE(fs::exists(file + ".bak"));

    EXPECT_TRUE(changeStorePassword(*platform, file, kPassword, "other"));
    EXPECT_EQ(readStoreKey(*platform, file, "other", "GAME", "1"), "x");
    EXPECT_EQ(readStoreKey(*platform, file, kPassword, "GAME", "1"), "");
    EXPECT_FALSE(fs::exists(file + ".bak"));

    // A wrong old password fails without touching the file; a missing file fails as well.
    EXPECT_FALSE(changeStorePassword(*platform, file, "wrong", "new"));
    EXPECT_EQ(readStoreKey(*platform, file, "other", "GAME", "1"), "x") << "a failed change keeps the file";
    EXPECT_FALSE(fs::exists(file + ".bak"));
    EXPECT_FALSE(changeStorePassword(*platform, (dir / "missing").string(), "a", "b"));
}

TEST_F(StoreTest, DamagedForeignOrWronglyLockedFilesAreRefusedAndNeverOverwritten) {
    writeStoreKey(*platform, file, kPassword, "GAME", "1", "keep");
    // The sealed file's raw bytes, from which each damaged variant below is made.
    const std::string sealed = *readWholeFile(file);
    struct Case {
        const char* what;
        std::string bytes;
        StoreOpenError expected;
    };
    std::string flipped = sealed;
    // A single bit changed in the middle of the sealed bytes must still be refused.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x01);
    std::string headerFlipped = sealed;
    // Byte 20 lies in the header; the case label calls it the salt.
    headerFlipped[20] = static_cast<char>(headerFlipped[20] ^ 0x01);
    const Case cases[] = {
        {"truncated", sealed.substr(0, sealed.size() - 5), StoreOpenError::WrongPasswordOrDamaged},
        {"one bit flipped in the content", flipped, StoreOpenError::WrongPasswordOrDamaged},
        {"one bit flipped in the salt", headerFlipped, StoreOpenError::WrongPasswordOrDamaged},
        {"a foreign file", "[GAME]\r\n1=plain text\r\n", StoreOpenError::NotAStore},
        {"an empty file", "", StoreOpenError::NotAStore},
    };
    // Each case is written, must be refused with its expected error, and then a write attempt must
    // fail and leave the exact bytes in place, so a bad file is never replaced by a new store.
    for (const Case& c : cases) {
        ASSERT_TRUE(atomicWriteFile(file, c.bytes));
        StoreOpenError error{};
        EXPECT_FALSE(StoreFile::open(file, StoreMode::Read, kPassword, &error)) << c.what;
        EXPECT_EQ(error, c.expected) << c.what;
        EXPECT_FALSE(writeStoreKey(*platform, file, kPassword, "GAME", "2", "x")) << c.what;
        EXPECT_EQ(*readWholeFile(file), c.bytes) << c.what << ": the file must stay as it was";
    }
    ASSERT_TRUE(atomicWriteFile(file, sealed));
    // With the wrong password, a read gives empty rather than the default, and a write is refused.
    EXPECT_EQ(readStoreKey(*platform, file, "not the password", "GAME", "1", "d"), "");
    EXPECT_FALSE(writeStoreKey(*platform, file, "not the password", "GAME", "1", "x"));
    EXPECT_EQ(readStoreKey(*platform, file, kPassword, "GAME", "1"), "keep");
}

// Deriving a file's key costs the memory its header names. The game's own
// cost (7 MiB, 5 passes) lifts the game by less than 8 MiB; a header that
// asks for more than any save ever did (16 MiB) is refused before anything
// is derived.
TEST_F(StoreTest, OpeningAFileNeverCostsMuchMemory) {
    writeStoreKey(*platform, file, kPassword, "GAME", "1", "keep");
    std::string costly = *readWholeFile(file);
    // The header holds four bytes of passes at offset 9, then four bytes of memory cost in KiB at
    // offset 13, little-endian: 00 1C 00 00 is 0x1C00 = 7168 KiB. Setting offset 15 to 01 makes
    // 0x011C00 = 72704 KiB.
    EXPECT_EQ(costly.substr(9, 8), std::string("\x05\0\0\0\0\x1C\0\0", 8)) << "5 passes, 7168 KiB";
    costly[13 + 2] = 0x01;  // the memory cost, from 7 MiB to 0x11C00 KiB: 71 MiB
    const fs::path forged = dir / "costly.scfg";
    ASSERT_TRUE(atomicWriteFile(forged, costly));
    // The low three memory bytes become 01 40 00, which is 0x4001 = 16385 KiB, one KiB past 16
    // MiB.
    std::string justOver = costly;
    justOver[13] = 0x01;  // 0x4001 KiB: 16 MiB and one KiB
    justOver[14] = 0x40;
    justOver[15] = 0x00;
    const fs::path over = dir / "over.scfg";
    ASSERT_TRUE(atomicWriteFile(over, justOver));
    struct Case {
        const char* what;
        std::function<bool()> open;
        bool opens;
    };
    // A new save must succeed at the game's own cost, while both forged headers must be refused;
    // every case is held to the same memory bound.
    const Case cases[] = {
        {"a new save: a new salt, a key derived at the game's cost",
         [&] { return writeStoreKey(*platform, (dir / "new.scfg").string(), kPassword, "GAME", "1", "x"); }, true},
        {"a header asking for 71 MiB", [&] { return StoreFile::open(forged, StoreMode::Read, kPassword).has_value(); },
         false},
        {"a header asking for 16 MiB and one KiB",
         [&] { return StoreFile::open(over, StoreMode::Read, kPassword).has_value(); }, false},
    };
    for (const Case& c : cases) {
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
        // VmRSS is the resident size now. Writing 5 to clear_refs resets VmHWM, the peak, so VmHWM
        // minus this value is what the case alone added.
        const long steady = statusKb("VmRSS");
        EXPECT_EQ(c.open(), c.opens) << c.what;
        // 8 * 1024 KiB is the 8 MiB bound from the comment above the test.
        EXPECT_LT(statusKb("VmHWM") - steady, 8 * 1024) << c.what;
    }
}

TEST_F(StoreTest, AKilledWriterLeavesTheOldFileOrTheNewOneWhole) {
    std::vector<std::pair<std::string, std::string>> oldSave, newSave;
    // Old and new values differ only in their three-letter prefix, so a save mixing the two shows
    // up key by key.
    for (int i = 1; i <= 192; ++i) {
        oldSave.emplace_back(std::to_string(i), "old" + std::to_string(i));
        newSave.emplace_back(std::to_string(i), "new" + std::to_string(i));
    }
    ASSERT_TRUE(writeStoreKeys(*platform, file, kPassword, "GAME", oldSave));
    // Kill a writer at many moments: a child process starts the save and is
    // killed after a growing delay; whatever is on the disk must open.
    int sawOld = 0, sawNew = 0;
    // Kill delays of 0, 2, …, 40 ms: 21 runs.
    for (int delayMicros = 0; delayMicros <= 40000; delayMicros += 2000) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child alternates new and old saves forever, so some save is in flight whenever it is
        // killed; SIGKILL is its only end.
        if (child == 0) {
            for (;;) {
                writeStoreKeys(*platform, file, kPassword, "GAME", newSave);
                writeStoreKeys(*platform, file, kPassword, "GAME", oldSave);
            }
        }
        ::usleep(static_cast<useconds_t>(delayMicros));
        ::kill(child, SIGKILL);
        // The child is reaped before reading, so no write of its own can still be running.
        int status = 0;
        ::waitpid(child, &status, 0);
        std::vector<std::string> keys, values;
        for (int i = 1; i <= 192; ++i) keys.push_back(std::to_string(i));
        // The file must open after every kill, and every key must carry the same prefix as key 1.
        ASSERT_TRUE(readStoreKeys(*platform, file, kPassword, "GAME", keys, values))
            << "after " << delayMicros << " us";
        const std::string prefix = values[0].substr(0, 3);
        ASSERT_TRUE(prefix == "old" || prefix == "new") << values[0];
        for (int i = 0; i < 192; ++i) ASSERT_EQ(values[i], prefix + std::to_string(i + 1)) << "a mixed save";
        (prefix == "old" ? sawOld : sawNew)++;
    }
    // A kill between creating and renaming a temporary file leaves it; the
    // next write clears them all.
    ASSERT_TRUE(writeStoreKeys(*platform, file, kPassword, "GAME", oldSave));
    // Temporaries sit beside the file as .game.scfg. plus a suffix; none may remain after the
    // clean write.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_NE(entry.path().filename().string().rfind(".game.scfg.", 0), 0u) << entry.path();
    // Both outcomes are legal; which one a kill leaves depends on timing.
    ::testing::Test::RecordProperty("old", sawOld);
    ::testing::Test::RecordProperty("new", sawNew);
}

TEST_F(StoreTest, AWriteClearsOnlyItsOwnStaleTemporaries) {
    const auto make = [&](const std::string& name) { std::ofstream(dir / name) << "x"; };
    make(".game.scfg.AAAAAA");    // left by a killed save of this file
    make(".game.scfg.BBBBBB");    // a save of this file still running elsewhere
    make(".other.scfg.CCCCCC");   // another file's
    make(".game.scfg.TOOLONG7");  // not our pattern
    fs::create_directories(dir / ".game.scfg.DDDDDD");
    // The exclusive flock makes BBBBBB look like the temporary of a write still running. The write
    // must remove only AAAAAA, keeping the locked file, another file's temporary, a longer suffix
    // and a directory.
    const int running = ::open((dir / ".game.scfg.BBBBBB").c_str(), O_RDONLY);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    // The write itself must still succeed with those leftovers present.
    ASSERT_TRUE(atomicWriteFile(file, "new"));

    EXPECT_FALSE(fs::exists(dir / ".game.scfg.AAAAAA"));
    for (const char* kept : {".game.scfg.BBBBBB", ".other.scfg.CCCCCC", ".game.scfg.TOOLONG7", ".game.scfg.DDDDDD"})
        EXPECT_TRUE(fs::exists(dir / kept)) << kept;
    EXPECT_EQ(*readWholeFile(file), "new");
    ::close(running);
}

// A settings file kept by a dotfile manager is a link into its repository:
// the write replaces the target, beside the target, and the link stays.
TEST_F(StoreTest, AWriteGoesThroughLinksToTheirTarget) {
    // A chain of two links: config/settings.ini points by absolute path to config/hop.ini, which
    // points by relative path into dotfiles.
    fs::create_directories(dir / "dotfiles");
    fs::create_directories(dir / "config");
    const fs::path target = dir / "dotfiles" / "settings.ini";
    std::ofstream(target) << "old";
    fs::create_symlink("../dotfiles/settings.ini", dir / "config" / "hop.ini");  // relative
    const fs::path link = dir / "config" / "settings.ini";
    fs::create_symlink(dir / "config" / "hop.ini", link);  // absolute, to another link

    // The write must follow the chain to dotfiles/settings.ini and replace that file, so both
    // links survive as links.
    ASSERT_TRUE(atomicWriteFile(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(dir / "config" / "hop.ini"));
    EXPECT_EQ(*readWholeFile(target), "new");
    EXPECT_EQ(*readWholeFile(link), "new");
    // A regular file left in config would be a temporary placed beside the link rather than beside
    // the target.
    for (const auto& entry : fs::directory_iterator(dir / "config"))
        EXPECT_TRUE(fs::is_symlink(entry.symlink_status())) << "left in the link's folder: " << entry.path();

    // A loop of links is refused and left as it was.
    fs::create_symlink("b.ini", dir / "config" / "a.ini");
    // a.ini and b.ini point at each other, so resolving them never ends and the write must fail.
    fs::create_symlink("a.ini", dir / "config" / "b.ini");
    EXPECT_FALSE(atomicWriteFile(dir / "config" / "a.ini", "x"));
    EXPECT_TRUE(fs::is_symlink(dir / "config" / "a.ini"));
}

// Two games writing one file at once: one's clean-up of stale temporaries
// must never take the other's fresh temporary from under it, so that every
// write of both reaches the disk.
TEST_F(StoreTest, TwoWritersOfOneFileNeverFailEachOther) {
    // The race needs many writes, not the disk: on tmpfs where there is one.
    const fs::path shared = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") / dir.filename() : dir / "shared";
    // Two forked writers make 3000 writes each to one file. Each child exits with its failure
    // count, capped at 100 so the count fits in an exit status.
    fs::create_directories(shared);
    const fs::path target = shared / "settings.ini";
    constexpr int kWrites = 3000;
    std::vector<pid_t> writers;
    for (int w = 0; w < 2; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int failures = 0;
            for (int i = 0; i < kWrites; ++i)
                if (!atomicWriteFile(target, "writer " + std::to_string(w) + " write " + std::to_string(i)))
                    ++failures;
            ::_exit(failures > 100 ? 100 : failures);
        }
        writers.push_back(child);
    }
    for (const pid_t child : writers) {
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child ended by a signal carries no count, so normal exit is required first.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "writes that failed (of " << kWrites << ")";
    }
    // Whichever writer finished last, the file holds one whole write.
    EXPECT_TRUE(readWholeFile(target).value_or("").starts_with("writer "));
    // shared may lie under /dev/shm, outside dir, so TearDown would not remove it.
    fs::remove_all(shared);
}
