// The player's volumes: keys and menu items that step them, the sample and
// the message that tell the new level, and the settings file that keeps them
// from one run to the next without losing anything else it holds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "commands/menu_table.h"
#include "platform/files.h"
#include "saving/settings.h"
#include "saving/settings_file.h"
#include "sound/sound.h"
#include "sound/volume.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;
namespace fs = std::filesystem;

namespace {
// Returns the whole file, or the text "<missing>" when readWholeFile gives nothing, so a
// comparison with expected contents fails with a readable value.
std::string fileText(const fs::path& file) { return readWholeFile(file).value_or("<missing>"); }

// Binary mode writes "\r\n" and "\n" exactly as given; the temporary stream closes at the end of
// the statement, before any harness reads the file.
void writeText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The transcript after the start screen, without the input lines, so that
// a key and a menu item can be compared by what they did.
std::vector<std::string> effectsOf(const Harness& h) {
    std::vector<std::string> out;
    for (const std::string& line : h.platform.transcript()) {
        // Drops the first word of each transcript line; a line without a space gives npos, and
        // npos + 1 wraps to 0, so the whole line is kept.
        const std::string rest = line.substr(line.find(' ') + 1);
        // rfind at position 0 is a starts-with test: lines that record the input itself (key,
        // char, menu) are left out.
        if (rest.rfind("key ", 0) != 0 && rest.rfind("char ", 0) != 0 && rest.rfind("menu ", 0) != 0)
            out.push_back(rest);
    }
    return out;
}
}  // namespace

