// The intersection edges that replace fillet faces are built only as long
// as their fillet faces; at fillet corners and at end edges shared by two
// fillet faces they stop short of each other or pass each other. Each is
// prolonged along the true intersection of its two faces to where it meets
// its neighbour; two meetings on one prolongation get an edge between them.
#ifndef ST_EXTEND_INTERSECTION_EDGE_AT_FILLET_CORNER_ALL_IN_BODY_H
#define ST_EXTEND_INTERSECTION_EDGE_AT_FILLET_CORNER_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <vector>

// One end of one intersection edge.
struct IntersectionEdgeTerminal {
    AX_ELEMENT* pzAttr; // its intersection-edge mark
    uint8_t bAtStart;   // 1 the start vertex's end, 0 the end vertex's
};

// Where two prolonged curves meet.
struct ExtensionMeetingPoint {
    int32_t bFound; // within model tolerance 0
    double dParam1;
    double dParam2;
    double adPoint1[3];
    double adPoint2[3];
    AX_ELEMENT* pzVertex; // made by the first edge that needs it, shared
};

// Both passes add the edges they make to the list. The corner pass: 0; 11
// the corners; 12 a corner's face; 99 an interruption. The end-edge pass:
// 0; 11 the fillet faces; 99.
int st_ExtendIntersectionEdgeAtFilletCornerAllInBody(AX_ELEMENT* pzBody, std::vector<AX_ELEMENT*>* pvpzEdge);
int st_ExtendeUnconnectedIntersectionEdgeAtEndEdgeAllInBody(AX_ELEMENT* pzBody, std::vector<AX_ELEMENT*>* pvpzEdge);

// The intersection edges ending on the face's outer loop, in loop order.
// 0; 11, 12 "no outer loop"; 13 the visit; 14 the extension.
int st_ExtendIntersectionEdgesAtOneFace(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvpzEdge);
// The two intersection edges ending at the end edge, unless they meet
// already. 0; 11 the visit; 12 a vertex; 13 the extension.
int st_ExtendUnconnectedIntersectionEdgesAtEndEdge(AX_ELEMENT* pzEndEdge, std::vector<AX_ELEMENT*>* pvpzEdge);

// A cyclic sequence: each edge to the nearer of its meetings with its two
// neighbours. 0; 13, 22 memory; 21 a prolongation; 23 a meeting; 31 an
// edge.
int st_ExtendIntersectionEdges(const std::vector<IntersectionEdgeTerminal>& vzTerm, std::vector<AX_ELEMENT*>* pvpzEdge);
// The intersection of the mark's two faces traced from the edge's end,
// away from the edge; the curve is the caller's.
int st_CalculateExtendedIntersectionCurve(AX_ELEMENT* pzAttr, int bAtStart, NW_CURVE** ppzCurve);
// The closest points of the two curves from their starts.
int st_CalculateIntersectionPointOfIntersectionEdge(NW_CURVE* pzCurve1, NW_CURVE* pzCurve2,
                                                    ExtensionMeetingPoint* pzMeeting);
// The curve split at t; a piece shorter than dTol0 is null and the other
// the whole curve. Both pieces are the caller's.
int st_CalcBrokenNbc(const double adTol[3], double dTol0, const NW_CURVE* pzCurve, double t, NW_CURVE** ppzFirst,
                     NW_CURVE** ppzSecond);

#endif
