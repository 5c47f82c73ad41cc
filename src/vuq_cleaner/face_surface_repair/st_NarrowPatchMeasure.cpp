/*
 * Measures the spans between neighbouring knots of a NURBS surface or curve, finds those narrower
 * than a width x, and groups them into areas whose knot lines can be moved apart. Span i lies
 * between knots i and i + 1, and that index links the narrow lists, the width maps and the areas.
 * The measuring functions fill a list, a map or both; st_MergeNarrowPatchAreaToMove then joins
 * listed spans into runs and grows them by the widths in the map. The growing steps need a map
 * with an entry for every span from 0 to the last.
 */
#include "vuq_cleaner/face_surface_repair/st_NarrowPatchMeasure.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/routines/evaluation/ax_CheckOneSegCurveLengthIsSmall.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/query/surface/mkCheckNarrowPatch.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_eval.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

// The lambda is passed through __VA_ARGS__ because the preprocessor splits macro arguments at
// commas outside parentheses, and a body with a declaration such as "int nU = 0, nV = 0;" would
// otherwise count as several arguments. ST_NARROW_RC_FAILED is the result code handed to the guard
// for a body that fails.
#define ST_GUARD(name, ...) KXU_GUARD_RC((name), static_cast<int>(ST_NARROW_RC_FAILED), __VA_ARGS__)

ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// The condition is written as a negated range test so that a NaN, for which both comparisons are
// false, is rejected as well. The ends 0 and 1 are accepted.
void st_CheckParameter(double dParam)
{
    if (!((0 <= dParam) && (dParam <= 1)))
        KXU_THROW("(0 <= dParam) && (dParam <= 1)");
}

void st_CheckMoveDirection(int nCenterMovDir)
{
    if (!((nCenterMovDir == -1) || (nCenterMovDir == 1)))
        KXU_THROW("( nCenterMovDir == -1 ) || ( nCenterMovDir == 1 )");
}

// A missing span throws instead of counting as width 0 or as wide enough, so a gap in the map
// stops the range search rather than bending its result.
const StPatchWidth& st_Width(const StPatchWidthMap& mapPatchWidth, int32_t iSpan)
{
    const StPatchWidthMap::const_iterator it = mapPatchWidth.find(iSpan);
    if (!(it != mapPatchWidth.end()))
        KXU_THROW("it != mapPatchWidth.end()");
    return it->second;
}

// Tells how much width the span lacks to reach x. With x = 10, a span of width 4 gives 6, while
// widths of 10 or more give 0, so wide spans never offset narrow ones in a sum.
double st_Deficit(double x, const StPatchWidthMap& mapPatchWidth, int32_t iSpan)
{
    const double w = st_Width(mapPatchWidth, iSpan).dWidth;
    return w < x ? x - w : 0.0;
}

// Both ends are included. If iFrom is greater than iTo the loop does not run and the sum is 0,
// which st_GetMinimumKnotToMove relies on when the range starts at the center and the center span
// is left out.
double st_DeficitOver(double x, const StPatchWidthMap& mapPatchWidth, int32_t iFrom, int32_t iTo)
{
    double d = 0.0;
    for (int32_t i = iFrom; i <= iTo; ++i)
        d += st_Deficit(x, mapPatchWidth, i);
    return d;
}

// Takes the largest key, not the number of entries, so the two agree only when the keys run from 0
// without gaps.
int32_t st_LastSpan(const StPatchWidthMap& mapPatchWidth)
{
    if (!(!mapPatchWidth.empty()))
        KXU_THROW("it != mapPatchWidth.end()");
    return mapPatchWidth.rbegin()->first;
}

double st_Distance(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

}  // namespace

// Callers get the opposite direction as 1 - eUV, which works only because the two accepted values
// are 0 and 1. This check throws, and callers run it before that subtraction.
void st_CheckNarrowDirection(int eUV)
{
    if (!((eUV == NF_U) || (eUV == NF_V)))
        KXU_THROW("(eUV == NF_U) || (eUV == NF_V)");
}

