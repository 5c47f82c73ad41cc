// The small questions the curve projection asks about a face boundary or
// the rim of its target faces: whether a UV point lies on a loop, whether
// a stretch of the curve only runs along the loop, whether two UV curves
// of a loop are one place or neighbours, whether a face holds a
// termination, and whether an edge or boundary point lies on the rim of
// the target faces.
#ifndef ST_PROJECTION_BOUNDARY_TESTS_H
#define ST_PROJECTION_BOUNDARY_TESTS_H

#include "vuq_topology/curve_projection/st_CurveProjectionFaces.h"
#include "vuq_topology/curve_projection/st_ProjectionResult.h"

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

// Where the curve began to run along a loop: the curve parameter there,
// the UV curve and its edge parameter; empty while the UV curve is null.
struct st_BoundaryRun {
    double dNbcParam = 0.0;
    AX_ELEMENT* pzUvc = nullptr;
    double dEdgeParam = -1.0;
};

// True when the surface point at the UV point lies within dTol of the loop;
// the nearest-UV-curve record goes to pzFinder when given. False also when
// the test fails (after an error record).
bool st_IsUVPntOnLoop(const double adTol[3], double dTol, const double adUv[2], AX_ELEMENT* pzLoop,
                      st_NearestUvcFinder* pzFinder);

// Whether the curve from the run's start to dNbcEndParam, laid onto the
// surface, keeps within dTol of the loop from the run's UV curve on, and
// ends at pzLoopEnd or next to it. A stretch shorter than adTol[0] is not.
// 0, or 99.
int st_IsDuplicatedNbcWithLoop(const double adTol[3], double dTol, const st_BoundaryRun& zRun, NW_CURVE* pzNbc,
                               double dNbcEndParam, AX_ELEMENT* pzLoopEnd, NF_SURFACE* pzSurface,
                               int* pbDuplicated);

// The two UV curves are one, neighbours in the loop (also across
// degenerate ones), or have end vertices closer than 1.5 times the model's
// third calculation tolerance. Throws.
bool st_IsValidLoopTerminal(AX_ELEMENT* pzUvc, AX_ELEMENT* pzLoopEnd);

// A free point is held by every face; a point on an edge by the faces of
// the edge, or, at an end of the edge, of its vertex there; a vertex by
// the faces at it. Throws.
bool st_IsFaceValidTermination(AX_ELEMENT* pzFace, const st_Termination& zTermination);

// The edge (or the UV curve's edge) has exactly one use on a target face.
// Throws.
bool st_IsBoundaryUvcOfTargetFaces(AX_ELEMENT* pzEdgeOrUvc, const st_ElementIdSet& setTargetFace);

// The point at the edge parameter of the UV curve's edge lies on the rim:
// inside the edge when the edge does, at a vertex when any edge there
// does. Throws.
bool st_IsBoundaryOfTargetFaces(AX_ELEMENT* pzUvc, double dEdgeParam, const st_ElementIdSet& setTargetFace);

#endif
