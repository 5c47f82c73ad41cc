#include "vuq_simplify/cuboid_approximation/sface_planes/KspAC2DBoxes.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACSFaceSamples.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_CollectUvcAroundVertexFollowingConnection.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_DelUvcAndRelatedWF.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_DetermineCodByFaceConnectedViaVertex.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_GetFaceFirstTFaceDirection.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_ProjectPointOntoFaces.h"

#include "vuq_simplify/cuboid_approximation/sbrep_steps/CuboidSbrepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/KliListType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

// The box [0, 3] x [0, 2] x [0, 1] of AddPlainBox: corners 0..3 on y = 0
// ((0,0,0) (3,0,0) (3,0,1) (0,0,1)), 4..7 the same on y = 2; faces bottom,
// x = 3, top, x = 0, y = 0, y = 2.
enum : size_t { BOTTOM = 0, RIGHT = 1, TOP = 2, LEFT = 3, FRONT = 4, BACK = 5 };

class VertexHelpersTest : public steptest::StepFixture {
protected:
    steptest::BuiltBody Box(bool bOpenTop = false)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        steptest::Polyhedron z = steptest::Prism({{0, 0}, {3, 0}, {3, 1}, {0, 1}}, 2);
        if (bOpenTop)
            z.vFace.erase(z.vFace.begin() + TOP);
        return steptest::AddPolyhedron(b, z);
    }
    static int UvcCount(AX_ELEMENT* pzEdge)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllUvc(pzEdge, &n, &apz));
        return static_cast<int>(steptest::TakeArray(n, apz).size());
    }
    static int EdgeCount(_AX_BODY* pzBody)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllElement(cuboidtest::ElementOf(pzBody), AX_LIST_BODY_EDGE, &n, &apz));
        return static_cast<int>(steptest::TakeArray(n, apz).size());
    }
};

// At a corner of a closed box the walk goes once around: one group of
// three pairs, each pair two UV curves of one face meeting at the corner.
// At a corner of the open box the walks stop at the free edges.
TEST_F(VertexHelpersTest, UvCurvesAroundAVertexFollowTheLoops)
{
    const steptest::BuiltBody zBox = Box();
    std::vector<std::vector<ST_UVC_PAIR>> vGroup;
    ASSERT_EQ(0, st_CollectUvcAroundVertexFollowingConnection(zBox.zHandles.vVertex.at(2), &vGroup));
    ASSERT_EQ(1u, vGroup.size());
    ASSERT_EQ(3u, vGroup[0].size());
    std::set<AX_ELEMENT*> setFace;
    for (const ST_UVC_PAIR& z : vGroup[0]) {
        AX_ELEMENT* pzFace0 = nullptr;
        AX_ELEMENT* pzFace1 = nullptr;
        ASSERT_EQ(0, ax_GetUvcFace(z.first, &pzFace0));
        ASSERT_EQ(0, ax_GetUvcFace(z.second, &pzFace1));
        EXPECT_EQ(pzFace0, pzFace1);
        setFace.insert(pzFace0);
    }
    EXPECT_EQ((std::set<AX_ELEMENT*>{zBox.Face(RIGHT), zBox.Face(TOP), zBox.Face(FRONT)}), setFace);

    const steptest::BuiltBody zOpen = Box(true);
    vGroup.clear();
    ASSERT_EQ(0, st_CollectUvcAroundVertexFollowingConnection(zOpen.zHandles.vVertex.at(2), &vGroup));
    ASSERT_GE(vGroup.size(), 2u);
    for (const std::vector<ST_UVC_PAIR>& v : vGroup) {
        ASSERT_FALSE(v.empty());
        EXPECT_LE(v.size(), 2u);
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(v.back().second, &pzEdge));
        EXPECT_EQ(1, UvcCount(pzEdge)) << "a walk ends at a free edge";
    }
    EXPECT_EQ(99, st_CollectUvcAroundVertexFollowingConnection(zBox.zHandles.vVertex.at(2), nullptr));
}

