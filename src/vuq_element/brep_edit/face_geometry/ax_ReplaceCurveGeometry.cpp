/*
 * Swaps the NURBS geometry of a curve element for a copy of a given curve and clears the data on
 * the edge, its uv-curves and its faces that rested on the old shape. The replace entries run
 * through st_ReplaceCurveGeometry, which settles the analytic form on a working copy, prepares the
 * log, cleans up the marks and then stores through ax_UpdateCurveGeometry2. The update entries go
 * straight to that store and so also take a curve without an edge. The old record is what form,
 * log and clean-up compare against, so it has to stay in place until the store.
 */
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"

#include "vuq_element/brep_edit/body_marks/ax_CheckEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckIsolatedEdgeLargeMove.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_LoopCheckedNoSelfInt.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeFailToRecalcIntAttr.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/body_marks/st_BrepWalk.h"

#include "vuq_access/element_access/body_model/ax_ExecElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_planar.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int {
    AX_RCG_RC_NULL = 1,
    AX_RCG_RC_REFUSED = -1,
    AX_RCG_RC_EXCEPTION = 99,
};

// The moved-curve log.
enum : int {
    AX_MOVELOG_RC_NULL = 1,
    AX_MOVELOG_RC_TOLERANCE = 2,
    AX_MOVELOG_RC_EDGE = 3,
    AX_MOVELOG_RC_FACES = 4,
    AX_MOVELOG_RC_DISTANCE = 5,
    AX_MOVELOG_RC_TOP_FUNCTION = 6,
    AX_MOVELOG_RC_SAMPLING = 7,
    AX_MOVELOG_RC_EVALUATE = 8,
    AX_MOVELOG_RC_PERSISTENT_ID = 9,
};

// The clean-up of the uv-curve information.
enum : int {
    // Within the clean-up, 11 and 12 come from the search and 22 to 24 from the comparison, before
    // a mark is touched; from 31 on, some marks may already be gone.
    AX_CLEAN_RC_GAP_SEARCH = 11,
    AX_CLEAN_RC_BOUNDARY_SEARCH = 12,
    AX_CLEAN_RC_TOLERANCES = 21,
    AX_CLEAN_RC_EDGE_GEOMETRY = 22,
    AX_CLEAN_RC_SAME_SPLINE = 23,
    AX_CLEAN_RC_DUPLICATE = 24,
    AX_CLEAN_RC_GAP_REMOVAL = 31,
    AX_CLEAN_RC_BOUNDARY = 32,
    AX_CLEAN_RC_UV3D = 33,
    AX_CLEAN_RC_FAIL_TO_RECALC = 34,
};

enum : int { AX_ATTR_TYPE_EDGE_SURF_GAP = 1000004 };

// The form settling and the clean-up report under this name too, as steps of the replacement.
const char* const s_acName = "st_ReplaceCurveGeometry";
const int AX_MOVELOG_LEVEL = 1;
const int AX_TOL_COINCIDENCE = 0;
const int AX_TOL_WEIGHT = 1;
const int AX_GAP_KIND_KEPT = 1;

// Boundary flags 1 to 4 pass; 0 and -1, which the clean-up treats as no boundary, do not.
bool st_IsSideFlag(int iBoundary)
{
    return iBoundary >= 1 && iBoundary <= 4;
}

// The curve of a live curve element that belongs to an edge.
struct st_CurveAndEdge {
    KxmSmartPtr<mox::KxmBrepCurve> pzCurve;
    // Null for a curve without an edge, so it is tested before edge data are touched.
    AX_ELEMENT* pzEdge = nullptr;
};

// A curve no edge holds yet counts as deleted for the object model; the
// store takes it (bFree), the full replacement needs the edge.
bool st_Resolve(AX_ELEMENT* pzCurve, st_CurveAndEdge* pz, bool bFree = false)
{
    pz->pzCurve = bFree ? vuq::st_BrepAnyOf<mox::KxmBrepCurve>(pzCurve) : vuq::st_BrepOf<mox::KxmBrepCurve>(pzCurve);
    if (pz->pzCurve.IsNull())
        return false;
    pz->pzEdge = vuq::st_HandleOf(pz->pzCurve->GetEdge());
    return true;
}

// Frees a record it holds on every way out.
struct st_Curve {
    NW_CURVE* p = nullptr;
    st_Curve() = default;
    st_Curve(const st_Curve&) = delete;
    st_Curve& operator=(const st_Curve&) = delete;
    ~st_Curve() { nwFreNbs(&p); }
    // Frees the present record first: a raw pointer taken from p earlier must not be used after
    // this call.
    void Reset(NW_CURVE* pNew)
    {
        nwFreNbs(&p);
        p = pNew;
    }
};

// Owns an analytic form of whichever kind a recogniser returned, hence the untyped pointer.
struct st_Form {
    void* p = nullptr;
    ~st_Form() { nwFreGeo(&p); }
};

