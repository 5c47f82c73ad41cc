/*
 * Turns kernel queries on elements into calls that hand back a usable value or raise. A nonzero
 * return code raises, and so does a null body, surface or curve, so callers need no check of their
 * own. ReadBridgeSides supplies the two sequence attributes whose edges ReadSideEdges then lists.
 * Clean-up that runs in a destructor does not raise.
 */
#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"

#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"
#include "vuq_simplify/fillet_removal/sp_IsIsolateEdgeToBeRemoved.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_GetInfoEdgeSequenceAttr.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace spbridge {

std::vector<SideEdge> ReadSideEdges(AX_ELEMENT* pzSide)
{
    int n = 0;
    AX_ELEMENT** apzEdge = nullptr;
    int* aeDir = nullptr;
    const int iRc = ax_GetInfoEdgeSequenceAttr(pzSide, &n, &apzEdge, &aeDir, nullptr);
    // The holders take the arrays before the return code is looked at, so the raise below cannot
    // leak them.
    StAxArrayHolder<AX_ELEMENT*> zEdges(apzEdge);
    StAxArrayHolder<int> zDirs(aeDir);
    if (iRc != 0)
        AX_RAISE("ax_GetInfoEdgeSequenceAttr");
    std::vector<SideEdge> v;
    for (int i = 0; i < n; ++i)
        v.push_back({apzEdge[i], aeDir[i]});
    return v;
}

_AX_BODY* ReadBridgeSides(AX_ELEMENT* pzBridgeFace, AX_ELEMENT* apzSide[2])
{
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzBridgeFace, &pzBody) != 0 || pzBody == nullptr)
        AX_RAISE("ax_GetElementBody");
    // Both slots are null before the query, so neither keeps a caller's old value if it fails.
    apzSide[0] = apzSide[1] = nullptr;
    if (sp_GetInfoBridgeFaceAttr(pzBridgeFace, &apzSide[0], &apzSide[1]) != 0)
        AX_RAISE("sp_GetInfoBridgeFaceAttr");
    return pzBody;
}

int32_t IdOf(AX_ELEMENT* pzElement)
{
    int32_t iId = 0;
    if (ax_getidx(pzElement, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

NF_SURFACE* SurfaceOf(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pz = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    return pz;
}

NW_CURVE* CurveOf(AX_ELEMENT* pzEdge)
{
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    return pz;
}

void DeleteFreeEdgeErrorAttrs(AX_ELEMENT* pzEdge)
{
    int n = 0;
    AX_ELEMENT** apzAttr = nullptr;
    const int iRc = ax_GetElmRelatedAttribute(pzEdge, SP_ATTR_TYPE_FREE_EDGE_ERROR, &n, &apzAttr);
    StAxArrayHolder<AX_ELEMENT*> zHold(apzAttr);
    if (iRc != 0)
        AX_RAISE("ax_GetElmRelatedAttribute");
    for (int i = 0; i < n && apzAttr != nullptr; ++i) {
        // ax_delatr takes the address of a pointer, so it gets a local copy and the held array
        // stays as it was.
        AX_ELEMENT* pzAttr = apzAttr[i];
        (void)ax_delatr(&pzAttr);
    }
}

void FileCloser::Close()
{
    // The member is cleared before fclose, because a stream must not be closed twice: if the raise
    // unwinds the scope, the destructor finds null.
    FILE* pz = p;
    p = nullptr;
    if (pz != nullptr && std::fclose(pz) != 0)
        AX_RAISE("fclose");
}

NewAttribute::~NewAttribute()
{
    // Null after Release or a move, so nothing is deleted then. A failure is only recorded, since
    // raising from a destructor could end the program.
    if (pzAttr != nullptr && ax_delatr(&pzAttr) != 0)
        ax_ErrorClear(acOwner, 0, "ax_delatr", __FILE__, __LINE__);
}

} // namespace spbridge
