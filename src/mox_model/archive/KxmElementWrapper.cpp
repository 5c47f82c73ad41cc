/*
 * Supplies the runtime class entries and the out-of-line members of two classes that add no data
 * to their bases.
 */
#include "mox_model/archive/KxmElementWrapper.h"

#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmElementWrapper, KxmElement)

KxmElementWrapper::KxmElementWrapper() = default;

KxmElementWrapper::~KxmElementWrapper() = default;

KxmSmartPtr<KxmElementOwnerScope> KxmElementWrapper::GetElementOwnerScope() const
{
    return KxmSmartPtr<KxmElementOwnerScope>();
}

void KxmElementWrapper::OnDeleteElement()
{
    // There is no owner scope to leave, so the base step is the whole deletion.
    KXU_GUARD("KxmElementWrapper::OnDeleteElement", [&] { KxmElement::OnDeleteElement(); });
}

KXM_IMPLEMENT_DYNCREATE(KxmObjectWrapper, KxmObject)

KxmObjectWrapper::KxmObjectWrapper() = default;

KxmObjectWrapper::~KxmObjectWrapper() = default;

} // namespace mox
