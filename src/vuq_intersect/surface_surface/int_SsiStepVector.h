// The step vector of the intersection tracers: the tangent of the
// intersection (the cross product of the two normals), oriented from step
// to step, with a length that follows the curvature of the intersection
// curve (from the normal curvatures of the surfaces along it) and shrinks
// near tangency; and the predicted next point.
#ifndef INT_SSI_STEP_VECTOR_H
#define INT_SSI_STEP_VECTOR_H

#include "nurbs/zb/zb_types.h"

// Direction flag: 0 along first normal x second normal, 1 the opposite, -1
// not decided: oriented by adPrevStepVec and then set to 0 or 1.

// dTurnLimit: the arc (radians) a step may bend; dStepLimit: the longest
// step. bParallelStart: the normals were nearly parallel at the start, so
// near-tangency neither ends nor shortens the march. The flag is taken by
// value. *piEndFlag (may be null) 1 when the predicted point leaves a
// surface's parameter range and projects onto its border. 0; 10 "Illegal
// input"; 11 the normals; 12 the direction; 1000 the normals are nearly
// parallel (not logged, no vector).
int int_SsiStepVector(const double adTol[3], double dAngle, double dTurnLimit, double dStepLimit,
                      NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const double adUv1[2], const double adUv2[2],
                      int bFirstStep, int bStepVectorDir, const double adCurPnt[3], const double adPrevStepVec[3],
                      int bParallelStart, double adStepVec[3], double adPredPnt[3], int* piEndFlag);

// The unit direction from the normals and *pbStepVectorDir; a previous step
// vector (may be null; required for flag -1) keeps the direction from
// turning back, and from turning by more than 60 degrees (then it is kept
// and *pbSubstituted, may be null, set to 1) unless bFirstStep. 0; 1 "NULL
// pointer"; 22 no previous step for flag -1; 25 a flag other than -1, 0, 1;
// 31, 32 "hxVecUnt" no direction.
int int_SsiCalcStepVectorFromNormalAndRefVector(const double adTol[3], const double adNormal1[3],
                                                const double adNormal2[3], int* pbStepVectorDir,
                                                const double* adPrevStepVec, int bFirstStep, double adDir[3],
                                                int* pbSubstituted);
// The same, but normals within dAngle of each other (or of each other's
// opposite) keep the previous step's direction (*pbSubstituted 1). 0; 11
// "hxVecRad"; 12, 13 the plain function failed.
int int_SsiCalcStepVectorFromNormalAndRefVector2(const double adTol[3], double dAngle, const double adNormal1[3],
                                                 const double adNormal2[3], int* pbStepVectorDir,
                                                 const double* adPrevStepVec, int bFirstStep, double adDir[3],
                                                 int* pbSubstituted);

// *piEndFlag 1 when the step from the UV pairs leaves a surface's range and
// the predicted point projected from the crossing parameters lands on the
// border; 0 otherwise. 0; 1 "null pointer"; 2 gm_GetSurfParamRange; 3
// nfEvaluateStepByFirstDeriv; 11 gm_SfPrp1.
int st_IsEndPntOutOfBnd(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const double adUv1[2],
                        const double adSu1[3], const double adSv1[3], const double adUv2[2], const double adSu2[3],
                        const double adSv2[3], const double adStepVec[3], const double adPredPnt[3], int* piEndFlag);

#endif
