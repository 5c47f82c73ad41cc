// Progress reporting to the host: two channels (0 and 1; any other number is
// channel 0) that turn a step's local percentage into the overall value.
// A loop over n items sets the step count n and step i before item i; the
// item reports 0..100, directly or within a sub-range of its step. Set and
// reported from the working thread only.
#ifndef AX_SHOW_PROGRESS_H
#define AX_SHOW_PROGRESS_H

typedef void (*AX_PROGRESS_CALLBACK)(int iPercent);

// Both return the previous callback; null removes it.
AX_PROGRESS_CALLBACK ax_SetProgressCallback(AX_PROGRESS_CALLBACK pfCallback);
AX_PROGRESS_CALLBACK ax_SetProgressCallbackCh(int iChannel, AX_PROGRESS_CALLBACK pfCallback);
// The secondary callback receives the raw percentage of ranged reports.
AX_PROGRESS_CALLBACK ax_SetSecondaryProgressCallback(AX_PROGRESS_CALLBACK pfCallback);
AX_PROGRESS_CALLBACK ax_SetSecondaryProgressCallbackCh(int iChannel, AX_PROGRESS_CALLBACK pfCallback);

// 0 silences the callback (the secondary one) of the channel.
void ax_EnableProgress(int bOn);
void ax_EnableProgressCh(int iChannel, int bOn);
void ax_EnableSecondaryProgress(int bOn);
void ax_EnableSecondaryProgressCh(int iChannel, int bOn);

// Scale 1 / n for n > 0; otherwise unchanged.
void ax_SetProgressStepCount(int nStep);
void ax_SetProgressStepCountCh(int iChannel, int nStep);
// The step count of channel 0 under the name healing uses for it.
void ax_SetProgressDivision(int nStep);
// Offset floor(scale * 100 * k): the overall value at the start of step k
// (counted from 0).
void ax_SetProgressStep(int iStep);
void ax_SetProgressStepCh(int iChannel, int iStep);
void ax_ResetProgressScale();
void ax_ResetProgressScaleCh(int iChannel);
void ax_ResetProgressOffset();
void ax_ResetProgressOffsetCh(int iChannel);

// callback(floor(percent * scale) + offset) when enabled.
void ax_ShowProgress(int iPercent);
void ax_ShowProgressCh(int iChannel, int iPercent);

// A sub-range of the current step, in percent of the step.
void ax_SetProgressRange(int bOn, double dStart, double dEnd);
void ax_SetProgressRangeCh(int iChannel, int bOn, double dStart, double dEnd);
// With the range on: callback(floor(((p / 100) * end + (1 - p / 100) *
// start) * scale) + offset); then, in any case, secondary(p) when enabled.
void ax_ShowProgressInRange(int iPercent);
void ax_ShowProgressInRangeCh(int iChannel, int iPercent);
// Range off, 0 to 100.
void ax_EndProgressRange();
void ax_EndProgressRangeCh(int iChannel);

// Suspend parks the callback (the channel falls silent); resume puts the
// parked one back and empties the slot, so a resume without a suspend
// removes the callback.
void ax_SuspendProgress();
void ax_SuspendProgressCh(int iChannel);
void ax_ResumeProgress();
void ax_ResumeProgressCh(int iChannel);

#endif
