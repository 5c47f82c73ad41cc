#include "vuq_uv/ax_trmsrf.h"

#include "vuq_access/ax_GetFaceData.h"
#include "vuq_access/ax_GetTSurData.h"
#include "vuq_access/ax_GetUVCrvData.h"
#include "vuq_access/ax_ModelData.h"
#include "vuq_access/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/ax_SetFaceData.h"
#include "vuq_access/ax_SetUVCrvData.h"
#include "vuq_element/ax_TrimSurfaceByParameter.h"
#include "vuq_env/ax_GetModel.h"
#include "vuq_env/ax_SwitchId.h"
#include "vuq_env/ax_switch.h"
#include "vuq_geometry/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_trmsrf3";
const char* const NAME_BOX = "ax_CalculateUVMinMaxOfFace3";
const char* const NAME_LOOP_BOX = "ax_cluvmm3";
const char* const NAME_SIDE = "st_ModifyTrimParameter4OneBoundary";
const char* const NAME_FLAG = "st_ClearUvcNonBndFlag";

enum : int { AX_RC_EXCEPTION = 99 };

// Box indices: u-min, u-max, v-min, v-max.
enum : int { BOX_U0 = 0, BOX_U1 = 1, BOX_V0 = 2, BOX_V1 = 3 };

// Boundary flags of UV curves.
enum : int {
    BND_UNDECIDED = -1,
    BND_NONE = 0,
    BND_V_MIN = 1,
    BND_V_MAX = 2,
    BND_U_MIN = 3,
    BND_U_MAX = 4,
    BND_SEAM_V = 5,
    BND_SEAM_U = 6,
    BND_PART = 10,
};

enum : int { TRIM_STATUS_TRIMMED = 1, CREATE_STATUS_NEVER_TRIM = 3 };

// The 3D margin that the trim asks of a loop's box.
const double MARGIN_DISTANCE = 0.5;
// Fallback margin: this share of the box's width.
const double MARGIN_SHARE = 0.03;
const int HALVING_LIMIT = 5;
const int FLAG_SAMPLES = 16;

struct CurveHolder {
    NW_CURVE* p = nullptr;
    ~CurveHolder()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};

using st_uv::ListOf;

bool IsClosed(int i)
{
    return i == 1 || i == 2;
}

double Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

int Eval(const ZB_TOL& zTol, const NF_SURFACE* pzSurface, double u, double v, double p[3])
{
    return nfGtPtVc(&zTol, 0, u, v, pzSurface, p, nullptr, nullptr);
}

NF_SURFACE* FaceSurface(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pz = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0)
        return nullptr;
    return pz;
}

// ---- Knots ----

// The knot vector of a direction (0 u, 1 v) and the indices of the range's
// first and last knot.
struct KnotRow {
    const double* ad = nullptr;
    int iFirst = 0;
    int iLast = 0;
};

bool KnotRowOf(const NF_SURFACE* s, int iDir, KnotRow* pz)
{
    pz->ad = iDir == 0 ? s->uknot : s->vknot;
    const int iOrder = iDir == 0 ? s->uord : s->vord;
    const int nPoint = iDir == 0 ? s->ucpnt : s->vcpnt;
    pz->iFirst = iOrder - 1;
    pz->iLast = nPoint;
    return pz->ad != nullptr && iOrder >= 1 && nPoint >= iOrder;
}

