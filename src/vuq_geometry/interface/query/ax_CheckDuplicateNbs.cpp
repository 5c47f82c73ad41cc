/*
 * Compares two NURBS curves for duplication under the current model's tolerances, which it reads
 * first and then hands to gm_CheckDuplicateNbs. The answer is cleared before the tolerance reads,
 * so a failed read leaves it at 0.
 */
#include "vuq_geometry/interface/query/ax_CheckDuplicateNbs.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/gm_CheckDuplicateNbs.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

int ax_CheckDuplicateNbs2(NW_CURVE* pzCurveA, NW_CURVE* pzCurveB, int* pbDuplicate)
{
    static const char* const acName = "ax_CheckDuplicateNbs2";
    if (pzCurveA == nullptr || pzCurveB == nullptr || pbDuplicate == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbDuplicate = 0;
    double adTol[3] = {0, 0, 0};
    int iRc = ax_GetTol(adTol);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetTol");
    double dTol6 = 0.0, dTol0 = 0.0;
    // The || stops at the first failing read, so iRc holds that read's code.
    if ((iRc = ax_GetModelTolerance(ax_GetModel(), 6, &dTol6)) != 0 ||
        (iRc = ax_GetModelTolerance(ax_GetModel(), 0, &dTol0)) != 0)
        return ax_Fail(acName, iRc, "ax_GetModelTolerance");
    // The coarser tolerance decides: 0.02 and 0.01 give 0.02.
    iRc = gm_CheckDuplicateNbs(adTol, std::max(dTol6, dTol0), pzCurveA, pzCurveB, pbDuplicate);
    return iRc == 0 ? 0 : ax_Fail(acName, iRc, "gm_CheckDuplicateNbs");
}
