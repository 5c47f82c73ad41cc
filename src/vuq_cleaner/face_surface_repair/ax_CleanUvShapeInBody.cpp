/*
 * Repairs the 2D geometry of UV curves whose shape is bad in the sense of the caller's flags:
 * spans too short in the knots or in 3D, or a UV-3D image that crosses itself. The face pass
 * gathers the curves, runs the self-intersection checks over the whole set, then repairs curve by
 * curve from the records. A repair computes the curve again with scaled tolerances or removes
 * knots, and a fresh check decides whether the result stays or the kept original returns. Loops
 * are recalculated before the gathering and the checks run before the repairs, so that the records
 * describe the curves being repaired. The body pass then extends surfaces overrun by their UV
 * curves and cleans those faces again.
 */
#include "vuq_cleaner/face_surface_repair/ax_CleanUvShapeInBody.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromUvc.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/items/ck_CheckCurveSelfInt.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"
#include "vuq_check/items/ck_CheckUv3dSelfInt.h"
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithUvcCptOutRangeInBody.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using na::CurveHolder;

// Shared by the functions of the face pass, so that their warnings and failures appear under one
// name.
const char* const NAME_FACES = "ax_CleanUvShapeInFaces";

// Recalculation tolerance factors; the last attempt returns to the first.
const double kPlainFactor[] = {1.0, 0.7, 0.5, 0.3, 0.1, 1.0};
// After a knot removal that changed nothing.
const double kWideningFactor[] = {1.0, 1.2, 1.5, 1.8, 2.0, 1.0};
// Multiplied by the tolerance of the round: the first round tries 0.001, 0.0012, 0.0015 and so on
// up to 0.005, the second 0.01 up to 0.05. The values must grow, because the removal stops at the
// first result that moves too far and takes the later ones to be worse.
const double kKnotRemovalFactor[] = {1.0, 1.2, 1.5, 1.8, 2.0, 3.0, 5.0};
// Must equal the length of both kPlainFactor and kWideningFactor: the recalculation walks them
// through a bare pointer that carries no length.
const int ST_RECALC_TRIES = 6;
// Handed to the self-intersection checks, whose meaning of it governs.
const double kCheckValue = 0.01;
// Knot removal tolerances of the first and the second round.
const double kKnotTolFirst = 0.001;
const double kKnotTolSecond = 0.01;
// Model tolerance 7: a span shorter in 3D counts as short.
const int ST_TOL_SHORT_SPAN = 7;
// The UV-3D image of a span is measured at this many chords.
const int ST_SPAN_CHORDS = 4;
// The range check of a face ends at the first UV curve out of range.
const int ST_OUT_OF_RANGE = -1;
// The loop recalculation is for this conversion type only.
const int ST_CONVERSION_LOOP_RECALC = 2;

// The findings of one UV curve.
struct StFindings {
    // Some knot interval inside the curve's range is below adTol[1]; a repeated inner knot, with
    // interval 0, is the usual case.
    int bShortKnotSpan = 0;
    // Some span long enough in the parameter has an image on the surface that is too short.
    int bShort3DSpan = 0;
    // The curve's image on the surface crosses itself.
    int bUv3dSelfInt = 0;
    // The edge's own 3D curve crosses itself. This is kept apart from the image's finding because
    // it rules out the self-intersection repair.
    int bEdgeSelfInt = 0;
    // Stricter than the two functions below: it ignores the flags and includes the edge's own
    // crossing. An edge curve that crosses itself therefore keeps this false, whatever state the
    // UV curve is in.
    bool AllClear() const { return !bShortKnotSpan && !bShort3DSpan && !bUv3dSelfInt && !bEdgeSelfInt; }
};

// What the flag set asks to repair among the findings.
bool st_KnotOrSpanAsked(const StFindings& z, int iFlags)
{
    // A finding counts only together with its own flag: a short knot span with just
    // AX_UV_SHAPE_SHORT_3D_SPAN set gives false.
    return (z.bShortKnotSpan && (iFlags & AX_UV_SHAPE_SHORT_KNOT_SPAN)) ||
           (z.bShort3DSpan && (iFlags & AX_UV_SHAPE_SHORT_3D_SPAN));
}
bool st_SelfIntAsked(const StFindings& z, int iFlags)
{
    // A crossing that the edge's 3D curve has as well is not taken as a defect of the UV curve:
    // bUv3dSelfInt 1 with bEdgeSelfInt 1 gives false even when the flag is set.
    return z.bUv3dSelfInt && !z.bEdgeSelfInt && (iFlags & AX_UV_SHAPE_UV3D_SELF_INT);
}

// For the void or nested steps that have no return code to hand back. Its callers run inside
// KXU_GUARD_RC, and a new call must do so too.
void st_Throw(const char* acCallee)
{
    throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, __LINE__);
}

// An element array of the list layer (ax_calloc), freed on every way out.
struct StElementArray {
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    StElementArray() = default;
    // Not copyable, since two destructors would free the same array.
    StElementArray(const StElementArray&) = delete;
    StElementArray& operator=(const StElementArray&) = delete;
    ~StElementArray()
    {
        // ax_free takes the address of a void pointer, which the typed member cannot supply, hence
        // the local copy. Only the array is released here; the elements in it belong to the model.
        void* pv = ap;
        ax_free(&pv);
    }
};

