/*
 * Removes from an owner the attributes that a derived class selects. Selection and deletion are
 * two separate passes over smart pointers, and each chosen attribute is turned into an element
 * handle for ax_delatr. The overload for elements only finds the matching owner object and hands
 * over to the other one.
 */
#include "vuq_element/element_ops/properties/KelAttributeRemover.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace vuq {

int KelAttributeRemover::RemoveAllFrom(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner)
{
    static const char* const acName = "KelAttributeRemover::RemoveAllFrom";
    return KXU_GUARD(acName, [&] {
        AX_CHECK(!pzOwner.IsNull());
        const mox::KxmSmartPtr<mox::KxmElementOwnerScope> pzScope = pzOwner->OnGetChildScope();
        AX_CHECK(!pzScope.IsNull());
        // Chosen first: deleting while walking would break the walk.
        std::vector<mox::KxmSmartPtr<mox::KxmAttribute>> vChosen;
        for (mox::KxmSmartPtr<mox::KxmAttribute> pzAttribute : pzScope->GetAttributeList())
            if (IsDeleteNoThrow(pzAttribute))
                vChosen.push_back(pzAttribute);
        for (const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttribute : vChosen) {
            AX_ELEMENT* pzHandle = KelElementCast::GetQox2Attribute(pzAttribute);
            // A failure is dealt with here and does not end the loop, so one attribute that cannot
            // be deleted does not keep the rest.
            if (ax_delatr(&pzHandle) != 0)
                ax_ErrorClearHere(acName, 0, "ax_delatr");
        }
        // Counts the selected attributes, not the deleted ones: with three chosen and one failed
        // deletion the result is still 3.
        return static_cast<int>(vChosen.size());
    });
}

int KelAttributeRemover::RemoveAllFrom(AX_ELEMENT* pzOwner)
{
    return KXU_GUARD("KelAttributeRemover::RemoveAllFrom", [&] {
        mox::KxmSmartPtr<mox::KxmElementOwner> pzQox3Owner;
        if (ax_GetAttrOwnerQox3AttributeOwner(pzOwner, &pzQox3Owner) != 0)
            AX_RAISE("ax_GetAttrOwnerQox3AttributeOwner");
        // An element without an owner object has nothing to remove, which counts as success with
        // 0.
        if (pzQox3Owner.IsNull())
            return 0;
        return RemoveAllFrom(pzQox3Owner);
    });
}

// An exception in the derived class's test reads as "do not delete", so the attribute is kept and
// the selection goes on.
bool KelAttributeRemover::IsDeleteNoThrow(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttribute)
{
    return KXU_GUARD_RC("KelAttributeRemover::IsDeleteNoThrow", false, [&] { return IsDelete(pzAttribute); });
}

} // namespace vuq
