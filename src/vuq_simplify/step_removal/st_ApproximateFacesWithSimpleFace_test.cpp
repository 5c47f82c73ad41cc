#include "vuq_simplify/step_removal/st_ApproximateFacesWithSimpleFace.h"

#include "vuq_simplify/step_removal/FaceApproximationTestSupport.h"
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"
#include "vuq_simplify/step_removal/st_CalcPoints4SurfaceCalculation.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class SimpleFace : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zPlate = steptest::AddPolyhedron(b, apxtest::HoledPlate(4, 1, 1.5, 2.5));
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    }
    void TearDown() override
    {
        erClear();
        BrepBodyFixture::TearDown();
    }
    _AX_BODY* m_pzBody = nullptr;
    steptest::BuiltBody m_zPlate;
};

// The top face (0, 0) (4, 0) (2.5, 1.5) (1.5, 1.5) at z = 1: its edge on
// y = 0 leads along x, so the way out of the face is -y in the plane.
TEST_F(SimpleFace, OutsidePointsLeaveTheEdgeInTheTangentPlane)
{
    AX_ELEMENT* pzFace = m_zPlate.Face(0);
    AX_ELEMENT* pzLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(pzFace, &pzLoop));
    ST_SAMPLE_POINTS vPoint;
    for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
        bool bCreated = false;
        ASSERT_EQ(0, st_CreateSamplePointOnEdge(pzUvc, ST_SAMPLE_ON_OUTER_EDGE, &vPoint, nullptr, 0, &bCreated));
        EXPECT_TRUE(bCreated);
    }
    ASSERT_EQ(4u, vPoint.size());
    const ST_SAMPLE_POINT* pz = nullptr;
    for (const ST_SAMPLE_POINT& z : vPoint)
        if (std::fabs(z.adPoint[1]) < 1e-9)
            pz = &z;
    ASSERT_NE(nullptr, pz);
    EXPECT_NEAR(2.0, pz->adPoint[0], 1e-9);
    EXPECT_NEAR(1.0, pz->adPoint[2], 1e-9);
    EXPECT_NEAR(1.0, pz->adNormal[2], 1e-9);
    std::vector<ST_VEC3> vOut;
    ASSERT_EQ(0, st_CalcOutsideSamplePoint(*pz, 2.6, 1.0, &vOut));
    ASSERT_EQ(3u, vOut.size());
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(2.0, vOut[k][0], 1e-9);
        EXPECT_NEAR(-2.6 * static_cast<double>(k + 1) / 3, vOut[k][1], 1e-9);
        EXPECT_NEAR(1.0, vOut[k][2], 1e-9);
    }
    ST_SAMPLE_POINT zInside = *pz;
    zInside.iKind = ST_SAMPLE_IN_FACE;
    EXPECT_EQ(-1, st_CalcOutsideSamplePoint(zInside, 2.6, 1.0, &vOut));
    zInside.iKind = ST_SAMPLE_ON_OTHER_EDGE;
    zInside.pzUvc = nullptr;
    EXPECT_EQ(-2, st_CalcOutsideSamplePoint(zInside, 2.6, 1.0, &vOut));
}

TEST_F(SimpleFace, InsidePointsAndProximityOnAPlane)
{
    NF_SURFACE* pzPlane = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_zPlate.Face(0), &pzPlane));
    ST_SAMPLE_POINTS v(3);
    v[0].iKind = ST_SAMPLE_IN_FACE;
    v[0].adPoint = {1, 0.5, 1.25};
    v[1].iKind = ST_SAMPLE_ON_OUTER_EDGE;
    v[1].adPoint = {2, 0, 3};
    v[2].iKind = ST_SAMPLE_OUTSIDE;
    v[2].adPoint = {2, 0.5, 0.5};
    std::vector<ST_INSIDE_POINT> vInside;
    double dProximity = 0;
    ASSERT_EQ(0, st_CollectSamplePoints4EffectiveAreaJudgment(pzPlane, v, {{0.5, 0.5}}, &vInside, &dProximity));
    ASSERT_EQ(1u, vInside.size());
    EXPECT_NEAR(1.0, vInside[0][0], 1e-9);
    EXPECT_NEAR(0.5, vInside[0][1], 1e-9);
    EXPECT_NEAR(1.0, vInside[0][2], 1e-9);
    // The outside point without a pair of its own counts for the proximity.
    EXPECT_NEAR(0.5, dProximity, 1e-9);
    EXPECT_EQ(99, st_CollectSamplePoints4EffectiveAreaJudgment(pzPlane, v, {}, &vInside, nullptr));
}

