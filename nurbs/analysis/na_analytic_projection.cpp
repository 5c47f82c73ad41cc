/*
 * Projects a point onto bounded planes, cylinders, spheres and surfaces of revolution, and
 * recognizes bilinear patches that are flat rectangles. Each projection moves the point into the
 * shape's own frame, finds the nearest parameters, clamps them to the bounds and rebuilds the
 * foot, with flags naming the bound that was hit. The formulas rely on the frame vectors being
 * unit length and mutually perpendicular, which no function checks. The revolution case is not
 * closed form: it turns the point into the profile's plane and leaves the rest to the curve
 * projection. Near an axis or centre, where an angle has no meaning, flags of -1 say so.
 */
#include "nurbs/analysis/na_analytic_projection.h"

#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>

using namespace na;

namespace {

const double kTwoPi = 6.283185307179586;

// Brings an angle into one turn from 0. The remainder keeps the sign of its dividend, so a
// negative one needs a turn added: -pi/2 becomes 3 pi/2.
double Wrap(double a)
{
    a = std::fmod(a, kTwoPi);
    return a < 0.0 ? a + kTwoPi : a;
}

// Clamps an angle a in [0, 2 pi) into [b, e]; the bound reached first going
// round wins. Flag 0 inside, 1 bgnang, 2 endang.
double ClampAngle(double a, double b, double e, int* piFlag)
{
    *piFlag = 0;
    if (a >= b && a <= e)
        return a;
    // With the range [3 pi/2, 5 pi/2], a = pi/4 counts as inside because 9 pi/4 is. It is returned
    // unshifted, so the result can be smaller than b.
    if (a + kTwoPi <= e)  // range runs past 2 pi
        return a;
    // For the range [1, 2] and a = 3, the way forward to the start is 4.28 and the way back to the
    // end is 1, so the end wins. A tie goes to the start.
    const double dToBgn = Wrap(b - a);  // forward to the start bound
    const double dToEnd = Wrap(a - e);  // back to the end bound
    if (dToEnd < dToBgn) {
        *piFlag = 2;
        return e;
    }
    *piFlag = 1;
    return b;
}

// Point of a frame at angle a: origin + rad (cos a u + sin a v) + h n.
void FramePoint(const double* O, const double* U, const double* V, const double* N, double rad, double a, double h,
                double* out)
{
    const double c = std::cos(a), s = std::sin(a);
    for (int k = 0; k < 3; ++k)
        out[k] = O[k] + rad * (c * U[k] + s * V[k]) + h * N[k];
}

} // namespace

