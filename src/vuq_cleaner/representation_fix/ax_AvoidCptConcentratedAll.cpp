/*
 * Repairs curves and surfaces that the degenerate-boundary checks flag, by trying replacements in
 * turn and keeping one that is accepted. A step value is turned into one or two passes over a
 * body, and each pass sends the address of a small work record through the list walker to the
 * element steps. The curve step tries an approximation and a straight line, in an order set by the
 * flag. The surface step goes from an analytic form to an approximation, then to extensions, and
 * at last forces poles. Both steps first ask for the forbid-change mark and leave typed geometry
 * alone.
 */
#include "vuq_cleaner/representation_fix/ax_AvoidCptConcentratedAll.h"

#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"

#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_apx/approximation/ax_ApproximateNurbsCurve.h"
#include "vuq_apx/approximation/mkRmvSeg.h"
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/degenerate/gm_CheckNbfHasBadDegenBoundary.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"
#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"
#include "vuq_heal/primitives/edge_repair/hl_ApproximateEdgeToLine.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/analysis/na_record_holder.h"

namespace {

// Pi / 180, applied to the angle tolerance read from the model.
const double ST_RAD_PER_DEGREE = 0.017453292519943295;
// Multipliers for successive extension attempts; an amount of 0.3 is tried as 0.39, 0.75 and 1.5.
const double ST_TRIAL_FACTOR[3] = {1.3, 2.5, 5.0};

// The walkers carry one integer for the visitor, here the address of the work record, which must
// stay alive until the walk is over.
const AX_CPT_CONCENTRATED* st_Work(int64_t l)
{
    return reinterpret_cast<const AX_CPT_CONCENTRATED*>(l);
}

int st_Tolerances(double adTol[3], double* pdTol0)
{
    if (ax_GetTol(adTol) != 0)
        return 1;
    return ax_GetModelTolerance(ax_GetModel(), 0, pdTol0) != 0 ? 2 : 0;
}

// Fetches the edge's curve on each call, so that after a replacement the new curve is the one
// checked. A flag of 0 means not bad; the curve step tells 1 from the other values.
int st_CurveFlag(const double adTol[3], double dTol0, AX_ELEMENT* pzEdge, int iMode, int* piFlag)
{
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        return 1;
    *piFlag = 0;
    return gm_CheckNbcIsBadDegen(adTol, dTol0, pz, iMode, piFlag, nullptr, nullptr) != 0 ? 2 : 0;
}

// The curve approximated; replaced when the result is no longer bad.
int st_TryApproximation(const double adTol[3], double dTol0, AX_ELEMENT* pzEdge, int iMode, bool* pbDone)
{
    // The step's own name, so that failures in this helper are logged under the step that called
    // it.
    static const char* const NAME = "st_AvoidCurveWithCptConcentrated";
    *pbDone = false;
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 11, "ax_GetEdgeGeometryPtr");
    na::CurveHolder zNew;
    // A failed approximation is only a warning: 0 with *pbDone still false lets the caller go on
    // to its next attempt.
    if (mcApNb36(adTol, pz, zNew.Out()) != 0 || zNew.Get() == nullptr) {
        ax_Warn(NAME, 12, "mcApNb36");
        return 0;
    }
    int iFlag = 0;
    if (gm_CheckNbcIsBadDegen(adTol, dTol0, zNew.Get(), iMode, &iFlag, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 13, "gm_CheckNbcIsBadDegen");
    // Still bad, so the candidate is dropped with its holder and the edge keeps its curve.
    if (iFlag != 0)
        return 0;
    if (ax_ReplaceEdgeGeometry(pzEdge, zNew.Get()) != 0)
        return ax_Fail(NAME, 16, "ax_ReplaceEdgeGeometry");
    *pbDone = true;
    return 0;
}

// The line fit is given the edge itself and not a copy, so the outcome is judged by reading the
// edge's curve again. A failed fit is a warning and leaves *pbDone false.
int st_TryLine(const double adTol[3], double dTol0, AX_ELEMENT* pzEdge, int iMode, bool* pbDone)
{
    static const char* const NAME = "st_AvoidCurveWithCptConcentrated";
    *pbDone = false;
    if (hl_ApproximateEdgeToLine(adTol, dTol0, pzEdge, -1.0, 0) != 0) {
        ax_Warn(NAME, 22, "hl_ApproximateEdgeToLine");
        return 0;
    }
    int iFlag = 0;
    if (st_CurveFlag(adTol, dTol0, pzEdge, iMode, &iFlag) != 0)
        return ax_Fail(NAME, 23, "gm_CheckNbcIsBadDegen");
    *pbDone = iFlag == 0;
    return 0;
}

// Calls fnPass(curves?, mode) for a step value. For 1 the surface pass runs only when the curve
// pass gave 0; a nonzero code is returned at once. A value outside 1 to 3 runs nothing and gives
// 0.
template <class F>
int st_ForModes(int iValue, F fnPass)
{
    switch (iValue) {
    case 1:
        if (const int iRc = fnPass(true, 1))
            return iRc;
        return fnPass(false, 1);
    case 2: return fnPass(true, 2);
    case 3: return fnPass(false, 3);
    default: return 0;
    }
}

// What the model forms hand to each body. It lives on the caller's stack for the length of the
// walk.
struct StBodyWork {
    int iValue;
    int bSecondForm;
};

int st_VisitBody(AX_ELEMENT* pzBody, int64_t l)
{
    const StBodyWork* pz = reinterpret_cast<const StBodyWork*>(l);
    return ax_AvoidCptConcentratedInBody(pzBody, pz->iValue, pz->bSecondForm);
}

}  // namespace

