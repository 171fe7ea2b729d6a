#pragma once
#include "platform/platform.h"

namespace vaskelith {
struct Game;

// Runs the command of a menu item.
void menuCommand(Game& g, MenuItem item);

// The commands of the settings and help menus that belong to no rule.
void instantInfoSwitch(Game& g);
void hitPointReportSwitch(Game& g);
void exitsOnEntrySwitch(Game& g);
void busyTickSwitch(Game& g);
// Direct speech on or off: every message also said by the system's speech
// service. Turning it on connects, and says so when the service is missing.
void directSpeechSwitch(Game& g);
void openInstructions(Game& g);
void openGuide(Game& g);
void showAbout(Game& g);
// The sound test window with every sound the game can play, by group.
void openAllSounds(Game& g);
}  // namespace vaskelith
