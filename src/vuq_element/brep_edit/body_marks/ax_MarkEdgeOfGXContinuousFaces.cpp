/*
 * Keeps a continuity value for an edge in two forms, an integer property on the edge object and a
 * typed attribute of the edge's body, and moves it from one form to the other. The get and mark
 * functions work on the property and report or store a value just for edges with exactly two
 * uv-curves; the axo_ pair reads and writes the attribute. Each converter reads the source form,
 * writes the target form and removes the source last, so a failed write does not lose the value.
 * The axo_ functions return a code per failing step, while the guarded ax_ functions turn a raised
 * failure into 99.
 */
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <cstdio>

using mox::KxmBrepEdge;
using mox::KxmSmartPtr;

namespace {

enum : int {
    AX_CONT_RC_TYPE = 11,
    AX_CONT_RC_ILLEGAL_TYPE = 12,
    AX_CONT_RC_RELATED = 21,
    AX_CONT_RC_NOT_EDGE = 24,
    AX_CONT_RC_DATA_LENGTH = 31,
    AX_CONT_RC_BAD_LENGTH = 32,
    AX_CONT_RC_DATA = 33,
    AX_CONT_RC_EXCEPTION = 99,
};

// These codes overlap those above: 11 and 12 mean something else when they come from
// axo_MarkEdgeOfGXContinuousFaces than when they come from axo_GetInfoEdgeOfGXContinuousFaces.
enum : int {
    AX_AXO_RC_BODY = 11,
    AX_AXO_RC_CREATE = 12,
    AX_AXO_RC_ATTACH = 13,
    AX_AXO_RC_DATA = 15,
};

// The format-2 mark's record buffer.
enum : int { AX_CONTINUITY_TEXT_SIZE = 88 };

const char* const s_acContinuityKey = "$Continuity";

// Only edges between exactly two faces carry the mark.
bool st_HasTwoUvc(AX_ELEMENT* pzEdge)
{
    // The null list argument asks for the count alone. A failed query counts as "not two", so
    // callers treat such an edge as one that cannot carry a mark.
    int nUvc = 0;
    return ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &nUvc, nullptr) == 0 && nUvc == 2;
}

KxmSmartPtr<KxmBrepEdge> st_Edge(AX_ELEMENT* pzEdge)
{
    return vuq::st_BrepOrRaise<KxmBrepEdge>(pzEdge, "pzEdge != 0");
}

// The stored value, -1 when absent.
int st_ReadMark(const KxmSmartPtr<KxmBrepEdge>& pzEdge)
{
    int32_t iValue = AX_CONTINUITY_UNKNOWN;
    if (!pzEdge->GetIntegerProperty(mox::KxmPropertyKey(s_acContinuityKey), &iValue))
        return AX_CONTINUITY_UNKNOWN;
    return iValue;
}

} // namespace

int ax_GetEdgeOfGXContinuousFaces(AX_ELEMENT* pzEdge, int* piContinuity)
{
    return KXU_GUARD_RC("ax_GetEdgeOfGXContinuousFaces", static_cast<int>(AX_CONT_RC_EXCEPTION), [&] {
        AX_CHECK(piContinuity != 0);
        // The handle is resolved before the uv-curves are counted: a bad handle must raise and
        // give 99, whereas a failed count would quietly read as unknown.
        KxmSmartPtr<KxmBrepEdge> pz = st_Edge(pzEdge);
        *piContinuity = st_HasTwoUvc(pzEdge) ? st_ReadMark(pz) : AX_CONTINUITY_UNKNOWN;
        return 0;
    });
}

int ax_MarkEdgeOfGXContinuousFaces(AX_ELEMENT* pzEdge, int iContinuity)
{
    return KXU_GUARD_RC("ax_MarkEdgeOfGXContinuousFaces", static_cast<int>(AX_CONT_RC_EXCEPTION), [&] {
        KxmSmartPtr<KxmBrepEdge> pz = st_Edge(pzEdge);
        // Removal does not look at the number of uv-curves, so a value left on an edge that has
        // since lost one can still be cleared.
        if (iContinuity < 0)
            pz->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(s_acContinuityKey));
        else if (st_HasTwoUvc(pzEdge))
            pz->SetIntegerProperty(mox::KxmPropertyKey(s_acContinuityKey), iContinuity);
        return 0;
    });
}

