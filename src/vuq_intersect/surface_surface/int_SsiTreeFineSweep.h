// One exact intersection point looked for inside a pair of the pair tree,
// and whether it lies on a curve already traced.
#ifndef INT_SSI_TREE_FINE_SWEEP_H
#define INT_SSI_TREE_FINE_SWEEP_H

#include "vuq_intersect/surface_surface/int_SsiTree.h"

// Sweep states besides the index of a traced curve.
enum : int {
    INT_SSI_SWEEP_NEW_POINT = -1, // a start point for a new curve
    INT_SSI_SWEEP_NO_POINT = -2,  // the iteration found no common point
};

// How near a traced curve a common point of the surfaces lies on it: 50
// dTol, and no less than a few fitting tolerances, the distance a traced
// curve keeps from the exact one.
double int_SsiOnCurveDistance(const double adTol[3], double dTol);
// The same at the common point with parameters adUv (u, v on the first
// surface, then on the second): where the surfaces meet at a small angle a
// point within the tolerance of both may lie off the curve across it by the
// tolerance over the sine of that angle, so the distance grows with it.
double int_SsiOnCurveDistanceAt(const double adTol[3], double dTol, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                                const double adUv[4]);

// Iterates from the middle of the overlap of the pair's boxes onto both
// surfaces; *piState is INT_SSI_SWEEP_NO_POINT, INT_SSI_SWEEP_NEW_POINT or
// the index of the first of the nCurve traced curves (apzCurve) that passes
// within int_SsiOnCurveDistanceAt of the point. Both nodes are marked with
// the state, except for a pair whose patches' control hulls lie apart: no
// iteration, INT_SSI_SWEEP_NO_POINT, and the nodes are left as they are.
// adStartUv, adStartPnt receive the point and its parameters. 0; 1
// ("st_SsiGetGuessPointFromPair"); 2 ("st_GetLimitMoveByPatchSize"); 21 a
// null traced curve ("ax_PVectorAt"); 22 ("nwCvPrp0"); 30, 31
// ("int_SsiTreeMarkNode"); 10 a null argument ("Illegal input").
int int_SsiTreeFineSweep(const double adTol[3], double dTol, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                         SSIPair* pzPair, NW_CURVE* const* apzCurve, int nCurve, int* piState, double adStartUv[4],
                         double adStartPnt[3]);

#endif
