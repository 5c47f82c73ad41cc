// Working surface of a trimmed surface for the plane intersection: a copy of
// the base surface reduced to the parameter rectangle the outer loop uses
// (with a 1% margin), by whole Bezier spans when the surface is piecewise
// Bezier, otherwise by cutting. adTol is the tolerance triple.
#ifndef IT_ST_CALC_TRIMMED_SURF_H
#define IT_ST_CALC_TRIMMED_SURF_H

#include "nurbs/nf/nf_trim.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// *ppzWork: a new surface the caller frees with nfFreNbf. iLoops 0: a plain
// copy. 0; 1 "nfCpyNbf" (plain copy); 2 "nfIsBezierSrf"; 11 "nfCpyNbf" (copy
// to be cut); 3 "illegal inputs" for a null record, surface or output. A
// failed cut is pushed ("nfBrkNb2") and the surface as cut so far returned
// with 0.
int st_CalcTrimmedSurf(const double adTol[3], const NF_TRIM_SF* pzTrim, int iLoops, NF_SURFACE** ppzWork);

// The Bezier spans of the surface that cover [dULow - g, dUHigh + g] x
// [dVLow - h, dVHigh + h]; *ppzOut stays null when no span would be dropped.
// 0; 1 "null pointer"; 11 to 14 "internal error" (no knot for the u start,
// v start, u end, v end); 21 "nfExtractBezierPatches".
int st_ExtractBezierPatches(const double adTol[3], double dULow, double dUHigh, double g, double dVLow,
                            double dVHigh, double h, const NF_SURFACE* pzSurf, NF_SURFACE** ppzOut);

} // extern "C"

#endif
