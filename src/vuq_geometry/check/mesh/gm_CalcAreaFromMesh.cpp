/*
 * Sums triangle areas over a mesh that is read through the ax_ accessors: true areas, signed areas
 * along a direction, or areas across it. The public entry points only choose a mode and a limit;
 * st_CheckAreaFromMesh walks the triangles and st_GetEachArea derives each area from the cross
 * product of two edges. When an accessor fails, its own code goes to the log while the caller gets
 * the number of the failing step.
 */
#include "vuq_geometry/check/mesh/gm_CalcAreaFromMesh.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

namespace {

enum : int { AREA_TRUE = 0, AREA_ALONG = 1, AREA_ACROSS = 2 };

int st_GetEachArea(const double aadP[3][3], int iMode, const double* adDir, double* pdArea)
{
    if (pdArea == nullptr)
        return 1;
    double e1[3], e2[3];
    for (int k = 0; k < 3; ++k) {
        e1[k] = aadP[1][k] - aadP[0][k];
        e2[k] = aadP[2][k] - aadP[0][k];
    }
    // N is twice the triangle's area in length and flips with the vertex order. For (0,0,0),
    // (2,0,0), (0,1,0) it is (0,0,2), so the true area is 1.
    const double N[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
    const double dN2 = N[0] * N[0] + N[1] * N[1] + N[2] * N[2];
    const double dAlong = adDir == nullptr ? 0.0 : N[0] * adDir[0] + N[1] * adDir[1] + N[2] * adDir[2];
    switch (iMode) {
    case AREA_TRUE:
        *pdArea = 0.5 * std::sqrt(dN2);
        break;
    case AREA_ALONG:
        *pdArea = 0.5 * dAlong;
        break;
    default: {
        // For a unit direction this is the squared part of N perpendicular to it: N = (0,0,2) and
        // direction (0,0.6,0.8) give 4 - 2.56 = 1.44, an area of 0.6. Rounding, or a direction
        // longer than 1, can make it negative; the area is then 0 instead of a NaN.
        const double r = dN2 - dAlong * dAlong;
        *pdArea = r < 0.0 ? 0.0 : 0.5 * std::sqrt(r);
        break;
    }
    }
    return 0;
}

int st_CheckAreaFromMesh(double dLimit, const AX_MESH* pzMesh, int iMode, const double* adDir, double* pdArea,
                         int* pbExceeds)
{
    const char* const acName = "st_CheckAreaFromMesh";
    if (pdArea == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (iMode > AREA_TRUE && adDir == nullptr)
        return ax_Fail(acName, 2, "NULL pointer (direction)");
    *pdArea = 0.0;
    if (pbExceeds != nullptr)
        *pbExceeds = 0;
    int nPoint = 0, nPoly = 0;
    if (const int iRc = ax_GetMeshNumPnt(pzMesh, &nPoint)) {
        ax_Fail(acName, iRc, "ax_GetMeshNumPnt");
        return 11;
    }
    if (nPoint == 0)
        return 0;
    if (const int iRc = ax_GetMeshNumPoly(pzMesh, &nPoly)) {
        ax_Fail(acName, iRc, "ax_GetMeshNumPoly");
        return 12;
    }
    double dSum = 0.0;
    for (int i = 0; i < nPoly; ++i) {
        int aiTri[3];
        if (const int iRc = ax_GetMeshPolygon(pzMesh, i, aiTri)) {
            ax_Fail(acName, iRc, "ax_GetMeshPolygon");
            return 21;
        }
        double aadP[3][3];
        for (int c = 0; c < 3; ++c)
            if (const int iRc = ax_GetMeshPoint(pzMesh, aiTri[c], aadP[c], nullptr, nullptr)) {
                ax_Fail(acName, iRc, "ax_GetMeshPoint");
                return 22;
            }
        double dArea = 0.0;
        if (const int iRc = st_GetEachArea(aadP, iMode, adDir, &dArea)) {
            ax_Fail(acName, iRc, "st_GetEachArea");
            return 23;
        }
        // The running sum is stored after each triangle, so a later read failure leaves the
        // partial sum in *pdArea.
        dSum += dArea;
        *pdArea = dSum;
        // Stopping early relies on terms that are never negative; the one caller that passes a
        // limit on uses true areas. Signed areas could fall back below the limit.
        if (dLimit > 0.0 && pbExceeds != nullptr && dSum > dLimit) {
            *pbExceeds = 1;
            return 0;
        }
    }
    return 0;
}

} // namespace

int gm_CheckAreaFromMesh(double dLimit, const AX_MESH* pzMesh, double* pdArea, int* pbExceeds)
{
    return KXU_GUARD_RC("gm_CheckAreaFromMesh", 99, [&]() -> int {
        return st_CheckAreaFromMesh(dLimit, pzMesh, AREA_TRUE, nullptr, pdArea, pbExceeds);
    });
}

int gm_CalcAreaFromMesh(const AX_MESH* pzMesh, double* pdArea)
{
    return gm_CheckAreaFromMesh(-1.0, pzMesh, pdArea, nullptr);
}

int gm_CalcAreaFromMeshProjectInDir(const AX_MESH* pzMesh, int iKind, const double adDir[3], double* pdArea)
{
    const char* const acName = "gm_CalcAreaFromMeshProjectInDir";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (iKind != 0 && iKind != 1) {
            ax_Fail(acName, 0, "Invalid input flag");
            return 1;
        }
        if (adDir == nullptr) {
            ax_Fail(acName, 0, "Invalid NULL input");
            return 2;
        }
        // Signed areas cancel between triangles facing opposite ways, so a closed, consistently
        // oriented mesh sums to about 0; areas across the direction add up without cancelling.
        if (st_CheckAreaFromMesh(-1.0, pzMesh, iKind == 0 ? AREA_ALONG : AREA_ACROSS, adDir, pdArea, nullptr) != 0)
            return ax_Fail(acName, 3, "st_CheckAreaFromMesh");
        return 0;
    });
}
