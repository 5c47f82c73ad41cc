// Whether breaking a curve at a parameter would leave a piece too short.
#ifndef GM_CHECK_RESULT_OF_BREAKING_NBC_H
#define GM_CHECK_RESULT_OF_BREAKING_NBC_H

#include "nurbs/zb/zb_types.h"

// *piOk 1 when both pieces reach dMinLength, 0 when one is shorter. A
// piece's length is measured only when both its chords (end to end, and
// through its middle parameter) are shorter than dMinLength. 0; 1 null
// argument; 2 the parameter range; 3 an evaluation; 4 a length.
int gm_CheckResultOfBreakingNbc(const double adTol[3], double dMinLength, const NW_CURVE* pzCurve, double t,
                                int* piOk);

#endif
