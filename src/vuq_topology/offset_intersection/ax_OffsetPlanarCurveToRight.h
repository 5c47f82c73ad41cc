// Interface entries of the planar curve offset: the offset curve itself,
// and the point and distance at which an offset through the curve's
// centre of curvature shrinks the curve away.
#ifndef AX_OFFSET_PLANAR_CURVE_TO_RIGHT_H
#define AX_OFFSET_PLANAR_CURVE_TO_RIGHT_H

#include "nurbs/zb/zb_types.h"

// As ax_OffsetNbcToRight, after the tolerances are raised (a length or fit
// tolerance below adTol[1] becomes model tolerance 5, respectively
// adTol[2]) and adNormal is made unit. Both outputs may be null. 0; 99.
int ax_OffsetPlanarCurveToRight(const double adTol[3], double dLengthTol, double dFitTol, const double adNormal[3],
                                NW_CURVE* pzNbc, double dOffset, NW_CURVE** ppzOffsetNbc, int* pbDegenerated);

// For an offset by dOffset that reverses the curve: the point to which the
// curve shrinks and the signed offset at which it does (both outputs may be
// null); a closed circle shrinks to its centre at its radius, signed as
// dOffset. 0; -1 (nothing written) when the offset does not reverse the
// curve; 10 (nothing written) a closed curve other than a circle ("closed
// curve is not a circle"); 99.
int ax_OffsetPlanarCurveToRightUntilDegenerated(const double adTol[3], double dLengthTol, double dFitTol,
                                                const double adNormal[3], NW_CURVE* pzNbc, double dOffset,
                                                double adPoint[3], double* pdOffset);

#endif