// An edge that neither attempt cures is logged as a warning and still answers 0, so it does not
// count as a failure in the walk. Nonzero codes are kept for refused elements and failed calls.
int st_AvoidCurveWithCptConcentrated(AX_ELEMENT* pzEdge, int64_t lWork)
{
    static const char* const NAME = "st_AvoidCurveWithCptConcentrated";
    if (lWork == 0)
        return ax_Fail(NAME, 1, "NULL input");
    const AX_CPT_CONCENTRATED& z = *st_Work(lWork);
    // Mode 3 belongs to the surface pass alone, so it is refused here.
    if (z.iMode != 1 && z.iMode != 2)
        return ax_Fail(NAME, 2, "invalid input (iSwitch)");
    // Asked before any geometry is read; the code comes back unchanged, which is how a marked edge
    // answers -100.
    if (const int iRc = ax_StepEdgeForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzEdge))
        return iRc;
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 5, "ax_GetEdgeGeometryPtr");
    // A positive type marks an analytic curve, which is not touched.
    if (pz->type > 0)
        return 0;
    double adTol[3], dTol0 = 0.0;
    if (st_Tolerances(adTol, &dTol0) != 0)
        return ax_Fail(NAME, 6, "ax_GetTol");
    int iFlag = 0;
    if (st_CurveFlag(adTol, dTol0, pzEdge, z.iMode, &iFlag) != 0)
        return ax_Fail(NAME, 11, "gm_CheckNbcIsBadDegen");
    if (iFlag == 0)
        return 0;
    bool bDone = false;
    // Flag 1 tries the approximation first and the line second; other flags try the line first.
    // With bApproximate at 0 the line is the only attempt in both branches.
    if (iFlag == 1) {
        if (z.bApproximate)
            if (const int iRc = st_TryApproximation(adTol, dTol0, pzEdge, z.iMode, &bDone))
                return iRc;
        if (!bDone)
            if (const int iRc = st_TryLine(adTol, dTol0, pzEdge, z.iMode, &bDone))
                return iRc;
    } else {
        if (const int iRc = st_TryLine(adTol, dTol0, pzEdge, z.iMode, &bDone))
            return iRc;
        if (!bDone && z.bApproximate)
            if (const int iRc = st_TryApproximation(adTol, dTol0, pzEdge, z.iMode, &bDone))
                return iRc;
    }
    if (!bDone)
        ax_Warn(NAME, 31, "failed to avoid curve with control points concentrated");
    return 0;
}

