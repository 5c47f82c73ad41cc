#include "mox_model/scope/KxmAssyElement.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmAssyElement, KxmImportedElementBase)

KxmAssyElement::KxmAssyElement() = default;
KxmAssyElement::~KxmAssyElement() = default;

bool KxmAssyElement::IsAssyElement() const
{
    return true;
}

KxmSmartPtr<KxmOccurrence> KxmAssyElement::GetSpecifyingOcc() const
{
    return m_pzSpecifyingOcc;
}

void KxmAssyElement::OnSetUnloadedAlias(const KxmSmartPtr<KxmOccurrence>& pzSpecifyingOcc,
                                        const KxmAliasPath& zPath, const KxmSmartPtr<KxmElementOwner>& pzOwner)
{
    KXU_GUARD("KxmAssyElement::OnSetUnloadedAlias", [&] {
        KXU_ASSERT(zPath.IsValid());
        KXU_ASSERT(!pzSpecifyingOcc.IsNull());
        PrepareChange();
        m_pzSpecifyingOcc = pzSpecifyingOcc;
        SwitchToUnloadedAlias(zPath, pzOwner);
    });
}

void KxmAssyElement::SetLoadedAssyElementData(const KxmSmartPtr<KxmOccurrence>& pzOcc,
                                              const KxmSmartPtr<KxmElementAlias>& pzReferredAlias)
{
    KXU_GUARD("KxmAssyElement::SetLoadedAssyElementData", [&] {
        KXU_ASSERT(!pzOcc.IsNull());
        KXU_ASSERT(!pzReferredAlias.IsNull());
        // The occurrence lies in this element's tree and shows the
        // representation that owns the alias.
        KXU_ASSERT(GetElementOwner() == pzOcc->GetOwnerOccTree());
        KXU_ASSERT(pzOcc->GetUsedRepresentation() == pzReferredAlias->GetBelongingScope()->GetOwnerElement());
        PrepareChange();
        m_pzSpecifyingOcc = pzOcc;
        SetReferredElementAlias(pzReferredAlias);
    });
}

void KxmAssyElement::SetSpecifyingOcc(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    KXU_GUARD("KxmAssyElement::SetSpecifyingOcc", [&] {
        KXU_ASSERT(!pzOcc.IsNull());
        KXU_ASSERT(GetElementOwner() == pzOcc->GetOwnerOccTree());
        PrepareChange();
        m_pzSpecifyingOcc = pzOcc;
    });
}

void KxmAssyElement::SerializeSmartPtrs(KxmArchive& ar)
{
    KXU_GUARD("KxmAssyElement::SerializeSmartPtrs", [&] {
        KxmImportedElementBase::SerializeSmartPtrs(ar);
        if (ar.IsStoring()) {
            ar.WriteXmObject(KxmSmartPtr<KxmObject>(m_pzSpecifyingOcc.GetObjectHeader()));
            return;
        }
        KxmSmartPtr<KxmObject> pObject;
        ar.ReadXmObject(pObject);
        KxmSmartPtr<KxmOccurrence> rpObject;
        pObject.DynamicCast(rpObject);
        KXU_ASSERT(!rpObject.IsNull() || pObject.IsNull());
        m_pzSpecifyingOcc = rpObject;
    });
}

} // namespace mox
