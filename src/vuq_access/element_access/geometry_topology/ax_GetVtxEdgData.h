// The neighbours of a vertex-edge use in its vertex's list (list type 0);
// the use's own fields are read in vuq_list/ax_VertexEdgeUse.h.
#ifndef AX_GET_VTX_EDG_DATA_H
#define AX_GET_VTX_EDG_DATA_H

#include "hdr/ax_ElementRecord.h"

// The vertex of the use and the neighbours around it.
int ax_GetVxeVertex(AX_ELEMENT* pzVxe, AX_ELEMENT** ppzVertex);
int ax_GetVxeNext(AX_ELEMENT* pzVxe, AX_ELEMENT** ppzNext);
int ax_GetVxePrev(AX_ELEMENT* pzVxe, AX_ELEMENT** ppzPrev);

#endif
