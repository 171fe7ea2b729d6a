/*
 * Checks a chapter's table of English names against the names that chapter actually shows, and
 * turns the table into a map. namesShown gathers the area names and each cell's container and
 * object names, once each, with the line that first gives them. parseLevelNames accepts only those
 * names and stops at the first fault, returning it as a LevelError; once the whole table is read,
 * it reports the first shown name the table lacks. translateNames rewrites the chapter through
 * englishName, which leaves any name the table lacks as it is.
 */
#include "chapters/level_names.h"

#include <set>

#include "world/embedded_data.h"
#include "world/utf8.h"

namespace vaskelith {

namespace {

// Drops spaces and tabs at both ends and a carriage return at the end, so a CRLF file and padding
// around "=" do not become part of a name.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}


}  // namespace

std::vector<ShownName> namesShown(const ChapterData& chapter) {
    std::vector<ShownName> shown;
    std::set<std::string, std::less<>> seen;
    const auto add = [&](const std::string& name, int line) {
        // Empty names are skipped; a repeated name keeps the first line it got, either the area's
        // line or the cell's definition line.
        if (!name.empty() && seen.insert(name).second) shown.push_back({name, line});
    };
    for (const AreaData& area : chapter.areas) {
        add(area.name, area.line);
        for (const PlacedCell& cell : area.cells) {
            add(cell.roles.containerName, cell.line);
            add(cell.roles.objectName, cell.line);
        }
    }
    return shown;
}

LevelNamesLoad parseLevelNames(std::string_view file, std::string_view text, const ChapterData& chapter) {
    const std::vector<ShownName> shown = namesShown(chapter);
    std::set<std::string, std::less<>> known;
    for (const ShownName& s : shown) known.insert(s.name);

    LevelNames names;
    std::map<std::string, int, std::less<>> lineOf;
    const auto fail = [&](int line, std::string message) {
        return LevelError{std::string(file), line, std::move(message)};
    };
    // Counted for every physical line, blank and comment lines included, so messages point at the
    // real line; without a final newline the rest of the text is the last row.
    int line = 0;
    while (!text.empty()) {
        ++line;
        const auto end = text.find('\n');
        const std::string_view row = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (row.empty() || row.front() == '#') continue;
        // Split at the first "=", so the English may itself contain "=".
        const auto equals = row.find('=');
        if (equals == std::string_view::npos) return fail(line, "expected \"name = English\"");
        const std::string name(trimmed(row.substr(0, equals)));
        const std::string english(trimmed(row.substr(equals + 1)));
        if (name.empty()) return fail(line, "the name before \"=\" is empty");
        if (english.empty()) return fail(line, "the English of \"" + name + "\" is empty");
        if (holdsChinese(english)) return fail(line, "the English of \"" + name + "\" is still Chinese: " + english);
        // A repeat is reported as a repeat even when the name is also unknown, since this check
        // comes first.
        if (const auto first = lineOf.find(name); first != lineOf.end())
            return fail(line, "\"" + name + "\" again (first on line " + std::to_string(first->second) + ")");
        if (!known.contains(name))
            return fail(line, "\"" + name + "\" is no name of " + chapter.file + " (areas, exits, obstacles, " +
                                  "containers, objects)");
        lineOf[name] = line;
        names.english[name] = english;
    }
    // The first missing name, in namesShown order, is reported against the level file and its
    // line, not against the table.
    for (const ShownName& s : shown)
        if (!names.english.contains(s.name))
            return LevelError{chapter.file, s.line, "\"" + s.name + "\" has no English name in " + std::string(file)};
    return names;
}

// For chapter 3 this gives "levels/en/chapter3.names.txt".
std::string levelNamesFileName(int chapter) { return "levels/en/chapter" + std::to_string(chapter) + ".names.txt"; }

std::optional<LevelNamesLoad> loadLevelNames(int chapter, const ChapterData& data) {
    const std::string file = levelNamesFileName(chapter);
    const std::optional<std::string_view> text = embeddedFile(file);
    if (!text) return std::nullopt;
    return parseLevelNames(file, *text, data);
}

const std::string& englishName(const LevelNames& names, const std::string& name) {
    const auto found = names.english.find(name);
    // The result may refer to the argument itself, so it stays valid only as long as that argument
    // does.
    return found == names.english.end() ? name : found->second;
}

void translateNames(ChapterData& chapter, const LevelNames& names) {
    for (AreaData& area : chapter.areas) {
        // When the table lacks the name, the string is assigned to itself and stays unchanged.
        area.name = englishName(names, area.name);
        for (PlacedCell& cell : area.cells) {
            cell.roles.objectName = englishName(names, cell.roles.objectName);
            cell.roles.containerName = englishName(names, cell.roles.containerName);
        }
    }
}

}  // namespace vaskelith
