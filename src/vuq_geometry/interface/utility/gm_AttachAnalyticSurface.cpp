#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"

#include "vuq_geometry/interface/query/analytic/gm_ApNfAn.h"
#include "vuq_geometry/interface/query/tolerances/st_GetTol.h"

#include "gr_geometry/routines/evaluation/gr_AttachAnalyticSurface2.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"

#include <algorithm>

namespace {

enum : int { GM_ATTACH_RC_NONE = -1, GM_ATTACH_RC_TYPE = 1 };
const int AX_TOL_ANGLE = 3;
const char* const s_acName = "gr_AttachAnalyticSurface";

// The plane through the surface: origin at the corner of its extent, the
// extent from 0. -1 when the surface is not flat; a positive code on failure.
int st_PlaneOf(const double adTol[3], const NF_SURFACE* pzSurface, NF_PLANE** ppzPlane)
{
    int iType = -1;
    void* pForm = nullptr;
    if (const int iRc = gm_ApNfAn(adTol, adTol[2], pzSurface, &iType, &pForm, nullptr, nullptr))
        return iRc;
    if (iType != NF_TYPE_PLANE || pForm == nullptr) {
        nfFreGeo(&pForm);
        erPush(s_acName, static_cast<uint32_t>(GM_ATTACH_RC_NONE), "Invalid flag returned from nfApNfPl2 (no check)");
        return GM_ATTACH_RC_NONE;
    }
    NF_PLANE* pz = static_cast<NF_PLANE*>(pForm);
    for (int k = 0; k < 3; ++k)
        pz->origin[k] += pz->ubgn * pz->u_vec[k] + pz->vbgn * pz->v_vec[k];
    pz->uend -= pz->ubgn;
    pz->vend -= pz->vbgn;
    pz->ubgn = pz->vbgn = 0.0;
    *ppzPlane = pz;
    return 0;
}

int st_AttachPlane(const double adTol[3], NF_SURFACE* pzSurface)
{
    NF_PLANE* pzPlane = nullptr;
    if (const int iRc = st_PlaneOf(adTol, pzSurface, &pzPlane))
        return iRc;
    if (const int iRc = ac_SetNbfPlane(pzSurface, pzPlane)) {
        void* p = pzPlane;
        nfFreGeo(&p);
        erPush(s_acName, static_cast<uint32_t>(iRc), "ac_SetNbfPlane");
        return iRc;
    }
    return 0;
}

int st_AttachInfPlane(const double adTol[3], NF_SURFACE* pzSurface)
{
    NF_PLANE* pzPlane = nullptr;
    if (const int iRc = st_PlaneOf(adTol, pzSurface, &pzPlane))
        return iRc;
    void* pPlane = pzPlane;
    NF_INFINITE_PLANE* pzInf = static_cast<NF_INFINITE_PLANE*>(nfNewGeo(NF_TYPE_INFINITE_PLANE));
    if (pzInf == nullptr) {
        nfFreGeo(&pPlane);
        erPush(s_acName, 2, "ac_CreateInfinitePlane");
        return 2;
    }
    std::copy(pzPlane->origin, pzPlane->origin + 3, pzInf->origin);
    std::copy(pzPlane->u_vec, pzPlane->u_vec + 3, pzInf->u_vec);
    std::copy(pzPlane->v_vec, pzPlane->v_vec + 3, pzInf->v_vec);
    std::copy(pzPlane->n_vec, pzPlane->n_vec + 3, pzInf->n_vec);
    nfFreGeo(&pPlane);
    if (const int iRc = ac_UpdateNbfAnalytic(pzSurface, pzInf)) {
        void* p = pzInf;
        nfFreGeo(&p);
        erPush(s_acName, static_cast<uint32_t>(iRc), "ac_UpdateNbfAnalytic");
        return iRc;
    }
    return 0;
}

} // namespace

// The angle tolerance steers the forms of rotation; a model without it is
// refused.
int gm_AttachAnalyticSurface(const double adTol[3], NF_SURFACE* pzSurface)
{
    int iType = -1, bHas = 0;
    if (adTol == nullptr || pzSurface == nullptr || ac_GetNbfType(pzSurface, &iType) != 0 ||
        ac_CheckNbfAnalytic(pzSurface, &bHas) != 0) {
        erPush(s_acName, GM_ATTACH_RC_TYPE, "Internal error");
        return GM_ATTACH_RC_TYPE;
    }
    double dAngle = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), AX_TOL_ANGLE, &dAngle)) {
        erPush("gm_AttachAnalyticSurface", static_cast<uint32_t>(iRc), "ax_GetTolByIndex");
        return iRc;
    }
    if (iType == -1 || iType == NF_TYPE_GENERAL || bHas != 0)
        return 0;
    if (iType < NF_TYPE_PLANE || iType > NF_TYPE_HELIX) {
        erPush(s_acName, GM_ATTACH_RC_TYPE, "Internal error");
        return GM_ATTACH_RC_TYPE;
    }
    // The forms of rotation and the tabulated cylinder come from the
    // geometry routines, under the model's angle tolerance (a surface that
    // is none becomes general there): an archive stores no such form, so
    // reading one derives it again here.
    if (iType >= NF_TYPE_CYLINDER && iType <= NF_TYPE_TABCYL)
        return gr_AttachAnalyticSurface(adTol, dAngle, pzSurface);
    // The helix surface is not derived yet: the type stays.
    if (iType != NF_TYPE_PLANE && iType != NF_TYPE_INFINITE_PLANE)
        return GM_ATTACH_RC_NONE;
    const int iRc = iType == NF_TYPE_PLANE ? st_AttachPlane(adTol, pzSurface) : st_AttachInfPlane(adTol, pzSurface);
    // Attached, or a failure that is no answer about the form: the type
    // stays.
    if (iRc != GM_ATTACH_RC_NONE)
        return iRc;
    // Not flat: what the type promised is not there, a general surface. The
    // reason stays on the error stack.
    ac_SetNbfType(pzSurface, NF_TYPE_GENERAL);
    return GM_ATTACH_RC_NONE;
}

int gm_AttachAnalyticSurface2(const double adTol[3], int bKeepType, NF_SURFACE* pzSurface)
{
    double dAngle = 0.0;
    if (const int iRc = st_GetTol(nullptr, &dAngle, nullptr, nullptr)) {
        erPush("gm_AttachAnalyticSurface2", static_cast<uint32_t>(iRc), "st_GetTol");
        return iRc;
    }
    return gr_AttachAnalyticSurface2(adTol, dAngle, bKeepType, pzSurface);
}
