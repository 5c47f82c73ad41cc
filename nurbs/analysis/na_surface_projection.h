// Point projection onto a NURBS surface from a start value: the start-value
// search by grid sampling, the local damped Newton iteration on a work
// surface, and the seam and pole correction on closed surfaces. Surfaces
// must be normalised (both parameter ranges [0, 1]).
#ifndef NA_SURFACE_PROJECTION_H
#define NA_SURFACE_PROJECTION_H

#include "nurbs/analysis/na_work_surface.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// Boundary status of a projection: 0 inside, 1 on u = start, 2 u = end,
// 3 v = start, 4 v = end.

// The grid sample nearest to P (three levels refining around the best):
// its point, parameters and distance. Settles rational flags still -1.
// 0 or a failure code; outputs written only on success.
int nfStatPt(NF_SURFACE* pzSrf, const double adPnt[3], double adS0[3], double* pdU0, double* pdV0, double* pdD0);
// The search itself, for callers whose surface has its rational flags.
int st_nfStatPt(const NF_SURFACE* pzSrf, const double adPnt[3], double adS0[3], double* pdU0, double* pdV0,
                double* pdD0);

// Local iteration from (u0, v0): tries the coordinated-plane projection
// first. 0; -1 (nothing pushed) after 100 steps with the last point written;
// or a failure code above 0. Every output may be null.
int nfwSfPrp1(NF_WORK_SURFACE* pzWork, const double adPnt[3], double u0, double v0, double adFoot[3], double* pdU,
              double* pdV, double* pdDist, int* piStatus);

// Seam and pole correction of a projection result (u, v, d) of P on a closed
// or polar surface: projects again from the other side of each seam and from
// points spread along a collapsed edge. *piChanged 0 nothing better, 1 a seam
// alternative, 2 a pole alternative; the outputs are written only then.
int nfMdPrpClSf(NF_WORK_SURFACE* pzWork, const double adPnt[3], double u, double v, double d, int* piChanged,
                double adFoot[3], double* pdU, double* pdV, double* pdDist, int* piStatus);

} // extern "C"

#endif
