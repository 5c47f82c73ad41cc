/*
 * Decides for a UV curve whether it runs along a side of its surface, wholly or in part, along a
 * seam of a closed surface, or through the interior, and stores that as its boundary flag. Decide
 * does this for one curve: from the precise 2D curve if there is one, otherwise from the edge's 3D
 * curve. Walks apply it to loops, faces and surfaces, with a second pass per loop that needs the
 * neighbours' flags. Flags already stored generally stand, so a fresh decision needs them reset to
 * undecided first. The functions at the end collect seam edges and their indices.
 */
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_apx/approximation/ax_ApproximateNurbsCurve.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/check/gm_SearchBoundary.h"
#include "vuq_geometry/check/mcCkBdTl2.h"
#include "vuq_geometry/check/st_CurveFoot.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_CalcBoundaryFlagBy2DCrv.h"
#include "vuq_uv/ax_CheckIfCurveIsSeam.h"
#include "vuq_uv/ax_mkuvcv.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <vector>

namespace {

const char* const NAME = "ax_SetBoundaryFlagToUVCrv2";
const char* const NAME_FULL = "ax_CheckBoundaryFullPart";
const char* const NAME_VERIFY = "st_VerifyBndFlag";
const char* const NAME_SEAM_FLAG = "st_CheckIfSeamWithBndFlag";
const char* const NAME_STRAIGHT = "st_ValidateAndAdjust2DCurveOnBoundary";
const char* const NAME_VALID = "st_IsValidUvGeom";
const char* const NAME_CLEAN = "st_CleanPartBndFlagByNeighbor";
const char* const NAME_COLLECT = "ax_CollectSeamEdgesInLoop";
const char* const NAME_TABLE = "ax_CreateSeamIndexTable2";

enum : int { AX_RC_EXCEPTION = 99 };
enum : int { UVC_PRECISE = 1 };
// Error mode of the walks: a failing element is logged and the walk goes on.
const int DEBUG_LEVEL_FLAG_UPDATE = 5;
// Index for ax_GetTolByIndex of the tolerance that Decide uses for its second try.
const int SEAM_TOLERANCE_INDEX = 5;
// With a distance tolerance of 0.01, a seam edge may lie up to 0.1 from a surface boundary and
// still count as near it.
const double NEAR_BOUNDARY_FACTOR = 10.0;
const double VERIFY_UV3D_FACTOR = 10.0;

using st_uv::ListOf;
using vuq::st_CurveFoot;

bool IsClosed(int i)
{
    return i == 1 || i == 2;
}

// Guards the table lookup in BoundaryCurveOf and the part arithmetic: seams, interior and
// undecided curves name no single side.
bool IsSideFlag(int f)
{
    return (f >= AX_BND_V_MIN && f <= AX_BND_U_MAX) || (f >= AX_BND_V_MIN + AX_BND_PART && f <= AX_BND_U_MAX + AX_BND_PART);
}

// The whole-side flag (1 to 4) of a side flag.
int WholeOf(int f)
{
    return f > AX_BND_PART ? f - AX_BND_PART : f;
}

// The surface's boundary curve that a side flag names.
int BoundaryCurveOf(int f)
{
    // The two numberings differ: flag 1 is curve 3 and flag 3 is curve 1. Entry 0 is a filler. The
    // table ends at flag 4, so callers test IsSideFlag first.
    static const int aiCurve[5] = {0, 3, 4, 1, 2};
    return aiCurve[WholeOf(f)];
}

void DebugBndFlgUpdate(AX_ELEMENT* pzUvc, int iFlag)
{
    // The level is tested first, so runs without tracing pay for no lookups. A failed lookup is
    // pushed as an error but not returned, so tracing does not change the result of the decision.
    if (ax_GetDebugLevel() <= DEBUG_LEVEL_FLAG_UPDATE)
        return;
    static const char* const NAME_DEBUG = "DebugBndFlgUpdate";
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    int32_t iEdge = 0, iTSur = 0;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) {
        ax_ErrorPushHere(NAME_DEBUG, 11, "ax_GetUvcEdge");
        return;
    }
    if (ax_GetUvcTSur(pzUvc, &pzTSur) != 0) {
        ax_ErrorPushHere(NAME_DEBUG, 12, "ax_GetUvcTSur");
        return;
    }
    if (ax_getidx(pzEdge, &iEdge) != 0) {
        ax_ErrorPushHere(NAME_DEBUG, 13, "ax_getidx");
        return;
    }
    if (ax_getidx(pzTSur, &iTSur) != 0) {
        ax_ErrorPushHere(NAME_DEBUG, 14, "ax_getidx");
        return;
    }
    char ac[160];
    std::snprintf(ac, sizeof ac, "     Update bnd. flag (Edge,TSur,Flg) = (%" PRId32 ",%" PRId32 ",%d)", iEdge, iTSur,
                  iFlag);
    ax_ShowMessageString(0, 6, ac);
}

// ---- Steps of the decision ----

