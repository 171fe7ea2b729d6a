#pragma once
// The conventions that tie a chapter's level data together, beyond what
// parsing one line at a time can see: doors come in pairs, the player starts
// on open floor, a body falls where the player can stand and reach it, every
// lock and password has exactly one tool that the way through can get, and
// the one final enemy stands in the last area. Each fault names the line of
// the file that placed what is at fault. `vaskelith-sim --check-level FILE`
// runs them on a file, the chapter tests on the built-in chapters.

#include <vector>

#include "chapters/level_loader.h"

namespace vaskelith {

// The faults of a parsed chapter whose player starts in area 1 at
// (startX, startY); none when it holds to every convention.
std::vector<LevelError> checkChapterContent(const ChapterData& data, int startX, int startY);

}  // namespace vaskelith
