// The face-merging options of the simplification environment, as the face
// merging and healing read and set them: rows of the simplification
// settings under the names the merging uses.
#ifndef SP_MERGE_FACES_TOLERANCE_H
#define SP_MERGE_FACES_TOLERANCE_H

// The merge tolerance [0.01]. 0.
double sp_GetMergeFacesTolerance();
int sp_SetMergeFacesTolerance(double dValue);
// The distance within which two boundary curves count as one [0.01]. 0.
double sp_GetMergeFacesCurveTolerance();
int sp_SetMergeFacesCurveTolerance(double dValue);
// The curvature-jump limit of a join; 0 or less: no curvature test [1.96]. 0.
double sp_GetMergeFacesG2Limit();
int sp_SetMergeFacesG2Limit(double dValue);
// Whether analytic surfaces of unlike form are refused before the geometry
// is looked at [1]. 0, or 1 for a value other than 0 and 1 (unchanged).
int sp_GetMergeFacesAnalyticCheck();
int sp_SetMergeFacesAnalyticCheck(int iValue);
// The seam-check mode [0]. 0, or 1 for a value other than 0 and 1 (unchanged).
int sp_GetMergeFacesSeamCheckMode();
int sp_SetMergeFacesSeamCheckMode(int iValue);

#endif
