/*
 * Computes the UV box to which a surface can be trimmed for one loop. The 2D curves give a raw
 * box, which is clamped to the surface's range, widened by a margin and snapped to the range's
 * sides. If rough curves near those sides make the box doubtful, precise curves are computed and
 * the box is built anew. Once the range is known, failures hand out the whole range as the box.
 * Two layouts are in use: the raw box is u-min, v-min, u-max, v-max, while margins and ranges use
 * u-min, u-max, v-min, v-max.
 */
#include "vuq_uv/ax_cluvmm.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"
#include "vuq_uv/ax_ckrguv.h"
#include "vuq_uv/range_gap/ax_CalcUvMinMaxOfExpandedLoop.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_box.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME_LOOP_BOX = "ax_cluvmm3";
const char* const NAME_BOX_OF_LOOP = "ax_CalculateUVMinMaxOfLoop2";

enum : int { AX_RC_EXCEPTION = 99 };

// Box indices of the margins: u-min, u-max, v-min, v-max.
enum : int { BOX_U0 = 0, BOX_U1 = 1, BOX_V0 = 2, BOX_V1 = 3 };

// Fallback margin: this share of the box's width.
const double MARGIN_SHARE = 0.03;

using st_uv::ListOf;

// Codes 1 and 2 both count as closed, any other as open.
bool IsClosed(int i)
{
    return i == 1 || i == 2;
}

using hx::Dist;

int Eval(const ZB_TOL& zTol, const NF_SURFACE* pzSurface, double u, double v, double p[3])
{
    return nfGtPtVc(&zTol, 0, u, v, pzSurface, p, nullptr, nullptr);
}

// ---- Margins of a loop's box ----

// The parameter step in the direction that covers the 3D distance from the
// knot next to (u, v), walking the knots down (side -1) or up (+1) with the
// other direction's knot fixed. 0; 2 "Illegal value in iIdUv"; 3 knots; 4
// evaluation.
int ParamStepForDistance(const ZB_TOL& zTol, const NF_SURFACE* s, int iDir, int iSide, double dDist, double u,
                         double v, double* pdStep)
{
    if (iDir != 0 && iDir != 1)
        return 2;
    st_uv::KnotRow zRow, zOther;
    if (!st_uv::KnotRowOf(s, iDir, &zRow) || !st_uv::KnotRowOf(s, 1 - iDir, &zOther))
        return 3;
    // Finds the last knot not above t, but stops one short of the end, so a t on the last knot
    // still belongs to the last span.
    auto SpanOf = [](const st_uv::KnotRow& z, double t) {
        int i = z.iFirst;
        while (i + 1 < z.iLast && z.ad[i + 1] <= t)
            ++i;
        return i;
    };
    const double t = iDir == 0 ? u : v;
    const int iSpan = SpanOf(zRow, t);
    const double dFixed = zOther.ad[SpanOf(zOther, iDir == 0 ? v : u)];
    auto At = [&](double k, double p[3]) {
        return iDir == 0 ? Eval(zTol, s, k, dFixed, p) : Eval(zTol, s, dFixed, k, p);
    };
    // The walk starts at the knot behind t as seen in its direction, so that it passes over t.
    // With knots 0, 0.5, 1 and t = 0.6 it starts at 1 when going down and at 0.5 when going up.
    const int j0 = iSide < 0 ? iSpan + 1 : iSpan;
    const int jEnd = iSide < 0 ? 0 : zRow.iLast;
    double p0[3];
    if (At(zRow.ad[j0], p0) != 0)
        return 4;
    for (int j = j0 + (iSide < 0 ? -1 : 1); iSide < 0 ? j >= jEnd : j <= jEnd; j += iSide < 0 ? -1 : 1) {
        const double k0 = zRow.ad[j0], k = zRow.ad[j];
        double pk[3], pm[3];
        if (At(k, pk) != 0 || At(0.5 * (k0 + k), pm) != 0)
            return 4;
        // Two chords over the middle parameter approximate the length. It is measured afresh from
        // the start knot each time and not added up span by span.
        const double dLength = Dist(p0, pm) + Dist(pm, pk);
        if (dLength > dDist) {
            *pdStep = std::fabs(k - k0) * dDist / dLength;
            return 0;
        }
    }
    *pdStep = std::fabs(t - zRow.ad[jEnd]);
    return 0;
}

