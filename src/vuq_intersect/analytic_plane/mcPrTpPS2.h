// How one side of a surface's parameter rectangle lies with respect to a
// plane.
#ifndef MC_PR_TP_PS2_H
#define MC_PR_TP_PS2_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. pzPlane: a plane form
// record, or an infinite-plane record (told apart by its form code). iSide
// 1 v start, 2 v end, 3 u start, 4 u end. *piRelation: 0 the side lies on
// the plane; 2 the plane lies beyond it, where the surface would continue;
// 3 on the surface's own side; 1 on both sides along it. *pdMaxDist the
// largest distance of a sample off the plane (0 when none is). 0; 1 no
// memory or a null argument; 2 another side; 15 a degenerate direction;
// else 100 c + s, c the failing callee's code at step s (3 nfEdgeCv, 4
// nwGetInt, 5 nwGetDbl, 6 distinct knots, 7 ax_GetTolByIndex, 8 nfSfVect,
// 10 nwCvVect, 11 the plane's origin, 12 its normal).
int mcPrTpPS2(const double adTol[3], const NF_PLANE* pzPlane, NF_SURFACE* pzSurface, int iSide, int* piRelation,
              double* pdMaxDist);

#endif
