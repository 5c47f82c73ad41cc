/*
 * Cuts surfaces of revolution that turn through too large an angle into several trimmed surfaces.
 * For one trimmed surface st_DivideRevSurf picks limit and margin, has st_CheckNbfRotationAngle
 * measure the rotation, and hands evenly spaced parameters to ax_BreakTSur. With type 3
 * st_TrimPrecisely comes in between; it can leave the face on another trimmed surface, so geometry
 * and angle are read again before the cuts are counted. Angles are compared in radians, while the
 * model supplies its limit and angle tolerance in degrees. The body must be current during the
 * cuts, which ax_DivideRevSurfInBody takes care of.
 */
#include "vuq_cleaner/topology_repair/ax_DivideRevSurfAll.h"

#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_access/element_access/geometry_topology/ac_GetTorusData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace {

const double DEG_TO_RAD = 0.017453292519943295;
const double HALF_PI = 1.5707963267948966;
const double PI = 3.141592653589793;

// The values must stay consecutive: st_CheckNbfRotationAngle accepts the four forms with a range
// test from TYPE_CYLINDER to TYPE_TORUS.
enum { TYPE_CYLINDER = 2, TYPE_CONE = 3, TYPE_SPHERE = 4, TYPE_TORUS = 5 };

// The angle range of a form, end - start; the callee's code is pushed with
// the text and the site's code returned.
template <class Form, class Get>
int st_RangeOf(const char* acName, const Form* pzForm, Get fnGet, int iSite, const char* acText, double* pdAngle)
{
    double dBgn = 0, dEnd = 0;
    if (const int iRc = fnGet(pzForm, &dBgn, &dEnd))
        return st_StepFail(acName, iSite, iRc, acText);
    *pdAngle = dEnd - dBgn;
    return 0;
}

// ax_free takes a void**, so the pointer goes through a local void*; the caller's pointer is then
// nulled here, as ax_free only sees the local.
void st_FreeArray(AX_ELEMENT*** ppp)
{
    void* pv = *ppp;
    ax_free(&pv);
    *ppp = nullptr;
}

}  // namespace

// The results are written only after all reads of the form have succeeded. Until then *pdAngle is
// 0, and on a failure or an unsuitable form *pdRadius is not written at all, so a caller has to
// initialise it.
int st_CheckNbfRotationAngle(const double adTol[3], NF_SURFACE* pzSurface, int bSpheresOnly, double* pdRadius,
                             double* pdAngle)
{
    static const char* const NAME = "st_CheckNbfRotationAngle";
    if (pzSurface == nullptr || pdAngle == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pdAngle = 0.0;
    int iType = 0;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType))
        return st_StepFail(NAME, 11, iRc, "ac_GetNbfType");
    // An unsuitable form is no error: the angle stays 0, which can never exceed a positive limit,
    // and the caller leaves the surface alone.
    if (bSpheresOnly ? iType != TYPE_SPHERE : (iType < TYPE_CYLINDER || iType > TYPE_TORUS))
        return 0;
    int iHas = 0;
    if (const int iRc = ac_CheckNbfAnalytic(pzSurface, &iHas))
        return st_StepFail(NAME, 13, iRc, "ac_CheckNbfAnalytic");
    // The getters below read the analytic form, so it has to be attached before the switch; any
    // answer other than 1 leads to a new attachment.
    if (iHas != 1) {
        if (const int iRc = gm_AttachAnalyticSurface(adTol, pzSurface))
            return st_StepFail(NAME, 15, iRc, "gm_AttachAnalyticSurface");
    }
    double dAngle = 0.0, dRadius = 0.0;
    switch (iType) {
    case TYPE_SPHERE: {
        NF_SPHERE* pz = nullptr;
        if (const int iRc = ac_GetNbfSphere(pzSurface, &pz))
            return st_StepFail(NAME, 21, iRc, "ac_GetNbfSphere");
        if (const int iRc = st_RangeOf(NAME, pz, ac_GetSphereRotationAngle, 22, "ac_GetSphereRotationAngle", &dAngle))
            return iRc;
        if (pdRadius != nullptr) {
            if (const int iRc = ac_GetSphereRadius(pz, &dRadius))
                return st_StepFail(NAME, 23, iRc, "ac_GetSphereRadius");
        }
        break;
    }
    case TYPE_TORUS: {
        NF_TORUS* pz = nullptr;
        if (const int iRc = ac_GetNbfTorus(pzSurface, &pz))
            return st_StepFail(NAME, 31, iRc, "ac_GetNbfTorus");
        if (const int iRc = st_RangeOf(NAME, pz, ac_GetTorusApexAngle, 32, "ac_GetTorusRotationAngle", &dAngle))
            return iRc;
        if (pdRadius != nullptr) {
            if (const int iRc = ac_GetTorusMajorRadius(pz, &dRadius))
                return st_StepFail(NAME, 33, iRc, "ac_GetTorusMajorRadius");
        }
        break;
    }
    case TYPE_CONE: {
        NF_CONE* pz = nullptr;
        if (const int iRc = ac_GetNbfCone(pzSurface, &pz))
            return st_StepFail(NAME, 41, iRc, "ac_GetNbfCone");
        if (const int iRc = st_RangeOf(NAME, pz, ac_GetConeRotationAngle, 42, "ac_GetConeRotationAngle", &dAngle))
            return iRc;
        if (pdRadius != nullptr) {
            double dApex = 0, dTop = 0, dBot = 0;
            if (const int iRc = ac_GetConeApexAngle(pz, &dApex))
                return st_StepFail(NAME, 43, iRc, "ac_GetConeApexAngle");
            if (const int iRc = ac_GetConeHeight(pz, &dTop, &dBot))
                return st_StepFail(NAME, 44, iRc, "ac_GetConeHeight");
            // A cone has no single radius, so the larger one of its two ends is taken. With an
            // angle of PI / 4 and heights -2 and 5 the result is 1 * 5 = 5. The absolute values
            // matter because the heights may lie on either side of the apex.
            dRadius = std::tan(dApex) * std::max(std::fabs(dTop), std::fabs(dBot));
        }
        break;
    }
    // Only a cylinder can arrive here, since the range test above has turned away all types
    // outside the four.
    default: {
        NF_CYLINDER* pz = nullptr;
        if (const int iRc = ac_GetNbfCylinder(pzSurface, &pz))
            return st_StepFail(NAME, 51, iRc, "ac_GetNbfCylinder");
        if (const int iRc =
                st_RangeOf(NAME, pz, ac_GetCylinderRotationAngle, 52, "ac_GetCylinderRotationAngle", &dAngle))
            return iRc;
        if (pdRadius != nullptr) {
            if (const int iRc = ac_GetCylinderRadius(pz, &dRadius))
                return st_StepFail(NAME, 33, iRc, "ac_GetCylinderRadius");
        }
        break;
    }
    }
    *pdAngle = dAngle;
    if (pdRadius != nullptr)
        *pdRadius = dRadius;
    return 0;
}

