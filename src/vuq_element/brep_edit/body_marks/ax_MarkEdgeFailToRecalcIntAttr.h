// The failed-intersection mark of a uv-curve: an attribute of type 1000055,
// owned by the edge's body, related to exactly the uv-curve's edge and
// face. It records that the intersection of the edge's faces could not be
// recalculated for that uv-curve.
#ifndef AX_MARK_EDGE_FAIL_TO_RECALC_INT_ATTR_H
#define AX_MARK_EDGE_FAIL_TO_RECALC_INT_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_FAIL_TO_RECALC_INT_ATTR = 1000055 };

// *pbMarked 1 when the uv-curve's edge and face carry the mark. 0; 1 null
// uv-curve or output; 2 the search failed (a mark related to other than
// two elements among the causes: "internal error").
int ax_IsMarkUvcFailToRecalcIntAttr(AX_ELEMENT* pzUvc, int* pbMarked);
// Creates the mark when it is missing, with the largest attribute id of the
// body plus one; ppzAttr (may be null) gets a new mark only. A failure
// after the creation deletes the new mark again. 0; 1 null uv-curve; 2 the
// test; 3 body; 11 largest id; 12 creation; 13 edge; 14 attaching to the
// edge; 15 face; 16 attaching to the face.
int ax_MarkEdgeFailToRecalcIntAttr(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzAttr);
// Deletes the mark when there is one (a uv-curve of a loop without face,
// a temporary loop, has none). 0; 1 null uv-curve; 2 the search; 11
// the deletion.
int ax_DeleteUvcFailToRecalcIntAttr(AX_ELEMENT* pzUvc);

#endif
