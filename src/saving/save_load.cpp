#include "saving/save_load.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chapters/chapter_life.h"
#include "chapters/pause.h"
#include "combat/experience.h"
#include "exploration/examining.h"
#include "exploration/exits.h"
#include "platform/files.h"
#include "saving/save_layout.h"
#include "saving/settings.h"
#include "saving/store.h"
#include "saving/store_file.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "sound/sound.h"
#include "types/type_tables.h"
#include "world/resets.h"

namespace vaskelith {

namespace {
const char* const kSection = "GAME";

bool refusedInCombatZone(Game& g, const std::string& message) {
    if (g.s.currentArea.combatZone != 1) return false;
    playSound(g, "ban");
    showActionMessage(g, message);
    return true;
}

std::filesystem::path saveDirectory(Game& g) {
    // Saves belong to the player, not to wherever the game was started from.
    const std::filesystem::path directory = g.platform.userDataDirectory();
    makeDirectories(directory);
    return directory;
}

// Only a game that the load takes back is written: never the start screen,
// never the reset world that a lost game leaves. Returns the lines to write.
std::optional<SaveLines> savableLines(Game& g) {
    SaveLines lines = g.s.saveLines;
    packSaveLayout(g.s, g.prefs, lines);
    const std::optional<std::string> wrong = checkSaveLayout(lines, g.texts, g.s.content());
    if (!wrong) return lines;
    playSound(g, "cant");
    if (g.s.currentChapter == 0 || g.s.hitPoints <= 0)
        showMessage(g, g.texts[Text::NothingToSave]);
    else
        showMessage(g, g.texts.format(Text::NotSavedFaulty, {{"fault", *wrong}}));
    return std::nullopt;
}

// True when the file reached the disk whole.
bool writeSaveFile(Game& g, const std::string& fileName) {
    const std::string password = storePasswordTellingOnce(g);
    playMusic(g, "wait");
    changeStorePassword(g.platform, fileName, password, password);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 1; i <= kSaveLineCount; ++i)
        if (isSavedLine(i)) pairs.emplace_back(decimal(i), g.s.saveLines[i]);
    // The file holds the game and nothing else, so what is written is exactly
    // what a load reads back.
    const bool written = replaceStoreSection(g.platform, fileName, password, kSection, pairs, maxSaveFileBytes());
    if (written) {
        playSound(g, "save");
        // The words matter after a file dialog: coming back to the game the
        // player hears which file now holds it.
        showMessage(g, g.texts.format(Text::GameSaved, {{"name", std::filesystem::path(fileName).stem().string()}}));
    } else {
        // Telling the player is the point: a save that silently failed is a
        // lost game later.
        playSound(g, "error");
        showMessage(g, g.texts[Text::NotSavedUnwritable]);
    }
    g.platform.setEnabled(Control::ActionList, true);
    g.platform.setFocus(Control::ActionList);
    return written;
}

Text loadRefusal(StoreOpenError error) {
    switch (error) {
        case StoreOpenError::NotAFile: return Text::LoadNotAFile;
        case StoreOpenError::TooLarge: return Text::LoadTooLarge;
        case StoreOpenError::Missing: return Text::LoadMissing;
        case StoreOpenError::Unreadable: return Text::LoadUnreadable;
        default: return Text::LoadDamaged;
    }
}
}  // namespace

// A saved game's file is never larger than this: the section header, every
// written line at its longest, and the store's own header and tag (9,343
// bytes with the layout of today).
std::size_t maxSaveFileBytes() {
    const std::size_t header = std::string("[").append(kSection).append("]\r\n").size();
    return header + maxSaveLinesBytes() + storeOverheadBytes();
}

void packSaveLines(Game& g) { packSaveLayout(g.s, g.prefs, g.s.saveLines); }

void unpackSaveLines(Game& g) {
    GameState& s = g.s;
    // The rounds a dropped gun left are not saved: the types start afresh.
    s.weaponTypeRounds = GameState::allTypeRounds();
    s.load = 0;  // summed again from the carried items as their lines are read
    unpackSaveLayout(s, g.prefs, s.saveLines);
    g.platform.setMenuChecked(MenuItem::GameMusic, g.prefs.musicOff == 0);
    g.platform.setMenuChecked(MenuItem::InstantInfo, g.prefs.instantInfoOff == 0);

    for (ToolRecord& tool : s.toolSlots)
        if (tool.passwordSlot > 0) tool.description += decimal(s.passwords[tool.passwordSlot]);
    if (s.weaponSlot > 0) s.currentWeapon = s.weaponSlots[s.weaponSlot];
    if (s.supplySlot > 0) s.currentSupply = s.supplySlots[s.supplySlot];
    if (s.armorSlot > 0) s.currentArmor = s.armorSlots[s.armorSlot];
    if (s.toolSlot > 0) s.currentTool = s.toolSlots[s.toolSlot];
    gainExperience(g, 0);

    if (s.gameCompleted == 0) {
        startChapter(g);
        rebuildCurrentArea(g);
        playMusic(g, s.currentMusic);
        // Where the game goes on, as "z" says it: areas share names.
        showMessage(g, positionReport(g));
    } else if (s.currentChapter > s.chapterCount) {
        playJingle(g, "gameover");
        showGameEnding(g);
    } else {
        s.gameCompleted = 0;
        startChapter(g);
        enterChapter(g);
    }
}

