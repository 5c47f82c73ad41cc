// The current model's tolerances for merging, from one tolerance value:
// merge and short-curve tolerance become the value, the coincident
// tolerance follows it when the value is below it (or 1 % of the value
// when that is above it), and the tolerances that derive from the
// coincident one are scaled with it.
#ifndef AX_SET_MERGE_TOLERANCE_H
#define AX_SET_MERGE_TOLERANCE_H

// 0; 1 a value that is not positive (or not a number), "invalid
// tolerance"; otherwise the code of the tolerance rule that failed
// (ax_SetMergeToleranceInHealing).
int ax_SetMergeTolerance(double dTol);

#endif
