// The cylinder that a set of faces lies on, recognised from their geometry
// alone: a wall read as NURBS pieces carries no surface type, yet its whole
// turn is wanted where the faces are approximated or closed again.
#ifndef ST_FIT_CYLINDER_TO_FACES_H
#define ST_FIT_CYLINDER_TO_FACES_H

#include "vuq_simplify/step_removal/st_FaceApproximationRecords.h"

#include "nurbs/zb/zb_types.h"

// Origin o on the axis a, x and y across it (x, y, a right-handed and
// unit), the radius r and the height range h0 .. h1 of the faces along a
// from o.
struct ST_CYLINDER_FIT {
    ST_VEC3 o{}, x{}, y{}, a{};
    double r = 0, h0 = 0, h1 = 0;
};

// Whether every sample point of the faces and every point of their edges
// lies within dTol of one cylinder, its normals turning round its axis
// (the faces neither plane nor too narrow to tell). x lies toward the
// world x axis, or y where the axis is near x. Raises on a kernel failure.
bool st_FitCylinderToFaces(int nFace, AX_ELEMENT* const* apzFace, double dTol, ST_CYLINDER_FIT* pzFit);

// The cylinder turned about its axis so that x points toward p: its seam
// then runs through p. False when p lies on the axis.
bool st_TurnCylinderSeamTo(const ST_VEC3& p, ST_CYLINDER_FIT* pzFit);

// Points of an edge's curve, from its start to its end, nPoint + 1 of
// them. Raises on a kernel failure.
std::vector<ST_VEC3> st_EdgePoints(AX_ELEMENT* pzEdge, int nPoint);

// The NURBS surface (nfFreNbf) of the full turn of the cylinder, its seam
// along x, reaching dMargin past both ends of the height range. Raises on a
// kernel failure.
NF_SURFACE* st_FullCylinderSurface(const ST_CYLINDER_FIT& z, double dMargin);

// The same over the angles 0 .. dAngle from x about the axis.
NF_SURFACE* st_CylinderSurface(const ST_CYLINDER_FIT& z, double dAngle, double dMargin);

#endif
