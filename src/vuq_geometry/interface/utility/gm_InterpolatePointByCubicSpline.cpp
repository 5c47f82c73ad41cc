#include "vuq_geometry/interface/utility/gm_InterpolatePointByCubicSpline.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_construct.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

const char* const s_acZeroSpan = "subtraction of parameters is zero.";
const char* const s_acNoControls = "cannot compute control points";

// Working arrays report a short memory as a code, not as an exception.
bool st_Allocate(std::vector<double>* pv, size_t n)
{
    try {
        pv->assign(n, 0.0);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// P1 and P(n) of n passing points Q (quadruples) at parameters t: the
// inner control points next to the ends of the parabola through the first
// (last) three points, each half raised to degree 3.
int st_CalcSecondControlsByBessel(int n, const double* Q, const double* t, double adFirst[4], double adLast[4])
{
    const char* const acName = "st_CalcSecondControlsByBessel";
    double dTau = 0.0;
    if (ax_GetTolByIndex(1, &dTau) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    if (n < 2)
        return ax_Fail(acName, 11, "Number of passing points must be more than 2");
    if (n == 2) {
        for (int c = 0; c < 4; ++c) {
            adFirst[c] = (2.0 * Q[c] + Q[4 + c]) / 3.0;
            adLast[c] = (Q[c] + 2.0 * Q[4 + c]) / 3.0;
        }
        return 0;
    }
    const bool bThree = n == 3;
    // The parabola through Q(i), Q(i+1), Q(i+2) passes Q(i+1) at a of [0, 1];
    // B is its middle control point.
    auto parabola = [&](int i, int iSpanCode, int iRatioCode, double* pdA, double adB[4]) -> int {
        const double dSpan = t[i + 2] - t[i];
        if (std::fabs(dSpan) < dTau)
            return ax_Fail(acName, iSpanCode, s_acZeroSpan);
        const double a = (t[i + 1] - t[i]) / dSpan, b = 1.0 - a;
        if (std::fabs(b) < dTau || std::fabs(a) < dTau)
            return ax_Fail(acName, iRatioCode, s_acZeroSpan);
        const double* q0 = Q + 4 * i;
        for (int c = 0; c < 4; ++c)
            adB[c] = (q0[4 + c] - b * b * q0[c] - a * a * q0[8 + c]) / (2.0 * a * b);
        *pdA = a;
        return 0;
    };
    double a = 0.0, adB[4];
    int iRc = parabola(0, bThree ? 12 : 14, bThree ? 13 : 15, &a, adB);
    if (iRc != 0)
        return iRc;
    for (int c = 0; c < 4; ++c)
        adFirst[c] = Q[c] / 3.0 + 2.0 * ((1.0 - a) * Q[c] + a * adB[c]) / 3.0;
    iRc = parabola(n - 3, bThree ? 12 : 16, bThree ? 13 : 17, &a, adB);
    if (iRc != 0)
        return iRc;
    const double* qn = Q + 4 * (n - 1);
    for (int c = 0; c < 4; ++c)
        adLast[c] = qn[c] / 3.0 + 2.0 * ((1.0 - a) * adB[c] + a * qn[c]) / 3.0;
    return 0;
}

int st_CalcSecondControls(int n, const double* Q, const double* t, double* adControls)
{
    return st_CalcSecondControlsByBessel(n, Q, t, adControls + 4, adControls + 4 * n);
}

// P2 ... P(n-1) from the interpolation conditions at t1 ... t(n-2): a
// tridiagonal system of the three cubic basis values at each inner knot.
int st_CalcMiddleControls(int n, const double* Q, const double* adKnot, double* adControls)
{
    const char* const acName = "st_CalcMiddleControls";
    double dTau = 0.0;
    if (ax_GetTolByIndex(1, &dTau) != 0)
        return ax_Fail(acName, 2, "ax_GetTolByIndex");
    const size_t m = static_cast<size_t>(n - 2);
    std::vector<double> vRhs, vBasis, vElim;
    if (!st_Allocate(&vRhs, 4 * m))
        return ax_Fail(acName, 11, "ax_calloc");
    if (!st_Allocate(&vBasis, 3 * m) || !st_Allocate(&vElim, 3 * m))
        return ax_Fail(acName, 12, "ax_calloc");
    for (size_t i = 0; i < m; ++i) {
        const double* u = adKnot + i + 2;
        const double d30 = u[3] - u[0], d31 = u[3] - u[1], d41 = u[4] - u[1];
        if (d30 < dTau || d31 < dTau || d41 < dTau)
            return ax_Fail(acName, 21, s_acNoControls);
        double* b = &vBasis[3 * i];
        b[0] = (u[3] - u[2]) * (u[3] - u[2]) / (d31 * d30);
        b[1] = (u[4] - u[2]) * (u[2] - u[1]) / (d41 * d31) + (u[2] - u[0]) * (u[3] - u[2]) / (d31 * d30);
        b[2] = (u[2] - u[1]) * (u[2] - u[1]) / (d41 * d31);
        for (int c = 0; c < 4; ++c)
            vRhs[4 * i + c] = Q[4 * (i + 1) + c];
    }
    for (int c = 0; c < 4; ++c) {
        vRhs[c] -= vBasis[0] * adControls[4 + c];
        vRhs[4 * (m - 1) + c] -= vBasis[3 * (m - 1) + 2] * adControls[4 * n + c];
    }
    for (int c = 0; c < 4; ++c) {
        // vElim row j: pivot, right / pivot, reduced right-hand side.
        for (size_t j = 0; j < m; ++j) {
            const double* b = &vBasis[3 * j];
            double* e = &vElim[3 * j];
            const double dPivot = j == 0 ? b[1] : b[1] - b[0] * vElim[3 * (j - 1) + 1];
            if (dPivot < dTau)
                return ax_Fail(acName, j == 0 ? 22 : 23, s_acNoControls);
            e[0] = dPivot;
            e[1] = b[2] / dPivot;
            const double dPrev = j == 0 ? 0.0 : vElim[3 * (j - 1) + 2];
            e[2] = (vRhs[4 * j + c] - b[0] * dPrev) / dPivot;
        }
        for (size_t j = m; j-- > 0;) {
            const double dNext = j + 1 == m ? 0.0 : adControls[4 * (j + 3) + c];
            adControls[4 * (j + 2) + c] = vElim[3 * j + 2] - vElim[3 * j + 1] * dNext;
        }
    }
    return 0;
}

int st_SetNurbsCurve(int n, const double* adControls, const double* adKnot, NW_CURVE** ppzCurve)
{
    if (nwStNURB(4, n + 2, adControls, adKnot, ppzCurve) != 0)
        return ax_Fail("st_SetNurbsCurve", 12, "nwStNURB");
    return 0;
}

} // namespace

int gm_InterpolatePointByCubicSpline(int n, const double* adPassPnts, const double* adParams, NW_CURVE** ppzCurve)
{
    const char* const acName = "gm_InterpolatePointByCubicSpline";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adPassPnts == nullptr || adParams == nullptr)
            return ax_Fail(acName, GM_CSPLINE_RC_NULL_DATA, "NULL pointer for data");
        if (ppzCurve == nullptr)
            return ax_Fail(acName, GM_CSPLINE_RC_NULL_RESULT, "NULL pointer for result");
        const size_t nSize = static_cast<size_t>(std::max(n, 2));
        std::vector<double> vControl, vKnot;
        if (!st_Allocate(&vControl, 4 * (nSize + 2)))
            return ax_Fail(acName, GM_CSPLINE_RC_ALLOC_CONTROLS, "ax_calloc");
        if (!st_Allocate(&vKnot, nSize + 6))
            return ax_Fail(acName, GM_CSPLINE_RC_ALLOC_KNOTS, "ax_calloc");
        if (st_CalcSecondControls(n, adPassPnts, adParams, vControl.data()) != 0)
            return ax_Fail(acName, GM_CSPLINE_RC_END_CONDITIONS, "st_CalcSecondControls");
        std::copy(adPassPnts, adPassPnts + 4, vControl.begin());
        std::copy(adPassPnts + 4 * (n - 1), adPassPnts + 4 * n, vControl.begin() + 4 * (n + 1));
        for (int i = 0; i < 4; ++i) {
            vKnot[i] = adParams[0];
            vKnot[n + 2 + i] = adParams[n - 1];
        }
        for (int i = 1; i + 1 < n; ++i)
            vKnot[i + 3] = adParams[i];
        if (n > 2 && st_CalcMiddleControls(n, adPassPnts, vKnot.data(), vControl.data()) != 0)
            return ax_Fail(acName, GM_CSPLINE_RC_INNER_CONTROLS, "st_CalcMiddleControls");
        NW_CURVE* pzCurve = nullptr;
        if (st_SetNurbsCurve(n, vControl.data(), vKnot.data(), &pzCurve) != 0)
            return ax_Fail(acName, GM_CSPLINE_RC_CURVE, "st_SetNurbsCurve");
        *ppzCurve = pzCurve;
        return 0;
    });
}

