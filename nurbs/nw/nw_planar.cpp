/*
 * Decides from control points and evaluated samples whether a curve lies in a plane or traces a
 * conic, and converts control points between storage layouts. The plane test fits three
 * least-squares planes and keeps the best; the conic test does not build on it but sets up its own
 * frame from five samples, solves for an implicit equation and checks that along the curve before
 * classifying it. A negative finding is reported through the output flag with return value 0, so
 * callers must read both. The conversion builds a new array and swaps it in as its last step.
 */
#include "nurbs/nw/nw_planar.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_memory.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

namespace {

using zb::Resize;
using hx::Cross;
using hx::Dot;
using hx::Len;

const double c_dPi = 3.14159265358979323846;

// The planarity messages are stored blank-padded to 33 characters.
void PushPadded(const char* acName, int iCode, const char* acText)
{
    // Shorter texts gain blanks on the right, so "small weight error" with its 18 characters gets
    // 15 more; code comparing the stored text has to include them. Texts beyond 63 characters
    // would be cut.
    char acBuf[64];
    std::snprintf(acBuf, sizeof(acBuf), "%-33s", acText);
    erPush(acName, iCode, acBuf);
}

// Result of one fit. While bSolved is false the other members hold zeros and mean nothing. dSumSq
// and dMax are built from distances perpendicular to the plane, which makes fits over different
// axes comparable.
struct PlaneFit {
    bool bSolved = false;
    double adNormal[3] = {0, 0, 0};
    double adPoint[3] = {0, 0, 0};
    double dSumSq = 0.0;
    double dMax = 0.0;
};

// Least-squares fit of coordinate iDep as a linear function of the other two
// (ia, ib): iDep = a * ia + b * ib + d.
PlaneFit FitPlane(const ZB_TOL* pzTol, const std::vector<double>& vdPt, int iDep, int ia, int ib, const double* adMean)
{
    const size_t n = vdPt.size() / 3;
    double Saa = 0, Sab = 0, Sbb = 0, Sa = 0, Sb = 0, Sda = 0, Sdb = 0, Sd = 0;
    for (size_t k = 0; k < n; ++k) {
        const double* p = &vdPt[k * 3];
        Saa += p[ia] * p[ia];
        Sab += p[ia] * p[ib];
        Sbb += p[ib] * p[ib];
        Sa += p[ia];
        Sb += p[ib];
        Sda += p[iDep] * p[ia];
        Sdb += p[iDep] * p[ib];
        Sd += p[iDep];
    }
    // Normal equations for a, b and d. The points (0,0,1), (1,0,2) and (0,1,3) with z dependent
    // give a + d = 2, b + d = 3 and a + b + 3d = 6, hence a = 1, b = 2, d = 1.
    const double adA[9] = {Saa, Sab, Sa, Sab, Sbb, Sb, Sa, Sb, static_cast<double>(n)};
    const double adB[3] = {Sda, Sdb, Sd};
    double adX[3] = {0, 0, 0};
    PlaneFit zFit;
    // A plane parallel to the iDep axis cannot be written in this form and makes the matrix
    // singular. The caller then relies on the other two orientations.
    if (hxLEqGauss(3, 1, adA, adB, adX) != 0)
        return zFit;
    // Moving everything to one side of the plane equation leaves the coefficients (a, b, -1) as
    // normal. Its length L is at least 1, so the division below cannot hit zero.
    double adN[3];
    adN[iDep] = -1.0;
    adN[ia] = adX[0];
    adN[ib] = adX[1];
    const double L = Len(adN);
    hxVecNrm(pzTol->undflw, adN, zFit.adNormal);
    zFit.adPoint[ia] = adMean[ia];
    zFit.adPoint[ib] = adMean[ib];
    // The dependent coordinate comes from the plane equation and not from the mean, so the
    // reported point lies on the fitted plane.
    zFit.adPoint[iDep] = adX[0] * adMean[ia] + adX[1] * adMean[ib] + adX[2];
    for (size_t k = 0; k < n; ++k) {
        const double* p = &vdPt[k * 3];
        const double dFit = adX[0] * p[ia] + adX[1] * p[ib] + adX[2];
        // Dividing the offset along the iDep axis by L turns it into the perpendicular distance:
        // with a = 1 and b = 2 an offset of 1 is a distance of 1 / sqrt(6), about 0.41.
        const double dDist = std::fabs(dFit - p[iDep]) / L;
        zFit.dSumSq += dDist * dDist;
        zFit.dMax = std::fmax(zFit.dMax, dDist);
    }
    zFit.bSolved = true;
    return zFit;
}

// Left side of the implicit conic, zero on the curve. The constant term is fixed at 1, which
// leaves five unknowns, and the value at the local origin is therefore 1. The unit circle is k =
// (-1, 0, -1, 0, 0): at (1, 0) the result is -1 + 1 = 0.
double ConicValue(const double* k, double X, double Y)
{
    return k[0] * X * X + k[1] * X * Y + k[2] * Y * Y + k[3] * X + k[4] * Y + 1.0;
}

// Polar angle of the point about the conic's origin in the frame of its axes.
double ConicAngle(double t, const double* adPoint, const double* adOrigin, const double* adU, const double* adV,
                  double ku, double kv)
{
    double d[3] = {adPoint[0] - adOrigin[0], adPoint[1] - adOrigin[1], adPoint[2] - adOrigin[2]};
    const double L = Len(d);
    if (L > 0.0)
        for (double& x : d)
            x /= L;
    // adU and adV have the lengths ku and kv, so the division leaves the cosine and sine of the
    // direction. This is the true geometric angle, not the parametric angle of an ellipse.
    const double cs = Dot(d, adU) / ku;
    const double sn = Dot(d, adV) / kv;
    // Near the v axis the quotient sn / cs would blow up, so the angle is chosen by the sign of sn
    // alone.
    if (std::fabs(cs) < t)
        return sn >= 0.0 ? c_dPi / 2 : 3 * c_dPi / 2;
    // atan covers only the right half plane. With cs and sn both -0.707 it gives pi / 4, and
    // adding pi gives the correct 5 pi / 4; a negative result in the fourth quadrant is lifted by
    // a full turn, which keeps the angle from going below zero.
    double a = std::atan(sn / cs);
    if (cs < 0.0)
        a += c_dPi;
    if (a < 0.0)
        a += 2 * c_dPi;
    return a;
}

} // namespace

