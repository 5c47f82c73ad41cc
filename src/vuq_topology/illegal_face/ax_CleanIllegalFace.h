// Services of the illegal-face cleaning that other modules share: the
// distinct vertices of a set of edges, and whether an element carries a
// mark attribute of a type.
#ifndef AX_CLEAN_ILLEGAL_FACE_H
#define AX_CLEAN_ILLEGAL_FACE_H

#include "hdr/ax_ElementRecord.h"

// The start and end vertex of each non-null edge in order, each once. The
// array (from ax_calloc, freed by the caller with ax_free) is handed out
// when ppzVertex is given and a vertex was found, else null; with nEdge 0
// no edge array is needed. 0; 99 for a missing count ("piNumVtx"), a
// missing edge array ("apzEdge") or a failed vertex read (logged).
int ax_CollectVerticesRelatedToEdges(int nEdge, AX_ELEMENT* const* apzEdge, int* pnVertex, AX_ELEMENT*** ppzVertex);

class KelElementMarkerAttr {
public:
    // True when the element has at least one related attribute of the
    // type. Throws KxuRuntimeError when the attributes cannot be read.
    static bool IsMarkedElement(AX_ELEMENT* pzElement, int iAttrType);
};

#endif
