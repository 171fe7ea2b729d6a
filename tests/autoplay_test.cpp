// The automatic player: its ways through a chapter, its foresight measured
// against the enemy clock itself, its choice of weapon, the save and load it
// checks, and whole games on small chapters, won and given up.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <variant>

#include "autoplay/autoplay.h"
#include "autoplay/foresight.h"
#include "autoplay/routes.h"
#include "chapters/chapter_life.h"
#include "chapters/level_loader.h"
#include "combat/enemy_clock.h"
#include "commands/menu_table.h"
#include "exploration/exits.h"
#include "sim/session_hands.h"
#include "sound/sound_names.h"
#include "tests/harness.h"
#include "types/type_tables.h"

using namespace vaskelith;
using namespace vaskelith::testing;
namespace fs = std::filesystem;

namespace {

std::string areaText(int n, const std::string& name, int width, int height, int combatZone = 0, int floorSound = 2) {
    return "area " + std::to_string(n) + "\nname " + name + "\nwidth " + std::to_string(width) + "\nheight " +
           std::to_string(height) + "\nsoundSet 0\ncombatZone " + std::to_string(combatZone) +
           "\nmusic js1\nfloorSound " + std::to_string(floorSound) + "\nstepTime 200\nmap\n";
}

// Writes a chapter given as level text into the area table.
void writeAreas(GameState& s, const std::string& areas) {
    for (AreaRecord& a : s.areas) a = s.blankArea;
    const ChapterLoad load = parseChapter("fixture.txt", "chapter 1\n" + areas, s.content());
    ASSERT_TRUE(std::holds_alternative<ChapterData>(load)) << std::get<LevelError>(load).text();
    writeChapter(std::get<ChapterData>(load), s);
}

// The same, with the player standing on (1, 1) of area 1.
void install(GameState& s, const std::string& areas) {
    writeAreas(s, areas);
    s.currentArea = s.areas[1];
    s.currentAreaIndex = 1;
    s.playerX = 1;
    s.playerY = 1;
}

class Ways : public ::testing::Test {
protected:
    Routes routesFrom(int x, int y) {
        view = std::make_unique<WorldView>(s);
        Routes routes(*view, RouteCosts{});
        routes.searchFrom(Place{1, x, y});
        return routes;
    }

    std::unique_ptr<GameState> state = createGameState(builtInContent());
    GameState& s = *state;
    std::unique_ptr<WorldView> view;
};

}  // namespace

TEST_F(Ways, AHazardThatAlwaysHurtsIsJumpedButNeitherTwoNorAnObstacleNorFromWater) {
    const std::string tail =
        "exits\nD 门 door1 to 2 D\nhazards\nf 火坑\n" + areaText(2, "房间", 1, 1) + "1 D\nexits\nD 门 door1 to 1 D\n";
    struct Case {
        const char* row;
        int floorSound;
        bool reached;
    };
    for (const Case& c : {Case{"..f.D", 2, true}, Case{".ff.D", 2, false}, Case{"..f.D", 5, false}}) {
        install(s, areaText(1, "走廊", 5, 1, 0, c.floorSound) + "1 " + c.row + "\n" + tail);
        const Routes routes = routesFrom(1, 1);
        EXPECT_EQ(routes.reaches(Place{2, 1, 1}), c.reached) << c.row << " on floor " << c.floorSound;
        if (c.reached) {
            const std::vector<Move> path = routes.pathTo(Place{2, 1, 1});
            ASSERT_FALSE(path.empty());
            EXPECT_TRUE(std::any_of(path.begin(), path.end(), [](const Move& m) { return m.step == Step::Jump; }));
            for (const Move& m : path) EXPECT_FALSE(m.to.area == 1 && m.to.x == 3) << "never onto the fire pit";
        }
    }
    install(s, areaText(1, "走廊", 5, 1) + "1 ..X.D\nobstacles\nX 石墙\nexits\nD 门 door1 to 2 D\n" +
                   areaText(2, "房间", 1, 1) + "1 D\nexits\nD 门 door1 to 1 D\n");
    EXPECT_FALSE(routesFrom(1, 1).reaches(Place{2, 1, 1})) << "an obstacle is neither walked nor jumped";
}

