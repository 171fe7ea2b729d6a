// The player's attack: where a weapon may be used, ammunition, reach and the
// choice of target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "sound/sound_names.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;
using Lines = std::vector<std::string>;

namespace {

// These numbers index the built-in content tables: weaponTypes[kPistol], enemyTypes[kSentry] and
// so on.
constexpr int kDagger = 1, kPistol = 2, kSword = 4, kInsecticide = 6, kCannon = 10;
constexpr int kSentry = 1, kMosquito = 8, kArmouredCar = 68;

// The player at (10, 10) of a 20 x 20 area, holding weapon `type` from slot 1.
AreaRecord& arm(Harness& h, int type, int grade = 0) {
    // Each call starts a fresh area, so enemies placed by an earlier case are gone. The grade is
    // set on the slot before it is copied into currentWeapon, so both carry it.
    AreaRecord& a = h.startInArea(20, 20, 10, 10);
    h.s.weaponSlots[1] = h.s.content().weaponTypes[type];
    h.s.weaponSlots[1].grade = grade;
    h.s.currentWeapon = h.s.weaponSlots[1];
    h.s.weaponSlot = 1;
    return a;
}

// The slot is overwritten with a copy of the enemy type, placed relative to the player. engaged
// defaults to 1 because an enemy that has not noticed the player (0) is never a target.
EnemyRecord& place(Harness& h, int slot, int type, int dx, int dy, int hitPoints = 30, int engaged = 1) {
    EnemyRecord& e = h.s.currentArea.enemies[slot];
    e = h.s.content().enemyTypes[type];
    e.x = h.s.playerX + dx;
    e.y = h.s.playerY + dy;
    e.hitPoints = hitPoints;
    e.engaged = engaged;
    return e;
}

}  // namespace

TEST(AttackTarget, NearestSuitableEngagedEnemyInTheSquareIsHit) {
    struct Foe {
        int slot, type, dx, dy, hitPoints, engaged;
    };
    struct Case {
        const char* what;
        int weapon;
        std::vector<Foe> foes;
        // hitSlot decides both expectations: the single sound (hit or miss) and which one slot
        // loses exactly the weapon's attack.
        int hitSlot;  // 0: a miss
    };
    // The pistol's reach is a square of 3 cells each way, so (3, 3) and (-3, -3) hit while 4 on
    // either axis misses. The dagger's square is 1 cell.
    const Case cases[] = {
        {"corner of the reach square", kPistol, {{1, kSentry, 3, 3, 30, 1}}, 1},
        {"opposite corner", kPistol, {{1, kSentry, -3, -3, 30, 1}}, 1},
        {"one beyond the reach", kPistol, {{1, kSentry, 4, 0, 30, 1}}, 0},
        {"one beyond on the other axis", kPistol, {{1, kSentry, 0, -4, 30, 1}}, 0},
        {"not yet noticed the player", kPistol, {{1, kSentry, 1, 0, 30, 0}}, 0},
        {"pistol against an insect", kPistol, {{1, kMosquito, 1, 0, 10, 1}}, 0},
        {"insecticide against an insect", kInsecticide, {{1, kMosquito, 1, 0, 10, 1}}, 1},
        {"insecticide against an ordinary enemy", kInsecticide, {{1, kSentry, 1, 1, 30, 1}}, 1},
        {"insecticide against the armoured car", kInsecticide, {{1, kArmouredCar, 1, 0, 30, 1}}, 0},
        {"pistol against the armoured car", kPistol, {{1, kArmouredCar, 1, 0, 30, 1}}, 0},
        {"cannon against the armoured car", kCannon, {{1, kArmouredCar, 1, 0, 300, 1}}, 1},
        {"equal distance keeps the lower slot", kPistol, {{3, kSentry, 2, 0, 30, 1}, {2, kSentry, -1, 2, 30, 1}}, 2},
        {"the nearer one in a later slot", kPistol, {{1, kSentry, 2, 2, 30, 1}, {4, kSentry, 0, -1, 30, 1}}, 4},
        {"the player's own cell first", kPistol, {{1, kSentry, 1, 0, 30, 1}, {9, kSentry, 0, 0, 30, 1}}, 9},
        {"an unsuitable nearer one is passed over",
         kPistol,
         {{1, kMosquito, 0, 0, 10, 1}, {2, kSentry, 3, 0, 30, 1}},
         2},
        {"a dead one not yet removed absorbs the hit",
         kPistol,
         {{1, kSentry, 1, 0, 0, 1}, {2, kSentry, 2, 0, 30, 1}},
         1},
        {"dagger reaches one cell", kDagger, {{1, kSentry, 1, -1, 30, 1}}, 1},
        {"dagger does not reach two", kDagger, {{1, kSentry, 2, 0, 30, 1}}, 0},
    };
    Harness h;  // arm() starts a fresh area for every case
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arm(h, c.weapon);
        for (const Foe& f : c.foes) place(h, f.slot, f.type, f.dx, f.dy, f.hitPoints, f.engaged);
        // A snapshot of every slot, so each one's hit points can be checked afterwards: only the
        // hit slot changes, and a slot already at 0 goes negative.
        const Array1<EnemyRecord, kEnemySlots> before = h.s.currentArea.enemies;

        h.key(kKeySpace);

        const WeaponRecord& w = h.s.content().weaponTypes[c.weapon];
        // One Space press makes exactly one sound, chosen from the weapon's attackSound by whether
        // anything was hit.
        EXPECT_EQ(h.sounds(), Lines{c.hitSlot != 0 ? attackHitSound(w.attackSound) : attackMissSound(w.attackSound)});
        for (int i = 1; i <= kEnemySlots; ++i) {
            const int expected = before[i].hitPoints - (i == c.hitSlot ? w.attack : 0);
            EXPECT_EQ(h.s.currentArea.enemies[i].hitPoints, expected) << "slot " << i;
        }
    }
}

