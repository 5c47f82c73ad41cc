// Check items on the use of edges by faces: 102 "Free Edge" (an edge of one
// UV curve), 103 "Over-Used Edge" (three or more UV curves) and 104
// "Inconsistent Edge In Loop" (a UV curve whose end vertex is not the start
// vertex of the next non-degenerate one). The edges that became free after
// the check ran: ck_CheckEdgeFreeCreated.h.
//
// Element tests: *pbFound (may be null where stated) is 1 when a record was
// made. Categories: the walk's result (99 interrupted), a failing element
// logged and passed over. Log writers: 0; 1 null stream ("NULL file
// pointer"); 11 the record cannot be read; 12 an id; the form of the line
// by the WriteIdentification flag (0 the catalogue's message when its
// conversions are those of the built-in text, 1 ids and identifications, 2
// identifications).
#ifndef CK_CHECK_EDGE_FREE_H
#define CK_CHECK_EDGE_FREE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// 102: a non-degenerate edge with exactly one UV curve. 0; 1
// ck_ElementMustBeChecked; 11 the UV curves; 13 the record; 91 the curve
// element; 92 its degenerate flag.
int ck_CheckEdgeFree(AX_ELEMENT* pzEdge, int* pbFound);
// Every edge of the body checked; each free edge gets a check-102 record.
int ck_CheckEdgeFreeInBody(AX_ELEMENT* pzBody);
int ck_WriteLogEdgeFree(AX_ELEMENT* pzAttr, FILE* pzLog);

// 103: a non-degenerate edge with three or more UV curves. With the id's
// switch at 2 the edge is recorded only when one of its faces is in no
// shell or in an open shell (otherwise 0 with *pbFound untouched). An
// edge whose curve or degenerate flag cannot be read is passed over (0,
// logged). 0; 1 ck_ElementMustBeChecked; 11 the UV curves; 13 the record;
// 21 a face; 22 its shells; 23 a shell's closed flag.
int ck_CheckEdgeManyFaces(AX_ELEMENT* pzEdge, int* pbFound);
int ck_CheckEdgeManyFacesInBody(AX_ELEMENT* pzBody);
// The edge's faces follow, one by one (form 1 on a line of their own; form
// 2 names only their number). 15 the UV curves; 21 a loop; 22 its face;
// 23 the face's id.
int ck_WriteLogEdgeManyFaces(AX_ELEMENT* pzAttr, FILE* pzLog);

// 104, one UV curve: the end vertex of its edge along the loop against the
// start vertex of the next non-degenerate UV curve's edge; a direction flag
// other than 1 and -1 gives no verdict (0, *pbFound untouched). 0; 1 the
// edge; 2 ck_ElementMustBeChecked; 11 the next UV curve; 13 the record; 23,
// 24 the edges; 31 a direction flag; 33 a vertex.
int ck_CheckEdgeBadDir(AX_ELEMENT* pzUvc, int* pbFound);
// 104 round one loop: *pbFound (required) 1 when any UV curve was recorded.
// 0; 1 null pbFound ("NULL pointer"); 2 ck_ElementMustBeChecked; 11 the
// first non-degenerate UV curve; 12 "loop with no edge"; 16 a UV curve's
// test (the loop ends there).
int st_CheckEdgeBadDor(AX_ELEMENT* pzLoop, int* pbFound);
// Every loop of every face of the body.
int ck_CheckEdgeBadDirInBody(AX_ELEMENT* pzBody);
// Form 2 adds the point at the middle of the edge's curve. 12 the loop's
// face; 13 its id; 20 tolerances; 21 the edge's curve; 22 its range; 31 an
// edge id.
int ck_WriteLogEdgeBadDir(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