// Two nested walks, loops of the face and UV curves of each loop, both with AX_WALK_STOP so that a
// failure is reported upwards instead of being passed over.
int st_ClearFaceUvData(AX_ELEMENT* pzFace)
{
    return ax_DoForAll(
        pzFace, AX_LIST_FACE_LOOP,
        [](AX_ELEMENT* pzLoop) { return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, ax_RemoveUvc2DGeometry, AX_WALK_STOP); },
        AX_WALK_STOP);
}

// Works on the single face of the trimmed surface: its UV data are recomputed under tighter
// tolerances if the current one is coarse, then ax_trmsrf2 trims the base surface. *ppzTSur is
// replaced only at the very end, so on any other outcome the caller still holds the pointer it
// passed in.
int st_TrimPrecisely(const double adTol[3], AX_ELEMENT** ppzTSur)
{
    static const char* const NAME = "st_TrimPrecisely";
    try {
        // The tolerances changed below come back on every way out.
        const vuq::KevAutoRestoreTolerance zSaved(true);
        if (ppzTSur == nullptr || *ppzTSur == nullptr) {
            ax_ErrorPush(NAME, 0, "NULL pointer", __FILE__, __LINE__);
            return 1;
        }
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        const int iAll = ax_GetTSurAllFace(*ppzTSur, &nFace, &apzFace);
        // Only the count is of interest; the array is released before the code is tested so that
        // both ways out are covered.
        st_FreeArray(&apzFace);
        if (iAll != 0)
            return st_StepFail(NAME, 11, iAll, "ax_GetTSurAllFace");
        // The trimming is done through one face, and other faces on the same trimmed surface would
        // be affected or left behind, so -1 tells the caller to go on without it.
        if (nFace != 1)
            return -1;
        AX_ELEMENT* pzFace = nullptr;
        if (const int iRc = ax_GetTSurFirstFace(*ppzTSur, &pzFace))
            return st_StepFail(NAME, 12, iRc, "ax_GetTSurFirstFace");
        // Tolerance 2 becomes 0.0005 and tolerance 0 shrinks by the factor 0.0005 / adTol[1]. With
        // adTol[1] = 0.01 the factor is 0.05, so a tolerance 0 of 0.02 becomes 0.001. The old 2D
        // geometry is removed first so that ax_stfcpu computes it under the new values. Neither of
        // these two steps stops the trimming when it fails.
        if (adTol[1] > 0.001) {
            _AX_MODEL* pzModel = ax_GetModel();
            double dTol0 = 0.0;
            ax_GetModelTolerance(pzModel, 0, &dTol0);
            if (const int iRc = st_ClearFaceUvData(pzFace))
                ax_ErrorClear(NAME, iRc, "st_ClearFaceUvData", __FILE__, __LINE__);
            ax_SetModelTolerance(pzModel, 0, dTol0 * 0.0005 / adTol[1]);
            ax_SetModelTolerance(pzModel, 2, 0.0005);
            if (const int iRc = ax_stfcpu(pzFace))
                ax_ErrorClear(NAME, iRc, "ax_stfcpu", __FILE__, __LINE__);
        }
        if (const int iRc = ax_trmsrf2(pzFace, 0))
            return st_StepFail(NAME, 22, iRc, "ax_trmsrf2");
        AX_ELEMENT* pzTSur = nullptr;
        if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur))
            return st_StepFail(NAME, 23, iRc, "ax_GetFaceTSur");
        *ppzTSur = pzTSur;
        return 0;
    } catch (const KxuException& e) {
        ax_ErrorPush(NAME, 99, e.GetMessage(), __FILE__, __LINE__);
    } catch (const std::exception& e) {
        ax_ErrorPush(NAME, 99, e.what(), __FILE__, __LINE__);
    } catch (...) {
        ax_ErrorPush(NAME, 99, "Unknown exception", __FILE__, __LINE__);
    }
    return 99;
}

