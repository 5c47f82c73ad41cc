// Free edges and their vertices marked as forbidden to change, so that
// later repair steps leave them where they are.
#ifndef AX_CONSTRAIN_FREE_EDGES_ALL_H
#define AX_CONSTRAIN_FREE_EDGES_ALL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The constraint modes (the value of switch 321 CONSTRAIN_FREE_EDGES): 0
// or below nothing, 2 only the free edges that were not free originally,
// any other positive value every free edge.
enum : int { AX_CONSTRAIN_FREE_EDGE_NOT_ORIGINAL = 2 };

// The user attribute of a body that names an edge free from the start.
extern const char* const AX_FREE_EDGE_ORG_ATTR;  // "QRV_FREE_EDGE_ORG"

// Every loaded body of the current model: 0, or the walk's own code.
int ax_ConstrainFreeEdgesAll(int iMode);
// Every edge of the body (error mode 0, progress 0 to 100): 0, or the
// walk's own code; 1 for a body that cannot be made current.
int ax_ConstrainFreeEdgesInBody(AX_ELEMENT* pzBody, int iMode);

// One edge; lData points to the mode (an int). An edge with exactly one
// uv-curve is marked (edge and both vertices, forbid type 0) as the mode
// asks. 0, the marking's code, or 99 (logged; also for a null mode).
int st_CheckOneEdge(AX_ELEMENT* pzEdge, int64_t lData);
// *pbOriginalFree 1 when the edge's body holds the user attribute
// "QRV_FREE_EDGE_ORG" related to the edge. 0; 99 (logged).
int st_IsOriginalFreeEdge(AX_ELEMENT* pzEdge, int* pbOriginalFree);

#endif