// Recognisers that fail count as not recognised: their reports go.
struct st_ErrorMark {
    int32_t nKeep = 0;
    st_ErrorMark() { erGetNum(&nKeep); }
    // Clears back to the count noted at construction, so older reports survive. With 2 reports on
    // the stack and 3 added by a recogniser, the first 2 remain.
    void Drop() const { erClearTo(nKeep); }
};

// ---- Calibration and comparison ----

// Whether two curves run alike: the ends within model tolerance 0, then the
// lengths through pass points, then the exact lengths.
int st_Calibrate(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, bool* pbSame)
{
    static const char* const acName = "st_CalibrateCurve";
    *pbSame = true;
    // This one model tolerance is the limit for end points and lengths alike; adTol only goes into
    // the evaluations.
    double t = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), AX_TOL_COINCIDENCE, &t) != 0)
        return ax_Fail(acName, 11, "ax_GetTolByIndex");
    double aS[3], aE[3], bS[3], bE[3];
    if (gm_GetNbcTerminals(adTol, pzA, 0, aS, aE, nullptr, nullptr) != 0)
        return ax_Fail(acName, 21, "gm_GetNbcTerminals");
    if (gm_GetNbcTerminals(adTol, pzB, 0, bS, bE, nullptr, nullptr) != 0)
        return ax_Fail(acName, 22, "gm_GetNbcTerminals");
    auto dist = [](const double* a, const double* b) {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    };
    // Start is compared with start and end with end, so direction counts: the segment from (0,0,0)
    // to (1,0,0) and its reverse are 1 apart at both ends and differ.
    if (dist(aS, bS) > t || dist(aE, bE) > t) {
        *pbSame = false;
        return 0;
    }
    double dLenA = 0.0, dLenB = 0.0;
    if (ax_CalculateCurveLengthByPassPoints(adTol, pzA, &dLenA) != 0)
        return ax_Fail(acName, 31, "ax_CalculateCurveLengthByPassPoints");
    if (ax_CalculateCurveLengthByPassPoints(adTol, pzB, &dLenB) != 0)
        return ax_Fail(acName, 32, "ax_CalculateCurveLengthByPassPoints");
    // Agreement of the pass-point lengths settles it with *pbSame still true. Only when they
    // disagree do the lengths over the full parameter ranges overwrite them and decide.
    if (std::fabs(dLenA - dLenB) <= t)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double a0 = 0.0, a1 = 0.0, b0 = 0.0, b1 = 0.0;
    if (gm_GetCurveParamRange(pzA, &a0, &a1) != 0)
        return ax_Fail(acName, 33, "gm_GetCurveParamRange");
    if (gm_GetCurveParamRange(pzB, &b0, &b1) != 0)
        return ax_Fail(acName, 34, "gm_GetCurveParamRange");
    if (nwLenNbs(&zTol, a0, a1, pzA, &dLenA) != 0)
        return ax_Fail(acName, 35, "nwLenNbs");
    if (nwLenNbs(&zTol, b0, b1, pzB, &dLenB) != 0)
        return ax_Fail(acName, 36, "nwLenNbs");
    *pbSame = std::fabs(dLenA - dLenB) <= t;
    return 0;
}

// The same spline: order, count and every Cartesian control point within
// the fitting tolerance.
bool st_IsSameSpline(const double adTol[3], const NW_CURVE* pzA, const NW_CURVE* pzB)
{
    if (pzA->mord != pzB->mord || pzA->ncpnt != pzB->ncpnt)
        return false;
    for (int32_t i = 0; i < pzA->ncpnt; ++i) {
        double a[4], b[4];
        nwGetXYZW(pzA, i, a);
        nwGetXYZW(pzB, i, b);
        // The points are compared after division by their weights, so (2,4,0,2) and (1,2,0,1) are
        // both the point (1,2,0). A weight near zero cannot be divided by; the answer is then
        // false, and the caller goes on to the duplicate check.
        if (std::fabs(a[3]) <= adTol[1] || std::fabs(b[3]) <= adTol[1])
            return false;
        double d2 = 0.0;
        for (int k = 0; k < 3; ++k)
            d2 += (a[k] / a[3] - b[k] / b[3]) * (a[k] / a[3] - b[k] / b[3]);
        if (std::sqrt(d2) > adTol[2])
            return false;
    }
    return true;
}

// ---- Settling the analytic form of the working copy ----

