#include <gtest/gtest.h>

#include "platform/qt/key_translation.h"

namespace vaskelith::qt {
namespace {

TEST(FileFilter, GameNotationBecomesTheToolkits) {
    const std::pair<const char*, const char*> cases[] = {
        {"配置文件(*.scfg)|*.scfg", "配置文件 (*.scfg)"},
        {"存档(*.scfg)|*.scfg|所有文件(*.*)|*.*", "存档 (*.scfg);;所有文件 (*.*)"},
        {"文本|*.txt;*.log", "文本 (*.txt *.log)"},
        {"", ""},
    };
    for (const auto& [game, expected] : cases) EXPECT_EQ(qtFileFilter(game), QString::fromUtf8(expected)) << game;
}

}  // namespace
}  // namespace vaskelith::qt
