/*
 * Widens narrow knot spans of a NURBS surface by shifting control points on a working copy, which
 * reaches the caller only at the end. One path, from st_MoveCpntTotallyAtNarrowPatch, merges
 * narrow spans into areas and moves whole knot lines apart around each area's centre. The other,
 * from st_MoveCpntPartiallyAtNarrowPatch, measures the spans along two opposite sides and moves
 * control-point rows by an amount that fades towards the far side. Both take u before v, share
 * st_PlanNarrowAreaMove and st_SumToMove, and start each later pass from the working surface the
 * earlier ones left.
 */
#include "vuq_cleaner/face_surface_repair/st_NarrowPatchAreaMove.h"

#include "vuq_cleaner/face_surface_repair/st_NarrowPatchKnotMove.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/ftExtSrf.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <vector>

namespace {

// Variadic because commas inside the lambda's braces would otherwise split it into several macro
// arguments. An exception in the body becomes ST_NARROW_RC_FAILED.
#define ST_GUARD(name, ...) KXU_GUARD_RC((name), static_cast<int>(ST_NARROW_RC_FAILED), __VA_ARGS__)

// Bisection tolerances of the moves, as parts of x.
constexpr double kKnotLineLengthTol = 0.05;
// With x = 0.2 a knot-line move is given the tolerance 0.01 and a row move 0.02.
constexpr double kRowLengthTol = 0.1;

// Both ends are included, and a range with iFrom above iTo gives 0.
double st_SumToMove(const double adTol[3], double x, const StPatchWidthMap& map, int32_t iFrom, int32_t iTo)
{
    double d = 0.0;
    for (int32_t q = iFrom; q <= iTo; ++q)
        d += st_GetDistanceToMove(adTol, x, map, q);
    return d;
}

// The working surface takes a result in place of what it held.
void st_Replace(grh::SurfaceHolder& zWork, NF_SURFACE* pzNew)
{
    // The old surface is freed first, so pzNew must be a different one and must already be
    // released by its former holder, or it would be freed twice.
    nfFreNbf(&zWork.p);
    zWork.p = pzNew;
}

NF_SURFACE* st_Copy(const NF_SURFACE* pzNbf)
{
    NF_SURFACE* pz = nullptr;
    // A null copy reported as success also raises, so callers can use the result without a check.
    // They own it.
    if (nfCpyNbf(pzNbf, &pz) != 0 || pz == nullptr)
        AX_RAISE("nfCpyNbf");
    return pz;
}

}  // namespace

// Splits an area at its centre into a lower part, moved against the direction, and an upper part,
// moved forward. Area 2 to 5 with centre 3 gives 2 to 3 and 4 to 5. An area without an entry in
// the centre map raises.
StNarrowAreaPlan st_PlanNarrowAreaMove(const StNarrowArea& zArea, const StNarrowCenterMap& mapCenter)
{
    const StNarrowCenterMap::const_iterator itCenter = mapCenter.find(zArea);
    if (!(itCenter != mapCenter.end()))
        KXU_THROW("itCenter != mapCenter.end()");
    const int32_t c = itCenter->second;
    // The lower loops skip span 0, so with centre 0 it would not be moved at all. Here the lower
    // part becomes 0 to -1, which is empty, and span 0 goes to the upper part.
    if (zArea.first == 0 && c == 0)
        return StNarrowAreaPlan{zArea.first, c - 1, c, zArea.second};
    return StNarrowAreaPlan{zArea.first, c, c + 1, zArea.second};
}

