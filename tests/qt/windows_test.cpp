// The three windows, the menus, the clocks and the dialogs as the game
// drives them and the player meets them.
#include <QAccessible>
#include <QFileDialog>
#include <QLocale>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include "chapters/chapter_life.h"
#include "chapters/test_area.h"
#include "shell/busy.h"
#include "shell/messages.h"
#include "tests/qt/qt_fixture.h"

namespace vaskelith::qt::testing {
namespace {

// Returns the name the accessibility layer reports for the object, which is what a screen reader
// announces. It returns an empty string when Qt has no interface for the object.
QString accessibleName(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface == nullptr ? QString() : iface->text(QAccessible::Name);
}

// Ends a test's event loop if the code under test never does.
struct EventLoopGuard {
    // Fires once after 10 s and makes the running event loop return 99. A platform.run() that
    // never ends therefore fails its EXPECT_EQ(..., 0) instead of hanging the suite. The timer is
    // a member, so it is destroyed with the guard at the end of the test.
    EventLoopGuard() {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        timer.start(10000);
    }
    QTimer timer;
};

// Before any game starts, the main window, its list and its clocks are in their start-up state,
// and only the opening message is listed.
TEST_F(QtGameTest, MainWindowComesUpAsDesigned) {
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Vaskelith"));
    EXPECT_EQ(accessibleName(&main()), QStringLiteral("Vaskelith"));
    EXPECT_EQ(main().pos(), QPoint(50, 50));
    EXPECT_EQ(main().size(), QSize(800, 300));
    EXPECT_TRUE(main().windowIcon().availableSizes().contains(QSize(32, 32)));
    EXPECT_FALSE(main().windowIcon().pixmap(32, 32).toImage().isNull());

    // The list sits at (50, 74) within the window and is 700×100.
    EXPECT_EQ(actionList().geometry(), QRect(50, 74, 700, 100));
    EXPECT_FALSE(actionList().takesKeys());
    EXPECT_TRUE(actionList().isEnabled()) << "locked, but it can have the focus and be read";
    EXPECT_EQ(items(actionList()),
              std::vector<QString>{QStringLiteral("游戏开始。新游戏请按Ctrl+N，继续游戏请按Ctrl+C。")});
    EXPECT_EQ(actionList().currentRow(), 0);
    EXPECT_EQ(accessibleName(&actionList()), QStringLiteral("行动列表框"));

    // Neither clock runs until a game is started.
    for (Timer t : {Timer::Player, Timer::Enemy}) EXPECT_FALSE(main().timer(t)->isActive());
    // RecordingAudio stores each music call as the file stem followed by the play count. This
    // entry therefore means gamebegin was played once.
    EXPECT_EQ(audio.music, std::vector<std::string>{"gamebegin 1"});
}

TEST_F(QtGameTest, MenuBarHasTheGamesCaptionsShortcutsAndChecks) {
    enum Check { Plain, Checked, Unchecked };
    struct Item {
        const char* caption;
        const char* shortcut;
        Check check;
        bool visible;
    };
    // Each item gives its caption, its shortcut in portable text ("" for none), whether it can be
    // checked and is checked, and whether it is visible. 测试游戏 exists in the File menu but is
    // hidden.
    const std::vector<std::pair<const char*, std::vector<Item>>> expected = {
        {"文件(&F)",
         {{"新游戏(&N)", "Ctrl+N", Plain, true},
          {"继续游戏(&C)", "Ctrl+C", Plain, true},
          {"保存游戏(&S)", "Ctrl+S", Plain, true},
          {"另存游戏(&A)", "Ctrl+A", Plain, true},
          {"暂停游戏(&P)\tF9", "", Unchecked, true},
          {"退出游戏(&X)", "Ctrl+X", Plain, true},
          {"测试游戏", "", Plain, false}}},
        // The items of action-list keys show the key after a tab, and are
        // not shortcuts of the menu themselves.
        {"设置(&S)",
         {{"游戏音乐(&M)", "", Checked, true},
          {"即时信息(&I)", "", Checked, true},
          {"体力播报(&H)", "", Checked, true},
          {"进入区域时报出口(&E)", "", Checked, true},
          {"忙时按键提示音(&T)", "", Unchecked, true},
          {"减小音乐音量(&5)\tF5", "", Plain, true},
          {"增大音乐音量(&6)\tF6", "", Plain, true},
          {"减小音效音量(&7)\tF7", "", Plain, true},
          {"增大音效音量(&8)\tF8", "", Plain, true},
          {"语音朗读(&R)\tF10", "", Unchecked, true},
          {"语言(&L)", "", Plain, true}}},
        {"消息(&M)",
         {{"重复最新消息(&R)\tEnd", "", Plain, true},
          {"上一条消息(&P)\tPageUp", "", Plain, true},
          {"下一条消息(&N)\tPageDown", "", Plain, true},
          {"最早的消息(&F)\tHome", "", Plain, true}}},
        {"寻路(&W)",
         {{"本区域的敌人(&R)\tr", "", Plain, true},
          {"查看本区域(&V)\tv", "", Plain, true},
          {"下一处(&N)\tn", "", Plain, true},
          {"上一处(&B)\tb", "", Plain, true},
          {"设为目标(&M)\tm", "", Plain, true},
          {"去目标的路(&G)\tg", "", Plain, true}}},
        {"帮助(&H)",
         {{"当前章节信息(&C)", "", Plain, true},
          {"使用说明(&I)", "", Plain, true},
          {"游戏攻略(&G)", "", Plain, true},
          {"音效试听(&T)", "", Plain, true},
          {"全部音效(&L)", "", Plain, true},
          {"关于(&A)", "", Plain, true}}},
    };
    const QList<QAction*> menus = main().menuBar()->actions();
    // The counts are asserted before indexing, so the loops below stay inside both the menu list
    // and the expected table.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
    for (size_t m = 0; m < expected.size(); ++m) {
        EXPECT_EQ(menus[m]->text(), QString::fromUtf8(expected[m].first));
        const QList<QAction*> actions = menus[m]->menu()->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected[m].second.size())) << expected[m].first;
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const Item& want = expected[m].second[static_cast<size_t>(i)];
            QAction* a = actions[i];
            EXPECT_EQ(a->text(), QString::fromUtf8(want.caption));
            // PortableText gives "Ctrl+N" whatever the platform's native spelling of the key is.
            EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText), QString::fromUtf8(want.shortcut))
                << want.caption;
            EXPECT_EQ(a->isCheckable(), want.check != Plain) << want.caption;
            EXPECT_EQ(a->isChecked(), want.check == Checked) << want.caption;
            EXPECT_EQ(a->isVisible(), want.visible) << want.caption;
        }
    }
}

