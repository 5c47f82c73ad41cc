/*
 * Builds the analytic form that a surface's stored type calls for and attaches it to the surface.
 * The entry function reads the type, leaves alone surfaces that need no form or already have one,
 * and passes the rest to one helper per family. Helpers return 0 when attached, a positive code on
 * an error and -1 when the surface does not suit its type. Unless the caller asks to keep the
 * type, a failed attachment turns the surface into a general one without a form.
 */
#include "gr_geometry/routines/evaluation/gr_AttachAnalyticSurface2.h"

#include "gr_geometry/routines/intersection/gm_CheckSweepDir.h"
#include "gr_geometry/routines/intersection/gr_CalcPlaneData.h"
#include "gr_geometry/routines/intersection/gr_CalcTabCylData.h"
#include "gr_geometry/routines/intersection/gr_CheckRotDir.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/evaluation/gr_EvaluateAnalyticSurf.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/nfClNfCn.h"
#include "nurbs/analysis/nfClNfCy.h"
#include "nurbs/analysis/nfClNfRv.h"
#include "nurbs/analysis/nfClNfSp.h"
#include "nurbs/analysis/nfClNfTr.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

namespace {

const char* const s_acFile = "gr_geometry/gr_AttachAnalyticSurface2";

// Takes the pointer by value, which spares callers the void pointer whose address nfFreGeo wants.
// The caller's own copy is not cleared and must not be used afterwards.
void st_FreeForm(void* pForm)
{
    nfFreGeo(&pForm);
}

int st_AttachPlane(const double adTol[3], NF_SURFACE* pzSurface)
{
    const char* const acName = "st_AttachPlane";
    double o[3], u[3], v[3], n[3], dU = 0.0, dV = 0.0;
    if (const int iRc = gr_CalcPlaneData(adTol, pzSurface, o, u, v, n, &dU, &dV)) {
        gr_ErrorPush(acName, iRc, "gr_CalcPlaneData", s_acFile, __LINE__);
        return iRc;
    }
    NF_PLANE* pzPlane = nullptr;
    // The frame's origin is the corner of the plane patch: its ranges run from 0 to dU and from 0
    // to dV.
    if (const int iRc = ac_CreatePlane(o, u, v, n, 0.0, dU, 0.0, dV, &pzPlane)) {
        gr_ErrorPush(acName, iRc, "ac_CreatePlane", s_acFile, __LINE__);
        return iRc;
    }
    // The surface keeps the plane once this succeeds; until then it belongs to this function, so
    // the failure branch frees it.
    if (const int iRc = ac_SetNbfPlane(pzSurface, pzPlane)) {
        st_FreeForm(pzPlane);
        gr_ErrorPush(acName, iRc, "ac_SetNbfPlane", s_acFile, __LINE__);
        return iRc;
    }
    return 0;
}

int st_AttachInfPlane(const double adTol[3], NF_SURFACE* pzSurface)
{
    const char* const acName = "st_AttachInfPlane";
    double o[3], u[3], v[3], n[3];
    // Same frame as for the bounded plane, but without extents, so null is passed for both sizes.
    if (const int iRc = gr_CalcPlaneData(adTol, pzSurface, o, u, v, n, nullptr, nullptr)) {
        gr_ErrorPush(acName, iRc, "gr_CalcPlaneData", s_acFile, __LINE__);
        return iRc;
    }
    NF_INFINITE_PLANE* pzPlane = nullptr;
    if (const int iRc = ac_CreateInfinitePlane(o, u, v, n, &pzPlane)) {
        gr_ErrorPush(acName, iRc, "ac_CreateInfinitePlane", s_acFile, __LINE__);
        return iRc;
    }
    if (const int iRc = ac_UpdateNbfAnalytic(pzSurface, pzPlane)) {
        st_FreeForm(pzPlane);
        gr_ErrorPush(acName, iRc, "ac_UpdateNbfAnalytic", s_acFile, __LINE__);
        return iRc;
    }
    return 0;
}

// Besides 0 and error codes this returns -1, with nothing pushed, when the form's size is
// implausible; the entry function relies on that difference.
int st_AttachRevolution(const double adTol[3], double dAngleDeg, int bKeepType, int iType, NF_SURFACE* pzSurface)
{
    const char* const acName = "st_AttachRevolution";
    int iRot = -1;
    if (const int iRc = ac_GetNbfRotationParam(pzSurface, &iRot)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfRotationParam", s_acFile, __LINE__);
        return iRc;
    }
    // A direction already stored on the surface is trusted as it is. Otherwise it is determined
    // here and stored, so later calls find it.
    if (iRot == -1) {
        int32_t iDir = -1;
        if (const int iRc = gr_CheckRotDir(adTol, dAngleDeg, pzSurface, &iDir)) {
            gr_ErrorPush(acName, iRc, "gr_CheckRotDir", s_acFile, __LINE__);
            return iRc;
        }
        if (const int iRc = ac_SetNbfRotationParam(pzSurface, iDir)) {
            gr_ErrorPush(acName, iRc, "ac_SetNbfRotationParam", s_acFile, __LINE__);
            return iRc;
        }
        iRot = iDir;
    }
    const double adPair[2] = {adTol[0], adTol[1]};
    void* pForm = nullptr;
    int iNrm = -1, iRc = 0;
    const char* acCallee = "";
    // Every branch fills the same untyped pointer, so checking, freeing and attaching below need
    // no case for each form.
    switch (iType) {
    case NF_TYPE_CYLINDER:
        iRc = nfClNfCy(adPair, pzSurface, iRot, 0, reinterpret_cast<NF_CYLINDER**>(&pForm), &iNrm);
        acCallee = "nfClNfCy";
        break;
    case NF_TYPE_CONE:
        iRc = nfClNfCn(adPair, pzSurface, iRot, 0, reinterpret_cast<NF_CONE**>(&pForm), &iNrm);
        acCallee = "nfClNfCn";
        break;
    case NF_TYPE_SPHERE:
        iRc = nfClNfSp(adPair, pzSurface, iRot, 0, reinterpret_cast<NF_SPHERE**>(&pForm), &iNrm);
        acCallee = "nfClNfSp";
        break;
    case NF_TYPE_TORUS:
        iRc = nfClNfTr(adPair, pzSurface, iRot, 0, reinterpret_cast<NF_TORUS**>(&pForm), &iNrm);
        acCallee = "nfClNfTr";
        break;
    case NF_TYPE_REVOLUTION:
        iRc = nfClNfRv(adPair, pzSurface, iRot, 0, reinterpret_cast<NF_REVOLUTION**>(&pForm), &iNrm);
        acCallee = "nfClNfRv";
        break;
    default:
        gr_ErrorPush(acName, 1, "Surface must be revolutional here.", s_acFile, __LINE__);
        return 1;
    }
    // A converter that reports success but delivers no form also counts as a failure and gives
    // code 2, since returning its 0 would read as attached.
    if (iRc != 0 || pForm == nullptr) {
        st_FreeForm(pForm);
        gr_ErrorPush(acName, iRc, acCallee, s_acFile, __LINE__);
        return iRc != 0 ? iRc : 2;
    }
    if (!bKeepType) {
        int bImplausible = 0;
        // The limit is 1e13 times the point tolerance, so 0.001 gives 1e10. With bKeepType set the
        // test is skipped and a form of extreme size is attached as well.
        if (const int iRc2 = gr_EvaluateAnalyticSurf(adTol[2], 1e13 * adTol[0], iType, pForm, &bImplausible)) {
            st_FreeForm(pForm);
            gr_ErrorPush(acName, iRc2, "gr_EvaluateAnalyticSurf", s_acFile, __LINE__);
            return iRc2;
        }
        if (bImplausible) {
            st_FreeForm(pForm);
            return -1;
        }
    }
    if (const int iRc2 = ac_UpdateNbfAnalytic(pzSurface, pForm)) {
        st_FreeForm(pForm);
        gr_ErrorPush(acName, iRc2, "ac_UpdateNbfAnalytic", s_acFile, __LINE__);
        return iRc2;
    }
    // The form is attached by now, so a failure here must not free it: the surface would be left
    // pointing to released memory.
    if (const int iRc2 = ac_SetNbfNormalDirection(pzSurface, iNrm)) {
        gr_ErrorPush(acName, iRc2, "ac_SetNbfNormalDirection", s_acFile, __LINE__);
        return iRc2;
    }
    return 0;
}

int st_AttachTabcyl(const double adTol[3], double dAngleDeg, NF_SURFACE* pzSurface)
{
    const char* const acName = "st_AttachTabcyl";
    int iRot = -1;
    if (const int iRc = ac_GetNbfRotationParam(pzSurface, &iRot)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfRotationParam", s_acFile, __LINE__);
        return iRc;
    }
    if (iRot == -1) {
        int32_t iDir = -1;
        if (const int iRc = gm_CheckSweepDir(adTol, dAngleDeg, pzSurface, &iDir)) {
            gr_ErrorPush(acName, iRc, "gm_CheckSweepDir", s_acFile, __LINE__);
            return iRc;
        }
        // No sweep direction means the surface is not a tabulated cylinder within the tolerances.
        // That is an answer rather than an error, hence -1 without a push.
        if (iDir == -1)
            return -1;
        if (const int iRc = ac_SetNbfRotationParam(pzSurface, iDir)) {
            gr_ErrorPush(acName, iRc, "ac_SetNbfRotationParam", s_acFile, __LINE__);
            return iRc;
        }
    }
    double adDir[3], dHeight = 0.0;
    NW_CURVE* pzProfile = nullptr;
    if (const int iRc = gr_CalcTabCylData(adTol, dAngleDeg, pzSurface, adDir, &dHeight, &pzProfile)) {
        gr_ErrorPush(acName, iRc, "gr_CalcTabCylData", s_acFile, __LINE__);
        return iRc;
    }
    double t0 = 0.0, t1 = 0.0;
    // From here on the profile curve has to be released, so the steps are chained instead of
    // returning early, and whichever one fails, control still reaches the release at the end.
    int iRc = gr_GetCurveParamRange(pzProfile, &t0, &t1);
    NF_TABCYL* pzForm = nullptr;
    if (iRc != 0) {
        gr_ErrorPush(acName, iRc, "gr_GetCurveParamRange", s_acFile, __LINE__);
    } else if ((iRc = ac_CreateTabCyl(adDir, 0.0, dHeight, t0, t1, pzProfile, &pzForm)) != 0) {
        gr_ErrorPush(acName, iRc, "ac_CreateTabCyl", s_acFile, __LINE__);
    } else if ((iRc = ac_SetNbfTabCyl(pzSurface, pzForm)) != 0) {
        st_FreeForm(pzForm);
        gr_ErrorPush(acName, iRc, "ac_SetNbfTabCyl", s_acFile, __LINE__);
    }
    nwFreNbs(&pzProfile);
    return iRc;
}

} // namespace

