#include "saving/save_layout.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <type_traits>
#include <variant>
#include <vector>

#include "chapters/chapter_life.h"
#include "chapters/level_loader.h"
#include "combat/experience.h"
#include "exploration/examining.h"
#include "saving/save_text.h"
#include "shell/text.h"
#include "types/type_tables.h"

namespace vaskelith {

// What a save may refer to in the level data built into the program, read
// once: a few kilobytes, so that checking a file builds no second game. The
// rest it is checked against is the content itself.
struct LevelShapes {
    // Every music an area can have playing.
    std::set<std::string> music;
    struct Area {
        int width = 0;
        int height = 0;
        bool inside(int x, int y) const { return x >= 1 && x <= width && y >= 1 && y <= height; }
    };
    // The areas of each chapter, area 1 first.
    Array1<std::vector<Area>, kChapterCount> areas;
};

namespace {

const LevelShapes& levelShapes() {
    static const LevelShapes shapes = [] {
        LevelShapes k;
        for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
            const std::optional<ChapterLoad> load = loadChapter(chapter, builtInContent());
            const ChapterData* data = load ? std::get_if<ChapterData>(&*load) : nullptr;
            if (!data) continue;
            for (const AreaData& area : data->areas) {
                k.music.insert(area.music);
                k.areas[chapter].push_back({area.width, area.height});
            }
        }
        return k;
    }();
    return shapes;
}

int strongestPoison(const Content& content) {
    int strongest = 0;
    for (const EnemyRecord& e : content.enemyTypes) strongest = std::max(strongest, e.poisonStrength);
    for (const TrapRecord& t : content.trapTypes) strongest = std::max(strongest, t.poisonStrength);
    return strongest;
}

int mostAmmo(const Content& content) {
    int most = 0;
    for (const WeaponRecord& w : content.weaponTypes) most = std::max(most, w.capacity);
    for (const SupplyRecord& r : content.supplyTypes) most = std::max(most, r.rounds);
    return most;
}

// Every music the game can have playing: the chapters' own, every area's,
// and the waiting music of a save. None is "none yet".
bool knownMusic(const SaveCheck& c, const std::string& music) {
    if (music.empty() || music == "wait" || c.levels().music.contains(music)) return true;
    for (int chapter = 1; chapter <= kChapterCount; ++chapter)
        if (c.content().chapters[chapter].music == music) return true;
    return false;
}

using Check = std::optional<Text> (*)(const SaveCheck&, const SaveLineEntry&);

// ---- Plain values of the game state ---------------------------------------

template <int GameState::*field>
std::string packNumber(const GameState& s, int) {
    return decimal(s.*field);
}

template <int GameState::*field>
void unpackNumber(GameState& s, int, const std::string& text) {
    s.*field = saveNumber(text);
}

template <int GameState::*field>
constexpr SaveLineEntry numberLine(int line, const char* holds, SaveRange range = {}, Check check = nullptr) {
    return {.firstLine = line,
            .holds = holds,
            .field = field,
            .pack = packNumber<field>,
            .unpack = unpackNumber<field>,
            .range = range,
            .check = check};
}

// Names and music may hold any character; save_text.h says how they are kept.
template <std::string GameState::*field>
std::string packText(const GameState& s, int) {
    return encodeSaveText(s.*field);
}

template <std::string GameState::*field>
void unpackText(GameState& s, int, const std::string& text) {
    s.*field = decodeSaveText(text);
}

template <std::string GameState::*field>
constexpr SaveLineEntry textLine(int line, const char* holds, Check check) {
    return {.firstLine = line,
            .holds = holds,
            .pack = packText<field>,
            .unpack = unpackText<field>,
            .check = check,
            .text = true};
}

template <int Preferences::*field>
std::string packPreference(const Preferences& p) {
    return decimal(p.*field);
}

template <int Preferences::*field>
void unpackPreference(Preferences& p, const std::string& text) {
    p.*field = saveNumber(text);
}

template <int Preferences::*field>
constexpr SaveLineEntry preferenceLine(int line, const char* holds, SaveRange range) {
    return {.firstLine = line,
            .holds = holds,
            .packPreference = packPreference<field>,
            .unpackPreference = unpackPreference<field>,
            .range = range};
}

constexpr SaveLineEntry withCheck(SaveLineEntry entry, Check check) {
    entry.check = check;
    return entry;
}

constexpr SaveLineEntry writtenOnly(SaveLineEntry entry) {
    entry.unpack = nullptr;
    return entry;
}

constexpr SaveLineEntry notWritten(int firstLine, int count) {
    return {.firstLine = firstLine, .count = count, .holds = "(not written)"};
}

constexpr SaveRange atLeastZero(Text message) { return {0, INT_MAX, message}; }

// Counters that only grow in play (enemy ticks, experience at the top level)
// stop here: about 15 years of play, far from overflowing on the next step.
constexpr int kMaxCounter = 1000000000;

// ---- Runs of slots ---------------------------------------------------------

template <class Owner, class Member>
Member memberType(Member Owner::*);
template <auto member>
constexpr int slotCount = decltype(memberType(member))::size();

template <class Record>
concept HasWeight = requires(const Record& r) {
    r.weight;
};

// One number of each slot of a table of the game state (passwords).
template <auto table>
struct SlotNumbers {
    static std::string pack(const GameState& s, int i) { return decimal((s.*table)[i]); }
    static void unpack(GameState& s, int i, const std::string& text) { (s.*table)[i] = saveNumber(text); }
    static constexpr SaveLineEntry lines(int firstLine, const char* holds, SaveRange range) {
        return {.firstLine = firstLine,
                .count = slotCount<table>,
                .holds = holds,
                .pack = pack,
                .unpack = unpack,
                .range = range};
    }
};

// One number field of each slot (a weapon's ammunition, its grade).
template <auto slots, auto member>
struct SlotFields {
    static std::string pack(const GameState& s, int i) { return decimal((s.*slots)[i].*member); }
    static void unpack(GameState& s, int i, const std::string& text) { (s.*slots)[i].*member = saveNumber(text); }
    static constexpr SaveLineEntry lines(int firstLine, const char* holds, SaveRange range) {
        return {.firstLine = firstLine,
                .count = slotCount<slots>,
                .holds = holds,
                .pack = pack,
                .unpack = unpack,
                .range = range};
    }
};

// A carried slot is saved as the row of its type table it was copied from
// (0 for an empty slot) and comes back as a fresh copy of that row; the line
// of the slot in hand must name one of the filled slots.
template <auto slots, auto types, auto typeNumber, int GameState::*inHand>
struct CarriedSlots {
    static std::string pack(const GameState& s, int i) { return decimal((s.*slots)[i].*typeNumber); }
    static void unpack(GameState& s, int i, const std::string& text) {
        const int type = saveNumber(text);
        if (type <= 0) return;  // the slot stays as the reset left it, empty
        auto& slot = (s.*slots)[i];
        slot = (s.content().*types)[type];
        // `load` is not trusted from the file: it is the sum of what is carried.
        if constexpr (HasWeight<std::remove_cvref_t<decltype(slot)>>) s.load += slot.weight;
    }
    static std::optional<Text> check(const SaveCheck& c, const SaveLineEntry& self) {
        const auto& rows = c.content().*types;
        for (int k = 1; k <= self.count; ++k) {
            const int type = c.number(self, k);
            if (type == 0) continue;
            if (type < 0 || type > rows.size() || rows[type].name.empty()) return Text::SaveWrongItemKind;
        }
        const int hand = c.number(inHand);
        if (hand < 0 || hand > self.count) return Text::SaveWrongItemInHand;
        if (hand > 0 && c.number(self, hand) == 0) return Text::SaveWrongItemInHand;
        return std::nullopt;
    }
    static constexpr SaveLineEntry lines(int firstLine, const char* holds) {
        return {.firstLine = firstLine,
                .count = slotCount<slots>,
                .holds = holds,
                .pack = pack,
                .unpack = unpack,
                .check = check};
    }
};

using CarriedWeapons = CarriedSlots<&GameState::weaponSlots, &Content::weaponTypes,
                                    &WeaponRecord::typeNumber, &GameState::weaponSlot>;
using CarriedArmor = CarriedSlots<&GameState::armorSlots, &Content::armorTypes,
                                  &ArmorRecord::typeNumber, &GameState::armorSlot>;
using CarriedSupplies = CarriedSlots<&GameState::supplySlots, &Content::supplyTypes,
                                     &SupplyRecord::typeNumber, &GameState::supplySlot>;
using CarriedTools = CarriedSlots<&GameState::toolSlots, &Content::toolTypes,
                                  &ToolRecord::keyNumber, &GameState::toolSlot>;
using WeaponAmmo = SlotFields<&GameState::weaponSlots, &WeaponRecord::ammo>;
using WeaponGrades = SlotFields<&GameState::weaponSlots, &WeaponRecord::grade>;
using Passwords = SlotNumbers<&GameState::passwords>;

// ---- The change log --------------------------------------------------------

// A change record as the nine digits 1 AA K XX YY E, read back by position;
// a free record is 100000000.
std::string packChange(const GameState& s, int r) {
    const ChangeRecord& c = s.changeLog[r];
    const double packed =
        100000000.0 + c.areaIndex * 1000000.0 + c.changeKind * 100000.0 + c.x * 1000.0 + c.y * 10.0 + c.enemyNumber;
    return decimal(static_cast<int>(packed));
}

int digits(const std::string& text, std::size_t first, std::size_t count) {
    if (text.size() < first + count) return 0;
    return saveNumber(text.substr(first, count));
}

ChangeRecord changeFromText(const std::string& text) {
    ChangeRecord c;
    c.areaIndex = digits(text, 1, 2);
    c.changeKind = digits(text, 3, 1);
    c.x = digits(text, 4, 2);
    c.y = digits(text, 6, 2);
    c.enemyNumber = digits(text, 8, 1);
    return c;
}

void unpackChange(GameState& s, int r, const std::string& text) { s.changeLog[r] = changeFromText(text); }

std::optional<Text> checkChanges(const SaveCheck& c, const SaveLineEntry& self) {
    for (int k = 1; k <= self.count; ++k) {
        const std::string& text = c.text(self, k);
        if (text.empty()) continue;
        if (text.size() != 9 || text.find_first_not_of("0123456789") != std::string::npos || text[0] != '1')
            return Text::SaveWrongChanges;
        const ChangeRecord r = changeFromText(text);
        if (r.areaIndex == 0) {
            if (text != "100000000") return Text::SaveWrongChanges;
            continue;
        }
        if (r.areaIndex > kAreaCount || r.changeKind < 1 || r.changeKind > 8 || r.x < 1 || r.x > kMapSize || r.y < 1 ||
            r.y > kMapSize)
            return Text::SaveWrongChanges;
        const bool body = r.changeKind == kBodyLeft || r.changeKind == kBodySearched;
        if (body ? (r.enemyNumber < 1 || r.enemyNumber > kRecordableEnemies) : r.enemyNumber != 0)
            return Text::SaveWrongChanges;
    }
    return std::nullopt;
}

// The change log is stored in two runs of lines.
constexpr int kFirstChangeRun = 50;

constexpr SaveLineEntry changeLines(int firstLine, int firstRecord, int count) {
    return {.firstLine = firstLine,
            .count = count,
            .holds = "changeLog",
            .firstIndex = firstRecord,
            .pack = packChange,
            .unpack = unpackChange,
            .check = checkChanges};
}

// ---- Where the game stands -------------------------------------------------

// A game in progress names chapter 1..kChapterCount; a completed game is
// saved with the chapter after the last one, and only that one.
std::optional<Text> checkChapter(const SaveCheck& c, const SaveLineEntry& self) {
    const int chapter = c.number(self, 1);
    const bool finishedGame = c.number(&GameState::gameCompleted) != 0 && chapter == kChapterCount + 1;
    if (!finishedGame && (chapter < 1 || chapter > kChapterCount)) return Text::SaveWrongChapter;
    return std::nullopt;
}

// Where the player stands must exist in the chapter's level data. Only a game
// in progress goes back to it; a completed one ends or restarts its chapter.
// The chapter has been checked before.
std::optional<Text> checkArea(const SaveCheck& c, const SaveLineEntry& self) {
    if (c.number(&GameState::gameCompleted) != 0) return std::nullopt;
    const int areaIndex = c.number(self, 1);
    const std::vector<LevelShapes::Area>& areas = c.levels().areas[c.number(&GameState::currentChapter)];
    if (areaIndex < 1 || static_cast<std::size_t>(areaIndex) > areas.size()) return Text::SaveWrongArea;
    const LevelShapes::Area& area = areas[static_cast<std::size_t>(areaIndex - 1)];
    if (!area.inside(c.number(&GameState::playerX), c.number(&GameState::playerY))) return Text::SaveWrongPosition;
    return std::nullopt;
}

// ---- The character ---------------------------------------------------------

// The level has been checked before.
std::optional<Text> checkHitPoints(const SaveCheck& c, const SaveLineEntry& self) {
    const int hitPoints = c.number(self, 1);
    if (hitPoints < 1 || hitPoints > maxHitPointsFor(c.number(&GameState::level))) return Text::SaveWrongHitPoints;
    return std::nullopt;
}

// Below the top level, experience never reaches the next level's need.
std::optional<Text> checkExperience(const SaveCheck& c, const SaveLineEntry& self) {
    const int level = c.number(&GameState::level);
    const int limit = level < kHighestLevel ? experienceToNextFor(level) - 1 : kMaxCounter;
    if (c.number(self, 1) > limit) return Text::SaveWrongExperience;
    return std::nullopt;
}

// Poison is set to the strength of what poisoned the player, never summed.
std::optional<Text> checkPoison(const SaveCheck& c, const SaveLineEntry& self) {
    if (c.number(self, 1) > strongestPoison(c.content())) return Text::SaveWrongExperience;
    return std::nullopt;
}

// Ammunition is a weapon's own load or a clip's rounds, never summed.
std::optional<Text> checkAmmo(const SaveCheck& c, const SaveLineEntry& self) {
    for (int k = 1; k <= self.count; ++k)
        if (c.number(self, k) > mostAmmo(c.content())) return Text::SaveWrongAmmunition;
    return std::nullopt;
}

std::optional<Text> checkPasswords(const SaveCheck& c, const SaveLineEntry& self) {
    for (int k = 1; k <= self.count; ++k) {
        const int password = c.number(self, k);
        if (password != 0 && (password < kLowestPassword || password > kHighestPassword))
            return Text::SaveWrongPassword;
    }
    return std::nullopt;
}

std::optional<Text> checkName(const SaveCheck& c, const SaveLineEntry& self) {
    const std::string& stored = c.text(self, 1);
    if (stored.size() > kMaxSaveTextBytes || decodeSaveText(stored).size() > kMaxNameBytes) return Text::SaveWrongName;
    return std::nullopt;
}

// The name becomes part of a path when the music plays: only a known one.
std::optional<Text> checkMusic(const SaveCheck& c, const SaveLineEntry& self) {
    const std::string& stored = c.text(self, 1);
    if (stored.size() > kMaxSaveTextBytes || !knownMusic(c, decodeSaveText(stored)))
        return Text::SaveWrongMusic;
    return std::nullopt;
}

// ---- The layout ------------------------------------------------------------

constexpr SaveLineEntry checkedWithPrevious(SaveLineEntry entry) {
    entry.checkedWithPrevious = true;
    return entry;
}

// The number of every line is written here and nowhere else. A line's
// number is the key it is stored under in every saved game of this layout:
// moving one is a new layout (see save_layout.h). The order of the entries
// is the order of the checks, and so which fault a load names.
constexpr SaveLineEntry kLayout[] = {
    numberLine<&GameState::currentChapter>(2, "currentChapter", {}, checkChapter),
    numberLine<&GameState::gameCompleted>(18, "gameCompleted", {0, 1, Text::SaveWrongCompleted}),
    numberLine<&GameState::difficulty>(19, "difficulty", {-1, 1, Text::SaveWrongDifficulty}),
    numberLine<&GameState::level>(16, "level", {1, kHighestLevel, Text::SaveWrongLevel}),
    numberLine<&GameState::hitPoints>(4, "hitPoints", {}, checkHitPoints),
    numberLine<&GameState::experience>(17, "experience", atLeastZero(Text::SaveWrongExperience), checkExperience),
    numberLine<&GameState::poison>(5, "poison", atLeastZero(Text::SaveWrongExperience), checkPoison),
    numberLine<&GameState::enemyTicks>(3, "enemyTicks", {0, kMaxCounter, Text::SaveWrongTime}),
    textLine<&GameState::playerName>(1, "playerName", checkName),
    textLine<&GameState::currentMusic>(15, "currentMusic", checkMusic),
    preferenceLine<&Preferences::musicOff>(191, "musicOff", {0, 1, Text::SaveWrongSetting}),
    preferenceLine<&Preferences::instantInfoOff>(192, "instantInfoOff", {0, 1, Text::SaveWrongSetting}),
    numberLine<&GameState::selectedCategory>(7, "selectedCategory", {0, 4, Text::SaveWrongCategory}),
    // Each run of carried slots also checks the line of its slot in hand.
    CarriedWeapons::lines(21, "weaponSlots typeNumber"),
    CarriedArmor::lines(31, "armorSlots typeNumber"),
    CarriedSupplies::lines(41, "supplySlots typeNumber"),
    CarriedTools::lines(61, "toolSlots keyNumber"),
    withCheck(WeaponAmmo::lines(81, "weaponSlots ammo", atLeastZero(Text::SaveWrongAmmunition)), checkAmmo),
    checkedWithPrevious(WeaponGrades::lines(151, "weaponSlots grade", {0, 4, Text::SaveWrongGrade})),
    checkedWithPrevious(
        withCheck(Passwords::lines(91, "passwords", atLeastZero(Text::SaveWrongPassword)), checkPasswords)),
    changeLines(101, 1, kFirstChangeRun),
    changeLines(161, kFirstChangeRun + 1, kChangeLogSize - kFirstChangeRun),
    // Last: it reads the chapter's level data, and only for a game in progress.
    numberLine<&GameState::currentAreaIndex>(14, "currentAreaIndex", {}, checkArea),

    // Checked with the entries above (the slots in hand with their runs, the
    // position with the area), or never read back.
    writtenOnly(numberLine<&GameState::load>(6, "load")),
    numberLine<&GameState::weaponSlot>(8, "weaponSlot"),
    numberLine<&GameState::supplySlot>(9, "supplySlot"),
    numberLine<&GameState::armorSlot>(10, "armorSlot"),
    numberLine<&GameState::toolSlot>(11, "toolSlot"),
    numberLine<&GameState::playerX>(12, "playerX"),
    numberLine<&GameState::playerY>(13, "playerY"),
    notWritten(20, 1),
    notWritten(193, kSaveLineCount - 192),
};

}  // namespace

