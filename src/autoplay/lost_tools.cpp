/*
 * Checks each tool the route takes from a body against the change log's records of that enemy slot
 * leaving a body in that area, and reports the first case where the cell still holds the tool but
 * fails Routes::standable.
 */
#include "autoplay/lost_tools.h"

#include "autoplay/routes.h"

namespace vaskelith {

std::string toolOutOfReach(const WorldView& view, const ChapterRoute& route) {
    const GameState& s = view.state();
    // No search is run here, so only standable is asked of this Routes and its way costs stay
    // unreached.
    const Routes routes(view, RouteCosts{});
    for (const ToolStep& step : route.tools) {
        if (step.source != ToolSource::Body) continue;
        for (const ChangeRecord& r : s.changeLog) {
            if (r.changeKind != kBodyLeft || r.areaIndex != step.place.at.area || r.enemyNumber != step.enemySlot)
                continue;
            const Place body{r.areaIndex, r.x, r.y};
            if (view.cell(body).tool != step.tool || routes.standable(body)) continue;
            return "the " + s.content().toolTypes[step.tool].name + " lies in the body of " + step.place.name + " at (" +
                   std::to_string(r.x) + "," + std::to_string(r.y) + ") of area " + std::to_string(r.areaIndex) + " " +
                   s.areas[r.areaIndex].name + ", where nobody can stand: the chapter cannot be finished";
        }
    }
    return "";
}

}  // namespace vaskelith
