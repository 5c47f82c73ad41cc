/*
 * Marches along a curve from parameter ts towards b and looks for the next point that comes within
 * pnttol of a surface. Each pass holds a curve point, a surface point and their relative position,
 * and predicts the hit from the tangent line and the tangent plane. The prediction is clipped to
 * the parameter step and a local (u, v) box, evaluated as a candidate, and retried with a shorter
 * step when something may have been skipped. The accepted candidate becomes the state of the next
 * pass, while the best pair so far is kept apart. Helpers return a positive code on failure; -1 is
 * an ordinary answer.
 */
#include "nurbs/it/itFindNbfNbcNextPoint.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/analysis/nwIsShortCurve.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_vector.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>

namespace {

using zb::Fail;

constexpr const char* kName = "itFindNbfNbcNextPoint";

// Curve point at parameter t. tan is the unit form of d1, or zero when the speed is below undflw,
// so users test speed before they rely on a direction.
struct IT_NBC_POINT {
    double t = 0.0;
    double p[3] = {0, 0, 0};
    double d1[3] = {0, 0, 0};
    double tan[3] = {0, 0, 0};
    double speed = 0.0;
};

// Surface point with its partial derivatives su and sv and a unit normal n. The partials are not
// normalised: their lengths convert between parameter steps and distances.
struct IT_NBF_POINT {
    double u = 0.0, v = 0.0;
    double p[3] = {0, 0, 0};
    double su[3] = {0, 0, 0};
    double sv[3] = {0, 0, 0};
    double n[3] = {0, 0, 0};
};

// Relation of a curve point Q to a surface point S. It describes that pair only, so it must be
// evaluated again when either point is replaced.
struct IT_NBF_NBC_POSITION {
    int state = 0;   // -1 moving away, +1 approaching, 0 along
    double dist = 0.0;
    double offset = 0.0;  // (Q - S) . n
    int normal = 0;       // Q within 45 degrees of the normal at S
};

using hx::Dot;
using hx::Len;

double Dist(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return Len(d);
}

int st_CalcNbcPoint(const ZB_TOL* pzTol, const NW_CURVE* pzCrv, double t, IT_NBC_POINT* pz)
{
    pz->t = t;
    if (nwGtPtVc(pzTol, 1, t, pzCrv, pz->p, pz->d1, nullptr) != 0)
        return Fail("st_CalcNbcPoint", 2, "nwGtPtVc");
    pz->speed = Len(pz->d1);
    // The zero vector stands in for the tangent at a stationary point, which avoids dividing by a
    // vanishing speed.
    for (int c = 0; c < 3; ++c)
        pz->tan[c] = pz->speed < pzTol->undflw ? 0.0 : pz->d1[c] / pz->speed;
    return 0;
}

int st_CalcNbfPoint(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, double u, double v, IT_NBF_POINT* pz)
{
    pz->u = u, pz->v = v;
    if (nfSfVect(pzSrf, u, v, 3, pz->p, pz->su, pz->sv) != 0)
        return Fail("st_CalcNbfPoint", 1, "nfSfVect");
    // The normal is su x sv. It vanishes where a partial is zero or both are parallel, as at a
    // pole, and then the slower call below has to supply the normal.
    const double x[3] = {pz->su[1] * pz->sv[2] - pz->su[2] * pz->sv[1], pz->su[2] * pz->sv[0] - pz->su[0] * pz->sv[2],
                         pz->su[0] * pz->sv[1] - pz->su[1] * pz->sv[0]};
    if (hxVecUnt(pzTol->undflw, x, pz->n) == 0)
        return 0;
    const double adPair[2] = {pzTol->pnttol, pzTol->undflw}, adUV[2] = {u, v};
    double adN[3];
    if (nfGetVectorsOnSrf(adPair, pzSrf, adUV, 0, nullptr, nullptr, nullptr, adN) != 0 ||
        hxVecUnt(pzTol->undflw, adN, pz->n) != 0)
        return Fail("st_CalcNbfPoint", 2, "nfGetVectorsOnSrf");
    return 0;
}

// The position values, each out optional: state, distance, signed offset
// along the normal, normal flag.
void st_EvalNbfNbcPointPositionValues(const ZB_TOL* pzTol, const IT_NBF_POINT& s, const IT_NBC_POINT& q,
                                      int* piState, double* pdDist, double* pdOffset, int* piNormal)
{
    const double d[3] = {q.p[0] - s.p[0], q.p[1] - s.p[1], q.p[2] - s.p[2]};
    const double dist = Len(d), offset = Dot(d, s.n);
    // Cosine of the angle between the normal and the curve direction; it is 0 when tan was zeroed.
    const double nt = Dot(s.n, q.tan);
    int iState = 0;
    if (q.speed <= pzTol->undflw)
        iState = 0;
    else if (std::fabs(offset) > pzTol->undflw) {
        // Multiplying by the side of the plane makes the sign mean "away" on both sides. With
        // offset 2 and nt -1, e is -1 and the state is +1, approaching; with offset -2 and the
        // same nt, e is +1 and the state is -1.
        const double e = (offset > 0.0 ? 1.0 : -1.0) * nt;
        iState = e > pzTol->undflw ? -1 : (e < -pzTol->undflw ? 1 : 0);
    } else
        iState = std::fabs(nt) >= pzTol->undflw ? -1 : 0;
    if (piState != nullptr)
        *piState = iState;
    if (pdDist != nullptr)
        *pdDist = dist;
    if (pdOffset != nullptr)
        *pdOffset = offset;
    // 0.70710678 is the cosine of 45 degrees. The distance test comes first, so coincident points
    // count as normal and never reach the division.
    if (piNormal != nullptr)
        *piNormal = dist < pzTol->pnttol || std::fabs(offset) / dist > 0.70710678 ? 1 : 0;
}

void st_EvalNbfNbcPointPosition(const ZB_TOL* pzTol, const IT_NBF_POINT& s, const IT_NBC_POINT& q,
                                IT_NBF_NBC_POSITION* pz)
{
    st_EvalNbfNbcPointPositionValues(pzTol, s, q, &pz->state, &pz->dist, &pz->offset, &pz->normal);
}

// (u, v) of a point projected onto the tangent plane at s.
int st_ProjectPointToPlane(const ZB_TOL* pzTol, const double adP[3], const IT_NBF_POINT& s, double adUV[2])
{
    const double w[3] = {adP[0] - s.p[0], adP[1] - s.p[1], adP[2] - s.p[2]};
    const double lu = Len(s.su), lv = Len(s.sv);
    // Selects the fallback for a degenerate tangent plane: only one parameter is moved, and the
    // other stays at its value in s.
    int iAlone = -1;  // 0 u only, 1 v only
    double du = 0.0, dv = 0.0;
    if (lu < pzTol->undflw)
        iAlone = 1;
    else if (lv < pzTol->undflw)
        iAlone = 0;
    else {
        const double x[3] = {s.su[1] * s.sv[2] - s.su[2] * s.sv[1], s.su[2] * s.sv[0] - s.su[0] * s.sv[2],
                             s.su[0] * s.sv[1] - s.su[1] * s.sv[0]};
        double unit[3];
        // Determinant of the 2x2 normal equations for w = du * su + dv * sv. It tends to zero as
        // the partials become parallel, and then the longer partial is used alone.
        const double g = Dot(s.su, s.sv), det = lu * lu * lv * lv - g * g;
        if (hxVecUnt(pzTol->undflw, x, unit) != 0 || std::fabs(det) < pzTol->undflw)
            iAlone = lu >= lv ? 0 : 1;
        else {
            // Least squares solution, so a part of w along the normal drops out. With su =
            // (2,0,0), sv = (0,4,0) and w = (1,1,0): e = 2, f = 4, g = 0, det = 64, giving du =
            // 0.5 and dv = 0.25.
            const double e = Dot(w, s.su), f = Dot(w, s.sv);
            du = (e * lv * lv - f * g) / det;
            dv = (f * lu * lu - e * g) / det;
        }
    }
    if (iAlone >= 0) {
        const double* D = iAlone == 0 ? s.su : s.sv;
        const double l = iAlone == 0 ? lu : lv;
        if (l < pzTol->undflw)
            return Fail("st_ProjectPointToPlane", 12, "adUvLen[iUvDir] < adTol[1]");
        // w is already relative to s, so the line starts at the origin. Its direction has unit
        // length, which makes f a distance; dividing it by l turns it into a parameter change.
        const double unit[3] = {D[0] / l, D[1] / l, D[2] / l}, o[3] = {0, 0, 0};
        double f = 0.0;
        const int iRc = hxVecPointToInfLine(pzTol->undflw, w, o, unit, &f, nullptr, nullptr);
        if (iRc != 0)
            return Fail("st_ProjectPointToPlane", 13, "hxVecPointToInfLine");
        (iAlone == 0 ? du : dv) = f / l;
    }
    adUV[0] = s.u + du, adUV[1] = s.v + dv;
    return 0;
}

// Where the curve's tangent line meets the surface's tangent plane:
// -1 no direction or parallel, -2 already on the plane, -3 behind.
int st_CalcPlaneLineIntPoint(const ZB_TOL* pzTol, const IT_NBF_POINT& s, const IT_NBC_POINT& q, double adUV[2], double* pdT)
{
    // The three negative exits leave adUV and pdT unwritten. The caller then steps by the sampling
    // step instead of by a prediction.
    if (q.speed < pzTol->undflw)
        return -1;
    const double nt = Dot(s.n, q.tan);
    if (std::fabs(nt) < pzTol->undflw)
        return -1;
    const double w[3] = {q.p[0] - s.p[0], q.p[1] - s.p[1], q.p[2] - s.p[2]};
    const double a = Dot(w, s.n);
    if (std::fabs(a) < pzTol->undflw)
        return -2;
    // Signed distance along the unit tangent to the plane. With a = 2 and nt = -0.5 it is 4, and
    // at speed 8 the parameter grows by 0.5. A value that is not positive lies behind the march
    // and is refused.
    const double d = -a / nt;
    if (d < pzTol->undflw)
        return -3;
    const double x[3] = {q.p[0] + d * q.tan[0], q.p[1] + d * q.tan[1], q.p[2] + d * q.tan[2]};
    if (st_ProjectPointToPlane(pzTol, x, s, adUV) != 0)
        return Fail("st_CalcPlaneLineIntPoint", 20, "st_ProjectPointToPlane");
    *pdT = q.t + d / q.speed;
    return 0;
}

// 0 new step; -1 t lies in the cached span (step unchanged).
int st_GetNbcSampleParamStep(const ZB_TOL* pzTol, const NW_CURVE* pzCrv, int nDiv, double t, int32_t* piSpan,
                             double* pdStep)
{
    constexpr const char* kStep = "st_GetNbcSampleParamStep";
    if (nDiv < 1)
        return Fail(kStep, 1, "nDivPerSeg < 1");
    int32_t iSpan = -1;
    if (nwGetIs(pzTol, t, &iSpan, pzCrv) != 0)
        return Fail(kStep, 1, "nwGetIs");
    // The caller starts with span -1, which matches no real span and so forces the first
    // computation.
    if (iSpan == *piSpan)
        return -1;
    // The step is an equal share of the knot span: a span from 0 to 2 with nDiv 8 gives 0.25. The
    // lower limit of undflw keeps the march from standing still.
    const double w = pzCrv->knot[iSpan + 1] - pzCrv->knot[iSpan];
    if (w < pzTol->undflw)
        return Fail(kStep, 3, "logic error");
    *piSpan = iSpan;
    *pdStep = std::max(w / nDiv, pzTol->undflw);
    return 0;
}

// Surface counterpart of the curve step. The cached key is the pair of spans, so a change in
// either direction recomputes both steps.
int st_GetNbfSampleParamStep(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, const int anDiv[2], double u, double v,
                             int32_t aiSpan[2], double adStep[2])
{
    constexpr const char* kStep = "st_GetNbfSampleParamStep";
    if (anDiv[0] < 1 || anDiv[1] < 1)
        return Fail(kStep, 1, "anDivPerSeg[0] < 1 || anDivPerSeg[1] < 1");
    int32_t iu = -1, iv = -1;
    if (nfGetIs(pzTol, 0, u, v, &iu, &iv, pzSrf) != 0)
        return Fail(kStep, 2, "nfGetIs");
    if (iu == aiSpan[0] && iv == aiSpan[1])
        return -1;
    const double wu = pzSrf->uknot[iu + 1] - pzSrf->uknot[iu], wv = pzSrf->vknot[iv + 1] - pzSrf->vknot[iv];
    if (wu < pzTol->undflw || wv < pzTol->undflw)
        return Fail(kStep, 4, "logic error");
    aiSpan[0] = iu, aiSpan[1] = iv;
    adStep[0] = std::max(wu / anDiv[0], pzTol->undflw);
    adStep[1] = std::max(wv / anDiv[1], pzTol->undflw);
    return 0;
}

// Limits a move to one sampling step on each side of s, cut to adBox. Boxes are laid out as u min,
// v min, u max, v max, so index d is a lower limit and 2 + d the matching upper one.
void st_CalcLocalUvBox(const double adBox[4], const IT_NBF_POINT& s, const double adStep[2], double adLocal[4])
{
    adLocal[0] = std::max(adBox[0], s.u - adStep[0]);
    adLocal[1] = std::max(adBox[1], s.v - adStep[1]);
    adLocal[2] = std::min(adBox[2], s.u + adStep[0]);
    adLocal[3] = std::min(adBox[3], s.v + adStep[1]);
}

// Keeps the curve from outrunning the surface sampling.
void st_ModifyStepParamOnCurve(const ZB_TOL* pzTol, const IT_NBC_POINT& q, const IT_NBF_POINT& s, const double adStep[2],
                               double* pdStep)
{
    // Half the shorter distance that one surface step covers, to first order; m below is the same
    // estimate for the curve. With m = 1 and d = 0.3 the divisor is floor(4.33) = 4. It is capped
    // at 10 per call, and a d within pnttol, as at a vanishing partial, leaves the step alone.
    const double d = 0.5 * std::min(Len(s.su) * adStep[0], Len(s.sv) * adStep[1]);
    const double m = q.speed * *pdStep;
    if (d > pzTol->pnttol && m > d + pzTol->undflw)
        *pdStep /= std::min(std::floor(m / d + 1.0), 10.0);
}

// Shortness of [t0, t1] (below pnttol), measured only below the bound; a
// piece found long lowers the bound.
int st_IsShortCurveWithParamCache(const ZB_TOL* pzTol, const NW_CURVE* pzCrv, double t0, double t1, double* pdBound,
                                  int* piShort)
{
    *piShort = 0;
    // The callers always measure from the same ts, so once a piece is known to be long, any piece
    // reaching further is long too. The bound starts at b, hence a piece that reaches b is
    // reported as not short without being measured.
    if (t1 >= *pdBound)
        return 0;
    int iShort = 0;
    if (nwIsShortCurve(pzTol, pzTol->pnttol, pzCrv, 0, t0, t1, &iShort, nullptr, nullptr) != 0)
        return Fail("st_IsShortCurveWithParamCache", 2, "nwIsShortCurve");
    *piShort = iShort;
    if (iShort == 0)
        *pdBound = t1;
    return 0;
}

// Flags per direction: 0 off the edges, 1 on the lower edge, 2 on the upper edge.
void st_GetUvBoxEdgeFlags(double dTol, const double adUV[2], const double adBox[4], int aiFlag[2])
{
    for (int d = 0; d < 2; ++d)
        aiFlag[d] = std::fabs(adUV[d] - adBox[d]) <= dTol ? 1 : (std::fabs(adUV[d] - adBox[2 + d]) <= dTol ? 2 : 0);
}

// -1 the candidate lies in the local box; 0 moved onto its edge.
int st_CalcParametersWithinUvBox(const ZB_TOL* pzTol, const double adBox[4], const NW_CURVE* pzCrv, double ts,
                                 double* pdBound, const double adLocal[4], const IT_NBF_POINT& s, double adUV[2],
                                 double tCur, double* pdT)
{
    const double cur[2] = {s.u, s.v};
    bool bOut[2] = {false, false};
    for (int d = 0; d < 2; ++d)
        bOut[d] = adUV[d] < adLocal[d] || adUV[d] > adLocal[2 + d];
    if (!bOut[0] && !bOut[1])
        return -1;
    double r[2] = {2.0, 2.0};
    bool bUse[2] = {false, false};
    for (int d = 0; d < 2; ++d) {
        if (!bOut[d])
            continue;
        // The fraction below is only meaningful when the move starts inside the local box. As that
        // box is built around s, this fails when s itself lies outside adBox.
        if (cur[d] < adLocal[d] - pzTol->undflw || cur[d] > adLocal[2 + d] + pzTol->undflw) {
            Fail("st_CalcParametersWithinUvBox", 10 + d, "adPrevUv is out of range.");
            return 10;
        }
        const double dm = adUV[d] - cur[d];
        if (std::fabs(dm) < pzTol->undflw)
            continue;
        // f is the part of the move at which this edge is met. From u = 0 towards 4 with an edge
        // at 1 it is 0.25. A start already on the edge gives about 0 and is left to the clamp.
        const double edge = adUV[d] < adLocal[d] ? adLocal[d] : adLocal[2 + d];
        const double f = (edge - cur[d]) / dm;
        if (f < pzTol->undflw || f > 1.0)
            continue;
        r[d] = f, bUse[d] = true;
    }
    auto clamp = [&](int d, double x) { return std::min(std::max(x, adLocal[d]), adLocal[2 + d]); };
    // No edge is met part way, so the surface point is pinned to the box while the curve keeps its
    // full step.
    if (!bUse[0] && !bUse[1]) {
        adUV[0] = clamp(0, adUV[0]), adUV[1] = clamp(1, adUV[1]);
        return 0;
    }
    // Of two edges the one met first wins; stopping there keeps the other direction on the same
    // straight move.
    const int d = bUse[0] && (!bUse[1] || r[0] <= r[1]) ? 0 : 1, o = 1 - d;
    const double f = r[d];
    double uv[2];
    // The edge value is assigned rather than interpolated, so rounding cannot leave the point just
    // off the edge.
    uv[d] = adUV[d] < adLocal[d] ? adLocal[d] : adLocal[2 + d];
    uv[o] = clamp(o, cur[o] + f * (adUV[o] - cur[o]));
    const double tNew = tCur + f * (*pdT - tCur);
    adUV[0] = uv[0], adUV[1] = uv[1];
    int iShort = 0;
    if (st_IsShortCurveWithParamCache(pzTol, pzCrv, ts, tNew, pdBound, &iShort) != 0)
        return Fail("st_CalcParametersWithinUvBox", 32, "st_IsShortCurveWithParamCache");
    int aNew[2], aCur[2];
    st_GetUvBoxEdgeFlags(pzTol->undflw, uv, adBox, aNew);
    st_GetUvBoxEdgeFlags(pzTol->undflw, cur, adBox, aCur);
    const bool bSameEdge = (aNew[0] != 0 && aNew[0] == aCur[0]) || (aNew[1] != 0 && aNew[1] == aCur[1]);
    // The curve is shortened by the same fraction as the surface move, with two exceptions: when
    // that would leave it within a short piece from ts, or when the surface point only slides
    // along an edge of adBox. There the curve keeps its longer step.
    if (iShort == 0 && !bSameEdge)
        *pdT = tNew;
    return 0;
}

// A proposed next pair, its relative position, and how far the curve point (movC) and the surface
// point (movS) moved from the current pair.
struct Candidate {
    IT_NBC_POINT q;
    IT_NBF_POINT s;
    IT_NBF_NBC_POSITION pos;
    double movC = 0.0, movS = 0.0;
};

// Turns a prediction into an evaluated pair. It changes neither q nor s, so the caller can try
// again from the same place with a smaller dStep.
int st_CalcNextPointCandidateData(const ZB_TOL* pzTol, const NW_CURVE* pzCrv, double ts, double b, NF_SURFACE* pzSrf,
                                  const double adBox[4], const double adLocal[4], const IT_NBC_POINT& q,
                                  const IT_NBF_POINT& s, double tPred, const double adPredUV[2], double dStep,
                                  double* pdBound, Candidate* pz)
{
    constexpr const char* kCand = "st_CalcNextPointCandidateData";
    const double dLimit = std::min(b, q.t + dStep);
    double t = tPred, uv[2] = {adPredUV[0], adPredUV[1]};
    // A prediction counts only when it falls within the step. Otherwise the curve point at the
    // limit is projected onto the tangent plane at s. A missing prediction arrives as b + 1 and
    // therefore always takes this branch.
    if (tPred > dLimit) {
        t = dLimit;
        IT_NBC_POINT z;
        if (st_CalcNbcPoint(pzTol, pzCrv, t, &z) != 0 || st_ProjectPointToPlane(pzTol, z.p, s, uv) != 0)
            return Fail(kCand, 10, "st_ProjectNbcPointToPlane");
    }
    if (st_CalcParametersWithinUvBox(pzTol, adBox, pzCrv, ts, pdBound, adLocal, s, uv, q.t, &t) > 0)
        return Fail(kCand, 11, "st_CalcParametersWithinUvBox");
    if (st_CalcNbcPoint(pzTol, pzCrv, t, &pz->q) != 0)
        return Fail(kCand, 12, "st_CalcNbcPoint");
    if (st_CalcNbfPoint(pzTol, pzSrf, uv[0], uv[1], &pz->s) != 0)
        return Fail(kCand, 13, "st_CalcNbfPoint");
    st_EvalNbfNbcPointPosition(pzTol, pz->s, pz->q, &pz->pos);
    pz->movC = Dist(pz->q.p, q.p);
    pz->movS = Dist(pz->s.p, s.p);
    return 0;
}

// 1 aligned, 0 not, -1 an offset too short to tell.
int st_IsAlignSrfNbcPosition(double dTol, double dCos, const IT_NBC_POINT& q1, const IT_NBF_POINT& s1, const IT_NBC_POINT& q2,
                             const IT_NBF_POINT& s2, int* piFlag)
{
    *piFlag = 0;
    const double a[3] = {q1.p[0] - s1.p[0], q1.p[1] - s1.p[1], q1.p[2] - s1.p[2]};
    const double c[3] = {q2.p[0] - s2.p[0], q2.p[1] - s2.p[1], q2.p[2] - s2.p[2]};
    const double la = Len(a), lc = Len(c);
    // Too short an offset has no usable direction; the flag stays 0, which the caller treats as
    // not aligned.
    if (la < dTol || lc < dTol)
        return -1;
    *piFlag = Dot(a, c) / (la * lc) > dCos ? 1 : 0;
    return 0;
}

// The next working step, or -1 to accept the candidate.
int st_CalcNextNbcParamStep(const ZB_TOL* pzTol, const NW_CURVE* pzCrv, int iFound, double dBest, const Candidate& zNew,
                            const IT_NBF_POINT& curS, const IT_NBC_POINT& curQ, const IT_NBF_NBC_POSITION& cur, double* pdStep)
{
    constexpr const char* kStep = "st_CalcNextNbcParamStep";
    const double dt = zNew.q.t - curQ.t, e = pzTol->undflw, p = pzTol->pnttol;
    const IT_NBF_NBC_POSITION& nw = zNew.pos;
    auto accept = [&]() { *pdStep = -1.0; return 0; };
    auto reduce = [&]() { *pdStep = 0.5 * dt; return 0; };
    auto reduceM = [&](double m) { *pdStep = m > e ? m : 0.5 * dt; return 0; };
    // Accepts when the curve piece between the two points is shorter than u, since further halving
    // would gain nothing. Passing m = -1 asks for plain halving.
    auto reduceShort = [&](double u, double m) {
        if (u > e) {
            int iShort = 0;
            if (nwIsShortCurve(pzTol, u, pzCrv, 0, curQ.t, zNew.q.t, &iShort, nullptr, nullptr) != 0)
                return Fail(kStep, 40, "nwIsShortCurve");
            if (iShort != 0)
                return accept();
        }
        return reduceM(m);
    };
    if (dt < e)
        return accept();
    // The signed offset changed side although the new point is not on the surface, so a crossing
    // may have been stepped over.
    if (nw.offset * cur.offset < 0.0 && std::fabs(nw.offset) > e && std::fabs(cur.offset) > e && nw.dist >= p) {
        if (cur.normal != 0 || nw.normal != 0)
            return reduce();
        // The side may also flip because the normal turned. If both offset vectors keep within 60
        // degrees of each other (cosine above 0.5), the curve did not pass through and the step
        // may stand.
        int iAligned = 0;
        const int iRc = st_IsAlignSrfNbcPosition(e, 0.5, curQ, curS, zNew.q, zNew.s, &iAligned);
        if (iRc > 0)
            return Fail(kStep, 10, "st_IsAlignSrfNbcPosition");
        if (iAligned == 0)
            return reduce();
    }
    if (nw.state == -1) {
        // With a hit in hand, moving away at both ends means the closest point is behind.
        // Otherwise the closest point may lie inside the step, which is halved until the piece is
        // shorter than pnttol.
        if (iFound != 0)
            return cur.state == -1 ? accept() : reduceShort(p, -1.0);
        if (nw.dist < p)
            return accept();
        // Approaching before and receding after puts a minimum inside the step. No hit exists
        // here, so dBest is still pnttol. A chord above it is halved, one above half of it has its
        // true length measured, and a shorter one is accepted.
        if (cur.state == 1 || (cur.state == 0 && dBest >= std::fabs(cur.offset))) {
            if (zNew.movC > dBest)
                return reduce();
            if (2.0 * zNew.movC > dBest)
                return reduceShort(std::max(p, dBest), -1.0);
            return accept();
        }
        if (cur.state == 0)
            return accept();
        // Both ends recede, but the curve starts almost in the tangent plane and may still pass
        // close to curS. If the foot of curS lies inside the chord and near it, the step is cut to
        // f * dt to land by that foot.
        if (std::fabs(cur.offset) < p) {
            const double chord[3] = {zNew.q.p[0] - curQ.p[0], zNew.q.p[1] - curQ.p[1], zNew.q.p[2] - curQ.p[2]};
            double f = 0.0, d = 0.0;
            if (hxVecPointToInfLine(e, curS.p, curQ.p, chord, &f, &d, nullptr) != 0)
                return Fail(kStep, 20, "hxVecPointToInfLine");
            if (f > 0.0 && f < 1.0 && d < std::max(p, 0.5 * std::min(cur.dist, nw.dist)))
                return reduceShort(p, f * dt);
        }
        return accept();
    }
    // Both ends run along the surface. When the new surface point projects strictly inside the
    // chord, by more than pnttol at each end, the nearest pass was stepped over.
    if (nw.state == 0 && cur.state == 0 && dBest >= std::fabs(cur.offset) && zNew.movC > p) {
        const double chord[3] = {zNew.q.p[0] - curQ.p[0], zNew.q.p[1] - curQ.p[1], zNew.q.p[2] - curQ.p[2]};
        const double l = Len(chord);
        if (l < e)
            return Fail(kStep, 38, "hxVecNrm");
        const double w[3] = {zNew.s.p[0] - curQ.p[0], zNew.s.p[1] - curQ.p[1], zNew.s.p[2] - curQ.p[2]};
        const double a = Dot(w, chord) / l;
        if (p < a && a < l - p)
            return reduce();
    }
    return accept();
}

// The best pair so far, held as copies because the working points are overwritten on each pass.
struct Found {
    int flag = 0;
    double t = 0.0;
    double q[3] = {0, 0, 0};
    double uv[2] = {0, 0};
    double s[3] = {0, 0, 0};
    void Set(const IT_NBC_POINT& c, const IT_NBF_POINT& f)
    {
        flag = 1, t = c.t, uv[0] = f.u, uv[1] = f.v;
        std::copy(c.p, c.p + 3, q);
        std::copy(f.p, f.p + 3, s);
    }
};

} // namespace

