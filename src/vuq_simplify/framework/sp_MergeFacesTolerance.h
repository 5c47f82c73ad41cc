// The face-merging tolerance of the simplification environment: the first
// of its settings, model tolerance 0 of the current model until set. Part
// of the process-wide healing state, used on the healing thread only.
#ifndef SP_MERGE_FACES_TOLERANCE_H
#define SP_MERGE_FACES_TOLERANCE_H

double sp_GetMergeFacesTolerance();
// Always 0.
int sp_SetMergeFacesTolerance(double dValue);

#endif
