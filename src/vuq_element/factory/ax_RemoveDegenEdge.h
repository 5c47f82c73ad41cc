// Removing the degenerate UV curves of a face: a degenerate UV curve whose
// edge has no other use goes with its edge; otherwise only the UV curve
// goes, and its loop stays even when emptied. What was removed before a
// failure stays removed.
#ifndef AX_REMOVE_DEGEN_EDGE_H
#define AX_REMOVE_DEGEN_EDGE_H

#include "hdr/ax_ElementRecord.h"

// 0; the failing step's code: 11 the degeneracy test, 12 the edge, 13 the
// count of its UV curves or the UV curve's deletion, 14 the edge's
// deletion; 99 a walk that could not run.
int ax_RemoveDegenEdgeInFace(AX_ELEMENT* pzFace);
// One UV curve: when degenerate it is deleted, with its edge when that has
// no other UV curve. 0, or 11 to 14 as above.
int st_RemoveDegenerateEdge(AX_ELEMENT* pzUvc);

#endif
