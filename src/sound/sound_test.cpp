/*
 * Drives the sound test window in two modes, chosen by whether g.soundList is empty: the built-in
 * catalogue of cues, or a list handed to openSoundList. Opening either disables the main window
 * and shows the test window; its creation fills the list, the space key plays the current row, and
 * its destruction clears the list and gives the main window back its focus.
 */
#include "sound/sound_test.h"

#include "platform/platform.h"
#include "shell/game.h"
#include "sound/sound.h"

namespace vaskelith {

namespace {
// Twenty-six cues, each with the text that describes it; they fill slots 1..26 of the sound
// tables.
const SoundTestEntry kSoundTestEntries[] = {
    {"step10", Text::SoundStep},        {"beepstep10", Text::SoundSomethingHere},
    {"hitwall1", Text::SoundEdge},      {"barrier", Text::SoundObstacle},
    {"cant", Text::SoundCannot},        {"ban", Text::SoundForbidden},
    {"alarm1", Text::SoundAlarmNear},   {"alarm10", Text::SoundAlarmFar},
    {"alarm5l", Text::SoundAlarmWest},  {"alarm5r", Text::SoundAlarmEast},
    {"alarm5u", Text::SoundAlarmNorth}, {"alarm5d", Text::SoundAlarmSouth},
    {"gun1los", Text::SoundGunshot},    {"gun1suc", Text::SoundHit},
    {"atk1", Text::SoundEnemyStrike},   {"die1", Text::SoundEnemyDeath},
    {"sword", Text::SoundGotBlade},     {"gun", Text::SoundGotGun},
    {"getarmor", Text::SoundGotArmour}, {"getthing", Text::SoundGotItem},
    {"empty", Text::SoundEmptyHand},    {"nobullet", Text::SoundNoAmmunition},
    {"lock1", Text::SoundExitLocked},   {"lock2", Text::SoundContainerLocked},
    {"wait", Text::SoundWaiting},       {"heartbeat", Text::SoundHeartbeat},
};
}  // namespace

std::span<const SoundTestEntry> soundTestEntries() { return kSoundTestEntries; }

void openSoundTest(Game& g) {
    g.soundList.clear();
    g.platform.setEnabled(Control::MainWindow, false);
    g.platform.showSoundTestWindow();
}

void openSoundList(Game& g, std::vector<std::pair<std::string, std::string>> items) {
    g.soundList = std::move(items);
    g.platform.setEnabled(Control::MainWindow, false);
    g.platform.showSoundTestWindow();
}

void soundTestWindowCreated(Game& g) {
    if (!g.soundList.empty()) {
        g.platform.listClear(Control::SoundTestList);
        for (const auto& [text, sound] : g.soundList) g.platform.listAdd(Control::SoundTestList, text);
        g.platform.listSetCurrent(Control::SoundTestList, 0);
        g.platform.setFocus(Control::SoundTestList);
        return;
    }
    // Slots start at 1 because list row 0 is the instruction line, so row k plays slot k.
    int i = 1;
    for (const SoundTestEntry& entry : kSoundTestEntries) {
        g.s.soundNames[i] = entry.sound;
        g.s.soundDescriptions[i] = g.texts[entry.description];
        ++i;
    }
    g.platform.listClear(Control::SoundTestList);
    g.platform.listAdd(Control::SoundTestList, g.texts[Text::SoundTestHowTo]);
    // Empty descriptions are left out of the list.
    for (int k = 1; k <= 30; ++k)
        if (!g.s.soundDescriptions[k].empty()) g.platform.listAdd(Control::SoundTestList, g.s.soundDescriptions[k]);
    g.platform.listSetCurrent(Control::SoundTestList, 0);
    g.platform.setFocus(Control::SoundTestList);
}

void soundTestKey(Game& g, int keyCode, int modifiers) {
    // Only a plain space plays; any modifier held ignores the key.
    if (keyCode != kKeySpace || modifiers != kNoModifier) return;
    const int selection = g.platform.listCurrent(Control::SoundTestList);
    if (!g.soundList.empty()) {
        // A custom list maps row to item directly, since its first item is the instruction line
        // itself.
        if (selection >= 0 && selection < static_cast<int>(g.soundList.size())) {
            const std::string& sound = g.soundList[static_cast<std::size_t>(selection)].second;
            if (!sound.empty()) playSound(g, sound);
        }
        return;
    }
    // Row 0 is the instruction and plays nothing; row 7, for example, plays slot 7, "alarm1".
    if (selection > 0 && selection <= 30) playSound(g, g.s.soundNames[selection]);
}

// Clearing the list puts the next plain openSoundTest back in catalogue mode.
void soundTestWindowDestroyed(Game& g) {
    g.soundList.clear();
    g.platform.setEnabled(Control::MainWindow, true);
    g.platform.setFocus(Control::ActionList);
}

}  // namespace vaskelith
