/*
 * Refits the surface of a face to the curves of its edges and puts the result in place when it
 * passes a chain of tests. The curves are collected, one of them optionally swapped for its
 * projection onto the surface on the edge's other side, and a fit is run from an analytic
 * approximation or from the face's own surface. The result is judged for closure and
 * self-intersection, optionally checked or reworked for G1 continuity, and replaces the geometry
 * only in the last stage, before curve and gap marks are updated. A fit turned down by these tests
 * returns 0 with the change flag at 0, so callers have to read both.
 */
#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToEdges3.h"
#include "vuq_heal/primitives/surface_fit/st_ReadColourVariable.h"

#include "vuq_heal/primitives/surface_fit/hl_CalcNewNbf2KeepG1Continuity.h"
#include "vuq_heal/primitives/surface_fit/hl_CalcSurfaceFitToCurves3.h"
#include "vuq_heal/primitives/bad_edge/hl_IsGapMarkedUvc.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_element/element_ops/brep_records/ax_HandleLargeMdfElm.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_FitSurfaceToCurves4.h"
#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Names the source of the entry function's errors and fills the leading %s of the face messages.
const char* const NAME = "hl_FitFaceSurfToEdges3";
const char* const COLOR_VARIABLE = "QRV_COLOR_MODIFIED_FIT_SURF_TO_EDGE";
constexpr int DISP_ATTR_COLOR = 4;
constexpr int HEAL_STATUS_HEALED = 1;
constexpr int REPLACE_UV_MODE = 2;

// A gap below -0 was not measured: it is never below a limit.
bool IsKnownBelow(double dGap, double dLimit) { return dGap >= 0.0 && dGap < dLimit; }

void Show(const char* acText) { ax_ShowMessageString(AX_MESSAGE_INFO, 1, acText); }

// acFormat must hold a %s and then a %ld: the name goes in first, the face id second. The id is
// cast because int32_t need not be a long.
void ShowFace(const char* acFormat, int32_t iFace)
{
    char ac[200];
    std::snprintf(ac, sizeof ac, acFormat, NAME, static_cast<long>(iFace));
    Show(ac);
}

// Works as ShowFace with a second %ld for the code. A format with other field types would misread
// the arguments; text beyond 199 characters is cut off.
void ShowFaceCode(const char* acFormat, int32_t iFace, long iCode)
{
    char ac[200];
    std::snprintf(ac, sizeof ac, acFormat, NAME, static_cast<long>(iFace), iCode);
    Show(ac);
}

// The array of the face's edge curves is borrowed from the edges, except
// the projected curve that replaced one of them.
struct FaceCurves {
    // n and ap are filled together by the collecting call. Copying is disabled because two copies
    // would free the same array.
    int n = 0;
    NW_CURVE** ap = nullptr;
    na::CurveHolder zProjected;
    FaceCurves() = default;
    FaceCurves(const FaceCurves&) = delete;
    FaceCurves& operator=(const FaceCurves&) = delete;
    ~FaceCurves()
    {
        // Frees the array alone, not the curves it points to. The projected curve goes afterwards
        // with its own holder, since members are destroyed after this body has run.
        void* pv = ap;
        ax_free(&pv);
    }
};

// Why a fitted surface cannot stand in for the face's surface.
enum : int { FIT_ACCEPTABLE = 0, FIT_OPENS_CLOSED = 1, FIT_SELF_INTERSECTS = 2 };

// The judgement with its reason, so that a caller can waive the
// self-intersection alone.
int st_JudgeFitSurface(const double adTol[3], AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, int* piReason)
{
    // The return code tells only whether the tests could be run; the verdict goes to *piReason. It
    // is set to acceptable up front, so a return of 0 that does not touch it means no objection.
    static const char* const acName = "st_EvaluateFitSurface";
    if (piReason == nullptr || pzFace == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piReason = FIT_ACCEPTABLE;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 3, "ax_GetTolByIndex");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceFirstOuterLoop");
    // A face without an outer loop passes with neither test run.
    if (pzLoop == nullptr)
        return 0;
    // Only the number of seams is wanted. The table is freed before the return code is looked at,
    // so the failure path needs no clean-up of its own.
    int nSeam = 0;
    int32_t* piSeam = nullptr;
    const int iSeam = ax_CreateSeamIndexTable(pzLoop, &nSeam, &piSeam);
    void* pv = piSeam;
    ax_free(&pv);
    if (iSeam != 0)
        return ax_Fail(acName, 12, "ax_CreateSeamIndexTable");
    NF_SURFACE* pzCurrent = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzCurrent) != 0 || pzCurrent == nullptr)
        return ax_Fail(acName, 21, "ax_GetFaceSurfGeometryPtr");
    // Closure is compared only when the outer loop has a seam: such a loop relies on the surface
    // meeting itself there, which an opened surface no longer does.
    if (nSeam > 0) {
        int iOldU = 0, iOldV = 0, iNewU = 0, iNewV = 0;
        if (gm_CheckNbfOpnCls(adTol, dTol0, pzCurrent, &iOldU, &iOldV) != 0)
            return ax_Fail(acName, 22, "gm_CheckNbfOpnCls");
        if (gm_CheckNbfOpnCls(adTol, dTol0, pzSurface, &iNewU, &iNewV) != 0)
            return ax_Fail(acName, 23, "gm_CheckNbfOpnCls");
        // Each direction is compared by itself and only a loss of closure is refused. Flags (1, 0)
        // turning into (0, 0) are refused through U, while (0, 0) turning into (1, 0) passes.
        if ((iOldU != 0 && iNewU == 0) || (iOldV != 0 && iNewV == 0)) {
            *piReason = FIT_OPENS_CLOSED;
            // Returning here skips the self-intersection test, so a surface with both faults is
            // reported as opened, the reason the caller does not waive.
            return 0;
        }
    }
    int bFound = 0;
    if (gm_CheckSelfIntSurf2(adTol, dTol0, pzSurface, &bFound, nullptr) != 0)
        return ax_Fail(acName, 32, "gm_CheckSelfIntSurf2");
    if (bFound)
        *piReason = FIT_SELF_INTERSECTS;
    return 0;
}

