// A new surface through a set of 3D curves within a fitting tolerance, grown
// from a start surface: the short form of hl_CalcSurfaceFitToCurves3.
#ifndef HL_CALC_SURFACE_FIT_TO_CURVES_H
#define HL_CALC_SURFACE_FIT_TO_CURVES_H

#include "nurbs/zb/zb_types.h"

// hl_CalcSurfaceFitToCurves3 with no accept tolerance, not interactive, no
// second surface and no start gap. *ppzOut (required; nfFreNbf) and
// *pdNewGap (may be null) as there; iUnused is ignored.
int hl_CalcSurfaceFitToCurves(const double adTol[3], double dFitTol, const NF_SURFACE* pzStart, int nCurve,
                              NW_CURVE* const* apzCurve, int iUnused, NF_SURFACE** ppzOut, double* pdNewGap);

#endif