// A piece maps to its record through its identification; a record without
// an inside point on the piece has it deleted, a piece without a record is
// kept.
TEST_F(SimpleFace, PiecesAreJudgedByTheInsidePointsOfTheirRecord)
{
    AX_ELEMENT* pzFace = m_zPlate.Face(0);
    EXPECT_FALSE(st_IsNewFace2Remove(pzFace, {}, 0.01));
    ASSERT_EQ(0, ax_SetIndexAsIdentification(pzFace));
    double p[3] = {0, 0, 0}, uv[2] = {0, 0};
    ASSERT_EQ(0, ax_GenerateSamplingPointsOnFace(pzFace, 1, p, uv));
    ST_APX_FACE z;
    z.pzFace = pzFace;
    z.iStoredId = axtest::BrepIdOf(pzFace);
    ST_APX_FACES v{ST_APX_FACE{}, z};
    v[0].iStoredId = z.iStoredId + 100;
    size_t i = 9;
    ASSERT_EQ(0, st_GetFaceCorrespondingIndexInApxFaceArray(pzFace, v, &i));
    EXPECT_EQ(1u, i);
    EXPECT_TRUE(st_IsNewFace2Remove(pzFace, v, 0.01));
    // An inside point off the face (in the hole), then one on it.
    v[1].vInside.push_back({2, 2, 1, 0.5, 0.5});
    EXPECT_TRUE(st_IsNewFace2Remove(pzFace, v, 0.01));
    v[1].vInside.push_back({p[0], p[1], p[2], uv[0], uv[1]});
    EXPECT_FALSE(st_IsNewFace2Remove(pzFace, v, 0.01));
}

// A face whose bottom side is four collinear free edges between two edges
// shared with neighbours: the four become one edge and the old ones go; the
// free top edge alone forms no run.
TEST_F(SimpleFace, CollinearFreeEdgesBecomeOneEdge)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    steptest::Polyhedron z;
    z.vCorner = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {4, 1, 0},
                 {0, 1, 0}, {4, 0, 1}, {4, 1, 1}, {0, 1, 1}, {0, 0, 1}};
    z.vFace = {{{0, 1, 2, 3, 4, 5, 6}, {}}, {{5, 4, 7, 8}, {}}, {{0, 6, 9, 10}, {}}};
    steptest::BuiltBody zBuilt = steptest::AddPolyhedron(b, z);
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    AX_ELEMENT* pzFace = zBuilt.Face(0);
    const auto Uvcs = [&] {
        AX_ELEMENT* pzLoop = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstLoop(pzFace, &pzLoop));
        return axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC);
    };
    ASSERT_EQ(7u, Uvcs().size());
    const size_t nEdge = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(static_cast<AX_RECORD_HEAD*>(pzBody)),
                                            AX_LIST_BODY_EDGE)
                             .size();
    ASSERT_EQ(0, st_SimplifyFreeEdgesInFace(pzFace));
    EXPECT_EQ(4u, Uvcs().size());
    EXPECT_EQ(nEdge - 3, axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(static_cast<AX_RECORD_HEAD*>(pzBody)),
                                            AX_LIST_BODY_EDGE)
                             .size());
}

} // namespace