// The calculation tolerances, the trimmed surface's geometry and the 2D
// curve of a UV curve, their failures logged under the codes iTolCode,
// iTolCode + 1, iTolCode + 2 and i2DCode; a null curve when its geometry
// status is not 1.
int st_UvcGeometry(const char* acName, int iTolCode, int i2DCode, AX_ELEMENT* pzUvc, double adTol[3],
                   NF_SURFACE** ppzSurface, NW_CURVE** ppz2D)
{
    *ppzSurface = nullptr;
    *ppz2D = nullptr;
    // The codes follow the caller's base: st_CheckUvc passes 2 and 11, so the three steps here
    // fail as 2, 3 and 4 and the curve lookup as 11. Changing a base means checking it against the
    // caller's other codes.
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, iTolCode, iRc, "ax_GetTol");
    AX_ELEMENT* pzTSur = nullptr;
    if (const int iRc = ax_GetUvcTSur(pzUvc, &pzTSur))
        return st_StepFail(acName, iTolCode + 1, iRc, "ax_GetUvcTSur");
    if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, ppzSurface))
        return st_StepFail(acName, iTolCode + 2, iRc, "ax_GetTSurGeometryPtr");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (const int iRc = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D))
        return st_StepFail(acName, i2DCode, iRc, "ax_GetUvc2DCurveGeometryPtr");
    // A missing surface also gives a null curve, so callers need to test the curve alone before
    // using both. They treat null as nothing to do, not as a failure.
    if (iStatus == 1 && *ppzSurface != nullptr)
        *ppz2D = pz2D;
    return 0;
}

bool st_Has2D(AX_ELEMENT* pzUvc)
{
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    // A failed lookup counts as having no curve, which makes the final check of a repair undo it.
    return ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) == 0 && iStatus == 1 && pz2D != nullptr;
}

// The curve's control box passes the surface's range by more than underflow.
int st_CheckUvcOutOfRange(const double adTol[3], const NF_SURFACE* pzSurface, const NW_CURVE* pz2D, int* pbOut)
{
    static const char* const acName = "st_CheckUvcOutOfRange";
    *pbOut = 0;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1))
        return st_StepFail(acName, 11, iRc, "gm_GetSurfParamRange");
    // The same three tolerances in the form the box routine takes; adTol[1] serves below as the
    // slack at the range's ends.
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adMin[3] = {0, 0, 0}, adMax[3] = {0, 0, 0};
    if (const int iRc = nwBoxNbs2(&zTol, pz2D, 2, adMin, adMax))
        return st_StepFail(acName, 12, iRc, "nwBoxNbs2");
    // The box is that of the control points, so a curve can count as out while its own points
    // still lie inside. The comparisons are strict: with a range ending at 1 and a slack of 0.001,
    // a maximum of 1.0005 is in and 1.002 is out.
    const double e = adTol[1];
    *pbOut = u0 - e > adMin[0] || v0 - e > adMin[1] || adMax[0] > u1 + e || adMax[1] > v1 + e ? 1 : 0;
    return 0;
}

// The span [t0, t1] is short when the four chords of its image on the
// surface add up to less than model tolerance 7 (at least the fit one).
int st_CheckSegLenForUv3d(const double adTol[3], NF_SURFACE* pzSurface, NW_CURVE* pz2D, double t0, double t1,
                          int* pbShort)
{
    static const char* const acName = "st_CheckSegLenForUv3d";
    *pbShort = 0;
    // Such an interval is a short knot span, which st_CheckUvc reports under its own finding, so
    // it is not reported here as a short 3D span too.
    if (t1 - t0 < adTol[1])
        return 0;
    double dLimit = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), ST_TOL_SHORT_SPAN, &dLimit))
        return st_StepFail(acName, 2, iRc, "ax_GetModelTolerance");
    // The fit tolerance is the floor: with a model tolerance of 0.001 and a fit tolerance of 0.01,
    // spans under 0.01 count as short.
    dLimit = std::max(dLimit, adTol[2]);
    const double d = t1 - t0;
    double dSum = 0.0;
    double adPrev[3] = {0, 0, 0};
    for (int i = 0; i <= ST_SPAN_CHORDS; ++i) {
        // On the span from 0 to 1 the parameters are 0, 0.25, 0.5, 0.75 and 1. The last one takes
        // t1 itself, so that rounding cannot push the evaluation past the span's end.
        const double t = i == ST_SPAN_CHORDS ? t1 : t0 + d * i / ST_SPAN_CHORDS;
        double adUv[3] = {0, 0, 0}, adP[3] = {0, 0, 0};
        if (const int iRc = ax_gtptvc(adTol, 0, t, pz2D, adUv, nullptr, nullptr))
            return st_StepFail(acName, 11, iRc, "ax_gtptvc");
        if (const int iRc = ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adP, nullptr, nullptr))
            return st_StepFail(acName, 12, iRc, "ax_sfvect");
        // Adding up chords, instead of measuring from end to end, keeps a span that bends back to
        // its start from looking short. The first point has no predecessor and only sets adPrev.
        if (i > 0)
            dSum += std::sqrt((adP[0] - adPrev[0]) * (adP[0] - adPrev[0]) + (adP[1] - adPrev[1]) * (adP[1] - adPrev[1]) +
                              (adP[2] - adPrev[2]) * (adP[2] - adPrev[2]));
        std::copy(adP, adP + 3, adPrev);
    }
    *pbShort = dSum < dLimit ? 1 : 0;
    return 0;
}

