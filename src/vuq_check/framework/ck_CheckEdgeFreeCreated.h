// Free edges that an operation has just made: an edge that now has exactly
// one UV curve and no check-102 record yet is recorded or marked.
#ifndef CK_CHECK_EDGE_FREE_CREATED_H
#define CK_CHECK_EDGE_FREE_CREATED_H

#include "hdr/ax_ElementRecord.h"

// What is done with a new free edge.
enum : int {
    CK_FREE_CREATED_DETECT = 0,
    CK_FREE_CREATED_RECORD = 1,  // a check-102 record
    CK_FREE_CREATED_MARK = 2,    // marked free by extraction
};

// *pbFound (may be null) 1 for a new free edge; a degenerate edge, one with
// a check-102 record and one with no or several UV curves are passed over.
// 0; 10 the curve element; 11 its degenerate flag; 20 the edge's records;
// 30 its UV curves; 41 the record; 42 the mark.
int ck_CheckEdgeFreeCreated(AX_ELEMENT* pzEdge, int iMode, int* pbFound);
// Every edge of the body (progress 0 to 100; a failing edge is logged and
// the walk goes on). The walk's code.
int ck_CheckEdgeFreeCreatedInBody(AX_ELEMENT* pzBody, int iMode);

#endif
