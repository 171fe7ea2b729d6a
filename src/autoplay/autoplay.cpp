#include "autoplay/autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "autoplay/foresight.h"
#include "autoplay/lost_tools.h"
#include "autoplay/routes.h"
#include "autoplay/world_view.h"
#include "chapters/solver.h"
#include "combat/attack.h"
#include "combat/enemy_clock.h"
#include "combat/inventory.h"
#include "commands/menu_table.h"
#include "movement/hazards.h"
#include "movement/move_query.h"
#include "types/weapon_values.h"
#include "world/decimal.h"

namespace vaskelith {

namespace {

// A plan that has not won a chapter in this much game time has lost its way,
// and so has one that made no progress (nothing taken, opened or killed, no
// new area) for the second span.
constexpr long long kChapterTimeLimit = 60LL * 60 * 1000;
constexpr long long kProgressTimeLimit = 5LL * 60 * 1000;
// Rounds of the planner's loop in which the game clock stood still.
constexpr int kStillRoundsLimit = 400;
// Room in the load kept free for what lies ahead: below it, dead weight is dropped.
constexpr int kRoomKept = 10;
// How far ahead a fight is looked at, in ticks.
constexpr int kFightHorizon = 12;

// How a plan plays. The first is tried first; when it loses, the next.
struct Strategy {
    int healMargin;      // per cent of the maximum hit points kept above the blows of the next ticks
    bool fightOptional;  // fights every engaged enemy it can hurt, not only those about to strike
    bool lootOptional;   // kills the enemies that leave a body even when no tool is in it
    int entryWait;       // ticks waited on entering a combat area, so the patrols stand elsewhere
};
// The first plan of the game's last chapter at the hardest difficulty, as
// someone who will not get a second try plays it: nothing found or learned
// there is needed after it, so no blow is taken for loot the way does not
// need, it heals early and lets the patrols pass on entering.
constexpr Strategy kCarefulStrategy{25, true, false, 1};
constexpr Strategy kStrategies[] = {
    {15, true, true, 0},   {35, true, true, 0},  {35, false, false, 0}, {50, true, true, 1},
    {50, false, false, 2}, {25, true, false, 1}, {60, true, true, 3},   {45, false, true, 1},
};
constexpr int kStrategyCount = static_cast<int>(sizeof kStrategies / sizeof kStrategies[0]);

enum class GoalKind { Take, Unlock, Kill, Final };

struct Goal {
    GoalKind kind = GoalKind::Take;
    Place at;
    int slot = 0;      // the enemy's slot in its area
    Place approachAt;  // for a fight in another area: where to go first
    std::string what;
};

struct ChapterStats {
    long long start = 0;
    int keys = 0;
    int lowest = 0;
    int restoratives = 0;
};

// Everything the planner must have back when it returns to an earlier point.
struct Memory {
    Strategy strategy = kStrategies[0];
    std::mt19937 random;
    ChapterStats stats;
    bool saved = false;
    bool endingAnswered = false;  // the save offered at the end of the game has its answer
    int lastArea = 0;
    int droppedIn = 0;           // the area of this visit where something was dropped
    std::vector<Place> skipped;  // cells whose items cannot be carried, or were dropped
    std::vector<Place> dropped;  // cells where something was dropped
    std::vector<Place> retried;  // cells skipped once and wanted again
};

// A weapon that hurts a kind of enemy (insects, vehicles) that no weapon
// carried can hurt.
bool hurtsANewKind(const GameState& s, const WeaponRecord& w) {
    if (w.targetKind == EnemyKind::Ordinary) return false;
    for (const WeaponRecord& c : s.weaponSlots)
        if (!c.name.empty() && c.targetKind == w.targetKind) return false;
    return true;
}

bool spareSupply(const SupplyRecord& u) { return !u.name.empty() && u.antidote <= 0; }

bool clipForAGun(const GameState& s, const SupplyRecord& u) {
    if (u.rounds <= 0) return false;
    for (const WeaponRecord& w : s.weaponSlots)
        if (!w.name.empty() && w.ammoType == u.ammoType) return true;
    return false;
}

// What may be left behind for what the way needs: any supply but an
// antidote and a clip for a gun carried.
int spareSupplyWeight(const GameState& s) {
    int weight = 0;
    for (const SupplyRecord& u : s.supplySlots)
        if (spareSupply(u) && !clipForAGun(s, u)) weight += u.weight;
    return weight;
}

// The supply left first: one that does not heal before one that does, then
// the weakest restorative, then the heaviest.
bool leftBefore(const SupplyRecord& a, const SupplyRecord& b) {
    if ((a.healing > 0) != (b.healing > 0)) return a.healing <= 0;
    if (a.healing != b.healing) return a.healing < b.healing;
    return a.weight > b.weight;
}

// What must be left behind before the items of a cell can be taken, for
// what the way needs more than a restorative: a weapon that hurts a kind of
// enemy nothing carried can hurt, and a clip for a gun carried. The weight
// missing, and whether a supply slot must be freed.
struct RoomWanted {
    int weight = 0;
    bool slot = false;
};

std::optional<RoomWanted> roomWanted(const GameState& s, const CellNow& c) {
    const int room = s.maxLoad - s.load;
    if (c.weapon > 0 && hurtsANewKind(s, s.content().weaponTypes[c.weapon]) && s.content().weaponTypes[c.weapon].weight > room)
        return RoomWanted{s.content().weaponTypes[c.weapon].weight - room, false};
    if (c.supply <= 0 || !clipForAGun(s, s.content().supplyTypes[c.supply])) return std::nullopt;
    const SupplyRecord& clip = s.content().supplyTypes[c.supply];
    bool full = true;
    for (const SupplyRecord& u : s.supplySlots) full = full && !u.name.empty();
    if (!full && clip.weight <= room) return std::nullopt;
    return RoomWanted{std::max(0, clip.weight - room), full};
}

bool carriesTool(const GameState& s, int tool) {
    for (const ToolRecord& t : s.toolSlots)
        if (!t.name.empty() && t.keyNumber == s.content().toolTypes[tool].keyNumber) return true;
    return false;
}

// The route in one line: the tools in the order the way needs them, where
// they are had, and the final enemy.
std::string routeSummary(const GameState& s, const ChapterRoute& route) {
    std::string out = "route:";
    for (const ToolStep& step : route.tools) {
        out += " " + s.content().toolTypes[step.tool].name + " in area " + std::to_string(step.place.at.area);
        if (step.source == ToolSource::Body) out += " (" + step.place.name + ")";
        out += ",";
    }
    if (route.finalEnemy)
        out += " then " + route.finalEnemy->name + " in area " + std::to_string(route.finalEnemy->at.area);
    return out;
}

// Why the chapter cannot be played through: the lines of the route that say
// what stays closed, and where it is stuck.
std::string routeBlocked(const GameState& s, const ChapterRoute& route) {
    std::string out;
    std::istringstream lines(routeText(s, route));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("stays closed", 0) == 0 || line.rfind("stuck", 0) == 0) out += (out.empty() ? "" : "; ") + line;
    return out;
}

int chebyshev(int ax, int ay, int bx, int by) { return std::max(std::abs(ax - bx), std::abs(ay - by)); }

std::string decimalText(long long n) { return std::to_string(n); }

std::string strategyText(const Strategy& s) {
    return "heals at " + decimalText(s.healMargin) + "%, " +
           (s.fightOptional ? "fights every engaged enemy" : "fights only what is about to strike") + ", " +
           (s.lootOptional ? "kills for any loot" : "kills only for a tool") + ", waits " + decimalText(s.entryWait) +
           " ticks on entry";
}

const char* directionKey(int dx, int dy) {
    if (dy > 0) return "Up";
    if (dy < 0) return "Down";
    if (dx < 0) return "Left";
    return "Right";
}

class Player {
public:
    Player(Hands& hands, const AutoplayOptions& options) : hands_(hands), options_(options) {}
    AutoplayResult run();

private:
    struct Checkpoint {
        std::size_t lines = 0;
        Memory memory;
    };