int VerifyBndFlag(const double adTol[3], double dTol, int iKeep, const NW_CURVE* pz3D, NF_SURFACE* s, int iFlag,
                  int* pbChanged, int* piNew)
{
    if (pbChanged == nullptr || piNew == nullptr)
        return ax_Fail(NAME_VERIFY, 1, "NULL pointer");
    *pbChanged = 0;
    *piNew = iFlag;
    if (!IsSideFlag(iFlag))
        return 0;
    double dLimit = 0.0;
    if (ax_GetLimitOfMod(&dLimit) != 0)
        return ax_Fail(NAME_VERIFY, 2, "ax_GetLimitOfMod");
    int iOn = 0;
    // Tests the 3D curve against the one side that the flag names, so a wrong side is not
    // exchanged for another one here.
    if (gm_CrvIsOnSrfBoundary2(adTol, dTol, dLimit, pz3D, s, iKeep, BoundaryCurveOf(iFlag), &iOn) != 0)
        return ax_Fail(NAME_VERIFY, 11, "gm_CrvIsOnSrfBoundary2");
    // The side stays and its extent is set anew: 0 drops the flag to none, 1 gives the partial
    // flag, other values the whole one. A whole flag with iOn 1 thus becomes that flag plus
    // AX_BND_PART.
    const int iNew = iOn == 0 ? AX_BND_NONE : iOn == 1 ? WholeOf(iFlag) + AX_BND_PART : WholeOf(iFlag);
    if (iNew != iFlag) {
        *pbChanged = 1;
        *piNew = iNew;
    }
    return 0;
}

// A side flag on a surface closed across that side is a seam (5 or 6).
int CheckIfSeamWithBndFlag(NF_SURFACE* s, int iFlag, int* pbSeam, int* piSeamFlag)
{
    *pbSeam = 0;
    *piSeamFlag = AX_BND_UNDECIDED;
    _AX_MODEL* pzModel = ax_GetModel();
    double adTol[3], dTol0 = 0.0, dCoinc = 0.0;
    if (ax_GetModelCalcTolerances(pzModel, adTol) != 0)
        return ax_Fail(NAME_SEAM_FLAG, 1, "ax_GetModelCalcTolerances");
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(NAME_SEAM_FLAG, 2, "ax_GetTolByIndex");
    if (ax_GetModelTolCoincOrg(pzModel, &dCoinc) != 0)
        return ax_Fail(NAME_SEAM_FLAG, 3, "ax_GetModelTolCoincOrg");
    int iU = 0, iV = 0;
    // The larger of the two tolerances decides closure: with 0.001 and 0.01 it is judged by 0.01.
    if (gm_CheckNbfOpnClsKeepPeriodic(adTol, std::max(dTol0, dCoinc), s, &iU, &iV) != 0)
        return ax_Fail(NAME_SEAM_FLAG, 11, "gm_CheckNbfOpnCls");
    // A partial flag can be a seam as well, so its part offset is removed; 0 matches neither
    // branch below.
    const int f = IsSideFlag(iFlag) ? WholeOf(iFlag) : 0;
    // The V sides coincide on a surface closed in V, the U sides on one closed in U. A V side on a
    // surface closed in U alone stays a plain side.
    if ((f == AX_BND_V_MIN || f == AX_BND_V_MAX) && IsClosed(iV)) {
        *pbSeam = 1;
        *piSeamFlag = AX_BND_SEAM_V;
    } else if ((f == AX_BND_U_MIN || f == AX_BND_U_MAX) && IsClosed(iU)) {
        *pbSeam = 1;
        *piSeamFlag = AX_BND_SEAM_U;
    }
    return 0;
}

// Whether the 2D curve's image joins the 3D curve's ends, in either order.
int IsValidUvGeom(const double adTol[3], const NW_CURVE* pz2D, const NW_CURVE* pz3D, const NF_SURFACE* s,
                  int* pbValid)
{
    if (pbValid == nullptr)
        return ax_Fail(NAME_VALID, 1, "NULL pointer");
    *pbValid = 0;
    // Judges by the end points alone; the course of the curve between them is not compared.
    st_uv::Uv a{}, b{};
    if (!st_uv::EndOf(pz2D, false, &a) || !st_uv::EndOf(pz2D, true, &b))
        return ax_Fail(NAME_VALID, 4, "nwGetXYZW");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double sa[3], sb[3], c0[3], c1[3];
    if (nfGtPtVc(&zTol, 0, a[0], a[1], s, sa, nullptr, nullptr) != 0 ||
        nfGtPtVc(&zTol, 0, b[0], b[1], s, sb, nullptr, nullptr) != 0)
        return ax_Fail(NAME_VALID, 5, "nfGtPtVc");
    if (nwGtPtVc(&zTol, 0, pz3D->knot[pz3D->mord - 1], pz3D, c0, nullptr, nullptr) != 0 ||
        nwGtPtVc(&zTol, 0, pz3D->knot[pz3D->ncpnt], pz3D, c1, nullptr, nullptr) != 0)
        return ax_Fail(NAME_VALID, 11, "nwGtPtVc");
    const double d = adTol[2];
    // The 2D curve may run against the 3D curve, so both pairings are tried, and both ends must
    // fit within the same pairing.
    const bool bSame = st_CurveFoot::Dist(sa, c0) <= d && st_CurveFoot::Dist(sb, c1) <= d;
    const bool bReversed = st_CurveFoot::Dist(sa, c1) <= d && st_CurveFoot::Dist(sb, c0) <= d;
    *pbValid = bSame || bReversed ? 1 : 0;
    return 0;
}