int st_SettleForm(const double adTol[3], int iOldForm, int iNewForm, bool bDegenerate, st_Curve* pzWork)
{
    // The old form decides the path. An old line or circle tries to stay one, any other old form
    // leaves the choice to the new curve, and general is the fallback. On return pzWork may hold
    // another record than before, so pointers into the old one are void.
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pz = pzWork->p;
    if (iOldForm == NW_TYPE_LINE) {
        if (iNewForm == NW_TYPE_LINE)
            return 0;
        if (bDegenerate)
            return ac_SetNbcType(pz, NW_TYPE_GENERAL);
        st_ErrorMark zMark;
        int bLine = 0;
        NW_LINE* pzLine = nullptr;
        if (nwApNbLn(&zTol, zTol.fittol, pz, &bLine, &pzLine) != 0 || bLine != 1) {
            // nwFreGeo wants the address of an untyped pointer, so the typed one goes through a
            // void pointer. It is freed on a miss too, since the recogniser may have set it.
            void* pv = pzLine;
            nwFreGeo(&pv);
            zMark.Drop();
            return ac_SetNbcType(pz, NW_TYPE_GENERAL);
        }
        st_Form zForm;
        zForm.p = pzLine;
        // The recognised line is turned back into a spline that replaces the working copy, so that
        // record and form describe the same geometry.
        NW_CURVE* pzExact = nullptr;
        if (gm_nwCvAnalNb(adTol, zForm.p, &pzExact) != 0)
            return ax_Fail(s_acName, 21, "gm_nwCvAnalNb");
        pzWork->Reset(pzExact);
        return 0;
    }
    if (iOldForm == NW_TYPE_CIRCLE) {
        if (iNewForm == NW_TYPE_CIRCLE)
            return 0;
        // A new curve that declares some other form is not searched for a circle; only the
        // undeclared form -1 is.
        if (iNewForm != -1 || bDegenerate)
            return ac_SetNbcType(pz, NW_TYPE_GENERAL);
        st_ErrorMark zMark;
        int bCircle = 0;
        NW_CIRCLE* pzCircle = nullptr;
        const bool bFound = nwApNbCr(&zTol, zTol.fittol, pz, &bCircle, &pzCircle) == 0 && bCircle == 1;
        st_Form zForm;
        // Handed to the holder before the result is judged, so the circle is freed on every return
        // below.
        zForm.p = pzCircle;
        bool bRecognised = false;
        if (bFound) {
            double adO[3], adU[3], adV[3], r = 0.0, a0 = 0.0, a1 = 0.0;
            if (nwGetCir(pzCircle, adO, adU, adV, &r, &a0, &a1) == 0) {
                const double dSpan = a1 - a0;
                // Height of the arc over its chord, r(1 - cos(span/2)) written as 2r sin²(span/4),
                // which loses no digits at small angles. With span 0.08 and point tolerance 0.001,
                // radius 1 gives about 0.0008 and is dropped, while radius 10 gives about 0.008
                // and stays a circle. Both limits must be undercut for a refusal.
                const double dSagitta = 2.0 * r * std::sin(dSpan / 4.0) * std::sin(dSpan / 4.0);
                // A very flat arc is no circle worth keeping.
                bRecognised = !(dSpan < 0.1 && dSagitta < zTol.pnttol);
            }
        }
        if (!bRecognised) {
            zMark.Drop();
            return ac_SetNbcType(pz, NW_TYPE_GENERAL);
        }
        NW_CURVE* pzExact = nullptr;
        // A circle that cannot be converted falls back to the general form, while the line branch
        // reports the same failure as an error.
        if (gm_CnvCircleToNURB(pzCircle, &pzExact) != 0) {
            nwFreNbs(&pzExact);
            zMark.Drop();
            return ac_SetNbcType(pz, NW_TYPE_GENERAL);
        }
        pzWork->Reset(pzExact);
        return 0;
    }
    if (iNewForm == NW_TYPE_GENERAL)
        return 0;
    // A declared form needs its analytic data. When they cannot be attached the claim is withdrawn
    // and the curve becomes general; a degenerate curve takes this way even if it declares
    // nothing.
    if (iNewForm != -1 || bDegenerate) {
        st_ErrorMark zMark;
        if (gm_AttachAnalyticCurve(adTol, pz) != 0) {
            zMark.Drop();
            return ac_SetNbcType(pz, NW_TYPE_GENERAL);
        }
        return 0;
    }
    st_ErrorMark zMark;
    int iForm = 0;
    st_Form zForm;
    // The search is allowed 2.5 times the point tolerance, 0.0025 for a tolerance of 0.001. A
    // failure or a negative form counts as nothing found.
    if (nwApNbAn(&zTol, 2.5 * zTol.pnttol, pz, &iForm, &zForm.p) != 0 || iForm < 0)
        iForm = 0;
    if (iForm != 0) {
        int bUnusable = 0;
        // Parabolas and hyperbolas are dropped without being evaluated. Any other form must pass
        // the evaluation, with a limit of 1e13 times the point tolerance, and a failing evaluation
        // counts as unusable.
        if (iForm == NW_TYPE_PARABOLA || iForm == NW_TYPE_HYPERBOLA ||
            gm_EvaluateAnalyticCurve(zTol.pnttol * 1e15 * 0.01, iForm, zForm.p, &bUnusable) != 0 || bUnusable != 0)
            iForm = 0;
    }
    zMark.Drop();
    if (ac_SetNbcType(pz, iForm) != 0)
        return ax_Fail(s_acName, 21, "ac_SetNbcType");
    if (iForm == 0)
        return 0;
    // Because the search was loose, the spline built from the form must first run like the working
    // copy before it may replace it; otherwise the copy stays, marked general.
    st_Curve zExact;
    if (gm_nwCvAnalNb(adTol, zForm.p, &zExact.p) != 0) {
        zMark.Drop();
        return ac_SetNbcType(pz, NW_TYPE_GENERAL);
    }
    bool bSame = false;
    if (const int iRc = st_Calibrate(adTol, zExact.p, pz, &bSame))
        return iRc;
    if (bSame) {
        pzWork->Reset(zExact.p);
        // The record now belongs to pzWork; without this line the holder would free it a second
        // time.
        zExact.p = nullptr;
        return 0;
    }
    return ac_SetNbcType(pz, NW_TYPE_GENERAL);
}

