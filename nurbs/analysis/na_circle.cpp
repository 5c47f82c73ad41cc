#include "nurbs/analysis/na_circle.h"

#include "nurbs/analysis/na_vec.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_internal.h"

using namespace na;

namespace {

const char* const kName = "nwClNbCr";
const double kTwoPi = 6.283185307179586;

// Unit vector of v; false when |v| < dTol.
bool Unit(const double* v, double dTol, double* out)
{
    const double n = Norm(v);
    if (!(n >= dTol) || n == 0.0)
        return false;
    out[0] = v[0] / n;
    out[1] = v[1] / n;
    out[2] = v[2] / n;
    return true;
}

// Centre of the circle through three points; false when two coincide or the
// three are collinear.
bool Circle3(const ZB_TOL& zTol, const double* P0, const double* P1, const double* P2, double* adCentre)
{
    double a[3], b[3], axb[3];
    Sub(P0, P2, a);
    Sub(P1, P2, b);
    if (Norm(a) < zTol.undflw || Norm(b) < zTol.undflw || Dist(P0, P1) < zTol.undflw)
        return false;
    Cross(a, b, axb);
    const double n2 = Dot(axb, axb);
    if (std::sqrt(n2) < zTol.undflw * (Norm(a) + Norm(b)))
        return false;
    double w[3], c[3];
    const double aa = Dot(a, a), bb = Dot(b, b);
    for (int k = 0; k < 3; ++k)
        w[k] = aa * b[k] - bb * a[k];
    Cross(w, axb, c);
    for (int k = 0; k < 3; ++k)
        adCentre[k] = P2[k] + c[k] / (2.0 * n2);
    return true;
}

int Point(const ZB_TOL& zTol, const NW_CURVE* pzCrv, double t, double* P, double* D = nullptr)
{
    return nwGtPtVc(&zTol, D != nullptr ? 1 : 0, t, pzCrv, P, D, nullptr);
}

// Centre from the three sample points; a closed curve (start = end) takes
// two inner points instead of the end. 0, -1 no circle, 1 evaluation failed.
int CalcCenter(const ZB_TOL& zTol, const NW_CURVE* pzCrv, const double* t, const double* P0, const double* P1,
               const double* P2, double* adCentre)
{
    const double d01 = Dist(P0, P1), d02 = Dist(P0, P2);
    if (d02 >= zTol.pnttol && d02 >= zTol.pnttol * d01)
        return Circle3(zTol, P0, P1, P2, adCentre) ? 0 : -1;
    double s1 = t[0] + (t[2] - t[0]) / 3.0, s2 = t[0] + 2.0 * (t[2] - t[0]) / 3.0;
    double Q1[3], Q2[3];
    for (int iTry = 0; iTry < 2; ++iTry) {
        if (Point(zTol, pzCrv, s1, Q1) != 0 || Point(zTol, pzCrv, s2, Q2) != 0) {
            erPush("ap_CalcCenter", 1, "nwGtPtVc");
            return 1;
        }
        if (Dist(P0, Q1) >= zTol.pnttol && Dist(P0, Q2) >= zTol.pnttol && Dist(Q1, Q2) >= zTol.pnttol)
            break;
        const double d = (t[2] - t[0]) / 7.7367;
        s1 = t[0] + d;
        s2 = t[0] + 2.0 * d;
    }
    return Circle3(zTol, P0, Q1, Q2, adCentre) ? 0 : -1;
}

// The start tangent and the chord to the middle point disagree on the
// normal: the first curve point well away from the start tells which is right.
// *pbFlip 1: take -N2. 0, -1 undecided, or a failure code.
int FlipNormal(const ZB_TOL& zTol, const NW_CURVE* pzCrv, double a, double b, const double* D, const double* N2,
               const double* P0, const double* A0, double r, int* pbFlip)
{
    *pbFlip = 1;
    double L = 0.0;
    if (nwLenNbs2(&zTol, a, b, pzCrv, &L) != 0)
        return 2;
    const double h = 0.1 * (b - a);
    for (int k = 1; a + k * h < b; ++k) {
        double Q[3], W[3], w3[3];
        if (Point(zTol, pzCrv, a + k * h, Q) != 0)
            return 3;
        Sub(Q, P0, w3);
        const double w = Norm(w3);
        if (!Unit(w3, zTol.undflw, W) || w <= 0.075 * L)
            continue;
        if (Dot(W, D) > 0.0) {
            *pbFlip = 1;
            return 0;
        }
        double X[3];
        Cross(A0, W, X);
        if (Norm(X) >= r * zTol.pnttol) {
            Unit(X, 0.0, X);
            *pbFlip = Dot(X, N2) <= 0.0 ? 1 : 0;
            return 0;
        }
        return 5;
    }
    return -1;
}

int Fail(int iCode, const char* acComment)
{
    return zb::Fail(kName, iCode, acComment);
}

} // namespace

