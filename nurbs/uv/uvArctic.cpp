/*
 * Finds which ends of a surface's u or v range collapse to a point, and how far the parameter must
 * move in from such an end to cover a given arc length. uvArctic tests the four boundary rows with
 * Degenerate, turns the results into pole codes, then calls Band once per direction, and Band
 * measures the two edge curves running into a pole with ap_dist2t. The ranges are written only
 * after both directions succeed, so a refused call leaves the zeros set at entry. A failure inside
 * ap_dist2t gets a second error record under the uvArctic name.
 */
#include "nurbs/uv/uvArctic.h"

#include <algorithm>
#include <cmath>

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record_checks.h"
#include "vecmath/hx_vec3_internal.h"

namespace {

using na::CurveHolder;

const char* const NAME = "uvArctic";

int Fail(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

using hx::Dist;

// Degenerate boundary row: the box of its Cartesian points has a diagonal
// below 2 tp. iFirstCode is the code of a bad first weight, + 1 a later one.
int Degenerate(const NF_SURFACE* s, int iRow, int iFirstCode, bool* pbDegenerate)
{
    // iRow 0 to 3 stands for the boundaries u0, u1, v0, v1, while nfBoundaryCpt counts them from
    // 1. A row at fixed u has one point per v index, hence vcpnt.
    const bool bAlongV = iRow <= 1;  // u0 / u1 rows run along v
    const int32_t n = bAlongV ? s->vcpnt : s->ucpnt;
    double adMin[3] = {0, 0, 0}, adMax[3] = {0, 0, 0};
    const double dUfl = zbGetUflTol();
    for (int32_t k = 0; k < n; ++k) {
        const double* q = nfBoundaryCpt(s, iRow + 1, k);
        // The weight divides the coordinates below, so one near zero must stop here. Only its size
        // is tested, so a negative weight passes.
        if (std::fabs(q[3]) < dUfl)
            return Fail(NAME, k == 0 ? iFirstCode : iFirstCode + 1, "too small weight.");
        for (int c = 0; c < 3; ++c) {
            const double x = q[c] / q[3];
            if (k == 0 || x < adMin[c])
                adMin[c] = x;
            if (k == 0 || x > adMax[c])
                adMax[c] = x;
        }
    }
    *pbDegenerate = Dist(adMin, adMax) < 2.0 * zbGetPntTol();
    return 0;
}

// Band widths at the low and high end of one direction from the two
// boundary curves that run along it (boundaries aiEdge). aiCode: the codes
// of edge, low measure, reversal and high measure failures, in pairs.
int Band(NF_SURFACE* s, int32_t iPole, double dArcTol, const int aiEdge[2], const int aiCode[4], double* pdLow,
         double* pdHigh)
{
    *pdLow = *pdHigh = 0.0;
    if (iPole == 0)
        return 0;
    // Private copies: the surface's own slots are never touched or freed.
    CurveHolder azEdge[2];
    for (int k = 0; k < 2; ++k)
        if (nfcEdgeCv(s, aiEdge[k], azEdge[k].Out(), nullptr) != 0)
            return Fail(NAME, aiCode[0] + k, "err in err in nfEdgeCv().");
    if (iPole == 1 || iPole == 3) {
        // The larger offset wins, so that the band covers the arc tolerance on both edges.
        // Straight edges of length 1 and 1.414 over a unit range with tolerance 0.01 give 0.01 and
        // about 0.0071, so the low width is 0.01.
        for (int k = 0; k < 2; ++k) {
            double d = 0.0;
            if (ap_dist2t(azEdge[k].Get(), dArcTol, &d) != 0)
                return Fail(NAME, aiCode[1] + k, "err in ap_dist2t().");
            *pdLow = std::max(*pdLow, d);
        }
    }
    if (iPole == 2 || iPole == 3) {
        for (int k = 0; k < 2; ++k) {
            // ap_dist2t measures from the start of a curve only, so the distance from the high end
            // is taken on a reversed copy.
            CurveHolder zRev;
            if (nwRevNbs(azEdge[k].Get(), zRev.Out()) != 0)
                return Fail(NAME, aiCode[2] + k, "err in nwRevNbs().");
            double d = 0.0;
            if (ap_dist2t(zRev.Get(), dArcTol, &d) != 0)
                return Fail(NAME, aiCode[3] + k, "err in ap_dist2t().");
            *pdHigh = std::max(*pdHigh, d);
        }
    }
    return 0;
}

} // namespace

extern "C" {

int ap_dist2t(const NW_CURVE* pzCurve, double dLength, double* pdOffset)
{
    static const char* const kName = "ap_dist2t";
    if (pdOffset != nullptr)
        *pdOffset = 0.0;
    const NW_CURVE* c = pzCurve;
    if (c == nullptr || c->knot == nullptr || c->mord < 1 || c->ncpnt < c->mord || pdOffset == nullptr)
        return Fail(kName, 3, "too small curve.");
    const double dUfl = zbGetUflTol();
    const double t0 = c->knot[c->mord - 1];
    double dSum = 0.0;
    // The spans of the parameter range only.
    for (int32_t i = c->mord - 1; i < c->ncpnt; ++i) {
        // Repeated knots make spans without width, which add no length and are passed over.
        const double a = c->knot[i], b = c->knot[i + 1];
        if (b - a < dUfl)
            continue;
        double P[3];
        if (nwCvVect(c, a, 0, P, nullptr) != 0)
            return Fail(kName, 1, "err in nwCvVect().");
        for (int j = 1; j <= 40; ++j) {
            // The last step takes b itself, so rounding can neither cut the span short nor step
            // beyond its end.
            const double t = j == 40 ? b : a + j * (b - a) / 40.0;
            double Q[3];
            if (nwCvVect(c, t, 0, Q, nullptr) != 0)
                return Fail(kName, 2, "err in nwCvVect().");
            dSum += Dist(P, Q);
            P[0] = Q[0], P[1] = Q[1], P[2] = Q[2];
            // The step that passes dLength overshoots it, so the offset is scaled back by dLength
            // / dSum. For a line of length 10 over [2, 3] and dLength 1, a sum of 1.25 at t =
            // 2.125 gives 0.125 * 1 / 1.25 = 0.1. The test is strict: a curve whose chords add up
            // to exactly dLength ends in code 3.
            if (dSum > dLength) {
                *pdOffset = (t - t0) * dLength / dSum;
                return 0;
            }
        }
    }
    return Fail(kName, 3, "too small curve.");
}

int uvArctic(const NF_SURFACE* pzSurface, double dArcTol, int32_t* piUPole, int32_t* piVPole, double adURange[2],
             double adVRange[2])
{
    int32_t aiDummy[2];
    double adDummy[4];
    int32_t* piU = piUPole != nullptr ? piUPole : &aiDummy[0];
    int32_t* piV = piVPole != nullptr ? piVPole : &aiDummy[1];
    double* adU = adURange != nullptr ? adURange : &adDummy[0];
    double* adV = adVRange != nullptr ? adVRange : &adDummy[2];
    *piU = *piV = 0;
    adU[0] = adU[1] = adV[0] = adV[1] = 0.0;

    // The boundary curves are built on copies; the surface is only read.
    NF_SURFACE* s = const_cast<NF_SURFACE*>(pzSurface);
    if (s == nullptr || s->cpnt == nullptr || s->uknot == nullptr || s->vknot == nullptr || s->ucpnt < 2 ||
        s->vcpnt < 2 || s->uord < 1 || s->vord < 1)
        return Fail(NAME, 1, "illegal inputs ( srfp == NULL ).");
    // Written as a negated comparison so that a NaN tolerance is refused too.
    if (!(dArcTol >= zbGetPntTol()))
        return Fail(NAME, 2, "too small arc tolerance.");
    const double u0 = s->uknot[0], u1 = s->uknot[s->ucpnt + s->uord - 1];
    const double v0 = s->vknot[0], v1 = s->vknot[s->vcpnt + s->vord - 1];

    bool abDeg[4] = {false, false, false, false};
    // Row r reports codes 3 + 2r and 4 + 2r, from 3 and 4 for u0 up to 9 and 10 for v1.
    for (int r = 0; r < 4; ++r)
        if (const int iRc = Degenerate(s, r, 3 + 2 * r, &abDeg[r]))
            return iRc;
    const int32_t iUPole = (abDeg[0] ? 1 : 0) + (abDeg[1] ? 2 : 0);
    const int32_t iVPole = (abDeg[2] ? 1 : 0) + (abDeg[3] ? 2 : 0);
    if (iUPole != 0 && iVPole != 0)
        return Fail(NAME, 11, "degeneration in u and v ??");

    // u widths from the curves v = v0 and v = v1, which run in u.
    static const int aiUEdge[2] = {3, 4}, aiUCode[4] = {12, 14, 16, 18};
    static const int aiVEdge[2] = {1, 2}, aiVCode[4] = {21, 23, 25, 27};
    double dLow = 0.0, dHigh = 0.0;
    if (const int iRc = Band(s, iUPole, dArcTol, aiUEdge, aiUCode, &dLow, &dHigh))
        return iRc;
    const double adUR[2] = {u0 + dLow, u1 - dHigh};
    // Bands from both ends can meet: widths 0.6 and 0.5 on [0, 1] would give the interval 0.6 to
    // 0.5, which is refused.
    if (!(adUR[0] < adUR[1]))
        return Fail(NAME, 20, "too small surface along u.");
    // dLow and dHigh are used again here, which works because Band zeroes both before anything
    // else.
    if (const int iRc = Band(s, iVPole, dArcTol, aiVEdge, aiVCode, &dLow, &dHigh))
        return iRc;
    const double adVR[2] = {v0 + dLow, v1 - dHigh};
    if (!(adVR[0] < adVR[1]))
        return Fail(NAME, 29, "too small surface along v.");

    *piU = iUPole;
    *piV = iVPole;
    adU[0] = adUR[0], adU[1] = adUR[1];
    adV[0] = adVR[0], adV[1] = adVR[1];
    return 0;
}

} // extern "C"
