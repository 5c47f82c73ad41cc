// Self-intersection tests between planes: axis-parallel rectangles worked by
// hand, boxes that overlap in every projection, and planar faces of blocks
// built in one body judged against a plane face of another block.
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsSelfIntersectingAround2Planes.h"

#include "vuq_simplify/cuboid_approximation/plane_positions/PlanePositionTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/GetSFaceAroundPlane.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsIntersectingInAllAxis.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <gtest/gtest.h>

namespace {

using pptest::Box;

struct RectCase {
    const char* acName;
    int eAxisA;
    double adPntA[3];
    Box boxA;
    int eAxisB;
    double adPntB[3];
    Box boxB;
    bool bExpect;
};

// The tolerances are the model's: a current body is needed.
class BasicPlanesTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        NewBuilder();
    }
};

// A: the square z = 0, [-1, 1]^2 unless said otherwise.
TEST_F(BasicPlanesTest, RectanglesCrossOnlyWhereOneRunsThroughTheOther)
{
    const RectCase aCase[] = {
        {"x = 0 through the middle", 2, {0, 0, 0}, {-1, -1, 0, 1, 1, 0}, 0, {0, 0, 0}, {0, -1, -1, 0, 1, 1}, true},
        {"x = 0.5 standing on z = 0 from below and above",
         2, {0, 0, 0}, {-1, -1, 0, 1, 1, 0}, 0, {0.5, 0, 0}, {0.5, -0.5, -2, 0.5, 0.5, 2}, true},
        {"x = 5 beside the square", 2, {0, 0, 0}, {-1, -1, 0, 1, 1, 0}, 0, {5, 0, 0}, {5, -1, -1, 5, 1, 1}, false},
        {"x = 0 high above", 2, {0, 0, 0}, {-1, -1, 0, 1, 1, 0}, 0, {0, 0, 3}, {0, -1, 2, 0, 1, 4}, false},
        // An L corner: each ends on the other's plane (product 0).
        {"the L corner x = 0, z = 0", 2, {1, 0, 0}, {0, -1, 0, 2, 1, 0}, 0, {0, 0, 1}, {0, -1, 0, 0, 1, 2}, false},
        {"corners given maximum first", 2, {0, 0, 0}, {1, 1, 0, -1, -1, 0}, 0, {0, 0, 0}, {0, 1, 1, 0, -1, -1},
         true},
        {"the same axis, boxes overlapping", 2, {0, 0, 0}, {-1, -1, 0, 1, 1, 0}, 2, {0, 0, 0}, {-1, -1, -1, 1, 1, 1},
         false},
        {"y = 0 through the middle", 2, {0, 0, 0}, {-1, -1, 0, 1, 1, 0}, 1, {0, 0, 0}, {-1, 0, -1, 1, 0, 1}, true},
    };
    for (const RectCase& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.bExpect, st_IsIntersectingBasicPlanes(c.eAxisA, c.adPntA, c.boxA.data(), c.eAxisB, c.adPntB,
                                                          c.boxB.data()));
        EXPECT_EQ(c.bExpect, st_IsIntersectingBasicPlanes(c.eAxisB, c.adPntB, c.boxB.data(), c.eAxisA, c.adPntA,
                                                          c.boxA.data()))
            << "the order of the two planes does not count";
    }
}

