/*
 * Looks up the type-504 attributes related to an element through sprec::GetRelated. One function
 * accepts at most one result, the other hands out all of them. Both reset their outputs before the
 * query, so a failed lookup leaves no old value behind.
 */
#include "vuq_simplify/hole_recognition/sp_GetRelatedHoleAttr.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

int sp_GetRelatedHoleAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzHole)
{
    static const char* const acName = "sp_GetRelatedHoleAttr";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        if (ppzHole == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *ppzHole = nullptr;
        std::vector<AX_ELEMENT*> vpz;
        if (!sprec::GetRelated(pzElement, SP_ATTR_TYPE_HOLE, &vpz))
            return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
        // Several holes on one element are refused rather than settled by taking the first; such
        // callers need sp_GetRelatedAllHoleAttr.
        if (vpz.size() >= 2)
            return ax_Fail(acName, 12, "there are 2 or more attributes");
        // An element without a hole is a normal answer: 0 with a null output.
        if (!vpz.empty())
            *ppzHole = vpz[0];
        return 0;
    });
}

int sp_GetRelatedAllHoleAttr(AX_ELEMENT* pzElement, int* pnHole, AX_ELEMENT*** papzHole)
{
    static const char* const acName = "sp_GetRelatedAllHoleAttr";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        if (pnHole == nullptr || papzHole == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pnHole = 0;
        *papzHole = nullptr;
        std::vector<AX_ELEMENT*> vpz;
        // Each failure here returns 1, so only the message tells the causes apart.
        if (!sprec::GetRelated(pzElement, SP_ATTR_TYPE_HOLE, &vpz))
            return ax_Fail(acName, 1, "ax_GetElmRelatedAttribute");
        // The count follows the hand-out and stays 0 if the array could not be allocated.
        if (!sprec::HandOut(vpz, papzHole))
            return ax_Fail(acName, 1, "ax_calloc");
        *pnHole = static_cast<int>(vpz.size());
        return 0;
    });
}