TEST_F(Ways, GuardedExitsOpenOnlyWithWhatOpensThem) {
    install(s, areaText(1, "走廊", 3, 1) +
                   "1 .LP\nexits\nL 门 door1 to 2 D lock 1\nP 机械门 door2 to 3 D password 1\n" +
                   areaText(2, "房间", 1, 1) + "1 D\nexits\nD 门 door1 to 1 L\n" + areaText(3, "房间", 1, 1) +
                   "1 D\nexits\nD 门 door1 to 1 P\n");
    Routes shut = routesFrom(1, 1);
    EXPECT_FALSE(shut.reaches(Place{2, 1, 1}));
    EXPECT_FALSE(shut.reaches(Place{3, 1, 1}));

    s.toolSlots[1] = s.content().toolTypes[1];   // the small key
    s.toolSlots[2] = s.content().toolTypes[21];  // the password paper, its digits not drawn yet
    EXPECT_FALSE(routesFrom(1, 1).reaches(Place{3, 1, 1})) << "a paper without digits shows nothing";
    s.toolSlots[2].description += "4711";
    Routes open = routesFrom(1, 1);
    const std::vector<Move> toLock = open.pathTo(Place{2, 1, 1});
    ASSERT_FALSE(toLock.empty());
    EXPECT_EQ(toLock.back().step, Step::Unlock) << "the key opens the door and passes at once";
    const std::vector<Move> toPassword = open.pathTo(Place{3, 1, 1});
    ASSERT_FALSE(toPassword.empty());
    EXPECT_EQ(toPassword.back().step, Step::Pass);
    EXPECT_EQ(openersOf(s).passwordDigits.at(1), 4711);
}

TEST(Foresight, TheDamageForeseenIsTheDamageTheTicksDeal) {
    struct Case {
        const char* what;
        int enemyType;  // 0: none
        int enemyX;
        int heading;  // 0: it stands, else it walks west from enemyX
        int armor;    // 0: none
        bool firePit;
        int poison;
        int ticks;
    };
    const Case cases[] = {
        {"a sentry two cells away strikes on its sixth tick", 1, 5, 0, 0, false, 0, 8},
        {"a patrol walks into sight, then strikes", 2, 9, 1, 0, false, 0, 24},
        {"iron armour leaves the sentry one point", 1, 4, 0, 2, false, 0, 12},
        {"a fire pit under the player burns every tick", 0, 0, 0, 1, true, 0, 3},
        {"poison bites every fifth tick", 0, 0, 0, 0, false, 3, 11},
    };
    for (const Case& c : cases) {
        Harness h;
        AreaRecord& area = h.startInArea(12, 3, 3, 2);
        if (c.enemyType > 0) {
            EnemyRecord& e = area.enemies[1];
            e = h.s.content().enemyTypes[c.enemyType];
            e.x = c.enemyX;
            e.y = 2;
            e.hitPoints = e.maxHitPoints;
            if (c.heading) {
                e.patrolWest = 1;
                e.patrolEast = c.enemyX;
                e.heading = PatrolHeading::West;
            }
        }
        if (c.firePit) {
            area.traps[1] = h.s.content().trapTypes[1];
            area.traps[1].x = 3;
            area.traps[1].y = 2;
        }
        if (c.armor > 0) h.s.currentArmor = h.s.content().armorTypes[c.armor];
        h.s.poison = c.poison;
        h.s.enemyTicks = 1;
        h.s.hitPoints = 1000;
        const int foreseen = damageAhead(h.s, 3, 2, c.ticks);
        for (int i = 0; i < c.ticks; ++i) enemyTick(h.game);
        EXPECT_EQ(foreseen, 1000 - h.s.hitPoints) << c.what;
        EXPECT_GT(foreseen, 0) << c.what;
    }
}

