// Gap tables built by hand for the tests of the curve-and-point fitting.
#ifndef CURVE_POINT_FIT_TEST_SUPPORT_H
#define CURVE_POINT_FIT_TEST_SUPPORT_H

#include "vuq_geometry/fitting_points/gm_CopyGapTable.h"
#include "vuq_geometry/interface/fitting/st_FittingArrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace cpfittest {

// Entries at (u, v) with the given gaps; foot point (u, v, 0), target
// (u, v, gap). Freed on destruction.
struct Table {
    GR_GAP_TABLE z{};
    Table(const std::vector<double>& vUv, const std::vector<double>& vGap)
    {
        gm_InitializeGapTable(&z);
        const size_t n = vGap.size();
        double *p3 = nullptr, *p5 = nullptr, *p6 = nullptr, *pUv = nullptr;
        EXPECT_TRUE(st_Alloc(3 * n, &p3) && st_Alloc(3 * n, &p5) && st_Alloc(n, &p6) && st_Alloc(2 * n, &pUv));
        for (size_t k = 0; k < n; ++k) {
            pUv[2 * k] = p5[3 * k] = p3[3 * k] = vUv[2 * k];
            pUv[2 * k + 1] = p5[3 * k + 1] = p3[3 * k + 1] = vUv[2 * k + 1];
            p3[3 * k + 2] = p6[k] = vGap[k];
            z.largestGap = std::max(z.largestGap, vGap[k]);
        }
        z.slot3 = p3;
        z.slot5 = p5;
        z.slot6 = p6;
        z.uvs = pUv;
        z.count = static_cast<int32_t>(n);
    }
    ~Table() { gm_DiscardGapTable(&z); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
};

} // namespace cpfittest

#endif