int st_MoveCpntAtNarrowPatch(const double adTol[3], double x, int eUV, const StPatchWidthMap& mapMinimumPatchWidth,
                             const StNarrowAreaList& lstArea, const StNarrowCenterMap& mapCenter,
                             const NF_SURFACE* pzNbf, NF_SURFACE** ppzNbfNew)
{
    return ST_GUARD("st_MoveCpntAtNarrowPatch", [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(ppzNbfNew != 0);
        st_CheckNarrowDirection(eUV);
        // The count n belongs to the direction being widened, while s holds the knots of the other
        // one, from which LineOf picks the line to measure on.
        const int32_t n = static_cast<int32_t>(st_GetNarrowKnots(adTol, pzNbf, eUV).size());
        const std::vector<double> s = st_GetNarrowKnots(adTol, pzNbf, 1 - eUV);
        grh::SurfaceHolder zWork;
        zWork.p = st_Copy(pzNbf);
        // The knot line of the other direction where the span is thinnest.
        auto LineOf = [&](int32_t i) {
            // A span without a width entry, or with a knot index outside s, raises before s is
            // indexed.
            const StPatchWidthMap::const_iterator it = mapMinimumPatchWidth.find(i);
            if (!(it != mapMinimumPatchWidth.end()) || it->second.iKnot < 0 ||
                it->second.iKnot >= static_cast<int32_t>(s.size()))
                KXU_THROW("it != mapMinimumPatchWidth.end()");
            return s[it->second.iKnot];
        };
        auto Move = [&](int32_t i, double dAmount, int eDir) {
            grh::SurfaceHolder zNew;
            if (st_MoveCpntAtOneNarrowPatch(adTol, eUV, i, LineOf(i), dAmount, kKnotLineLengthTol * x, eDir,
                                            zWork.p, &zNew.p) != 0)
                AX_RAISE("st_MoveCpntAtOneNarrowPatch");
            // No new surface means that this move changed nothing, and the next one continues from
            // the same working surface.
            if (zNew.p != nullptr)
                st_Replace(zWork, zNew.Release());
        };
        // A move against keeps the knot values and a forward move replaces
        // the one it moves, so the span indices hold between the moves.
        for (const StNarrowArea& zArea : lstArea) {
            const StNarrowAreaPlan z = st_PlanNarrowAreaMove(zArea, mapCenter);
            // The outermost span goes first and carries the sum of the spans up to the centre,
            // which makes room for the inner ones. If spans 2 and 3 need 0.1 and 0.2, span 2 moves
            // by 0.3 and then span 3 by 0.2. Span 0 has nothing before it to move into.
            for (int32_t i = z.iLowFirst; i <= z.iLowLast; ++i)
                if (i != 0)
                    Move(i, st_SumToMove(adTol, x, mapMinimumPatchWidth, i, z.iLowLast), AX_DIR_AGAINST);
            // The mirror of the lower part, again from the outside in: if spans 4 and 5 need 0.1
            // and 0.2, span 5 moves by 0.3 and then span 4 by 0.1. With n knots the last span is n
            // - 2, and it has no room beyond it.
            for (int32_t i = z.iUpLast; i >= z.iUpFirst; --i)
                if (i != n - 2)
                    Move(i, st_SumToMove(adTol, x, mapMinimumPatchWidth, z.iUpFirst, i), AX_DIR_FORWARD);
        }
        *ppzNbfNew = zWork.Release();
        return 0;
    });
}

