/*
 * Fetches a face's mesh when it has enough content to work with, and computes an axis-aligned or
 * an oriented box around a mesh's points, widened by a tolerance. Both box functions read the
 * points through one helper that raises on failure, so they run their bodies inside a guard that
 * is given code 99. The mesh getter uses plain return codes instead.
 */
#include "vuq_topology/face_shell_check/st_FaceMeshBoxes.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;

// Raises instead of returning a code, so call it only from inside a guarded body.
std::vector<std::array<double, 3>> st_MeshPoints(const AX_MESH* pzMesh)
{
    int nPoint = 0;
    if (ax_GetMeshNumPnt(pzMesh, &nPoint) != 0)
        AX_RAISE("ax_GetMeshNumPnt");
    // A negative count is taken as 0, which keeps it from turning into a huge unsigned size.
    std::vector<std::array<double, 3>> v(nPoint > 0 ? nPoint : 0);
    for (int i = 0; i < nPoint; ++i)
        if (ax_GetMeshPoint(pzMesh, i, v[i].data(), nullptr, nullptr) != 0)
            AX_RAISE("ax_GetMeshPoint");
    return v;
}

} // namespace

int st_GetFaceNonEmptyMesh(AX_ELEMENT* pzFace, AX_MESH** ppzMesh)
{
    static const char* const acName = "st_GetFaceNonEmptyMesh";
    if (pzFace == nullptr || ppzMesh == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    *ppzMesh = nullptr;
    AX_MESH* pzMesh = nullptr;
    if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
        return ax_Fail(acName, 2, "ax_GetFaceMesh");
    if (pzMesh == nullptr)
        return 0;
    int nPolygon = 0, nPoint = 0;
    if (ax_GetMeshNumPoly(pzMesh, &nPolygon) != 0)
        return ax_Fail(acName, 3, "ax_GetMeshNumPoly");
    if (ax_GetMeshNumPnt(pzMesh, &nPoint) != 0)
        return ax_Fail(acName, 4, "ax_GetMeshNumPnt");
    // A mesh without polygons or with fewer than three points is answered like a missing one: null
    // and return code 0. Callers must therefore test the pointer as well as the code.
    if (nPolygon >= 1 && nPoint > 2)
        *ppzMesh = pzMesh;
    return 0;
}

int st_GetFaceMeshAABB(double dTol, const AX_MESH* pzMesh, double adBox[6])
{
    static const char* const acName = "st_GetFaceMeshAABB";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        AX_CHECK(pzMesh != nullptr && adBox != nullptr);
        const double dInf = std::numeric_limits<double>::infinity();
        // Starting inside out lets the first point set all six values. A point at x = 2 with dTol
        // 0.1 gives 1.9 to 2.1, while a mesh without points leaves the box inverted, with infinite
        // bounds, and still returns 0.
        for (int k = 0; k < 3; ++k) {
            adBox[k] = dInf;
            adBox[3 + k] = -dInf;
        }
        for (const std::array<double, 3>& p : st_MeshPoints(pzMesh))
            for (int k = 0; k < 3; ++k) {
                adBox[k] = std::min(adBox[k], p[k] - dTol);
                adBox[3 + k] = std::max(adBox[3 + k], p[k] + dTol);
            }
        return 0;
    });
}

int st_GetFaceMeshOBB(double dTol, const AX_MESH* pzMesh, VM_OBB* pzBox)
{
    static const char* const acName = "st_GetFaceMeshOBB";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        AX_CHECK(pzMesh != nullptr && pzBox != nullptr);
        const std::vector<std::array<double, 3>> v = st_MeshPoints(pzMesh);
        if (v.size() <= 2)
            return ax_Fail(acName, 5, "required more than 3 points");
        // The model tolerances steer the box calculation, while dTol is passed separately.
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        if (vmOBBPnt(&zTol, dTol, static_cast<int>(v.size()), reinterpret_cast<const double(*)[3]>(v.data()), pzBox) !=
            0)
            AX_RAISE("vmOBBPnt");
        return 0;
    });
}
