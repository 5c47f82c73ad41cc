/*
 * Supplies the imported element that has no specifying occurrence: it answers null for one,
 * refuses one when it is switched to an unloaded path, and leaves the switching and the attaching
 * to an alias to the base class.
 */
#include "mox_model/scope/KxmImportedElement.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmImportedElement, KxmImportedElementBase)

KxmImportedElement::KxmImportedElement() = default;
KxmImportedElement::~KxmImportedElement() = default;

KxmSmartPtr<KxmOccurrence> KxmImportedElement::GetSpecifyingOcc() const
{
    return KxmSmartPtr<KxmOccurrence>();
}

void KxmImportedElement::OnSetUnloadedAlias(const KxmSmartPtr<KxmOccurrence>& pzSpecifyingOcc,
                                            const KxmAliasPath& zPath, const KxmSmartPtr<KxmElementOwner>& pzOwner)
{
    KXU_GUARD("KxmImportedElement::OnSetUnloadedAlias", [&] {
        KXU_ASSERT(zPath.IsValid());
        // GetSpecifyingOcc answers null whatever is passed here, so the check refuses an
        // occurrence instead of losing it, before path, ring or list changes.
        KXU_ASSERT(pzSpecifyingOcc.IsNull());
        SwitchToUnloadedAlias(zPath, pzOwner);
    });
}

void KxmImportedElement::SetLoadedImportedElementData(const KxmSmartPtr<KxmElementAlias>& pzReferredAlias)
{
    KXU_GUARD("KxmImportedElement::SetLoadedImportedElementData", [&] {
        KXU_ASSERT(!pzReferredAlias.IsNull());
        SetReferredElementAlias(pzReferredAlias);
    });
}

} // namespace mox
