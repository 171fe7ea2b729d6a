/*
 * These are the shared checks that hold a built chapter against hand-written tables.
 * `buildChapter` makes a GameState from the built-in content and fills one chapter's areas.
 * `filledAreas` finds how many areas are in use, and every chapter-wide scan stops there. The row
 * check compares each area's fields, counts its cells, exits, items, enemies, hazards and
 * switches, and adds up chapter totals. Further checks cover locks, passwords and tools, switch
 * targets, hazard markers against trap slots, the single final enemy, and the content checker run
 * on the raw level data. An ASSERT inside a helper ends only that helper; the calling test goes
 * on.
 */
#include "tests/chapter_rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <variant>

#include "chapters/chapter_life.h"
#include "chapters/level_data.h"
#include "chapters/level_loader.h"
#include "checks/content_checks.h"
#include "types/type_tables.h"

namespace vaskelith::testing {

namespace {

// For example, at(26, 8, 8) gives "area 26 (8,8)".
std::string at(int area, int x, int y) {
    return "area " + std::to_string(area) + " (" + std::to_string(x) + "," + std::to_string(y) + ")";
}

// Visits in-bounds cells only, area by area, then x, then y. The visitor receives the area number,
// the coordinates and the cell.
template <typename Visit>
void eachCell(const GameState& s, Visit visit) {
    const int count = filledAreas(s);
    for (int i = 1; i <= count; ++i)
        for (int x = 1; x <= s.areas[i].width; ++x)
            for (int y = 1; y <= s.areas[i].height; ++y) visit(i, x, y, s.areas[i].map[x][y]);
}

}  // namespace

std::unique_ptr<GameState> buildChapter(int n) {
    std::unique_ptr<GameState> s = createGameState(builtInContent());
    fillChapterAreas(*s, n);
    return s;
}

// Counts areas from 1 until the first empty name, capped at kAreaCount. A named area after a gap
// is not counted. For example, chapter 3's 34 areas give 34.
int filledAreas(const GameState& s) {
    int n = 0;
    while (n < kAreaCount && !s.areas[n + 1].name.empty()) ++n;
    return n;
}

void expectAreasMatchRows(const GameState& s, const std::vector<AreaRow>& rows, const ChapterTotals& totals) {
    // If the counts differ, rows would no longer line up with area numbers. So the helper stops
    // here.
    ASSERT_EQ(filledAreas(s), static_cast<int>(rows.size()));
    for (int i = static_cast<int>(rows.size()) + 1; i <= kAreaCount; ++i) {
        EXPECT_EQ(s.areas[i].name, "") << "row " << i;
        EXPECT_EQ(s.areas[i].width, 0) << "row " << i;
    }
    int number = 0;
    int cells = 0, exits = 0, enemies = 0, hazards = 0, items = 0;
    for (const AreaRow& row : rows) {
        // The pre-increment makes the first row area 1.
        const AreaRecord& a = s.areas[++number];
        SCOPED_TRACE("area " + std::to_string(number) + " " + a.name);
        EXPECT_EQ(a.name, row.name);
        EXPECT_EQ(a.width, row.width);
        EXPECT_EQ(a.height, row.height);
        EXPECT_EQ(a.soundSet, row.soundSet);
        EXPECT_EQ(a.combatZone, row.combat);
        EXPECT_EQ(a.music, row.music);
        // A multiset keeps repeats, so two passage cells into the same area count twice. The row's
        // list must then name that area twice too, as chapter 4 does for areas 8 and 9.
        std::multiset<int> exitsTo;
        int guarded = 0, obstacles = 0, weapons = 0, armour = 0, supplies = 0, tools = 0, containers = 0;
        for (int x = 1; x <= a.width; ++x)
            for (int y = 1; y <= a.height; ++y) {
                const MapCell& c = a.map[x][y];
                // One bad floor value usually means a whole area is wrong. ASSERT reports the
                // first cell and stops.
                ASSERT_EQ(c.floorSound, row.floor) << x << "," << y;
                ASSERT_EQ(c.stepTime, row.step) << x << "," << y;
                ASSERT_EQ(c.environment, row.water ? kWater : Environment::None) << x << "," << y;
                if (c.kind == kPassage) {
                    exitsTo.insert(c.exitArea);
                    // A passage counts as guarded if it has any lock, password or required switch.
                    guarded += c.lockNumber > 0 || c.passwordNumber > 0 || c.requiredSwitch > 0;
                }
                obstacles += c.kind == kObstacle;
                weapons += c.weaponType > 0;
                armour += c.armorType > 0;
                supplies += c.supplyType > 0;
                tools += c.toolType > 0;
                containers += !c.containerName.empty();
            }
        // The set comparison checks which areas the exits reach. The size comparison checks how
        // many passage cells there are.
        EXPECT_EQ(std::set<int>(exitsTo.begin(), exitsTo.end()), std::set<int>(row.exitsTo.begin(), row.exitsTo.end()));
        EXPECT_EQ(exitsTo.size(), row.exitsTo.size()) << "one exit per destination";
        EXPECT_EQ(guarded, row.guarded);
        EXPECT_EQ(obstacles, row.obstacles);
        EXPECT_EQ(weapons, row.weapons);
        EXPECT_EQ(armour, row.armour);
        EXPECT_EQ(supplies, row.supplies);
        EXPECT_EQ(tools, row.tools);
        EXPECT_EQ(containers, row.containers);
        // These counts are keyed by name, with empty slots skipped. They must match the row's
        // lists such as {{"寄生地鼠", 1}, {"兽女", 1}}.
        Counts enemyCounts, hazardCounts, switchCounts;
        for (const EnemyRecord& e : a.enemies)
            if (!e.name.empty()) ++enemyCounts[e.name];
        for (const TrapRecord& t : a.traps)
            if (!t.name.empty()) ++hazardCounts[t.name];
        for (const SwitchRecord& w : a.switches)
            if (!w.name.empty()) ++switchCounts[w.name];
        EXPECT_EQ(enemyCounts, row.enemies);
        EXPECT_EQ(hazardCounts, row.hazards);
        EXPECT_EQ(switchCounts, row.switches);
        cells += a.width * a.height;
        // The total counts passage cells, not distinct destinations. This is why chapter 3 totals
        // 68.
        exits += static_cast<int>(exitsTo.size());
        for (const auto& [name, n] : enemyCounts) enemies += n;
        for (const auto& [name, n] : hazardCounts) hazards += n;
        // Containers and obstacles are not items. Only cells carrying a weapon, armour, supply or
        // tool type count.
        items += weapons + armour + supplies + tools;
    }
    EXPECT_EQ(cells, totals.cells);
    EXPECT_EQ(exits, totals.exits);
    EXPECT_EQ(enemies, totals.enemies);
    EXPECT_EQ(hazards, totals.hazards);
    EXPECT_EQ(items, totals.items);
}

void expectLocksPasswordsAndTools(const GameState& s, const std::vector<LockRow>& locks,
                                  const std::vector<ToolPlace>& placed, const std::vector<CarriedTool>& carried,
                                  const std::vector<PasswordRow>& passwords) {
    // The counts are taken over the whole chapter. A lock cell that is missing from the table, or
    // that appears twice, fails the comparison below.
    std::map<int, int> lockCount, expectedLocks;
    eachCell(s, [&](int, int, int, const MapCell& c) {
        if (c.lockNumber > 0) ++lockCount[c.lockNumber];
    });
    for (const LockRow& l : locks) {
        ++expectedLocks[l.lock];
        const MapCell& c = s.areas[l.area].map[l.x][l.y];
        SCOPED_TRACE("lock " + std::to_string(l.lock) + " at " + at(l.area, l.x, l.y));
        EXPECT_EQ(c.lockNumber, l.lock);
        EXPECT_EQ(c.objectName, l.what);
        // A row with exit=true must be a passage. Otherwise the cell must name the same container
        // and have an opening sound.
        EXPECT_EQ(c.kind == kPassage, l.exit);
        if (!l.exit) {
            EXPECT_EQ(c.containerName, l.what);
            EXPECT_FALSE(c.exitSound.empty()) << "a locked container sounds when it opens";
        }
    }
    EXPECT_EQ(lockCount, expectedLocks) << "every lock of the chapter has its row, once";

    std::map<int, int> passwordCount, expectedPasswords;
    eachCell(s, [&](int, int, int, const MapCell& c) {
        if (c.passwordNumber > 0) ++passwordCount[c.passwordNumber];
    });
    for (const PasswordRow& p : passwords) {
        ++expectedPasswords[p.password];
        const MapCell& c = s.areas[p.area].map[p.x][p.y];
        SCOPED_TRACE("password " + std::to_string(p.password) + " at " + at(p.area, p.x, p.y));
        EXPECT_EQ(c.kind, kPassage);
        EXPECT_EQ(c.passwordNumber, p.password);
        EXPECT_EQ(c.objectName, p.exitName);
        EXPECT_EQ(c.exitArea, p.toArea);
    }
    EXPECT_EQ(passwordCount, expectedPasswords) << "every password of the chapter has its row, once";

    // Placed tools are checked only at their listed cells. Nothing counts tools chapter-wide here.
    for (const ToolPlace& t : placed) {
        const MapCell& c = s.areas[t.area].map[t.x][t.y];
        EXPECT_EQ(c.toolType, t.type) << "tool " << t.type << " at " << at(t.area, t.x, t.y);
        EXPECT_EQ(c.containerName, t.container) << "tool " << t.type << " at " << at(t.area, t.x, t.y);
    }
    // The named enemy must appear exactly once in its area. It must leave a body (deathKind 1) and
    // drop the listed tool.
    for (const CarriedTool& t : carried) {
        int carriers = 0;
        for (const EnemyRecord& e : s.areas[t.area].enemies)
            if (e.name == t.enemy) {
                ++carriers;
                EXPECT_EQ(e.deathKind, 1) << t.enemy << " leaves a body";
                EXPECT_EQ(e.lootTool, t.type) << t.enemy;
            }
        EXPECT_EQ(carriers, 1) << t.enemy << " in area " << t.area;
    }
}

void expectSwitches(const GameState& s, const std::vector<SwitchRow>& switches) {
    std::map<int, int> perArea;
    for (const SwitchRow& w : switches) {
        SCOPED_TRACE("switch at " + at(w.area, w.x, w.y));
        ++perArea[w.area];
        const AreaRecord& a = s.areas[w.area];
        // The cell's switchNumber indexes the area's switch slots directly. The target cell must
        // then require that same number.
        const int k = a.map[w.x][w.y].switchNumber;
        ASSERT_GE(k, 1);
        EXPECT_EQ(a.switches[k].name, w.type);
        EXPECT_EQ(a.switches[k].targetX, w.targetX);
        EXPECT_EQ(a.switches[k].targetY, w.targetY);
        const MapCell& target = a.map[w.targetX][w.targetY];
        EXPECT_EQ(target.requiredSwitch, k);
        EXPECT_EQ(target.objectName, w.target);
    }
    // Every filled area, including those with no rows, must have exactly as many named switch
    // records as the table gives it. An empty table therefore forbids switches anywhere.
    for (int i = 1; i <= filledAreas(s); ++i) {
        int n = 0;
        for (const SwitchRecord& w : s.areas[i].switches) n += !w.name.empty();
        EXPECT_EQ(n, perArea[i]) << "switches of area " << i;
    }
}

void expectPlacementConventions(const GameState& s, const char* finalEnemy,
                                const std::vector<HazardException>& exceptions) {
    const int count = filledAreas(s);
    for (int i = 1; i <= count; ++i) {
        const AreaRecord& a = s.areas[i];
        // With only the area set, there is no slot away from its marker and no extra marker.
        HazardException allowed{i};
        for (const HazardException& e : exceptions)
            if (e.area == i) allowed = e;
        int markers = 0;
        for (int x = 1; x <= a.width; ++x)
            for (int y = 1; y <= a.height; ++y) markers += a.map[x][y].hazardType > 0;
        int slots = 0;
        for (const TrapRecord& t : a.traps) {
            if (t.name.empty()) continue;
            ++slots;
            ASSERT_TRUE(a.inside(t.x, t.y)) << "area " << i;
            // Only the one slot at (slotX, slotY) is read against the marker at (markerX,
            // markerY). Every other slot is read against its own cell.
            const bool away = allowed.slotX != 0 && t.x == allowed.slotX && t.y == allowed.slotY;
            const int mx = away ? allowed.markerX : t.x, my = away ? allowed.markerY : t.y;
            // The marker's hazardType selects the trap type whose name must match the slot's.
            EXPECT_EQ(s.content().trapTypes[a.map[mx][my].hazardType].name, t.name) << at(i, t.x, t.y);
            if (away) {
                EXPECT_EQ(a.map[t.x][t.y].hazardType, 0) << "the slot away from its marker, " << at(i, t.x, t.y);
            }
        }
        // For example, area 26 of chapter 3 has one named slot and no exception, so it must have
        // exactly one marker, the one at (4,8).
        EXPECT_EQ(markers, slots + allowed.markersWithoutSlot) << "area " << i;
    }

    int finals = 0;
    for (int i = 1; i <= count; ++i)
        for (const EnemyRecord& e : s.areas[i].enemies)
            if (e.deathKind == 2) {
                ++finals;
                EXPECT_EQ(e.name, finalEnemy);
            }
    EXPECT_EQ(finals, 1);
}

void expectContentChecksPass(int chapter) {
    const Content& content = builtInContent();
    // An empty optional means the chapter has no level data. A LevelError alternative means
    // loading failed.
    const std::optional<ChapterLoad> load = loadChapter(chapter, content);
    ASSERT_TRUE(load.has_value()) << "chapter " << chapter << " has no level data";
    // The streamed message is evaluated only when the assertion fails. So std::get<LevelError>
    // runs only when the variant does not hold ChapterData.
    ASSERT_TRUE(std::holds_alternative<ChapterData>(*load)) << std::get<LevelError>(*load).text();
    const ChapterRecord& row = content.chapters[chapter];
    // The checker starts from the chapter's start coordinates. Each fault it returns becomes a
    // separate non-fatal failure, so all of them are reported.
    for (const LevelError& fault : checkChapterContent(std::get<ChapterData>(*load), row.startX, row.startY))
        ADD_FAILURE() << fault.text();
}

}  // namespace vaskelith::testing
