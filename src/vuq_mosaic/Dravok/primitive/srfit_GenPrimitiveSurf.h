// The primitive generator: one plane patch, cylinder or cone of a kind the
// caller names, fitted to points with unit normals and trimmed to the
// region they cover plus 20 % on each side, with the distance of every
// point to it. There is no choice between kinds and no tolerance test.
#ifndef SRFIT_GEN_PRIMITIVE_SURF_H
#define SRFIT_GEN_PRIMITIVE_SURF_H

#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <cstdint>

enum SrfitPrimitiveKind : uint8_t {
    SRFIT_PRIM_NONE = 0,
    SRFIT_PRIM_PLANE = 1,
    SRFIT_PRIM_CYLINDER = 3,
    SRFIT_PRIM_CONE = 4,
};

// Axes: the cylinder axis first, then two directions across it.
struct CylinderGeom {
    double axes[9] = {};
    double point[3] = {};
    double radius = 0.0;
};

// Axes: the cone axis first (pointing from the apex into the points).
struct ConeGeom {
    double axes[9] = {};
    double apex[3] = {};
    double meanDistance = 0.0;
    double halfAngle = 0.0; // degrees
};

// Kinds 1 plane, 3 cylinder, 4 cone make a surface; kind 0 and every other
// kind return 0 with *pbFound 0. The caller's surface is written only on
// success (a deep copy); *pbFound is 1 only then. Codes: 1 a null array or
// fewer than 3 points, 2 all points coincident, 3 all points on one line;
// 10 + the plane surface's code; 20 + the cylinder fit's, 21 + its extent's,
// 30 + its surface's; 60 + the cone fit's, 63 + its extent's, 70 + its
// surface's; 90 + the copy's. A fit that finds no cylinder or cone returns
// 0 with *pbFound 0. The caller passes a cleared surface record.
int srfitGenPrimitiveSurf(int32_t n, const double* adPoints, const double* adNormals, const double adOrigin[3],
                          const double adAxes[9], uint8_t ucKind, FlexFitParams zParams, int32_t* pbFound,
                          FlexFitReport* pzReport, FitSurfaceData* pzSurface, double* adGaps);

// 0; 1 too few points or a null array, 2 coincident, 3 collinear, relative
// to the size of the set.
int srfitCheckPointSpread(int32_t n, const double* adPoints);

// Local x and y ranges and |local z| as the gap of every point. Always 0.
int srfitPlaneExtent(int32_t n, const double* adPoints, const double adOrigin[3], const double adAxes[9],
                     double adRangeX[2], double adRangeY[2], double* adGaps);

// Height range along the frame's x axis and the narrowest interval of the
// angles about it (degrees, 12 trial shifts). The flag is 1 when the angles
// needed a shift to be covered. The code of the covering interval routine.
int srfitCylinderExtent(int32_t n, const double* adPoints, const double adOrigin[3], const double adAxes[9],
                        double adHeight[2], int32_t* pbShifted, double adAngle[2]);
int srfitConeExtent(int32_t n, const double* adPoints, const double adOrigin[3], const double adAxes[9],
                    double adHeight[2], int32_t* pbShifted, double adAngle[2]);

// [a, b] widened by 20 % of its length on both sides.
void srfitWidenRange(double adRange[2]);

int srfitFitCylinder(int32_t n, const double* adPoints, const double* adNormals, int32_t* pbFound,
                     CylinderGeom* pzGeom);
// The axis is where the normals spread least; the radius and axis point
// from a weighted circle fit across it. Returns the circle fit's code.
int srfitFitCylinderWeighted(int32_t n, const double* adPoints, const double* adNormals, const double* adWeights,
                             int32_t* pbFound, CylinderGeom* pzGeom);
// Apex, axis, apex moved along the axis, frame and half-angle. 0 with the
// flag 0 when no apex or axis is found; 1 the apex cannot be placed on the
// axis; 2 the frame fails.
int srfitFitCone(int32_t n, const double* adPoints, const double* adNormals, int32_t* pbFound, ConeGeom* pzGeom);

// Surfaces in the primitive's frame, moved to global coordinates. Each
// sets *pbFound on success. 1 a zero-length or non-finite range or a
// radius/half-angle that gives no surface; 10 + the allocation's code,
// 20 + the fill's code.
int srfitMakePlaneSurf(const double adOrigin[3], const double adAxes[9], const double adRangeX[2],
                       const double adRangeY[2], int32_t* pbFound, FitSurfaceData* pzSurface);
int srfitMakeCylinderSurf(const CylinderGeom* pzGeom, const double adHeight[2], const double adAngle[2],
                          int32_t* pbFound, FitSurfaceData* pzSurface);
int srfitMakeConeSurf(const ConeGeom* pzGeom, const double adHeight[2], const double adAngle[2], int32_t* pbFound,
                      FitSurfaceData* pzSurface);

// Signed distance to the cylinder (positive outside); distance to the cone.
// Always 0.
int srfitCylinderGaps(int32_t n, const double* adPoints, const CylinderGeom* pzGeom, double* adGaps);
int srfitConeGaps(int32_t n, const double* adPoints, const ConeGeom* pzGeom, double* adGaps);

#endif
