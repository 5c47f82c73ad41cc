/*
 * Reduces the knot multiplicities of each direction to one number, u first and then v, from the
 * order and the array that gm_GetNbfKnots2 allocates.
 */
#include "vuq_geometry/interface/query/surface/gm_GetNbfContinuity.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>

namespace {

struct IntHolder {
    int* p = nullptr;
    ~IntHolder() { ax_free(reinterpret_cast<void**>(&p)); }
};

} // namespace

int gm_GetNbfContinuity(const double adTol[3], const NF_SURFACE* pzSurface, int aiContinuity[2])
{
    const char* const acName = "gm_GetNbfContinuity";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || pzSurface == nullptr || aiContinuity == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        for (int iDir = 0; iDir < 2; ++iDir) {
            int k = 0;
            if (ac_GetNbfOrder(pzSurface, iDir, &k) != 0)
                return ax_Fail(acName, 11, "ac_GetNbfOrder");
            int n = 0;
            // Declared inside the loop so that the multiplicities of u are freed before those of v
            // are fetched, also on a failing return.
            IntHolder zMult;
            if (gm_GetNbfKnots2(adTol[1], pzSurface, iDir, &n, nullptr, &zMult.p) != 0)
                return ax_Fail(acName, 12, "gm_GetNbfKnots2");
            int iMin = -1;
            // The end knots are left out. Order 4 with inner multiplicities 1 and 3 gives 2, then
            // min(2, 0) = 0; an inner multiplicity equal to the order also gives -1.
            for (int i = 1; i + 1 < n; ++i)
                iMin = i == 1 ? k - zMult.p[i] - 1 : std::min(iMin, k - zMult.p[i] - 1);
            aiContinuity[iDir] = iMin;
        }
        return 0;
    });
}
