#pragma once
// A tool the way through needs that went down with its carrier where nobody
// can stand: no plan can get it back, so the chapter is lost, not the plan.

#include <string>

#include "autoplay/world_view.h"
#include "chapters/solver.h"

namespace vaskelith {

// What is lost and where, for people; "" while every tool the route still
// needs can be had.
std::string toolOutOfReach(const WorldView& view, const ChapterRoute& route);

}  // namespace vaskelith
