/*
 * Divides self-intersecting faces of the requested kinds, so that a later seam removal can work on
 * them. The model form walks the loaded bodies and reaches the body form through a small visitor;
 * the body form in turn walks the faces. The kind selection has no shared state behind it: it
 * travels down both walks as their 64-bit data value and is cast back to int at each level.
 */
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntLoopForRemoveSeamAll.h"

#include "vuq_cleaner/healing_driver/self_intersection/ax_CheckAndDivideSelfIntFace3.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_rmsmcv.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

namespace {

// The kind test comes first, so a face of another kind is neither checked nor changed and returns
// 0, just as a handled one does.
int st_DivideSelfIntFaceIfTarget(AX_ELEMENT* pzFace, int64_t lTargetKinds)
{
    static const char* const acName = "st_DivideSelfIntFaceIfTarget";
    int bTarget = 0;
    if (st_FaceIsTarget(pzFace, static_cast<int>(lTargetKinds), &bTarget) != 0)
        return ax_Fail(acName, 11, "st_FaceIsTarget");
    if (bTarget != 0 && ax_CheckAndDivideSelfIntFace(pzFace) != 0)
        return ax_Fail(acName, 12, "ax_CheckAndDivideSelfIntFace");
    return 0;
}

}  // namespace

// The division of self-intersecting target faces before the seam removal.
int ax_DivideSelfIntLoopForRemoveSeamInBody(AX_ELEMENT* pzBody, int iTargetKinds)
{
    static const char* const acName = "ax_DivideSelfIntLoopForRemoveSeamInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (ax_DoForAllWithDataByTableCheck(pzBody, AX_LIST_BODY_FACE, st_DivideSelfIntFaceIfTarget, 0,
                                        static_cast<int64_t>(iTargetKinds)) != 0)
        return ax_Fail(acName, 3, "ax_DoForAllWithDataByTableCheck");
    return 0;
}

namespace {

// Fits the body form to the walk's callback signature; the value began as an int, so narrowing it
// loses nothing.
int st_DivideSelfIntLoopVisitor(AX_ELEMENT* pzBody, int64_t lTargetKinds)
{
    return ax_DivideSelfIntLoopForRemoveSeamInBody(pzBody, static_cast<int>(lTargetKinds));
}

}  // namespace

int ax_DivideSelfIntLoopForRemoveSeamAll(int iTargetKinds)
{
    return ax_DoForAllLoadedBodyInModelWithDataPB(ax_GetModel(), st_DivideSelfIntLoopVisitor, 0,
                                                  static_cast<int64_t>(iTargetKinds), 0, 100);
}
