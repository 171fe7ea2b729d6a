#pragma once
#include <QIcon>
#include <QImage>

namespace vaskelith::qt {

// The game's window icon, drawn at start-up: a loudspeaker sending out
// three waves towards a target ring, since the game is heard, not seen.
QIcon vaskelithIcon();
// The same icon drawn at one size; needs no display, so the build draws the
// desktop theme's icons with it too.
QImage vaskelithIconImage(int size);

}  // namespace vaskelith::qt
