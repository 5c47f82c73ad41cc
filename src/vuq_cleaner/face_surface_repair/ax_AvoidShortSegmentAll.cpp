/*
 * Lengthens curve segments whose chord is too short, edge by edge, without letting the curve leave
 * its old course. Control runs from model to body to edge; the edge step first tries rounds of
 * knot moves, each of which measures, groups the short segments into areas, moves knots and
 * measures again. If that gives no curve and the edge has no faces, segments are removed instead.
 * Candidate curves live in holders until they are released to the caller, and the edge's own curve
 * is replaced only at the very end, after the checks against the old one.
 */
#include "vuq_cleaner/face_surface_repair/ax_AvoidShortSegmentAll.h"

#include "vuq_cleaner/face_surface_repair/st_NarrowPatchAreaMove.h"
#include "vuq_cleaner/face_surface_repair/st_NarrowPatchKnotMove.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gr_mcrmvseg.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/ax_RemoveKnotsFromCurve.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckIsolatedEdgeLargeMove.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/ax_ckktdp.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/curve/ax_CheckDuplicateNbs.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_record.h"

#include <cstdio>

namespace {

// Turns an exception from the body into ST_NARROW_RC_FAILED, so the helpers below may raise freely
// and the curve holders still release what they own.
#define ST_GUARD(name, ...) KXU_GUARD_RC((name), static_cast<int>(ST_NARROW_RC_FAILED), __VA_ARGS__)

// The bisection tolerance of the knot moves, as a part of x.
constexpr double kMoveLengthTol = 0.05;
constexpr int kMaxRounds = 100;

// Counts distinct knots, with adTol[1] as the tolerance for telling them apart. A curve with n of
// them has n - 1 segments, which is why callers compare with 2.
int32_t st_CountCurveKnots(const double adTol[3], const NW_CURVE* pzNbc)
{
    int n = 0;
    KutAxBlock<double> zKnot;
    if (gm_GetNbcKnots(adTol[1], pzNbc, &n, zKnot.Out()) != 0 || zKnot.Get() == nullptr)
        AX_RAISE("gm_GetNbcKnots");
    return n;
}

// Every index asked for must have been measured; a missing one throws, since a default length
// would yield a wrong move.
double st_Length(const StPatchWidthMap& mapSegLen, int32_t i)
{
    const StPatchWidthMap::const_iterator it = mapSegLen.find(i);
    if (!(it != mapSegLen.end()))
        KXU_THROW("it != mapSegLen.end()");
    return it->second.dLength;
}

// Plain deficits: segments of the run longer than x lower the amount.
double st_Deficit(double x, const StPatchWidthMap& mapSegLen, int32_t iFrom, int32_t iTo)
{
    // With x = 0.0155, lengths 0.010 and 0.012 give 0.0055 + 0.0035 = 0.009. Lengths 0.010 and
    // 0.030 give 0.0055 - 0.0145 = -0.009, which the caller treats as nothing to move.
    double d = 0.0;
    for (int32_t q = iFrom; q <= iTo; ++q)
        d += x - st_Length(mapSegLen, q);
    return d;
}

}  // namespace

