// What the main window's four timers do at each tick, and the animation's
// Start and Stop: the clock tick that freezes at the upper year limit, the
// refresh tick, the animation step that stops at either limit, and the
// rebuild after a change of map style. They run on the shared state through
// the shell's services; the timers, the controls and the location marker
// belong to the main window, which hands them in as TickSteps, so that every
// branch runs without a window.
#pragma once

#include <functional>

#include "app/Animation.h"
#include "app/Recompute.h"
#include "app/Services.h"
#include "core/SharedState.h"

namespace lumora {

// The main window's part in the ticks. A tick calls only the steps it needs;
// a step it needs and is not given is a programming error
// (std::bad_function_call).
struct TickSteps {
    // Timer1, the clock tick.
    std::function<void()> StartClock;
    std::function<void()> StopClock;
    // Timer3, the animation step.
    std::function<void()> StartAnimationSteps;
    std::function<void()> StopAnimationSteps;
    // Timer4, the one-shot rebuild.
    std::function<void()> StopRebuild;
    // "Animation Steps:", the animation summary and the Stop button on the map.
    std::function<void()> ShowAnimationControls;
    std::function<void()> HideAnimationControls;
    // "Working...... Please wait", shown by the Map menu.
    std::function<void()> HideWorkingLabel;
    // The location marker drawn once on the map, its colour alternating.
    std::function<void()> BlinkLocationMarker;
    // The panel, the redraw and the rebuild of the pictures.
    UpdateSteps update;
};

// Timer1, every second: the instant read from the clock and shown on the
// panel. At or past 1 January 4001 the instant is held there, the clock
// stopped and the year limit told after one beep; there is no lower limit
// here. The marker blinks either way.
void ClockTick(SharedState& s, ShellServices& services, const TickSteps& ui);

// Timer2, every minute: sun and moon for the instant, then the redraw.
void RefreshTick(SharedState& s, const TickSteps& ui);

// Timer3, every second of an animation: the instant moved by the step with
// the full recompute, panel and redraw, the marker, one beep. An instant at
// or past either limit (1 January -4000, 1 January 4001) is held at the
// bound passed, the animation and the clock stopped, the animation controls
// hidden, and the year limit told after one more beep.
void AnimationStep(SharedState& s, ShellServices& services, AnimationTicks& t, const TickSteps& ui);

// Timer4, once, 100 ms after a Map menu choice: the pictures rebuilt for
// MapKind and redrawn, the configuration marked unsaved, the label hidden.
void RebuildTick(SharedState& s, const TickSteps& ui);

// Animation > Start: the steps of one tick from the settings and the
// direction; the animation runs instead of the clock, its controls shown.
void StartAnimation(const SharedState& s, bool forward, AnimationTicks& t, const TickSteps& ui);

// Animation > Stop and the Stop button: the clock runs instead of the
// animation, its controls hidden. Nothing is recomputed until the next tick.
void StopAnimation(const TickSteps& ui);

}  // namespace lumora
