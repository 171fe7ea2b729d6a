/*
 * Declares the area-changing commands and the change-log replay that rebuilds the current area.
 */
#pragma once

namespace vaskelith {
struct Game;

void useCell(Game& g);  // Shift+Enter
void useTool(Game& g);  // "x"
void enterArea(Game& g, int areaIndex, int x, int y);
void rebuildCurrentArea(Game& g);
void replayChange(Game& g, int recordNumber);
}  // namespace vaskelith
