/*
 * Stores an extending face's SSI edges and trimming edges as element lists of one attribute and
 * reads them back. An edge handle is converted to a model element on the way in and back to a
 * handle on the way out. A trimming edge's direction is not stored as a value: it follows from
 * which of two lists holds the edge. The attribute has to be created first, since the other
 * functions that take it work on its existing lists.
 */
#include "vuq_topology/face_extension/extending_face/ax_HandleExtendFaceTrimInfoAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

// Reading, inserting and removing go by these exact strings, so lists stored under one spelling
// are not found under another.
const char* const AX_KEY_SSI_EDGE = "$SSIEdge";
const char* const AX_KEY_TRIMMING_EDGE_FORWARD = "$TrimmingEdgeForward";
const char* const AX_KEY_TRIMMING_EDGE_AGAINST = "$TrimmingEdgeAgainst";
const char* const AX_KEY_EXTEND_DISTANCE_ARRAY = "$ExtendDistanceArray";

namespace {

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmSmartPtr;

// A missing model attribute raises here, so callers can use the result without a null test.
KxmAttribute* st_Qox3Of(AX_ELEMENT* pzAttr)
{
    KxmAttribute* pzQox3 = nullptr;
    if (q3_GetAttributeQox3Attribute(pzAttr, &pzQox3) != 0)
        AX_RAISE("q3_GetAttributeQox3Attribute");
    AX_CHECK(pzQox3 != nullptr);
    return pzQox3;
}

// The legacy handles of the key's related elements, in stored order.
std::vector<AX_ELEMENT*> st_ReadKey(KxmAttribute* pzQox3, const char* acKey)
{
    // One element without a handle fails the whole read, so a caller does not get a shortened
    // list.
    int32_t nElem = 0;
    std::vector<KxmSmartPtr<KxmElement>> vzElem;
    pzQox3->GetElementPropertyAsElement(acKey, &nElem, &vzElem);
    std::vector<AX_ELEMENT*> vpz;
    vpz.reserve(vzElem.size());
    for (const KxmSmartPtr<KxmElement>& pzElem : vzElem) {
        AX_ELEMENT* pzHandle = nullptr;
        if (q3_GetElementQox2Element(pzElem.Get(), &pzHandle) != 0 || pzHandle == nullptr)
            AX_RAISE("q3_GetElementQox2Element");
        vpz.push_back(pzHandle);
    }
    return vpz;
}

void st_Insert(KxmAttribute* pzQox3, const char* acKey, AX_ELEMENT* pzEdge)
{
    // The element is checked before the insert, so a failed conversion adds nothing to the list.
    const KxmSmartPtr<KxmElement> pzElem = vuq::KacElementCast::GetElementForAttrUse(pzEdge, true);
    AX_CHECK(!pzElem.IsNull());
    pzQox3->InsertElementProperty(acKey, pzElem);
}

} // namespace

int ax_CreateExtendFaceTrimInfoAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    return KXU_GUARD_RC("ax_CreateExtendFaceTrimInfoAttr", 99, [&] {
        AX_CHECK(ppzAttr);
        *ppzAttr = nullptr;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzElement, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        // Taking the largest id plus one keeps the new id apart from those in the body: with a
        // largest id of 41 the attribute gets 42.
        int iMaxId = 0;
        if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
            AX_RAISE("ax_MaxAttrIdBody");
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_CreateAttribute(iMaxId + 1, AX_ATTR_EXTEND_FACE_TRIM_INFO, pzBody, &pzAttr) != 0 ||
            pzAttr == nullptr)
            AX_RAISE("ax_CreateAttribute");
        *ppzAttr = pzAttr;
        return 0;
    });
}

