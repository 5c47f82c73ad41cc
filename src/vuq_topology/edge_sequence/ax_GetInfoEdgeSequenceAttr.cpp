#include "vuq_topology/edge_sequence/ax_GetInfoEdgeSequenceAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

using mox::KxmPropertyKey;

const char* const NAME = "ax_GetInfoEdgeSequenceAttr";

// The elements related under the key, as B-rep handles of the given type,
// in relation order; an element that cannot be converted is logged and
// passed over. False when the key holds nothing.
bool st_ReadElements(mox::KxmAttribute* pzAttr, const std::string& strKey, int iType,
                     std::vector<AX_ELEMENT*>* pvOut)
{
    int nElem = 0;
    mox::KxmElement** apzElem = nullptr;
    const int iRc = q3_GetAttributeElementProperty(pzAttr, strKey.c_str(), &nElem, &apzElem);
    if (iRc < 0)
        return false;
    StAxArrayHolder<mox::KxmElement*> zHold(apzElem);
    if (iRc > 0)
        AX_RAISE("q3_GetAttributeElementProperty");
    for (int i = 0; i < nElem; ++i) {
        AX_ELEMENT* pzHandle = nullptr;
        if (q3_GetElementQox2Element(apzElem[i], &pzHandle) != 0 || pzHandle == nullptr) {
            ax_ErrorClear(NAME, 0, "q3_GetElementQox2Element", __FILE__, __LINE__);
            continue;
        }
        char cType = 0;
        if (ax_GetElementType(pzHandle, &cType) != 0) {
            ax_ErrorClear(NAME, 0, "ax_GetElementType", __FILE__, __LINE__);
            continue;
        }
        if (static_cast<unsigned char>(cType) == iType)
            pvOut->push_back(pzHandle);
    }
    return true;
}

// An entry holds several edges when an edit broke its edge after the chain
// was stored: the pieces are put in the order the chain runs through them,
// along the edge from its start and the other way round where the chain
// runs against it (as a sequence's own break puts them). Pieces that do
// not make one run keep the order they are listed in, which is the edge's.
void st_PutInChainOrder(int eDir, std::vector<AX_ELEMENT*>* pvEdge)
{
    const size_t n = pvEdge->size();
    if (n < 2)
        return;
    std::vector<AX_ELEMENT*> vStart(n), vEnd(n);
    for (size_t i = 0; i < n; ++i)
        if (ax_GetEdgeVertices((*pvEdge)[i], &vStart[i], &vEnd[i]) != 0)
            AX_RAISE("ax_GetEdgeVertices");
    // The run starts where no other piece ends; a closed edge's run at the
    // piece listed first.
    size_t iFirst = 0;
    for (size_t i = 0; i < n; ++i)
        if (std::find(vEnd.begin(), vEnd.end(), vStart[i]) == vEnd.end()) {
            iFirst = i;
            break;
        }
    std::vector<size_t> vOrder = {iFirst};
    std::vector<bool> vUsed(n, false);
    vUsed[iFirst] = true;
    while (vOrder.size() < n) {
        size_t iNext = n;
        for (size_t i = 0; i < n && iNext == n; ++i)
            if (!vUsed[i] && vStart[i] == vEnd[vOrder.back()])
                iNext = i;
        if (iNext == n)
            break;
        vUsed[iNext] = true;
        vOrder.push_back(iNext);
    }
    if (vOrder.size() == n) {
        std::vector<AX_ELEMENT*> v;
        for (size_t i : vOrder)
            v.push_back((*pvEdge)[i]);
        pvEdge->swap(v);
    }
    if (eDir == -1)
        std::reverse(pvEdge->begin(), pvEdge->end());
}

// A copy of the list in a new ax_calloc array, when asked for.
template <class T>
void st_Fill(const std::vector<T>& v, bool bWanted, KutAutoPtr<T>* pzOut)
{
    if (!bWanted)
        return;
    pzOut->Allocate(v.size());
    std::copy(v.begin(), v.end(), pzOut->Get());
}

} // namespace