TEST(AttackTarget, GradedReachTakesOnlyTheWholePart) {
    // Grade 1: 3 + trunc(3 / 8) is still 3; grade 3: 3 + trunc(9 / 8) is 4.
    Harness h1;
    arm(h1, kPistol, 1);
    // The sentry is four cells east: outside reach 3 at grade 1, inside reach 4 at grade 3. The
    // miss sound and the hit sound show which.
    place(h1, 1, kSentry, 4, 0);
    h1.key(kKeySpace);
    EXPECT_EQ(h1.sounds(), Lines{"gun1los"});

    Harness h3;
    arm(h3, kPistol, 3);
    place(h3, 1, kSentry, 4, 0);
    h3.key(kKeySpace);
    EXPECT_EQ(h3.sounds(), Lines{"gun1suc"});
}

TEST(AttackDamage, TruncatedOnceAfterSubtracting) {
    struct Case {
        int weapon, grade, left;
    };
    // Each case starts from 30 hit points. The cannon at grade 0 ends at -70, a blow of 100, and
    // nothing clamps the result at zero.
    const Case cases[] = {{kDagger, 1, 24}, {kPistol, 2, 16}, {kSword, 1, 21}, {kCannon, 0, -70}};
    Harness h;
    for (const Case& c : cases) {
        arm(h, c.weapon, c.grade);
        place(h, 1, kSentry, 1, 0, 30);
        h.key(kKeySpace);
        EXPECT_EQ(h.s.currentArea.enemies[1].hitPoints, c.left) << "weapon " << c.weapon << " grade " << c.grade;
        // Death is left to the enemy clock.
        EXPECT_EQ(h.s.currentArea.enemies[1].name, "哨兵");
    }
}

