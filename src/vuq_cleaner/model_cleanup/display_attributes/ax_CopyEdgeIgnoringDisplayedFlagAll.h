// Edges copied whatever their curve's display flag; free edges and edges
// used only by a full-boundary face the kernel made are not copied.
#ifndef AX_COPY_EDGE_IGNORING_DISPLAYED_FLAG_ALL_H
#define AX_COPY_EDGE_IGNORING_DISPLAYED_FLAG_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model; the walk's code.
int ax_CopyEdgeIgnoringDisplayedFlagAll();
// The edges of the body over a snapshot taken before the pass (error mode
// 0). 0; 1 null body; else the walk's code.
int ax_CopyEdgeIgnoringDisplayedFlagInBody(AX_ELEMENT* pzBody);

#endif