// A precise 2D curve on a side becomes the straight line along that side
// between its end points' coordinates, or a new parameter curve on the
// side when the line does not join the 3D curve's ends.
int ValidateAndAdjust2DCurveOnBoundary(const double adTol[3], AX_ELEMENT* pzUvc, int iFlag)
{
    if (!IsSideFlag(iFlag))
        return 0;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME_STRAIGHT, 11, "ax_GetUvc2DCurveGeometryPtr");
    if (iStatus != UVC_PRECISE || pz2D == nullptr)
        return 0;
    NF_SURFACE* s = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &s) != 0 || s == nullptr)
        return ax_Fail(NAME_STRAIGHT, 12, "ax_GetUvcSurfaceGeometryPtr");
    st_uv::Uv a{}, b{};
    if (!st_uv::EndOf(pz2D, false, &a) || !st_uv::EndOf(pz2D, true, &b))
        return ax_Fail(NAME_STRAIGHT, 13, "nwGetXYZW");
    double r[4];
    if (gm_GetSurfParamRange(s, &r[0], &r[1], &r[2], &r[3]) != 0)
        return ax_Fail(NAME_STRAIGHT, 14, "gm_GetSurfParamRange");
    // Moves both ends exactly onto the side and keeps the coordinate along it: on the lower V side
    // of a range starting at 0, (0.2, 0.001) and (0.8, 0.002) become (0.2, 0) and (0.8, 0).
    switch (WholeOf(iFlag)) {
    case AX_BND_V_MIN: a[1] = b[1] = r[2]; break;
    case AX_BND_V_MAX: a[1] = b[1] = r[3]; break;
    case AX_BND_U_MIN: a[0] = b[0] = r[0]; break;
    default: a[0] = b[0] = r[1]; break;
    }
    // Two control points as x, y, z, weight; with order 2 and knots 0 0 1 1 they form a straight
    // line with parameter 0 to 1.
    const double adCpnt[8] = {a[0], a[1], 0.0, 1.0, b[0], b[1], 0.0, 1.0};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* pzLine = nullptr;
    if (nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pzLine) != 0 || pzLine == nullptr)
        return ax_Fail(NAME_STRAIGHT, 21, "nwStNURB2");
    // Owned from here on, so the error returns below release the line, and reset swaps it for the
    // rebuilt curve.
    st_uv::CurvePtr zLine(pzLine);
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
        return ax_Fail(NAME_STRAIGHT, 22, "ax_GetUvc3DCurveGeometryPtr");
    int bValid = 0;
    // Snapping can pull an end away from the edge, so the line is checked in 3D before it is
    // attached.
    if (IsValidUvGeom(adTol, pzLine, pz3D, s, &bValid) != 0)
        return ax_Fail(NAME_STRAIGHT, 23, NAME_VALID);
    if (bValid == 0) {
        int iDir = 0;
        if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
            return ax_Fail(NAME_STRAIGHT, 24, "ax_GetUvcDirectionFlag");
        NW_CURVE* pzNew = nullptr;
        // The rebuilt curve is made from the 3D curve and the side flag, without the old 2D ends.
        if (ax_mkuvcv(adTol, adTol[2], iFlag, pz3D, s, &pzNew, nullptr, nullptr) != 0 || pzNew == nullptr)
            return ax_Fail(NAME_STRAIGHT, 25, "ax_mkuvc2");
        zLine.reset(pzNew);
    }
    if (ax_AttachUvcGeometry(pzUvc, zLine.get(), UVC_PRECISE) != 0)
        return ax_Fail(NAME_STRAIGHT, 31, "ax_AttachUvcGeometry");
    return 0;
}

// Works out only the extent of a flag that already names a side; the caller stores the result. A
// flag without a side is an error, code 2, so seams and interior curves have to be sorted out
// before the call.
int CheckBoundaryFullPart(const double adTol[3], AX_ELEMENT* pzUvc, int* piFlag)
{
    int iFlag = 0;
    if (const int iRc = ax_GetUvcBndFlag(pzUvc, &iFlag))
        return ax_Fail(NAME_FULL, iRc, "ax_GetUvcBndFlag");
    NF_SURFACE* s = nullptr;
    if (const int iRc = ax_GetUvcSurfaceGeometryPtr(pzUvc, &s))
        return ax_Fail(NAME_FULL, iRc, "ax_GetUvcSurfaceGeometryPtr");
    NW_CURVE* pz3D = nullptr;
    if (const int iRc = ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D))
        return ax_Fail(NAME_FULL, iRc, "ax_GetUvc3DCurveGeometryPtr");
    if (!IsSideFlag(iFlag))
        return ax_Fail(NAME_FULL, 2, "Illegal boundary flag");
    NW_CURVE* pzBnd = nullptr;
    if (const int iRc = ac_GetNbfBndCrv(s, BoundaryCurveOf(iFlag), &pzBnd, nullptr))
        return ax_Fail(NAME_FULL, iRc, "ac_GetNbfBndCrv");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double c0[3], c1[3], b0[3], b1[3];
    // Evaluates at both ends of the knot range, from knot[mord - 1] to knot[ncpnt], so it also
    // holds for knots that are not clamped.
    auto Ends = [&zTol](const NW_CURVE* pz, double* p0, double* p1) {
        return nwGtPtVc(&zTol, 0, pz->knot[pz->mord - 1], pz, p0, nullptr, nullptr) == 0 &&
               nwGtPtVc(&zTol, 0, pz->knot[pz->ncpnt], pz, p1, nullptr, nullptr) == 0;
    };
    if (pzBnd == nullptr || !Ends(pz3D, c0, c1) || !Ends(pzBnd, b0, b1))
        return ax_Fail(NAME_FULL, 3, "nwGtPtVc");
    const double d = adTol[2];
    bool bWhole = false;
    // The curve covers the whole side when its ends meet the side's ends in either order. If the
    // first ends meet but the others do not, the flag becomes partial without trying the reverse
    // order.
    if (st_CurveFoot::Dist(c0, b0) < d)
        bWhole = st_CurveFoot::Dist(c1, b1) < d;
    else if (st_CurveFoot::Dist(c0, b1) < d)
        bWhole = st_CurveFoot::Dist(c1, b0) < d;
    *piFlag = WholeOf(iFlag) + (bWhole ? 0 : AX_BND_PART);
    return 0;
}

