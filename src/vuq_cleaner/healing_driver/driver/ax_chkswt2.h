// The healing driver: the kernel's entries that heal the whole current
// model or one body by running the step tables over a target, after
// preparing the model, the body and the run's environment. Everything a
// run changes (the calling-process flag, the UV-curve routine and method,
// the model's suppress-UV-fitting and keep-full-boundary-face flags, the
// casual-healing flag, the fitting limits, progress, the current body, the
// memory service) is put back on every way out, cancellation included.
#ifndef AX_CHKSWT2_H
#define AX_CHKSWT2_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// The calling-process flag while a table of healing runs.
enum : int32_t {
    AX_CALLING_PROCESS_HEAL = 2,
    AX_CALLING_PROCESS_FORM = 4,
    AX_CALLING_PROCESS_FORM_ONLY = 5,
};

// What st_TuneOwner answers for an owner holding geometry that is not
// finite (NaN, infinite or beyond AX_GEOMETRY_VALUE_BOUND): nothing runs.
enum : int { AX_TUNE_RC_NON_FINITE_GEOMETRY = 20 };

// The whole current model, part-wise (switch 202 PART_WISE_CNV not 0:
// every body loaded, tuned, run through the bodyform table and saved in
// turn, then the modelform table) or at once. precomputeUv non-zero runs
// the checking pre-process and makes all UV curves first.
// 0; 22 no format-3 model; 1 the pre-process; 2 the check-error attribute
// removal; part-wise: 11 the body list, 12 a body's tuning (cancellation
// included), 13 its bodyform table, 14 its save, 15 the modelform table;
// at once: 21 the tuning (cancellation included). A loaded body holding
// geometry that is not finite is refused before the model is prepared:
// 12 part-wise, 21 at once, the model left as it was.
int ax_chkswt2(int precomputeUv);
// ax_chkswt2(0).
int ax_chkswt();

// One body: suspended progress while it loads, then the heal and form
// tables; finish non-zero also assigns the healing options, stamps the
// model and saves the body to its temporary file. The current body and
// progress channel 0 read as before afterwards.
// 0; 11 loading (or making current) failed; 12 the tuning failed or was
// cancelled, or refused a body holding geometry that is not finite (the
// body left as it was); 13 the save failed.
int ax_TuneOneBody3(AX_ELEMENT* pzBody, int precomputeUv, int finish);
// ax_TuneOneBody3(body, 0, 1).
int ax_TuneOneBody(AX_ELEMENT* pzBody);
// ax_TuneOneBody3(body, precomputeUv, 1).
int ax_TuneOneBody2(AX_ELEMENT* pzBody, int precomputeUv);

// One owner: the model (kind 11) or one body. wholeOwner non-zero also runs
// the bodyform and modelform tables; assignOptions non-zero assigns the
// healing options and stamps the model at the end.
// 0; AX_TUNE_RC_NON_FINITE_GEOMETRY, before anything changes, when a body
// of the owner holds geometry that is not finite (the element named in the
// error record); the code of st_StitchFreeEdges when the stitching before
// healing failed; -99 when a table was cancelled; 99 an exception.
int st_TuneOwner(HealStepTarget zTarget, int precomputeUv, int wholeOwner, int assignOptions);

// The body back to its temporary file when it is loaded (load flag 1);
// any other body is left alone. 0; 11 the load flag; 12 the save.
int st_SaveBodyToTemporaryFile(AX_ELEMENT* pzBody);

// The current model's execution date and time and the kernel version.
void st_StampModelExecution();

#endif