// ---- Clean-up of the uv-curve information ----

int st_ClearBoundaryOfUvc(AX_ELEMENT* pzUvc, bool bKeepFullBnd)
{
    static const char* const acName = "st_ClearBoundaryOfUvc";
    KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
    if (pz.IsNull())
        return ax_Fail(acName, 11, "ax_GetUvcBndFlag");
    const int iBoundary = pz->GetBoundaryForVuqInternalUse();
    if (iBoundary == 0 || iBoundary == -1)
        return 0;
    int bDegen = 0, bAtPole = 0;
    if (ax_CheckUvcDegen2(pzUvc, &bDegen, &bAtPole) != 0)
        return ax_Fail(acName, 12, "ax_CheckUvcDegen2");
    // A uv-curve collapsed at a pole keeps its boundary flag although the edge curve has changed;
    // both conditions are needed.
    if (bDegen != 0 && bAtPole != 0)
        return 0;
    // With bKeepFullBnd a flag from 1 to 4 survives only next to a gap mark of kind 1, the same
    // pair that st_RemoveGapOfUvc spares.
    if (bKeepFullBnd && st_IsSideFlag(iBoundary)) {
        int bExist = 0, iKind = 0;
        if (ax_GapIsMarkedToUvc(pzUvc, &bExist, &iKind) != 0)
            return ax_Fail(acName, 13, "ax_GapIsMarkedToUvc");
        if (bExist != 0 && iKind == AX_GAP_KIND_KEPT)
            return 0;
    }
    pz->SetBoundaryForVuqInternalUse(-1);
    return 0;
}

int st_RemoveGapOfUvc(AX_ELEMENT* pzUvc, bool bKeepFullBnd)
{
    static const char* const acName = "st_RemoveGapInfoOfUvc";
    int bExist = 0, iKind = 0;
    if (ax_GapIsMarkedToUvc(pzUvc, &bExist, &iKind) != 0)
        return ax_Fail(acName, 11, "ax_GapIsMarkedToUvc");
    if (bExist == 0)
        return 0;
    KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
    if (iKind == AX_GAP_KIND_KEPT && bKeepFullBnd && st_IsSideFlag(pz->GetBoundaryForVuqInternalUse()))
        return 0;
    // Failing to remove the heal status is only warned about, and the gap itself is still cleared.
    if (ax_RemoveHealStatusOfUvc(pzUvc) != 0)
        ax_Warn(acName, 0, "ax_RemoveHealStatusOfUvc");
    if (ax_SetGapUvc(pzUvc, AX_GAP_NONE, nullptr) != 0)
        return ax_Fail(acName, 21, "ax_SetGapUvc");
    return 0;
}

