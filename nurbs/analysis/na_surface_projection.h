// Point projection onto a NURBS surface from a start value: the start-value
// search by grid sampling, the local damped Newton-type iteration, and the
// seam and pole correction on closed surfaces. Surfaces must be normalised
// (both parameter ranges [0, 1]). Failures push one entry.
#ifndef NA_SURFACE_PROJECTION_H
#define NA_SURFACE_PROJECTION_H

#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/analysis/na_work_surface.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// Boundary codes: 0 none, 1 u = start, 2 u = end, 3 v = start, 4 v = end.

// The grid sample nearest to P (three levels refining around the best):
// its point, parameters and distance. Settles rational flags still -1.
// 0 or a failure code; outputs written only on success.
int nfStatPt(NF_SURFACE* pzSrf, const double adPnt[3], double adS0[3], double* pdU0, double* pdV0, double* pdD0);
// The search itself, for callers whose surface has its rational flags.
int st_nfStatPt(const NF_SURFACE* pzSrf, const double adPnt[3], double adS0[3], double* pdU0, double* pdV0,
                double* pdD0);
// st_nfStatPt, and further starts for a search that must find the nearest
// foot: up to nMax samples of the level-1 grid and of its ring on the four
// edges, other than the one refined, that are no farther than their
// neighbours (another basin of the distance), nearest first, each with a
// distance that no surface point round it comes below; *pnStart their
// count.
int st_nfStatPtStarts(const NF_SURFACE* pzSrf, const double adPnt[3], double adS0[3], double* pdU0, double* pdV0,
                      double* pdD0, int32_t nMax, double* adU, double* adV, double* adLow, int32_t* pnStart);

// Local projection from (u0, v0), the surface normalised to [0, 1] in both
// directions: a damped Newton-type iteration that walks along the boundary
// curves and steps round poles (the coordinated-plane projection is tried
// first). Boundary code: that of the most recent boundary step, 0 when the
// search never stepped onto a boundary. Status of the answer: 1 both
// tangents at least twice pnttol long, 2 Su shorter, 3 Sv shorter, 4 both.
// 0; -1 (nothing pushed) after 100 iterations, every output then holding
// the last candidate; else a failure code above 0. Every output may be null.
//
// nfSfPrp1_3 keeps the boundary curves and pole flags it computes in the
// surface (so concurrent projections onto one surface need them prepared
// first); nfcSfPrp1_3 leaves the surface untouched; nfwSfPrp1 works on the
// caller's work surface. iVerify turns on the overshoot check; pzStart (or
// null) holds S and its derivatives at (u0, v0), pzDiff receives them at the
// answer.
int nfSfPrp1_3(NF_SURFACE* pzSrf, const double adPnt[3], double u0, double v0, int iVerify,
               const NF_DIFF_DATA* pzStart, double adFoot[3], double* pdU, double* pdV, double* pdDist,
               int* piBoundary, int* piStatus, NF_DIFF_DATA* pzDiff);
int nfcSfPrp1_3(const NF_SURFACE* pzSrf, const double adPnt[3], double u0, double v0, int iVerify,
                const NF_DIFF_DATA* pzStart, double adFoot[3], double* pdU, double* pdV, double* pdDist,
                int* piBoundary, int* piStatus, NF_DIFF_DATA* pzDiff);
// With iUseStart set pzStart is required (1 otherwise).
int nfSfPrp1_2(NF_SURFACE* pzSrf, const double adPnt[3], double u0, double v0, int iUseStart,
               const NF_DIFF_DATA* pzStart, double adFoot[3], double* pdU, double* pdV, double* pdDist,
               int* piBoundary, int* piStatus, NF_DIFF_DATA* pzDiff);
int nfSfPrp1(NF_SURFACE* pzSrf, const double adPnt[3], double u0, double v0, double adFoot[3], double* pdU,
             double* pdV, double* pdDist, int* piBoundary);
int nfcSfPrp1(const NF_SURFACE* pzSrf, const double adPnt[3], double u0, double v0, double adFoot[3], double* pdU,
              double* pdV, double* pdDist, int* piBoundary);
int nfwSfPrp1(NF_WORK_SURF* pzWork, const double adPnt[3], double u0, double v0, double adFoot[3], double* pdU,
              double* pdV, double* pdDist, int* piBoundary);

// Projection settings of the calling thread: the projection tolerance (the
// set value when positive, else pnttol; a value not above 0 unsets it) and
// the derivative-check flag of the step decision (default 0).
double nfGetSfPrpTol(void);
void nfSetSfPrpTol(double dTol);
int nfGetSfPrpDerivChk(void);
void nfSetSfPrpDerivChk(int iFlag);

// Seam alternatives of (u, v) on a surface closed in u or v (within tol of
// a range end): at most one per direction, and a third across both seams.
// Side codes (optional): 1 moved to the u start, 2 to the u end, 3 to the v
// end, 4 to the v start, -1 across both. 0, or 1 without a count output.
int nfCheckPntOnSeam(const NF_SURFACE* pzSrf, double u, double v, double dTol, int* piCount, double adU[3],
                     double adV[3], int aiSide[3]);
// Three start points spread along the collapsed edge (u, v) lies on; count 0
// off every pole edge. 0, or 1 without a count output.
int ap_CheckPntOnPole(const NF_SURFACE* pzSrf, double u, double v, int* piCount, double adU[3], double adV[3]);

// Seam and pole correction of a projection result (u, v, d) of P: projects
// again from the seam and pole alternatives and keeps a nearer result.
// *piChanged 0 nothing better, 1 a seam alternative, 2 a pole alternative;
// the outputs are written only then. nfMdPrpClSf keeps the caches it builds
// in the surface; nfwMdPrpClSf works on the caller's work surface.
int nfMdPrpClSf(NF_SURFACE* pzSrf, const double adPnt[3], double u, double v, double d, int* piChanged,
                double adFoot[3], double* pdU, double* pdV, double* pdDist, int* piBoundary);
int nfwMdPrpClSf(NF_WORK_SURF* pzWork, const double adPnt[3], double u, double v, double d, int* piChanged,
                 double adFoot[3], double* pdU, double* pdV, double* pdDist, int* piBoundary);

} // extern "C"

#endif