// The 2D path: the flag from the precise 2D curve's samples, verified
// against the 3D curve, stored, and the 2D curve straightened onto its side.
int DecideBy2DCurve(const double adTol[3], int iKeep, AX_ELEMENT* pzUvc, NF_SURFACE* s, const NW_CURVE* pz2D,
                    const NW_CURVE* pz3D, int* piFlag)
{
    const double d = adTol[2];
    int iFlag = AX_BND_UNDECIDED;
    // On failure neither *piFlag nor the stored flag is written, so the curve stays undecided and
    // the caller carries on.
    if (ax_CalcBoundaryFlagBy2DCrv(adTol, d, 1, iKeep, pz2D, s, &iFlag, nullptr, nullptr) != 0) {
        ax_Warn(NAME, 0, "ax_CalcBoundaryFlagBy2DCrv");
        return 0;
    }
    if (iFlag != AX_BND_UNDECIDED) {
        // With the switch on, a tolerance of 0.01 is widened to 0.1 for this check; the 2D test
        // before it keeps the plain value.
        const double dVerify = ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr) != 0 ? VERIFY_UV3D_FACTOR * d : d;
        int bChanged = 0, iNew = iFlag;
        if (VerifyBndFlag(adTol, dVerify, iKeep, pz3D, s, iFlag, &bChanged, &iNew) != 0)
            return ax_Fail(NAME, 33, NAME_VERIFY);
        if (bChanged != 0)
            iFlag = iNew;
    }
    // An undecided result is stored too. The flag goes in before the straightening, so an error
    // there leaves it set.
    if (ax_SetUvcBndFlag(pzUvc, iFlag) != 0)
        return ax_Fail(NAME, 34, "ax_SetUvcBndFlag");
    *piFlag = iFlag;
    if (iFlag != AX_BND_UNDECIDED && iFlag != AX_BND_NONE &&
        ValidateAndAdjust2DCurveOnBoundary(adTol, pzUvc, iFlag) != 0)
        return ax_Fail(NAME, 35, NAME_STRAIGHT);
    return 0;
}

// The 3D path: the edge curve against the surface's boundary curves; a
// side of a closed direction is a seam.
int DecideBy3DCurve(const double adTol[3], double dLimit, int iKeep, AX_ELEMENT* pzUvc, NF_SURFACE* s,
                    const NW_CURVE* pz3D, int* piFlag)
{
    int iFlag = AX_BND_UNDECIDED;
    if (mcCkBdTl2_opt(adTol, adTol[2], dLimit, s, pz3D, iKeep, &iFlag) == 0) {
        int bSeam = 0, iSeamFlag = AX_BND_UNDECIDED;
        if (CheckIfSeamWithBndFlag(s, iFlag, &bSeam, &iSeamFlag) != 0)
            return ax_Fail(NAME, 40, NAME_SEAM_FLAG);
        if (bSeam != 0)
            iFlag = iSeamFlag;
        if (ax_SetUvcBndFlag(pzUvc, iFlag) != 0)
            return ax_Fail(NAME, 41, "ax_SetUvcBndFlag");
        *piFlag = iFlag;
        return 0;
    }
    int iType = 0;
    if (ac_GetNbcType(pz3D, &iType) != 0)
        return ax_Fail(NAME, 42, "ac_GetNbcType");
    ax_Warn(NAME, 0, "mcCkBdTl2_opt");
    // Other curve types are not approximated; the curve keeps its undecided flag after the
    // warning.
    if (iType != 0)
        return 0;
    // A plain NURBS curve the test cannot take is tried once more on its
    // approximation, which then becomes the edge's curve.
    NW_CURVE* pzApx = nullptr;
    // A failed approximation is no error for the caller: whatever was made is freed and the flag
    // stays undecided.
    if (ax_ApproximateNurbsCurve(adTol, 0, pz3D, &pzApx) != 0 || pzApx == nullptr) {
        nwFreNbs(&pzApx);
        ax_Warn(NAME, 0, "ax_ApproximateNurbsCurve");
        return 0;
    }
    const st_uv::CurvePtr zApx(pzApx);
    // This try passes -1.0, the value the short entry points use, and not the caller's dLimit.
    if (mcCkBdTl2_opt(adTol, adTol[2], -1.0, s, zApx.get(), iKeep, &iFlag) != 0)
        return ax_Fail(NAME, 43, "mcCkBdTl2_opt");
    int bSeam = 0, iSeamFlag = AX_BND_UNDECIDED;
    if (CheckIfSeamWithBndFlag(s, iFlag, &bSeam, &iSeamFlag) != 0)
        return ax_Fail(NAME, 44, NAME_SEAM_FLAG);
    if (bSeam != 0)
        iFlag = iSeamFlag;
    if (ax_SetUvcBndFlag(pzUvc, iFlag) != 0)
        return ax_Fail(NAME, 45, "ax_SetUvcBndFlag");
    *piFlag = iFlag;
    // The edge takes over the approximated shape only once the flag is stored. This replaces
    // geometry that other UV curves of the edge use too, and pz3D should not be read after it.
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME, 46, "ax_GetUvcEdge");
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 47, "ax_GetEdgeCurve");
    if (ax_UpdateCurveGeometry(pzCurve, zApx.get()) != 0)
        return ax_Fail(NAME, 48, "ax_UpdateCurveGeometry");
    return 0;
}

