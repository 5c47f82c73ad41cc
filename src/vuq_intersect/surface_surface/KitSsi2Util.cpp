/*
 * Wraps kernel curve and surface routines into the small geometric steps of the intersection. In
 * most operations a guard takes the function's name, each kernel result goes through
 * ST_KIT_SSI2_CALL, and new curves sit in holders until everything has succeeded, so an early exit
 * does not leak them. Corner and range helpers share one rectangle layout, boundary extraction
 * goes through the iso curve helper, and IsNewNbc applies one pairwise test to each curve found
 * before. The short wrappers at the end differ: they hand the kernel's result code straight back.
 */
#include "vuq_intersect/surface_surface/KitSsi2Util.h"

#include "vuq_intersect/surface_surface/st_KitSsi2Call.h"

#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_uv/uv_repair/ax_IsCoincidentUv.h"

#include "gr_geometry/routines/evaluation/gr_AttachAnalyticSurface2.h"
#include "gr_geometry/routines/evaluation/gr_CheckCurveOnSurf.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"

#include "vecmath/hx_box.h"

#include <cmath>

namespace vuq {

namespace {

// Start and end corner of each boundary.
const int c_aaiBoundaryCorner[GM_NUM_SURF_BOUNDARY_ID][2] = {{0, 1}, {3, 2}, {2, 0}, {1, 3}};

// Lets nwBrkNbs try first and works out which end t lies at only when that fails. Both outputs
// must be valid holders; the input curve is neither consumed nor handed out, even where one side
// is the whole curve.
void st_BreakNbcImpl(const double adTol[3], double dTol, NW_CURVE* pzCurve, double t, na::CurveHolder* pzBefore,
                     na::CurveHolder* pzAfter)
{
    static const char* const acName = "st_BreakNbcImpl";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(pzCurve != nullptr);
        const ZB_TOL zTol = st_ZbTol(adTol);
        NW_CURVE* pzFirst = nullptr;
        NW_CURVE* pzSecond = nullptr;
        const int iRc = nwBrkNbs(&zTol, t, pzCurve, &pzFirst, &pzSecond);
        // The holders take both pieces before the result code is looked at, so a single piece left
        // by a failed split is freed too.
        na::CurveHolder zFirst(pzFirst), zSecond(pzSecond);
        if (iRc == 0 && zFirst.Get() != nullptr && zSecond.Get() != nullptr) {
            pzBefore->Reset(zFirst.Release());
            pzAfter->Reset(zSecond.Release());
            return;
        }
        // At an end of the curve the kernel refuses the split: that side
        // is empty and the other is the whole curve.
        erClear();
        // The curve's own range is needed to measure the two candidate pieces, [ts, t] and [t,
        // te].
        double ts = 0.0, te = 0.0;
        ST_KIT_SSI2_CALL(acName, "gm_GetCurveParamRange", gm_GetCurveParamRange(pzCurve, &ts, &te));
        // The leading piece is tested first. On a line over [0, 1] with t = 0 it is [0, 0] and
        // short, so the whole curve goes to the after side. If both pieces are short, this side
        // wins.
        int bShort = 0;
        ST_KIT_SSI2_CALL(acName, "gm_IsShortCurve",
                         gm_IsShortCurve(adTol, dTol, pzCurve, 0, ts, t, &bShort, nullptr, nullptr));
        na::CurveHolder* pzWhole = nullptr;
        if (bShort != 0) {
            pzWhole = pzAfter;
        } else {
            ST_KIT_SSI2_CALL(acName, "gm_IsShortCurve",
                             gm_IsShortCurve(adTol, dTol, pzCurve, 0, t, te, &bShort, nullptr, nullptr));
            // Neither piece is short, so t is well inside the curve and the split failed for
            // another reason; passing off the whole curve as one side would hide that.
            if (bShort == 0)
                KXU_THROW("unexpected error");
            pzWhole = pzBefore;
        }
        // The copy is made before the outputs are touched, so a failing copy leaves both holders
        // as they were.
        na::CurveHolder zCopy;
        ST_KIT_SSI2_CALL(acName, "nwCpyNbs", nwCpyNbs(pzCurve, zCopy.Out()));
        pzBefore->Reset();
        pzAfter->Reset();
        pzWhole->Reset(zCopy.Release());
    });
}

