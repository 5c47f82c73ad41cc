/*
 * Releases primitives piece by piece and gives history and primitive records one shared way to
 * keep a type code and an element link. The public setters and getters only pass their name to a
 * template, so both record kinds follow the same rules and log under the called function's name.
 * Release works from the inside out: planes, parameter record, format-3 element, then the
 * primitive itself. The type is needed to find the planes, so a primitive must carry the type that
 * matches its parameter record when it is freed.
 */
#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_access/element_access/body_model/ax_GetPrimitiveData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <new>

namespace {

// The code is narrowed to one byte, so only 0 to 255 come back unchanged.
template <class R>
int st_SetType(const char* acName, R* pzRecord, int iType)
{
    if (pzRecord == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    pzRecord->m_eTypeSelf = static_cast<uint8_t>(iType);
    return 0;
}

// Reading can change the record: a dead link is released in the record itself before it is copied
// out. A result of 0 therefore does not promise an element, and callers must test the output for
// null.
template <class R>
int st_GetQox3Element(const char* acName, R* pzRecord, mox::KxmSmartPtr<vuq::KacQox2Element>* ppzElement)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzRecord != 0);
        KXU_ASSERT(ppzElement != 0);
        // A gone element, or one that counts as deleted, is dropped.
        if (pzRecord->pzQox3Element.IsNull() || pzRecord->pzQox3Element->IsDeletedObject())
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

int ax_FreePrmPlane(_AX_PRM_PLANE** ppzPlane)
{
    static const char* const acName = "ax_FreePrmPlane";
    if (ppzPlane == nullptr)
        return ax_Fail(acName, 1, "NULL Input");
    if (*ppzPlane == nullptr)
        return ax_Fail(acName, 2, "NULL Pointer");
    // The copy gives ax_free the void* variable it takes the address of; the caller's own pointer
    // is cleared separately afterwards.
    void* pv = *ppzPlane;
    ax_free(&pv);
    *ppzPlane = nullptr;
    return 0;
}

int ax_FreePrimitive(_AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_FreePrimitive";
    if (ppzPrimitive == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    _AX_PRIMITIVE* pzPrimitive = *ppzPrimitive;
    if (pzPrimitive == nullptr)
        return ax_Fail(acName, 2, "NULL Pointer");
    // Type and record are both read before anything is freed, so codes 3 and 4 leave the primitive
    // whole.
    int iType = 0;
    if (ax_GetPrimitiveType(pzPrimitive, &iType) != 0)
        return ax_Fail(acName, 3, "ax_GetPrimitiveType");
    void* pRecord = nullptr;
    if (ax_GetPrimitiveGen(pzPrimitive, &pRecord) != 0)
        return ax_Fail(acName, 4, "ax_GetPrimitiveGen");
    if (pRecord != nullptr) {
        // The planes a record owns go first; the record's kind follows the
        // primitive's type.
        enum : int { ST_PRISM = 8, ST_VASE = 11, ST_PROJECT = 16 };
        // Absent planes are skipped because ax_FreePrmPlane answers 2 for null. The reference
        // makes it clear the field in the record, not a copy.
        auto fnFreePlane = [](_AX_PRM_PLANE*& pzPlane) {
            if (pzPlane != nullptr)
                ax_FreePrmPlane(&pzPlane);
        };
        if (iType == ST_PRISM) {
            _AX_PRM_PRISM* pzPrism = static_cast<_AX_PRM_PRISM*>(pRecord);
            fnFreePlane(pzPrism->pzStartPlane);
            fnFreePlane(pzPrism->pzEndPlane);
        } else if (iType == ST_VASE) {
            fnFreePlane(static_cast<_AX_PRM_VASE*>(pRecord)->pzLoopPlane);
        } else if (iType == ST_PROJECT) {
            fnFreePlane(static_cast<_AX_PRM_PROJECT*>(pRecord)->pzPlane);
        }
        ax_free(&pRecord);
        // Cleared at once because code 14 below leaves the handle with the caller; a second call
        // must not find the freed record.
        pzPrimitive->pzPrimitiveData = nullptr;
    }
    try {
        if (!pzPrimitive->pzQox3Element.IsNull())
            pzPrimitive->pzQox3Element->DeleteElement();
        pzPrimitive->pzQox3Element.Release();
        // ax_free releases only the storage, so the destructor has to be run by hand for the
        // members that need it, such as the smart pointer.
        pzPrimitive->~_AX_PRIMITIVE();
        void* pv = pzPrimitive;
        ax_free(&pv);
        *ppzPrimitive = nullptr;
        return 0;
    } catch (...) {
        return ax_Fail(acName, 14, "unexpected exception");
    }
}
