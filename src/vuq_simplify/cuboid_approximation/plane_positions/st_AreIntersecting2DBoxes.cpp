/*
 * Tests two 2D boxes for overlap or near contact by comparing, per direction, the extent of their
 * union with the sum of their extents.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_AreIntersecting2DBoxes.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

bool st_AreIntersecting2DBoxes(const ST_2D_BOX& zA, const ST_2D_BOX& zB, double dGap)
{
    return KxuLogReturn("st_AreIntersecting2DBoxes", false, "src/vuq_simplify/sp_ApproximateBodyIntoCuboids",
                        __LINE__, [&] {
                            for (int k = 0; k < 2; ++k) {
                                const double dUnion = std::max({zA[k + 2], zB[k], zB[k + 2]}) -
                                                      std::min({zA[k], zB[k], zB[k + 2]});
                                // For [0, 2] and [3, 4] the union is 4 and the extents sum to 3: a
                                // gap of 1 passes, 0.5 fails.
                                if (dUnion > (zA[k + 2] - zA[k]) + (zB[k + 2] - zB[k]) + dGap)
                                    return false;
                            }
                            return true;
                        });
}
