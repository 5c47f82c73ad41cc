/*
 * Takes an attribute apart from the outside in, starting with its uses, then the references to it
 * and the attributes depending on it, and last its place in the owner's list and index table. A
 * counted pointer fetched at the start keeps the object reachable to the end, even after its own
 * deletion. Steps run in a fixed order and a failing one ends the call with its code, except the
 * two that only report through ax_ErrorClear. The caller's handle is cleared only after full
 * success.
 */
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"

#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatu.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_polygon/ax_LockElement.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmAttribute;
using mox::KxmSmartPtr;

namespace {

constexpr int AX_DELATR_NULL_INPUT = 1;
constexpr int AX_DELATR_USE = 2;
constexpr int AX_DELATR_DEPENDENT = 11;
constexpr int AX_DELATR_OWNER = 12;
constexpr int AX_DELATR_OWNER_LIST = 13;
constexpr int AX_DELATR_UNLOCK = 14;
constexpr int AX_DELATR_NO_QOX3 = 21;

// Deletes every use of the attribute; 0, or the code of the failing step.
int st_DeleteAllUses(const char* acName, AX_ELEMENT* pzAttr)
{
    st_ElementArray zUses;
    if (ax_GetAllElement(pzAttr, AX_LIST_ATTRIBUTE_RELELEM, zUses.Count(), zUses.Out()) != 0)
        return ax_Fail(acName, AX_DELATR_NULL_INPUT, "ax_GetAllElement");
    // The uses were collected into zUses beforehand, so the loop does not walk the attribute's
    // list while ax_delatu takes entries out of it.
    for (int i = 0; i < zUses.Size(); ++i) {
        if (ax_delatu(zUses[i]) != 0)
            return ax_Fail(acName, AX_DELATR_USE, "ax_delatu");
    }
    return 0;
}

} // namespace

int ax_delatr(AX_ELEMENT** ppzAttr)
{
    const char* const acName = "ax_delatr";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr == nullptr)
            return ax_Fail(acName, AX_DELATR_NULL_INPUT, "NULL input");
        AX_ELEMENT* const pzAttr = *ppzAttr;
        if (pzAttr == nullptr)
            return 0;
        // Counted for the whole deletion: leaving its owner's list releases the
        // list's reference.
        KxmSmartPtr<KxmAttribute> pzQox3Attr;
        if (ax_GetAttrQox3Attribute(pzAttr, &pzQox3Attr) != 0 || pzQox3Attr.IsNull() || pzQox3Attr->IsDeletedObject())
            return ax_Fail(acName, AX_DELATR_NO_QOX3, "ax_GetAttrQox3Attribute");
        if (const int iRc = st_DeleteAllUses(acName, pzAttr))
            return iRc;
        // A failure here is passed to ax_ErrorClear and the deletion goes on, unlike the steps
        // around it.
        if (ax_CleanElementReferences(pzAttr) != 0)
            ax_ErrorClear(acName, 99, "ax_CleanElementReferences", __FILE__, __LINE__);
        if (ax_ElmDependentAttr(pzAttr) != 0)
            return ax_Fail(acName, AX_DELATR_DEPENDENT, "ax_ElmDependentAttr");

        const int iRc = KXU_GUARD_RC(acName, 99, [&] {
            // A log attribute is deleted directly: the owner, list, index table and unlock steps
            // below are skipped, and the caller's handle is still cleared.
            if (mox::KxmEnumAttributeType(pzQox3Attr->GetAttributeType()).IsLogAttribute()) {
                pzQox3Attr->DeleteElement();
                return 0;
            }
            unsigned char ucOwnerType = AX_TYPE_NONE;
            AX_ELEMENT* pzOwner = nullptr;
            // The owner has to be read while the attribute is still linked, because both the list
            // type and the index table below are found through it.
            if (ax_GetAttrOwner(pzAttr, &ucOwnerType, &pzOwner) != 0)
                return ax_Fail(acName, AX_DELATR_OWNER, "ax_GetAttrOwner");
            const int iListType = ax_GetAttributeOwnerListType(pzOwner);
            if (iListType < 0)
                return ax_Fail(acName, AX_DELATR_OWNER_LIST, "Illegal owner type");
            int fEmpty = 0;
            if (ax_RemoveFromList(pzAttr, iListType, &fEmpty) != 0)
                return ax_Fail(acName, AX_DELATR_OWNER_LIST, "ax_RemoveFromList");
            if (ax_DeleteElementFromIndexTable(pzOwner, pzAttr) > 0)
                ax_ErrorClear(acName, 0, "ax_DeleteElementFromIndexTable", __FILE__, __LINE__);
            pzQox3Attr->DeleteElement();
            if (ax_UnlockAllElement(KxmSmartPtr<mox::KxmObject>(pzQox3Attr.Get())) != 0)
                return ax_Fail(acName, AX_DELATR_UNLOCK, "ax_UnlockAllElement");
            return 0;
        });
        // With any non-zero code *ppzAttr keeps its value, even for 14, which comes after
        // DeleteElement.
        if (iRc != 0)
            return iRc;
        *ppzAttr = nullptr;
        return 0;
    });
}