// Each trigger flips the game's preference, and the check mark then shows the preference.
// instantInfoOff = 1 is shown unchecked, and 0 is shown checked. Each toggle also plays the
// "button" effect once.
TEST_F(QtGameTest, CheckMarksFollowTheGameNotTheClick) {
    QAction* instant = main().action(MenuItem::InstantInfo);
    instant->trigger();
    EXPECT_FALSE(instant->isChecked());
    EXPECT_EQ(game.prefs.instantInfoOff, 1);
    instant->trigger();
    EXPECT_TRUE(instant->isChecked());
    EXPECT_EQ(game.prefs.instantInfoOff, 0);
    EXPECT_EQ(audio.effectNames(), (std::vector<std::string>{"button", "button"}));

    QAction* music = main().action(MenuItem::GameMusic);
    music->trigger();
    EXPECT_FALSE(music->isChecked());
    EXPECT_EQ(game.prefs.musicOff, 1);
    // The platform's own query reports the same state as the QAction.
    EXPECT_FALSE(platform.menuChecked(MenuItem::GameMusic));
}

// A cancelled close box leaves the window up and the enemy clock running. A confirmed one ends
// platform.run() with 0.
TEST_F(QtGameTest, CloseBoxAsksAndCancelKeepsTheGame) {
    startTestArea(game);
    ASSERT_TRUE(activateMain());
    std::vector<SeenDialog> seen;
    // Must be set up before close(), which waits in the modal question until the polling timer
    // answers it.
    answerNextDialog(seen, clickButton(QStringLiteral("取消")));
    EXPECT_FALSE(main().close());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QStringLiteral("确定要退出游戏？"));
    EXPECT_EQ(seen[0].title, QStringLiteral("Vaskelith"));
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(platform.mainWindowDestroyed());
    EXPECT_TRUE(main().timer(Timer::Enemy)->isActive());

    // OK destroys the window and ends the event loop with exit code 0.
    EventLoopGuard guard;
    answerNextDialog(seen, clickButton(QStringLiteral("确定")));
    // The close is posted with a zero delay, so it happens inside the loop that platform.run()
    // starts. The answering timer can only fire within that loop.
    QTimer::singleShot(0, &main(), [this] { main().close(); });
    EXPECT_EQ(platform.run(), 0);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(platform.mainWindowDestroyed());
    EXPECT_FALSE(main().isVisible());
    // main() is still read after the window is reported destroyed. Here it is only expected to be
    // hidden, with its enemy clock stopped.
    EXPECT_FALSE(main().timer(Timer::Enemy)->isActive());
}