// Runs through early exits to the full test: degenerate curves, seams still valid and flags
// already set leave early, and the rest take the 2D or the 3D path. An interior result on a closed
// surface may lead to one more call with a wider tolerance.
int Decide(const double adTol[3], double dLimit, int iKeep, AX_ELEMENT* pzUvc)
{
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(NAME, 11, "ax_CheckUvcDegen");
    if (bDegen == 1)
        return 0;
    int iFlag = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(NAME, 20, "ax_GetUvcBndFlag");
    NF_SURFACE* s = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &s) != 0 || s == nullptr)
        return ax_Fail(NAME, 21, "ax_GetUvcSurfaceGeometryPtr");
    if (ac_PrepareNbfPolynomial(s) != 0)
        ax_Warn(NAME, 0, "ac_PrepareNbfPolynomial");

    // A stored seam holds only while the surface is closed in its direction. If it is not, the
    // flag is reset in the model as well as here, and the curve is decided anew below.
    if (iFlag == AX_BND_SEAM_V || iFlag == AX_BND_SEAM_U) {
        int iU = 0, iV = 0;
        if (gm_CheckNbfOpnClsForDiv_opt(adTol, s, iKeep, &iU, &iV) != 0)
            return ax_Fail(NAME, 22, "gm_CheckNbfOpnClsForDiv_opt");
        if ((iFlag == AX_BND_SEAM_V && IsClosed(iV)) || (iFlag == AX_BND_SEAM_U && IsClosed(iU)))
            return 0;
        iFlag = AX_BND_UNDECIDED;
        if (ax_SetUvcBndFlag(pzUvc, iFlag) != 0)
            return ax_Fail(NAME, 106, "ax_SetUvcBndFlag");
    }
    if (iFlag != AX_BND_UNDECIDED) {
        // A side flag is looked at again only when the switch is 1, and then for whole or partial.
        // Seam flags cannot reach this point, which CheckBoundaryFullPart relies on.
        if (iFlag == AX_BND_NONE || ax_GetSwitch(AX_SW_NO_PRT_BND_CHK_ORG, nullptr) != 1)
            return 0;
        int iNew = iFlag;
        if (CheckBoundaryFullPart(adTol, pzUvc, &iNew) != 0)
            return ax_Fail(NAME, 24, NAME_FULL);
        if (ax_SetUvcBndFlag(pzUvc, iNew) != 0)
            return ax_Fail(NAME, 25, "ax_SetUvcBndFlag");
        return 0;
    }

    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
        return ax_Fail(NAME, 30, "ax_GetUvc3DCurveGeometryPtr");
    if (ac_PrepareNbfPolynomial(s) != 0)
        ax_Warn(NAME, 0, "ac_PrepareNbfPolynomial");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME, 32, "ax_GetUvc2DCurveGeometryPtr");
    // Both paths store the flag themselves and hand it back in iFlag; when they give up with a
    // warning, iFlag is still undecided. dLimit matters to the 3D path alone.
    const int iRc = iStatus == UVC_PRECISE && pz2D != nullptr
                        ? DecideBy2DCurve(adTol, iKeep, pzUvc, s, pz2D, pz3D, &iFlag)
                        : DecideBy3DCurve(adTol, dLimit, iKeep, pzUvc, s, pz3D, &iFlag);
    if (iRc != 0)
        return iRc;

    // An interior curve may still be a seam that the distance tolerance
    // was too tight to see: decide once more with model tolerance 5.
    if (iFlag == AX_BND_NONE) {
        int iU = 0, iV = 0;
        if (gm_CheckNbfOpnClsForDiv_opt(adTol, s, iKeep, &iU, &iV) != 0)
            return ax_Fail(NAME, 101, "gm_CheckNbfOpnClsForDiv_opt");
        // A seam needs a direction in which the surface closes, so open surfaces skip this part.
        if (IsClosed(iU) || IsClosed(iV)) {
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
                return ax_Fail(NAME, 102, "ax_GetUvcLoop");
            int bAllowed = 0, bSeam = 0;
            if (ax_CheckIfConsecutiveSeamIsAllowed(pzLoop, iKeep, &bAllowed) != 0)
                return ax_Fail(NAME, 103, "ax_CheckIfConsecutiveSeamIsAllowed");
            if (ax_CheckIfCurveIsSeam(pzUvc, bAllowed, 0, &bSeam) != 0)
                return ax_Fail(NAME, 104, "ax_CheckIfCurveIsSeam");
            double dTol5 = 0.0;
            if (bSeam == 1 && ax_GetTolByIndex(SEAM_TOLERANCE_INDEX, &dTol5) != 0)
                return ax_Fail(NAME, 105, "ax_GetTolByIndex");
            // This comparison also ends the recursion: the inner call gets dTol5 as its distance
            // tolerance, so there dTol5 > adTol[2] is false. With tolerance 0.01 and dTol5 0.05
            // there is one retry; with 0.05 for both there is none.
            if (bSeam == 1 && dTol5 > adTol[2]) {
                // Without the reset the inner call would find the interior flag stored and return
                // at once.
                if (ax_SetUvcBndFlag(pzUvc, AX_BND_UNDECIDED) != 0)
                    return ax_Fail(NAME, 106, "ax_SetUvcBndFlag");
                const double adWide[3] = {adTol[0], adTol[1], dTol5};
                if (Decide(adWide, dLimit, iKeep, pzUvc) != 0)
                    return ax_Fail(NAME, 107, "Recursive: ax_SetBoundaryFlagToUVCrv2");
                return 0;
            }
        }
    }
    DebugBndFlgUpdate(pzUvc, iFlag);
    return 0;
}