TEST(AttackAmmunition, EachShotCostsOneInHandAndInItsSlotThenTheGunIsEmpty) {
    Harness h;
    arm(h, kPistol);
    // Slot 1 holds another pistol with its full rounds. Only the slot named by weaponSlot may lose
    // rounds.
    h.s.weaponSlots[2] = h.s.content().weaponTypes[kPistol];  // an identical pistol must not be touched
    h.s.currentWeapon = h.s.weaponSlots[2];
    h.s.weaponSlot = 2;
    // The hand and slot 2 both start at 2, so every shot must lower them in step.
    h.s.currentWeapon.ammo = h.s.weaponSlots[2].ammo = 2;

    h.key(kKeySpace);  // a miss still costs a round
    EXPECT_EQ(h.s.currentWeapon.ammo, 1);
    EXPECT_EQ(h.s.weaponSlots[2].ammo, 1);
    // Right after a shot the player's timer runs for 300 ms. This press makes no sound and costs
    // no round, which the sound list below confirms.
    h.key(kKeySpace);  // busy: ignored
    h.advance(300);
    h.key(kKeySpace);
    h.advance(300);
    EXPECT_EQ(h.s.currentWeapon.ammo, 0);
    EXPECT_EQ(h.s.weaponSlots[2].ammo, 0);
    EXPECT_EQ(h.s.weaponSlots[1].ammo, 100);

    // With no rounds left the gun sounds "nobullet". It still sets the player's timer, but to 100
    // ms instead of 300.
    h.key(kKeySpace);
    EXPECT_EQ(h.s.currentWeapon.ammo, 0);
    EXPECT_EQ(h.sounds(), (Lines{"gun1los", "gun1los", "nobullet"}));
    EXPECT_EQ(h.said("timer"), (Lines{"player 300", "player stop", "player 300", "player stop", "player 100"}));
}

TEST(AttackAmmunition, BladesNeedNoneAndBusyTimeFollowsTheGrade) {
    Harness h;
    arm(h, kSword, 2);
    // Speed 10 takes 24 ms off the 240, giving 216.
    h.s.speed = 10;
    h.key(kKeySpace);
    EXPECT_EQ(h.s.currentWeapon.ammo, 0);
    EXPECT_EQ(h.sounds(), Lines{"swordlos"});
    // 300 - trunc(600 / 10) = 240 ms, shortened by the speed to 216.
    EXPECT_EQ(h.said("timer"), Lines{"player 216"});
}

TEST(AttackGround, WaterAllowsOnlyWaterWeapons) {
    struct Case {
        int weapon;
        Environment environment;
        bool allowed;
    };
    const Case cases[] = {
        {kDagger, kWater, true},
        {kSword, kWater, true},
        {kPistol, kWater, false},
        {kCannon, kWater, false},
        {kDagger, Environment::None, true},
        {kPistol, Environment::None, true},
        {kCannon, Environment::None, true},
    };
    Harness h;
    for (const Case& c : cases) {
        arm(h, c.weapon);
        // The water is put on the player's own cell, so it is the player's ground that decides
        // whether the weapon may be used.
        h.s.playerCell().environment = c.environment;
        place(h, 1, kSentry, 1, 0);
        // Recorded before the press to show that a refused attack spends no round.
        const int ammo = h.s.currentWeapon.ammo;
        h.key(kKeySpace);
        const std::string what =
            "weapon " + std::to_string(c.weapon) + (c.environment == kWater ? " in water" : " on land");
        if (c.allowed) {
            EXPECT_EQ(h.sounds(), Lines{attackHitSound(h.s.currentWeapon.attackSound)}) << what;
        } else {
            EXPECT_EQ(h.sounds(), Lines{"ban"}) << what;
            EXPECT_EQ(h.messageLine(), "这里不能用该武器！") << what;
            EXPECT_EQ(h.s.playerBusy, 0) << what;
            EXPECT_EQ(h.s.currentWeapon.ammo, ammo) << what;
            EXPECT_EQ(h.s.currentArea.enemies[1].hitPoints, 30) << what;
        }
    }
}

TEST(AttackGround, RefusalIsSilentWithInstantInformationOff) {
    Harness h;
    arm(h, kPistol);
    // With instant information off the refusal still sounds "ban", but no message text is shown.
    h.prefs.instantInfoOff = 1;
    h.s.playerCell().environment = kWater;
    h.key(kKeySpace);
    EXPECT_EQ(h.sounds(), Lines{"ban"});
    EXPECT_TRUE(h.messages().empty());
}