// Sorts out straight curves before fitting, because collinear points lie in infinitely many planes
// and make each of the three fits singular. The plane outputs are written only together with flag
// 1; for the other flags they keep what the caller had in them.
extern "C" int nwPlnChk(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int32_t* piFlag, double* adPlanePoint,
                        double* adPlaneNormal)
{
    if (pzCurve == nullptr || piFlag == nullptr) {
        PushPadded("nwPlnChk", 1, "err in calloc()");
        return 1;
    }
    *piFlag = 0;
    const int32_t n = pzCurve->ncpnt;
    std::vector<double> vdPt;
    if (!Resize(vdPt, static_cast<size_t>(n) * 3)) {
        PushPadded("nwPlnChk", 1, "err in calloc()");
        return 1;
    }
    double adMean[3] = {0, 0, 0};
    double adQ[4];
    for (int32_t i = 0; i < n; ++i) {
        nwGetXYZW(pzCurve, i, adQ);
        // The stored coordinates carry the weight and must be divided by it before any distance is
        // measured, so a vanishing weight ends the check.
        if (std::fabs(adQ[3]) < pzTol->undflw) {
            PushPadded("nwPlnChk", 2, "small weight error");
            return 2;
        }
        for (int c = 0; c < 3; ++c) {
            vdPt[static_cast<size_t>(i) * 3 + c] = adQ[c] / adQ[3];
            adMean[c] += adQ[c] / adQ[3] / n;
        }
    }
    if (pzCurve->mord == 2 && n == 2) {
        *piFlag = -1;
        return 0;
    }
    const double* adP0 = &vdPt[0];
    const double adDir[3] = {adMean[0] - adP0[0], adMean[1] - adP0[1], adMean[2] - adP0[2]};
    // The line runs from the first point through the mean. When these two are within pnttol of
    // each other they give no usable direction, so the line test is skipped and the fits decide.
    if (Len(adDir) > pzTol->pnttol) {
        bool bOffLine = false;
        for (int32_t i = 0; i < n && !bOffLine; ++i) {
            double adFoot[3];
            double dDist = 0.0;
            if (hxVecPtL(pzTol->undflw, &vdPt[static_cast<size_t>(i) * 3], adP0, adDir, adFoot, &dDist) != 0) {
                PushPadded("nwPlnChk", 3, "err in hxVecPtL()");
                return 3;
            }
            bOffLine = dDist > pzTol->pnttol;
        }
        if (!bOffLine) {
            *piFlag = -1;
            return 0;
        }
    }
    // Each coordinate takes a turn as the dependent one: a plane such as x = 2 can be expressed
    // only with x dependent.
    const PlaneFit azFit[3] = {FitPlane(pzTol, vdPt, 0, 1, 2, adMean), FitPlane(pzTol, vdPt, 1, 0, 2, adMean),
                               FitPlane(pzTol, vdPt, 2, 0, 1, adMean)};
    const PlaneFit* pzBest = nullptr;
    // The strict comparison keeps the earlier fit on a tie.
    for (const PlaneFit& z : azFit)
        if (z.bSolved && (pzBest == nullptr || z.dSumSq < pzBest->dSumSq))
            pzBest = &z;
    // Counts as not planar: the message goes on the stack with code 0, and the call still returns
    // 0 with the flag at 0.
    if (pzBest == nullptr) {
        PushPadded("nwPlnChk", 0, "could not solve");
        return 0;
    }
    // The largest single distance decides, not the sum, so one point off the plane is enough to
    // reject the curve.
    if (pzBest->dMax < pzTol->pnttol) {
        *piFlag = 1;
        for (int c = 0; c < 3; ++c) {
            if (adPlanePoint != nullptr)
                adPlanePoint[c] = pzBest->adPoint[c];
            if (adPlaneNormal != nullptr)
                adPlaneNormal[c] = pzBest->adNormal[c];
        }
    }
    return 0;
}

