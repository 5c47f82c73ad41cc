/*
 * Makes the bare primitive that the type-specific creators complete with their own records. It
 * checks the current body, the output pointer and the index before allocating anything, then fills
 * the new record step by step. A holder owns the record during this time and frees it on an early
 * return, until the body's list has taken it.
 */
#include "vuq_element/element_ops/brep_records/ax_addprm.h"

#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_access/element_access/body_model/ax_SetPrimitiveData.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// The record until it is in the body's list.
struct StPrimitiveHolder {
    _AX_PRIMITIVE* p = nullptr;
    StPrimitiveHolder() = default;
    StPrimitiveHolder(const StPrimitiveHolder&) = delete;
    StPrimitiveHolder& operator=(const StPrimitiveHolder&) = delete;
    // Runs on every way out of the creator, exceptions included; after Release the pointer is null
    // and nothing is freed.
    ~StPrimitiveHolder()
    {
        if (p != nullptr)
            ax_FreePrimitive(&p);
    }
    _AX_PRIMITIVE* Release()
    {
        _AX_PRIMITIVE* pz = p;
        p = nullptr;
        return pz;
    }
};

} // namespace

int ax_addprm(int iIndex, int iColor, int iType, const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addprm";
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 1, "No current body!!");
        if (ppzPrimitive == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        if (iIndex > 0) {
            // The result of reading the switch is not checked, so the preset 0 is the fallback for
            // the search.
            int iAllBodies = 0;
            ax_GetSwitch(AX_SW_CHECK_ALL_INDEX, &iAllBodies);
            AX_ELEMENT* pzFound = nullptr;
            // Returning here gives 0 just as a successful creation does, so a caller that must
            // tell the two apart has to preset its pointer, for example to null, and test it
            // afterwards.
            if (ax_SearchElementById(iAllBodies, AX_TYPE_PRIMITIVE, iIndex, &pzFound) == 0 && pzFound != nullptr)
                return 0;
        }
        vuq::StModelUnit zUnit;
        if (vuq::st_ReadModelUnit(&zUnit) != 0)
            return ax_Fail(acName, 2, "ax_GetModelUnit");
        StPrimitiveHolder zHolder;
        if (ax_AllocatePrimitive(&zHolder.p) != 0 || zHolder.p == nullptr)
            return ax_Fail(acName, 2, "ax_AllocatePrimitive");
        _AX_PRIMITIVE* pz = zHolder.p;
        if (ax_SetPrimitiveOwnType(pz, AX_TYPE_PRIMITIVE) != 0)
            return ax_Fail(acName, 3, "ax_SetPrimitiveElementType");
        // Both branches use the same setter and differ in the failure code: index 7 is stored as 7
        // and fails with 4, index -3 is stored as 0 and fails with 5.
        if (iIndex > 0 ? ax_SetPrimitiveIndex(pz, iIndex) != 0 : ax_SetPrimitiveIndex(pz, 0) != 0)
            return ax_Fail(acName, iIndex > 0 ? 4 : 5, "ax_SetPrimitiveIndex");
        if (ax_SetPrimitiveColor(pz, iColor) != 0)
            return ax_Fail(acName, 6, "ax_SetPrimitiveColor");
        if (ax_SetPrimitiveType(pz, iType) != 0)
            return ax_Fail(acName, 7, "ax_SetPrimitiveType");
        double ad[16] = {};
        if (adMatrix != nullptr)
            for (int i = 0; i < 16; ++i)
                ad[i] = adMatrix[i];
        // These are the last entries of the first three rows. A translation of (1, 2, 3) under
        // model unit 2 becomes (2, 4, 6), while the other thirteen entries stay as copied.
        for (int i : {3, 7, 11})
            ad[i] = zUnit.WhenDiffers(ad[i]);
        if (ax_SetPrimitiveMatrix(pz, ad) != 0)
            return ax_Fail(acName, 8, "ax_SetPrimitiveMatrix");
        if (ax_SetPrimitiveDummy(pz, 0, 0) != 0)
            return ax_Fail(acName, 9, "ax_SetPrimitiveDummy");
        if (ax_SetPrimitiveDummy(pz, 1, 0) != 0)
            return ax_Fail(acName, 10, "ax_SetPrimitiveDummy");
        // The holder must keep the record until this succeeds: released earlier, a failed append
        // would leak it; not released afterwards, the list would point to a freed record.
        if (ax_PushBack(reinterpret_cast<AX_ELEMENT*>(pz), reinterpret_cast<AX_ELEMENT*>(pzBody),
                        AX_LIST_BODY_PRIMITIVE) != 0)
            return ax_Fail(acName, 15, "ax_PushBack");
        *ppzPrimitive = zHolder.Release();
        return 0;
    });
}