// The four findings of a UV curve, from the check records or by running
// the checks.
int st_CheckUvc(AX_ELEMENT* pzUvc, int bUseCheckRecords, StFindings* pz)
{
    static const char* const acName = "st_CheckUvc";
    *pz = StFindings();
    double adTol[3] = {0, 0, 0};
    NF_SURFACE* pzSurface = nullptr;
    NW_CURVE* pz2D = nullptr;
    if (const int iRc = st_UvcGeometry(acName, 2, 11, pzUvc, adTol, &pzSurface, &pz2D))
        return iRc;
    // A curve without 2D geometry leaves with no findings, just like a good one. Callers that must
    // tell the two apart need st_Has2D.
    if (pz2D == nullptr)
        return 0;
    int32_t k = 0, n = 0, nKnot = 0;
    if (const int iRc = nwGetInt(pz2D, &k, &n, &nKnot))
        return st_StepFail(acName, 12, iRc, "nwGetInt");
    double dPrev = 0.0;
    if (const int iRc = ac_GetNbcKnot(pz2D, k - 1, &dPrev))
        return st_StepFail(acName, 13, iRc, "ac_GetNbcKnot");
    // The knots k - 1 to n bound the curve's valid range, so the repeated knots at the ends do not
    // count. With order 4 and 6 control points these are the knots 3 to 6, which make three spans.
    // The 3D length is measured only until one short span is found, as a single one settles the
    // finding.
    for (int32_t i = k; i <= n; ++i) {
        double dKnot = 0.0;
        if (const int iRc = ac_GetNbcKnot(pz2D, i, &dKnot))
            return st_StepFail(acName, 14, iRc, "ac_GetNbcKnot");
        // A repeated knot inside the range counts as a short span.
        if (adTol[1] > dKnot - dPrev) {
            pz->bShortKnotSpan = 1;
        } else if (!pz->bShort3DSpan) {
            int bShort = 0;
            if (const int iRc = st_CheckSegLenForUv3d(adTol, pzSurface, pz2D, dPrev, dKnot, &bShort))
                return st_StepFail(acName, 15, iRc, "st_CheckSegLenForUv3d");
            pz->bShort3DSpan = bShort;
        }
        dPrev = dKnot;
    }
    // The records are valid only as long as the curve is the one they were made for. After a
    // change of the 2D geometry this must be called with bUseCheckRecords 0, as the repair
    // functions below do.
    if (bUseCheckRecords) {
        if (const int iRc = ck_GetElementError(pzUvc, AX_CHECK_UV3D_SELF_INT, &pz->bUv3dSelfInt, nullptr, nullptr))
            return st_StepFail(acName, 21, iRc, "ck_GetElementError");
    } else if (const int iRc = ck_CheckCurveSelfIntInEdges(pzUvc, kCheckValue, &pz->bUv3dSelfInt)) {
        return st_StepFail(acName, 21, iRc, "ck_CheckUv3dSelfInt");
    }
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge))
        return st_StepFail(acName, 22, iRc, "ax_GetUvcEdge");
    if (bUseCheckRecords) {
        if (const int iRc = ck_GetElementError(pzEdge, AX_CHECK_CURVE_SELF_INT, &pz->bEdgeSelfInt, nullptr, nullptr))
            return st_StepFail(acName, 23, iRc, "ck_GetElementError");
    } else if (const int iRc = ck_CheckCurveSelfInt(pzEdge, kCheckValue, &pz->bEdgeSelfInt)) {
        return st_StepFail(acName, 23, iRc, "ck_CheckCurveSelfInt");
    }
    return 0;
}

// The new curve may replace the old one when it stays in the surface's
// range and its 3D image lies within the allowed movement of the old
// image, both ways.
int st_CheckUv3dMovement(const double adTol[3], double dAllowed, const NW_CURVE* pzOld, const NW_CURVE* pzNew,
                         const NF_SURFACE* pzSurface, int* pbOk)
{
    static const char* const acName = "st_CheckUv3dMovement";
    *pbOk = 0;
    // The range comes first, since a curve outside it is refused without computing the two images.
    int bOut = 0;
    if (const int iRc = st_CheckUvcOutOfRange(adTol, pzSurface, pzNew, &bOut))
        return st_StepFail(acName, 11, iRc, "st_CheckUvcOutOfRange");
    if (bOut)
        return 0;
    CurveHolder zOld, zNew;
    if (const int iRc = ax_CalculateUV3DGeometryFromUV(adTol, pzOld, pzSurface, zOld.Out()))
        return st_StepFail(acName, 12, iRc, "ax_CalculateUV3DGeometryFromUV");
    if (const int iRc = ax_CalculateUV3DGeometryFromUV(adTol, pzNew, pzSurface, zNew.Out()))
        return st_StepFail(acName, 13, iRc, "ax_CalculateUV3DGeometryFromUV");
    if (zOld.Get() == nullptr || zNew.Get() == nullptr)
        return 0;
    // The largest distance from one curve to the other is one-sided, so both directions are
    // needed. If the new image covers just the first 6 of a straight old image of length 10, the
    // distance from new to old is 0, but from old to new it is 4.
    double d = 0.0;
    if (const int iRc = gm_CalcDistBetweenTwoNbc3(adTol, dAllowed, 1, zOld.Get(), zNew.Get(), GM_DIST_MAXIMUM, &d,
                                                  nullptr, nullptr, nullptr))
        return st_StepFail(acName, 21, iRc, "gm_CalcDistBetweenTwoNbc3");
    if (d > dAllowed)
        return 0;
    if (const int iRc = gm_CalcDistBetweenTwoNbc3(adTol, dAllowed, 1, zNew.Get(), zOld.Get(), GM_DIST_MAXIMUM, &d,
                                                  nullptr, nullptr, nullptr))
        return st_StepFail(acName, 22, iRc, "gm_CalcDistBetweenTwoNbc3");
    *pbOk = d <= dAllowed ? 1 : 0;
    return 0;
}

