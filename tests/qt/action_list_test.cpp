// The action list as the player meets it: every key goes to the game with
// the key code and modifier state the rules expect, and the list itself
// moves nothing.
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <filesystem>

#include "chapters/test_area.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "shell/messages.h"
#include "tests/qt/qt_fixture.h"
#include "world/state_json.h"

namespace vaskelith::qt::testing {
namespace {

struct Outcome {
    std::vector<std::pair<int, int>> keys;  // what reached the dispatcher
    std::u32string characters;
    std::string state;
    std::vector<std::string> sounds;
    std::vector<std::string> messageLine;
};

// The same press on the headless platform, which defines what a key with
// this code and modifier state does to the game.
Outcome headlessOutcome(int code, int modifiers, std::u32string characters) {
    HeadlessPlatform platform;
    Game game(platform);
    Dispatcher dispatcher(game);
    platform.attach(&dispatcher);
    platform.createMainWindow();
    startTestArea(game);
    showMessage(game, "起点");
    game.s.moveKind = 9;
    platform.clearTranscript();
    Outcome out;
    if (code >= 0) platform.pressKey(code, modifiers);
    for (char32_t c : characters) platform.typeCharacter(c);
    out.state = stateToJson(game.s, game.prefs);
    for (const std::string& line : platform.transcript()) {
        const auto space = line.find(' ');
        if (line.compare(space + 1, 6, "sound ") == 0) out.sounds.push_back(line.substr(space + 7));
    }
    out.messageLine = platform.listItems(Control::ActionList);
    return out;
}

// A game on the Qt windows, in the built-in test area, with the keys that
// the action list reports recorded on their way to the dispatcher.
struct QtSide {
    QtSide() : platform(audio), game(platform), dispatcher(game) {
        platform.attach(&dispatcher);
        platform.showMainWindow();
        startTestArea(game);
        showMessage(game, "起点");
        game.s.moveKind = 9;
        ActionList& list = *platform.mainWindow()->actionList();
        list.onKeyDown = [this, forward = list.onKeyDown](int code, int modifiers) {
            keys.emplace_back(code, modifiers);
            forward(code, modifiers);
        };
        list.onCharacter = [this, forward = list.onCharacter](char32_t c) {
            characters += c;
            forward(c);
        };
    }
    ActionList& list() { return *platform.mainWindow()->actionList(); }
    Outcome outcome() {
        Outcome out{keys, characters, stateToJson(game.s, game.prefs), audio.effectNames(), {}};
        for (int i = 0; i < list().count(); ++i) out.messageLine.push_back(list().item(i)->text().toStdString());
        return out;
    }