// Raises when there are fewer than two knots. Callers depend on this: they compute size() - 1 as
// an unsigned span count, which is therefore at least 1. The knots are copied into a vector, so
// the result does not depend on the local block.
std::vector<double> st_GetNarrowKnots(const double adTol[3], const NF_SURFACE* pzNbf, int eUV)
{
    int n = 0;
    KutAxBlock<double> zKnot;
    if (gm_GetNbfKnots(adTol[1], pzNbf, eUV, &n, zKnot.Out()) != 0 || zKnot.Get() == nullptr || n < 2)
        AX_RAISE("gm_GetNbfKnots");
    return std::vector<double>(zKnot.Get(), zKnot.Get() + n);
}

// Holds eUV fixed at dParam and returns the curve running in the other direction. Callers that
// want a curve along eUV therefore pass 1 - eUV with a knot of that other direction. The range
// check means those knots must lie in 0 to 1, or the call fails.
int st_GetIsoCurve(const NF_SURFACE* pzNbf, int eUV, double dParam, NW_CURVE** ppzNbcIso)
{
    return ST_GUARD("st_GetIsoCurve", [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(ppzNbcIso != 0);
        st_CheckNarrowDirection(eUV);
        st_CheckParameter(dParam);
        // The curve along which eUV stays t runs in the other direction.
        return eUV == NF_U ? nfVisoCv(pzNbf, dParam, ppzNbcIso) : nfUisoCv(pzNbf, dParam, ppzNbcIso);
    });
}

