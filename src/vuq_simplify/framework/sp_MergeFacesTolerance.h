// The five face-merging settings of the simplification environment, as the
// face merging and healing read and set them: the merge tolerance
// (MergeFaceTolerance, 0.01), the curve tolerance (MergeFaceTolerance2,
// 0.01), the analytic check (MergeFaceFlag1, 0 or 1, default 1), the G2
// limit (MergeFaceRatio, 1.96; 0 or less switches the flatness test off)
// and the seam-check mode (MergeFaceFlag2, 0 or 1, default 0).
#ifndef SP_MERGE_FACES_TOLERANCE_H
#define SP_MERGE_FACES_TOLERANCE_H

double sp_GetMergeFacesTolerance();
// 0.
int sp_SetMergeFacesTolerance(double dValue);
double sp_GetMergeFacesCurveTolerance();
// 0.
int sp_SetMergeFacesCurveTolerance(double dValue);
int sp_GetMergeFacesAnalyticCheck();
// 0; 1 for a value other than 0 and 1, unchanged.
int sp_SetMergeFacesAnalyticCheck(int iValue);
double sp_GetMergeFacesG2Limit();
// 0.
int sp_SetMergeFacesG2Limit(double dValue);
int sp_GetMergeFacesSeamCheckMode();
// 0; 1 for a value other than 0 and 1, unchanged.
int sp_SetMergeFacesSeamCheckMode(int iValue);

#endif