// The edge curve of uvc, which must be one of the collected curves, is
// projected onto the surface of the edge's other uv-curve and takes its
// place in the array. -1 the edge has not two uv-curves; -2 its curve is
// not among the face's.
int st_ReplaceNbcByProjection(const double adTol[3], int nCurve, NW_CURVE** apzCurve, AX_ELEMENT* pzUvc,
                              na::CurveHolder* pzProjected)
{
    // Positive returns are failures; negative ones mean that the projection does not apply. In
    // both cases the array is unchanged, as its slot is overwritten only after the projection has
    // succeeded.
    static const char* const acName = "st_ReplaceNbcByProjection";
    if (apzCurve == nullptr || pzUvc == nullptr || pzProjected == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    int nUvc = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(acName, 12, "ax_GetEdgeNumUvc");
    if (nUvc != 2)
        return -1;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 13, "ax_GetEdgeGeometryPtr");
    // The search compares addresses, so the array has to hold the very pointers the edges hand
    // out; an equal copy of the curve would not be found.
    NW_CURVE** ppzSlot = std::find(apzCurve, apzCurve + nCurve, pzCurve);
    if (ppzSlot == apzCurve + nCurve)
        return -2;
    AX_ELEMENT* pzOther = nullptr;
    // With exactly two uv-curves on the edge the next one is the one on the other side. Getting
    // pzUvc itself back is treated as a failure.
    if (ax_GetUvcNextInEdge(pzUvc, &pzOther) != 0 || pzOther == nullptr || pzOther == pzUvc)
        return ax_Fail(acName, 14, "ax_GetUvcNextInEdge");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzOther, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 15, "ax_GetUvcSurfaceGeometryPtr");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzOther, &iStatus, &pz2D) != 0)
        return ax_Fail(acName, 16, "ax_GetUvc2DCurveGeometryPtr");
    double adStartUv[2] = {0.0, 0.0};
    bool bStart = false;
    // Without a 2D curve there is no hint where to begin, and the projection is called with a null
    // start point.
    if (pz2D != nullptr) {
        double adS[3], adE[3];
        if (gm_GetNbcTerminals(adTol, pz2D, 0, adS, adE, nullptr, nullptr) != 0)
            return ax_Fail(acName, 17, "gm_GetNbcTerminals");
        // The 2D curve runs the uv-curve's way; the projection starts where
        // the edge curve does.
        int iDir = 1;
        // If the flag cannot be read iDir stays 1, which takes the start of the 2D curve; 0 takes
        // its end. A 2D curve from (0, 0) to (10, 0) with flag 0 thus gives the start point (10,
        // 0).
        ax_GetUvcDirectionFlag(pzOther, &iDir);
        const double* ad = iDir == 0 ? adE : adS;
        adStartUv[0] = ad[0];
        adStartUv[1] = ad[1];
        bStart = true;
    }
    na::CurveHolder zNew;
    if (gm_ProjectCrvOntoSrf(adTol, pzCurve, pzSurface, bStart ? adStartUv : nullptr, zNew.Out()) != 0 ||
        zNew.Get() == nullptr)
        return ax_Fail(acName, 18, "gm_ProjectCrvOntoSrf");
    *ppzSlot = zNew.Get();
    // Ownership moves to pzProjected while the slot keeps a borrowed pointer to the same curve, so
    // the holder must outlive the use of the array.
    pzProjected->Reset(zNew.Release());
    return 0;
}