// Knots removed from the 2D curve with growing tolerances as long as the
// image moves within the allowed movement; the last acceptable result is
// attached.
int st_ModifyUvcRemovingKnots(AX_ELEMENT* pzUvc, double dKnotTol, double dAllowed, int* pbChanged)
{
    static const char* const acName = "st_ModifyUvcRemovingKnots";
    *pbChanged = 0;
    double adTol[3] = {0, 0, 0};
    NF_SURFACE* pzSurface = nullptr;
    NW_CURVE* pz2D = nullptr;
    if (const int iRc = st_UvcGeometry(acName, 1, 4, pzUvc, adTol, &pzSurface, &pz2D))
        return iRc;
    if (pz2D == nullptr)
        return 0;
    int k = 0, n = 0;
    if (const int iRc = ac_GetNbcOrder(pz2D, &k))
        return st_StepFail(acName, 5, iRc, "ac_GetNbcOrder");
    if (const int iRc = ac_GetNbcNumCpt(pz2D, &n))
        return st_StepFail(acName, 6, iRc, "ac_GetNbcNumCpt");
    // With as many control points as the order, the curve is a single span and has no inner knot
    // to remove.
    if (n == k)
        return 0;
    CurveHolder zBest;
    // Each attempt starts from the original curve and is measured against it, so the movements of
    // successive attempts do not add up.
    for (const double f : kKnotRemovalFactor) {
        CurveHolder zNew;
        int nRemoved = 0;
        if (const int iRc = ax_RemoveKnotsFromUvc(pz2D, pzSurface, dKnotTol * f, nullptr, nullptr, &nRemoved,
                                                  zNew.Out()))
            return st_StepFail(acName, 11, iRc, "ax_RemoveKnotsFromUvc");
        // No result at this tolerance does not end the search; a larger factor may still give one.
        if (zNew.Get() == nullptr)
            continue;
        int bOk = 0;
        if (const int iRc = st_CheckUv3dMovement(adTol, dAllowed, pz2D, zNew.Get(), pzSurface, &bOk))
            return st_StepFail(acName, 12, iRc, "st_CheckUv3dMovement");
        // The earlier acceptable result, if there is one, stays in zBest.
        if (!bOk)
            break;
        zBest.Reset(zNew.Release());
        // A curve has n - k inner knots, for example 2 with 6 control points and order 4. Once
        // they are all gone, a larger tolerance has nothing left to remove.
        if (nRemoved == n - k)
            break;
    }
    if (zBest.Get() == nullptr)
        return 0;
    // The element is changed only here, after the search, so the attempts above leave its geometry
    // as it was.
    if (const int iRc = ax_AttachUvcGeometry(pzUvc, zBest.Get(), 1))
        return st_StepFail(acName, 21, iRc, "ax_AttachUvcGeometry");
    *pbChanged = 1;
    return 0;
}

// The face's UV curves computed again with scaled tolerances after this
// UV curve's 2D geometry went, until the checks find nothing; the last
// attempt (factor 1) stays when none does.
int st_ModifyUvcByRecalculation(AX_ELEMENT* pzUvc, bool bWidening, int* pbSucceeded)
{
    // Works directly on the element and keeps no copy: after a failure the curve may have no 2D
    // geometry, and without success the last attempt remains. st_ModifyBadUvGeometry holds the
    // original and puts it back; another caller would have to do the same.
    static const char* const acName = "st_ModifyUvcByRecalculation";
    *pbSucceeded = 0;
    double adTol[3] = {0, 0, 0};
    NF_SURFACE* pzSurface = nullptr;
    NW_CURVE* pz2D = nullptr;
    if (const int iRc = st_UvcGeometry(acName, 1, 4, pzUvc, adTol, &pzSurface, &pz2D))
        return iRc;
    if (pz2D == nullptr)
        return 0;
    AX_ELEMENT* pzFace = nullptr;
    if (const int iRc = ax_GetUvcFace(pzUvc, &pzFace))
        return st_StepFail(acName, 11, iRc, "ax_GetUvcFace");
    const double* adFactor = bWidening ? kWideningFactor : kPlainFactor;
    for (int i = 0; i < ST_RECALC_TRIES; ++i) {
        const double f = adFactor[i];
        // The first and the third tolerance are scaled, the parameter slack adTol[1] is not. A fit
        // tolerance of 0.01 gives attempts at 0.01, 0.007, 0.005, 0.003, 0.001 and again 0.01, or
        // with widening 0.01, 0.012, 0.015, 0.018, 0.02 and 0.01.
        const double adScaled[3] = {adTol[0] * f, adTol[1], adTol[2] * f};
        // Taken away anew in every round, because the attempt before has left a curve here. The
        // pointer pz2D from above must not be used from this point on.
        if (const int iRc = ax_RemoveUvc2DGeometry(pzUvc))
            return st_StepFail(acName, 12, iRc, "ax_RemoveUvc2DGeometry");
        // A failure at the scaled tolerances is only a warning, as the plain routine then tries
        // with the unscaled ones. Only when that fails too does the recalculation end with an
        // error.
        if (const int iRc = ax_CreateUVCurveOnFace2(adScaled, adScaled[2], 0, pzFace)) {
            ax_Warn(acName, iRc, "ax_CreateUVCurveOnFace2");
            if (const int iRc2 = ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace))
                return st_StepFail(acName, 13, iRc2, "ax_CreateUVCurveOnFace");
        }
        StFindings z;
        // Checked afresh, since the records still describe the curve that was just removed.
        if (const int iRc = st_CheckUvc(pzUvc, 0, &z))
            return st_StepFail(acName, 14, iRc, "st_CheckUvc");
        if (z.AllClear()) {
            *pbSucceeded = 1;
            return 0;
        }
    }
    return 0;
}

