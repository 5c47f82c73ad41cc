// Poles of surfaces from their pole flags: none on a plane, a collapsed
// boundary computed when the flags are not known yet, and the v poles
// when both directions claim one.
#include "vuq_element/factory/ax_GetTSurDegenInfo.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 3 x 2 net over u whose u-start row (i = 0) is collapsed onto the
// apex (0, 0, 0): a triangle-like patch with a pole on side 1.
geotest::SurfacePtr Fan()
{
    std::vector<double> v = {0, 0, 0, 1, 0, 0, 0, 1,  // i = 0: j = 0, 1
                             1, 0, 0, 1, 1, 1, 0, 1,  // i = 1
                             2, 0, 0, 1, 2, 2, 0, 1}; // i = 2
    const double adU[5] = {0, 0, 0.5, 1, 1};
    const double adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 3, 2, v.data(), adU, adV, &pz));
    geotest::SetFlags(pz, 0);
    return geotest::SurfacePtr(pz);
}

class SurfacePoleTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    double m_adTol[3] = {};
};

TEST_F(SurfacePoleTest, PlaneHasNone)
{
    geotest::SurfacePtr p = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    AX_DEGEN_INFO z{};
    z.iCallerValue = 42;
    z.nPole = 7;
    ASSERT_EQ(0, ax_GetNbfDegenInfo(m_adTol, p.get(), &z));
    EXPECT_EQ(0, z.nPole);
    EXPECT_EQ(p.get(), z.pzSurface);
    EXPECT_EQ(42, z.iCallerValue);
}

TEST_F(SurfacePoleTest, UnknownFlagsAreComputedAndNotStored)
{
    geotest::SurfacePtr p = Fan();
    p->upolflg = p->vpolflg = -1;
    AX_DEGEN_INFO z{};
    ASSERT_EQ(0, ax_GetNbfDegenInfo(m_adTol, p.get(), &z));
    ASSERT_EQ(1, z.nPole);
    EXPECT_EQ(1, z.aiSide[0]);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(0.0, z.adPole[0][k]);
    EXPECT_EQ(-1, p->upolflg);
    EXPECT_EQ(-1, p->vpolflg);
}

TEST_F(SurfacePoleTest, PolesFromTheFlags)
{
    geotest::SurfacePtr p = Fan();
    struct Case {
        int iU, iV;
        std::vector<int> viSide;
        std::vector<std::array<double, 3>> vPole;
    };
    // Control points: (0, 0) and (0, 1) are the apex, (2, 0) = (2, 0, 0).
    const Case acCase[] = {
        {1, 0, {1}, {{0, 0, 0}}},
        {3, 0, {1, 2}, {{0, 0, 0}, {2, 0, 0}}},
        {0, 2, {4}, {{0, 0, 0}}},
        {0, 3, {3, 4}, {{0, 0, 0}, {0, 0, 0}}},
        {3, 2, {4}, {{0, 0, 0}}}, // both claimed: the v side is reported
        {5, 0, {}, {}},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(testing::Message() << c.iU << " " << c.iV);
        QrvErrorLogScope log;
        AX_DEGEN_INFO z{};
        ASSERT_EQ(0, ax_GetPoleCoordinates(p.get(), c.iU, c.iV, &z));
        ASSERT_EQ(static_cast<int>(c.viSide.size()), z.nPole);
        for (int k = 0; k < z.nPole; ++k) {
            EXPECT_EQ(c.viSide[k], z.aiSide[k]);
            for (int d = 0; d < 3; ++d)
                EXPECT_EQ(c.vPole[k][d], z.adPole[k][d]);
        }
        EXPECT_EQ(c.iU != 0 && c.iV != 0, log.Has("ax_GetPoleCoordinates", "Surface is degenerated in both direction!?"));
    }
    EXPECT_EQ(1, ax_GetPoleCoordinates(p.get(), 1, 0, nullptr));
}

} // namespace
