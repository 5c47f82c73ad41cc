/*
 * Two sources feed one set ordered by element id: a walk over the body's face list that picks ids
 * above the old maximum, and a lookup of the recorded ids that belong to this body. The set drops
 * a face found both ways, and its order becomes the order of the array. Both outputs are cleared
 * before the search and filled only once the allocation has succeeded, so an error in between
 * leaves zero and null.
 */
#include "vuq_simplify/boss_rib/sp_CollectNewAndModifiedFacesInBody.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

int sp_CollectNewAndModifiedFacesInBody(_AX_BODY* pzBody, const SpModifiedFaceSet& setModified,
                                        int32_t iMaxFaceIdBefore, int* pnFace, AX_ELEMENT*** papzFace)
{
    static const char* const acName = "sp_CollectNewAndModifiedFacesInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pnFace == nullptr || papzFace == nullptr)
            AX_RAISE("piNumTargetFace && papzTargetFace");
        // This return comes before the outputs are cleared, so with a null body the caller's count
        // and pointer keep their old values.
        if (pzBody == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        *pnFace = 0;
        *papzFace = nullptr;
        int32_t iBodyId = -1;
        if (ax_getidx(pzBody, &iBodyId) != 0)
            AX_RAISE("ax_getidx");
        st_ElementIdSet setFace;
        for (AX_ELEMENT* pzFace : st_List(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE, "ax_GetAllElement")) {
            int32_t iId = -1;
            if (ax_getidx(pzFace, &iId) != 0)
                AX_RAISE("ax_getidx");
            if (iId > iMaxFaceIdBefore)
                setFace.insert(pzFace);
        }
        for (const auto& zPair : setModified) {
            // Face ids count only together with their body: a record of another body may carry a
            // number that a face here has too.
            if (zPair.first != iBodyId)
                continue;
            AX_ELEMENT* pzFace = nullptr;
            // A recorded face may have been deleted since; the failed lookup then drops the record
            // and is no error.
            if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, zPair.second, &pzFace) == 0 && pzFace != nullptr)
                setFace.insert(pzFace);
        }
        if (setFace.empty())
            return 0;
        void* pBlock = nullptr;
        if (ax_calloc(setFace.size(), sizeof(AX_ELEMENT*), &pBlock) != 0 || pBlock == nullptr)
            AX_RAISE("ax_calloc");
        AX_ELEMENT** apzFace = static_cast<AX_ELEMENT**>(pBlock);
        int n = 0;
        for (AX_ELEMENT* pzFace : setFace)
            apzFace[n++] = pzFace;
        *pnFace = n;
        *papzFace = apzFace;
        return 0;
    });
}