// The flags stand per boundary, 0 and 1 for u, 2 and 3 for v. Flags of the old and the new surface
// count alike, so a direction is free only when neither surface has a flag there. The output is
// written only once both surfaces are known to be non-null.
int st_CheckNewSurfIsBetter(const NF_SURFACE* pzOld, const NF_SURFACE* pzNew, const int aiOldFlag[4],
                            const int aiNewFlag[4], int* pbBetter)
{
    if (pbBetter == nullptr)
        return ax_Fail("st_CheckNewSurfIsBetter", 1, "NULL input");
    if (pzOld == nullptr || pzNew == nullptr)
        return ax_Fail("st_CheckNewSurfIsBetter", 11, "NULL input");
    const int ku = pzOld->uord, kv = pzOld->vord, ku2 = pzNew->uord, kv2 = pzNew->vord;
    // One order falls and the other does not rise: from 4 x 4 to 3 x 4 is better whatever the
    // flags or point counts.
    if ((ku2 < ku && kv2 <= kv) || (ku2 <= ku && kv2 < kv)) {
        *pbBetter = 1;
        return 0;
    }
    const bool bVFlagged = aiOldFlag[2] || aiOldFlag[3] || aiNewFlag[2] || aiNewFlag[3];
    const bool bUFlagged = aiOldFlag[0] || aiOldFlag[1] || aiNewFlag[0] || aiNewFlag[1];
    // Reached only when no order fell without the other rising, so this accepts a trade. From
    // orders 3 x 4 to 4 x 3 is better if v carries no flags and the number of points in v fell
    // too. If v is flagged and u is free, the same is asked of u; if both are flagged, the old
    // surface wins.
    if (!bVFlagged)
        *pbBetter = kv2 < kv && pzNew->vcpnt < pzOld->vcpnt ? 1 : 0;
    else if (!bUFlagged)
        *pbBetter = ku2 < ku && pzNew->ucpnt < pzOld->ucpnt ? 1 : 0;
    else
        *pbBetter = 0;
    return 0;
}

