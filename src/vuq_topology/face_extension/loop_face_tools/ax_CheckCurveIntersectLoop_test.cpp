// Crossings of curves in the plane of a square face, side 1 from the
// origin (and of one with a hole): touches at the curve's ends, edges of
// an ignored group, short runs along a boundary edge, edges lying along
// the curve, and a crossing of the inner loop only.
#include "vuq_topology/face_extension/loop_face_tools/ax_CheckCurveIntersectLoop.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include "vuq_element/factory/ax_CreateBodyGroup.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class CurveLoopTest : public fetest::FaceExtensionFixture {
protected:
    static constexpr double kTol = 0.01;

    bool Crosses(const geotest::CurvePtr& pzCurve, AX_ELEMENT* pFace, AX_ELEMENT* pGroup = nullptr,
                 bool bCollect = false)
    {
        bool b = false;
        EXPECT_EQ(0, ax_CheckCurveIntersectLoop(kTol, pzCurve.get(), pFace, pGroup, bCollect, &b));
        return b;
    }
};

TEST_F(CurveLoopTest, OnlyRealCrossingsOfTheLoopsCount)
{
    const SquareFace z = Square({0, 0, 0}, 1.0, false);
    const struct {
        const char* acName;
        std::vector<axtest::BrepPoint3> vp;
        bool bCrossing;
    } aCase[] = {
        {"from an edge away from the face", {{0.5, 0, 0}, {0.5, -1, 0}}, false},
        {"from inside out through an edge", {{0.5, 0.5, 0}, {0.5, -0.5, 0}}, true},
        {"right across the face", {{-0.5, 0.5, 0}, {1.5, 0.5, 0}}, true},
        {"inside only, ending on an edge", {{0.5, 0.5, 0}, {0.5, 0, 0}}, false},
        {"from inside to an edge, then a short run along it", {{0.5, 0.5, 0}, {0.5, 0, 0}, {0.55, 0, 0}}, false},
        {"from inside over an edge, just as short", {{0.5, 0.5, 0}, {0.5, 0, 0}, {0.5, -0.05, 0}}, true},
        {"outside the face", {{2, 2, 0}, {3, 2, 0}}, false},
    };
    for (const auto& c : aCase)
        EXPECT_EQ(Crosses(Polyline(c.vp), z.pFace), c.bCrossing) << c.acName;
}

TEST_F(CurveLoopTest, EdgesOfTheGroupAreIgnored)
{
    const SquareFace z = Square({0, 0, 0}, 1.0, false);
    AX_ELEMENT* pGroup = nullptr;
    ASSERT_EQ(0, ax_CreateGroup(1, &z.vEdge[0], nullptr, &pGroup));
    const geotest::CurvePtr pzOut = Polyline({{0.5, 0.5, 0}, {0.5, -0.5, 0}});  // over edge 0 (y = 0)
    EXPECT_TRUE(Crosses(pzOut, z.pFace));
    EXPECT_FALSE(Crosses(pzOut, z.pFace, pGroup));
    const geotest::CurvePtr pzAcross = Polyline({{0.5, 1.5, 0}, {0.5, -0.5, 0}});  // also over edge 2
    EXPECT_TRUE(Crosses(pzAcross, z.pFace, pGroup));
}

TEST_F(CurveLoopTest, CrossingNearTheEndOfAnEdgeAlongTheCurve)
{
    // The curve runs along edge 0 from x = 0.2 to x = 1 and then on beyond
    // the corner (1, 0); crossing the right edge there is near the end of
    // edge 0, which lies along the curve.
    const SquareFace z = Square({0, 0, 0}, 1.0, false);
    const geotest::CurvePtr pzCurve = Polyline({{0.5, 0.5, 0}, {0, 0, 0}, {1.5, 0, 0}});
    EXPECT_TRUE(Crosses(pzCurve, z.pFace, nullptr, false));
    EXPECT_FALSE(Crosses(pzCurve, z.pFace, nullptr, true));
}

TEST_F(CurveLoopTest, ACrossingOfTheInnerLoopAloneCounts)
{
    const SquareFace z = Square({0, 0, 0}, 4.0, true);  // hole [1, 3] x [1, 3]
    EXPECT_TRUE(Crosses(Polyline({{2, 2, 0}, {2, 0.5, 0}}), z.pFace));
    EXPECT_FALSE(Crosses(Polyline({{0.5, 0.5, 0}, {3.5, 0.5, 0}}), z.pFace));
}

TEST_F(CurveLoopTest, RefusalsLeaveTheFlagFalse)
{
    QrvErrorLogScope zLog;
    const SquareFace z = Square({0, 0, 0}, 1.0, false);
    const geotest::CurvePtr pzCurve = Polyline({{-0.5, 0.5, 0}, {1.5, 0.5, 0}});
    EXPECT_EQ(99, ax_CheckCurveIntersectLoop(kTol, pzCurve.get(), z.pFace, nullptr, false, nullptr));
    EXPECT_TRUE(zLog.Has("ax_CheckCurveIntersectLoop", "pbIntersect"));
    bool b = true;
    EXPECT_EQ(99, ax_CheckCurveIntersectLoop(kTol, pzCurve.get(), nullptr, nullptr, false, &b));
    EXPECT_FALSE(b);
    EXPECT_TRUE(zLog.Has("ax_CheckCurveIntersectLoop", "ax_GetFaceSurfGeometryPtr"));
}

} // namespace