    RecordingAudio audio;
    QtPlatform platform;
    Game game;
    Dispatcher dispatcher;
    std::vector<std::pair<int, int>> keys;
    std::u32string characters;
};

void expectSameGame(const Outcome& qt, const Outcome& reference, const std::string& what) {
    EXPECT_EQ(qt.state, reference.state) << what;
    EXPECT_EQ(qt.sounds, reference.sounds) << what;
    EXPECT_EQ(qt.messageLine, reference.messageLine) << what;
}

TEST(ActionListKeys, ReachTheGameWithTheirCodeAndModifierState) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers held;
        int code;
        int modifiers;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const Case cases[] = {
        {Qt::Key_Up, none, 38, 0},
        {Qt::Key_Up, ctrl, 38, 1},
        {Qt::Key_Up, shift, 38, 2},
        {Qt::Key_Up, ctrl | shift, 38, 3},
        {Qt::Key_Up, Qt::AltModifier, 38, 3},
        {Qt::Key_Down, none, 40, 0},
        {Qt::Key_Left, ctrl, 37, 1},
        {Qt::Key_Right, shift, 39, 2},
        {Qt::Key_Space, none, 32, 0},
        {Qt::Key_Space, ctrl, 32, 1},
        {Qt::Key_Space, shift, 32, 2},
        {Qt::Key_Return, none, 13, 0},
        {Qt::Key_Return, ctrl, 13, 1},
        {Qt::Key_Enter, keypad, 13, 0},
        {Qt::Key_Enter, keypad | shift, 13, 2},
        {Qt::Key_Delete, none, 46, 0},
    };
    for (const Case& c : cases) {
        const std::string what = "code " + std::to_string(c.code) + " modifiers " + std::to_string(c.modifiers);
        QtSide qt;
        QTest::keyClick(&qt.list(), c.key, c.held);
        const Outcome got = qt.outcome();
        const std::vector<std::pair<int, int>> expected{{c.code, c.modifiers}};
        EXPECT_EQ(got.keys, expected) << what;
        // Space types a blank as well, as the list reports every character.
        const std::u32string typed = c.key == Qt::Key_Space ? U" " : U"";
        EXPECT_EQ(got.characters, typed) << what;
        // The same key on the headless platform leaves the same game: the
        // walk, look or jump it ran there ran here too.
        expectSameGame(got, headlessOutcome(c.code, c.modifiers, typed), what);
    }
}

TEST(ActionListKeys, VolumeKeysReachTheSoundOutputAndTheSettingsFile) {
    const std::filesystem::path config = defaultUserConfigDirectory();
    std::filesystem::remove_all(config);
    QtSide qt;
    QTest::keyClick(&qt.list(), Qt::Key_F5);
    QTest::keyClick(&qt.list(), Qt::Key_F7);
    QTest::keyClick(&qt.list(), Qt::Key_F7, Qt::ControlModifier);  // no command
    EXPECT_EQ(qt.audio.volumes, (std::vector<std::string>{"music 71", "sample musicsample", "effects 71"}));
    EXPECT_EQ(qt.audio.effectNames(), std::vector<std::string>{"button"});
    EXPECT_EQ(qt.outcome().messageLine, std::vector<std::string>{"音效音量 71%"});
    EXPECT_EQ(readWholeFile(config / "settings.ini"),
              "music-volume=71\neffects-volume=71\nmusic=on\ninstant-info=on\nhit-point-report=on\nexits-on-entry=on\n"
              "speech=off\nbusy-tick=off\n");
    std::filesystem::remove_all(config);
}

TEST(ActionListKeys, SpaceFindsTheGameWithoutAWeaponOnlyWithoutModifiers) {
    // The test area gives the player no weapon: plain Space answers "empty",
    // Ctrl+Space and Shift+Space are no command at all.
    for (const auto& [held, sounds] :
         {std::pair{Qt::KeyboardModifiers(Qt::NoModifier), std::vector<std::string>{"empty"}},
          std::pair{Qt::KeyboardModifiers(Qt::ControlModifier), std::vector<std::string>{}},
          std::pair{Qt::KeyboardModifiers(Qt::ShiftModifier), std::vector<std::string>{}}}) {
        QtSide qt;
        QTest::keyClick(&qt.list(), Qt::Key_Space, held);
        EXPECT_EQ(qt.audio.effectNames(), sounds) << "modifiers " << held.toInt();
    }
}

TEST(ActionListKeys, TypedCharactersReachTheGameAsTyped) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers held;
        QString text;
        std::u32string expected;
    };
    const Case cases[] = {
        {Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"), U"z"},
        {Qt::Key_Z, Qt::ShiftModifier, QStringLiteral("Z"), U"Z"},
        {Qt::Key_C, Qt::NoModifier, QStringLiteral("c"), U"c"},
        {Qt::Key_Z, Qt::ControlModifier, QString(QChar(0x1A)), U""},
        {Qt::Key_unknown, Qt::NoModifier, QStringLiteral("中"), U"中"},
    };
    for (const Case& c : cases) {
        QtSide qt;
        QKeyEvent press(QEvent::KeyPress, c.key, c.held, c.text);
        QApplication::sendEvent(&qt.list(), &press);
        const Outcome got = qt.outcome();
        EXPECT_EQ(got.characters, c.expected) << c.text.toStdString();
        expectSameGame(got,
                       headlessOutcome(got.keys.empty() ? -1 : got.keys[0].first,
                                       got.keys.empty() ? 0 : got.keys[0].second, c.expected),
                       c.text.toStdString());
    }
    // "c" without a supply in hand is answered by the game itself.
    QtSide qt;
    QTest::keyClick(&qt.list(), 'c');
    EXPECT_EQ(qt.audio.effectNames(), std::vector<std::string>{"empty"});
}

