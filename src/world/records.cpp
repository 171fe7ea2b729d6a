#include "world/records.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>

#include "world/texts.h"

namespace vaskelith {

// A copy of an area is then one block copy of its cells.
static_assert(std::is_trivially_copyable_v<MapCell>);

namespace {
const MapCell kEmptyCell{};
}

void AreaMap::reserveCells(int columns, int rows) {
    columns = std::clamp(std::max(columns, columns_), 0, kMapSize);
    rows = std::clamp(std::max(rows, rows_), 0, kMapSize);
    if (columns == columns_ && rows == rows_) return;
    if (rows == rows_) {
        // Columns follow each other, so new ones go on the end.
        cells_.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
        columns_ = columns;
        return;
    }
    std::vector<MapCell> cells(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int x = 0; x < columns_; ++x)
        std::copy_n(cells_.begin() + static_cast<std::ptrdiff_t>(x) * rows_, rows_,
                    cells.begin() + static_cast<std::ptrdiff_t>(x) * rows);
    cells_ = std::move(cells);
    columns_ = columns;
    rows_ = rows;
}

MapCell& AreaMap::at(int x, int y) {
    if (!inRange(y)) indexOutOfRange(y, kMapSize);
    if (x > columns_ || y > rows_) reserveCells(x, y);
    return cells_[offset(x, y)];
}

const MapCell& AreaMap::at(int x, int y) const {
    if (!inRange(y)) indexOutOfRange(y, kMapSize);
    if (x > columns_ || y > rows_) return kEmptyCell;
    return cells_[offset(x, y)];
}

bool AreaMap::operator==(const AreaMap& other) const {
    const int columns = std::max(columns_, other.columns_);
    const int rows = std::max(rows_, other.rows_);
    for (int x = 1; x <= columns; ++x)
        for (int y = 1; y <= rows; ++y)
            if (!(at(x, y) == other.at(x, y))) return false;
    return true;
}

TextRef bodyObjectName(const Texts& texts, const std::string& enemyName) {
    // One cache per thread and catalogue: the numbers of the text table are
    // the same for every thread, so no lock is needed. A game meets a few
    // dozen names.
    thread_local std::unordered_map<const Texts*, std::unordered_map<std::string, TextRef>> bodies;
    auto& named = bodies[&texts];
    auto found = named.find(enemyName);
    if (found == named.end())
        found = named.emplace(enemyName, TextRef(texts.format(Text::BodyObjectName, {{"name", enemyName}}))).first;
    return found->second;
}

const char* headingName(PatrolHeading heading) {
    switch (heading) {
        case PatrolHeading::None: break;
        case PatrolHeading::East: return "east";
        case PatrolHeading::West: return "west";
        case PatrolHeading::South: return "south";
        case PatrolHeading::North: return "north";
    }
    return "";
}

std::optional<PatrolHeading> headingNamed(std::string_view name) {
    for (PatrolHeading h :
         {PatrolHeading::None, PatrolHeading::East, PatrolHeading::West, PatrolHeading::South, PatrolHeading::North})
        if (name == headingName(h)) return h;
    return std::nullopt;
}

TextRef bodyContainer(const Texts& texts) { return TextRef(texts[Text::BodyContainer]); }

}  // namespace vaskelith