// An info window is opened first, so that the test also covers a second window outliving the main
// one.
TEST_F(QtGameTest, ExitMenuAsksOnceAndEndsTheEventLoop) {
    startTestArea(game);
    platform.showInfoWindow("游戏开始", "正文");
    EventLoopGuard guard;
    std::vector<SeenDialog> seen;
    answerNextDialog(seen, clickButton(QStringLiteral("确定")));
    QTimer::singleShot(0, &main(), [this] { main().action(MenuItem::ExitGame)->trigger(); });
    EXPECT_EQ(platform.run(), 0);
    EXPECT_EQ(seen.size(), 1u) << "destroying the window from the game must not ask again";
    EXPECT_TRUE(platform.mainWindowDestroyed());
    EXPECT_EQ(platform.infoWindow(), nullptr) << "no window outlives the main window";
}

// The \r\n line ends stored in the game are shown as \n. The caret can move through the text, but
// typing does not change it. The OK button closes the window and hands the keyboard back.
TEST_F(QtGameTest, InfoWindowShowsTitleAndTextAndClosesWithItsButton) {
    startTestArea(game);
    ASSERT_TRUE(activateMain());
    showMessage(game, "测试员进入了测试走廊");
    game.s.infoTitle = "游戏开始";
    game.s.infoText = "第1章：潜入\r\n第二行\r\n第三行";
    showInfoWindow(game);

    InfoWindow* info = platform.infoWindow();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(info));
    EXPECT_EQ(info->windowTitle(), QStringLiteral("游戏开始"));
    EXPECT_EQ(info->pos(), QPoint(50, 50));
    EXPECT_EQ(info->size(), QSize(400, 300));
    QPlainTextEdit* edit = info->edit();
    EXPECT_EQ(edit->objectName(), QStringLiteral("信息编辑框"));
    EXPECT_EQ(accessibleName(edit), QStringLiteral("信息编辑框"));
    EXPECT_EQ(edit->geometry(), QRect(50, 30, 300, 150));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("第1章：潜入\n第二行\n第三行"));
    // The text box, not the button, has the focus, so the player can start reading at once.
    EXPECT_EQ(QApplication::focusWidget(), edit);
    QPushButton* ok = info->okButton();
    EXPECT_EQ(ok->objectName(), QStringLiteral("确定按钮"));
    EXPECT_EQ(ok->text(), QStringLiteral("确定"));
    EXPECT_EQ(accessibleName(ok), QStringLiteral("确定"));
    EXPECT_EQ(ok->geometry(), QRect(150, 200, 80, 25));

    // The player reads the text line by line with the caret.
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->textCursor().blockNumber(), 1);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("第1章：潜入\n第二行\n第三行"))
        << "the text is not the player's to edit";

    EXPECT_TRUE(main().isEnabled()) << "the info window is modeless";
    // Activating the info window takes the activation away from the main window, which empties the
    // action list.
    EXPECT_EQ(actionList().count(), 0) << "the main window lost the activation, which empties the message line";

    QTest::mouseClick(ok, Qt::LeftButton);
    // The OK click only schedules the window's deletion. Running the deferred deletes now makes
    // infoWindow() return nullptr before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform.infoWindow(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main())) << "the keyboard goes back to the main window";
}