TEST(Volume, EachKeyStepsItsVolumeAndPlaysAndSaysTheNewLevel) {
    struct Case {
        int key;
        std::vector<std::string> heard;
    };
    // From full volume a down key lands on 71 and an up key stays at 100, yet both still set, play
    // and announce the level; music keys play the music sample, effect keys the button sound.
    const Case cases[] = {
        {kKeyF5, {"volume music 71", "sound musicsample at music volume", "message 音乐音量 71%"}},
        {kKeyF6, {"volume music 100", "sound musicsample at music volume", "message 音乐音量 100%"}},
        {kKeyF7, {"volume effects 71", "sound button", "message 音效音量 71%"}},
        {kKeyF8, {"volume effects 100", "sound button", "message 音效音量 100%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(keyName(c.key));
        // Each case gets its own scratch directory, so a level saved by one key cannot become the
        // starting level of the next.
        const fs::path dir = scratchDirectory("volume");
        Harness h(configIn(dir));
        h.startInArea(5, 5, 3, 3);
        h.key(c.key);
        EXPECT_EQ(effectsOf(h), c.heard);
    }
}

TEST(Volume, StepsRunDownToSilenceAndBackInAboutThreeDecibels) {
    const fs::path dir = scratchDirectory("volume");
    Harness h(configIn(dir));
    h.startInArea(5, 5, 3, 3);
    std::vector<int> down;
    for (int i = 0; i < 11; ++i) {
        h.key(kKeyF7);
        down.push_back(h.prefs.effectsVolume);
    }
    // Eight presses reach silence; the last three show that further presses stay at 0.
    EXPECT_EQ(down, (std::vector<int>{71, 50, 35, 25, 18, 13, 9, 6, 0, 0, 0}));
    EXPECT_EQ(h.messageLine(), "音效音量 0%");
    h.key(kKeyF8);
    // Up from silence returns to the lowest step, 6, not to the level held before.
    EXPECT_EQ(h.prefs.effectsVolume, 6);
    EXPECT_EQ(h.prefs.musicVolume, kFullVolume) << "the other volume is its own";

    // Every step but the last to silence is close to 3 dB.
    for (std::size_t i = 1; i + 1 < std::size(kVolumeSteps); ++i) {
        const double db = 20.0 * std::log10(double(kVolumeSteps[i + 1]) / kVolumeSteps[i]);
        EXPECT_NEAR(db, 3.0, 0.6) << kVolumeSteps[i] << " -> " << kVolumeSteps[i + 1];
    }
}

TEST(Volume, KeysWorkWhileBusyAndTheLevelIsToldWithInstantInformationOff) {
    const fs::path dir = scratchDirectory("volume");
    Harness h(configIn(dir));
    h.startInArea(5, 5, 3, 3);
    // Switches instant information off, so the announcement below must come from the volume key
    // itself.
    h.menu(MenuItem::InstantInfo);
    h.key(kKeyUp);  // busy for the step
    // Asserted, not expected: without the busy state the rest would not test a key pressed during
    // busy time.
    ASSERT_EQ(h.s.playerBusy, 1);
    h.key(kKeyF5);
    EXPECT_EQ(h.prefs.musicVolume, 71);
    EXPECT_EQ(h.messageLine(), "音乐音量 71%");
}

TEST(Volume, TheMusicSwitchAndTheMusicVolumeAreApart) {
    const fs::path dir = scratchDirectory("volume");
    Harness h(configIn(dir));
    h.startInArea(5, 5, 3, 3);
    playMusic(h.game, "js1");
    h.key(kKeyF5);
    // Clears what came before, so said() sees only the switch and the F6 key.
    h.clear();
    h.menu(MenuItem::GameMusic);  // off
    h.menu(MenuItem::GameMusic);  // on again, at the level set before
    h.menu(MenuItem::GameMusic);  // off
    h.key(kKeyF6);                // heard in the sample; the music stays off
    // Switching music back on restarts the piece that was playing; it sends no volume call, since
    // the volume list holds only the F6 change.
    EXPECT_EQ(h.said("music"), (std::vector<std::string>{"stop", "js1 loop", "stop"}));
    EXPECT_EQ(h.said("volume"), std::vector<std::string>{"music 100"});
    EXPECT_EQ(h.prefs.musicOff, 1);
    EXPECT_EQ(h.prefs.musicVolume, kFullVolume);
}

TEST(Volume, EveryMenuItemDoesWhatTheKeyItShowsDoes) {
    int items = 0;
    for (const MenuEntry& entry : menuEntries()) {
        if (entry.keyHint == nullptr) continue;
        SCOPED_TRACE(caption(builtInTexts(), entry.item));
        ++items;
        // A hint of one letter is a key typed on the action list.
        const std::string hint = entry.keyHint;
        // Only a single lowercase letter counts as a typed character; any other hint is looked up
        // as a key name.
        const bool letter = hint.size() == 1 && hint[0] >= 'a' && hint[0] <= 'z';
        const std::optional<int> key = letter ? std::nullopt : keyCodeNamed(entry.keyHint);
        ASSERT_TRUE(letter || key.has_value());
        std::vector<std::string> byMenu, byKey;
        // Menu first, then key, each in a fresh harness and directory, so the second run does not
        // start from levels the first one saved.
        for (const bool useMenu : {true, false}) {
            const fs::path dir = scratchDirectory("volume");
            Harness h(configIn(dir));
            h.startInArea(5, 5, 3, 3);
            // Two presses, so a toggle comes back and a volume step shows two levels, e.g. 71 then
            // 50.
            for (int i = 0; i < 2; ++i) {
                if (useMenu) {
                    h.menu(entry.item);
                } else if (letter) {
                    h.character(static_cast<char32_t>(hint[0]));
                } else {
                    h.key(*key);
                }
            }
            (useMenu ? byMenu : byKey) = effectsOf(h);
        }
        // Two empty transcripts would also be equal; this keeps a hint that does nothing from
        // passing.
        EXPECT_FALSE(byKey.empty());
        EXPECT_EQ(byMenu, byKey);
    }
    // Pins the number of hinted items, so adding or dropping a hint shows here.
    EXPECT_EQ(items, 16);
}

TEST(Volume, LevelsOutliveTheRunAndTheSettingsFileKeepsItsOtherLines) {
    const fs::path dir = scratchDirectory("volume");
    // Carriage-return line ends, a comment, a blank line, a value ending in a blank and spaces
    // around an equals sign, all of which must come back unchanged.
    const std::string before =
        "# my settings\r\n"
        "save-password=two words \r\n"
        "\r\n"
        "colour = blue\r\n";
    writeText(dir / "settings.ini", before);
    {
        Harness h(configIn(dir));
        h.startInArea(5, 5, 3, 3);
        // Two music steps from full give 71 then 50; one effects step gives 71.
        h.key(kKeyF5);
        h.key(kKeyF5);
        h.key(kKeyF7);
    }
    // Keys the file lacked are appended after its old lines, with the file's own "\r\n" line end.
    const std::string switches =
        "music=on\r\ninstant-info=on\r\nhit-point-report=on\r\nexits-on-entry=on\r\nspeech=off\r\nbusy-tick=off\r\n";
    EXPECT_EQ(fileText(dir / "settings.ini"), before + "music-volume=50\r\neffects-volume=71\r\n" + switches);

    // The next run: the levels are asked for before the start jingle, and
    // the password of the saved games is still the player's own (the file
    // is kept byte for byte; blanks around a value are not part of it).
    Harness again(configIn(dir));
    EXPECT_EQ(again.prefs.musicVolume, 50);
    EXPECT_EQ(again.prefs.effectsVolume, 71);
    // The value in the file ends in a blank; the password read back is trimmed to "two words".
    EXPECT_EQ(storePassword(again.platform), "two words");
    HeadlessSession started(configIn(dir));
    std::vector<std::string> startUp;
    // Keeps only volume and music lines, first word dropped, so the order shows both levels set
    // before the start jingle.
    for (const std::string& line : started.platform.transcript())
        if (line.find(" volume ") != std::string::npos || line.find(" music ") != std::string::npos)
            startUp.push_back(line.substr(line.find(' ') + 1));
    EXPECT_EQ(startUp, (std::vector<std::string>{"volume music 50", "volume effects 71", "music gamebegin once"}));

    // Stepping again rewrites the two lines where they are.
    again.startInArea(5, 5, 3, 3);
    again.key(kKeyF6);
    // 50 steps up to 71 and is rewritten in its own line; no line moves or appears twice.
    EXPECT_EQ(fileText(dir / "settings.ini"), before + "music-volume=71\r\neffects-volume=71\r\n" + switches);
}

TEST(Volume, AFileWithoutVolumesOrWithStrangeOnesStartsSensibly) {
    struct Case {
        const char* file;
        int music;
        int effects;
        std::vector<std::string> asked;
    };
    // 60 lies 10 from 50 and 11 from 71, so it snaps to 50; a non-number stays full; 300 gives
    // full and -5 gives 0; of two lines for one key the first wins. In these cases only a level
    // below full is sent.
    const Case cases[] = {
        {"", kFullVolume, kFullVolume, {}},
        {"save-password=x\n", kFullVolume, kFullVolume, {}},
        {"music-volume=60\neffects-volume=abc\n", 50, kFullVolume, {"music 50"}},
        {"music-volume = 300 \neffects-volume=-5\n", kFullVolume, 0, {"effects 0"}},
        {"effects-volume=35\neffects-volume=71\n", kFullVolume, 35, {"effects 35"}},
        // The ends of what a number can hold: the distance to a step does not fit.
        {"music-volume=-2147483548\neffects-volume=-2147483648\n", 0, 0, {"music 0", "effects 0"}},
        {"music-volume=2147483647\neffects-volume=2147483600\n", kFullVolume, kFullVolume, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path dir = scratchDirectory("volume");
        // The empty case writes no file at all, so the start without settings is tested.
        if (*c.file != '\0') writeText(dir / "settings.ini", c.file);
        HeadlessSession session(configIn(dir));
        EXPECT_EQ(session.game.prefs.musicVolume, c.music);
        EXPECT_EQ(session.game.prefs.effectsVolume, c.effects);
        std::vector<std::string> asked;
        for (const std::string& line : session.platform.transcript())
            if (const auto at = line.find(" volume "); at != std::string::npos) asked.push_back(line.substr(at + 8));
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(Volume, ASettingsFileThatCannotBeWrittenIsToldAndTheLevelStillChanges) {
    const fs::path dir = scratchDirectory("volume");
    // A plain file stands where the directory should be, so settings.ini cannot be created beneath
    // it.
    writeText(dir / "not-a-directory", "");
    Harness h(configIn(dir / "not-a-directory"));
    h.startInArea(5, 5, 3, 3);
    h.key(kKeyF5);
    EXPECT_EQ(h.prefs.musicVolume, 71);
    // The failed save does not undo the step: the new level is still applied.
    EXPECT_EQ(h.said("volume"), std::vector<std::string>{"music 71"});
    const std::string line = h.messageLine();
    // Only the start is compared, since the message goes on with error details from the platform.
    EXPECT_EQ(line.rfind("音乐音量 71%（下次启动不会保留：无法写入设置文件 ", 0), 0u) << line;
}

TEST(SettingsFile, ReadsLeniently) {
    const SettingsText text = parseSettings(
        "# music-volume=1\n"
        "; music-volume=2\n"
        "no equals sign\n"
        "  music-volume  =  35  \r\n"
        "music-volume=50\n"
        "name= two words \r\n"
        "empty=\n"
        "last=no line end");
    // 35 wins over the later 50 and over both commented lines, and the number is read through the
    // blanks around it.
    EXPECT_EQ(settingNumber(text, "music-volume"), 35) << "the first line of a key counts, comments do not";
    // The value keeps its blanks; only the carriage return is gone.
    EXPECT_EQ(settingValue(text, "music-volume"), "  35  ");
    EXPECT_EQ(settingValue(text, "name"), " two words ");
    EXPECT_EQ(settingValue(text, "empty"), "");
    EXPECT_EQ(settingValue(text, "last"), "no line end");
    EXPECT_EQ(settingValue(text, "missing"), std::nullopt);
    EXPECT_EQ(settingNumber(text, "name"), std::nullopt);
    // A number followed by other characters is no number.
    EXPECT_EQ(settingNumber(parseSettings("n=12x\n"), "n"), std::nullopt);
}

TEST(SettingsFile, WritesBackEveryLineItDidNotChange) {
    struct Case {
        const char* before;
        const char* after;
    };
    // An empty file gets the line with "\n"; a present key is replaced where it stands; a new key
    // takes the file's "\r\n"; with two lines of one key only the first is rewritten, keeping its
    // line end and losing its blanks.
    const Case cases[] = {
        {"", "music-volume=9\n"},
        {"a=1\n# note\n\nmusic-volume=100\nb=2\n", "a=1\n# note\n\nmusic-volume=9\nb=2\n"},
        {"a=1\r\nb=2\r\n", "a=1\r\nb=2\r\nmusic-volume=9\r\n"},
        {" music-volume = 100\r\nmusic-volume=71\n", "music-volume=9\r\nmusic-volume=71\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        SettingsText text = parseSettings(c.before);
        // Before any change, formatting gives back exactly the text read.
        EXPECT_EQ(formatSettings(text), c.before);
        setSetting(text, "music-volume", "9");
        EXPECT_EQ(formatSettings(text), c.after);
    }
    // A last line without its line end gets one.
    SettingsText unended = parseSettings("a=1");
    setSetting(unended, "b", "2");
    EXPECT_EQ(formatSettings(unended), "a=1\nb=2\n");
}