TEST(Foresight, TheWeaponChosenFitsTheEnemyTheGroundAndTheRounds) {
    Harness h;
    h.startInArea(5, 5, 3, 3);
    GameState& s = h.s;
    auto carry = [&](std::initializer_list<int> weapons) {
        s.weaponSlots.fill(s.blankWeapon);
        int slot = 0;
        for (int type : weapons) s.weaponSlots[++slot] = s.content().weaponTypes[type];
    };
    auto enemy = [&](int type) {
        EnemyRecord e = s.content().enemyTypes[type];
        e.hitPoints = e.maxHitPoints;
        return e;
    };
    auto chosen = [&](int type, const MapCell& ground) {
        const WeaponChoice choice = bestWeaponAgainst(s, enemy(type), ground);
        return choice.slot == 0 ? 0 : s.weaponSlots[choice.slot].typeNumber;
    };
    MapCell ground;
    MapCell water;
    water.environment = kWater;

    carry({2, 4, 3});  // pistol, sword, revolver
    EXPECT_EQ(chosen(1, ground), 4) << "a sentry falls to the sword before it strikes: no rounds spent";
    EXPECT_EQ(chosen(52, ground), 3) << "the madman needs the revolver's blows";
    EXPECT_EQ(chosen(8, ground), 0) << "no weapon of these hurts an insect";
    EXPECT_EQ(chosen(52, water), 4) << "in water only the blade works";
    carry({2, 6});  // pistol, insecticide
    EXPECT_EQ(chosen(8, ground), 6);
    carry({2, 10});  // pistol, cannon
    EXPECT_EQ(chosen(1, ground), 2) << "the cannon's rounds never come back: kept for the car";
    EXPECT_EQ(chosen(7, ground), 2) << "a bear strikes once before the pistol fells it, and still the cannon is kept";
    EXPECT_EQ(chosen(68, ground), 10);
    EXPECT_EQ(chosen(69, ground), 10) << "and for the commander, whose fall ends the game";
    s.weaponSlots[1].ammo = 0;
    EXPECT_EQ(chosen(7, ground), 10) << "with nothing else to fight with";
    carry({3});
    s.weaponSlots[1].ammo = 0;
    EXPECT_EQ(chosen(1, ground), 0) << "an empty revolver and no clip";
    s.supplySlots[1] = s.content().supplyTypes[4];  // a type-B clip
    EXPECT_EQ(chosen(1, ground), 3);
}

namespace {
// A headless game whose chapter 1 is a small chapter given as level text,
// installed right after the new game and after every load. A load checks the
// saved position against the built-in chapter 1 before it builds the
// fixture again, so a fixture's first area, where the player saves, fits
// inside that chapter's 3 x 20 corridor.
class FixtureHands : public SessionHands {
public:
    // patch changes the level data; atStart the new game's player.
    FixtureHands(const fs::path& dir, std::string areas, std::function<void(GameState&)> patch = {},
                 std::function<void(GameState&)> atStart = {})
        : SessionHands(options(dir)),
          areas_(std::move(areas)),
          patch_(std::move(patch)),
          atStart_(std::move(atStart)) {}

