#include "saving/save_load.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chapters/chapter_life.h"
#include "chapters/level_data.h"
#include "combat/experience.h"
#include "exploration/exits.h"
#include "platform/files.h"
#include "saving/save_text.h"
#include "saving/settings.h"
#include "saving/store.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "sound/sound.h"
#include "types/type_tables.h"
#include "world/resets.h"

namespace vaskelith {

namespace {
const char* const kSection = "GAME";

// Packed change record: 1 AA K XX YY E as a nine-digit number.
std::string packChange(const ChangeRecord& c) {
    const double packed =
        100000000.0 + c.areaIndex * 1000000.0 + c.changeKind * 100000.0 + c.x * 1000.0 + c.y * 10.0 + c.enemyNumber;
    return decimal(static_cast<int>(packed));
}

int digits(const std::string& text, std::size_t first, std::size_t count) {
    if (text.size() < first + count) return 0;
    return saveNumber(text.substr(first, count));
}

ChangeRecord unpackChange(const std::string& text) {
    ChangeRecord c;
    c.areaIndex = digits(text, 1, 2);
    c.changeKind = digits(text, 3, 1);
    c.x = digits(text, 4, 2);
    c.y = digits(text, 6, 2);
    c.enemyNumber = digits(text, 8, 1);
    return c;
}

int changeLine(int record) { return record <= 50 ? 100 + record : 160 + (record - 50); }

bool refusedInCombatZone(Game& g, const char* message) {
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

void writeSaveFile(Game& g, const std::string& fileName) {
    const std::string password = storePassword(g.platform);
    playMusic(g, "wait");
    changeStorePassword(g.platform, fileName, password, password);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 1; i <= kSaveLineCount; ++i) pairs.emplace_back(decimal(i), g.s.saveLines[i]);
    if (writeStoreKeys(g.platform, fileName, password, kSection, pairs)) {
        playSound(g, "save");
        // The words matter after a file dialog: coming back to the game the
        // player hears which file now holds it.
        showMessage(g, "游戏已保存：" + std::filesystem::path(fileName).stem().string());
    } else {
        // Telling the player is the point: a save that silently failed is a
        // lost game later.
        playSound(g, "error");
        showMessage(g, "游戏没有保存成功：无法写入这个文件。");
    }
    g.platform.setEnabled(Control::ActionList, true);
    g.platform.setFocus(Control::ActionList);
}

// Why the lines of a saved game cannot be loaded; nothing when they can.
std::optional<std::string> checkSaveLines(const Array1<std::string, kSaveLineCount>& lines) {
    // A scratch world holds the tables and level data the lines refer to,
    // so that nothing of the running game is touched by the check.
    std::unique_ptr<GameState> world = createGameState();
    fillTypeTables(*world);
    const GameState& types = *world;
    auto number = [&](int line) { return saveNumber(lines[line]); };
    const int chapter = number(2);
    const int completed = number(18);
    const bool finishedGame = completed != 0 && chapter > kChapterCount;
    if (!finishedGame && (chapter < 1 || chapter > kChapterCount)) return "章节不对";
    if (completed != 0 && completed != 1) return "通关标记不对";
    if (number(19) < -1 || number(19) > 1) return "难度不对";
    if (number(16) < 1 || number(16) > 99) return "等级不对";
    if (number(17) < 0 || number(5) < 0) return "经验值或中毒值不对";
    if (number(191) < 0 || number(191) > 1 || number(192) < 0 || number(192) > 1) return "设置不对";
    if (number(7) < 0 || number(7) > 4) return "物品类别不对";

    struct SlotKind {
        int firstLine, count, slotLine;
        int (*rowFilled)(const GameState&, int);
    };
    const SlotKind kinds[] = {
        {21, 10, 8, [](const GameState& s, int t) { return static_cast<int>(!s.weaponTypes[t].name.empty()); }},
        {31, 10, 10, [](const GameState& s, int t) { return static_cast<int>(!s.armorTypes[t].name.empty()); }},
        {41, 20, 9, [](const GameState& s, int t) { return static_cast<int>(!s.supplyTypes[t].name.empty()); }},
        {61, 20, 11, [](const GameState& s, int t) { return static_cast<int>(!s.toolTypes[t].name.empty()); }},
    };
    const int tableSizes[] = {50, 50, 50, 100};
    for (int k = 0; k < 4; ++k) {
        const SlotKind& kind = kinds[k];
        for (int i = 0; i < kind.count; ++i) {
            const int type = number(kind.firstLine + i);
            if (type == 0) continue;
            if (type < 0 || type > tableSizes[k] || !kind.rowFilled(types, type)) return "物品种类不对";
        }
        const int inHand = number(kind.slotLine);
        if (inHand < 0 || inHand > kind.count) return "手中物品不对";
        if (inHand > 0 && number(kind.firstLine + inHand - 1) == 0) return "手中物品不对";
    }
    for (int i = 1; i <= 10; ++i) {
        if (number(80 + i) < 0) return "弹药不对";
        if (number(150 + i) < 0 || number(150 + i) > 4) return "兵器等级不对";
        if (number(90 + i) < 0) return "密码不对";
    }
    for (int r = 1; r <= kChangeLogSize; ++r) {
        const std::string& text = lines[changeLine(r)];
        if (text.empty()) continue;
        if (text.size() != 9 || text.find_first_not_of("0123456789") != std::string::npos || text[0] != '1')
            return "变化记录不对";
        const ChangeRecord c = unpackChange(text);
        if (c.areaIndex == 0) {
            if (text != "100000000") return "变化记录不对";
            continue;
        }
        if (c.areaIndex > kAreaCount || c.changeKind < 1 || c.changeKind > 8 || c.x < 1 || c.x > kMapSize || c.y < 1 ||
            c.y > kMapSize)
            return "变化记录不对";
        const bool body = c.changeKind == kBodyLeft || c.changeKind == kBodySearched;
        if (body ? (c.enemyNumber < 1 || c.enemyNumber > kEnemySlots) : c.enemyNumber != 0) return "变化记录不对";
    }
    if (finishedGame || completed != 0) return std::nullopt;  // the chapter restarts or the game is over

    // Where the player stands must exist in the chapter's level data.
    const int areaIndex = number(14);
    if (areaIndex < 1 || areaIndex > kAreaCount) return "区域不对";
    fillChapterAreas(*world, chapter);
    const AreaRecord& area = world->areas[areaIndex];
    if (area.name.empty()) return "区域不对";
    if (!area.inside(number(12), number(13))) return "位置不对";
    return std::nullopt;
}
}  // namespace

void packSaveLines(Game& g) {
    GameState& s = g.s;
    Array1<std::string, kSaveLineCount>& line = s.saveLines;
    line[1] = encodeSaveText(s.playerName);
    line[2] = decimal(s.currentChapter);
    line[3] = decimal(s.enemyTicks);
    line[4] = decimal(s.hitPoints);
    line[5] = decimal(s.poison);
    line[6] = decimal(s.load);
    line[7] = decimal(s.selectedCategory);
    line[8] = decimal(s.weaponSlot);
    line[9] = decimal(s.supplySlot);
    line[10] = decimal(s.armorSlot);
    line[11] = decimal(s.toolSlot);
    line[12] = decimal(s.playerX);
    line[13] = decimal(s.playerY);
    line[14] = decimal(s.currentAreaIndex);
    line[15] = encodeSaveText(s.currentMusic);
    line[16] = decimal(s.level);
    line[17] = decimal(s.experience);
    line[18] = decimal(s.gameCompleted);
    line[19] = decimal(s.difficulty);
    for (int i = 1; i <= 10; ++i) {
        line[20 + i] = decimal(s.weaponSlots[i].typeNumber);
        line[30 + i] = decimal(s.armorSlots[i].typeNumber);
        line[80 + i] = decimal(s.weaponSlots[i].ammo);
        line[90 + i] = decimal(s.passwords[i]);
        line[150 + i] = decimal(s.weaponSlots[i].grade);
    }
    for (int i = 1; i <= 20; ++i) {
        line[40 + i] = decimal(s.supplySlots[i].typeNumber);
        line[60 + i] = decimal(s.toolSlots[i].keyNumber);
    }
    for (int r = 1; r <= kChangeLogSize; ++r) line[changeLine(r)] = packChange(s.changeLog[r]);
    line[191] = decimal(s.musicOff);
    line[192] = decimal(s.instantInfoOff);
}

void unpackSaveLines(Game& g) {
    GameState& s = g.s;
    const Array1<std::string, kSaveLineCount>& line = s.saveLines;
    auto number = [&](int i) { return saveNumber(line[i]); };
    fillTypeTables(s);
    s.playerName = decodeSaveText(line[1]);
    fillChapterTable(s);
    s.currentChapter = number(2);
    s.enemyTicks = number(3);
    s.hitPoints = number(4);
    s.poison = number(5);
    s.load = number(6);
    s.selectedCategory = number(7);
    s.weaponSlot = number(8);
    s.supplySlot = number(9);
    s.armorSlot = number(10);
    s.toolSlot = number(11);
    s.playerX = number(12);
    s.playerY = number(13);
    s.currentAreaIndex = number(14);
    s.currentMusic = decodeSaveText(line[15]);
    s.level = number(16);
    s.experience = number(17);
    s.gameCompleted = number(18);
    s.difficulty = number(19);
    s.musicOff = number(191);
    s.instantInfoOff = number(192);
    g.platform.setMenuChecked(MenuItem::GameMusic, s.musicOff == 0);
    g.platform.setMenuChecked(MenuItem::InstantInfo, s.instantInfoOff == 0);

    s.load = 0;
    for (int i = 1; i <= 10; ++i)
        if (number(20 + i) > 0) {
            s.weaponSlots[i] = s.weaponTypes[number(20 + i)];
            s.load += s.weaponSlots[i].weight;
        }
    for (int i = 1; i <= 10; ++i)
        if (number(30 + i) > 0) {
            s.armorSlots[i] = s.armorTypes[number(30 + i)];
            s.load += s.armorSlots[i].weight;
        }
    for (int i = 1; i <= 20; ++i)
        if (number(40 + i) > 0) {
            s.supplySlots[i] = s.supplyTypes[number(40 + i)];
            s.load += s.supplySlots[i].weight;
        }
    for (int i = 1; i <= 20; ++i)
        if (number(60 + i) > 0) s.toolSlots[i] = s.toolTypes[number(60 + i)];

    for (int r = 1; r <= kChangeLogSize; ++r) s.changeLog[r] = unpackChange(line[changeLine(r)]);
    for (int i = 1; i <= 10; ++i) s.weaponSlots[i].ammo = number(80 + i);
    for (int i = 1; i <= 10; ++i) s.passwords[i] = number(90 + i);
    for (int i = 1; i <= 10; ++i) s.weaponSlots[i].grade = number(150 + i);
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
    if (refusedInCombatZone(g, "这里是战斗区，不能保存游戏！")) return;
    if (g.fileDialog.fileName.empty()) {
        saveGameAs(g);
        return;
    }
    g.platform.setEnabled(Control::ActionList, false);
    packSaveLines(g);
    g.fileDialog.save = true;
    g.fileDialog.initialDirectory = saveDirectory(g).string();
    g.fileDialog.defaultExtension = "scfg";
    writeSaveFile(g, g.fileDialog.fileName);
}

void saveGameAs(Game& g) {
    if (refusedInCombatZone(g, "这里是战斗区，不能保存游戏！")) return;
    g.platform.setEnabled(Control::ActionList, false);
    packSaveLines(g);
    g.fileDialog.title = "保存游戏记录";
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
    g.fileDialog.fileName = *chosen;
    writeSaveFile(g, *chosen);
}

void loadGame(Game& g) {
    if (refusedInCombatZone(g, "这里是战斗区，不能读取游戏！")) return;
    g.fileDialog.title = "读取游戏记录";
    g.fileDialog.save = false;
    g.fileDialog.initialDirectory = saveDirectory(g).string();
    g.fileDialog.filter = "配置文件(*.scfg)|*.scfg";
    const std::optional<std::string> chosen = g.platform.fileDialog(g.fileDialog);
    // The running game is kept until the chosen file has been read and found
    // sound; only then is it replaced.
    if (!chosen) {
        tellCancelled(g);
        return;
    }
    g.fileDialog.fileName = *chosen;

    std::vector<std::string> keys;
    for (int i = 1; i <= kSaveLineCount; ++i) keys.push_back(decimal(i));
    std::vector<std::string> values;
    const std::string password = storePassword(g.platform);
    const bool opened = readStoreKeys(g.platform, *chosen, password, kSection, keys, values);
    std::optional<std::string> problem;
    if (!opened) {
        problem = "无法读取这个存档：文件已损坏，或者不是本游戏的存档。";
    } else if (std::all_of(values.begin(), values.end(), [](const std::string& v) { return v.empty(); })) {
        problem = "这个文件里没有游戏记录。";
    } else {
        Array1<std::string, kSaveLineCount> lines;
        for (int i = 1; i <= kSaveLineCount; ++i) lines[i] = values[static_cast<std::size_t>(i - 1)];
        if (std::optional<std::string> wrong = checkSaveLines(lines))
            problem = "这个存档的内容有误（" + *wrong + "），无法读取。";
    }
    if (problem) {
        playSound(g, "error");
        showMessage(g, *problem);
        return;
    }

    resetGame(g.s);
    g.platform.stopMusic();
    playMusic(g, "wait");
    for (int i = 1; i <= kSaveLineCount; ++i) g.s.saveLines[i] = values[static_cast<std::size_t>(i - 1)];
    playSound(g, "finish");
    // Before the game is rebuilt: a chapter that starts again or the end of
    // the game then has the last word.
    showMessage(g, "游戏已读取");
    unpackSaveLines(g);
}

}  // namespace vaskelith
