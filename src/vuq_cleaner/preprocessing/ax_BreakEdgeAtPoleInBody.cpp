/*
 * Splits a body's edges at surface poles by walking its trimmed surfaces. A small record, passed
 * through the walk as a 64-bit integer, brings the mode in and the first failure out.
 */
#include "vuq_cleaner/preprocessing/ax_BreakEdgeAtPoleInBody.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/seam_pole/ax_BreakEdgePassPoleInTSur.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

namespace {

struct PoleWalk {
    int iMode;
    int iFirstFailure;
};

int BreakTSur(AX_ELEMENT* pzTSur, int64_t lWalk)
{
    auto* pz = reinterpret_cast<PoleWalk*>(lWalk);
    const int iRc = BreakEdgePassingThroughPole(pzTSur, -1.0, -1.0, pz->iMode);
    // Only the first failure is kept: codes 0, 7, 0, 9 leave 7.
    if (iRc != 0 && pz->iFirstFailure == 0)
        pz->iFirstFailure = iRc;
    return iRc;
}

} // namespace

int ax_BreakEdgeAtPoleInBody(AX_ELEMENT* pzBody, int iMode, int bProgress)
{
    static const char* const NAME = "ax_BreakEdgeAtPoleInBody";
    if (pzBody == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // The callback writes to this record through its address, so it must outlive the walk.
    PoleWalk zWalk{iMode, 0};
    // Error mode 0: a failing surface is reported and the walk goes on; the
    // failure still comes back to the caller.
    const int iWalk = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, BreakTSur, 0, reinterpret_cast<int64_t>(&zWalk),
                                            bProgress != 0 ? 0 : -1, bProgress != 0 ? 100 : -1);
    // The walk's own code goes before a surface's.
    if (iWalk != 0)
        return ax_Fail(NAME, iWalk, "ax_DoForAllWithDataPB");
    if (zWalk.iFirstFailure != 0)
        return ax_Fail(NAME, zWalk.iFirstFailure, "BreakEdgePassingThroughPole");
    return 0;
}