// Along u: nfUisoCv at the fixed v; along v: nfVisoCv at the fixed u.
int st_ExtractIsoCurve(const NF_SURFACE* pzSurface, bool bAlongU, double dParam, NW_CURVE** ppzCurve)
{
    static const char* const acName = "st_ExtractIsoCurve";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Owns the new curve while its type and point count are queried; a failure there frees it
        // and leaves *ppzCurve unwritten.
        na::CurveHolder zCurve;
        if (bAlongU)
            ST_KIT_SSI2_CALL(acName, "nfUisoCv ", nfUisoCv(pzSurface, dParam, zCurve.Out()));
        else
            ST_KIT_SSI2_CALL(acName, "nfVisoCv ", nfVisoCv(pzSurface, dParam, zCurve.Out()));
        KXU_ASSERT(zCurve.Get() != nullptr);
        int iType = 0, nCpt = 0;
        ST_KIT_SSI2_CALL(acName, "ac_GetNbcType", ac_GetNbcType(zCurve.Get(), &iType));
        ST_KIT_SSI2_CALL(acName, "ac_GetNbcNumCpt", ac_GetNbcNumCpt(zCurve.Get(), &nCpt));
        // Both conditions are needed: a type that is already set is kept, and an untyped curve
        // with more than two control points may bend.
        if (iType == -1 && nCpt == 2)
            ST_KIT_SSI2_CALL(acName, "ac_SetNbcType", ac_SetNbcType(zCurve.Get(), 1));
        *ppzCurve = zCurve.Release();
        return 0;
    });
}

// Takes the caller's name so that a failed evaluation is reported under the public operation and
// not under this helper.
std::array<double, 3> st_SurfacePoint(const char* acName, const NF_SURFACE* pzSurface, const double adUv[2])
{
    std::array<double, 3> adPoint{};
    ST_KIT_SSI2_CALL(acName, "nfSfVect", nfSfVect(pzSurface, adUv[0], adUv[1], 0, adPoint.data(), nullptr, nullptr));
    return adPoint;
}

// Whether the new curve lies on (or duplicates) the reference curve. A
// kernel failure answers false: the curve then counts as new.
bool st_IsNbcOnRefNbc(const KitSsi2Option& zOption, NW_CURVE* pzCurve, const double adBox[6], NW_CURVE* pzRefCurve,
                      const double adRefBox[6], bool bDuplicate)
{
    static const char* const acName = "st_IsNbcOnRefNbc";
    bool bOn = false;
    KXU_GUARD_CLEAR(acName, "", [&] {
        KXU_ASSERT(pzCurve != nullptr && pzRefCurve != nullptr && adBox != nullptr && adRefBox != nullptr);
        // Box and end tests work with twice the distance tolerance; for m_dTol = 0.001 that is
        // 0.002.
        const double dTol2 = 2.0 * zOption.m_dTol;
        if (hxBoxInt(dTol2, adBox, adRefBox) == 0)
            return;
        const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
        bool bTiny = false;
        NW_CURVE* const apzCurve[2] = {pzCurve, pzRefCurve};
        // The boxes are crossed: the new curve's ends are tested against the reference's box and
        // the reference's ends against the new curve's box. A part from x = 1 to 3 of a line from
        // 0 to 4 therefore fails, since 0 and 4 lie outside its box, even when bDuplicate is
        // false.
        const double* const apdOtherBox[2] = {adRefBox, adBox};
        for (int k = 0; k < 2; ++k) {
            double adStart[3], adEnd[3];
            ST_KIT_SSI2_CALL(acName, "gm_GetNbcTerminals",
                             gm_GetNbcTerminals(zOption.m_adTol, apzCurve[k], 0, adStart, adEnd, nullptr, nullptr));
            if (hxBoxInc(dTol2, adStart, apdOtherBox[k]) == 0 || hxBoxInc(dTol2, adEnd, apdOtherBox[k]) == 0)
                return;
            // One tiny curve settles the tolerance, so the second curve then needs only its end
            // test.
            if (bTiny)
                continue;
            // A curve is never shorter than the gap between its ends, so the costlier length is
            // computed only when this gap is within 2 * m_dTol.
            const double dGap =
                std::sqrt((adEnd[0] - adStart[0]) * (adEnd[0] - adStart[0]) +
                          (adEnd[1] - adStart[1]) * (adEnd[1] - adStart[1]) + (adEnd[2] - adStart[2]) * (adEnd[2] - adStart[2]));
            if (dGap <= dTol2) {
                // A small gap alone does not make a curve tiny: a full circle has gap 0 but a real
                // length, and only the length tells them apart.
                double ts = 0.0, te = 0.0, dLength = 0.0;
                ST_KIT_SSI2_CALL(acName, "ac_GetNbcStartParam", ac_GetNbcStartParam(apzCurve[k], &ts));
                ST_KIT_SSI2_CALL(acName, "ac_GetNbcEndParam", ac_GetNbcEndParam(apzCurve[k], &te));
                ST_KIT_SSI2_CALL(acName, "nwLenNbs2", nwLenNbs2(&zTol, ts, te, apzCurve[k], &dLength));
                bTiny = dLength < dTol2;
            }
        }
        // With a tiny curve the tolerance drops back to m_dTol, because 2 * m_dTol would exceed
        // the length of the curve being compared.
        const double d = bTiny ? zOption.m_dTol : dTol2;
        int bFlag = 0;
        if (bDuplicate)
            ST_KIT_SSI2_CALL(acName, "gm_CheckDuplicateNbs2",
                             gm_CheckDuplicateNbs2(zOption.m_adTol, d, pzCurve, pzRefCurve, &bFlag));
        else
            ST_KIT_SSI2_CALL(acName, "gm_CheckOnNbs", gm_CheckOnNbs(zOption.m_adTol, d, pzCurve, pzRefCurve, &bFlag));
        bOn = bFlag != 0;
    });
    return bOn;
}

} // namespace