int st_MoveNarrowAreaCpntOnCurve(const double adTol[3], double x, const StPatchWidthMap& mapSegLen,
                                 const StNarrowAreaList& lstArea, const StNarrowCenterMap& mapCenter,
                                 const NW_CURVE* pzNbc, NW_CURVE** ppzNbcNew)
{
    return ST_GUARD("st_MoveNarrowAreaCpntOnCurve", [&] {
        KXU_ASSERT(pzNbc != 0);
        KXU_ASSERT(ppzNbcNew != 0);
        // A single segment has no neighbour to take length from.
        if (st_CountCurveKnots(adTol, pzNbc) <= 2)
            return -1;
        // All moves work on this copy, so the input stays intact and the caller gets a curve even
        // when nothing moves.
        grh::CurveHolder zWork;
        if (nwCpyNbs(pzNbc, &zWork.p) != 0 || zWork.p == nullptr)
            AX_RAISE("nwCpyNbs");
        // For x = 0.0155 this is 0.000775, so a lack of 0.0035 is asked for as 0.004275 and still
        // ends at 0.0035 or more.
        const double b = kMoveLengthTol * x;
        auto Move = [&](int32_t i, double dAmount, int eDir) {
            // The bisection lands within b of what it is asked for: asking b
            // more keeps a widened segment from ending just short of x.
            if (dAmount <= 0.0)
                return;
            int bModified = 0;
            grh::CurveHolder zNew;
            if (st_MoveCpntOnCurve(adTol, i, dAmount + b, b, eDir, zWork.p, &bModified, &zNew.p) != 0)
                AX_RAISE("st_MoveCpntOnCurve");
            // Only a modified result becomes the input of the next move; otherwise the working
            // curve stays as it is.
            if (bModified) {
                const NW_CURVE* pzNbcNew = zNew.p;
                KXU_ASSERT(pzNbcNew != 0);
                zWork.Take(zNew);
            }
        };
        // A move against keeps the knot values and a forward move replaces
        // the one it moves, so the segment indices hold between the moves.
        for (const StNarrowArea& zArea : lstArea) {
            // Both loops begin at the outer end of their run, and each amount sums the lacks from
            // there to the inner end. For lower segments 3 and 4 of 0.010 and 0.012 with x =
            // 0.0155, the moves are 0.009 at 3 and then 0.0035 at 4; the difference of 0.0055 is
            // what segment 3 gains. The amounts come from the lengths measured before any move, so
            // the map must belong to pzNbc.
            const StNarrowAreaPlan z = st_PlanNarrowAreaMove(zArea, mapCenter);
            for (int32_t i = z.iLowFirst; i <= z.iLowLast; ++i)
                Move(i, st_Deficit(x, mapSegLen, i, z.iLowLast), AX_DIR_AGAINST);
            for (int32_t i = z.iUpLast; i >= z.iUpFirst; --i)
                Move(i, st_Deficit(x, mapSegLen, z.iUpFirst, i), AX_DIR_FORWARD);
        }
        *ppzNbcNew = zWork.Release();
        return 0;
    });
}

int st_MoveCpntOnShortSegCurveOnce(const double adTol[3], double x, const NW_CURVE* pzNbc, int* pnShortSeg,
                                   NW_CURVE** ppzNbcNew, int* pnShortSegNew)
{
    static const char* const acLog = "st_MoveCpntOnShortSegCurve";
    return ST_GUARD("st_MoveCpntOnShortSegCurveOnce", [&] {
        KXU_ASSERT(pzNbc != 0);
        KXU_ASSERT(pnShortSeg != 0);
        KXU_ASSERT(pnShortSegNew != 0);
        KXU_ASSERT(ppzNbcNew != 0);
        // The output must come in empty, because a null there after the call is how the caller
        // learns that the round brought nothing.
        KXU_ASSERT(*ppzNbcNew == 0);
        *pnShortSeg = 0;
        *pnShortSegNew = 0;
        const int32_t nKnot = st_CountCurveKnots(adTol, pzNbc);
        StNarrowList lstShort;
        StPatchWidthMap mapSegLen;
        int nShort = 0;
        if (st_CheckShortSegment(adTol, x, pzNbc, &nShort, lstShort, mapSegLen) != 0)
            AX_RAISE("st_CheckShortSegment");
        *pnShortSeg = nShort;
        // The short count is already set here, so a short one-segment curve is still reported as
        // short, only without a new curve.
        if (nShort == 0 || nKnot - 1 <= 1)
            return 0;
        StNarrowAreaList lstArea;
        StNarrowCenterMap mapCenter;
        if (st_MergeNarrowPatchAreaToMove(x, ST_AREA_CURVE_MODE, lstShort, mapSegLen, lstArea, mapCenter) != 0)
            AX_RAISE("st_MergeNarrowPatchAreaToMove");
        grh::CurveHolder zNew;
        // A failed move or a failed second measure is only a warning: the round ends with 0, the
        // old count and no curve.
        if (const int iRc = st_MoveNarrowAreaCpntOnCurve(adTol, x, mapSegLen, lstArea, mapCenter, pzNbc, &zNew.p)) {
            ax_Warn(acLog, iRc, "st_MoveNarrowAreaCpntOnCurve");
            return 0;
        }
        int nShortNew = 0;
        StNarrowList lstNew;
        StPatchWidthMap mapNew;
        if (const int iRc = st_CheckShortSegment(adTol, x, zNew.p, &nShortNew, lstNew, mapNew)) {
            ax_Warn(acLog, iRc, "st_CheckShortSegment");
            return 0;
        }
        // The count must drop strictly: going from 3 to 2 hands the curve out, while 3 to 3 leaves
        // it to the holder to free.
        if (nShortNew < nShort) {
            *ppzNbcNew = zNew.Release();
            *pnShortSegNew = nShortNew;
        }
        return 0;
    });
}

