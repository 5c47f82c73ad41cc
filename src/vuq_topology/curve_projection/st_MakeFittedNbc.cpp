/*
 * Cuts the stretch between two parameters out of a curve and hands it back as a new curve fitted
 * between given end points. A stretch that is too short is replaced by a straight line; otherwise
 * up to two splits isolate it, and it is brought back to [0, 1]. The piece may then be laid onto a
 * surface, is checked for an analytic shape and is fitted to the pins last, so that no later step
 * moves its ends. Holders own each intermediate curve, and an output pointer is written only on
 * success.
 */
#include "vuq_topology/curve_projection/st_MakeFittedNbc.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_PrepareProjectedPoints.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/query/tolerances/gm_ZbTol.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/utility/gm_InterpolPntsByBsplineCrv.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// One of the curve's two parts at t, normalised to [0, 1].
NW_CURVE* st_PartAt(const double adTol[3], NW_CURVE* pzCurve, double t, bool bAfter)
{
    const ZB_TOL zTol = gmMakeZbTol(adTol);
    grh::CurveHolder zFirst, zSecond;
    // Just the requested part has to exist; the other may come back null and is freed by its
    // holder.
    if (nwBrkNb3(&zTol, t, pzCurve, &zFirst.p, &zSecond.p) != 0 || (bAfter ? zSecond.p : zFirst.p) == nullptr)
        AX_RAISE("nwBrkNb3");
    return bAfter ? zSecond.Release() : zFirst.Release();
}

// The projected-point arrays of the library, freed on every way out.
struct st_ProjectedPoints {
    int32_t* piTag = nullptr;
    double* pdParam = nullptr;
    double* pdPoint = nullptr;
    double* pdUv = nullptr;
    st_ProjectedPoints() = default;
    // A copy would free the same four arrays a second time.
    st_ProjectedPoints(const st_ProjectedPoints&) = delete;
    st_ProjectedPoints& operator=(const st_ProjectedPoints&) = delete;
    ~st_ProjectedPoints()
    {
        // Arrays that were never filled are passed on as null, so an early return needs no special
        // handling.
        void* apv[4] = {piTag, pdParam, pdPoint, pdUv};
        for (void*& pv : apv)
            ts_free(&pv);
    }
};

} // namespace

bool st_IsShortCurve(const double adTol[3], double dTol, NW_CURVE* pzNbc, double t0, double t1)
{
    int bShort = 0;
    if (gm_IsShortCurve(adTol, dTol, pzNbc, 0, std::min(t0, t1), std::max(t0, t1), &bShort, nullptr, nullptr) != 0)
        AX_RAISE("gm_IsShortCurve");
    return bShort != 0;
}