// Clears what is stored for the edge and its uv-curves about the old curve. It compares pzWork
// with the record the edge holds at present, so it must run before the new geometry is stored.
int st_CleanUvcInfo(const double adTol[3], AX_ELEMENT* pzEdge, NW_CURVE* pzWork)
{
    std::vector<AX_ELEMENT*> vUvc;
    if (!vuq::st_ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
        return ax_Fail(s_acName, AX_CLEAN_RC_GAP_SEARCH, "ax_GetEdgeAllUvc");
    bool bGap = false, bBoundary = false;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int bExist = 0;
        // One marked uv-curve is enough, so the rest are not asked once bGap is set; their bExist
        // stays 0, which is why the result is joined with an or.
        if (!bGap && ax_GapIsMarkedToUvc(pzUvc, &bExist, nullptr) != 0)
            return ax_Fail(s_acName, AX_CLEAN_RC_GAP_SEARCH, "ax_GapIsMarkedToUvc");
        bGap = bGap || bExist != 0;
        KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
        if (pz.IsNull())
            return ax_Fail(s_acName, AX_CLEAN_RC_BOUNDARY_SEARCH, "ax_GetUvcBndFlag");
        const int iBoundary = pz->GetBoundaryForVuqInternalUse();
        bBoundary = bBoundary || (iBoundary != 0 && iBoundary != -1);
    }
    // The model flag that keeps full boundary faces for surface fitting
    // has no reader yet: its default 0.
    const bool bKeepFullBnd = false;
    // Without a gap mark or a boundary flag nothing depends on the comparison, and its cost is
    // saved.
    if (bGap || bBoundary) {
        KxmSmartPtr<mox::KxmBrepEdge> pzE = vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge);
        NW_CURVE* pzPresent = pzE.IsNull() || pzE->GetCurve().IsNull()
                                  ? nullptr
                                  : const_cast<NW_CURVE*>(pzE->GetCurve()->GetCurveForVuqInternalUse());
        if (pzPresent == nullptr)
            return ax_Fail(s_acName, AX_CLEAN_RC_EDGE_GEOMETRY, "ax_GetEdgeGeometryPtr");
        // The cheap look at the control points comes first. Curves that coincide but are built
        // differently fail it and are left to the duplicate check with the fitting tolerance.
        bool bSame = st_IsSameSpline(adTol, pzPresent, pzWork);
        if (!bSame) {
            int bDuplicate = 0;
            if (gm_CheckDuplicateNbs(adTol, adTol[2], pzPresent, pzWork, &bDuplicate) != 0)
                return ax_Fail(s_acName, AX_CLEAN_RC_DUPLICATE, "gm_CheckDuplicateNbs");
            bSame = bDuplicate != 0;
        }
        // Boundary flags stay valid while the curve keeps its shape and go only when it differs;
        // the gap marks below are removed in both cases.
        if (bBoundary && !bSame)
            for (AX_ELEMENT* pzUvc : vUvc)
                if (st_ClearBoundaryOfUvc(pzUvc, bKeepFullBnd) != 0)
                    return ax_Fail(s_acName, AX_CLEAN_RC_BOUNDARY, "st_ClearBoundaryOfUvc");
        if (bGap)
            for (AX_ELEMENT* pzUvc : vUvc)
                if (st_RemoveGapOfUvc(pzUvc, bKeepFullBnd) != 0)
                    return ax_Fail(s_acName, AX_CLEAN_RC_GAP_REMOVAL, "st_RemoveGapInfoOfUvc");
    }
    // From here on the steps run for every edge, marked or not and whether or not the shape
    // changed.
    if (ax_SetGapUv3d(pzEdge, AX_GAP_NONE) != 0)
        return ax_Fail(s_acName, AX_CLEAN_RC_UV3D, "ax_SetGapUv3d");
    for (AX_ELEMENT* pzUvc : vUvc)
        if (ax_DeleteUvcFailToRecalcIntAttr(pzUvc) != 0)
            return ax_Fail(s_acName, AX_CLEAN_RC_FAIL_TO_RECALC, "ax_DeleteUvcFailToRecalcIntAttr");
    if (const int iRc = ax_RemoveRelatedAttribute(pzEdge, AX_ATTR_TYPE_EDGE_SURF_GAP))
        return ax_Fail(s_acName, iRc, "ax_RemoveRelatedAttribute");
    return 0;
}

// ---- The moved-curve log ----