// A uv-curve is bad when it and the other uv-curve of its edge lie on
// analytic surfaces, it was healed and it still carries a gap mark.
int st_CheckBadUvc(AX_ELEMENT* pzUvc, bool* pbBad)
{
    static const char* const acName = "st_CheckBadUvc";
    *pbBad = false;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    int nUvc = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(acName, 12, "ax_GetEdgeNumUvc");
    // An edge with one uv-curve, or with more than two, is not bad whatever its marks say.
    if (nUvc != 2)
        return 0;
    AX_ELEMENT* pzOther = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzOther) != 0 || pzOther == nullptr)
        return ax_Fail(acName, 13, "ax_GetUvcNextInEdge");
    // Both sides have to be analytic: one general or untyped surface is enough to end with not
    // bad.
    for (AX_ELEMENT* p : {pzUvc, pzOther}) {
        NF_SURFACE* pzSurface = nullptr;
        int iType = -1;
        if (ax_GetUvcSurfaceGeometryPtr(p, &pzSurface) != 0 || pzSurface == nullptr ||
            ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(acName, 14, "ax_GetUvcSurfaceGeometryPtr");
        if (iType == NF_TYPE_GENERAL || iType == -1)
            return 0;
    }
    int bExist = 0, iStatus = 0, bMarked = 0;
    if (ax_HealStatusIsMarkedToUvc(pzUvc, &bExist, &iStatus) != 0)
        return ax_Fail(acName, 15, "ax_HealStatusIsMarkedToUvc");
    // The heal status is read from pzUvc alone, so the two uv-curves of one edge can get different
    // answers.
    if (!bExist || iStatus != HEAL_STATUS_HEALED)
        return 0;
    if (hl_IsGapMarkedUvc(pzUvc, &bMarked) != 0)
        return ax_Fail(acName, 16, "hl_IsGapMarkedUvc");
    *pbBad = bMarked != 0;
    return 0;
}

// Calls fn on every uv-curve of every loop of the face until it asks to stop
// (returns true); 0, or 1 when a loop or its uv-curves cannot be read.
template <class Fn>
int st_ForEachUvcInFace(AX_ELEMENT* pzFace, Fn fn)
{
    // A stop asked for by fn also returns 0. A caller whose fn can fail therefore has to carry the
    // failure out in a captured variable and test it beside the return code.
    st_CollectedElementArray zLoops;
    if (ax_GetFaceAllLoop(pzFace, &zLoops.n, &zLoops.ap) != 0)
        return 1;
    for (AX_ELEMENT* pzLoop : zLoops) {
        st_CollectedElementArray zUvcs;
        if (ax_GetLoopAllUVc(pzLoop, &zUvcs.n, &zUvcs.ap) != 0)
            return 1;
        // The return leaves both loops at once, so no later uv-curve or loop is visited.
        for (AX_ELEMENT* pzUvc : zUvcs)
            if (fn(pzUvc))
                return 0;
    }
    return 0;
}

// One bad uv-curve decides for the whole face, so the walk ends at the first one found, or at the
// first failure. *pbBad is 0 when the walk finishes without either.
int st_CheckBadUvcInFace(AX_ELEMENT* pzFace, int* pbBad)
{
    static const char* const acName = "st_CheckBadUvcInFace";
    if (pzFace == nullptr || pbBad == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbBad = 0;
    int iFailed = 0;
    const int iRc = st_ForEachUvcInFace(pzFace, [&](AX_ELEMENT* pzUvc) {
        bool bBad = false;
        iFailed = st_CheckBadUvc(pzUvc, &bBad);
        if (bBad)
            *pbBad = 1;
        return iFailed != 0 || bBad;
    });
    if (iRc != 0 || iFailed != 0)
        return ax_Fail(acName, 11, "st_CheckBadUvc");
    return 0;
}

// Gives the same value to the uv-curves one after another. A failure stops the walk and nothing is
// undone, so the face can be left partly marked.
int st_SetEdgeSurfaceGapInFace(AX_ELEMENT* pzFace, int iValue)
{
    int iFailed = 0;
    const int iRc = st_ForEachUvcInFace(pzFace, [&](AX_ELEMENT* pzUvc) {
        iFailed = ax_SetGapUvc(pzUvc, iValue, nullptr);
        return iFailed != 0;
    });
    return iRc != 0 || iFailed != 0 ? ax_Fail("st_SetEdgeSurfaceGapInFace", 11, "ax_SetGapUvc") : 0;
}

// Walks the face like st_SetEdgeSurfaceGapInFace, with the same partial result on failure, but
// resets the separate mark written through ax_SetGapUv3dViaUvc.
int st_ClearUv3dGapInFace(AX_ELEMENT* pzFace)
{
    int iFailed = 0;
    const int iRc = st_ForEachUvcInFace(pzFace, [&](AX_ELEMENT* pzUvc) {
        iFailed = ax_SetGapUv3dViaUvc(pzUvc, AX_GAP_NONE);
        return iFailed != 0;
    });
    return iRc != 0 || iFailed != 0 ? ax_Fail("st_ClearUv3dGapInFace", 11, "ax_SetGapUv3dViaUvc") : 0;
}

// One fit with its surfaces, gaps and code.
struct Fit {
    // zSecond is the alternative tried when zSurface is refused. Gaps start at -1, which
    // IsKnownBelow and GapOrHuge read as not measured.
    na::SurfaceHolder zSurface, zSecond;
    double dBefore = -1.0, dAfter = -1.0;
    int iRc = GM_FIT_NOTHING_TO_DO;

    // Moves the surfaces out of z, which keeps its gaps and code but no longer owns a surface.
    // Whatever this Fit held before is dropped.
    void Take(Fit& z)
    {
        zSurface.Reset(z.zSurface.Release());
        zSecond.Reset(z.zSecond.Release());
        dBefore = z.dBefore;
        dAfter = z.dAfter;
        iRc = z.iRc;
    }
};

// Not known counts as larger than any gap.
double GapOrHuge(double d) { return d >= 0.0 ? d : HUGE_VAL; }

} // namespace