int st_MakeFittedNbc(const double adTol[3], NW_CURVE* pzNbc, double dNbcStartParam, double dNbcEndParam,
                     const double* adStartPin, const double* adEndPin, int bProject, NF_SURFACE* pzSurface,
                     NW_CURVE** ppzFitted)
{
    // Failed assertions and raised errors inside the lambda end here as return code 99.
    return KXU_GUARD_RC("st_MakeFittedNbc", 99, [&] {
        KXU_ASSERT(pzNbc != nullptr && ppzFitted != nullptr);
        KXU_ASSERT(1 - dNbcStartParam > adTol[1]);
        // The library's splits read the thread's tolerances too.
        gmThreadTolerances zThreadTol;
        if (!zThreadTol.Set(adTol))
            AX_RAISE("nfSetTol");
        // S0 and S1 are the curve's own ends, A and B the points at the two parameters; their
        // distances decide below whether a cut is needed.
        double adS0[3], adS1[3], adA[3], adB[3];
        if (gm_GetNbcTerminals(adTol, pzNbc, 0, adS0, adS1, nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        if (ax_gtptvc(adTol, 0, dNbcStartParam, pzNbc, adA, nullptr, nullptr) != 0 ||
            ax_gtptvc(adTol, 0, dNbcEndParam, pzNbc, adB, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");

        grh::CurveHolder zPiece;
        bool bShort = false;
        try {
            bShort = st_IsShortCurve(adTol, adTol[0], pzNbc, dNbcStartParam, dNbcEndParam);
        } catch (KxuException&) {
            AX_RAISE("st_IsShortCurve");
        }
        // On an arc with speed 0.8 at t = 0.5, the stretch from 0.5 to 0.50005 is about 0.00004
        // long, under a tolerance of 0.0001, so it becomes a line.
        if (bShort) {
            // Homogeneous points of weight 1; with order 2 and these knots the line already runs
            // over [0, 1] and needs no normalising.
            const double adCpnt[8] = {adA[0], adA[1], adA[2], 1.0, adB[0], adB[1], adB[2], 1.0};
            const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
            if (nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &zPiece.p) != 0)
                AX_RAISE("nwStNURB2");
        } else {
            bool bCut = false;
            // Nearness is measured in space, not in the parameter. With a speed of about 1.79, a
            // start at 0.00001 lies 0.000018 from the curve's end, under 0.0001, so there is no
            // cut and the piece keeps the curve's own end.
            if (st_Distance(adA, adS0) >= adTol[0]) {
                zPiece.p = st_PartAt(adTol, pzNbc, dNbcStartParam, true);
                bCut = true;
            }
            if (st_Distance(adB, adS1) >= adTol[0]) {
                // The end parameter is applied unchanged to the piece left by the first cut, so
                // that piece must still carry the original parameters. Were it already on [0, 1],
                // cutting 0.25 to 0.75 would end at 0.25 + 0.75 * 0.5 = 0.625. Hence normalising
                // waits until both cuts are done.
                NW_CURVE* pzBefore = st_PartAt(adTol, zPiece.p != nullptr ? zPiece.p : pzNbc, dNbcEndParam, false);
                // The first piece is the input of the second split, so it can be released only
                // now.
                zPiece.Reset();
                zPiece.p = pzBefore;
                bCut = true;
            }
            if (bCut) {
                if (ax_NormalizeCurve(zPiece.p) != 0)
                    AX_RAISE("ax_NormalizeCurve");
            } else if (nwCpyNbs(pzNbc, &zPiece.p) != 0) {
                // The caller's curve is never changed by the steps below.
                AX_RAISE("nwCpyNbs");
            }
        }

        // A failed projection is not an error here: its records are cleared and the unprojected
        // piece goes on.
        if (bProject != 0) {
            grh::CurveHolder zProjected;
            if (st_ProjectCrvOntoSrf(adTol, zPiece.p, pzSurface, &zProjected.p) == 0 && zProjected.p != nullptr)
                zPiece.Take(zProjected);
            else
                erClear();
        }
        if (gm_AttachAnalyticCurve(adTol, zPiece.p) != 0)
            AX_RAISE("gm_AttachAnalyticCurve");
        NW_CURVE* pzFitted = nullptr;
        // The fit yields a separate curve; the holder still frees the piece.
        if (ax_ftcvvx(adTol, zPiece.p, adStartPin, adEndPin, &pzFitted) != 0 || pzFitted == nullptr)
            AX_RAISE("ax_ftcvvx");
        *ppzFitted = pzFitted;
        return 0;
    });
}

int st_ProjectCrvOntoSrf(const double adTol[3], NW_CURVE* pzNbc, NF_SURFACE* pzSurface, NW_CURVE** ppzProjected)
{
    static const char* const acName = "st_ProjectCrvOntoSrf";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzNbc != nullptr && pzSurface != nullptr && ppzProjected != nullptr);
        grh::CurveHolder zResult;
        int32_t iStatus = 0;
        const int iRc = gm_ProjectCrvOntoSrf2(adTol, pzNbc, pzSurface, nullptr, &zResult.p, &iStatus);
        // A zero return code alone is not enough: a nonzero status or a missing curve also leads
        // to the fallback.
        if (iRc == 0 && iStatus == 0 && zResult.p != nullptr) {
            *ppzProjected = zResult.Release();
            return 0;
        }
        // The holder is used again for the interpolated curve, so any partial result has to go
        // first.
        zResult.Reset();
        // A positive code stays on record even if the fallback then succeeds; other outcomes leave
        // no record.
        if (iRc > 0)
            ax_ErrorPush(acName, iRc, "gm_ProjectCrvOntoSrf2", __FILE__, __LINE__);
        else
            erClear();

        // Through the projected points instead.
        GR_GAP_TABLE zTable;
        gr_ClearGapTable(&zTable);
        st_ProjectedPoints zPoints;
        double dLargest = 0.0;
        if (const int iPrepare = gm_PrepareProjectedPoints(adTol, pzNbc, pzSurface, nullptr, &zTable, &zPoints.piTag,
                                                           &zPoints.pdParam, &zPoints.pdPoint, &zPoints.pdUv,
                                                           &dLargest)) {
            (void)iPrepare;
            return ax_Fail(acName, 10, "gm_PrepareProjectedPoints");
        }
        const int n = static_cast<int>(zTable.count);
        if (n < 1 || zPoints.pdPoint == nullptr)
            return ax_Fail(acName, 10, "gm_PrepareProjectedPoints");
        // Points closer than adTol[0] to the last one kept are merged; the
        // curve still ends exactly where the projection ends.
        std::vector<double> vdKept(zPoints.pdPoint, zPoints.pdPoint + 3);
        for (int i = 1; i < n; ++i) {
            const double* p = zPoints.pdPoint + 3 * i;
            // Measuring from the last kept point, not the previous one, keeps a run of tiny steps
            // from vanishing. With tolerance 0.0001, points at 0, 0.00006 and 0.00012 leave 0 and
            // 0.00012.
            if (st_Distance(p, vdKept.data() + vdKept.size() - 3) > adTol[0])
                vdKept.insert(vdKept.end(), p, p + 3);
        }
        // This changes nothing if the last point was kept; otherwise it replaces the point that
        // absorbed it: 0, 1, 1.00005 becomes 0, 1.00005. If all points merge, just the last one
        // remains.
        std::copy(zPoints.pdPoint + 3 * (n - 1), zPoints.pdPoint + 3 * n, vdKept.end() - 3);
        if (gm_InterpolatePointByCrv(adTol, static_cast<int>(vdKept.size() / 3), vdKept.data(), &zResult.p) != 0 ||
            zResult.p == nullptr)
            return ax_Fail(acName, 20, "gm_InterpolatePointByCrv");
        *ppzProjected = zResult.Release();
        return 0;
    });
}