int SaveCheck::number(const SaveLineEntry& entry, int k) const { return saveNumber(text(entry, k)); }

const std::string& SaveCheck::text(const SaveLineEntry& entry, int k) const { return lines_[entry.firstLine + k - 1]; }

int SaveCheck::number(int GameState::*field) const {
    for (const SaveLineEntry& entry : kLayout)
        if (entry.field == field) return number(entry, 1);
    std::fprintf(stderr, "vaskelith: a save check reads a field that no save line holds\n");
    std::abort();
}

std::span<const SaveLineEntry> saveLayout() { return kLayout; }

void packSaveLayout(const GameState& s, const Preferences& p, SaveLines& lines) {
    for (const SaveLineEntry& entry : kLayout) {
        if (entry.packPreference) lines[entry.firstLine] = entry.packPreference(p);
        if (entry.pack)
            for (int k = 0; k < entry.count; ++k) lines[entry.firstLine + k] = entry.pack(s, entry.firstIndex + k);
    }
}

void unpackSaveLayout(GameState& s, Preferences& p, const SaveLines& lines) {
    for (const SaveLineEntry& entry : kLayout) {
        if (entry.unpackPreference) entry.unpackPreference(p, lines[entry.firstLine]);
        if (entry.unpack)
            for (int k = 0; k < entry.count; ++k) entry.unpack(s, entry.firstIndex + k, lines[entry.firstLine + k]);
    }
}

