#include "commands/menu_table.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vaskelith {

namespace {
const MenuEntry kEntries[] = {
    {MenuItem::NewGame, "文件(&F)", "新游戏(&N)", 'N', false, nullptr},
    {MenuItem::ContinueGame, "文件(&F)", "继续游戏(&C)", 'C', false, nullptr},
    {MenuItem::SaveGame, "文件(&F)", "保存游戏(&S)", 'S', false, nullptr},
    {MenuItem::SaveGameAs, "文件(&F)", "另存游戏(&A)", 'A', false, nullptr},
    {MenuItem::PauseGame, "文件(&F)", "暂停游戏(&P)", 0, true, "F9", false},
    {MenuItem::ExitGame, "文件(&F)", "退出游戏(&X)", 'X', false, nullptr},
    {MenuItem::TestGame, "文件(&F)", "测试游戏", 0, false, nullptr},
    {MenuItem::GameMusic, "设置(&S)", "游戏音乐(&M)", 0, true, nullptr},
    {MenuItem::InstantInfo, "设置(&S)", "即时信息(&I)", 0, true, nullptr},
    {MenuItem::HitPointReport, "设置(&S)", "体力播报(&H)", 0, true, nullptr},
    // The accelerator is the number of the function key.
    {MenuItem::MusicVolumeDown, "设置(&S)", "减小音乐音量(&5)", 0, false, "F5"},
    {MenuItem::MusicVolumeUp, "设置(&S)", "增大音乐音量(&6)", 0, false, "F6"},
    {MenuItem::EffectsVolumeDown, "设置(&S)", "减小音效音量(&7)", 0, false, "F7"},
    {MenuItem::EffectsVolumeUp, "设置(&S)", "增大音效音量(&8)", 0, false, "F8"},
    {MenuItem::DirectSpeech, "设置(&S)", "语音朗读(&R)", 0, true, "F10", false},
    // Reading the message line again.
    {MenuItem::RepeatMessage, "消息(&M)", "重复最新消息(&R)", 0, false, "End"},
    {MenuItem::PreviousMessage, "消息(&M)", "上一条消息(&P)", 0, false, "PageUp"},
    {MenuItem::NextMessage, "消息(&M)", "下一条消息(&N)", 0, false, "PageDown"},
    {MenuItem::FirstMessage, "消息(&M)", "最早的消息(&F)", 0, false, "Home"},
    {MenuItem::ChapterInfo, "帮助(&H)", "当前章节信息(&C)", 0, false, nullptr},
    {MenuItem::Instructions, "帮助(&H)", "使用说明(&I)", 0, false, nullptr},
    {MenuItem::Guide, "帮助(&H)", "游戏攻略(&G)", 0, false, nullptr},
    {MenuItem::SoundTest, "帮助(&H)", "音效试听(&T)", 0, false, nullptr},
    {MenuItem::About, "帮助(&H)", "关于(&A)", 0, false, nullptr},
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