// zWork, aiFlag, adA and adB must describe the same surface all the way through, because the
// extension stage picks its boundary and amount from them. The stages run from the least to the
// most forced, and the step ends at the first accepted result.
int st_AvoidSurfaceWithCptConcentrated(AX_ELEMENT* pzTSur, int64_t lWork)
{
    static const char* const NAME = "st_AvoidSurfaceWithCptConcentrated";
    if (lWork == 0)
        return ax_Fail(NAME, 3, "NULL input");
    const AX_CPT_CONCENTRATED& z = *st_Work(lWork);
    if (const int iRc = ax_StepTSurForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    double adTol[3], dTol0 = 0.0;
    if (st_Tolerances(adTol, &dTol0) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    AX_ELEMENT* pzSurface = nullptr;
    NF_SURFACE* pzOrg = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 6, "ax_GetTSurSurface");
    if (ax_GetTSurGeometryPtr(pzTSur, &pzOrg) != 0 || pzOrg == nullptr)
        return ax_Fail(NAME, 11, "ax_GetTSurGeometryPtr");
    if (pzOrg->type > 0)
        return 0;
    int aiFlag[4] = {0, 0, 0, 0};
    // Two measures for each boundary: flag i goes with entries 2 * i and 2 * i + 1 of both arrays.
    double adA[8] = {0}, adB[8] = {0};
    if (gm_CheckNbfHasBadDegenBoundary(adTol, dTol0, pzOrg, z.iMode, aiFlag, adA, adB) != 0)
        return ax_Fail(NAME, 12, "gm_CheckNbfHasBadDegenBoundary");
    if (!aiFlag[0] && !aiFlag[1] && !aiFlag[2] && !aiFlag[3])
        return 0;
    // The surface worked on: the element's own, or an accepted better one.
    na::SurfaceHolder zWork;
    // Worked on as a copy, because an accepted replacement changes the element's geometry while
    // later stages still read this surface.
    if (nfCpyNbf(pzOrg, zWork.Out()) != 0)
        return ax_Fail(NAME, 13, "nfCpyNbf");
    if (z.bApproximate) {
        int bReplaced = 0;
        na::SurfaceHolder zAnalytic;
        // A torus is not accepted here, and a failure is only a warning; both go on to the general
        // approximation.
        if (gm_ApproximateGeneralSurf2Analytic(adTol, zWork.Get(), 0, &bReplaced, zAnalytic.Out()) != 0) {
            ax_Warn(NAME, 31, "gm_ApproximateGeneralSurf2Analytic");
        } else if (bReplaced && zAnalytic.Get() != nullptr && zAnalytic.Get()->type != NF_TYPE_TORUS) {
            if (ax_ReplaceSurfaceGeometry(pzSurface, zAnalytic.Get()) == 0)
                return 0;
            ax_Warn(NAME, 32, "ax_ReplaceSurfaceGeometry");
        }
        double dAngle = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 3, &dAngle) != 0)
            return ax_Fail(NAME, 35, "ax_GetModelTolerance");
        // The model's angle is in degrees. At 0.5 degrees it becomes about 0.0087, and if adTol[1]
        // is larger than that, -1 is passed instead of an angle.
        dAngle *= ST_RAD_PER_DEGREE;
        if (adTol[1] > dAngle)
            dAngle = -1.0;
        na::SurfaceHolder zApx;
        const int iApx = mkApNb40(adTol, dAngle, 0, zWork.Get(), zApx.Out());
        // A positive code is an error. A negative one ends the step quietly with 0, so the
        // extension and pole stages are skipped as well.
        if (iApx > 0)
            return ax_Fail(NAME, 32, "mkApNb40");
        if (iApx < 0)
            return 0;
        if (zApx.Get() != nullptr) {
            int aiNew[4] = {0, 0, 0, 0};
            double adA2[8] = {0}, adB2[8] = {0};
            if (gm_CheckNbfHasBadDegenBoundary(adTol, dTol0, zApx.Get(), z.iMode, aiNew, adA2, adB2) != 0)
                return ax_Fail(NAME, 36, "gm_CheckNbfHasBadDegenBoundary");
            const bool bClean = !aiNew[0] && !aiNew[1] && !aiNew[2] && !aiNew[3];
            // A result without flags is taken at once; one with flags has to win the comparison
            // with the present surface. A failed comparison counts as not better.
            int bBetter = bClean ? 1 : 0;
            if (!bClean && st_CheckNewSurfIsBetter(zWork.Get(), zApx.Get(), aiFlag, aiNew, &bBetter) != 0) {
                ax_Warn(NAME, 37, "st_CheckNewSurfIsBetter");
                bBetter = 0;
            }
            if (bBetter) {
                if (ax_ReplaceSurfaceGeometry(pzSurface, zApx.Get()) != 0)
                    return ax_Fail(NAME, 41, "ax_ReplaceSurfaceGeometry");
                if (bClean)
                    return 0;
                // The approximation is now the element's surface too, though still flagged.
                // Ownership moves to zWork, and the flags and measures must follow, or the
                // extension below would be sized for the old surface.
                zWork.Reset(zApx.Release());
                for (int k = 0; k < 4; ++k)
                    aiFlag[k] = aiNew[k];
                for (int k = 0; k < 8; ++k)
                    adA[k] = adA2[k], adB[k] = adB2[k];
            }
        }
    }

    // Extend across the first flagged boundary by the smaller of two
    // amounts that would bring its measures up to the tolerance.
    int i = 0;
    // The search stops below 4: the step has already returned if no flag was set on the original
    // surface or on an accepted approximation.
    while (i < 4 && !aiFlag[i])
        ++i;
    // Scales b by the shortfall of a. With dTol0 = 0.01, a = 0.004 and b = 0.2 this is 0.006 /
    // 0.004 * 0.2 = 0.3. A measure of at most one hundredth of the tolerance gives a fixed 0.7,
    // which avoids dividing by almost nothing.
    auto Amount = [dTol0](double a, double b) { return a > 0.01 * dTol0 ? (dTol0 - a) / a * b : 0.7; };
    const double g = Amount(adA[2 * i], adB[2 * i]), h = Amount(adA[2 * i + 1], adB[2 * i + 1]);
    const bool bUseH = h <= g;
    // Flags 0 and 1 lead to boundary 4 or 3, flags 2 and 3 to boundary 2 or 1; a tie between the
    // amounts goes to h.
    const int iBnd = bUseH ? (i <= 1 ? 4 : 2) : (i <= 1 ? 3 : 1);
    const double dAmount = bUseH ? h : g;
    // Each attempt starts again from zWork, so the extensions do not add up.
    for (const double dFactor : ST_TRIAL_FACTOR) {
        na::SurfaceHolder zExt;
        int bFolded = 0;
        if (gm_ExtendSurfaceWithParam(adTol, zWork.Get(), iBnd, dFactor * dAmount, zExt.Out(), &bFolded, nullptr,
                                      nullptr) != 0 ||
            zExt.Get() == nullptr) {
            // Whatever the first call left is dropped before the holder is filled again. The
            // planar part has width dTol0 and does not depend on the factor.
            zExt.Reset();
            if (gm_ExtendSurfaceByAddingPlanarPart(adTol, zWork.Get(), iBnd, dTol0, zExt.Out()) != 0) {
                ax_Warn(NAME, 42, "gm_ExtendSurfaceByAddingPlanarPart");
                continue;
            }
        }
        if (zExt.Get() == nullptr)
            continue;
        int aiExt[4] = {0, 0, 0, 0};
        if (gm_CheckNbfHasBadDegenBoundary(adTol, dTol0, zExt.Get(), z.iMode, aiExt, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 43, "gm_CheckNbfHasBadDegenBoundary");
        if (!aiExt[0] && !aiExt[1] && !aiExt[2] && !aiExt[3]) {
            if (ax_ReplaceSurfaceGeometry(pzSurface, zExt.Get()) != 0)
                return ax_Fail(NAME, 51, "ax_ReplaceSurfaceGeometry");
            return 0;
        }
    }

    // No extension cured it: the flagged boundaries become poles.
    NF_SURFACE* pzNow = nullptr;
    // Looked up again because an accepted approximation may have replaced the surface since the
    // start. The pole call below is given this record itself, so no replacement call follows.
    if (ax_GetTSurGeometryPtr(pzTSur, &pzNow) != 0 || pzNow == nullptr)
        return ax_Fail(NAME, 52, "ax_GetTSurGeometryPtr");
    int iU = 0, iV = 0;
    if (gm_CheckNbfPole(adTol, pzNow, &iU, &iV) != 0)
        return ax_Fail(NAME, 52, "gm_CheckNbfPole");
    // A negative answer is turned into no poles before the bits are added: or-ing a bit into -1
    // would leave every bit set.
    iU = iU < 0 ? 0 : iU, iV = iV < 0 ? 0 : iV;
    // Bits 1 and 2 stand for the two boundaries of a direction. Flags 0 and 3 on a surface without
    // poles give iU = 1 and iV = 2.
    if (aiFlag[0]) iU |= 1;
    if (aiFlag[1]) iU |= 2;
    if (aiFlag[2]) iV |= 1;
    if (aiFlag[3]) iV |= 2;
    if (gm_MaintainDegenCpt(adTol, iU, iV, pzNow) != 0)
        return ax_Fail(NAME, 52, "gm_MaintainDegenCpt");
    return 0;
}