extern "C" {

// The return value reports errors only; a surface that is no rectangle gives 0 with *piFlag 0.
// Origin and edges are written only when the flag is 1, and the edges keep their full length.
int nfIsPlaneCoordinated(const double adPair[2], const NF_SURFACE* pzSrf, double adOrigin[3], double adUEdge[3],
                         double adVEdge[3], int* piFlag)
{
    if (piFlag == nullptr || adPair == nullptr || pzSrf == nullptr) {
        erPush("nfIsPlaneCoordinated", 1, "illegal inputs ( surf )");
        return 1;
    }
    *piFlag = 0;
    if (pzSrf->uord != 2 || pzSrf->vord != 2 || pzSrf->ucpnt != 2 || pzSrf->vcpnt != 2 || pzSrf->uratflg > 0 ||
        pzSrf->vratflg > 0)
        return 0;
    // A -1 rational flag is settled by the weights themselves.
    double P[4][3];
    for (int i = 0; i < 4; ++i) {
        const double* c = pzSrf->cpnt + 4 * i;
        // With all weights 1 the stored coordinates are the points themselves, so no division by
        // the weight is needed below.
        if (std::fabs(c[3] - 1.0) > adPair[1])
            return 0;
        Copy3(P[i], c);
    }
    const double* P00 = P[0];
    const double* P10 = P[1];
    const double* P01 = P[2];
    const double* P11 = P[3];
    double U[3], V[3], S[3];
    Sub(P10, P00, U);
    Sub(P01, P00, V);
    if (Norm(U) < adPair[0] || Norm(V) < adPair[0])
        return 0;
    // In a parallelogram the fourth corner is P00 + U + V: with P00 at zero and edges (2, 0, 0)
    // and (0, 1, 0) it must be (2, 1, 0).
    for (int k = 0; k < 3; ++k)
        S[k] = P00[k] + U[k] + V[k];
    if (Dist(S, P11) > adPair[0])
        return 0;
    double N[3], c[3], W[3];
    Cross(U, V, c);
    if (hxVecUnt(adPair[1], c, N) != 0) {
        erPush("nfIsPlaneCoordinated", 2, "hxVecUnt");
        return 2;
    }
    // W lies in the plane at right angles to U, so the distance of P01 from the line through P00
    // along W is how far V leans along U. Edges (2, 0, 0) and (0.5, 1, 0) give d = 0.5: a
    // parallelogram, but no rectangle.
    Cross(N, U, W);
    double F[3], d = 0.0;
    if (hxVecPtL(adPair[1], P01, P00, W, F, &d) != 0) {
        erPush("nfIsPlaneCoordinated", 3, "hxVecPtL");
        return 3;
    }
    if (d > adPair[0])
        return 0;
    *piFlag = 1;
    Copy3(adOrigin, P00);
    Copy3(adUEdge, U);
    Copy3(adVEdge, V);
    return 0;
}

// Clamping u and v separately gives the nearest point of the rectangle because the axes are
// perpendicular. With both ranges [0, 1] and the frame at zero, the point (2, 0.5, 3) has its foot
// at (1, 0.5, 0) with U flag 2 and V flag 0. The distance runs to that clamped foot, so it is
// sqrt(10) and not the height 3.
int nfPlnPrp(const double adPair[2], const NF_PLANE* pzPlane, const double adPnt[3], double adFoot[3], double* pdU,
             double* pdV, double* pdDist, int* piUFlag, int* piVFlag)
{
    if (adPair == nullptr || pzPlane == nullptr || adPnt == nullptr || adFoot == nullptr) {
        erPush("nfPlnPrp", 1, "bad input arguments");
        return 1;
    }
    double r[3];
    Sub(adPnt, pzPlane->origin, r);
    double u = Dot(r, pzPlane->u_vec), v = Dot(r, pzPlane->v_vec);
    int iU = 0, iV = 0;
    if (u < pzPlane->ubgn)
        u = pzPlane->ubgn, iU = 1;
    else if (u > pzPlane->uend)
        u = pzPlane->uend, iU = 2;
    if (v < pzPlane->vbgn)
        v = pzPlane->vbgn, iV = 1;
    else if (v > pzPlane->vend)
        v = pzPlane->vend, iV = 2;
    for (int k = 0; k < 3; ++k)
        adFoot[k] = pzPlane->origin[k] + u * pzPlane->u_vec[k] + v * pzPlane->v_vec[k];
    Put(pdU, u);
    Put(pdV, v);
    Put(pdDist, Dist(adPnt, adFoot));
    Put(piUFlag, iU);
    Put(piVFlag, iV);
    return 0;
}

// Height flag 1 means the top and 2 the bottom, while angle flag 1 means the start and 2 the end.
// On the axis the result is -1 with height and angle set, but foot and distance left untouched.
int nfCylPrp(const double adPair[2], const NF_CYLINDER* pzCyl, const double adPnt[3], double adFoot[3],
             double* pdAngle, double* pdHeight, double* pdDist, int* piAngFlag, int* piHgtFlag)
{
    if (pzCyl == nullptr || adPair == nullptr || adPnt == nullptr)
        return 1;
    if (adFoot == nullptr)
        return 2;
    const NF_CYLINDER& c = *pzCyl;
    double r3[3], w[3];
    Sub(adPnt, c.origin, r3);
    const double h = Dot(r3, c.n_vec);
    double hc = h;
    int iH = 0;
    if (hc < c.botheight)
        hc = c.botheight, iH = 2;
    else if (hc > c.topheight)
        hc = c.topheight, iH = 1;
    // The unclamped height is removed here, so w is purely radial even when hc was cut to a bound.
    AddScaled(r3, -h, c.n_vec, w);
    const double r = Norm(w);
    Put(pdHeight, hc);
    Put(piHgtFlag, iH);
    if (r < adPair[1]) {
        // On the axis every angle is as near: no foot, and the caller must
        // not take the answer (as the sphere's centre).
        Put(pdAngle, c.bgnang);
        Put(piAngFlag, -1);
        return -1;
    }
    // Rounding can make the dot product slightly larger than r, and acos of a value beyond 1 is
    // not a number.
    const double cs = std::max(-r, std::min(r, Dot(w, c.u_vec)));
    const double sn = std::max(-r, std::min(r, Dot(w, c.v_vec)));
    // acos covers only the half turn from 0 to pi; the sign of the v component picks the other
    // half. A point straight along -v_vec gives pi/2 first and then 3 pi/2.
    double a = std::acos(cs / r);
    if (sn < 0.0)
        a = kTwoPi - a;
    int iA = 0;
    const double ac = ClampAngle(a, c.bgnang, c.endang, &iA);
    // Inside the range the radial direction is used as it is, without going back through sine and
    // cosine.
    if (iA == 0) {
        for (int k = 0; k < 3; ++k)
            adFoot[k] = c.origin[k] + hc * c.n_vec[k] + c.rad * w[k] / r;
    } else {
        FramePoint(c.origin, c.u_vec, c.v_vec, c.n_vec, c.rad, ac, hc, adFoot);
    }
    Put(pdAngle, ac);
    // When r lies between the two tolerances a foot is still given, but the flag -1 replaces any
    // bound flag to mark the angle as poorly determined.
    Put(piAngFlag, r < adPair[0] ? -1 : iA);
    Put(pdDist, Dist(adFoot, adPnt));
    return 0;
}

int nfSphPrp(const double adPair[2], const NF_SPHERE* pzSph, const double adPnt[3], double adFoot[3],
             double* pdLongitude, double* pdPolar, double* pdDist, int* piLonFlag, int* piPolFlag)
{
    if (pzSph == nullptr || adPair == nullptr || adPnt == nullptr)
        return 1;
    if (adFoot == nullptr)
        return 2;
    const NF_SPHERE& s = *pzSph;
    const double e = adPair[1];
    if (e > s.endang - s.bgnang || e > s.botang - s.topang)
        return 10;
    double r3[3];
    Sub(adPnt, s.origin, r3);
    const double d = Norm(r3);
    // x is the component along the axis n_vec, while m and y lie across it along u_vec and v_vec.
    const double m = Dot(r3, s.u_vec), y = Dot(r3, s.v_vec), x = Dot(r3, s.n_vec);
    const double w = std::sqrt(m * m + y * y);
    if (d < e) {
        Put(pdLongitude, s.bgnang);
        Put(pdPolar, s.topang);
        Put(piLonFlag, -1);
        Put(piPolFlag, -1);
        return -1;
    }
    // On the axis but away from the centre only the longitude is undefined. The polar bound on the
    // point's side and the distance to the full sphere are set, but no foot is written.
    if (w < e) {
        const bool bTop = x > 0.0;
        Put(pdLongitude, s.bgnang);
        Put(pdPolar, bTop ? s.topang : s.botang);
        Put(piLonFlag, -1);
        Put(piPolFlag, bTop ? 1 : 2);
        Put(pdDist, std::fabs(d - s.rad));
        return -1;
    }
    // Foot on the sphere at longitude l, polar angle p (from n_vec).
    auto foot = [&](double l, double p, double* out) {
        const double sp = std::sin(p), cp = std::cos(p), cl = std::cos(l), sl = std::sin(l);
        for (int k = 0; k < 3; ++k)
            out[k] = s.origin[k] + s.rad * (sp * (cl * s.u_vec[k] + sl * s.v_vec[k]) + cp * s.n_vec[k]);
    };
    auto clampPolar = [&](double p, int* piFlag) {
        *piFlag = 0;
        if (p < s.topang)
            return *piFlag = 1, s.topang;
        if (p > s.botang)
            return *piFlag = 2, s.botang;
        return p;
    };
    const double lon = Wrap(std::atan2(y, m));
    // w is never negative, so the polar angle falls in [0, pi]: 0 along n_vec and pi/2 at the
    // equator.
    const double pol = std::atan2(w, x);
    int iLon = 0, iPol = 0;
    double l = lon, p = pol;
    if ((lon >= s.bgnang && lon <= s.endang) || lon + kTwoPi <= s.endang) {
        p = clampPolar(pol, &iPol);
        foot(l, p, adFoot);
    } else {
        // Best point on each bounding meridian; the nearer one wins.
        double best = -1.0;
        for (int iSide = 1; iSide <= 2; ++iSide) {
            const double L = iSide == 1 ? s.bgnang : s.endang;
            double E[3];
            // E is the direction of the meridian at longitude L, so Dot(r3, E) is negative when
            // the point is more than a quarter turn away from it.
            for (int k = 0; k < 3; ++k)
                E[k] = std::cos(L) * s.u_vec[k] + std::sin(L) * s.v_vec[k];
            double q = std::atan2(Dot(r3, E), x);
            int iP = 0;
            // Going round the meridian's circle, the top bound is topang - q away and the bottom 2
            // pi + q - botang; comparing the two gives the test below. With bounds 0.5 and 2 and q
            // = -1 the ways are 1.5 and 3.28, so the top is taken.
            if (q < 0.0) {
                // Behind the axis: over the nearer pole.
                q = -q < M_PI - 0.5 * (s.topang + s.botang) ? s.topang : s.botang;
                // The comparison is exact because q was just copied from one of the two bounds.
                iP = q == s.topang ? 1 : 2;
            } else {
                q = clampPolar(q, &iP);
            }
            double F[3];
            foot(L, q, F);
            const double dd = Dist(F, adPnt);
            if (best < 0.0 || dd < best) {
                best = dd;
                Copy3(adFoot, F);
                l = L;
                p = q;
                iLon = iSide;
                iPol = iP;
            }
        }
        if (w < adPair[0])
            iLon = -1;
    }
    Put(pdLongitude, l);
    Put(pdPolar, p);
    Put(piLonFlag, iLon);
    Put(piPolFlag, iPol);
    Put(pdDist, Dist(adFoot, adPnt));
    return 0;
}

// Instead of turning the profile to the point, the point is turned back to the profile, projected
// onto it, and the foot turned forward again. This takes the profile to lie in one plane with the
// axis. If the second side fails, the result is 30 although the outputs already hold the first
// side's answer.
int nfRevPrp(const double adPair[2], const NF_REVOLUTION* pzRev, const double adPnt[3], double adFoot[3],
             double* pdParam, double* pdAngle, double* pdDist, int* piPrmFlag, int* piAngFlag)
{
    if (pzRev == nullptr || adPair == nullptr || adPnt == nullptr || adFoot == nullptr || pzRev->prfcrv == nullptr)
        return 1;
    const NF_REVOLUTION& R = *pzRev;
    const double e = adPair[1];
    if (e > R.endang - R.bgnang)
        return 10;
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    const int32_t nMark = ErrorMark();
    // Local coordinates: rows u, v, n at the origin.
    auto toLocal = [&](const double* P, double* L) {
        double r[3];
        Sub(P, R.origin, r);
        L[0] = Dot(r, R.u_vec);
        L[1] = Dot(r, R.v_vec);
        L[2] = Dot(r, R.n_vec);
    };
    auto toGlobal = [&](const double* L, double* P) {
        for (int k = 0; k < 3; ++k)
            P[k] = R.origin[k] + L[0] * R.u_vec[k] + L[1] * R.v_vec[k] + L[2] * R.n_vec[k];
    };
    // Both new coordinates are computed before the first is stored, so L and out may be the same
    // array, as when the foot is turned back.
    auto rotZ = [](const double* L, double a, double* out) {
        const double c = std::cos(a), s = std::sin(a);
        const double x = c * L[0] - s * L[1], y = s * L[0] + c * L[1];
        out[0] = x;
        out[1] = y;
        out[2] = L[2];
    };
    double LP[3];
    toLocal(adPnt, LP);
    const double rP = std::hypot(LP[0], LP[1]);
    // A point on the axis has no angle of its own, so the start angle stands in for the noise
    // atan2 would give.
    const double phiP = rP < e ? R.bgnang : Wrap(std::atan2(LP[1], LP[0]));
    // The profile's own angle about the axis, from its sample farthest out.
    const double aprm[3] = {R.botprm, 0.5 * (R.botprm + R.topprm), R.topprm};
    // The farthest sample gives the steadiest angle, since near the axis small errors swing atan2
    // widely. If all three samples lie on the axis there is no angle to use and the result is 20.
    double rMax = -1.0, phiProfile = 0.0;
    for (double t : aprm) {
        double Q[3], LQ[3];
        if (nwGtPtVc(&zTol, 0, t, R.prfcrv, Q, nullptr, nullptr) != 0) {
            DropErrorsTo(nMark);
            return 20;
        }
        toLocal(Q, LQ);
        const double rq = std::hypot(LQ[0], LQ[1]);
        if (rq > rMax) {
            rMax = rq;
            phiProfile = std::atan2(LQ[1], LQ[0]);
        }
    }
    if (rMax < e)
        return 20;
    NW_CURVE* pzTrim = nullptr;
    if (nwTrmNbs(&zTol, R.botprm, R.topprm, R.prfcrv, &pzTrim) != 0 || pzTrim == nullptr) {
        DropErrorsTo(nMark);  // the caller falls back to the general search
        return 20;
    }
    int iRet = 0;
    double best = -1.0;
    // The second pass adds half a turn and so tries the point on the other side of the axis. With
    // the point at 90 degrees and the profile at 30, the turns tried are 60 and 240 degrees.
    for (int iSide = 0; iSide < 2 && iRet == 0; ++iSide) {
        const double a0 = Wrap(phiP - phiProfile - (iSide == 0 ? 0.0 : M_PI));
        int iA = 0;
        double a = a0;
        if (!(a0 > R.bgnang && a0 < R.endang)) {
            // The cosine falls as the gap between two angles grows and does not care about full
            // turns, so the larger one marks the nearer bound. For the range [0, pi/2] and a0 = 3
            // it is 0.14 against -0.99, so the end is taken.
            const bool bEnd = std::cos(R.endang - a0) > std::cos(R.bgnang - a0);
            a = bEnd ? R.endang : R.bgnang;
            iA = bEnd ? 2 : 1;
        }
        if (rP < e)
            a = R.bgnang, iA = -1;
        double LRot[3], PRot[3], F[3], t = 0.0;
        rotZ(LP, -a, LRot);
        toGlobal(LRot, PRot);
        int iEnd = 0;
        double dPrj = 0.0;
        const int iPrj = nwCvPrp0WithTol(adPair, -1.0, pzTrim, PRot, F, &t, &dPrj, &iEnd);
        if (iPrj != 0) {
            // Leaves by break rather than return so that the trimmed profile is still freed after
            // the loop.
            iRet = iSide == 0 ? 20 : 30;
            break;
        }
        double LF[3], FG[3];
        toLocal(F, LF);
        rotZ(LF, a, LF);
        toGlobal(LF, FG);
        const double dd = Dist(FG, adPnt);
        // On a tie the first side is kept, and the outputs are replaced together so they describe
        // the same foot.
        if (best < 0.0 || dd < best) {
            best = dd;
            Copy3(adFoot, FG);
            Put(pdParam, t);
            Put(pdAngle, a);
            Put(piAngFlag, iA);
            Put(piPrmFlag, iEnd);
            Put(pdDist, dd);
        }
    }
    nwFreNbs(&pzTrim);
    DropErrorsTo(nMark);
    return iRet;
}

} // extern "C"
