/*
 * Steps from a vertex-edge use to its vertex, which is its parent in that list, and to its
 * neighbours; the list functions' codes pass unchanged.
 */
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

int ax_GetVxeVertex(AX_ELEMENT* pzVxe, AX_ELEMENT** ppzVertex)
{
    return ax_GetParentElement(pzVxe, AX_LIST_VERTEX_VXE, ppzVertex);
}

int ax_GetVxeNext(AX_ELEMENT* pzVxe, AX_ELEMENT** ppzNext)
{
    return ax_GetNextElement(pzVxe, AX_LIST_VERTEX_VXE, ppzNext);
}

int ax_GetVxePrev(AX_ELEMENT* pzVxe, AX_ELEMENT** ppzPrev)
{
    return ax_GetPrevElement(pzVxe, AX_LIST_VERTEX_VXE, ppzPrev);
}
