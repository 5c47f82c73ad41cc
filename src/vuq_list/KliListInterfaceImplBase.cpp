/*
 * Each for-all walk packs its arguments into one request and passes it, with this list, to a walk
 * function that runs inside a guard carrying the method's name, and the guard's result is
 * returned. The two SwapImpl overloads are chosen by a tag type at compile time and both end in
 * the shared KliListInterface::Swap.
 */
#include "vuq_list/KliListInterfaceImplBase.h"

#include "vuq_list/KliListServices.h"
#include "vuq_list/KliListWalk.h"

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuGuard.h"

namespace vuq {

int KliListInterfaceImplBase::DoForAllWithDataPB(AX_ELEMENT* pParent, int iLoadedOnly,
                                                 AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode,
                                                 int64_t lUserData, int iFrom, int iTo)
{
    return KXU_GUARD("KliListInterfaceImplBase::DoForAllWithDataPB", [&] {
        return kliWalkLiveRing(*this, {pParent, iLoadedOnly, pfVisitor, iErrorMode, lUserData, iFrom, iTo});
    });
}

int KliListInterfaceImplBase::DoForAllWithDataByTablePB(AX_ELEMENT* pParent, int iLoadedOnly,
                                                        AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode,
                                                        int64_t lUserData, int iFrom, int iTo)
{
    return KXU_GUARD("KliListInterfaceImplBase::DoForAllWithDataByTablePB", [&] {
        return kliWalkTable(*this, {pParent, iLoadedOnly, pfVisitor, iErrorMode, lUserData, iFrom, iTo});
    });
}

int KliListInterfaceImplBase::DoForAllWithDataByTableCheckPB(AX_ELEMENT* pParent, int iLoadedOnly,
                                                             AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode,
                                                             int64_t lUserData, int iFrom, int iTo)
{
    return KXU_GUARD("KliListInterfaceImplBase::DoForAllWithDataByTableCheckPB", [&] {
        return kliWalkTableCheck(*this, {pParent, iLoadedOnly, pfVisitor, iErrorMode, lUserData, iFrom, iTo});
    });
}

void KliListInterfaceImplBase::SwapImpl(AX_ELEMENT* pElement0, AX_ELEMENT* pElement1, LinkIsMoxElementPtr)
{
    KXU_GUARD("KliListInterfaceImplBase::SwapImpl", [&] {
        // Named locals last until the lambda ends, so both counts are still held when Swap has
        // finished relinking.
        mox::KxmSmartPtr<mox::KxmObject> pzHold0 = kliObjectOfHandle(pElement0);
        mox::KxmSmartPtr<mox::KxmObject> pzHold1 = kliObjectOfHandle(pElement1);
        // The qualified name bypasses virtual dispatch. A plain Swap call would go to the derived
        // override, which may be the caller of SwapImpl.
        KliListInterface::Swap(pElement0, pElement1);
    });
}

// Raw records must not pass through kliObjectOfHandle, which reads the handle as an object header.
void KliListInterfaceImplBase::SwapImpl(AX_ELEMENT* pElement0, AX_ELEMENT* pElement1, LinkIsRawPtr)
{
    KliListInterface::Swap(pElement0, pElement1);
}

} // namespace vuq
