/*
 * Finds where a curve meets another curve or the edges of several sequences, and prepares the
 * tolerance and the new edge that trimming needs. Intersections come as parameter pairs, which are
 * sorted along the first curve, measured and tested until one is accepted; if there are none, the
 * nearest approach of the curves may stand in. The search over sequences repeats this for each
 * edge and lets a selection mode decide between the accepted points. The entry functions return 0
 * or 99, and finding nothing is not a failure, so callers have to look at the accepted flag or the
 * indices.
 */
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceCurveIntersection.h"

#include "gr_geometry/routines/intersection/gr_CurveIntersectionRecords.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckIntersectionOf2Curves.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap2.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vuq {

namespace {

const int RC_FAILED = 99;
const double DEGREES_PER_RADIAN = 57.29577951308232;

// The parameter pairs of gm_CheckIntersectionOf2Curves, freed on every way
// out.
struct st_Pairs {
    double* p = nullptr;
    st_Pairs() = default;
    // Copying is barred because two holders of one buffer would free it twice.
    st_Pairs(const st_Pairs&) = delete;
    st_Pairs& operator=(const st_Pairs&) = delete;
    ~st_Pairs()
    {
        void* pv = p;
        ts_free(&pv);
    }
};

void st_Point(const double adTol[3], NW_CURVE* pzCurve, double t, double adPnt[3])
{
    if (ax_gtptvc(adTol, 0, t, pzCurve, adPnt, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
}

// The length of [ta, tb] of the curve and whether it is shorter than dTol;
// an empty piece is short.
bool st_ShortPiece(const double adTol[3], double dTol, NW_CURVE* pzCurve, double ta, double tb, double* pdLength)
{
    *pdLength = 0.0;
    // Written as a negation so that a parameter that is not a number also gives an empty piece, as
    // does one at or beyond the end of the range.
    if (!(tb > ta))
        return true;
    int bShort = 0;
    if (gm_IsShortCurve(adTol, dTol, pzCurve, 0, ta, tb, &bShort, pdLength, nullptr) != 0)
        AX_RAISE("gm_IsShortCurve");
    return bShort != 0;
}

// Inside both curves the gap may reach dAccept, but at an end of either curve it must also keep
// within dIntTol. With limits 0.01 and 0.1, a gap of 0.05 passes in mid-curve and fails at an end.
// The negated test refuses a distance that is not a number.
bool st_Accept(const AX_CURVE_INTERSECTION_POINT& z, double dIntTol, double dAccept)
{
    if (!(z.dDist <= dAccept))
        return false;
    const bool bAtEnd = z.iEnd1 != 0 || z.iEnd2 != 0;
    return !bAtEnd || z.dDist <= dIntTol;
}

// Comparisons are strict, so on a tie the point found earlier stays. The middle mode measures from
// 0.5 and so suits a curve whose parameters run from 0 to 1: 0.45 beats 0.2, being 0.05 away
// instead of 0.3. An unknown mode never replaces the first point.
bool st_Better(int iSelect, double tNew, double tOld)
{
    switch (iSelect) {
    case ST_INT_SELECT_FIRST:
        return tNew < tOld;
    case ST_INT_SELECT_LAST:
        return tNew > tOld;
    case ST_INT_SELECT_MIDDLE:
        return std::fabs(tNew - 0.5) < std::fabs(tOld - 0.5);
    default:
        return false;
    }
}

} // namespace

// Sets *piEnd to 1 or 2 when the piece of curve between t and the start or the end is shorter than
// dTol. Otherwise *piEnd is left alone, so the caller has to clear it beforehand. On a line of
// length 3 with dTol 0.01, t = 0.001 leaves a piece of 0.003 and gives 1.
int st_RecheckEndCondition(const double adTol[3], double dTol, NW_CURVE* pzCurve, double t, int32_t* piEnd)
{
    return KXU_GUARD_RC("st_RecheckEndCondition", RC_FAILED, [&] {
        AX_CHECK(piEnd != 0);
        double t0 = 0.0, t1 = 0.0;
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        double dLen1 = 0.0, dLen2 = 0.0;
        const bool bShort1 = st_ShortPiece(adTol, dTol, pzCurve, t0, t, &dLen1);
        const bool bShort2 = st_ShortPiece(adTol, dTol, pzCurve, t, t1, &dLen2);
        // On a curve so short that both pieces are below the tolerance, the lengths decide for the
        // nearer end; exactly in the middle neither flag is set.
        if (bShort1 && dLen2 > dLen1)
            *piEnd = 1;
        if (bShort2 && dLen2 < dLen1)
            *piEnd = 2;
        return 0;
    });
}

// Judges the single nearest approach of the two curves by the same rule as an intersection.
// Without a found point, as for parallel lines, the result is not accepted.
int st_CheckNearestPointBetween2Nbc(const double adTol[3], double dIntTol, double dAccept, NW_CURVE* pzCurve1,
                                    NW_CURVE* pzCurve2, AX_CURVE_INTERSECTION_POINT* pzPnt, bool* pbAccepted)
{
    return KXU_GUARD_RC("st_CheckNearestPointBetween2Nbc", RC_FAILED, [&] {
        AX_CURVE_INTERSECTION_POINT z{};
        int bFound = 0, bSeparate = 0, bSame = 0;
        if (ax_CalculateIntersectionPointBetween2Nbc(adTol, dIntTol, pzCurve1, pzCurve2, &z, &bFound, &bSeparate,
                                                     &bSame) != 0)
            AX_RAISE("ax_CalculateIntersectionPointBetween2Nbc");
        bool bAccepted = false;
        if (bFound != 0) {
            // An end flag already set by the calculation is kept; only a zero is checked again, by
            // length along the curve.
            if (z.iEnd1 == 0 && st_RecheckEndCondition(adTol, dIntTol, pzCurve1, z.dParam1, &z.iEnd1) != 0)
                AX_RAISE("st_RecheckEndCondition");
            if (z.iEnd2 == 0 && st_RecheckEndCondition(adTol, dIntTol, pzCurve2, z.dParam2, &z.iEnd2) != 0)
                AX_RAISE("st_RecheckEndCondition");
            bAccepted = st_Accept(z, dIntTol, dAccept);
        }
        // The point is handed out even when it is refused, so pbAccepted has to be read before it
        // is used.
        if (pzPnt != nullptr)
            *pzPnt = z;
        if (pbAccepted != nullptr)
            *pbAccepted = bAccepted;
        return 0;
    });
}

int st_CalculateIntersectionPointBetween2Nbc(const double adTol[3], double dIntTol, double dAccept, NW_CURVE* pzCurve1,
                                             NW_CURVE* pzCurve2, bool bDescending,
                                             AX_CURVE_INTERSECTION_POINT* pzPnt, bool* pbAccepted)
{
    static const char* const NAME = "st_CalculateIntersectionPointBetween2Nbc";
    return KXU_GUARD_RC(NAME, RC_FAILED, [&] {
        const ConnectionFlags zNoJoint = {{0, 0, 0, 0}};
        int32_t n = 0;
        st_Pairs zPairs;
        // A failed search is only logged. The function goes on with the pairs it left, or with the
        // nearest approach if there are none.
        if (gm_CheckIntersectionOf2Curves(dIntTol, pzCurve1, pzCurve2, zNoJoint, &n, &zPairs.p) != 0)
            ax_Warn(NAME, 0, "gm_CheckIntersectionOf2Curves");
        // A count without a buffer must not reach the loop that reads the pairs.
        if (zPairs.p == nullptr)
            n = 0;

        if (n <= 0) {
            // The nearest approach is tried only if dAccept leaves room above dIntTol by more than
            // adTol[1]. With both at 0.01 it is skipped, the flag becomes false and *pzPnt stays
            // untouched.
            if (dAccept > dIntTol + adTol[1]) {
                if (st_CheckNearestPointBetween2Nbc(adTol, dIntTol, dAccept, pzCurve1, pzCurve2, pzPnt, pbAccepted) !=
                    0)
                    AX_RAISE("st_CheckNearestPointBetween2Nbc");
            } else if (pbAccepted != nullptr) {
                *pbAccepted = false;
            }
            return 0;
        }

        // The buffer holds the parameters interleaved, curve 1 at even and curve 2 at odd places.
        std::vector<std::pair<double, double>> vPair;
        for (int32_t i = 0; i < n; ++i)
            vPair.emplace_back(zPairs.p[2 * i], zPairs.p[2 * i + 1]);
        // Sorts by the parameter on curve 1, then on curve 2, so that the first accepted pair is
        // the lowest, or the highest when descending. With crossings at 1 and 3 and a pair at 6
        // that is refused, descending order yields 3.
        std::sort(vPair.begin(), vPair.end());
        if (bDescending)
            std::reverse(vPair.begin(), vPair.end());

        AX_CURVE_INTERSECTION_POINT z{};
        bool bAccepted = false;
        for (const auto& zPair : vPair) {
            z.dParam1 = zPair.first;
            z.dParam2 = zPair.second;
            st_Point(adTol, pzCurve1, z.dParam1, z.adPnt1);
            st_Point(adTol, pzCurve2, z.dParam2, z.adPnt2);
            z.dDist = exface::Dist(z.adPnt1, z.adPnt2);
            // Each pair is judged by its own end flags.
            z.iEnd1 = z.iEnd2 = 0;
            if (st_RecheckEndCondition(adTol, dIntTol, pzCurve1, z.dParam1, &z.iEnd1) != 0 ||
                st_RecheckEndCondition(adTol, dIntTol, pzCurve2, z.dParam2, &z.iEnd2) != 0)
                AX_RAISE("st_RecheckEndCondition");
            bAccepted = st_Accept(z, dIntTol, dAccept);
            if (bAccepted)
                break;
        }
        // If no pair was accepted, this is the last one tried, with its distance and end flags.
        if (pzPnt != nullptr)
            *pzPnt = z;
        if (pbAccepted != nullptr)
            *pbAccepted = bAccepted;
        return 0;
    });
}

// The angle in degrees between the first derivatives, each taken at its own curve's parameter. The
// points evaluated along the way are not used.
int st_GetAngleAtIntersection(const double adTol[3], NW_CURVE* pzCurve1, NW_CURVE* pzCurve2,
                              const AX_CURVE_INTERSECTION_POINT* pzPnt, double* pdAngle)
{
    return KXU_GUARD_RC("st_GetAngleAtIntersection", RC_FAILED, [&] {
        AX_CHECK(pzPnt != 0 && pdAngle != 0);
        double adP[3], adD1[3], adD2[3];
        if (ax_gtptvc(adTol, 1, pzPnt->dParam1, pzCurve1, adP, adD1, nullptr) != 0 ||
            ax_gtptvc(adTol, 1, pzPnt->dParam2, pzCurve2, adP, adD2, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        *pdAngle = hxVecAng(adTol[1], adD1, adD2) * DEGREES_PER_RADIAN;
        return 0;
    });
}

// Each edge offers one point at most, and st_Better chooses between the edges by the parameter on
// pzCurve. If no point is accepted, both indices are -1 while the point and the angle stay as the
// caller left them.
int st_CheckIntersectNbcAndEdgeSeq(const double adTol[3], double dIntTol, double dAccept, NW_CURVE* pzCurve,
                                   const std::vector<KtpEdgeSequence>& vzEdgeSeq, int iSelect, int* piIntSeq,
                                   int* piIntEdge, AX_CURVE_INTERSECTION_POINT* pzPntInt, double* pdAngle)
{
    static const char* const NAME = "st_CheckIntersectNbcAndEdgeSeq";
    return KXU_GUARD_RC(NAME, RC_FAILED, [&] {
        AX_CHECK(piIntSeq);
        AX_CHECK(piIntEdge);
        AX_CHECK(pzPntInt);
        *piIntSeq = -1;
        *piIntEdge = -1;
        // Within one edge, the first mode takes the accepted point with the lowest parameter and
        // the other modes the one with the highest.
        const bool bDescending = iSelect != ST_INT_SELECT_FIRST;
        bool bChosen = false;
        for (size_t i = 0; i < vzEdgeSeq.size(); ++i) {
            const KtpEdgeSequence& zSeq = vzEdgeSeq[i];
            for (int j = 0; j < zSeq.CountEdge(); ++j) {
                // The edge's own curve is used, so its direction in the sequence has no influence
                // on the point or the angle.
                NW_CURVE* pzEdgeCurve = exface::EdgeCurve(zSeq.GetDirectedEdge(j).GetEdge());
                AX_CURVE_INTERSECTION_POINT z{};
                bool bAccepted = false;
                if (st_CalculateIntersectionPointBetween2Nbc(adTol, dIntTol, dAccept, pzCurve, pzEdgeCurve,
                                                             bDescending, &z, &bAccepted) != 0)
                    AX_RAISE("st_CalculateIntersectionPointBetween2Nbc");
                // bChosen is tested before st_Better because *pzPntInt holds no result until the
                // first point is accepted.
                if (!bAccepted || (bChosen && !st_Better(iSelect, z.dParam1, pzPntInt->dParam1)))
                    continue;
                bChosen = true;
                *pzPntInt = z;
                *piIntSeq = static_cast<int>(i);
                *piIntEdge = j;
                // Worked out anew for each replacement, so that the angle belongs to the point
                // returned. A failure here does not lose the point.
                if (pdAngle != nullptr && st_GetAngleAtIntersection(adTol, pzCurve, pzEdgeCurve, &z, pdAngle) != 0) {
                    ax_Warn(NAME, 0, "st_GetAngleAtIntersection");
                    *pdAngle = 90.0;
                }
            }
        }
        return 0;
    });
}

// The larger of the base tolerance and the greatest gap between curve and face surface: a gap of
// 0.3 over a base of 0.1 gives 0.3, over a base of 0.5 it gives 0.5.
int st_CalcIntTolFromFaceAndCurve(const double adTol[3], double dBaseTol, AX_ELEMENT* pzFace, NW_CURVE* pzCurve,
                                  AX_ELEMENT* pzVertex, double* pdTolInt)
{
    return KXU_GUARD_RC("st_CalcIntTolFromFaceAndCurve", RC_FAILED, [&] {
        AX_CHECK(pdTolInt != 0);
        double adUv[2] = {0.0, 0.0};
        const double* pdStart = nullptr;
        // The vertex only supplies surface parameters to start the gap check from; its own gap is
        // dropped. Without a vertex the check gets no start.
        if (pzVertex != nullptr) {
            double dGap = 0.0;
            if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
                AX_RAISE("ax_GetVertexSurfGap2");
            pdStart = adUv;
        }
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double dGap = 0.0, adEndUv[2] = {0.0, 0.0};
        if (gm_CheckCurveSurfMaxGap2(adTol, adTol[2], pzCurve, pzSurface, pdStart, &dGap, adEndUv) != 0)
            AX_RAISE("gm_CheckCurveSurfMaxGap2");
        *pdTolInt = dGap > dBaseTol ? dGap : dBaseTol;
        return 0;
    });
}

// The template supplies what the skeleton copies carry over, while curve and end vertices come
// from the arguments. *ppzEdge is written only on success, and a failure deletes what was made so
// far.
int st_CreateNewEdge(AX_ELEMENT* pzTemplateEdge, NW_CURVE* pzCurve, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd, bool bMark,
                     int32_t iMarkValue, AX_ELEMENT** ppzEdge)
{
    static const char* const NAME = "st_CreateNewEdge";
    return KXU_GUARD_RC(NAME, RC_FAILED, [&] {
        AX_CHECK(ppzEdge != 0);
        AX_ELEMENT* pzTemplateCurve = nullptr;
        if (ax_GetEdgeCurve(pzTemplateEdge, &pzTemplateCurve) != 0 || pzTemplateCurve == nullptr)
            AX_RAISE("ax_GetEdgeCurve");
        AX_ELEMENT* pzNewCurve = nullptr;
        if (ax_CopyCurveSkeleton(pzTemplateCurve, 0, pzCurve, &pzNewCurve) != 0 || pzNewCurve == nullptr)
            AX_RAISE("ax_CopyCurveSkeleton");
        AX_ELEMENT* pzEdge = nullptr;
        // Until an edge holds it, the new curve has to be deleted by itself.
        if (ax_CopyEdgeSkeleton(pzTemplateEdge, pzNewCurve, &pzEdge) != 0 || pzEdge == nullptr) {
            if (ax_delcrv(&pzNewCurve) != 0)
                ax_Warn(NAME, 0, "ax_delcrv");
            AX_RAISE("ax_CopyEdgeSkeleton");
        }
        // From here a failure takes the new edge away again.
        const char* acFailed = nullptr;
        // Marking is tried only once the vertices are attached. The name of the failed call is
        // kept so that both failures share one cleanup before the raise.
        if (ax_AttachVertexToEdge(pzEdge, pzStart, pzEnd) != 0)
            acFailed = "ax_AttachVertexToEdge";
        else if (bMark && sp_MarkFilletWorkEdge(pzEdge, iMarkValue) != 0)
            acFailed = "sp_MarkFilletWorkEdge";
        if (acFailed != nullptr) {
            if (ax_deledg(&pzEdge) != 0)
                ax_Warn(NAME, 0, "ax_deledg");
            AX_RAISE(acFailed);
        }
        *ppzEdge = pzEdge;
        return 0;
    });
}

} // namespace vuq
