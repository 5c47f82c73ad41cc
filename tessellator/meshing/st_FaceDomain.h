// The mesh of a face's trimmed parameter domain: inner points on a grid of
// u and v lines refined until the surface between neighbouring points stays
// within the chord and turns by no more than the angle, the boundary
// polylines as constraints of the triangulation, and triangles that still
// stray refined by further inner points.
#ifndef ST_FACE_DOMAIN_H
#define ST_FACE_DOMAIN_H

#include "tessellator/meshing/st_TessEngine.h"

#include "nurbs/zb/zb_types.h"

#include <array>
#include <vector>

namespace qvtess {

using Uv = std::array<double, 2>;

// A point of a loop: its (u, v) and its position in space, which the face
// shares with its neighbours. A pole point stands for the run of a
// degenerate edge from its (u, v) to that of the next point. A surface run
// (a seam or a side of the surface that bounds the face without an edge)
// goes straight in (u, v) from the point to the next and takes its
// positions from the surface.
struct BoundaryPoint {
    Uv uv;
    Xyz p;
    bool bPoleRun = false;
    bool bSurfaceRun = false;
};
// The outer loop first, then the holes; each closed from its last point to
// its first, without repeated points in a row. A loop may run along an edge
// and back (a bridge to a hole, a spike): the mesh keeps the points of both
// uses, each for the triangles on its own side.
using BoundaryLoop = std::vector<BoundaryPoint>;

// Points a face takes at most (the grid's nodes count, inside or not); past
// it the face fails with QV_FACE_TOO_MANY_POINTS.
constexpr int MAX_FACE_POINTS = 200000;

// The face's mesh over its loops, within dChord of the surface and dTurn
// (radians) between the normals of neighbouring points off the boundary;
// the normals turned and the triangles reversed when bReversed (the outer
// loop runs clockwise in the parameter plane). A crease of the surface (a
// knot line where its normal jumps) is a line of the mesh that no triangle
// crosses, its points taking the normal of one side. 0, or the face error
// code, with *pzMesh left empty. The first nOuter loops (at least one) run
// about the face, the rest are its holes.
int32_t MeshDomain(const ZB_TOL& zTol, const NF_SURFACE* pzSurface, const std::vector<BoundaryLoop>& vLoop,
                   size_t nOuter, double dChord, double dTurn, bool bReversed, FaceMesh* pzMesh);

} // namespace qvtess

#endif
