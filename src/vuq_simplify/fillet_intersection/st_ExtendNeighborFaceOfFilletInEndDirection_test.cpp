// The end extension and the side-pair extension distance on the box with
// one rounded edge: the fillet's sides are parallel lines f sqrt 2 apart,
// and its ends meet plane faces, which leave every surface as it was.
#include "vuq_simplify/fillet_intersection/st_ExtendNeighborFaceOfFilletInEndDirection.h"

#include "vuq_simplify/fillet_intersection/FilletSideTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using fside::F;

class FilletEndExtensionTest : public fside::FilletSideFixture {
protected:
    // Every face's surface pointer and parameter range.
    std::vector<std::array<double, 4>> Ranges() const
    {
        std::vector<std::array<double, 4>> v;
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE)) {
            NF_SURFACE* pz = nullptr;
            EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
            std::array<double, 4> a{};
            EXPECT_EQ(0, gm_GetSurfParamRange(pz, &a[0], &a[1], &a[2], &a[3]));
            v.push_back(a);
        }
        return v;
    }
};

TEST_F(FilletEndExtensionTest, ParallelSidesGiveOneAndAHalfTimesTheirDistance)
{
    const double dWant = 1.5 * F * std::sqrt(2.0);
    for (int s = 0; s < 2; ++s) {
        double d = -1.0;
        ASSERT_EQ(0, st_DeterminExtensionLengthFromDistanceOfFirstCurves(m_adTol, m_apzSide[s], m_apzSide[1 - s], &d));
        EXPECT_NEAR(dWant, d, 1e-6) << s;
    }
    // One curve against itself: no gap.
    double d = -1.0;
    ASSERT_EQ(0, st_DeterminExtensionLengthFromDistanceOfFirstCurves(m_adTol, m_apzSide[0], m_apzSide[0], &d));
    EXPECT_NEAR(0.0, d, 1e-9);
    EXPECT_EQ(99, st_DeterminExtensionLengthFromDistanceOfFirstCurves(m_adTol, m_apzSide[0], m_apzSide[1], nullptr));
    EXPECT_EQ(99, st_DeterminExtensionLengthFromDistanceOfFirstCurves(m_adTol, m_apzSide[0], nullptr, &d));
}

// Neither end of the only fillet meets another fillet: nothing to extend.
TEST_F(FilletEndExtensionTest, EndMeetingAPlaneLeavesEverySurface)
{
    const auto vBefore = Ranges();
    for (int s = 0; s < 2; ++s)
        for (int bEnd = 0; bEnd < 2; ++bEnd)
            EXPECT_EQ(0, st_ExtendNeighborFaceOfFilletInEndDirection(m_adTol, bEnd, m_apzSide[s])) << s << bEnd;
    EXPECT_EQ(vBefore, Ranges());
    EXPECT_EQ(99, st_ExtendNeighborFaceOfFilletInEndDirection(m_adTol, 1, nullptr));
}

} // namespace