// The lines of the log, made before anything changes so that a failure
// leaves the curve as it was; written once the new geometry is stored.
int st_PrepareMoveLog(const double adTol[3], AX_ELEMENT* pzEdge, NW_CURVE* pzOld, NW_CURVE* pzNew,
                      std::vector<std::string>* pvLine)
{
    static const char* const acName = "st_WriteInfoCurveMove";
    pvLine->clear();
    // The negative start value makes a tolerance that the getter leaves unset fail the check
    // below.
    double dLogTol = -1.0;
    ax_GetTolWriteInfoCurveMove(ax_GetModel(), &dLogTol);
    if (dLogTol < 0.0)
        return ax_Fail(acName, AX_MOVELOG_RC_TOLERANCE, "invalid tolerance");
    if (pzOld == nullptr || pzNew == nullptr)
        return ax_Fail(acName, AX_MOVELOG_RC_NULL, "null pointer");
    if (pzEdge == nullptr)
        return ax_Fail(acName, AX_MOVELOG_RC_EDGE, "ax_GetCurveEdge");
    std::vector<AX_ELEMENT*> vFace;
    if (!vuq::st_EdgeFaces(pzEdge, &vFace))
        return ax_Fail(acName, AX_MOVELOG_RC_FACES, "ax_GetEdgeAllFace");
    // A log line names a face, so an edge without faces succeeds with an empty log.
    if (vFace.empty())
        return 0;
    double dDist = 0.0, dParam = 0.0;
    if (gm_CalcDistBetweenTwoNbc3(adTol, dLogTol, 0, pzNew, pzOld, GM_DIST_MAXIMUM, &dDist, &dParam, nullptr,
                                  nullptr) != 0)
        return ax_Fail(acName, AX_MOVELOG_RC_DISTANCE, "gm_CalcDistBetweenTwoNbc3");
    // The largest distance decides, and the limit itself is logged: with a tolerance of 0.01 a
    // move of 0.009 yields no line, one of 0.01 does.
    if (dDist < dLogTol)
        return 0;
    char acTopFunction[AX_TOP_FUNCTION_NAME_SIZE + 1] = {};
    if (ax_GetModelTopFuncName(ax_GetModel(), acTopFunction) != 0)
        return ax_Fail(acName, AX_MOVELOG_RC_TOP_FUNCTION, "ax_GetModelTopFuncName");
    for (AX_ELEMENT* pzFace : vFace) {
        double adPoint[3] = {0.0, 0.0, 0.0};
        int nPoint = 0;
        // -1: fewer points than asked (none here); the curve point stands in.
        if (const int iRc = ax_GenerateSamplingPointsOnFace2(pzFace, 1, adPoint, nullptr, &nPoint); iRc != 0 && iRc != -1)
            return ax_Fail(acName, AX_MOVELOG_RC_SAMPLING, "ax_GenerateSamplingPointsOnFace2");
        // dParam comes from the distance call above and is used as a parameter of the new curve,
        // not of the old one.
        if (nPoint == 0 && ax_gtptvc(adTol, 0, dParam, pzNew, adPoint, nullptr, nullptr) != 0)
            return ax_Fail(acName, AX_MOVELOG_RC_EVALUATE, "ax_gtptvc");
        std::string strId;
        if (ax_GetPersistentIdForBDFLog(pzFace, &strId) != 0)
            return ax_Fail(acName, AX_MOVELOG_RC_PERSISTENT_ID, "ax_GetPersistentIdForBDFLog");
        // Room for both names plus 160 characters for the fixed text and the coordinates. A huge
        // coordinate, such as 1e300 with its 301 digits, does not fit; snprintf then cuts the line
        // instead of writing past the buffer.
        std::vector<char> vText(strId.size() + sizeof(acTopFunction) + 160);
        std::snprintf(vText.data(), vText.size(), "LogForBDF,CurveMove,%s,%s,%lf,%lf,%lf", acTopFunction,
                      strId.c_str(), adPoint[0], adPoint[1], adPoint[2]);
        pvLine->emplace_back(vText.data());
    }
    return 0;
}

// ---- The full replacement ----

