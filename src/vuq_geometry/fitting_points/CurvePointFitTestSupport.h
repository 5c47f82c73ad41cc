// Gap tables built by hand and a plane fixture for the tests of the
// curve-and-point fitting.
#ifndef CURVE_POINT_FIT_TEST_SUPPORT_H
#define CURVE_POINT_FIT_TEST_SUPPORT_H

#include "vuq_geometry/fitting_points/gm_CopyGapTable.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/fitting/FittingTestSupport.h"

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
        EXPECT_TRUE(gm_AllocGapTableArrays(n, &z));
        double* const p3 = gm_GapCurvePoints(&z);
        double* const p5 = gm_GapSurfacePoints(&z);
        double* const p6 = gm_GapValues(&z);
        double* const pUv = z.uvs;
        for (size_t k = 0; k < n; ++k) {
            pUv[2 * k] = p5[3 * k] = p3[3 * k] = vUv[2 * k];
            pUv[2 * k + 1] = p5[3 * k + 1] = p3[3 * k + 1] = vUv[2 * k + 1];
            p3[3 * k + 2] = p6[k] = vGap[k];
            z.largestGap = std::max(z.largestGap, vGap[k]);
        }
        z.count = static_cast<int32_t>(n);
    }
    ~Table() { gm_DiscardGapTable(&z); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
};

// The model fixture with fit tolerances from the model's (gap level 0.01)
// and the plane z = 0 parametrised by x and y.
class PlaneFitFixture : public fittest::FittingModelFixture {
protected:
    void SetUp() override
    {
        fittest::FittingModelFixture::SetUp();
        m_adFit[0] = m_adTol[0];
        m_adFit[1] = m_adTol[1];
        m_pPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    }
    double m_adFit[3] = {0, 0, 0.01};
    geotest::SurfacePtr m_pPlane;
};

} // namespace cpfittest

#endif
