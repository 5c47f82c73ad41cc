#include "mox_model/archive/KxmExtraElement.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_RUNTIME_CLASS(KxmExtraElement, KxmElement)

KxmExtraElement::KxmExtraElement() : m_zMasterRUH(this) {}

// The hook leaves the master's ring as it is destroyed.
KxmExtraElement::~KxmExtraElement() = default;

KxmSmartPtr<KxmElementOwnerScope> KxmExtraElement::GetElementOwnerScope() const
{
    return m_zMasterRUH.GetPair();
}

void KxmExtraElement::OnDeleteElement()
{
    KXU_GUARD("KxmExtraElement::OnDeleteElement", [&] {
        KxmElement::OnDeleteElement();
        // The member-side detach marks both elements changed and drops the
        // ring's reference, which may be the last one.
        if (m_zMasterRUH.IsAttached())
            m_zMasterRUH.Detach(false);
    });
}

void KxmExtraElement::OnTransform(double dZeroTol, const double* adMatrix)
{
    KXU_GUARD("KxmExtraElement::OnTransform", [&] {
        TransformProperties(dZeroTol, adMatrix);
        OnPostTransformProperties(dZeroTol, adMatrix);
    });
}

void KxmExtraElement::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmExtraElement::SerializeRelations", [&] {
        // The master hook travels only in mementos.
        KxmElement::SerializeRelations(ar);
        m_zMasterRUH.Serialize(ar);
    });
}

} // namespace mox