// A partial flag between the two whole (or partial) sides across it covers
// its side wholly.
int CleanPartBndFlagByNeighbor(AX_ELEMENT* pzUvc)
{
    int iFlag = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(NAME_CLEAN, 11, "ax_GetUvcBndFlag");
    if (iFlag < AX_BND_V_MIN + AX_BND_PART || iFlag > AX_BND_U_MAX + AX_BND_PART)
        return 0;
    AX_ELEMENT* pzPrev = nullptr;
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
        return ax_Fail(NAME_CLEAN, 12, "ax_GetUvcPrevInLoop");
    if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
        return ax_Fail(NAME_CLEAN, 13, "ax_GetUvcNextInLoop");
    int p = 0, n = 0;
    if (ax_GetUvcBndFlag(pzPrev, &p) != 0)
        return ax_Fail(NAME_CLEAN, 14, "ax_GetUvcBndFlag");
    if (ax_GetUvcBndFlag(pzNext, &n) != 0)
        return ax_Fail(NAME_CLEAN, 15, "ax_GetUvcBndFlag");
    auto Is = [](int f, int iWhole) { return f == iWhole || f == iWhole + AX_BND_PART; };
    const bool bVSide = iFlag == AX_BND_V_MIN + AX_BND_PART || iFlag == AX_BND_V_MAX + AX_BND_PART;
    const int a = bVSide ? AX_BND_U_MIN : AX_BND_V_MIN, b = bVSide ? AX_BND_U_MAX : AX_BND_V_MAX;
    // The neighbours must lie on the two opposite sides, in either order. A partial lower V flag
    // between lower U and upper U becomes whole; with upper U on both ends it stays partial.
    if (!((Is(p, a) && Is(n, b)) || (Is(p, b) && Is(n, a))))
        return 0;
    if (ax_SetUvcBndFlag(pzUvc, iFlag - AX_BND_PART) != 0)
        return ax_Fail(NAME_CLEAN, bVSide ? 22 : 21, "ax_SetUvcBndFlag");
    return 0;
}

// ---- Walks: a failing element is logged and the walk goes on ----

template <class F>
int Walk(AX_ELEMENT* pzParent, int iList, const char* acName, int iListCode, const char* acWhat, F f)
{
    // The children are listed before the first call, so f works through a fixed list. Its codes
    // are logged and dropped; only a failed listing is returned.
    std::vector<AX_ELEMENT*> v;
    if (!ListOf(pzParent, iList, &v))
        return ax_Fail(acName, iListCode, "ax_DoForAll");
    for (AX_ELEMENT* p : v)
        if (const int iRc = f(p))
            ax_Warn(acName, iRc, acWhat);
    return 0;
}

// Two passes, since the cleaning reads the flags of the previous and the next curve: in a single
// pass the next curve could still be undecided.
int Loop2(const double adTol[3], double dLimit, int iKeep, AX_ELEMENT* pzLoop)
{
    static const char* const NAME_LOOP = "ax_SetBoundaryFlagToLoop2";
    if (const int iRc = Walk(pzLoop, AX_LIST_LOOP_UVC, NAME_LOOP, 1, NAME,
                             [&](AX_ELEMENT* p) { return ax_SetBoundaryFlagToUVCrv2(adTol, dLimit, iKeep, p); }))
        return iRc;
    return Walk(pzLoop, AX_LIST_LOOP_UVC, NAME_LOOP, 2, NAME_CLEAN,
                [](AX_ELEMENT* p) { return CleanPartBndFlagByNeighbor(p); });
}

// ---- Seam edges ----

int CollectSeamEdges(AX_ELEMENT* pzLoop, int iSeamMode, int bNearBoundary, int iPoleMode, int* pnEdge,
                     AX_ELEMENT*** pppzEdge)
{
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_COLLECT, 2, "ax_GetTol");
    int nUvc = 0;
    if (ax_gnuvlp(pzLoop, &nUvc) != 0)
        return ax_Fail(NAME_COLLECT, 3, "ax_gnuvlp");
    AX_ELEMENT* pzFirst = nullptr;
    // An empty loop is a success with no edges; the caller has already set the count to 0.
    if (nUvc <= 0)
        return 0;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
        return ax_Fail(NAME_COLLECT, 4, "ax_GetLoopFirstUvc");
    if (pzFirst == nullptr)
        return 0;
    NF_SURFACE* s = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzFirst, &s) != 0 || s == nullptr)
        return ax_Fail(NAME_COLLECT, 5, "ax_GetUvcSurfaceGeometryPtr");
    int bAllowed = 0;
    if (ax_CheckIfConsecutiveSeamIsAllowed(pzLoop, iPoleMode, &bAllowed) != 0)
        return ax_Fail(NAME_COLLECT, 8, "ax_CheckIfConsecutiveSeamIsAllowed");
    std::vector<AX_ELEMENT*> vEdge;
    AX_ELEMENT* pzUvc = pzFirst;
    // Ends after nUvc steps or back at the first curve, whichever comes first, so a ring that does
    // not match the count cannot keep the walk going.
    for (int i = 0; i < nUvc; ++i) {
        int bSeam = 0;
        if (ax_CheckIfCurveIsSeam(pzUvc, bAllowed, iSeamMode, &bSeam) != 0)
            return ax_Fail(NAME_COLLECT, 11, "ax_CheckIfCurveIsSeam");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(NAME_COLLECT, 12, "ax_GetUvcEdge");
        if (bSeam == 1 && bNearBoundary != 0) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                return ax_Fail(NAME_COLLECT, 13, "ax_GetEdgeGeometryPtr");
            int iBoundary = -1;
            double dDist = 0.0;
            if (gm_SearchBoundary(adTol, s, pzCurve, &iBoundary, &dDist) != 0)
                return ax_Fail(NAME_COLLECT, 14, "gm_SearchBoundary");
            // A seam inside the surface is dropped here: no boundary found, or one farther away
            // than ten distance tolerances.
            if (iBoundary < 0 || dDist > NEAR_BOUNDARY_FACTOR * adTol[2])
                bSeam = 0;
        }
        // A seam edge met twice in the loop, once per UV curve, is entered twice and counted
        // twice.
        if (bSeam == 1) {
            vEdge.push_back(pzEdge);
            ++*pnEdge;
        }
        if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0 || pzUvc == nullptr)
            return ax_Fail(NAME_COLLECT, 21, "ax_GetUvcNextInLoop");
        if (pzUvc == pzFirst)
            break;
    }
    // Room for nUvc entries is enough, since a step adds at most one edge. Without seams the
    // output stays null; otherwise the caller owns the array and frees it with ax_free.
    if (pppzEdge != nullptr && !vEdge.empty()) {
        void* p = nullptr;
        if (ax_calloc(static_cast<size_t>(nUvc), sizeof(AX_ELEMENT*), &p) != 0 || p == nullptr)
            return ax_Fail(NAME_COLLECT, 20, "ax_calloc");
        std::copy(vEdge.begin(), vEdge.end(), static_cast<AX_ELEMENT**>(p));
        *pppzEdge = static_cast<AX_ELEMENT**>(p);
    }
    return 0;
}

} // namespace

