// The distinct edges at a vertex.
#ifndef AX_GTEGVX_H
#define AX_GTEGVX_H

#include "hdr/ax_ElementRecord.h"

// The edge of each vertex-edge use, each edge once, in the order of its
// first use; an array from ax_calloc when asked (null without uses). 1 null
// vertex, 2 null count; callee codes passed on (nothing handed out).
int ax_gtegvx(AX_ELEMENT* pzVertex, int* pnEdge, AX_ELEMENT*** pppzEdge);

#endif