// The distinct knots of the parameter range in a direction.
bool DistinctKnots(double dParTol, const NF_SURFACE* s, int iDir, std::vector<double>* pv)
{
    KnotRow z;
    pv->clear();
    if (!KnotRowOf(s, iDir, &z))
        return false;
    for (int i = z.iFirst; i <= z.iLast; ++i)
        if (pv->empty() || z.ad[i] - pv->back() >= dParTol)
            pv->push_back(z.ad[i]);
    return pv->size() >= 2;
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
    KnotRow zRow, zOther;
    if (!KnotRowOf(s, iDir, &zRow) || !KnotRowOf(s, 1 - iDir, &zOther))
        return 3;
    auto SpanOf = [](const KnotRow& z, double t) {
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
    const double o0 = adRange[2 * (1 - iDir)], o1 = adRange[2 * (1 - iDir) + 1];
    double dRatio = -1e16;
    for (double o : {o0, 0.5 * (o0 + o1), o1}) {
        double dStep = 0.0;
        const double u = iDir == 0 ? dValue : o, v = iDir == 0 ? o : dValue;
        if (ParamStepForDistance(zTol, s, iDir, iSide, dDist, u, v, &dStep) != 0)
            return -1;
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
    Clamp(adRange, adBox);
    int iUClosed = 0, iVClosed = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[2], s, &iUClosed, &iVClosed) != 0)
        return ax_Fail(NAME_MODIFY, 3, "gm_CheckNbfOpnCls");

    if (iMode != 0) {
        _AX_MODEL* pzModel = ax_GetModel();
        bool abWiden[2] = {true, true};
        int iType = 0, iRot = -1;
        if (ax_GetFlagToTrimSurfPreciselyAboutRotationDir(pzModel) != 0 && ac_GetNbfType(s, &iType) == 0 &&
            iType >= NF_TYPE_CYLINDER && iType <= NF_TYPE_REVOLUTION && ac_GetNbfRotationParam(s, &iRot) == 0 &&
            (iRot == 0 || iRot == 1))
            abWiden[iRot] = false;
        const double adShare[2] = {MARGIN_SHARE * (adBox[BOX_U1] - adBox[BOX_U0]),
                                   MARGIN_SHARE * (adBox[BOX_V1] - adBox[BOX_V0])};
        const int iMarginFlag = ax_GetFlagToSpecifyMarginInTrimSurf(pzModel);
        for (int iBox = BOX_U0; iBox <= BOX_V1; ++iBox) {
            const int iDir = iBox / 2, iSide = iBox % 2 == 0 ? -1 : 1;
            if (!abWiden[iDir] || !(std::fabs(adBox[iBox] - adRange[iBox]) > adTol[1]))
                continue;
            double dMargin = adShare[iDir];
            if (iMode == AX_TRMSRF_MODE_MODEL_MARGIN && iMarginFlag == 2) {
                dMargin = (adBox[2 * iDir + 1] - adBox[2 * iDir]) * ax_GetRatioMarginInTrimSurf(pzModel);
            } else if (iMode == AX_TRMSRF_MODE_MODEL_MARGIN && iMarginFlag != 1) {
                return ax_Fail("st_ExtendBoxBySpecifiedMargin", 2, "Invalid flag for SpecifyMargin");
            } else {
                const double d = iMode == AX_TRMSRF_MODE_MODEL_MARGIN ? ax_GetWidthMarginInTrimSurf(pzModel) : dDist;
                double dRatio = 0.0;
                if (ExtendRatio(zTol, s, iDir, iSide, d, adBox[iBox], adRange, &dRatio) == 0)
                    dMargin = dRatio;
            }
            adBox[iBox] += iSide * dMargin;
        }
        Clamp(adRange, adBox);
    }

    // A side whose iso line coincides with the range's side in space goes
    // onto it, so that no sliver of the surface is cut off.
    const double dUWidth = adBox[BOX_U1] - adBox[BOX_U0];
    double p[3], q[3];
    if (!IsClosed(iUClosed)) {
        const double vm = 0.5 * (adBox[BOX_V0] + adBox[BOX_V1]);
        for (int iBox : {BOX_U0, BOX_U1}) {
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
// curves or with a UV curve (not degenerate) that has no 2D curve.
int LoopControlBox(const double adTol[3], AX_ELEMENT* pzLoop, double adBox[4])
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    adBox[BOX_U0] = adBox[BOX_V0] = 1e10;
    adBox[BOX_U1] = adBox[BOX_V1] = -1e10;
    std::vector<AX_ELEMENT*> vUvc;
    if (!ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail("ax_CalculateUVMinMaxOfLoop2", 1, "ax_GetLoopFirstUvc");
    if (vUvc.empty())
        return -1;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iStatus = 0, iDegen = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
            return ax_Fail("ax_CalculateUVMinMaxOfLoop2", 2, "ax_GetUvcCurveDegenFlag");
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            return ax_Fail("ax_CalculateUVMinMaxOfLoop2", 3, "ax_GetUvc2DCurveGeometryPtr");
        if (pz2D == nullptr || iStatus == 0) {
            if (iDegen == 1)
                continue;
            return -1;
        }
        double adMin[3], adMax[3];
        if (nwBoxNbs2(&zTol, pz2D, 2, adMin, adMax) != 0)
            return ax_Fail("ax_CalculateUVMinMaxOfLoop2", 4, "nwBoxNbs2");
        adBox[BOX_U0] = std::min(adBox[BOX_U0], adMin[0]);
        adBox[BOX_U1] = std::max(adBox[BOX_U1], adMax[0]);
        adBox[BOX_V0] = std::min(adBox[BOX_V0], adMin[1]);
        adBox[BOX_V1] = std::max(adBox[BOX_V1], adMax[1]);
    }
    return 0;
}

// The loop's box with margins; the surface's range on failure.
int LoopTrimBox(const double adTol[3], AX_ELEMENT* pzLoop, NF_SURFACE* s, const double adRange[4], double dDist,
                int iMode, double adBox[4])
{
    const int iRc = LoopControlBox(adTol, pzLoop, adBox);
    if (iRc == -1)
        return -1;
    int iModify = iRc;
    if (iRc == 0)
        iModify = ModifyUVBox(adTol, s, iMode, dDist, adBox);
    if (iModify != 0) {
        std::copy(adRange, adRange + 4, adBox);
        return ax_Fail(NAME_LOOP_BOX, iModify, "st_ModifyUVBox");
    }
    return 0;
}

// Widens [*pdLow, *pdHigh] by x beyond the tolerance.
void Widen(double dTol, double x, double* pdLow, double* pdHigh)
{
    if (x < *pdLow - dTol)
        *pdLow = x;
    if (x > *pdHigh + dTol)
        *pdHigh = x;
}

// ---- Boundary flags ----

int DecideFlagBy2DCurve(const double adTol[3], double dUvTol, const double adRange[4], int iUClosed, int iVClosed,
                        NW_CURVE* pz2D, int* piFlag)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double t0 = pz2D->knot[pz2D->mord - 1], t1 = pz2D->knot[pz2D->ncpnt];
    double adMin[2] = {1e300, 1e300}, adMax[2] = {-1e300, -1e300};
    for (int k = 0; k <= FLAG_SAMPLES; ++k) {
        const double t = k == FLAG_SAMPLES ? t1 : t0 + (t1 - t0) * k / FLAG_SAMPLES;
        double p[3] = {0.0, 0.0, 0.0};
        if (nwGtPtVc(&zTol, 0, t, pz2D, p, nullptr, nullptr) != 0)
            return 1;
        for (int i = 0; i < 2; ++i) {
            adMin[i] = std::min(adMin[i], p[i]);
            adMax[i] = std::max(adMax[i], p[i]);
        }
    }
    // Sides in the order of the flags 1 to 4: v-min, v-max, u-min, u-max.
    struct Side {
        int iDir;
        int iBox;
        int iFlag;
    };
    static const Side aSide[4] = {{1, BOX_V0, BND_V_MIN}, {1, BOX_V1, BND_V_MAX}, {0, BOX_U0, BND_U_MIN},
                                  {0, BOX_U1, BND_U_MAX}};
    for (const Side& z : aSide) {
        const double dSide = adRange[z.iBox];
        if (std::fabs(adMin[z.iDir] - dSide) > dUvTol || std::fabs(adMax[z.iDir] - dSide) > dUvTol)
            continue;
        const int iAlong = 1 - z.iDir;
        if (IsClosed(z.iDir == 0 ? iUClosed : iVClosed)) {
            *piFlag = z.iDir == 0 ? BND_SEAM_U : BND_SEAM_V;
        } else {
            const bool bWhole = adMin[iAlong] <= adRange[2 * iAlong] + dUvTol &&
                                adMax[iAlong] >= adRange[2 * iAlong + 1] - dUvTol;
            *piFlag = bWhole ? z.iFlag : z.iFlag + BND_PART;
        }
        return 0;
    }
    *piFlag = BND_NONE;
    return 0;
}

int SetUndecidedFlagsOfLoop(const double adTol[3], AX_ELEMENT* pzLoop, NF_SURFACE* s)
{
    static const char* const NAME_SET = "st_SetUndecidedBoundaryFlagsOfFace";
    double adRange[4], dUvTol = 0.0;
    if (gm_GetSurfParamRange(s, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
        return ax_Fail(NAME_SET, 2, "gm_GetSurfParamRange");
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &dUvTol) != 0)
        dUvTol = adTol[0];
    int iUClosed = 0, iVClosed = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[0], s, &iUClosed, &iVClosed) != 0)
        return ax_Fail(NAME_SET, 2, "gm_CheckNbfOpnCls");
    std::vector<AX_ELEMENT*> vUvc;
    if (!ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME_SET, 3, "ax_GetAllElement");
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iFlag = 0, iDegen = 0, iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0 || ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0 ||
            ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            return ax_Fail(NAME_SET, 4, "ax_GetUvcBndFlag");
        // A seam flag holds only while its direction is still closed.
        if ((iFlag == BND_SEAM_V && !IsClosed(iVClosed)) || (iFlag == BND_SEAM_U && !IsClosed(iUClosed)))
            iFlag = BND_UNDECIDED;
        if (iFlag != BND_UNDECIDED || iDegen == 1 || pz2D == nullptr || iStatus != 1)
            continue;
        if (DecideFlagBy2DCurve(adTol, dUvTol, adRange, iUClosed, iVClosed, pz2D, &iFlag) != 0)
            return ax_Fail(NAME_SET, 4, "nwGtPtVc");
        if (ax_SetUvcBndFlag(pzUvc, iFlag) != 0)
            return ax_Fail(NAME_SET, 4, "ax_SetUvcBndFlag");
    }
    return 0;
}

