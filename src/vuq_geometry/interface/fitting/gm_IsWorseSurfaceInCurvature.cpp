/*
 * Decides whether a modified surface curves more sharply than allowed while the original did not.
 * The new surface is searched first; the original is searched only if the new one exceeds its
 * limit and a comparison is wanted. The limits are radii read from the model and compared as 1 /
 * radius, and piState carries a verdict about the original between calls.
 * gm_CalcNbfSampledMaxCurvature is a separate measure on a grid built from the knots, which the
 * decision does not use.
 */
#include "vuq_geometry/interface/fitting/gm_IsWorseSurfaceInCurvature.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "gr_geometry/routines/intersection/gr_CalcNbfMaxCurvature.h"

#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const char* const s_acName = "gm_IsWorseSurfaceInCurvature";

// The distinct knots of one direction over its range, each span cut into
// nStep equal steps.
std::vector<double> st_Samples(const double* adKnot, int32_t iOrd, int32_t nCpnt, double dTol, int nStep)
{
    std::vector<double> vKnot;
    for (int32_t i = iOrd - 1; i <= nCpnt; ++i)
        if (vKnot.empty() || adKnot[i] - vKnot.back() > dTol)
            vKnot.push_back(adKnot[i]);
    std::vector<double> v;
    // Each span gives its start but not its end, so a shared knot appears once: knots 0, 1, 3 with
    // nStep 2 give 0, 0.5, 1, 2, and the last knot 3 is added after the loop.
    for (size_t i = 0; i + 1 < vKnot.size(); ++i)
        for (int k = 0; k < nStep; ++k)
            v.push_back(vKnot[i] + (vKnot[i + 1] - vKnot[i]) * k / nStep);
    if (!vKnot.empty())
        v.push_back(vKnot.back());
    return v;
}

// The largest curvature among the curvature search's sample points. The
// search decides flags and caches on its surface, so it runs on a copy:
// the caller's surface may be shared.
int st_MaxCurvature(const double adTol[3], const NF_SURFACE* pzSurface, double dInverseRadius, double* pdK,
                    double* pdU, double* pdV)
{
    NF_SURFACE* pzCopy = nullptr;
    if (pzSurface == nullptr || nfCpyNbf(pzSurface, &pzCopy) != 0)
        return 1;
    const int iRc = gr_CalcNbfMaxCurvature2(adTol, pzCopy, 0, dInverseRadius, 1, pdK, pdU, pdV);
    // Freed before the code is returned, so a failed search does not leak the copy.
    nfFreNbf(&pzCopy);
    return iRc;
}

} // namespace

int gm_CalcNbfSampledMaxCurvature(const double adTol[3], const NF_SURFACE* pzSurface, double* pdCurvature,
                                  double* pdU, double* pdV)
{
    if (adTol == nullptr || pzSurface == nullptr || pdCurvature == nullptr)
        return 1;
    *pdCurvature = 0.0;
    // These two types report 0 without sampling; pdU and pdV are not written.
    if (pzSurface->type == 1 || pzSurface->type == 8)
        return 0;
    const double adPair[2] = {adTol[0], adTol[1]};
    const std::vector<double> vU = st_Samples(pzSurface->uknot, pzSurface->uord, pzSurface->ucpnt, adTol[1],
                                              std::max<int32_t>(pzSurface->uord, 2));
    const std::vector<double> vV = st_Samples(pzSurface->vknot, pzSurface->vord, pzSurface->vcpnt, adTol[1],
                                              std::max<int32_t>(pzSurface->vord, 2));
    double dMax = 0.0, dAtU = 0.0, dAtV = 0.0;
    for (double u : vU)
        for (double v : vV) {
            const double adUV[2] = {u, v};
            double k1 = 0.0, k2 = 0.0;
            const int iRc = nfCurvat3(adPair, pzSurface, adUV, 0, nullptr, nullptr, nullptr, nullptr, &k1, &k2,
                                      nullptr, nullptr, nullptr);
            if (iRc < 0)
                continue;  // tangents vanish (a pole): no curvature there
            if (iRc != 0)
                return 2;
            // The sign does not matter: -3 and 1 give 3.
            const double k = std::max(std::fabs(k1), std::fabs(k2));
            // Strictly greater, so among equal values the first sample in u, then v, keeps the
            // location.
            if (k > dMax) {
                dMax = k;
                dAtU = u;
                dAtV = v;
            }
        }
    *pdCurvature = dMax < adTol[1] ? 0.0 : dMax;
    if (pdU != nullptr)
        *pdU = dAtU;
    if (pdV != nullptr)
        *pdV = dAtV;
    return 0;
}

int gm_IsWorseSurfaceInCurvature(int bCompare, const NF_SURFACE* pzOrg, const NF_SURFACE* pzNew, int* pbWorse,
                                 int* piState)
{
    if (pbWorse == nullptr) {
        ax_ErrorPush(s_acName, 0, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    double rNew = 0.0, rOrg = 0.0;
    ax_GetAvoidMinCurvatureRadiusSrfNew(ax_GetModel(), &rNew);
    ax_GetAvoidMinCurvatureRadiusSrfOrg(ax_GetModel(), &rOrg);
    *pbWorse = 0;
    // A state of 1, set at the end of an earlier call, means that the original did not pass its
    // own limit, so no search is run and the answer is not worse.
    if (piState != nullptr && *piState == 1)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0) {
        ax_ErrorPush(s_acName, 5, "ax_GetTol", __FILE__, __LINE__);
        return 5;
    }
    const double dInvNew = rNew > 0.0 ? 1.0 / rNew : 0.0;
    double k = 0.0, u = 0.0, v = 0.0;
    if (st_MaxCurvature(adTol, pzNew, dInvNew, &k, &u, &v) != 0) {
        ax_ErrorPush(s_acName, 11, "gm_CalcNbfMaxCurvature2", __FILE__, __LINE__);
        return 11;
    }
    // The limit itself still passes: rNew 10 allows up to 0.1. A radius of 0 or less switches the
    // check off, though the search above has run by then and its failure is still reported.
    if (!(rNew > 0.0) || k <= 1.0 / rNew)
        return 0;
    char acText[160];
    std::snprintf(acText, sizeof(acText), " Large Curvature detected : (u, v)=(%f, %f), Curvature=[%f]", u, v, k);
    ax_ShowMessageString(AX_MESSAGE_INFO, 1, acText);
    if (bCompare == 0) {
        *pbWorse = 1;
        return 0;
    }
    double kOrg = 0.0;
    // The search of the original also gets the new surface's inverse radius; rOrg enters in the
    // comparison below.
    if (st_MaxCurvature(adTol, pzOrg, dInvNew, &kOrg, nullptr, nullptr) != 0) {
        ax_ErrorPush(s_acName, 12, "gm_CalcNbfMaxCurvature2", __FILE__, __LINE__);
        return 12;
    }
    // With rOrg 20 the limit is 0.05: kOrg 0.03 makes the new surface worse, while 0.08 leaves it
    // not worse and sets the state to 1. An rOrg of 0 or less takes the second path too.
    if (rOrg > 0.0 && kOrg < 1.0 / rOrg) {
        *pbWorse = 1;
        if (piState != nullptr)
            *piState = 0;
    } else if (piState != nullptr) {
        *piState = 1;
    }
    return 0;
}
