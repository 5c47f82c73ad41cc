// The form tables (form, bodyform, modelform) run without healing, to bring
// a model into the form its target system wants, and the per-body entry of
// part-wise healing that runs the bodyform table on one body and collects
// the bodies that come out of it.
#ifndef AX_CHECK_FORM_SWITCH_H
#define AX_CHECK_FORM_SWITCH_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// The whole form pass over the current model: pre-process, check-error
// attributes removed, then the initial table (the caller's calling-process
// flag), the form, bodyform (once at model level) and modelform tables
// (flag 5). The UV-curve routine, the UV parameterisation method and the
// suppress-UV-fitting flag read as before afterwards. 0; -99 cancelled.
int ax_CheckFormSwitch();

// The bodyform table over the target: a body target runs in per-body mode
// and hands back the bodies that came out (an ax_calloc array the caller
// frees with ax_free); a model target leaves the two pointers alone.
// 0; -99 cancelled; another failure of the table is logged and gives 0.
int ax_CheckBodyFormSwitch(HealStepTarget zTarget, int* pnBody, AX_ELEMENT*** ppzBody);

// ax_CheckBodyFormSwitch on the body of the slot; when a step deleted or
// merged the body, the slot becomes null. 0; 1 a null slot or body; 11 its
// id; -99 cancelled.
int ax_CheckBodyFormSwitch2(AX_ELEMENT** ppzSlot, int* pnBody, AX_ELEMENT*** ppzBody);

// Each bodyform step once at model level.
int ax_CheckBodyFormSwitchAll();

// The modelform table on the current model. 0; -99; another failure is
// logged and gives 0.
int ax_CheckModelFormSwitch();

#endif
