#include "types/type_tables.h"

#include "world/game_state.h"

namespace vaskelith {

namespace {
struct TrapRow {
    int row;
    const char* name;
    int period;
    int damage;
    const char* sound;
};

const TrapRow kTrapRows[] = {
    {1, "火坑", 0, 20, "fire"},       {2, "电箱", 0, 40, "electric"}, {3, "硫酸池", 0, 80, "acid"},
    {4, "漩涡", 0, 100, "whirlpool"}, {5, "铡刀", 3, 200, "blade"},   {6, "暗箭", 2, 300, "arrows"},
};

struct ToolRow {
    int row;
    const char* name;
    const char* sound;
    int passwordSlot;
    const char* description;
};

const ToolRow kToolRows[] = {
    {1, "小钥匙", "key", 0, ""},
    {2, "仓库钥匙", "key", 0, ""},
    {3, "房门钥匙", "key", 0, ""},
    {4, "铁钥匙", "key", 0, ""},
    {5, "金属卡", "card", 0, ""},
    {6, "铜钥匙", "key", 0, ""},
    {7, "银钥匙", "key", 0, ""},
    {8, "金钥匙", "key", 0, ""},
    {9, "红色钥匙", "key", 0, ""},
    {10, "黄钥匙", "key", 0, ""},
    {11, "蓝钥匙", "key", 0, ""},
    {12, "绿钥匙", "key", 0, ""},
    {13, "黑钥匙", "key", 0, ""},
    {14, "白钥匙", "key", 0, ""},
    {15, "红色磁卡", "card", 0, ""},
    {16, "黄色磁卡", "card", 0, ""},
    {17, "蓝色磁卡", "card", 0, ""},
    {18, "绿色磁卡", "card", 0, ""},
    {19, "银色磁卡", "card", 0, ""},
    {20, "金色磁卡", "card", 0, ""},
    {21, "密码纸", "paper", 1, "纸上写着一串数字:"},
    {22, "密码卡片", "card", 2, "卡片上印着一串数字:"},
};

struct SwitchRow {
    int row;
    const char* name;
    int onTicks;
    const char* sound;
};

const SwitchRow kSwitchRows[] = {
    {1, "按钮", 20, "button"},
    {2, "开关", 40, "click"},
};
}  // namespace

void fillTrapTypes(GameState& s) {
    for (const TrapRow& r : kTrapRows) {
        TrapRecord& t = s.trapTypes[r.row];
        t.name = r.name;
        t.period = r.period;
        t.damage = r.damage;
        t.sound = r.sound;
    }
}

void fillToolTypes(GameState& s) {
    for (int i = 1; i <= s.toolTypes.size(); ++i) s.toolTypes[i].keyNumber = i;
    for (const ToolRow& r : kToolRows) {
        ToolRecord& t = s.toolTypes[r.row];
        t.name = r.name;
        // Writing the description afresh drops any password digits a
        // previous game appended to it.
        t.description = r.description;
        t.passwordSlot = r.passwordSlot;
        t.sound = r.sound;
    }
}

void fillSwitchTypes(GameState& s) {
    for (const SwitchRow& r : kSwitchRows) {
        SwitchRecord& w = s.switchTypes[r.row];
        w.name = r.name;
        w.onTicks = r.onTicks;
        w.sound = r.sound;
    }
    for (SwitchRecord& w : s.switchTypes) w.countdown = w.onTicks;
}

}  // namespace vaskelith
