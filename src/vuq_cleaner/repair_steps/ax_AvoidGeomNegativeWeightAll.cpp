/*
 * Searches rational curves and surfaces for control point weights below the second tolerance and
 * repairs or drops the geometry that has them. A healing step or a walk over the loaded bodies
 * enters per body, which treats the edges with their UV curves first and the faces after them. The
 * two weight scanners at the top serve both the first test and the test after a remedy, so a
 * repair counts only when the stored geometry passes the scan again. Elements marked forbid-change
 * are passed over with a code of their own. A remedy that fails is not an error for the caller:
 * the status line tells OK or NG, while return codes stand for reading, testing, removal or walk
 * failures.
 */
#include "vuq_cleaner/repair_steps/ax_AvoidGeomNegativeWeightAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_apx/approximation/ax_ApproximateNurbsCurve.h"
#include "vuq_apx/surface_approximation/ax_ApproximateSurface.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_division/ax_RecalcBaseSurfaceOfFaceInBatchMode.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cinttypes>
#include <cstdio>

namespace {

const int kMessageKind = 1;
const int kMessageLevel = 3;

// Edge and face status lines both leave through here, so they share one kind and level.
void Show(const char* acText)
{
    ax_ShowMessageString(kMessageKind, kMessageLevel, acText);
}

// Gives the body function the two-argument form the body walk expects; the number it is handed is
// not used.
int BodyEntry(AX_ELEMENT* pzBody, int64_t) { return ax_AvoidGeomNegativeWeightInBody(pzBody); }

// The surface of the face tests good again after a remedy.
int StillBad(const char* acName, int iSite, const double adTol[3], AX_ELEMENT* pzFace, int* pbBad)
{
    // The verdict comes back in *pbBad and the return value only tells whether the test itself
    // worked. iSite is passed in so that each remedy keeps its own failure code.
    if (const int iRc = st_CheckSurfaceNegativeWeight(adTol, pzFace, pbBad))
        return st_StepFail(acName, iSite, iRc, "st_CheckSurfaceNegativeWeight");
    return 0;
}

}  // namespace

