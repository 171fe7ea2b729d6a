#include "autoplay/routes.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <queue>
#include <set>

#include "combat/attack.h"
#include "combat/enemy_clock.h"
#include "movement/hazards.h"
#include "sound/sound_names.h"

namespace vaskelith {

namespace {
constexpr int kExitTime = 1000;
constexpr int kDirections[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// The digits a password tool shows at the end of its description.
int digitsShownBy(const ToolRecord& tool) {
    const std::string& text = tool.description;
    std::size_t first = text.size();
    while (first > 0 && std::isdigit(static_cast<unsigned char>(text[first - 1]))) --first;
    if (first == text.size() || text.size() - first > 9) return 0;
    return std::stoi(text.substr(first));
}

// Every cell the enemy will stand on while it patrols, from where it is now.
std::vector<std::pair<int, int>> patrolCells(EnemyRecord e) {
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
    const std::size_t cells = static_cast<std::size_t>(index(view_.areaCount() + 1, 0, 0));
    surcharge_.assign(cells, 0);
    timed_.assign(cells, 0);
    marked_.assign(static_cast<std::size_t>(view_.areaCount() + 1), false);
}

void Routes::markWatchers(int a) {
    if (marked_[static_cast<std::size_t>(a)]) return;
    marked_[static_cast<std::size_t>(a)] = true;
    const GameState& s = view_.state();
    const AreaRecord& area = view_.level(a);
    for (const auto& [slot, e] : view_.enemies(a)) {
        bool hurtable = false;
        for (const WeaponRecord& w : s.weaponSlots) hurtable = hurtable || (!w.name.empty() && weaponCanHurt(w, e));
        const int penalty = hurtable ? costs_.watched : costs_.watchedHopeless;
        std::set<int> watched;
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
    for (const TrapRecord& h : view_.areaNow(a).traps)
        if (!h.name.empty() && h.period > 0 && area.inside(h.x, h.y) && hazardHurts(h, s.currentArmor))
            timed_[static_cast<std::size_t>(index(a, h.x, h.y))] += costs_.periodicHazard;
}

Place Routes::placeOf(int i) const {
    const int y = i % (kMapSize + 1);
    const int x = (i / (kMapSize + 1)) % (kMapSize + 1);
    return Place{i / ((kMapSize + 1) * (kMapSize + 1)), x, y};
}

bool Routes::standable(const Place& p) const {
    if (p.area < 1 || p.area > view_.areaCount()) return false;
    const AreaRecord& area = view_.level(p.area);
    if (!area.inside(p.x, p.y) || area.map[p.x][p.y].kind == kObstacle) return false;
    for (const TrapRecord& h : view_.areaNow(p.area).traps)
        if (!h.name.empty() && h.period == 0 && h.x == p.x && h.y == p.y && hazardHurts(h, view_.state().currentArmor))
            return false;
    return true;
}

bool Routes::exitUsable(const Place& p, Step& how) const {
    const MapCell& c = view_.levelCell(p);
    if (c.kind != kPassage || c.exitArea < 1 || c.exitArea > view_.areaCount()) return false;
    const CellNow now = view_.cell(p);
    if (now.lock > 0) {
        how = Step::Unlock;
        return openers_.keySlots.count(now.lock) > 0;
    }
    how = Step::Pass;
    if (now.password > 0 && !openers_.passwordDigits.count(now.password)) return false;
    if (c.requiredSwitch > 0 && view_.areaNow(p.area).switches[c.requiredSwitch].name.empty()) return false;
    return true;
}

void Routes::searchFrom(const Place& start) {
    cost_.assign(surcharge_.size(), kUnreached);
    from_.assign(surcharge_.size(), -1);
    move_.assign(surcharge_.size(), Move{});
    if (!standable(start)) return;
    if (costs_.throughExits)
        for (int a = 1; a <= view_.areaCount(); ++a) markWatchers(a);
    else
        markWatchers(start.area);
    using Item = std::pair<long long, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    const int first = index(start.area, start.x, start.y);
    cost_[first] = 0;
    queue.push({0, first});
    auto relax = [&](int fromIndex, const Place& to, long long cost, const Move& move) {
        const int i = index(to.area, to.x, to.y);
        cost += surcharge_[i] + timed_[i];
        if (cost >= cost_[i]) return;
        cost_[i] = cost;
        from_[i] = fromIndex;
        move_[i] = move;
        queue.push({cost, i});
    };
    while (!queue.empty()) {
        const auto [cost, i] = queue.top();
        queue.pop();
        if (cost > cost_[i]) continue;
        const Place here = placeOf(i);
        const MapCell& cell = view_.levelCell(here);
        const AreaRecord& area = view_.level(here.area);
        for (const auto& d : kDirections) {
            const Place next{here.area, here.x + d[0], here.y + d[1]};
            if (standable(next)) relax(i, next, cost + cell.stepTime, Move{Step::Walk, d[0], d[1], here, next});
            const Place landing{here.area, here.x + 2 * d[0], here.y + 2 * d[1]};
            // The cell jumped over is watched as much as one walked through.
            if (cell.floorSound != kWaterFloor && area.inside(next.x, next.y) &&
                area.map[next.x][next.y].kind != kObstacle && standable(landing))
                relax(i, landing, cost + 3 * cell.stepTime + surcharge_[index(next.area, next.x, next.y)],
                      Move{Step::Jump, d[0], d[1], here, landing});
        }
        Step how = Step::Pass;
        if (costs_.throughExits && exitUsable(here, how)) {
            const Place there{cell.exitArea, cell.exitX, cell.exitY};
            if (standable(there)) relax(i, there, cost + kExitTime, Move{how, 0, 0, here, there});
        }
    }
}

long long Routes::cost(const Place& p) const {
    if (p.area < 1 || p.area > view_.areaCount() || p.x < 0 || p.x > kMapSize || p.y < 0 || p.y > kMapSize)
        return kUnreached;
    const std::size_t i = static_cast<std::size_t>(index(p.area, p.x, p.y));
    return i < cost_.size() ? cost_[i] : kUnreached;
}

std::vector<Move> Routes::pathTo(const Place& p) const {
    std::vector<Move> out;
    if (!reaches(p)) return out;
    for (int i = index(p.area, p.x, p.y); from_[i] >= 0; i = from_[i]) out.push_back(move_[i]);
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace vaskelith
