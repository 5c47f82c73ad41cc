#include "nurbs/analysis/na_circle.h"

#include "nurbs/analysis/na_vec.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/construction/nwCir3pt.h"
#include "vecmath/hx_vector.h"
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

int Point(const ZB_TOL& zTol, const NW_CURVE* pzCrv, double t, double* P, double* D = nullptr)
{
    return nwGtPtVc(&zTol, D != nullptr ? 1 : 0, t, pzCrv, P, D, nullptr);
}

// Centre from the three sample points P[0..2] at t[0..2]; a closed curve
// (start = end) takes two inner points instead of the end. 0, -1 no circle
// (the three-point circle pushed its entry), 1 evaluation failed.
int ap_CalcCenter(const ZB_TOL& zTol, const NW_CURVE* pzCrv, const double* t, const double (*P)[3],
                  double* adCentre)
{
    double adNormal[3];
    const double d01 = Dist(P[0], P[1]), d02 = Dist(P[0], P[2]);
    if (d02 >= zTol.pnttol && d02 >= zTol.pnttol * d01)
        return nwCir3pt(&zTol, P[0], P[1], P[2], adCentre, adNormal) == 0 ? 0 : -1;
    double s1 = t[0] + (t[2] - t[0]) / 3.0, s2 = t[0] + 2.0 * (t[2] - t[0]) / 3.0;
    double Q1[3], Q2[3];
    for (int iTry = 0; iTry < 2; ++iTry) {
        int rc = Point(zTol, pzCrv, s1, Q1);
        if (rc == 0)
            rc = Point(zTol, pzCrv, s2, Q2);
        if (rc != 0) {
            erPush("ap_CalcCenter", static_cast<uint32_t>(rc), "nwGtPtVc");
            return 1;
        }
        if (iTry == 1 ||
            (Dist(P[0], Q1) >= zTol.pnttol && Dist(P[0], Q2) >= zTol.pnttol && Dist(Q1, Q2) >= zTol.pnttol))
            break;
        // One third of the range may land on the start again (a curve that
        // runs round more than once); an odd fraction will not.
        const double d = (t[2] - t[0]) / 7.7367;
        s1 = t[0] + d;
        s2 = t[0] + 2.0 * d;
    }
    return nwCir3pt(&zTol, P[0], Q1, Q2, adCentre, adNormal) == 0 ? 0 : -1;
}

// The start tangent D and the chord to the middle point disagree on the
// normal: the first curve point well away from the start tells which is right.
// *pbFlip 1: take -N2. 0, -1 undecided, or a failure code. Entries carry the
// failing service's code (0 for this routine's own findings).
int ap_IsCase2FlipNormalVector(const ZB_TOL& zTol, const NW_CURVE* pzCrv, const double* D, const double* N2,
                               const double* P0, const double* A0, double r, int* pbFlip)
{
    static const char* const acName = "ap_IsCase2FlipNormalVector";
    if (pbFlip == nullptr) {
        erPush(acName, 0, "NULL pointer ( pbCoLin ) ");
        return 1;
    }
    *pbFlip = 1;
    const double a = pzCrv->knot[pzCrv->mord - 1], b = pzCrv->knot[pzCrv->ncpnt];
    double L = 0.0;
    if (const int rc = nwLenNbs2(&zTol, a, b, pzCrv, &L)) {
        erPush(acName, static_cast<uint32_t>(rc), "error in nwLenNbs2() ");
        return 2;
    }
    const double h = 0.1 * (b - a);
    for (int k = 1; h > 0.0 && a + k * h < b; ++k) {
        double Q[3], W[3], w3[3];
        if (const int rc = Point(zTol, pzCrv, a + k * h, Q)) {
            erPush(acName, static_cast<uint32_t>(rc), "error in nwGtPtVc() ");
            return 3;
        }
        Sub(Q, P0, w3);
        const double w = hxVecNrm(zTol.undflw, w3, W);
        if (!(w > 0.075 * L))
            continue;
        if (Dot(W, D) > 0.0) {
            *pbFlip = 1;
            return 0;
        }
        double X[3];
        Cross(A0, W, X);
        const double x = Norm(X);
        if (x >= r * zTol.pnttol && x > 0.0) {
            for (double& c : X)
                c /= x;
            *pbFlip = Dot(X, N2) <= 0.0 ? 1 : 0;
            return 0;
        }
        erPush(acName, 0, "No good parameter to check apx tangent vector.");
        return 5;
    }
    erPush(acName, 0, "not circle");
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
    if (pzCrv == nullptr || adPair == nullptr || adCentre == nullptr || adU == nullptr || adV == nullptr ||
        pzCrv->knot == nullptr || pzCrv->mord < 1 || pzCrv->ncpnt < pzCrv->mord)
        return Fail(1, "illegal inputs ( curvp )");
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    const double a = pzCrv->knot[pzCrv->mord - 1];
    const double b = pzCrv->knot[pzCrv->ncpnt];
    const double m = 0.5 * (a + b);
    // A quintic Bezier circle is sampled at its joints, where its points are
    // exact. The joint search settles unset flags in place, so it runs on a
    // private copy: the caller's curve stays as it was (and may be shared).
    double t[3] = {a, m, b};
    int iBez = -1;
    if (pzCrv->mord == 6) {
        NW_CURVE* pzCopy = nullptr;
        if (nwCpyNbs(pzCrv, &pzCopy) == 0) {
            iBez = nwGet3ptFromBezier5Circle(&zTol, pzCopy, t);
            nwFreNbs(&pzCopy);
        } else {
            iBez = 1;
        }
    }
    if (iBez != 0) {
        t[0] = a, t[1] = m, t[2] = b;
        if (iBez > 0)
            erClear();
    }
    double P[3][3], D[3];
    for (int i = 0; i < 3; ++i)
        if (Point(zTol, pzCrv, t[i], P[i]) != 0)
            return Fail(2, "nwGtPtVc");
    double K[3];
    const int iCenter = ap_CalcCenter(zTol, pzCrv, t, P, K);
    if (iCenter < 0)
        return Fail(-1, "Cannot calculate circle");
    if (iCenter > 0)
        return Fail(3, "ap_CalcCenter");
    if (iBez == 0) {
        // The frame and the sweep come from the middle and the end.
        t[1] = m, t[2] = b;
        if (Point(zTol, pzCrv, t[1], P[1]) != 0 || Point(zTol, pzCrv, t[2], P[2]) != 0)
            return Fail(4, "nwGtPtVc");
    }
    if (Dist(P[0], P[2]) <= zTol.pnttol) {
        // Closed: the middle point would sit opposite the start, where the
        // chord says nothing about the turning sense.
        t[1] = a + 0.25 * (b - a);
        if (Point(zTol, pzCrv, t[1], P[1]) != 0)
            return Fail(5, "nwGtPtVc");
    }
    if (Point(zTol, pzCrv, a, P[0], D) != 0)
        return Fail(5, "nwGtPtVc");
    if (Norm(D) < zTol.undflw)
        return Fail(-1, "Cannot calculate circle");
    double A0[3], A1[3], A2[3];
    Sub(P[0], K, A0);
    Sub(P[1], K, A1);
    Sub(P[2], K, A2);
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
            const int iFlip = ap_IsCase2FlipNormalVector(zTol, pzCrv, D, N2, P[0], A0, r, &bFlip);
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
