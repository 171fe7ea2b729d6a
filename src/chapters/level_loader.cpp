/*
 * Reads a chapter's level text into ChapterData and writes that data into the game's area table.
 * The Parser takes the text line by line: a "chapter N" line, then for each "area N" its fields, a
 * map with one character per cell, and sections that define each map symbol or place enemies. Each
 * area is checked as a whole when the next one begins: every symbol is matched to its definition,
 * and cells, hazards and switches are placed. Exits are resolved only after all areas are read,
 * because a landing cell may lie in a later area. The first error stops parsing and carries the
 * file and line.
 */
#include "chapters/level_loader.h"

#include <array>
#include <charconv>
#include <map>
#include <utility>

#include "sound/sound.h"
#include "sound/sound_names.h"
#include "world/embedded_data.h"
#include "world/game_state.h"

namespace vaskelith {

// Gives "file:line: message", or "file: message" when the line is 0, as for errors about the whole
// file.
std::string LevelError::text() const {
    return file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message;
}

namespace {

// The whole token must be the number. "12a" stops short of the end and is rejected, as is an empty
// token or a value that does not fit in an int.
std::optional<int> parseInt(const std::string& token) {
    int value = 0;
    const char* end = token.data() + token.size();
    const auto result = std::from_chars(token.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

// "X,Y"
std::optional<std::pair<int, int>> parseCell(const std::string& token) {
    // Only the first comma splits: "3,4" gives (3,4), while "3,4,5" fails because "4,5" is not a
    // whole number.
    const auto comma = token.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto x = parseInt(token.substr(0, comma));
    const auto y = parseInt(token.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return std::make_pair(*x, *y);
}

// Tokens are split on spaces, tabs and carriage returns. A '#' ends the line only where a token
// would begin, so a '#' inside a token stays part of it.
std::vector<std::string> tokenize(std::string_view line) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        if (line[i] == '#') break;  // the rest of the line is a comment
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        tokens.emplace_back(line.substr(i, j - i));
        i = j;
    }
    return tokens;
}

// A number picks the row of that number only if the row exists and has a name; a numeric token
// never falls back to a name search. Otherwise the first row from 1 with that name is used. 0
// means not found.
template <typename Table>
int findRow(const Table& table, const std::string& token) {
    if (const auto number = parseInt(token))
        return Table::inRange(*number) && !table[*number].name.empty() ? *number : 0;
    for (int row = 1; row <= Table::size(); ++row)
        if (table[row].name == token) return row;
    return 0;
}

std::string quoted(char symbol) { return std::string("'") + symbol + "'"; }

std::string cellText(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

enum class Role { Obstacle, Exit, Container, Item, Hazard, Switch };

// A target written either as a map symbol or as "X,Y".
struct Target {
    char symbol = 0;
    int x = 0;
    int y = 0;
};

// Everything one map symbol's line defines; which fields count depends on role.
struct SymbolDef {
    int line = 0;
    Role role = Role::Obstacle;
    // The cell contents copied onto every map cell showing this symbol.
    MapCell roles;
    // exits
    int exitArea = 0;
    Target exitTarget;
    // hazards
    int hazardType = 0;
    // False for "noslot": the hazard marks its cell but gets no trap record.
    bool hazardSlot = true;
    // 0 means the slot is the marker's own cell, since map coordinates start at 1.
    int slotX = 0;
    int slotY = 0;
    // switches
    int switchType = 0;
    Target switchTarget;
};

// The area being read, kept whole until finishArea checks its map against its definitions.
struct AreaDraft {
    int line = 0;  // of "area N"
    AreaData data;
    std::map<std::string, int> fieldLines;
    int mapLine = 0;
    std::vector<std::string> rows;  // top row (Y = height) first
    std::vector<int> rowLines;
    std::map<char, SymbolDef> symbols;
    std::vector<char> symbolOrder;
    std::vector<int> enemyLines;
};

// An exit waiting for all areas to be read before its landing cell can be found.
struct PendingExit {
    std::size_t area = 0;  // index into the chapter's areas
    // Indexes into that area's cells list, one for each map cell showing the exit's symbol.
    std::vector<std::size_t> cells;
    int line = 0;
    int destination = 0;
    Target target;
};

// All eight must be given before the first section; environment is optional and is not among them.
const std::array<const char*, 8> kAreaFields = {"name",       "width", "height",     "soundSet",
                                                "combatZone", "music", "floorSound", "stepTime"};
const std::array<const char*, 8> kSections = {"map",   "obstacles", "exits",    "containers",
                                              "items", "hazards",   "switches", "enemies"};

// Holds the state of one parse. run is its only entry point and is called once.
class Parser {
public:
    Parser(std::string_view file, std::string_view text, const Content& types)
        : file_(file), text_(text), types_(types) {}

    ChapterLoad run() {
        // The last area has no following "area" line to close it, so finishArea runs here before
        // the exits are resolved.
        if (!parseLines() || !finishArea() || !resolveExits()) return *error_;
        if (data_.chapter == 0) return LevelError{file_, 0, "the file has no \"chapter N\" line"};
        if (data_.areas.empty()) return LevelError{file_, 0, "the chapter has no areas"};
        data_.file = file_;
        return std::move(data_);
    }

private:
    // Keeps only the first error; it always returns false so callers can return it directly.
    bool fail(int line, std::string message) {
        if (!error_) error_ = LevelError{file_, line, std::move(message)};
        return false;
    }

    // Lines are numbered from 1, and blank or comment-only lines still count, so errors point at
    // the right line. The loop runs while start equals the size so that a last line without a
    // newline is still read.
    bool parseLines() {
        std::size_t start = 0;
        int number = 0;
        while (start <= text_.size()) {
            const std::size_t end = text_.find('\n', start);
            const std::string_view raw =
                text_.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            ++number;
            const std::vector<std::string> tokens = tokenize(raw);
            if (!tokens.empty() && !parseLine(number, tokens)) return false;
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        // A short map in an earlier area is already caught, because the next "area" line would be
        // read as a bad map row. Only the last area needs this check.
        if (draft_ && draft_->mapLine > 0 && static_cast<int>(draft_->rows.size()) < draft_->data.height)
            return fail(draft_->mapLine, "the map has " + std::to_string(draft_->rows.size()) + " rows, the area is " +
                                             std::to_string(draft_->data.height) + " high");
        return true;
    }

    bool parseLine(int line, const std::vector<std::string>& t) {
        // Map rows are taken as they come until the map is complete.
        if (section_ == "map" && static_cast<int>(draft_->rows.size()) < draft_->data.height) return mapRow(line, t);

        const std::string& word = t[0];
        if (word == "chapter") {
            if (data_.chapter != 0) return fail(line, "\"chapter\" given twice");
            // N must be a whole number from 1.
            if (t.size() != 2 || !parseInt(t[1]) || *parseInt(t[1]) < 1)
                return fail(line, "expected \"chapter N\" with N a chapter number");
            data_.chapter = *parseInt(t[1]);
            return true;
        }
        if (data_.chapter == 0) return fail(line, "the file must begin with \"chapter N\"");
        if (word == "area") return startArea(line, t);
        if (!draft_) return fail(line, "unknown key \"" + word + "\" before the first area");
        if (t.size() == 1 && isSection(word)) return startSection(line, word);
        // Before any section starts, each line is an area field.
        if (section_.empty()) return areaField(line, t);
        if (section_ == "map")
            return fail(line, "the map is complete; expected a section name, found \"" + word + "\"");
        if (section_ == "enemies") return enemyLine(line, t);
        return symbolLine(line, t);
    }

    static bool isSection(const std::string& word) {
        for (const char* s : kSections)
            if (word == s) return true;
        return false;
    }

    // Closes the previous area first, so its errors come before any error on this line.
    bool startArea(int line, const std::vector<std::string>& t) {
        if (!finishArea()) return false;
        // Areas must be numbered in order: after two areas only "area 3" is accepted.
        const int expected = static_cast<int>(data_.areas.size()) + 1;
        if (t.size() != 2 || !parseInt(t[1])) return fail(line, "expected \"area N\"");
        if (*parseInt(t[1]) != expected)
            return fail(line, "areas are numbered 1, 2, 3 … without gaps: expected area " + std::to_string(expected) +
                                  ", found area " + t[1]);
        if (expected > kAreaCount) return fail(line, "a chapter has at most " + std::to_string(kAreaCount) + " areas");
        draft_ = AreaDraft{};
        draft_->line = line;
        draft_->data.line = line;
        section_.clear();
        seenSections_.clear();
        return true;
    }

    // Each field is given once with one value. name, music and environment take text; the rest
    // take whole numbers with their own ranges.
    bool areaField(int line, const std::vector<std::string>& t) {
        const std::string& key = t[0];
        bool known = key == "environment";
        for (const char* f : kAreaFields) known = known || key == f;
        if (!known)
            return fail(line, "unknown key \"" + key +
                                  "\" (area fields: name width height soundSet combatZone music floorSound stepTime "
                                  "environment; then the sections map obstacles exits containers items hazards "
                                  "switches enemies)");
        if (t.size() != 2) return fail(line, "\"" + key + "\" takes one value");
        if (draft_->fieldLines.count(key)) return fail(line, "\"" + key + "\" given twice");
        draft_->fieldLines[key] = line;
        AreaData& a = draft_->data;
        // The comma expression assigns the field and returns true.
        if (key == "name") return a.name = t[1], true;
        if (key == "music") {
            if (!isPlainMusicName(t[1]))
                return fail(line, "music \"" + t[1] + "\" is not a plain name (no / \\ or ..)");
            return a.music = t[1], true;
        }
        if (key == "environment") {
            if (t[1] != "water") return fail(line, "the only environment is water");
            return a.environment = Environment::Water, true;
        }
        const auto value = parseInt(t[1]);
        if (!value) return fail(line, "\"" + key + "\" needs a whole number, found \"" + t[1] + "\"");
        const int v = *value;
        if (key == "width" || key == "height") {
            if (v < 1 || v > kMapSize)
                return fail(line, key + " " + t[1] + " is outside 1.." + std::to_string(kMapSize));
            (key == "width" ? a.width : a.height) = v;
        } else if (key == "soundSet") {
            if (v < 0) return fail(line, "soundSet cannot be negative");
            a.soundSet = v;
        } else if (key == "combatZone") {
            if (v != 0 && v != 1) return fail(line, "combatZone is 0 or 1");
            a.combatZone = v;
        } else if (key == "floorSound") {
            if (v < 0 || v >= kFloorSounds) return fail(line, "floorSound is 0.." + std::to_string(kFloorSounds - 1));
            a.floorSound = v;
        } else if (key == "stepTime") {
            // The data's steps take 200 to 600 ms; ten seconds is no longer a step.
            constexpr int kMaxStepTime = 10000;
            if (v < 1 || v > kMaxStepTime)
                return fail(line, "stepTime " + t[1] + " is outside 1.." + std::to_string(kMaxStepTime) + " ms");
            a.stepTime = v;
        }
        return true;
    }

    // A section can open only once all eight area fields are set, which insideArea and mapRow
    // depend on. The map must come first, and each section appears once per area.
    bool startSection(int line, const std::string& word) {
        for (const char* f : kAreaFields)
            if (!draft_->fieldLines.count(f))
                return fail(line, std::string("the area field \"") + f + "\" must come before the sections");
        if (seenSections_.count(word)) return fail(line, "section \"" + word + "\" given twice in this area");
        if (word != "map" && draft_->mapLine == 0) return fail(line, "the map must come before \"" + word + "\"");
        seenSections_[word] = line;
        section_ = word;
        if (word == "map") draft_->mapLine = line;
        return true;
    }

    // Rows are written north first, so with height 5 they must be labelled 5, 4, 3, 2, 1. Each row
    // must have exactly width characters, printable ASCII without spaces.
    bool mapRow(int line, const std::vector<std::string>& t) {
        AreaDraft& d = *draft_;
        const int expectedRow = d.data.height - static_cast<int>(d.rows.size());
        if (t.size() != 2 || !parseInt(t[0]))
            return fail(line, "expected map row " + std::to_string(expectedRow) + " as \"" +
                                  std::to_string(expectedRow) + " CELLS\" (" + std::to_string(d.data.width) +
                                  " cells, north at the top)");
        if (*parseInt(t[0]) != expectedRow)
            return fail(line, "expected map row " + std::to_string(expectedRow) + ", found row " + t[0] +
                                  " (rows run from the height down to 1)");
        const std::string& cells = t[1];
        if (static_cast<int>(cells.size()) != d.data.width)
            return fail(line, "map row " + t[0] + " has " + std::to_string(cells.size()) + " cells, the area is " +
                                  std::to_string(d.data.width) + " wide");
        for (char c : cells)
            if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7e)
                return fail(line, "map cells are printable ASCII characters");
        d.rows.push_back(cells);
        d.rowLines.push_back(line);
        return true;
    }

    // --- definitions keyed by a map symbol ---

    bool symbolLine(int line, const std::vector<std::string>& t) {
        // A symbol is one character and is defined once per area; '.' stays plain floor.
        if (t[0].size() != 1)
            return fail(line, "expected a map symbol (one character) at the start of the line, found \"" + t[0] + "\"");
        const char symbol = t[0][0];
        if (symbol == '.') return fail(line, "'.' is plain floor and cannot be defined");
        if (draft_->symbols.count(symbol))
            return fail(line, "symbol " + quoted(symbol) + " is already defined on line " +
                                  std::to_string(draft_->symbols[symbol].line));
        SymbolDef def;
        def.line = line;
        // parseLine sends only the six symbol sections here, so exactly one definer runs. The
        // definition is stored only if it succeeds.
        bool ok = false;
        if (section_ == "obstacles") ok = obstacleDef(line, t, def);
        if (section_ == "exits") ok = exitDef(line, t, def);
        if (section_ == "containers") ok = containerDef(line, t, def);
        if (section_ == "items") ok = itemDef(line, t, def);
        if (section_ == "hazards") ok = hazardDef(line, t, def);
        if (section_ == "switches") ok = switchDef(line, t, def);
        if (!ok) return false;
        draft_->symbols[symbol] = def;
        draft_->symbolOrder.push_back(symbol);
        return true;
    }

    bool obstacleDef(int line, const std::vector<std::string>& t, SymbolDef& def) {
        if (t.size() < 2) return fail(line, "expected \"SYMBOL NAME\"");
        def.role = Role::Obstacle;
        def.roles.kind = kObstacle;
        def.roles.objectName = t[1];
        return attributes(line, t, 2, def);
    }

    // Tokens are SYMBOL NAME SOUND to AREA TARGET. The destination's range and the target's cell
    // are checked in resolveExits, once all areas are known.
    bool exitDef(int line, const std::vector<std::string>& t, SymbolDef& def) {
        if (t.size() < 6 || t[3] != "to")
            return fail(line, "expected \"SYMBOL NAME SOUND to AREA TARGET\" (TARGET: a symbol there, or X,Y)");
        def.role = Role::Exit;
        def.roles.kind = kPassage;
        def.roles.objectName = t[1];
        def.roles.exitSound = t[2];
        const auto area = parseInt(t[4]);
        if (!area) return fail(line, "the destination area must be a number, found \"" + t[4] + "\"");
        def.exitArea = *area;
        if (!target(line, t[5], def.exitTarget)) return false;
        return attributes(line, t, 6, def);
    }

    // The container's name also serves as its object name unless an "object" attribute later
    // replaces it.
    bool containerDef(int line, const std::vector<std::string>& t, SymbolDef& def) {
        if (t.size() < 2) return fail(line, "expected \"SYMBOL NAME\" and what it holds");
        def.role = Role::Container;
        def.roles.containerName = t[1];
        def.roles.objectName = t[1];
        return attributes(line, t, 2, def);
    }

    // Further items of other kinds may follow through "holds"; a second item of the same kind is
    // refused by item.
    bool itemDef(int line, const std::vector<std::string>& t, SymbolDef& def) {
        if (t.size() < 3) return fail(line, "expected \"SYMBOL KIND TYPE\" (KIND: weapon supply armor tool)");
        def.role = Role::Item;
        if (!item(line, t[1], t[2], def.roles)) return false;
        return attributes(line, t, 3, def);
    }

    // There are three forms: a bare type, "noslot", or "slot X,Y" with the cell checked against
    // the current area.
    bool hazardDef(int line, const std::vector<std::string>& t, SymbolDef& def) {
        if (t.size() < 2) return fail(line, "expected \"SYMBOL HAZARD\" [noslot | slot X,Y]");
        def.role = Role::Hazard;
        def.hazardType = findRow(types_.trapTypes, t[1]);
        if (def.hazardType == 0) return fail(line, "no hazard type \"" + t[1] + "\"");
        if (t.size() == 2) return true;
        if (t.size() == 3 && t[2] == "noslot") {
            def.hazardSlot = false;
            return true;
        }
        if (t.size() == 4 && t[2] == "slot") {
            const auto cell = parseCell(t[3]);
            if (!cell) return fail(line, "expected \"slot X,Y\", found \"" + t[3] + "\"");
            if (!insideArea(*cell)) return fail(line, "the hazard's slot cell " + t[3] + " lies outside the area");
            def.slotX = cell->first;
            def.slotY = cell->second;
            return true;
        }
        return fail(line, "after the hazard type only \"noslot\" or \"slot X,Y\" may follow");
    }

    // A switch line has exactly four tokens; its target is resolved within this area when the area
    // is closed.
    bool switchDef(int line, const std::vector<std::string>& t, SymbolDef& def) {
        if (t.size() != 4 || t[2] != "controls")
            return fail(line, "expected \"SYMBOL SWITCH controls TARGET\" (TARGET: a symbol, or X,Y)");
        def.role = Role::Switch;
        def.switchType = findRow(types_.switchTypes, t[1]);
        if (def.switchType == 0) return fail(line, "no switch type \"" + t[1] + "\"");
        return target(line, t[3], def.switchTarget);
    }

    // A one-character token is a symbol; anything else must be X,Y. Whether that cell exists is
    // checked when the target is resolved.
    bool target(int line, const std::string& token, Target& out) {
        if (token.size() == 1) {
            out.symbol = token[0];
            return true;
        }
        const auto cell = parseCell(token);
        if (!cell) return fail(line, "a target is a map symbol or X,Y, found \"" + token + "\"");
        out.x = cell->first;
        out.y = cell->second;
        return true;
    }

    // field points at the cell's slot for the named kind, so one cell may hold one item of each
    // kind but not two of the same.
    bool item(int line, const std::string& kind, const std::string& type, MapCell& cell) {
        int* field = nullptr;
        int row = 0;
        if (kind == "weapon") {
            field = &cell.weaponType;
            row = findRow(types_.weaponTypes, type);
        } else if (kind == "supply") {
            field = &cell.supplyType;
            row = findRow(types_.supplyTypes, type);
        } else if (kind == "armor") {
            field = &cell.armorType;
            row = findRow(types_.armorTypes, type);
        } else if (kind == "tool") {
            field = &cell.toolType;
            row = findRow(types_.toolTypes, type);
        } else {
            return fail(line, "unknown item kind \"" + kind + "\" (weapon supply armor tool)");
        }
        if (row == 0) return fail(line, "no " + kind + " type \"" + type + "\"");
        if (*field != 0) return fail(line, "a cell holds at most one " + kind);
        *field = row;
        return true;
    }

    // Reads optional keywords from index i to the end of the line. "water" takes no value, "holds"
    // takes two, and the rest take one.
    bool attributes(int line, const std::vector<std::string>& t, std::size_t i, SymbolDef& def) {
        MapCell& c = def.roles;
        while (i < t.size()) {
            const std::string& key = t[i];
            if (key == "water") {
                c.environment = kWater;
                ++i;
                continue;
            }
            if (key == "holds") {
                // Fewer than two tokens after "holds".
                if (i + 2 >= t.size()) return fail(line, "expected \"holds KIND TYPE\"");
                if (!item(line, t[i + 1], t[i + 2], c)) return false;
                i += 3;
                continue;
            }
            // A key left last on the line: a known key lacks its value, and anything else is
            // unknown.
            if (i + 1 >= t.size()) {
                if (key == "lock" || key == "password" || key == "sound" || key == "object")
                    return fail(line, "\"" + key + "\" needs a value");
                return fail(line, "unknown key \"" + key + "\" (lock password sound object holds water)");
            }
            const std::string& value = t[i + 1];
            if (key == "lock") {
                const auto n = parseInt(value);
                if (!n || *n < 1) return fail(line, "a lock number is a whole number from 1");
                // A lock number must match an existing tool type row, the tool that can open it.
                if (!decltype(types_.toolTypes)::inRange(*n) || types_.toolTypes[*n].name.empty())
                    return fail(line, "lock " + value + " has no tool type " + value + " to open it");
                c.lockNumber = *n;
            } else if (key == "password") {
                const auto n = parseInt(value);
                if (!n || *n < 1 || *n > kPasswordCount)
                    return fail(line, "a password number is 1.." + std::to_string(kPasswordCount));
                c.passwordNumber = *n;
            } else if (key == "sound") {
                c.exitSound = value;
            } else if (key == "object") {
                c.objectName = value;
            } else {
                return fail(line, "unknown key \"" + key + "\" (lock password sound object holds water)");
            }
            i += 2;
        }
        return true;
    }

    // --- enemies ---

    bool enemyLine(int line, const std::vector<std::string>& t) {
        // Form: ENEMY at X,Y, then optional key/value pairs.
        if (t.size() < 3 || t[1] != "at")
            return fail(
                line,
                "expected \"ENEMY at X,Y\" [west N] [east N] [south N] [north N] [heading east|west|south|north]");
        PlacedEnemy e;
        e.line = line;
        e.type = findRow(types_.enemyTypes, t[0]);
        if (e.type == 0) return fail(line, "no enemy type \"" + t[0] + "\"");
        const auto at = parseCell(t[2]);
        if (!at) return fail(line, "expected \"at X,Y\", found \"" + t[2] + "\"");
        if (!insideArea(*at)) return fail(line, "the enemy stands at " + t[2] + ", outside the area");
        e.x = at->first;
        e.y = at->second;
        // Keys and values alternate from token 3, so an odd key left at the end has no value.
        for (std::size_t i = 3; i < t.size(); i += 2) {
            const std::string& key = t[i];
            if (i + 1 >= t.size()) return fail(line, "\"" + key + "\" needs a value");
            const std::string& value = t[i + 1];
            if (key == "heading") {
                const std::optional<PatrolHeading> heading = headingNamed(value);
                if (!heading || *heading == PatrolHeading::None)
                    return fail(line, "a heading is east, west, south or north");
                e.heading = *heading;
                continue;
            }
            // Only the four bound names pick a field; "heading" was handled above.
            int* bound = key == "west"    ? &e.patrolWest
                         : key == "east"  ? &e.patrolEast
                         : key == "south" ? &e.patrolSouth
                         : key == "north" ? &e.patrolNorth
                                          : nullptr;
            if (!bound) return fail(line, "unknown key \"" + key + "\" (west east south north heading)");
            const auto n = parseInt(value);
            // East and west bounds are x values up to the width; south and north are y values up
            // to the height. With width 12, "east 13" is refused.
            const int limit = key == "west" || key == "east" ? draft_->data.width : draft_->data.height;
            if (!n || *n < 1 || *n > limit)
                return fail(line, "the patrol bound " + key + " " + value + " lies outside the area (1.." +
                                      std::to_string(limit) + ")");
            *bound = *n;
        }
        // The limit is checked after the line parses, so a well-formed extra enemy reports the
        // count, not a syntax error.
        if (static_cast<int>(draft_->data.enemies.size()) >= kRecordableEnemies)
            return fail(line, "an area has at most " + std::to_string(kRecordableEnemies) +
                                  " enemies (a saved game names an enemy's body with one digit)");
        draft_->data.enemies.push_back(e);
        draft_->enemyLines.push_back(line);
        return true;
    }

    // Uses the draft's width and height, which startSection guarantees are set before any section
    // line.
    bool insideArea(std::pair<int, int> cell) const {
        return cell.first >= 1 && cell.first <= draft_->data.width && cell.second >= 1 &&
               cell.second <= draft_->data.height;
    }

    // --- closing an area: the map against its definitions ---

    struct Occurrence {
        int x;
        int y;
    };

    // Converts map positions to 1-based cells. Column 0 is x 1, and row index 0 is y equal to
    // height, so with height 5 the first row read is y 5.
    std::vector<Occurrence> occurrences(const AreaDraft& d, char symbol) const {
        std::vector<Occurrence> out;
        for (std::size_t r = 0; r < d.rows.size(); ++r)
            for (std::size_t c = 0; c < d.rows[r].size(); ++c)
                if (d.rows[r][c] == symbol)
                    out.push_back({static_cast<int>(c) + 1, d.data.height - static_cast<int>(r)});
        return out;
    }

    // An X,Y target must lie inside d. A symbol target must appear exactly once on d's map, so the
    // cell is unambiguous.
    bool resolveInArea(const AreaDraft& d, int line, const Target& t, const char* what, int& x, int& y) {
        if (t.symbol == 0) {
            if (t.x < 1 || t.x > d.data.width || t.y < 1 || t.y > d.data.height)
                return fail(line, std::string(what) + " " + cellText(t.x, t.y) + " lies outside area " + d.data.name +
                                      " (" + std::to_string(d.data.width) + "x" + std::to_string(d.data.height) + ")");
            x = t.x;
            y = t.y;
            return true;
        }
        const auto found = occurrences(d, t.symbol);
        if (found.size() != 1)
            return fail(line, std::string(what) + " " + quoted(t.symbol) + " must appear exactly once on the map of " +
                                  d.data.name + ", it appears " + std::to_string(found.size()) + " times");
        x = found[0].x;
        y = found[0].y;
        return true;
    }

    // With no draft open there is nothing to close, as when run finishes a file without areas.
    bool finishArea() {
        if (!draft_) return true;
        AreaDraft& d = *draft_;
        // An area whose map never started is refused here, when the area is closed.
        if (d.mapLine == 0) return fail(d.line, "area " + std::to_string(data_.areas.size() + 1) + " has no map");
        const std::size_t areaIndex = data_.areas.size();

        // Every symbol on the map is defined, every definition is used.
        for (std::size_t r = 0; r < d.rows.size(); ++r)
            for (std::size_t c = 0; c < d.rows[r].size(); ++c) {
                const char symbol = d.rows[r][c];
                if (symbol != '.' && !d.symbols.count(symbol))
                    return fail(d.rowLines[r],
                                "symbol " + quoted(symbol) + " at " +
                                    cellText(static_cast<int>(c) + 1, d.data.height - static_cast<int>(r)) +
                                    " is not defined in this area");
            }
        // Checked in definition order, so the error names the first unused symbol as written.
        for (char symbol : d.symbolOrder)
            if (occurrences(d, symbol).empty())
                return fail(d.symbols[symbol].line, "symbol " + quoted(symbol) + " is defined but not on the map");

        // Cells, in reading order of the map.
        std::map<char, std::vector<std::size_t>> cellsOf;
        // Hazards and switches do not become cells; they get their own lists below. cellsOf
        // remembers where each symbol's cells went, for its exit.
        for (std::size_t r = 0; r < d.rows.size(); ++r)
            for (std::size_t c = 0; c < d.rows[r].size(); ++c) {
                const char symbol = d.rows[r][c];
                if (symbol == '.') continue;
                const SymbolDef& def = d.symbols[symbol];
                if (def.role == Role::Hazard || def.role == Role::Switch) continue;
                cellsOf[symbol].push_back(d.data.cells.size());
                d.data.cells.push_back(
                    {static_cast<int>(c) + 1, d.data.height - static_cast<int>(r), def.roles, def.line});
            }

        // The second pass runs in definition order, so hazards and switches take their slots in
        // the order their lines appear.
        for (char symbol : d.symbolOrder) {
            const SymbolDef& def = d.symbols[symbol];
            const auto found = occurrences(d, symbol);
            if (def.role == Role::Exit) {
                // Stored as pending because the destination area may not be parsed yet. The cell
                // indices stay valid because the cells list does not change after this loop.
                exits_.push_back({areaIndex, cellsOf[symbol], def.line, def.exitArea, def.exitTarget});
            } else if (def.role == Role::Hazard) {
                // An explicit slot cell can belong to only one marker. Without one, a symbol on
                // several cells yields one hazard per cell, each with the slot at its own cell.
                if (def.slotX != 0 && found.size() != 1)
                    return fail(def.line, "a hazard with a slot cell of its own must appear once on the map");
                for (const Occurrence& o : found) {
                    PlacedHazard h;
                    h.line = def.line;
                    h.type = def.hazardType;
                    h.markerX = o.x;
                    h.markerY = o.y;
                    if (def.hazardSlot) {
                        h.slotX = def.slotX != 0 ? def.slotX : o.x;
                        h.slotY = def.slotX != 0 ? def.slotY : o.y;
                        // hazardSlots_ counts only hazards with a slot, so "noslot" markers do not
                        // count toward the limit.
                        if (++hazardSlots_ > kTrapSlots)
                            return fail(def.line, "an area has at most " + std::to_string(kTrapSlots) + " hazards");
                    }
                    d.data.hazards.push_back(h);
                }
            } else if (def.role == Role::Switch) {
                // A switch must sit on exactly one cell, so its number can be written there.
                if (found.size() != 1) return fail(def.line, "a switch must appear once on the map");
                if (static_cast<int>(d.data.switches.size()) >= kSwitchSlots)
                    return fail(def.line, "an area has at most " + std::to_string(kSwitchSlots) + " switches");
                PlacedSwitch w;
                w.line = def.line;
                w.type = def.switchType;
                w.x = found[0].x;
                w.y = found[0].y;
                if (!resolveInArea(d, def.line, def.switchTarget, "the switch's target", w.targetX, w.targetY))
                    return false;
                d.data.switches.push_back(w);
            }
        }
        // The slot count is per area and starts again for the next one.
        hazardSlots_ = 0;
        // The area's data is pushed before d is moved away. The draft is kept in drafts_ so
        // resolveExits can look up symbols on the destination's map.
        data_.areas.push_back(d.data);
        drafts_.push_back(std::move(d));
        draft_.reset();
        section_.clear();
        return true;
    }

    // Each exit's destination must be one of the chapter's areas; drafts_[destination-1] is that
    // area's draft. The landing cell is resolved there once and written into every cell showing
    // the exit's symbol.
    bool resolveExits() {
        for (const PendingExit& e : exits_) {
            const int count = static_cast<int>(data_.areas.size());
            if (e.destination < 1 || e.destination > count)
                return fail(e.line, "the exit leads to area " + std::to_string(e.destination) +
                                        ", but the chapter has areas 1.." + std::to_string(count));
            const AreaDraft& there = drafts_[static_cast<std::size_t>(e.destination - 1)];
            int x = 0;
            int y = 0;
            if (!resolveInArea(there, e.line, e.target, "the exit's landing cell", x, y)) return false;
            for (std::size_t i : e.cells) {
                MapCell& cell = data_.areas[e.area].cells[i].roles;
                cell.exitArea = e.destination;
                cell.exitX = x;
                cell.exitY = y;
            }
        }
        return true;
    }

    std::string file_;
    std::string_view text_;
    const Content& types_;
    ChapterData data_;
    std::optional<LevelError> error_;
    std::optional<AreaDraft> draft_;
    std::vector<AreaDraft> drafts_;
    std::string section_;
    std::map<std::string, int> seenSections_;
    std::vector<PendingExit> exits_;
    int hazardSlots_ = 0;
};

}  // namespace

ChapterLoad parseChapter(std::string_view file, std::string_view text, const Content& types) {
    return Parser(file, text, types).run();
}

// Chapter 2 gives "levels/chapter2.txt".
std::string chapterFileName(int chapter) { return "levels/chapter" + std::to_string(chapter) + ".txt"; }

std::optional<ChapterLoad> loadChapter(int chapter, const Content& types) {
    const std::string file = chapterFileName(chapter);
    const std::optional<std::string_view> text = embeddedFile(file);
    if (!text) return std::nullopt;
    ChapterLoad load = parseChapter(file, *text, types);
    if (const ChapterData* data = std::get_if<ChapterData>(&load); data && data->chapter != chapter)
        return ChapterLoad{LevelError{file, 0, "the file says chapter " + std::to_string(data->chapter)}};
    return load;
}

// Area i of the data goes to s.areas[i + 1], so areas start at 1. Cells, enemies, traps and
// switches are numbered from slot 1 in the order the parser produced them.
void writeChapter(const ChapterData& data, GameState& s) {
    for (std::size_t i = 0; i < data.areas.size(); ++i) {
        const AreaData& d = data.areas[i];
        AreaRecord& a = s.areas[static_cast<int>(i) + 1];
        a.name = d.name;
        a.width = d.width;
        a.height = d.height;
        a.soundSet = d.soundSet;
        a.combatZone = d.combatZone;
        a.music = d.music;
        a.map.reserveCells(d.width, d.height);

        // Every cell of the area first gets the area's floor sound and step time.
        for (int x = 1; x <= d.width; ++x)
            for (int y = 1; y <= d.height; ++y) {
                a.map[x][y].floorSound = d.floorSound;
                a.map[x][y].stepTime = d.stepTime;
            }

        // The area's environment fills every cell; below, a placed cell with its own environment
        // overrides it, and one without keeps the area's.
        if (d.environment != Environment::None)
            for (int x = 1; x <= d.width; ++x)
                for (int y = 1; y <= d.height; ++y) a.map[x][y].environment = d.environment;

        for (const PlacedCell& p : d.cells) {
            MapCell& c = a.map[p.x][p.y];
            const MapCell& r = p.roles;
            c.kind = r.kind;
            c.objectName = r.objectName;
            c.containerName = r.containerName;
            if (r.environment != Environment::None) c.environment = r.environment;
            c.exitArea = r.exitArea;
            c.exitX = r.exitX;
            c.exitY = r.exitY;
            c.exitSound = r.exitSound;
            c.lockNumber = r.lockNumber;
            c.passwordNumber = r.passwordNumber;
            c.weaponType = r.weaponType;
            c.supplyType = r.supplyType;
            c.armorType = r.armorType;
            c.toolType = r.toolType;
        }

        // Enemy rows are copied from the game's own content by the type row found while parsing;
        // the level data then sets position, patrol bounds and heading.
        int slot = 0;
        for (const PlacedEnemy& e : d.enemies) {
            EnemyRecord& enemy = a.enemies[++slot];
            enemy = s.content().enemyTypes[e.type];
            enemy.x = e.x;
            enemy.y = e.y;
            enemy.patrolWest = e.patrolWest;
            enemy.patrolSouth = e.patrolSouth;
            enemy.patrolEast = e.patrolEast;
            enemy.patrolNorth = e.patrolNorth;
            enemy.heading = e.heading;
        }

        // Every hazard marks its map cell, but only hazards with a slot take a trap record, so
        // "noslot" hazards leave no gap in the slot numbers.
        slot = 0;
        for (const PlacedHazard& h : d.hazards) {
            if (h.markerX != 0) a.map[h.markerX][h.markerY].hazardType = h.type;
            if (h.slotX == 0) continue;
            TrapRecord& trap = a.traps[++slot];
            trap = s.content().trapTypes[h.type];
            trap.x = h.slotX;
            trap.y = h.slotY;
        }

        // Links each switch to what it controls through its slot number. The second switch gets
        // switchNumber 2 on its own cell and requiredSwitch 2 on its target cell.
        slot = 0;
        for (const PlacedSwitch& w : d.switches) {
            SwitchRecord& sw = a.switches[++slot];
            sw = s.content().switchTypes[w.type];
            sw.targetX = w.targetX;
            sw.targetY = w.targetY;
            a.map[w.x][w.y].switchNumber = slot;
            a.map[w.targetX][w.targetY].requiredSwitch = slot;
        }
    }
}

}  // namespace vaskelith