// Measures each span of a curve as the straight chord between its end points, so a strongly bent
// segment counts as shorter than its arc. Width and length are stored equal, and -1 says that no
// knot line is recorded.
int st_CheckShortSegment(const double adTol[3], double x, const NW_CURVE* pzNbc, int* pnNarrowPatch,
                         StNarrowList& lstNarrow, StPatchWidthMap& mapWidth)
{
    return ST_GUARD("st_CheckShortSegment", [&] {
        KXU_ASSERT(pzNbc != 0);
        KXU_ASSERT(pnNarrowPatch != 0);
        int n = 0;
        KutAxBlock<double> zKnot;
        if (gm_GetNbcKnots(adTol[1], pzNbc, &n, zKnot.Out()) != 0 || zKnot.Get() == nullptr)
            AX_RAISE("gm_GetNbcKnots");
        const ZB_TOL zTol = st_ZbTol(adTol);
        std::vector<double> vPoint(3 * static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            if (nwGtPtVc(&zTol, 0, zKnot[i], pzNbc, &vPoint[3 * i], nullptr, nullptr) != 0)
                AX_RAISE("nwGtPtVc");
        int nNarrow = 0;
        for (int i = 1; i < n; ++i) {
            const double L = st_Distance(&vPoint[3 * i], &vPoint[3 * (i - 1)]);
            // emplace leaves an existing entry for the same span in place, so the map should come
            // in empty if it is to hold these measurements. The list is appended to as well,
            // whereas the count covers this call alone.
            mapWidth.emplace(i - 1, StPatchWidth{L, L, -1});
            // The comparison is strict: a span whose chord is exactly x is not narrow.
            if (x > L) {
                ++nNarrow;
                lstNarrow.push_back(i - 1);
            }
        }
        *pnNarrowPatch = nNarrow;
        return 0;
    });
}

// Walks along the curve where eUV equals dParam and measures the spans of the other direction. The
// chord between neighbouring knot points is reduced to its part perpendicular to the knot line,
// because a slanted chord overstates how far apart the lines are.
int st_CheckShortSegmentOnIsoCurve(const double adTol[3], double x, int eUV, double dParam, const NF_SURFACE* pzNbf,
                                   int* pnNarrowPatch, StNarrowList& lstNarrow, StPatchWidthMap& mapWidth)
{
    return ST_GUARD("st_CheckShortSegmentOnIsoCurve", [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(pnNarrowPatch != 0);
        st_CheckNarrowDirection(eUV);
        st_CheckParameter(dParam);
        const std::vector<double> s = st_GetNarrowKnots(adTol, pzNbf, 1 - eUV);
        const ZB_TOL zTol = st_ZbTol(adTol);
        const size_t m = s.size();
        std::vector<double> vPoint(3 * m), vDeriv(3 * m);
        for (size_t j = 0; j < m; ++j) {
            const double u = eUV == NF_U ? dParam : s[j];
            const double v = eUV == NF_U ? s[j] : dParam;
            double adDu[3], adDv[3];
            if (nfGtPtVc(&zTol, 3, u, v, pzNbf, &vPoint[3 * j], adDu, adDv) != 0)
                AX_RAISE("nfGtPtVc");
            // The derivative in eUV is the tangent of the knot line through this point, since that
            // line runs along eUV. The derivative in the other direction would follow the measured
            // curve itself.
            const double* ad = eUV == NF_U ? adDu : adDv;
            std::copy(ad, ad + 3, &vDeriv[3 * j]);
        }
        int nNarrow = 0;
        for (size_t j = 1; j < m; ++j) {
            const double c[3] = {vPoint[3 * j] - vPoint[3 * (j - 1)], vPoint[3 * j + 1] - vPoint[3 * (j - 1) + 1],
                                 vPoint[3 * j + 2] - vPoint[3 * (j - 1) + 2]};
            const double L = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            // A vector too short for a direction contributes none: the whole
            // chord counts as width.
            double adC[3] = {0.0, 0.0, 0.0}, adD[3] = {0.0, 0.0, 0.0};
            hxVecNrm(adTol[1], c, adC);
            hxVecNrm(adTol[1], &vDeriv[3 * j], adD);
            // The dot product of the unit vectors is the cosine of the angle between the chord and
            // the knot line at the span's upper knot. A chord of 5 with cosine 0.6 gives the sine
            // 0.8 and a width of 4, so with x = 4.5 the span is narrow although its chord is not.
            const double f = hxVecDot(adC, adD);
            // Rounding can push the squared cosine slightly above 1 for parallel vectors; the test
            // then yields 0 and keeps a negative number out of the square root.
            const double g = f * f <= 1.0 ? std::sqrt(1.0 - f * f) : 0.0;
            const int32_t iSpan = static_cast<int32_t>(j - 1);
            mapWidth.emplace(iSpan, StPatchWidth{L * g, L, -1});
            if (x > L * g) {
                ++nNarrow;
                lstNarrow.push_back(iSpan);
            }
        }
        *pnNarrowPatch = nNarrow;
        return 0;
    });
}

// Reports a span of eUV only if its segment is small on every knot line of the other direction.
// This is stricter than st_CreateMinPatchWidthMap, where the shortest chord alone sets the width.
int st_CheckTotallyNarrowPatchIn1Dir(const double adTol[3], double x, int eUV, const NF_SURFACE* pzNbf,
                                     int* pnNarrowPatch, StNarrowList& lstNarrow)
{
    return ST_GUARD("st_CheckTotallyNarrowPatchIn1Dir", [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(pnNarrowPatch != 0);
        st_CheckNarrowDirection(eUV);
        const std::vector<double> t = st_GetNarrowKnots(adTol, pzNbf, eUV);
        const std::vector<double> s = st_GetNarrowKnots(adTol, pzNbf, 1 - eUV);
        int k = 0;
        if (ac_GetNbfOrder(pzNbf, eUV, &k) != 0)
            AX_RAISE("ac_GetNbfOrder");
        const size_t nSpan = t.size() - 1;
        // Each span starts as narrow and can only lose the flag. One knot line with a long segment
        // settles it, and later lines skip that span's length check.
        std::vector<char> vFlag(nSpan, 1);
        for (double sj : s) {
            grh::CurveHolder zIso;
            if (st_GetIsoCurve(pzNbf, 1 - eUV, sj, &zIso.p) != 0 || zIso.p == nullptr)
                AX_RAISE("st_GetIsoCurve");
            for (size_t i = 0; i < nSpan; ++i) {
                if (!vFlag[i])
                    continue;
                int bSmall = 0;
                double dLength = 0.0;
                if (ax_CheckOneSegCurveLengthIsSmall(adTol, x, zIso.p, t[i], t[i + 1], k, &bSmall, &dLength) != 0)
                    AX_RAISE("ax_CheckOneSegCurveLengthIsSmall");
                vFlag[i] = bSmall ? 1 : 0;
            }
        }
        int nNarrow = 0;
        for (size_t i = 0; i < nSpan; ++i)
            if (vFlag[i]) {
                ++nNarrow;
                lstNarrow.push_back(static_cast<int32_t>(i));
            }
        *pnNarrowPatch = nNarrow;
        return 0;
    });
}

int st_CreateMinPatchWidthMap(const double adTol[3], int eUV, const NF_SURFACE* pzNbf, StPatchWidthMap& mapWidth)
{
    return ST_GUARD("st_CreateMinPatchWidthMap", [&] {
        KXU_ASSERT(pzNbf != 0);
        st_CheckNarrowDirection(eUV);
        const std::vector<double> t = st_GetNarrowKnots(adTol, pzNbf, eUV);
        const std::vector<double> s = st_GetNarrowKnots(adTol, pzNbf, 1 - eUV);
        const size_t nSpan = t.size() - 1;
        // The -1 in iKnot marks a span not yet measured, so the first line is taken whatever its
        // chord; the initial width 0 would otherwise beat every distance.
        std::vector<StPatchWidth> vMin(nSpan, StPatchWidth{0.0, 0.0, -1});
        std::vector<double> vPoint(3 * t.size());
        for (size_t j = 0; j < s.size(); ++j) {
            grh::CurveHolder zIso;
            if (st_GetIsoCurve(pzNbf, 1 - eUV, s[j], &zIso.p) != 0 || zIso.p == nullptr)
                AX_RAISE("st_GetIsoCurve");
            for (size_t i = 0; i < t.size(); ++i)
                if (ax_gtptvc(adTol, 0, t[i], zIso.p, &vPoint[3 * i], nullptr, nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
            for (size_t i = 0; i < nSpan; ++i) {
                const double d = st_Distance(&vPoint[3 * (i + 1)], &vPoint[3 * i]);
                // Ties keep the first knot line.
                if (vMin[i].iKnot < 0 || d < vMin[i].dWidth)
                    vMin[i] = StPatchWidth{d, d, static_cast<int32_t>(j)};
            }
        }
        for (size_t i = 0; i < nSpan; ++i)
            mapWidth.emplace(static_cast<int32_t>(i), vMin[i]);
        return 0;
    });
}

// Works without the guard: failures go through ax_Fail with a separate code for each step. The
// curves are also requested directly, so a and b do not pass the 0 to 1 check of st_GetIsoCurve.
int st_CheckDistBetweenIsoCurves(const double adTol[3], double x, const NF_SURFACE* pzNbf, int eUV, double a,
                                 double b, int* pbNarrow)
{
    static const char* const acName = "st_CheckDistBetweenIsoCurves";
    if (pbNarrow == nullptr || pzNbf == nullptr || adTol == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbNarrow = 0;
    // A span of eUV is bounded by the curves on which eUV is constant.
    auto Iso = [&](double t, NW_CURVE** pp) {
        return eUV == NF_U ? nfVisoCv(pzNbf, t, pp) : nfUisoCv(pzNbf, t, pp);
    };
    grh::CurveHolder zA, zB;
    if (Iso(a, &zA.p) != 0 || zA.p == nullptr)
        return ax_Fail(acName, 11, "nfUisoCv / nfVisoCv");
    if (Iso(b, &zB.p) != 0 || zB.p == nullptr)
        return ax_Fail(acName, 12, "nfUisoCv / nfVisoCv");
    // The largest distance decides: the strip is narrow only where the two
    // curves stay within x all along, and the search may stop at the first
    // sample farther than x.
    double d = 1.0;
    if (gm_CalcDistBetweenTwoNbc3(adTol, x, 1, zA.p, zB.p, GM_DIST_MAXIMUM, &d, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 21, "gm_CalcDistBetweenTwoNbc3");
    *pbNarrow = x > d ? 1 : 0;
    return 0;
}

// Returns 0 for a span that is already at least x wide and throws when the span is not in the map.
// The slant matters only for maps from st_CheckShortSegmentOnIsoCurve; the other two measuring
// functions store equal width and length, which gives a factor of 1.
double st_GetDistanceToMove(const double adTol[3], double x, const StPatchWidthMap& mapMinimumPatchWidth,
                            int32_t iSpan)
{
    const StPatchWidthMap::const_iterator it = mapMinimumPatchWidth.find(iSpan);
    if (!(it != mapMinimumPatchWidth.end()))
        KXU_THROW("it != mapMinimumPatchWidth.end()");
    const double w = it->second.dWidth;
    if (!(x > w))
        return 0.0;
    // A chord slanted to the knot lines is longer than the width: the move,
    // measured along it, grows with the slant, at most twice.
    const double dFactor = w <= adTol[1] ? 1.0 : std::min(it->second.dLength / w, 2.0);
    return (x - w) * dFactor;
}

int st_GetMinimumKnotToMove(double x, int nCenterMovDir, const StPatchWidthMap& mapPatchWidth, int32_t iCenter,
                            int32_t* piStart)
{
    return ST_GUARD("st_GetMinimumKnotToMove", [&] {
        KXU_ASSERT(piStart != 0);
        KXU_ASSERT(*piStart <= iCenter);
        st_CheckMoveDirection(nCenterMovDir);
        // The center span's deficit belongs to exactly one side: to the lower sum for direction -1
        // and to the upper sum for 1. st_GetMaximumKnotToMove makes the matching choice, so both
        // must change together.
        const int32_t iLast = nCenterMovDir == -1 ? iCenter : iCenter - 1;
        while (*piStart > 0) {
            const double dSum = st_DeficitOver(x, mapPatchWidth, *piStart, iLast);
            // The search stops at the first neighbour wider than x plus twice the summed deficit.
            // With x = 10 and a deficit of 6 the limit is 22: a neighbour of 25 stays outside, one
            // of 20 joins. The sum is recomputed on each pass because a joined span may be narrow
            // itself.
            if (st_Width(mapPatchWidth, *piStart - 1).dWidth > 2 * dSum + x)
                break;
            --*piStart;
        }
        return 0;
    });
}

int st_GetMaximumKnotToMove(double x, int nCenterMovDir, const StPatchWidthMap& mapPatchWidth, int32_t iCenter,
                            int32_t* piEnd)
{
    return ST_GUARD("st_GetMaximumKnotToMove", [&] {
        KXU_ASSERT(piEnd != 0);
        KXU_ASSERT(iCenter <= *piEnd);
        st_CheckMoveDirection(nCenterMovDir);
        const int32_t iLastSpan = st_LastSpan(mapPatchWidth);
        if (*piEnd == iLastSpan || *piEnd == iCenter)
            return 0;
        const int32_t iFirst = nCenterMovDir == -1 ? iCenter + 1 : iCenter;
        while (*piEnd < iLastSpan) {
            const double dSum = st_DeficitOver(x, mapPatchWidth, iFirst, *piEnd);
            if (st_Width(mapPatchWidth, *piEnd + 1).dWidth > 2 * dSum + x)
                break;
            ++*piEnd;
        }
        return 0;
    });
}

int st_GetNarrowRangeAroundCenter(double x, int nCenterMovDir, const StPatchWidthMap& mapPatchWidth, int32_t iCenter,
                                  int32_t* piStart, int32_t* piEnd)
{
    return ST_GUARD("st_GetNarrowRangeAroundCenter", [&] {
        KXU_ASSERT(piStart != 0);
        KXU_ASSERT(piEnd != 0);
        KXU_ASSERT((*piStart <= iCenter) && (iCenter <= *piEnd));
        st_CheckMoveDirection(nCenterMovDir);
        // The search runs on copies, so the caller's range changes only after both sides have
        // succeeded.
        int32_t iStart = *piStart, iEnd = *piEnd;
        if (st_GetMinimumKnotToMove(x, nCenterMovDir, mapPatchWidth, iCenter, &iStart) != 0)
            AX_RAISE("st_GetMinimumKnotToMove");
        if (st_GetMaximumKnotToMove(x, nCenterMovDir, mapPatchWidth, iCenter, &iEnd) != 0)
            AX_RAISE("st_GetMaximumKnotToMove");
        *piStart = iStart;
        *piEnd = iEnd;
        return 0;
    });
}

// Grows every area around its center, then joins areas that meet and starts again with the joined
// list, until a pass joins nothing. An empty list returns before mapCenter is cleared, so the map
// keeps its earlier content in that case.
int st_ExtendNarrowPatchAreaToMove(double x, int iSurfaceMode, const StPatchWidthMap& mapPatchWidth,
                                   StNarrowAreaList& lstArea, StNarrowCenterMap& mapCenter)
{
    return ST_GUARD("st_ExtendNarrowPatchAreaToMove", [&] {
        if (lstArea.empty())
            return 0;
        mapCenter.clear();
        const int32_t iLast = st_LastSpan(mapPatchWidth);
        auto Grow = [&](int nDir, int32_t iCenter, StNarrowArea& zArea) {
            if (st_GetNarrowRangeAroundCenter(x, nDir, mapPatchWidth, iCenter, &zArea.first, &zArea.second) != 0)
                AX_RAISE("st_GetNarrowRangeAroundCenter");
        };
        // Every pass that merges removes an area, so the passes end.
        for (;;) {
            StNarrowAreaList lstNarrowPatchAreaWrk;
            for (StNarrowArea zArea : lstArea) {
                int32_t iCenter = (zArea.first + zArea.second) / 2;
                int nDir = ST_CENTER_MOVE_AGAINST;
                if (iSurfaceMode == ST_AREA_SURFACE_MODE) {
                    // The last span cannot move its end line: its neighbour
                    // below becomes the center.
                    if (zArea.first > 0 && iCenter == iLast) {
                        // The midpoint rounds down, so it can equal the last span only when the
                        // area is that single span. With a last span of 6, area 6 to 6 becomes 5
                        // to 6 with center 5.
                        iCenter = iLast - 1;
                        zArea.first -= 1;
                    }
                } else if (zArea.first == 0) {
                    iCenter = 0;
                    nDir = ST_CENTER_MOVE_FORWARD;
                } else if (zArea.second == iLast) {
                    iCenter = iLast;
                }
                Grow(nDir, iCenter, zArea);
                // The first growth may have reached an edge of the surface. The center then moves
                // to that edge, which changes how the deficits are split between the sides, so the
                // range is grown once more.
                if (iSurfaceMode != ST_AREA_SURFACE_MODE) {
                    if (zArea.first == 0 && iCenter != 0) {
                        iCenter = 0;
                        nDir = ST_CENTER_MOVE_FORWARD;
                    } else if (zArea.second == iLast) {
                        iCenter = iLast;
                    }
                    Grow(nDir, iCenter, zArea);
                }
                lstNarrowPatchAreaWrk.push_back(zArea);
                // The grown area is the key, so the entry has to be written after the last growth;
                // an earlier one would not match any area in the result.
                mapCenter[zArea] = iCenter;
            }
            if (lstNarrowPatchAreaWrk.empty())
                KXU_THROW("lstNarrowPatchAreaWrk.empty()");
            StNarrowAreaList lstMerged;
            bool bMerged = false;
            StNarrowArea zCurrent = lstNarrowPatchAreaWrk.front();
            for (size_t i = 1; i < lstNarrowPatchAreaWrk.size(); ++i) {
                const StNarrowArea& zNext = lstNarrowPatchAreaWrk[i];
                // Areas are joined when they overlap or directly touch. Areas 2 to 4 and 5 to 7
                // become 2 to 7, while 2 to 4 and 6 to 7 stay apart because span 5 lies between
                // them.
                if (zCurrent.second + 1 < zNext.first) {
                    lstMerged.push_back(zCurrent);
                    zCurrent = zNext;
                } else {
                    zCurrent.second = zNext.second;
                    bMerged = true;
                }
            }
            lstMerged.push_back(zCurrent);
            lstArea = lstMerged;
            if (!bMerged)
                return 0;
            // The stored centers belong to areas from before the join, so they are dropped and
            // computed again in the next pass.
            mapCenter.clear();
        }
    });
}

// Expects lstNarrow in ascending order, as the measuring functions append it in one call: a run
// continues only while the next index is exactly one higher. Indices 1, 2, 5 give the runs 1 to 2
// and 5 to 5. With an empty list, lstArea and mapCenter stay as they were.
int st_MergeNarrowPatchAreaToMove(double x, int iSurfaceMode, const StNarrowList& lstNarrow,
                                  const StPatchWidthMap& mapPatchWidth, StNarrowAreaList& lstArea,
                                  StNarrowCenterMap& mapCenter)
{
    return ST_GUARD("st_MergeNarrowPatchAreaToMove", [&] {
        if (lstNarrow.empty())
            return 0;
        StNarrowAreaList lstRun;
        StNarrowArea zRun{lstNarrow.front(), lstNarrow.front()};
        for (size_t i = 1; i < lstNarrow.size(); ++i) {
            if (lstNarrow[i] - zRun.second == 1) {
                zRun.second = lstNarrow[i];
            } else {
                lstRun.push_back(zRun);
                zRun = StNarrowArea{lstNarrow[i], lstNarrow[i]};
            }
        }
        lstRun.push_back(zRun);
        if (st_ExtendNarrowPatchAreaToMove(x, iSurfaceMode, mapPatchWidth, lstRun, mapCenter) != 0)
            AX_RAISE("st_ExtendNarrowPatchAreaToMove");
        // lstArea is replaced only after the extension has succeeded, whereas mapCenter is passed
        // straight through and may already have changed when the call fails.
        lstArea = lstRun;
        return 0;
    });
}

// Tests whether the surface is made of Bezier pieces in both directions, judging by knot
// multiplicities and control point counts. The orders and counts come from the caller and must
// belong to this surface.
int st_IsBezierSurf(const double adTol[3], const NF_SURFACE* pzNbf, int iUOrder, int iVOrder, int nUCpnt, int nVCpnt,
                    int* pbIsBezier)
{
    return ST_GUARD("st_IsBezierSurf", [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(pbIsBezier != 0);
        *pbIsBezier = 0;
        auto IsBezierIn = [&](int eUV, int iOrder, int nCpnt) {
            int n = 0;
            KutAxBlock<double> zKnot;
            KutAxBlock<int> zMult;
            if (gm_GetNbfKnots2(adTol[1], pzNbf, eUV, &n, zKnot.Out(), zMult.Out()) != 0 || zMult.Get() == nullptr)
                AX_RAISE("gm_GetNbfKnots2");
            // Only interior knots are tested; the first and last are skipped. With two distinct
            // knots there is nothing to test, and the count below alone decides.
            for (int i = 1; i + 1 < n; ++i)
                if (zMult[i] != iOrder - 1)
                    return false;
            // Neighbouring pieces share one control point. Order 4 with three distinct knots means
            // two pieces and 2 * 3 + 1 = 7 points; a single piece needs 4.
            return nCpnt == (n - 1) * (iOrder - 1) + 1;
        };
        if (IsBezierIn(NF_U, iUOrder, nUCpnt) && IsBezierIn(NF_V, iVOrder, nVCpnt))
            *pbIsBezier = 1;
        return 0;
    });
}

// Accepts a surface only if the narrow patch check counts none in either direction. The flag is
// set to 1 before the check runs, so it has a meaning only when the function returns 0.
int st_ValidateReplacingSurf(const double adTol[3], double x, const NF_SURFACE* pzNbf, int* pbGood)
{
    return ST_GUARD("st_ValidateReplacingSurf", [&] {
        KXU_ASSERT(pbGood != 0);
        *pbGood = 1;
        // The width limit x takes the third tolerance slot for this check, in a local copy that
        // leaves the caller's tolerances unchanged.
        const double adCheck[3] = {adTol[0], adTol[1], x};
        int nU = 0, nV = 0;
        if (mkCheckNarrowPatch3(adCheck, pzNbf, MK_NARROW_MINIMUM, 1, 1, &nU, nullptr, nullptr, &nV, nullptr,
                                nullptr) != 0)
            AX_RAISE("mkCheckNarrowPatch3");
        if (nU != 0 || nV != 0)
            *pbGood = 0;
        return 0;
    });
}