    const GameState& s() const { return hands_.state(); }
    Place here() const { return Place{s().currentAreaIndex, s().playerX, s().playerY}; }
    bool lost() const { return s().hitPoints <= 0; }

    // --- Acting, and keeping the record ---
    void act(const std::string& line);
    void comment(const std::string& text) { act("# " + text); }
    void wait(int ms) {
        if (ms <= 0) return;
        answerTheEndingSave();
        act("wait " + decimalText(ms));
    }
    void answerTheEndingSave();
    void loadTheEnding();
    void waitIdle();
    void waitTick() { wait(std::max(1, hands_.untilEnemyTick())); }
    Checkpoint checkpoint() const { return Checkpoint{script_.size(), memory_}; }
    void restore(const Checkpoint& point);

    // --- Chapters ---
    void newGame();
    bool playChapterPlans(AutoplayResult& result);
    bool playChapter(std::string& why);
    long long progressMark() const;
    bool stepOnce(std::string& why);
    bool takeUnderfoot();
    void noteArea();
    std::string whereText() const;

    // --- The inventory, through its keys ---
    void selectCategory(int category);
    void selectSlot(int category, int slot);
    // Drops that item where the player stands and remembers the cell, so
    // that it is neither taken again nor counted as a cell still to visit.
    void dropSlot(int category, int slot);
    void useSupply(int slot);
    std::optional<int> restorativeFor(int needed) const;

    // --- Fighting and keeping alive ---
    bool healIfNeeded();
    bool fightIfNeeded();
    bool tidyUp();
    std::optional<Place> fightPlace(int slot, int reach);
    bool approach(int slot, int weaponSlot = 0);
    bool saveAndLoad();
    bool shedDeadWeight();
    bool leaveWhatTheLastFightNeedsNot();
    bool makeRoomFor(const Place& at);

    // --- Goals and moving ---
    RouteCosts routeCosts() const;
    std::optional<Goal> chooseGoal();
    bool goalDone(const Goal& goal) const;
    bool pursueGoal(std::string& why);
    enum class Moved { Yes, Waited, No };
    Moved moveToward(const Place& target, std::string& why);
    std::optional<Place> switchFirst(const Place& guarded) const;
    Moved pressSwitch(const Place& at, std::string& why);
    bool escape();
    Moved execute(const Move& move);
    bool hazardSafeFor(const Place& p, int stay) const;
    bool onHazard(const Place& p) const;
    bool skipped(const Place& p) const;

