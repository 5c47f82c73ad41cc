// Geometric pieces of the cone and cylinder fits: apex, axis and frame of a
// cone from points with unit normals, the principal frame of a set of
// normals, a weighted algebraic circle fit, the narrowest interval covering
// a set of angles, and point transforms between global and local frames.
// Points and normals are (x, y, z) triples; angles are in degrees.
#ifndef FS_PRIMITIVE_GEOM_H
#define FS_PRIMITIVE_GEOM_H

#include <cstdint>

// The point nearest (least squares) to all tangent planes; flag 0 when they
// do not meet in one point (a cylinder or a plane: the normals' scatter
// singular relative to its size). Always 0.
int fs_FitConeApex(int32_t n, const double* adPoints, const double* adNormals, int32_t* pbFound, double adApex[3]);

// The unit direction least present among n_i x (p_i - apex), which lie
// across a cone's axis; flag 0 when all of them vanish. Always 0.
int fs_FitConeAxis(int32_t n, const double* adPoints, const double* adNormals, const double adApex[3],
                   int32_t* pbFound, double adAxis[3]);

// The point of the axis line at which the signed distances to the tangent
// planes sum to zero. 1 (the apex handed back) when the normals' components
// along the axis sum to zero, relative to the normals' lengths; else 0.
int fs_AdjustApexOnAxis(int32_t n, const double* adPoints, const double* adNormals, const double adApex[3],
                        const double adAxis[3], double adPoint[3]);

// z the axis turned toward the points, y = z x (mean normal), x = y x z; the
// mean distance of the points from the axis line and their mean angle to it.
// When the mean normal runs along the axis any perpendicular pair is taken.
// 1 n < 1 or a zero axis (nothing written); else 0.
int fs_CalcConeFrame(int32_t n, const double* adPoints, const double* adNormals, const double adApex[3],
                     const double adAxis[3], double* pdMeanDistance, double* pdMeanAngle, double adFrame[9]);

// Rows e0, e1, e2 of the weighted scatter of the normals by falling absolute
// eigenvalue, right-handed, e0 turned toward the normals' sum; e2 is a
// cylinder's axis. 1 n < 1; else 0.
int fs_CalcNormalFrame(int32_t n, const double* adNormals, const double* adWeights, double adFrame[9]);

// Algebraic circle fit with Pratt's normalisation: coefficients (a, b, c, d)
// of a (x^2 + y^2) + b x + c y + d = 0 with b^2 + c^2 - 4 a d = 1. Nearly
// straight data give radius 1e10 with the centre that far across the line.
// The flag stays 0 when no circle is found (fewer than 3 points, or a
// normalisation that is not positive). 0 or the eigen-solver's code.
int fs_FitCircle2D(int32_t n, const double* adPoints, const double* adWeights, int32_t* pbFound, double* pdRadius,
                   double adCentre[2], double adCoef[4]);
int fs_FitCircle2DUnweighted(int32_t n, const double* adPoints, int32_t* pbFound, double* pdRadius,
                             double adCentre[2], double adCoef[4]);

// Of the nShifts trial shifts k * 360 / nShifts, the one under which the
// angles spread least; the covering interval is [shift + min, shift + max].
// 1 n < 1 or nShifts < 1 (shift 0, interval [0, 360]); else 0.
int fs_CalcMinAngleRange(int32_t n, const double* adAngles, int32_t nShifts, double* pdShift, double* pdMin,
                         double* pdMax);

void fs_GlobalToLocalPoint(const double adPoint[3], const double adOrigin[3], const double adAxes[9],
                           double adLocal[3]);
void fs_LocalToGlobalPoint(const double adLocal[3], const double adOrigin[3], const double adAxes[9],
                           double adPoint[3]);

#endif
