/*
 * Builds the player's ways through a chapter on top of the movement rules' WayFinder. Routes fills
 * a WayRules with the level maps, a standability test, per-cell surcharges and, when exits are
 * allowed, exit links, then lets a fresh finder search from one start. markWatchers lays the
 * surcharges per area, once, before the search: each cell a live enemy can see from any cell of
 * its patrol, and each cell holding a hazard that hurts only now and then. Exits count as usable
 * only with what openersOf finds among the carried tools. cost and pathTo read the last search.
 */
#include "autoplay/routes.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "combat/attack.h"
#include "combat/enemy_clock.h"
#include "movement/hazards.h"
#include "movement/move_query.h"

namespace vaskelith {

namespace {
// Cost of taking an exit, in the same milliseconds as the finder's walking times.
constexpr int kExitTime = 1000;

// The digits a password tool shows at the end of its description.
int digitsShownBy(const ToolRecord& tool) {
    const std::string& text = tool.description;
    std::size_t first = text.size();
    while (first > 0 && std::isdigit(static_cast<unsigned char>(text[first - 1]))) --first;
    // No trailing digits, or more than nine of them, gives 0, as does a run of zeros, and
    // openersOf then treats the password as unreadable; "code 0472" gives 472.
    if (first == text.size() || text.size() - first > 9) return 0;
    return std::stoi(text.substr(first));
}

// Every cell the enemy will stand on while it patrols, from where it is now.
std::vector<std::pair<int, int>> patrolCells(EnemyRecord e) {
    // The copy of the enemy is moved 4 * kMapSize times and each cell it passes is kept; with
    // movePeriod 0 only its present cell counts.
    std::set<std::pair<int, int>> seen{{e.x, e.y}};
    if (e.movePeriod > 0)
        for (int i = 0; i < 4 * kMapSize; ++i) {
            patrolMove(e);
            seen.insert({e.x, e.y});
        }
    return {seen.begin(), seen.end()};
}
}  // namespace

Openers openersOf(const GameState& s) {
    Openers out;
    for (int i = 1; i <= kToolSlots; ++i) {
        const ToolRecord& t = s.toolSlots[i];
        if (t.name.empty()) continue;
        // The first slot holding a key for a lock wins, but a later tool with the same password
        // number overwrites the digits and slot of an earlier one.
        if (t.keyNumber > 0 && !out.keySlots.count(t.keyNumber)) out.keySlots[t.keyNumber] = i;
        if (t.passwordSlot > 0 && digitsShownBy(t) > 0) {
            out.passwordDigits[t.passwordSlot] = digitsShownBy(t);
            out.passwordSlots[t.passwordSlot] = i;
        }
    }
    return out;
}

Routes::Routes(const WorldView& view, const RouteCosts& costs)
    : view_(view), costs_(costs), openers_(openersOf(view.state())) {
    // index gives kMapSize + 1 places per coordinate, so index(areaCount + 1, 0, 0) is one past
    // the last cell of the last area.
    const std::size_t cells = static_cast<std::size_t>(index(view_.areaCount() + 1, 0, 0));
    surcharge_.assign(cells, 0);
    timed_.assign(cells, 0);
    marked_.assign(static_cast<std::size_t>(view_.areaCount() + 1), false);
}

void Routes::markWatchers(int a) {
    // marked_ survives later searches, so surcharges are added once per Routes object and never
    // doubled.
    if (marked_[static_cast<std::size_t>(a)]) return;
    marked_[static_cast<std::size_t>(a)] = true;
    const GameState& s = view_.state();
    const AreaRecord& area = view_.level(a);
    for (const auto& [slot, e] : view_.enemies(a)) {
        bool hurtable = false;
        for (const WeaponRecord& w : s.weaponSlots) hurtable = hurtable || (!w.name.empty() && weaponCanHurt(w, e));
        // The penalty depends only on whether any carried weapon can hurt this enemy, not on
        // ground or ammunition.
        const int penalty = hurtable ? costs_.watched : costs_.watchedHopeless;
        std::set<int> watched;
        // The set counts a cell once per enemy, however many patrol standpoints see it, but
        // several enemies watching one cell add up.
        for (const auto& [ex, ey] : patrolCells(e)) {
            EnemyRecord at = e;
            at.x = ex;
            at.y = ey;
            for (int x = std::max(1, ex - e.sightRange); x <= std::min(area.width, ex + e.sightRange); ++x)
                for (int y = std::max(1, ey - e.sightRange); y <= std::min(area.height, ey + e.sightRange); ++y)
                    if (seesCell(at, x, y)) watched.insert(index(a, x, y));
        }
        for (int i : watched) surcharge_[static_cast<std::size_t>(i)] += penalty;
    }
    // Only periodic hazards are charged here; a period-0 hazard that hurts makes the cell
    // unstandable instead.
    for (const TrapRecord& h : view_.areaNow(a).traps)
        if (!h.name.empty() && h.period > 0 && area.inside(h.x, h.y) && hazardHurts(h, s.currentArmor))
            timed_[static_cast<std::size_t>(index(a, h.x, h.y))] += costs_.periodicHazard;
}

bool Routes::standable(const Place& p) const {
    // Area must lie in 1..areaCount, and the cell must be enterable on the level map.
    if (p.area < 1 || p.area > view_.areaCount() || !enterable(view_.level(p.area), p.x, p.y)) return false;
    for (const TrapRecord& h : view_.areaNow(p.area).traps)
        if (!h.name.empty() && h.period == 0 && h.x == p.x && h.y == p.y && hazardHurts(h, view_.state().currentArmor))
            return false;
    return true;
}

bool Routes::exitUsable(const Place& p, Step& how) const {
    const MapCell& c = view_.levelCell(p);
    if (c.kind != kPassage || c.exitArea < 1 || c.exitArea > view_.areaCount()) return false;
    const CellNow now = view_.cell(p);
    // A lock is checked first and decides alone: how becomes Unlock even with no key, and no
    // password or switch is checked.
    if (now.lock > 0) {
        how = Step::Unlock;
        return openers_.keySlots.count(now.lock) > 0;
    }
    how = Step::Pass;
    if (now.password > 0 && !openers_.passwordDigits.count(now.password)) return false;
    // The exit's required switch must have a name among the area's current switches.
    if (c.requiredSwitch > 0 && view_.areaNow(p.area).switches[c.requiredSwitch].name.empty()) return false;
    return true;
}

long long Routes::surcharge(const WayLeg& leg) const {
    const auto at = [this](const Place& p) { return static_cast<std::size_t>(index(p.area, p.x, p.y)); };
    // The cell entered pays its watch surcharge plus any timed-hazard cost; a jump with dx = 1
    // from (3,4) also pays the watch surcharge of (4,4), but not its hazard cost.
    long long out = surcharge_[at(leg.to)] + timed_[at(leg.to)];
    // The cell jumped over is watched as much as one walked through.
    if (leg.link == 0 && leg.kind == MoveKind::Jump)
        out += surcharge_[at(Place{leg.from.area, leg.from.x + leg.dx, leg.from.y + leg.dy})];
    return out;
}

void Routes::exitsFrom(const Place& p, const WayRules::Offer& offer) const {
    Step how = Step::Pass;
    if (!exitUsable(p, how)) return;
    const MapCell& cell = view_.levelCell(p);
    WayLeg leg;
    // Pass and Unlock are never 0, which the way-finder keeps for its own moves.
    leg.link = static_cast<int>(how);
    leg.from = p;
    leg.to = Place{cell.exitArea, cell.exitX, cell.exitY};
    offer(leg, kExitTime);
}

void Routes::searchFrom(const Place& start) {
    WayRules rules;
    rules.firstArea = 1;
    rules.lastArea = view_.areaCount();
    rules.area = [this](int a) -> const AreaRecord& { return view_.level(a); };
    // Times at the slowest speed: the surcharges are weighed against those.
    rules.speed = 0;
    rules.standable = [this](const Place& p) { return standable(p); };
    rules.surcharge = [this](const WayLeg& leg) { return surcharge(leg); };
    if (costs_.throughExits)
        rules.links = [this](const Place& p, const WayRules::Offer& offer) { exitsFrom(p, offer); };
    // The rules' lambdas capture this, so the finder reads this object's openers and surcharges
    // during the search.
    ways_.emplace(std::move(rules));
    // Surcharges are laid only when the start is standable: every area when exits are followed,
    // since the search may reach any of them, otherwise just the start's area.
    if (standable(start)) {
        if (costs_.throughExits)
            for (int a = 1; a <= view_.areaCount(); ++a) markWatchers(a);
        else
            markWatchers(start.area);
    }
    ways_->searchFrom(start);
}

// Before any search, every place reads as kUnreached and pathTo gives no moves.
long long Routes::cost(const Place& p) const { return ways_ ? ways_->time(p) : kUnreached; }

std::vector<Move> Routes::pathTo(const Place& p) const {
    std::vector<Move> out;
    if (!ways_) return out;
    for (const WayLeg& leg : ways_->legsTo(p)) {
        // A nonzero link is the Step that exitsFrom stored (Pass or Unlock); otherwise the
        // finder's move kind gives Jump or Walk.
        const Step step = leg.link != 0                ? static_cast<Step>(leg.link)
                          : leg.kind == MoveKind::Jump ? Step::Jump
                                                       : Step::Walk;
        out.push_back(Move{step, leg.dx, leg.dy, leg.from, leg.to});
    }
    return out;
}

}  // namespace vaskelith
