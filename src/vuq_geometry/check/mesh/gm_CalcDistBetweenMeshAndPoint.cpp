/*
 * Finds the mesh point nearest to a given point by measuring triangle after triangle and keeping
 * the best foot, uv and distance. All vertices are loaded first; each triangle is then rejected by
 * its box where possible, has its uv adjusted at poles and goes to
 * gm_CalcDistBetweenTriangleAndPoint. The cut distance shrinks with each better hit, so the box
 * test rejects more as the search goes on. The overloads only fill in values that switch off the
 * limits or the poles.
 */
#include "vuq_geometry/check/mesh/gm_CalcDistBetweenMeshAndPoint.h"

#include "vuq_geometry/check/gm_CalcDistBetweenTriangleAndPoint.h"
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// At a pole the parameter along it is meaningless: the vertex on the pole
// takes the mean of the other two. 0, or 20, 30, 40, 50 when two vertices
// lie on the same pole (the adjustment stops there).
int st_AdjustPoleUvs(double z, const int aiPoleFlags[2], const double adUvRange[4], double adUvs[6])
{
    // Cases: u start, u end (set v), v start, v end (set u).
    const struct {
        // iFlagDir picks the pole flag and iMask the value that marks this end; iTest is the uv
        // component compared with dAt, and iSet the one replaced.
        int iFlagDir, iMask, iTest, iSet;
        double dAt;
    } aCase[4] = {{0, 1, 0, 1, adUvRange[0]}, {0, 2, 0, 1, adUvRange[1]}, {1, 1, 1, 0, adUvRange[2]},
                  {1, 2, 1, 0, adUvRange[3]}};
    for (int c = 0; c < 4; ++c) {
        const int f = aiPoleFlags[aCase[c].iFlagDir];
        // Flag 3 marks both ends and so matches either mask; a value such as -1 matches none and
        // skips the case.
        if (f != aCase[c].iMask && f != 3)
            continue;
        int iOn = -1, nOn = 0;
        for (int i = 0; i < 3; ++i)
            if (std::fabs(adUvs[2 * i + aCase[c].iTest] - aCase[c].dAt) < z) {
                iOn = i;
                ++nOn;
            }
        // With two vertices on the pole no mean of two regular vertices exists. The code tells the
        // case: 20 for u start up to 50 for v end. Changes made by earlier cases stay in adUvs.
        if (nOn >= 2)
            return 20 + 10 * c;
        if (nOn == 1) {
            // With a pole at v = 0 and vertices (0,0), (0.2,0.5), (0.4,0.5), the first vertex gets
            // u = 0.3. Its old u would pull the interpolated u towards an arbitrary value.
            const int a = (iOn + 1) % 3, b = (iOn + 2) % 3;
            adUvs[2 * iOn + aCase[c].iSet] = 0.5 * (adUvs[2 * a + aCase[c].iSet] + adUvs[2 * b + aCase[c].iSet]);
        }
    }
    return 0;
}

} // namespace

