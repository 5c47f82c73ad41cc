#include "vuq_check/items/ck_CheckSurfaceSelfIntersect2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_types.h"

#include <cmath>

namespace {



void Sub(const double* a, const double* b, double* r)
{
    for (int k = 0; k < 3; ++k)
        r[k] = a[k] - b[k];
}

void Cross(const double* a, const double* b, double* r)
{
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
}

double Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// A flat bilinear patch whose corners form a strictly convex quadrilateral
// has a Jacobian of one sign everywhere, so it cannot meet itself.
bool IsFlatConvexBilinear(const NF_SURFACE* pz, double dTol)
{
    if (pz->uord != 2 || pz->vord != 2 || pz->ucpnt != 2 || pz->vcpnt != 2 || pz->cpnt == nullptr)
        return false;
    const double* p = pz->cpnt;
    for (int i = 0; i < 4; ++i)
        if (std::fabs(p[4 * i + 3] - p[3]) > 1e-12 || p[3] <= 0.0)
            return false;
    // Corners in ring order: (0,0), (1,0) or (0,1), (1,1), the other one.
    const double* q[4] = {p, p + 4, p + 12, p + 8};
    double n[3], e0[3], e1[3];
    Sub(q[1], q[0], e0);
    Sub(q[3], q[0], e1);
    Cross(e0, e1, n);
    const double dLen = std::sqrt(Dot(n, n));
    if (dLen <= dTol * dTol)
        return false;
    double d[3];
    Sub(q[2], q[0], d);
    if (std::fabs(Dot(d, n)) / dLen > dTol)
        return false;
    for (int k = 0; k < 4; ++k) {
        double a[3], b[3], c[3];
        Sub(q[(k + 1) % 4], q[k], a);
        Sub(q[(k + 3) % 4], q[k], b);
        Cross(a, b, c);
        if (Dot(c, n) <= dTol * dLen)
            return false;
    }
    return true;
}

}  // namespace

int ck_CheckSurfaceSelfIntersect2(AX_ELEMENT* pzTSur, double dThreshold, int iOption, int* pbSelfInt)
{
    static const char* const acName = "ck_CheckSurfaceSelfIntersect2";
    return KXU_GUARD_RC(acName, 99, [&] {
        (void)dThreshold;
        if (pzTSur == nullptr || pbSelfInt == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbSelfInt = 0;
        if (iOption == 1) {
            int bHas = 0;
            if (ck_GetElementError(pzTSur, AX_CHECK_SURFACE_SELF_INTERSECT, &bHas, nullptr, nullptr) != 0)
                return ax_Fail(acName, 11, "ck_GetElementError");
            if (bHas) {
                *pbSelfInt = 1;
                return 0;
            }
        }
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 12, "ax_GetTSurGeometryPtr");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 13, "ax_GetTol");
        if (IsFlatConvexBilinear(pzSurface, adTol[0]))
            return 0;
        return AX_NOT_AVAILABLE(acName);
    });
}
