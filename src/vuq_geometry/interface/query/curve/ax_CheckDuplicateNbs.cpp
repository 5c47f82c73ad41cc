/*
 * Decides whether two NURBS curves are duplicates under the current model's tolerances.
 * ax_CheckDuplicateNbs picks which curve goes first by comparing orders; ax_CheckDuplicateNbs2
 * then reads the tolerances and runs the test on the curves in the order given. A direct call of
 * the second therefore leaves that choice to the caller.
 */
#include "vuq_geometry/interface/query/curve/ax_CheckDuplicateNbs.h"

#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"

#include <algorithm>

int ax_CheckDuplicateNbs(NW_CURVE* pzCurveA, NW_CURVE* pzCurveB, int* pbDuplicate)
{
    static const char* const acName = "ax_CheckDuplicateNbs";
    if (pzCurveA == nullptr || pzCurveB == nullptr || pbDuplicate == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iOrderA = 0, iOrderB = 0;
    int iRc = ac_GetNbcOrder(pzCurveA, &iOrderA);
    if (iRc == 0)
        iRc = ac_GetNbcOrder(pzCurveB, &iOrderB);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ac_GetNbcOrder");
    // Orders 3 and 4 reach the test with the order-4 curve first either way round: 3 > 4 fails and
    // swaps them, 4 > 3 holds and keeps them.
    return iOrderA > iOrderB ? ax_CheckDuplicateNbs2(pzCurveA, pzCurveB, pbDuplicate)
                             : ax_CheckDuplicateNbs2(pzCurveB, pzCurveA, pbDuplicate);
}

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
    if ((iRc = ax_GetModelTolerance(ax_GetModel(), 6, &dTol6)) != 0 ||
        (iRc = ax_GetModelTolerance(ax_GetModel(), 0, &dTol0)) != 0)
        return ax_Fail(acName, iRc, "ax_GetModelTolerance");
    // Held locally so that a failing test cannot touch the output, which stays at the 0 set above.
    int iDuplicate = 0;
    iRc = gm_CheckDuplicateNbs2(adTol, std::max(dTol6, dTol0), pzCurveA, pzCurveB, &iDuplicate);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "gm_CheckDuplicateNbs2");
    *pbDuplicate = iDuplicate != 0 ? 1 : 0;
    return 0;
}
