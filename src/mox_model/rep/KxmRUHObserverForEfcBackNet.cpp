/*
 * Passes on a link made or broken between objects as NotifyAttached or NotifyDetached on the
 * objects concerned, under a guard that names the handler.
 */
#include "mox_model/rep/KxmRUHObserverForEfcBackNet.h"

#include "mox_model/object/KxmObject.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

void KxmRUHObserverForEfcBackNet::OnPostAttach(KxmObject* pFirst, KxmObject* pSecond)
{
    KXU_GUARD("KxmRUHObserverForEfcBackNet::OnPostAttach", [&] {
        KXU_ASSERT(pFirst != NULL);
        // Both ends are checked before either is notified, so a null second object throws while
        // the first has still heard nothing.
        KXU_ASSERT(pSecond != NULL);
        pFirst->NotifyAttached();
        pSecond->NotifyAttached();
    });
}

void KxmRUHObserverForEfcBackNet::OnPostAttach(KxmCompRepScope*, KxmObject* pElement)
{
    KXU_GUARD("KxmRUHObserverForEfcBackNet::OnPostAttach", [&] {
        KXU_ASSERT(pElement != NULL);
        pElement->NotifyAttached();
    });
}

void KxmRUHObserverForEfcBackNet::OnPostDetach(KxmObject* pObject)
{
    KXU_GUARD("KxmRUHObserverForEfcBackNet::OnPostDetach", [&] {
        KXU_ASSERT(pObject != NULL);
        pObject->NotifyDetached();
    });
}

} // namespace mox
