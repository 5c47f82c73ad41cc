// Marks the body's free edges as fillet work edges.
#ifndef ST_MARKALLFREEEDGEASWORKEDGE_H
#define ST_MARKALLFREEEDGEASWORKEDGE_H

#include "hdr/ax_ElementRecord.h"

// Every edge with exactly one face that is not an element of pzKeepFree
// (may be null) is marked for the work-edge filling; a failing mark is
// logged. 0; 99 for a null body or when a list cannot be read (logged).
int st_MarkAllFreeEdgeAsWorkEdge(_AX_BODY* pzBody, AX_ELEMENT* pzKeepFree);

#endif
