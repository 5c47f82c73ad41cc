// Whether a surface is made of Bezier patches: every distinct knot of a
// direction has multiplicity at least order - 1.
#ifndef NF_BEZIER_H
#define NF_BEZIER_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// *pbBezier 1 when both directions are; a surface carrying an analytic
// form is not. 1 null flag; a reader's code otherwise.
int nfIsBezierSrf(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* pbBezier);
// One direction: 0 u, 1 v.
int nfIsBezierSrf1Dir(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int iDirection, int* pbBezier);

// The Bezier patches of a Bezier surface between adParam = (u start, u end,
// v start, v end), each a knot of multiplicity at least order - 1 with the
// start below the end, as a new surface (*ppzPiece null first; the caller
// frees it with nfFreNbf).
int nfExtractBezierPatches(const ZB_TOL* pzTol, const double adParam[4], const NF_SURFACE* pzSrf,
                           NF_SURFACE** ppzPiece);

}

#endif
