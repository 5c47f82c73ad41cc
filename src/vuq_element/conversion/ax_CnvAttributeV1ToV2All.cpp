/*
 * Rehomes the model's attributes in two ordered walks: the first moves an attribute into the one
 * body its related elements share, the second deletes what has no place among those still listed
 * under the model. Both walks gather an attribute's relations through the same helper before they
 * change anything, so decisions rest on a complete picture. An attribute that fits no single body
 * is left where it is and counts as success. The order matters, because an attribute moved by the
 * first walk is no longer in the list the second one reads.
 */
#include "vuq_element/conversion/ax_CnvAttributeV1ToV2All.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/conversion/ax_AsmConvMoveAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatu.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

enum : int { ST_ATTR_ASSEMBLY = 4, ST_ATTR_INSTANCE = 5 };

struct StUse {
    AX_ELEMENT* pzUse;
    AX_ELEMENT* pzElement;
    int iType;
};

// The attribute's uses with their elements and element types. 0; 1 the
// uses; 3 an element or its type.
int st_Uses(const char* acName, AX_ELEMENT* pzAttr, std::vector<StUse>* pvUse)
{
    int nUse = 0;
    AX_ELEMENT** ppzUse = nullptr;
    if (ax_GetAllElement(pzAttr, AX_LIST_ATTRIBUTE_RELELEM, &nUse, &ppzUse) != 0)
        return ax_Fail(acName, 1, "ax_GetAllElement");
    for (AX_ELEMENT* pzUse : ax_AsmConvTake(nUse, ppzUse)) {
        StUse z{pzUse, nullptr, AX_TYPE_NONE};
        char cType = 0;
        if (ax_GetAtuElement(pzUse, &z.pzElement) != 0 || z.pzElement == nullptr ||
            ax_GetElementType(z.pzElement, &cType) != 0)
            return ax_Fail(acName, 3, "ax_GetAtuElement");
        // Going through unsigned char keeps codes above 127 positive where char is signed: byte
        // 200 stays 200 instead of becoming -56, so comparison with the AX_TYPE constants works.
        z.iType = static_cast<unsigned char>(cType);
        pvUse->push_back(z);
    }
    return 0;
}

AX_ELEMENT* st_BodyElement(_AX_BODY* pzBody)
{
    return pzBody;
}

// Returns 0 both for a move and for an attribute that stays with the model; 1 and 3 come from
// st_Uses, 2 is the guard's code for an exception, 4 and 11 to 13 name the failing step.
int st_CnvAttributeV1ToV2(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "st_CnvAttributeV1ToV2";
    return KXU_GUARD_RC(acName, 2, [&] {
        std::vector<StUse> vUse;
        if (const int iRc = st_Uses(acName, pzAttr, &vUse))
            return iRc;
        if (vUse.empty())
            return 0;
        // A body the attribute relates to is its own body.
        std::vector<AX_ELEMENT*> vInBody;
        AX_ELEMENT* pzNamedBody = nullptr;
        for (const StUse& z : vUse) {
            if (z.iType != AX_TYPE_BODY) {
                vInBody.push_back(z.pzElement);
                continue;
            }
            // Two different bodies can't both be the owner, so the attribute stays. The same body
            // named twice is accepted.
            if (pzNamedBody != nullptr && pzNamedBody != z.pzElement)
                return 0;
            pzNamedBody = z.pzElement;
        }
        _AX_BODY* pzCommon = nullptr;
        if (!vInBody.empty()) {
            const int iRc = ax_GetElementCommonBody(static_cast<int>(vInBody.size()), vInBody.data(), &pzCommon);
            // A negative result is no error: it leaves the attribute with the model. Only a
            // positive one is reported.
            if (iRc < 0)
                return 0;
            if (iRc > 0)
                return ax_Fail(acName, 4, "ax_GetElementCommonBody");
        }
        AX_ELEMENT* pzBody = pzCommon != nullptr ? st_BodyElement(pzCommon) : pzNamedBody;
        // Elements inside body A together with a relation to body B give pzCommon A and
        // pzNamedBody B, so nothing moves. With no inner elements pzNamedBody alone decides.
        if (pzBody == nullptr || (pzNamedBody != nullptr && pzNamedBody != pzBody))
            return 0;
        const int iMove =
            ax_AsmConvMoveAttribute(pzAttr, ax_GetModel(), AX_LIST_MODEL_ATTRIBUTE, pzBody, AX_LIST_BODY_ATTRIBUTE);
        if (iMove == 1)
            return ax_Fail(acName, 11, "ax_RemoveFromList");
        if (iMove != 0)
            return ax_Fail(acName, 12, "ax_PushBack");
        // An attribute of the body says that of the body already.
        for (const StUse& z : vUse)
            if (z.pzElement == pzBody && ax_delatu(z.pzUse) != 0)
                return ax_Fail(acName, 13, "ax_delatu");
        return 0;
    });
}

int st_CleanIllegalAttribute(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "st_CleanIllegalAttribute";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<StUse> vUse;
        if (const int iRc = st_Uses(acName, pzAttr, &vUse))
            return iRc;
        bool bDelete = false;
        for (const StUse& z : vUse)
            if (z.iType == AX_TYPE_ASSEMBLY || z.iType == AX_TYPE_ASMINST)
                bDelete = true;
        // The type is asked for only when the relations have not settled it, so an attribute
        // related to nothing is still deleted if its type is 4 or 5.
        if (!bDelete) {
            int iType = 0;
            if (ax_GetAttrType(pzAttr, &iType) != 0)
                return ax_Fail(acName, 11, "ax_GetAttrType");
            bDelete = iType == ST_ATTR_ASSEMBLY || iType == ST_ATTR_INSTANCE;
        }
        if (bDelete && ax_delatr(&pzAttr) != 0)
            return ax_Fail(acName, 21, "ax_delatr");
        return 0;
    });
}

} // namespace

int ax_CnvAttributeV1ToV2All()
{
    static const char* const acName = "ax_CnvAttributeV1ToV2All";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* const pzModel = ax_GetModel();
        // A nonzero result here ends the conversion with 1 before any deletion starts.
        if (ax_DoForAllByTable(pzModel, AX_LIST_MODEL_ATTRIBUTE, st_CnvAttributeV1ToV2, 0) != 0)
            return ax_Fail(acName, 1, "st_CnvAttributeV1ToV2");
        if (ax_DoForAllByTable(pzModel, AX_LIST_MODEL_ATTRIBUTE, st_CleanIllegalAttribute, 0) != 0)
            return ax_Fail(acName, 2, "st_CleanIllegalAttribute");
        return 0;
    });
}