int ax_GetExtendFaceTrimInfoData(AX_ELEMENT* pzAttr, std::vector<vuq::KtpDirectedEdge>* pvzTrimEdge,
                                 std::vector<AX_ELEMENT*>* pvpzSSIEdge)
{
    return KXU_GUARD_RC("ax_GetExtendFaceTrimInfoData", 99, [&] {
        // With nothing asked for, the attribute is not looked at, so even a null pzAttr gives 0.
        if (pvzTrimEdge == nullptr && pvpzSSIEdge == nullptr)
            return 0;
        KxmAttribute* pzQox3 = st_Qox3Of(pzAttr);
        if (pvzTrimEdge != nullptr) {
            // Built aside and moved out when complete, so a failed read leaves the caller's
            // trimming edges alone. The SSI edges are read afterwards; if that fails, the trimming
            // edges have already been replaced.
            std::vector<vuq::KtpDirectedEdge> vz;
            for (AX_ELEMENT* pzEdge : st_ReadKey(pzQox3, AX_KEY_TRIMMING_EDGE_FORWARD))
                vz.emplace_back(pzEdge, 1);
            for (AX_ELEMENT* pzEdge : st_ReadKey(pzQox3, AX_KEY_TRIMMING_EDGE_AGAINST))
                vz.emplace_back(pzEdge, -1);
            *pvzTrimEdge = std::move(vz);
        }
        if (pvpzSSIEdge != nullptr)
            *pvpzSSIEdge = st_ReadKey(pzQox3, AX_KEY_SSI_EDGE);
        return 0;
    });
}

int ax_AddExtendFaceTrimInfoSSIEdges(AX_ELEMENT* pzAttr, const std::vector<AX_ELEMENT*>& vpzEdge)
{
    return KXU_GUARD_RC("ax_AddExtendFaceTrimInfoSSIEdges", 99, [&] {
        // An empty list succeeds before the attribute is looked up.
        if (vpzEdge.empty())
            return 0;
        KxmAttribute* pzQox3 = st_Qox3Of(pzAttr);
        for (AX_ELEMENT* pzEdge : vpzEdge)
            st_Insert(pzQox3, AX_KEY_SSI_EDGE, pzEdge);
        return 0;
    });
}

int ax_ClearExtendFaceTrimInfoSSIEdges(AX_ELEMENT* pzAttr)
{
    return KXU_GUARD_RC("ax_ClearExtendFaceTrimInfoSSIEdges", 99, [&] {
        st_Qox3Of(pzAttr)->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(AX_KEY_SSI_EDGE));
        return 0;
    });
}

int ax_SetExtendFaceTrimInfoTrimEdges(AX_ELEMENT* pzAttr, const std::vector<vuq::KtpDirectedEdge>& vzEdge)
{
    return KXU_GUARD_RC("ax_SetExtendFaceTrimInfoTrimEdges", 99, [&] {
        KxmAttribute* pzQox3 = st_Qox3Of(pzAttr);
        // Both lists are emptied first, so an edge whose direction has changed does not remain in
        // its former list, and an empty vzEdge just clears the trimming edges.
        pzQox3->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(AX_KEY_TRIMMING_EDGE_FORWARD));
        pzQox3->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(AX_KEY_TRIMMING_EDGE_AGAINST));
        // Order is kept within a direction but not across the two: e1 forward, e2 against, e3
        // forward read back as e1, e3, e2. A direction of 0 goes to the against list and comes
        // back as -1.
        for (const vuq::KtpDirectedEdge& zEdge : vzEdge)
            st_Insert(pzQox3, zEdge.m_iDirection == 1 ? AX_KEY_TRIMMING_EDGE_FORWARD : AX_KEY_TRIMMING_EDGE_AGAINST,
                      zEdge.GetEdge());
        return 0;
    });
}

bool ax_IsEdgeUsedAsTrimEdgeInExtendFace(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("ax_IsEdgeUsedAsTrimEdgeInExtendFace", false, [&] {
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        const int iRc = ax_GetElmRelatedAttribute(pzEdge, AX_ATTR_EXTEND_FACE_TRIM_INFO, &nAttr, &apzAttr);
        // The count alone decides the answer, so the array is released at once, ahead of the
        // return code test, which covers the failing path too.
        void* pv = apzAttr;
        ax_free(&pv);
        if (iRc != 0)
            AX_RAISE("ax_GetElmRelatedAttribute");
        return nAttr > 0;
    });
}
