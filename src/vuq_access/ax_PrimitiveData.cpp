/*
 * Stores type codes and element links in history and primitive records, and frees primitives. The
 * public functions for the two record kinds forward to shared templates and pass their own name
 * along, so an error is recorded under the function the caller used. The type setters test for
 * null themselves and answer 1, while the link functions and the release run inside a guard that
 * turns a failed assertion into 99.
 */
#include "vuq_access/ax_PrimitiveData.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_Memory.h"

#include <new>

namespace {

template <class R>
int st_SetType(const char* acName, R* pzRecord, int iType)
{
    if (pzRecord == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    // Only the low 8 bits are kept: 5 is stored as 5, but 256 is stored as 0, and both calls
    // return 0.
    pzRecord->m_eTypeSelf = static_cast<uint8_t>(iType);
    return 0;
}

template <class R>
int st_GetQox3Element(const char* acName, R* pzRecord, mox::KxmSmartPtr<vuq::KacQox2Element>* ppzElement)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzRecord != 0);
        KXU_ASSERT(ppzElement != 0);
        // This read can therefore change the record, not just the output.
        if (pzRecord->pzQox3Element.IsNull())
            pzRecord->pzQox3Element.Release();
        *ppzElement = pzRecord->pzQox3Element;
        return 0;
    });
}

template <class R>
int st_SetQox3Element(const char* acName, R* pzRecord, const mox::KxmSmartPtr<vuq::KacQox2Element>& pzElement)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzRecord != 0);
        pzRecord->pzQox3Element = pzElement;
        return 0;
    });
}

} // namespace

int ax_SetHistoryElementType(_AX_HISTORY* pzHistory, int iType)
{
    return st_SetType("ax_SetHistoryElementType", pzHistory, iType);
}

int ax_SetPrimitiveOwnType(_AX_PRIMITIVE* pzPrimitive, int iType)
{
    return st_SetType("ax_SetPrimitiveOwnType", pzPrimitive, iType);
}

int ax_GetHistoryQox3Element(_AX_HISTORY* pzHistory, mox::KxmSmartPtr<vuq::KacQox2Element>* ppzElement)
{
    return st_GetQox3Element("ax_GetHistoryQox3Element", pzHistory, ppzElement);
}

int ax_SetHistoryQox3Element(_AX_HISTORY* pzHistory, const mox::KxmSmartPtr<vuq::KacQox2Element>& pzElement)
{
    return st_SetQox3Element("ax_SetHistoryQox3Element", pzHistory, pzElement);
}

int ax_GetPrimitiveQox3Element(_AX_PRIMITIVE* pzPrimitive, mox::KxmSmartPtr<vuq::KacQox2Element>* ppzElement)
{
    return st_GetQox3Element("ax_GetPrimitiveQox3Element", pzPrimitive, ppzElement);
}

int ax_SetPrimitiveQox3Element(_AX_PRIMITIVE* pzPrimitive, const mox::KxmSmartPtr<vuq::KacQox2Element>& pzElement)
{
    return st_SetQox3Element("ax_SetPrimitiveQox3Element", pzPrimitive, pzElement);
}

int ax_FreePrimitive(_AX_PRIMITIVE** ppzPrimitive)
{
    return KXU_GUARD_RC("ax_FreePrimitive", 99, [&] {
        KXU_ASSERT(ppzPrimitive != 0);
        _AX_PRIMITIVE* pzPrimitive = *ppzPrimitive;
        if (pzPrimitive == nullptr)
            return 0;
        // The data record goes first because its pointer lives inside the primitive. The
        // destructor is then run by hand, since freeing raw memory would not drop the smart
        // pointer's hold on the element.
        ax_free(&pzPrimitive->pzPrimitiveData);
        pzPrimitive->~_AX_PRIMITIVE();
        void* pv = pzPrimitive;
        ax_free(&pv);
        *ppzPrimitive = nullptr;
        return 0;
    });
}