int st_DivideRevSurf(AX_ELEMENT* pzTSur, int iType)
{
    static const char* const NAME = "st_DivideRevSurf";
    if (pzTSur == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    _AX_MODEL* pzModel = ax_GetModel();
    const double dLimitDeg = ax_GetAngleLimitToDivideRevolution(pzModel);
    // A limit of 0 or below means none is set, and a quarter turn is used. The result is therefore
    // always positive, which the division by dLimit further down depends on.
    const double dLimit = dLimitDeg > 0.0 ? dLimitDeg * DEG_TO_RAD : HALF_PI;
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(NAME, 14, iRc, "ax_GetTol");
    double dAngleTol = 0.0;
    if (const int iRc = ax_GetModelTolerance(pzModel, 3, &dAngleTol))
        return st_StepFail(NAME, 15, iRc, "ax_GetModelTolerance");
    dAngleTol *= DEG_TO_RAD;

    double dMargin = 0.0;
    int bSpheresOnly = 0, bPrecise = 0;
    switch (iType) {
    case 1:
        dMargin = adTol[0];
        bSpheresOnly = 1;
        break;
    case 2:
        dMargin = dAngleTol * 0.1;
        break;
    case 3:
        dMargin = dAngleTol * 0.1;
        bPrecise = 1;
        break;
    default:
        return 0;
    }
    // The mark is tested before any geometry is read or attached, so a protected trimmed surface
    // is not altered in any way; the caller gets a code of its own for it, not 0.
    int bForbid = 0;
    if (st_IsForbidChange(pzTSur, &bForbid) != 0)
        return AX_RC_INTERNAL;
    if (bForbid)
        return AX_RC_FORBID_CHANGE;

    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface))
        return st_StepFail(NAME, 21, iRc, "ax_GetTSurGeometryPtr");
    double dRotation = 0.0, dRadius = 0.0;
    if (const int iRc = st_CheckNbfRotationAngle(adTol, pzSurface, bSpheresOnly, &dRadius, &dRotation))
        return st_StepFail(NAME, 22, iRc, "st_CheckNbfRotationAngle");

    if (bPrecise) {
        // The margin grows for small radii, where a given length corresponds to a larger angle,
        // but never beyond the angle tolerance. With tolerance 2 at 0.01, radius 10 and an angle
        // tolerance of 1 degree (0.01745), PI * 0.001 = 0.00314 replaces the starting margin of
        // 0.001745; with radius 1 the value 0.0314 is capped at 0.01745.
        if (dRotation > dLimit) {
            double dTol2 = 0.0;
            if (const int iRc = ax_GetModelTolerance(pzModel, 2, &dTol2))
                return st_StepFail(NAME, 24, iRc, "ax_GetModelTolerance");
            // A radius of 0 widens nothing.
            const double dWide = dRadius > 0.0 ? PI * (dTol2 / dRadius) : 0.0;
            if (dWide > dMargin)
                dMargin = std::min(dWide, dAngleTol);
        }
        if (dRotation > dMargin + dLimit) {
            // Trimming may shrink the surface to what the face really uses, so a rotation above
            // the limit can fall below it and need no cut. The address of the local pzTSur is
            // passed because the face may sit on another trimmed surface afterwards, and that is
            // the one to break. The radius is not asked for again, as the margin is settled.
            const int iTrim = st_TrimPrecisely(adTol, &pzTSur);
            if (iTrim == 0) {
                if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface))
                    return st_StepFail(NAME, 25, iRc, "ax_GetTSurGeometryPtr");
                if (const int iRc = st_CheckNbfRotationAngle(adTol, pzSurface, bSpheresOnly, nullptr, &dRotation))
                    return st_StepFail(NAME, 26, iRc, "st_CheckNbfRotationAngle");
            } else if (iTrim > 0) {
                // A failed trimming is not fatal: the rotation measured before stays in force and
                // the cut is made on that basis. The -1 for several faces leads to the same path
                // without an entry in the error log.
                ax_ErrorClear(NAME, iTrim, "st_TrimPrecisely", __FILE__, __LINE__);
            }
        }
    }
    if (!(dRotation > dMargin + dLimit))
        return 0;
    // Taking the margin off keeps exact multiples of the limit from getting one cut too many. A
    // full turn with a limit of 90 degrees and a margin of 0.1 gives 359.9 / 90 = 3.99, so 3 cuts
    // and 4 pieces of a quarter turn; without the margin it would be 4 cuts. A turn of 100 degrees
    // gives 1.11, so 1 cut.
    const double dCount = (dRotation - dMargin) / dLimit;
    // A huge rotation (junk data) would ask for a huge array.
    if (!(dCount >= 1.0) || dCount > 1e6)
        return ax_Fail(NAME, 30, "Internal error");
    const int n = static_cast<int>(dCount);
    std::vector<double> vParam;
    vParam.reserve(static_cast<size_t>(n));
    int iRotation = 0;
    if (const int iRc = ac_GetNbfRotationParam(pzSurface, &iRotation))
        return st_StepFail(NAME, 32, iRc, "ac_GetNbfRotationParam");
    double dU0 = 0, dU1 = 0, dV0 = 0, dV1 = 0;
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &dU0, &dU1, &dV0, &dV1))
        return st_StepFail(NAME, 33, iRc, "gm_GetSurfParamRange");
    // iRotation 0 means that the form turns along u, any other value along v; the same choice
    // decides which parameter list ax_BreakTSur receives.
    const double d0 = iRotation == 0 ? dU0 : dV0, d1 = iRotation == 0 ? dU1 : dV1;
    // The cuts lie strictly inside the range, so no piece is empty: for 0 to 1 and n = 3 they are
    // 0.25, 0.5 and 0.75. The steps are equal in the parameter, and equal in angle only as far as
    // the parameter follows the angle evenly.
    for (int i = 1; i <= n; ++i)
        vParam.push_back(d0 + (d1 - d0) * i / (n + 1));
    int nOut = 0;
    AX_ELEMENT** apzOut = nullptr;
    const int iRc = iRotation == 0 ? ax_BreakTSur(pzTSur, n, vParam.data(), 0, nullptr, &nOut, &apzOut)
                                   : ax_BreakTSur(pzTSur, 0, nullptr, n, vParam.data(), &nOut, &apzOut);
    // The list of pieces is not used; it is released before the code is tested so that a failed
    // break does not leak it.
    st_FreeArray(&apzOut);
    if (iRc != 0)
        return st_StepFail(NAME, iRotation == 0 ? 36 : 37, iRc, "ax_BreakTSur");
    return 0;
}

int ax_DivideRevSurfInBody(AX_ELEMENT* pzBody, int iType)
{
    // The pieces are made in the body they are cut from.
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail("ax_DivideRevSurfInBody", AX_RC_INTERNAL, "ax_SetCurrentBody");
    // iType travels through the walk's int64_t data argument, as the lambda captures nothing, and
    // is narrowed back to int for each trimmed surface.
    return ax_DoForAllWithDataByTableCheckPB(
        pzBody, AX_LIST_BODY_TSUR,
        [](AX_ELEMENT* pzTSur, int64_t lData) { return st_DivideRevSurf(pzTSur, static_cast<int>(lData)); },
        AX_WALK_GO_ON, iType, AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO);
}

int ax_DivideRevSurfAll(int iType)
{
    return st_ForEachLoadedBodyWith<ax_DivideRevSurfInBody>(iType);
}