// The story is long enough to wrap in a 300-pixel box. Yet each paragraph must be reported as one
// line, starting at its own offset.
TEST_F(QtGameTest, EachStoryParagraphIsOneLineForTheScreenReader) {
    const std::string story = storyFor(game.s.content().chapters[1], "王五");
    ASSERT_GT(story.size(), 300u) << "a story long enough to wrap";
    platform.showInfoWindow("游戏开始", "第1章：寄生前奏\r\n" + story);
    QPlainTextEdit* edit = platform.infoWindow()->edit();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(platform.infoWindow()));

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    const QStringList paragraphs = edit->toPlainText().split(u'\n');
    ASSERT_GE(paragraphs.size(), 5);
    int offset = 0;
    for (const QString& paragraph : paragraphs) {
        // What a screen reader asks for when the caret moves down a line:
        // the whole paragraph, not the part that fits the box's width.
        int start = -1;
        int end = -1;
        // The offset is asked one character into the paragraph, and the line must still start at
        // the paragraph's first character. The first paragraph "第1章：寄生前奏" has 8 characters, so the
        // next one is asked at 10 and must start at 9.
        const QString line = text->textAtOffset(offset + 1, QAccessible::LineBoundary, &start, &end);
        // The line is trimmed, so any line end or spaces the accessible text carries do not count.
        EXPECT_EQ(line.trimmed().toStdString(), paragraph.toStdString());
        EXPECT_EQ(start, offset);
        // Adds 1 for the '\n' that split removed.
        offset += static_cast<int>(paragraph.size()) + 1;
    }
    // A horizontal scroll range above zero shows that long lines run past the box instead of
    // wrapping.
    EXPECT_GT(edit->horizontalScrollBar()->maximum(), 0) << "the rest of a long line is a scroll away";
}

// While the sound test window is up, the main window is disabled. Row 0 is the instruction, and
// only a plain Space on a cue row plays that cue.
TEST_F(QtGameTest, SoundTestWindowPlaysTheSelectedCue) {
    main().action(MenuItem::SoundTest)->trigger();
    SoundTestWindow* window = platform.soundTestWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_FALSE(main().isEnabled());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("试听"));
    EXPECT_EQ(window->pos(), QPoint(50, 50));
    EXPECT_EQ(window->size(), QSize(300, 300));
    SoundTestList* list = window->list();
    EXPECT_EQ(list->geometry(), QRect(50, 30, 200, 200));
    EXPECT_EQ(accessibleName(list), QStringLiteral("试听列表框"));
    ASSERT_EQ(list->count(), 27);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("按上下光标选择某音效,按空格键试听。"));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(QApplication::focusWidget(), list);

    // The key sequence that follows runs: Space on row 0 plays nothing, Down then Space plays
    // step10, End goes to row 26, and Up goes to row 25. Ctrl+Space and Shift+Space play nothing,
    // and the last plain Space plays wait. That gives exactly two effects.
    QTest::keyClick(list, Qt::Key_Space);  // the instruction line plays nothing
    QTest::keyClick(list, Qt::Key_Down);   // the list's own arrow keys move it
    EXPECT_EQ(list->currentRow(), 1);
    QTest::keyClick(list, Qt::Key_Space);
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(list->currentRow(), 26);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Space, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(audio.effectNames(), (std::vector<std::string>{"step10", "wait"}));
    ASSERT_FALSE(audio.effects.empty());
    // The cue is played from the run directory's sounds folder as a .wav file.
    EXPECT_EQ(audio.effects.back(), platform.runDirectory() / "sounds" / "wait.wav");
}