TEST_F(QtGameTest, ActionListMovesNoSelectionOfItsOwn) {
    // Only what the list does by itself is looked at here: the game is not
    // listening.
    platform.attach(nullptr);
    platform.setEnabled(Control::ActionList, true);
    platform.listClear(Control::ActionList);
    for (const char* item : {"北", "南", "西", "xyz"}) platform.listAdd(Control::ActionList, item);
    platform.listSetCurrent(Control::ActionList, 1);
    ASSERT_TRUE(activateMain());
    platform.setFocus(Control::ActionList);

    const std::pair<Qt::Key, Qt::KeyboardModifiers> presses[] = {
        {Qt::Key_Up, Qt::NoModifier},      {Qt::Key_Down, Qt::NoModifier},     {Qt::Key_Down, Qt::ShiftModifier},
        {Qt::Key_Up, Qt::ControlModifier}, {Qt::Key_Home, Qt::NoModifier},     {Qt::Key_End, Qt::NoModifier},
        {Qt::Key_PageUp, Qt::NoModifier},  {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_Space, Qt::ControlModifier},
        {Qt::Key_X, Qt::NoModifier},  // type-ahead would jump to "xyz"
    };
    for (const auto& [key, held] : presses) {
        QTest::keyClick(&actionList(), key, held);
        EXPECT_EQ(actionList().currentRow(), 1) << "key " << key << " modifiers " << held.toInt();
        ASSERT_EQ(actionList().selectedItems().size(), 1);
        EXPECT_EQ(actionList().selectedItems().front()->text(), QStringLiteral("南"));
    }
    EXPECT_EQ(actionList().count(), 4);
}

TEST_F(QtGameTest, MessageReplacesTheItemAndBecomesCurrentAndSelected) {
    startTestArea(game);
    ASSERT_TRUE(activateMain());
    ASSERT_TRUE(actionList().hasFocus());

    showMessage(game, "测试员得到了手枪");
    showMessage(game, "北：1步远有哨兵;");
    ASSERT_EQ(items(actionList()), std::vector<QString>{QStringLiteral("北：1步远有哨兵;")});
    EXPECT_EQ(actionList().currentRow(), 0);
    EXPECT_TRUE(actionList().item(0)->isSelected());
    EXPECT_EQ(platform.listCurrent(Control::ActionList), 0);
}

TEST_F(QtGameTest, TheLockedListHasTheFocusSaysHowToBeginAndTakesNoKeys) {
    std::vector<std::pair<int, int>> forwarded;
    actionList().onKeyDown = [&](int code, int modifiers) { forwarded.emplace_back(code, modifiers); };
    ASSERT_TRUE(activateMain());
    EXPECT_TRUE(actionList().hasFocus()) << "the screen reader finds the list at start-up";
    EXPECT_EQ(items(actionList()),
              std::vector<QString>{QStringLiteral("游戏开始。新游戏请按Ctrl+N，继续游戏请按Ctrl+C。")});
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Space, Qt::Key_A}) QTest::keyClick(&actionList(), key);
    EXPECT_TRUE(forwarded.empty()) << "no key reaches the game before it runs";
    EXPECT_TRUE(audio.effects.empty());

    startTestArea(game);
    QTest::keyClick(&actionList(), Qt::Key_Up);
    EXPECT_EQ(forwarded, (std::vector<std::pair<int, int>>{{kKeyUp, kNoModifier}}));
}