int st_MoveCpntAtNarrowPatch(const double adTol[3], double x, int eUV, const NF_SURFACE* pzNbf, unsigned char* pbMoved,
                             NF_SURFACE** ppzNbfNew)
{
    return ST_GUARD("st_MoveCpntAtNarrowPatch", [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(pbMoved != 0);
        KXU_ASSERT(ppzNbfNew != 0);
        st_CheckNarrowDirection(eUV);
        *pbMoved = 0;
        int nNarrow = 0;
        StNarrowList lstNarrow;
        if (st_CheckTotallyNarrowPatchIn1Dir(adTol, x, eUV, pzNbf, &nNarrow, lstNarrow) != 0)
            AX_RAISE("st_CheckTotallyNarrowPatchIn1Dir");
        // Success without a result: the flag is 0 and *ppzNbfNew is not written, so callers must
        // look at the flag first.
        if (nNarrow == 0)
            return 0;
        StPatchWidthMap mapMinimumPatchWidth;
        if (st_CreateMinPatchWidthMap(adTol, eUV, pzNbf, mapMinimumPatchWidth) != 0)
            AX_RAISE("st_CreateMinPatchWidthMap");
        StNarrowAreaList lstArea;
        StNarrowCenterMap mapCenter;
        if (st_MergeNarrowPatchAreaToMove(x, ST_AREA_SURFACE_MODE, lstNarrow, mapMinimumPatchWidth, lstArea,
                                          mapCenter) != 0)
            AX_RAISE("st_MergeNarrowPatchAreaToMove");
        grh::SurfaceHolder zNew;
        if (st_MoveCpntAtNarrowPatch(adTol, x, eUV, mapMinimumPatchWidth, lstArea, mapCenter, pzNbf, &zNew.p) != 0)
            AX_RAISE("st_MoveCpntAtNarrowPatch");
        // The flag says that narrow spans were found and a surface was handed out; it does not
        // measure whether a control point really shifted.
        if (zNew.p != nullptr) {
            *pbMoved = 1;
            *ppzNbfNew = zNew.Release();
        }
        return 0;
    });
}

int st_MoveCpntTotallyAtNarrowPatch(const double adTol[3], double x, const NF_SURFACE* pzNbf, NF_SURFACE** ppzNbfNew)
{
    static const char* const acName = "st_MoveCpntTotallyAtNarrowPatch";
    return ST_GUARD(acName, [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(ppzNbfNew != 0);
        grh::SurfaceHolder zWork;
        zWork.p = st_Copy(pzNbf);
        for (int eUV : {NF_U, NF_V}) {
            unsigned char bMoved = 0;
            grh::SurfaceHolder zNew;
            // A direction that fails is only warned about, and the other is still tried on the
            // working surface as it stands. The caller therefore gets a surface of its own even
            // when neither direction moved anything.
            if (const int iRc = st_MoveCpntAtNarrowPatch(adTol, x, eUV, zWork.p, &bMoved, &zNew.p)) {
                ax_Warn(acName, iRc, "st_MoveCpntAtNarrowPatch");
                continue;
            }
            if (bMoved && zNew.p != nullptr)
                st_Replace(zWork, zNew.Release());
            else if (bMoved)
                ax_Warn(acName, 0, "st_MoveCpntAtNarrowPatch");
        }
        *ppzNbfNew = zWork.Release();
        return 0;
    });
}

