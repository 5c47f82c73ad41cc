// Triangulation of the fitting targets in the parameter plane and the
// mid-edge constraint points built on it.
#include "vuq_geometry/fitting_points/st_CurvePointFitTriangle.h"

#include "vuq_geometry/fitting_points/CurvePointFitTestSupport.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/fitting/FittingTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using namespace KgmCurvePointFit;

class CurvePointFitTriangle : public cpfittest::PlaneFitFixture {
protected:
    // Points at (u, v) on the plane with targets raised by the heights.
    void Triangulate(const std::vector<double>& vUv, const std::vector<double>& vH, st_MultiTriangle* pz)
    {
        std::vector<double> vOn, vT, vUv3;
        for (size_t k = 0; k < vH.size(); ++k) {
            vOn.insert(vOn.end(), {vUv[2 * k], vUv[2 * k + 1], 0.0});
            vT.insert(vT.end(), {vUv[2 * k], vUv[2 * k + 1], vH[k]});
            vUv3.insert(vUv3.end(), {vUv[2 * k], vUv[2 * k + 1], 0.0});
        }
        ASSERT_EQ(0, st_CreateMultiTriangle(m_adFit, m_pPlane.get(), 0, nullptr, nullptr,
                                            static_cast<int32_t>(vH.size()), vOn.data(), vT.data(), vUv3.data(),
                                            pz));
    }
};

TEST_F(CurvePointFitTriangle, TargetsTriangulatedInsideTheSuperTriangleOnly)
{
    // A square, its centre, and a point beyond u + v = 2.
    st_MultiTriangle z;
    Triangulate({0, 0, 1, 0, 1, 1, 0, 1, 0.5, 0.5, 1.5, 1.5}, {0, 0, 0, 0, 0, 0}, &z);
    EXPECT_EQ(3 * 9u, z.vParam.size());  // six vertices and the super triangle
    EXPECT_EQ(4u * 3u, z.vTri.size());
    std::set<int32_t> sUsed(z.vTri.begin(), z.vTri.end());
    EXPECT_EQ(0u, sUsed.count(5));
    for (size_t t = 0; t < z.vTri.size(); t += 3) {
        const double* a = &z.vParam[3 * z.vTri[t]];
        const double* b = &z.vParam[3 * z.vTri[t + 1]];
        const double* c = &z.vParam[3 * z.vTri[t + 2]];
        EXPECT_GT((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]), 0.0) << "counter-clockwise";
    }
    // Equal deviations everywhere: no mid-edge point.
    st_AutoCurveGap zM;
    CreateGapTable(z, m_pPlane.get(), zM.Get());
    EXPECT_EQ(0, zM.Get()->count);
}

TEST_F(CurvePointFitTriangle, MidEdgePointsInterpolateTheDeviationsShortestFirst)
{
    // Three targets in a line with rising deviation, and one off the line.
    st_MultiTriangle z;
    Triangulate({0.1, 0.5, 0.3, 0.5, 0.7, 0.5, 0.3, 0.9}, {0.0, 0.1, 0.3, 0.1}, &z);
    st_AutoCurveGap zM;
    CreateGapTable(z, m_pPlane.get(), zM.Get());
    const GR_GAP_TABLE& m = *zM.Get();
    ASSERT_GT(m.count, 0);
    bool bShort = false, bLong = false;
    for (int32_t k = 0; k < m.count; ++k) {
        const double u = m.uvs[2 * k], v = m.uvs[2 * k + 1];
        // Target = foot point + mean deviation; gap = its length.
        EXPECT_NEAR(u, gm_GapSurfacePoints(&m)[3 * k], 1e-12);
        EXPECT_NEAR(v, gm_GapSurfacePoints(&m)[3 * k + 1], 1e-12);
        EXPECT_NEAR(gm_GapValues(&m)[k], gm_GapCurvePoints(&m)[3 * k + 2], 1e-12);
        bShort = bShort || (std::fabs(u - 0.2) < 1e-12 && std::fabs(v - 0.5) < 1e-12);
        bLong = bLong || (std::fabs(u - 0.5) < 1e-12 && std::fabs(v - 0.5) < 1e-12);
    }
    // From the middle target both neighbours along the line: the edge to
    // the right (0.4 long) leaves it opposite to the one to the left (0.2),
    // so both are taken; the gap of the left one is the mean 0.05.
    EXPECT_TRUE(bShort);
    EXPECT_TRUE(bLong);
    // Merging: a point in a Greville cell that already holds a fitting
    // entry is left out; the plane's single cell is taken by T.
    cpfittest::Table t({0.5, 0.1}, {0.2});
    st_AutoCurveGap zOut;
    ASSERT_EQ(0, st_AddConstraintPnt(m_adFit, m_pPlane.get(), 0.3, &t.z, &m, zOut.Get()));
    EXPECT_EQ(1, zOut.Get()->count);
    cpfittest::Table zEmpty({}, {});
    ASSERT_EQ(0, st_AddConstraintPnt(m_adFit, m_pPlane.get(), 0.3, &zEmpty.z, &m, zOut.Get()));
    EXPECT_EQ(1, zOut.Get()->count);  // one free cell, the first point only
    EXPECT_EQ(99, st_AddConstraintPnt(m_adFit, m_pPlane.get(), 0.3, &t.z, &m, nullptr));
}

} // namespace