// The screen reader's bridge delivers a held Alt late, after Alt+H has
// opened the help menu: the menu stays open and the arrow keys move in it.
TEST_F(QtGameTest, ALateAltFromTheScreenReaderLeavesTheMenuOpen) {
    ASSERT_TRUE(activateMain());
    QTest::keyPress(&actionList(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(&actionList(), Qt::Key_H, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "Alt+H opens the help menu";
    ASSERT_EQ(menu->title(), QStringLiteral("帮助(&H)"));

    // As the bridge sends them: not from the window system, to the window
    // that had the keyboard when they were pressed.
    QKeyEvent latePress(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent lateRelease(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(main().windowHandle(), &latePress);
    QCoreApplication::sendEvent(main().windowHandle(), &lateRelease);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), menu) << "the menu is still open";

    QTest::keyClick(menu, Qt::Key_Down);
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction()->text(), QStringLiteral("使用说明(&I)")) << "Down moves in the menu";

    // An Alt pressed in the open menu, delivered the same way, closes it.
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(menu->windowHandle(), &alt);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    menu->close();
}

TEST_F(QtGameTest, CtrlLetterShortcutsStillWorkFromTheFocusedList) {
    startTestArea(game);
    ASSERT_TRUE(activateMain());
    ASSERT_TRUE(actionList().hasFocus());
    std::vector<std::pair<int, int>> forwarded;
    actionList().onKeyDown = [&](int code, int modifiers) { forwarded.emplace_back(code, modifiers); };

    std::vector<SeenDialog> seen;
    answerNextDialog(seen, clickButton(QStringLiteral("取消")));
    QTest::keyClick(&actionList(), Qt::Key_X, Qt::ControlModifier);

    ASSERT_EQ(seen.size(), 1u) << "Ctrl+X must open the exit query";
    EXPECT_EQ(seen[0].text, QStringLiteral("确定要退出游戏？"));
    EXPECT_TRUE(forwarded.empty()) << "a shortcut is the menu's, not a game key";
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(platform.mainWindowDestroyed());
}

// Stands in for Qt's bridge to the screen reader: it holds every key the
// window system delivers and gives a copy back, not from the window system,
// when the screen reader has answered (here: when told).
class HoldingBridge : public QObject {
public:
    HoldingBridge() { qApp->installEventFilter(this); }
    ~HoldingBridge() override {
        qApp->removeEventFilter(this);
        qDeleteAll(held_);
    }
    void answer() {
        for (QKeyEvent* key : held_) QCoreApplication::postEvent(target_, key);
        held_.clear();
        QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (!event->spontaneous() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        held_.push_back(new QKeyEvent(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                                      key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                                      key->isAutoRepeat(), key->count()));
        target_ = target;
        return true;
    }

private:
    std::vector<QKeyEvent*> held_;
    QPointer<QObject> target_;
};

TEST_F(QtGameTest, AKeyIsHeardBeforeTheScreenReaderHasAnsweredAndOnlyOnce) {
    startTestArea(game);
    ASSERT_TRUE(activateMain());
    ASSERT_TRUE(actionList().hasFocus());
    std::vector<std::pair<int, int>> forwarded;
    actionList().onKeyDown = [&, forward = actionList().onKeyDown](int code, int modifiers) {
        forwarded.emplace_back(code, modifiers);
        forward(code, modifiers);
    };
    QWindow* window = main().windowHandle();
    {
        HoldingBridge bridge;
        QTest::keyClick(window, Qt::Key_Right);
        EXPECT_EQ(forwarded, (std::vector<std::pair<int, int>>{{kKeyRight, kNoModifier}}))
            << "the key waited for the screen reader";
        const std::size_t sounds = audio.effects.size();
        EXPECT_GE(sounds, 1u) << "its sound too";
        bridge.answer();
        EXPECT_EQ(forwarded.size(), 1u) << "the copy the bridge gave back was played again";
        EXPECT_EQ(audio.effects.size(), sounds);

        // With the screen reader's modifier down the key is its command: the
        // game hears it only if the screen reader gives it back.
        forwarded.clear();
        QTest::keyPress(window, Qt::Key_Insert);
        QTest::keyClick(window, Qt::Key_Left);
        EXPECT_TRUE(forwarded.empty());
        QTest::keyRelease(window, Qt::Key_Insert);
        bridge.answer();
        const std::pair<int, int> left{kKeyLeft, kNoModifier};
        EXPECT_EQ(std::count(forwarded.begin(), forwarded.end(), left), 1);
    }
    // Without the bridge a key from the window system is played once.
    forwarded.clear();
    QTest::keyClick(window, Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(forwarded, (std::vector<std::pair<int, int>>{{kKeyRight, kNoModifier}}));
}

}  // namespace
}  // namespace vaskelith::qt::testing