int gm_CheckDistBetweenMeshAndPoint(const double adSearch[2], const AX_MESH* pzMesh, const int aiPoleFlags[2],
                                    const double adUvRange[4], const double adPoint[3], double adFoot[3],
                                    double adUv[2], double* pdDistance, int aiFlags[2])
{
    const char* const acName = "gm_CheckDistBetweenMeshAndPoint";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pdDistance == nullptr || adFoot == nullptr || adUv == nullptr || adPoint == nullptr ||
            adSearch == nullptr || aiPoleFlags == nullptr || adUvRange == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pdDistance = 0.0;
        if (aiFlags != nullptr)
            aiFlags[0] = aiFlags[1] = 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        int nPoint = 0, nPoly = 0;
        if (const int iRc = ax_GetMeshNumPnt(pzMesh, &nPoint)) {
            ax_Fail(acName, iRc, "ax_GetMeshNumPnt");
            return 11;
        }
        if (const int iRc = ax_GetMeshNumPoly(pzMesh, &nPoly)) {
            ax_Fail(acName, iRc, "ax_GetMeshNumPoly");
            return 12;
        }
        // Triangles share vertices, so each point is read once here and later copied by index.
        std::vector<double> vXyz(3 * static_cast<size_t>(std::max(nPoint, 0)));
        std::vector<double> vUv(2 * static_cast<size_t>(std::max(nPoint, 0)), 0.0);
        for (int i = 0; i < nPoint; ++i) {
            double adN[3];
            if (const int iRc = ax_GetMeshPoint(pzMesh, i, &vXyz[3 * i], adN, &vUv[2 * i])) {
                ax_Fail(acName, iRc, "ax_GetMeshPoint");
                return 22;
            }
        }
        *pdDistance = -1.0;
        // c is the distance beyond which a triangle no longer matters. Without a cutoff there is
        // none until the first triangle has been measured.
        bool bCut = adSearch[1] > 0.0;
        double c = bCut ? adSearch[1] : 0.0;
        bool bAccepted = false;
        for (int t = 0; t < nPoly; ++t) {
            int aiTri[3];
            if (const int iRc = ax_GetMeshPolygon(pzMesh, t, aiTri)) {
                ax_Fail(acName, iRc, "ax_GetMeshPolygon");
                return 21;
            }
            double adTri[9], adUvs[6];
            for (int k = 0; k < 3; ++k) {
                // The indices address the local arrays directly, so one outside 0 .. nPoint - 1
                // must stop here; it is reported like a failed point read.
                if (aiTri[k] < 0 || aiTri[k] >= nPoint) {
                    ax_Fail(acName, 2, "ax_GetMeshPoint");
                    return 22;
                }
                std::copy(&vXyz[3 * aiTri[k]], &vXyz[3 * aiTri[k]] + 3, adTri + 3 * k);
                std::copy(&vUv[2 * aiTri[k]], &vUv[2 * aiTri[k]] + 2, adUvs + 2 * k);
            }
            if (bCut) {
                bool bOutside = false;
                for (int a = 0; a < 3 && !bOutside; ++a) {
                    // A point more than c outside the triangle's extent on one axis is farther
                    // than c from the whole triangle. With x from 2 to 5 and c = 1, a point at x =
                    // 0 lies below lo = 1 and the triangle is skipped.
                    const double lo = std::min({adTri[a], adTri[3 + a], adTri[6 + a]}) - c;
                    const double hi = std::max({adTri[a], adTri[3 + a], adTri[6 + a]}) + c;
                    bOutside = adPoint[a] < lo || adPoint[a] > hi;
                }
                if (bOutside)
                    continue;
            }
            // The result is not tested: a triangle with two vertices on a pole is still measured,
            // with the uv values as they stand. The distance does not depend on this step's
            // success.
            st_AdjustPoleUvs(adTol[1], aiPoleFlags, adUvRange, adUvs);
            double d = 0.0, adF[3], adW[2];
            if (gm_CalcDistBetweenTriangleAndPoint(adTol, adTri, adUvs, adPoint, adF, adW, &d) != 0)
                return ax_Fail(acName, 23, "gm_CalcDistBetweenTriangleAndPoint");
            // Without a cutoff the first triangle's distance becomes the cut, which turns the box
            // test on for the rest.
            if (!bCut) {
                bCut = true;
                c = d;
            }
            if (d > c)
                continue;
            // The first triangle within the cut is taken even at exactly the cutoff distance;
            // after that only a strictly smaller distance replaces it, so the earliest of equal
            // triangles wins.
            if (!bAccepted || d < *pdDistance) {
                bAccepted = true;
                *pdDistance = d;
                std::copy(adF, adF + 3, adFoot);
                std::copy(adW, adW + 2, adUv);
                c = d;
            }
            // This ends at the first distance below the stop value, not at the smallest one: with
            // a stop of 0.1, a hit at 0.05 hides a later triangle at 0.01.
            if (adSearch[0] > 0.0 && *pdDistance < adSearch[0]) {
                if (aiFlags != nullptr)
                    aiFlags[0] = 1;
                break;
            }
        }
        // A mesh without polygons also ends here, with distance -1 and return code 0, so callers
        // must look at the distance or the flag.
        if (!bAccepted && aiFlags != nullptr)
            aiFlags[1] = 1;
        return 0;
    });
}

int gm_CalcDistBetweenMeshAndPoint(const double adSearch[2], const AX_MESH* pzMesh, const double adPoint[3],
                                   double adFoot[3], double adUv[2], double* pdDistance, int aiFlags[2])
{
    // -1 matches no pole mask, so the range below is never compared with a uv value.
    const int aiPole[2] = {-1, -1};
    const double adRange[4] = {0, 1, 0, 1};
    return gm_CheckDistBetweenMeshAndPoint(adSearch, pzMesh, aiPole, adRange, adPoint, adFoot, adUv, pdDistance,
                                           aiFlags);
}

int gm_CalcDistBetweenMeshAndPoint(const AX_MESH* pzMesh, const int aiPoleFlags[2], const double adUvRange[4],
                                   const double adPoint[3], double adFoot[3], double adUv[2], double* pdDistance)
{
    const double adSearch[2] = {-1, -1};
    return gm_CheckDistBetweenMeshAndPoint(adSearch, pzMesh, aiPoleFlags, adUvRange, adPoint, adFoot, adUv,
                                           pdDistance, nullptr);
}

int gm_CalcDistBetweenMeshAndPoint(const AX_MESH* pzMesh, const double adPoint[3], double adFoot[3], double adUv[2],
                                   double* pdDistance)
{
    const int aiPole[2] = {-1, -1};
    const double adRange[4] = {0, 1, 0, 1};
    return gm_CalcDistBetweenMeshAndPoint(pzMesh, aiPole, adRange, adPoint, adFoot, adUv, pdDistance);
}
