#include "mox_model/object/KxmElementOwner.h"

namespace mox {

KXM_IMPLEMENT_RUNTIME_CLASS(KxmElementOwner, KxmElement)

KxmElementOwner::KxmElementOwner() = default;
KxmElementOwner::~KxmElementOwner() = default;

bool KxmElementOwner::CanHavePersistId() const
{
    return true;
}

bool KxmElementOwner::IsAliasLoaded() const
{
    return true;
}

} // namespace mox
