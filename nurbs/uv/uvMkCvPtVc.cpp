/*
 * Builds an order 4 curve in the (u, v) plane from a table of points and two end vectors.
 * uvMkCvPtVc lays out the knots, fixes two control points at each end and, from five points on,
 * passes both arrays to ap_CalcMidCntrl. That routine reads the second and the second-to-last
 * control point as known values and fills in those between by a tridiagonal solve, so the ends
 * must be set before the call. The finished arrays go into the curve record, which is handed to
 * the caller on success.
 */
#include "nurbs/uv/uvMkCvPtVc.h"

#include "nurbs/uv/uv_interp_internal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using zb::Fail;

} // namespace

// Sets up N - 4 equations for as many unknown control points and solves them by elimination and
// back substitution. adCtrl is written after the last check, so a failed call leaves it as it was.
extern "C" int ap_CalcMidCntrl(const UV_PASS_TABLE* pzTable, const double* adKnot, double* adCtrl)
{
    static const char* const kName = "ap_CalcMidCntrl";
    if (pzTable == nullptr || adKnot == nullptr || adCtrl == nullptr)
        return Fail(kName, UV_CALCMID_RC_INPUT, "illegal inputs ( pass0 = NULL ).");
    const int32_t N = pzTable->npnt;
    if (N < 5)
        return 0;
    const int32_t n = N - 4;
    const double dUndflw = zbGetUflTol();
    std::vector<double> a, b, c, gamma, yu, yv;
    for (std::vector<double>* pv : {&a, &b, &c, &gamma, &yu, &yv})
        if (!zb::Resize(*pv, static_cast<size_t>(n)))
            return Fail(kName, UV_CALCMID_RC_ALLOC, "memory allocation error.");

    // Equation i at the knot g(i + 4) = s(i + 2) ties P(i+1), P(i+2), P(i+3)
    // to Q(i + 2).
    for (int32_t i = 0; i < n; ++i) {
        if (!uv::CubicBasisAtKnot(adKnot + i + 2, dUndflw, &a[i], &b[i], &c[i]))
            return Fail(kName, UV_CALCMID_RC_KNOTS, "divide by zero.");
        const UV_PASS_POINT* pzQ = uvPassPoint(pzTable, i + 2);
        yu[i] = pzQ->u;
        yv[i] = pzQ->v;
    }
    // P1 and PN-2 are known, so their terms move to the right-hand side. With N = 5 both
    // corrections fall on the single equation: basis 1/4, 1/2, 1/4, Q2 = (2, 1), P1 = (1/3, 1/3)
    // and P3 = (11/3, 1/3) leave u = 2 - 1/12 - 11/12 = 1, and the pivot 1/2 turns that into 2.
    yu[0] -= a[0] * adCtrl[2];
    yv[0] -= a[0] * adCtrl[3];
    yu[n - 1] -= c[n - 1] * adCtrl[2 * (N - 2)];
    yv[n - 1] -= c[n - 1] * adCtrl[2 * (N - 2) + 1];

    // Tridiagonal solve, u and v together (they share the pivots).
    for (int32_t j = 0; j < n; ++j) {
        const double dPivot = j == 0 ? b[0] : a[j] * gamma[j - 1] + b[j];
        if (std::fabs(dPivot) < dUndflw)
            return Fail(kName, j == 0 ? UV_CALCMID_RC_FIRST_PIVOT : UV_CALCMID_RC_PIVOT, "divide by zero.");
        // gamma carries the minus sign of the elimination, hence the plus signs in the pivot and
        // in the back substitution.
        gamma[j] = -c[j] / dPivot;
        if (j == 0) {
            yu[0] /= dPivot;
            yv[0] /= dPivot;
        } else {
            yu[j] = (yu[j] - a[j] * yu[j - 1]) / dPivot;
            yv[j] = (yv[j] - a[j] * yv[j - 1]) / dPivot;
        }
    }
    for (int32_t j = n - 2; j >= 0; --j) {
        yu[j] += gamma[j] * yu[j + 1];
        yv[j] += gamma[j] * yv[j + 1];
    }
    for (int32_t j = 0; j < n; ++j) {
        adCtrl[2 * (j + 2)] = yu[j];
        adCtrl[2 * (j + 2) + 1] = yv[j];
    }
    return 0;
}

