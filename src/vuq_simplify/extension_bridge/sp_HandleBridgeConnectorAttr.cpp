/*
 * Creates, reads, resets and prints the attribute that ties a set of edges together as a bridge
 * connector. The edge list is stored only as the attribute's related elements, so reading goes
 * through st_ConnectorEdges, which checks the attribute type and the type of each element before
 * any caller sees an edge. The printed block is the form that sp_ReadBridgeFaceInfo parses back.
 */
#include "vuq_simplify/extension_bridge/sp_HandleBridgeConnectorAttr.h"

#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_utility/KutAutoPtr.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <algorithm>
#include <cinttypes>
#include <vector>

namespace {

// The connector's edges; every related element must be one.
std::vector<AX_ELEMENT*> st_ConnectorEdges(AX_ELEMENT* pzBridgeConnector)
{
    KXU_ASSERT(pzBridgeConnector != 0);
    int eActualType = 0;
    if (ax_GetAttrType(pzBridgeConnector, &eActualType) != 0)
        AX_RAISE("ax_GetAttrType");
    // An attribute of another type could also have related edges, so the type is checked before
    // they are read as a connector's.
    KXU_ASSERT(AX_SP_BRIDGE_CONNECTOR == eActualType);
    int n = 0;
    char* peElemType = nullptr;
    AX_ELEMENT** apzElem = nullptr;
    const int iRc = ax_GetAttrRelatedElement(pzBridgeConnector, &n, &peElemType, &apzElem);
    // Both arrays go into holders before the return code is looked at, so the raise below does not
    // leave them unowned.
    StAxArrayHolder<char> zTypes(peElemType);
    StAxArrayHolder<AX_ELEMENT*> zElems(apzElem);
    if (iRc != 0)
        AX_RAISE("ax_GetAttrRelatedElement");
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < n; ++i) {
        // The arrays are checked inside the loop because they may be null when there are no
        // related elements.
        KXU_ASSERT(peElemType != nullptr && apzElem != nullptr);
        KXU_ASSERT(peElemType[i] == AX_TYPE_EDGE);
        v.push_back(apzElem[i]);
    }
    return v;
}

} // namespace

int sp_CreateBridgeConnectorAttr(AX_ELEMENT* pzOwner, int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "sp_CreateBridgeConnectorAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzOwner != 0);
        KXU_ASSERT(nEdge >= 0);
        if (nEdge > 0)
            KXU_ASSERT(apzEdge != 0);
        int iMaxId = 0;
        // The new id is one above the highest attribute id of the owner: a highest id of 7 gives
        // 8.
        if (ax_MaxAttrIdBody(pzOwner, &iMaxId) != 0)
            AX_RAISE("ax_MaxAttrIdBody");
        spbridge::NewAttribute zNew(acName);
        if (ax_CreateAttribute(iMaxId + 1, AX_SP_BRIDGE_CONNECTOR, pzOwner, &zNew.pzAttr) != 0 ||
            zNew.pzAttr == nullptr)
            AX_RAISE("ax_CreateAttribute");
        for (int i = 0; i < nEdge; ++i) {
            // An edge given twice is attached once.
            const int iRc = ax_AttachAttribute(apzEdge[i], zNew.pzAttr);
            if (iRc != 0 && iRc != AX_ATTACH_ALREADY)
                AX_RAISE("ax_AttachAttribute");
        }
        // Release comes after the last attachment; until then zNew still holds the attribute, so a
        // raise in the loop does not leave a half-attached connector.
        AX_ELEMENT* const pzAttr = zNew.Release();
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        return 0;
    });
}

int sp_GetInfoBridgeConnectorAttr(AX_ELEMENT* pzBridgeConnector, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    return KXU_GUARD_RC("sp_GetInfoBridgeConnectorAttr", 99, [&] {
        KXU_ASSERT(pzBridgeConnector != 0);
        KXU_ASSERT(pnEdge != 0);
        *pnEdge = 0;
        // The outputs are reset before the connector is read, so a failed read leaves a count of 0
        // and a null array.
        if (papzEdge != nullptr)
            *papzEdge = nullptr;
        const std::vector<AX_ELEMENT*> v = st_ConnectorEdges(pzBridgeConnector);
        // A connector without edges gives a count of 0 and a null array, not an empty allocation.
        // A filled array passes to the caller at Detach.
        if (papzEdge != nullptr && !v.empty()) {
            KutAutoPtr<AX_ELEMENT*> zOut(v.size());
            std::copy(v.begin(), v.end(), zOut.Get());
            *papzEdge = zOut.Detach();
        }
        *pnEdge = static_cast<int>(v.size());
        return 0;
    });
}

int sp_ResetFreeEdgeAttrForBridgeConnector(AX_ELEMENT* pzBridgeConnector)
{
    return KXU_GUARD_RC("sp_ResetFreeEdgeAttrForBridgeConnector", 99, [&] {
        KXU_ASSERT(pzBridgeConnector != 0);
        for (AX_ELEMENT* pzEdge : st_ConnectorEdges(pzBridgeConnector))
            spbridge::DeleteFreeEdgeErrorAttrs(pzEdge);
        return 0;
    });
}

void st_PrintBridgeConnectorInfo(AX_ELEMENT* pzBridgeConnector, const char* acFile)
{
    KXU_GUARD("st_PrintBridgeConnectorInfo", [&] {
        // The edges are read before the file is opened, so a connector that cannot be read adds
        // nothing to it.
        const std::vector<AX_ELEMENT*> vEdge = st_ConnectorEdges(pzBridgeConnector);
        spbridge::FileCloser zFile{mog_fopen(acFile, "a")};
        if (zFile.p == nullptr)
            AX_RAISE("ax_fopen");
        // Edges with ids 12 and 15 give three lines: the tag, 12 and 15. The reader expects
        // exactly one number on each line below this tag.
        if (mog_fprintf(zFile.p, "SP_CONNECTOR\n") < 0)
            AX_RAISE("mog_fprintf");
        for (AX_ELEMENT* pzEdge : vEdge)
            if (mog_fprintf(zFile.p, "%" PRId32 "\n", spbridge::IdOf(pzEdge)) < 0)
                AX_RAISE("mog_fprintf");
        zFile.Close();
    });
}