int axo_GetInfoEdgeOfGXContinuousFaces(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* piContinuity)
{
    static const char* const acName = "axo_GetInfoEdgeOfGXContinuousFaces";
    // Outputs are reset before the first step that can fail, so a caller does not see values from
    // an earlier call.
    if (ppzEdge != nullptr)
        *ppzEdge = nullptr;
    if (piContinuity != nullptr)
        *piContinuity = AX_CONTINUITY_UNKNOWN;
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, AX_CONT_RC_TYPE, "ax_GetAttrType");
    if (iType != AX_ATTR_TYPE_CONTINUITY)
        return ax_Fail(acName, AX_CONT_RC_ILLEGAL_TYPE, "Illegal attribute type!");

    int nElement = 0;
    char* acType = nullptr;
    AX_ELEMENT** apzElement = nullptr;
    if (ax_GetAttrRelatedElement(pzAttr, &nElement, &acType, &apzElement) != 0)
        return ax_Fail(acName, AX_CONT_RC_RELATED, "ax_GetAttrRelatedElement");
    AX_ELEMENT* pzEdge = nullptr;
    bool bEdge = true;
    // An attribute without related elements is no error here: bEdge stays true and the edge stays
    // null, which the converter to format 3 handles.
    if (nElement > 0 && apzElement != nullptr && acType != nullptr) {
        bEdge = static_cast<unsigned char>(acType[0]) == AX_TYPE_EDGE;
        pzEdge = apzElement[0];
    }
    // The type and the handle were copied out above, so both arrays can be released before the
    // type is judged and no return path below has to free them.
    void* pv = acType;
    ax_free(&pv);
    pv = apzElement;
    ax_free(&pv);
    if (!bEdge) {
        ax_ErrorPush(acName, 0, "invalid element type", __FILE__, __LINE__);
        return AX_CONT_RC_NOT_EDGE;
    }
    if (ppzEdge != nullptr)
        *ppzEdge = pzEdge;
    // The edge is already delivered at this point and stays set when the data turn out malformed.
    // Without a value output the data are not looked at, so codes 31 to 33 cannot occur.
    if (piContinuity == nullptr)
        return 0;

    int nData = 0;
    if (ax_GetAttrDataLen(pzAttr, &nData) != 0)
        return ax_Fail(acName, AX_CONT_RC_DATA_LENGTH, "ax_GetAttrDataLen");
    if (nData != 1)
        return ax_Fail(acName, AX_CONT_RC_BAD_LENGTH, "Invalid data length");
    // Zero-filled and one character longer than a record, so the text is terminated for the number
    // conversion even when the record is full.
    char acData[AX_ATTR_RECORD_LENGTH + 1] = {};
    if (ax_GetAttrData2(pzAttr, 0, AX_ATTR_RECORD_LENGTH, acData) != 0)
        return ax_Fail(acName, AX_CONT_RC_DATA, "ax_GetAttrData2");
    *piContinuity = static_cast<int>(mog_atol(acData));
    return 0;
}

int axo_MarkEdgeOfGXContinuousFaces(AX_ELEMENT* pzEdge, int iContinuity)
{
    static const char* const acName = "axo_MarkEdgeOfGXContinuousFaces";
    if (iContinuity < 0)
        return 0;
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, AX_AXO_RC_BODY, "ax_GetElementBody");
    int iMaxId = 0;
    AX_ELEMENT* pzAttr = nullptr;
    // The id is used only after the largest one was read: with 100 as the largest, the new mark
    // gets 101. Either failure is reported as a failed creation.
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0 ||
        ax_CreateAttribute(iMaxId + 1, AX_ATTR_TYPE_CONTINUITY, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, AX_AXO_RC_CREATE, "ax_CreateAttribute");
    // A mark that is not complete would be read back wrong: it goes again.
    auto undo = [&](int iCode, const char* acText) {
        // The result of the deletion is ignored, so the caller gets the code of the step that
        // failed first.
        ax_delatr(&pzAttr);
        return ax_Fail(acName, iCode, acText);
    };
    if (ax_AttachAttribute(pzEdge, pzAttr) != 0)
        return undo(AX_AXO_RC_ATTACH, "ax_AttachAttribute");
    char acText[AX_CONTINUITY_TEXT_SIZE];
    // The value 2 becomes the text "2" in a single record, which is the record count the reader
    // insists on.
    std::snprintf(acText, sizeof(acText), "%" PRId32, static_cast<int32_t>(iContinuity));
    const char* const aacText[1] = {acText};
    if (ax_addatr(pzAttr, 1, aacText) != 0)
        return undo(AX_AXO_RC_DATA, "ax_addatr");
    return 0;
}

int ax_ConvertEdgeOfGXContinuousFacesV2ToV3(AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ax_ConvertEdgeOfGXContinuousFacesV2ToV3";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_CONT_RC_EXCEPTION), [&] {
        AX_CHECK(ppzAttr != 0);
        AX_CHECK((*ppzAttr) != 0);
        AX_ELEMENT* pzEdge = nullptr;
        int iContinuity = AX_CONTINUITY_UNKNOWN;
        // Both outputs are requested, so a bad type, a related element that is no edge and
        // malformed data all raise here, before anything is stored or deleted.
        if (axo_GetInfoEdgeOfGXContinuousFaces(*ppzAttr, &pzEdge, &iContinuity) != 0)
            AX_RAISE("axo_GetInfoEdgeOfGXContinuousFaces");
        // A mark related to no edge has nowhere to go; it is dropped.
        if (iContinuity >= 0 && pzEdge != nullptr && ax_MarkEdgeOfGXContinuousFaces(pzEdge, iContinuity) != 0)
            AX_RAISE("ax_MarkEdgeOfGXContinuousFaces");
        // Reached also when the value is negative, or when the edge lacks two uv-curves and the
        // mark function stored nothing: the attribute goes in these cases too.
        if (ax_delatr(ppzAttr) != 0)
            AX_RAISE("ax_delatr");
        return 0;
    });
}

int ax_ConvertEdgeOfGXContinuousFacesV3ToV2(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_ConvertEdgeOfGXContinuousFacesV3ToV2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_CONT_RC_EXCEPTION), [&] {
        KxmSmartPtr<KxmBrepEdge> pz = st_Edge(pzEdge);
        const int iContinuity = st_ReadMark(pz);
        // An edge without a value is a success with nothing to do, so the function can be called
        // on unmarked edges.
        if (iContinuity < 0)
            return 0;
        if (axo_MarkEdgeOfGXContinuousFaces(pzEdge, iContinuity) != 0)
            AX_RAISE("axo_MarkEdgeOfGXContinuousFaces");
        // The property goes only once the attribute is complete; before that it holds the sole
        // copy of the value.
        pz->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(s_acContinuityKey));
        return 0;
    });
}
