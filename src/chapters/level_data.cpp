#include "chapters/level_data.h"

#include <variant>

#include "chapters/level_loader.h"
#include "world/game_state.h"

namespace vaskelith {

void fillChapterAreas(GameState& s, int chapter) {
    const std::optional<ChapterLoad> load = loadChapter(chapter, s.content());
    if (!load) return;
    // A built-in file that does not parse is caught by the test that loads
    // every chapter; at play time the chapter then simply stays empty.
    if (const ChapterData* data = std::get_if<ChapterData>(&*load)) writeChapter(*data, s);
}

}  // namespace vaskelith
