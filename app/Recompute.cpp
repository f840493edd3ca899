/*
 * Sets the order of recomputation and screen updates for each program event: clock tick, refresh
 * tick, animation step, map style change, file open, configuration OK and start-up. The astronomy
 * runs on the shared state before the almanac panel and the map are updated from it, and
 * UpdateSteps does the screen work.
 */
#include "app/Recompute.h"

#include "core/Calendar.h"
#include "core/Moon.h"
#include "core/Season.h"
#include "core/Sun.h"
#include "core/SunriseSunset.h"

namespace lumora {

namespace {

void DrawPictureVariants(const UpdateSteps& ui) {
    ui.DrawCityDots();
    ui.DrawTimeZoneLines();
}

}  // namespace

// Runs every calculation for the current instant.
void ComputeInstant(SharedState& s) {
    CalcSunPosition(s);
    CalcMoonPosition(s);
    CalcSunriseSunset(s);
    SplitCurrentJulianDay(s);
    CalcSeason(s);
}

// A clock tick updates only the time, the day split and the panel; the sun, moon and map wait for
// the refresh tick.
void UpdateAfterClockTick(SharedState& s, SystemClock& clock, const UpdateSteps& ui) {
    ReadSystemClock(s, clock);
    SplitCurrentJulianDay(s);
    ui.UpdateAlmanacPanel();
}

void UpdateAfterRefreshTick(SharedState& s, const UpdateSteps& ui) {
    CalcSunPosition(s);
    CalcMoonPosition(s);
    ui.RedrawMap();
}

// The instant is advanced before any position is calculated, and the held seconds are restored
// only after the rise and set times are found.
void UpdateAfterAnimationStep(SharedState& s, AnimationTicks& t, const UpdateSteps& ui) {
    AdvanceAnimatedInstant(s, t);
    CalcSunPosition(s);
    CalcMoonPosition(s);
    SplitCurrentJulianDay(s);
    CalcSunriseSunset(s);
    RestoreHeldSeconds(s, t);
    CalcSeason(s);
    ui.UpdateAlmanacPanel();
    ui.RedrawMap();
}

void UpdateAfterMapStyleChange(SharedState& s, const UpdateSteps& ui) {
    // The pictures are rescaled before the city dots and zone lines are drawn on them.
    ui.ScaleMapPictures();
    // Also when the style chosen was already shown.
    s.ConfigSaved = kFalse;
    DrawPictureVariants(ui);
    ui.RedrawMap();
}

void UpdateAfterFileOpen(SharedState& s, SystemClock& clock, const UpdateSteps& ui) {
    ui.ScaleMapPictures();
    DrawPictureVariants(ui);
    // The clock is read before ComputeInstant, because the reading sets the instant it works on.
    ReadSystemClock(s, clock);
    ComputeInstant(s);
    ui.UpdateAlmanacPanel();
    ui.RedrawMap();
}

void UpdateAfterConfigureOK(SharedState& s, const UpdateSteps& ui) {
    ComputeInstant(s);
    ui.UpdateAlmanacPanel();
    ui.ReturnToMainWindow();
    ui.RedrawMap();
}

void UpdateAtStartup(SharedState& s, SystemClock& clock, const UpdateSteps& ui) {
    DrawPictureVariants(ui);
    // The reading also sets the instant: the clock plus the offset.
    ReadSystemClock(s, clock);
    // The motto is chosen from the system Julian day, so it can only be picked after the clock is
    // read.
    ui.ShowSundialMotto(s.SundialMottos[static_cast<size_t>(MottoIndex(s.SystemJulianDay))]);
    ComputeInstant(s);
    ui.UpdateAlmanacPanel();
    ui.RedrawMap();
}

}  // namespace lumora