// Conic recognition in a local frame: five samples fix the frame and the five coefficients,
// further samples confirm them, and a rotation to the principal axes yields kind, lengths and
// angles. The geometric outputs are written just before the successful return for kinds 2 to 5;
// order 2 returns kind 1 without touching them.
extern "C" int nwCvNbCo(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int32_t* piKind, double* adOrigin,
                        double* adUVec, double* adVVec, double* pdBegin, double* pdEnd)
{
    if (pzCurve == nullptr || piKind == nullptr || adOrigin == nullptr || adUVec == nullptr || adVVec == nullptr ||
        pdBegin == nullptr || pdEnd == nullptr) {
        erPush("nwCvNbCo", 1, "illegal inputs ( crvp )");
        return 1;
    }
    *piKind = 0;
    if (pzCurve->mord == 2) {
        *piKind = 1;
        return 0;
    }
    const double tol = pzTol->undflw;
    const double t0 = pzCurve->knot[pzCurve->mord - 1];
    const double t1 = pzCurve->knot[pzCurve->ncpnt];
    double S[3], E[3];
    if (nwGtPtVc(pzTol, 0, t0, pzCurve, S, nullptr, nullptr) != 0 ||
        nwGtPtVc(pzTol, 0, t1, pzCurve, E, nullptr, nullptr) != 0) {
        erPush("nwCvNbCo", 2, "err in nwGtPtVc()");
        return 2;
    }
    const double adSE[3] = {S[0] - E[0], S[1] - E[1], S[2] - E[2]};
    // On an open curve the samples sit at quarters of the range and include both ends. On a closed
    // one the last would repeat the first and make the matrix singular, so fifths are used: 0,
    // 0.2, 0.4, 0.6, 0.8 of the range.
    const double dDiv = Len(adSE) < pzTol->pnttol ? 5.0 : 4.0;
    double aP[5][3];
    double c[3] = {0, 0, 0};
    for (int k = 0; k < 5; ++k) {
        if (nwGtPtVc(pzTol, 0, t0 + k * (t1 - t0) / dDiv, pzCurve, aP[k], nullptr, nullptr) != 0) {
            erPush("nwCvNbCo", 2, "err in nwGtPtVc()");
            return 2;
        }
        for (int i = 0; i < 3; ++i)
            c[i] += aP[k][i] / 5.0;
    }
    // Summing the cross products of neighbouring sample vectors about the centroid c gives a
    // normal oriented by the direction of travel. Samples on one straight line add up to zero and
    // end with code 3.
    double N[3] = {0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        const double a[3] = {aP[k][0] - c[0], aP[k][1] - c[1], aP[k][2] - c[2]};
        const double b[3] = {aP[k + 1][0] - c[0], aP[k + 1][1] - c[1], aP[k + 1][2] - c[2]};
        double x[3];
        Cross(a, b, x);
        for (int i = 0; i < 3; ++i)
            N[i] += x[i];
    }
    const double dN = Len(N);
    if (dN < tol) {
        erPush("nwCvNbCo", 3, "failed to calculate N vector");
        return 3;
    }
    for (double& x : N)
        x /= dN;
    // U points from the centroid to the curve's start, and V = N x U completes a right-handed
    // frame.
    double U[3] = {S[0] - c[0], S[1] - c[1], S[2] - c[2]};
    const double dU = Len(U);
    if (dU < tol) {
        erPush("nwCvNbCo", 4, "failed to calsulate U vector");
        return 4;
    }
    for (double& x : U)
        x /= dU;
    double V[3];
    Cross(N, U, V);
    const double dV = Len(V);
    if (dV < tol) {
        erPush("nwCvNbCo", 5, "failed to calsulate V vector");
        return 5;
    }
    for (double& x : V)
        x /= dV;

    // Gives the in-plane coordinates of a point; its component along N is dropped.
    auto local = [&](const double* p, double& X, double& Y) {
        const double d[3] = {p[0] - c[0], p[1] - c[1], p[2] - c[2]};
        X = Dot(d, U);
        Y = Dot(d, V);
    };
    // One row per sample, stating that the conic value without its constant must equal -1 there.
    double M[25];
    for (int k = 0; k < 5; ++k) {
        double X, Y;
        local(aP[k], X, Y);
        const double row[5] = {X * X, X * Y, Y * Y, X, Y};
        for (int i = 0; i < 5; ++i)
            M[k * 5 + i] = row[i];
    }
    // Remembers the stack height so that entries pushed by the inversion can be removed without
    // losing older ones.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (nwInvMat(pzTol, M, 5) != 0) {
        // Not a conic: the inversion's entry is no failure of ours.
        erClearTo(nKeep);
        return 0;
    }
    double K[5];
    // M now holds the inverse. Multiplying it by a right-hand side of five times -1 comes down to
    // the negated row sums.
    for (int i = 0; i < 5; ++i) {
        K[i] = 0.0;
        for (int j = 0; j < 5; ++j)
            K[i] -= M[i * 5 + j];
    }
    // The conic must hold along the whole curve, not only at the samples.
    const int32_t m = pzCurve->mord > 5 ? pzCurve->mord : 5;
    for (int32_t i = pzCurve->mord; i <= pzCurve->ncpnt; ++i) {
        const double a = pzCurve->knot[i - 1];
        const double b = pzCurve->knot[i];
        // Repeated knots give intervals of no length, which have nothing to sample.
        if (b - a < tol)
            continue;
        for (int32_t j = 0; j < m; ++j) {
            double p[3];
            // j / m stays below 1, so the end of an interval is left to the next one; fmin keeps
            // rounding from stepping past b.
            const double t = std::fmin(a + j * (b - a) / m, b);
            if (nwGtPtVc(pzTol, 0, t, pzCurve, p, nullptr, nullptr) != 0) {
                erPush("nwCvNbCo", 7, "err in nwGtPtVc()");
                return 7;
            }
            double X, Y;
            local(p, X, Y);
            // The bound applies to the value of the conic polynomial, which is 1 at the centroid,
            // and not to a distance in space.
            if (std::fabs(ConicValue(K, X, Y)) > pzTol->pnttol)
                return 0;
        }
    }
    const double k1 = K[0], k2 = K[1], k3 = K[2], k4 = K[3], k5 = K[4];
    // Candidate directions of the principal axes. Without a mixed term the frame already fits;
    // otherwise both solutions of tan(2 th) = k2 / (k1 - k3) are taken. For k1 = k3 and k2 = 1, R
    // is 1 and the angles are -45 and 45 degrees.
    double adTheta[2] = {0.0, c_dPi / 2};
    if (std::fabs(k2) >= tol) {
        const double R = std::sqrt((k1 - k3) * (k1 - k3) + k2 * k2);
        adTheta[0] = std::atan((-(k1 - k3) - R) / k2);
        adTheta[1] = std::atan((R - (k1 - k3)) / k2);
    }
    for (double th : adTheta) {
        const double cs = std::cos(th);
        const double sn = std::sin(th);
        double uu[3], vv[3];
        for (int i = 0; i < 3; ++i) {
            uu[i] = U[i] * cs + V[i] * sn;
            vv[i] = V[i] * cs - U[i] * sn;
        }
        // Coefficients of the squared terms along uu and vv after the rotation; the mixed term has
        // vanished.
        const double q1 = k1 * cs * cs + k2 * sn * cs + k3 * sn * sn;
        const double q3 = k1 * sn * sn - k2 * sn * cs + k3 * cs * cs;
        // Both signs and sizes matter. An ellipse is accepted only with its longer axis along uu,
        // because the smaller coefficient belongs to the longer axis; with the axes the other way
        // round the kind stays 0 and the second angle gets its turn. For q1 = -0.25, q3 = -1 and a
        // centre value of 1 the half axes become 2 and 1.
        int32_t iKind = 0;
        if (std::fabs(q1) < tol && std::fabs(q3) < tol)
            iKind = 1;
        else if (std::fabs(q1) < tol || std::fabs(q3) < tol)
            iKind = 2;
        else if (q1 * q3 < 0.0)
            iKind = 3;
        else if (std::fabs(q1 - q3) < tol)
            iKind = 4;
        else if (std::fabs(q1) < std::fabs(q3))
            iKind = 5;
        if (iKind <= 1)
            continue;
        double adO[3], adA[3], adB[3];
        double ku = 0.0, kv = 0.0;
        if (iKind >= 3) {
            const double det = 4.0 * k1 * k3 - k2 * k2;
            if (det == 0.0)
                continue;
            // The centre is where both partial derivatives of the conic vanish.
            const double x0 = (k2 * k5 - 2.0 * k3 * k4) / det;
            const double y0 = (k2 * k4 - 2.0 * k1 * k5) / det;
            const double F0 = ConicValue(K, x0, y0);
            // A real half length along uu needs F0 and q1 of opposite sign. For a hyperbola this
            // fails when uu is the axis that misses the branches. The negated form also turns away
            // NaN.
            if (!(F0 * q1 <= 0.0))
                continue;
            const double a = std::sqrt(-F0 / q1);
            const double b = iKind == 3 ? std::sqrt(F0 / q3) : std::sqrt(-F0 / q3);
            if (!(a >= tol && b >= tol))
                continue;
            // Moves a hyperbola's origin from the centre to a focus: a = 3 and b = 4 give f = 5.
            // For circle and ellipse f is 0 and the centre stays.
            const double f = iKind == 3 ? std::sqrt(a * a + b * b) : 0.0;
            for (int i = 0; i < 3; ++i) {
                adA[i] = a * uu[i];
                adB[i] = b * vv[i];
                adO[i] = c[i] + x0 * U[i] + y0 * V[i] + f * uu[i];
            }
            ku = a;
            kv = b;
        } else {
            // The axis of the parabola must be uu, so the squared term has to remain along vv;
            // otherwise the other angle is tried.
            if (!(std::fabs(q3) >= tol))
                continue;
            // The vertex is the curve point where the derivative along vv vanishes, which is the
            // line h2 * x + h1 * y = h3. Putting y from that line into the conic leaves H * x * x
            // + G * x + J = 0, and with H near zero the linear form must be used to avoid dividing
            // by it.
            const double h1 = 2.0 * k3 * cs - k2 * sn;
            const double h2 = k2 * cs - 2.0 * k1 * sn;
            const double h3 = k4 * sn - k5 * cs;
            const double H = k1 * h1 * h1 - k2 * h1 * h2 + k3 * h2 * h2;
            const double G = k2 * h1 * h3 - 2.0 * k3 * h2 * h3 + k4 * h1 * h1 - k5 * h1 * h2;
            const double J = k3 * h3 * h3 + k5 * h1 * h3 + h1 * h1;
            double x0 = 0.0;
            if (std::fabs(H) < tol) {
                if (G == 0.0)
                    continue;
                x0 = -J / G;
            } else {
                const double D = G * G - 4.0 * H * J;
                if (D < 0.0)
                    continue;
                x0 = (std::sqrt(D) - G) / (2.0 * H);
            }
            if (h1 == 0.0)
                continue;
            const double y0 = (h3 - h2 * x0) / h1;
            const double gx = 2.0 * k1 * x0 + k2 * y0 + k4;
            const double gy = k2 * x0 + 2.0 * k3 * y0 + k5;
            // Signed focal length. In axis coordinates v * v = 8 * u, with q3 = 1 and slope -8, it
            // is 8 / 4 = 2. The sign turns adA towards the open side, and the origin moves from
            // the vertex to the focus.
            const double p = -(gx * cs + gy * sn) / (4.0 * q3);
            for (int i = 0; i < 3; ++i) {
                adA[i] = p * uu[i];
                adB[i] = p * vv[i];
                adO[i] = c[i] + x0 * U[i] + y0 * V[i] + p * uu[i];
            }
            ku = kv = std::fabs(p);
        }
        double dBegin = ConicAngle(tol, S, adO, adA, adB, ku, kv);
        double dEnd = ConicAngle(tol, E, adO, adA, adB, ku, kv);
        // Keeps the end above the start for closed kinds and the hyperbola. A full circle with
        // both angles at 0 gets the end 2 pi instead of an empty sweep.
        if (iKind >= 3 && !(dEnd > dBegin))
            dEnd += 2 * c_dPi;
        // Rounding can put a start that belongs at 0 just under a full turn. Both angles go back
        // together, so the sweep is kept: 2 pi and 5 pi / 2 become 0 and pi / 2.
        if (iKind == 4 && dBegin + 1e-12 >= 2 * c_dPi && dEnd >= 2 * c_dPi) {
            dBegin -= 2 * c_dPi;
            dEnd -= 2 * c_dPi;
        }
        *piKind = iKind;
        for (int i = 0; i < 3; ++i) {
            adOrigin[i] = adO[i];
            adUVec[i] = adA[i];
            adVVec[i] = adB[i];
        }
        *pdBegin = dBegin;
        *pdEnd = dEnd;
        return 0;
    }
    erPush("nwCvNbCo", 8, "can not determine type");
    return 8;
}

