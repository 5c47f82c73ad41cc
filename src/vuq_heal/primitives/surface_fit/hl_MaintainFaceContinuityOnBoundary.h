// Continuity of two faces along an edge that lies on a side of one face's
// surface: that surface is modified near the side until it meets the
// neighbouring surface in position, tangent plane or curvature, refined by
// knot insertion where the change would spread or the check along the edge
// still fails.
#ifndef HL_MAINTAIN_FACE_CONTINUITY_ON_BOUNDARY_H
#define HL_MAINTAIN_FACE_CONTINUITY_ON_BOUNDARY_H

#include "hdr/ax_ElementRecord.h"

// Continuity levels.
enum : int {
    HL_CONTINUITY_C0 = 0,
    HL_CONTINUITY_G1 = 1,
    HL_CONTINUITY_G2 = 2,
};

// adTol: the calculation tolerances. dDuplicateTol: how far the modified
// surface may leave the face's surface; dAngleTol in degrees; dG2Tol the
// largest curvature deviation along the edge. The first of the edge's two
// uv-curves that lies on a side of its surface names the face to modify.
// *pbModified (required) 1 when the face got the new surface; *ppzTSur and
// *ppzFace (may be null) its trimmed surface and the face. A trimmed surface
// that other faces share is unshared first, so that only the face changes.
// 0; -1 the edge does not have two uv-curves; -2 it lies on no side of
// either surface; -100 the continuity could not be reached (nothing
// changed); otherwise a failure (recorded): 1 null argument, 2 the
// boundary, 3 the edge's curve, 4, 5 the neighbour's and the face's
// surface, 6, 7 the neighbour's copy, 50 preparing the surface, 1 its
// control-point counts, 11 adding control points, 51 the work copy, 61 to
// 67 the modification, its checks and the knot insertions, 89 unsharing,
// 90 storing the surface.
int hl_MaintainFaceContinuityOnBoundary(const double adTol[3], double dDuplicateTol, double dAngleTol,
                                        double dG2Tol, AX_ELEMENT* pzEdge, int iLevel, int* pbModified,
                                        AX_ELEMENT** ppzTSur, AX_ELEMENT** ppzFace);
int hl_MaintainFaceContinuityOnBoundary(const double adTol[3], double dDuplicateTol, double dAngleTol,
                                        double dG2Tol, AX_ELEMENT* pzEdge, int iLevel, int* pbModified,
                                        AX_ELEMENT** ppzTSur);

#endif
