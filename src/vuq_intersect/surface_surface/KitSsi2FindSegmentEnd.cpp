// How far a curve lies on a surface, walked piece by piece between its
// intersection points with the surface.
#include "vuq_intersect/surface_surface/KitSsi2Util.h"

#include "vuq_intersect/surface_surface/st_KitSsi2Call.h"

#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"

#include "vecmath/hx_box.h"

#include <algorithm>
#include <cmath>

namespace vuq {

namespace {

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

// Cuts the curve at the n points into up to n + 1 pieces and tests them one after another, from
// the start or, with bBackward, from the end. The points must follow each other along the curve in
// index order. *piIndex receives the index of the last piece found on the surface, and the return
// value is the index at which the walk stopped.
int KitSsi2Util::FindSegmentEnd(const KitSsi2Option& zOption, NF_SURFACE* pzSurface, const double adBox[6],
                                NW_CURVE* pzCurve, int n, const IT_INT_PNT* azPoint, const unsigned char* abStop,
                                bool bBackward, int* piIndex, NW_CURVE** ppzRest)
{
    static const char* const acName = "KitSsi2Util::FindSegmentEnd";
    return KXU_GUARD(acName, [&] {
        KXU_ASSERT(pzSurface != nullptr && adBox != nullptr && pzCurve != nullptr);
        KXU_ASSERT(n >= 0 && (n == 0 || azPoint != nullptr));
        const double* adTol = zOption.m_adTol;
        const double dTol = zOption.m_dTol;
        const ZB_TOL zTol = st_ZbTol(adTol);

        double ts = 0.0, te = 0.0;
        ST_KIT_SSI2_CALL(acName, "ac_GetNbcStartParam", ac_GetNbcStartParam(pzCurve, &ts));
        ST_KIT_SSI2_CALL(acName, "ac_GetNbcEndParam", ac_GetNbcEndParam(pzCurve, &te));
        // The walk starts at dOrigin and moves towards dFarEnd. Both are parameters of the uncut
        // curve.
        const double dOrigin = bBackward ? te : ts;
        const double dFarEnd = bBackward ? ts : te;
        int iClosedU = 0, iClosedV = 0;
        ST_KIT_SSI2_CALL(acName, "gm_CheckNbfOpnCls", gm_CheckNbfOpnCls(adTol, dTol, pzSurface, &iClosedU, &iClosedV));

        // Starts one step before the first index, meaning that no piece has passed yet: -1
        // forward, n backward.
        int iLastGood = bBackward ? n : -1;
        int iResult = iLastGood;
        na::CurveHolder zRest;
        // The cutting is done on a copy, so the caller's curve stays whole.
        ST_KIT_SSI2_CALL(acName, "nwCpyNbs", nwCpyNbs(pzCurve, zRest.Out()));

        for (int i = 0; i <= n && zRest.Get() != nullptr; ++i) {
            // For n = 3 the index runs 0, 1, 2, 3 forward and 2, 1, 0, -1 backward. The last value
            // in each row stands for the piece beyond the final point and is no index into
            // azPoint.
            const int f = bBackward ? n - 1 - i : i;
            iResult = f;
            na::CurveHolder zPiece;
            if (i < n) {
                NW_CURVE* pzBefore = nullptr;
                NW_CURVE* pzAfter = nullptr;
                BreakNbc(zOption, zRest.Get(), azPoint[f].t, &pzBefore, &pzAfter);
                na::CurveHolder zBefore(pzBefore), zAfter(pzAfter);
                // The piece next to the origin is tested now and the other part stays for later
                // steps. Going backward, the piece is therefore the part after the cut.
                zPiece.Reset(bBackward ? zAfter.Release() : zBefore.Release());
                zRest.Reset(bBackward ? zBefore.Release() : zAfter.Release());
            } else {
                // The final piece takes all that is left, so zRest is null from here on.
                zPiece.Reset(zRest.Release());
            }
            // The seed: this point, or at the far end the last point walked.
            const IT_INT_PNT* pzSeed = nullptr;
            if (i < n)
                pzSeed = &azPoint[f];
            else if (n > 0)
                pzSeed = &azPoint[bBackward ? 0 : n - 1];
            // A cut can leave nothing on this side. The walk goes on to the next point, and
            // iLastGood stays as it was.
            if (zPiece.Get() == nullptr)
                continue;
            const double dReach = i < n ? azPoint[f].t : dFarEnd;
            int bShort = 0;
            // The length is measured on the uncut curve from the origin to this point, not on the
            // piece alone. Small pieces are thus skipped only while the whole stretch walked is
            // still short; a small piece further along is tested like the others.
            ST_KIT_SSI2_CALL(acName, "gm_IsShortCurve",
                             gm_IsShortCurve(adTol, dTol, pzCurve, 0, std::min(dOrigin, dReach),
                                             std::max(dOrigin, dReach), &bShort, nullptr, nullptr));
            if (bShort != 0)
                continue;

            // The piece gets a new parameter range here, so parameters of pzCurve, such as
            // azPoint[f].t, no longer apply to it.
            ST_KIT_SSI2_CALL(acName, "ax_NormalizeCurve", st_NormalizeCurve(adTol, zPiece.Get()));
            double adPieceBox[6];
            ST_KIT_SSI2_CALL(acName, "nwBoxNbs2", nwBoxNbs2(&zTol, zPiece.Get(), 3, &adPieceBox[0], &adPieceBox[3]));
            // The inexpensive tests come first: a piece whose box misses the surface's box, or
            // that has an end outside it, ends the walk before any projection.
            if (hxBoxInt(dTol, adPieceBox, adBox) == 0)
                break;
            double adStart[3], adEnd[3];
            ST_KIT_SSI2_CALL(acName, "gm_GetNbcTerminals",
                             gm_GetNbcTerminals(adTol, zPiece.Get(), 0, adStart, adEnd, nullptr, nullptr));
            if (hxBoxInc(dTol, adStart, adBox) == 0 || hxBoxInc(dTol, adEnd, adBox) == 0)
                break;

            // The check along the piece needs surface parameters for the piece's start. Taking
            // them from an intersection point saves a search over the whole surface.
            bool bHasStartUv = false;
            double adStartUv[2] = {0.0, 0.0};
            // The seed is null only when there are no points at all, and the start is then
            // projected.
            if (pzSeed != nullptr) {
                double adS[3];
                ST_KIT_SSI2_CALL(acName, "nfSfVect", nfSfVect(pzSurface, pzSeed->u, pzSeed->v, 0, adS, nullptr, nullptr));
                bool bOnSeam = false;
                if (iClosedU == 1 || iClosedV == 1) {
                    double umin = 0.0, umax = 0.0, vmin = 0.0, vmax = 0.0;
                    ST_KIT_SSI2_CALL(acName, "gm_GetSurfParamRange",
                                     gm_GetSurfParamRange(pzSurface, &umin, &umax, &vmin, &vmax));
                    double adSeam[3];
                    if (iClosedU == 1)
                        ST_KIT_SSI2_CALL(acName, "nfSfVect", nfSfVect(pzSurface, umin, pzSeed->v, 0, adSeam, nullptr, nullptr));
                    else
                        ST_KIT_SSI2_CALL(acName, "nfSfVect", nfSfVect(pzSurface, pzSeed->u, vmin, 0, adSeam, nullptr, nullptr));
                    // A seed on the seam may stand for either side of it.
                    bOnSeam = st_Dist(adS, adSeam) < dTol;
                }
                if (!bOnSeam) {
                    // The limit is a little wider than dTol: with dTol = 0.01, a seed up to 0.011
                    // from the end still counts as that end.
                    if (st_Dist(adS, adStart) <= 1.1 * dTol) {
                        bHasStartUv = true;
                    } else if (st_Dist(adS, adEnd) <= 1.1 * dTol) {
                        // Going forward, azPoint[f] is where the piece ends, so the piece is
                        // turned round to begin at the seed. Start point and start parameters then
                        // belong together.
                        na::CurveHolder zReversed;
                        ST_KIT_SSI2_CALL(acName, "nwRevNbs", nwRevNbs(zPiece.Get(), zReversed.Out()));
                        zPiece.Reset(zReversed.Release());
                        std::swap(adStart, adEnd);
                        bHasStartUv = true;
                    }
                    if (bHasStartUv) {
                        adStartUv[0] = pzSeed->u;
                        adStartUv[1] = pzSeed->v;
                    }
                }
            }
            // Without a usable seed the start is projected onto the whole surface. A start further
            // away than dTol already shows that the piece is off, and the walk ends.
            if (!bHasStartUv) {
                const int iRcAttach = st_AttachAnalyticSurface(adTol, zOption.m_dTolAngleDeg, pzSurface);
                // Only positive codes are raised. With a negative one the projection goes ahead.
                if (iRcAttach > 0)
                    st_RaiseCall(acName, iRcAttach, "gm_AttachAnalyticSurface", __FILE__, __LINE__);
                double adFoot[3], dDist = 0.0;
                int iStatus = 0;
                const int iRcProject =
                    nfSfPrp0(pzSurface, adStart, adFoot, &adStartUv[0], &adStartUv[1], &dDist, &iStatus);
                if (iRcProject > 0)
                    st_RaiseCall(acName, iRcProject, "nfSfPrp0", __FILE__, __LINE__);
                if (dDist > dTol)
                    break;
            }
            // A piece whose middle lies off the surface is off it: the walk
            // along it, which would find that out by a search over the
            // whole surface, is not needed.
            {
                double t0 = 0.0, t1 = 0.0, adMid[3], adFoot[3], u = 0.0, v = 0.0, dMid = 0.0;
                int iBoundary = 0;
                ST_KIT_SSI2_CALL(acName, "ac_GetNbcStartParam", ac_GetNbcStartParam(zPiece.Get(), &t0));
                ST_KIT_SSI2_CALL(acName, "ac_GetNbcEndParam", ac_GetNbcEndParam(zPiece.Get(), &t1));
                ST_KIT_SSI2_CALL(acName, "nwGtPtVc",
                                 nwGtPtVc(&zTol, 0, 0.5 * (t0 + t1), zPiece.Get(), adMid, nullptr, nullptr));
                // A local search from the start's parameters. If it fails, dMid is set to 0 so
                // that the middle rejects nothing and the full check below decides.
                if (nfSfPrp1(pzSurface, adMid, adStartUv[0], adStartUv[1], adFoot, &u, &v, &dMid, &iBoundary) > 0) {
                    erClear();
                    dMid = 0.0;
                }
                // Off as seen from the start: the search over the whole
                // surface tells; a middle off by more than dTol leaves the
                // piece off the surface.
                if (dMid > dTol) {
                    int iStatus = 0;
                    if (nfSfPrp0(pzSurface, adMid, adFoot, &u, &v, &dMid, &iStatus) > 0) {
                        erClear();
                        dMid = 0.0;
                    }
                    if (dMid > dTol)
                        break;
                }
            }
            int bOnSurface = 0;
            ST_KIT_SSI2_CALL(acName, "gm_CheckCurveOnSurf4",
                             st_CheckCurveOnSurf(adTol, dTol, zPiece.Get(), pzSurface, adStartUv, &bOnSurface));
            if (bOnSurface == 0)
                break;
            // Reached only by a piece that passed every test, so skipped and rejected pieces never
            // count as good.
            iLastGood = f;
            // A stop mark ends the walk after its piece has been accepted. The range test is
            // needed because f is n or -1 for the final piece, where abStop has no entry.
            if (abStop != nullptr && 0 <= f && f < n && abStop[f] != 0)
                break;
        }
        // With n = 3 going forward, pieces 0 and 1 on the surface and piece 2 off it, *piIndex is
        // 1 and the return value is 2.
        if (piIndex != nullptr)
            *piIndex = iLastGood;
        // The rest begins beyond the piece tested last and does not contain that piece, even if it
        // was rejected. It is null once the final piece has been taken, and otherwise passes to
        // the caller.
        if (ppzRest != nullptr)
            *ppzRest = zRest.Release();
        return iResult;
    });
}

} // namespace vuq
