#include "gr_geometry/extension_vertex/gr_ExtendPlane.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

int gr_ExtendPlane(const double adTol[3], const NF_PLANE* pzForm, int iBnd, double dLength, NF_PLANE** ppzNew)
{
    static const char* const NAME = "gr_ExtendPlane";
    const grh::SavedTolerances zSaved;
    if (adTol == nullptr || ppzNew == nullptr)
        return GR_FAIL(NAME, 2, "NULL pointer");
    *ppzNew = nullptr;
    if (grh::SetTolerances(adTol) != 0)
        return GR_FAIL(NAME, 1, "nfSetTol");
    double o[3], u[3], v[3], n[3], u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (pzForm == nullptr || ac_GetPlaneAll(pzForm, o, u, v, n, &u0, &u1, &v0, &v1) != 0)
        return GR_FAIL(NAME, 2, "ac_GetPlaneAll");
    // The new form is stored with unit vectors, and the length is one in
    // model units: the ranges are rescaled to the unit vectors first, so a
    // form stored with longer vectors keeps its old part in place.
    const double dLenU = hx::Len(u), dLenV = hx::Len(v);
    double adUnitU[3], adUnitV[3];
    if (hxVecUnt(adTol[1], u, adUnitU) != 0 || hxVecUnt(adTol[1], v, adUnitV) != 0)
        return GR_FAIL(NAME, 2, "hxVecUnt");
    for (int i = 0; i < 3; ++i) {
        u[i] = adUnitU[i];
        v[i] = adUnitV[i];
    }
    u0 *= dLenU;
    u1 *= dLenU;
    v0 *= dLenV;
    v1 *= dLenV;
    static const int kCode[4] = {3, 5, 4, 6};
    switch (iBnd) {
    case 1:
        for (int i = 0; i < 3; ++i)
            o[i] -= dLength * u[i];
        u1 += dLength;
        break;
    case 2: u1 += dLength; break;
    case 3:
        for (int i = 0; i < 3; ++i)
            o[i] -= dLength * v[i];
        v1 += dLength;
        break;
    case 4: v1 += dLength; break;
    default: return GR_FAIL(NAME, 7, "Invalid boundary flag");
    }
    if (ac_CreatePlane(o, u, v, n, u0, u1, v0, v1, ppzNew) != 0) {
        *ppzNew = nullptr;
        return GR_FAIL(NAME, kCode[iBnd - 1], "ac_CreatePlane");
    }
    return 0;
}