// Items of axis z; the plane box and the original box together make the
// box that is projected across x and y. A: the square [0, 1]^2 at z = 0
// standing for the unit cube.
TEST(AllAxisTest, ExtendedBoxesMustOverlapAcrossBothOtherAxes)
{
    struct Case {
        const char* acName;
        Box plane, org;
        bool bExpect;
    };
    const Case aCase[] = {
        {"overlapping plane boxes", {0.5, 0.5, 0, 1.5, 1.5, 0}, {0.5, 0.5, 0, 1.5, 1.5, 0}, true},
        {"apart along x, joined by the original box", {3, 0, 0.5, 4, 1, 0.5}, {0.9, 0, 0.5, 4, 1, 0.5}, true},
        {"apart along x", {3, 0, 0.5, 4, 1, 0.5}, {3, 0, 0.5, 4, 1, 0.5}, false},
        {"apart along z: the projection across x", {0, 0, 5, 1, 1, 5}, {0, 0, 5, 1, 1, 5}, false},
        {"touching at x = 1", {1, 0, 0.2, 2, 1, 0.2}, {1, 0, 0.2, 2, 1, 0.2}, true},
    };
    const double adTol[3] = {1e-6, 1e-9, 1e-4};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        vuq::ST_PLANE_VALIDATION_DATA_SFACE zA(nullptr), zB(nullptr);
        zA.m_eAxis = zB.m_eAxis = 2;
        for (int k = 0; k < 3; ++k) {
            zA.m_aadBndBox[0][k] = zA.m_aadOrgBndBox[0][k] = 0;
            zA.m_aadBndBox[1][k] = k == 2 ? 0 : 1;
            zA.m_aadOrgBndBox[1][k] = 1;
            zB.m_aadBndBox[0][k] = c.plane[k], zB.m_aadBndBox[1][k] = c.plane[3 + k];
            zB.m_aadOrgBndBox[0][k] = c.org[k], zB.m_aadOrgBndBox[1][k] = c.org[3 + k];
        }
        EXPECT_EQ(c.bExpect, st_IsIntersectingInAllAxis(adTol, &zA, &zB));
    }
}

// Block A = [0, 3] x [0, 2] x [0, 1] and a second block B in the same body.
class StepPlaneTest : public steptest::StepFixture {
protected:
    void Build(const Box& boxB)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zA = pptest::AddBlock(b, {0, 0, 0, 3, 2, 1});
        m_zB = pptest::AddBlock(b, boxB);
        steptest::BuildSbrep(m_zA.zBody);
    }
    pptest::BuiltBlock m_zA, m_zB;
};

// The side x = 3 of A against the bottom of B, in the region of A's top.
TEST_F(StepPlaneTest, ASideCutsATargetOnlyInsideTheRegions)
{
    struct Case {
        const char* acName;
        Box boxB;
        bool bExpect;
    };
    const Case aCase[] = {
        {"B's bottom z = 0.5 runs through x = 3", {2, 0, 0.5, 5, 2, 1.5}, true},
        {"B's bottom starts at x = 3: on a side of both regions", {3, 0, 0.5, 5, 2, 1.5}, false},
        {"B's bottom z = 2 above the side", {2, 0, 2, 5, 2, 3}, false},
        {"B's bottom beside the side, y in [3, 4]", {2, 3, 0.5, 5, 4, 1.5}, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(c.boxB);
        auto pzTarget = pptest::FaceItem(m_zB, 0);
        auto pzTop = pptest::FaceItem(m_zA, 2);
        EXPECT_EQ(c.bExpect,
                  st_IsStepPlaneIntersectingWithTarget(nullptr, nullptr, m_zA.Face(1), pzTarget.get(), pzTop->m_aad2DBox));
    }
}

TEST_F(StepPlaneTest, ANeighbourOrACurvedStepFaceNeverCuts)
{
    Build({2, 0, 0.5, 5, 2, 1.5});
    auto pzTop = pptest::FaceItem(m_zA, 2);
    auto pzTarget = pptest::FaceItem(m_zB, 0);
    EXPECT_TRUE(st_IsFaceConnected2ValidationData(m_zA.Face(1), pzTop.get()));
    EXPECT_FALSE(st_IsFaceConnected2ValidationData(m_zA.Face(1), pzTarget.get()));
    // The side x = 3 shares an edge with A's top: no intersection with it.
    auto pzFront = pptest::FaceItem(m_zA, 4);
    EXPECT_FALSE(st_IsStepPlaneIntersectingWithTarget(nullptr, nullptr, m_zA.Face(1), pzTop.get(), pzFront->m_aad2DBox));
    // Without its plane form the side is no plane.
    NF_SURFACE* pzSurf = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_zA.Face(1), &pzSurf));
    ASSERT_EQ(0, ac_SetNbfType(pzSurf, 0));
    EXPECT_FALSE(st_IsStepPlaneIntersectingWithTarget(nullptr, nullptr, m_zA.Face(1), pzTarget.get(), pzTop->m_aad2DBox));
}

