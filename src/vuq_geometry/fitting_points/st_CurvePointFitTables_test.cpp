// The combined gap table of a round: curve groups with shared ends measured
// once, point groups sorted, a point group whose parameters do not match.
#include "vuq_geometry/fitting_points/st_CurvePointFitTables.h"

#include "vuq_geometry/fitting_points/CurvePointFitTestSupport.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/fitting/FittingTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace KgmCurvePointFit;

// The same plane is passed as start and as current surface in each call here, so a gap is just the
// offset of the target from the plane.
class CurvePointFitTables : public cpfittest::PlaneFitFixture {
protected:
    // Group counts of one curve measured alone, then after the others.
    GroupState Measure(const std::vector<NW_CURVE*>& vOn, const std::vector<NW_CURVE*>& vCrv, GR_GAP_TABLE* pz)
    {
        // g is returned by value, one count and one flag per group slot, and the cases index it
        // directly by curve number.
        GroupState g;
        const std::vector<double> vNone;
        // A non-fatal check, because a gtest ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(0, st_PrepareAllGapTable(m_adFit, 0.01, static_cast<int>(vOn.size()), vOn.data(), vCrv.data(), 0,
                                           0, nullptr, nullptr, vNone, 0, nullptr, nullptr, vNone, m_pPlane.get(),
                                           m_pPlane.get(), pz, &g, 2));
        return g;
    }
};

TEST_F(CurvePointFitTables, SharedCurveEndsAreMeasuredOnce)
{
    geotest::CurvePtr p0 = geotest::Line({0.1, 0.2, 0.0}, {0.8, 0.2, 0.0});
    geotest::CurvePtr p1 = geotest::Line({0.8, 0.2, 0.0}, {0.8, 0.9, 0.0});
    geotest::CurvePtr t0 = geotest::Line({0.1, 0.2, 0.1}, {0.8, 0.2, 0.1});
    // The target lies 0.1 above the plane at the shared end and 0.3 at the far end, hence the
    // largest gap of 0.3 below.
    geotest::CurvePtr t1 = geotest::Line({0.8, 0.2, 0.1}, {0.8, 0.9, 0.3});
    st_AutoCurveGap zAlone, zBoth;
    const GroupState gAlone = Measure({p1.get()}, {t1.get()}, zAlone.Get());
    const GroupState gBoth = Measure({p0.get(), p1.get()}, {t0.get(), t1.get()}, zBoth.Get());
    // More than the two end samples are required, so that a group is still left once a shared end
    // is dropped.
    ASSERT_GT(gAlone.vCount[0], 2);
    EXPECT_EQ(gAlone.vCount[0] - 1, gBoth.vCount[1]);
    EXPECT_EQ(gBoth.vCount[0] + gBoth.vCount[1], zBoth.Get()->count);
    // Gaps are target minus surface at the entries' (u, v).
    EXPECT_NEAR(0.3, zBoth.Get()->largestGap, 1e-9);
    // The gap of the first curve is 0.1 along its whole length, above the curve tolerance of 0.01.
    EXPECT_EQ(1, gBoth.vFlag[0]);
    // A closed curve (two halves of a loop here) drops its closing end.
    geotest::CurvePtr q0 = geotest::Line({0.2, 0.5, 0.0}, {0.7, 0.5, 0.0});
    // q1 runs back along q0, so both of its ends are already measured and its group is two entries
    // short, not one.
    geotest::CurvePtr q1 = geotest::Line({0.7, 0.5, 0.0}, {0.2, 0.5, 0.0});
    st_AutoCurveGap zLoop, zOne;
    const GroupState gOne = Measure({q0.get()}, {q0.get()}, zOne.Get());
    const GroupState gLoop = Measure({q0.get(), q1.get()}, {q0.get(), q1.get()}, zLoop.Get());
    EXPECT_EQ(gOne.vCount[0] - 2, gLoop.vCount[1]);
}

TEST_F(CurvePointFitTables, PointGroupsSortedAndMismatchedParametersLeftEmpty)
{
    // Neither the u values (0.7, 0.2, 0.4) nor the v values (0.1, 0.6, 0.3) are in order, so both
    // settings of iByU have to move entries.
    const std::vector<double> vOn = {0.7, 0.1, 0, 0.2, 0.6, 0, 0.4, 0.3, 0};
    const std::vector<double> vTarget = {0.7, 0.1, 0.01, 0.2, 0.6, 0.02, 0.4, 0.3, 0.03};
    const std::vector<double> vUv = {0.7, 0.1, 0.2, 0.6, 0.4, 0.3};
    const std::vector<double> vShort = {0.7, 0.1};
    const std::vector<double> vNone;
    for (int iByU = 0; iByU < 2; ++iByU) {
        st_AutoCurveGap z;
        GroupState g;
        ASSERT_EQ(0, st_PrepareAllGapTable(m_adFit, 0.01, 0, nullptr, nullptr, 3, iByU, vOn.data(), vTarget.data(),
                                           vUv, 0, nullptr, nullptr, vNone, m_pPlane.get(), m_pPlane.get(), z.Get(),
                                           &g, 2));
        // Fatal, since the loop below reads uvs up to index 5.
        ASSERT_EQ(3, z.Get()->count);
        EXPECT_EQ(3, g.vCount[0]);
        // The offset 1 - iByU selects u when iByU is 1 (0.2, 0.4, 0.7) and v when it is 0 (0.1,
        // 0.3, 0.6).
        for (int k = 1; k < 3; ++k)
            EXPECT_LE(z.Get()->uvs[2 * (k - 1) + 1 - iByU], z.Get()->uvs[2 * k + 1 - iByU]);
        EXPECT_NEAR(0.03, z.Get()->largestGap, 1e-9);
    }
    st_AutoCurveGap z;
    GroupState g;
    // One (u, v) pair for three points: the group is dropped, yet the call still returns 0.
    ASSERT_EQ(0, st_PrepareAllGapTable(m_adFit, 0.01, 0, nullptr, nullptr, 3, 0, vOn.data(), vTarget.data(), vShort,
                                       0, nullptr, nullptr, vNone, m_pPlane.get(), m_pPlane.get(), z.Get(), &g, 2));
    EXPECT_EQ(0, z.Get()->count);
    // Neither curves nor points.
    EXPECT_EQ(1, st_PrepareAllGapTable(m_adFit, 0.01, 0, nullptr, nullptr, 0, 0, nullptr, nullptr, vNone, 0, nullptr,
                                       nullptr, vNone, m_pPlane.get(), m_pPlane.get(), z.Get(), &g, 2));
}

} // namespace
