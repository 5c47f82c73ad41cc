/*
 * Looks for places where the 3D curves of a loop's edges cross or lie on each other, and records
 * them. The crossing test itself is shared: this code supplies its settings and the function that
 * makes a record. Control runs from the body walk through a face callback to the face pass, which
 * comes back here for its loops.
 */
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ErrorRecordsOfCrossings.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersectInFace.h"
#include "vuq_check/items/st_LoopCrossingCheck.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The loop test on the edges' 3D curves.
const int ST_EDGE_CURVES = 0;

// The walk hands its data over as an integer, so lThreshold is the address of a double, not the
// threshold itself. A failing face gives 11 whatever its own code was; that code goes on the error
// stack first.
int st_CheckLoopSelfIntersect(AX_ELEMENT* pzFace, int64_t lThreshold)
{
    static const char* const acName = "st_CheckLoopSelfIntersect";
    const auto* pdThreshold = reinterpret_cast<const double*>(lThreshold);
    if (pdThreshold == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (const int iRc = ck_CheckLoopSelfIntersectInFace(pzFace, *pdThreshold, nullptr)) {
        ax_ErrorPush(acName, iRc, "ck_CheckLoopSelfIntersectInFace", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckLoopSelfIntersect2(AX_ELEMENT* pzLoop, double dTol1, double dTol2, unsigned* pbFound)
{
    static const char* const acName = "ck_CheckLoopSelfIntersect2";
    static const StLoopCrossingCheck s_zCheck = {AX_CHECK_LOOP_SELF_INTERSECT, ST_EDGE_CURVES, true, 0, acName,
                                                 "ck_SetErrorLoopSelfIntersect", 0, true};
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        return st_CheckLoopCrossings(s_zCheck, pzLoop, dTol1, dTol2, pbFound,
                                     [](AX_ELEMENT* pz1, AX_ELEMENT* pz2, int n, const double* adPair) {
                                         return ck_SetErrorLoopSelfIntersect(pz1, pz2, n, adPair, nullptr);
                                     });
    });
}

int ck_CheckLoopSelfIntersect(AX_ELEMENT* pzLoop, double dTol, unsigned* pbFound)
{
    return ck_CheckLoopSelfIntersect2(pzLoop, dTol, dTol, pbFound);
}

int ck_CheckLoopSelfIntersectInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    if (pzBody == nullptr)
        return ax_Fail("ck_CheckLoopSelfIntersectInBody", 1, "NULL pointer");
    // The address of the parameter dThreshold is good only during this call, so the callback must
    // not keep it.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckLoopSelfIntersect, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