int st_HasCurveWeightBelow(double dLimit, const NW_CURVE* pzCurve, int* pbBad)
{
    static const char* const acName = "st_HasCurveWeightBelow";
    // Checked before *pbBad is written, so after code 1 the caller's flag still has its old value.
    if (pbBad == nullptr || pzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbBad = 0;
    // A curve that is not rational has no weights of its own (and the
    // weight reader would hand out a coordinate for it).
    if (!pzCurve->ratflg)
        return 0;
    int32_t n = 0;
    if (const int iRc = nwGetInt(pzCurve, nullptr, &n, nullptr))
        return st_StepFail(acName, 2, iRc, "nwGetInt");
    for (int i = 0; i < n; ++i) {
        double w = 1.0;
        if (const int iRc = ac_GetNbcWeight(pzCurve, i, &w))
            return st_StepFail(acName, 3, iRc, "ac_GetNbcWeight");
        // Written as a negated >= so that a NaN weight, which fails every comparison, counts as
        // bad. With dLimit 0.001 the weights 0, -0.5 and NaN are bad, while 0.001 itself is good.
        if (!(w >= dLimit)) {
            *pbBad = 1;
            return 0;
        }
    }
    return 0;
}

int st_HasSurfaceWeightBelow(double dLimit, const NF_SURFACE* pzSurface, int* pbBad)
{
    static const char* const acName = "st_HasSurfaceWeightBelow";
    if (pbBad == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbBad = 0;
    // One rational direction is enough to have weights, so the net is skipped only when both flags
    // are zero. A surface rational in u alone is still scanned.
    if (!pzSurface->uratflg && !pzSurface->vratflg)
        return 0;
    int32_t nU = 0, nV = 0;
    if (const int iRc = nfGetInt(pzSurface, nullptr, nullptr, &nU, &nV, nullptr, nullptr))
        return st_StepFail(acName, 2, iRc, "nfGetInt");
    // The whole nU by nV net is scanned, whatever part of it the face covers. A bad weight outside
    // the face's range therefore counts too, and that is the case trimming can cure.
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j) {
            double w = 1.0;
            if (const int iRc = ac_GetNbfWeight(pzSurface, i, j, &w))
                return st_StepFail(acName, 3, iRc, "ac_GetNbfWeight");
            // The same negated comparison as for curves: NaN is bad, a weight equal to the limit
            // is good.
            if (!(w >= dLimit)) {
                *pbBad = 1;
                return 0;
            }
        }
    return 0;
}

int st_CheckCurveNegativeWeight(const double adTol[3], const NW_CURVE* pzCurve, int* pbBad)
{
    if (pbBad == nullptr || adTol == nullptr)
        return ax_Fail("st_CheckCurveNegativeWeight", 1, "NULL pointer");
    // Only the second tolerance is the limit. The scanner's codes pass through unchanged, and a
    // null curve is caught there, giving code 1 like a null output.
    return st_HasCurveWeightBelow(adTol[1], pzCurve, pbBad);
}

int st_CheckSurfaceNegativeWeight(const double adTol[3], AX_ELEMENT* pzFace, int* pbBad)
{
    static const char* const acName = "st_CheckSurfaceNegativeWeight";
    if (pbBad == nullptr || adTol == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbBad = 0;
    NF_SURFACE* pzGeom = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(acName, 2, "ax_GetFaceSurfGeometryPtr");
    // Code 2 is already taken by the geometry lookup above, so the scanner's codes move up by one:
    // its 2 (sizes) becomes 3 and its 3 (a weight) becomes 4.
    if (const int iRc = st_HasSurfaceWeightBelow(adTol[1], pzGeom, pbBad))
        return st_StepFail(acName, iRc == 2 ? 3 : 4, iRc, "st_HasSurfaceWeightBelow");
    return 0;
}

int ax_AvoidGeomNegativeWeightAll()
{
    return st_ForEachLoadedBody(BodyEntry, nullptr);
}

int ax_AvoidGeomNegativeWeightInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_AvoidGeomNegativeWeightInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 3, "NULL input");
        // The edges go first, so their curves have been treated by the time a face may be
        // recalculated from its boundary. If this walk returns a code, the faces are not visited.
        if (const int iRc = ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_EDGE, st_AvoidCurveNegativeWeight,
                                                      AX_WALK_GO_ON, 0, 100))
            return st_StepFail(acName, 1, iRc, "ax_DoForAllByTableCheckPB");
        if (const int iRc = ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_AvoidSurfaceNegativeWeight,
                                                      AX_WALK_GO_ON, 0, 100))
            return st_StepFail(acName, 2, iRc, "ax_DoForAllByTableCheckPB");
        return 0;
    });
}

int st_AvoidCurveNegativeWeight(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_AvoidCurveNegativeWeight";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        int bForbid = 0;
        // Asked before anything is changed, so a marked edge keeps its own curve and its UV curves
        // as well.
        if (const int iRc = ax_EdgeIsForbidChange(pzEdge, &bForbid))
            return st_StepFail(acName, 3, iRc, "ax_EdgeIsForbidChange");
        if (bForbid)
            return static_cast<int>(AX_RC_FORBID_CHANGE);
        // A weight that remains after a failed approximation still gives 0 here, so the UV curves
        // are treated even when the edge got its NG line. Only a reading or testing failure stops
        // before them.
        if (const int iRc = st_AvoidEdgeNegativeWeight(pzEdge))
            return st_StepFail(acName, 1, iRc, "st_AvoidEdgeNegativeWeight");
        if (const int iRc = ax_DoForAll(pzEdge, AX_LIST_EDGE_UVC, st_AvoidUvcNegativeWeight, AX_WALK_GO_ON))
            return st_StepFail(acName, 2, iRc, "ax_DoForAll");
        return 0;
    });
}

