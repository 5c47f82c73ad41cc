// Synthetic points around a point set, so that a fitted surface continues
// smoothly beyond the region the points cover: a parameter grid over the
// guide surface, its nodes inside the convex hull of the points kept, the
// outside nodes extrapolated ring by ring from local plane fits, with the
// extrapolation held back where the local plane is steep. Parameters of the
// guide are the local x and y, the local z is the height.
#ifndef SRFIT_EXTENSION_POINTS_H
#define SRFIT_EXTENSION_POINTS_H

#include "nurbs/zb/zb_types.h"
#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <cstdint>

// One grid node; cell (i, j) at i + j nu.
struct ExtensionCell {
    double u = 0.0;
    double v = 0.0;
    double height = 0.0;
    int32_t ring = -1;            // 0 inside, k > 0 k-th ring outside, -1 unreached, -2/-3/-5 dropped
    int32_t borderDistance = -2;  // -1 inside, -2 enclosed by inside cells
    uint8_t known = 0;
};

// Largest factor between the subdivisions of the two directions, so that
// a very long, narrow guide cannot ask for an unbounded grid.
constexpr int32_t SRFIT_EXTENSION_MAX_RATIO = 20;

// *pm points (3 *pm doubles from ax_calloc, the caller frees them with
// ax_free) in global coordinates. 0 (with m and the output untouched when no
// grid node lies inside the hull); 1 the boundary, 2 the grid, 3 an
// evaluation, 4 a point-in-boundary test, 5 the tolerances, 6 a local plane
// that cannot be read, 7 the output cannot be allocated.
int srfitCreateExtensionPoints(const FitSurfaceData* pzGuide, int32_t n, const double* adPoints,
                               const double adOrigin[3], const double adAxes[9], double dAngleLimit, int32_t* pm,
                               double** padOut);

// A closed order-2 curve through the convex hull of the points' local
// (x, y), z = 0, chord-length knots (free with nwFreNbs). 1 the hull fails
// (or has fewer than 2 vertices), 2 the chord parameters fail, 3 the curve
// cannot be built.
int srfitCreateHullBoundary(int32_t n, const double* adPoints, const double adOrigin[3], const double adAxes[9],
                            NW_CURVE** ppzCurve);

// c + 2 knots from c homogeneous vertices (4 doubles each), normalised to
// [0, 1]. 1 c <= 1 or a null array, 2 a total length below adTol[1]. The
// tolerance record is only read.
int srfitCalcChordParams(const double adTol[3], int32_t c, const double* adVertices, double* adKnots);

// nu x nv parameter pairs (v outer, u inner; 2 nu nv doubles from
// srfitAlloc, the caller frees them with srfitFree): the Greville abscissae
// of the guide with 5 or more evenly spaced values between each pair, more
// in the direction whose middle iso-curve is longer. 1 no kernel surface,
// 2 its sizes, 11 its range, 12 and 14 an iso-curve, 13 a length (or the
// tolerance of index 5).
int srfitCreateSampleGrid(const FitSurfaceData* pzGuide, int32_t* pnU, int32_t* pnV, double** padParams);

#endif
