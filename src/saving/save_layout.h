#pragma once
// The layout of a saved game: what each of the 200 numbered lines holds, how
// it is written, how it is read back and which values a load accepts. The
// table in save_layout.cpp is the only place that knows a line's number;
// packing, unpacking and the check before a load all walk it.
//
// This is layout 1 (kSaveLayoutVersion). No line of a file records it: every
// save this layout writes leaves lines 20 and 193-200 empty, and the store
// file's header has its own version, which is the cipher's and not this
// layout's. A later layout that moves or reinterprets a line must therefore
// claim one of the empty lines for its number, so that a file without it
// reads as layout 1.

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "types/type_tables.h"
#include "world/game_state.h"
#include "world/preferences.h"
#include "world/texts.h"

namespace vaskelith {

inline constexpr int kSaveLayoutVersion = 1;

// The longest text line (a name, a music name) as stored: a text of
// kMaxNameBytes with every byte written as %XX at worst (save_text.h). A
// number line is at most 11 characters ("-2147483648"). Together they bound
// a real save's size, so a load can refuse a larger file before reading it.
inline constexpr std::size_t kMaxSaveTextBytes = 3 * kMaxNameBytes;
inline constexpr std::size_t kMaxSaveNumberBytes = 11;

using SaveLines = Array1<std::string, kSaveLineCount>;

struct SaveLineEntry;
struct LevelShapes;

// What a check of one entry may look at: every line of the file, and what
// the game's content and level data allow (never the running game).
class SaveCheck {
public:
    SaveCheck(const SaveLines& lines, const Content& content, const LevelShapes& levels)
        : lines_(lines), content_(content), levels_(levels) {}
    // The k-th line (1-based) of an entry, read as a number.
    int number(const SaveLineEntry& entry, int k) const;
    const std::string& text(const SaveLineEntry& entry, int k) const;
    // The line that holds a number field of the game state, read as a number.
    int number(int GameState::*field) const;
    const Content& content() const { return content_; }
    const LevelShapes& levels() const { return levels_; }

private:
    const SaveLines& lines_;
    const Content& content_;
    const LevelShapes& levels_;
};

// The values a number line accepts; a line outside is refused with the
// message, which names what is wrong for the player.
struct SaveRange {
    int min = 0;
    int max = 0;
    std::optional<Text> message;  // none: any number
};

// One line, or a run of lines that hold the same field of consecutive slots
// (line firstLine + k - 1 holds slot firstIndex + k - 1).
struct SaveLineEntry {
    int firstLine = 0;
    int count = 1;
    const char* holds = "";
    int firstIndex = 1;
    // Set for a line that holds one number field of the game state, so that
    // the checks of other lines can find it.
    int GameState::*field = nullptr;
    std::string (*pack)(const GameState& s, int index) = nullptr;                // nullptr: never written
    void (*unpack)(GameState& s, int index, const std::string& text) = nullptr;  // nullptr: not read back
    // A line that holds one of the player's preferences instead (music,
    // instant information): written and read like a number line of the play.
    std::string (*packPreference)(const Preferences& p) = nullptr;
    void (*unpackPreference)(Preferences& p, const std::string& text) = nullptr;
    SaveRange range{};
    // Further rules, run after the range of every line of the entry: the
    // message, or none when the lines can be loaded.
    std::optional<Text> (*check)(const SaveCheck& c, const SaveLineEntry& self) = nullptr;
    // Checked together with the entry before it, slot by slot: slot 1 of
    // both, then slot 2 of both, and so on. Both have the same count.
    bool checkedWithPrevious = false;
    // A text line (bounded by kMaxSaveTextBytes), not a number.
    bool text = false;

    int lastLine() const { return firstLine + count - 1; }
    bool written() const { return pack != nullptr || packPreference != nullptr; }
};

// Every entry, in the order in which a load checks them: a file with several
// faults is refused for the first one found. Unpacking goes in the same
// order, so a run may rely on the runs above it (a slot's ammunition lands
// on the weapon its type line put there). Lines that are never written are
// entries without pack, so the table covers 1..kSaveLineCount exactly once.
std::span<const SaveLineEntry> saveLayout();

// Lines that no entry packs keep what they held.
void packSaveLayout(const GameState& s, const Preferences& p, SaveLines& lines);
// Only the lines: `load` starts the sum of the carried weights from whatever
// it holds.
void unpackSaveLayout(GameState& s, Preferences& p, const SaveLines& lines);
// Why the lines of a saved game cannot be loaded; nothing when they can.
// It needs nothing but the lines: the type tables and the level data it
// compares them with are the game's own.
std::optional<std::string> checkSaveLayout(const SaveLines& lines, const Texts& texts = builtInTexts(),
                                           const Content& content = builtInContent());
// Whether a save writes the line (a line that no entry packs is never
// written, whatever a loaded file held there).
bool isSavedLine(int line);
// The most bytes the written lines take as "KEY=VALUE" lines with CR LF.
std::size_t maxSaveLinesBytes();

}  // namespace vaskelith
