/*
 * Records the faces of a body that the sliver test finds narrower than a width. Two guards stand
 * at the head of the element test and keep its changes to shared modes from outliving the call. A
 * face outside the selection can still be tested if three option flags are set and one of its
 * edges lacks a UV curve. The body function walks the faces, and an adapter turns the walk's
 * integer argument back into the width.
 */
#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/ax_LoopHasEdgeWithoutUv.h"
#include "vuq_check/items/st_PdqnpModeGuard.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

namespace {

// The model's choice of the old sliver-face routine, put back on every way
// out; in PDQNP mode the old routine is chosen meanwhile.
class StOldSliverRoutineGuard {
public:
    StOldSliverRoutineGuard() : m_pzModel(ax_GetModel())
    {
        // The flag is saved at construction, before UseOld can change it. Without a model, nothing
        // is saved and the other two methods do nothing.
        if (m_pzModel != nullptr)
            m_iSaved = ax_GetFlagToUseOldRoutineToCheckSliverFace(m_pzModel);
    }
    ~StOldSliverRoutineGuard()
    {
        // The saved value is written back even if UseOld was not called; that leaves the flag as
        // it was found.
        if (m_pzModel != nullptr)
            ax_SetFlagToUseOldRoutineToCheckSliverFace(m_pzModel, m_iSaved);
    }
    // A copy would write the saved flag back a second time, perhaps after someone else had changed
    // it.
    StOldSliverRoutineGuard(const StOldSliverRoutineGuard&) = delete;
    StOldSliverRoutineGuard& operator=(const StOldSliverRoutineGuard&) = delete;
    void UseOld()
    {
        if (m_pzModel != nullptr)
            ax_SetFlagToUseOldRoutineToCheckSliverFace(m_pzModel, 1);
    }

private:
    // The model is remembered from construction, so the flag returns to the one it was read from.
    _AX_MODEL* m_pzModel;
    int32_t m_iSaved = 0;
};

int st_CheckFaceSmall(AX_ELEMENT* pzFace, int64_t lWidth)
{
    const double* pdWidth = reinterpret_cast<const double*>(lWidth);
    if (pdWidth == nullptr)
        return ax_Fail("st_CheckFaceSmall", 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckFaceSmall(pzFace, *pdWidth, &bFound)) {
        ax_ErrorPush("st_CheckFaceSmall", iRc, "ck_CheckFaceSmall", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckFaceSmall(AX_ELEMENT* pzFace, double dWidth, int* pbFound)
{
    static const char* const NAME = "ck_CheckFaceSmall";
    // Both guards come before the first return, so that all the ways out below restore the modes.
    // They are undone in reverse order, the sliver routine flag first.
    StPdqnpModeGuard zPdqnp(false);
    StOldSliverRoutineGuard zOldRoutine;
    if (pbFound != nullptr)
        *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzFace, AX_CHECK_FACE_SMALL, 0, &iMust) != 0)
        return ax_Fail(NAME, 1, "ck_ElementMustBeChecked2");
    // A face whose UV curves are missing is measured in 3D all the same.
    if (iMust == 0) {
        // All three flags must be set for the exception; one at 0 is enough to leave the face out.
        if (ch_GetFlagCheckOnlyElemWithGeomOrigin() == 0 || ch_GetFlagCheckIn3dForFaceWithoutUv() == 0 ||
            ch_GetFlagAvoidCreatingUv() == 0)
            return 0;
        int bWithoutUv = 0;
        if (ax_FaceHasEdgeWithoutUv(pzFace, &bWithoutUv) != 0)
            return ax_Fail(NAME, 5, "ax_FaceHasEdgeWithoutUv");
        if (bWithoutUv == 0)
            return 0;
    }
    // This must stand before the sliver test, which is meant to run with the old routine in this
    // mode.
    if (zPdqnp.Pdqnp() == 1)
        zOldRoutine.UseOld();
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    int bSliver = 0;
    if (ax_IsSliverFace(dWidth, pzFace, &bSliver) != 0)
        return ax_Fail(NAME, 11, "ax_IsSliverFace");
    if (bSliver == 0)
        return 0;
    if (ck_SetErrorFaceSmall(pzFace, nullptr) != 0)
        return ax_Fail(NAME, 12, "ck_SetErrorFaceSmall");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckFaceSmallInBody(AX_ELEMENT* pzBody, double dWidth)
{
    // The address of dWidth holds for the length of this call, and the adapter reads it for each
    // face.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckFaceSmall, 0, reinterpret_cast<int64_t>(&dWidth),
                                 0, 100);
}
