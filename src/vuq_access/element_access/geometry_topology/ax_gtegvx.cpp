/*
 * Finds the distinct edges at a vertex by walking its vertex-edge uses and asking each for its
 * edge. Local holders keep the use list and the edge array during the walk. The outputs are
 * written only after the last use has been read, so a failing callee leaves them untouched.
 */
#include "vuq_access/element_access/geometry_topology/ax_gtegvx.h"

#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>

int ax_gtegvx(AX_ELEMENT* pzVertex, int* pnEdge, AX_ELEMENT*** pppzEdge)
{
    const char* acName = "ax_gtegvx";
    if (pzVertex == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (pnEdge == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    int nVxe = 0;
    st_access::ElementArray zVxe;
    if (const int iRc = ax_GetAllElement(pzVertex, AX_LIST_VERTEX_VXE, &nVxe, zVxe.Address()))
        return ax_Fail(acName, iRc, "ax_GetAllElement");
    if (nVxe == 0) {
        *pnEdge = 0;
        if (pppzEdge != nullptr)
            *pppzEdge = nullptr;
        return 0;
    }
    st_access::ElementArray zEdge;
    void* pv = nullptr;
    // There can't be more distinct edges than uses, so one slot per use is enough and the array
    // never grows.
    if (const int iRc = ax_calloc(static_cast<size_t>(nVxe), sizeof(AX_ELEMENT*), &pv))
        return ax_Fail(acName, iRc, "ax_calloc");
    AX_ELEMENT** apzEdge = static_cast<AX_ELEMENT**>(pv);
    *zEdge.Address() = apzEdge;
    int nEdge = 0;
    for (int i = 0; i < nVxe; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (const int iRc = ax_GetVxeEdge(zVxe.At(i), &pzEdge))
            return ax_Fail(acName, iRc, "ax_GetVxeEdge");
        // An edge may meet the vertex with both ends: uses with edges A, B, A give A, B and a
        // count of 2.
        if (std::find(apzEdge, apzEdge + nEdge, pzEdge) == apzEdge + nEdge)
            apzEdge[nEdge++] = pzEdge;
    }
    *pnEdge = nEdge;
    if (pppzEdge != nullptr)
        *pppzEdge = zEdge.Detach();
    return 0;
}