// Both Escape and the close box must destroy the window and enable the main window again. A second
// opening must again show all 27 rows.
TEST_F(QtGameTest, EveryWayOutOfTheSoundTestGivesTheMainWindowBack) {
    const std::pair<const char*, std::function<void(SoundTestWindow&)>> ways[] = {
        {"Escape", [](SoundTestWindow& w) { QTest::keyClick(w.list(), Qt::Key_Escape); }},
        {"close box", [](SoundTestWindow& w) { w.close(); }},
    };
    for (const auto& [name, leave] : ways) {
        main().action(MenuItem::SoundTest)->trigger();
        ASSERT_NE(platform.soundTestWindow(), nullptr) << name;
        EXPECT_EQ(platform.soundTestWindow()->list()->count(), 27) << name;
        EXPECT_FALSE(main().isEnabled()) << name;
        leave(*platform.soundTestWindow());
        // Runs the pending deleteLater, so that soundTestWindow() can report nullptr.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(platform.soundTestWindow(), nullptr) << name;
        EXPECT_TRUE(main().isEnabled()) << name;
    }
}

TEST_F(QtGameTest, ClocksRunTheGameThroughTheDispatcher) {
    startTestArea(game);
    std::vector<Timer> fired;
    // Wraps the window's timer handler: each tick is recorded, then passed to the captured
    // previous handler. The dispatcher therefore still runs the game.
    main().onTimer = [this, &fired, forward = main().onTimer](Timer t) {
        fired.push_back(t);
        forward(t);
    };
    EXPECT_TRUE(main().timer(Timer::Enemy)->isActive());
    EXPECT_EQ(main().timer(Timer::Enemy)->interval(), 500);

    // A busy time of 60 sets the player clock to 60 ms. Once playerBusy is back to 0, the clock
    // must have stopped after exactly one tick.
    startBusy(game, 60);
    EXPECT_EQ(main().timer(Timer::Player)->interval(), 60);
    EXPECT_TRUE(QTest::qWaitFor([this] { return game.s.playerBusy == 0; }, 5000));
    EXPECT_FALSE(main().timer(Timer::Player)->isActive()) << "the player clock fires once per busy time";
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::count(fired.begin(), fired.end(), Timer::Enemy) >= 1; }, 5000));
    EXPECT_EQ(std::count(fired.begin(), fired.end(), Timer::Player), 1);
}

// An About dialog is opened while the player is busy. Within the handler that answers it, a due
// clock tick, a menu command and a key are all held off or dropped.
TEST_F(QtGameTest, WhileADialogIsUpNoOtherHandlerRuns) {
    startTestArea(game);
    QAction* instant = main().action(MenuItem::InstantInfo);
    // Once the player clock has been held back, the handler either leaves it
    // alone (the tick comes after the dialog) or restarts it (the held tick
    // is void).
    for (const bool restart : {false, true}) {
        startBusy(game, 60);
        std::vector<SeenDialog> seen;
        int busyWhileOpen = -1;
        answerNextDialog(seen, [&](QWidget* box) {
            // 300 ms is well past the 60 ms player interval, so a tick is due while the dialog is
            // up. playerBusy must still read 1.
            QTest::qWait(300);  // the player clock falls due meanwhile
            busyWhileOpen = game.s.playerBusy;
            instant->trigger();  // dropped: a menu command while a handler runs
            QTest::keyClick(&actionList(), Qt::Key_Space);
            // Restarting the clock with a long interval voids the held tick. playerBusy then stays
            // 1 after the dialog, instead of reaching 0.
            if (restart) startBusy(game, 60000);
            clickButton(QStringLiteral("确定"))(box);
        });
        main().action(MenuItem::About)->trigger();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].title, QStringLiteral("关于"));
        EXPECT_TRUE(seen[0].text.startsWith(QStringLiteral("游戏名称：Vaskelith")));
        EXPECT_EQ(busyWhileOpen, 1) << "no tick inside another handler";
        // In the non-restart run the held tick has already been handled by the time trigger()
        // returns, bringing playerBusy to 0.
        EXPECT_EQ(game.s.playerBusy, restart ? 1 : 0) << (restart ? "restarted clock" : "held tick");
        EXPECT_TRUE(instant->isChecked()) << "a dropped menu command leaves its check mark alone";
        EXPECT_EQ(game.prefs.instantInfoOff, 0);
        EXPECT_TRUE(audio.effects.empty()) << "a dropped key plays nothing";
    }
}

