// Division of cone faces by location: each cone face that is not
// fillet-related is broken into equal parameter strips, as many as the
// deviation tolerance needs over the face's extent along its plane axis.
#ifndef ST_DIVIDE_CONE_BY_LOCATION_H
#define ST_DIVIDE_CONE_BY_LOCATION_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

struct SP_APPROXIMATE_CUBOID_OPTION;
struct NF_SURFACE;

// The most cuts one cone face gets, however large its extent.
enum : int { ST_MAX_CONE_DIV_COUNT = 1000 };

// The step: every cone face of the body that is not fillet-related takes
// the plane data of its S-face and is divided (st_DivideConeByLocation);
// per-face failures are logged. 0; 99 (logged).
int st_DivideSFaceByLocationSpecialCaseAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// Breaks one cone face along its generatrix (the cone stands along the
// face's plane axis) or around its axis (otherwise). A cone of walls (see
// st_IsConeOfWalls) whose plane axis lies across its axis is broken both
// ways: around its axis into pieces as wide as the tolerance, and along it
// into rings whose radii differ by no more than the tolerance, each piece
// a wall of a staircase as a cylinder's. A cone of treads standing along
// its plane axis is broken into rings, also where the axis planes cross
// it, and the edges round its axis into pieces no longer than the
// tolerance: each piece of edge then gets a wall of its own, and the rings
// become treads with staircases round the axis. 0; 99 (logged).
int st_DivideConeByLocation(AX_ELEMENT* pzFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// The change of distance from the axis (*pdRadial) and of height along it
// (*pdAxial), both not negative, over a generatrix of a cone surface.
// 0; -1 another surface kind; 99 (logged).
int st_GetConeGeneratrixChange(NF_SURFACE* pzSurface, double* pdRadial, double* pdAxial);

// Whether the pieces of the cone surface are walls rather than treads: it
// leans from its axis no more than a radius change of 1.5 times the height
// along a generatrix (56 degrees). Beyond 45 degrees its normal lies nearer
// its axis, yet rings of walls, each as high as its tread is deep over 1.5,
// keep within the tolerance where one tread a ring cut into quarters bows
// out by about 0.29 of its radius. False for any other surface or on
// failure.
bool st_IsConeOfWalls(NF_SURFACE* pzSurface);

// A cone surface that is not of walls: its pieces are treads across its
// axis. False for any other surface or on failure.
bool st_IsConeOfTreads(NF_SURFACE* pzSurface);

// The number of cuts for an extent: extent / tolerance truncated (half the
// extent with plane-point location 1), worked in double and capped at
// ST_MAX_CONE_DIV_COUNT; 0 for an extent or tolerance that is not a
// positive finite value.
int st_CalcConeDivisionCount(double dExtent, double dTolDeviation, uint32_t iPlanePointLocation);

// The axis direction (required: "adVecN") and, when adOrigin is given, a
// point on the axis of a cylinder, cone, sphere, torus or surface of
// revolution. 0; -1 another surface kind (outputs untouched); 99 (logged).
int st_GetRotationAxisOfNbf(NF_SURFACE* pzSurface, double adVecN[3], double adOrigin[3]);

#endif
