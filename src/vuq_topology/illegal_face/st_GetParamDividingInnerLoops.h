// Search of an iso-parameter line that cuts a face between the two runs of
// UV curves meeting at a split vertex, from the min-max boxes of the runs
// in UV space. A candidate line runs over the surface's whole range in the
// other direction; it must not run along a UV curve of the loop, and its
// iso curve must keep model tolerance 0 from the ends of the four UV curves
// at the vertex.
#ifndef ST_GET_PARAM_DIVIDING_INNER_LOOPS_H
#define ST_GET_PARAM_DIVIDING_INNER_LOOPS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Box of UV points: minimum x, y, z, then maximum x, y, z (x = u, y = v).
struct AX_UV_BOX {
    double ad[6] = {1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
};

// The four UV curves at the vertex: run A from the outer UV curve to the
// inner previous, run B from the inner UV curve to the outer previous.
struct AX_SPLIT_UVCS {
    AX_ELEMENT* pzOuter;
    AX_ELEMENT* pzInnerPrev;
    AX_ELEMENT* pzInner;
    AX_ELEMENT* pzOuterPrev;
};

// *pbFound 1 with *piDir (0 a cut at constant u, 1 at constant v) and
// *pdParam. bTwoCurves boxes only the two UV curves of each run at the
// vertex, and searches the whole runs when that finds nothing. 0; 42, 43
// box of run A, B; 45 the boxes do not meet; 52 the search; 53 the retry.
int st_GetParamDividingInnerLoops(const double adTol[3], double dTol0, const double adUvTol[2],
                                  const NF_SURFACE* pzSurface, const AX_SPLIT_UVCS& zUvc, int bTwoCurves,
                                  int* pbFound, int* piDir, double* pdParam);
// The box of the 2D curves from pzFirst to pzLast along the loop. 0; 1 null
// UV curve; -1 a UV curve without 2D curve; 12 a curve box; 20 the walk.
int st_GetLoopSmallMMB(const double adTol[3], AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, AX_UV_BOX* pzBox);
// The intersection of two boxes; false when they miss by more than dTol.
bool st_IntersectMMB(double dTol, const AX_UV_BOX& a, const AX_UV_BOX& b, AX_UV_BOX* pzOut);
// *pbOk 1 when the line at dValue (iDir 0 constant u, 1 constant v) runs
// along no UV curve of the loop. 0; 1 null output; 5 the loop's UV curves;
// 21 the line; 31, 32 the crossings.
int st_CheckDividingParam(const NF_SURFACE* pzSurface, int iDir, double dValue, AX_ELEMENT* pzLoop, int* pbOk);
// The larger distance of the UV curve's 3D curve ends from the iso curve,
// projected from dStart. 0; 1 null output; 11 the 3D curve; 12 its ends;
// 21, 22 the projections.
int st_CheckMaxDistFromIsoCurveToEdge(const double adTol[3], const NW_CURVE* pzIso, AX_ELEMENT* pzUvc, double dStart,
                                      double* pdDist);
// Whether the loop should be cut between two boxes: only when zOther lies
// inside zKeep enlarged by UV tolerance 0; then *pdParam is the candidate
// of the ratio in zOther (iDir as above) and *pbOk 1 unless that line runs
// along a UV curve of the loop. 0; 1 null output; the codes of
// st_CheckDividingParam.
int st_LoopsShouldBeBroken(const double adUvTol[2], const NF_SURFACE* pzSurface, int iDir, AX_ELEMENT* pzLoop,
                           const AX_UV_BOX& zKeep, const AX_UV_BOX& zOther, double dRatio, int* pbOk,
                           double* pdParam);

#endif
