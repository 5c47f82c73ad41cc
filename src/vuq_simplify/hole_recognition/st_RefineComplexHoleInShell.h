// Refinement of complex holes inside one shell: the S-faces that are
// neither wall nor cap split into connected groups, and a small group that
// lies between walls or whose rim is a convex rounding loop loses its
// non-hole mark, so that the later classification steps may take it into a
// hole. Results: 0, or 99 after a logged failure.
#ifndef ST_REFINE_COMPLEX_HOLE_IN_SHELL_H
#define ST_REFINE_COMPLEX_HOLE_IN_SHELL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Has the shape of an element callback: lDiameter carries the address of
// the diameter limit (a double). A shell in which every group passes is
// left unchanged.
int st_RefineComplexHoleInShell(AX_ELEMENT* pzShell, int64_t lDiameter);

// Whether the group lies between wall faces: one S-face with one boundary
// loop that holds a concave S-edge, or a group one of whose loops is walled
// in (st_IsLoopWithAllConcaveSEdges). Answers only, marks nothing.
int st_MarkParentSFaceBetweenWallFacesAsWall(int nSFace, AX_ELEMENT* const* apzSFace, bool* pbIsWallRegion);
// Whether one of the group's boundary loops, near the longest and not above
// dDiameter, is all convex and a rounding rim.
int st_IsSFaceGroupWithRoundingBoundary(int nSFace, AX_ELEMENT* const* apzSFace, double dDiameter,
                                        bool* pbIsIncludingRoundingBnd);
// Whether every edge of the loop is convex between the faces and the rest.
int st_IsAllConvexLoop(int nFace, AX_ELEMENT** apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                       bool* pbIsAllConvexLoop);
// Whether the loop, away from any free boundary, holds a concave S-edge.
int st_IsLoopWithAnyConcaveSEdges(int nSEdge, AX_ELEMENT* const* apzSEdge, bool* pbIsAnyConcaveLoop);
// Whether every non-concave S-edge of the loop leads to a wall and at least
// one concave S-edge leads to a face that is not a cap.
int st_IsLoopWithAllConcaveSEdges(int nSFace, AX_ELEMENT* const* apzSFace, int nSEdge, AX_ELEMENT* const* apzSEdge,
                                  bool* pbIsAllConcaveLoop);
// Whether every S-face on the far side of the S-edge (away from the group)
// holds a wall face; yes when there is none.
int st_IsSEdgeBetweenSFaceGroupAndWall(int nSFace, AX_ELEMENT* const* apzSFace, AX_ELEMENT* pzSEdge,
                                       bool* pbIsSEdgeWithWall);
// Whether an S-face on the far side of the S-edge holds a cap face.
int st_IsSEdgeBetweenSFaceGroupAndCap(int nSFace, AX_ELEMENT* const* apzSFace, AX_ELEMENT* pzSEdge,
                                      bool* pbIsSEdgeWithCap);

#endif
