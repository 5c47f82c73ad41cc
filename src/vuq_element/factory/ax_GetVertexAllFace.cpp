#include "vuq_element/factory/ax_GetVertexAllFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/factory/st_ElementSet.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

enum : int {
    AX_VTX_LINK_NULL_OUTPUT = 1,
    AX_VTX_LINK_BAD_KIND = 2,
    AX_VTX_LINK_USES = 11,
    AX_VTX_LINK_EDGE = 12,
    AX_VTX_LINK_UVCS = 13,
    AX_VTX_LINK_ELEMENT = 14,
    AX_VTX_LINK_NO_MEMORY = 31,
};

enum : int { ST_LINK_FACE = 0, ST_LINK_LOOP = 1 };

int st_GetVertexLinkedElm(const char* acName, AX_ELEMENT* pzVertex, int iKind, int* pnElm, AX_ELEMENT*** pppzElm)
{
    if (pnElm == nullptr)
        return ax_Fail(acName, AX_VTX_LINK_NULL_OUTPUT, "NULL pointer");
    if (iKind != ST_LINK_FACE && iKind != ST_LINK_LOOP)
        return ax_Fail(acName, AX_VTX_LINK_BAD_KIND, "invalid input (iFlag)");
    *pnElm = 0;
    st_ElementArray zUses;
    if (ax_GetVertexAllVxe(pzVertex, zUses.Count(), zUses.Out()) != 0)
        return ax_Fail(acName, AX_VTX_LINK_USES, "ax_GetVertexAllVxe");
    st_ElementSet zLinked;
    for (int i = 0; i < zUses.Size(); ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetVxeEdge(zUses[i], &pzEdge) != 0)
            return ax_Fail(acName, AX_VTX_LINK_EDGE, "ax_GetVxeEdge");
        if (pzEdge == nullptr)
            continue;
        st_ElementArray zUvcs;
        if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, zUvcs.Count(), zUvcs.Out()) != 0)
            return ax_Fail(acName, AX_VTX_LINK_UVCS, "ax_GetAllElement");
        for (int j = 0; j < zUvcs.Size(); ++j) {
            AX_ELEMENT* pzLinked = nullptr;
            if (iKind == ST_LINK_FACE) {
                AX_ELEMENT* pzLoop = nullptr;
                if (ax_GetUvcLoop(zUvcs[j], &pzLoop) != 0)
                    return ax_Fail(acName, AX_VTX_LINK_ELEMENT, "ax_GetUvcLoop");
                // A uv-curve outside any loop has no face.
                if (pzLoop != nullptr && ax_GetUvcFace(zUvcs[j], &pzLinked) != 0)
                    return ax_Fail(acName, AX_VTX_LINK_ELEMENT, "ax_GetUvcFace");
            } else if (ax_GetUvcLoop(zUvcs[j], &pzLinked) != 0) {
                return ax_Fail(acName, AX_VTX_LINK_ELEMENT, "ax_GetUvcLoop");
            }
            if (pzLinked != nullptr)
                zLinked.Add(pzLinked);
        }
    }
    if (!zLinked.HandOut(pppzElm))
        return ax_Fail(acName, AX_VTX_LINK_NO_MEMORY, "ax_realloc");
    *pnElm = zLinked.Size();
    return 0;
}

} // namespace

int ax_GetVertexAllFace(AX_ELEMENT* pzVertex, int* pnFace, AX_ELEMENT*** pppzFace)
{
    return st_GetVertexLinkedElm("ax_GetVertexAllFace", pzVertex, ST_LINK_FACE, pnFace, pppzFace);
}

int ax_GetVertexAllLoop(AX_ELEMENT* pzVertex, int* pnLoop, AX_ELEMENT*** pppzLoop)
{
    return st_GetVertexLinkedElm("ax_GetVertexAllLoop", pzVertex, ST_LINK_LOOP, pnLoop, pppzLoop);
}
