#include "commands/menus.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "build_info.h"
#include "chapters/chapter_life.h"
#include "chapters/new_game.h"
#include "chapters/pause.h"
#include "checks/sound_descriptions.h"
#include "combat/enemy_report.h"
#include "commands/menu_table.h"
#include "commands/startup.h"
#include "commands/volume_keys.h"
#include "exploration/survey.h"
#include "exploration/way_to_target.h"
#include "saving/save_load.h"
#include "saving/settings.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "sound/sound.h"
#include "sound/sound_test.h"
#include "world/decimal.h"
#include "world/embedded_data.h"

namespace vaskelith {

void instantInfoSwitch(Game& g) {
    playSound(g, "button");
    if (g.platform.menuChecked(MenuItem::InstantInfo)) {
        g.platform.setMenuChecked(MenuItem::InstantInfo, false);
        g.prefs.instantInfoOff = 1;
    } else {
        g.platform.setMenuChecked(MenuItem::InstantInfo, true);
        g.prefs.instantInfoOff = 0;
    }
}

namespace {
// Opens a help text in the desktop's viewer; where none can be started, the
// info window shows the same text, built into the program, so that the menu
// item is never silent.
void openHelpText(Game& g, MenuItem item, const char* fileName) {
    // The English pages lie in en/ beside the Chinese, in the run directory
    // as among the built-in data.
    const std::string page = std::string(g.s.content().language == Language::English ? "en/" : "") + fileName;
    if (g.platform.openInViewer(g.platform.runDirectory() / page)) return;
    const std::optional<std::string_view> text = embeddedFile("help/" + page);
    g.s.infoTitle = plainCaption(g.texts, item);
    g.s.infoText = text ? std::string(*text) : std::string();
    showInfoWindow(g);
}
}  // namespace

void openInstructions(Game& g) { openHelpText(g, MenuItem::Instructions, "readme.txt"); }

void openGuide(Game& g) { openHelpText(g, MenuItem::Guide, "guide.txt"); }

void hitPointReportSwitch(Game& g) {
    playSound(g, "button");
    const bool on = !g.platform.menuChecked(MenuItem::HitPointReport);
    g.platform.setMenuChecked(MenuItem::HitPointReport, on);
    g.prefs.hitPointReportOff = on ? 0 : 1;
}

void exitsOnEntrySwitch(Game& g) {
    playSound(g, "button");
    const bool on = !g.platform.menuChecked(MenuItem::ExitsOnEntry);
    g.platform.setMenuChecked(MenuItem::ExitsOnEntry, on);
    g.prefs.exitsOnEntryOff = on ? 0 : 1;
}

void busyTickSwitch(Game& g) {
    playSound(g, "button");
    g.prefs.busyTickOn = !g.platform.menuChecked(MenuItem::BusyTick);
    g.platform.setMenuChecked(MenuItem::BusyTick, g.prefs.busyTickOn);
}

namespace {
// What a message adds when the settings file could not keep a change.
std::string notSavedNote(Game& g, const std::optional<std::string>& failure) {
    return failure ? g.texts.format(Text::NotKeptNote, {{"problem", *failure}}) : "";
}

// The switches of the settings menu that say nothing when they work: only a
// settings file that cannot be written is told.
void tellIfNotSaved(Game& g) {
    if (const std::optional<std::string> failure = savePlayerSettings(g))
        showMessage(g, g.texts.format(Text::SettingsNotSaved, {{"problem", *failure}}));
}
}  // namespace

void directSpeechSwitch(Game& g) {
    playSound(g, "button");
    if (g.prefs.speechOn) {
        g.prefs.speechOn = false;
        g.platform.endSpeech();
        g.platform.setMenuChecked(MenuItem::DirectSpeech, false);
        showMessage(g, g.texts[Text::SpeechOff] + notSavedNote(g, savePlayerSettings(g)));
        return;
    }
    // The first words connect: the item tells at once whether speech works.
    const std::string& on = g.texts[Text::SpeechOn];
    if (!g.platform.speak(on)) {
        showMessage(g, g.texts.format(Text::SpeechNotTurnedOn, {{"why", g.texts[Text::SpeechServiceMissing]}}));
        return;
    }
    g.platform.setMenuChecked(MenuItem::DirectSpeech, true);
    g.prefs.speechOn = true;
    const std::optional<std::string> failure = savePlayerSettings(g);
    // The service has just said it; the message line is for the screen
    // reader, and the service is not made to say it twice.
    g.prefs.speechOn = false;
    showMessage(g, on + notSavedNote(g, failure));
    g.prefs.speechOn = true;
}

void openAllSounds(Game& g) {
    const std::vector<DescribedSound> sounds = describedSounds(g.texts, g.s.content());
    std::vector<std::pair<std::string, std::string>> items{{g.texts[Text::AllSoundsHowTo], ""}};
    for (const SoundGroup group : kSoundGroups) {
        const auto count =
            std::count_if(sounds.begin(), sounds.end(), [group](const DescribedSound& d) { return d.group == group; });
        if (count == 0) continue;
        items.emplace_back(g.texts.format(Text::AllSoundsGroup, {{"group", g.texts[soundGroupName(group)]},
                                                                 {"n", decimal(static_cast<int>(count))}}),
                           "");
        for (const DescribedSound& d : sounds)
            if (d.group == group) items.emplace_back(d.description, d.name);
    }
    openSoundList(g, std::move(items));
}

void showAbout(Game& g) {
    g.platform.messageBox(g.texts.format(Text::About, {{"version", VASKELITH_VERSION}}), g.texts[Text::AboutTitle],
                          false);
}

namespace {
// The reports of the play keys speak of the area the player stands in:
// with no chapter running there is none, and the menu item is refused as
// the keys are (the action list takes none then).
void inGame(Game& g, void (*report)(Game&)) {
    if (g.s.currentChapter < 1 || g.s.currentAreaIndex < 1) {
        playSound(g, "ban");
        return;
    }
    report(g);
}
}  // namespace

void menuCommand(Game& g, MenuItem item) {
    switch (item) {
        case MenuItem::NewGame: newGame(g); break;
        case MenuItem::ContinueGame: loadGame(g); break;
        case MenuItem::SaveGame: saveGame(g); break;
        case MenuItem::SaveGameAs: saveGameAs(g); break;
        case MenuItem::ExitGame: exitGame(g); break;
        case MenuItem::TestGame: break;  // hidden; does nothing
        case MenuItem::GameMusic:
            musicSwitch(g);
            tellIfNotSaved(g);
            break;
        case MenuItem::InstantInfo:
            instantInfoSwitch(g);
            tellIfNotSaved(g);
            break;
        case MenuItem::MusicVolumeDown: musicVolumeDown(g); break;
        case MenuItem::MusicVolumeUp: musicVolumeUp(g); break;
        case MenuItem::EffectsVolumeDown: effectsVolumeDown(g); break;
        case MenuItem::EffectsVolumeUp: effectsVolumeUp(g); break;
        case MenuItem::HitPointReport:
            hitPointReportSwitch(g);
            tellIfNotSaved(g);
            break;
        case MenuItem::ExitsOnEntry:
            exitsOnEntrySwitch(g);
            tellIfNotSaved(g);
            break;
        case MenuItem::BusyTick:
            busyTickSwitch(g);
            tellIfNotSaved(g);
            break;
        case MenuItem::PauseGame: pauseSwitch(g); break;
        case MenuItem::DirectSpeech: directSpeechSwitch(g); break;
        case MenuItem::Language: languageSwitch(g); break;
        case MenuItem::RepeatMessage: repeatLastMessage(g); break;
        case MenuItem::PreviousMessage: previousMessage(g); break;
        case MenuItem::NextMessage: nextMessage(g); break;
        case MenuItem::FirstMessage: firstMessage(g); break;
        case MenuItem::Enemies: inGame(g, reportEnemies); break;
        case MenuItem::Survey: inGame(g, surveyCommand); break;
        case MenuItem::NextLandmark: inGame(g, nextLandmark); break;
        case MenuItem::PreviousLandmark: inGame(g, previousLandmark); break;
        case MenuItem::Target: inGame(g, targetLandmark); break;
        case MenuItem::WayToTarget: inGame(g, wayCommand); break;
        case MenuItem::ChapterInfo: showChapterInfo(g); break;
        case MenuItem::Instructions: openInstructions(g); break;
        case MenuItem::Guide: openGuide(g); break;
        case MenuItem::SoundTest: openSoundTest(g); break;
        case MenuItem::AllSounds: openAllSounds(g); break;
        case MenuItem::About: showAbout(g); break;
    }
}

}  // namespace vaskelith
