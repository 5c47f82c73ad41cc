#include "gr_geometry/extension_vertex/gr_MarchProjectedPoints.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/routines/intersection/gr_scstpt1_opt.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/nf/nf_project.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

const int kPerSpan = 8;
const int kMaxHalving = 12;
const int kMaxNewton = 16;

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double st_Dist(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(st_Dot(d, d));
}

// One foot: where it is, and how fast it moves with the curve parameter.
struct st_Foot {
    double t = 0.0;
    double C[3] = {0, 0, 0}, Ct[3] = {0, 0, 0};
    double u = 0.0, v = 0.0, du = 0.0, dv = 0.0;
    double S[3] = {0, 0, 0}, T[3] = {0, 0, 0}; // T the foot's velocity in space
};

struct st_March {
    const double* adTol;
    double dAngleCos;
    double dLimit;
    NW_CURVE* pzCurve;
    NF_SURFACE* pzSurface;
    double u0, u1, v0, v1;
    GrMarchedPoints* pzOut;

    // Newton's method on the squared distance from C to S(u, v), from
    // (u, v) in pzF. Stops on a 3D step far below the point tolerance; a
    // foot held at the range border, a saddle or a maximum is refused.
    bool Settle(st_Foot* pzF) const
    {
        double u = pzF->u, v = pzF->v;
        const double dStepTol = 1e-4 * adTol[0], dLastStep = 10.0 * adTol[0];
        for (int k = 0; k < kMaxNewton; ++k) {
            NF_DIFF_DATA z{};
            if (nfSfDiffData(pzSurface, u, v, &z) != 0)
                return false;
            const double R[3] = {pzF->C[0] - z.S[0], pzF->C[1] - z.S[1], pzF->C[2] - z.S[2]};
            const double dSuu = st_Dot(z.Su, z.Su), dSvv = st_Dot(z.Sv, z.Sv), dSuv = st_Dot(z.Su, z.Sv);
            if (std::sqrt(dSuu) < adTol[0] || std::sqrt(dSvv) < adTol[0])
                return false;
            const double a = dSuu - st_Dot(R, z.Suu), b = dSuv - st_Dot(R, z.Suv), c = dSvv - st_Dot(R, z.Svv);
            const double dDet = a * c - b * b;
            const double g0 = st_Dot(R, z.Su), g1 = st_Dot(R, z.Sv);
            double p = 0.0, q = 0.0;
            const bool bMinimum = a > 0.0 && dDet > 1e-12 * dSuu * dSvv;
            if (bMinimum) {
                p = (c * g0 - b * g1) / dDet;
                q = (a * g1 - b * g0) / dDet;
            } else {
                // Off a minimum's basin the Gauss-Newton step still goes downhill.
                const double d0 = dSuu * dSvv - dSuv * dSuv;
                if (!(d0 > 1e-12 * dSuu * dSvv))
                    return false;
                p = (dSvv * g0 - dSuv * g1) / d0;
                q = (dSuu * g1 - dSuv * g0) / d0;
            }
            const double D[3] = {p * z.Su[0] + q * z.Sv[0], p * z.Su[1] + q * z.Sv[1], p * z.Su[2] + q * z.Sv[2]};
            const double dStep = std::sqrt(st_Dot(D, D));
            const double un = std::min(std::max(u + p, u0), u1), vn = std::min(std::max(v + q, v0), v1);
            // Newton converges quadratically: after a step this short the
            // foot is off by far less than the step tolerance, so only the
            // point there is evaluated.
            const bool bLast = bMinimum && dStep < dLastStep && un == u + p && vn == v + q;
            if (bMinimum && (dStep < dStepTol || bLast)) {
                pzF->u = bLast ? un : u;
                pzF->v = bLast ? vn : v;
                if (!bLast)
                    std::copy(z.S, z.S + 3, pzF->S);
                else if (nfSfVect(pzSurface, un, vn, 0, pzF->S, nullptr, nullptr) != 0)
                    return false;
                // The foot's speed: d/dt of R . Su = R . Sv = 0.
                const double e = st_Dot(pzF->Ct, z.Su), f = st_Dot(pzF->Ct, z.Sv);
                pzF->du = (c * e - b * f) / dDet;
                pzF->dv = (a * f - b * e) / dDet;
                for (int i = 0; i < 3; ++i)
                    pzF->T[i] = pzF->du * z.Su[i] + pzF->dv * z.Sv[i];
                return true;
            }
            // Held at the border: the nearest point may lie beyond it.
            if (un == u && vn == v)
                return false;
            u = un;
            v = vn;
        }
        return false;
    }

    bool At(double t, const st_Foot& zFrom, st_Foot* pzF) const
    {
        pzF->t = t;
        if (nwCvVect(pzCurve, t, 1, pzF->C, pzF->Ct) != 0)
            return false;
        pzF->u = std::min(std::max(zFrom.u + (t - zFrom.t) * zFrom.du, u0), u1);
        pzF->v = std::min(std::max(zFrom.v + (t - zFrom.t) * zFrom.dv, v0), v1);
        if (!Settle(pzF))
            return false;
        // A foot on the border is not known to be the nearest point.
        return pzF->u > u0 && pzF->u < u1 && pzF->v > v0 && pzF->v < v1;
    }

    // How many distinct inner knots lie between x and y (a multiple knot
    // is one knot line).
    static int32_t Crossed(const double* adKnot, int32_t iFirst, int32_t iLast, double x, double y)
    {
        const double lo = std::min(x, y), hi = std::max(x, y);
        const double* p = std::upper_bound(adKnot + iFirst, adKnot + iLast, lo);
        int32_t c = 0;
        for (; p < adKnot + iLast && *p <= hi; ++p)
            if (p == adKnot + iFirst || *p != p[-1])
                ++c;
        return c;
    }

