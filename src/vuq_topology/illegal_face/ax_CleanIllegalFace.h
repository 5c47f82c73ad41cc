// Cleaning of illegal faces: the wire frame of a face (short edges,
// coincident vertices and edges, edges through vertices, closed edges,
// touching loops), and a service that other modules share: the distinct
// vertices of a set of edges. The element marks it reads are
// KelElementMarkerAttr's.
#ifndef AX_CLEAN_ILLEGAL_FACE_H
#define AX_CLEAN_ILLEGAL_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"

// The start and end vertex of each non-null edge in order, each once. The
// array (from ax_calloc, freed by the caller with ax_free) is handed out
// when ppzVertex is given and a vertex was found, else null; with nEdge 0
// no edge array is needed. 0; 99 for a missing count ("piNumVtx"), a
// missing edge array ("apzEdge") or a failed vertex read (logged).
int ax_CollectVerticesRelatedToEdges(int nEdge, AX_ELEMENT* const* apzEdge, int* pnVertex, AX_ELEMENT*** ppzVertex);

// Cleans the edge and vertex structure of *ppzFace, in this order: short
// edges deleted, vertices within dTol merged (-1: the merge's own
// tolerance), UV curves recomputed, edges broken at the vertices on them,
// identical edges merged. When the numbers of edges, vertices and UV curves
// came out as they were, that is all; otherwise the geometry around each
// loop is adjusted, every non-degenerate edge that the cleaning closed onto
// one vertex is broken at its middle (the halves merged when they
// coincide), and touching loops are joined. *ppzFace becomes null when the
// face vanished (no error). 0; 1 null holder ("NULL poiter"); 2 face id; 3
// tolerances; 4 model tolerance 0; 5, 25 temporary degenerate edges; 11,
// 21, 31, 34, 41, 52 the face's edges; 12 closed-edge ids; 13, 43 UV-curve
// count; 14, 22, 32, 42 vertices of the edges; 15 short-edge deletion; 23
// vertex merging; 24 UV curves; 33 breaking edges at vertices; 37 edge
// merging; 51 geometry adjustment; 53-56 edge data; 57 closed-edge break;
// 58 touching loops (logged and cleared). What was done before a failure
// stays.
int ax_CleanWireFrame2(double dTol, AX_ELEMENT** ppzFace);
// ax_CleanWireFrame2 with the merge's own tolerance.
int ax_CleanWireFrame(AX_ELEMENT** ppzFace);

// Cleans the wire frame of *ppzFace (ax_CleanWireFrame2 at dTol) and
// divides what is left at the vertices its loops pass twice; a face that
// was divided is deleted and its pieces handed out. A face checked free of
// self-intersection beyond level 1, or of create status 3, is left alone.
// *ppzFace becomes null when the face was divided or vanished. *pnFace and
// *pppzFace (optional; ax_calloc, the caller's) the faces the division
// returned: the pieces, or the one face it left. 0; 1 null holder ("NULL
// poiter"); 2 create status; 11 wire-frame cleaning; 12 division; 21 the
// trimmed surface; 22 its surface; 23 its modification; 24 deletion.
int ax_CleanIllegalFaceAtVertex2(double dTol, AX_ELEMENT** ppzFace, int* pnFace, AX_ELEMENT*** pppzFace);
// ax_CleanIllegalFaceAtVertex2 with the merge's own tolerance.
int ax_CleanIllegalFaceAtVertex(AX_ELEMENT** ppzFace, int* pnFace, AX_ELEMENT*** pppzFace);

#endif
