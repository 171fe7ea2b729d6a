#pragma once
// A small stereo reverb (parallel damped combs into series all-passes).
// Footsteps and cues of the big spaces carry it so a hall sounds like a hall;
// the music uses it for depth.
#include "soundgen/signal.h"

namespace vaskelith::soundgen {

struct RoomSpec {
    double size = 0.7;     // 0..1, longer tail as it grows
    double damping = 0.4;  // 0..1, darker tail as it grows
    double scale = 1.0;    // delay-line length factor: small rooms < 1
    double wet = 0.3;
    double dry = 1.0;
    double tail = 0.8;      // seconds appended for the tail to ring out
    double predelay = 0.0;  // seconds before the tail starts
};

// Returns dry*room.dry + wet, lengthened by room.tail.
Stereo addRoom(const Stereo& in, const RoomSpec& room);
Stereo addRoom(const Mono& in, const RoomSpec& room, double pan = 0.0);
// For loops: the result is periodic with the input's length, so the tail of
// the loop's end rings on into its start.
Stereo loopRoom(const Stereo& loop, const RoomSpec& room);

}  // namespace vaskelith::soundgen