// The largest parameter step for the 3D distance over three samples across
// the side; -1 when the surface has a pole or is closed in the direction
// (the caller falls back on a share of the width).
int ExtendRatio(const ZB_TOL& zTol, const NF_SURFACE* s, int iDir, int iSide, double dDist, double dValue,
                const double adRange[4], double* pdRatio)
{
    int iUPole = 0, iVPole = 0, iClosed = 0;
    if (ac_GetNbfPoleFlags(s, &iUPole, &iVPole) != 0 || ac_GetNbfOpnCls(s, iDir, &iClosed) != 0)
        return -1;
    if (iUPole > 0 || iVPole > 0 || IsClosed(iClosed))
        return -1;
    // The range of the other direction, across which the side is sampled at both ends and in the
    // middle. One sample that cannot be evaluated makes the whole ratio unusable.
    const double o0 = adRange[2 * (1 - iDir)], o1 = adRange[2 * (1 - iDir) + 1];
    double dRatio = -1e16;
    for (double o : {o0, 0.5 * (o0 + o1), o1}) {
        double dStep = 0.0;
        const double u = iDir == 0 ? dValue : o, v = iDir == 0 ? o : dValue;
        if (ParamStepForDistance(zTol, s, iDir, iSide, dDist, u, v, &dStep) != 0)
            return -1;
        // The largest step wins, so that the margin reaches the distance even at the sample where
        // the surface needs the most parameter for it.
        dRatio = std::max(dRatio, dStep);
    }
    *pdRatio = dRatio;
    return 0;
}

void Clamp(const double adRange[4], double adBox[4])
{
    adBox[BOX_U0] = std::max(adBox[BOX_U0], adRange[BOX_U0]);
    adBox[BOX_U1] = std::min(adBox[BOX_U1], adRange[BOX_U1]);
    adBox[BOX_V0] = std::max(adBox[BOX_V0], adRange[BOX_V0]);
    adBox[BOX_V1] = std::min(adBox[BOX_V1], adRange[BOX_V1]);
}

