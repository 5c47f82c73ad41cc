/*
 * Tests whether a NURBS surface is flat and, if it is, hands back a bounded plane record. The
 * entry point packs the tolerances and calls st_FitPlane, which takes a frame from the tangents at
 * the parameter middle and measures every control point against it. The plane is built in a local
 * record, and only a successful fit is copied into the record the caller receives. The separate
 * code in iRc tells "not a plane", which is a success with type -1, from an evaluation that
 * failed.
 */
#include "vuq_geometry/gm_ApNfAn.h"

#include "vuq_geometry/gm_GetSurfParamRange.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const s_acName = "gm_ApNfAn";

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

bool st_Unit(double dTol, double* a)
{
    const double d = std::sqrt(st_Dot(a, a));
    // The negated test also rejects a NaN length, and the 1e-15 floor still stops a division by
    // zero when dTol is 0.
    if (!(d > std::max(dTol, 1e-15)))
        return false;
    for (int k = 0; k < 3; ++k)
        a[k] /= d;
    return true;
}

// The plane through the middle point of the surface, spanned by its
// tangents there; false when the control net leaves it by more than dTol
// or the tangents give no plane.
bool st_FitPlane(const ZB_TOL& zTol, double dTol, const NF_SURFACE* pz, NF_PLANE* pzPlane, int* piRc)
{
    *piRc = 0;
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1) != 0) {
        *piRc = 2;
        return false;
    }
    double adO[3], adU[3], adV[3];
    if (nfGtPtVc(&zTol, 3, (u0 + u1) / 2, (v0 + v1) / 2, pz, adO, adU, adV) != 0) {
        *piRc = 2;
        return false;
    }
    // Taken before adU is normalised; the cross product vanishes for parallel tangents as well as
    // for zero ones, so the length test below covers both.
    double adN[3] = {adU[1] * adV[2] - adU[2] * adV[1], adU[2] * adV[0] - adU[0] * adV[2],
                     adU[0] * adV[1] - adU[1] * adV[0]};
    if (!st_Unit(zTol.undflw, adU) || !st_Unit(zTol.undflw, adN))
        return false;
    // N x U is already of unit length because both factors are unit and perpendicular. It stands
    // in for adV, which may be oblique to adU: U = (1,0,0) and N = (0,0,1) give W = (0,1,0).
    const double adW[3] = {adN[1] * adU[2] - adN[2] * adU[1], adN[2] * adU[0] - adN[0] * adU[2],
                           adN[0] * adU[1] - adN[1] * adU[0]};
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    // The first control point seeds all four bounds. Starting from 0 would pull the origin into
    // the range: s values 2 and 5 must give 2..5, not 0..5.
    bool bFirst = true;
    for (int32_t i = 0; i < pz->ucpnt; ++i)
        for (int32_t j = 0; j < pz->vcpnt; ++j) {
            double adP[3];
            if (ac_GetNbfCptOrd(zTol.undflw, pz, i, j, adP) != 0) {
                *piRc = 2;
                return false;
            }
            const double adD[3] = {adP[0] - adO[0], adP[1] - adO[1], adP[2] - adO[2]};
            // Leaves *piRc at 0, which the caller reads as "no plane" and not as an error.
            if (std::fabs(st_Dot(adD, adN)) > dTol)
                return false;
            const double s = st_Dot(adD, adU), t = st_Dot(adD, adW);
            a = bFirst ? s : std::min(a, s);
            b = bFirst ? s : std::max(b, s);
            c = bFirst ? t : std::min(c, t);
            d = bFirst ? t : std::max(d, t);
            bFirst = false;
        }
    pzPlane->type = NF_TYPE_PLANE;
    for (int k = 0; k < 3; ++k) {
        pzPlane->origin[k] = adO[k];
        pzPlane->u_vec[k] = adU[k];
        pzPlane->v_vec[k] = adW[k];
        pzPlane->n_vec[k] = adN[k];
    }
    // The bounds are distances from the origin along unit vectors, not parameters of the NURBS
    // surface.
    pzPlane->ubgn = a;
    pzPlane->uend = b;
    pzPlane->vbgn = c;
    pzPlane->vend = d;
    zbInitChangeHeader(&pzPlane->chghdr);
    return true;
}

} // namespace

int gm_ApNfAn(const double adTol[3], double dTol, const NF_SURFACE* pzSurface, int* piType, void** ppForm,
              int* piRotation, int* piNormalDirection)
{
    if (adTol == nullptr || pzSurface == nullptr || piType == nullptr || ppForm == nullptr) {
        erPush(s_acName, 1, "NULL pointer");
        return 1;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NF_PLANE zPlane{};
    int iRc = 0;
    void* pForm = nullptr;
    int iType = -1;
    if (st_FitPlane(zTol, dTol, pzSurface, &zPlane, &iRc)) {
        NF_PLANE* pzCopy = nullptr;
        if (nfCpyPln(&zPlane, &pzCopy) != 0) {
            erPush(s_acName, 3, "nfCpyPln");
            return 3;
        }
        pForm = pzCopy;
        iType = NF_TYPE_PLANE;
    } else if (iRc != 0) {
        erPush(s_acName, static_cast<uint32_t>(iRc), "nfGtPtVc");
        return iRc;
    }
    *piType = iType;
    *ppForm = pForm;
    if (piRotation != nullptr)
        *piRotation = -1;
    if (piNormalDirection != nullptr)
        *piNormalDirection = -1;
    return 0;
}
