#include "vuq_intersect/surface_surface/int_IntersectNurbsNurbs.h"

#include "vuq_geometry/interface/query/curve/gm_itCCbisrach.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

const char* const c_acName = "df_ItNbNb";

bool st_Samples(const double adTol[3], NW_CURVE* pz, std::vector<double>* pvT, std::vector<std::array<double, 3>>* pvP)
{
    int n = 0;
    double* ad = nullptr;
    if (gm_SamplePointsOnCurve(adTol[1], pz, 8, &n, &ad) != 0 || ad == nullptr)
        return false;
    pvT->assign(ad, ad + n);
    void* pv = ad;
    ax_free(&pv);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (double t : *pvT) {
        std::array<double, 3> p{};
        if (nwGtPtVc(&zTol, 0, t, pz, p.data(), nullptr, nullptr) != 0)
            return false;
        pvP->push_back(p);
    }
    return true;
}

} // namespace

int int_IntersectNurbsNurbs(const double adTol[3], NW_CURVE* pzCurve1, NW_CURVE* pzCurve2, int* pnAnswer,
                            double (*aadAnswer)[2])
{
    if (adTol == nullptr || pzCurve1 == nullptr || pzCurve2 == nullptr || pnAnswer == nullptr ||
        (*pnAnswer > 0 && aadAnswer == nullptr)) {
        erPush(c_acName, 1, "/df_ItNbNb/  NULL pointer");
        return 1;
    }
    const int nRoom = std::max(*pnAnswer, 0);
    std::vector<double> vT1, vT2;
    std::vector<std::array<double, 3>> vP1, vP2;
    if (!st_Samples(adTol, pzCurve1, &vT1, &vP1)) {
        erPush(c_acName, 13, "/df_ItNbNb/  err in gm_SamplePointsOnCurve()");
        return 13;
    }
    if (!st_Samples(adTol, pzCurve2, &vT2, &vP2)) {
        erPush(c_acName, 14, "/df_ItNbNb/  err in gm_SamplePointsOnCurve()");
        return 14;
    }
    // Start pairs: for each sample segment of the first curve, the sample
    // of the second nearest to its middle, where the two come close.
    std::vector<std::pair<double, double>> vFound;
    for (size_t i = 0; i + 1 < vT1.size(); ++i) {
        double M[3];
        for (int k = 0; k < 3; ++k)
            M[k] = 0.5 * (vP1[i][k] + vP1[i + 1][k]);
        const double dReach = hx::Dist(vP1[i].data(), vP1[i + 1].data());
        for (size_t j = 0; j + 1 < vT2.size(); ++j) {
            double N[3];
            for (int k = 0; k < 3; ++k)
                N[k] = 0.5 * (vP2[j][k] + vP2[j + 1][k]);
            const double dReach2 = hx::Dist(vP2[j].data(), vP2[j + 1].data());
            if (hx::Dist(M, N) > 0.5 * (dReach + dReach2) + adTol[0])
                continue;
            CurveBisectionResult z{};
            int32_t nKeep = 0;
            erGetNum(&nKeep);
            if (gm_itCCbisrach(adTol, pzCurve1, pzCurve2, 0.5 * (vT1[i] + vT1[i + 1]), 0.5 * (vT2[j] + vT2[j + 1]),
                               &z) != 0) {
                erClearTo(nKeep);
                continue;
            }
            if (!(z.dist < adTol[0]))
                continue;
            const bool bKnown = std::any_of(vFound.begin(), vFound.end(), [&](const std::pair<double, double>& a) {
                return std::abs(a.first - z.t1) <= adTol[1] + 1e-9 && std::abs(a.second - z.t2) <= adTol[1] + 1e-9;
            });
            if (!bKnown)
                vFound.emplace_back(z.t1, z.t2);
        }
    }
    std::sort(vFound.begin(), vFound.end());
    const int nOut = std::min(nRoom, static_cast<int>(vFound.size()));
    for (int i = 0; i < nRoom; ++i) {
        aadAnswer[i][0] = i < nOut ? vFound[i].first : 0.0;
        aadAnswer[i][1] = i < nOut ? vFound[i].second : 0.0;
    }
    *pnAnswer = nOut;
    return static_cast<int>(vFound.size()) > nRoom ? -1 : 0;
}