// The repair procedure of st_ModifyBadUvGeometry from the curve's first
// findings; *pbTouched 1 once the 2D curve was replaced by some attempt.
int st_RepairBadUv(AX_ELEMENT* pzUvc, int iFlags, const StFindings& zFirst, double dTol0, int* pbTouched)
{
    static const char* const acName = "st_ModifyBadUvGeometry";
    // The findings steer the steps below and are renewed after a recalculation without success;
    // zFirst stays what the curve showed at the start.
    StFindings z = zFirst;
    if (st_KnotOrSpanAsked(z, iFlags) || st_SelfIntAsked(z, iFlags)) {
        // A short knot span alone goes straight to the knot removal.
        const bool bKnotOnly = z.bShortKnotSpan && !z.bShort3DSpan && !z.bUv3dSelfInt;
        // A short 3D span or a crossing leads to the recalculation even if that finding itself was
        // not asked for, provided another asked finding brought the curve this far.
        if (!bKnotOnly) {
            int bSucceeded = 0;
            *pbTouched = 1;
            if (const int iRc = st_ModifyUvcByRecalculation(pzUvc, false, &bSucceeded))
                return st_StepFail(acName, 12, iRc, "st_ModifyUvcByRecalculation");
            if (bSucceeded)
                return 0;
            if (const int iRc = st_CheckUvc(pzUvc, 0, &z))
                return st_StepFail(acName, 13, iRc, "st_CheckUvc");
        }
    }
    // Knot removal helps against short spans only. A crossing that is still there is left to the
    // final check in st_ModifyBadUvGeometry.
    if (!st_KnotOrSpanAsked(z, iFlags))
        return 0;
    // Half of tolerance 0 is the movement granted to the image: 0.01 allows 0.005. Both rounds of
    // knot removal use this limit, each measured from the curve it starts with.
    const double dAllowed = 0.5 * dTol0;
    int bChanged = 0;
    if (const int iRc = st_ModifyUvcRemovingKnots(pzUvc, kKnotTolFirst, dAllowed, &bChanged))
        return st_StepFail(acName, 21, iRc, "st_ModifyUvcRemovingKnots");
    // If no knot could go within the allowed movement, the curve is computed again with tolerances
    // that widen instead of shrink.
    if (!bChanged) {
        int bSucceeded = 0;
        *pbTouched = 1;
        if (const int iRc = st_ModifyUvcByRecalculation(pzUvc, true, &bSucceeded))
            return st_StepFail(acName, 22, iRc, "st_ModifyUvcByRecalculation");
        // Returns 0 although the last attempt is still attached; bTouched is set by now, so the
        // caller's final check decides about that curve.
        if (!bSucceeded)
            return 0;
    }
    *pbTouched = 1;
    StFindings z2;
    if (const int iRc = st_CheckUvc(pzUvc, 0, &z2))
        return st_StepFail(acName, 23, iRc, "st_CheckUvc");
    // The second round starts at ten times the first tolerance and works on the curve as it stands
    // now, which may already have lost knots.
    if (st_KnotOrSpanAsked(z2, iFlags)) {
        if (const int iRc = st_ModifyUvcRemovingKnots(pzUvc, kKnotTolSecond, dAllowed, &bChanged))
            return st_StepFail(acName, 24, iRc, "st_ModifyUvcRemovingKnots");
        if (const int iRc = st_CheckUvc(pzUvc, 0, &z2))
            return st_StepFail(acName, 22, iRc, "st_CheckUvc");
    }
    // Here z holds the findings before the knot removal and z2 those after it, so this catches a
    // crossing that the steps since then brought in. Whether the extra recalculation succeeded is
    // not looked at, because the final check judges the result.
    if (!z.bUv3dSelfInt && z2.bUv3dSelfInt && !z.bEdgeSelfInt && (iFlags & AX_UV_SHAPE_UV3D_SELF_INT)) {
        int bSucceeded = 0;
        if (const int iRc = st_ModifyUvcByRecalculation(pzUvc, false, &bSucceeded))
            return st_StepFail(acName, 25, iRc, "st_ModifyUvcByRecalculation");
    }
    return 0;
}

// Whether some UV curve of the face's first outer loop leaves the range.
int st_IsUvcOutOfRange(AX_ELEMENT* pzUvc, int64_t lOut)
{
    static const char* const acName = "st_IsUvcOutOfRange";
    // The list walk hands its callbacks one integer of user data, which here carries the address
    // of the caller's result flag.
    int* pbOut = reinterpret_cast<int*>(lOut);
    if (pbOut == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 11, iRc, "ax_GetTol");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (const int iRc = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D))
        return st_StepFail(acName, 12, iRc, "ax_GetUvc2DCurveGeometryPtr");
    // A UV curve without a valid 2D curve cannot be out of range, and the walk goes on to the next
    // one.
    if (iStatus != 1 || pz2D == nullptr)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface))
        return st_StepFail(acName, 13, iRc, "ax_GetUvcSurfaceGeometryPtr");
    int bOut = 0;
    if (const int iRc = st_CheckUvcOutOfRange(adTol, pzSurface, pz2D, &bOut))
        return st_StepFail(acName, 14, iRc, "st_CheckUvcOutOfRange");
    if (!bOut)
        return 0;
    *pbOut = 1;
    // Negative on purpose: it stops the walk without counting as a failure, as real failures are
    // positive.
    return ST_OUT_OF_RANGE;
}

