/*
 * Builds lines, circular arcs and elliptic arcs as NURBS curves. An arc request is checked, its
 * sweep is looked up in the angle table of the circle settings to get a segment count, and the arc
 * is then built from exact rational quadratic pieces or from quintic pieces that match position
 * and two derivatives at their ends. The ellipse route turns polar angles into eccentric ones,
 * asks for a unit circle arc and maps it with a matrix. The setters change the settings that later
 * arc calls read, so they must run first.
 */
#include "nurbs/nw/nw_conic.h"

#include "nurbs/nw/nw_terminal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <new>
#include <vector>

namespace {

using zb::Fail;
using zb::Resize;
using hx::Cross;
using hx::Len;
using hx::Rotate;

const double c_dPi = 3.14159265358979323846;
const double c_dTwoPi = 2.0 * c_dPi;

} // namespace

extern "C" int nwCvLnNb(const ZB_TOL* /*pzTol*/, int iFlag, const double adP0[3], const double adP1[3], NW_CURVE** ppzCurve)
{
    if (ppzCurve == nullptr || *ppzCurve != nullptr || adP0 == nullptr || adP1 == nullptr)
        return Fail("nwCvLnNb", 1, "illegal inputs ( crvpp )");
    NW_CURVE* pzCurve = nullptr;
    if (nwAlcNbs2(2, 2, -1, 0, &pzCurve) != 0)
        return Fail("nwCvLnNb", 2, "err in nwAlcNbs2()");
    const double adA[4] = {adP0[0], adP0[1], adP0[2], 1.0};
    double adB[4] = {adP1[0], adP1[1], adP1[2], 1.0};
    // In the direction form adP1 is an offset: start (1, 1, 1) and offset (1, 0, 0) end the line
    // at (2, 1, 1). The weight adB[3] stays 1.
    if (iFlag != 0)
        for (int c = 0; c < 3; ++c)
            adB[c] += adP0[c];
    nwStXYZW(pzCurve, 0, adA);
    nwStXYZW(pzCurve, 1, adB);
    const double adKnot[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        pzCurve->knot[i] = adKnot[i];
    *ppzCurve = pzCurve;
    return 0;
}

// Each segment has both ends on the circle with weight 1 and a middle point where the end tangents
// cross, with weight cos(dSegAngle / 2), which is positive only while dSegAngle is below pi.
// Neighbours share an end, hence 2 * nSeg + 1 points. *ppzCurve is set to null without a look at
// its old value, so the caller must not leave its only pointer to a curve there.
extern "C" int ap_CreateCircle(const ZB_TOL* pzTol, const double adCenter[3], const double adU[3], const double adV[3],
                               double dStart, int32_t nSeg, double dSegAngle, NW_CURVE** ppzCurve)
{
    const char* acName = "ap_CreateCircle";
    if (ppzCurve == nullptr)
        return Fail(acName, 1, "illegal inputs ( crvp == NULL )");
    *ppzCurve = nullptr;
    NW_CURVE* pzCurve = nullptr;
    // A count below 1 is caught before the allocation and shares its code.
    if (nSeg < 1 || nwAlcNbs2(3, 2 * nSeg + 1, -1, -1, &pzCurve) != 0)
        return Fail(acName, 2, "err in nwAlcNbs2()");
    double n[3];
    Cross(adU, adV, n);
    const double dN = Len(n);
    // Parallel vectors leave no rotation axis. The curve is already allocated, so this exit has to
    // release it.
    if (dN < pzTol->undflw) {
        nwFreNbs(&pzCurve);
        return Fail(acName, 3, "invalid vector length");
    }
    for (double& x : n)
        x /= dN;
    double adP0[4];
    for (int c = 0; c < 3; ++c)
        adP0[c] = adCenter[c] + std::cos(dStart) * adU[c] + std::sin(dStart) * adV[c];
    adP0[3] = 1.0;
    nwStXYZW(pzCurve, 0, adP0);
    // Later points all come from turning this one start vector, not from their predecessor, so
    // rounding does not build up along the arc.
    const double d[3] = {adP0[0] - adCenter[0], adP0[1] - adCenter[1], adP0[2] - adCenter[2]};
    const double h = dSegAngle / 2.0;
    const double w = std::cos(h);
    for (int32_t s = 0; s < nSeg; ++s) {
        for (int j = 1; j <= 2; ++j) {
            // K counts half segments: odd K is a middle point, even K a joint.
            const int32_t K = 2 * s + j;
            const double dOmega = j == 1 ? w : 1.0;
            double r[3];
            Rotate(n, K * h, d, r);
            const double dAlong = r[0] * n[0] + r[1] * n[1] + r[2] * n[2];
            double q[4];
            for (int c = 0; c < 3; ++c) {
                const double dNormal = dAlong * n[c];
                // Points are stored multiplied by their weight. The in-plane part of r is left
                // unscaled, so division by the weight moves a middle point out to radius / cos(h).
                // Unit quarter circle: (0.7071, 0.7071, 0) with weight 0.7071 stands for (1, 1,
                // 0).
                q[c] = (adCenter[c] + dNormal) * dOmega + (r[c] - dNormal);
            }
            q[3] = dOmega;
            nwStXYZW(pzCurve, K, q);
        }
    }
    double* k = pzCurve->knot;
    for (int i = 0; i < 3; ++i) {
        k[i] = 0.0;
        k[2 * nSeg + 1 + i] = 1.0;
    }
    // Double interior knots make the curve pass through the joints. Three segments give 0, 0, 0,
    // 1/3, 1/3, 2/3, 2/3, 1, 1, 1.
    for (int32_t i = 1; i < nSeg; ++i)
        k[2 * i + 1] = k[2 * i + 2] = static_cast<double>(i) / nSeg;
    *ppzCurve = pzCurve;
    return 0;
}

extern "C" int ap_CreateDim5Bezier(double h, const double adStart[9], const double adEnd[9], double adBez[18])
{
    for (int c = 0; c < 3; ++c) {
        const double P0 = adStart[c], D0 = adStart[3 + c], S0 = adStart[6 + c];
        const double P1 = adEnd[c], D1 = adEnd[3 + c], S1 = adEnd[6 + c];
        const double B0 = P0;
        // The start derivative of a quintic Bezier piece is 5 (B1 - B0) / h, solved here for B1.
        // P0 = 0, D0 = 1 and h = 0.5 give B1 = 0.1.
        const double B1 = P0 + h * D0 / 5.0;
        // The second derivative is 20 (B2 - 2 B1 + B0) / h^2, so B1 must be known first. The far
        // end works the same way inwards from P1, with the sign of the first derivative term
        // reversed.
        const double B2 = 2.0 * B1 - B0 + h * h * S0 / 20.0;
        const double B5 = P1;
        const double B4 = P1 - h * D1 / 5.0;
        const double B3 = 2.0 * B4 - B5 + h * h * S1 / 20.0;
        const double adB[6] = {B0, B1, B2, B3, B4, B5};
        for (int k = 0; k < 6; ++k)
            adBez[k * 3 + c] = adB[k];
    }
    return 0;
}

// Pieces that meet at a data point read the same nine numbers, so the curve is continuous there up
// to the second derivative. The parameters become the knots unsorted and therefore must come in
// ascending order.
extern "C" int ap_InterpByDim5Crv(int32_t n, const double* adParam, const double* adDiff, NW_CURVE** ppzIntCrv)
{
    const char* acName = "ap_InterpByDim5Crv";
    if (adParam == nullptr || adDiff == nullptr)
        return Fail(acName, 1, "illegal inputs ( adParam or adDiff )");
    if (ppzIntCrv == nullptr)
        return Fail(acName, 2, "illegal inputs ( ppzIntCrv )");
    if (n < 2)
        return Fail(acName, 6, "error in nwStNURB()");
    // Each piece adds five points to the first one: three data points give 11 points and 17 knots.
    const int32_t N = 5 * (n - 1) + 1;
    std::vector<double> vdPoint;
    std::vector<double> vdKnot;
    if (!Resize(vdPoint, static_cast<size_t>(N) * 4))
        return Fail(acName, 3, "error in allocation");
    if (!Resize(vdKnot, static_cast<size_t>(N) + 6))
        return Fail(acName, 4, "error in calloc");
    size_t k = 0;
    for (int j = 0; j < 6; ++j)
        vdKnot[k++] = adParam[0];
    // Five copies, equal to the degree, make the curve pass through the interior data point; the
    // two ends need six.
    for (int32_t i = 1; i + 1 < n; ++i)
        for (int j = 0; j < 5; ++j)
            vdKnot[k++] = adParam[i];
    for (int j = 0; j < 6; ++j)
        vdKnot[k++] = adParam[n - 1];
    for (int32_t i = 0; i + 1 < n; ++i) {
        double adBez[18];
        ap_CreateDim5Bezier(adParam[i + 1] - adParam[i], adDiff + 9 * i, adDiff + 9 * (i + 1), adBez);
        for (int k = 0; k < 6; ++k) {
            // The last point of one piece and the first of the next share a slot. Both are the
            // data position, so the second write changes nothing.
            double* q = &vdPoint[static_cast<size_t>(5 * i + k) * 4];
            q[0] = adBez[k * 3];
            q[1] = adBez[k * 3 + 1];
            q[2] = adBez[k * 3 + 2];
            q[3] = 1.0;
        }
    }
    if (nwStNURB(6, N, vdPoint.data(), vdKnot.data(), ppzIntCrv) != 0)
        return Fail(acName, 6, "error in nwStNURB()");
    return 0;
}

extern "C" int nwCirNbs(const ZB_TOL* /*pzTol*/, int iType, int32_t nSeg, double dStep, NW_CURVE** ppzCurve)
{
    const char* acName = "nwCirNbs";
    if (ppzCurve == nullptr || *ppzCurve != nullptr)
        return Fail(acName, 1, "illegal inputs ( crvpp )");
    if (iType != 5)
        return Fail(acName, 2, "invalid input ( type )");
    if (nSeg < 1)
        return Fail(acName, 3, "error in allocation");
    std::vector<double> vdParam;
    std::vector<double> vdDiff;
    if (!Resize(vdParam, static_cast<size_t>(nSeg) + 1))
        return Fail(acName, 3, "error in allocation");
    if (!Resize(vdDiff, (static_cast<size_t>(nSeg) + 1) * 9))
        return Fail(acName, 4, "error in allocation");
    for (int32_t i = 0; i <= nSeg; ++i) {
        const double t = i * dStep;
        const double c = std::cos(t), s = std::sin(t);
        // Position, first and second derivative by the angle t. The angle is also the parameter,
        // so no scaling of the derivatives is needed.
        const double adRow[9] = {c, s, 0, -s, c, 0, -c, -s, 0};
        std::copy(adRow, adRow + 9, vdDiff.begin() + static_cast<std::ptrdiff_t>(i) * 9);
        vdParam[static_cast<size_t>(i)] = t;
    }
    if (ap_InterpByDim5Crv(nSeg + 1, vdParam.data(), vdDiff.data(), ppzCurve) != 0)
        return Fail(acName, 5, "error in ap_InterpByDim5Crv()");
    return 0;
}

// Takes a unit arc that starts at angle 0 and lets one matrix supply radius, plane, start angle
// and centre.
extern "C" int ap_CreateCircleDim5(const ZB_TOL* pzTol, const double adCenter[3], const double adU[3],
                                   const double adV[3], double dStart, int32_t nSeg, double dSegAngle,
                                   NW_CURVE** ppzCurve)
{
    const char* acName = "ap_CreateCircleDim5";
    if (ppzCurve == nullptr)
        return Fail(acName, 1, "illegal inputs ( crvp == NULL )");
    *ppzCurve = nullptr;
    NW_CURVE* pzArc = nullptr;
    if (nwCirNbs(pzTol, 5, nSeg, dSegAngle, &pzArc) != 0)
        return Fail(acName, 2, "err in nwCirNbs()");
    // The count of error entries is noted so that a failed nwStdKnt can drop its own entries and
    // keep earlier ones.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (nwStdKnt(pzTol, pzArc) != 0)
        erClearTo(nKeep);
    double u[3], v[3], n[3], uv[3];
    if (hxVecUnt(pzTol->undflw, adU, u) != 0) {
        nwFreNbs(&pzArc);
        return Fail(acName, 3, "err in hxVecUnt()");
    }
    if (hxVecUnt(pzTol->undflw, adV, v) != 0) {
        nwFreNbs(&pzArc);
        return Fail(acName, 4, "err in hxVecUnt()");
    }
    // The cross product of unit vectors depends only on the angle between them, so the test below
    // refuses parallel directions whatever the radius.
    Cross(u, v, uv);
    if (hxVecUnt(pzTol->undflw, uv, n) != 0) {
        nwFreNbs(&pzArc);
        return Fail(acName, 5, "err in hxVecUnt()");
    }
    const double cs = std::cos(dStart), sn = std::sin(dStart);
    double a[3], b[3];
    // Turning the axes by dStart puts the start angle into the matrix: cos t * a + sin t * b
    // equals cos(dStart + t) * adU + sin(dStart + t) * adV. The vectors keep their full length
    // here because it carries the radius.
    for (int c = 0; c < 3; ++c) {
        a[c] = cs * adU[c] + sn * adV[c];
        b[c] = cs * adV[c] - sn * adU[c];
    }
    const double M[16] = {a[0], b[0], n[0], adCenter[0], a[1], b[1], n[1], adCenter[1],
                          a[2], b[2], n[2], adCenter[2], 0, 0, 0, 1};
    if (nwMtxNbs(pzTol, M, pzArc) != 0)
        erClearTo(nKeep);
    *ppzCurve = pzArc;
    return 0;
}

// Checks the request, picks the segment count and hands the work to one of the two arc builders.
// The result goes through a local pointer, so *ppzCurve stays null on failure.
extern "C" int nwCvCrNb(const ZB_TOL* pzTol, const double adCenter[3], const double adU[3], const double adV[3],
                        double dStart, double dEnd, NW_CURVE** ppzCurve)
{
    const char* acName = "nwCvCrNb";
    if (ppzCurve == nullptr || *ppzCurve != nullptr)
        return Fail(acName, 1, "illegal inputs (crvpp is not NULL");
    const double dU = Len(adU);
    const double dV = Len(adV);
    if (dU < pzTol->undflw)
        return Fail(acName, 2, "first vector is zero length");
    if (dV < pzTol->undflw)
        return Fail(acName, 3, "second vector is zero length");
    if (std::fabs(dU - dV) > pzTol->pnttol)
        return Fail(acName, 4, "first vector is same with second");
    // Written as a negated comparison so that a NaN angle is refused too.
    if (!(dEnd - dStart > 0.0))
        return Fail(acName, 5, "start angle >= end angle");
    const double dAngle = std::min(dEnd - dStart, c_dTwoPi);
    const ZB_CIRCLE_SETTINGS* pzSet = zbGetCircleSettings();
    const int32_t nCount = pzSet->nangle;
    if (nCount < 2 || nCount > ZB_CIRCLE_MAX_ANGLES || dAngle <= pzSet->angle[0] || dAngle > pzSet->angle[nCount - 1])
        return Fail(acName, 6, "illegal angle");
    int32_t nSeg = 0;
    // Takes the first table entry that covers the sweep, and its index is the segment count. With
    // a limit of 4 the steps are 90 degrees, so an arc of 100 degrees passes entry 1 and gets 2
    // segments.
    for (int32_t i = 1; i < nCount && nSeg == 0; ++i)
        if (dAngle <= pzSet->angle[i])
            nSeg = i;
    if (nSeg == 0)
        return Fail(acName, 7, "internal error (invalid segnum)");
    NW_CURVE* pzCurve = nullptr;
    if (pzSet->cptype == 5) {
        // The quintic error grows with the radius and roughly with the sixth power of the piece
        // angle, so halving the pieces cuts it about 64 times. This is done for radii above 50 and
        // for arcs of a single segment.
        int32_t k = dU > 50.0 ? 2 : 1;
        if (nSeg == 1)
            k = 2;
        if (ap_CreateCircleDim5(pzTol, adCenter, adU, adV, dStart, k * nSeg, dAngle / (k * nSeg), &pzCurve) != 0)
            return Fail(acName, 9, "err in ap_CreateCircleDim5()");
    } else if (ap_CreateCircle(pzTol, adCenter, adU, adV, dStart, nSeg, dAngle / nSeg, &pzCurve) != 0) {
        return Fail(acName, 8, "err in ap_CreateCircle()");
    }
    *ppzCurve = pzCurve;
    return 0;
}

extern "C" int nwCvElNb(const ZB_TOL* pzTol, const double adCenter[3], const double adU[3], const double adV[3],
                        double dStart, double dEnd, NW_CURVE** ppzCurve)
{
    const char* acName = "nwCvElNb";
    if (ppzCurve == nullptr || *ppzCurve != nullptr)
        return Fail(acName, 1, "illegal inputs ( crvpp )");
    const double a = Len(adU);
    const double b = Len(adV);
    if (a < pzTol->undflw)
        return Fail(acName, 2, "fist vector length is zero");
    if (b < pzTol->undflw)
        return Fail(acName, 3, "second vector length is zero");
    if (!(dEnd - dStart > 0.0))
        return Fail(acName, 4, "start angle <= 0");
    // The eccentric angle satisfies tan(ecc) = (a / b) tan(polar); atan2 keeps the quadrant. For a
    // = 2, b = 1 a polar angle of 45 degrees becomes 63.43 degrees.
    const double s = std::atan2(a * std::sin(dStart), b * std::cos(dStart));
    double e = std::atan2(a * std::sin(dEnd), b * std::cos(dEnd));
    // atan2 returns values from -pi to pi, so an end that falls at or before the start is moved on
    // by a turn. Angles 0 to 2 pi thus give the full ellipse.
    if ((e - s) * a < pzTol->undflw)
        e += c_dTwoPi;
    const double adO[3] = {0, 0, 0};
    const double adX[3] = {1, 0, 0};
    const double adY[3] = {0, 1, 0};
    if (nwCvCrNb(pzTol, adO, adX, adY, s, e, ppzCurve) != 0)
        return Fail(acName, 5, "err in nwCvCrNb()");
    // Columns u, v, 0 and the centre: a general affine map of the unit arc.
    const double M[16] = {adU[0], adV[0], 0, adCenter[0], adU[1], adV[1], 0, adCenter[1],
                          adU[2], adV[2], 0, adCenter[2], 0, 0, 0, 1};
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (nwMtxNbs(pzTol, M, *ppzCurve) != 0)
        erClearTo(nKeep);
    return 0;
}

// Works within one turn and adds the whole turns back at the end. *pdOut is written only on
// success.
extern "C" int nwCvElag(const ZB_TOL* pzTol, int iFlag, double a, double b, double dAngle, double* pdOut)
{
    const char* acName = "nwCvElag";
    // floor also brings negative angles into range: -pi / 2 becomes a base of -2 pi and a rest of
    // 3 pi / 2.
    const double dBase = c_dTwoPi * std::floor(dAngle / c_dTwoPi);
    const double r = dAngle - dBase;
    // Multiples of a quarter turn are the same in both measures. Answering them here keeps the
    // tangent below away from its poles at pi / 2 and 3 pi / 2.
    for (double dSpecial : {0.0, c_dPi / 2, c_dPi, 3 * c_dPi / 2, c_dTwoPi}) {
        if (std::fabs(r - dSpecial) < pzTol->undflw) {
            *pdOut = dBase + dSpecial;
            return 0;
        }
    }
    if (r < 0.0 || r > c_dTwoPi)
        return Fail(acName, 1, "illegal angle ( angi )");
    const double adE1[3] = {1, 0, 0};
    const double adE2[3] = {0, 1, 0};
    double dResult = 0.0;
    if (iFlag != 0) {
        const double t2 = std::tan(r) * std::tan(r);
        const double D = t2 * a * a + b * b;
        if (D < pzTol->undflw)
            return Fail(acName, 3, "0 Div.");
        // The ray at angle r meets the ellipse at x and y. The roots lose the signs, which the
        // quadrant tests restore. For a = 2, b = 1 and 45 degrees D is 5 and both are 0.894.
        double x = std::sqrt(a * a * b * b / D);
        double y = std::sqrt(t2 * a * a * b * b / D);
        if (r > c_dPi / 2 && r < 3 * c_dPi / 2)
            x = -x;
        if (r > c_dPi && r < c_dTwoPi)
            y = -y;
        // Stretching y by a / b moves the point onto the circle of radius a, where its direction
        // is the eccentric angle: (0.894, 1.789) lies at 63.43 degrees.
        const double adVec[3] = {x, y * a / b, 0};
        if (hxVecRad2(pzTol->undflw, adVec, adE1, adE2, &dResult) != 0)
            return Fail(acName, 4, "error in hxVecRad2()");
    } else {
        const double adVec[3] = {a * std::cos(r), b * std::sin(r), 0};
        if (hxVecRad2(pzTol->undflw, adVec, adE1, adE2, &dResult) != 0)
            return Fail(acName, 2, "error in hxVecRad2()");
    }
    *pdOut = dBase + dResult;
    return 0;
}

extern "C" int nwGetCirCptType(int* piType)
{
    if (piType == nullptr)
        return Fail("nwGetCirCptType", 1, "NULL pointer");
    *piType = zbGetCircleSettings()->cptype;
    return 0;
}

extern "C" int nwSetCirCptType(int iType)
{
    if (iType != 0 && iType != 5)
        return Fail("nwSetCirCptType", 1, "invalid cpt type");
    zbGetCircleSettings()->cptype = iType;
    return 0;
}

extern "C" int nwGetCirMaxNumSeg(int* pnSeg)
{
    // The table also holds the angle 0, hence one entry more than there are segments.
    if (pnSeg == nullptr)
        return Fail("nwGetCirMaxNumSeg", 1, "NULL pointer");
    *pnSeg = zbGetCircleSettings()->nangle - 1;
    return 0;
}

// Rebuilds the table that nwCvCrNb searches. Few segments mean a large step, which is why the
// messages speak of angles.
extern "C" int nwSetCirMaxNumSeg(int nSeg)
{
    if (nSeg < 2)
        return Fail("nwSetCirMaxNumSeg", 1, "too large angle");
    // The table needs nSeg + 1 entries, so nSeg itself has to stay below the capacity.
    if (nSeg >= ZB_CIRCLE_MAX_ANGLES)
        return Fail("nwSetCirMaxNumSeg", 2, "too small angle");
    ZB_CIRCLE_SETTINGS* pzSet = zbGetCircleSettings();
    pzSet->stepang = 360.0 / nSeg;
    // Entry i is the largest sweep, in radians, that i segments may cover; stepang holds the same
    // step in degrees.
    for (int i = 0; i < nSeg; ++i)
        pzSet->angle[i] = i * (c_dTwoPi / nSeg);
    // A sentinel above any admissible arc angle stands in the last slot.
    pzSet->angle[nSeg] = 360.0;
    pzSet->nangle = nSeg + 1;
    return 0;
}