int hl_FitFaceSurfToEdges3(AX_ELEMENT* pzFace, AX_ELEMENT* pzProjectionUvc, int iKeepG1, int* pbChanged,
                           double* pdGapBefore, double* pdGapAfter)
{
    // These stay at -1 until a fit has run, so a caller that meets an early exit reads not
    // measured instead of a perfect gap of zero.
    double dGapBefore = -1.0, dGapAfter = -1.0;
    int bChanged = 0;
    // The outputs are written on every way out.
    struct Outputs {
        // The references make the destructor write the values as they stand on leaving, not as
        // they were here. The object is declared after the variables it refers to, so it is
        // destroyed before them. Each of the three pointers may be null.
        int* pbChanged;
        double *pdBefore, *pdAfter;
        const int& bChanged;
        const double &dBefore, &dAfter;
        ~Outputs()
        {
            if (pbChanged != nullptr)
                *pbChanged = bChanged;
            if (pdBefore != nullptr)
                *pdBefore = dBefore;
            if (pdAfter != nullptr)
                *pdAfter = dAfter;
        }
    } zOutputs{pbChanged, pdGapBefore, pdGapAfter, bChanged, dGapBefore, dGapAfter};
    // Tested after zOutputs exists, so that even a null face gives the caller defined outputs: 0,
    // -1 and -1.
    if (pzFace == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        int32_t iFaceId = -1;
        ax_getidx(pzFace, &iFaceId);
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 2, "ax_GetTol");
        _AX_MODEL* pzModel = ax_GetModel();
        double dTol0 = 0.0, dTol11 = 0.0;
        if (ax_GetModelTolerance(pzModel, 0, &dTol0) != 0)
            return ax_Fail(NAME, 3, "ax_GetModelTolerance");
        if (ax_GetModelTolerance(pzModel, 11, &dTol11) != 0)
            return ax_Fail(NAME, 4, "ax_GetModelTolerance");
        const double dModelTol = std::max(dTol0, dTol11);
        double adTarget[2] = {-1.0, -1.0};
        ax_GetTol4FitTarget(pzModel, &adTarget[0], &adTarget[1]);
        // Without a target of its own the fit aims at half the model tolerance. With tolerance 0
        // at 0.01 and tolerance 11 at 0.02, dModelTol is 0.02 and the fit aims at 0.01.
        const double dFitTol = adTarget[0] > 0.0 ? adTarget[0] : 0.5 * dModelTol;
        // The value -1 switches off the second limit in the candidate test further down.
        const double dAcceptTol = adTarget[1] > 0.0 ? adTarget[1] : -1.0;
        // True when the model tolerance is hardly larger than adTol[1]. With adTol[1] at 0.01, a
        // dModelTol of 0.0105 counts as small and 0.02 does not. It decides below whether G1
        // continuity is merely checked or also made.
        const bool bSmallTol = adTol[1] + 0.001 > dModelTol;
        int iQuality = 0, iParasolid = 0, iCheckType = 0;
        ax_GetSwitch(AX_SW_FIT_SURF_TO_EDGES_GOOD_SRF_QUALITY, &iQuality);
        ax_GetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, &iParasolid);
        ax_GetSwitch(AX_SW_CHECK_SRF_TYPE, &iCheckType);

        // A face with no edge curve is a failure here, not a face left unchanged, since there
        // would be nothing to fit to.
        FaceCurves zCurves;
        if (ax_CollectAllNbcInFace(pzFace, &zCurves.n, &zCurves.ap) != 0 || zCurves.n < 1)
            return ax_Fail(NAME, 11, "ax_CollectAllNbcInFace");
        AX_ELEMENT* pzTSur = nullptr;
        // Has to come before the surface element and geometry are fetched, so that the later
        // replacement acts on a surface this face does not share. It takes place even if the fit
        // is refused afterwards.
        if (ax_UnshareBaseSurface(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(NAME, 12, "ax_UnshareBaseSurface");
        AX_ELEMENT* pzSurfElm = nullptr;
        if (ax_GetTSurSurface(pzTSur, &pzSurfElm) != 0 || pzSurfElm == nullptr)
            return ax_Fail(NAME, 13, "ax_GetTSurSurface");
        NF_SURFACE* pzOld = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOld) != 0 || pzOld == nullptr)
            return ax_Fail(NAME, 14, "ax_GetFaceSurfGeometryPtr");

        // Stays null unless a projection was made; the later steps test it to decide whether the
        // edge's curve and its gap marks need updating.
        AX_ELEMENT* pzProjectedEdge = nullptr;
        if (pzProjectionUvc != nullptr) {
            const int iRc = st_ReplaceNbcByProjection(adTol, zCurves.n, zCurves.ap, pzProjectionUvc,
                                                      &zCurves.zProjected);
            // A projection that does not apply ends the call quietly, with 0 returned, the change
            // flag at 0 and the gaps at -1.
            if (iRc < 0)
                return 0;
            if (iRc > 0)
                return ax_Fail(NAME, 15, "st_ReplaceNbcByProjection");
            if (ax_GetUvcEdge(pzProjectionUvc, &pzProjectedEdge) != 0 || pzProjectedEdge == nullptr)
                return ax_Fail(NAME, 16, "ax_GetUvcEdge");
            int32_t iEdgeId = -1;
            ax_getidx(pzProjectedEdge, &iEdgeId);
            char ac[80];
            std::snprintf(ac, sizeof ac, "Edge [%ld] Projected.", static_cast<long>(iEdgeId));
            Show(ac);
        }

        // An analytic approximation of the surface is the first start.
        na::SurfaceHolder zApprox, zStart;
        int bApproximated = 0;
        if (gm_ApproximateGeneralSurf2Analytic(adTol, pzOld, 0, &bApproximated, zApprox.Out()) != 0)
            return ax_Fail(NAME, 17, "gm_ApproximateGeneralSurf2Analytic");
        bool bApprox = bApproximated != 0 && zApprox.Get() != nullptr;
        if (bApprox) {
            int iOld = -1, iNew = -1;
            // Under these switch values a general surface approximated by a sphere keeps the
            // sphere's geometry but is labelled general again.
            if (iParasolid == 2 && iCheckType == 0 && ac_GetNbfType(pzOld, &iOld) == 0 && iOld == NF_TYPE_GENERAL &&
                ac_GetNbfType(zApprox.Get(), &iNew) == 0 && iNew == NF_TYPE_SPHERE)
                ac_SetNbfType(zApprox.Get(), NF_TYPE_GENERAL);
        } else if (nfCpyNbf(pzOld, zStart.Out()) != 0 || zStart.Get() == nullptr) {
            return ax_Fail(NAME, 18, "nfCpyNbf");
        }
        // Evaluated at each call, so clearing bApprox sends later fits to zStart, which must have
        // been filled by then.
        const auto Start = [&]() { return bApprox ? zApprox.Get() : zStart.Get(); };

        Fit zFit, zAside;
        bool bAside = false;
        // Returns 0 when the outcome is in zFit, iFailCode through ax_Fail when the fit failed, or
        // GM_FIT_INTERRUPTED passed on. Callers leave at once on a nonzero value, before any
        // geometry is replaced.
        const auto RunFit = [&](double dTol, int iFailCode) -> int {
            char ac[160];
            std::snprintf(ac, sizeof ac, "(%s) Face [%ld] Fitting ... (bApproximated=%d)", NAME,
                          static_cast<long>(iFaceId), bApprox ? 1 : 0);
            Show(ac);
            // Earlier results are dropped first, so that a run yielding no surface cannot be
            // mistaken for one that did.
            zFit.zSurface.Reset();
            zFit.zSecond.Reset();
            zFit.iRc = hl_CalcSurfaceFitToCurves3(adTol, dTol, dAcceptTol, Start(), zCurves.n, zCurves.ap, 0, 0,
                                                  zFit.zSurface.Out(), zFit.zSecond.Out(), &zFit.dBefore,
                                                  &zFit.dAfter, nullptr);
            if (zFit.iRc > 0)
                return ax_Fail(NAME, iFailCode, "hl_CalcSurfaceFitToCurves3");
            if (zFit.iRc == GM_FIT_INTERRUPTED)
                return GM_FIT_INTERRUPTED;
            if (zFit.iRc != GM_FIT_NOTHING_TO_DO)
                ShowFaceCode("(%s) Face [%ld] Fitting iRcF=%ld ", iFaceId, zFit.iRc);
            return 0;
        };

        // Counted before the loop because bApprox is cleared inside it. A second pass is possible
        // only when the first one starts from the approximation.
        const int nPass = bApprox ? 2 : 1;
        for (int iPass = 0; iPass < nPass; ++iPass) {
            if (const int iRc = RunFit(dFitTol, 21))
                return iRc;
            if (bApprox) {
                if (zFit.iRc == GM_FIT_CONVERGED || zFit.iRc == GM_FIT_NOTHING_TO_DO)
                    break;
                // The approximation did not carry the fit: keep its result and
                // fit the face's own surface once more.
                zAside.Take(zFit);
                bAside = true;
                zFit.dBefore = zFit.dAfter = 0.0;
                if (nfCpyNbf(pzOld, zStart.Out()) != 0 || zStart.Get() == nullptr)
                    return ax_Fail(NAME, 22, "nfCpyNbf");
                bApprox = false;
            } else if (iPass == 1 && bAside && zAside.iRc == GM_FIT_NOT_CONVERGED) {
                // The fit set aside comes back if the second one ended worse. Where neither
                // converged, 0.05 after the second against 0.03 aside brings the first back; an
                // unmeasured second gap loses to any measured one, and equal gaps keep the second.
                if ((zFit.iRc == GM_FIT_NOT_CONVERGED && GapOrHuge(zFit.dAfter) > GapOrHuge(zAside.dAfter)) ||
                    zFit.iRc < GM_FIT_NOTHING_TO_DO) {
                    zFit.Take(zAside);
                    zFit.iRc = GM_FIT_NOT_CONVERGED;
                    bApprox = true;
                }
            }
        }
        // Copied out now, so that refusals further down still report the gaps of the chosen fit.
        dGapBefore = zFit.dBefore;
        dGapAfter = zFit.dAfter;

        if (zFit.iRc == GM_FIT_NOTHING_TO_DO) {
            // A refit with the small tolerance that does not apply leaves
            // the result as it is, the approximation unused.
            bool bDecideNow = false;
            if (zFit.zSurface.Get() == nullptr && zFit.zSecond.Get() == nullptr &&
                ax_GetFlagToFitWithSmallTolForAnalyticSurface(pzModel) != 0) {
                double dTol2 = 0.0;
                if (ax_GetModelTolerance(pzModel, 2, &dTol2) != 0)
                    return ax_Fail(NAME, 23, "ax_GetModelTolerance");
                int bBad = 0;
                // The surface was good enough for dFitTol, so only a gap between tolerance 2 and
                // dFitTol leaves room for a finer fit. With 0.001 and 0.01, a gap of 0.004
                // qualifies while 0.0005 does not.
                if (dGapBefore > dTol2 && dGapBefore < dFitTol) {
                    if (st_CheckBadUvcInFace(pzFace, &bBad) != 0) {
                        // A check that fails counts as no bad uv-curve: the finer fit is skipped
                        // and the call goes on.
                        ax_Warn(NAME, 0, "st_CheckBadUvcInFace");
                        bBad = 0;
                    }
                }
                if (bBad) {
                    if (const int iRc = RunFit(dTol2, 24))
                        return iRc;
                    dGapBefore = zFit.dBefore;
                    dGapAfter = zFit.dAfter;
                } else {
                    bDecideNow = true;
                }
            }
            // The approximation already fits the curves, so it becomes the result itself, and the
            // gap measured before holds as the gap after. zApprox is empty from here on, so
            // Start() must not be called again.
            if (!bDecideNow && zFit.iRc == GM_FIT_NOTHING_TO_DO && bApprox) {
                zFit.zSurface.Reset(zApprox.Release());
                zFit.iRc = GM_FIT_CONVERGED;
                dGapAfter = dGapBefore;
            }
        }

        // Nothing to offer, as when the face's own surface already fits: the call succeeds with
        // the change flag at 0 and the gaps reported.
        if (zFit.zSurface.Get() == nullptr)
            return 0;
        // A fit that did not converge still counts if its gap is under either limit. With
        // dModelTol 0.02 and dAcceptTol 0.05, a gap of 0.03 goes on and 0.06 is refused, as is an
        // unmeasured one.
        const bool bCandidate =
            zFit.iRc == GM_FIT_CONVERGED ||
            (zFit.iRc == GM_FIT_NOT_CONVERGED && (IsKnownBelow(dGapAfter, dModelTol) ||
                                                  (dAcceptTol > 0.0 && IsKnownBelow(dGapAfter, dAcceptTol))));
        if (!bCandidate) {
            char ac[200];
            std::snprintf(ac, sizeof ac, "(%s) face id = %ld : not replace modified surface. (iRcF = %ld, gap = %lf)",
                          NAME, static_cast<long>(iFaceId), static_cast<long>(zFit.iRc), dGapAfter);
            Show(ac);
            return 0;
        }

        na::SurfaceHolder zCandidate(zFit.zSurface.Release());
        bool bSecondTaken = false;
        int iReason = FIT_ACCEPTABLE;
        if (st_JudgeFitSurface(adTol, pzFace, zCandidate.Get(), &iReason) != 0)
            return ax_Fail(NAME, 31, "st_EvaluateFitSurface");
        bool bAcceptable = iReason == FIT_ACCEPTABLE;
        // With switch 261 off a self-intersecting fit may replace a surface
        // that intersects itself already; an opened closed direction may not.
        if (!bAcceptable && iQuality == 0 && iReason == FIT_SELF_INTERSECTS) {
            int bOldFound = 0;
            if (gm_CheckSelfIntSurf2(adTol, dModelTol, pzOld, &bOldFound, nullptr) != 0)
                return ax_Fail(NAME, 32, "gm_CheckSelfIntSurf2");
            bAcceptable = bOldFound != 0;
        }
        if (!bAcceptable) {
            if (zFit.zSecond.Get() != nullptr) {
                zCandidate.Reset(zFit.zSecond.Release());
                bSecondTaken = true;
                // The measured gap belongs to the first surface. Setting it to -1 reports the
                // second as unmeasured and also keeps the large-modification mark below from being
                // set.
                dGapAfter = -1.0;
                if (st_JudgeFitSurface(adTol, pzFace, zCandidate.Get(), &iReason) != 0)
                    return ax_Fail(NAME, 32, "st_EvaluateFitSurface");
                // The waiver for self-intersection is not repeated here: the second surface has to
                // pass without any objection.
                bAcceptable = iReason == FIT_ACCEPTABLE;
            }
            if (!bAcceptable) {
                ShowFace("(%s) face id = %ld : not replace modified surface. (self-intersecting)", iFaceId);
                return 0;
            }
        }

        // The second surface skips this step. So does HL_FIT_G1_BY_REPLACE, which asks for the
        // continuity check in the replacement call instead.
        if (!bSecondTaken && iKeepG1 != HL_FIT_G1_NONE && iKeepG1 != HL_FIT_G1_BY_REPLACE) {
            double dAngle = 0.0;
            if (ax_GetTolByIndex(3, &dAngle) != 0)
                return ax_Fail(NAME, 33, "ax_GetTolByIndex");
            ShowFace("(%s) Face [%ld] Fitting G1 ...", iFaceId);
            NW_CURVE* pzProjected = zCurves.zProjected.Get();
            const bool bBeforeBelow = IsKnownBelow(dGapBefore, dModelTol);
            // The old surface was already within the model tolerance, so continuity is only
            // checked: the output surface is passed as null and the candidate stays as it is. A
            // break refuses it only under HL_FIT_G1_REQUIRED.
            if (bBeforeBelow && !bSmallTol) {
                int bBroken = 0;
                const int iRc = hl_CalcNewNbf2KeepG1Continuity2(adTol, 0, 0.0, dAngle, pzFace, zCandidate.Get(),
                                                                pzProjectedEdge, pzProjected, &bBroken, nullptr,
                                                                nullptr, nullptr);
                ShowFaceCode("(%s) Face [%ld] Checking G1 iRcF=%ld ", iFaceId, iRc);
                if (iRc > 0)
                    return ax_Fail(NAME, 34, "hl_CalcNewNbf2KeepG1Continuity2");
                // A negative code is not treated as a failure, so the error stack is cleared to
                // keep it from looking like one later.
                if (iRc < 0)
                    erClear();
                if (bBroken && iKeepG1 == HL_FIT_G1_REQUIRED) {
                    ShowFace("(%s) face id = %ld : not replace modified surface. (cannot keep G1 continuity)",
                             iFaceId);
                    return 0;
                }
            } else if (bBeforeBelow || IsKnownBelow(dGapAfter, dFitTol)) {
                // Here a corrected surface is requested too. This branch is reached when the old
                // gap was below a small model tolerance, or when the new gap is below dFitTol.
                int bBroken = 0;
                na::SurfaceHolder zG1;
                const int iRc = hl_CalcNewNbf2KeepG1Continuity2(adTol, 0, 0.0, dAngle, pzFace, zCandidate.Get(),
                                                                pzProjectedEdge, pzProjected, &bBroken, zG1.Out(),
                                                                nullptr, nullptr);
                ShowFaceCode("(%s) Face [%ld] Fitting G1 iRcF=%ld ", iFaceId, iRc);
                bool bMade = false;
                if (iRc > 0) {
                    // Unlike in the checking branch, a failure is only a warning; whether the
                    // candidate may still be used then depends on iKeepG1.
                    ax_Warn(NAME, 35, "hl_CalcNewNbf2KeepG1Continuity2");
                } else {
                    if (iRc < 0)
                        erClear();
                    // Continuity was not broken, so the candidate serves as it is and zG1 is not
                    // used.
                    if (!bBroken) {
                        bMade = true;
                    } else if (zG1.Get() != nullptr) {
                        // Reworking for continuity yields a different surface, so closure and
                        // self-intersection are judged again. If it is refused, the earlier
                        // candidate is kept, and goes on unless continuity is required.
                        int iG1Reason = FIT_ACCEPTABLE;
                        if (st_JudgeFitSurface(adTol, pzFace, zG1.Get(), &iG1Reason) != 0)
                            return ax_Fail(NAME, 36, "st_EvaluateFitSurface");
                        if (iG1Reason == FIT_ACCEPTABLE) {
                            zCandidate.Reset(zG1.Release());
                            bMade = true;
                        }
                    }
                }
                // Mode 1 never takes a surface whose continuity was not made.
                if (!bMade && iKeepG1 == HL_FIT_G1_REQUIRED) {
                    ShowFace("(%s) face id = %ld : not replace modified surface. (cannot make G1 continuity)",
                             iFaceId);
                    return 0;
                }
            }
        }

        int iType = 0;
        if (ac_GetNbfType(zCandidate.Get(), &iType) != 0)
            return ax_Fail(NAME, 41, "ac_GetNbfType");
        // An untyped surface is labelled general before it goes into the model.
        if (iType == -1 && ac_SetNbfType(zCandidate.Get(), NF_TYPE_GENERAL) != 0)
            return ax_Fail(NAME, 42, "ac_SetNbfType");

        // The surface goes first: a refused surface leaves the edge curve too.
        const int iCheck = iKeepG1 == HL_FIT_G1_BY_REPLACE ? AX_SURF_CHECK_CONTINUITY_ALSO : 0;
        const int iReplace = ax_ReplaceSurfaceGeometry4(pzSurfElm, zCandidate.Get(), REPLACE_UV_MODE, iCheck, 0,
                                                        iQuality == 1 ? 1 : 0);
        if (iReplace != 0) {
            ShowFaceCode("(%s) face id = %ld : not replace modified surface. (%ld)", iFaceId, iReplace);
            return ax_Fail(NAME, 45, "ax_ReplaceSurfaceGeometry4");
        }
        // Set as soon as the surface is in place. A later failure therefore returns an error code
        // together with a change flag of 1, and the replacement is not rolled back.
        bChanged = 1;
        ShowFace("(%s) face id = %ld : replace modified surface.", iFaceId);
        if (pzProjectedEdge != nullptr) {
            AX_ELEMENT* pzCurveElm = nullptr;
            if (ax_GetEdgeCurve(pzProjectedEdge, &pzCurveElm) != 0 || pzCurveElm == nullptr)
                return ax_Fail(NAME, 43, "ax_GetEdgeCurve");
            // The surface was fitted to the projected curve, so the edge has to receive that
            // curve; with its old one it would not match the surface it now borders.
            if (ax_ReplaceCurveGeometry2(pzCurveElm, zCurves.zProjected.Get(),
                                         iKeepG1 == HL_FIT_G1_BY_REPLACE ? 3 : 0) != 0)
                return ax_Fail(NAME, 44, "ax_ReplaceCurveGeometry2");
        }

        // With tolerance 11 at 0.02 and adTol[2] at 0.01, a gap of 0.015 marks the uv-curves as
        // checked and 0.03 does not. The second surface, having no measured gap, does not earn the
        // mark.
        const bool bNoGap = !bSecondTaken && IsKnownBelow(dGapAfter, std::max(dTol11, adTol[2]));
        if (st_SetEdgeSurfaceGapInFace(pzFace, bNoGap ? AX_GAP_CHECKED : AX_GAP_NONE) != 0)
            return ax_Fail(NAME, 51, "st_SetEdgeSurfaceGapInFace");
        if (st_ClearUv3dGapInFace(pzFace) != 0)
            return ax_Fail(NAME, 52, "st_ClearUv3dGapInFace");
        if (pzProjectedEdge != nullptr) {
            st_CollectedElementArray zUvcs;
            if (ax_GetEdgeAllUvc(pzProjectedEdge, &zUvcs.n, &zUvcs.ap) != 0)
                return ax_Fail(NAME, 53, "ax_GetEdgeAllUvc");
            for (AX_ELEMENT* pzUvc : zUvcs) {
                AX_ELEMENT* pzUvcFace = nullptr;
                // The new curve was projected onto the surface on the other side, so uv-curves
                // there are marked as checked. Those on this face keep the mark just set from the
                // fit's own gap.
                if (ax_GetUvcFace(pzUvc, &pzUvcFace) == 0 && pzUvcFace != pzFace &&
                    ax_SetGapUvc(pzUvc, AX_GAP_CHECKED, nullptr) != 0)
                    return ax_Fail(NAME, 54, "ax_SetGapUvc");
            }
        }
        // Both gaps must be measured, and a change in either direction counts. From 0.5 to 0.01
        // with dModelTol 0.02, the difference of 0.49 is recorded. Failing to mark it is only a
        // warning, as the surface is already replaced.
        if (dGapBefore >= 0.0 && dGapAfter >= 0.0 && std::fabs(dGapAfter - dGapBefore) > dModelTol &&
            ax_MarkLargeMdfElm(pzTSur, std::fabs(dGapAfter - dGapBefore)) != 0)
            ax_Warn(NAME, 0, "ax_MarkLargeMdfElm");
        int iColour = -1;
        // Colours the refitted face for display only. An unread or negative value leaves the
        // colour alone, and a failure to set it does not fail the call.
        if (st_ReadColourVariable(COLOR_VARIABLE, &iColour) && iColour >= 0 &&
            ax_SetFaceDispAttr(pzFace, DISP_ATTR_COLOR, iColour) != 0)
            ax_Warn(NAME, 0, "ax_SetFaceDispAttr");
        return 0;
    });
}
