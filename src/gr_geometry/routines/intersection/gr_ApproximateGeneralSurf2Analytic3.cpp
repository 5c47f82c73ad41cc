/*
 * Tries to recognise an analytic form in a NURBS surface and, if one fits and is allowed, hands
 * back a new surface rebuilt from that form. The work runs from the type filter through
 * recognition to a tagged copy and the rebuild; the input surface is only read from and copied. A
 * surface that is not examined, not recognised or refused by the rebuild is a normal outcome:
 * return 0, *pbReplaced 0 and *ppzNew null. The two shorter entry points only fill in defaults.
 */
#include "gr_geometry/routines/intersection/gr_ApproximateGeneralSurf2Analytic3.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/evaluation/gr_ApNfAn.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/evaluation/gr_RecalcNurbsSurfFromAnalytic.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

namespace {

const char* const s_acFile = "gr_geometry/gr_ApproximateGeneralSurf2Analytic3";

// The rebuild's refusal (nothing written), as gr_RecalcNurbsSurfFromAnalytic reports it.
const int c_iRecalcRefused = 255;

// Mask 5, for example, lets planes (1) and cylinders (4) through. A type without a bit of its own
// passes whatever the mask, so the caller has to sort out 0 and -1 itself.
bool st_IsAllowed(int iType, int iMask)
{
    switch (iType) {
    case NF_TYPE_PLANE: return (iMask & 1) != 0;
    case NF_TYPE_SPHERE: return (iMask & 2) != 0;
    case NF_TYPE_CYLINDER: return (iMask & 4) != 0;
    case NF_TYPE_CONE: return (iMask & 8) != 0;
    case NF_TYPE_TORUS: return (iMask & 16) != 0;
    case NF_TYPE_REVOLUTION: return (iMask & 32) != 0;
    case NF_TYPE_TABCYL: return (iMask & 64) != 0;
    default: return true;
    }
}

} // namespace