int st_MoveCpntOnShortSegCurve(const double adTol[3], double x, const NW_CURVE* pzNbc, unsigned char* pbHasMinSeg,
                               NW_CURVE** ppzNbcNew)
{
    static const char* const acName = "st_MoveCpntOnShortSegCurve";
    return ST_GUARD(acName, [&] {
        KXU_ASSERT(pzNbc != 0);
        KXU_ASSERT(pbHasMinSeg != 0);
        KXU_ASSERT(ppzNbcNew != 0);
        KXU_ASSERT(*ppzNbcNew == 0);
        *pbHasMinSeg = 0;
        // The curve of the round before; the input itself is never owned.
        grh::CurveHolder zCurrent;
        // Each round starts from the result of the one before. Counts of 5, 3, 0 take two rounds
        // and hand out the second curve; 5, 3, 3 stalls in the second round and hands out nothing.
        for (int iRound = 0; iRound < kMaxRounds; ++iRound) {
            const NW_CURVE* pzCurrent = zCurrent.p != nullptr ? zCurrent.p : pzNbc;
            int nShort = 0, nShortNew = 0;
            grh::CurveHolder zNew;
            if (const int iRc = st_MoveCpntOnShortSegCurveOnce(adTol, x, pzCurrent, &nShort, &zNew.p, &nShortNew))
                ax_Warn(acName, iRc, "st_MoveCpntOnShortSegCurveOnce");
            if (nShort == 0)
                return 0;
            *pbHasMinSeg = 1;
            // No better curve was found. Any partly improved curve from earlier rounds is dropped
            // with its holder, and the flag tells the caller that short segments remain.
            if (zNew.p == nullptr)
                return 0;
            if (nShortNew == 0) {
                *ppzNbcNew = zNew.Release();
                return 0;
            }
            // Every further round needs a lower count, so the loop cannot swing between equally
            // bad curves.
            if (nShortNew >= nShort)
                return 0;
            zCurrent.Take(zNew);
        }
        // The round limit was reached with short segments left; the flag stays 1 and no curve is
        // returned.
        return 0;
    });
}