void saveGame(Game& g) {
    if (refusedInCombatZone(g, g.texts[Text::NoSaveInCombat])) return;
    if (g.fileDialog.fileName.empty()) {
        saveGameAs(g);
        return;
    }
    const std::optional<SaveLines> lines = savableLines(g);
    if (!lines) return;
    g.platform.setEnabled(Control::ActionList, false);
    g.s.saveLines = *lines;
    g.fileDialog.save = true;
    g.fileDialog.initialDirectory = saveDirectory(g).string();
    g.fileDialog.defaultExtension = "scfg";
    writeSaveFile(g, g.fileDialog.fileName);
}

void saveGameAs(Game& g) {
    if (refusedInCombatZone(g, g.texts[Text::NoSaveInCombat])) return;
    // Refused before the dialog: there is no point choosing a file for
    // nothing.
    const std::optional<SaveLines> lines = savableLines(g);
    if (!lines) return;
    g.platform.setEnabled(Control::ActionList, false);
    g.s.saveLines = *lines;
    g.fileDialog.title = g.texts[Text::SaveDialogTitle];
    g.fileDialog.save = true;
    g.fileDialog.initialDirectory = saveDirectory(g).string();
    g.fileDialog.defaultExtension = "scfg";
    const std::optional<std::string> chosen = g.platform.fileDialog(g.fileDialog);
    if (!chosen) {
        g.platform.setEnabled(Control::ActionList, true);
        g.platform.setFocus(Control::ActionList);
        tellCancelled(g);
        return;
    }
    // Remembered only once it holds this game: 保存游戏 must never write
    // without asking into a file that was not saved to.
    if (writeSaveFile(g, *chosen)) g.fileDialog.fileName = *chosen;
}

void loadGame(Game& g) {
    if (refusedInCombatZone(g, g.texts[Text::NoLoadInCombat])) return;
    g.fileDialog.title = g.texts[Text::LoadDialogTitle];
    g.fileDialog.save = false;
    g.fileDialog.initialDirectory = saveDirectory(g).string();
    g.fileDialog.filter = g.texts[Text::SaveFileFilter];
    const std::optional<std::string> chosen = g.platform.fileDialog(g.fileDialog);
    // The running game is kept until the chosen file has been read and found
    // sound; only then is it replaced.
    if (!chosen) {
        tellCancelled(g);
        return;
    }

    std::vector<std::string> keys;
    for (int i = 1; i <= kSaveLineCount; ++i) keys.push_back(decimal(i));
    std::vector<std::string> values;
    const std::string password = storePasswordTellingOnce(g);
    StoreOpenError error = StoreOpenError::WrongPasswordOrDamaged;
    const bool opened =
        readStoreKeys(g.platform, *chosen, password, kSection, keys, values, &error, maxSaveFileBytes());
    std::optional<std::string> problem;
    if (!opened) {
        problem = g.texts[loadRefusal(error)];
    } else if (std::all_of(values.begin(), values.end(), [](const std::string& v) { return v.empty(); })) {
        problem = g.texts[Text::NoGameInFile];
    } else {
        SaveLines lines;
        for (int i = 1; i <= kSaveLineCount; ++i) lines[i] = values[static_cast<std::size_t>(i - 1)];
        if (std::optional<std::string> wrong = checkSaveLayout(lines, g.texts, g.s.content()))
            problem = g.texts.format(Text::SaveContentWrong, {{"fault", *wrong}});
    }
    if (problem) {
        playSound(g, "error");
        showMessage(g, *problem);
        return;
    }

    // Remembered only now: a refused file must not become the target of the
    // next 保存游戏.
    g.fileDialog.fileName = *chosen;
    // Whatever the file holds, a finished game included, is a game of its own:
    // the pause of the game it replaces ends here.
    endPause(g);
    resetGame(g.s);
    g.platform.stopMusic();
    playMusic(g, "wait");
    for (int i = 1; i <= kSaveLineCount; ++i) g.s.saveLines[i] = values[static_cast<std::size_t>(i - 1)];
    playSound(g, "finish");
    // Before the game is rebuilt: a chapter that starts again or the end of
    // the game then has the last word.
    showMessage(g, g.texts[Text::GameLoaded]);
    unpackSaveLines(g);
}

}  // namespace vaskelith