    Hands& hands_;
    AutoplayOptions options_;
    std::vector<std::string> script_;
    Memory memory_;
    int chapter_ = 0;
    bool chapterWon_ = false;
    bool fatal_ = false;
    std::string fatalWhy_;
    std::vector<std::string> expectations_;
    std::optional<Goal> goal_;
    std::vector<Move> path_;
    std::size_t pathStep_ = 0;
    std::optional<Place> detour_;  // a switch to press before the exit ahead
    ChapterRoute route_;           // the way through the chapter, from the level data
    Place lastAlive_;              // where the player stood after the last line it lived through
    std::string lastAliveArea_;
};

// --- Acting ---

void Player::act(const std::string& line) {
    script_.push_back(line);
    hands_.act(line);
    if (line.rfind("key ", 0) == 0 || line.rfind("char ", 0) == 0) ++memory_.stats.keys;
    const std::vector<std::string> heard = hands_.heard();
    if (lost() || chapter_ == 0 || chapterWon_) return;
    lastAlive_ = here();
    lastAliveArea_ = s().currentArea.name;
    if (s().currentChapter == chapter_) {
        memory_.stats.lowest = std::min(memory_.stats.lowest, s().hitPoints);
        return;
    }
    // The final blow: the game names the victor, then opens the next
    // chapter (or the ending) in the info window.
    chapterWon_ = true;
    // The last message before each of them is expected too: the victory
    // before the save offered at the end of the game, the save's outcome
    // before the ending.
    std::string message;
    for (const std::string& said : heard) {
        const std::size_t kind = said.find(' ');
        if (kind == std::string::npos) continue;
        const std::string text = said.substr(kind + 1);
        if (text.rfind("message ", 0) == 0) message = text;
        if (text.rfind("file save ", 0) == 0) {
            if (!message.empty()) expectations_.push_back(message);
            message.clear();
            expectations_.push_back(text);
        }
        if (text.rfind("info ", 0) == 0) {
            if (!message.empty()) expectations_.push_back(message);
            // The heading is enough; the story is the data's to change.
            expectations_.push_back(text.substr(0, text.find("\\r\\n")));
            break;
        }
    }
}

void Player::waitIdle() {
    for (int i = 0; i < 20 && !lost() && s().playerBusy != 0; ++i) {
        const int ms = hands_.untilIdle();
        if (ms <= 0) break;
        wait(ms);
    }
}

// The final enemy of the last chapter, beaten, falls on the next tick and
// the game offers to save: the answer is typed into that dialog, as a player
// who wants to keep the finished game would.
void Player::answerTheEndingSave() {
    const GameState& g = s();
    if (memory_.endingAnswered || g.currentChapter != g.chapterCount) return;
    for (const EnemyRecord& e : g.currentArea.enemies)
        if (!e.name.empty() && e.deathKind == 2 && e.hitPoints <= 0) {
            memory_.endingAnswered = true;
            comment("the last blow: the game will offer to save, and the answer is ready");
            act("answer file " + options_.saveFile);
            return;
        }
}

// A game saved at its end loads to its ending, and to nothing else.
void Player::loadTheEnding() {
    comment("load the game saved at the end: it opens at the ending again");
    act("answer file " + options_.saveFile);
    act("menu " + caption(hands_.texts(), MenuItem::ContinueGame));
    const GameState& g = s();
    if (g.gameCompleted != 1 || g.currentChapter != g.chapterCount + 1) {
        fatal_ = true;
        fatalWhy_ = "the game saved at the end does not load to the ending";
        return;
    }
    act("# expect: info " + g.infoTitle + " | " + g.infoText);
    act("close info");
}

void Player::restore(const Checkpoint& point) {
    hands_.restart();
    for (std::size_t i = 0; i < point.lines; ++i) hands_.act(script_[i]);
    hands_.heard();
    script_.resize(point.lines);
    memory_ = point.memory;
}

// --- The inventory ---

void Player::selectCategory(int category) {
    for (int i = 0; i < 8 && s().selectedCategory != category; ++i) {
        const int now = s().selectedCategory;
        const int forward = now == 0 ? category : (category - now + 4) % 4;
        const int backward = now == 0 ? 5 - category : (now - category + 4) % 4;
        act(forward <= backward ? "char s" : "char w");
    }
}

void Player::dropSlot(int category, int slot) {
    waitIdle();
    selectSlot(category, slot);
    act("key Delete");
    memory_.skipped.push_back(here());
    memory_.dropped.push_back(here());
    memory_.droppedIn = s().currentAreaIndex;
}

void Player::selectSlot(int category, int slot) {
    selectCategory(category);
    for (int i = 0; i < 25 && slotInHand(s(), category) != slot; ++i)
        act(slotInHand(s(), category) < slot ? "char d" : "char e");
}

void Player::useSupply(int slot) {
    const bool restorative = s().supplySlots[slot].healing > 0;
    selectSlot(kSupplies, slot);
    act("char c");
    if (restorative) ++memory_.stats.restoratives;
}

// The restorative that covers `needed` hit points with the least left
// over, else the strongest one carried.
std::optional<int> Player::restorativeFor(int needed) const {
    std::optional<int> best;
    for (int i = 1; i <= kSupplySlots; ++i) {
        const SupplyRecord& u = s().supplySlots[i];
        if (u.name.empty() || u.healing <= 0) continue;
        if (!best) {
            best = i;
            continue;
        }
        const int have = s().supplySlots[*best].healing;
        const bool covers = u.healing >= needed;
        const bool bestCovers = have >= needed;
        if ((covers && (!bestCovers || u.healing < have)) || (!covers && !bestCovers && u.healing > have)) best = i;
    }
    return best;
}

// --- Keeping alive ---

bool Player::healIfNeeded() {
    const GameState& g = s();
    if (g.hitPoints >= g.maxHitPoints) return false;
    const int ahead = damageAhead(g, g.playerX, g.playerY, 2);
    if (ahead == 0) return false;
    // Under attack a restorative that fits the wound is drunk at once.
    std::optional<int> fits;
    for (int i = 1; i <= kSupplySlots; ++i) {
        const SupplyRecord& u = g.supplySlots[i];
        if (!u.name.empty() && u.healing > 0 && u.healing <= g.maxHitPoints - g.hitPoints &&
            (!fits || u.healing > g.supplySlots[*fits].healing))
            fits = i;
    }
    if (fits) {
        useSupply(*fits);
        return true;
    }
    const int margin = g.maxHitPoints * memory_.strategy.healMargin / 100;
    if (g.hitPoints - ahead > margin) return false;
    const std::optional<int> slot = restorativeFor(ahead + margin - g.hitPoints + 1);
    if (!slot) return g.hitPoints <= ahead && escape();
    useSupply(*slot);
    return true;
}

RouteCosts Player::routeCosts() const {
    RouteCosts costs;
    if (!memory_.strategy.fightOptional) costs.watched *= 4;
    return costs;
}

// A cell from which enemy `slot` can be hit over most of the next ticks,
// soon to reach and watched by few others. When the enemy is farther than
// the look-ahead can follow (a wide field, a long way round), the cheapest
// cell from which it will be in reach at all: walking there brings the fight
// within the look-ahead.
std::optional<Place> Player::fightPlace(int slot, int reach) {
    const GameState& g = s();
    const WorldView view(g);
    RouteCosts costs = routeCosts();
    costs.throughExits = false;
    Routes routes(view, costs);
    routes.searchFrom(here());
    const auto positions = positionsAhead(g, slot, kFightHorizon);
    std::optional<Place> best;
    long long bestScore = 0;
    std::optional<Place> farther;
    long long fartherCost = 0;
    const AreaRecord& area = g.currentArea;
    for (int x = 1; x <= area.width; ++x)
        for (int y = 1; y <= area.height; ++y) {
            const Place p{g.currentAreaIndex, x, y};
            if (!routes.reaches(p) || onHazard(p)) continue;
            const long long cost = routes.cost(p);
            const int arrival = static_cast<int>(std::min<long long>(cost / kEnemyTickMs, kFightHorizon));
            int covered = 0;
            bool ever = false;
            for (int k = 0; k <= kFightHorizon; ++k) {
                const bool inReach = chebyshev(x, y, positions[k].first, positions[k].second) <= reach;
                ever = ever || inReach;
                covered += k > arrival && inReach;
            }
            if (ever && !(here() == p) && (!farther || cost < fartherCost)) {
                farther = p;
                fartherCost = cost;
            }
            if (covered == 0) continue;
            const long long score = cost + static_cast<long long>(kEnemyTickMs) * (kFightHorizon - arrival - covered);
            if (!best || score < bestScore) {
                best = p;
                bestScore = score;
            }
        }
    return best ? best : farther;
}

// One step toward a place to fight enemy `slot` from, or a wait there. The
// reach is that of the weapon the fight uses (the best one, unless the
// caller has one in hand): waiting where only another gun would reach means
// waiting under the enemy's blows for ever.
bool Player::approach(int slot, int weaponSlot) {
    const GameState& g = s();
    const EnemyRecord& e = g.currentArea.enemies[slot];
    if (weaponSlot == 0) weaponSlot = bestWeaponAgainst(g, e, g.playerCell()).slot;
    if (weaponSlot == 0) return false;
    const int reach = std::min(e.sightRange, static_cast<int>(effectiveRange(g.weaponSlots[weaponSlot])));
    const std::optional<Place> place = fightPlace(slot, reach);
    if (!place) return false;
    if (*place == here()) {
        waitTick();
        return true;
    }
    std::string why;
    const Moved moved = moveToward(*place, why);
    return moved != Moved::No;
}

bool Player::fightIfNeeded() {
    const GameState& g = s();
    const Goal* goal = goal_ && (goal_->kind == GoalKind::Kill || goal_->kind == GoalKind::Final) &&
                               goal_->at.area == g.currentAreaIndex
                           ? &*goal_
                           : nullptr;
    int target = 0;
    int targetDistance = 1000;
    for (int i = 1; i <= kEnemySlots; ++i) {
        const EnemyRecord& e = g.currentArea.enemies[i];
        if (e.name.empty() || e.engaged != 1) continue;
        const bool wanted = goal != nullptr && goal->slot == i;
        const bool aboutToStrike = e.charge + 2 >= e.strikeCharge;
        if (!wanted && !memory_.strategy.fightOptional && !aboutToStrike) continue;
        if (bestWeaponAgainst(g, e, g.playerCell()).slot == 0) continue;
        const int distance = wanted ? -1 : chebyshev(g.playerX, g.playerY, e.x, e.y);
        if (distance < targetDistance) {
            target = i;
            targetDistance = distance;
        }
    }
    if (target == 0) return false;
    const EnemyRecord& enemy = g.currentArea.enemies[target];
    WeaponChoice choice = bestWeaponAgainst(g, enemy, g.playerCell());
    // The weapon in hand stays while it does as well: no changing back and
    // forth as the enemy weakens.
    if (g.weaponSlot != 0) {
        const WeaponChoice inHand = weaponAgainst(g, g.weaponSlot, enemy, g.playerCell());
        if (inHand.slot != 0 && inHand.strikes <= choice.strikes) choice = inHand;
    }
    selectSlot(kWeapons, choice.slot);
    const WeaponRecord& weapon = s().currentWeapon;
    if (usesAmmunition(weapon) && weapon.ammo <= 0) {
        for (int i = 1; i <= kSupplySlots; ++i) {
            const SupplyRecord& u = s().supplySlots[i];
            if (!u.name.empty() && u.rounds > 0 && u.ammoType == weapon.ammoType) {
                useSupply(i);
                return true;
            }
        }
        return false;
    }
    const int hit = attackTarget(s(), weapon);
    if (hit != 0) {
        if (s().currentArea.enemies[hit].hitPoints <= 0) {
            // Already beaten: it falls on the next tick, and would only soak up the shot.
            waitTick();
            return true;
        }
        if (s().playerBusy != 0) {
            waitIdle();
            return true;
        }
        act("key Space");
        return true;
    }
    return approach(target, choice.slot);
}

// The one save and load of a chapter, where loading must give back the game
// saved: outside combat zones, in an area as entering it builds it (no
// enemy, none killed to come back, no switch on, nothing dropped).
bool Player::saveAndLoad() {
    const GameState& g = s();
    if (memory_.saved || g.currentArea.combatZone != 0 || memory_.droppedIn == g.currentAreaIndex) return false;
    if (!WorldView(g).enemiesOnEntry(g.currentAreaIndex).empty()) return false;
    for (const SwitchRecord& w : g.currentArea.switches)
        if (w.on != 0) return false;
    bool changed = false;
    for (const ChangeRecord& r : g.changeLog) changed = changed || r.areaIndex != 0;
    if (!changed) return false;
    memory_.saved = true;
    waitIdle();
    const auto before = std::make_unique<GameState>(s());
    comment("save the game, load it again, and play on");
    act("answer file " + options_.saveFile);
    act("menu " + caption(hands_.texts(), MenuItem::SaveGameAs));
    act("answer file " + options_.saveFile);
    act("menu " + caption(hands_.texts(), MenuItem::ContinueGame));
    const std::string difference = differenceAfterLoad(*before, s());
    if (!difference.empty()) {
        fatal_ = true;
        fatalWhy_ = "the game loaded is not the game saved: its " + difference + " differs, in " + whereText();
    }
    return true;
}

// Near the limit of the load, what is carried for nothing is left on the
// floor: armour weaker than the best one carried, clips for no gun carried,
// an empty gun beside another that takes the same rounds. The heaviest goes
// first.
bool Player::shedDeadWeight() {
    const GameState& g = s();
    if (g.maxLoad - g.load >= kRoomKept) return false;
    const MapCell& floor = g.playerCell();
    if (floor.weaponType > 0 || floor.supplyType > 0 || floor.armorType > 0 || floor.toolType > 0 ||
        floor.lockNumber > 0 || floor.passwordNumber > 0)
        return false;
    int bestDefence = 0;
    for (const ArmorRecord& a : g.armorSlots)
        if (!a.name.empty()) bestDefence = std::max(bestDefence, a.defence);
    int category = 0;
    int slot = 0;
    int weight = 0;
    for (int i = 1; i <= kArmorSlots; ++i) {
        const ArmorRecord& a = g.armorSlots[i];
        if (!a.name.empty() && a.defence < bestDefence && a.weight > weight) {
            category = kArmour;
            slot = i;
            weight = a.weight;
        }
    }
    for (int i = 1; i <= kSupplySlots; ++i) {
        const SupplyRecord& u = g.supplySlots[i];
        if (u.name.empty() || u.rounds <= 0 || u.weight <= weight) continue;
        bool fits = false;
        for (const WeaponRecord& w : g.weaponSlots) fits = fits || (!w.name.empty() && w.ammoType == u.ammoType);
        if (!fits) {
            category = kSupplies;
            slot = i;
            weight = u.weight;
        }
    }
    // An empty gun whose rounds another gun carried also takes: a clip found
    // later still has a gun to go into.
    for (int i = 1; i <= kWeaponSlots; ++i) {
        const WeaponRecord& w = g.weaponSlots[i];
        if (w.name.empty() || i == g.weaponSlot || !usesAmmunition(w) || w.ammo > 0 || w.weight <= weight) continue;
        bool twin = false;
        for (int k = 1; k <= kWeaponSlots; ++k)
            twin = twin || (k != i && !g.weaponSlots[k].name.empty() && g.weaponSlots[k].ammoType == w.ammoType);
        if (!twin) continue;
        category = kWeapons;
        slot = i;
        weight = w.weight;
    }
    if (slot == 0) return false;
    dropSlot(category, slot);
    return true;
}

// Before the game's last fight nothing is carried for later: while
// restoratives (or a weapon for a kind of enemy nothing carried hurts) lie
// in its area that the load cannot take, the weapons and clips that serve
// neither of the two weapons best against the final enemy, and the
// conversion kits, are left on the floor, the heaviest first, a gun that
// can still fire last.
bool Player::leaveWhatTheLastFightNeedsNot() {
    const GameState& g = s();
    if (!route_.finalEnemy || g.currentChapter != g.chapterCount ||
        g.currentAreaIndex != route_.finalEnemy->at.area)
        return false;
    const EnemyRecord& finalEnemy = g.currentArea.enemies[route_.finalEnemy->slot];
    if (finalEnemy.name.empty()) return false;
    // Restoratives passed by for their weight count too; once everything
    // fits they are wanted again.
    const WorldView view(g);
    int wanted = 0;
    std::vector<Place> lying;
    for (int x = 1; x <= g.currentArea.width; ++x)
        for (int y = 1; y <= g.currentArea.height; ++y) {
            const Place p{g.currentAreaIndex, x, y};
            const CellNow c = view.cell(p);
            if (c.lock > 0 || std::find(memory_.dropped.begin(), memory_.dropped.end(), p) != memory_.dropped.end())
                continue;
            if (c.weapon > 0 && hurtsANewKind(g, g.content().weaponTypes[c.weapon])) wanted += g.content().weaponTypes[c.weapon].weight;
            if (c.supply <= 0 || g.content().supplyTypes[c.supply].healing <= 0) continue;
            wanted += g.content().supplyTypes[c.supply].weight;
            lying.push_back(p);
        }
    int freeSlots = 0;
    for (const SupplyRecord& u : g.supplySlots) freeSlots += u.name.empty();
    if (wanted <= g.maxLoad - g.load && static_cast<int>(lying.size()) <= freeSlots) {
        // Each once: a take refused for another reason is not tried for ever.
        for (const Place& p : lying)
            if (std::find(memory_.retried.begin(), memory_.retried.end(), p) == memory_.retried.end() &&
                std::erase(memory_.skipped, p) > 0)
                memory_.retried.push_back(p);
        return false;
    }
    // Only once what is left to do lies in that area, and is no fight for loot.
    if (!goal_ || goal_->at.area != g.currentAreaIndex || goal_->kind == GoalKind::Kill) return false;
    const MapCell& floor = g.playerCell();
    if (floor.weaponType > 0 || floor.supplyType > 0 || floor.armorType > 0 || floor.toolType > 0 ||
        floor.kind != CellKind::Open)
        return false;
    const int first = bestWeaponAgainst(g, finalEnemy, floor).slot;
    int second = 0;
    WeaponChoice secondChoice;
    for (int i = 1; i <= kWeaponSlots; ++i) {
        if (i == first) continue;
        const WeaponChoice choice = weaponAgainst(g, i, finalEnemy, floor);
        if (betterWeapon(choice, secondChoice)) {
            secondChoice = choice;
            second = i;
        }
    }
    const auto serves = [&](const std::string& ammoType) {
        for (int i : {first, second})
            if (i != 0 && usesAmmunition(g.weaponSlots[i]) && g.weaponSlots[i].ammoType == ammoType) return true;
        return false;
    };
    // A gun that can still fire goes last.
    int category = 0;
    int slot = 0;
    int weight = 0;
    bool loaded = true;
    const auto consider = [&](int c, int i, int w, bool canFire) {
        if (canFire != loaded ? canFire : w <= weight) return;
        category = c;
        slot = i;
        weight = w;
        loaded = canFire;
    };
    for (int i = 1; i <= kWeaponSlots; ++i) {
        const WeaponRecord& w = g.weaponSlots[i];
        if (w.name.empty() || i == first || i == second || i == g.weaponSlot) continue;
        consider(kWeapons, i, w.weight, usesAmmunition(w) && w.ammo + carriedRounds(g, w.ammoType) > 0);
    }
    for (int i = 1; i <= kSupplySlots; ++i) {
        const SupplyRecord& u = g.supplySlots[i];
        if (!u.name.empty() && (u.upgrade > 0 || (u.rounds > 0 && !serves(u.ammoType))))
            consider(kSupplies, i, u.weight, false);
    }
    if (slot == 0) return false;
    dropSlot(category, slot);
    // The final fight was chosen while they could not be had.
    if (goal_ && goal_->kind == GoalKind::Final) {
        goal_.reset();
        path_.clear();
    }
    return true;
}

// Room for what the way needs (roomWanted): supplies are left on the floor
// on the way, one at a time, where the floor is free.
bool Player::makeRoomFor(const Place& at) {
    const GameState& g = s();
    const std::optional<RoomWanted> wanted = roomWanted(g, WorldView(g).cell(at));
    if (!wanted) return false;
    const auto freeFloor = [&](int x, int y) {
        const MapCell& f = g.currentArea.map[x][y];
        return f.weaponType <= 0 && f.supplyType <= 0 && f.armorType <= 0 && f.toolType <= 0 && f.lockNumber <= 0 &&
               f.passwordNumber <= 0 && f.kind == CellKind::Open;
    };
    if (!freeFloor(g.playerX, g.playerY)) {
        // Nothing can be dropped here: a step aside to free floor first.
        if (at.area != g.currentAreaIndex) return false;
        const WorldView view(g);
        const Routes routes(view, routeCosts());
        for (const auto& d : kMoveDirections) {
            const Place next{g.currentAreaIndex, g.playerX + d[0], g.playerY + d[1]};
            if (!routes.standable(next) || !freeFloor(next.x, next.y) || onHazard(next)) continue;
            waitIdle();
            act(std::string("key ") + directionKey(d[0], d[1]));
            return true;
        }
        return false;
    }
    // One that makes the room alone, since the next could only be dropped
    // on another free cell; else the heaviest.
    const int needed = wanted->weight;
    int slot = 0;
    for (int i = 1; i <= kSupplySlots; ++i) {
        const SupplyRecord& u = g.supplySlots[i];
        if (!spareSupply(u) || clipForAGun(g, u)) continue;
        if (slot == 0) {
            slot = i;
            continue;
        }
        const SupplyRecord& best = g.supplySlots[slot];
        const bool enough = u.weight >= needed, bestEnough = best.weight >= needed;
        if (enough != bestEnough ? enough : (enough ? leftBefore(u, best) : u.weight > best.weight)) slot = i;
    }
    if (slot == 0) return false;
    waitIdle();
    selectSlot(kSupplies, slot);
    act("key Delete");
    memory_.skipped.push_back(here());
    memory_.dropped.push_back(here());
    memory_.droppedIn = g.currentAreaIndex;
    return true;
}

// Small chores while nobody watches: armour, antidote, upgrades, clips,
// restoratives that waste nothing, the one save and load.
bool Player::tidyUp() {
    const GameState& g = s();
    for (const EnemyRecord& e : g.currentArea.enemies)
        if (!e.name.empty() && (e.engaged == 1 || seesCell(e, g.playerX, g.playerY))) return false;

    int bestArmor = 0;
    for (int i = 1; i <= kArmorSlots; ++i)
        if (!g.armorSlots[i].name.empty() &&
            (bestArmor == 0 || g.armorSlots[i].defence > g.armorSlots[bestArmor].defence))
            bestArmor = i;
    if (bestArmor != 0 && g.armorSlots[bestArmor].defence > g.currentArmor.defence) {
        selectSlot(kArmour, bestArmor);
        return true;
    }

    EnemyRecord anyone;
    anyone.hitPoints = 100;
    const WeaponChoice general = bestWeaponAgainst(g, anyone, g.playerCell());
    for (int i = 1; i <= kSupplySlots; ++i) {
        const SupplyRecord& u = g.supplySlots[i];
        if (u.name.empty()) continue;
        if (u.antidote > 0 && g.poison > 0) {
            useSupply(i);
            return true;
        }
        if (u.upgrade > 0 && general.slot != 0) {
            const WeaponRecord& w = g.weaponSlots[general.slot];
            if (w.grade < kMaxGrade && g.experience >= upgradeCost(w)) {
                selectSlot(kWeapons, general.slot);
                useSupply(i);
                return true;
            }
        }
    }
    if (general.slot != 0) {
        const WeaponRecord& w = g.weaponSlots[general.slot];
        if (usesAmmunition(w) && w.ammo * 4 <= w.capacity)
            for (int i = 1; i <= kSupplySlots; ++i)
                if (!g.supplySlots[i].name.empty() && g.supplySlots[i].rounds > 0 &&
                    g.supplySlots[i].ammoType == w.ammoType) {
                    selectSlot(kWeapons, general.slot);
                    useSupply(i);
                    return true;
                }
    }
    for (int i = 1; i <= kSupplySlots; ++i) {
        const SupplyRecord& u = g.supplySlots[i];
        if (!u.name.empty() && u.healing > 0 && u.healing <= g.maxHitPoints - g.hitPoints) {
            useSupply(i);
            return true;
        }
    }
    if (leaveWhatTheLastFightNeedsNot()) return true;
    if (shedDeadWeight()) return true;
    if (saveAndLoad()) return true;
    if (general.slot != 0 && general.slot != g.weaponSlot) {
        selectSlot(kWeapons, general.slot);
        return true;
    }
    return false;
}

// --- Goals ---

bool Player::skipped(const Place& p) const {
    return std::find(memory_.skipped.begin(), memory_.skipped.end(), p) != memory_.skipped.end();
}

std::optional<Goal> Player::chooseGoal() {
    const GameState& g = s();
    const WorldView view(g);
    Routes routes(view, routeCosts());
    routes.searchFrom(here());
    const Openers openers = openersOf(g);
    std::uniform_real_distribution<double> jitter(1.0, 1.3);

    // What lies beside the final enemy is fetched last: that fight ends the chapter.
    const int finalArea = route_.finalEnemy ? route_.finalEnemy->at.area : 0;
    std::optional<Goal> best;
    double bestCost = 0;
    auto consider = [&](const Goal& goal, long long cost) {
        double weighed = static_cast<double>(cost) * jitter(memory_.random);
        if (goal.at.area == finalArea) weighed += 1e12;
        if (!best || weighed < bestCost) {
            best = goal;
            bestCost = weighed;
        }
    };
    auto carriable = [&](const CellNow& c) {
        if (c.tool > 0) return true;
        const int room = g.maxLoad - g.load;
        if (const std::optional<RoomWanted> wanted = roomWanted(g, c)) return wanted->weight <= spareSupplyWeight(g);
        return (c.weapon > 0 && g.content().weaponTypes[c.weapon].weight <= room) ||
               (c.supply > 0 && g.content().supplyTypes[c.supply].weight <= room) ||
               (c.armor > 0 && g.content().armorTypes[c.armor].weight <= room);
    };
    // The cheapest cell to stand on where the enemy sees the player.
    auto fightFrom = [&](int area, const EnemyRecord& e, long long& cost) {
        cost = Routes::kUnreached;
        Place best;
        const AreaRecord& a = view.level(area);
        for (int x = std::max(1, e.x - e.sightRange); x <= std::min(a.width, e.x + e.sightRange); ++x)
            for (int y = std::max(1, e.y - e.sightRange); y <= std::min(a.height, e.y + e.sightRange); ++y)
                if (routes.cost(Place{area, x, y}) < cost) {
                    cost = routes.cost(Place{area, x, y});
                    best = Place{area, x, y};
                }
        return best;
    };

    for (int a = 1; a <= view.areaCount(); ++a) {
        const AreaRecord& area = view.level(a);
        for (int x = 1; x <= area.width; ++x)
            for (int y = 1; y <= area.height; ++y) {
                const Place p{a, x, y};
                const CellNow c = view.cell(p);
                if (!c.holdsItems() || skipped(p) || !routes.reaches(p) || !carriable(c)) continue;
                const bool exit = view.levelCell(p).kind == kPassage;
                if (c.lock > 0) {
                    if (openers.keySlots.count(c.lock))
                        consider(Goal{GoalKind::Unlock, p, 0, {}, "open the lock " + decimalText(c.lock)},
                                 routes.cost(p));
                    continue;
                }
                if (c.password > 0 && !exit && !openers.passwordDigits.count(c.password)) continue;
                if (c.requiredSwitch > 0 && area.switches[c.requiredSwitch].name.empty()) continue;
                consider(Goal{GoalKind::Take, p, 0, {}, "take"}, routes.cost(p));
            }
        for (const auto& [slot, e] : view.enemies(a)) {
            if (e.deathKind != 1) continue;
            // The route names the enemies whose bodies hold a tool the way needs.
            bool tool = false;
            for (const ToolStep& step : route_.tools)
                tool = tool || (step.source == ToolSource::Body && step.place.at.area == a && step.enemySlot == slot &&
                                !carriesTool(g, step.tool));
            const bool loot = e.lootWeapon > 0 || e.lootSupply > 0 || e.lootArmor > 0 || e.lootTool > 0;
            if (!tool && !(loot && memory_.strategy.lootOptional)) continue;
            long long cost = 0;
            const Place from = fightFrom(a, e, cost);
            if (cost < Routes::kUnreached)
                consider(Goal{GoalKind::Kill, Place{a, e.x, e.y}, slot, from, "fight " + e.name}, cost);
        }
    }
    if (best) {
        // Say what it is, for whoever reads the script.
        if (best->kind != GoalKind::Kill) {
            const CellNow c = view.cell(best->at);
            std::string items;
            if (c.weapon > 0) items += " " + g.content().weaponTypes[c.weapon].name;
            if (c.armor > 0) items += " " + g.content().armorTypes[c.armor].name;
            if (c.supply > 0) items += " " + g.content().supplyTypes[c.supply].name;
            if (c.tool > 0) items += " " + g.content().toolTypes[c.tool].name;
            best->what += ":" + items;
        }
        return best;
    }
    if (!route_.finalEnemy) return std::nullopt;
    for (const auto& [slot, e] : view.enemies(finalArea))
        if (slot == route_.finalEnemy->slot) {
            long long cost = 0;
            const Place from = fightFrom(finalArea, e, cost);
            if (cost < Routes::kUnreached)
                return Goal{GoalKind::Final, Place{finalArea, e.x, e.y}, slot, from, "the final fight: " + e.name};
        }
    return std::nullopt;
}

bool Player::goalDone(const Goal& goal) const {
    const WorldView view(s());
    switch (goal.kind) {
        case GoalKind::Take: return skipped(goal.at) || !view.cell(goal.at).holdsItems();
        case GoalKind::Unlock: return view.cell(goal.at).lock == 0;
        case GoalKind::Kill:
        case GoalKind::Final:
            for (const auto& [slot, e] : view.enemies(goal.at.area))
                if (slot == goal.slot) return false;
            return true;
    }
    return true;
}

bool Player::pursueGoal(std::string& why) {
    if (goal_ && goalDone(*goal_)) goal_.reset();
    if (!goal_) {
        goal_ = chooseGoal();
        path_.clear();
        if (!goal_) {
            why = "nothing left to take, and no way to the final enemy";
            return false;
        }
        comment(goal_->what + " (area " + decimalText(goal_->at.area) + ", " + decimalText(goal_->at.x) + "," +
                decimalText(goal_->at.y) + ")");
    }
    const Goal goal = *goal_;
    if (goal.kind == GoalKind::Kill || goal.kind == GoalKind::Final) {
        if (goal.at.area == s().currentAreaIndex) {
            if (approach(goal.slot)) return true;
            why = "no place to fight " + s().currentArea.enemies[goal.slot].name + " from";
            return false;
        }
        if (moveToward(goal.approachAt, why) == Moved::No) goal_.reset();
        return true;
    }
    if (goal.kind == GoalKind::Take && makeRoomFor(goal.at)) return true;
    if (goal.kind == GoalKind::Take)
        if (const std::optional<Place> button = switchFirst(goal.at)) {
            if (pressSwitch(*button, why) == Moved::No) goal_.reset();
            return true;
        }
    if (here() == goal.at) {
        waitIdle();
        const CellNow c = WorldView(s()).cell(goal.at);
        if (goal.kind == GoalKind::Unlock) {
            selectSlot(kTools, openersOf(s()).keySlots.at(c.lock));
            act("char x");
        } else {
            if (c.password > 0) {
                const Openers openers = openersOf(s());
                selectSlot(kTools, openers.passwordSlots.at(c.password));
                act("char q");
                act("answer " + decimal(openers.passwordDigits.at(c.password)));
            }
            act("key Enter");
        }
        if (WorldView(s()).cell(goal.at).holdsItems()) memory_.skipped.push_back(goal.at);
        goal_.reset();
        return true;
    }
    const Moved moved = moveToward(goal.at, why);
    if (moved == Moved::No) {
        // The way changed under the plan (a lock, a switch): choose again.
        memory_.skipped.push_back(goal.at);
        goal_.reset();
    }
    return true;
}

// --- Moving ---

bool Player::hazardSafeFor(const Place& p, int stay) const {
    const GameState& g = s();
    for (const TrapRecord& h : g.currentArea.traps) {
        if (h.name.empty() || h.x != p.x || h.y != p.y || !hazardHurts(h, g.currentArmor)) continue;
        if (h.active == 1) return false;
        int until = hands_.untilEnemyTick();
        for (int k = 1; until <= stay + kEnemyTickMs; ++k, until += kEnemyTickMs)
            if (hazardActiveOnTick(h, g.enemyTicks + k)) return false;
    }
    return true;
}

Player::Moved Player::execute(const Move& move) {
    const GameState& g = s();
    switch (move.step) {
        case Step::Walk:
        case Step::Jump: {
            waitIdle();
            // The player stands on the cell reached for the busy time of the move there.
            const MoveKind kind = move.step == Step::Jump ? MoveKind::Jump : MoveKind::Walk;
            const MoveOutcome outcome = testMove(g.currentArea, g.playerX, g.playerY, kind, move.dx, move.dy, g.speed);
            if (!hazardSafeFor(move.to, outcome.busy)) {
                waitTick();
                return Moved::Waited;
            }
            act(std::string("key ") + (move.step == Step::Jump ? "Shift+" : "") + directionKey(move.dx, move.dy));
            break;
        }
        case Step::Pass: {
            waitIdle();
            const MapCell& cell = g.playerCell();
            if (cell.passwordNumber > 0) {
                const Openers openers = openersOf(g);
                if (!openers.passwordSlots.count(cell.passwordNumber)) return Moved::No;
                selectSlot(kTools, openers.passwordSlots.at(cell.passwordNumber));
                act("char q");
                act("answer " + decimal(openers.passwordDigits.at(cell.passwordNumber)));
            }
            act("key Shift+Enter");
            break;
        }
        case Step::Unlock: {
            waitIdle();
            const Openers openers = openersOf(g);
            const auto key = openers.keySlots.find(g.playerCell().lockNumber);
            if (key == openers.keySlots.end()) return Moved::No;
            selectSlot(kTools, key->second);
            act("char x");
            break;
        }
    }
    if (lost()) return Moved::Yes;
    return here() == move.to ? Moved::Yes : Moved::No;
}

Player::Moved Player::moveToward(const Place& target, std::string& why) {
    if (pathStep_ >= path_.size() || !(path_[pathStep_].from == here()) || !(path_.back().to == target)) {
        const WorldView view(s());
        Routes routes(view, routeCosts());
        routes.searchFrom(here());
        path_ = routes.pathTo(target);
        pathStep_ = 0;
        if (path_.empty()) {
            why = "no way to (" + decimalText(target.x) + "," + decimalText(target.y) + ") of area " +
                  decimalText(target.area);
            return Moved::No;
        }
    }
    if (path_[pathStep_].step == Step::Pass && !(target == path_[pathStep_].from))
        detour_ = switchFirst(path_[pathStep_].from);
    if (detour_) {
        // First the switch; then back to the exit while it holds it open.
        const Place button = *detour_;
        const Moved moved = pressSwitch(button, why);
        if (moved != Moved::Waited || !(here() == button)) return moved;
        detour_.reset();
        path_.clear();
        return moved;
    }
    const Moved moved = execute(path_[pathStep_]);
    if (moved == Moved::Yes) ++pathStep_;
    if (moved == Moved::No) path_.clear();
    return moved;
}

// The switch that must be turned on before the guarded cell opens, when it
// is off: a cell of the current area that bears it.
std::optional<Place> Player::switchFirst(const Place& guarded) const {
    const GameState& g = s();
    if (guarded.area != g.currentAreaIndex) return std::nullopt;
    const int k = g.currentArea.map[guarded.x][guarded.y].requiredSwitch;
    if (k < 1 || k > kSwitchSlots || g.currentArea.switches[k].on == 1) return std::nullopt;
    for (int x = 1; x <= g.currentArea.width; ++x)
        for (int y = 1; y <= g.currentArea.height; ++y)
            if (g.currentArea.map[x][y].switchNumber == k) return Place{g.currentAreaIndex, x, y};
    return std::nullopt;
}

Player::Moved Player::pressSwitch(const Place& at, std::string& why) {
    if (here() == at) {
        act("key Shift+Enter");
        return Moved::Waited;
    }
    // The way to the switch itself passes no switch-guarded exit.
    const std::optional<Place> keep = detour_;
    detour_.reset();
    const Moved moved = moveToward(at, why);
    detour_ = keep;
    return moved;
}

// With no restorative left and a blow coming that would kill, a step to a
// cell where fewer enemies reach.
bool Player::escape() {
    const GameState& g = s();
    if (g.playerBusy != 0) return false;
    const WorldView view(g);
    const Routes routes(view, routeCosts());
    int best = damageAhead(g, g.playerX, g.playerY, 2);
    const char* way = nullptr;
    for (const auto& d : kMoveDirections) {
        const Place next{g.currentAreaIndex, g.playerX + d[0], g.playerY + d[1]};
        const MoveOutcome step = testMove(g.currentArea, g.playerX, g.playerY, MoveKind::Walk, d[0], d[1], g.speed);
        if (!step.allowed() || !routes.standable(next) || !hazardSafeFor(next, step.busy)) continue;
        const int damage = damageAhead(g, next.x, next.y, 2);
        if (damage < best) {
            best = damage;
            way = directionKey(d[0], d[1]);
        }
    }
    if (way == nullptr) return false;
    act(std::string("key ") + way);
    return true;
}

// --- Chapters ---

std::string Player::whereText() const {
    const GameState& g = s();
    const Place p = lost() ? lastAlive_ : here();
    const std::string& name = lost() ? lastAliveArea_ : g.currentArea.name;
    return "area " + decimalText(p.area) + " " + name + " at (" + decimalText(p.x) + "," + decimalText(p.y) + ")";
}

void Player::noteArea() {
    const GameState& g = s();
    if (g.currentAreaIndex == memory_.lastArea) return;
    memory_.lastArea = g.currentAreaIndex;
    memory_.droppedIn = 0;
    comment("area " + decimalText(g.currentAreaIndex) + " " + g.currentArea.name);
    // The final fight was chosen from afar, with the load of then: in its
    // area, what lies there is weighed again first.
    if (goal_ && goal_->kind == GoalKind::Final && goal_->at.area == g.currentAreaIndex) {
        goal_.reset();
        path_.clear();
    }
    if (g.currentArea.combatZone != 0)
        for (int i = 0; i < memory_.strategy.entryWait; ++i) waitTick();
}

// Whatever lies open under the player's feet is taken on the way: Enter
// costs no time, even in a fight.
bool Player::takeUnderfoot() {
    const GameState& g = s();
    const Place p = here();
    const CellNow c = WorldView(g).cell(p);
    if (!c.holdsItems() || c.lock > 0 || c.password > 0 || skipped(p)) return false;
    if (c.requiredSwitch > 0 && g.currentArea.switches[c.requiredSwitch].on != 1) return false;
    // What needs room made first is the goal's to take.
    if (roomWanted(g, c)) return false;
    act("key Enter");
    if (WorldView(s()).cell(p).holdsItems()) memory_.skipped.push_back(p);
    return true;
}

// A hazard that hurts now and then was stepped on for one step's time: no
// fight and no chore is done standing on it.
bool Player::onHazard(const Place& p) const {
    const GameState& g = s();
    if (p.area != g.currentAreaIndex) return false;
    for (const TrapRecord& h : g.currentArea.traps)
        if (!h.name.empty() && h.x == p.x && h.y == p.y && hazardHurts(h, g.currentArmor)) return true;
    return false;
}

bool Player::stepOnce(std::string& why) {
    noteArea();
    if (takeUnderfoot()) return true;
    if (healIfNeeded()) return true;
    if (!onHazard(here())) {
        if (fightIfNeeded()) return true;
        if (tidyUp()) return true;
    }
    return pursueGoal(why);
}

// What counts as progress: every change the log keeps, the experience of
// every kill, and the area the player stands in.
long long Player::progressMark() const {
    const GameState& g = s();
    // A hash: unsigned, so that a long change log wraps instead of overflowing.
    unsigned long long mark = g.currentAreaIndex * 1000003ULL + g.experience * 7919ULL + g.level;
    for (const ChangeRecord& r : g.changeLog) mark = mark * 31 + r.areaIndex * 13ULL + r.changeKind;
    return static_cast<long long>(mark);
}

bool Player::playChapter(std::string& why) {
    const long long deadline = hands_.now() + kChapterTimeLimit;
    long long lastNow = -1;
    int stillRounds = 0;
    long long mark = progressMark();
    long long progressAt = hands_.now();
    while (!chapterWon_) {
        if (fatal_) {
            why = fatalWhy_;
            return false;
        }
        if (lost()) {
            why = "lost in " + whereText() + ": " + s().infoText;
            return false;
        }
        if (hands_.now() > deadline) {
            why = "no win after " + decimalText(kChapterTimeLimit / 60000) + " minutes of play, in " + whereText();
            return false;
        }
        if (progressMark() != mark) {
            mark = progressMark();
            progressAt = hands_.now();
            // A kill is progress; a carrier fallen out of reach ends the chapter for every plan.
            const std::string lost = toolOutOfReach(WorldView(s()), route_);
            if (!lost.empty()) {
                fatal_ = true;
                fatalWhy_ = lost;
                continue;
            }
        } else if (hands_.now() - progressAt > kProgressTimeLimit) {
            why = "no progress for " + decimalText(kProgressTimeLimit / 60000) + " minutes, in " + whereText();
            return false;
        }
        if (hands_.now() == lastNow) {
            if (++stillRounds > kStillRoundsLimit) {
                why = "stuck in " + whereText();
                return false;
            }
        } else {
            stillRounds = 0;
            lastNow = hands_.now();
        }
        std::string reason;
        if (!stepOnce(reason)) {
            why = reason + ", in " + whereText();
            return false;
        }
    }
    return true;
}

void Player::newGame() {
    act("answer " + decimalText(options_.difficulty));
    act("answer ok");
    act("answer " + (options_.playerName.empty() ? hands_.texts()[Text::AutoplayPlayerName] : options_.playerName));
    act("menu " + caption(hands_.texts(), MenuItem::NewGame));
    act("close info");
}

bool Player::playChapterPlans(AutoplayResult& result) {
    chapter_ = s().currentChapter;
    ChapterSummary summary;
    summary.chapter = chapter_;
    summary.title = s().content().chapters[chapter_].name;
    memory_.stats = ChapterStats{hands_.now(), 0, s().hitPoints, 0};
    memory_.saved = false;
    memory_.endingAnswered = false;
    memory_.skipped.clear();
    memory_.dropped.clear();
    memory_.retried.clear();
    comment("chapter " + decimalText(chapter_) + " " + summary.title);
    route_ = solveChapter(s(), s().playerX, s().playerY);
    comment(routeSummary(s(), route_));
    if (!route_.lastAreaReached) {
        result.chapters.push_back(summary);
        result.failure = "chapter " + decimalText(chapter_) + " cannot be played through: " + routeBlocked(s(), route_);
        return false;
    }
    const Checkpoint start = checkpoint();
    std::string why;
    for (int plan = 0; plan < options_.plans; ++plan) {
        if (plan > 0) restore(start);
        // The careful plan goes first where it is played; the others follow
        // in their order, each with the choices it always had.
        const int careful = options_.difficulty >= 3 && chapter_ == s().chapterCount ? 1 : 0;
        const int fallback = plan - careful;
        memory_.strategy = fallback < 0 ? kCarefulStrategy : kStrategies[fallback % kStrategyCount];
        memory_.random.seed(options_.seed * 7919u + static_cast<unsigned>(chapter_) * 101u +
                            static_cast<unsigned>(std::max(fallback, 0)));
        chapterWon_ = false;
        fatal_ = false;
        expectations_.clear();
        goal_.reset();
        path_.clear();
        detour_.reset();
        summary.plans = plan + 1;
        if (playChapter(why)) {
            summary.won = true;
            summary.gameTime = hands_.now() - memory_.stats.start;
            summary.keys = memory_.stats.keys;
            summary.lowestHitPoints = memory_.stats.lowest;
            summary.restorativesUsed = memory_.stats.restoratives;
            for (const std::string& e : expectations_) act("# expect: " + e);
            act("close info");
            summary.maxHitPoints = s().maxHitPoints;
            if (s().gameCompleted != 0) {
                loadTheEnding();
                if (fatal_) {
                    summary.won = false;
                    result.chapters.push_back(summary);
                    result.failure = fatalWhy_;
                    return false;
                }
            }
            result.chapters.push_back(summary);
            return true;
        }
        summary.lostPlans.push_back("plan " + decimalText(plan + 1) + " (" + strategyText(memory_.strategy) +
                                    "): " + why);
        if (fatal_) break;
        if (lost()) ++summary.deaths;
    }
    result.chapters.push_back(summary);
    result.failure = "chapter " + decimalText(chapter_) + ": gave up after " + decimalText(summary.plans) +
                     " plans; the last one: " + why;
    return false;
}

AutoplayResult Player::run() {
    AutoplayResult result;
    act("# seed " + decimalText(options_.seed));
    comment("Played by vaskelith-sim --autoplay --difficulty " + decimalText(options_.difficulty) + " --seed " +
            decimalText(options_.seed) + "; the \"# expect:\" lines are the chapters won.");
    newGame();
    for (;;) {
        const GameState& g = s();
        if (options_.untilChapter > 0 && g.currentChapter > options_.untilChapter) break;
        if (g.gameCompleted != 0 || g.currentChapter < 1 || g.currentChapter > g.chapterCount) break;
        if (WorldView(g).areaCount() == 0) break;  // no level data yet
        if (!playChapterPlans(result)) break;
    }
    result.won = result.failure.empty() && !result.chapters.empty();
    if (result.chapters.empty()) result.failure = "no chapter with level data to play";
    result.script = script_;
    return result;
}

template <typename T>
void compare(std::string& out, const char* name, const T& a, const T& b) {
    if (out.empty() && !(a == b)) out = name;
}

}  // namespace