// Success is told by the curve, not by the code: several paths return 0 with *ppzNbcNew untouched,
// so the caller must pass it in as null and test it afterwards.
int st_RemoveSmallSegment(const double adTol[3], double x, const NW_CURVE* pzNbc, NW_CURVE** ppzNbcNew)
{
    static const char* const acName = "st_RemoveSmallSegment";
    if (pzNbc == nullptr || ppzNbcNew == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int nShort = 0;
    {
        StNarrowList lst;
        StPatchWidthMap map;
        // If the curve cannot be measured, it is left alone with a warning.
        if (const int iRc = st_CheckShortSegment(adTol, x, pzNbc, &nShort, lst, map)) {
            ax_Warn(acName, iRc, "st_CheckShortSegment");
            return 0;
        }
    }
    if (nShort == 0)
        return 0;
    // Knot removal first; its curve, when it removed knots, goes on.
    grh::CurveHolder zKnotless;
    int nRemoved = 0;
    if (const int iRc = ax_RemoveKnotsFromCurve(adTol, pzNbc, &nRemoved, &zKnotless.p))
        ax_Warn(acName, iRc, "ax_RemoveKnotsFromCurve");
    // A curve returned without any knot removed counts as no change, so the original goes on.
    if (nRemoved == 0)
        zKnotless.Reset();
    const NW_CURVE* pzCurrent = zKnotless.p != nullptr ? zKnotless.p : pzNbc;
    grh::CurveHolder zRemoved;
    // Three outcomes follow: 0 with a curve is refined and handed out, a negative code falls back
    // to the knot-reduced curve, and the rest only warns.
    const int iRmv = mcRmvSeg2(adTol, pzCurrent, 0, &zRemoved.p);
    if (iRmv == 0 && zRemoved.p != nullptr) {
        double dTol0 = 0.0;
        if (const int iRc = ax_GetTolByIndex(0, &dTol0)) {
            ax_ErrorPush(acName, iRc, "ax_GetTolByIndex", __FILE__, __LINE__);
            return 12;
        }
        // The second knot removal uses the model's tolerance 0 as its third value; the first two
        // stay those of the caller.
        const double adTolFit[3] = {adTol[0], adTol[1], dTol0};
        grh::CurveHolder zLess;
        int nLess = 0;
        if (const int iRc = ax_RemoveKnotsFromCurve(adTolFit, zRemoved.p, &nLess, &zLess.p))
            ax_Warn(acName, iRc, "ax_RemoveKnotsFromCurve");
        if (nLess > 0 && zLess.p != nullptr)
            zRemoved.Take(zLess);
        int nCusp = 0;
        if (const int iRc = ax_ckktdp(adTol, 0.0, zRemoved.p, &nCusp)) {
            ax_ErrorPush(acName, iRc, "ax_ckktdp", __FILE__, __LINE__);
            return 13;
        }
        int nShortLeft = 0;
        StNarrowList lst;
        StPatchWidthMap map;
        if (const int iRc = st_CheckShortSegment(adTol, x, zRemoved.p, &nShortLeft, lst, map)) {
            ax_ErrorPush(acName, iRc, "st_CheckShortSegment", __FILE__, __LINE__);
            return 14;
        }
        // Approximation is tried only when cusps or short segments remain. If it fails, the curve
        // from the segment removal is handed out as it is, so the result may still hold short
        // segments.
        if (nCusp > 0 || nShortLeft > 0) {
            grh::CurveHolder zApprox;
            if (mcApNb36(adTol, zRemoved.p, &zApprox.p) == 0 && zApprox.p != nullptr)
                zRemoved.Take(zApprox);
        }
        *ppzNbcNew = zRemoved.Release();
        return 0;
    }
    if (iRmv < 0) {
        // Knot removal alone may have been enough, but its curve is accepted only when a fresh
        // measure finds no short segment.
        if (zKnotless.p != nullptr) {
            int nShortLeft = 0;
            StNarrowList lst;
            StPatchWidthMap map;
            if (const int iRc = st_CheckShortSegment(adTol, x, zKnotless.p, &nShortLeft, lst, map))
                ax_Warn(acName, iRc, "st_CheckShortSegment");
            else if (nShortLeft == 0)
                *ppzNbcNew = zKnotless.Release();
        }
        return 0;
    }
    ax_Warn(acName, iRmv, "mcRmvSeg2");
    return 0;
}

int st_ExtendCurveWithShortSegmentInEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_ExtendCurveWithShortSegmentInEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzEdge != 0);
        const double x = AX_SHORT_SEGMENT_LENGTH;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeCurve");
        NW_CURVE* pzNbc = nullptr;
        if (ax_GetCurveGeometryPtr(pzCurve, &pzNbc) != 0 || pzNbc == nullptr)
            AX_RAISE("ax_CopyCurveGeometry");
        // Read before the repair, because a type of 0 has to be set again on the new curve further
        // down.
        int iType = 0;
        if (ac_GetNbcType(pzNbc, &iType) != 0)
            AX_RAISE("ac_GetNbcType");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        unsigned char bHasShort = 0;
        grh::CurveHolder zNew;
        if (st_MoveCpntOnShortSegCurve(adTol, x, pzNbc, &bHasShort, &zNew.p) != 0)
            AX_RAISE("st_MoveCpntOnShortSegCurve");
        // Nothing is short, so the edge keeps its curve and the isolated-edge report is not
        // reached.
        if (!bHasShort)
            return 0;
        if (zNew.p == nullptr) {
            int nFace = 0;
            KutAxBlock<AX_ELEMENT*> zFace;
            if (ax_GetEdgeAllFace(pzEdge, &nFace, zFace.Out()) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            int nKnot = 0;
            KutAxBlock<double> zKnot;
            if (gm_GetNbcKnots(adTol[1], pzNbc, &nKnot, zKnot.Out()) != 0)
                AX_RAISE("gm_GetNbcKnots");
            // Removal is kept for edges without faces and with more than one segment. An edge with
            // faces is left as it is when the knot moves fail.
            if (nFace == 0 && nKnot > 2) {
                if (st_RemoveSmallSegment(adTol, x, pzNbc, &zNew.p) != 0)
                    AX_RAISE("st_RemoveSmallSegment");
                if (zNew.p == nullptr) {
                    int32_t iId = 0;
                    ax_getidx(pzEdge, &iId);
                    char acLine[128];
                    std::snprintf(acLine, sizeof acLine, "cannot fix short segment in isolated edge (segnum>1) id = %d",
                                  static_cast<int>(iId));
                    ax_ShowMessageString(1, 1, acLine);
                }
            }
        }
        // No replacement exists. The check is called without a new curve, and the edge counts as
        // handled with 0.
        if (zNew.p == nullptr) {
            int bMoved = 0;
            if (ax_CheckIsolatedEdgeLargeMove(pzEdge, nullptr, AX_ISOEDGE_LOG_SHORT_SEGMENT, &bMoved) != 0)
                AX_RAISE("ax_CheckIsolatedEdgeLargeMove");
            return 0;
        }
        int bDuplicate = 0;
        if (ax_CheckDuplicateNbs(pzNbc, zNew.p, &bDuplicate) != 0)
            AX_RAISE("ax_CheckDuplicateNbs");
        // The new curve must lie on the old one; otherwise this raises before anything is written,
        // and the edge keeps its curve.
        if (!bDuplicate)
            AX_RAISE("Failed to extend curve");
        if (iType == 0 && ac_SetNbcType(zNew.p, 0) != 0)
            AX_RAISE("ac_SetNbcType");
        if (ax_NormalizeCurve(zNew.p) != 0)
            AX_RAISE("ax_NormalizeCurve");
        if (ax_GetFlagQuitMovingIsolatedEdge(ax_GetModel()) != 0) {
            // Reported only; the curve is written either way.
            int bMoved = 0;
            if (ax_CheckIsolatedEdgeLargeMove(pzEdge, zNew.p, AX_ISOEDGE_LOG_MOVED, &bMoved) != 0)
                AX_RAISE("ax_CheckIsolatedEdgeLargeMove");
        }
        // The write comes last: pzNbc points at the geometry held by this curve element, so it
        // must not be used once the geometry has been replaced.
        if (ax_UpdateCurveGeometry(pzCurve, zNew.p) != 0)
            AX_RAISE("ax_UpdateCurveGeometry");
        return 0;
    });
}

int ax_AvoidShortSegmentInBody(AX_ELEMENT* pzBody)
{
    // Edges are repaired one by one, each judged on its own curve, so the result for one does not
    // feed into the next through this code.
    return ax_DoForAllByTable(pzBody, AX_LIST_BODY_EDGE, st_ExtendCurveWithShortSegmentInEdge, AX_WALK_GO_ON);
}

int ax_AvoidShortSegmentAll()
{
    return ax_DoForAllLoadedBodyInModelByTable(ax_GetModel(), ax_AvoidShortSegmentInBody, AX_WALK_GO_ON);
}