// Returns 0 when a form was attached or none was needed, and -1 when attaching failed for whatever
// reason. Positive codes come only from the checks before that and leave the surface's type as it
// was.
int gr_AttachAnalyticSurface2(const double adTol[3], double dAngleDeg, int bKeepType, NF_SURFACE* pzSurface)
{
    const char* const acName = "gr_AttachAnalyticSurface2";
    if (adTol == nullptr || pzSurface == nullptr) {
        gr_ErrorPush(acName, 1, "Internal error", s_acFile, __LINE__);
        return 1;
    }
    int iType = -1, bHas = 0;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfType", s_acFile, __LINE__);
        return iRc;
    }
    // An undetermined or general surface has no analytic form to build, so this is a success.
    if (iType == -1 || iType == NF_TYPE_GENERAL)
        return 0;
    if (const int iRc = ac_CheckNbfAnalytic(pzSurface, &bHas)) {
        gr_ErrorPush(acName, iRc, "ac_CheckNbfAnalytic", s_acFile, __LINE__);
        return iRc;
    }
    // An existing form is kept, so calling this again on the same surface changes nothing.
    if (bHas)
        return 0;
    if (iType < NF_TYPE_PLANE || iType > NF_TYPE_HELIX) {
        gr_ErrorPush(acName, 1, "Internal error", s_acFile, __LINE__);
        return 1;
    }
    // Starts at -1 so that a type within the allowed range that no branch takes, such as the
    // helix, ends up as not attachable.
    int iRc = -1;
    if (iType == NF_TYPE_PLANE)
        iRc = st_AttachPlane(adTol, pzSurface);
    else if (iType >= NF_TYPE_CYLINDER && iType <= NF_TYPE_REVOLUTION)
        iRc = st_AttachRevolution(adTol, dAngleDeg, bKeepType, iType, pzSurface);
    else if (iType == NF_TYPE_TABCYL)
        iRc = st_AttachTabcyl(adTol, dAngleDeg, pzSurface);
    else if (iType == NF_TYPE_INFINITE_PLANE)
        iRc = st_AttachInfPlane(adTol, pzSurface);
    if (iRc == 0)
        return 0;
    // Only positive codes are real errors and get pushed. A plain -1 is an expected outcome, so
    // the error stack is cleared for it, except for the helix.
    if (iRc > 0)
        gr_ErrorPush(acName, iRc, "attach failed", s_acFile, __LINE__);
    else if (iType != NF_TYPE_HELIX)
        erClear();
    // Type and form are reset together, so the surface never claims a type whose form is absent; a
    // later call then returns 0 at the general type test. With bKeepType the type stays although
    // no form is attached.
    if (!bKeepType) {
        ac_SetNbfType(pzSurface, NF_TYPE_GENERAL);
        ac_UpdateNbfAnalytic(pzSurface, nullptr);
    }
    return -1;
}

int gr_AttachAnalyticSurface(const double adTol[3], double dAngleDeg, NF_SURFACE* pzSurface)
{
    // Passing 0 for bKeepType turns the size test on and lets a failed surface become general.
    return gr_AttachAnalyticSurface2(adTol, dAngleDeg, 0, pzSurface);
}
