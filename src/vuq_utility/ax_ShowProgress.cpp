/*
 * Turns the local percentage of a step into an overall value and hands it to the host's callbacks.
 * Two static channel records hold all the state: the setters store callbacks, scale, offset and
 * range, and the two show calls read them. The step count must be set before the step, because the
 * step's offset is computed from the scale of that moment and not updated later. Nothing is
 * locked, so a channel belongs to one thread.
 */
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_utility/base/KxuLocale.h"

#include <cmath>
#include <utility>

namespace {

// The initial values pass a percentage through unchanged: scale 1, offset 0, both callbacks
// enabled and the range off.
struct ProgressChannel {
    AX_PROGRESS_CALLBACK pfCallback = nullptr;
    // Holds the callback between suspend and resume; null at other times.
    AX_PROGRESS_CALLBACK pfSaved = nullptr;
    AX_PROGRESS_CALLBACK pfSecondary = nullptr;
    double dScale = 1.0;
    int iOffset = 0;
    int bEnabled = 1;
    int bSecondaryEnabled = 1;
    int bRangeOn = 0;
    double dRangeStart = 0.0;
    double dRangeEnd = 100.0;
};

// Only 1 selects the second record; 0, 7 and -3 all give the first, so no index can leave the
// array.
ProgressChannel& Channel(int iChannel)
{
    static ProgressChannel s_azChannel[2];
    return s_azChannel[iChannel == 1 ? 1 : 0];
}

// The locale object lives just for the host's call. pf must not be null; the callers test it.
void Call(AX_PROGRESS_CALLBACK pf, int iValue)
{
    KxuTempRollbackLocale zUser;
    pf(iValue);
}

} // namespace

AX_PROGRESS_CALLBACK ax_SetProgressCallbackCh(int iChannel, AX_PROGRESS_CALLBACK pfCallback)
{
    ProgressChannel& z = Channel(iChannel);
    return std::exchange(z.pfCallback, pfCallback);
}

AX_PROGRESS_CALLBACK ax_SetSecondaryProgressCallbackCh(int iChannel, AX_PROGRESS_CALLBACK pfCallback)
{
    ProgressChannel& z = Channel(iChannel);
    return std::exchange(z.pfSecondary, pfCallback);
}

void ax_EnableProgressCh(int iChannel, int bOn)
{
    Channel(iChannel).bEnabled = bOn;
}

void ax_EnableSecondaryProgressCh(int iChannel, int bOn)
{
    Channel(iChannel).bSecondaryEnabled = bOn;
}

// A count of 4 gives scale 0.25. Zero and negative counts are ignored, which also avoids a
// division by zero.
void ax_SetProgressStepCountCh(int iChannel, int nStep)
{
    if (nStep > 0)
        Channel(iChannel).dScale = 1.0 / nStep;
}

// With scale 0.25, step 2 gives offset 50; with 1/3, step 1 gives 33.
void ax_SetProgressStepCh(int iChannel, int iStep)
{
    ProgressChannel& z = Channel(iChannel);
    z.iOffset = static_cast<int>(std::floor(z.dScale * 100.0 * iStep));
}

void ax_ResetProgressScaleCh(int iChannel)
{
    Channel(iChannel).dScale = 1.0;
}

void ax_ResetProgressOffsetCh(int iChannel)
{
    Channel(iChannel).iOffset = 0;
}

// Both parts are rounded down separately: 50 % of step 1 of 3 is 16 + 33 = 49. The result is not
// clamped.
void ax_ShowProgressCh(int iChannel, int iPercent)
{
    const ProgressChannel& z = Channel(iChannel);
    if (z.bEnabled && z.pfCallback != nullptr)
        Call(z.pfCallback, static_cast<int>(std::floor(iPercent * z.dScale)) + z.iOffset);
}

void ax_SetProgressRangeCh(int iChannel, int bOn, double dStart, double dEnd)
{
    ProgressChannel& z = Channel(iChannel);
    z.bRangeOn = bOn;
    z.dRangeStart = dStart;
    z.dRangeEnd = dEnd;
}

// With range 20 to 60, scale 0.5 and offset 50, a report of 50 becomes 40 within the step, then 20
// + 50 = 70.
void ax_ShowProgressInRangeCh(int iChannel, int iPercent)
{
    const ProgressChannel& z = Channel(iChannel);
    if (z.bEnabled && z.bRangeOn && z.pfCallback != nullptr) {
        const double t = iPercent / 100.0;
        const double dInStep = t * z.dRangeEnd + (1.0 - t) * z.dRangeStart;
        Call(z.pfCallback, static_cast<int>(std::floor(dInStep * z.dScale)) + z.iOffset);
    }
    // Read after the main callback returned, and through a reference, so a change that callback
    // made to the secondary one already counts.
    if (z.bSecondaryEnabled && z.pfSecondary != nullptr)
        Call(z.pfSecondary, iPercent);
}

// Leaves scale and offset alone, so plain reports of the same step go on.
void ax_EndProgressRangeCh(int iChannel)
{
    ax_SetProgressRangeCh(iChannel, 0, 0.0, 100.0);
}

// The null test protects the slot: a second suspend would otherwise overwrite the parked callback
// with null.
void ax_SuspendProgressCh(int iChannel)
{
    ProgressChannel& z = Channel(iChannel);
    if (z.pfCallback != nullptr) {
        z.pfSaved = z.pfCallback;
        z.pfCallback = nullptr;
    }
}

void ax_ResumeProgressCh(int iChannel)
{
    ProgressChannel& z = Channel(iChannel);
    // Replaces whatever was set while the channel was suspended.
    z.pfCallback = z.pfSaved;
    z.pfSaved = nullptr;
}

AX_PROGRESS_CALLBACK ax_SetProgressCallback(AX_PROGRESS_CALLBACK pfCallback)
{
    return ax_SetProgressCallbackCh(0, pfCallback);
}

AX_PROGRESS_CALLBACK ax_SetSecondaryProgressCallback(AX_PROGRESS_CALLBACK pfCallback)
{
    return ax_SetSecondaryProgressCallbackCh(0, pfCallback);
}

void ax_EnableProgress(int bOn)
{
    ax_EnableProgressCh(0, bOn);
}

void ax_EnableSecondaryProgress(int bOn)
{
    ax_EnableSecondaryProgressCh(0, bOn);
}

void ax_SetProgressStepCount(int nStep)
{
    ax_SetProgressStepCountCh(0, nStep);
}

// Shares the step count's rule that zero and negative values change nothing.
void ax_SetProgressDivision(int nStep)
{
    ax_SetProgressStepCount(nStep);
}

void ax_SetProgressStep(int iStep)
{
    ax_SetProgressStepCh(0, iStep);
}

void ax_ResetProgressScale()
{
    ax_ResetProgressScaleCh(0);
}

void ax_ResetProgressOffset()
{
    ax_ResetProgressOffsetCh(0);
}

void ax_ShowProgress(int iPercent)
{
    ax_ShowProgressCh(0, iPercent);
}

void ax_SetProgressRange(int bOn, double dStart, double dEnd)
{
    ax_SetProgressRangeCh(0, bOn, dStart, dEnd);
}

void ax_ShowProgressInRange(int iPercent)
{
    ax_ShowProgressInRangeCh(0, iPercent);
}

void ax_EndProgressRange()
{
    ax_EndProgressRangeCh(0);
}

void ax_SuspendProgress()
{
    ax_SuspendProgressCh(0);
}

void ax_ResumeProgress()
{
    ax_ResumeProgressCh(0);
}