int st_IsFaceUvcOutOfRange(AX_ELEMENT* pzFace, int* pbOut)
{
    static const char* const acName = "st_IsFaceUvcOutOfRange";
    *pbOut = 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (const int iRc = ax_GetFaceFirstOuterLoop(pzFace, &pzLoop))
        return st_StepFail(acName, 11, iRc, "ax_GetFaceFirstOuterLoop");
    const int iRc = ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_IsUvcOutOfRange, AX_WALK_STOP_ON_NEGATIVE,
                                        reinterpret_cast<int64_t>(pbOut));
    // A negative code is the early stop after a find, with *pbOut already set, so only positive
    // ones are errors.
    if (iRc > 0)
        return st_StepFail(acName, 12, iRc, "ax_DoForAllWithData");
    return 0;
}

// Whether the loop's UV-3D curves, and its UV curves in UV, cross; a check
// that cannot be made counts as no crossing.
void st_CheckLoopSelfInt(AX_ELEMENT* pzLoop, double dValue, unsigned* pbUv3d, unsigned* pbUv)
{
    static const char* const acName = "st_CheckLoopSelfInt";
    *pbUv3d = 0;
    *pbUv = 0;
    if (const int iRc = ck_CheckLoopSelfIntersectWithUv3d(pzLoop, dValue, pbUv3d))
        ax_Warn(acName, iRc, "ck_CheckLoopSelfIntersectWithUv3d");
    if (const int iRc = ck_CheckLoopSelfIntersect(pzLoop, dValue, pbUv))
        ax_Warn(acName, iRc, "ck_CheckLoopSelfIntersect");
}

// The 2D curves of a loop's UV curves, to give back when a recalculation
// of the loop fails halfway and leaves some of them without any.
class StLoopCurves {
public:
    // Copies the curves instead of keeping their pointers, since the recalculation removes the
    // geometry. Must run before the first removal. After a failure Restore must not be called,
    // because the last entry may hold no copied curve.
    int Keep(AX_ELEMENT* pzLoop)
    {
        StElementArray zUvc;
        if (const int iRc = ax_GetLoopAllUVc(pzLoop, &zUvc.n, &zUvc.ap))
            return iRc;
        for (int i = 0; i < zUvc.n; ++i) {
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            if (const int iRc = ax_GetUvc2DCurveGeometryPtr(zUvc.ap[i], &iStatus, &pz2D))
                return iRc;
            // Nothing to give back for a UV curve that had no 2D curve before.
            if (pz2D == nullptr)
                continue;
            m_v.push_back(std::make_unique<StKept>());
            m_v.back()->pzUvc = zUvc.ap[i];
            m_v.back()->iStatus = iStatus;
            if (const int iRc = nwCpyNbs(pz2D, m_v.back()->z2D.Out()))
                return iRc;
        }
        return 0;
    }
    void Restore(const char* acName) const
    {
        // One failing curve is logged and the rest are still given back, each with the status it
        // had.
        for (const auto& z : m_v)
            if (const int iRc = ax_AttachUvcGeometry(z->pzUvc, z->z2D.Get(), z->iStatus))
                ax_Warn(acName, iRc, "ax_AttachUvcGeometry");
    }

private:
    struct StKept {
        AX_ELEMENT* pzUvc = nullptr;
        int iStatus = 0;
        CurveHolder z2D;
    };
    // Held through pointers so that growth of the vector moves the pointers alone and leaves the
    // curve holders where they are.
    std::vector<std::unique_ptr<StKept>> m_v;
};

// The UV curves of a loop computed again with scaled tolerances until the
// loop crosses itself in neither sense (conversion type 2 only). An attempt
// that fails gives the loop its 2D curves back.
int st_ModifyUvcInLoopByRecalculation(AX_ELEMENT* pzLoop, double dValue, int* pbSucceeded)
{
    static const char* const acName = "st_ModifyUvcInLoopByRecalculation";
    *pbSucceeded = 0;
    if (st_RepairSwitch(AX_SW_PARASOLID_CONVERSION_TYPE) != ST_CONVERSION_LOOP_RECALC)
        return 0;
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 1, iRc, "ax_GetTol");
    AX_ELEMENT* pzFace = nullptr;
    if (const int iRc = ax_GetLoopFace(pzLoop, &pzFace))
        return st_StepFail(acName, 2, iRc, "ax_GetLoopFace");
    // Taken before the loop touches anything. It is used when an attempt fails; if the attempts
    // run through without success, the curves of the last one, at factor 1, stay.
    StLoopCurves zOriginal;
    if (const int iRc = zOriginal.Keep(pzLoop))
        return st_StepFail(acName, 3, iRc, "ax_GetUvc2DCurveGeometryPtr");
    for (const double f : kPlainFactor) {
        const double adScaled[3] = {adTol[0] * f, adTol[1], adTol[2] * f};
        // The curves of the whole loop are removed together, so that they are computed anew with
        // the same tolerances. The single curve repair removes just its own.
        if (const int iRc = ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, ax_RemoveUvc2DGeometry, AX_WALK_GO_ON)) {
            zOriginal.Restore(acName);
            return st_StepFail(acName, 11, iRc, "ax_DoForAll");
        }
        if (const int iRc = ax_CreateUVCurveOnFace(adScaled, adScaled[2], pzFace)) {
            zOriginal.Restore(acName);
            return st_StepFail(acName, 12, iRc, "ax_CreateUVCurveOnFace");
        }
        unsigned bUv3d = 0, bUv = 0;
        st_CheckLoopSelfInt(pzLoop, dValue, &bUv3d, &bUv);
        if (!bUv3d && !bUv) {
            *pbSucceeded = 1;
            return 0;
        }
    }
    return 0;
}