// The flag 0 (on no boundary) becomes -1 (not decided).
int ClearUvcNonBndFlag(AX_ELEMENT* pzUvc)
{
    int iFlag = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(NAME_FLAG, 11, "ax_GetUvcBndFlag");
    if (iFlag == BND_NONE && ax_SetUvcBndFlag(pzUvc, BND_UNDECIDED) != 0)
        return ax_Fail(NAME_FLAG, 12, "ax_SetUvcBndFlag");
    return 0;
}

int st_CalculateTrimBoxOfFaceBody(const double adTol[3], double dLimit, AX_ELEMENT* pzFace, int iMode,
                                  double adBox[4])
{
    (void)dLimit;
    adBox[BOX_U0] = adBox[BOX_V0] = 1e10;
    adBox[BOX_U1] = adBox[BOX_V1] = -1e10;
    NF_SURFACE* s = FaceSurface(pzFace);
    if (s == nullptr)
        return ax_Fail(NAME_BOX, 1, "ax_GetFaceSurfGeometryPtr");
    double adRange[4];
    if (gm_GetSurfParamRange(s, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
        return ax_Fail(NAME_BOX, 2, "gm_GetSurfParamRange");
    auto Range = [&] {
        std::copy(adRange, adRange + 4, adBox);
        return 0;
    };
    AX_ELEMENT* pzOuter = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) != 0 || pzOuter == nullptr) {
        ax_Warn(NAME_BOX, 3, "ax_GetFaceFirstOuterLoop");
        return Range();
    }
    std::vector<AX_ELEMENT*> vUvc;
    if (!ListOf(pzOuter, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME_BOX, 4, "ax_GetAllElement");
    if (vUvc.empty())
        return Range();
    int bPrecise = 0;
    const bool bKeep = ax_GetModelFlagToKeepCurrentUv(ax_GetModel()) == 1;
    if (bKeep && ax_CheckPreciseUVCurveIsSet(pzFace, &bPrecise) != 0)
        return ax_Fail(NAME_BOX, 5, "ax_CheckPreciseUVCurveIsSet");
    if (!(bKeep && bPrecise == 1) && ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0) {
        ax_Warn(NAME_BOX, 6, "ax_CreateUVCurveOnFace");
        return Range();
    }
    // The UV curves may have been made anew: the surface is read again.
    if ((s = FaceSurface(pzFace)) == nullptr)
        return ax_Fail(NAME_BOX, 1, "ax_GetFaceSurfGeometryPtr");
    std::vector<AX_ELEMENT*> vLoop;
    if (!ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME_BOX, 7, "ax_GetFaceFirstLoop");
    if (vLoop.empty())
        return ax_Fail(NAME_BOX, 10, "Invalid Face with no loop");
    bool bFirst = true;
    for (AX_ELEMENT* pzLoop : vLoop) {
        if (SetUndecidedFlagsOfLoop(adTol, pzLoop, s) != 0)
            ax_Warn(NAME_LOOP_BOX, 3, "ax_SetBoundaryFlagToLoop2");
        double adLoop[4];
        const int iRc = LoopTrimBox(adTol, pzLoop, s, adRange, MARGIN_DISTANCE, iMode, adLoop);
        if (iRc == -1)
            return ax_Fail(NAME_BOX, 20, "Loop with no Uvc");
        if (iRc != 0) {
            std::copy(adLoop, adLoop + 4, adBox);
            return ax_Fail(NAME_BOX, 21, "ax_cluvmm3");
        }
        if (bFirst) {
            std::copy(adLoop, adLoop + 4, adBox);
            bFirst = false;
            continue;
        }
        for (int iBox = BOX_U0; iBox <= BOX_V1; ++iBox)
            Widen(adTol[1], adLoop[iBox], &adBox[2 * (iBox / 2)], &adBox[2 * (iBox / 2) + 1]);
    }
    return 0;
}

int st_ModifyTrimParameter4OneBoundaryBody(const double adTol[3], double dNarrow, const NF_SURFACE* s, int iSide,
                                           double b, double* pdOut)
{
    *pdOut = b;
    const int iDir = iSide <= 2 ? 0 : 1;
    const bool bMinSide = iSide == 1 || iSide == 3;
    const double p = adTol[1], d = adTol[2];
    std::vector<double> k;
    if (!DistinctKnots(p, s, iDir, &k))
        return ax_Fail(NAME_SIDE, 1, "gm_GetNbfKnots");
    const int n = static_cast<int>(k.size());
    int lo = 0, hi = n - 1, mid = (n - 1) / 2;
    while (mid != lo) {
        if (k[mid] <= b)
            lo = mid;
        else
            hi = mid;
        mid = (lo + hi) / 2;
    }
    if (lo == n - 1)
        return 0;
    if (lo > n - 1)
        return ax_Fail(NAME_SIDE, 2, "Internal error of binary search");
    if (std::fabs(b - k[lo]) < p || std::fabs(b - k[lo + 1]) < p)
        return 0;
    // The iso line at a side's value runs across the side's direction.
    auto Iso = [&](double t, NW_CURVE** pp) { return iDir == 0 ? nfVisoCv(s, t, pp) : nfUisoCv(s, t, pp); };
    const double dInner = bMinSide ? k[lo + 1] : k[lo];
    CurveHolder zInner, zSide;
    if (Iso(dInner, &zInner.p) != 0 || zInner.p == nullptr)
        return ax_Fail(NAME_SIDE, bMinSide ? 11 : 12, iDir == 0 ? "nfVisoCv" : "nfUisoCv");
    if (Iso(b, &zSide.p) != 0 || zSide.p == nullptr)
        return ax_Fail(NAME_SIDE, 13, iDir == 0 ? "nfVisoCv" : "nfUisoCv");
    double dDist = 0.0;
    if (gm_CalcDistBetweenTwoNbc3(adTol, dNarrow, 1, zInner.p, zSide.p, GM_DIST_MAXIMUM, &dDist, nullptr, nullptr,
                                  nullptr) != 0)
        return ax_Fail(NAME_SIDE, 21, "gm_CalcDistBetweenTwoNbc3");
    if (dDist > dNarrow || dDist < d)
        return 0;
    const int iOuter = bMinSide ? lo : lo + 1;
    if (iOuter != 0 && iOuter != n - 1) {
        *pdOut = k[iOuter];
        return 0;
    }
    double bNew = b;
    for (int i = 0; i < HALVING_LIMIT; ++i) {
        bNew = 0.5 * (bNew + k[iOuter]);
        CurveHolder zNew;
        if (Iso(bNew, &zNew.p) != 0 || zNew.p == nullptr)
            return ax_Fail(NAME_SIDE, 31, iDir == 0 ? "nfVisoCv" : "nfUisoCv");
        if (gm_CalcDistBetweenTwoNbc3(adTol, dNarrow, 1, zInner.p, zNew.p, GM_DIST_MAXIMUM, &dDist, nullptr,
                                      nullptr, nullptr) != 0)
            return ax_Fail(NAME_SIDE, 32, "gm_CalcDistBetweenTwoNbc3");
        if (dDist > dNarrow) {
            *pdOut = bNew;
            return 0;
        }
    }
    return -2;
}

int st_ModifyTrimParameterBody(const double adTol[3], AX_ELEMENT* pzFace, const double adIn[4], double adOut[4])
{
    std::copy(adIn, adIn + 4, adOut);
    const double dNarrow = ax_GetTolNarrowPatchCreation(ax_GetModel());
    if (adTol[2] > dNarrow)
        return 0;
    const NF_SURFACE* s = FaceSurface(pzFace);
    if (s == nullptr)
        return ax_Fail("st_ModifyTrimParameter", 1, "ax_GetFaceSurfGeometryPtr");
    for (int iSide = 1; iSide <= 4; ++iSide) {
        double dOut = adIn[iSide - 1];
        const int iRc = st_ModifyTrimParameter4OneBoundary(adTol, dNarrow, s, iSide, adIn[iSide - 1], &dOut);
        if (iRc == 0)
            adOut[iSide - 1] = dOut;
        else
            ax_Warn("st_ModifyTrimParameter", iRc, NAME_SIDE);
    }
    return 0;
}

int st_trmsrf3Body(double dLimit, AX_ELEMENT* pzFace, int iMode)
{
    if (pzFace == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    _AX_MODEL* pzModel = ax_GetModel();
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetModelCalcTolerances(pzModel, adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetModelCalcTolerances");
    int iTrim = 0, iCreate = 0;
    if (ax_GetFaceTrimStatus(pzFace, &iTrim) != 0)
        return ax_Fail(NAME, 3, "ax_GetFaceTrimStatus");
    if (iMode != AX_TRMSRF_MODE_FINISH && ax_GetFlagToSpecifyMarginInTrimSurf(pzModel) != 0)
        iMode = AX_TRMSRF_MODE_MODEL_MARGIN;
    if (iTrim == AX_TRIM_STATUS_FINISHED || (iTrim == TRIM_STATUS_TRIMMED && iMode != AX_TRMSRF_MODE_FINISH))
        return 0;
    if (ax_GetFaceCreateStatus(pzFace, &iCreate) != 0)
        return ax_Fail(NAME, 4, "ax_GetFaceCreateStatus");
    if (iCreate == CREATE_STATUS_NEVER_TRIM)
        return 0;
    AX_ELEMENT* pzTSur = nullptr;
    AX_ELEMENT* pzSurface = nullptr;
    NF_SURFACE* pzGeometry = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceTSur");
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 12, "ax_GetTSurSurface");
    if (ax_GetTSurGeometryPtr(pzTSur, &pzGeometry) != 0 || pzGeometry == nullptr)
        return ax_Fail(NAME, 13, "ax_GetSurfGeometryPtr");

    double adBox[4];
    if (st_CalculateTrimBoxOfFace(adTol, dLimit, pzFace, iMode, adBox) != 0)
        return ax_Fail(NAME, 21, "ax_CalculateUVMinMaxOfFace3");
    if (ax_GetSwitch(AX_SW_AVOID_NARROW_PATCH_CREATION, nullptr) != 0) {
        double adAdjusted[4];
        const int iRc = st_ModifyTrimParameter(adTol, pzFace, adBox, adAdjusted);
        if (iRc == 0)
            std::copy(adAdjusted, adAdjusted + 4, adBox);
        else if (iRc > 0)
            ax_Warn(NAME, iRc, "st_ModifyTrimParameter");
    }
    if (ax_TrimSurfaceByParameter(adTol, pzFace, adBox[BOX_U0], adBox[BOX_U1], adBox[BOX_V0], adBox[BOX_V1]) != 0)
        return ax_Fail(NAME, 31, "ax_TrimSurfaceByParameter");
    if (iMode != AX_TRMSRF_MODE_FINISH)
        return 0;

    AX_ELEMENT* pzOuter = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) != 0 || pzOuter == nullptr)
        return ax_Fail(NAME, 41, "ax_GetFaceFirstOuterLoop");
    std::vector<AX_ELEMENT*> vUvc;
    if (!ListOf(pzOuter, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME, 42, "ax_DoForAll");
    for (AX_ELEMENT* pzUvc : vUvc)
        if (const int iRc = ClearUvcNonBndFlag(pzUvc))
            ax_Warn(NAME, iRc, NAME_FLAG);
    if (ax_SetFaceTrimStatus(pzFace, AX_TRIM_STATUS_FINISHED) != 0)
        return ax_Fail(NAME, 43, "ax_SetFaceTrimStatus");
    return 0;
}

} // namespace

