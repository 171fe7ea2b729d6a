/*
 * Collects every effect and music name the game can request by creating a game state over the
 * built-in content and pouring names into two sets, which drop duplicates. Fixed cues and jingles
 * go in first, then the sounds named by each type table, then the sound test's names. Alarm names
 * follow, for every distance up to the farthest one seen. Last, each chapter is reset and its
 * areas filled, so the chapter table, each area and each map cell can add their sounds.
 */
#include "checks/sound_catalogue.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "chapters/chapter_life.h"
#include "chapters/level_data.h"
#include "sound/sound_names.h"
#include "sound/sound_test.h"
#include "types/type_tables.h"
#include "world/game_state.h"
#include "world/resets.h"

namespace vaskelith {

namespace {
// The cues that are not built from data: outcomes of actions and the
// game's own moments.
const char* const kFixedEffects[] = {"button",  "empty", "barrier",  "die0",     "ban",      "nobullet", "cant",
                                     "lock1",   "lock2", "getthing", "getarmor", "check",    "change",   "nochange",
                                     "convert", "save",  "finish",   "error",    "heartbeat", "busytick"};
const char* const kJingles[] = {"gamebegin", "gamefail", "gameover"};
}  // namespace

SoundCatalogue requestableSounds() {
    SoundCatalogue c;
    // A full game state is needed because area maps only exist after fillChapterAreas runs on it;
    // the unique_ptr owns it for the whole call.
    const std::unique_ptr<GameState> state = createGameState(builtInContent());
    GameState& s = *state;

    for (const char* name : kFixedEffects) c.effects.insert(name);
    c.effects.insert(kMusicVolumeSample);
    c.effects.insert(kEffectsVolumeSample);
    for (const char* name : kJingles) c.music.insert(name);
    c.music.insert("wait");  // while a game is saved or loaded

    int widestSight = 0;
    for (const EnemyRecord& e : s.content().enemyTypes) {
        // Records with an empty name are skipped, here and in every table and area loop below.
        if (e.name.empty()) continue;
        c.effects.insert(e.attackSound);
        c.effects.insert(e.deathSound);
        widestSight = std::max(widestSight, e.sightRange);
    }
    for (const WeaponRecord& w : s.content().weaponTypes) {
        if (w.name.empty()) continue;
        c.effects.insert(attackHitSound(w.attackSound));
        c.effects.insert(attackMissSound(w.attackSound));
        c.effects.insert(w.pickupSound);
    }
    for (const SupplyRecord& u : s.content().supplyTypes)
        if (!u.name.empty()) c.effects.insert(u.useSound);
    for (const TrapRecord& t : s.content().trapTypes)
        if (!t.name.empty()) {
            c.effects.insert(t.sound);
            c.effects.insert(hazardWarningSound(t.sound));
        }
    for (const SwitchRecord& w : s.content().switchTypes)
        if (!w.name.empty()) {
            c.effects.insert(switchOnSound(w.sound));
            c.effects.insert(switchOffSound(w.sound));
        }
    // Tool sounds are kept in a set of their own because each exit's unlock sound is built from
    // every tool sound paired with that exit's sound.
    std::set<std::string> toolSounds;
    for (const ToolRecord& t : s.content().toolTypes)
        if (!t.name.empty()) toolSounds.insert(t.sound);
    c.effects.insert(toolSounds.begin(), toolSounds.end());

    // The sound test list plays names of its own (the effect "wait" among them).
    for (const SoundTestEntry& entry : soundTestEntries()) c.effects.insert(entry.sound);
    // Alarms name the distance, up to the widest sight, and the sound test's.
    int farthest = widestSight;
    // This scan must come after the sound test entries are inserted, so an alarm name among them
    // can widen the range. Example: a widest sight of 5 and a sound test alarm at distance 8 give
    // distances 0 to 8, each with its plain name and one name per side.
    for (const std::string& name : c.effects)
        if (const std::optional<int> d = alarmDistance(name)) farthest = std::max(farthest, *d);
    for (int d = 0; d <= farthest; ++d) {
        c.effects.insert(alarmSound(d));
        for (const AlarmSide side : kAlarmSides) c.effects.insert(alarmSound(d, side));
    }

    for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
        const ChapterRecord& row = s.content().chapters[chapter];
        if (!row.music.empty()) c.music.insert(row.music);
        if (!row.openingSound.empty()) c.effects.insert(row.openingSound);
        // Every chapter is reset before its areas are filled, so the loop reads one chapter's
        // areas at a time.
        resetChapter(s);
        fillChapterAreas(s, chapter);
        for (const AreaRecord& area : s.areas) {
            if (area.name.empty()) continue;
            const int set = area.soundSet;
            c.music.insert(area.music);
            c.effects.insert(hitWallSound(set));
            c.effects.insert(jumpSound(set));
            c.effects.insert(beepJumpSound(set));
            for (const DropSound dropped : kDropSounds) c.effects.insert(dropSound(dropped, set));
            // Map cells are indexed from 1 through width and height inclusive.
            for (int x = 1; x <= area.width; ++x)
                for (int y = 1; y <= area.height; ++y) {
                    const MapCell& cell = area.map[x][y];
                    c.effects.insert(stepSound(set, cell.floorSound));
                    c.effects.insert(beepStepSound(set, cell.floorSound));
                    // Every cell adds step sounds for its floor, but only a cell with an exit
                    // sound adds that sound and its unlock names.
                    if (cell.exitSound.empty()) continue;
                    c.effects.insert(cell.exitSound);
                    for (const std::string& tool : toolSounds) c.effects.insert(unlockSound(tool, cell.exitSound));
                }
        }
    }
    return c;
}

}  // namespace vaskelith