int ax_SetBoundaryFlagToUVCrv2(const double adTol[3], double dLimit, int iKeepMode, AX_ELEMENT* pzUvc)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzUvc == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        return Decide(adTol, dLimit, iKeepMode, pzUvc);
    });
}

// Takes the keep mode from the model, while the short loop and face versions pass 0.
int ax_SetBoundaryFlagToUVCrv(const double adTol[3], AX_ELEMENT* pzUvc)
{
    return ax_SetBoundaryFlagToUVCrv2(adTol, -1.0, ax_GetModelFlagToKeepCurrentUv(ax_GetModel()), pzUvc);
}

// The codes of single curves do not come back from here: 0 also covers loops in which some curves
// failed and were logged.
int ax_SetBoundaryFlagToLoop2(const double adTol[3], double dLimit, int iKeepMode, AX_ELEMENT* pzLoop)
{
    static const char* const NAME_LOOP = "ax_SetBoundaryFlagToLoop2";
    return KXU_GUARD_RC(NAME_LOOP, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzLoop == nullptr)
            return ax_Fail(NAME_LOOP, 1, "NULL pointer");
        return Loop2(adTol, dLimit, iKeepMode, pzLoop);
    });
}

int ax_SetBoundaryFlagToLoop2(const double adTol[3], double dLimit, AX_ELEMENT* pzLoop)
{
    return ax_SetBoundaryFlagToLoop2(adTol, dLimit, 0, pzLoop);
}

int ax_SetBoundaryFlagToLoop(const double adTol[3], AX_ELEMENT* pzLoop)
{
    return ax_SetBoundaryFlagToLoop2(adTol, -1.0, pzLoop);
}

// A loop gets both of its passes before the next loop starts, which is enough because the
// neighbours that the cleaning looks at lie in the same loop.
int ax_SetBoundaryFlagToFace3(const double adTol[3], double dLimit, int iKeepMode, AX_ELEMENT* pzFace)
{
    static const char* const NAME_FACE = "ax_SetBoundaryFlagToFace3";
    return KXU_GUARD_RC(NAME_FACE, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzFace == nullptr)
            return ax_Fail(NAME_FACE, 1, "NULL pointer");
        return Walk(pzFace, AX_LIST_FACE_LOOP, NAME_FACE, 1, "st_SetBoundaryFlagToLoop",
                    [&](AX_ELEMENT* p) { return ax_SetBoundaryFlagToLoop2(adTol, dLimit, iKeepMode, p); });
    });
}

int ax_SetBoundaryFlagToFace2(const double adTol[3], double dLimit, AX_ELEMENT* pzFace)
{
    return ax_SetBoundaryFlagToFace3(adTol, dLimit, 0, pzFace);
}

int ax_SetBoundaryFlagToFace(const double adTol[3], AX_ELEMENT* pzFace)
{
    return ax_SetBoundaryFlagToFace2(adTol, -1.0, pzFace);
}

int ax_SetBoundaryFlagToTSur(const double adTol[3], AX_ELEMENT* pzTSur)
{
    static const char* const NAME_TSUR = "ax_SetBoundaryFlagToTSur";
    return KXU_GUARD_RC(NAME_TSUR, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzTSur == nullptr)
            return ax_Fail(NAME_TSUR, 1, "NULL pointer");
        return Walk(pzTSur, AX_LIST_TSUR_FACE, NAME_TSUR, 1, "ax_SetBoundaryFlagToFace",
                    [&](AX_ELEMENT* p) { return ax_SetBoundaryFlagToFace(adTol, p); });
    });
}

// Unlike the walks above, this is all or nothing: the first curve that fails sends the flags of
// the edge's UV curves back to undecided and returns 1. The cleaning by neighbours is not run, so
// partial flags stay as Decide set them.
int ax_SetBoundaryFlagToEdge(const double adTol[3], AX_ELEMENT* pzEdge)
{
    static const char* const NAME_EDGE = "ax_SetBoundaryFlagToEdge";
    return KXU_GUARD_RC(NAME_EDGE, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzEdge == nullptr)
            return ax_Fail(NAME_EDGE, 1, "NULL pointer");
        std::vector<AX_ELEMENT*> v;
        if (!ListOf(pzEdge, AX_LIST_EDGE_UVC, &v))
            return ax_Fail(NAME_EDGE, 1, "ax_DoForAll");
        auto Reset = [&v] {
            for (AX_ELEMENT* p : v)
                ax_SetUvcBndFlag(p, AX_BND_UNDECIDED);
        };
        // Decide generally keeps a flag it finds, so the flags have to be cleared for a fresh
        // decision.
        Reset();
        for (AX_ELEMENT* p : v)
            if (ax_SetBoundaryFlagToUVCrv(adTol, p) != 0) {
                erPush(NAME_EDGE, 1, "ax_SetBoundaryFlagToUVCrv");
                Reset();
                return 1;
            }
        return 0;
    });
}