// Each platform dialog returns the player's choice: true or false for a message box, and the typed
// text or nullopt for an input box. A file dialog returns the chosen path with the default
// extension, or nullopt.
TEST_F(QtGameTest, DialogsAnswerWithWhatThePlayerChose) {
    std::vector<SeenDialog> seen;
    answerNextDialog(seen, clickButton(QStringLiteral("确定")));
    EXPECT_TRUE(platform.messageBox("输入有误！", "", false));
    answerNextDialog(seen, clickButton(QStringLiteral("取消")));
    EXPECT_FALSE(platform.messageBox("确定要退出游戏？", "提示", true));
    ASSERT_EQ(seen.size(), 2u);
    // An empty title shows the application name "Vaskelith".
    EXPECT_EQ(seen[0].title, QStringLiteral("Vaskelith")) << "an empty title shows the program's name";
    EXPECT_EQ(seen[1].title, QStringLiteral("提示"));

    // Integer entry still hands back whatever was typed.
    answerNextDialog(seen, [](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->labelText(), QStringLiteral("请输入密码"));
        EXPECT_EQ(dialog->textValue(), QStringLiteral("12"));
        dialog->setTextValue(QStringLiteral("12ab"));
        clickButton(QStringLiteral("确定"))(w);
    });
    // The integer entry starts with "12" filled in. The typed "12ab" comes back unchanged, and
    // nothing is rejected for not being a number.
    EXPECT_EQ(platform.inputBox("请输入密码", "密码", "12", true), std::optional<std::string>("12ab"));
    answerNextDialog(seen, clickButton(QStringLiteral("取消")));
    EXPECT_EQ(platform.inputBox("请输入名字", "", "", false), std::nullopt);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileDialogRequest request;
    request.save = true;
    request.title = "保存游戏记录";
    request.filter = "配置文件(*.scfg)|*.scfg";
    request.initialDirectory = dir.path().toStdString();
    request.defaultExtension = "scfg";
    answerNextDialog(seen, [](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("配置文件 (*.scfg)")});
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // The name is chosen without an extension. The returned path ends in .scfg, because the
        // request's default extension is added.
        dialog->selectFile(QStringLiteral("第一章"));
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    EXPECT_EQ(platform.fileDialog(request), std::optional<std::string>((dir.path() + "/第一章.scfg").toStdString()));
    EXPECT_EQ(seen.back().title, QStringLiteral("保存游戏记录"));
    // While the dialog is up the default locale is C (its file list sorts
    // without the Chinese collation); afterwards it is the game's again.
    EXPECT_EQ(QLocale(), QLocale(QLocale::Chinese, QLocale::China));

    request.save = false;
    // An open dialog that is cancelled also gives nullopt.
    answerNextDialog(seen, [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(platform.fileDialog(request), std::nullopt);
}

// Once a dialog is answered, the main window is active again, so keys reach the game without a
// click.
TEST_F(QtGameTest, KeyboardReturnsToTheMainWindowAfterADialog) {
    ASSERT_TRUE(activateMain());
    std::vector<SeenDialog> seen;
    answerNextDialog(seen, clickButton(QStringLiteral("确定")));
    platform.messageBox("输入有误！", "", false);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main()));
}

// platform.wait(100) keeps serving events: a 10 ms single-shot posted before it must have run by
// the time the wait returns.
TEST_F(QtGameTest, WaitKeepsTheWindowsAlive) {
    bool served = false;
    QTimer::singleShot(10, &main(), [&] { served = true; });
    platform.wait(100);
    EXPECT_TRUE(served) << "events are served while the game waits";
}

}  // namespace
}  // namespace vaskelith::qt::testing
