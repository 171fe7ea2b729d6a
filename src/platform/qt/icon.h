#pragma once
#include <QIcon>

namespace vaskelith::qt {

// The game's window icon, drawn at start-up: a loudspeaker sending out
// three waves towards a target ring, since the game is heard, not seen.
QIcon vaskelithIcon();

}  // namespace vaskelith::qt