// The loop's box clamped into the surface's range, its sides moved outward
// by the margins of the mode (0 none), and snapped onto the range where
// the surface points coincide. 0; 2 "Invalid flag for SpecifyMargin"; 3
// closedness; 4 evaluation.
int ModifyUVBox(const double adTol[3], NF_SURFACE* s, int iMode, double dDist, double adBox[4])
{
    static const char* const NAME_MODIFY = "st_ModifyUVBox";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adRange[4];
    if (gm_GetSurfParamRange(s, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
        return ax_Fail(NAME_MODIFY, 1, "gm_GetSurfParamRange");
    // Clamping comes first because the shares and ratios below are taken from the width inside the
    // range.
    Clamp(adRange, adBox);
    // A box query leaves a periodic direction periodic in the model.
    int iUClosed = 0, iVClosed = 0;
    if (gm_CheckNbfOpnClsKeepPeriodic(adTol, adTol[2], s, &iUClosed, &iVClosed) != 0)
        return ax_Fail(NAME_MODIFY, 3, "gm_CheckNbfOpnCls");

    if (iMode != 0) {
        _AX_MODEL* pzModel = ax_GetModel();
        // When the model's flag is set, surfaces of revolution keep their box unwidened in the
        // rotation direction. The type test relies on the enumerators from cylinder to revolution
        // being consecutive. If the type or direction cannot be read, both directions are widened.
        bool abWiden[2] = {true, true};
        int iType = 0, iRot = -1;
        if (ax_GetFlagToTrimSurfPreciselyAboutRotationDir(pzModel) != 0 && ac_GetNbfType(s, &iType) == 0 &&
            iType >= NF_TYPE_CYLINDER && iType <= NF_TYPE_REVOLUTION && ac_GetNbfRotationParam(s, &iRot) == 0 &&
            (iRot == 0 || iRot == 1))
            abWiden[iRot] = false;
        // Widths of the clamped box, before any side moves.
        const double adWidth[2] = {adBox[BOX_U1] - adBox[BOX_U0], adBox[BOX_V1] - adBox[BOX_V0]};
        const double adShare[2] = {MARGIN_SHARE * adWidth[0], MARGIN_SHARE * adWidth[1]};
        const int iMarginFlag = ax_GetFlagToSpecifyMarginInTrimSurf(pzModel);
        for (int iBox = BOX_U0; iBox <= BOX_V1; ++iBox) {
            // The index holds both facts: BOX_V0 = 2 gives direction 1 and side -1, BOX_U1 = 1
            // gives direction 0 and side +1.
            const int iDir = iBox / 2, iSide = iBox % 2 == 0 ? -1 : 1;
            // A side that already lies on the range within adTol[1] has nowhere to go and stays
            // put.
            if (!abWiden[iDir] || !(std::fabs(adBox[iBox] - adRange[iBox]) > adTol[1]))
                continue;
            double dMargin = adShare[iDir];
            // In the model's mode its flag selects the margin: 2 a ratio of the width, so width
            // 0.5 and ratio 0.1 give 0.05. A flag other than 1 or 2 is an error, noticed only when
            // some side really has to move. Other non-zero modes take dDist as a distance in
            // space.
            if (iMode == AX_UVMM_MODE_MODEL && iMarginFlag == 2) {
                dMargin = adWidth[iDir] * ax_GetRatioMarginInTrimSurf(pzModel);
            } else if (iMode == AX_UVMM_MODE_MODEL && iMarginFlag != 1) {
                return ax_Fail("st_ExtendBoxBySpecifiedMargin", 2, "Invalid flag for SpecifyMargin");
            } else {
                const double d = iMode == AX_UVMM_MODE_MODEL ? ax_GetWidthMarginInTrimSurf(pzModel) : dDist;
                double dRatio = 0.0;
                // If no step can be derived, the share of the width set above remains: 0.015 for a
                // width of 0.5.
                if (ExtendRatio(zTol, s, iDir, iSide, d, adBox[iBox], adRange, &dRatio) == 0)
                    dMargin = dRatio;
            }
            adBox[iBox] += iSide * dMargin;
        }
        // A margin may push a side past the range, so the box is cut back: 0.99 widened by 0.03
        // returns to 1 on a range ending there.
        Clamp(adRange, adBox);
    }

    // A side whose iso line coincides with the range's side in space goes
    // onto it, so that no sliver of the surface is cut off.
    const double dUWidth = adBox[BOX_U1] - adBox[BOX_U0];
    double p[3], q[3];
    if (!IsClosed(iUClosed)) {
        const double vm = 0.5 * (adBox[BOX_V0] + adBox[BOX_V1]);
        for (int iBox : {BOX_U0, BOX_U1}) {
            // The distance is taken at the middle of the side only. On a plane with 10 units per u
            // and adTol[2] = 0.01, a side at u = 0.9995 lies 0.005 from the one at 1 and becomes
            // 1. Directions that are closed are not snapped.
            if (Eval(zTol, s, adBox[iBox], vm, p) != 0 || Eval(zTol, s, adRange[iBox], vm, q) != 0)
                return ax_Fail(NAME_MODIFY, 4, "nfGtPtVc");
            if (Dist(p, q) < adTol[2])
                adBox[iBox] = adRange[iBox];
        }
    }
    if (!IsClosed(iVClosed)) {
        const double um = adBox[BOX_U0] + 0.5 * dUWidth;
        for (int iBox : {BOX_V0, BOX_V1}) {
            if (Eval(zTol, s, um, adBox[iBox], p) != 0 || Eval(zTol, s, um, adRange[iBox], q) != 0)
                return ax_Fail(NAME_MODIFY, 4, "nfGtPtVc");
            if (Dist(p, q) < adTol[2])
                adBox[iBox] = adRange[iBox];
        }
    }
    return 0;
}

// The control-point box of the loop's 2D curves; -1 for a loop without UV

// The loop's surface: loop, face, its surface geometry.
int LoopSurface(AX_ELEMENT* pzLoop, NF_SURFACE** pps)
{
    AX_ELEMENT* pzFace = nullptr;
    if (const int iRc = ax_GetLoopFace(pzLoop, &pzFace))
        return ax_Fail(NAME_LOOP_BOX, iRc, "ax_GetLoopFace");
    // A null face or surface is turned into code 1, so a 0 from here means that *pps can be used.
    if (pzFace == nullptr)
        return ax_Fail(NAME_LOOP_BOX, 1, "ax_GetLoopFace");
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, pps))
        return ax_Fail(NAME_LOOP_BOX, iRc, "ax_GetSurfGeometryPtr");
    if (*pps == nullptr)
        return ax_Fail(NAME_LOOP_BOX, 1, "ax_GetSurfGeometryPtr");
    return 0;
}