// ------------------------------------------------------ rectangle, corners

void KitSsi2Util::GetSurfParamRange(const NF_SURFACE* pzSurface, double adRange[4])
{
    static const char* const acName = "KitSsi2Util::GetSurfParamRange";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(adRange != nullptr);
        double umin = 0.0, umax = 0.0, vmin = 0.0, vmax = 0.0;
        ST_KIT_SSI2_CALL(acName, "gm_GetSurfParamRange", gm_GetSurfParamRange(pzSurface, &umin, &umax, &vmin, &vmax));
        // The query delivers u limits and then v limits; here they become the minimum corner
        // followed by the maximum corner. GetNbfCornerUv reads the same four doubles as a 2 x 2
        // array, so this order must not change.
        adRange[0] = umin;
        adRange[1] = vmin;
        adRange[2] = umax;
        adRange[3] = vmax;
    });
}

std::array<double, 2> KitSsi2Util::GetNbfCornerUv(const NF_SURFACE* pzSurface, int iCorner)
{
    return KXU_GUARD("KitSsi2Util::GetNbfCornerUv", [&] {
        double aadRange[2][2];
        GetSurfParamRange(pzSurface, &aadRange[0][0]);
        return GetNbfCornerUv(aadRange, iCorner);
    });
}

// Row 0 holds the minimum and row 1 the maximum, column 0 is u and column 1 is v. Odd ids take u
// from row 1, ids 2 and 3 take v from row 1. For [2, 5] x [-1, 3], id 1 gives (5, -1) and id 2
// gives (2, 3).
std::array<double, 2> KitSsi2Util::GetNbfCornerUv(const double aadNbfParam[2][2], int iCorner)
{
    static const char* const acName = "KitSsi2Util::GetNbfCornerUv";
    return KXU_GUARD(acName, [&] {
        KXU_ASSERT(aadNbfParam != NULL);
        switch (iCorner) {
        case 0:
            return std::array<double, 2>{aadNbfParam[0][0], aadNbfParam[0][1]};
        case 1:
            return std::array<double, 2>{aadNbfParam[1][0], aadNbfParam[0][1]};
        case 2:
            return std::array<double, 2>{aadNbfParam[0][0], aadNbfParam[1][1]};
        case 3:
            return std::array<double, 2>{aadNbfParam[1][0], aadNbfParam[1][1]};
        default:
            // Records the offending id itself; the exception text carries only the message.
            KxuErrorLog::ErrorPush(acName, iCorner, "invalid value", __FILE__, __LINE__);
            KXU_THROW("invalid value");
        }
    });
}

// The terms follow the counter-clockwise round, not the rising parameter. Boundary 1 starts at
// corner 3 here, while the curve from ExtractBoundaryCurve starts at corner 2; boundary 2 is
// reversed in the same way.
int KitSsi2Util::GetBoundaryCornerId(int iBoundary, int iTerm)
{
    return KXU_GUARD("KitSsi2Util::GetBoundaryCornerId", [&] {
        KXU_ASSERT(0 <= iBoundary && iBoundary < GM_NUM_SURF_BOUNDARY_ID);
        KXU_ASSERT(0 <= iTerm && iTerm < 2);
        return c_aaiBoundaryCorner[iBoundary][iTerm];
    });
}

