// The computations the shell runs when the instant changes, in their fixed
// orders. The almanac panel and the map redraw follow in the caller.
#pragma once

#include "core/SharedState.h"

namespace lumora {

// Sun, moon, sunrise and sunset, the split of the instant into local and
// Greenwich fields, and the seasons (start-up and every full recompute).
void ComputeInstant(SharedState& s);

// Sun, moon, split, then sunrise and sunset: an animation step splits the
// instant before sunrise and sunset.
void ComputeAnimatedInstant(SharedState& s);

// The seasons alone (the animation step runs them after its held seconds
// are restored).
void ComputeSeason(SharedState& s);

// Sun and moon (the refresh tick).
void ComputeSunAndMoon(SharedState& s);

}  // namespace lumora
