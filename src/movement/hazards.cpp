#include "movement/hazards.h"

#include "shell/game.h"
#include "shell/messages.h"
#include "shell/player_memory.h"
#include "shell/text.h"
#include "sound/sound.h"
#include "world/real_numbers.h"
#include "world/resets.h"

namespace vaskelith {

bool hazardHurts(const TrapRecord& h, const ArmorRecord& armor) {
    return static_cast<double>(h.damage) - armor.defence > kTolerance;
}

void checkHazard(Game& g, int i) {
    GameState& s = g.s;
    const TrapRecord& h = s.currentArea.traps[i];
    if (h.active != 1 || h.x != s.playerX || h.y != s.playerY) return;
    // Armour that matches the damage also spares the poison and the sound.
    if (!hazardHurts(h, s.currentArmor)) return;
    rememberHazard(g, h.x, h.y);
    s.hitPoints = static_cast<int>(static_cast<double>(s.hitPoints) - h.damage + s.currentArmor.defence);
    if (h.poisonStrength > 0) s.poison = h.poisonStrength;
    // gameLost clears the area, so keep what the message needs first.
    const std::string hazardName = h.name;
    playSound(g, h.sound);
    if (s.hitPoints <= 0)
        gameLost(g, g.texts.format(Text::KilledByHazard, {{"name", s.playerName}, {"hazard", hazardName}}));
    else
        playerHurt(g);
}

void playerHurt(Game& g) {
    const GameState& s = g.s;
    if (s.hitPoints * 3 < s.maxHitPoints) playSound(g, "heartbeat");
    if (g.prefs.hitPointReportOff != 1)
        showMessage(
            g, g.texts.format(Text::HitPointsLeft, {{"hp", decimal(s.hitPoints)}, {"max", decimal(s.maxHitPoints)}}));
}

void gameLost(Game& g, const std::string& message) {
    playSound(g, "die0");
    // The cause is the first thing the player hears, at once: the info
    // window that tells it again comes only after the wait.
    showMessage(g, g.texts.format(Text::GameLostMessage, {{"cause", message}}));
    g.platform.setEnabled(Control::ActionList, false);
    resetGame(g.s);
    g.s.playerBusy = 1;
    playJingle(g, "gamefail");
    g.platform.wait(3000);
    g.s.infoTitle = g.texts[Text::GameLostTitle];
    g.s.infoText = g.texts.format(Text::GameLostMessage, {{"cause", message}});
    showInfoWindow(g);
    setMessageOnReturn(g, g.howToBegin);
}

}  // namespace vaskelith
