#include "vuq_geometry/interface/query/gm_ApproximateGeneralSurf2Analytic.h"

#include "vuq_geometry/interface/query/gm_ApNfAn.h"
#include "vuq_geometry/interface/query/gm_CalcNurbsFromPlane.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

namespace {

enum : int { GM_APX_RC_NULL = 1, GM_APX_RC_TYPE = 11, GM_APX_RC_RECOGNISE = 21, GM_APX_RC_RECALC = 31 };
const int AX_TOL_DISTANCE = 0, AX_TOL_ANGLE = 3;
const char* const s_acName = "gr_ApproximateGeneralSurf2Analytic3";

// The mask bit of a recognised form; forms outside 1 to 7 count as allowed.
int st_MaskBit(int iType)
{
    switch (iType) {
    case NF_TYPE_PLANE: return 1;
    case NF_TYPE_SPHERE: return 2;
    case NF_TYPE_CYLINDER: return 4;
    case NF_TYPE_CONE: return 8;
    case NF_TYPE_TORUS: return 16;
    case NF_TYPE_REVOLUTION: return 32;
    case NF_TYPE_TABCYL: return 64;
    default: return -1;
    }
}

// Frees a recognised form unless handed on.
struct st_Form {
    void* p = nullptr;
    ~st_Form() { nfFreGeo(&p); }
};

} // namespace

// The form is sought within the model's distance tolerance (the fitting
// tolerance when that is not positive); the angle tolerance is for the
// forms of rotation, which are not recognised yet, and is read all the same
// so that a model without it is refused alike.
int gm_ApproximateGeneralSurf2Analytic2(const double adTol[3], const NF_SURFACE* pzSurface, int bRevisit, int iMask,
                                        int* pbReplaced, NF_SURFACE** ppzNew)
{
    double dDistance = 0.0, dAngle = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), AX_TOL_DISTANCE, &dDistance)) {
        erPush("gm_ApproximateGeneralSurf2Analytic2", static_cast<uint32_t>(iRc), "ax_GetTolByIndex");
        return iRc;
    }
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), AX_TOL_ANGLE, &dAngle)) {
        erPush("gm_ApproximateGeneralSurf2Analytic2", static_cast<uint32_t>(iRc), "ax_GetTolByIndex");
        return iRc;
    }
    if (adTol == nullptr || pbReplaced == nullptr || ppzNew == nullptr) {
        erPush(s_acName, GM_APX_RC_NULL, "NULL Pointer");
        return GM_APX_RC_NULL;
    }
    *pbReplaced = 0;
    if (iMask == 0)
        return 0;
    int iType = -1;
    if (ac_GetNbfType(pzSurface, &iType) != 0) {
        erPush(s_acName, GM_APX_RC_TYPE, "ac_GetNbfType");
        return GM_APX_RC_TYPE;
    }
    const bool bExamined = iType == -1 || iType == NF_TYPE_GENERAL ||
                           (bRevisit == 1 && (iType == NF_TYPE_REVOLUTION || iType == NF_TYPE_TABCYL));
    if (!bExamined)
        return 0;
    st_Form zForm;
    int iForm = -1, iRotation = -1, iNormal = -1;
    const double dFit = dDistance > 0.0 ? dDistance : adTol[2];
    if (gm_ApNfAn(adTol, dFit, pzSurface, &iForm, &zForm.p, &iRotation, &iNormal) != 0) {
        erPush(s_acName, GM_APX_RC_RECOGNISE, "gr_ApNfAn3");
        return GM_APX_RC_RECOGNISE;
    }
    const int iBit = st_MaskBit(iForm);
    if (iForm <= 0 || zForm.p == nullptr || (iBit > 0 && (iMask & iBit) == 0))
        return 0;
    // The control net recomputed from the form; only the plane has its
    // conversion here.
    NF_SURFACE* pzNew = nullptr;
    if (iForm != NF_TYPE_PLANE)
        return 0;
    if (ap_RecalcSurfFromPlane(adTol, static_cast<const NF_PLANE*>(zForm.p), &pzNew) != 0) {
        nfFreNbf(&pzNew);
        erPush(s_acName, GM_APX_RC_RECALC, "gr_RecalcNurbsSurfFromAnalytic");
        return GM_APX_RC_RECALC;
    }
    ac_SetNbfRotationParam(pzNew, iRotation);
    ac_SetNbfNormalDirection(pzNew, iNormal);
    *pbReplaced = 1;
    *ppzNew = pzNew;
    return 0;
}
