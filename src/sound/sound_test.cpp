#include "sound/sound_test.h"

#include "platform/platform.h"
#include "shell/game.h"
#include "sound/sound.h"

namespace vaskelith {

namespace {
const SoundTestEntry kSoundTestEntries[] = {
    {"step10", "脚步声之一"},
    {"beepstep10", "发现出口或物品"},
    {"hitwall1", "到达边缘"},
    {"barrier", "遇到障碍物"},
    {"cant", "不能使用"},
    {"ban", "禁止操作"},
    {"alarm1", "一步远的报警"},
    {"alarm10", "10步远的报警"},
    {"alarm5l", "不在射程内的左方（西面）报警"},
    {"alarm5r", "不在射程内的右方（东面）报警"},
    {"alarm5u", "不在射程内的前方（北面）报警"},
    {"alarm5d", "不在射程内的后方（南面）报警"},
    {"gun1los", "枪声之一"},
    {"gun1suc", "击中敌人"},
    {"atk1", "敌人攻击之一"},
    {"die1", "敌人死亡之一"},
    {"sword", "获得刀剑"},
    {"gun", "获得枪支"},
    {"getarmor", "获得甲胄"},
    {"getthing", "获得物品"},
    {"empty", "缺少当前物品"},
    {"nobullet", "缺少弹药"},
    {"lock1", "出口被锁"},
    {"lock2", "容器被锁"},
    {"wait", "读取保存等待"},
    {"heartbeat", "体力不足三分之一的心跳"},
};
}  // namespace

std::span<const SoundTestEntry> soundTestEntries() { return kSoundTestEntries; }

void openSoundTest(Game& g) {
    g.platform.setEnabled(Control::MainWindow, false);
    g.platform.showSoundTestWindow();
}

void soundTestWindowCreated(Game& g) {
    int i = 1;
    for (const SoundTestEntry& entry : kSoundTestEntries) {
        g.s.soundNames[i] = entry.sound;
        g.s.soundDescriptions[i] = entry.description;
        ++i;
    }
    g.platform.listClear(Control::SoundTestList);
    g.platform.listAdd(Control::SoundTestList, "按上下光标选择某音效,按空格键试听。");
    for (int k = 1; k <= 30; ++k)
        if (!g.s.soundDescriptions[k].empty()) g.platform.listAdd(Control::SoundTestList, g.s.soundDescriptions[k]);
    g.platform.listSetCurrent(Control::SoundTestList, 0);
    g.platform.setFocus(Control::SoundTestList);
}

void soundTestKey(Game& g, int keyCode, int modifiers) {
    if (keyCode != kKeySpace || modifiers != kNoModifier) return;
    const int selection = g.platform.listCurrent(Control::SoundTestList);
    if (selection > 0 && selection <= 30) playSound(g, g.s.soundNames[selection]);
}

void soundTestWindowDestroyed(Game& g) {
    g.platform.setEnabled(Control::MainWindow, true);
    g.platform.setFocus(Control::ActionList);
}

}  // namespace vaskelith
