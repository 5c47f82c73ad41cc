#include "mox_utility/base/KxuDefer.h"

#include "mox_utility/base/KxuGuard.h"

KxuDefer::~KxuDefer()
{
    if (m_pzCallable == nullptr)
        return;
    // A deferred call runs during unwinding too: it must never throw.
    KXU_GUARD_CLEAR("Callable2", "", [&] { m_pzCallable->Invoke(); });
    delete m_pzCallable;
    m_pzCallable = nullptr;
}