int st_CalculateTrimBoxOfFace(const double adTol[3], double dLimit, AX_ELEMENT* pzFace, int iMode, double adBox[4])
{
    return KXU_GUARD_RC(NAME_BOX, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzFace == nullptr || adBox == nullptr)
            return ax_Fail(NAME_BOX, 1, "NULL pointer");
        return st_CalculateTrimBoxOfFaceBody(adTol, dLimit, pzFace, iMode, adBox);
    });
}

int st_ModifyTrimParameter4OneBoundary(const double adTol[3], double dNarrow, const NF_SURFACE* pzSurface, int iSide,
                                       double dValue, double* pdOut)
{
    return KXU_GUARD_RC(NAME_SIDE, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzSurface == nullptr || pdOut == nullptr || iSide < 1 || iSide > 4)
            return ax_Fail(NAME_SIDE, 1, "NULL pointer");
        return st_ModifyTrimParameter4OneBoundaryBody(adTol, dNarrow, pzSurface, iSide, dValue, pdOut);
    });
}

int st_ModifyTrimParameter(const double adTol[3], AX_ELEMENT* pzFace, const double adIn[4], double adOut[4])
{
    return KXU_GUARD_RC("st_ModifyTrimParameter", static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || adIn == nullptr || adOut == nullptr)
            return ax_Fail("st_ModifyTrimParameter", 1, "NULL pointer");
        return st_ModifyTrimParameterBody(adTol, pzFace, adIn, adOut);
    });
}