int ax_GetInfoEdgeSequenceAttr(AX_ELEMENT* pzEdgeSequence, int* pnEdge, AX_ELEMENT*** papzEdge, int** paeDir,
                               AX_ELEMENT*** papzRelFace)
{
    // Cleared before anything can fail, so a failure hands out nothing.
    if (pnEdge != nullptr)
        *pnEdge = 0;
    if (papzEdge != nullptr)
        *papzEdge = nullptr;
    if (paeDir != nullptr)
        *paeDir = nullptr;
    if (papzRelFace != nullptr)
        *papzRelFace = nullptr;
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        AX_CHECK(pzEdgeSequence != 0);
        AX_CHECK(pnEdge != 0);
        int eActualType = 0;
        if (ax_GetAttrType(pzEdgeSequence, &eActualType) != 0)
            AX_RAISE("ax_GetAttrType");
        AX_CHECK(AX_EDGE_SEQUENCE == eActualType);
        mox::KxmAttribute* pzAttr = nullptr;
        if (q3_GetAttributeQox3Attribute(pzEdgeSequence, &pzAttr) != 0 || pzAttr == nullptr)
            AX_RAISE("q3_GetAttributeQox3Attribute");

        const KxmPropertyKey zEdgeKey("$Edge");
        const KxmPropertyKey zFaceKey("$RelFace");
        int nStored = 0;
        const int iRcN = q3_GetElementIntegerProperty(pzAttr, zEdgeKey.GetArraySizeKey().GetText().c_str(), &nStored);
        if (iRcN < 0 || nStored < 0)
            nStored = 0;
        else if (iRcN > 0)
            AX_RAISE("q3_GetElementIntegerProperty");

        std::vector<AX_ELEMENT*> vEdge, vFace;
        std::vector<int> vDir;
        for (int i = 0; i < nStored; ++i) {
            const KxmPropertyKey zEntry = zEdgeKey.GetArrayElementKey(static_cast<uint64_t>(i));
            std::vector<AX_ELEMENT*> vEntryEdge;
            if (!st_ReadElements(pzAttr, zEntry.GetChildKey("Brep").GetText(), AX_TYPE_EDGE, &vEntryEdge))
                continue;
            int eDir = 0;
            const int iRcDir = q3_GetElementIntegerProperty(pzAttr, zEntry.GetChildKey("Dir").GetText().c_str(), &eDir);
            if (iRcDir < 0)
                AX_RAISE("direction is not set.");
            if (iRcDir > 0)
                AX_RAISE("q3_GetElementIntegerProperty");
            st_PutInChainOrder(eDir, &vEntryEdge);
            std::vector<AX_ELEMENT*> vEntryFace;
            st_ReadElements(pzAttr, zFaceKey.GetArrayElementKey(static_cast<uint64_t>(i)).GetText(), AX_TYPE_FACE,
                            &vEntryFace);
            for (AX_ELEMENT* pzEdge : vEntryEdge) {
                int nAdjacent = 0;
                AX_ELEMENT** apzAdjacent = nullptr;
                const int iRcFace = ax_GetEdgeAllFace(pzEdge, &nAdjacent, &apzAdjacent);
                StAxArrayHolder<AX_ELEMENT*> zHold(apzAdjacent);
                if (iRcFace != 0)
                    AX_RAISE("ax_GetEdgeAllFace");
                AX_ELEMENT* pzRelated = nullptr;
                for (AX_ELEMENT* pzFace : vEntryFace)
                    if (std::find(apzAdjacent, apzAdjacent + nAdjacent, pzFace) != apzAdjacent + nAdjacent) {
                        pzRelated = pzFace;
                        break;
                    }
                vEdge.push_back(pzEdge);
                vDir.push_back(eDir);
                vFace.push_back(pzRelated);
            }
        }
        // All or nothing: the arrays are handed out only once all are made.
        KutAutoPtr<AX_ELEMENT*> zEdgeOut;
        KutAutoPtr<int> zDirOut;
        KutAutoPtr<AX_ELEMENT*> zFaceOut;
        st_Fill(vEdge, papzEdge != nullptr, &zEdgeOut);
        st_Fill(vDir, paeDir != nullptr, &zDirOut);
        st_Fill(vFace, papzRelFace != nullptr, &zFaceOut);
        *pnEdge = static_cast<int>(vEdge.size());
        if (papzEdge != nullptr)
            *papzEdge = zEdgeOut.Detach();
        if (paeDir != nullptr)
            *paeDir = zDirOut.Detach();
        if (papzRelFace != nullptr)
            *papzRelFace = zFaceOut.Detach();
        return 0;
    });
}
