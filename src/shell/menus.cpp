/*
 * Runs the game operation that a chosen menu item names, passing the same Game on to it; the
 * switch holds no logic of its own beyond choosing the case.
 */
#include "shell/menus.h"

#include "chapters/chapter_life.h"
#include "chapters/new_game.h"
#include "saving/save_load.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "shell/startup.h"
#include "sound/sound.h"
#include "sound/sound_test.h"

namespace vaskelith {

void menuCommand(Game& g, MenuItem item) {
    // There is no default case, so an item without a case here, DirectSpeech among them, leaves
    // this function without any effect; adding a MenuItem needs a case here for it to act.
    switch (item) {
        case MenuItem::NewGame: newGame(g); break;
        case MenuItem::ContinueGame: loadGame(g); break;
        case MenuItem::SaveGame: saveGame(g); break;
        case MenuItem::SaveGameAs: saveGameAs(g); break;
        case MenuItem::ExitGame: exitGame(g); break;
        case MenuItem::TestGame: break;  // hidden; does nothing
        case MenuItem::GameMusic: musicSwitch(g); break;
        case MenuItem::InstantInfo: instantInfoSwitch(g); break;
        case MenuItem::ChapterInfo: showChapterInfo(g); break;
        case MenuItem::Instructions: openInstructions(g); break;
        case MenuItem::Guide: openGuide(g); break;
        case MenuItem::SoundTest: openSoundTest(g); break;
        case MenuItem::About: showAbout(g); break;
    }
}

}  // namespace vaskelith
