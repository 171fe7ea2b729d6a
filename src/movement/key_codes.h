#pragma once
// Key codes and modifier states as the action list reports them.

namespace vaskelith {

inline constexpr int kKeyUp = 38;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyDelete = 46;

inline constexpr int kNoModifier = 0;
inline constexpr int kCtrl = 1;
inline constexpr int kShift = 2;
// Any other combination (Ctrl+Shift, Alt, ...) is reported as this and
// matches no command.
inline constexpr int kOtherModifiers = 3;

}  // namespace vaskelith