    // The chord from a to b may stand for the feet between them.
    bool Fine(const st_Foot& a, const st_Foot& b) const
    {
        const double dChord = st_Dist(a.S, b.S);
        if (dChord > dLimit)
            return false;
        if (dChord > adTol[0]) {
            const double H[3] = {b.S[0] - a.S[0], b.S[1] - a.S[1], b.S[2] - a.S[2]};
            for (const double* T : {a.T, b.T}) {
                const double dT = std::sqrt(st_Dot(T, T));
                if (dT > 0.0 && st_Dot(H, T) < dAngleCos * dChord * dT)
                    return false;
            }
        }
        const NF_SURFACE* s = pzSurface;
        return Crossed(s->uknot, s->uord, s->ucpnt, a.u, b.u) <= 1 &&
               Crossed(s->vknot, s->vord, s->vcpnt, a.v, b.v) <= 1;
    }

    void Keep(int32_t iSegment, const st_Foot& z)
    {
        pzOut->vSegment.push_back(iSegment);
        pzOut->vParam.push_back(z.t);
        pzOut->vPoint.insert(pzOut->vPoint.end(), z.S, z.S + 3);
        pzOut->vUv.push_back(z.u);
        pzOut->vUv.push_back(z.v);
    }

    // From the kept foot a on to parameter t, halving where the chord
    // would hide too much; the kept feet between carry a's segment.
    bool Advance(int32_t iSegment, const st_Foot& a, double t, int iDepth, st_Foot* pzEnd)
    {
        st_Foot b;
        if (!At(t, a, &b))
            return false;
        if (!Fine(a, b)) {
            if (iDepth >= kMaxHalving)
                return false;
            st_Foot m;
            if (!Advance(iSegment, a, 0.5 * (a.t + t), iDepth + 1, &m))
                return false;
            Keep(iSegment, m);
            return Advance(iSegment, m, t, iDepth + 1, pzEnd);
        }
        *pzEnd = b;
        return true;
    }
};

} // namespace

int gr_MarchProjectedPoints(const double adTol[3], double dDistTol, double dAngleTol, NW_CURVE* pzCurve,
                            NF_SURFACE* pzSurface, const double adStartUv[2], GrMarchedPoints* pzOut)
{
    if (adTol == nullptr || pzCurve == nullptr || pzSurface == nullptr || pzOut == nullptr)
        return 1;
    NF_SURFACE* s = pzSurface;
    if (s->uclsflg > 0 || s->vclsflg > 0 || s->upolflg > 0 || s->vpolflg > 0 || s->uord < 2 || s->vord < 2 ||
        pzCurve->mord < 2 || pzCurve->ncpnt < pzCurve->mord)
        return 1;
    // The evaluations read the thread's tolerances, set as for the general
    // sampling.
    const grh::SavedTolerances zKeep;
    if (grh::SetTolerances(adTol) != 0)
        return 1;
    try {
        *pzOut = GrMarchedPoints{};
        st_March z{adTol,
                   std::cos(std::min(std::max(dAngleTol, 0.1), 60.0) * M_PI / 180.0),
                   0.0,
                   pzCurve,
                   pzSurface,
                   s->uknot[s->uord - 1],
                   s->uknot[s->ucpnt],
                   s->vknot[s->vord - 1],
                   s->vknot[s->vcpnt],
                   pzOut};
        // The control polygon bounds the curve's length.
        double dPolygon = 0.0, P[3], Q[3];
        if (ac_GetNbcCptOrd(adTol[1], pzCurve, 0, P) != 0)
            return 1;
        for (int32_t i = 1; i < pzCurve->ncpnt; ++i, std::copy(Q, Q + 3, P)) {
            if (ac_GetNbcCptOrd(adTol[1], pzCurve, i, Q) != 0)
                return 1;
            dPolygon += st_Dist(P, Q);
        }
        z.dLimit = std::max(dPolygon / 400.0, 300.0 * adTol[2]);
        if (!(z.dLimit > 0.0))
            return 1;

        const double* K = pzCurve->knot;
        const int32_t iFirst = pzCurve->mord - 1, iLast = pzCurve->ncpnt;
        st_Foot a;
        a.t = K[iFirst];
        if (nwCvVect(pzCurve, a.t, 1, a.C, a.Ct) != 0)
            return 1;
        if (adStartUv != nullptr) {
            a.u = adStartUv[0];
            a.v = adStartUv[1];
        } else {
            double F[3], d = 0.0;
            if (gr_scstpt1_opt(adTol, dDistTol, a.C, pzSurface, 1, 0, F, &a.u, &a.v, &d) != 0)
                return 1;
        }
        if (!z.Settle(&a) || !(a.u > z.u0 && a.u < z.u1 && a.v > z.v0 && a.v < z.v1))
            return 1;
        const size_t nSpan = static_cast<size_t>(iLast - iFirst);
        pzOut->vParam.reserve(kPerSpan * nSpan + 1);
        int32_t iSegment = 0;
        for (int32_t i = iFirst; i < iLast; ++i) {
            if (!(K[i + 1] > K[i]))
                continue;
            for (int k = 0; k < kPerSpan; ++k) {
                z.Keep(iSegment, a);
                st_Foot b;
                const double t = k + 1 < kPerSpan ? K[i] + (K[i + 1] - K[i]) * (k + 1) / kPerSpan : K[i + 1];
                if (!z.Advance(iSegment, a, t, 0, &b))
                    return 1;
                a = b;
            }
            ++iSegment;
        }
        if (iSegment == 0)
            return 1;
        z.Keep(iSegment - 1, a);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    return 0;
}
