// Flat factory faces judged against half the width from their edges: a
// square of side 10 holds a disc of diameter 2 at its centre; bands 0.5
// wide, along an axis or along the diagonal of their UV box, hold none.
#include "vuq_topology/face_shell_check/ax_IsSliverFaceNarrowEverywhere.h"

#include "vuq_topology/face_shell_check/LoopTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class SliverPartTest : public looptest::LoopFixture {};

TEST_F(SliverPartTest, FacesWithAndWithoutRoomForTheWidth)
{
    const struct {
        const char* acName;
        std::vector<geotest::Point3> vCorner;
        double dWidth;
        int bSliver;
    } aCase[] = {
        {"square of side 10", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 2.0, 0},
        {"square of side 1.9", {{0, 0, 0}, {1.9, 0, 0}, {1.9, 1.9, 0}, {0, 1.9, 0}}, 2.0, 1},
        {"band 0.5 wide along x", {{0, 0, 0}, {10, 0, 0}, {10, 0.5, 0}, {0, 0.5, 0}}, 2.0, 1},
        {"band 0.5 wide against a width of 0.4", {{0, 0, 0}, {10, 0, 0}, {10, 0.5, 0}, {0, 0.5, 0}}, 0.4, 0},
        // Fewer than one grid point in ten lands on it: lines across it decide.
        {"band along the diagonal",
         {{0, 0, 0}, {0.5, 0, 0}, {10, 9.5, 0}, {10, 10, 0}, {9.5, 10, 0}, {0, 0.5, 0}},
         2.0,
         1},
        {"diagonal band with a wide end",
         {{0, 0, 0}, {0.5, 0, 0}, {8, 7.5, 0}, {10, 7.5, 0}, {10, 10, 0}, {7.5, 10, 0}, {7.5, 8, 0}, {0, 0.5, 0}},
         2.0,
         0},
    };
    for (const auto& c : aCase) {
        AX_ELEMENT* pFace = PolygonFace(c.vCorner, 10.0);
        int bSliver = -1;
        ASSERT_EQ(0, ax_IsSliverFaceNarrowEverywhere(c.dWidth, pFace, &bSliver)) << c.acName;
        EXPECT_EQ(c.bSliver, bSliver) << c.acName;
    }
}

TEST_F(SliverPartTest, Refusals)
{
    AX_ELEMENT* pFace = PolygonFace({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 10.0);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_IsSliverFaceNarrowEverywhere(2.0, pFace, nullptr));
    int bSliver = -1;
    EXPECT_EQ(1, ax_IsSliverFaceNarrowEverywhere(2.0, nullptr, &bSliver));
    EXPECT_EQ(0, bSliver);
}

} // namespace
