// The check-driven healing: a body is checked with the switched-on checks,
// which leave one check-error attribute per defect, and the repair steps
// then work through the defects one check id after the other, each step
// followed by a check of only what it changed. Pre-steps prepare the body,
// post-steps finish it.
//
// Everything a run changes for itself is put back on every way out, a
// failure and a cancellation included: the 324 switches, the fitting
// limits, the already-checked modify level, check 172's switch.
#ifndef AX_HEAL_ERROR_H
#define AX_HEAL_ERROR_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, check 172 "Embedded Faces" off
// meanwhile; a failing body is logged and the next one taken. Always 0.
int ax_HealError();

// One body (the current one, as the steps expect it). 0; 1 a null body or
// the first check failed; the repair phase's code (st_HealBody: 1, 2, 3);
// -99 the user interrupted (interrupt status 2); 99 an exception. The model
// is stamped (execution count, date and time, kernel version) only when
// the run went through.
int ax_HealErrorBody(AX_ELEMENT* pzBody);

// The repair phase: modify numbers reset, then one pass over the repair
// steps, each followed by a check of what changed (level 0) and a reset of
// the modify numbers. 0; 1 the first reset; 2 a check; 3 a later reset; -99
// interrupted.
int st_HealBody(AX_ELEMENT* pzBody);

#endif
