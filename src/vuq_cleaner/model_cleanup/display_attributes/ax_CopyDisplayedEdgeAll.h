// Edges whose curves are shown copied, so that the shown curve survives
// as an element of its own: free edges and edges used only by a
// full-boundary face the kernel made are not copied.
#ifndef AX_COPY_DISPLAYED_EDGE_ALL_H
#define AX_COPY_DISPLAYED_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model; the walk's code.
int ax_CopyDisplayedEdgeAll();
// The edges of the body whose curve's display flag is 1, over a snapshot
// taken before the pass (error mode 0). 0; 1 null body; else the walk's.
int ax_CopyDisplayedEdgeInBody(AX_ELEMENT* pzBody);
// One edge; bIgnoreDisplayed copies it whatever its display flag. 0; 11
// the curve; 12 its display flag; 13 the UV curves; 21 to 24 the face of
// the only UV curve; 21 the copy.
int st_CopyEdgeCond(AX_ELEMENT* pzEdge, int bIgnoreDisplayed);

#endif
