/*
 * Finds the foot of a 3D point on the image of a parameter curve, steered by the sign of the
 * cosine between the vector to the point and the image tangent: negative is taken as a foot at a
 * smaller parameter, positive as one at a larger. uvCkPtOnUv samples the start and one step to the
 * indicated side, then hands both samples in parameter order to ap_RefineNearestPoint, which calls
 * itself with a new pair until a stop test holds. Samples come from ap_EvaluateOnePoint, whose -1
 * passes up unlogged. Foot and distance are written only on success.
 */
#include "nurbs/uv/uvCkPtOnUv.h"

#include <algorithm>
#include <cmath>

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "vecmath/hx_vec3_internal.h"

namespace {

// The counter is raised on entry and tested with > after the new point was evaluated, so call 101
// can still answer before it fails.
const int kMaxCalls = 100;

int Fail(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

using hx::Dot;

double Dist(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(Dot(d, d));
}

void Copy3(const double* a, double* b)
{
    b[0] = a[0], b[1] = a[1], b[2] = a[2];
}

// Parameter range of the curve: knot order - 1 to knot control points.
void CurveRange(const NW_CURVE* c, double* pdL, double* pdM)
{
    *pdL = c->knot[c->mord - 1];
    *pdM = c->knot[c->ncpnt];
}

// One sample on the image; dist times cos is the signed offset of P from the foot along the
// tangent.
struct Eval {
    double s = 0.0;
    double foot[3] = {0, 0, 0};
    double dist = 0.0;
    double cos = 0.0;
};

// 0, -1 or the evaluation's code.
int Evaluate(const double adP[3], const NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve, double s, Eval* pz)
{
    pz->s = s;
    return ap_EvaluateOnePoint(adP, pzSurface, pzUvCurve, s, pz->foot, &pz->cos, &pz->dist);
}

// Accepts a sample when P practically lies on the image, or when P - S is nearly perpendicular to
// the tangent. With dist 3 and cos 0.00001 the offset along the tangent is 0.00003, which passes a
// threshold of 0.0001 although P is 3 away.
bool Close(const Eval& e, double dTol, double dThr)
{
    return e.dist < dTol || std::fabs(e.cos * e.dist) < dThr;
}

} // namespace

extern "C" {

int ap_EvaluateOnePoint(const double adP[3], const NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve, double s,
                        double adFoot[3], double* pdCos, double* pdDist)
{
    static const char* const kName = "ap_EvaluateOnePoint";
    if (adFoot == nullptr)
        return Fail(kName, 1, "illegal inputs ( pnt_on_uvc == NULL ).");
    if (pdCos == nullptr)
        return Fail(kName, 2, "illegal inputs ( cos_val == NULL ).");
    if (pdDist == nullptr)
        return Fail(kName, 3, "illegal inputs ( dist_chk == NULL ).");
    const NF_SURFACE* f = pzSurface;
    if (adP == nullptr || f == nullptr || f->uknot == nullptr || f->vknot == nullptr)
        return Fail(kName, 12, "error in nfSfVect()");
    double C[3] = {0, 0, 0}, Ct[3] = {0, 0, 0};
    if (nwCvVect(pzUvCurve, s, 1, C, Ct) != 0)
        return Fail(kName, 11, "error in nwCvVect()");
    const double dUfl = zbGetUflTol();
    // The valid range runs from knot order - 1 to knot control points, not over the whole knot
    // vector.
    const double adLo[2] = {f->uknot[f->uord - 1], f->vknot[f->vord - 1]};
    const double adHi[2] = {f->uknot[f->ucpnt], f->vknot[f->vcpnt]};
    for (int k = 0; k < 2; ++k) {
        // An overshoot smaller than dUfl is pulled onto the boundary, so that the surface is
        // evaluated inside its range; a larger one ends with -1.
        if (C[k] < adLo[k]) {
            if (adLo[k] - C[k] >= dUfl)
                return -1;
            C[k] = adLo[k];
        }
        if (C[k] > adHi[k]) {
            if (C[k] - adHi[k] >= dUfl)
                return -1;
            C[k] = adHi[k];
        }
    }
    double S[3], Su[3], Sv[3];
    if (nfSfVect(f, C[0], C[1], 3, S, Su, Sv) != 0)
        return Fail(kName, 12, "error in nfSfVect()");
    const double D[3] = {adP[0] - S[0], adP[1] - S[1], adP[2] - S[2]};
    // Chain rule: the image tangent is Su * du/ds + Sv * dv/ds.
    const double T[3] = {Su[0] * Ct[0] + Sv[0] * Ct[1], Su[1] * Ct[0] + Sv[1] * Ct[1], Su[2] * Ct[0] + Sv[2] * Ct[1]};
    // If either vector is shorter than dUfl its direction means nothing, so the cosine becomes 0
    // instead of a division by almost zero. Close then takes such a sample as a foot for a
    // positive tolerance.
    const double dD = std::sqrt(Dot(D, D)), dT = std::sqrt(Dot(T, T));
    *pdDist = dD;
    *pdCos = dD < dUfl || dT < dUfl ? 0.0 : Dot(D, T) / (dD * dT);
    Copy3(S, adFoot);
    return 0;
}

// Each call evaluates one new parameter, then answers or recurses. Equal cosine signs at both ends
// move the bracket outward past the nearer end; otherwise the new sample replaces one end.
int ap_RefineNearestPoint(const double adP[3], const NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve, double dTol,
                          double sa, const double adFootA[3], double da, double ca, double sb,
                          const double adFootB[3], double db, double cb, double adFoot[3], double* pdDist,
                          int32_t* piCount)
{
    static const char* const kName = "ap_RefineNearestPoint";
    if (adFoot == nullptr)
        return Fail(kName, 1, "illegal inputs ( pnt_on_uvc == NULL ).");
    if (pdDist == nullptr)
        return Fail(kName, 2, "illegal inputs ( dist_chk == NULL ).");
    if (piCount == nullptr || adP == nullptr || adFootA == nullptr || adFootB == nullptr || pzUvCurve == nullptr ||
        pzUvCurve->knot == nullptr)
        return Fail(kName, 3, "unknown error.");
    // The caller must start the counter at 0, since it is shared by the whole recursion.
    ++*piCount;
    const double q = 0.1 * dTol;
    const double u = zbGetUflTol();
    double L = 0.0, M = 0.0;
    CurveRange(pzUvCurve, &L, &M);
    auto Answer = [&](const double* adF, double d) {
        Copy3(adF, adFoot);
        *pdDist = d;
        return 0;
    };

    Eval a, b, e;
    a.s = sa, a.dist = da, a.cos = ca;
    Copy3(adFootA, a.foot);
    b.s = sb, b.dist = db, b.cos = cb;
    Copy3(adFootB, b.foot);
    Eval lo, hi;  // the new bracket
    if (ca < 0.0 && cb < 0.0) {
        // The foot lies before a.
        if (std::fabs(sa - L) < u)
            return Answer(a.foot, a.dist);
        // Extends the line through both distances back to zero: sa 0.4, da 1, sb 0.6, db 2 give s
        // = 0.2. If the distances don't grow towards b, it steps back by da / (da + db) of the
        // width instead, so equal distances give 0.3. With both distances near zero only a tiny
        // fixed step is left.
        double s = 0.0;
        if (db - da > u)
            s = (sa * db - da * sb) / (db - da);
        else if (da + db > u)
            s = ((2 * da + db) * sa - da * sb) / (da + db);
        else
            s = sa - 1000 * u;
        // When the guess is cut to L and the cosine there is still negative, the next call finds
        // sa at L and answers with the curve's start.
        s = std::max(s, L);
        const int iRc = Evaluate(adP, pzSurface, pzUvCurve, s, &e);
        if (iRc < 0)
            return iRc;
        if (iRc > 0)
            return Fail(kName, 11, "error in ap_EvaluateOnePoint()");
        if (Close(e, dTol, q))
            return Answer(e.foot, e.dist);
        lo = e, hi = a;
    } else if (ca > 0.0 && cb > 0.0) {
        // The foot lies after b.
        if (std::fabs(sb - M) < u)
            return Answer(b.foot, b.dist);
        // Mirror image of the case above: da 2, db 1 at 0.4 and 0.6 give s = 0.8.
        double s = 0.0;
        if (da - db > u)
            s = (da * sb - sa * db) / (da - db);
        else if (da + db > u)
            s = ((2 * db + da) * sb - sa * db) / (da + db);
        else
            s = sb + 1000 * u;
        s = std::min(s, M);
        const int iRc = Evaluate(adP, pzSurface, pzUvCurve, s, &e);
        if (iRc < 0)
            return iRc;
        if (iRc > 0)
            return Fail(kName, 12, "error in ap_EvaluateOnePoint()");
        if (Close(e, dTol, q))
            return Answer(e.foot, e.dist);
        lo = b, hi = e;
    } else {
        // Splits the bracket in proportion to the distances, so the guess falls nearer the closer
        // end: da 1, db 3 over [0, 1] give 0.25. The midpoint avoids dividing by a vanishing sum.
        const double s = da + db > u ? (da * sb + db * sa) / (da + db) : 0.5 * (sa + sb);
        const int iRc = Evaluate(adP, pzSurface, pzUvCurve, s, &e);
        if (iRc < 0)
            return iRc;
        if (iRc > 0)
            return Fail(kName, 13, "error in ap_EvaluateOnePoint()");
        if (Close(e, dTol, q))
            return Answer(e.foot, e.dist);
        // Also stops when all three feet nearly coincide and the new one is the closest, even if
        // its cosine is not yet small.
        if (Dist(e.foot, a.foot) + Dist(e.foot, b.foot) < 0.4 * dTol && e.dist < da && e.dist < db)
            return Answer(e.foot, e.dist);
        if (std::fabs(sb - sa) < u)
            return Answer(e.foot, e.dist);
        // The new sample replaces the end whose cosine has the same sign, which keeps the sign
        // change inside the bracket.
        if (e.cos * ca >= 0.0)
            lo = e, hi = b;
        else
            lo = a, hi = e;
    }

    const bool bOpposite = lo.cos * hi.cos <= 0.0;
    // Feet that close count only if the signs differ, because with equal signs the foot still lies
    // outside the bracket. A collapsed parameter interval ends the search in either case.
    if ((bOpposite && Dist(lo.foot, hi.foot) < zbGetPntTol()) || std::fabs(hi.s - lo.s) < u) {
        const double m[3] = {0.5 * (lo.foot[0] + hi.foot[0]), 0.5 * (lo.foot[1] + hi.foot[1]),
                             0.5 * (lo.foot[2] + hi.foot[2])};
        // The distance is measured again from the midpoint, as neither end's value belongs to it.
        return Answer(m, Dist(m, adP));
    }
    if (*piCount > kMaxCalls)
        return Fail(kName, 14, "exceeded max number of recursive call");
    const int iRc = ap_RefineNearestPoint(adP, pzSurface, pzUvCurve, dTol, lo.s, lo.foot, lo.dist, lo.cos, hi.s,
                                          hi.foot, hi.dist, hi.cos, adFoot, pdDist, piCount);
    // The inner call has already logged its error, so 99 goes up without a second entry.
    if (iRc > 0)
        return 99;
    return iRc;
}

int uvCkPtOnUv(const double adP[3], const NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve, double s, double dStep,
               double dTol, double adFoot[3], double* pdDist)
{
    static const char* const kName = "uvCkPtOnUv";
    if (adFoot == nullptr)
        return Fail(kName, 1, "illegal inputs ( pnt_on_uvc == NULL ).");
    if (pdDist == nullptr)
        return Fail(kName, 2, "illegal inputs ( dist_chk == NULL ).");
    const double dThr = dTol * 0.1;
    Eval e0;
    int iRc = Evaluate(adP, pzSurface, pzUvCurve, s, &e0);
    if (iRc < 0)
        return iRc;
    if (iRc > 0)
        return Fail(kName, 11, "error in ap_EvaluateOnePoint()");
    auto Answer = [&](const Eval& e) {
        Copy3(e.foot, adFoot);
        *pdDist = e.dist;
        return 0;
    };
    if (Close(e0, dTol, dThr))
        return Answer(e0);
    double L = 0.0, M = 0.0;
    CurveRange(pzUvCurve, &L, &M);
    const bool bBefore = e0.cos < 0.0;
    Eval e1;
    // The step is cut at the curve's ends. If s already is that end, both samples coincide and the
    // refinement answers there at once.
    iRc = Evaluate(adP, pzSurface, pzUvCurve, bBefore ? std::max(L, s - dStep) : std::min(M, s + dStep), &e1);
    if (iRc < 0)
        return iRc;
    if (iRc > 0)
        return Fail(kName, bBefore ? 12 : 14, "error in ap_EvaluateOnePoint()");
    if (Close(e1, dTol, dThr))
        return Answer(e1);
    // The refinement expects the smaller parameter first, so the stepped sample becomes a when the
    // search goes backwards.
    const Eval& a = bBefore ? e1 : e0;
    const Eval& b = bBefore ? e0 : e1;
    int32_t nCall = 0;
    iRc = ap_RefineNearestPoint(adP, pzSurface, pzUvCurve, dTol, a.s, a.foot, a.dist, a.cos, b.s, b.foot, b.dist,
                                b.cos, adFoot, pdDist, &nCall);
    if (iRc < 0)
        return iRc;
    // Even codes differ by direction: 12 and 13 belong to a backward search, 14 and 15 to a
    // forward one.
    if (iRc > 0)
        return Fail(kName, bBefore ? 13 : 15, "error in ap_RefineNearestPoint()");
    return 0;
}

} // extern "C"
