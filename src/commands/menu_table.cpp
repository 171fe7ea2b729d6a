#include "commands/menu_table.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vaskelith {

namespace {
const MenuEntry kEntries[] = {
    {MenuItem::NewGame, "文件(&F)", "新游戏(&N)", 'N', false},
    {MenuItem::ContinueGame, "文件(&F)", "继续游戏(&C)", 'C', false},
    {MenuItem::SaveGame, "文件(&F)", "保存游戏(&S)", 'S', false},
    {MenuItem::SaveGameAs, "文件(&F)", "另存游戏(&A)", 'A', false},
    {MenuItem::ExitGame, "文件(&F)", "退出游戏(&X)", 'X', false},
    {MenuItem::TestGame, "文件(&F)", "测试游戏", 0, false},
    {MenuItem::GameMusic, "设置(&S)", "游戏音乐(&M)", 0, true},
    {MenuItem::InstantInfo, "设置(&S)", "即时信息(&I)", 0, true},
    {MenuItem::HitPointReport, "设置(&S)", "体力播报(&H)", 0, true},
    {MenuItem::ChapterInfo, "帮助(&H)", "当前章节信息(&C)", 0, false},
    {MenuItem::Instructions, "帮助(&H)", "使用说明(&I)", 0, false},
    {MenuItem::Guide, "帮助(&H)", "游戏攻略(&G)", 0, false},
    {MenuItem::SoundTest, "帮助(&H)", "音效试听(&T)", 0, false},
    {MenuItem::About, "帮助(&H)", "关于(&A)", 0, false},
};

std::string withoutAccelerator(const std::string& caption) {
    const auto open = caption.find("(&");
    return open == std::string::npos ? caption : caption.substr(0, open);
}
}  // namespace

std::span<const MenuEntry> menuEntries() { return kEntries; }

const MenuEntry& menuEntry(MenuItem item) {
    for (const MenuEntry& entry : kEntries)
        if (entry.item == item) return entry;
    std::fprintf(stderr, "vaskelith: menu item without an entry\n");
    std::abort();
}

std::string plainCaption(MenuItem item) { return withoutAccelerator(menuEntry(item).caption); }

const MenuEntry* findMenuEntry(const char* caption) {
    const std::string wanted = caption;
    for (const MenuEntry& entry : kEntries)
        if (wanted == entry.caption || wanted == withoutAccelerator(entry.caption)) return &entry;
    return nullptr;
}

}  // namespace vaskelith
