// A game saved by an earlier build still loads: the file in tests/fixtures
// was written by version 3.1 (its key derived at that version's cost) with a
// test password from the settings file, mid-chapter 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/harness.h"
#include "world/utf8.h"

using namespace vaskelith;
using namespace vaskelith::testing;
namespace fs = std::filesystem;

TEST(EarlierSave, ASaveOfAnEarlierBuildLoadsMidChapter) {
    const fs::path dir = scratchDirectory("earlier");
    const fs::path save = dir / "earlier.scfg";
    fs::copy_file(fs::path(VASKELITH_SOURCE_DIR) / "tests/fixtures/chapter2-earlier-build.scfg", save);
    std::ofstream(dir / "settings.ini") << "save-password=fixture password 甲\n";

    Harness h(configIn(dir));
    h.answer("file " + save.string());
    h.menu(MenuItem::ContinueGame);
    // The load is told, then where the game goes on: areas share names, the
    // cell tells them apart.
    const std::vector<std::string> said = h.messages();
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[said.size() - 2], "游戏已读取");
    EXPECT_EQ(said.back(), "走廊：X3；Y2；这里有门;");
    EXPECT_EQ(h.s.playerName, "林峰");
    EXPECT_EQ(h.s.currentChapter, 2);
    EXPECT_EQ(h.s.currentAreaIndex, 10);
    EXPECT_EQ(h.s.currentArea.name, "走廊");
    EXPECT_EQ(h.s.playerX, 3);
    EXPECT_EQ(h.s.playerY, 2);
    EXPECT_EQ(h.s.level, 3);
    EXPECT_EQ(h.s.experience, 115);
    EXPECT_EQ(h.s.hitPoints, 120);
    EXPECT_EQ(h.s.currentWeapon.name, "左轮");
    EXPECT_EQ(h.s.currentWeapon.ammo, 29);
    EXPECT_EQ(h.s.weaponSlots[1].name, "手枪");

    // The wrong password opens nothing: it is the settings file's that did.
    std::ofstream(dir / "settings.ini") << "save-password=another\n";
    Harness other(configIn(dir));
    other.answer("file " + save.string());
    other.menu(MenuItem::ContinueGame);
    for (const std::string& m : other.messages()) EXPECT_NE(m, "游戏已读取");
    EXPECT_EQ(other.s.currentChapter, 0);
    fs::remove_all(dir);
}

// A save holds no names: the same file loads in English, its areas, cells and
// carried items named in English, the player's name as it was typed.
TEST(EarlierSave, AChineseSaveLoadsInEnglish) {
    const fs::path dir = scratchDirectory("earlier-en");
    const fs::path save = dir / "earlier.scfg";
    fs::copy_file(fs::path(VASKELITH_SOURCE_DIR) / "tests/fixtures/chapter2-earlier-build.scfg", save);
    std::ofstream(dir / "settings.ini") << "save-password=fixture password 甲\n";

    HeadlessPlatform::Options options = configIn(dir);
    options.language = Language::English;
    Harness h(options);
    h.answer("file " + save.string());
    h.menu(MenuItem::ContinueGame);
    const std::vector<std::string> said = h.messages();
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[said.size() - 2], "Game loaded");
    EXPECT_EQ(said.back(), "Corridor: X3; Y2; Here: Door;");
    EXPECT_EQ(h.s.playerName, "林峰");
    EXPECT_EQ(h.s.currentChapter, 2);
    EXPECT_EQ(h.s.currentAreaIndex, 10);
    EXPECT_EQ(h.s.currentArea.name, "Corridor");
    EXPECT_EQ(h.s.areas[10].name, "Corridor");
    EXPECT_EQ(h.s.currentWeapon.name, "Revolver");
    EXPECT_EQ(h.s.currentWeapon.ammo, 29);
    EXPECT_EQ(h.s.weaponSlots[1].name, "Pistol");
    for (const AreaRecord& area : h.s.areas) {
        if (area.name.empty()) continue;
        EXPECT_FALSE(holdsChinese(area.name)) << area.name;
        for (int x = 1; x <= area.width; ++x)
            for (int y = 1; y <= area.height; ++y) {
                EXPECT_FALSE(holdsChinese(std::string(area.map[x][y].objectName))) << area.name << " " << x << "," << y;
                EXPECT_FALSE(holdsChinese(std::string(area.map[x][y].containerName))) << area.name << " " << x << "," << y;
            }
        for (const EnemyRecord& e : area.enemies) EXPECT_FALSE(holdsChinese(e.name)) << e.name;
    }
    fs::remove_all(dir);
}
