#pragma once
// The automatic player: plays from a new game through every chapter that has
// level data, as a player would, and hands back the script it played. It
// plans with what a sighted tester with the map knows (the game state, the
// level data), acts only through Hands, and when a plan loses it goes back
// and tries another before it gives up.

#include <string>
#include <vector>

#include "autoplay/hands.h"

namespace vaskelith {

struct AutoplayOptions {
    int difficulty = 2;    // as typed into the new game's box: 1, 2 or 3
    unsigned seed = 1;     // the game's random source, and the planner's choice between near-equal ways
    int untilChapter = 0;  // stop once this chapter is won; 0: every chapter with level data
    std::string playerName;  // none: the name the catalogue gives the automatic player
    // The file of the one save and load per chapter, as typed into the dialogs.
    std::string saveFile = "autoplay.scfg";
    // Plans tried on a chapter before giving up.
    int plans = 12;
};

struct ChapterSummary {
    int chapter = 0;
    std::string title;
    bool won = false;
    long long gameTime = 0;  // milliseconds from the chapter's start to the final blow
    int keys = 0;            // keys pressed and characters typed
    int lowestHitPoints = 0;
    int maxHitPoints = 0;  // at the end of the chapter
    int restorativesUsed = 0;
    int deaths = 0;  // plans that lost before the one played
    int plans = 0;   // plans tried, the one played included
    // One line per plan dropped: how it played and why it was dropped.
    std::vector<std::string> lostPlans;
};

struct AutoplayResult {
    bool won = false;
    std::vector<std::string> script;  // the lines played, with comments and "# expect:" lines
    std::vector<ChapterSummary> chapters;
    std::string failure;  // where and why it gave up
};

AutoplayResult autoplay(Hands& hands, const AutoplayOptions& options);

// One line per chapter, for people.
std::string summaryText(const AutoplayResult& result, const AutoplayOptions& options);

// What differs between the game before a save and after loading that save,
// "" when nothing does. Not compared: what the save does not hold by
// design (the lines of the save itself, the text last shown, the busy state
// of the moment, the digits in the tool table's password rows, which a save
// keeps only in the tools carried) and the hazards' active flags, which the
// next tick sets.
std::string differenceAfterLoad(const GameState& before, const GameState& after);

}  // namespace vaskelith