// Deleting the only UV curve of a (free) edge deletes the edge; deleting
// one of two keeps it.
TEST_F(VertexHelpersTest, DeletingTheLastUvCurveOfAnEdgeDeletesTheEdge)
{
    const steptest::BuiltBody zOpen = Box(true);
    const int nEdge = EdgeCount(zOpen.pzBody);
    AX_ELEMENT* pzFree = nullptr;
    AX_ELEMENT* pzShared = nullptr;
    for (AX_ELEMENT* pzEdge : zOpen.zHandles.vEdge) {
        const int n = UvcCount(pzEdge);
        if (n == 1 && pzFree == nullptr)
            pzFree = pzEdge;
        if (n == 2 && pzShared == nullptr)
            pzShared = pzEdge;
    }
    ASSERT_NE(nullptr, pzFree);
    ASSERT_NE(nullptr, pzShared);
    AX_ELEMENT* pzUvc = nullptr;
    ASSERT_EQ(0, ax_GetEdgeFirstUvc(pzShared, &pzUvc));
    ASSERT_EQ(0, st_DelUvcAndRelatedWF(&pzUvc));
    EXPECT_EQ(nullptr, pzUvc);
    EXPECT_EQ(1, UvcCount(pzShared));
    EXPECT_EQ(nEdge, EdgeCount(zOpen.pzBody));
    ASSERT_EQ(0, ax_GetEdgeFirstUvc(pzFree, &pzUvc));
    ASSERT_EQ(0, st_DelUvcAndRelatedWF(&pzUvc));
    EXPECT_EQ(nEdge - 1, EdgeCount(zOpen.pzBody));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_DelUvcAndRelatedWF(nullptr));
}

// The plane position on an axis offered by the faces at an edge's ends,
// against the planes of the kernel's cuboid [0, 3] x [0, 2] x [0, 1].
TEST_F(VertexHelpersTest, PlanePositionFromTheFacesAtTheEdgeEnds)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    cuboidtest::AddCuboid(b, {0, 0, 0}, {3, 0, 0}, {0, 2, 0}, {0, 0, 1});
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(0, ax_GetAllElement(cuboidtest::ElementOf(b.Body()), AX_LIST_BODY_EDGE, &nEdge, &apzEdge));
    const std::vector<AX_ELEMENT*> vEdge = steptest::TakeArray(nEdge, apzEdge);
    auto edgeAt = [&](const axtest::BrepPoint3& m) -> AX_ELEMENT* {
        for (AX_ELEMENT* pz : vEdge) {
            const axtest::BrepPoint3 p = axtest::BrepBodyBuilder::PointOf(axtest::BrepBodyBuilder::StartOf(pz));
            const axtest::BrepPoint3 q = axtest::BrepBodyBuilder::PointOf(axtest::BrepBodyBuilder::EndOf(pz));
            if (std::fabs(p[0] + q[0] - 2 * m[0]) + std::fabs(p[1] + q[1] - 2 * m[1]) +
                    std::fabs(p[2] + q[2] - 2 * m[2]) < 1e-9)
                return pz;
        }
        return nullptr;
    };
    struct Case {
        const char* acName;
        axtest::BrepPoint3 zMid;
        int eAxis;
        double dWant;
    };
    // The creator types its bottom and top as planes (its walls are swept
    // surfaces): an edge of the top offers z = 1, one of the bottom z = 0.
    const Case aCase[] = {
        {"top right edge", {3, 1, 1}, 2, 1.0},
        {"front bottom edge", {1.5, 0, 0}, 2, 0.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzEdge = edgeAt(c.zMid);
        ASSERT_NE(nullptr, pzEdge);
        double d = -1.0;
        ASSERT_EQ(0, st_DetermineCodByFaceConnectedViaVertex(1, &pzEdge, c.eAxis, &d));
        EXPECT_NEAR(c.dWant, d, 1e-12);
    }
    double d = -1.0;
    EXPECT_EQ(-1, st_DetermineCodByFaceConnectedViaVertex(0, nullptr, 2, &d));
    EXPECT_EQ(0.0, d);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_DetermineCodByFaceConnectedViaVertex(0, nullptr, 2, nullptr));
}

