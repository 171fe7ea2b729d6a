#include "chapters/level_data.h"

#include <variant>

#include "chapters/level_loader.h"
#include "chapters/level_names.h"
#include "types/type_tables.h"
#include "world/game_state.h"

namespace vaskelith {

void fillChapterAreas(GameState& s, int chapter) {
    // The level files are written in Chinese: their type names are looked up
    // in the Chinese tables (the rows are the same in every language), and
    // writeChapter copies the rows of the game's own content.
    const Content& types = s.content().language == Language::Chinese ? s.content() : builtInContent(Language::Chinese);
    std::optional<ChapterLoad> load = loadChapter(chapter, types);
    if (!load) return;
    // A built-in file that does not parse is caught by the test that loads
    // every chapter; at play time the chapter then simply stays empty.
    ChapterData* data = std::get_if<ChapterData>(&*load);
    if (!data) return;
    if (s.content().language == Language::English) {
        // Likewise a faulty table of names, caught by its test: the names then
        // stay as the level file gives them.
        const std::optional<LevelNamesLoad> names = loadLevelNames(chapter, *data);
        if (names)
            if (const LevelNames* english = std::get_if<LevelNames>(&*names)) translateNames(*data, *english);
    }
    writeChapter(*data, s);
}

}  // namespace vaskelith
