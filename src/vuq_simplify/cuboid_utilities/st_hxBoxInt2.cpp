/*
 * Intersects the boxes axis by axis, then tests the overlap's two extents against the margin; the
 * overlap is written even when the answer is -1.
 */
#include "vuq_simplify/cuboid_utilities/st_hxBoxInt2.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"

#include <algorithm>

int st_hxBoxInt2(double dMargin, const double aadBox0[4], const double aadBox1[4], double aadBoxInt[4])
{
    return KXU_GUARD_RC("st_hxBoxInt2", 99, [&] {
        AX_CHECK(aadBox0 && aadBox1 && aadBoxInt);
        for (int k = 0; k < 2; ++k) {
            aadBoxInt[k] = std::max(aadBox0[k], aadBox1[k]);
            aadBoxInt[2 + k] = std::min(aadBox0[2 + k], aadBox1[2 + k]);
        }
        // Boxes that lie apart give a negative extent: u ranges 0 to 2 and 3 to 5 overlap as 3 to
        // 2, extent -1, which fails a margin of 0.
        const bool bWide = aadBoxInt[2] - aadBoxInt[0] >= dMargin && aadBoxInt[3] - aadBoxInt[1] >= dMargin;
        return bWide ? 0 : -1;
    });
}
