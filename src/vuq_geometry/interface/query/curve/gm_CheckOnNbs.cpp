/*
 * Samples the first curve span by span, projects each sample onto the second and stops at the
 * first one that is not close enough. The test is one-way: a short piece of a long curve lies on
 * it, but not the reverse. The numbered variants pass their arguments straight to the geometry
 * routines and share nothing with the sampling test.
 */
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"

#include "gr_geometry/routines/evaluation/gr_CheckOnNbs.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nw/nw_eval.h"

#include <array>
#include <cmath>
#include <vector>

namespace {
const int SAMPLES_PER_SPAN = 4;
const int SEEDS = 32;
}

int gm_CheckOnNbs(const double adTol[3], double d, const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pbOn)
{
    static const char* const NAME = "gm_CheckOnNbs";
    if (adTol == nullptr || pzC1 == nullptr || pzC2 == nullptr || pbOn == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbOn = 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Seeds along the second curve for the projections.
    const double b0 = pzC2->knot[pzC2->mord - 1], b1 = pzC2->knot[pzC2->ncpnt];
    // Each entry holds a point of the second curve in 0 to 2 and its parameter in 3, so the
    // nearest point also gives the starting parameter of the projection.
    std::vector<std::array<double, 4>> vSeed;
    // Both ends are included, which makes 33 seeds; over a range of [0, 4] they stand 0.125 apart.
    for (int k = 0; k <= SEEDS; ++k) {
        std::array<double, 4> s{};
        s[3] = b0 + (b1 - b0) * k / SEEDS;
        double adD1[3];
        if (ap_GtPtVc(&zTol, 0, s[3], pzC2, s.data(), adD1, nullptr) != 0)
            return ax_Fail(NAME, 2, "ap_GtPtVc");
        vSeed.push_back(s);
    }
    for (int i = pzC1->mord - 1; i < pzC1->ncpnt; ++i) {
        const double k0 = pzC1->knot[i], k1 = pzC1->knot[i + 1];
        // Repeated knots give spans of no length, which would only sample one point again.
        if (k1 <= k0)
            continue;
        for (int j = 0; j <= SAMPLES_PER_SPAN; ++j) {
            // A span [0, 1] is sampled at 0, 0.25, 0.5, 0.75 and 1.
            const double t = k0 + (k1 - k0) * j / SAMPLES_PER_SPAN;
            double p[3], adD1[3];
            if (ap_GtPtVc(&zTol, 0, t, pzC1, p, adD1, nullptr) != 0)
                return ax_Fail(NAME, 2, "ap_GtPtVc");
            // A negative distance means no seed has been taken yet, so the first one is accepted
            // whatever its distance.
            double dSeed = -1.0, tSeed = b0;
            for (const auto& s : vSeed) {
                const double x = std::hypot(p[0] - s[0], std::hypot(p[1] - s[1], p[2] - s[2]));
                if (dSeed < 0.0 || x < dSeed) {
                    dSeed = x;
                    tSeed = s[3];
                }
            }
            double adFoot[3], tFoot = 0, dist = 0;
            int iEnd = 0;
            const int iRc = nwCvPrp1(pzC2, p, tSeed, adFoot, &tFoot, &dist, &iEnd);
            if (iRc != 0 && iRc != -1)
                return ax_Fail(NAME, 2, "nwCvPrp1");
            // The nearest seed is itself a point of the second curve, so its distance counts too
            // when the projection settles on a farther foot. A sample at exactly d already fails.
            if (std::min(dist, dSeed) >= d)
                return 0;
        }
    }
    *pbOn = 1;
    return 0;
}

int gm_CheckOnNbs2(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int* pbOn, double* pdBStart,
                   double* pdBEnd)
{
    return gr_CheckOnNbs2(adTol, dTol, pzA, pzB, pbOn, pdBStart, pdBEnd);
}

int gm_CheckOnNbs3(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int* pbOn, double* pdBStart,
                   double* pdBEnd, double* pdMaxDist)
{
    return gr_CheckOnNbs3(adTol, dTol, pzA, pzB, pbOn, pdBStart, pdBEnd, pdMaxDist);
}

int gm_CheckOnNbs4(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, const double* adARange,
                   int* pbOn, double* pdBStart, double* pdBEnd, double* pdMaxDist, double* adBRange,
                   double* pdLeave)
{
    return gr_CheckOnNbs4(adTol, dTol, pzA, pzB, adARange, pbOn, pdBStart, pdBEnd, pdMaxDist, adBRange, pdLeave);
}
