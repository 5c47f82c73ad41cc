/*
 * Sums volume and moments over the signed tetrahedra that join a reference point to the triangles
 * of a mesh. Points are shifted so that the reference point is the origin, which puts one corner
 * of each tetrahedron at zero. The two shorter functions run the same full pass with null for the
 * outputs they leave out. The sums stay in locals until the loop ends, so a failed read leaves the
 * zeros written at the start.
 */
#include "vuq_geometry/interface/utility/gm_CalcVolumeFromMeshAndPoint.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>

int gm_CalcMassPropertiesFromMeshAndPoint(const AX_MESH* pzMesh, const double adRef[3], double* pdVolume,
                                          double* adCentroid, double* adMoments)
{
    const char* const acName = "gm_CalcMassPropertiesFromMeshAndPoint";
    if (pdVolume == nullptr || pzMesh == nullptr || adRef == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pdVolume = 0.0;
    if (adCentroid != nullptr)
        for (int k = 0; k < 3; ++k)
            adCentroid[k] = 0.0;
    if (adMoments != nullptr)
        for (int k = 0; k < 6; ++k)
            adMoments[k] = 0.0;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        int nPoint = 0, nPoly = 0;
        if (ax_GetMeshNumPnt(pzMesh, &nPoint) != 0)
            return ax_Fail(acName, 11, "ax_GetMeshNumPnt");
        if (nPoint <= 0)
            return 0;
        if (ax_GetMeshNumPoly(pzMesh, &nPoly) != 0)
            return ax_Fail(acName, 12, "ax_GetMeshNumPoly");
        double dVol = 0.0, adWeighted[3] = {0, 0, 0};
        // xx, yy, zz, xy, yz, xz
        double adInt[6] = {0, 0, 0, 0, 0, 0};
        for (int f = 0; f < nPoly; ++f) {
            int aiTri[3];
            if (ax_GetMeshPolygon(pzMesh, f, aiTri) != 0)
                return ax_Fail(acName, 21, "ax_GetMeshPolygon");
            double P[3][3];
            for (int i = 0; i < 3; ++i) {
                if (ax_GetMeshPoint(pzMesh, aiTri[i], P[i], nullptr, nullptr) != 0)
                    return ax_Fail(acName, 22, "ax_GetMeshPoint");
                for (int k = 0; k < 3; ++k)
                    P[i][k] -= adRef[k];
            }
            const double c[3] = {P[0][1] * P[1][2] - P[0][2] * P[1][1], P[0][2] * P[1][0] - P[0][0] * P[1][2],
                                 P[0][0] * P[1][1] - P[0][1] * P[1][0]};
            // A sixth of the triple product, positive when the triangle winds counter-clockwise
            // seen from the side away from the reference point. (1, 0, 0), (0, 1, 0), (0, 0, 1)
            // give c = (0, 0, 1) and v = 1/6.
            const double v = (c[0] * P[2][0] + c[1] * P[2][1] + c[2] * P[2][2]) / 6.0;
            double S[3];
            for (int k = 0; k < 3; ++k) {
                S[k] = P[0][k] + P[1][k] + P[2][k];
                // The centroid is the mean of four corners, and the fourth is the origin, so S / 4
                // is enough.
                adWeighted[k] += v * S[k] / 4.0;
            }
            const double kv = v / 20.0;
            // Exact integral of the product of coordinates a and b over the tetrahedron. For the
            // one with v = 1/6 above, xx is (1 + 1) / 120 = 1/60 and xy is (0 + 1) / 120.
            auto moment = [&](int a, int b) {
                return kv * (P[0][a] * P[0][b] + P[1][a] * P[1][b] + P[2][a] * P[2][b] + S[a] * S[b]);
            };
            adInt[0] += moment(0, 0);
            adInt[1] += moment(1, 1);
            adInt[2] += moment(2, 2);
            adInt[3] += moment(0, 1);
            adInt[4] += moment(1, 2);
            adInt[5] += moment(0, 2);
            dVol += v;
        }
        *pdVolume = dVol;
        // The volume's sign cancels in the division, so reversed winding gives the same centroid.
        // Adding adRef returns it to model coordinates.
        if (adCentroid != nullptr && std::fabs(dVol) > adTol[1])
            for (int k = 0; k < 3; ++k)
                adCentroid[k] = adWeighted[k] / dVol + adRef[k];
        if (adMoments != nullptr) {
            // Written even when the volume was too small for a centroid. The mixed products keep
            // their plus sign, unlike the off-diagonal terms of an inertia tensor.
            adMoments[0] = adInt[1] + adInt[2];
            adMoments[1] = adInt[0] + adInt[2];
            adMoments[2] = adInt[0] + adInt[1];
            adMoments[3] = adInt[3];
            adMoments[4] = adInt[4];
            adMoments[5] = adInt[5];
        }
        return 0;
    });
}

int gm_CalcVolumeAndGravityPointFromMeshAndPoint(const AX_MESH* pzMesh, const double adRef[3], double* pdVolume,
                                                 double* adCentroid)
{
    return gm_CalcMassPropertiesFromMeshAndPoint(pzMesh, adRef, pdVolume, adCentroid, nullptr);
}

int gm_CalcVolumeFromMeshAndPoint(const AX_MESH* pzMesh, const double adRef[3], double* pdVolume)
{
    return gm_CalcMassPropertiesFromMeshAndPoint(pzMesh, adRef, pdVolume, nullptr, nullptr);
}