// One face's UV curves gathered (the loop pass first, when asked), the
// UV-3D curves and the checks 203 and 132 made, and every UV curve
// repaired.
void st_GatherFace(AX_ELEMENT* pzFace, int iFlags, std::vector<AX_ELEMENT*>* pvUvc, std::vector<AX_ELEMENT*>* pvEdge)
{
    // A face marked as forbidden adds nothing to either list, so the later steps do not reach its
    // UV curves through it.
    if (ax_StepFaceForbidden(NAME_FACES, AX_STEP_RC_FORBID_MARK, pzFace) != 0)
        return;
    StElementArray zLoop;
    if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.ap) != 0)
        st_Throw("ax_GetFaceAllLoop");
    for (int i = 0; i < zLoop.n; ++i) {
        AX_ELEMENT* pzLoop = zLoop.ap[i];
        if (iFlags & AX_UV_SHAPE_LOOP_SELF_INT) {
            unsigned bUv3d = 0, bUv = 0;
            st_CheckLoopSelfInt(pzLoop, kCheckValue, &bUv3d, &bUv);
            // A loop that crosses itself in UV as well is not recalculated; the loop pass is for a
            // crossing that shows in the UV-3D curves alone.
            if (bUv3d && !bUv) {
                int bSucceeded = 0;
                if (const int iRc = st_ModifyUvcInLoopByRecalculation(pzLoop, kCheckValue, &bSucceeded)) {
                    ax_Warn(NAME_FACES, iRc, "st_ModifyUvcInLoopByRecalculation");
                    // The loop's UV curves are then not gathered and so get no single repair
                    // either.
                    continue;
                }
            }
        }
        StElementArray zUvc;
        if (ax_GetLoopAllUVc(pzLoop, &zUvc.n, &zUvc.ap) != 0)
            st_Throw("ax_GetLoopAllUVc");
        for (int j = 0; j < zUvc.n; ++j) {
            int iDegen = 0;
            if (ax_GetUvcCurveDegenFlag(zUvc.ap[j], &iDegen) != 0)
                st_Throw("ax_GetUvcCurveDegenFlag");
            // Degenerate UV curves are passed over, as in st_ModifyBadUvGeometry, and their edge
            // is not asked for.
            if (iDegen == 1)
                continue;
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(zUvc.ap[j], &pzEdge) != 0)
                st_Throw("ax_GetUvcEdge");
            // Pushed in pairs, so both lists have the same length and an edge appears once per
            // gathered UV curve.
            pvUvc->push_back(zUvc.ap[j]);
            pvEdge->push_back(pzEdge);
        }
    }
}

int st_CleanUvShapeInFaces(int nFace, AX_ELEMENT* const* apzFace, int iFlags)
{
    std::vector<AX_ELEMENT*> vUvc, vEdge;
    // The gathering ends for the whole set before any check is made, so curves replaced by the
    // loop pass are checked in their new form.
    for (int i = 0; i < nFace; ++i)
        st_GatherFace(apzFace[i], iFlags, &vUvc, &vEdge);
    if (vUvc.empty())
        return 0;
    // An edge shared by two gathered UV curves is checked once.
    std::vector<AX_ELEMENT*> vOnce;
    // Two faces that share an edge give two UV curves and two entries in vEdge, but one in vOnce.
    // The order of first appearance is kept.
    for (AX_ELEMENT* p : vEdge)
        if (std::find(vOnce.begin(), vOnce.end(), p) == vOnce.end())
            vOnce.push_back(p);
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        st_Throw("ax_GetTol");
    // The UV-3D curves come before the check that works on them. A failure here or in the two
    // checks is logged and the repairs still run, on whatever records there are.
    if (const int iRc = ax_PrepareUV3DCurves(adTol, static_cast<int>(vUvc.size()), vUvc.data()))
        ax_Warn(NAME_FACES, iRc, "ax_PrepareUV3DCurves");
    if (const int iRc = ck_CheckUv3dCurvesSelfInt(adTol, kCheckValue, static_cast<int>(vUvc.size()), vUvc.data()))
        ax_Warn(NAME_FACES, iRc, "ck_CheckUv3dCurvesSelfInt");
    if (const int iRc = ck_CheckCurvesSelfInt(adTol, kCheckValue, static_cast<int>(vOnce.size()), vOnce.data()))
        ax_Warn(NAME_FACES, iRc, "ck_CheckCurvesSelfInt");
    for (AX_ELEMENT* pzUvc : vUvc) {
        // The value 1 makes the first look at the curve read the records just made; later looks
        // inside the repair check afresh.
        const int iRc = st_ModifyBadUvGeometry(pzUvc, iFlags, 1, nullptr);
        // Negative codes pass without a log entry, and no code keeps the next UV curve from its
        // turn.
        if (iRc > 0)
            ax_Warn(NAME_FACES, iRc, "st_ModifyBadUvGeometry");
    }
    return 0;
}

}  // namespace

