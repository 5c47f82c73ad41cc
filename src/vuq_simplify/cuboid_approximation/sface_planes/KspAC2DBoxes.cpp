/*
 * Joins 2D boxes that lie close together: st_Merge2DBox widens a copy of each box, snaps it to the
 * reference box and then unites boxes that meet, with the other two functions as its snap and its
 * test.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/KspAC2DBoxes.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>

bool st_AreIntersecting2DBoxes(const ST_2D_BOX& zA, const ST_2D_BOX& zB, double dTol)
{
    // Same as asking for a gap of at most dTol: [0, 2] and [3, 5] have a union of 5 against 2 + 2,
    // so they meet from dTol = 1 on.
    for (int k = 0; k < 2; ++k) {
        const double dUnion = std::max(zA[k + 2], zB[k + 2]) - std::min(zA[k], zB[k]);
        if (dUnion > (zA[k + 2] - zA[k]) + (zB[k + 2] - zB[k]) + dTol)
            return false;
    }
    return true;
}

void st_Snap2DBoxToRefBox(ST_2D_BOX* pzBox, const ST_2D_BOX& zRefBox, double dTol)
{
    ST_2D_BOX& z = *pzBox;
    // With a reference side at 0 and dTol 0.1, a minimum of 0.05 becomes -0.1; a side exactly dTol
    // away stays.
    for (int k = 0; k < 2; ++k) {
        if (std::fabs(z[k] - zRefBox[k]) < dTol)
            z[k] = zRefBox[k] - dTol;
        if (std::fabs(z[k + 2] - zRefBox[k + 2]) < dTol)
            z[k + 2] = zRefBox[k + 2] + dTol;
    }
}

int st_Merge2DBox(const ST_2D_BOX& zRefBox, const std::vector<ST_2D_BOX>& vBox, double dSnapTol, double dGrowth,
                  std::vector<ST_2D_BOX>* pvOut)
{
    return KXU_GUARD_RC("st_Merge2DBox", 99, [&] {
        std::vector<ST_2D_BOX> vGrown = vBox;
        // The growth counts three times: with dGrowth 1, [0, 2] and [5, 7] become [-1, 3] and [4,
        // 8], whose gap of 1 still passes the test below.
        for (ST_2D_BOX& z : vGrown) {
            z[0] -= dGrowth;
            z[1] -= dGrowth;
            z[2] += dGrowth;
            z[3] += dGrowth;
            st_Snap2DBoxToRefBox(&z, zRefBox, dSnapTol);
        }
        std::vector<char> vUsed(vGrown.size(), 0);
        std::vector<ST_2D_BOX> vResult;
        for (size_t i = 0; i < vGrown.size(); ++i) {
            if (vUsed[i] != 0)
                continue;
            ST_2D_BOX zMerged = vGrown[i];
            // The scan starts at the second box: the first box is never
            // merged into a later one.
            for (size_t j = 1; j < vGrown.size(); ++j) {
                if (j == i || vUsed[j] != 0 || !st_AreIntersecting2DBoxes(zMerged, vGrown[j], dGrowth))
                    continue;
                // Later tests use the enlarged union, so a box may join through one merged before
                // it.
                for (int k = 0; k < 2; ++k) {
                    zMerged[k] = std::min(zMerged[k], vGrown[j][k]);
                    zMerged[k + 2] = std::max(zMerged[k + 2], vGrown[j][k + 2]);
                }
                vUsed[i] = 1;
                vUsed[j] = 1;
            }
            vResult.push_back(zMerged);
        }
        if (pvOut != nullptr)
            *pvOut = std::move(vResult);
        return 0;
    });
}