void KitSsi2Util::GetNbfClosedFlags(const KitSsi2Option& zOption, const NF_SURFACE* pzSurface, bool abClosed[2])
{
    static const char* const acName = "KitSsi2Util::GetNbfClosedFlags";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(pzSurface != NULL && abClosed != NULL);
        int aiState[2] = {0, 0};
        ST_KIT_SSI2_CALL(acName, "gm_CheckNbfOpnClsQuery",
                         gm_CheckNbfOpnClsQuery(zOption.m_adTol, zOption.m_dTol, pzSurface, &aiState[0], &aiState[1]));
        for (int iDir = 0; iDir < 2; ++iDir) {
            // Only 0, 1 and 2 are accepted as states, and both nonzero ones count as closed. A
            // negative state must not get through, because the comparison with 0 below would
            // report it as closed.
            if (aiState[iDir] < 0 || aiState[iDir] > 2)
                st_RaiseCall(acName, aiState[iDir], "gm_CheckNbfOpnClsQuery", __FILE__, __LINE__);
            abClosed[iDir] = aiState[iDir] != 0;
        }
    });
}

int ExtractBoundaryCurve(const NF_SURFACE* pzSurface, int iBoundary, NW_CURVE** ppzCurve)
{
    // Failures are recorded under this name, which differs from the function's own; the unit test
    // looks for it.
    static const char* const acName = "st_ExtractBoundaryCurve";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(ppzCurve != nullptr);
        double dParam = 0.0;
        bool bAlongU = true;
        switch (iBoundary) {
        case 0:
            // Direction 1 is v and 0 is u. Boundaries 0 and 1 fix v and run along u; 2 and 3 fix u
            // and so clear bAlongU. The fixed value and the flag must change together.
            ST_KIT_SSI2_CALL(acName, "ac_GetNbfStartParam", ac_GetNbfStartParam(pzSurface, 1, &dParam));
            break;
        case 1:
            ST_KIT_SSI2_CALL(acName, "ac_GetNbfEndParam", ac_GetNbfEndParam(pzSurface, 1, &dParam));
            break;
        case 2:
            ST_KIT_SSI2_CALL(acName, "ac_GetNbfStartParam", ac_GetNbfStartParam(pzSurface, 0, &dParam));
            bAlongU = false;
            break;
        case 3:
            ST_KIT_SSI2_CALL(acName, "ac_GetNbfEndParam", ac_GetNbfEndParam(pzSurface, 0, &dParam));
            bAlongU = false;
            break;
        default:
            KXU_THROW("invalid eBoundary");
        }
        ST_KIT_SSI2_CALL(acName, "st_ExtractIsoCurve", st_ExtractIsoCurve(pzSurface, bAlongU, dParam, ppzCurve));
        return 0;
    });
}

// ---------------------------------------------------------- vertex points

std::array<double, 3> CalcVertexCoordOnDivNbf(const KitSsi2VertexPtr& pzVertex, const NF_SURFACE* pzDivSurface,
                                              double* adUv)
{
    static const char* const acName = "CalcVertexCoordOnDivNbf";
    return KXU_GUARD(acName, [&] {
        KXU_ASSERT(!pzVertex.IsNull());
        const std::array<double, 3> adPoint = st_SurfacePoint(acName, pzDivSurface, pzVertex->m_adUvDiv);
        // Written after the evaluation, so adUv stays untouched when that throws.
        if (adUv != nullptr) {
            adUv[0] = pzVertex->m_adUvDiv[0];
            adUv[1] = pzVertex->m_adUvDiv[1];
        }
        return adPoint;
    });
}

// Nothing ties the surface to the vertex: m_adUvRef is evaluated on whatever surface is passed, so
// the caller must pass the reference surface.
std::array<double, 3> CalcVertexCoordOnRefNbf(const KitSsi2VertexPtr& pzVertex, const NF_SURFACE* pzRefSurface)
{
    static const char* const acName = "CalcVertexCoordOnRefNbf";
    return KXU_GUARD(acName, [&] {
        KXU_ASSERT(!pzVertex.IsNull());
        return st_SurfacePoint(acName, pzRefSurface, pzVertex->m_adUvRef);
    });
}

// ------------------------------------------------------------ curve tests

