/*
 * Runs mcRmvSeg and reduces its outcome to 0 or a positive code, keeping the error stack free of
 * entries from a successful run.
 */
#include "gr_geometry/routines/evaluation/gr_mcRmvSeg.h"

#include "gr_geometry/extension_vertex/gr_mcrmvseg.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"

#include "nurbs/zb/er_stack.h"

int gr_mcRmvSeg(const double adTol[3], const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    static const char* const acName = "gr_mcRmvSeg";
    if (ppzResult == nullptr || adTol == nullptr || pzCurve == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    *ppzResult = nullptr;
    int32_t nKeep = 0;
    // The depth is noted before the search so that entries the caller already had survive the
    // clearing at the end.
    erGetNum(&nKeep);
    const int iRc = mcRmvSeg(adTol, pzCurve, ppzResult);
    if (iRc > 0) {
        gr_ErrorPush(acName, iRc, "mcRmvSeg", __FILE__, __LINE__);
        return iRc;
    }
    // Nothing short: no curve, still a success, and no trace of the search.
    erClearTo(nKeep);
    return 0;
}
