#include "vuq_element/conversion/ax_CollectIsolateVertex.h"

#include "vuq_element/conversion/st_CollectIsolated.h"
#include "vuq_list/KliListType.h"

int ax_CollectIsolateVertexInBody(AX_ELEMENT* pzBody, int* pnVertex, AX_ELEMENT*** ppVertex)
{
    return st_CollectIsolatedInBody("ax_CollectIsolateVertexInBody", pzBody, AX_LIST_BODY_VERTEX, AX_LIST_VERTEX_VXE,
                                    pnVertex, ppVertex);
}

int ax_CollectIsolateVertex(int* pnVertex, AX_ELEMENT*** ppVertex)
{
    return st_CollectIsolatedInModel("ax_CollectIsolateVertex", AX_LIST_BODY_VERTEX, AX_LIST_VERTEX_VXE, pnVertex, ppVertex);
}
