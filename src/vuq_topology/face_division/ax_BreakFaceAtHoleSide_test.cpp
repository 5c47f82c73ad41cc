#include "vuq_topology/face_division/ax_BreakFaceAtHoleSide.h"

#include "vuq_topology/face_division/HoleSideTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using holesidetest::P2;

class HoleSideTest : public holesidetest::HoleSideFixture {};

// A's side of the hole runs from x = c back to x = a; its middle sample
// decides the line of constant u that breaks A, unless the hole is not
// flat, is a sliver, or lies too near A's boundary.
TEST_F(HoleSideTest, FaceIsBrokenAcrossTheMiddleOfItsSide)
{
    const double kTilted = 0.5;
    const struct {
        const char* acName;
        Layout z;
        bool bBroken;
        double xBreak;
    } azCase[] = {
        // The triangle over A's straight side: three samples of A on a line.
        {"StraightSideUnderATriangle", {1, 3, false, {0, 0}, {2, 1}, 0}, true, 2.0},
        // The edge of A's side runs against A's loop: the hole loop's first
        // edge is used backward.
        {"ReversedStraightSide", {1, 3, false, {0, 0}, {2, 1}, 0, false, true}, true, 2.0},
        {"NotchBelowAndAbove", {1, 3, true, {2, 1.5}, {2, 1}, 0}, true, 2.0},
        {"OffCentreNotch", {1, 3, true, {1.5, 1.5}, {2, 1}, 0}, true, 1.5},
        // B folded up: its tip leaves A's plane.
        {"HoleNotFlat", {1, 3, true, {2, 1.5}, {2, 1}, kTilted}, false, 0},
        // B's tip 0.019 and 0.021 off A's plane: flat within twice model
        // tolerance 0 (0.02), and not.
        {"TipWithinThePlaneDistance", {1, 3, true, {2, 1.5}, {2, 1}, std::asin(0.019)}, true, 2.0},
        {"TipBeyondThePlaneDistance", {1, 3, true, {2, 1.5}, {2, 1}, std::asin(0.021)}, false, 0},
        // The straight side with a triangle on it is flat however B lies.
        {"StraightSideUnderAFoldedTriangle", {1, 3, false, {0, 0}, {2, 1}, kTilted}, true, 2.0},
        // Both sides within model tolerance 0 of each other.
        {"SliverHole", {1, 3, false, {0, 0}, {2, 0.004}, 0}, false, 0},
        // Without C the outer free edges of A and B close a loop too: the
        // sliver is passed over for it, and A is broken across the middle
        // of its outer run (0, 2) (0, 0) (4, 0) (4, 2).
        {"SliverSkippedForTheOuterLoop", {1, 3, false, {0, 0}, {2, 0.004}, 0, true}, true, 2.0},
        // The middle sample at u = 0.02, within 3 per cent of A's u range.
        {"NearTheBoundary", {0.04, 0.12, true, {0.08, 1.9}, {0.08, 0.1}, 0}, false, 0},
    };
    for (const auto& c : azCase) {
        Build(c.z);
        int bChanged = 7, n = -1;
        AX_ELEMENT** pp = nullptr;
        ASSERT_EQ(0, ax_BreakFaceAtHoleSide(m_pA, &n, &pp, &bChanged)) << c.acName;
        std::vector<AX_ELEMENT*> vFace(pp, pp + (pp != nullptr ? n : 0));
        ax_free(reinterpret_cast<void**>(&pp));
        EXPECT_EQ(c.bBroken ? 1 : 0, bChanged) << c.acName;
        EXPECT_EQ((c.bBroken ? 3 : 2) + (c.z.bNoC ? 0 : 1), BodyFaces()) << c.acName;
        if (!c.bBroken) {
            EXPECT_TRUE(vFace.empty()) << c.acName;
            continue;
        }
        ASSERT_EQ(2u, vFace.size()) << c.acName;
        std::vector<P2> vRange = {XRange(vFace[0]), XRange(vFace[1])};
        std::sort(vRange.begin(), vRange.end());
        EXPECT_NEAR(0.0, vRange[0][0], 1e-9) << c.acName;
        EXPECT_NEAR(c.xBreak, vRange[0][1], 1e-6) << c.acName;
        EXPECT_NEAR(c.xBreak, vRange[1][0], 1e-6) << c.acName;
        EXPECT_NEAR(4.0, vRange[1][1], 1e-9) << c.acName;
    }
    erClear();
}

TEST_F(HoleSideTest, NothingToDoAndRefused)
{
    // Without free edges.
    BuildCube();
    int bChanged = 7, n = -1;
    AX_ELEMENT** pp = nullptr;
    EXPECT_EQ(0, ax_BreakFaceAtHoleSide(m_zShape.vFace[0], &n, &pp, &bChanged));
    EXPECT_EQ(0, bChanged);
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pp);
    // B's free run seen from B closes against A's run as well.
    Build({1, 3, true, {2, 1.5}, {2, 1}, 0});
    EXPECT_EQ(0, ax_BreakFaceAtHoleSide(m_pB, nullptr, nullptr, &bChanged));
    EXPECT_EQ(1, bChanged);
    EXPECT_EQ(4, BodyFaces());
    // C's free edges meet B's and A's only through shared ones.
    EXPECT_EQ(0, ax_BreakFaceAtHoleSide(m_pC, nullptr, nullptr, &bChanged));
    EXPECT_EQ(0, bChanged);
    EXPECT_EQ(1, ax_BreakFaceAtHoleSide(m_pA, &n, &pp, nullptr));
    erClear();
}

} // namespace
