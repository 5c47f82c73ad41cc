// Division of faces on surfaces of revolution whose axis runs along a
// coordinate axis, at the four places where the normal lies halfway between
// two coordinate directions.
#ifndef ST_DIVIDE_REVOLUTION_SURF_AT_FIXED_ANGLE_ALL_IN_BODY_H
#define ST_DIVIDE_REVOLUTION_SURF_AT_FIXED_ANGLE_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

namespace vuq {

// Degrees to radians, for the fixed angle given in degrees.
inline constexpr double ST_DEG2RAD = 0.017453292519943295;
inline constexpr double ST_R = 0.7071067811865476;
// Per coordinate axis: its direction, and the two diagonals of the plane
// across it that stand halfway between the other two axes.
inline constexpr double ST_AXIS_DIR[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
inline constexpr double ST_DIAG1[3][3] = {{0, ST_R, ST_R}, {ST_R, 0, ST_R}, {ST_R, ST_R, 0}};
inline constexpr double ST_DIAG2[3][3] = {{0, ST_R, -ST_R}, {-ST_R, 0, ST_R}, {ST_R, -ST_R, 0}};

} // namespace vuq

// Every target face divided, the slivers made by the cuts removed and the
// new entities' attributes cleaned. 0; 99 (logged).
int st_DivideRevolutionSurfAtFixedAngleAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// Faces (not fillet-related) on a surface of revolution whose axis lies
// within dFixedAngle (radians) of x, y or z, appended to that axis's list
// (the first that fits). Cones of treads (st_IsConeOfTreads) are left to
// the cone division. 0; 99 (logged; "avpzRevFace" for a null list).
int st_CollectTargetFacesOfFixedAngleDivisionAllInBody(AX_ELEMENT* pzBody, double dFixedAngle,
                                                       std::vector<AX_ELEMENT*> avpzRevFace[3]);

// Cuts the face of the id at the halfway positions about the axis (0 x,
// 1 y, 2 z). 0 (also when there is no cut); -1 the id lookup says so; 99.
int st_DivideRevFaceAlongPrimaryAxis(AX_ELEMENT* pzBody, int iFaceId, int eAxis);

// The rotation direction of the surface (0 u, 1 v) and, appended, the
// parameters of the cuts on its longest sampled parallel circle. 0; 99
// ("peDivParam" for a null direction).
int st_GetDivParam4RotDir(NF_SURFACE* pzSurface, int eAxis, int* peDivParam, std::vector<double>* pvParam);

// The circle's crossings with the two planes through its centre that hold
// the axis direction and stand halfway between the other two axes,
// appended in ascending parameter. 0; 99.
int st_GetDivParamFromIsoparaNbc(const double adTol[3], NW_CURVE* pzCircle, int eAxis, std::vector<double>* pvParam);

#endif