// Answers -1, without logging, for a loop that has no UV curve or has a non-degenerate one without
// 2D geometry. In the first case the box is all zeros; in the second it holds just the curves run
// through so far.
int BoxOfLoop(const double adTol[3], AX_ELEMENT* pzLoop, int bUvOnly, double adBox[4])
{
    // u-min, v-min, u-max, v-max.
    adBox[0] = adBox[1] = 0.0;
    adBox[2] = adBox[3] = 0.0;
    AX_ELEMENT* pzFirst = nullptr;
    if (const int iRc = ax_GetLoopFirstUvc(pzLoop, &pzFirst))
        return ax_Fail(NAME_BOX_OF_LOOP, iRc, "ax_GetLoopFirstUvc");
    if (pzFirst == nullptr)
        return -1;
    std::vector<AX_ELEMENT*> vUvc;
    if (!ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME_BOX_OF_LOOP, 1, "ax_GetAllElement");
    // Starts inside out, so that the first curve's box replaces every side.
    adBox[0] = adBox[1] = 1e10;
    adBox[2] = adBox[3] = -1e10;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iDegen = 0, iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (const int iRc = ax_GetUvcCurveDegenFlag(pzUvc, &iDegen))
            return ax_Fail(NAME_BOX_OF_LOOP, iRc, "ax_GetUvcCurveDegenFlag");
        if (const int iRc = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D))
            return ax_Fail(NAME_BOX_OF_LOOP, iRc, "ax_GetUvc2DCurveGeometryPtr");
        // Only a degenerate curve may lack 2D geometry; it then adds nothing to the box.
        if (pz2D == nullptr || iStatus == 0) {
            if (iDegen == 1)
                continue;
            return -1;
        }
        double adMin[3] = {0, 0, 0}, adMax[3] = {0, 0, 0};
        // Whichever call is used, only the first two coordinates of its result enter the box.
        const int iRc = bUvOnly != 0 ? nwBoxNbs2(&zTol, pz2D, 2, adMin, adMax) : nwBoxNbs(&zTol, pz2D, adMin, adMax);
        if (iRc != 0)
            return ax_Fail(NAME_BOX_OF_LOOP, iRc, bUvOnly != 0 ? "nwBoxNbs2" : "nwBoxNbs");
        adBox[0] = std::min(adBox[0], adMin[0]);
        adBox[1] = std::min(adBox[1], adMin[1]);
        adBox[2] = std::max(adBox[2], adMax[0]);
        adBox[3] = std::max(adBox[3], adMax[1]);
    }
    return 0;
}

