/*
 * Looks for control points that stand far from their curve, measured against evenly spaced
 * samples. One pass evaluates the samples and adds up the chords as the length; a second takes
 * each control point's distance to the nearest sample and, if it is too large, notes a knot value
 * to insert. The values are sorted, freed of duplicates and copied into an array for the caller.
 */
#include "vuq_geometry/interface/query/gm_CheckNbcHasFarCpt.h"

#include "vuq_geometry/interface/query/ax_gtptvc.h"
#include "vuq_geometry/interface/query/gm_CalcPointDistance.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace {

const char* const NAME = "gm_CheckNbcHasFarCpt";
constexpr int SAMPLES_PER_POINT = 32;

}  // namespace

int gm_CheckNbcHasFarCpt(const double adTol[3], const NW_CURVE* pzCurve, double dFarRatio, int* piHas,
                         int* pnKnot, double** padKnot)
{
    if (adTol == nullptr || pzCurve == nullptr || piHas == nullptr || pnKnot == nullptr || padKnot == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *piHas = 0;
    *pnKnot = 0;
    *padKnot = nullptr;
    const int n = pzCurve->ncpnt, k = pzCurve->mord;
    double t0 = 0.0, t1 = 0.0;
    // The negated comparison also turns away a range whose ends are not numbers, which t1 <= t0
    // would let through.
    if (n < 1 || k < 1 || ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0 || !(t1 > t0))
        return ax_Fail(NAME, 2, "ac_GetNbcParamRange");
    NW_CURVE* pzEval = const_cast<NW_CURVE*>(pzCurve);
    const int nSample = SAMPLES_PER_POINT * n;
    std::vector<std::array<double, 3>> vSample(nSample + 1);
    double dLength = 0.0;
    for (int i = 0; i <= nSample; ++i) {
        // Both ends are sampled: with 4 control points i runs from 0 to 128, which gives 129
        // samples and 128 chords.
        const double t = t0 + (t1 - t0) * i / nSample;
        if (ax_gtptvc(adTol, 0, t, pzEval, vSample[i].data(), nullptr, nullptr) != 0)
            return ax_Fail(NAME, 2, "ax_gtptvc");
        if (i > 0)
            dLength += gm_CalcPointDistance(vSample[i - 1].data(), vSample[i].data());
    }
    if (!(dLength > adTol[0]))
        return 0;
    std::vector<double> vKnot;
    for (int i = 0; i < n; ++i) {
        double adP[3];
        if (ac_GetNbcCptOrd(adTol[1], pzCurve, i, adP) != 0)
            return ax_Fail(NAME, 2, "ac_GetNbcCptOrd");
        double dNear = std::numeric_limits<double>::infinity();
        for (const auto& s : vSample)
            dNear = std::min(dNear, gm_CalcPointDistance(adP, s.data()));
        // The limit scales with the curve: a ratio of 0.5 and a length of 10 make a point far
        // beyond 5.
        if (!(dNear > dFarRatio * dLength))
            continue;
        // The widest span of the point's support [knot i, knot i + k].
        int jBest = -1;
        double dWidest = 0.0;
        // Order 4 with knots 0 0 0 0 1 3 3 3 3 and i = 1 looks at 0 0 0 1 3; the widest span is 1
        // to 3, so 2 is proposed. Spans of zero width never win, and the first of equal spans is
        // kept.
        for (int j = i; j < i + k && j + 1 < n + k; ++j) {
            const double dWidth = pzCurve->knot[j + 1] - pzCurve->knot[j];
            if (dWidth > dWidest) {
                dWidest = dWidth;
                jBest = j;
            }
        }
        if (jBest >= 0)
            vKnot.push_back(0.5 * (pzCurve->knot[jBest] + pzCurve->knot[jBest + 1]));
    }
    *piHas = vKnot.empty() ? 0 : 1;
    if (vKnot.empty())
        return 0;
    // Neighbouring far points can share the same widest span and so give the same midpoint;
    // std::unique drops only adjacent equals, hence the sort first.
    std::sort(vKnot.begin(), vKnot.end());
    vKnot.erase(std::unique(vKnot.begin(), vKnot.end()), vKnot.end());
    void* pv = nullptr;
    if (ax_calloc(vKnot.size(), sizeof(double), &pv) != 0 || pv == nullptr)
        return ax_Fail(NAME, 3, "ax_calloc");
    std::memcpy(pv, vKnot.data(), vKnot.size() * sizeof(double));
    *pnKnot = static_cast<int>(vKnot.size());
    *padKnot = static_cast<double*>(pv);
    return 0;
}
