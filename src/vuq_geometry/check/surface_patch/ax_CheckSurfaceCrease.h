// Creases where rows of Bezier patches meet, the aspect of a surface with
// the division of long surfaces at degenerate ends, and knots where
// neighbouring patches differ strongly in width.
#ifndef AX_CHECK_SURFACE_CREASE_H
#define AX_CHECK_SURFACE_CREASE_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. The model's angle tolerance
// (degrees) is the crease threshold. Per direction: the count (required),
// the knot values in ascending order and the crease angles in degrees (0
// for division parameters); the arrays are optional, from ax_calloc with
// room for the control-point count of the direction plus 3, freed by the
// caller with ax_free; nulled on entry, handed out only on success.
// bSimple: scan control points instead of control-polygon rows. bAll: the
// largest crease angle of a joint instead of the first. *piAspect
// (optional): 0 acceptable, 1 long in u, 2 long in v. 0, 1 a null count, or
// the failing step's code.
int ax_CheckSurfaceCrease(const double adTol[3], NF_SURFACE* pzSurface, int* pnU, double** ppdParamsU,
                          double** ppdAnglesU, int* pnV, double** ppdParamsV, double** ppdAnglesV, int* piAspect);
int ax_CheckSurfaceCrease2(const double adTol[3], NF_SURFACE* pzSurface, int bSimple, int bAll, int* pnU,
                           double** ppdParamsU, double** ppdAnglesU, int* pnV, double** ppdParamsV,
                           double** ppdAnglesV, int* piAspect);

// The aspect value and the lengths of boundary curves 1 to 4 (each optional)
// with the current model's tolerances. 0 or the failing step's code.
int ax_CheckAspectOfSurface(NF_SURFACE* pzSurface, int* piAspect, double* pdLenU0, double* pdLenU1,
                            double* pdLenV0, double* pdLenV1);

// Knots where neighbouring spans differ in length by more than dRatio along
// the surface's boundaries (the u scan measures boundary curves 3 and 4, the
// v scan 1 and 2; pole sides are left out). The surface's pole flags are set.
// *pnCount (in and out) counts the entries already present. With piSpans
// the narrow span indices are appended (a span is named by its first knot
// index); otherwise, with pdParams, the knot values are inserted in order.
// Both arrays need room for one more entry per knot of the direction.
// bCheckInsertion: refuse knots that would leave a skinny strip. bJointsOnly:
// only knots of multiplicity at least order - 1. 0 or a code.
int gm_CheckRelativelyNarrowPatch2U(const double adTol[3], double dRatio, NF_SURFACE* pzSurface, int bCheckInsertion,
                                    int bJointsOnly, int* pnCount, double* pdParams, int* piSpans);
int gm_CheckRelativelyNarrowPatch2V(const double adTol[3], double dRatio, NF_SURFACE* pzSurface, int bCheckInsertion,
                                    int bJointsOnly, int* pnCount, double* pdParams, int* piSpans);
// The u scan with the insertion test; the v scan with joints only.
int gm_CheckRelativelyNarrowPatchU(const double adTol[3], double dRatio, NF_SURFACE* pzSurface, int bJointsOnly,
                                   int* pnCount, double* pdParams, int* piSpans);
int gm_CheckRelativelyNarrowPatchV(const double adTol[3], double dRatio, NF_SURFACE* pzSurface, int bCheckInsertion,
                                   int* pnCount, double* pdParams, int* piSpans);

#endif
