#include "nurbs/analysis/itCCbisrch.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>

namespace {

double Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

} // namespace

extern "C" int itCCbisrch(const ZB_TOL* pzTol, const double adStart[2], const NW_CURVE* pzC1, const NW_CURVE* pzC2,
                          double adResult[3])
{
    if (pzTol == nullptr || adStart == nullptr || pzC1 == nullptr || pzC2 == nullptr || adResult == nullptr) {
        erPush("itCCbisrch", 1, "NULL inputs");
        return 1;
    }
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    ac_GetNbcStartParam(pzC1, &a0);
    ac_GetNbcEndParam(pzC1, &a1);
    ac_GetNbcStartParam(pzC2, &b0);
    ac_GetNbcEndParam(pzC2, &b1);
    double s = std::clamp(adStart[0], a0, a1), t = std::clamp(adStart[1], b0, b1);
    double p[3], dp[3], ddp[3], q[3], dq[3], ddq[3], d[3];
    double dBest = -1.0, sBest = s, tBest = t;
    for (int iter = 0; iter < 50; ++iter) {
        if (ap_GtPtVc(pzTol, 2, s, pzC1, p, dp, ddp) != 0 || ap_GtPtVc(pzTol, 2, t, pzC2, q, dq, ddq) != 0) {
            erPush("itCCbisrch", 2, "evaluation failed");
            return 2;
        }
        for (int k = 0; k < 3; ++k)
            d[k] = p[k] - q[k];
        const double dist = std::sqrt(Dot(d, d));
        if (dBest < 0.0 || dist < dBest) {
            dBest = dist;
            sBest = s;
            tBest = t;
        }
        // Gradient and Hessian of f = |d|^2 / 2.
        const double g1 = Dot(d, dp), g2 = -Dot(d, dq);
        const double h11 = Dot(dp, dp) + Dot(d, ddp), h22 = Dot(dq, dq) - Dot(d, ddq), h12 = -Dot(dp, dq);
        const double det = h11 * h22 - h12 * h12;
        double ds, dt;
        if (std::fabs(det) > 1e-300) {
            ds = -(h22 * g1 - h12 * g2) / det;
            dt = -(h11 * g2 - h12 * g1) / det;
        } else {
            // Parallel tangents: slide along the first curve only.
            ds = h11 > 0 ? -g1 / h11 : 0.0;
            dt = h22 > 0 ? -g2 / h22 : 0.0;
        }
        const double sNew = std::clamp(s + ds, a0, a1), tNew = std::clamp(t + dt, b0, b1);
        if (std::fabs(sNew - s) <= pzTol->undflw && std::fabs(tNew - t) <= pzTol->undflw)
            break;
        s = sNew;
        t = tNew;
    }
    adResult[0] = sBest;
    adResult[1] = tBest;
    adResult[2] = dBest;
    return 0;
}
