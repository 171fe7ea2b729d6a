/*
 * Gives the automatic player one view of every area: the current area is read live from the game
 * state, any other area from its level data with the change log replayed on top. The area count is
 * the run of named areas from area 1.
 */
#include "autoplay/world_view.h"

namespace vaskelith {

WorldView::WorldView(const GameState& s) : s_(s) {
    while (count_ < kAreaCount && !s_.areas[count_ + 1].name.empty()) ++count_;
}

CellNow WorldView::cell(const Place& p) const {
    const bool live = isCurrent(p.area);
    const MapCell& c = live ? s_.currentArea.map[p.x][p.y] : levelCell(p);
    CellNow out{c.weaponType, c.supplyType,     c.armorType,      c.toolType,
                c.lockNumber, c.passwordNumber, c.requiredSwitch, c.body};
    // The live map of the current area already holds its changes, so the log is not replayed for
    // it.
    if (live) return out;
    // The replay of the change log, for this one cell: later records act on
    // what earlier ones left.
    for (const ChangeRecord& r : s_.changeLog) {
        if (r.areaIndex != p.area || r.x != p.x || r.y != p.y) continue;
        switch (r.changeKind) {
            case kWeaponTaken: out.weapon = 0; break;
            case kSupplyTaken: out.supply = 0; break;
            case kArmorTaken: out.armor = 0; break;
            case kToolTaken: out.tool = 0; break;
            case kLockOpened: out.lock = 0; break;
            case kPasswordSolved: out.password = 0; break;
            // A body left fills the cell with that enemy's loot from the level data, which a later
            // take record in the log clears again; a searched body only marks the body. Records
            // naming an enemy slot outside 1..kEnemySlots change nothing.
            case kBodyLeft:
            case kBodySearched:
                if (r.enemyNumber >= 1 && r.enemyNumber <= kEnemySlots) {
                    out.body = true;
                    if (r.changeKind == kBodyLeft) {
                        const EnemyRecord& e = s_.areas[p.area].enemies[r.enemyNumber];
                        out.weapon = e.lootWeapon;
                        out.supply = e.lootSupply;
                        out.armor = e.lootArmor;
                        out.tool = e.lootTool;
                    }
                }
                break;
            default: break;
        }
    }
    return out;
}

std::vector<std::pair<int, EnemyRecord>> WorldView::enemies(int area) const {
    // Enemies of other areas stand where the level data puts them, not where they stood when the
    // player left.
    if (!isCurrent(area)) return enemiesOnEntry(area);
    std::vector<std::pair<int, EnemyRecord>> out;
    for (int i = 1; i <= kEnemySlots; ++i)
        if (!s_.currentArea.enemies[i].name.empty()) out.emplace_back(i, s_.currentArea.enemies[i]);
    return out;
}

std::vector<std::pair<int, EnemyRecord>> WorldView::enemiesOnEntry(int area) const {
    std::vector<std::pair<int, EnemyRecord>> out;
    const AreaRecord& a = s_.areas[area];
    for (int i = 1; i <= kEnemySlots; ++i) {
        if (a.enemies[i].name.empty()) continue;
        bool dead = false;
        // An enemy counts as dead once the log holds a body left or searched for its slot in that
        // area.
        for (const ChangeRecord& r : s_.changeLog)
            dead = dead || (r.areaIndex == area && r.enemyNumber == i &&
                            (r.changeKind == kBodyLeft || r.changeKind == kBodySearched));
        if (!dead) out.emplace_back(i, a.enemies[i]);
    }
    return out;
}

}  // namespace vaskelith
