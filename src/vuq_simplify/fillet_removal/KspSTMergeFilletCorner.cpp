#include "vuq_simplify/fillet_removal/KspSTMergeFilletCorner.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_types.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

const char* const s_acName = "KspSTMergeFilletCorner::DoExecute";

double Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// A fillet rounds an edge: it never lies on a plane. A surface is flat
// when its type says so, or when all its control points lie within the
// fit tolerance of one plane.
bool st_IsFlat(const double adTol[3], const NF_SURFACE* pz)
{
    int iType = -1;
    if (ac_GetNbfType(pz, &iType) != 0)
        return false;
    if (iType == NF_TYPE_PLANE || iType == NF_TYPE_INFINITE_PLANE)
        return true;
    const int n = pz->ucpnt * pz->vcpnt;
    if (n <= 0 || pz->cpnt == nullptr)
        return false;
    std::vector<std::array<double, 3>> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double* q = pz->cpnt + 4 * static_cast<size_t>(i);
        if (!(q[3] > 0))
            return false;
        v[static_cast<size_t>(i)] = {q[0] / q[3], q[1] / q[3], q[2] / q[3]};
    }
    // The plane through the first point, the farthest one from it and the
    // one farthest off their line.
    const std::array<double, 3>& p0 = v[0];
    auto diff = [&p0](const std::array<double, 3>& p) {
        return std::array<double, 3>{p[0] - p0[0], p[1] - p0[1], p[2] - p0[2]};
    };
    std::array<double, 3> d1 = {0, 0, 0};
    for (const auto& p : v) {
        const std::array<double, 3> d = diff(p);
        if (Dot(d.data(), d.data()) > Dot(d1.data(), d1.data()))
            d1 = d;
    }
    std::array<double, 3> adN = {0, 0, 0};
    for (const auto& p : v) {
        const std::array<double, 3> d = diff(p);
        const std::array<double, 3> c = {d1[1] * d[2] - d1[2] * d[1], d1[2] * d[0] - d1[0] * d[2],
                                         d1[0] * d[1] - d1[1] * d[0]};
        if (Dot(c.data(), c.data()) > Dot(adN.data(), adN.data()))
            adN = c;
    }
    const double dLen = std::sqrt(Dot(adN.data(), adN.data()));
    if (!(dLen > adTol[1]))
        return true;  // all on one line or one point
    for (const auto& p : v) {
        const std::array<double, 3> d = diff(p);
        if (std::fabs(Dot(d.data(), adN.data())) / dLen > adTol[2])
            return false;
    }
    return true;
}

}  // namespace

int KspSTMergeFilletCorner::DoExecute(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail(s_acName, RC_BODY, "NULL pointer");
    if (ax_SetCurrentBody(reinterpret_cast<_AX_BODY*>(pzBody)) != 0)
        return ax_Fail(s_acName, RC_BODY, "ax_SetCurrentBody");
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(s_acName, RC_BODY, "ax_GetTol");
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, zFace.Out()) != 0)
        return ax_Fail(s_acName, RC_BODY, "ax_GetAllElement");
    for (int i = 0; i < nFace; ++i) {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(zFace[static_cast<size_t>(i)], &pzSurface) != 0 || pzSurface == nullptr ||
            !st_IsFlat(adTol, pzSurface))
            return AX_NOT_AVAILABLE(s_acName);
    }
    return 0;
}
