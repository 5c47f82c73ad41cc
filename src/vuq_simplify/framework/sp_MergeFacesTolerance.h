// The face-merging tolerance of the simplification environment, as healing
// reads and sets it: the MergeFaceTolerance of the simplification settings.
#ifndef SP_MERGE_FACES_TOLERANCE_H
#define SP_MERGE_FACES_TOLERANCE_H

double sp_GetMergeFacesTolerance();
// 0.
int sp_SetMergeFacesTolerance(double dValue);

#endif