// Gives the flag to the caller and does not store it; Decide stores it for itself.
int ax_CheckBoundaryFullPart(const double adTol[3], AX_ELEMENT* pzUvc, int* piFlag)
{
    return KXU_GUARD_RC(NAME_FULL, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzUvc == nullptr || piFlag == nullptr)
            return ax_Fail(NAME_FULL, 1, "NULL pointer");
        return CheckBoundaryFullPart(adTol, pzUvc, piFlag);
    });
}

int ax_CollectSeamEdgesInLoop(AX_ELEMENT* pzLoop, int iSeamMode, int bNearBoundary, int iPoleMode, int* pnEdge,
                              AX_ELEMENT*** pppzEdge)
{
    return KXU_GUARD_RC(NAME_COLLECT, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (pzLoop == nullptr || pnEdge == nullptr)
            return ax_Fail(NAME_COLLECT, 1, "NULL pointer");
        *pnEdge = 0;
        // Cleared before the work, so an error code comes with a null array and nothing to free.
        if (pppzEdge != nullptr)
            *pppzEdge = nullptr;
        const int iRc = CollectSeamEdges(pzLoop, iSeamMode, bNearBoundary, iPoleMode, pnEdge, pppzEdge);
        // The count has grown during the walk and must be taken back on failure, since no array
        // goes with it.
        if (iRc != 0)
            *pnEdge = 0;
        return iRc;
    });
}

int ax_CollectSeamEdgesInLoop(AX_ELEMENT* pzLoop, int iSeamMode, int bNearBoundary, int* pnEdge,
                              AX_ELEMENT*** pppzEdge)
{
    return ax_CollectSeamEdgesInLoop(pzLoop, iSeamMode, bNearBoundary, 0, pnEdge, pppzEdge);
}

// Turns the collected seam edges into their indices; with ppiId null it only counts. A seam edge
// that two UV curves of the loop share gives its index twice.
int ax_CreateSeamIndexTable2(AX_ELEMENT* pzLoop, int iSeamMode, int iPoleMode, int* pnId, int32_t** ppiId)
{
    return KXU_GUARD_RC(NAME_TABLE, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (pzLoop == nullptr || pnId == nullptr)
            return ax_Fail(NAME_TABLE, 1, "NULL pointer");
        *pnId = 0;
        if (ppiId != nullptr)
            *ppiId = nullptr;
        int nEdge = 0;
        AX_ELEMENT** apEdge = nullptr;
        // The near-boundary test is off here, so seams away from the surface's boundary are
        // included.
        if (ax_CollectSeamEdgesInLoop(pzLoop, iSeamMode, 0, iPoleMode, &nEdge, ppiId != nullptr ? &apEdge : nullptr) !=
            0)
            return ax_Fail(NAME_TABLE, 11, NAME_COLLECT);
        // Frees the edge array on every way out of the lambda. It copies apEdge, so it has to be
        // created after the collection has filled it.
        struct Free {
            AX_ELEMENT** ap;
            ~Free()
            {
                void* p = ap;
                ax_free(&p);
            }
        } zFree{apEdge};
        if (ppiId != nullptr && nEdge > 0) {
            void* p = nullptr;
            if (ax_calloc(static_cast<size_t>(nEdge), sizeof(int32_t), &p) != 0 || p == nullptr)
                return ax_Fail(NAME_TABLE, 21, "ax_calloc");
            int32_t* ai = static_cast<int32_t*>(p);
            for (int i = 0; i < nEdge; ++i)
                if (ax_getidx(apEdge[i], &ai[i]) != 0) {
                    // The table has not been handed over yet, so it is freed here; *ppiId and
                    // *pnId keep null and 0.
                    ax_free(&p);
                    return ax_Fail(NAME_TABLE, 21, "ax_getidx");
                }
            *ppiId = ai;
        }
        *pnId = nEdge;
        return 0;
    });
}

int ax_CreateSeamIndexTable2(AX_ELEMENT* pzLoop, int iSeamMode, int* pnId, int32_t** ppiId)
{
    return ax_CreateSeamIndexTable2(pzLoop, iSeamMode, 0, pnId, ppiId);
}

int ax_CreateSeamIndexTable(AX_ELEMENT* pzLoop, int* pnId, int32_t** ppiId)
{
    return ax_CreateSeamIndexTable2(pzLoop, 0, 0, pnId, ppiId);
}

// Linear search in a table such as ax_CreateSeamIndexTable2 makes. With ids 4 and 9, looking for 9
// gives 1 and for 5 gives 0; a null table counts as empty. The answer is in *pbFound, as the
// return value is 0 in every case.
int ax_CheckSeamID(int32_t iId, int nId, const int32_t* aiId, int* pbFound)
{
    if (pbFound == nullptr)
        return 0;
    *pbFound = 0;
    for (int i = 0; aiId != nullptr && i < nId; ++i)
        if (aiId[i] == iId) {
            *pbFound = 1;
            break;
        }
    return 0;
}
