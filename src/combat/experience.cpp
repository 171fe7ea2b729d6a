/*
 * Turns gained experience into levels and the stats derived from them, and drains hit points by
 * poison on the enemy clock.
 */
#include "combat/experience.h"

#include "movement/hazards.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "shell/text.h"

namespace vaskelith {

// Level 1 needs 40 to reach level 2; level 3 needs 160.
int experienceToNextFor(int level) { return static_cast<int>((level + 1.0) * (level + 1.0) * 10.0); }
int maxHitPointsFor(int level) { return static_cast<int>((level - 1.0) * 10.0 + 100.0); }

void gainExperience(Game& g, int amount) {
    GameState& s = g.s;
    s.experienceToNext = experienceToNextFor(s.level);
    if (amount > 0) {
        s.experience += amount;
        // Surplus carries over, so one large gain can climb several levels; at kHighestLevel
        // experience just keeps adding up.
        while (s.experience >= s.experienceToNext && s.level < kHighestLevel) {
            s.experience -= s.experienceToNext;
            s.level += 1;
            s.experienceToNext = experienceToNextFor(s.level);
            showMessage(g, g.texts.format(Text::LevelUp, {{"name", s.playerName}, {"level", decimal(s.level)}}));
        }
    }
    // Recomputed even for a zero amount, so gainExperience(g, 0) refreshes the derived stats:
    // level 4 gives 130 hit points, 115 load and speed 2.
    s.maxHitPoints = maxHitPointsFor(s.level);
    s.maxLoad = static_cast<int>((s.level - 1.0) * 5.0 + 100.0);
    s.speed = static_cast<int>(s.level / 2.0);
}

bool poisonBitesOnTick(int tick) { return tick % 5 == 0; }

void poisonTick(Game& g) {
    GameState& s = g.s;
    // A finished game keeps its clock running but is over: the poison
    // carried out of the last fight cannot lose it any more.
    if (s.gameCompleted != 0) return;
    // Only ticks 5, 10, 15 and so on bite.
    if (s.poison < 1 || !poisonBitesOnTick(s.enemyTicks)) return;
    s.hitPoints = static_cast<int>(static_cast<double>(s.hitPoints) - s.poison);
    if (s.hitPoints <= 0) gameLost(g, g.texts.format(Text::DiedOfPoison, {{"name", s.playerName}}));
}

}  // namespace vaskelith