int st_AvoidEdgeNegativeWeight(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_AvoidEdgeNegativeWeight";
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 1, iRc, "ax_GetTol");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 2, "ax_GetEdgeGeometryPtr");
    int bBad = 0;
    if (const int iRc = st_CheckCurveNegativeWeight(adTol, pzCurve, &bBad))
        return st_StepFail(acName, 3, iRc, "st_CheckCurveNegativeWeight");
    // A good curve leaves here without being touched and without a status line.
    if (!bBad)
        return 0;
    // The approximation runs with its rational check, which forces a really
    // rational curve through it: without it a smooth curve of low order
    // counts as nothing to do and keeps its weights.
    const int iLimit = st_RepairSwitch(AX_SW_APX_LMT_CRV_ORD);
    NW_CURVE* pzNew = nullptr;
    // Three outcomes follow. A positive code, or 0 without a curve, is noted as a failure; 0 with
    // a curve leads to the replacement; a negative code does neither and the old curve stays. In
    // each case the test further down decides between OK and NG.
    const int iApx = ax_ApproximateNurbsCurve3(adTol, 0, 1, iLimit, 0, pzCurve, &pzNew);
    if (iApx > 0 || (iApx == 0 && pzNew == nullptr)) {
        ax_ErrorClear(acName, iApx, "ax_ApproximateCurve", __FILE__, __LINE__);
    } else if (iApx == 0) {
        // A failed replacement is noted but not returned; the edge is then tested with whatever
        // curve it has.
        if (const int iRc = ax_ReplaceEdgeGeometry(pzEdge, pzNew))
            ax_ErrorClear(acName, iRc, "ax_ReplaceEdgeGeometry", __FILE__, __LINE__);
    }
    // Reached after every outcome, also when pzNew is still null. The result belongs to this
    // function even after a replacement, so pzNew must not be used below.
    nwFreNbs(&pzNew);
    // The approximation may have replaced the curve record.
    pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    // Overwrites the first verdict with that of the curve now stored in the edge. The message
    // depends on this value and not on iApx, so a curve that was approximated but is still bad is
    // reported as NG.
    if (const int iRc = st_CheckCurveNegativeWeight(adTol, pzCurve, &bBad))
        return st_StepFail(acName, 12, iRc, "st_CheckCurveNegativeWeight");
    int32_t iId = 0;
    if (const int iRc = ax_getidx(pzEdge, &iId))
        return st_StepFail(acName, 13, iRc, "ax_getidx");
    char acText[160];
    // The tests look for these texts word for word, so a change of wording has to be made there
    // too.
    std::snprintf(acText, sizeof acText,
                  bBad ? "    edge[%" PRId32 "] : NG : negative weight remains because approximation failed."
                       : "    edge[%" PRId32 "] : OK : negative weight is eleminated by approximation.",
                  iId);
    Show(acText);
    return 0;
}

int st_AvoidUvcNegativeWeight(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_AvoidUvcNegativeWeight";
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    NW_CURVE* pz3D = nullptr;
    if (const int iRc = ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, &pz3D))
        return st_StepFail(acName, 1, iRc, "ax_GetUvcUVGeomDataPtr");
    // Without UV geometry there is nothing to test, and the face is not even looked up.
    if (iStatus == 0)
        return 0;
    // The removed geometry is left to a later computation, which passes a
    // face marked forbid-change over: such a face keeps its UV curves.
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 3, "ax_GetUvcFace");
    int bForbid = 0;
    // The edge's own mark was tested by the caller, but the face has a separate one. Of an edge's
    // two UV curves, one may thus keep its bad 2D curve because its face is marked, while the
    // other loses it.
    if (const int iRc = ax_FaceIsForbidChange(pzFace, &bForbid))
        return st_StepFail(acName, 3, iRc, "ax_FaceIsForbidChange");
    if (bForbid)
        return static_cast<int>(AX_RC_FORBID_CHANGE);
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 2, iRc, "ax_GetTol");
    if (pz2D != nullptr) {
        int bBad = 0;
        if (const int iRc = st_CheckCurveNegativeWeight(adTol, pz2D, &bBad))
            return st_StepFail(acName, 11, iRc, "st_CheckCurveNegativeWeight");
        // A bad 2D curve is dropped and not approximated, and no status line is shown for it.
        if (bBad)
            if (const int iRc = ax_RemoveUvc2DGeometry(pzUvc))
                return st_StepFail(acName, 12, iRc, "ax_RemoveUvc2DGeometry");
    }
    // The removal of the 2D geometry may have taken the UV-3D curve along.
    if (const int iRc = ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, &pz3D))
        return st_StepFail(acName, 1, iRc, "ax_GetUvcUVGeomDataPtr");
    // Uses the status and pointer just read again, because those from the first read may no longer
    // hold after a removal. When the UV-3D curve went along with the 2D curve, there is nothing
    // left to do here.
    if (iStatus != 0 && pz3D != nullptr) {
        int bBad = 0;
        if (const int iRc = st_CheckCurveNegativeWeight(adTol, pz3D, &bBad))
            return st_StepFail(acName, 21, iRc, "st_CheckCurveNegativeWeight");
        if (bBad)
            if (const int iRc = ax_RemoveUvcUV3DGeometry(pzUvc))
                return st_StepFail(acName, 22, iRc, "ax_RemoveUvcUV3DGeometry");
    }
    return 0;
}

