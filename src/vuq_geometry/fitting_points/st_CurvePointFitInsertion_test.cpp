// Insertion parameters from runs of large gaps, and the insertion into a
// copy of the surface.
#include "vuq_geometry/fitting_points/st_CurvePointFitInsertion.h"

#include "vuq_geometry/fitting_points/CurvePointFitTestSupport.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/fitting/FittingTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace KgmCurvePointFit;

class CurvePointFitInsertion : public fittest::FittingModelFixture {
protected:
    double m_adFit[3] = {1e-4, 1e-8, 0.01};
};

TEST_F(CurvePointFitInsertion, RunsGiveMidpointsAndJumpsSplitThem)
{
    geotest::SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    struct Case {
        const char* name;
        std::vector<double> vUv;
        std::vector<double> vGap;
        std::vector<double> vU, vV;
    };
    const Case aCase[] = {
        // Two entries above: the midpoint of both.
        {"run of two", {0.1, 0.1, 0.3, 0.2, 0.5, 0.3}, {1, 1, 0}, {0.2}, {0.15}},
        // A jump of more than 0.4 in u makes two single runs; each looks to
        // the neighbour farther in each direction.
        {"jump", {0.1, 0.1, 0.9, 0.1, 0.95, 0.1}, {1, 1, 0}, {0.5, 0.5}, {}},
        // Nothing above the threshold.
        {"none", {0.1, 0.1, 0.3, 0.2}, {0, 0}, {}, {}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        cpfittest::Table t(c.vUv, c.vGap);
        std::vector<double> vU, vV;
        ASSERT_EQ(0, st_CreateInsertParam(m_adFit, 0.5, pPlane.get(), &t.z, 0, {3, 0}, &vU, &vV, 2));
        ASSERT_EQ(c.vU.size(), vU.size());
        ASSERT_EQ(c.vV.size(), vV.size());
        for (size_t k = 0; k < vU.size(); ++k)
            EXPECT_DOUBLE_EQ(c.vU[k], vU[k]);
        for (size_t k = 0; k < vV.size(); ++k)
            EXPECT_DOUBLE_EQ(c.vV[k], vV[k]);
    }
    // More than 14 runs: isolated large gaps insert nothing.
    std::vector<double> vUv, vGap;
    for (int k = 0; k < 40; ++k) {
        vUv.insert(vUv.end(), {0.02 * k, 0.3});
        vGap.push_back(k % 2 == 0 ? 1.0 : 0.0);
    }
    cpfittest::Table t(vUv, vGap);
    std::vector<double> vU, vV;
    ASSERT_EQ(0, st_CreateInsertParam(m_adFit, 0.5, pPlane.get(), &t.z, 0, {40, 0}, &vU, &vV, 2));
    EXPECT_TRUE(vU.empty());
    EXPECT_TRUE(vV.empty());
    // Nothing to insert: no surface, the flag stays.
    NF_SURFACE* pzNew = nullptr;
    int bNothing = 0;
    EXPECT_EQ(0, st_CheckDistances(m_adFit, 0.01, pPlane.get(), &t.z, 0, {40, 0}, &pzNew, &bNothing, 2));
    EXPECT_EQ(nullptr, pzNew);
    EXPECT_EQ(1, bNothing);
    cpfittest::Table zEmpty({}, {});
    EXPECT_EQ(1, st_CheckDistances(m_adFit, 0.01, pPlane.get(), &zEmpty.z, 0, {0, 0}, &pzNew, &bNothing, 2));
}

TEST_F(CurvePointFitInsertion, CheckDistancesInsertsIntoACopy)
{
    geotest::SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    cpfittest::Table t({0.1, 0.1, 0.3, 0.2, 0.5, 0.3}, {1, 1, 0});
    NF_SURFACE* pzNew = nullptr;
    int bNothing = 1;
    ASSERT_EQ(0, st_CheckDistances(m_adFit, 0.01, pPlane.get(), &t.z, 0, {3, 0}, &pzNew, &bNothing, 2));
    geotest::SurfacePtr pNew(pzNew);
    ASSERT_NE(nullptr, pzNew);
    EXPECT_EQ(0, bNothing);
    // The given surface is untouched; the copy has order 4 and more
    // control points in both directions.
    EXPECT_EQ(2, pPlane->uord);
    EXPECT_EQ(2, pPlane->ucpnt);
    EXPECT_EQ(4, pzNew->uord);
    EXPECT_EQ(4, pzNew->vord);
    EXPECT_GT(pzNew->ucpnt, 4);
    EXPECT_GT(pzNew->vcpnt, 4);
}

} // namespace