// The loop's box (u-min, u-max, v-min, v-max) with the margins of the mode.
int MarginBox(const double adTol[3], AX_ELEMENT* pzLoop, NF_SURFACE* s, int iMode, double dDist, double adOut[4])
{
    double adBox[4];
    if (const int iRc = BoxOfLoop(adTol, pzLoop, 1, adBox))
        return iRc;
    // Changes the layout: 0.2, 0.3, 0.7, 0.8 becomes 0.2, 0.7, 0.3, 0.8. Passing the raw box
    // straight on would mix up v-min and u-max.
    adOut[BOX_U0] = adBox[0];
    adOut[BOX_U1] = adBox[2];
    adOut[BOX_V0] = adBox[1];
    adOut[BOX_V1] = adBox[3];
    return ModifyUVBox(adTol, s, iMode, dDist, adOut);
}

// Until the surface's range is known, a failure leaves adOut as the caller filled it. After that,
// failures go through Range, so the caller receives a box that covers the whole surface along with
// the code.
int cluvmm3(const double adTol[3], double dLimit, AX_ELEMENT* pzLoop, double dDist, int iMode, double adOut[4])
{
    AX_ELEMENT* pzFirst = nullptr;
    if (const int iRc = ax_GetLoopFirstUvc(pzLoop, &pzFirst))
        return ax_Fail(NAME_LOOP_BOX, iRc, "ax_GetLoopFirstUvc");
    if (pzFirst == nullptr)
        return -1;
    NF_SURFACE* s = nullptr;
    if (const int iRc = LoopSurface(pzLoop, &s))
        return iRc;
    double adRange[4];
    if (const int iRc = gm_GetSurfParamRange(s, &adRange[0], &adRange[1], &adRange[2], &adRange[3]))
        return ax_Fail(NAME_LOOP_BOX, iRc, "gm_GetSurfParamRange");
    auto Range = [&](int iRc) {
        std::copy(adRange, adRange + 4, adOut);
        return iRc;
    };
    // Has to precede ax_ckrguv, which skips curves flagged as lying on a side. A failure is only
    // logged, and the flags are then used as they stand.
    if (ax_SetBoundaryFlagToLoop2(adTol, dLimit, pzLoop) != 0)
        ax_Warn(NAME_LOOP_BOX, 3, "ax_SetBoundaryFlagToLoop2");
    double adBox[4];
    // A width margin the model gives as a 3D distance is kept all along the
    // loop, not only at the box's sides.
    const _AX_MODEL* pzModel = ax_GetModel();
    // This branch returns the expanded loop's box directly, without the snapping and the
    // rough-curve check below.
    if (iMode == AX_UVMM_MODE_MODEL && ax_GetFlagToSpecifyMarginInTrimSurf(pzModel) == 1) {
        if (const int iRc =
                ax_CalcUvMinMaxOfExpandedLoop(adTol, pzLoop, ax_GetWidthMarginInTrimSurf(pzModel), adBox))
            return Range(ax_Fail(NAME_LOOP_BOX, iRc, "ax_CalcUvMinMaxOfExpandedLoop"));
        std::copy(adBox, adBox + 4, adOut);
        return 0;
    }
    // Positive codes are logged as failures; -1, for a curve without geometry, is passed on
    // silently. In both cases the box becomes the full range.
    if (const int iRc = MarginBox(adTol, pzLoop, s, iMode, dDist, adBox))
        return Range(iRc > 0 ? ax_Fail(NAME_LOOP_BOX, iRc, "st_ModifyUVBox") : iRc);
    // Rough UV curves near the range's sides may hide a real curve that
    // leaves the box: then the box comes from precise UV curves.
    const double adCheck[4] = {adBox[BOX_U0], adBox[BOX_V0], adBox[BOX_U1], adBox[BOX_V1]};
    int bNeedPrecise = 0;
    // If the check itself fails, nothing is known about the rough curves. The full range is then
    // the cautious answer, since it cuts nothing off, and the call still counts as successful.
    if (ax_ckrguv(dLimit, pzLoop, adCheck, &bNeedPrecise) != 0) {
        ax_Warn(NAME_LOOP_BOX, 4, "ax_ckrguv");
        return Range(0);
    }
    if (bNeedPrecise == 1) {
        // Changes the loop's UV curves themselves. The old box is discarded and built again from
        // them, with the same margins, and is not checked a second time.
        if (const int iRc = ax_SetPreciseUVCurveToLoop(adTol, adTol[2], pzLoop))
            return Range(ax_Fail(NAME_LOOP_BOX, iRc, "ax_SetPreciseUVCurveToLoop"));
        if (const int iRc = MarginBox(adTol, pzLoop, s, iMode, dDist, adBox))
            return Range(iRc > 0 ? ax_Fail(NAME_LOOP_BOX, iRc, "st_ModifyUVBox") : iRc);
    }
    std::copy(adBox, adBox + 4, adOut);
    return 0;
}

} // namespace