// Current: A's top z = 1; check: B's bottom. The sides of A are B's
// neighbours' planes on side 0, the sides of B on side 1.
TEST_F(StepPlaneTest, PlanesAroundTwoPlanesCutSeenFromOneOrBothSides)
{
    struct Case {
        const char* acName;
        Box boxB;
        bool bOneSide, bBothSides;
    };
    const Case aCase[] = {
        {"B from z = 0.5 to 1.5: each cuts the other's sides", {2, 0, 0.5, 5, 2, 1.5}, true, true},
        {"B from z = 0.5 to 0.8: only A's side x = 3 cuts", {2, 0, 0.5, 5, 2, 0.8}, true, false},
        {"B beyond A's side, x from 4", {4, 0, 0.5, 5, 2, 1.5}, false, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(c.boxB);
        pptest::StorePlaneDataOfFaces(m_zA);
        pptest::StorePlaneDataOfFaces(m_zB);
        auto pzCurr = pptest::FaceItem(m_zA, 2, steptest::SFaceOf(m_zA.Face(2)));
        auto pzChk = pptest::FaceItem(m_zB, 0, steptest::SFaceOf(m_zB.Face(0)));
        EXPECT_EQ(c.bOneSide, st_IsSelfIntersectingAround2Planes(nullptr, nullptr, pzCurr.get(), pzChk.get(), false));
        EXPECT_EQ(c.bBothSides, st_IsSelfIntersectingAround2Planes(nullptr, nullptr, pzCurr.get(), pzChk.get(), true));
    }
}

TEST_F(StepPlaneTest, PlanesOfDifferentAxesAreRefused)
{
    Build({2, 0, 0.5, 5, 2, 1.5});
    auto pzCurr = pptest::FaceItem(m_zA, 2, steptest::SFaceOf(m_zA.Face(2)));
    auto pzSide = pptest::FaceItem(m_zB, 3, steptest::SFaceOf(m_zB.Face(3)));
    QrvErrorLogScope zLog;
    EXPECT_FALSE(st_IsSelfIntersectingAround2Planes(nullptr, nullptr, pzCurr.get(), pzSide.get(), false));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_IsSelfIntersectingAround2Planes", "rzCurr.m_eAxis == rzChk.m_eAxis"));
}

// The S-faces around the top of A are its four sides, in element-id order
// whatever order the faces were made in.
TEST_F(StepPlaneTest, TheSFacesAroundAPlaneComeInIdOrder)
{
    Build({2, 0, 0.5, 5, 2, 1.5});
    auto pzTop = pptest::FaceItem(m_zA, 2, steptest::SFaceOf(m_zA.Face(2)));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, GetSFaceAroundPlane(pzTop.get(), &n, &apz));
    const std::vector<AX_ELEMENT*> v = steptest::TakeArray(n, apz);
    std::set<AX_ELEMENT*> setExpect;
    for (size_t i : {1u, 3u, 4u, 5u})
        setExpect.insert(steptest::SFaceOf(m_zA.Face(i)));
    EXPECT_EQ(setExpect, std::set<AX_ELEMENT*>(v.begin(), v.end()));
    for (size_t i = 1; i < v.size(); ++i)
        EXPECT_LT(KelCompareIdElementPtr::IdOf(v[i - 1]), KelCompareIdElementPtr::IdOf(v[i]));

    // A wall plane of the S-edge between the top and the side x = 3: the
    // S-faces of its two S-trimming edges.
    AX_ELEMENT* pzSEdge = nullptr;
    ASSERT_EQ(0, ax_GetSTEdgeSEdge(steptest::STEdgeToward(steptest::SFaceOf(m_zA.Face(2)), m_zA.Face(1)), &pzSEdge));
    vuq::ST_PLANE_VALIDATION_DATA_SEDGE zWall(pzSEdge);
    ASSERT_EQ(0, GetSFaceAroundPlane(&zWall, &n, &apz));
    const std::vector<AX_ELEMENT*> vWall = steptest::TakeArray(n, apz);
    AX_ELEMENT* apzExpect[2] = {steptest::SFaceOf(m_zA.Face(1)), steptest::SFaceOf(m_zA.Face(2))};
    if (KelCompareIdElementPtr::IdOf(apzExpect[1]) < KelCompareIdElementPtr::IdOf(apzExpect[0]))
        std::swap(apzExpect[0], apzExpect[1]);
    EXPECT_EQ(std::vector<AX_ELEMENT*>(apzExpect, apzExpect + 2), vWall);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, GetSFaceAroundPlane(nullptr, &n, &apz));
}

} // namespace
