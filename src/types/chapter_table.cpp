/*
 * Builds the game's built-in content for one language: the type tables, then chapters 1-4, each
 * from a row of kChapterRows with its story read from an embedded text file. builtInContent keeps
 * one built copy per language, and storyFor puts the player's name into a chapter's story when it
 * is shown.
 */
#include <memory>
#include <string>
#include <string_view>

#include "types/type_tables.h"
#include "world/embedded_data.h"

namespace vaskelith {

namespace {
struct ChapterRow {
    Text name;
    int startX;
    int startY;
    const char* music;
    const char* openingSound;
};

// Position is the chapter number: the first row fills chapter 1 and reads chapter1.txt.
const ChapterRow kChapterRows[] = {
    {Text::Chapter1, 2, 1, "js1", ""},
    {Text::Chapter2, 20, 2, "woods", ""},
    {Text::Chapter3, 27, 2, "wind", "scene3"},
    {Text::Chapter4, 1, 1, "js3", ""},
};

constexpr std::string_view kNamePlaceholder = "{name}";

// The story files hold one paragraph per line, with {name} where the
// player's name goes; the game joins the paragraphs with CR LF.
std::string buildStory(int chapter, Language language) {
    // English reads stories/en/; every other language reads stories/.
    const std::string folder = language == Language::English ? "stories/en/" : "stories/";
    const auto text = embeddedFile(folder + "chapter" + std::to_string(chapter) + ".txt");
    // A missing file gives an empty story rather than failing.
    if (!text) return "";
    std::string story;
    std::size_t start = 0;
    // A trailing CR is dropped and blank lines are skipped, so "a\r\n\r\nb\n" becomes "a", CR LF,
    // "b".
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string_view::npos) end = text->size();
        std::string_view paragraph = text->substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (!paragraph.empty()) {
            if (!story.empty()) story += "\r\n";
            story += paragraph;
        }
        // When no newline remains, end is the size and start passes it, ending the loop.
        start = end + 1;
    }
    return story;
}
}  // namespace

void fillChapterTable(Content& c, const Texts& texts, Language language) {
    int row = 0;
    for (const ChapterRow& r : kChapterRows) {
        // Incremented first, so the chapters fill slots 1..4.
        ChapterRecord& chapter = c.chapters[++row];
        chapter.name = texts[r.name];
        chapter.story = buildStory(row, language);
        chapter.startX = r.startX;
        chapter.startY = r.startY;
        chapter.music = r.music;
        chapter.openingSound = r.openingSound;
    }
}

std::string storyFor(const ChapterRecord& chapter, const std::string& playerName) {
    std::string story = chapter.story;
    // The search resumes after the inserted name, so a name that itself contains {name} is not
    // replaced again; "{name} and {name}" with the name Li gives "Li and Li".
    for (std::size_t at = story.find(kNamePlaceholder); at != std::string::npos;
         at = story.find(kNamePlaceholder, at + playerName.size()))
        story.replace(at, kNamePlaceholder.size(), playerName);
    return story;
}

Content buildContent(Language language) {
    Content c;
    c.language = language;
    fillTypeTables(c, builtInTexts(language));
    fillChapterTable(c, builtInTexts(language), language);
    return c;
}

const Content& builtInContent(Language language) {
    // Each language's content is built once, on its first use, and never
    // changed; like the catalogue it is made from.
    switch (language) {
        // Chinese, and any value the switch does not name, fall through to the shared static
        // below.
        case Language::Chinese: break;
        case Language::English: {
            // A function-local static is built on first use only, and its initialisation is
            // thread-safe.
            static const std::unique_ptr<const Content> english =
                std::make_unique<const Content>(buildContent(Language::English));
            return *english;
        }
    }
    static const std::unique_ptr<const Content> chinese =
        std::make_unique<const Content>(buildContent(Language::Chinese));
    return *chinese;
}

}  // namespace vaskelith
