/*
 * Measures curves against a planar patch by moving their control points into a frame at the patch
 * corner, with two axes along its edges. gm_CalcRotationMatrix builds the world-to-frame matrix
 * once, gm_GetMinMaxOf2DCurve applies it to one curve at a time, and gm_CalcDistCurveAndPlane
 * compares the bounds with 0 and the edge lengths, keeping the largest amounts. The bounds come
 * from control points, not from points on the curve, so an overhang can be larger than the curve's
 * real one.
 */
#include "vuq_geometry/check/extension/gm_CalcDistCurveAndPlane.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>

int gm_CalcRotationMatrix(const double adTol[3], const NF_SURFACE* pzSurface, double adMatrix[16], double adOrigin[3],
                          double adUAxis[3], double adVAxis[3], double* pdULength, double* pdVLength)
{
    static const char* const NAME = "gm_CalcRotationMatrix";
    if (adTol == nullptr || pzSurface == nullptr || adMatrix == nullptr || adOrigin == nullptr || adUAxis == nullptr ||
        adVAxis == nullptr || pdULength == nullptr || pdVLength == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    const double dUnd = adTol[1];
    double adP00[3], adP10[3], adP01[3];
    if (ac_GetNbfCptOrd(dUnd, pzSurface, 0, 0, adP00) != 0)
        return ax_Fail(NAME, 2, "ac_GetNbfCptOrd");
    if (ac_GetNbfCptOrd(dUnd, pzSurface, 1, 0, adP10) != 0)
        return ax_Fail(NAME, 3, "ac_GetNbfCptOrd");
    if (ac_GetNbfCptOrd(dUnd, pzSurface, 0, 1, adP01) != 0)
        return ax_Fail(NAME, 4, "ac_GetNbfCptOrd");
    double adDu[3], adDv[3], adEu[3], adEv[3];
    for (int i = 0; i < 3; ++i) {
        adDu[i] = adP10[i] - adP00[i];
        adDv[i] = adP01[i] - adP00[i];
    }
    const double dLv = hxVecNrm(dUnd, adDv, adEv);
    // Written as a negated comparison so that a NaN length is rejected too. The v edge is tested
    // first, so a patch with both edges collapsed reports 11.
    if (!(dLv >= dUnd))
        return ax_Fail(NAME, 11, "hxVecNrm");
    const double dLu = hxVecNrm(dUnd, adDu, adEu);
    if (!(dLu >= dUnd))
        return ax_Fail(NAME, 12, "hxVecNrm");
    const double adN[3] = {adEu[1] * adEv[2] - adEu[2] * adEv[1], adEu[2] * adEv[0] - adEu[0] * adEv[2],
                           adEu[0] * adEv[1] - adEu[1] * adEv[0]};
    // Columns (e_u, 0), (e_v, 0), (n, 0), (P00, 1), row-major.
    double adM[16];
    // With P00 = (0, 0, 1), e_u = (0, 1, 0) and e_v = (-1, 0, 0), the normal is (0, 0, 1). This
    // matrix maps frame to world, hence the inversion below.
    for (int r = 0; r < 3; ++r) {
        adM[4 * r + 0] = adEu[r];
        adM[4 * r + 1] = adEv[r];
        adM[4 * r + 2] = adN[r];
        adM[4 * r + 3] = adP00[r];
    }
    adM[12] = adM[13] = adM[14] = 0.0;
    adM[15] = 1.0;
    double adInv[16];
    // A general inverse is used because the edges need not be perpendicular, so a transpose would
    // not do. Parallel edges give a zero normal and a singular matrix, which has no inverse.
    if (hxMtxInv(dUnd, 4, adM, adInv) != 0)
        return ax_Fail(NAME, 21, "hxMtxInv");
    // Outputs are written only from here on, so a failed call leaves them as they were.
    std::copy(adInv, adInv + 16, adMatrix);
    std::copy(adP00, adP00 + 3, adOrigin);
    std::copy(adEu, adEu + 3, adUAxis);
    std::copy(adEv, adEv + 3, adVAxis);
    *pdULength = dLu;
    *pdVLength = dLv;
    return 0;
}

int gm_GetMinMaxOf2DCurve(const NW_CURVE* pzCurve, const double adMatrix[16], double adMin[2], double adMax[2],
                          double* pdDist)
{
    static const char* const NAME = "gm_GetMinMaxOf2DCurve";
    if (pzCurve == nullptr || adMatrix == nullptr || adMin == nullptr || adMax == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double dWeightTol = 0.0;
    // The weight threshold comes from the current model, not from the caller's tolerances.
    if (ax_GetModelTolerance(ax_GetModel(), 1, &dWeightTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetModelTolerance");
    int n = 0;
    if (ac_GetNbcNumCpt(pzCurve, &n) != 0)
        return ax_Fail(NAME, 11, "ac_GetNbcNumCpt");
    const double dInf = std::numeric_limits<double>::infinity();
    // If no point is counted, the minimum stays at plus and the maximum at minus infinity. The
    // caller then gets negative infinite amounts, which raise no overhang.
    double adLo[2] = {dInf, dInf}, adHi[2] = {-dInf, -dInf}, dDist = 0.0;
    for (int i = 0; i < n; ++i) {
        double adH[4];
        if (ac_GetNbcCptHom(pzCurve, i, adH) != 0)
            return ax_Fail(NAME, 21, "ac_GetNbcCptHom");
        double adRow[4];
        // The translation column is scaled by the weight, so the division must come afterwards. In
        // the frame above, (-4, 6, 3, 2) maps to (6, 4, 1, 2), which is the local point (3, 2,
        // 0.5).
        for (int r = 0; r < 4; ++r)
            adRow[r] = adMatrix[4 * r] * adH[0] + adMatrix[4 * r + 1] * adH[1] + adMatrix[4 * r + 2] * adH[2] +
                       adMatrix[4 * r + 3] * adH[3];
        // Keeps the divisions below away from zero and tiny weights; negative and NaN weights are
        // skipped as well.
        if (!(adRow[3] > dWeightTol))
            continue;
        for (int k = 0; k < 2; ++k) {
            const double d = adRow[k] / adRow[3];
            adLo[k] = std::min(adLo[k], d);
            adHi[k] = std::max(adHi[k], d);
        }
        // The absolute value makes points on either side of the plane count alike.
        dDist = std::max(dDist, std::fabs(adRow[2] / adRow[3]));
    }
    std::copy(adLo, adLo + 2, adMin);
    std::copy(adHi, adHi + 2, adMax);
    if (pdDist != nullptr)
        *pdDist = dDist;
    return 0;
}

namespace {

void st_Set(int* pi, int i)
{
    if (pi != nullptr)
        *pi = i;
}

void st_Set(double* pd, double d)
{
    if (pd != nullptr)
        *pd = d;
}

// Raises the flag and the amount of one overhang.
void st_Overhang(double dAmount, int* piFlag, double* pdAmount)
{
    // A curve that just touches an edge has amount 0 and is no overhang. There is no tolerance
    // here, so any positive excess raises the flag.
    if (!(dAmount > 0.0))
        return;
    st_Set(piFlag, 1);
    // Reads the stored amount, so the caller must have zeroed it before the first curve.
    if (pdAmount != nullptr && dAmount > *pdAmount)
        *pdAmount = dAmount;
}

} // namespace

int gm_CalcDistCurveAndPlane(const double adTol[3], const NF_SURFACE* pzSurface, int nCurves,
                             NW_CURVE* const* apzCurves, int* piPlanar, int* piBelowU, double* pdBelowU,
                             int* piBeyondU, double* pdBeyondU, int* piBelowV, double* pdBelowV, int* piBeyondV,
                             double* pdBeyondV, double* pdDist)
{
    static const char* const NAME = "gm_CalcDistCurveAndPlane";
    if (nCurves < 1)
        return ax_Fail(NAME, 1, "no curve");
    if (apzCurves == nullptr)
        return ax_Fail(NAME, 2, "input null pointer");
    if (piPlanar == nullptr)
        return ax_Fail(NAME, 3, "input null pointer");
    *piPlanar = 1;
    // Set before the type is known, so a surface that is not a plane also returns with zeros here.
    // The running maxima below start from these values.
    st_Set(piBelowU, 0), st_Set(piBeyondU, 0), st_Set(piBelowV, 0), st_Set(piBeyondV, 0);
    st_Set(pdBelowU, 0.0), st_Set(pdBeyondU, 0.0), st_Set(pdBelowV, 0.0), st_Set(pdBeyondV, 0.0);
    st_Set(pdDist, 0.0);
    int iType = -1;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME, 11, "ac_GetNbfType");
    // Not being a plane is an answer, not a failure, so the code is still 0.
    if (iType != 1 && iType != 8) {
        *piPlanar = 0;
        return 0;
    }
    double adMatrix[16], adOrigin[3], adU[3], adV[3], dLu = 0.0, dLv = 0.0;
    if (gm_CalcRotationMatrix(adTol, pzSurface, adMatrix, adOrigin, adU, adV, &dLu, &dLv) != 0)
        return ax_Fail(NAME, 12, "gm_CalcRotationMatrix");
    for (int i = 0; i < nCurves; ++i) {
        double adMin[2], adMax[2], dDist = 0.0;
        // A null entry in the array also gives 13. Amounts from the curves before it stay in the
        // outputs.
        if (apzCurves[i] == nullptr || gm_GetMinMaxOf2DCurve(apzCurves[i], adMatrix, adMin, adMax, &dDist) != 0)
            return ax_Fail(NAME, 13, "gm_GetMinMaxOf2DCurve");
        // The frame starts at 0, so a minimum of -1 is an overhang of 1. On the far side, a
        // maximum of 12 over an edge of 10 gives 2.
        st_Overhang(-adMin[0], piBelowU, pdBelowU);
        st_Overhang(-adMin[1], piBelowV, pdBelowV);
        st_Overhang(adMax[0] - dLu, piBeyondU, pdBeyondU);
        st_Overhang(adMax[1] - dLv, piBeyondV, pdBeyondV);
        if (pdDist != nullptr)
            *pdDist = std::max(*pdDist, dDist);
    }
    return 0;
}
