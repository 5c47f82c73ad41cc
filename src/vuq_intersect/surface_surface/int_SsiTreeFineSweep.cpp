#include "vuq_intersect/surface_surface/int_SsiTreeFineSweep.h"

#include "vuq_intersect/surface_surface/int_SsiTreeTraverse.h"

#include "vuq_geometry/check/point_iteration/mcItePnt.h"
#include "vuq_geometry/interface/plane_box/gm_BoxXBox.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>

namespace {

const double c_dMinMoveLimit = 100.0;
const double c_dOnCurveFactor = 50.0;
const double c_dOnCurveFitFactor = 5.0;

int st_SsiGetGuessPointFromPair(const double adTol[3], const SSIPair* pzPair, double adGuess[3], double adUv[4])
{
    static const char* const acName = "st_SsiGetGuessPointFromPair";
    double r1[4], r2[4], b1[6], b2[6], c[6];
    int_SsiGetNodeData(pzPair->pzNode1, nullptr, nullptr, r1, b1);
    int_SsiGetNodeData(pzPair->pzNode2, nullptr, nullptr, r2, b2);
    int iOverlap = 0;
    if (gm_BoxXBox(adTol[1], b1, b2, &iOverlap, c) != 0)
        return ax_Fail(acName, 11, "gm_BoxXBox");
    if (iOverlap == 0)
        return ax_Fail(acName, 12, "Input boxes are not intersecting");
    if (adUv != nullptr) {
        adUv[0] = 0.5 * (r1[0] + r1[1]);
        adUv[1] = 0.5 * (r1[2] + r1[3]);
        adUv[2] = 0.5 * (r2[0] + r2[1]);
        adUv[3] = 0.5 * (r2[2] + r2[3]);
    }
    if (adGuess != nullptr)
        for (int k = 0; k < 3; ++k)
            adGuess[k] = 0.5 * (c[k] + c[k + 3]);
    return 0;
}

// 1.2 times half the longer box diagonal of the pair's nodes.
int st_GetLimitMoveByPatchSize(const SSIPair* pzPair, double* pdLimit)
{
    if (pdLimit == nullptr)
        return ax_Fail("st_GetLimitMoveByPatchSize", 1, "null pointer");
    double dLongest = 0.0;
    for (const AX_TREE_NODE* pz : {pzPair->pzNode1, pzPair->pzNode2}) {
        double b[6];
        int_SsiGetNodeData(pz, nullptr, nullptr, nullptr, b);
        dLongest = std::max(dLongest, std::sqrt((b[3] - b[0]) * (b[3] - b[0]) + (b[4] - b[1]) * (b[4] - b[1]) +
                                                (b[5] - b[2]) * (b[5] - b[2])));
    }
    *pdLimit = 1.2 * 0.5 * dLongest;
    return 0;
}

} // namespace

double int_SsiOnCurveDistance(const double adTol[3], double dTol)
{
    return std::max(c_dOnCurveFactor * dTol, c_dOnCurveFitFactor * adTol[2]);
}

int int_SsiTreeFineSweep(const double adTol[3], double dTol, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                         SSIPair* pzPair, NW_CURVE* const* apzCurve, int nCurve, int* piState, double adStartUv[4],
                         double adStartPnt[3])
{
    static const char* const acName = "int_SsiTreeFineSweep";
    if (adTol == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr || pzPair == nullptr ||
        pzPair->pzNode1 == nullptr || pzPair->pzNode2 == nullptr || piState == nullptr || adStartUv == nullptr ||
        adStartPnt == nullptr || (nCurve > 0 && apzCurve == nullptr))
        return ax_Fail(acName, 10, "Illegal input");
    double adGuess[3];
    if (st_SsiGetGuessPointFromPair(adTol, pzPair, adGuess, adStartUv) != 0)
        return ax_Fail(acName, 1, "st_SsiGetGuessPointFromPair");
    double dLimit = 0.0;
    if (st_GetLimitMoveByPatchSize(pzPair, &dLimit) != 0)
        return ax_Fail(acName, 2, "st_GetLimitMoveByPatchSize");
    dLimit = std::max(dLimit, c_dMinMoveLimit);
    int iState = INT_SSI_SWEEP_NEW_POINT;
    if (mcItePnt2(adTol, adGuess, pzSurf1, pzSurf2, dLimit, 1, adStartUv, adStartPnt, nullptr, nullptr) != 0) {
        erClear();
        iState = INT_SSI_SWEEP_NO_POINT;
    } else {
        for (int i = 0; i < nCurve; ++i) {
            if (apzCurve[i] == nullptr)
                return ax_Fail(acName, 21, "ax_PVectorAt");
            double adFoot[3], t = 0.0, dDist = 0.0;
            int iEnd = 0;
            if (nwCvPrp0(apzCurve[i], adStartPnt, adFoot, &t, &dDist, &iEnd) != 0)
                return ax_Fail(acName, 22, "nwCvPrp0");
            if (dDist < int_SsiOnCurveDistance(adTol, dTol)) {
                iState = i;
                break;
            }
        }
    }
    if (int_SsiTreeMarkNode(pzPair->pzNode1, iState) != 0)
        return ax_Fail(acName, 30, "int_SsiTreeMarkNode");
    if (int_SsiTreeMarkNode(pzPair->pzNode2, iState) != 0)
        return ax_Fail(acName, 31, "int_SsiTreeMarkNode");
    *piState = iState;
    return 0;
}
