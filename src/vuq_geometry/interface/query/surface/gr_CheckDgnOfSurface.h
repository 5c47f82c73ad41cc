// Degeneracy of a NURBS surface in one parameter direction: whether the two
// boundaries that close the direction off have collapsed to a point (a
// pole). Direction 0 looks at the boundaries u = start and u = end (the
// curves along v), direction 1 at v = start and v = end. The code: 0
// neither, 1 the start-side boundary, 2 the end-side one, 3 both; the pole
// flags of a surface store it.
#ifndef GR_CHECK_DGN_OF_SURFACE_H
#define GR_CHECK_DGN_OF_SURFACE_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting; the fitting tolerance is the
// threshold. bEvaluate 0 takes the corner control points, 1 the surface
// points at the corner parameters. A boundary whose corners meet is measured
// through its middle (a closed boundary loop is no pole). With dDegenLimit
// above the fitting tolerance, a boundary shorter than the limit whose
// control row has collapsed over most of its legs counts too. adLength (may
// be null) the two boundary lengths. 0; 1 null arguments or a direction
// other than 0 and 1; else the failing callee's code (nothing written).
int gr_CheckDgnOfNbf3(const double adTol[3], double dDegenLimit, int iDirection, int bEvaluate, double u0, double u1,
                      double v0, double v1, const NF_SURFACE* pzSurface, double adLength[2], int* piCode);
// gr_CheckDgnOfNbf3 with the limit -1.0 (no control-row test).
int gr_CheckDgnOfNbf2(const double adTol[3], int iDirection, int bEvaluate, double u0, double u1, double v0,
                      double v1, const NF_SURFACE* pzSurface, double adLength[2], int* piCode);
// Over the surface's whole parameter range, on its control points.
int gr_CheckDgnOfNbf(const double adTol[3], int iDirection, const NF_SURFACE* pzSurface, int* piCode);

#endif
