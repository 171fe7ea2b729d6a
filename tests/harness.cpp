#include "tests/harness.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/script.h"
#include "types/type_tables.h"

namespace vaskelith::testing {

Harness::Harness() : Harness(HeadlessPlatform::Options{}) {}

Harness::Harness(HeadlessPlatform::Options options) : HeadlessSession(std::move(options)), s(game.s) {
    platform.clearTranscript();
}

AreaRecord& Harness::startInArea(int width, int height, int playerX, int playerY, int floorSound, int stepTime,
                                 int soundSet) {
    fillTypeTables(s);
    s.playerName = std::string("A");
    s.level = 1;
    s.currentChapter = 1;
    s.maxHitPoints = 100;
    s.hitPoints = 100;
    s.maxLoad = 100;
    s.experienceToNext = 40;
    AreaRecord& area = s.areas[1];
    area = s.blankArea;
    area.name = "走廊";
    area.width = width;
    area.height = height;
    area.soundSet = soundSet;
    area.music = "js1";
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y) {
            area.map[x][y].floorSound = floorSound;
            area.map[x][y].stepTime = stepTime;
        }
    s.currentArea = area;
    s.currentAreaIndex = 1;
    s.playerX = playerX;
    s.playerY = playerY;
    s.playerBusy = 0;
    platform.setEnabled(Control::ActionList, true);
    platform.setFocus(Control::ActionList);
    platform.clearTranscript();
    return s.currentArea;
}

void Harness::script(const std::string& lines) {
    std::istringstream in(lines);
    const auto error = runScript(platform, in);
    ASSERT_FALSE(error.has_value()) << "line " << error->line << ": " << error->message;
}

std::vector<std::string> Harness::said(const std::string& kind) const {
    std::vector<std::string> out;
    for (const std::string& line : platform.transcript()) {
        const auto first = line.find(' ');
        const auto second = line.find(' ', first + 1);
        const std::string lineKind = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        if (lineKind == kind) out.push_back(second == std::string::npos ? "" : line.substr(second + 1));
    }
    return out;
}

std::string Harness::messageLine() const {
    const std::vector<std::string> items = platform.listItems(Control::ActionList);
    return items.size() == 1 ? items.front() : std::string("<") + std::to_string(items.size()) + " items>";
}

}  // namespace vaskelith::testing
