#pragma once
// How the game writes a whole number wherever it writes one: in messages, in
// sound names and in saved games. Plain decimal text, nothing else; kept free
// of the rest of the game so that the sound generator can spell names with it.

#include <string>

namespace vaskelith {

inline std::string decimal(int n) { return std::to_string(n); }

}  // namespace vaskelith
