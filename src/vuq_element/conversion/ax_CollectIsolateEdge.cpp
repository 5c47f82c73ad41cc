#include "vuq_element/conversion/ax_CollectIsolateEdge.h"

#include "vuq_element/conversion/st_CollectIsolated.h"
#include "vuq_list/KliListType.h"

int ax_CollectIsolateEdgeInBody(AX_ELEMENT* pzBody, int* pnEdge, AX_ELEMENT*** ppEdge)
{
    return st_CollectIsolatedInBody("ax_CollectIsolateEdgeInBody", pzBody, AX_LIST_BODY_EDGE, AX_LIST_EDGE_UVC, pnEdge,
                                    ppEdge);
}

int ax_CollectIsolateEdge(int* pnEdge, AX_ELEMENT*** ppEdge)
{
    return st_CollectIsolatedInModel("ax_CollectIsolateEdge", AX_LIST_BODY_EDGE, AX_LIST_EDGE_UVC, pnEdge, ppEdge);
}
