/*
 * Computes where a curve meets the reference surface and whether it lies on it. Raw points from
 * itSrfCrv pass first through a look at the stretch after the last point, which may shorten the
 * list, then through a forward walk that collects crossings and stretch ends. Both passes test
 * pieces of the curve against the surface and feed one on-surface flag. Thinning close points is a
 * separate step that the intersection does not run itself.
 */
#include "vuq_intersect/surface_surface/st_IntersectSurfCurv.h"

#include "vuq_intersect/surface_surface/KitSsi2Util.h"
#include "vuq_intersect/surface_surface/st_KitSsi2Call.h"

#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/it/itSrfCrv.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"

#include "vecmath/hx_box.h"

#include <algorithm>
#include <cstdlib>

namespace vuq {

namespace {

// Owns the array that itSrfCrv hands out through &p, so early returns and exceptions free it too.
// Copying is deleted because two owners would free the same block twice.
struct RawPoints {
    IT_INT_PNT* p = nullptr;
    RawPoints() = default;
    RawPoints(const RawPoints&) = delete;
    RawPoints& operator=(const RawPoints&) = delete;
    ~RawPoints() { std::free(p); }
};

} // namespace

bool st_IsShortCurve(const KitSsi2Option& zOption, NW_CURVE* pzCurve)
{
    static const char* const acName = "st_IsShortCurve";
    return KXU_GUARD(acName, [&] {
        KXU_ASSERT(pzCurve != nullptr);
        int bShort = 0;
        ST_KIT_SSI2_CALL(acName, "gm_IsShortCurve",
                         gm_IsShortCurve(zOption.m_adTol, zOption.m_dTol, pzCurve, 1, 0.0, 0.0, &bShort, nullptr,
                                         nullptr));
        return bShort != 0;
    });
}

// With adStartUv the box and projection tests are skipped, so the caller must already know that
// the curve starts on the surface at that (u, v). adBox must be non-null even then.
bool st_IsCurveOnSurf(const KitSsi2Option& zOption, NW_CURVE* pzCurve, NF_SURFACE* pzNbf, const double* adStartUv,
                      const double adBox[6])
{
    static const char* const acName = "st_IsCurveOnSurf";
    return KXU_GUARD(acName, [&] {
        KXU_ASSERT(pzCurve != nullptr && pzNbf != nullptr && adBox != nullptr);
        const double* adTol = zOption.m_adTol;
        const double dTol = zOption.m_dTol;
        double adUv[2] = {0.0, 0.0};
        if (adStartUv != nullptr) {
            adUv[0] = adStartUv[0];
            adUv[1] = adStartUv[1];
        } else {
            double adStart[3], adEnd[3];
            ST_KIT_SSI2_CALL(acName, "gm_GetNbcTerminals",
                             gm_GetNbcTerminals(adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr));
            // A cheap rejection before any projection: both ends must lie in the box within dTol.
            // Only the ends are tested, so a curve that bulges out between them is left to the
            // full check below.
            if (hxBoxInc(dTol, adStart, adBox) == 0 || hxBoxInc(dTol, adEnd, adBox) == 0)
                return false;
            // Attached before the projection, which is what uses the analytic form. Only positive
            // codes raise here and after nfSfPrp0; the macro calls fail on any non-zero code.
            const int iRcAttach = st_AttachAnalyticSurface(adTol, zOption.m_dTolAngleDeg, pzNbf);
            if (iRcAttach > 0)
                st_RaiseCall(acName, iRcAttach, "gm_AttachAnalyticSurface", __FILE__, __LINE__);
            double adFoot[3], dDist = 0.0;
            int iStatus = 0;
            const int iRcProject = nfSfPrp0(pzNbf, adStart, adFoot, &adUv[0], &adUv[1], &dDist, &iStatus);
            if (iRcProject > 0)
                st_RaiseCall(acName, iRcProject, "nfSfPrp0", __FILE__, __LINE__);
            // A start point farther than dTol from its foot already rules the curve out. Otherwise
            // the foot's (u, v) in adUv seeds the walk along the surface.
            if (dDist > dTol)
                return false;
        }
        int bOnSurf = 0;
        ST_KIT_SSI2_CALL(acName, "gm_CheckCurveOnSurf3",
                         st_CheckCurveOnSurf(adTol, dTol, pzCurve, pzNbf, adUv, &bOnSurf));
        return bOnSurf != 0;
    });
}

void st_IntersectSurfCurv(const KitSsi2Option& zOption, NF_SURFACE* pzRefNbf, NF_SURFACE* pzTrimmedRefNbf,
                          const double adRefBox[6], NW_CURVE* pzCurve, int iMode, KitSsi2IntPntList* pvzIntPnt,
                          KitSsi2IntPntList* pvzTouch, bool* pbOnSurf, IT_SURF_ALL_SEG_MMBOX* pzSegBox)
{
    static const char* const acName = "st_IntersectSurfCurv";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(pvzIntPnt != NULL);
        // Emptied ahead of the remaining checks, whereas pvzIntPnt keeps its old contents until
        // the raw intersection has run.
        if (pvzTouch != nullptr)
            pvzTouch->clear();
        KXU_ASSERT(pzRefNbf != nullptr && pzCurve != nullptr && adRefBox != nullptr);
        KXU_ASSERT(iMode >= 0 && iMode <= 2);

        const ZB_TOL zTol = {zOption.m_adTol[0], zOption.m_adTol[1], zOption.m_adTol[2]};
        RawPoints zRaw;
        int32_t nRaw = 0;
        // A failure is logged and cleared rather than thrown. Setting nRaw to zero sends it down
        // the same path as a curve without points, where the on-surface check still runs.
        if (const int iRc = itSrfCrv(&zTol, pzRefNbf, pzTrimmedRefNbf, pzCurve, -1, &nRaw, &zRaw.p, pzSegBox)) {
            erClear();
            KxuErrorLog::ErrorClear(acName, iRc, "itSrfCrv", __FILE__, __LINE__);
            nRaw = 0;
        }
        int n = zRaw.p != nullptr ? nRaw : 0;
        const IT_INT_PNT* azPoint = zRaw.p;

        pvzIntPnt->clear();
        if (pbOnSurf != nullptr)
            *pbOnSurf = false;
        // No points can mean that the curve misses the surface or that it lies in it, so the whole
        // curve is checked to tell the two apart.
        if (n == 0) {
            if (pbOnSurf != nullptr)
                *pbOnSurf = st_IsCurveOnSurf(zOption, pzCurve, pzRefNbf, nullptr, adRefBox);
            return;
        }

        // The end stretch, from the last point to the end of the curve.
        bool bOn = true;
        KitSsi2IntPntList vzTouch;
        if (iMode == 0) {
            // In mode 0 the piece after the last point matters only for the flag, so it is skipped
            // when nobody asks. A missing or short piece leaves bOn true, since it is too small to
            // count as leaving the surface.
            if (pbOnSurf != nullptr) {
                const IT_INT_PNT& zLast = azPoint[n - 1];
                na::CurveHolder zAfter;
                KitSsi2Util::BreakNbc(zOption, pzCurve, zLast.t, nullptr, zAfter.Out());
                if (zAfter.Get() != nullptr && !st_IsShortCurve(zOption, zAfter.Get())) {
                    const double adUv[2] = {zLast.u, zLast.v};
                    bOn = st_IsCurveOnSurf(zOption, zAfter.Get(), pzRefNbf, adUv, adRefBox);
                }
            }
        } else {
            int e = n;
            // Starts e at n so that an unchanged value shows that no on-surface stretch runs to
            // the curve's end. A smaller e is the point where that stretch begins, negative when
            // no point bounds it.
            const int r = KitSsi2Util::FindSegmentEnd(zOption, pzRefNbf, adRefBox, pzCurve, n, azPoint, nullptr,
                                                      true, &e, nullptr);
            if (e < n) {
                // With n = 3 and e = 1, mode 2 sets point 1 aside as a touch and leaves only point
                // 0 for the forward walk. Mode 1 sets n to 2 and keeps points 0 and 1.
                if (iMode == 2) {
                    if (e < 0) {
                        n = 0;
                    } else {
                        vzTouch.push_back(azPoint[e]);
                        n = e;
                    }
                } else {
                    n = e + 1;
                }
            } else {
                // With no usable point left, the result is an empty list and the flag stays at the
                // false written above. Otherwise points after r are dropped from the walk.
                if (r < 0)
                    return;
                n = r + 1;
                bOn = false;
            }
        }

        // Reached when the end stretch used up all the points, for example mode 2 with e = 0. The
        // flag then comes from the whole curve, and a touch set aside above is the only point to
        // hand over.
        if (n == 0) {
            if (pbOnSurf != nullptr)
                *pbOnSurf = st_IsCurveOnSurf(zOption, pzCurve, pzRefNbf, nullptr, adRefBox);
            if (pvzTouch != nullptr && !vzTouch.empty())
                pvzTouch->swap(vzTouch);
            return;
        }

        // Forward through the points: each walk ends at the first piece
        // that leaves the surface; the last point reached ends a stretch.
        na::CurveHolder zRest;
        // Borrowed from the caller at first. zRest takes ownership only of pieces cut off here, so
        // pzCurve itself is never put into a holder.
        NW_CURVE* pzRest = pzCurve;
        int i = 0;
        // Mode 0 reports the first point unconditionally and walks on from there, hence i = 1. The
        // piece before it is examined only for the flag.
        if (iMode == 0) {
            const IT_INT_PNT& zFirst = azPoint[0];
            na::CurveHolder zBefore, zAfter;
            KitSsi2Util::BreakNbc(zOption, pzCurve, zFirst.t, zBefore.Out(), zAfter.Out());
            zRest.Reset(zAfter.Release());
            pzRest = zRest.Get();
            pvzIntPnt->push_back(zFirst);
            i = 1;
            if (pbOnSurf != nullptr && zBefore.Get() != nullptr && !st_IsShortCurve(zOption, zBefore.Get())) {
                const double adUv[2] = {zFirst.u, zFirst.v};
                if (!st_IsCurveOnSurf(zOption, zBefore.Get(), pzRefNbf, adUv, adRefBox))
                    bOn = false;
            }
        }
        while (i < n && pzRest != nullptr) {
            int e = -1;
            na::CurveHolder zNewRest;
            // The walk sees the points from i onwards, so e and r are relative to i and must be
            // shifted before indexing azPoint.
            const int r = KitSsi2Util::FindSegmentEnd(zOption, pzRefNbf, adRefBox, pzRest, n - i, azPoint + i,
                                                      nullptr, false, &e, zNewRest.Out());
            if (e < 0) {
                bOn = false;
            } else {
                // When i + e equals n the stretch ran past the last point to the curve's end, so
                // the last point stands for it: i = 1, e = 2, n = 3 gives index 2.
                const int iEnd = i + e < n ? i + e : i + e - 1;
                // In mode 2 a walk from i = 0 starts at the beginning of the curve, so its stretch
                // touches that end and is not a crossing.
                if (iMode == 2 && i == 0)
                    vzTouch.push_back(azPoint[iEnd]);
                else
                    pvzIntPnt->push_back(azPoint[iEnd]);
            }
            // A walk whose rest ran out after a good piece reports that
            // piece's point, not a stop.
            if (i + r < n && r > e) {
                // Here the walk stopped at a point beyond the stretch end. With i = 0, n = 4, e =
                // 1 and r = 2, points 1 and 2 are both reported and the next walk starts at 3.
                bOn = false;
                pvzIntPnt->push_back(azPoint[i + r]);
            }
            // The new rest must move into zRest because zNewRest ends with this pass while pzRest
            // is read in the next one.
            zRest.Reset(zNewRest.Release());
            pzRest = zRest.Get();
            // A walk always moves on by at least one point.
            i += std::max(r, 0) + 1;
        }
        if (pbOnSurf != nullptr)
            *pbOnSurf = bOn;
        if (pvzTouch != nullptr && pvzIntPnt->empty() && !vzTouch.empty())
            pvzTouch->swap(vzTouch);
    });
}

