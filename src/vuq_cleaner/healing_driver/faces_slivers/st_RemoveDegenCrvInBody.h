// Removing the edges whose curve collapsed to a point, and the faces that
// are left without any loop, from a body, from all loaded bodies or from a
// set of faces. The degenerate edge of a vertex loop (a loop round a pole)
// is what the loop is made of and stays.
#ifndef ST_REMOVE_DEGEN_CRV_IN_BODY_H
#define ST_REMOVE_DEGEN_CRV_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// st_CheckAndRemoveDegenEdge on a snapshot of the edges (progress 0 to
// 100), then st_RemoveEmptyFace on a snapshot of the faces; failing
// elements are logged and the walks go on. 0; 1 null body; 11 the edge
// walk; 12 the face walk.
int st_RemoveDegenCrvInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_RemoveDegenCrvAll();
// The same on the edges of the given faces and on the faces themselves;
// the deleted faces leave the array, the others keep their order, and
// *pnFace is their number. Failures of single elements are warnings. 0; 99
// a null count, a null array or the edge collection (logged).
int ax_RemoveDegenCrvInFaces(int* pnFace, AX_ELEMENT** apzFace);

// Deletes the edge with its uv-curves (ax_dlega2(0, 1, edge): emptied loops
// go, faces stay) when its curve is degenerate and it is not a vertex
// loop's edge. 0 also when it stays; 100 the vertex-loop test; else the
// failing accessor's or the deletion's code.
int st_CheckAndRemoveDegenEdge(AX_ELEMENT* pzEdge);
// *pbInVertexLoop 1 when the edge's first uv-curve lies in a loop of type 2
// and is the edge's only use. 0; 1 null output; 2 the first uv-curve; 3 its
// loop; 10 the loop type or the next use; 11 a degenerated edge of a vertex
// loop shared by another use ("A degenerated edge is shared.").
int st_IsEdgeInVertexLoop(AX_ELEMENT* pzEdge, int* pbInVertexLoop);
// Deletes *ppzFace with the edges and vertices no other face uses when it
// has no loop and its create status is not 3; *ppzFace is then null. 0;
// 1 null input; 11 create status; 12 first loop; 13 the deletion.
int st_RemoveEmptyFace(AX_ELEMENT** ppzFace);

#endif
