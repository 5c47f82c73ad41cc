// The tolerance rule and the throwing offset call that the curve and face
// loop offsets share.
#ifndef ST_OFFSET_IN_PLANE_H
#define ST_OFFSET_IN_PLANE_H

#include "nurbs/zb/zb_types.h"

// A length tolerance below adTol[1] becomes model tolerance 5, a fit
// tolerance below adTol[1] becomes adTol[2]; equal values stay.
void st_AdjustTolForOffset(const double adTol[3], double* pdLengthTol, double* pdFitTol);

// ax_OffsetNbcToRight; a failure raises "ax_OffsetNbcToRight". Either flag
// pointer may be null.
void st_CalcOffsetCurveInPlane(const double adTol[3], double dLengthTol, double dFitTol, NW_CURVE* pzNbc,
                               double dOffset, const double adNormal[3], NW_CURVE** ppzOffsetNbc,
                               bool* pbDegenerated, bool* pbReversed);

#endif
