/*
 * Measures how long a curve is and how far it lies from a surface. uvCalcCrvLen adds up chords
 * between evaluated points, ap_CheckGap takes one distance between curve and surface, and uvClPpGp
 * repeats that over a table of passing points and keeps the largest. Results are written only on
 * success, so after a failure the caller's variable still holds its old value.
 */
#include "nurbs/uv/uvCalcCrvLen.h"

#include <algorithm>
#include <cmath>

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "vecmath/hx_vec3_internal.h"

namespace {

int Fail(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

using hx::Dist;

} // namespace

extern "C" {

int uvCalcCrvLen(const NW_CURVE* pzCurve, double* pdLength)
{
    static const char* const kName = "uvCalcCrvLen";
    const NW_CURVE* c = pzCurve;
    if (pdLength == nullptr || c == nullptr || c->knot == nullptr || c->mord < 1 || c->ncpnt < c->mord)
        return Fail(kName, 1, "illegal inputs ( pdLength == NULL ).");
    const int32_t k = c->mord;
    const double a = c->knot[k - 1];
    // A curve whose whole range is narrower than this has no span to walk and gets length 0 with
    // return code 0.
    const double dSmall = zbGetPrmTol();
    double P[3] = {0, 0, 0};
    if (nwCvVect(c, a, 0, P, nullptr) != 0)
        return Fail(kName, 2, "nwCvVect()");
    double L = 0.0, t = a;
    const int32_t nStep = 2 * k - 1;
    for (int32_t i = k; i <= c->ncpnt; ++i) {
        const double d = c->knot[i];
        if (d - a < dSmall)
            continue;
        // Steps measured from a, so later spans reach d in fewer steps;
        // the steps past d evaluate d again and add nothing.
        for (int32_t j = 0; j < nStep; ++j) {
            // For order 3 and span ends 0.25 and 0.5 from a = 0, the steps are 0.05 and then 0.1,
            // so the second span is evaluated at 0.35, 0.45 and 0.5. The min stops t at the knot;
            // a repeated inner knot finds t already there and adds zero.
            t = std::min(d, t + (d - a) / nStep);
            double Q[3] = {0, 0, 0};
            if (nwCvVect(c, t, 0, Q, nullptr) != 0)
                return Fail(kName, 3, "nwCvVect()");
            L += Dist(P, Q);
            P[0] = Q[0], P[1] = Q[1], P[2] = Q[2];
        }
    }
    *pdLength = L;
    return 0;
}

int ap_CheckGap(const NW_CURVE* pzCurve, double t, const NF_SURFACE* pzSurface, double u, double v, double* pdGap)
{
    static const char* const kName = "ap_CheckGap";
    if (pdGap == nullptr)
        return Fail(kName, 1, " NULL pointer (gapp) ");
    double P[3] = {0, 0, 0}, S[3] = {0, 0, 0};
    if (nwCvVect(pzCurve, t, 0, P, nullptr) != 0)
        return Fail(kName, 2, " Error in nwCvVect. ");
    if (nfSfVect(pzSurface, u, v, 0, S, nullptr, nullptr) != 0)
        return Fail(kName, 3, " Error in nfSfVect. ");
    *pdGap = Dist(P, S);
    return 0;
}

int uvClPpGp(const UV_PASS_TABLE* pzTable, double* pdMaxGap)
{
    static const char* const kName = "uvClPpGp";
    if (pdMaxGap == nullptr)
        return Fail(kName, 1, " NULL pointer ( maxgapp) ");
    // A null table shares code 2 with a failed gap, so the code alone does not tell them apart.
    if (pzTable == nullptr)
        return Fail(kName, 2, " Error in ap_CheckGap. ");
    double dMax = -1e16;
    for (int32_t k = 0; k < pzTable->npnt; ++k) {
        const UV_PASS_POINT* p = uvPassPoint(pzTable, k);
        double dGap = 0.0;
        // The first point that cannot be evaluated ends the search, and the maximum found so far
        // is not handed out.
        if (ap_CheckGap(pzTable->crvp, p->t, pzTable->srfp, p->u, p->v, &dGap) != 0)
            return Fail(kName, 2, " Error in ap_CheckGap. ");
        dMax = std::max(dMax, dGap);
    }
    *pdMaxGap = dMax;
    return 0;
}

} // extern "C"