AutoplayResult autoplay(Hands& hands, const AutoplayOptions& options) { return Player(hands, options).run(); }

std::string differenceAfterLoad(const GameState& a, const GameState& b) {
    std::string out;
    compare(out, "currentMusic", a.currentMusic, b.currentMusic);
    compare(out, "chapterCount", a.chapterCount, b.chapterCount);
    compare(out, "currentWeapon", a.currentWeapon, b.currentWeapon);
    compare(out, "playerX", a.playerX, b.playerX);
    compare(out, "playerY", a.playerY, b.playerY);
    compare(out, "speed", a.speed, b.speed);
    compare(out, "currentArmor", a.currentArmor, b.currentArmor);
    compare(out, "hitPoints", a.hitPoints, b.hitPoints);
    compare(out, "poison", a.poison, b.poison);
    compare(out, "playerName", a.playerName, b.playerName);
    compare(out, "enemyTicks", a.enemyTicks, b.enemyTicks);
    compare(out, "gameCompleted", a.gameCompleted, b.gameCompleted);
    compare(out, "currentTool", a.currentTool, b.currentTool);
    compare(out, "toolSlot", a.toolSlot, b.toolSlot);
    compare(out, "toolSlots", a.toolSlots, b.toolSlots);
    compare(out, "changeLog", a.changeLog, b.changeLog);
    compare(out, "passwords", a.passwords, b.passwords);
    compare(out, "supplySlots", a.supplySlots, b.supplySlots);
    compare(out, "weaponSlots", a.weaponSlots, b.weaponSlots);
    compare(out, "armorSlots", a.armorSlots, b.armorSlots);
    compare(out, "currentSupply", a.currentSupply, b.currentSupply);
    compare(out, "selectedCategory", a.selectedCategory, b.selectedCategory);
    compare(out, "weaponSlot", a.weaponSlot, b.weaponSlot);
    compare(out, "supplySlot", a.supplySlot, b.supplySlot);
    compare(out, "armorSlot", a.armorSlot, b.armorSlot);
    compare(out, "load", a.load, b.load);
    compare(out, "experience", a.experience, b.experience);
    compare(out, "level", a.level, b.level);
    compare(out, "currentChapter", a.currentChapter, b.currentChapter);
    compare(out, "maxLoad", a.maxLoad, b.maxLoad);
    compare(out, "currentAreaIndex", a.currentAreaIndex, b.currentAreaIndex);
    compare(out, "difficulty", a.difficulty, b.difficulty);
    compare(out, "experienceToNext", a.experienceToNext, b.experienceToNext);
    compare(out, "maxHitPoints", a.maxHitPoints, b.maxHitPoints);
    compare(out, "areas", a.areas, b.areas);
    // The rounds a dropped gun left with its type are not saved; the content
    // is the game's own and the same before and after.
    if (out.empty() && &a.content() != &b.content()) out = "content";
    AreaRecord area = a.currentArea;
    AreaRecord loaded = b.currentArea;
    for (TrapRecord& h : area.traps) h.active = 0;
    for (TrapRecord& h : loaded.traps) h.active = 0;
    compare(out, "currentArea", area, loaded);
    return out;
}

std::string summaryText(const AutoplayResult& result, const AutoplayOptions& options) {
    std::string out;
    char line[512];
    for (const ChapterSummary& c : result.chapters) {
        const long long seconds = c.gameTime / 1000;
        std::snprintf(line, sizeof line,
                      "difficulty %d, seed %u, chapter %d %s: %s in %lld:%02lld of game time, %d keys, lowest hit "
                      "points %d of %d, %d restoratives used, %d deaths, %d plans\n",
                      options.difficulty, options.seed, c.chapter, c.title.c_str(), c.won ? "won" : "lost",
                      seconds / 60, seconds % 60, c.keys, c.lowestHitPoints, c.maxHitPoints, c.restorativesUsed,
                      c.deaths, c.plans);
        out += line;
        for (const std::string& lost : c.lostPlans) out += "  " + lost + "\n";
    }
    if (!result.failure.empty()) out += "gave up: " + result.failure + "\n";
    return out;
}

}  // namespace vaskelith
