/*
 * Records and looks up what the player has met, keyed by the current area and cell. Writes go
 * through memoryToWrite, which wipes the memory whenever its chapter differs from the one played,
 * so a new chapter starts empty. Reads go through memoryToRead, which ignores another chapter's
 * memory without wiping it. With the area index outside 1..kAreaCount, writes do nothing and reads
 * find nothing.
 */
#include "shell/player_memory.h"

#include "shell/game.h"

namespace vaskelith {

namespace {
// This bound keeps the index inside enemiesMet, which has one entry per area plus an unused index
// 0.
bool validArea(const GameState& s) { return s.currentAreaIndex >= 1 && s.currentAreaIndex <= kAreaCount; }

// The memory of the chapter now played, started afresh when it is another.
PlayerMemory* memoryToWrite(Game& g) {
    if (!validArea(g.s)) return nullptr;
    if (g.memory.chapter != g.s.currentChapter) {
        forgetPlayerMemory(g);
        g.memory.chapter = g.s.currentChapter;
    }
    return &g.memory;
}

const PlayerMemory* memoryToRead(const Game& g) {
    return validArea(g.s) && g.memory.chapter == g.s.currentChapter ? &g.memory : nullptr;
}

AreaCell here(const Game& g, int x, int y) { return {g.s.currentAreaIndex, x, y}; }
}  // namespace

void rememberEnemy(Game& g, int slot) {
    // Slots run from 1 to kEnemySlots, so bit 0 of each bitset stays unused; an out-of-range slot
    // is dropped.
    if (slot < 1 || slot > kEnemySlots) return;
    if (PlayerMemory* m = memoryToWrite(g))
        m->enemiesMet[static_cast<std::size_t>(g.s.currentAreaIndex)].set(static_cast<std::size_t>(slot));
}

bool enemyMet(const Game& g, int slot) {
    const PlayerMemory* m = memoryToRead(g);
    if (m == nullptr || slot < 1 || slot > kEnemySlots) return false;
    return m->enemiesMet[static_cast<std::size_t>(g.s.currentAreaIndex)].test(static_cast<std::size_t>(slot));
}

void rememberExit(Game& g, int x, int y, int toArea) {
    if (PlayerMemory* m = memoryToWrite(g)) m->exitsPassed[here(g, x, y)] = toArea;
}

int exitLeadsTo(const Game& g, int x, int y) {
    const PlayerMemory* m = memoryToRead(g);
    if (m == nullptr) return 0;
    const auto found = m->exitsPassed.find(here(g, x, y));
    return found == m->exitsPassed.end() ? 0 : found->second;
}

void rememberHazard(Game& g, int x, int y) {
    if (PlayerMemory* m = memoryToWrite(g)) m->hazardsMet.insert(here(g, x, y));
}

bool hazardMet(const Game& g, int x, int y) {
    const PlayerMemory* m = memoryToRead(g);
    return m != nullptr && m->hazardsMet.contains(here(g, x, y));
}

void rememberLock(Game& g, int x, int y, int lock, const std::string& what) {
    // Lock 0 is not stored, and meeting the same cell again replaces its number and name.
    if (lock == 0) return;
    if (PlayerMemory* m = memoryToWrite(g)) m->locksMet[here(g, x, y)] = {lock, what};
}

void forgetLock(Game& g, int x, int y) {
    if (PlayerMemory* m = memoryToWrite(g)) m->locksMet.erase(here(g, x, y));
}

std::vector<std::pair<AreaCell, std::string>> locksMetFor(const Game& g, int key) {
    std::vector<std::pair<AreaCell, std::string>> out;
    const PlayerMemory* m = memoryToRead(g);
    if (m == nullptr || key == 0) return out;
    // The map orders cells by area, then x, then y, and the result keeps that order.
    for (const auto& [cell, lock] : m->locksMet)
        if (lock.first == key) out.emplace_back(cell, lock.second);
    return out;
}

// Resets every field, the chapter number, survey and target included.
void forgetPlayerMemory(Game& g) { g.memory = PlayerMemory{}; }

}  // namespace vaskelith
