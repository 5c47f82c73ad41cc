// Short edges: whether an edge is short enough to go, and its removal,
// either by joining it with a tangent neighbour or by deleting it and
// merging its two vertices into one.
#ifndef AX_DELETE_ONE_SHORT_EDGE_H
#define AX_DELETE_ONE_SHORT_EDGE_H

#include "hdr/ax_ElementRecord.h"

// What the caller means to do with a short edge; the kind picks the special
// tolerance of the model that may raise the short-edge threshold.
enum AxShortEdgeKind : int {
    AX_SHORT_EDGE_CONNECTING = 0,          // ax_GetTol4ConnectingShortEdge
    AX_SHORT_EDGE_DELETING = 1,            // ax_GetTol4DeletingShortEdge
    AX_SHORT_EDGE_CONNECTING_EXTENDED = 2, // ax_GetTol4ConnectingShortEdgeExtended
};

// *pfShortEdge 1 when the edge is shorter than model tolerance 5 (times the
// safe ratio when that exceeds the underflow tolerance, raised by the
// kind's special tolerance, at least model tolerance 0); *pdLength (may be
// null) the length measured, -1.0 when not measured. A degenerate edge is
// never short; a seam edge only when short against model tolerance 0 too.
// When the deleting tolerance raised the threshold, one vertex must be able
// to take the other's place without leaving a side face. iEndPointMode 0
// measures the end distance between the vertices, else between the curve
// ends; bUseUv3D also judges by the 3D images of the UV curves.
// 0; 1 "NULL pfShortEdge"; 4 ax_GetTol; 2, 3 model tolerances 0 and 5; 11
// the curve; 12 its degenerate flag; 13 the first UV curve; 14 its seam
// flag; 15 the seam pre-test; 23 the combined test; 24 the 3D test.
int ax_CheckShortEdgeForRemoval(AX_ELEMENT* pzEdge, int iEndPointMode, int bUseUv3D, int iKind, int* pfShortEdge,
                                double* pdLength);

// The 3D test and the UV-3D test of every UV curve of the edge against the
// threshold. UV curves that agree decide; UV curves that disagree among
// themselves make the edge short; without UV-3D geometry the 3D test
// decides. *pdLength (may be null) the smallest length measured, 1000000.0
// when none is smaller. iKind is not used. 0; 11 the 3D test or a UV curve
// failed; 99 an exception.
int ax_CheckShortCurveBy3DAndUv3D2(double dThreshold, AX_ELEMENT* pzEdge, int iMode, int iKind, int* pfShortEdge,
                                   double* pdLength);
int ax_CheckShortCurveBy3DAndUv3D(double dThreshold, AX_ELEMENT* pzEdge, int iMode, int iKind, int* pfShortEdge);

// Removes *ppzEdge when it is short (ax_CheckShortEdgeForRemoval with the
// three criteria) or an open edge closing on one vertex with a chord of at
// least 0.4 times its length; an edge marked forbid-change of forbid type 1
// stays. The connecting kind joins the edge with its tangent neighbour at
// the first of its vertices where that works (nothing happens when neither
// works); every other kind deletes the edge and merges its vertices into
// the one that carries more structure. After a removal *ppzEdge is null and
// catalogue messages 144 and 146 are shown; bFit refines the kept vertex
// and fits the edge ends to it; iMergeOption goes to the vertex merge.
// 0 (also when nothing was done); 1 "NULL pointer"; 2 the short-edge test;
// 11 the closing-edge test; 21 the edge's vertices; 31 the keep-vertex
// choice; 32 the removal. *ppzEdge is unchanged on every failure.
int ax_DeleteOneShortEdge2(AX_ELEMENT** ppzEdge, int bFit, int iMergeOption, int iEndPointMode, int bUseUv3D,
                           int iKind);
// The deleting kind without the UV-3D test.
int ax_DeleteOneShortEdge(AX_ELEMENT** ppzEdge, int bFit, int iEndPointMode);

#endif
