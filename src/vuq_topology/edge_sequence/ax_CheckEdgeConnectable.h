// Whether two edges that meet at a vertex can be replaced by one edge, how,
// and with which curve: the faces around them must allow it, and the edges
// must continue each other.
#ifndef AX_CHECK_EDGE_CONNECTABLE_H
#define AX_CHECK_EDGE_CONNECTABLE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Connection types.
enum AxEdgeConnection : int {
    AX_CONNECT_NONE = 0,       // the edges cannot be connected
    AX_CONNECT_CONTINUOUS = 1, // the two curves joined end to end
    AX_CONNECT_STRETCH = 2     // the longer curve stretched over the short one
};

// Result of a connection that is not allowed at all.
constexpr int AX_CONNECT_REFUSED = -100;

// apzEdge: the two edges at pzVertex. dAngleDeg <= 0: model tolerance 3.
// bFaceCheck runs the face conditions (with bNoSeamCheck and
// bBoundarySense); bShortEdge decides the short-edge mode; bG2 makes a
// parallel pair continuous only when also curvature-continuous;
// bApproximate tidies a general joined curve; bOneFaceUse refuses an edge
// with exactly one uv-curve. *piType (required) the connection type;
// aiSide (optional) 1 when the vertex is the edge's start, 2 its end;
// *ppzJoined (optional) the joined curve, the caller's (nwFreNbs). 0;
// AX_CONNECT_REFUSED; 1 null argument; the code of the failing step.
int ax_CheckEdgeConnectable2(AX_ELEMENT* pzVertex, AX_ELEMENT* apzEdge[2], double dAngleDeg, int bFaceCheck,
                             int bNoSeamCheck, int bBoundarySense, int bShortEdge, int bG2, int bApproximate,
                             int bOneFaceUse, int* piType, int32_t aiSide[2], NW_CURVE** ppzJoined);
// Angle -1 and the seam check made.
int ax_CheckEdgeConnectable(AX_ELEMENT* pzVertex, AX_ELEMENT* apzEdge[2], int bFaceCheck, int bBoundarySense,
                            int bShortEdge, int bG2, int bApproximate, int bOneFaceUse, int* piType,
                            int32_t aiSide[2], NW_CURVE** ppzJoined);

// *pbOnSeam 1 when the vertex lies on a seam line of the face (examined
// only for a face of create status 3). 0; 1 null flag; 2 tolerances; 3 the
// original coincidence tolerance; 11 create status; 12 seam curves; 13
// vertex point; 21 projection.
int ax_CheckVertexIsOnSeam(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, int* pbOnSeam);

// ---- Steps, declared for their tests ----

// Whether the faces allow the two edges at the vertex to become one:
// *pbBad 0 when every face of one edge holds the other as its neighbour in
// the loop, no face has them on different sides of its parameter
// rectangle, in mode 0 they share a side of one face, and the vertex lies
// on no seam (unless bNoSeam) or pole of their faces; else 1. bSense: two
// flags 0 are no common side. iMode 0 normal, 1 one edge shorter than twice
// model tolerance 0, 2 one edge short. 0; 20 null output ("NULL output")
// or E0's face uses; 2 tolerances; 21 E1's face uses; 22 "Illegal topology
// !! edge(%ld,%ld)" (different numbers of face uses); 25, 26 the uv-curve
// after, before; 27, 28 a boundary flag; 30, 32 a seam test; 31, 33 a pole
// test (for a face of E0, E1).
int st_CheckFaceCondition(AX_ELEMENT* pzVertex, AX_ELEMENT* pzE0, AX_ELEMENT* pzE1, int bSense, int iMode,
                          int bNoSeam, int* pbBad);
// *pbOnPole 1 when the vertex lies within the larger of model tolerances 0
// and 6 of a pole of the face's trimmed surface. 0; 1 null flag ("NULL
// Pointer"); 11 trimmed surface; 12 its poles; 13 vertex point; 14, 15
// model tolerance 6, 0.
int st_CheckVertexIsOnPole(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, int* pbOnPole);

#endif
