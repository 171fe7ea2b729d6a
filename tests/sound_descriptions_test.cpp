// Every sound the game can play can be learnt: the list "全部音效" gives each
// a description, and the sound test window shows and plays it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "checks/sound_catalogue.h"
#include "checks/sound_descriptions.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {
const DescribedSound* find(const std::vector<DescribedSound>& sounds, const std::string& name) {
    for (const DescribedSound& d : sounds)
        if (d.name == name) return &d;
    return nullptr;
}
}  // namespace

TEST(AllSounds, EverySoundTheGameCanAskForHasADescription) {
    const std::vector<DescribedSound> sounds = describedSounds(builtInTexts());
    std::set<std::string> listed;
    for (const DescribedSound& d : sounds) {
        EXPECT_FALSE(d.description.empty()) << d.name;
        EXPECT_TRUE(listed.insert(d.name).second) << d.name << " twice";
    }
    EXPECT_EQ(listed, requestableSounds().effects);
}

// The descriptions say what a player learns from the sound: the floor and
// the space of a step, the distance and side of an alarm, what strikes, dies
// or hurts with it.
TEST(AllSounds, DescriptionsNameWhatTheSoundTells) {
    const std::vector<DescribedSound> sounds = describedSounds(builtInTexts());
    const struct {
        const char* name;
        SoundGroup group;
        const char* description;
    } cases[] = {
        {"step10", SoundGroup::Moving, "脚步：硬地面，大厅或室外，有回声"},
        {"beepstep2", SoundGroup::Moving, "脚步加提示音，脚下有出口、物品、锁或开关：木地板，小房间"},
        {"hitwall0", SoundGroup::Moving, "到达区域的边缘：小房间"},
        {"alarm3", SoundGroup::Alarms, "报警：看见您的敌人在3步远，在手中兵器的射程内"},
        {"alarm5l", SoundGroup::Alarms, "报警：看见您的敌人在5步远，在射程外，在西边（偏左）"},
        {"die0", SoundGroup::Enemies, "您死了，游戏失败"},
        {"lock1", SoundGroup::ExitsAndLocks, "出口被锁"},
        {"dumpwater0", SoundGroup::Items, "丢下的东西掉进水里"},
    };
    for (const auto& c : cases) {
        const DescribedSound* d = find(sounds, c.name);
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_EQ(d->group, c.group) << c.name;
        EXPECT_EQ(d->description, c.description) << c.name;
    }

    // Sounds of the content carry the names the player knows the things by.
    Harness h;
    h.startInArea(3, 3, 1, 1);
    const GameState& t = h.s;
    const auto holds = [&](const std::string& name, SoundGroup group, const std::string& part) {
        const DescribedSound* d = find(sounds, name);
        ASSERT_NE(d, nullptr) << name;
        EXPECT_EQ(d->group, group) << name;
        EXPECT_NE(d->description.find(part), std::string::npos) << name << ": " << d->description;
    };
    for (const EnemyRecord& e : t.content().enemyTypes) {
        if (e.name.empty()) continue;
        holds(e.attackSound, SoundGroup::Enemies, e.name);
        holds(e.deathSound, SoundGroup::Enemies, e.name);
    }
    for (const WeaponRecord& w : t.content().weaponTypes) {
        if (w.name.empty()) continue;
        holds(w.attackSound + "suc", SoundGroup::Weapons, "击中敌人：");
        holds(w.attackSound + "los", SoundGroup::Weapons, w.name);
    }
    for (const TrapRecord& x : t.content().trapTypes) {
        if (x.name.empty()) continue;
        holds(x.sound, SoundGroup::Hazards, x.name);
        holds(x.sound + "0", SoundGroup::Hazards, "踩上去会受伤：");
    }
    holds("door1", SoundGroup::ExitsAndLocks, "通过出口：");
    holds("keydoor1", SoundGroup::ExitsAndLocks, "用");
}

// The list is the sound test window's second list, from the help menu:
// group headings play nothing, every other item plays its sound, and the
// sound test's own list is unchanged afterwards.
TEST(AllSounds, TheListPlaysItsSoundsInTheSoundTestWindow) {
    Harness h;
    h.menu(MenuItem::SoundTest);
    const std::vector<std::string> ownList = h.platform.listItems(Control::SoundTestList);
    h.platform.closeSoundTestWindow();

    h.menu(MenuItem::AllSounds);
    EXPECT_FALSE(h.platform.isEnabled(Control::MainWindow));
    EXPECT_EQ(h.platform.focus(), Control::SoundTestList);
    const std::vector<std::string> items = h.platform.listItems(Control::SoundTestList);
    const std::vector<DescribedSound> sounds = describedSounds(builtInTexts());
    ASSERT_EQ(items.size(), 1 + std::size(kSoundGroups) + sounds.size());
    EXPECT_EQ(items[0], "全部音效：按上下光标选择某音效,按空格键试听。");
    EXPECT_EQ(items[1].rfind("脚步和移动（", 0), 0u) << items[1];
    EXPECT_EQ(items[2], sounds[0].description);

    h.key(kKeySpace);  // the instruction line
    h.key(kKeyDown);
    h.key(kKeySpace);  // a heading
    h.key(kKeyDown);
    h.key(kKeySpace);
    h.key(kKeySpace, kShift);
    EXPECT_EQ(h.sounds(), (std::vector<std::string>{sounds[0].name}));

    h.platform.closeSoundTestWindow();
    EXPECT_TRUE(h.platform.isEnabled(Control::MainWindow));
    EXPECT_EQ(h.platform.focus(), Control::ActionList);
    h.menu(MenuItem::SoundTest);
    EXPECT_EQ(h.platform.listItems(Control::SoundTestList), ownList);
}