// Each point is measured from the last one kept, so a run of close points cannot drift along. With
// dTol 1e-3 on a ten-unit line over [0, 1], t = 0.1, 0.10015, 0.1003 keeps 0.1 and 0.1003, as the
// lengths are 1.5e-3 and 3e-3 against 2e-3. Lists of fewer than two points return before pzCurve
// is checked.
void st_CullShortSegmentOfIntPnt(const KitSsi2Option& zOption, NW_CURVE* pzCurve, KitSsi2IntPntList* pvzIntPnt)
{
    static const char* const acName = "st_CullShortSegmentOfIntPnt";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(pvzIntPnt != NULL);
        if (pvzIntPnt->size() < 2)
            return;
        KXU_ASSERT(pzCurve != nullptr);
        KitSsi2IntPntList vzKept = {pvzIntPnt->front()};
        double a = pvzIntPnt->front().t;
        for (size_t i = 1; i < pvzIntPnt->size(); ++i) {
            const double b = (*pvzIntPnt)[i].t;
            int bShort = 0;
            ST_KIT_SSI2_CALL(acName, "gm_IsShortCurve",
                             gm_IsShortCurve(zOption.m_adTol, 2.0 * zOption.m_dTol, pzCurve, 0, a, b, &bShort, nullptr,
                                             nullptr));
            if (bShort != 0)
                continue;
            vzKept.push_back((*pvzIntPnt)[i]);
            a = b;
        }
        // Swapped in only at the end, so a failing length check leaves the caller's list as it
        // was.
        pvzIntPnt->swap(vzKept);
    });
}

} // namespace vuq
