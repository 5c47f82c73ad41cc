// Whether one curve lies on another, and whether two curves are
// duplicates. adTol: point coincidence, underflow (zero parameter steps,
// smallest weight), fitting. Not lying on the other curve is an answer, not
// a failure. Codes: 0; 1 a missing flag output; 1 to 4, 11, 12 the end
// comparison (lengths, closedness, reference ends); 2 the rough box test;
// 31 the knots; 32 a sample evaluation; 33 a projection.
#ifndef GR_CHECK_ON_NBS_H
#define GR_CHECK_ON_NBS_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// *piOn 1 when every sample of A lies within dTol of B. The B-parameters of
// A's start and end (each optional) are met along the way.
int gr_CheckOnNbs2(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int32_t* piOn, double* pdBStart,
                   double* pdBEnd);
int gr_CheckOnNbs(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int32_t* piOn);
// Also the largest first-projection distance (-1 when nothing sampled).
int gr_CheckOnNbs3(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int32_t* piOn, double* pdBStart,
                   double* pdBEnd, double* pdMaxDist);
// A restricted to adARange (optional); the B-parameter range met and the
// A-parameter where A leaves B (each optional).
int gr_CheckOnNbs4(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, const double* adARange,
                   int32_t* piOn, double* pdBStart, double* pdBEnd, double* pdMaxDist, double* adBRange,
                   double* pdLeave);
// A lies on B, with the quick tests first (same record, straight curves,
// ends apart).
int gr_CheckDuplicateNbs(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int32_t* piDup);
// A lies on B and B lies on A.
int gr_CheckDuplicateNbs2(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int32_t* piDup);

#endif