extern "C" int uvMkCvPtVc(const UV_PASS_TABLE* pzTable, const double adEndVec[4], int32_t iCheckEnd,
                          NW_CURVE** ppzCurve)
{
    static const char* const kName = "uvMkCvPtVc";
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    if (pzTable == nullptr || pzTable->srfp == nullptr || pzTable->npnt < 2 || adEndVec == nullptr ||
        ppzCurve == nullptr)
        return Fail(kName, UV_MKCVPTVC_RC_INPUT, "illegal inputs ( pass0 = NULL ).");
    const int32_t N = pzTable->npnt;
    // A cubic needs four control points even for two or three points. Up to four points the curve
    // is a single Bezier segment, and points between the ends do not shape it.
    const int32_t K = std::max<int32_t>(N, 4);
    NW_CURVE* pz = nullptr;
    if (nwAlcNbs2(4, K, 2, 0, &pz) != 0)
        return Fail(kName, UV_MKCVPTVC_RC_ALLOC_CURVE, "err in nwAlcNbs2().");
    uv::CurveHolder zHold(pz);
    std::vector<double> vdCtrl, vdKnot;
    if (!zb::Resize(vdCtrl, 2 * static_cast<size_t>(K)) || !zb::Resize(vdKnot, static_cast<size_t>(K) + 4))
        return Fail(kName, UV_MKCVPTVC_RC_ALLOC, "memory allocation error.");

    // s0 four times, s2 .. sN-3, sN-1 four times: s1 and sN-2 are no knots.
    const UV_PASS_POINT* pzFirst = uvPassPoint(pzTable, 0);
    const UV_PASS_POINT* pzLast = uvPassPoint(pzTable, N - 1);
    for (int k = 0; k < 4; ++k) {
        vdKnot[k] = pzFirst->s;
        vdKnot[K + k] = pzLast->s;
    }
    for (int32_t i = 2; i <= N - 3; ++i)
        vdKnot[i + 2] = uvPassPoint(pzTable, i)->s;

    double adRange[4];
    uv::SurfaceRange(pzTable->srfp, adRange);
    vdCtrl[0] = pzFirst->u;
    vdCtrl[1] = pzFirst->v;
    // The derivative of a cubic Bezier at its end is three times the step to the next control
    // point, so a third of the scaled vector is that step: u = 1 with du = 3 gives 2. Clamping
    // keeps the control point inside the surface range, but may shorten or turn the vector.
    vdCtrl[2] = std::clamp(pzFirst->u + adEndVec[0] / 3.0, adRange[0], adRange[1]);
    vdCtrl[3] = std::clamp(pzFirst->v + adEndVec[1] / 3.0, adRange[2], adRange[3]);
    vdCtrl[2 * (K - 2)] = std::clamp(pzLast->u - adEndVec[2] / 3.0, adRange[0], adRange[1]);
    vdCtrl[2 * (K - 2) + 1] = std::clamp(pzLast->v - adEndVec[3] / 3.0, adRange[2], adRange[3]);
    vdCtrl[2 * (K - 1)] = pzLast->u;
    vdCtrl[2 * (K - 1) + 1] = pzLast->v;

    // Compares the last two control points, not the first two. It has to come after the clamping,
    // which can make them coincide.
    if (iCheckEnd != 0) {
        const double dUndflw = zbGetUflTol();
        if (std::fabs(vdCtrl[2 * (K - 1)] - vdCtrl[2 * (K - 2)]) < dUndflw &&
            std::fabs(vdCtrl[2 * (K - 1) + 1] - vdCtrl[2 * (K - 2) + 1]) < dUndflw)
            return -1;
    }
    if (N >= 5 && ap_CalcMidCntrl(pzTable, vdKnot.data(), vdCtrl.data()) != 0)
        return Fail(kName, UV_MKCVPTVC_RC_MIDDLE, "memory allocation error.");

    std::vector<double> vdQuad;
    if (!zb::Resize(vdQuad, 4 * static_cast<size_t>(K)))
        return Fail(kName, UV_MKCVPTVC_RC_ALLOC, "memory allocation error.");
    // The record is filled from (u, v, 0, 1) quadruples although the curve is two-dimensional and
    // not rational.
    for (int32_t i = 0; i < K; ++i) {
        vdQuad[4 * i] = vdCtrl[2 * i];
        vdQuad[4 * i + 1] = vdCtrl[2 * i + 1];
        vdQuad[4 * i + 2] = 0.0;
        vdQuad[4 * i + 3] = 1.0;
    }
    nwSetDbl(pz, vdQuad.data(), vdKnot.data());
    *ppzCurve = zHold.Release();
    return 0;
}