int st_ReplaceCurveGeometry(AX_ELEMENT* pzCurve, const NW_CURVE* pzNew, int bCheckContinuity, int bKeepUv)
{
    return KXU_GUARD_RC(s_acName, static_cast<int>(AX_RCG_RC_EXCEPTION), [&] {
        st_CurveAndEdge zCurve;
        if (pzNew == nullptr || !st_Resolve(pzCurve, &zCurve) || zCurve.pzEdge == nullptr)
            return ax_Fail(s_acName, AX_RCG_RC_NULL, "NULL pointer");
        int32_t iLogFlag = 0;
        ax_GetFlagWriteInfoCurveMove(ax_GetModel(), &iLogFlag);
        if (bCheckContinuity != 0) {
            int bKeep = 0;
            // A positive code is a failure of the check itself. Otherwise bKeep decides, and a
            // refusal returns -1 with the curve as it was.
            const int iRc = ax_CheckNewNbcKeepContinuity(zCurve.pzEdge, const_cast<NW_CURVE*>(pzNew), &bKeep);
            if (iRc > 0)
                return ax_Fail(s_acName, iRc, "ax_CheckNewNbcKeepContinuity");
            if (bKeep == 0)
                return static_cast<int>(AX_RCG_RC_REFUSED);
        }
        const bool bDegenerate = zCurve.pzCurve->GetDegenerateForVuqInternalUse() == 1;
        // The caller's curve stays untouched: settling the form may retype this copy or swap it
        // for another record.
        st_Curve zWork;
        if (nwCpyNbs(pzNew, &zWork.p) != 0)
            return ax_Fail(s_acName, AX_RCG_RC_NULL, "nwCpyNbs");
        // Borrowed from the curve element and read by the form, log and clean-up steps; it must
        // not be used once the store has put the new record in its place.
        NW_CURVE* pzPresent = const_cast<NW_CURVE*>(zCurve.pzCurve->GetCurveForVuqInternalUse());
        if (pzPresent == nullptr)
            return ax_Fail(s_acName, AX_RCG_RC_NULL, "NULL pointer for original NURBS data");
        // -1 stands for an undeclared form and is also what remains if a getter sets nothing.
        int iOldForm = -1, iNewForm = -1;
        ac_GetNbcType(pzPresent, &iOldForm);
        ac_GetNbcType(pzNew, &iNewForm);
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
            return ax_Fail(s_acName, AX_CLEAN_RC_TOLERANCES, "ax_GetTol");
        if (const int iRc = st_SettleForm(adTol, iOldForm, iNewForm, bDegenerate, &zWork))
            return ax_Fail(s_acName, iRc, "st_SettleAnalyticForm");

        // The log's measurements come first: a failure there changes nothing.
        std::vector<std::string> vLogLine;
        if (iLogFlag != 0)
            if (const int iRc = st_PrepareMoveLog(adTol, zCurve.pzEdge, pzPresent, zWork.p, &vLogLine))
                return ax_Fail(s_acName, iRc, "st_WriteInfoCurveMove");

        // The steps from here on change the model. Marks they have removed are not put back if a
        // later step fails, so whatever can fail on the copy alone belongs above this line.
        if (const int iRc = st_CleanUvcInfo(adTol, zCurve.pzEdge, zWork.p))
            return ax_Fail(s_acName, iRc, "st_CleanUvcInfo");
        std::vector<AX_ELEMENT*> vFace;
        vuq::st_EdgeFaces(zCurve.pzEdge, &vFace);
        // What was established about self-intersection held for the old curve, so the marks of the
        // adjoining faces and of the loop have to go before the new one is stored.
        for (AX_ELEMENT* pzFace : vFace)
            if (const int iRc = ax_UnmarkFaceWithoutSelfIntersection(pzFace))
                return ax_Fail(s_acName, iRc, "ax_UnmarkFaceWithoutSelfIntersection");
        if (const int iRc = ax_RemoveLoopCheckedNoSelfIntFromCurve(pzCurve))
            return ax_Fail(s_acName, iRc, "ax_RemoveLoopCheckedNoSelfIntFromCurve");
        // The store makes its own copy, so the working copy still belongs to zWork and is freed
        // there.
        if (const int iRc = ax_UpdateCurveGeometry2(pzCurve, zWork.p, bKeepUv))
            return ax_Fail(s_acName, iRc, "ax_UpdateCurveGeometry2");
        for (const std::string& strLine : vLogLine)
            ax_ShowMessageString(AX_MESSAGE_INFO, AX_MOVELOG_LEVEL, strLine.c_str());
        return 0;
    });
}

} // namespace

// The only replace entry that can ask for the continuity check, and so the one whose callers must
// expect the refusal -1.
int ax_ReplaceCurveGeometry2(AX_ELEMENT* pzCurve, const NW_CURVE* pzNew, int bCheckContinuity)
{
    return st_ReplaceCurveGeometry(pzCurve, pzNew, bCheckContinuity, 0);
}

// Replaces without the continuity check and lets the store remove the edge's uv geometry.
int ax_ReplaceCurveGeometry(AX_ELEMENT* pzCurve, const NW_CURVE* pzNew)
{
    return st_ReplaceCurveGeometry(pzCurve, pzNew, 0, 0);
}

// Differs from the plain replacement only in the store, which leaves the edge's uv geometry alone;
// gap marks, boundary flags and face marks are cleaned up all the same.
int ax_ReplaceCurveGeometryKeepUv(AX_ELEMENT* pzCurve, const NW_CURVE* pzNew)
{
    return st_ReplaceCurveGeometry(pzCurve, pzNew, 0, 1);
}

// Finds the curve through its edge. Any failure of the replacement comes back as 2, so its
// detailed code is not handed on; 1 means that the edge has no curve.
int ax_ReplaceEdgeGeometry(AX_ELEMENT* pzEdge, const NW_CURVE* pzNew)
{
    static const char* const acName = "ax_ReplaceEdgeGeometry";
    KxmSmartPtr<mox::KxmBrepEdge> pz = vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge);
    AX_ELEMENT* pzCurve = pz.IsNull() ? nullptr : vuq::st_HandleOf(pz->GetCurve());
    if (pzCurve == nullptr)
        return ax_Fail(acName, 1, "ax_GetEdgeCurve");
    if (ax_ReplaceCurveGeometry(pzCurve, pzNew) != 0)
        return ax_Fail(acName, 2, "ax_ReplaceCurveGeometry");
    return 0;
}

