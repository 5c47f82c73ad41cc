// The opposite-side edge search: for the edges of a set of free-edge loops,
// the edges that lie across the narrow strip from them, turned into
// attributes on the body.
//   mode 0 (bridge mode): one bridge-face attribute per pair, both sides cut
//          to the sections that face each other; the faces on both sides
//          must be able to meet.
//   mode 1 (opposite-pair mode): one opposite-uv-curve-pair attribute per
//          pair with the terminal parameters of both sides.
// The angle limit, edge filter and pair validater that steer it are in
// sp_OppositeSideEdgeSearchSettings.h. The search makes the uv-curve of each
// loop's longest edge the loop's first element.
#ifndef SP_SEARCH_OPPOSITE_SIDE_EDGES_IN_LOOPS_H
#define SP_SEARCH_OPPOSITE_SIDE_EDGES_IN_LOOPS_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    SP_OPPOSITE_SEARCH_BRIDGE = 0,
    SP_OPPOSITE_SEARCH_PAIR = 1,
};

// bFindAll 0: each source point keeps its first accepted partner. 0, also
// when nothing is found (count 0, array possibly null); 99 after a logged
// failure. *papzAttr comes from ax_calloc (the caller's, ax_free); the
// attributes belong to the body.
int sp_SearchOppositeSideEdgesInLoops(const double adTol[3], int nLoop, AX_ELEMENT* const* apzLoop, int iMode,
                                      int bFindAll, int* pnAttr, AX_ELEMENT*** papzAttr);

// Marks the loop ("$OppNoDetectInsideLoop") as one that must not look for
// partners among its own edges; a loop without an object-model element is
// left alone. 0; 99.
int sp_MarkEdgeLoopNot2DetectOppositeEdgeInside(AX_ELEMENT* pzLoop);
// *pbIsNoDectInside 1 when the loop is marked, else 0. 0; 99.
int sp_IsEdgeLoopNot2DetectOppositeEdgeInside(AX_ELEMENT* pzLoop, int* pbIsNoDectInside);

// Whether the tangent-plane patches through the two points (half-size 1.2
// times their distance) meet. 0; 99.
int sp_IsPlanePairWithIntersection(const double adTol[3], const double adPoint0[3], const double adNormal0[3],
                                   const double adPoint1[3], const double adNormal1[3], bool* pbIsIntersecting);

#endif
