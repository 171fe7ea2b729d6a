/*
 * Holds the menu bar as one constant table, plus the lookups over it. menuEntry scans the table
 * and ends the program when an item has no row, so every MenuItem that is asked for needs an entry
 * here. caption reads the translated text with its accelerator marker; plainCaption strips that
 * marker through withoutAccelerator. findMenuEntry matches a string against each entry's id, its
 * shown caption or its stripped caption, and returns null when none fits.
 */
#include "commands/menu_table.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vaskelith {

namespace {
// Initialisers follow MenuEntry's field order. Rows that leave out the last value keep
// checkedAtStart true, so among the checkable items PauseGame, BusyTick and DirectSpeech start
// unchecked and the other four start checked. A shortcutLetter of 0 means no Ctrl shortcut.
const MenuEntry kEntries[] = {
    {MenuItem::NewGame, "NewGame", Text::MenuFile, Text::MenuNewGame, 'N', false, nullptr},
    {MenuItem::ContinueGame, "ContinueGame", Text::MenuFile, Text::MenuContinueGame, 'C', false, nullptr},
    {MenuItem::SaveGame, "SaveGame", Text::MenuFile, Text::MenuSaveGame, 'S', false, nullptr},
    {MenuItem::SaveGameAs, "SaveGameAs", Text::MenuFile, Text::MenuSaveGameAs, 'A', false, nullptr},
    {MenuItem::PauseGame, "PauseGame", Text::MenuFile, Text::MenuPauseGame, 0, true, "F9", false},
    {MenuItem::ExitGame, "ExitGame", Text::MenuFile, Text::MenuExitGame, 'X', false, nullptr},
    {MenuItem::TestGame, "TestGame", Text::MenuFile, Text::MenuTestGame, 0, false, nullptr},
    {MenuItem::GameMusic, "GameMusic", Text::MenuSettings, Text::MenuGameMusic, 0, true, nullptr},
    {MenuItem::InstantInfo, "InstantInfo", Text::MenuSettings, Text::MenuInstantInfo, 0, true, nullptr},
    {MenuItem::HitPointReport, "HitPointReport", Text::MenuSettings, Text::MenuHitPointReport, 0, true, nullptr},
    {MenuItem::ExitsOnEntry, "ExitsOnEntry", Text::MenuSettings, Text::MenuExitsOnEntry, 0, true, nullptr},
    {MenuItem::BusyTick, "BusyTick", Text::MenuSettings, Text::MenuBusyTick, 0, true, nullptr, false},
    // The accelerator is the number of the function key.
    {MenuItem::MusicVolumeDown, "MusicVolumeDown", Text::MenuSettings, Text::MenuMusicVolumeDown, 0, false, "F5"},
    {MenuItem::MusicVolumeUp, "MusicVolumeUp", Text::MenuSettings, Text::MenuMusicVolumeUp, 0, false, "F6"},
    {MenuItem::EffectsVolumeDown, "EffectsVolumeDown", Text::MenuSettings, Text::MenuEffectsVolumeDown, 0, false, "F7"},
    {MenuItem::EffectsVolumeUp, "EffectsVolumeUp", Text::MenuSettings, Text::MenuEffectsVolumeUp, 0, false, "F8"},
    {MenuItem::DirectSpeech, "DirectSpeech", Text::MenuSettings, Text::MenuDirectSpeech, 0, true, "F10", false},
    {MenuItem::Language, "Language", Text::MenuSettings, Text::MenuLanguage, 0, false, nullptr},
    // Reading the message line again.
    {MenuItem::RepeatMessage, "RepeatMessage", Text::MenuMessages, Text::MenuRepeatMessage, 0, false, "End"},
    {MenuItem::PreviousMessage, "PreviousMessage", Text::MenuMessages, Text::MenuPreviousMessage, 0, false, "PageUp"},
    {MenuItem::NextMessage, "NextMessage", Text::MenuMessages, Text::MenuNextMessage, 0, false, "PageDown"},
    {MenuItem::FirstMessage, "FirstMessage", Text::MenuMessages, Text::MenuFirstMessage, 0, false, "Home"},
    // Finding the way by ear: the reports of the letter keys.
    {MenuItem::Enemies, "Enemies", Text::MenuWay, Text::MenuEnemies, 0, false, "r"},
    {MenuItem::Survey, "Survey", Text::MenuWay, Text::MenuSurvey, 0, false, "v"},
    {MenuItem::NextLandmark, "NextLandmark", Text::MenuWay, Text::MenuNextLandmark, 0, false, "n"},
    {MenuItem::PreviousLandmark, "PreviousLandmark", Text::MenuWay, Text::MenuPreviousLandmark, 0, false, "b"},
    {MenuItem::Target, "Target", Text::MenuWay, Text::MenuTarget, 0, false, "m"},
    {MenuItem::WayToTarget, "WayToTarget", Text::MenuWay, Text::MenuWayToTarget, 0, false, "g"},
    {MenuItem::ChapterInfo, "ChapterInfo", Text::MenuHelp, Text::MenuChapterInfo, 0, false, nullptr},
    {MenuItem::Instructions, "Instructions", Text::MenuHelp, Text::MenuInstructions, 0, false, nullptr},
    {MenuItem::Guide, "Guide", Text::MenuHelp, Text::MenuGuide, 0, false, nullptr},
    {MenuItem::SoundTest, "SoundTest", Text::MenuHelp, Text::MenuSoundTest, 0, false, nullptr},
    {MenuItem::AllSounds, "AllSounds", Text::MenuHelp, Text::MenuAllSounds, 0, false, nullptr},
    {MenuItem::About, "About", Text::MenuHelp, Text::MenuAbout, 0, false, nullptr},
};

// Chinese captions name their letter after the words ("文件(&F)"); English
// ones mark it inside a word ("&File", "E&xit game"), where "&&" is an
// ampersand of its own.
std::string withoutAccelerator(const std::string& caption) {
    // Everything from "(&" on is dropped and trailing spaces are trimmed: "Save (&S)" gives
    // "Save".
    if (const auto open = caption.find("(&"); open != std::string::npos) {
        std::string plain = caption.substr(0, open);
        while (!plain.empty() && plain.back() == ' ') plain.pop_back();
        return plain;
    }
    // Each '&' that has a character after it is skipped and that character kept: "E&xit game"
    // gives "Exit game", and "&&" gives one '&'. A lone '&' at the very end has nothing after it
    // and is kept.
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}
}  // namespace

std::span<const MenuEntry> menuEntries() { return kEntries; }

// Linear scan; there is no reference to return for a missing item, so the program stops with a
// message instead.
const MenuEntry& menuEntry(MenuItem item) {
    for (const MenuEntry& entry : kEntries)
        if (entry.item == item) return entry;
    std::fprintf(stderr, "vaskelith: menu item without an entry\n");
    std::abort();
}

const std::string& caption(const Texts& texts, MenuItem item) { return texts[menuEntry(item).caption]; }

std::string plainCaption(const Texts& texts, MenuItem item) { return withoutAccelerator(caption(texts, item)); }

// Entries are tried in table order and the first match wins. Captions are compared only in the
// current language, while the id matches in any language: "NewGame" always finds its entry. The
// stripped caption is worked out afresh for each entry until one matches.
const MenuEntry* findMenuEntry(const Texts& texts, const std::string& wanted) {
    for (const MenuEntry& entry : kEntries)
        if (wanted == entry.id || wanted == texts[entry.caption] || wanted == withoutAccelerator(texts[entry.caption]))
            return &entry;
    return nullptr;
}

}  // namespace vaskelith
