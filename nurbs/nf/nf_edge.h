// Boundary curves of a surface, the parameter tolerances that match the
// point-coincident tolerance, and a copy with normalised knots. Each returns
// 0 or a positive code after one error-stack entry under its own name.
#ifndef NF_EDGE_H
#define NF_EDGE_H

#include "nurbs/analysis/na_work_surface.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// Edge flag: 1 u start (the curve runs in v), 2 u end, 3 v start (runs in u),
// 4 v end. *ppzCopy (optional) receives a copy that the caller frees with
// nwFreNbs; *piDegenerate (optional) whether the curve collapses to a point.
// nfwEdgeCv caches a built curve in the work surface; nfEdgeCv keeps it in
// the surface's slot for later calls (the slot stays the surface's: never
// free it); nfcEdgeCv leaves the surface as it was.
int nfwEdgeCv(NF_WORK_SURF* pzWorkNbf, int iEdge, NW_CURVE** ppzCopy, int* piDegenerate);
int nfEdgeCv(NF_SURFACE* pzSurface, int iEdge, NW_CURVE** ppzCopy, int* piDegenerate);
int nfcEdgeCv(NF_SURFACE* pzSurface, int iEdge, NW_CURVE** ppzCopy, int* piDegenerate);

// Parameter steps that move a point by about pnttol: pnttol over the largest
// first derivative at nine inner samples, never below the parameter
// underflow tolerance.
int nfParTol(const NF_SURFACE* pzSurface, double* pdUTol, double* pdVTol);

// A new surface with both knot vectors mapped onto [0, 1] and the same
// control points; its flags are unknown and it holds no form or caches.
int nfNrmPrm(const NF_SURFACE* pzSurface, NF_SURFACE** ppzNormalised);

} // extern "C"

// The form without a copy, for callers that read the surface's own slot.
inline int nfEdgeCv(NF_SURFACE* pzSurface, int iEdge, int* piDegenerate)
{
    return nfEdgeCv(pzSurface, iEdge, nullptr, piDegenerate);
}

#endif