int st_MoveCpntToAvoidNarrowPatch(const double adTol[3], double x, int eUV, double dParam,
                                  const StPatchWidthMap& mapPatchWidth, const StNarrowAreaList& lstArea,
                                  const StNarrowCenterMap& mapCenter, const NF_SURFACE* pzNbf, NF_SURFACE** ppzNbfNew)
{
    static const char* const acName = "st_MoveCpntToAvoidNarrowPatch";
    return ST_GUARD(acName, [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(ppzNbfNew != 0);
        st_CheckNarrowDirection(eUV);
        // The fading weight below is defined only for these two sides, so the exact comparison is
        // intended.
        KXU_ASSERT((dParam == 0.0) || (dParam == 1.0));
        int32_t aiOrder[2] = {0, 0}, anCpnt[2] = {0, 0}, anKnot[2] = {0, 0};
        if (nfGetInt(pzNbf, &aiOrder[0], &aiOrder[1], &anCpnt[0], &anCpnt[1], &anKnot[0], &anKnot[1]) != 0)
            AX_RAISE("nfGetInt");
        const int e = eUV, o = 1 - eUV;
        if (anCpnt[o] < 2)
            AX_RAISE("Invalid cpnt");
        grh::SurfaceHolder zWork;
        zWork.p = st_Copy(pzNbf);
        int bBezier = 0;
        // Only order 4 in both directions can use the tangent rule. If the test fails, the net is
        // treated as an ordinary one.
        if (aiOrder[0] == 4 && aiOrder[1] == 4) {
            if (const int iRc = st_IsBezierSurf(adTol, pzNbf, aiOrder[0], aiOrder[1], anCpnt[0], anCpnt[1], &bBezier)) {
                ax_Warn(acName, iRc, "st_IsBezierSurf");
                bBezier = 0;
            }
        }
        // Row r holds the control points of eUV index r: for u a column of
        // the net (selector 1), for v a row (selector 0).
        const int iSelector = e == NF_U ? 1 : 0;
        const int32_t nRow = anCpnt[e];
        for (int32_t r = 0; r < nRow; ++r) {
            // On a bicubic Bezier net the two rows beside a patch-boundary
            // row follow that row, so that the patches keep their tangents.
            int32_t p = r;
            // Rows 0 to 6 take p = 0, 0, 3, 3, 3, 6, 6. The first test leaves p divisible by 3, so
            // the second cannot act on the same row.
            if (bBezier) {
                if (p % 3 == 1)
                    p = r - 1;
                if (p % 3 == 2)
                    p = p + 1;
            }
            // The weight is 1 on the side that was measured and 0 on the opposite one. With 7 rows
            // and dParam 0, row 2 gets 4/6 on an ordinary net, but 3/6 on a Bezier net, where it
            // follows row 3.
            const double w = dParam == 0.0 ? static_cast<double>(nRow - 1 - p) / (nRow - 1)
                                           : static_cast<double>(p) / (nRow - 1);
            grh::CurveHolder zRow;
            if (nwAlcNbs2(aiOrder[o], anCpnt[o], -1, -1, &zRow.p) != 0 || zRow.p == nullptr)
                AX_RAISE("nwAlcNbs2");
            if (nfGetIsoCurveCptData(iSelector, r, zWork.p, zRow.p) != 0)
                AX_RAISE("nfGetIsoCurveCptData");
            int nKnot = 0;
            KutAxBlock<double> zKnot;
            // The count marks the last span, nKnot - 2, for the forward moves below.
            if (gm_GetNbcKnots(adTol[1], zRow.p, &nKnot, zKnot.Out()) != 0)
                AX_RAISE("gm_GetNbcKnots");
            auto Move = [&](int32_t i, double dAmount, int eDir) {
                int bModified = 0;
                grh::CurveHolder zNew;
                if (st_MoveCpntOnCurve(adTol, i, dAmount, kRowLengthTol * x, eDir, zRow.p, &bModified, &zNew.p) != 0)
                    AX_RAISE("st_MoveCpntOnCurve");
                // An unmodified row stays in place; otherwise the new curve replaces it, so the
                // following moves of this row build on it.
                if (!bModified)
                    return;
                const NW_CURVE* pzNbcNew = zNew.p;
                KXU_ASSERT(pzNbcNew != 0);
                zRow.Take(zNew);
            };
            // The same outside-in order as for whole knot lines, with each sum scaled by the row's
            // weight. A needed 0.3 becomes 0.15 on a row of weight 0.5.
            for (const StNarrowArea& zArea : lstArea) {
                const StNarrowAreaPlan z = st_PlanNarrowAreaMove(zArea, mapCenter);
                for (int32_t i = z.iLowFirst; i <= z.iLowLast; ++i)
                    if (i != 0)
                        Move(i, w * st_SumToMove(adTol, x, mapPatchWidth, i, z.iLowLast), AX_DIR_AGAINST);
                for (int32_t i = z.iUpLast; i >= z.iUpFirst; --i)
                    if (i != nKnot - 2)
                        Move(i, w * st_SumToMove(adTol, x, mapPatchWidth, z.iUpFirst, i), AX_DIR_FORWARD);
            }
            if (ax_NormalizeCurve(zRow.p) != 0)
                AX_RAISE("ax_NormalizeCurve");
            // Every row keeps its length; row 0 brings the knots along.
            if (nfSetIsoCurveCptData(iSelector, r, zWork.p, zRow.p) != 0)
                AX_RAISE("nfSetIsoCurveCptData");
        }
        // Additional data kept with the surface may still describe the net before the rows were
        // written back, so it is dropped before the surface is handed out.
        if (ac_FreeNbfAdditionals(zWork.p) != 0)
            AX_RAISE("ac_FreeNbfAdditionals");
        *ppzNbfNew = zWork.Release();
        return 0;
    });
}

