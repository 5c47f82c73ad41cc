/*
 * Decides whether two curves coincide, either by measuring the largest sampled distance in both
 * directions or by leaving the question to gr_CheckDuplicateNbs2.
 */
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"

#include "gr_geometry/routines/evaluation/gr_CheckOnNbs.h"

#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"

#include "nurbs/zb/er_stack.h"

int gm_CheckDuplicateNbs(const double adTol[3], double dTol, NW_CURVE* pzCurveA, NW_CURVE* pzCurveB, int* pbDuplicate)
{
    static const char* const acName = "gm_CheckDuplicateNbs";
    if (adTol == nullptr || pzCurveA == nullptr || pzCurveB == nullptr || pbDuplicate == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    *pbDuplicate = 0;
    // Both directions are needed: a short segment lying on a longer one measures about 0 from its
    // own side, while the ends of the longer one are far from it. The flag is already 0 here, so a
    // failed measurement leaves "not duplicate" beside code 2.
    double dAB = 0.0, dBA = 0.0;
    // The early stop answers as soon as one sample lies beyond the tolerance.
    if (gm_CalcDistBetweenTwoNbc3(adTol, dTol, 1, pzCurveA, pzCurveB, GM_DIST_MAXIMUM, &dAB, nullptr, nullptr,
                                  nullptr) != 0 ||
        gm_CalcDistBetweenTwoNbc3(adTol, dTol, 1, pzCurveB, pzCurveA, GM_DIST_MAXIMUM, &dBA, nullptr, nullptr,
                                  nullptr) != 0) {
        erPush(acName, 2, "gm_CalcDistBetweenTwoNbc3");
        return 2;
    }
    *pbDuplicate = dAB <= dTol && dBA <= dTol ? 1 : 0;
    return 0;
}

int gm_CheckDuplicateNbs2(const double adTol[3], double dTol, NW_CURVE* pzCurveA, NW_CURVE* pzCurveB,
                          int* pbDuplicate)
{
    return gr_CheckDuplicateNbs2(adTol, dTol, pzCurveA, pzCurveB, pbDuplicate);
}