int gr_ApproximateGeneralSurf2Analytic3(const GrgGeometryRoutines* pzContext, const double adTol[3],
                                        double dDistTol, double dAngleDeg, double dRecogTol, int iRecompute,
                                        NF_SURFACE* pzSurface, int bRevisit, int iMask, int* pbReplaced,
                                        NF_SURFACE** ppzNew)
{
    const char* const acName = "gr_ApproximateGeneralSurf2Analytic3";
    if (pbReplaced == nullptr || ppzNew == nullptr || adTol == nullptr || pzSurface == nullptr) {
        gr_ErrorPush(acName, 1, "NULL Pointer", s_acFile, __LINE__);
        return 1;
    }
    *pbReplaced = 0;
    *ppzNew = nullptr;
    // An empty mask allows nothing, so the call ends with cleared outputs before the type is read.
    if (iMask == 0)
        return 0;
    int iType = -1;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfType", s_acFile, __LINE__);
        return 11;
    }
    // A surface that already has a simpler form, such as a plane or cylinder, is left alone. Only
    // bRevisit equal to 1 opens the two further types.
    const bool bExamine = iType == NF_TYPE_GENERAL || iType == -1 ||
                          (bRevisit == 1 && (iType == NF_TYPE_REVOLUTION || iType == NF_TYPE_TABCYL));
    if (!bExamine)
        return 0;
    // The setting is inverted: 0 in the context gives 1 here.
    const int iAnalysis = GrgGeometryRoutines::GetAppSurfaceIntoAnalytic(pzContext) == 0 ? 1 : 0;
    int iForm = -1, iDir = -1, iNrm = -1;
    void* pForm = nullptr;
    // The mask is passed on in three groups: plane (1), sphere to revolution together (2 + 4 + 8 +
    // 16 + 32 = 62) and tabulated cylinder (64). With only the cone bit set the whole middle group
    // is searched, which is why the form found is checked against the mask again below.
    if (const int iRc = gr_ApNfAn3(adTol, dDistTol, dRecogTol, iAnalysis, (iMask & 1) != 0, (iMask & 62) != 0,
                                   (iMask & 64) != 0, pzSurface, &iForm, &pForm, &iDir, &iNrm)) {
        nfFreGeo(&pForm);
        gr_ErrorPush(acName, iRc, "gr_ApNfAn3", s_acFile, __LINE__);
        return 21;
    }
    if (iForm == 0 || iForm == -1 || pForm == nullptr || !st_IsAllowed(iForm, iMask)) {
        nfFreGeo(&pForm);
        return 0;
    }
    NF_SURFACE* pzCopy = nullptr;
    // Releases the form and the copy, whichever exist. pzNew is not covered, so the exits after
    // the rebuild deal with it themselves.
    const auto Done = [&](int iRc) {
        nfFreGeo(&pForm);
        nfFreNbf(&pzCopy);
        return iRc;
    };
    if (const int iRc = nfCpyNbf(pzSurface, &pzCopy); iRc != 0 || pzCopy == nullptr) {
        gr_ErrorPush(acName, iRc, "nfCpyNbf", s_acFile, __LINE__);
        return Done(20);
    }
    if (const int iRc = ac_SetNbfType(pzCopy, iForm)) {
        gr_ErrorPush(acName, iRc, "ac_SetNbfType", s_acFile, __LINE__);
        return Done(22);
    }
    // Until this succeeds the form belongs to this function, and Done frees it.
    if (const int iRc = ac_UpdateNbfAnalytic(pzCopy, pForm)) {
        gr_ErrorPush(acName, iRc, "ac_UpdateNbfAnalytic", s_acFile, __LINE__);
        return Done(23);
    }
    // Without this, Done would free the form a second time along with the copy that now holds it.
    pForm = nullptr; // the copy's now
    if (const int iRc = ac_SetNbfRotationParam(pzCopy, iDir)) {
        gr_ErrorPush(acName, iRc, "ac_SetNbfRotationParam", s_acFile, __LINE__);
        return Done(24);
    }
    if (const int iRc = ac_SetNbfNormalDirection(pzCopy, iNrm)) {
        gr_ErrorPush(acName, iRc, "ac_SetNbfNormalDirection", s_acFile, __LINE__);
        return Done(25);
    }
    const int bHealing = GrgGeometryRoutines::GetIsCallingProcessHealing(pzContext);
    NF_SURFACE* pzNew = nullptr;
    const int iRc = iRecompute == 1
                        ? gr_RecalcNurbsSurfFromAnalytic(bHealing, adTol, dDistTol, dAngleDeg, pzCopy, &pzNew)
                        : gr_RecalcNurbsSurfFromAnalytic2(bHealing, adTol, dDistTol, dAngleDeg, pzCopy, &pzNew);
    // A negative code, or 255 in recompute mode 1, means that the form was found but the rebuild
    // declined it. That is no error, so the caller simply keeps the old surface. In the other mode
    // 255 is treated like any positive code and ends in 31.
    if (iRc < 0 || (iRecompute == 1 && iRc == c_iRecalcRefused)) {
        nfFreNbf(&pzNew);
        return Done(0);
    }
    if (iRc > 0 || pzNew == nullptr) {
        nfFreNbf(&pzNew);
        gr_ErrorPush(acName, iRc, "gr_RecalcNurbsSurfFromAnalytic", s_acFile, __LINE__);
        return Done(31);
    }
    *pbReplaced = 1;
    *ppzNew = pzNew;
    // Only the working copy is released here; the new surface now belongs to the caller.
    return Done(0);
}

int gr_ApproximateGeneralSurf2Analytic2(const GrgGeometryRoutines* pzContext, const double adTol[3],
                                        double dDistTol, double dAngleDeg, NF_SURFACE* pzSurface, int bRevisit,
                                        int iMask, int* pbReplaced, NF_SURFACE** ppzNew)
{
    // adTol[2] is read before the callee can refuse a null adTol, hence the check; with null the
    // 0.0 is never used, as the callee returns 1.
    return gr_ApproximateGeneralSurf2Analytic3(pzContext, adTol, dDistTol, dAngleDeg, adTol != nullptr ? adTol[2] : 0.0,
                                               1, pzSurface, bRevisit, iMask, pbReplaced, ppzNew);
}

int gr_ApproximateGeneralSurf2Analytic(const GrgGeometryRoutines* pzContext, const double adTol[3], double dDistTol,
                                       double dAngleDeg, NF_SURFACE* pzSurface, int bRevisit, int* pbReplaced,
                                       NF_SURFACE** ppzNew)
{
    return gr_ApproximateGeneralSurf2Analytic2(pzContext, adTol, dDistTol, dAngleDeg, pzSurface, bRevisit,
                                               GR_APX_ALLOW_ALL, pbReplaced, ppzNew);
}