bool isSavedLine(int line) {
    for (const SaveLineEntry& entry : kLayout)
        if (line >= entry.firstLine && line <= entry.lastLine()) return entry.written();
    return false;
}

std::size_t maxSaveLinesBytes() {
    std::size_t bytes = 0;
    for (const SaveLineEntry& entry : kLayout)
        if (entry.written())
            for (int k = 0; k < entry.count; ++k)
                bytes += decimal(entry.firstLine + k).size() + 1 +
                         (entry.text ? kMaxSaveTextBytes : kMaxSaveNumberBytes) + 2;
    return bytes;
}

std::optional<std::string> checkSaveLayout(const SaveLines& lines, const Texts& texts, const Content& content) {
    const SaveCheck c(lines, content, levelShapes());
    const std::span<const SaveLineEntry> layout = kLayout;
    for (std::size_t first = 0; first < layout.size();) {
        std::size_t end = first + 1;
        while (end < layout.size() && layout[end].checkedWithPrevious) ++end;
        const std::span<const SaveLineEntry> together = layout.subspan(first, end - first);
        for (int k = 1; k <= together.front().count; ++k)
            for (const SaveLineEntry& entry : together) {
                if (!entry.range.message) continue;
                const int value = c.number(entry, k);
                if (value < entry.range.min || value > entry.range.max) return texts[*entry.range.message];
            }
        for (const SaveLineEntry& entry : together)
            if (entry.check)
                if (const std::optional<Text> wrong = entry.check(c, entry)) return texts[*wrong];
        first = end;
    }
    return std::nullopt;
}

}  // namespace vaskelith