// Stores a copy of pzNew in the curve element, fills flags the copy leaves at -1 and tells the
// dependants. It neither settles the analytic form nor cleans the uv-curve marks, which the
// replace entries do before they come here.
int ax_UpdateCurveGeometry2(AX_ELEMENT* pzCurve, const NW_CURVE* pzNew, int bKeepUv)
{
    static const char* const acName = "ax_UpdateCurveGeometry2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RCG_RC_EXCEPTION), [&] {
        st_CurveAndEdge zCurve;
        if (!st_Resolve(pzCurve, &zCurve, true))
            return ax_Fail(acName, 1, "NULL pointer");
        if (pzNew == nullptr)
            return ax_Fail(acName, 2, "NULL pointer");
        KxmSmartPtr<mox::KxmBrepCurve>& pz = zCurve.pzCurve;
        const NW_CURVE* pzPresent = pz->GetCurveForVuqInternalUse();
        // Noted now because the old record must not be looked at after the store. A curve that
        // gets its first geometry raises no modify numbers and runs no callbacks.
        const bool bCounted = pzPresent != nullptr;
        if (!bKeepUv && zCurve.pzEdge != nullptr)
            if (const int iRc = ax_RemoveEdgeUvGeometry(zCurve.pzEdge))
                return ax_Fail(acName, iRc, "ax_RemoveEdgeUvGeometry");
        st_Curve zCopy;
        if (nwCpyNbs(pzNew, &zCopy.p) != 0)
            return ax_Fail(acName, 3, "nwCpyNbs");
        NW_CURVE* pzC = zCopy.p;
        // Order 2 with two control points is a single straight segment, whatever type it declares.
        // Setting the type first also keeps the old record's type from being taken over below.
        if (pzC->mord == 2 && pzC->ncpnt == 2)
            ac_SetNbcType(pzC, NW_TYPE_LINE);
        if (pzPresent != nullptr) {
            // -1 marks a flag as unset, and only then does the old record supply it: a clsflg of
            // -1 over an old 1 becomes 1, while a declared 0 stays 0.
            if (pzC->type == -1)
                ac_SetNbcType(pzC, pzPresent->type);
            if (pzC->clsflg == -1)
                ac_SetNbcOpnCls(pzC, pzPresent->clsflg);
            if (pzC->plnflg == -1)
                ac_SetNbcPlnflg(pzC, pzPresent->plnflg);
            // Dimension and rational form decide how the control points
            // are stored: the library converts them with the flag.
            double adTol[3] = {0.0, 0.0, 0.0};
            ax_GetModelCalcTolerances(ax_GetModel(), adTol);
            const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
            if (pzC->dim == -1 && pzPresent->dim != -1 && nwMdDmCp(&zTol, pzPresent->dim, pzC) != 0)
                return ax_Fail(acName, 4, "ac_SetNbcDimension");
            // The rational flag is worked out from the weights instead of being taken over. With a
            // tolerance of 1e-6, weights 1, 0.7, 1 make the curve rational at the second point and
            // end the loop; 1, 1, 1 leave it non-rational.
            if (pzC->ratflg == -1) {
                double dWeightTol = 0.0;
                ax_GetModelTolerance(ax_GetModel(), AX_TOL_WEIGHT, &dWeightTol);
                int iRational = 0;
                for (int32_t i = 0; i < pzC->ncpnt && iRational == 0; ++i) {
                    double ad[4];
                    nwGetXYZW(pzC, i, ad);
                    iRational = std::fabs(ad[3] - 1.0) > dWeightTol ? 1 : 0;
                }
                if (nwMdRtCp(&zTol, iRational, pzC) != 0)
                    return ax_Fail(acName, 5, "ac_SetNbcRational");
            }
            pz->SetModifyNumbersForVuqInternalUse(pz->GetModifyNumberForVuqInternalUse() + 1,
                                                  pz->GetAllModifyNumberForVuqInternalUse() + 1);
        }
        // The length held for the old curve no longer applies and is reset to -1.
        pz->SetLengthForVuqInternalUse(0, -1.0);
        // The holder takes the record and announces the change.
        pz->SetCurveForVuqInternalUse(zCopy.p);
        // The element owns the record now; clearing the pointer keeps the holder from freeing it
        // on return.
        zCopy.p = nullptr;
        // Every raised modify number runs the callbacks of its kind, once
        // the new record is in place.
        if (bCounted) {
            ax_ExecElementModifyCallBack(pzCurve, AX_MODIFY_KIND_CURVE);
            // The faces of the edge are bounded by the new curve now.
            std::vector<AX_ELEMENT*> vFace;
            // A free curve has no faces to notify, so the edge is tested first.
            if (zCurve.pzEdge != nullptr && vuq::st_EdgeFaces(zCurve.pzEdge, &vFace))
                for (AX_ELEMENT* pzFace : vFace)
                    ax_IncrementFaceModification(pzFace);
        }
        return 0;
    });
}

// The store with removal of the edge's uv geometry, for callers that do not need to keep it.
int ax_UpdateCurveGeometry(AX_ELEMENT* pzCurve, const NW_CURVE* pzNew)
{
    return ax_UpdateCurveGeometry2(pzCurve, pzNew, 0);
}
