// Splitting a vertex whose edges meet at two places into two vertices at
// two given points: the edge ends are divided between the new vertices and
// the loops that pass from one group to the other get a connecting edge,
// an existing one or a new straight one. Tests before any change refuse
// splits that would leave faces, cross loops or stand steeply on faces.
#ifndef AX_SPLIT_VERTEX_H
#define AX_SPLIT_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// One face's loop at the vertex: the two non-degenerate UV curves that meet
// there in loop order and their edge ends at the vertex. Edge ends are kept
// as (edge, connection 1 start / 2 end) because moving a vertex-edge use
// makes a new one.
struct RELATED_FACE_ENTRY {
    int iFaceId;
    AX_ELEMENT* pzEdge1;
    int iConnection1;
    AX_ELEMENT* pzEdge2;
    int iConnection2;
    AX_ELEMENT* pzUvc1;
    AX_ELEMENT* pzUvc2;
    int iNewId1;  // the new vertex of the first end
    int iNewId2;
};

// One split: allocated by the driver, freed on every exit path.
struct SPLIT_VERTEX_DATA {
    AX_ELEMENT* pzVertex;
    double adPoint1[3];
    double adPoint2[3];
    int aiNewId[2];           // largest vertex id + 1 and + 2
    AX_ELEMENT* apzNew[2];    // null until the split
    int nEntry;
    int nCapacity;
    RELATED_FACE_ENTRY* azEntry;  // ax_calloc, grown before it fills
    int nWire;                    // edge ends of edges without faces
    AX_ELEMENT** apzWireEdge;
    int* aiWireConnection;
    int* aiWireId;
    AX_ELEMENT* pzConnect;  // existing or inserted connecting edge
};

// Splits the vertex at the two points. bIntersectTest runs the edge and
// loop intersection tests; bOutOfFace tests every vertex (not only those
// near poles) for new points off the faces. Each out may be null; new
// vertices that get no edge end are deleted (out null). 0 done, nothing to
// do, or a test that failed with an error (nothing changed); -1 refused
// (self-intersecting loop at the vertex, point off the faces, crossing
// edges, crossing loops, far terminal); -2 the new edge would stand steeply
// on a loop; -3 a full-boundary face or more than two faces would need the
// new edge; -4 a test failed with an error (not split); 11 the tolerances;
// 12 the split failed.
int ax_SplitVertex3(AX_ELEMENT* pzVertex, const double adPoint1[3], const double adPoint2[3], int bIntersectTest,
                    int bOutOfFace, AX_ELEMENT** ppzNew1, AX_ELEMENT** ppzNew2, AX_ELEMENT** ppzEdge);
// Out-of-face test everywhere when switch EXTEND_SURF is 0.
int ax_SplitVertex2(AX_ELEMENT* pzVertex, const double adPoint1[3], const double adPoint2[3], int bIntersectTest,
                    AX_ELEMENT** ppzNew1, AX_ELEMENT** ppzNew2, AX_ELEMENT** ppzEdge);
// Without intersection tests.
int ax_SplitVertex(AX_ELEMENT* pzVertex, const double adPoint1[3], const double adPoint2[3], AX_ELEMENT** ppzNew1,
                   AX_ELEMENT** ppzNew2, AX_ELEMENT** ppzEdge);
// For each open edge whose both ends lie at the vertex, a split that only
// changes vertex relations (no new edge). 0; 1 tolerances; 11 edges of the
// vertex; 21 to 36 reads of an edge; 41 the split gave any other result.
int ax_SplitVertexRelatedToEdgeBothTerms(AX_ELEMENT* pzVertex, const double adPoint1[3], const double adPoint2[3],
                                         AX_ELEMENT** ppzNew1, AX_ELEMENT** ppzNew2);

#endif