// Returns 0 when the search is finished and -1 when nBudget passes were not enough; either may
// come with a found point. adUV is the surface point that belongs to ts and has to lie in adBox.
// An x above undflw sets a band: a start inside it is not a hit, and the curve must first leave
// the band.
int itFindNbfNbcNextPoint(const ZB_TOL* pzTol, double x, NF_SURFACE* pzSrf, const double adUV[2],
                          const double adBox[4], const NW_CURVE* pzCrv, double ts, double b, int32_t nBudget,
                          double* pdReached, int32_t* piFound, double adFoundUV[2], double adFoundS[3],
                          double* pdFoundT, double adFoundQ[3])
{
    *piFound = 0;
    *pdReached = ts;
    int nOrd = 0, iRat = 0, nUOrd = 0, nVOrd = 0, iURat = 0, iVRat = 0;
    if (ac_GetNbcOrder(pzCrv, &nOrd) != 0)
        return Fail(kName, 1, "ac_GetNbcOrder");
    if (ac_GetNbcRational(pzCrv, &iRat) != 0)
        return Fail(kName, 2, "ac_GetNbcRational");
    if (ac_GetNbfOrder(pzSrf, 0, &nUOrd) != 0 || ac_GetNbfOrder(pzSrf, 1, &nVOrd) != 0)
        return Fail(kName, 3, "ac_GetNbfOrder");
    if (ac_GetNbfRational(pzSrf, 0, &iURat) != 0 || ac_GetNbfRational(pzSrf, 1, &iVRat) != 0)
        return Fail(kName, 4, "ac_GetNbfRational");
    // Samples per knot span: the order, doubled for rational geometry. A rational curve of order 4
    // gets 8 samples, a polynomial one 4.
    const int nDiv = nOrd * (iRat == 1 ? 2 : 1);
    const int anDiv[2] = {nUOrd * (iURat == 1 ? 2 : 1), nVOrd * (iVRat == 1 ? 2 : 1)};
    int32_t iSpanB = -1;
    if (nwGetIs(pzTol, b, &iSpanB, pzCrv) != 0)
        return Fail(kName, 10, "nwGetIs");
    int32_t iSpan = -1, aiSpan[2] = {-1, -1};
    double dStep = 0.0, adStep[2] = {0.0, 0.0};
    if (st_GetNbcSampleParamStep(pzTol, pzCrv, nDiv, ts, &iSpan, &dStep) > 0)
        return Fail(kName, 11, "st_GetNbcSampleParamStep");
    if (st_GetNbfSampleParamStep(pzTol, pzSrf, anDiv, adUV[0], adUV[1], aiSpan, adStep) > 0)
        return Fail(kName, 12, "st_GetNbfSampleParamStep");
    IT_NBC_POINT q;
    IT_NBF_POINT s;
    IT_NBF_NBC_POSITION cur;
    if (st_CalcNbcPoint(pzTol, pzCrv, ts, &q) != 0)
        return Fail(kName, 13, "st_CalcNbcPoint");
    if (st_CalcNbfPoint(pzTol, pzSrf, adUV[0], adUV[1], &s) != 0)
        return Fail(kName, 14, "st_CalcNbfPoint");
    st_EvalNbfNbcPointPosition(pzTol, s, q, &cur);

    const double e = pzTol->undflw, p = pzTol->pnttol;
    // dBest starts at pnttol, so the first recorded candidate has to be closer than that, and
    // later ones have to improve on it.
    double dBest = p, dBound = b, H = ts;
    Found zF;
    bool bOnStart = x > e && cur.dist < x;
    // Without a band the start itself may be the hit. The search still goes on, as a closer point
    // may follow.
    if (x <= e && cur.dist < p)
        zF.Set(q, s), dBest = cur.dist;
    int iResult = -1;
    for (int32_t it = 0; it < nBudget && iResult == -1; ++it) {
        // b + 1 lies past any step limit and so means "no prediction".
        double ws = dStep, uvPred[2] = {s.u, s.v}, tPred = b + 1.0;
        const int iPred = st_CalcPlaneLineIntPoint(pzTol, s, q, uvPred, &tPred);
        if (iPred > 0)
            return Fail(kName, 20, "st_CalcPlaneLineIntPoint");
        if (iPred < 0)
            tPred = b + 1.0, uvPred[0] = s.u, uvPred[1] = s.v;
        double adLocal[4];
        st_CalcLocalUvBox(adBox, s, adStep, adLocal);
        Candidate c;
        bool bStop = false;
        // The retries start from the same q and s and only shrink ws. If all 64 are used up, the
        // last candidate is taken.
        for (int nTry = 0; nTry < 64; ++nTry) {
            st_ModifyStepParamOnCurve(pzTol, q, s, adStep, &ws);
            if (st_CalcNextPointCandidateData(pzTol, pzCrv, ts, b, pzSrf, adBox, adLocal, q, s, tPred, uvPred, ws,
                                              &dBound, &c) != 0)
                return Fail(kName, 31, "st_CalcNextPointCandidateData");
            // A jump over a crossing: the current curve point seen from the
            // new surface point lies on another side.
            if (cur.normal == 0 && c.movC > p && c.movS > p && Dist(c.s.p, q.p) < cur.dist) {
                IT_NBF_NBC_POSITION z;
                st_EvalNbfNbcPointPosition(pzTol, c.s, q, &z);
                if (z.state != c.pos.state || z.offset * c.pos.offset < -e || z.normal != c.pos.normal) {
                    // Only the surface point advances; the curve point stays, so the next pass
                    // examines the same stretch from a better foot. The condition above demands a
                    // smaller distance to q, so such swaps cannot alternate between two surface
                    // points.
                    c.q = q, c.pos = z;
                    break;
                }
            }
            H = std::max(H, c.q.t);
            int iShort = 0;
            // While the curve has not yet left a short piece around ts, candidates are passed over
            // without being recorded, so the start is not reported again as a new hit.
            if (c.movC <= p) {
                if (st_IsShortCurveWithParamCache(pzTol, pzCrv, ts, c.q.t, &dBound, &iShort) != 0)
                    return Fail(kName, 41, "st_IsShortCurveWithParamCache");
                if (iShort != 0)
                    break;
            }
            // Still inside the starting band: move on without recording.
            if (bOnStart && c.pos.dist <= x)
                break;
            if (c.pos.dist < dBest) {
                zF.Set(c.q, c.s);
                dBest = c.pos.dist;
                // State 0 means that the curve neither nears nor leaves the surface here, so there
                // is no sharper minimum to march towards.
                if (c.pos.state == 0) {
                    bStop = true;
                    break;
                }
            }
            if (c.pos.state == -1 && cur.state == -1 && zF.flag != 0) {
                bStop = true;
                break;
            }
            // The curve leaves the band almost parallel to the surface. c.s is only an estimate of
            // the foot, so the distance is checked by a real projection. If it exceeds x, the last
            // point inside the band is reported, unless it is still within a short piece from ts.
            if (bOnStart && cur.dist <= x && c.pos.dist > x && std::fabs(Dot(s.n, q.d1)) <= 1e-4) {
                double foot[3], fu = 0, fv = 0, fd = 0;
                int iBnd = 0;
                const int32_t nMark = zb::ErrorMark();
                const int iRc = nfSfPrp1(pzSrf, c.q.p, c.s.u, c.s.v, foot, &fu, &fv, &fd, &iBnd);
                if (iRc > 0)
                    return Fail(kName, 42, "nfSfPrp1");
                zb::DropErrorsTo(nMark);
                if (fd > x) {
                    if (st_IsShortCurveWithParamCache(pzTol, pzCrv, ts, q.t, &dBound, &iShort) != 0)
                        return Fail(kName, 43, "st_IsShortCurveWithParamCache");
                    if (iShort == 0) {
                        zF.Set(q, s);
                        bStop = true;
                        break;
                    }
                }
            }
            double dNext = -1.0;
            if (st_CalcNextNbcParamStep(pzTol, pzCrv, zF.flag, dBest, c, s, q, cur, &dNext) != 0)
                return Fail(kName, 44, "st_CalcNextNbcParamStep");
            // A retry needs a step that is really smaller than the one just used, by more than
            // undflw; otherwise the same candidate would come back.
            if (dNext > e && ws > dNext + e) {
                ws = dNext;
                continue;
            }
            // Neither point moved by pnttol, so further passes would make no progress; the search
            // ends with whatever was found.
            if (c.movC < p && c.movS < p)
                bStop = true;
            break;
        }
        if (bStop) {
            iResult = 0;
            break;
        }
        // Advance.
        if (q.t + e > b) {
            iResult = 0;
            break;
        }
        // The curve parameter never decreases and stops at b, so once the span of b is reached its
        // step stays valid and no lookup is needed.
        if (iSpan != iSpanB && st_GetNbcSampleParamStep(pzTol, pzCrv, nDiv, c.q.t, &iSpan, &dStep) > 0)
            return Fail(kName, 50, "st_GetNbcSampleParamStep");
        if (st_GetNbfSampleParamStep(pzTol, pzSrf, anDiv, c.s.u, c.s.v, aiSpan, adStep) > 0)
            return Fail(kName, 51, "st_GetNbfSampleParamStep");
        q = c.q, s = c.s, cur = c.pos;
        // Once outside the band the start no longer counts, and later points are judged by dBest
        // alone.
        if (bOnStart && c.pos.dist > x)
            bOnStart = false;
    }
    *pdReached = H;
    *piFound = zF.flag;
    // The found outputs are left untouched when there is no hit. adFoundS and adFoundQ may be
    // null; adFoundUV and pdFoundT may not.
    if (zF.flag != 0) {
        adFoundUV[0] = zF.uv[0], adFoundUV[1] = zF.uv[1];
        *pdFoundT = zF.t;
        if (adFoundS != nullptr)
            std::copy(zF.s, zF.s + 3, adFoundS);
        if (adFoundQ != nullptr)
            std::copy(zF.q, zF.q + 3, adFoundQ);
    }
    return iResult;
}