extern "C" int nwClNbCr(const double adPair[2], const NW_CURVE* pzCrv, double adCentre[3], double adU[3],
                        double adV[3], double* pdRadius, double* pdAngle)
{
    if (pzCrv == nullptr || adPair == nullptr || adCentre == nullptr || adU == nullptr || adV == nullptr)
        return Fail(1, "illegal inputs ( curvp )");
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    const double a = pzCrv->knot[pzCrv->mord - 1];
    const double b = pzCrv->knot[pzCrv->ncpnt];
    double t[3] = {a, 0.5 * (a + b), b};
    double P0[3], P1[3], P2[3], D[3];
    if (Point(zTol, pzCrv, t[0], P0) != 0 || Point(zTol, pzCrv, t[1], P1) != 0 || Point(zTol, pzCrv, t[2], P2) != 0)
        return Fail(2, "nwGtPtVc");
    double K[3];
    const int iCenter = CalcCenter(zTol, pzCrv, t, P0, P1, P2, K);
    if (iCenter < 0)
        return Fail(-1, "Cannot calculate circle");
    if (iCenter > 0)
        return Fail(3, "ap_CalcCenter");
    if (Dist(P0, P2) <= zTol.pnttol) {
        // Closed: the middle point would sit opposite the start, where the
        // chord says nothing about the turning sense.
        t[1] = a + 0.25 * (b - a);
        if (Point(zTol, pzCrv, t[1], P1) != 0)
            return Fail(5, "nwGtPtVc");
    }
    if (Point(zTol, pzCrv, a, P0, D) != 0)
        return Fail(5, "nwGtPtVc");
    if (Norm(D) < zTol.undflw)
        return Fail(-1, "Cannot calculate circle");
    double A0[3], A1[3], A2[3];
    Sub(P0, K, A0);
    Sub(P1, K, A1);
    Sub(P2, K, A2);
    const double r = Norm(A0);
    double N[3], N1[3], N2[3], c[3];
    Cross(A0, D, c);
    if (Norm(c) < r * zTol.pnttol || !Unit(c, zTol.undflw, N1))
        return Fail(-1, "Cannot calculate circle");
    Cross(A0, A1, c);
    if (Norm(c) < r * zTol.pnttol || !Unit(c, zTol.undflw, N2)) {
        Copy3(N, N1);
    } else {
        if (Dot(N2, N1) < 0.0) {
            int bFlip = 0;
            const int iFlip = FlipNormal(zTol, pzCrv, a, b, D, N2, P0, A0, r, &bFlip);
            if (iFlip < 0)
                return Fail(-1, "Cannot calculate circle");
            if (iFlip > 0)
                return Fail(11, "ap_IsCase2FlipNormalVector");
            if (bFlip)
                N2[0] = -N2[0], N2[1] = -N2[1], N2[2] = -N2[2];
        }
        Copy3(N, N2);
    }
    double U[3], V[3];
    if (!Unit(A0, zTol.undflw, U))
        return Fail(7, "Degenerated circle?");
    Cross(N, U, c);
    if (!Unit(c, zTol.undflw, V))
        return Fail(8, "Degenerated circle?");
    Copy3(adCentre, K);
    Copy3(adU, U);
    Copy3(adV, V);
    Put(pdRadius, r);
    if (pdAngle != nullptr) {
        const double* A[3] = {A0, A1, A2};
        double dSum = 0.0;
        for (int i = 0; i < 2; ++i) {
            double w[3], x[3];
            if (!Unit(A[i], zTol.undflw, w))
                return Fail(9, "Degenerated circle?");
            Cross(N, A[i], c);
            if (!Unit(c, zTol.undflw, x))
                return Fail(10, "Degenerated circle?");
            double dAng = std::atan2(Dot(x, A[i + 1]), Dot(w, A[i + 1]));
            if (dAng < 0.0)
                dAng += kTwoPi;
            dSum += dAng;
        }
        if (std::fabs(dSum - kTwoPi) * r < zTol.pnttol)
            dSum = kTwoPi;
        *pdAngle = dSum;
    }
    return 0;
}