    // The chapter's level data is the fixture: at the new game, and when a
    // load builds the chapter again.
    void act(const std::string& line) override {
        SessionHands::act(line);
        const bool started = line == "menu " + caption(builtInTexts(), MenuItem::NewGame);
        const bool loaded = line == "menu " + caption(builtInTexts(), MenuItem::ContinueGame);
        if (!started && !loaded) return;
        GameState& s = session().game.s;
        writeAreas(s, areas_);
        if (patch_) patch_(s);
        scaleEnemies(s);
        if (loaded) {
            rebuildCurrentArea(session().game);
            return;
        }
        s.currentArea = s.areas[1];
        s.currentAreaIndex = 1;
        s.playerX = 1;
        s.playerY = 1;
        if (atStart_) atStart_(s);
    }

private:
    static HeadlessPlatform::Options options(const fs::path& dir) {
        HeadlessPlatform::Options o;
        o.userDataDirectory = dir / "data";
        o.userConfigDirectory = dir / "config";
        return o;
    }
    std::string areas_;
    std::function<void(GameState&)> patch_;
    std::function<void(GameState&)> atStart_;
};

// A key beyond a fire pit, an upgrade kit and an antidote, a switch that
// holds a door open, a password paper, a sentry, and the madman, weakened to
// fit a pistol.
std::string smallChapter() {
    return areaText(1, "走廊", 1, 7) + "7 D\n6 .\n5 f\n4 .\n3 w\n2 k\n1 .\n" +
           "exits\nD 门 door1 to 2 D lock 1\nitems\nk tool 小钥匙\nw weapon 手枪\nhazards\nf 火坑\n" +
           areaText(2, "小房间", 6, 2) + "2 p....b\n1 D.uh.E\n" +
           "exits\nD 门 door1 to 1 D\nE 门 door1 to 3 D\nitems\np tool 密码纸\nu supply 改造装置\nh supply 解毒草\n" +
           "switches\nb 按钮 controls E\n" + areaText(3, "大厅", 5, 5, 1) +
           "5 .....\n4 ..r..\n3 .....\n2 .....\n1 D...P\n" +
           "exits\nD 门 door1 to 2 E\nP 机械门 door2 to 4 D password 1\nitems\nr supply 恢复剂-II\n" +
           "enemies\n哨兵 at 3,3\n" + areaText(4, "卧室", 7, 7, 1) + "7 .......\n6 .......\n5 .......\n" +
           "4 .......\n3 .......\n2 .......\n1 D......\n" + "exits\nD 机械门 door2 to 3 P\n" + "enemies\n狂人 at 5,5\n";
}

std::function<void(GameState&)> weakenTheMadmanOf(int area) {
    return [area](GameState& s) {
        s.areas[area].enemies[1].maxHitPoints = 60;
        s.areas[area].enemies[1].attack = 20;
    };
}
const auto weakenTheMadman = weakenTheMadmanOf(4);

// The last lines played, to read when a game went wrong.
std::string scriptEnd(const AutoplayResult& result) {
    std::string out;
    const std::size_t from = result.script.size() > 60 ? result.script.size() - 60 : 0;
    for (std::size_t i = from; i < result.script.size(); ++i) out += result.script[i] + "\n";
    return out;
}

// One plan at the fixture chapter, which stands in for chapter 1 only.
AutoplayResult playOnePlan(Hands& hands) {
    AutoplayOptions options;
    options.plans = 1;
    options.untilChapter = 1;
    return autoplay(hands, options);
}

class Playing : public ::testing::Test {
protected:
    void SetUp() override { dir = scratchDirectory("autoplay"); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};
}  // namespace

TEST_F(Playing, WinsASmallChapterAndItsScriptWinsItAgain) {
    // Poisoned, and with the experience an upgrade costs.
    const auto start = [](GameState& s) {
        s.experience = 450;
        s.poison = 1;
    };
    FixtureHands hands(dir, smallChapter(), weakenTheMadman, start);
    AutoplayOptions options;
    options.seed = 5;
    options.untilChapter = 1;  // the fixture stands in for chapter 1 only
    const AutoplayResult result = autoplay(hands, options);
    ASSERT_TRUE(result.won) << result.failure << "\n" << scriptEnd(result);
    ASSERT_EQ(result.chapters.size(), 1u);
    EXPECT_EQ(result.chapters[0].deaths, 0);
    const std::vector<std::string>& script = result.script;
    auto played = [&](const std::string& line) {
        return std::find(script.begin(), script.end(), line) != script.end();
    };
    EXPECT_EQ(script.front(), "# seed 5");
    EXPECT_TRUE(played("key Shift+Up")) << "over the fire pit";
    EXPECT_TRUE(played("char x")) << "the key opens the door";
    EXPECT_TRUE(played("char q")) << "the paper is read";
    EXPECT_TRUE(played("key Space"));
    EXPECT_TRUE(played("# expect: message 林峰终于打败了狂人！"));
    EXPECT_TRUE(played("menu 继续游戏(&C)")) << "one save and load, in a quiet area";
    EXPECT_EQ(hands.state().poison, 0) << "the herb was eaten";
    EXPECT_EQ(hands.state().weaponSlots[1].grade, 1) << "the kit went into the pistol";

    // The script is the game: played again by hand, it wins again.
    FixtureHands replay(dir, smallChapter(), weakenTheMadman, start);
    for (const std::string& line : script) replay.act(line);
    EXPECT_EQ(replay.state().currentChapter, 2);
    EXPECT_GT(replay.state().hitPoints, 0);
}

TEST_F(Playing, WalksOverBladesBetweenTheirStrokes) {
    // Two blades in a row: every way through stands on one of them, while it
    // is up. One stroke (200) would kill.
    const std::string chapter = areaText(1, "走廊", 1, 6) + "6 D\n5 w\n4 .\n3 b\n2 b\n1 .\n" +
                                "exits\nD 门 door1 to 2 D\nitems\nw weapon 左轮\nhazards\nb 铡刀\n" +
                                areaText(2, "卧室", 5, 5, 1) + "5 .....\n4 .....\n3 .....\n2 .....\n1 D....\n" +
                                "exits\nD 门 door1 to 1 D\nenemies\n狂人 at 4,4\n";
    FixtureHands hands(dir, chapter, weakenTheMadmanOf(2));
    const AutoplayResult result = playOnePlan(hands);
    ASSERT_TRUE(result.won) << result.failure << "\n" << scriptEnd(result);
    EXPECT_EQ(result.chapters[0].lowestHitPoints, 100) << "no blade and no blow ever hit";
}

TEST_F(Playing, TimesABladeByTheCellItStepsFrom) {
    // The cell before the blade is slow: stepping onto the blade keeps the
    // player on it for that cell's 1000 ms, long enough for a stroke unless
    // the step is timed by the cell left. Run-ups of several lengths bring
    // the player to the blade at every phase of its strokes.
    for (int runUp = 1; runUp <= 15; ++runUp) {
        std::string rows = std::to_string(runUp + 5) + " D\n" + std::to_string(runUp + 4) + " w\n" +
                           std::to_string(runUp + 3) + " .\n" + std::to_string(runUp + 2) + " b\n";
        for (int y = runUp + 1; y >= 1; --y) rows += std::to_string(y) + " .\n";
        const std::string chapter = areaText(1, "走廊", 1, runUp + 5) + rows +
                                    "exits\nD 门 door1 to 2 D\nitems\nw weapon 左轮\nhazards\nb 铡刀\n" +
                                    areaText(2, "卧室", 5, 5, 1) + "5 .....\n4 .....\n3 .....\n2 .....\n1 D....\n" +
                                    "exits\nD 门 door1 to 1 D\nenemies\n狂人 at 4,4\n";
        // The run-up is water, so that the slow cell cannot be jumped over.
        const auto slowBeforeTheBlade = [runUp](GameState& s) {
            weakenTheMadmanOf(2)(s);
            for (int y = 1; y <= runUp; ++y) s.areas[1].map[1][y].floorSound = kWaterFloor;
            s.areas[1].map[1][runUp + 1].stepTime = 1000;
        };
        FixtureHands hands(dir, chapter, slowBeforeTheBlade);
        const AutoplayResult result = playOnePlan(hands);
        ASSERT_TRUE(result.won) << "run-up " << runUp << ": " << result.failure << "\n" << scriptEnd(result);
        EXPECT_EQ(result.chapters[0].lowestHitPoints, 100) << "run-up " << runUp << ": no blade and no blow ever hit";
    }
}

TEST_F(Playing, WalksTowardsAnEnemyFartherThanItsFightLookAhead) {
    // The madman stands at the far end of a long hall: every cell from which
    // the revolver reaches him lies more than the look-ahead of a fight away.
    const std::string chapter = areaText(1, "走廊", 1, 2) +
                                "2 D\n1 w\nexits\nD 门 door1 to 2 D\nitems\nw weapon 左轮\n" +
                                areaText(2, "大厅", 40, 1, 1) + "1 D" + std::string(39, '.') +
                                "\nexits\nD 门 door1 to 1 D\nenemies\n狂人 at 40,1\n";
    FixtureHands hands(dir, chapter, weakenTheMadmanOf(2));
    const AutoplayResult result = playOnePlan(hands);
    ASSERT_TRUE(result.won) << result.failure << "\n" << scriptEnd(result);
}

TEST_F(Playing, ClosesInToTheReachOfTheGunInHand) {
    // The revolver in hand and a rifle that reaches one cell farther: the
    // madman, four cells from the door, is in the rifle's reach only. The
    // player steps closer and fires the revolver, not waits under his blows.
    const std::string chapter =
        areaText(1, "走廊", 1, 3) + "3 D\n2 r\n1 w\nexits\nD 门 door1 to 2 D\nitems\nw weapon 左轮\nr weapon 莱福枪\n" +
        areaText(2, "卧室", 9, 9, 1) + "9 .........\n8 .........\n7 .........\n6 .........\n5 .........\n" +
        "4 .........\n3 .........\n2 .........\n1 D........\nexits\nD 门 door1 to 1 D\nenemies\n狂人 at 5,5\n";
    FixtureHands hands(dir, chapter, weakenTheMadmanOf(2));
    const AutoplayResult result = playOnePlan(hands);
    ASSERT_TRUE(result.won) << result.failure << "\n" << scriptEnd(result);
}

TEST_F(Playing, MakesRoomByDroppingWhatItCarriesForNothing) {
    // A load of 98 of 100: the restorative, the kit and the herb of the small
    // chapter fit only once the weaker armours are left behind.
    const auto laden = [](GameState& s) {
        const int armours[] = {3, 2, 1};   // bronze, iron, leather
        const int weapons[] = {10, 7, 5};  // cannon, box pistol, rifle
        for (int i = 0; i < 3; ++i) {
            s.armorSlots[i + 1] = s.content().armorTypes[armours[i]];
            s.weaponSlots[i + 1] = s.content().weaponTypes[weapons[i]];
            s.load += s.content().armorTypes[armours[i]].weight + s.content().weaponTypes[weapons[i]].weight;
        }
    };
    FixtureHands hands(dir, smallChapter(), weakenTheMadman, laden);
    AutoplayOptions options;
    options.untilChapter = 1;
    const AutoplayResult result = autoplay(hands, options);
    ASSERT_TRUE(result.won) << result.failure << "\n" << scriptEnd(result);
    EXPECT_NE(std::find(result.script.begin(), result.script.end(), "key Delete"), result.script.end());
    const GameState& s = hands.state();
    EXPECT_EQ(s.currentArmor.name, "铜甲");
    for (const ArmorRecord& a : s.armorSlots) EXPECT_NE(a.name, "铁甲") << "the iron armour was left behind";
    int restoratives = result.chapters[0].restorativesUsed;
    for (const SupplyRecord& u : s.supplySlots) restoratives += u.healing > 0;
    EXPECT_EQ(restoratives, 1) << "the restorative of the hall was taken";
}

TEST_F(Playing, LeavesWhatTheLastFightNeedsNotForTheRestorativesLyingThere) {
    // The game's last chapter, with a load of 97 of 100: the two
    // restoratives inside the madman's door fit only once guns and clips
    // that no weapon of that fight needs are left behind. In any other
    // chapter they are carried on.
    const std::string chapter = areaText(1, "走廊", 1, 2) + "2 D\n1 .\nexits\nD 门 door1 to 2 D\n" +
                                areaText(2, "卧室", 12, 12, 1) + "12 ............\n11 ............\n" +
                                "10 ............\n9 ............\n8 ............\n7 ............\n" +
                                "6 ............\n5 ............\n4 ............\n3 ............\n" +
                                "2 ............\n1 Drv.........\nexits\nD 门 door1 to 1 D\n" +
                                "items\nr supply 恢复剂-III\nv supply 恢复剂-IV\nenemies\n狂人 at 11,11\n";
    for (const bool lastChapter : {true, false}) {
        const auto laden = [lastChapter](GameState& s) {
            if (lastChapter) s.currentChapter = s.chapterCount;
            const int weapons[] = {3, 2, 4, 7, 5, 9};  // revolver, pistol, sword, box pistol, rifle, light rifle
            const int supplies[] = {2, 2, 7, 8, 4, 4};  // clips A, A, D, E, B, B
            int slot = 0;
            for (int w : weapons) {
                s.weaponSlots[++slot] = s.content().weaponTypes[w];
                s.load += s.content().weaponTypes[w].weight;
            }
            slot = 0;
            for (int u : supplies) {
                s.supplySlots[++slot] = s.content().supplyTypes[u];
                s.load += s.content().supplyTypes[u].weight;
            }
        };
        FixtureHands hands(dir, chapter, weakenTheMadmanOf(2), laden);
        AutoplayOptions options;
        options.plans = 1;
        if (!lastChapter) options.untilChapter = 1;
        const AutoplayResult result = autoplay(hands, options);
        ASSERT_EQ(result.chapters.size(), 1u) << result.failure;
        EXPECT_TRUE(result.chapters[0].won) << result.failure << "\n" << scriptEnd(result);
        int restoratives = result.chapters[0].restorativesUsed;
        for (const SupplyRecord& u : hands.state().supplySlots) restoratives += u.healing > 0;
        EXPECT_EQ(restoratives, lastChapter ? 2 : 0) << "last chapter " << lastChapter << "\n" << scriptEnd(result);
    }
}

TEST_F(Playing, GivesUpNamingTheAreaTheCellAndTheReason) {
    AutoplayOptions options;
    options.plans = 2;
    {
        // Without the key the door to the rest of the chapter stays shut: the
        // route says so before a step is played.
        FixtureHands hands(dir, smallChapter(), [](GameState& s) { s.areas[1].map[1][2].toolType = 0; });
        const AutoplayResult result = autoplay(hands, options);
        EXPECT_FALSE(result.won);
        EXPECT_NE(result.failure.find("stays closed: exit 门 (1,7) of area 1 走廊"), std::string::npos)
            << result.failure;
        EXPECT_NE(result.failure.find("小钥匙 cannot be had"), std::string::npos) << result.failure;
    }
    {
        // A madman no plan can outlast.
        FixtureHands hands(dir, smallChapter(), [](GameState& s) {
            s.areas[4].enemies[1].maxHitPoints = 1000;
            s.areas[4].enemies[1].attack = 1000;
        });
        const AutoplayResult result = autoplay(hands, options);
        EXPECT_FALSE(result.won);
        ASSERT_EQ(result.chapters.size(), 1u);
        EXPECT_EQ(result.chapters[0].deaths, 2);
        EXPECT_NE(result.failure.find("lost in area 4 卧室 at ("), std::string::npos) << result.failure;
        EXPECT_NE(result.failure.find("被狂人杀死了"), std::string::npos) << result.failure;
        // Whoever tunes a chapter reads every dropped plan, not only the last.
        const std::string summary = summaryText(result, options);
        for (const char* plan : {"\n  plan 1 (heals at 15%", "\n  plan 2 (heals at 35%"})
            EXPECT_NE(summary.find(plan), std::string::npos) << summary;
        EXPECT_EQ(result.chapters[0].lostPlans.size(), 2u) << summary;
    }
}

TEST_F(Playing, PlaysTheLastChapterAtTheHardestDifficultyCarefullyFirst) {
    const struct {
        int difficulty;
        bool lastChapter;
        const char* firstPlan;
    } cases[] = {
        {3, true, "(heals at 25%, fights every engaged enemy, kills only for a tool, waits 1 ticks on entry)"},
        {3, false, "(heals at 15%, fights every engaged enemy, kills for any loot, waits 0 ticks on entry)"},
        {2, true, "(heals at 15%, fights every engaged enemy, kills for any loot, waits 0 ticks on entry)"},
    };
    for (const auto& c : cases) {
        AutoplayOptions options;
        options.plans = 2;
        options.difficulty = c.difficulty;
        FixtureHands hands(
            dir, smallChapter(),
            [](GameState& s) {
                s.areas[4].enemies[1].maxHitPoints = 1000;
                s.areas[4].enemies[1].attack = 1000;
            },
            [&](GameState& s) {
                if (c.lastChapter) s.currentChapter = s.chapterCount;
            });
        const AutoplayResult result = autoplay(hands, options);
        ASSERT_EQ(result.chapters.size(), 1u);
        ASSERT_EQ(result.chapters[0].lostPlans.size(), 2u);
        EXPECT_NE(result.chapters[0].lostPlans[0].find(c.firstPlan), std::string::npos)
            << c.difficulty << " " << c.lastChapter << ": " << result.chapters[0].lostPlans[0];
        // The careful plan comes before the usual order, not instead of it.
        EXPECT_NE(result.chapters[0].lostPlans[1].find(c.lastChapter && c.difficulty == 3 ? "(heals at 15%"
                                                                                          : "(heals at 35%"),
                  std::string::npos)
            << result.chapters[0].lostPlans[1];
    }
}

TEST_F(Playing, AToolLostWithItsCarrierEndsTheChapterInsteadOfAnotherPlan) {
    // The wild man holds the metal card of the only door and stands on a bed.
    // His way reaches the floor beside it, so the route counts on the card,
    // but he moves too rarely to leave the bed before he falls.
    const std::string chapter = areaText(1, "走廊", 3, 5) + "5 .B.\n4 ...\n3 ...\n2 ...\n1 w.D\n" +
                                "obstacles\nB 木床\nexits\nD 门 door1 to 2 D lock 5\nitems\nw weapon 手枪\n" +
                                "enemies\n野男 at 2,5 west 2 east 3 heading east\n" + areaText(2, "卧室", 3, 3, 1) +
                                "3 ...\n2 ...\n1 D..\nexits\nD 门 door1 to 1 D\nenemies\n狂人 at 3,3\n";
    const auto onTheBed = [](GameState& s) {
        EnemyRecord& wildMan = s.areas[1].enemies[1];
        wildMan.movePeriod = 100000;
        wildMan.maxHitPoints = 10;
        wildMan.attack = 1;
        weakenTheMadmanOf(2)(s);
    };
    FixtureHands hands(dir, chapter, onTheBed);
    AutoplayOptions options;
    options.plans = 3;
    options.untilChapter = 1;
    const AutoplayResult result = autoplay(hands, options);
    EXPECT_FALSE(result.won);
    ASSERT_EQ(result.chapters.size(), 1u);
    EXPECT_EQ(result.chapters[0].plans, 1) << "no other plan can get the card back";
    EXPECT_NE(
        result.failure.find("the 金属卡 lies in the body of 野男 at (2,5) of area 1 走廊, where nobody can stand"),
        std::string::npos)
        << result.failure << "\n"
        << scriptEnd(result);
}

TEST_F(Playing, ASaveLoadedBackIsTheGameSavedAndADifferenceIsNamed) {
    HeadlessPlatform::Options o;
    o.userDataDirectory = dir / "data";
    o.userConfigDirectory = dir / "config";
    SessionHands hands(o);
    // Chapter 1 as it is: the pistol three steps north of the start.
    for (const char* line : {"answer 2", "answer ok", "answer 林峰", "menu 新游戏(&N)", "close info", "key Up",
                             "wait 200", "key Up", "wait 200", "key Up", "wait 200", "key Enter"})
        hands.act(line);
    const auto before = std::make_unique<GameState>(hands.state());
    hands.act("answer file round.scfg");
    hands.act("menu 另存游戏(&A)");
    hands.act("key Up");  // the game goes on after the save ...
    hands.act("wait 200");
    hands.act("answer file round.scfg");
    hands.act("menu 继续游戏(&C)");  // ... and the load takes it back
    EXPECT_EQ(differenceAfterLoad(*before, hands.state()), "");
    auto changed = std::make_unique<GameState>(*before);
    changed->level = 2;
    EXPECT_EQ(differenceAfterLoad(*changed, hands.state()), "level");
    changed = std::make_unique<GameState>(*before);
    changed->changeLog[1] = ChangeRecord{};
    EXPECT_EQ(differenceAfterLoad(*changed, hands.state()), "changeLog");
    // The rounds a dropped gun left with its type are not the save's to keep.
    changed = std::make_unique<GameState>(*before);
    changed->weaponTypeRounds[1] = 3;
    EXPECT_EQ(differenceAfterLoad(*changed, hands.state()), "");
}
