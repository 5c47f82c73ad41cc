/*
 * Resolves a modified face to its body id and face id and adds the pair to the caller's set, where
 * repeated changes of one face leave a single entry.
 */
#include "vuq_simplify/fillet_removal/sp_StoreModifiedFaceCB.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_utility/base/KxuGuard.h"

int sp_StoreModifiedFaceCB(AX_ELEMENT* pzFace, void* pvSet)
{
    static const char* const acName = "sp_StoreModifiedFaceCB";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pvSet == nullptr)
            AX_RAISE("setModifiedBodyAndFaceID");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        int32_t iBodyId = 0, iFaceId = 0;
        // Both ids are read before the insertion, so a failure leaves the set as it was.
        if (ax_getidx(pzBody, &iBodyId) != 0 || ax_getidx(pzFace, &iFaceId) != 0)
            AX_RAISE("ax_getidx");
        static_cast<SpModifiedFaceSet*>(pvSet)->emplace(iBodyId, iFaceId);
        return 0;
    });
}
