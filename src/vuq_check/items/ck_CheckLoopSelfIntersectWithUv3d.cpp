/*
 * Finds crossings and overlaps within a loop on its UV-3D curves and records them together with
 * the mode they were tested in. The geometry-origin flag picks that mode when a loop is tested;
 * the crossing test is the shared st_CheckLoopCrossings. The body walk reaches a loop through the
 * face callback and the shared face pass, which is given the single-tolerance loop function.
 */
#include "vuq_check/items/ck_CheckLoopSelfIntersectWithUv3d.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/st_LoopCrossingCheck.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The loop test's curves: every UV curve's UV-3D curve, or by its origin.
enum : int { ST_UV3D_CURVES = 1, ST_UV3D_BY_ORIGIN = 2 };
// Tells a failed loop test apart from the other failures, for which the guard below is given 99.
const int ST_LOOP_TEST_FAILED = 71;

// Reads the threshold through the address in lThreshold and asks for no found flag: in a body walk
// the records are the result.
int st_CheckLoopSelfIntersectWithUv3d(AX_ELEMENT* pzFace, int64_t lThreshold)
{
    static const char* const acName = "st_CheckLoopSelfIntersectWithUv3d";
    const auto* pdThreshold = reinterpret_cast<const double*>(lThreshold);
    if (pdThreshold == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (const int iRc = ck_CheckLoopSelfIntersectWithUv3dInFace(pzFace, *pdThreshold, nullptr)) {
        ax_ErrorPush(acName, iRc, "ck_CheckLoopSelfIntersectWithUv3dInFace", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckLoopSelfIntersectWithUv3d2(AX_ELEMENT* pzLoop, double dTol1, double dTol2, unsigned* pbFound)
{
    static const char* const acName = "ck_CheckLoopSelfIntersectWithUv3d2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const int iMode = ch_GetFlagCheckOnlyElemWithGeomOrigin() != 0 ? ST_UV3D_BY_ORIGIN : ST_UV3D_CURVES;
        // Built anew on each call and not static, because iMode follows a flag that may change
        // between calls; a static object would keep the mode of the first call.
        const StLoopCrossingCheck zCheck = {AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D, iMode, false,
                                            ST_LOOP_TEST_FAILED, acName, "ck_SetErrorLoopSelfIntersectWithUv3d",
                                            0, true};
        return st_CheckLoopCrossings(zCheck, pzLoop, dTol1, dTol2, pbFound,
                                     [iMode](AX_ELEMENT* pz1, AX_ELEMENT* pz2, int n, const double* adPair) {
                                         // The record gets the same mode as the test, so that both
                                         // speak of the same curves: 1 while the flag is 0,
                                         // otherwise 2.
                                         return ck_SetErrorLoopSelfIntersectWithUv3d(iMode, pz1, pz2, n, adPair,
                                                                                     nullptr);
                                     });
    });
}

int ck_CheckLoopSelfIntersectWithUv3d(AX_ELEMENT* pzLoop, double dTol, unsigned* pbFound)
{
    return ck_CheckLoopSelfIntersectWithUv3d2(pzLoop, dTol, dTol, pbFound);
}

int ck_CheckLoopSelfIntersectWithUv3dInFace(AX_ELEMENT* pzFace, double dTol, int* pbFound)
{
    static const StLoopCrossingFacePass s_zPass = {AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D,
                                                   "ck_CheckLoopSelfIntersectWithUv3dInFace",
                                                   "ck_CheckLoopSelfIntersectWithUv3d",
                                                   &ck_CheckLoopSelfIntersectWithUv3d};
    return st_CheckLoopCrossingsInFace(s_zPass, pzFace, dTol, pbFound);
}

int ck_CheckLoopSelfIntersectWithUv3dInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    if (pzBody == nullptr)
        return ax_Fail("ck_CheckLoopSelfIntersectWithUv3dInBody", 1, "NULL pointer");
    // dThreshold is passed by address and stays alive until the walk returns.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckLoopSelfIntersectWithUv3d, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
