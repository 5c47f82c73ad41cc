/*
 * Applies a stitching function to the bodies of the current model, stopping at the first failure.
 * ax_StitchAllWithTol2 packs tolerance and edge choice into a StitchRequest and passes its address
 * through the walk's integer argument, which st_StitchBody turns back into a pointer. ax_StitchAll
 * needs no such data and runs the plain version. Both run inside a guard that is given
 * AX_RC_INTERNAL as its code.
 */
#include "vuq_cleaner/topology_repair/ax_StitchAllWithTol.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/topology_repair/ax_StitchAllWithTolInBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// What every body is stitched with, on the caller's stack for the walk.
struct StitchRequest {
    double dTolerance;
    int bAllEdges;
};

int st_StitchBody(AX_ELEMENT* pzBody, int64_t lData)
{
    const StitchRequest* pz = reinterpret_cast<const StitchRequest*>(lData);
    if (pz == nullptr)
        return ax_Fail("ax_StitchAllWithTol2", 1, "NULL pointer");
    return ax_StitchAllWithTolInBody(pzBody, pz->dTolerance, pz->bAllEdges);
}

int st_StitchBodyPlainly(AX_ELEMENT* pzBody)
{
    return ax_StitchAllInBody(pzBody);
}

} // namespace

int ax_StitchAllWithTol2(double dTolerance, int bAllEdges)
{
    static const char* const acName = "ax_StitchAllWithTol2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        if (pzModel == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Must outlive the walk, since only its address is passed on; it is a local of the same
        // lambda that makes the call.
        const StitchRequest zRequest = {dTolerance, bAllEdges};
        if (ax_DoForAllLoadedBodyInModelWithData(pzModel, st_StitchBody, AX_WALK_STOP,
                                                 reinterpret_cast<int64_t>(&zRequest)) != 0)
            return ax_Fail(acName, 11, "ax_StitchAllWithTolInBody");
        return 0;
    });
}

int ax_StitchAllWithTol(double dTolerance)
{
    return ax_StitchAllWithTol2(dTolerance, 0);
}

int ax_StitchAll()
{
    static const char* const acName = "ax_StitchAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        if (pzModel == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // This walks the body list AX_LIST_MODEL_BODY, while ax_StitchAllWithTol2 goes through the
        // loaded-body walk.
        if (ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(pzModel), AX_LIST_MODEL_BODY, st_StitchBodyPlainly,
                        AX_WALK_STOP) != 0)
            return ax_Fail(acName, 11, "st_StitchFreeEdgeInBody");
        return 0;
    });
}