// The first form approximates regardless of the switches; the second asks the switch for curves or
// surfaces at the start of each pass and approximates only when it is 0. The work record is local
// to the pass, which is enough because the walk ends before it goes out of scope.
int ax_AvoidCptConcentratedInBody(AX_ELEMENT* pzBody, int iValue, int bSecondForm)
{
    return st_ForModes(iValue, [&](bool bCurves, int iMode) {
        const int iSwitch = bCurves ? AX_SW_APPROXIMATE_CRV : AX_SW_APPROXIMATE_SRF;
        const AX_CPT_CONCENTRATED z{bSecondForm ? ax_GetSwitch(iSwitch, nullptr) == 0 : 1, iMode};
        const int64_t l = reinterpret_cast<int64_t>(&z);
        return bCurves ? ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_AvoidCurveWithCptConcentrated, 0, l, 0, 100)
                       : ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_AvoidSurfaceWithCptConcentrated, 0, l, 0,
                                               100);
    });
}

int ax_AvoidCptConcentratedAll(int iValue)
{
    const StBodyWork z{iValue, 0};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_VisitBody, 0, reinterpret_cast<int64_t>(&z));
}

int ax_AvoidCptConcentratedAll2(int iValue)
{
    const StBodyWork z{iValue, 1};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_VisitBody, 0, reinterpret_cast<int64_t>(&z));
}