int st_ReportStatus(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, int bSuccess, const char* acMethod)
{
    static const char* const acName = "st_ReportStatus";
    int32_t iFace = 0, iTSur = 0;
    // Both ids are read before any text is built, so a failure shows no line at all.
    if (const int iRc = ax_getidx(pzFace, &iFace))
        return st_StepFail(acName, 11, iRc, "ax_getidx");
    if (const int iRc = ax_getidx(pzTSur, &iTSur))
        return st_StepFail(acName, 12, iRc, "ax_getidx");
    char acText[200];
    // The method name appears only in the OK line. A null name becomes an empty text, since a null
    // pointer must not reach %s.
    if (bSuccess)
        std::snprintf(acText, sizeof acText,
                      "    face[%" PRId32 "], tsur[%" PRId32 "] : OK : negative weight is eleminated by %s", iFace,
                      iTSur, acMethod != nullptr ? acMethod : "");
    else
        std::snprintf(acText, sizeof acText, "    face[%" PRId32 "], tsur[%" PRId32 "] : NG : negative weight remains",
                      iFace, iTSur);
    Show(acText);
    return 0;
}

// Works as a ladder: each remedy starts from what the previous one left behind, and the surface is
// tested again after it. A remedy that fails is noted and the next one is tried, whereas a failing
// test ends the method with its site code.
int st_AvoidSurfaceNegativeWeight(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_AvoidSurfaceNegativeWeight";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzFace == nullptr)
            return ax_Fail(acName, 1, "null pointer");
        int bForbid = 0;
        if (const int iRc = ax_FaceIsForbidChange(pzFace, &bForbid))
            return st_StepFail(acName, 4, iRc, "ax_FaceIsForbidChange");
        if (bForbid)
            return static_cast<int>(AX_RC_FORBID_CHANGE);
        double adTol[3];
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 2, iRc, "ax_GetTol");
        int bBad = 0;
        if (const int iRc = st_CheckSurfaceNegativeWeight(adTol, pzFace, &bBad))
            return st_StepFail(acName, 3, iRc, "st_CheckSurfaceNegativeWeight");
        // A good surface returns before the first remedy, so it is neither trimmed nor reported.
        if (!bBad)
            return 0;

        // Looks the trimmed surface up anew, because a remedy may have given the face another one
        // and the line has to show the id in use now. The site codes are passed in since the
        // lookup and the report can fail after each remedy.
        auto Report = [&](int iSiteTSur, int iSiteReport, const char* acMethod) {
            AX_ELEMENT* pzTSur = nullptr;
            if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
                return ax_Fail(acName, iSiteTSur, "ax_GetFaceTSur");
            if (const int iRc = st_ReportStatus(pzFace, pzTSur, 1, acMethod))
                return st_StepFail(acName, iSiteReport, iRc, "st_ReportStatus");
            return 0;
        };

        // 1. Trimming to the face's range may cut the bad control points off.
        if (const int iRc = ax_trmsrf2(pzFace, 0)) {
            // No new test is needed on this branch: bBad is still 1 from before.
            ax_ErrorClear(acName, iRc, "ax_trmsrf2", __FILE__, __LINE__);
        } else {
            if (const int iRc = StillBad(acName, 12, adTol, pzFace, &bBad))
                return iRc;
            if (!bBad)
                return Report(13, 14, "trimming");
        }

        // Taken only after trimming, so the approximation gets the surface the face has now. It
        // works on the trimmed surface and not on the face, so a change would also reach other
        // faces sharing it; the tests expect a surface shared with a forbid-change face to stay as
        // it was.
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 22, "ax_GetFaceTSur");
        // 2. Approximation as conversion.
        if (const int iRc = ax_ApproximateSurface(adTol, 1, pzTSur)) {
            ax_ErrorClear(acName, iRc, "ax_ApproximateSurface3", __FILE__, __LINE__);
        } else {
            if (const int iTest = StillBad(acName, 23, adTol, pzFace, &bBad))
                return iTest;
            if (!bBad)
                return Report(22, 24, "approximating");
        }
        // 3. Recalculation from the face's boundary.
        int bChanged = 0;
        // Success with bChanged 0 means the surface is as before, so the earlier verdict stands
        // and the test is skipped.
        if (const int iRc = ax_RecalcBaseSurfaceOfFaceInBatchMode2(adTol, pzFace, 0, 0, &bChanged)) {
            ax_ErrorClear(acName, iRc, "ax_RecalcBaseSurfaceOfFaceInBatchMode2", __FILE__, __LINE__);
        } else if (bChanged) {
            if (const int iTest = StillBad(acName, 31, adTol, pzFace, &bBad))
                return iTest;
            if (!bBad)
                return Report(22, 32, "recalculating");
        }
        // 4. Approximation as repair.
        pzTSur = nullptr;
        // The recalculation may have put the face on a surface of its own, and the old pointer
        // would then lead to one the face no longer uses. The NG report at the end relies on this
        // fresh pointer too.
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 22, "ax_GetFaceTSur");
        // The same call as in the second remedy, but with option 0 in place of 1, and now on the
        // result of the recalculation.
        if (const int iRc = ax_ApproximateSurface(adTol, 0, pzTSur)) {
            ax_ErrorClear(acName, iRc, "ax_ApproximateSurface3", __FILE__, __LINE__);
        } else {
            if (const int iTest = StillBad(acName, 41, adTol, pzFace, &bBad))
                return iTest;
            if (!bBad)
                return Report(22, 42, "approximating");
        }
        // Reached only with bBad still 1, when each remedy failed, changed nothing or left a bad
        // weight. The code is 0 because no single call is to blame here.
        ax_ErrorClear(acName, 0, "fail to avoid negative weight", __FILE__, __LINE__);
        // Called directly, because the Report helper stands for success only. The method then
        // returns 0, so the NG line and the noted error are what tell of the remaining weight.
        if (const int iRc = st_ReportStatus(pzFace, pzTSur, 0, nullptr))
            return st_StepFail(acName, 42, iRc, "st_ReportStatus");
        return 0;
    });
}

int Exec_AvoidGeomNegativeWeightAll(const HealStepTarget& zTarget)
{
    // The switch is read on each call, so a change takes effect at the next run. Two actions are
    // handed over, one for all loaded bodies and one for a single body, and the target decides
    // which applies.
    return st_RunHealStep(zTarget, st_RepairSwitch(AX_SW_AVOID_GEOM_NEGATIVE_WEIGHT) != 0,
                          "Avoiding negative weight for 3D/uv/uv3D curves and surfaces!!",
                          [] { return ax_AvoidGeomNegativeWeightAll(); },
                          [](AX_ELEMENT* pzBody) { return ax_AvoidGeomNegativeWeightInBody(pzBody); });
}
