#include "nurbs/analysis/na_curve_projection.h"

#include "nurbs/analysis/na_vec.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

#include <algorithm>

using namespace na;

namespace {

const int kMaxStep = 100;
const int kMaxHalving = 13;

} // namespace

extern "C" int nwCvPrp1(const NW_CURVE* pzCrv, const double adPnt[3], double dT0, double adFoot[3], double* pdT,
                        double* pdDist, int* piEndFlag)
{
    static const char* const kName = "nwCvPrp1";
    if (pzCrv == nullptr || adPnt == nullptr || pzCrv->knot == nullptr) {
        erPush(kName, 1, "NULL_Input");
        return 1;
    }
    const ZB_TOL* pzThread = zbGetThreadTol();
    const ZB_TOL zTol = {pzThread->pnttol, pzThread->undflw, pzThread->fittol};
    const double a = pzCrv->knot[pzCrv->mord - 1];
    const double b = pzCrv->knot[pzCrv->ncpnt];
    auto clamp = [&](double t) { return std::min(b, std::max(a, t)); };

    double t = clamp(dT0);
    double Q[3], Q1[3], Q2[3], Qprev[3] = {0.0, 0.0, 0.0};
    double d = 0.0;
    int it = 1;
    for (; it <= kMaxStep; ++it) {
        if (nwCvDiff(&zTol, 2, t, pzCrv, Q, Q1, Q2) != 0) {
            erPush(kName, 2, "nwCvDiff");
            return 2;
        }
        double r[3];
        Sub(adPnt, Q, r);
        d = Norm(r);
        if (d < zTol.pnttol)
            break;
        const double L2 = Dot(Q1, Q1);
        if (L2 < zTol.undflw) {
            // A stationary parameter (cusp or collapsed end): step off it
            // towards the inside and look again.
            const double h = 1e-6 * (b - a);
            const double tn = clamp(t < b ? t + h : t - h);
            if (tn == t)
                break;
            t = tn;
            continue;
        }
        const double g = Dot(r, Q1);  // > 0: the foot lies at larger parameters
        // The residual's part along the tangent is the foot's error.
        if (std::fabs(g) / std::sqrt(L2) < zTol.pnttol)
            break;
        if (it > 1 && Dist(Q, Qprev) < zTol.pnttol)
            break;
        if ((t <= a && g <= 0.0) || (t >= b && g >= 0.0))
            break;  // the nearest point of this branch is the end itself
        // Newton on (Q - P) . Q' = 0; where the curvature term makes the
        // denominator unreliable, or the step points the wrong way, take the
        // gradient step instead.
        const double B = L2 - Dot(r, Q2);
        double s = B > zTol.undflw ? g / B : g / L2;
        if (s * g < 0.0)
            s = g / L2;
        double tn = clamp(t + s);
        for (int k = 0; k < kMaxHalving; ++k) {
            double Qn[3];
            if (nwCvDiff(&zTol, 0, tn, pzCrv, Qn, nullptr, nullptr) != 0) {
                erPush(kName, 2, "nwCvDiff");
                return 2;
            }
            if (Dist(adPnt, Qn) <= d + zTol.pnttol)
                break;
            s *= 0.5;
            tn = clamp(t + s);
        }
        Copy3(Qprev, Q);
        if (tn == t)
            break;
        t = tn;
    }
    const bool bAtLimit = it > kMaxStep;  // every exit but the last step breaks
    int iEnd = 0;
    if (t - a < zTol.undflw)
        t = a, iEnd = 1;
    else if (b - t < zTol.undflw)
        t = b, iEnd = 2;
    // The point of the final parameter (the loop may have stepped past its
    // last evaluation, and the ends may have been snapped).
    if (nwCvDiff(&zTol, 0, t, pzCrv, Q, nullptr, nullptr) != 0) {
        erPush(kName, 2, "nwCvDiff");
        return 2;
    }
    d = Dist(adPnt, Q);
    Copy3(adFoot, Q);
    Put(pdT, t);
    Put(pdDist, d);
    Put(piEndFlag, iEnd);
    return bAtLimit ? -1 : 0;
}
