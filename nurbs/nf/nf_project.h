// Point projection onto a surface without a start value, and point and
// derivative vectors of curves and surfaces at a parameter, with the calling
// thread's tolerances, and the surface normal with a fix-up at degenerate
// parameter lines.
#ifndef NF_PROJECT_H
#define NF_PROJECT_H

#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/analysis/na_work_surface.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// Projection result: foot point, (u, v), distance and boundary status (0
// inside, 1/2 start/end of u or of the form's first parameter, 3/4 of v or of
// the second). The surface must be normalised. 0 found; -1 found, but the
// local iteration stopped at its step limit (best point returned); else a
// failure code with one entry. A failing projection writes no outputs.

// Settles rational flags still -1 and keeps the boundary curves built on the
// way on the surface. 1 core failure, 2 transfer failure, 52 flag failure.
int nfSfPrp0(NF_SURFACE* pzSrf, const double adPnt[3], double adFoot[3], double* pdU, double* pdV, double* pdDist,
             int* piStatus);
// The same for a surface that must not change: no flag repair, nothing kept.
int nfcSfPrp0(NF_SURFACE* pzSrf, const double adPnt[3], double adFoot[3], double* pdU, double* pdV,
              double* pdDist, int* piStatus);
// The core on a work surface: analytic shortcut, start-value search, local
// iteration, a guard against a farthest point, the other basins of the
// distance (further grid minima, both sides of a crease), seam correction:
// a found foot is the nearest point. Every output may be null.
int nfwSfPrp0(NF_WORK_SURF* pzWork, const double adPnt[3], double adFoot[3], double* pdU, double* pdV,
              double* pdDist, int* piStatus);
// Shortcut for plane, cylinder, sphere and revolution forms; pushes nothing.
// 0 answered; 1 no form, 2 another form, higher codes per form and step.
int nfwSfPrp0Analytic(NF_WORK_SURF* pzWork, const double adPnt[3], double adFoot[3], double* pdU, double* pdV,
                      double* pdDist, int* piStatus);
// Direct projection onto a plane surface whose parameters follow its form.
// -1 not a plane surface, -2 no form, 5/9 frame test failed/mismatch, 10 plane
// projection failed, 11 derivative evaluation (asked by iDeriv) failed.
int nfwPlaneSfPrp1(NF_WORK_SURF* pzWork, const double adPnt[3], double adFoot[3], double* pdU, double* pdV,
                   double* pdDist, int* piStatus, int iDeriv, NF_DIFF_DATA* pzDiff);

// reqflg 0 S; 1 S, Su; 2 S, Sv; 3 S, Su, Sv.
int nfSfVect(const NF_SURFACE* pzSrf, double u, double v, int reqflg, double* adS, double* adSu, double* adSv);
// reqflg 0 point; 1 with the first derivative.
int nwCvVect(const NW_CURVE* pzCrv, double t, int reqflg, double* adC, double* adCt);
// adPair = (pnttol, undflw). N = Su x Sv (not normalised). Where one
// derivative vanishes the mixed derivative takes its place (signed by the
// half of the range the parameter lies in), unless iNoFix is set: then -1
// and nothing written. Every output may be null.
int nfGetVectorsOnSrf(const double* adPair, NF_SURFACE* pzSrf, const double* adUV, int iNoFix, double* adS,
                      double* adSu, double* adSv, double* adN);

} // extern "C"

#endif