int ax_cluvmm3(const double adTol[3], double dLimit, AX_ELEMENT* pzLoop, double dDist, int iMode, double* pdUMin,
               double* pdUMax, double* pdVMin, double* pdVMax)
{
    return KXU_GUARD_RC(NAME_LOOP_BOX, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzLoop == nullptr || pdUMin == nullptr || pdUMax == nullptr || pdVMin == nullptr ||
            pdVMax == nullptr)
            return ax_Fail(NAME_LOOP_BOX, 1, "NULL pointer");
        // The outputs are also inputs: their values are read here and written back unchanged when
        // the work stops before a box exists, so callers should initialise them.
        double adOut[4] = {*pdUMin, *pdUMax, *pdVMin, *pdVMax};
        const int iRc = cluvmm3(adTol, dLimit, pzLoop, dDist, iMode, adOut);
        *pdUMin = adOut[BOX_U0];
        *pdUMax = adOut[BOX_U1];
        *pdVMin = adOut[BOX_V0];
        *pdVMax = adOut[BOX_V1];
        return iRc;
    });
}

// The limit of -1 is not positive, so ax_ckrguv uses the model's base coincidence tolerance.
int ax_cluvmm2(const double adTol[3], AX_ELEMENT* pzLoop, double dDist, int iMode, double* pdUMin, double* pdUMax,
               double* pdVMin, double* pdVMax)
{
    return ax_cluvmm3(adTol, -1.0, pzLoop, dDist, iMode, pdUMin, pdUMax, pdVMin, pdVMax);
}

// Passes mode 1, which is not 0, so the box gets margins and is not merely clamped and snapped.
int ax_cluvmm(const double adTol[3], AX_ELEMENT* pzLoop, double dDist, double* pdUMin, double* pdUMax,
              double* pdVMin, double* pdVMax)
{
    return ax_cluvmm2(adTol, pzLoop, dDist, 1, pdUMin, pdUMax, pdVMin, pdVMax);
}

// Gives the raw box, neither clamped nor widened, in the order u-min, v-min, u-max, v-max. This
// differs from the output order of ax_cluvmm3, so the results cannot be swapped for one another by
// position.
int ax_CalculateUVMinMaxOfLoop2(const double adTol[3], AX_ELEMENT* pzLoop, int bUvOnly, double adBox[4])
{
    return KXU_GUARD_RC(NAME_BOX_OF_LOOP, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzLoop == nullptr || adBox == nullptr)
            return ax_Fail(NAME_BOX_OF_LOOP, 1, "NULL pointer");
        return BoxOfLoop(adTol, pzLoop, bUvOnly, adBox);
    });
}

// Uses the same kind of box query as the margin computation above.
int ax_CalculateUVMinMaxOfLoop(const double adTol[3], AX_ELEMENT* pzLoop, double adBox[4])
{
    return ax_CalculateUVMinMaxOfLoop2(adTol, pzLoop, 1, adBox);
}
