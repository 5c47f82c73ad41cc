/*
 * Supplies the runtime-class registration and the overrides of an element without data: the scope
 * query builds an empty pointer, and deletion goes straight on to KxmElement under a guard naming
 * this class.
 */
#include "mox_model/archive/KxmAnnotationWrapper.h"

#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmAnnotationWrapper, KxmElement)

KxmAnnotationWrapper::KxmAnnotationWrapper() = default;

KxmAnnotationWrapper::~KxmAnnotationWrapper() = default;

KxmSmartPtr<KxmElementOwnerScope> KxmAnnotationWrapper::GetElementOwnerScope() const
{
    return KxmSmartPtr<KxmElementOwnerScope>();
}

void KxmAnnotationWrapper::OnDeleteElement()
{
    KXU_GUARD("KxmAnnotationWrapper::OnDeleteElement", [&] { KxmElement::OnDeleteElement(); });
}

} // namespace mox
