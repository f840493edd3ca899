#include "app/Ticks.h"

#include "app/Messages.h"

namespace lumora {

void ClockTick(SharedState& s, ShellServices& services, const TickSteps& ui) {
    UpdateAfterClockTick(s, services.clock, ui.update);
    if (s.CurrentJulianDay >= kYearLimitHigh) {
        // The offset stays: the panel shows what the clock gave, and the
        // next tick after a Stop freezes again.
        s.CurrentJulianDay = kYearLimitHigh;
        ui.StopClock();
        Alert(services, 1, kYearLimitMessage);
    }
    ui.BlinkLocationMarker();
}

void RefreshTick(SharedState& s, const TickSteps& ui) { UpdateAfterRefreshTick(s, ui.update); }

void AnimationStep(SharedState& s, ShellServices& services, AnimationTicks& t,
                   const TickSteps& ui) {
    UpdateAfterAnimationStep(s, t, ui.update);
    ui.BlinkLocationMarker();
    services.beeper.Beep();
    if (InstantInRange(s.CurrentJulianDay)) return;
    // The offset, the panel and the map keep the first instant past the
    // limit; only the instant is held at the bound.
    s.CurrentJulianDay = BoundPassed(s.CurrentJulianDay);
    ui.StopAnimationSteps();
    ui.StopClock();
    ui.HideAnimationControls();
    Alert(services, 1, kYearLimitMessage);
}

void RebuildTick(SharedState& s, const TickSteps& ui) {
    UpdateAfterMapStyleChange(s, ui.update);
    ui.HideWorkingLabel();
    ui.StopRebuild();
}

void StartAnimation(const SharedState& s, bool forward, AnimationTicks& t, const TickSteps& ui) {
    SetAnimationTicks(s, forward, t);
    ui.StopClock();
    ui.StartAnimationSteps();
    ui.ShowAnimationControls();
}

void StopAnimation(const TickSteps& ui) {
    ui.StopAnimationSteps();
    ui.StartClock();
    ui.HideAnimationControls();
}

}  // namespace lumora
