// The boundary edges of a set of faces: the edges that are not interior to
// it. Shared by the face-group forms of the edge-loop classification.
#ifndef ST_REMOVE_NO_INT_EDGE_FROM_ARRAY_H
#define ST_REMOVE_NO_INT_EDGE_FROM_ARRAY_H

#include "hdr/ax_ElementRecord.h"

#include <set>
#include <vector>

// Keeps, in input order, the edges whose curve is not degenerate and that
// have exactly one face or a face outside the set (an edge used twice by
// one face of the set, a seam, is interior); a closed edge that is short
// (ax_CheckShortCurve on its curve ends) is dropped as well. 0; 1 "NULL
// pointer"; 2 ax_GetEdgeCurve; 3 ax_GetCurveDegenFlag; 4 ax_GetEdgeAllFace;
// 5 st_IsShortAndClosedEdge; 99 an exception. Logged under the function's
// name; the kept edges are left empty on failure.
int st_RemoveNoIntEdgeFromArray(int nEdge, AX_ELEMENT** apzEdge, const std::set<AX_ELEMENT*>& setFace,
                                std::vector<AX_ELEMENT*>* pvKept);

// *pbResult 1 when the edge starts where it ends and is short. 0; 1 null
// output; 2 ax_GetEdgeVertices; 3 ax_CheckShortCurve.
int st_IsShortAndClosedEdge(AX_ELEMENT* pzEdge, int* pbResult);

#endif
