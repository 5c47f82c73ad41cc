/*
 * Projects the points onto a normalised kernel copy of the working surface, hands the feet and
 * their points to the curve-and-point fitter, then measures all points again on whichever surface
 * came out of it. st_Run does this work, with st_Surf owning the kernel surfaces, while the outer
 * function checks the arrays and turns exceptions into a code. The caller's surface record is
 * replaced last, once every step that can fail is behind.
 */
#include "vuq_mosaic/Dravok/flex/di_srfitGenFlexSurf_FitSurface.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/fitting_points/gm_FitSurfaceToCurvesAndPointsEachTol.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfConvert.h"

#include <cmath>
#include <exception>
#include <limits>
#include <vector>

namespace {

const char* const kName = "di_srfitGenFlexSurf_FitSurface";
const char* const kSource = "src/vuq_mosaic/Dravok/flex/di_srfitGenFlexSurf_FitSurface";

// Sample points handed to the iterative fitter at most (about).
constexpr int32_t kMaxSample = 400;

// A kernel surface of this function, freed on every way out.
struct st_Surf {
    NF_SURFACE* p = nullptr;
    st_Surf() = default;
    // Copying is barred because two owners would free the same kernel surface twice.
    st_Surf(const st_Surf&) = delete;
    st_Surf& operator=(const st_Surf&) = delete;
    ~st_Surf()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

int st_Run(FitSurfaceData* pzSurface, int32_t n, const double* adPoints, double dTol, double* adGaps,
           double* adParams)
{
    // Saves the model's and the thread's tolerances; puts them back on
    // every way out, an exception included.
    vuq::KevAutoRestoreTolerance zGuard(true);
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return 1;
    adTol[2] = dTol;
    const double adPair[2] = {adTol[0], adTol[1]};
    // The negated comparison also turns away NaN, and the thread's setting is touched only once
    // dTol has passed. A dTol of 1e-3 sets a fitting tolerance of 1e-4.
    if (!(dTol > 0.0) || !std::isfinite(dTol) || nfSetTol(adPair, dTol / 10.0) != 0)
        return 2;

    st_Surf s, sNorm, a, b;
    if (pzSurface == nullptr || pzSurface->knotsU == nullptr || pzSurface->knotsV == nullptr ||
        fs_ConvertSurfDataToNF(pzSurface, &s.p) != 0)
        return 3;
    // Read before normalising, because the range is needed twice later: for the returned
    // parameters and for the knots of the refined surface.
    const double adRangeU[2] = {pzSurface->knotsU[0], pzSurface->knotsU[pzSurface->knotCountU - 1]};
    const double adRangeV[2] = {pzSurface->knotsV[0], pzSurface->knotsV[pzSurface->knotCountV - 1]};
    if (!(adRangeU[1] > adRangeU[0]) || !(adRangeV[1] > adRangeV[0]))
        return 3;
    if (nfNrmPrm(s.p, &sNorm.p) != 0 || sNorm.p == nullptr)
        return 4;
    // Parameters go back in the working surface's own range.
    auto toRange = [&](double u, double v, double* adUV) {
        // A linear map from the unit interval: over [-1, 2], u = 0.5 becomes -1 + 0.5 * 3 = 0.5.
        adUV[0] = adRangeU[0] + u * (adRangeU[1] - adRangeU[0]);
        adUV[1] = adRangeV[0] + v * (adRangeV[1] - adRangeV[0]);
    };

    // The step rounds up, so the cap holds: 400 points give step 1 and 400 samples, 401 give step
    // 2 and 201 samples, 1000 give step 3 and 334.
    const int32_t nStep = n <= kMaxSample ? 1 : n / kMaxSample + 1;
    std::vector<double> vdFoot, vdPoint, vdUV;
    for (int64_t i = 0; i < n; i += nStep) {
        const double* p = adPoints + 3 * i;
        double adFoot[3], u = 0.0, v = 0.0, dDist = 0.0;
        int iStatus = -1;
        const int iRc = nfSfPrp0(sNorm.p, p, adFoot, &u, &v, &dDist, &iStatus);
        // A return of -1 still supplies a gap and parameters, but only a return and status of 0
        // make the point a sample for the fitter.
        if (iRc != 0 && iRc != -1)
            continue;
        toRange(u, v, adParams + 2 * i);
        adGaps[i] = dDist;
        if (iRc == 0 && iStatus == 0) {
            vdFoot.insert(vdFoot.end(), adFoot, adFoot + 3);
            vdPoint.insert(vdPoint.end(), p, p + 3);
            vdUV.push_back(u);
            vdUV.push_back(v);
        }
    }
    const int32_t k = int32_t(vdUV.size() / 2);
    // Without samples only part of the gaps were written: the caller keeps
    // its own.
    if (k == 0)
        return 6;

    double dFirstGap = 0.0, dGap = 0.0, dAcceptGap = 0.0;
    const int r = gm_FitSurfaceToCurvesAndPointsWithRespectiveTol(
        adTol, dTol, 2.0 * dTol, dTol, sNorm.p, 0, nullptr, nullptr, k, vdFoot.data(), vdPoint.data(), vdUV.data(),
        1.0, 1, 0, 0, 2, &a.p, &b.p, &dFirstGap, &dGap, &dAcceptGap, 2, 0, nullptr, nullptr, nullptr);
    // Only a met tolerance counts, and only with a surface to show for it.
    if ((r != 0 && r != -1) || (r == 0 && a.p == nullptr))
        return 5;
    // On -1 the normalised input is measured in place of a fitted surface. Both run over the unit
    // square, which toRange relies on.
    NF_SURFACE* pzResult = r == 0 ? a.p : sNorm.p;

    for (int64_t i = 0; i < n; ++i) {
        // Set first, so that a point whose projection fails counts as out of tolerance instead of
        // keeping the gap the sampling loop wrote for the old surface.
        adGaps[i] = std::numeric_limits<double>::max();
        double u = 0.0, v = 0.0, dDist = 0.0;
        int iStatus = -1;
        const int iRc = nfSfPrp0(pzResult, adPoints + 3 * i, nullptr, &u, &v, &dDist, &iStatus);
        if (iRc == 0 || iRc == -1) {
            adGaps[i] = dDist;
            toRange(u, v, adParams + 2 * i);
        }
    }
    if (r == 0) {
        // Must follow the projections: toRange has already mapped their unit parameters, and knots
        // rescaled earlier would have the range applied twice.
        if (fs_ScaleSurfKnotsToRange(adRangeU, adRangeV, a.p) != 0)
            return 7;
        // Into a record of its own, so that a refusal keeps the old surface.
        FitSurfaceData zNew;
        srfitClearSurfData(&zNew);
        if (fs_ConvertFromVUQSurf(a.p, &zNew) != 0 || zNew.ctrl == nullptr) {
            srfitFreeSurfData(&zNew);
            return 7;
        }
        // The assignment hands the new arrays over to the caller's record, so zNew must not be
        // freed after it.
        srfitFreeSurfData(pzSurface);
        *pzSurface = zNew;
    }
    return 0;
}

} // namespace

int di_srfitGenFlexSurf_FitSurface(FitSurfaceData* pzSurface, int32_t n, const double* adPoints, double dTol,
                                   double* adGaps, double* adParams)
{
    try {
        // Checked before st_Run, so a refusal here never touches the tolerances.
        if (n < 1 || adPoints == nullptr || adGaps == nullptr || adParams == nullptr)
            return 3;
        return st_Run(pzSurface, n, adPoints, dTol, adGaps, adParams);
    } catch (const KxuException& e) {
        KxuErrorLog::ErrorPush(kName, e.GetErrorCode(), e.GetMessage(), kSource, __LINE__);
    } catch (const std::exception& e) {
        KxuErrorLog::ErrorPush(kName, 0, e.what(), kSource, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorPush(kName, 0, "Unknown exception", kSource, __LINE__);
    }
    return 99;
}
