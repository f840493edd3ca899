// The update chains: what is recomputed, filled and redrawn after each event
// that changes the display, each in its one fixed order. The computations
// run here on the shared state; the steps that draw or show belong to the
// main window (or the dialog that ends the chain), which hands them in as
// UpdateSteps. An event handler calls its chain and keeps only what is its
// own: timers, messages, beeps and the location marker.
#pragma once

#include <functional>
#include <string>

#include "app/Animation.h"
#include "core/Clock.h"
#include "core/SharedState.h"

namespace lumora {

// The drawing and showing steps of the chains. A chain calls only the
// steps it needs; a step it needs and is not given is a programming error
// (std::bad_function_call).
struct UpdateSteps {
    // The rebuild of the working pictures: the stored pictures of MapKind
    // scaled into them, then the city dots and the zone lines drawn into
    // their variants.
    std::function<void()> ScaleMapPictures;
    std::function<void()> DrawCityDots;
    std::function<void()> DrawTimeZoneLines;
    // The sundial's motto of the day.
    std::function<void(const std::string& motto)> ShowSundialMotto;
    std::function<void()> UpdateAlmanacPanel;
    // The dialog that ends the chain goes and the main window shows again.
    std::function<void()> ReturnToMainWindow;
    std::function<void()> RedrawMap;
};

// The full recompute of the instant: sun, moon, sunrise and sunset, the
// split of the instant into local and Greenwich fields, and the seasons. The
// moon uses the sun of the same instant, the seasons the local year.
void ComputeInstant(SharedState& s);

// Clock tick: the clock read into the instant, the split, the panel. Sun,
// moon, sunrise, sunset and seasons stay as last computed. (The tick's
// year limit and location marker follow in its handler.)
void UpdateAfterClockTick(SharedState& s, SystemClock& clock, const UpdateSteps& ui);

// Refresh tick: sun and moon recomputed for the instant, then the redraw.
// The panel is not refilled.
void UpdateAfterRefreshTick(SharedState& s, const UpdateSteps& ui);

// Animation step: the instant moved by the step (seconds held), sun, moon,
// the split before sunrise and sunset, the held seconds put back, the
// seasons, the panel, the redraw. (The marker, the beep and the range test
// follow in the handler.)
void UpdateAfterAnimationStep(SharedState& s, AnimationTicks& t, const UpdateSteps& ui);

// Map style change, 100 ms after the menu choice: the working pictures
// rebuilt for MapKind, the configuration marked unsaved, the redraw.
void UpdateAfterMapStyleChange(SharedState& s, const UpdateSteps& ui);

// File > Open, once the file's settings are in force: the working pictures
// rebuilt for MapKind, the clock read (the instant is the clock plus the
// loaded offset), the full recompute, the panel, the redraw.
void UpdateAfterFileOpen(SharedState& s, SystemClock& clock, const UpdateSteps& ui);

// Configure OK, once the settings and the new instant are stored: the full
// recompute, the panel, the return to the main window, the redraw.
void UpdateAfterConfigureOK(SharedState& s, const UpdateSteps& ui);

// Start-up, once the window is laid out and the tables filled: the city
// dots and zone lines drawn, the clock read, the motto of the day (slot
// MottoIndex(SystemJulianDay) of the motto table, chosen only here), the
// instant as the clock plus the offset, the full recompute, the panel, the
// first redraw.
void UpdateAtStartup(SharedState& s, SystemClock& clock, const UpdateSteps& ui);

}  // namespace lumora