int st_SetUndecidedBoundaryFlagsOfFace(const double adTol[3], AX_ELEMENT* pzFace)
{
    static const char* const NAME_SET = "st_SetUndecidedBoundaryFlagsOfFace";
    return KXU_GUARD_RC(NAME_SET, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzFace == nullptr)
            return ax_Fail(NAME_SET, 1, "NULL pointer");
        NF_SURFACE* s = FaceSurface(pzFace);
        if (s == nullptr)
            return ax_Fail(NAME_SET, 2, "ax_GetFaceSurfGeometryPtr");
        std::vector<AX_ELEMENT*> vLoop;
        if (!ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
            return ax_Fail(NAME_SET, 3, "ax_GetAllElement");
        for (AX_ELEMENT* pzLoop : vLoop)
            if (const int iRc = SetUndecidedFlagsOfLoop(adTol, pzLoop, s))
                return iRc;
        return 0;
    });
}

int ax_trmsrf3(double dLimit, AX_ELEMENT* pzFace, int iMode)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] { return st_trmsrf3Body(dLimit, pzFace, iMode); });
}

int ax_trmsrf2(AX_ELEMENT* pzFace, int iMode)
{
    return ax_trmsrf3(-1.0, pzFace, iMode);
}

int ax_trmsrf(AX_ELEMENT* pzFace)
{
    return ax_trmsrf2(pzFace, AX_TRMSRF_MODE_MARGIN);
}