int gm_CalcBesselTangentsFromPassingPoints(int n, const double* adPoints, const double* adParams,
                                           double adStartTangent[3], double adEndTangent[3])
{
    const char* const acName = "gm_CalcBesselTangentsFromPassingPoints";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adPoints == nullptr || adParams == nullptr || adStartTangent == nullptr || adEndTangent == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        std::vector<double> vQuad;
        if (!st_Allocate(&vQuad, 4 * static_cast<size_t>(std::max(n, 0))))
            return ax_Fail(acName, 11, "ax_calloc");
        for (int i = 0; i < n; ++i) {
            std::copy(adPoints + 3 * i, adPoints + 3 * i + 3, vQuad.begin() + 4 * i);
            vQuad[4 * i + 3] = 1.0;
        }
        double adFirst[4], adLast[4];
        if (st_CalcSecondControlsByBessel(n, vQuad.data(), adParams, adFirst, adLast) != 0)
            return ax_Fail(acName, 21, "st_CalcSecondControlsByBessel");
        for (int c = 0; c < 3; ++c) {
            adStartTangent[c] = 3.0 * (adFirst[c] - adPoints[c]);
            adEndTangent[c] = 3.0 * (adPoints[3 * (n - 1) + c] - adLast[c]);
        }
        return 0;
    });
}