int st_MoveCpntPartiallyAtNarrowPatchIn1Dir(const double adTol[3], double x, int eUV, const NF_SURFACE* pzNbf,
                                            NF_SURFACE** ppzNbfNew)
{
    return ST_GUARD("st_MoveCpntPartiallyAtNarrowPatchIn1Dir", [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(ppzNbfNew != 0);
        st_CheckNarrowDirection(eUV);
        grh::SurfaceHolder zWork;
        zWork.p = st_Copy(pzNbf);
        // Side 1 is measured on the surface that side 0 left, and the lists and width map are
        // built anew for each side, so their indices fit the current knots.
        for (double dParam : {0.0, 1.0}) {
            int nNarrow = 0;
            StNarrowList lstNarrow;
            StPatchWidthMap mapPatchWidth;
            if (st_CheckShortSegmentOnIsoCurve(adTol, x, eUV, dParam, zWork.p, &nNarrow, lstNarrow, mapPatchWidth) != 0)
                AX_RAISE("st_CheckShortSegmentOnIsoCurve");
            // A side without narrow spans is passed over. If both are, the caller receives an
            // unchanged copy.
            if (nNarrow == 0)
                continue;
            StNarrowAreaList lstArea;
            StNarrowCenterMap mapCenter;
            if (st_MergeNarrowPatchAreaToMove(x, ST_AREA_SURFACE_MODE, lstNarrow, mapPatchWidth, lstArea,
                                              mapCenter) != 0)
                AX_RAISE("st_MergeNarrowPatchAreaToMove");
            grh::SurfaceHolder zNew;
            if (st_MoveCpntToAvoidNarrowPatch(adTol, x, eUV, dParam, mapPatchWidth, lstArea, mapCenter, zWork.p,
                                              &zNew.p) != 0)
                AX_RAISE("st_MoveCpntToAvoidNarrowPatch");
            const NF_SURFACE* pzNbfNew = zNew.p;
            KXU_ASSERT(pzNbfNew != 0);
            st_Replace(zWork, zNew.Release());
        }
        *ppzNbfNew = zWork.Release();
        return 0;
    });
}

int st_MoveCpntPartiallyAtNarrowPatch(const double adTol[3], double x, const NF_SURFACE* pzNbf,
                                      NF_SURFACE** ppzNbfNew)
{
    static const char* const acName = "st_MoveCpntPartiallyAtNarrowPatch";
    return ST_GUARD(acName, [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(ppzNbfNew != 0);
        grh::SurfaceHolder zWork;
        zWork.p = st_Copy(pzNbf);
        for (int eUV : {NF_U, NF_V}) {
            grh::SurfaceHolder zNew;
            // Failure on either side discards the whole direction, including a finished first
            // side, because the inner call writes its output only at its end. The working surface
            // then stays as it was before this direction.
            if (const int iRc = st_MoveCpntPartiallyAtNarrowPatchIn1Dir(adTol, x, eUV, zWork.p, &zNew.p)) {
                ax_Warn(acName, iRc, "st_MoveCpntPartiallyAtNarrowPatchIn1Dir");
                continue;
            }
            if (zNew.p != nullptr)
                st_Replace(zWork, zNew.Release());
        }
        *ppzNbfNew = zWork.Release();
        return 0;
    });
}
