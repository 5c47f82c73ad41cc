/*
 * Builds a new surface from the orders and knots of an existing one and a caller's array of
 * control points. The sizes are read first, then the knots into local arrays, the points are
 * widened to four doubles each, and the surface is built and flagged. *ppzOut is set only at the
 * end, so a failure after the argument checks leaves it null.
 */
#include "vuq_geometry/interface/fitting/gm_UpdateSurfaceControlPoints.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cstddef>
#include <new>
#include <vector>

int gm_UpdateSurfaceControlPoints(const NF_SURFACE* pzSurface, int iDim, const double* adPoint, NF_SURFACE** ppzOut)
{
    static const char* const acName = "gm_UpdateSurfaceControlPoints";
    if (pzSurface == nullptr || adPoint == nullptr || ppzOut == nullptr)
        return ax_Fail(acName, 1, "NULL Input");
    if (*ppzOut != nullptr) {
        ax_ErrorPush(acName, 0, "Not_Initialized", __FILE__, __LINE__);
        *ppzOut = nullptr;
    }
    if (iDim != 3 && iDim != 4)
        return ax_Fail(acName, 4, "Illegal Dim");
    int32_t p = 0, q = 0, nu = 0, nv = 0, nKu = 0, nKv = 0;
    if (nfGetInt(pzSurface, &p, &q, &nu, &nv, &nKu, &nKv) != 0 || nu < 1 || nv < 1)
        return ax_Fail(acName, 2, "st_GetNbfGeometry");
    const size_t N = static_cast<size_t>(nu) * static_cast<size_t>(nv);
    std::vector<double> vCpnt, vKu, vKv;
    try {
        vCpnt.resize(4 * N);
        vKu.resize(static_cast<size_t>(nKu));
        vKv.resize(static_cast<size_t>(nKv));
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 3, "memory");
    }
    // The null second argument skips the old control points, which are about to be replaced.
    if (nfGetDbl(pzSurface, nullptr, vKu.data(), vKv.data()) != 0)
        return ax_Fail(acName, 2, "st_GetNbfGeometry");
    // With iDim 3, point k = 4 is read from adPoint[12] to adPoint[14] and written to vCpt[16] to
    // vCpt[19], the last being weight 1. The order of the points is kept.
    for (size_t k = 0; k < N; ++k) {
        const double* s = adPoint + k * static_cast<size_t>(iDim);
        double* d = &vCpnt[4 * k];
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        d[3] = iDim == 4 ? s[3] : 1.0;
    }
    NF_SURFACE* pzNew = nullptr;
    if (nfStNURB(p, q, nu, nv, vCpnt.data(), vKu.data(), vKv.data(), &pzNew) != 0)
        return ax_Fail(acName, 5, "nfStNURB");
    const int bRational = iDim == 4 ? 1 : 0;
    ac_SetNbfRationalFlag(pzNew, 0, bRational);
    ac_SetNbfRationalFlag(pzNew, 1, bRational);
    *ppzOut = pzNew;
    return 0;
}
