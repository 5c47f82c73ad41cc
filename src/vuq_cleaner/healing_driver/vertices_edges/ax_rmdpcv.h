// Duplicated edges merged: two edges between the same two vertices whose
// curves are duplicates become one, unless the merge would break a loop or
// join two shells. Edge dummy field 1 is the visited mark; it is 0 on every
// edge again afterwards.
#ifndef AX_RMDPCV_H
#define AX_RMDPCV_H

#include "hdr/ax_ElementRecord.h"

// Every edge of the body, then UV curves lying twice in one loop removed
// from the surviving edges. Failures of single edges are logged; the first
// failing listing or mark result is returned.
int ax_RemoveDuplicatedCurveInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model.
int ax_rmdpcv();

// Merges *ppzEdge with the first unvisited duplicate at its start vertex;
// *ppzEdge then holds the surviving edge (the duplicate), the given edge is
// gone. 0; 1 "NULL pointer in edgep"; 2, 3 a null vertex of a neighbour;
// the failing callee's code otherwise.
int ax_MaintainDuplicatedEdge(AX_ELEMENT** ppzEdge);

#endif
