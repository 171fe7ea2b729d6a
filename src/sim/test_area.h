#pragma once
namespace vaskelith {
struct Game;
// A small area to walk in before the chapters exist: sets it up as a chapter
// start would and brings the game to life.
void startTestArea(Game& g);
}  // namespace vaskelith