void KitSsi2Util::BreakNbc(const KitSsi2Option& zOption, NW_CURVE* pzCurve, double t, NW_CURVE** ppzBefore,
                           NW_CURVE** ppzAfter)
{
    KXU_GUARD("KitSsi2Util::BreakNbc", [&] {
        na::CurveHolder zBefore, zAfter;
        st_BreakNbcImpl(zOption.m_adTol, zOption.m_dTol, pzCurve, t, &zBefore, &zAfter);
        // Ownership leaves the holders only once both sides are settled; a side that was not asked
        // for stays in its holder and is freed on return.
        if (ppzBefore != nullptr)
            *ppzBefore = zBefore.Release();
        if (ppzAfter != nullptr)
            *ppzAfter = zAfter.Release();
    });
}

bool KitSsi2Util::IsParamNearUv(const KitSsi2Option& zOption, NF_SURFACE* pzSurface, int iDir, double dParam,
                                const double* adGivenUv)
{
    return KXU_GUARD("KitSsi2Util::IsParamNearUv",
                     [&] { return IsParamNearUv(zOption.m_adTol, zOption.m_dTol, pzSurface, iDir, dParam, adGivenUv); });
}

bool KitSsi2Util::IsParamNearUv(const double adTol[3], double dTol, NF_SURFACE* pzSurface, int iDir, double dParam,
                                const double* adGivenUv)
{
    static const char* const acName = "KitSsi2Util::IsParamNearUv";
    return KXU_GUARD(acName, [&] {
        KXU_ASSERT(adGivenUv != NULL);
        KXU_ASSERT(iDir == 0 || iDir == 1);
        double adTest[2] = {adGivenUv[0], adGivenUv[1]};
        // Only one coordinate is replaced, so the two points differ in direction iDir alone. Given
        // (0.3, 0.6), iDir 0 and 0.35, the pair compared is (0.35, 0.6) and (0.3, 0.6).
        adTest[iDir] = dParam;
        int bCoincident = 0;
        ST_KIT_SSI2_CALL(acName, "ax_IsCoincidentUv",
                         ax_IsCoincidentUv(adTol, dTol, pzSurface, adTest, adGivenUv, &bCoincident));
        return bCoincident != 0;
    });
}

bool KitSsi2Util::IsNewNbc(const KitSsi2Option& zOption, int n, NW_CURVE* const* apzCurve, const double (*aadBox)[6],
                           NW_CURVE* pzCurve, const double adBox[6], bool bDuplicate)
{
    return KXU_GUARD("KitSsi2Util::IsNewNbc", [&] {
        KXU_ASSERT(n >= 0);
        // Null arrays are accepted for an empty list. Otherwise apzCurve[i] and aadBox[i] must
        // belong together, since the box decides early whether the curve is compared at all.
        KXU_ASSERT(n == 0 || (apzCurve != nullptr && aadBox != nullptr));
        for (int i = 0; i < n; ++i) {
            if (st_IsNbcOnRefNbc(zOption, pzCurve, adBox, apzCurve[i], aadBox[i], bDuplicate))
                return false;
        }
        return true;
    });
}

int st_NormalizeCurve(const double adTol[3], NW_CURVE* pzCurve)
{
    const ZB_TOL zTol = st_ZbTol(adTol);
    return nwStdKnt(&zTol, pzCurve);
}

int st_AttachAnalyticSurface(const double adTol[3], double dAngleDeg, NF_SURFACE* pzSurface)
{
    // With a model present the call goes straight to gm_AttachAnalyticSurface and dAngleDeg is not
    // used.
    if (ax_GetModel() != nullptr)
        return gm_AttachAnalyticSurface(adTol, pzSurface);
    int iType = -1, bHas = 0;
    // The null test comes first so that the queries never see a null surface. A null surface or a
    // failed query takes the same route as with a model, and that call's code is the answer.
    if (pzSurface == nullptr || ac_GetNbfType(pzSurface, &iType) != 0 || ac_CheckNbfAnalytic(pzSurface, &bHas) != 0)
        return gm_AttachAnalyticSurface(adTol, pzSurface);
    // A surface that already has analytic data, or whose type is outside this range, is left alone
    // and reported as success.
    if (bHas != 0 || iType < NF_TYPE_CYLINDER || iType > NF_TYPE_TABCYL)
        return 0;
    return gr_AttachAnalyticSurface(adTol, dAngleDeg, pzSurface);
}

// The return value is the routine's result code and the answer itself is in *pbOnSurf, so callers
// must look at the code before the flag.
int st_CheckCurveOnSurf(const double adTol[3], double dTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                        const double adStartUv[2], int* pbOnSurf)
{
    return gr_CheckCurveOnSurf3(adTol, 0.0, 0.0, dTol, pzCurve, pzSurface, nullptr, adStartUv, 0, pbOnSurf, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr);
}

} // namespace vuq
