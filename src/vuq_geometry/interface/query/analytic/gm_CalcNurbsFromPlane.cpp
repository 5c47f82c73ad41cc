/*
 * Rebuilds a plane's bounded rectangle as a bilinear NURBS surface that carries its plane form.
 * ap_RecalcSurfFromPlane reads the form, fills the net, constructs the surface, sets type and
 * form, and decides the flags last, when all of these are in place. Failures go through st_Fail,
 * which logs and returns the code.
 */
#include "vuq_geometry/interface/query/analytic/gm_CalcNurbsFromPlane.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"

namespace {

int st_Fail(int iCode, const char* acText)
{
    erPush("ap_RecalcSurfFromPlane", static_cast<uint32_t>(iCode), acText);
    return iCode;
}

} // namespace

int ap_RecalcSurfFromPlane(const double adTol[3], const NF_PLANE* pzPlane, NF_SURFACE** ppzSurface)
{
    double adO[3], adU[3], adV[3], adN[3], a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    if (adTol == nullptr || ppzSurface == nullptr ||
        ac_GetPlaneAll(pzPlane, adO, adU, adV, adN, &a, &b, &c, &d) != 0)
        return st_Fail(1, "ac_GetPlaneAll");
    // Caller arrays run v fastest: (a, c), (a, d), (b, c), (b, d).
    const double adS[2] = {a, b}, adT[2] = {c, d};
    double adCpnt[16];
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // Each point takes four doubles, x, y, z and weight: i = 1, j = 0 starts at adCpnt[8]
            // and gives O + b U + c V.
            double* p = adCpnt + 4 * (2 * i + j);
            for (int k = 0; k < 3; ++k)
                p[k] = adO[k] + adS[i] * adU[k] + adT[j] * adV[k];
            p[3] = 1.0;
        }
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    if (nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, ppzSurface) != 0)
        return st_Fail(2, "nfStNURB");
    NF_SURFACE* pz = *ppzSurface;
    if (ac_SetNbfType(pz, NF_TYPE_PLANE) != 0)
        return st_Fail(5, "ac_SetNbfType");
    void* pCopy = nullptr;
    if (nfCpyGeo(NF_TYPE_PLANE, pzPlane, &pCopy) != 0)
        return st_Fail(3, "nfCpyGeo");
    // Once attached, the copy belongs to the surface; only a failed attach leaves it to be freed
    // here.
    if (ac_SetNbfPlane(pz, static_cast<NF_PLANE*>(pCopy)) != 0) {
        nfFreGeo(&pCopy);
        return st_Fail(4, "ac_SetNbfPlane");
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nfStAllF(&zTol, pz) != 0)
        return st_Fail(6, "nfStAllF");
    return 0;
}