// A point above the box lands on its top with the outward normal; with a
// reference face and one face the answer comes from that face.
TEST_F(VertexHelpersTest, PointGoesOntoTheNearestFace)
{
    const steptest::BuiltBody zBox = Box();
    std::vector<int> vDir;
    for (AX_ELEMENT* pzFace : zBox.vFace) {
        vDir.push_back(st_GetFaceFirstTFaceDirection(pzFace));
        EXPECT_NE(0, vDir.back());
    }
    const double adPnt[3] = {1.5, 1.0, 5.0};
    int iFace = -1;
    double adUv[2] = {0, 0}, adOn[3] = {0, 0, 0}, adN[3] = {0, 0, 0};
    ASSERT_EQ(0, st_ProjectPointOntoFaces(adPnt, 6, zBox.vFace.data(), vDir.data(), &iFace, adUv, adOn, adN));
    EXPECT_EQ(static_cast<int>(TOP), iFace);
    EXPECT_NEAR(1.5, adOn[0], 1e-9);
    EXPECT_NEAR(1.0, adOn[1], 1e-9);
    EXPECT_NEAR(1.0, adOn[2], 1e-9);
    const double dLen = std::sqrt(adN[0] * adN[0] + adN[1] * adN[1] + adN[2] * adN[2]);
    ASSERT_GT(dLen, 0.0);
    EXPECT_NEAR(1.0, adN[2] / dLen, 1e-9) << "outward";

    AX_ELEMENT* pzBottom = zBox.Face(BOTTOM);
    const int iDir = vDir[BOTTOM];
    iFace = 0;
    ASSERT_EQ(0, st_ProjectPointOntoFaces(adPnt, 1, &pzBottom, &iDir, &iFace, adUv, adOn, adN));
    EXPECT_EQ(0, iFace);
    EXPECT_NEAR(0.0, adOn[2], 1e-9);
    EXPECT_LT(adN[2], 0.0) << "the bottom faces down";
    EXPECT_EQ(-1, st_ProjectPointOntoFaces(adPnt, 0, nullptr, nullptr, &(iFace = -1), adUv, adOn, adN));
    QrvErrorLogScope zLog;
    iFace = 3;
    EXPECT_EQ(99, st_ProjectPointOntoFaces(adPnt, 1, &pzBottom, &iDir, &iFace, adUv, adOn, adN))
        << "a reference face outside the array";
}

// Boxes are widened, snapped to the reference and merged where they meet.
TEST(Merge2DBoxTest, OverlappingBoxesMergeInOrder)
{
    const ST_2D_BOX zRef{{0, 0, 10, 10}};
    // The first and the third overlap; the second is apart from both.
    const std::vector<ST_2D_BOX> vBox{{{1, 1, 3, 3}}, {{6, 6, 7, 7}}, {{2, 2, 4, 4}}};
    std::vector<ST_2D_BOX> vOut{{{9, 9, 9, 9}}};
    ASSERT_EQ(0, st_Merge2DBox(zRef, vBox, 0.05, 0.1, &vOut));
    ASSERT_EQ(2u, vOut.size());
    const ST_2D_BOX zWant0{{0.9, 0.9, 4.1, 4.1}};
    const ST_2D_BOX zWant1{{5.9, 5.9, 7.1, 7.1}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(zWant0[static_cast<size_t>(k)], vOut[0][static_cast<size_t>(k)], 1e-12);
        EXPECT_NEAR(zWant1[static_cast<size_t>(k)], vOut[1][static_cast<size_t>(k)], 1e-12);
    }
    // A side near the reference's side snaps out to it plus the tolerance.
    ASSERT_EQ(0, st_Merge2DBox(zRef, {{{0.02, 5, 9.98, 6}}}, 0.05, 0.0, &vOut));
    ASSERT_EQ(1u, vOut.size());
    EXPECT_NEAR(-0.05, vOut[0][0], 1e-12);
    EXPECT_NEAR(10.05, vOut[0][2], 1e-12);
    EXPECT_NEAR(5.0, vOut[0][1], 1e-12);
}

TEST(WeakestDirectionTest, SmallestComponentWithTiesToTheLowerAxis)
{
    struct Case {
        double ad[3];
        int eWant;
    };
    const Case aCase[] = {{{2, 2, 2}, 0}, {{3, 1, 1}, 1}, {{1, 1, 0.5}, 2}, {{-0.1, 5, -3}, 0}, {{4, -1, 2}, 1}};
    for (const Case& c : aCase)
        EXPECT_EQ(c.eWant, st_GetWeekestDirectionOfVector(c.ad)) << c.ad[0] << " " << c.ad[1] << " " << c.ad[2];
}

} // namespace