int st_ModifyBadUvGeometry(AX_ELEMENT* pzUvc, int iFlags, int bUseCheckRecords, int* pbChanged)
{
    static const char* const acName = "st_ModifyBadUvGeometry";
    // Set before the first return, so *pbChanged is 0 on every way out except that of a kept
    // repair.
    if (pbChanged != nullptr)
        *pbChanged = 0;
    if (pzUvc == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (const int iRc = ax_StepUvcOrFaceForbidden(acName, AX_STEP_RC_FORBID_MARK, pzUvc))
            return iRc;
        double dTol0 = 0.0;
        if (const int iRc = ax_GetTolByIndex(0, &dTol0))
            return st_StepFail(acName, 1, iRc, "ax_GetTolByIndex");
        int iDegen = 0;
        if (const int iRc = ax_GetUvcCurveDegenFlag(pzUvc, &iDegen))
            return st_StepFail(acName, 2, iRc, "ax_GetUvcCurveDegenFlag");
        if (iDegen == 1)
            return 0;
        // The original 2D curve, to go back to when the repair fails.
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (const int iRc = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D))
            return st_StepFail(acName, 2, iRc, "ax_GetUvc2DCurveGeometryPtr");
        // Nothing to repair without a valid 2D curve. It also means that the original always has
        // status 1, which is the status given back below.
        if (iStatus != 1 || pz2D == nullptr)
            return 0;
        // A copy is needed because the repair removes or replaces the geometry pz2D points to.
        CurveHolder zOriginal;
        if (const int iRc = nwCpyNbs(pz2D, zOriginal.Out()))
            return st_StepFail(acName, 3, iRc, "nwCpyNbs");
        StFindings zBefore;
        if (const int iRc = st_CheckUvc(pzUvc, bUseCheckRecords, &zBefore))
            return st_StepFail(acName, 11, iRc, "st_CheckUvc");
        int bTouched = 0;
        const int iRepair = st_RepairBadUv(pzUvc, iFlags, zBefore, dTol0, &bTouched);
        // No attempt has put a new curve in place, so there is nothing to judge or undo.
        if (!bTouched)
            return iRepair;
        // The final check: a repair that leaves a defect it was to remove,
        // or brings a self-intersection the original did not have, is
        // undone.
        StFindings zAfter;
        const int iCheck = st_CheckUvc(pzUvc, 0, &zAfter);
        // A crossing that was there before and was not asked for is tolerated, while a new one
        // undoes the repair whatever the flags say. If knot removal clears the short span but
        // makes the image cross itself, the original returns. The test for a 2D curve is needed
        // because st_CheckUvc reports no findings when there is none.
        const bool bFailed = iRepair != 0 || iCheck != 0 || st_KnotOrSpanAsked(zAfter, iFlags) ||
                             st_SelfIntAsked(zAfter, iFlags) || (zAfter.bUv3dSelfInt && !zBefore.bUv3dSelfInt) ||
                             !st_Has2D(pzUvc);
        if (!bFailed) {
            if (pbChanged != nullptr)
                *pbChanged = 1;
            return 0;
        }
        if (const int iRc = ax_AttachUvcGeometry(pzUvc, zOriginal.Get(), 1))
            return st_StepFail(acName, 31, iRc, "ax_AttachUvcGeometry");
        // This is 0 when only the final check turned the repair down, so a caller tells an undone
        // repair from a kept one by *pbChanged, not by the return code.
        return iRepair;
    });
}

int ax_CleanUvShapeInFaces(int nFace, AX_ELEMENT* const* apzFace, int iFlags)
{
    // An empty set may come with a null array and ends with 0 further down.
    if (nFace < 0 || (nFace > 0 && apzFace == nullptr))
        return ax_Fail(NAME_FACES, 1, "NULL pointer");
    return KXU_GUARD_RC(NAME_FACES, static_cast<int>(AX_RC_INTERNAL),
                        [&] { return st_CleanUvShapeInFaces(nFace, apzFace, iFlags); });
}

int ax_CleanUvShapeInFace(AX_ELEMENT* pzFace, int iFlags)
{
    // The parameter itself serves as an array of one face for the duration of the call.
    return ax_CleanUvShapeInFaces(1, &pzFace, iFlags);
}

int ax_CleanUvShapeInBody(AX_ELEMENT* pzBody, int iFlags)
{
    static const char* const acName = "ax_CleanUvShapeInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        StElementArray zFace;
        if (ax_GetAllFaceInBody(pzBody, &zFace.n, &zFace.ap) != 0)
            st_Throw("ax_GetAllFaceInBody");
        if (zFace.n == 0)
            return 0;
        // A failure of the first pass is logged and does not keep the surfaces from being
        // extended.
        if (const int iRc = ax_CleanUvShapeInFaces(zFace.n, zFace.ap, iFlags))
            ax_Warn(acName, iRc, "ax_CleanUvShapeInFaces");
        // The switch does two jobs: 0 turns the extension off, and another value is passed on as
        // its mode.
        const int iMode = st_RepairSwitch(AX_SW_EXTEND_SURF_UVC_CPT_OUT_RANGE);
        if (iMode == 0)
            return 0;
        std::vector<AX_ELEMENT*> vExtended;
        for (int i = 0; i < zFace.n; ++i) {
            int bOut = 0;
            // Looked at after the first pass, since the repairs may have replaced the curves that
            // decide it. A face that cannot be checked is left as it is.
            if (const int iRc = st_IsFaceUvcOutOfRange(zFace.ap[i], &bOut)) {
                ax_Warn(acName, iRc, "st_IsFaceUvcOutOfRange");
                continue;
            }
            if (!bOut)
                continue;
            if (const int iRc = ax_ExtendSurfWithUvcCptOutRange(zFace.ap[i], iMode)) {
                // Any nonzero code keeps the face out of the second pass, but only a positive one
                // is logged.
                if (iRc > 0)
                    ax_Warn(acName, iRc, "ax_ExtendSurfWithUvcCptOutRange");
                continue;
            }
            vExtended.push_back(zFace.ap[i]);
        }
        if (!vExtended.empty()) {
            // The surface is new for these faces, so their UV curves are checked and repaired
            // again. The second pass is not followed by another range check, so a face is extended
            // at most once per call.
            if (const int iRc = ax_CleanUvShapeInFaces(static_cast<int>(vExtended.size()), vExtended.data(), iFlags))
                ax_Warn(acName, iRc, "ax_CleanUvShapeInFaces");
        }
        return 0;
    });
}

int ax_CleanUvShapeAll(int iFlags)
{
    // The function is a template argument and the flags are passed along unchanged to each body.
    return st_ForEachLoadedBodyWith<ax_CleanUvShapeInBody>(iFlags);
}