extern "C" int nwMdDmRtCp(const ZB_TOL* pzTol, int32_t iDim, int32_t iRat, NW_CURVE* pzCurve)
{
    if (pzCurve == nullptr) {
        erPush("nwMdDmRtCp", 1, "illegal inputs");
        return 1;
    }
    int32_t nOld = 0;
    int32_t nNew = 0;
    // nOld and nNew are the numbers of doubles stored per control point, which also serve as the
    // strides below.
    if (nwGetCmpCtp(pzCurve, &nOld) != 0) {
        erPush("nwMdDmRtCp", 2, "err in nwGetCmpCtp()");
        return 2;
    }
    if (nwCalCmpCtp(iDim, iRat, &nNew) != 0) {
        erPush("nwMdDmRtCp", 3, "err in nwCalCmpCtp()");
        return 3;
    }
    // With equal point sizes the array can stay, and only the two header fields need setting.
    if (nOld == nNew) {
        zbSetIntField(&pzCurve->chghdr, &pzCurve->dim, iDim);
        zbSetIntField(&pzCurve->chghdr, &pzCurve->ratflg, iRat);
        return 0;
    }
    // The new array is filled completely before it replaces the old one, so a
    // zero weight leaves the curve as it was.
    void* pBlock = nullptr;
    if (hxMemAlc(static_cast<size_t>(pzCurve->ncpnt) * static_cast<size_t>(nNew), sizeof(double), &pBlock) != 0 ||
        pBlock == nullptr) {
        erPush("nwMdDmRtCp", 4, "calloc err");
        return 4;
    }
    double* adNew = static_cast<double*>(pBlock);
    for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
        const double* p = pzCurve->cpnt + static_cast<size_t>(i) * nOld;
        // Two values per point are plain x and y with an implied weight of 1; in the larger
        // layouts the weight comes last.
        const double w = nOld == 2 ? 1.0 : p[nOld - 1];
        if (std::fabs(w) < pzTol->undflw) {
            hxMemFre(&pBlock);
            erPush("nwMdDmRtCp", 5, "zero weight");
            return 5;
        }
        double* q = adNew + static_cast<size_t>(i) * nNew;
        // Only the two-value form has no room for a weight, so it is divided out here: (2, 4) with
        // weight 2 becomes (1, 2). The other forms keep the weighted coordinates. Going down from
        // four values loses z.
        if (nNew == 2) {
            q[0] = p[0] / w;
            q[1] = p[1] / w;
        } else if (nNew == 3) {
            q[0] = p[0];
            q[1] = p[1];
            q[2] = w;
        } else {
            // Equal sizes returned earlier, so the source has no z here and 0 is filled in.
            q[0] = p[0];
            q[1] = p[1];
            q[2] = 0.0;
            q[3] = w;
        }
    }
    // Nothing can fail from here on, so the change is marked and the array, dim and ratflg are
    // replaced together. The curve owns the new block, and the old one is freed.
    zbMarkChanged(&pzCurve->chghdr);
    void* pOld = pzCurve->cpnt;
    hxMemFre(&pOld);
    pzCurve->cpnt = adNew;
    pzCurve->dim = iDim;
    pzCurve->ratflg = iRat;
    return 0;
}

// Changes the dimension and keeps the rational flag. The null check has to come first because
// ratflg is read here; its entry carries the name nwMdDmRtCp, so the stack does not tell which of
// the two was called.
extern "C" int nwMdDmCp(const ZB_TOL* pzTol, int32_t iDim, NW_CURVE* pzCurve)
{
    if (pzCurve == nullptr) {
        erPush("nwMdDmRtCp", 1, "illegal inputs");
        return 1;
    }
    return nwMdDmRtCp(pzTol, iDim, pzCurve->ratflg, pzCurve);
}

// Counterpart that keeps the dimension and changes the rational flag, with the same early null
// check.
extern "C" int nwMdRtCp(const ZB_TOL* pzTol, int32_t iRat, NW_CURVE* pzCurve)
{
    if (pzCurve == nullptr) {
        erPush("nwMdDmRtCp", 1, "illegal inputs");
        return 1;
    }
    return nwMdDmRtCp(pzTol, pzCurve->dim, iRat, pzCurve);
}
