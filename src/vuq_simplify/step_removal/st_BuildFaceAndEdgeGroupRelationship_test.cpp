#include "vuq_simplify/step_removal/st_BuildFaceAndEdgeGroupRelationship.h"

#include "vuq_simplify/step_removal/FaceApproximationTestSupport.h"
#include "vuq_simplify/step_removal/st_CalcSurfaceFromPoints.h"
#include "vuq_simplify/step_removal/st_FaceApproximationSupport.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

class FaceGroups : public fptest::CurvedFacesFixture {
protected:
    void TearDown() override
    {
        erClear();
        CurvedFacesFixture::TearDown();
    }
    // Points on the cylinder r = 2 about z, or on the cone about z whose
    // normals lean by the given angle, at the given angles round the axis.
    static ST_SAMPLE_POINTS Points(const std::vector<double>& vdAngle, double dLean)
    {
        ST_SAMPLE_POINTS v;
        for (size_t i = 0; i < vdAngle.size(); ++i) {
            const double a = vdAngle[i];
            ST_SAMPLE_POINT z;
            z.adPoint = {2 * std::cos(a), 2 * std::sin(a), 0.3 * static_cast<double>(i % 3)};
            z.adNormal = {std::cos(dLean) * std::cos(a), std::cos(dLean) * std::sin(a), std::sin(dLean)};
            z.adRefNormal = z.adNormal;
            v.push_back(z);
        }
        return v;
    }
};

TEST_F(FaceGroups, LineIntersectionsOnTheRightSide)
{
    const ST_VEC3 r{0.3, 0.3, 0};
    ST_VEC3 x{};
    EXPECT_EQ(0, st_CalcIntLineLine(0.349, {1, 0, 0, -1, 0, 0}, {0, 1, 0, 0, -1, 0}, r, &x));
    EXPECT_NEAR(0.0, std::hypot(x[0], x[1], x[2]), 1e-12);
    // Nearly parallel lines.
    EXPECT_EQ(-1, st_CalcIntLineLine(0.349, {1, 0, 0, -1, 0, 0}, {1, 1, 0, -1, 0.1, 0}, r, &x));
    // The crossing lies on the far side of the first line's point from the
    // reference; of the second line's point.
    EXPECT_EQ(-2, st_CalcIntLineLine(0.349, {1, 0, 0, -1, 0, 0}, {0, 1, 0, 0, -1, 0}, {2, 0.3, 0}, &x));
    EXPECT_EQ(-3, st_CalcIntLineLine(0.349, {1, 0, 0, -1, 0, 0}, {0, 1, 0, 0, -1, 0}, {0.3, 2, 0}, &x));
    ST_VEC3 p{};
    EXPECT_EQ(0, st_ProjectPointOntoPlane({1, 2, 3}, {0, 0, 1}, {0, 0, 1}, &p));
    EXPECT_EQ((ST_VEC3{1, 2, 1}), p);
}

TEST_F(FaceGroups, TheAxisOfACylinderAndOfACone)
{
    std::vector<double> vdAngle;
    for (int k = 0; k < 7; ++k)
        vdAngle.push_back(k * M_PI / 6); // 0 .. 180 degrees
    for (double dLean : {0.0, 40 * M_PI / 180}) {
        const ST_SAMPLE_POINTS v = Points(vdAngle, dLean);
        EXPECT_FALSE(st_IsFaceGroupNoNeed2Separate(v));
        ST_VEC3 a{}, x{}, y{}, o{};
        ASSERT_EQ(0, st_CalculateAxisDirectionFromNormalOfPoints(v, &a, &x, &y, &o)) << dLean;
        EXPECT_NEAR(1.0, std::fabs(a[2]), 1e-9) << dLean;
        if (dLean == 0.0) {
            EXPECT_NEAR(0.0, std::hypot(o[0], o[1]), 1e-9);
            EXPECT_NEAR(M_PI / 2, st_CalcAverageAngleFromPointNormal2Axis(v, a), 1e-9);
        }
        EXPECT_NEAR(1.0, apx::Dot(apx::Cross(x, y), a), 1e-9);
    }
    // Normals within 90 degrees of each other need no separation.
    EXPECT_TRUE(st_IsFaceGroupNoNeed2Separate(Points({0, 0.5, 1.0, 1.5}, 0)));
    EXPECT_TRUE(st_IsFaceGroupNoNeed2Separate(Points({0, M_PI}, 0)));
}

TEST_F(FaceGroups, AConeWrappedPast120DegreesGivesItsFrame)
{
    std::vector<double> vdAngle;
    for (int k = 0; k <= 10; ++k)
        vdAngle.push_back(k * 200.0 / 10 * M_PI / 180);
    ST_VEC3 o{};
    ST_FRAME f{};
    // Normals 50 degrees from the axis (lean 40).
    EXPECT_TRUE(st_CheckRefTransForLargeAngleRegion(Points(vdAngle, 40 * M_PI / 180), &o, &f));
    EXPECT_NEAR(1.0, std::fabs(f[8]), 1e-9);
    // A cylinder's normals stand at 90 degrees: no frame.
    EXPECT_FALSE(st_CheckRefTransForLargeAngleRegion(Points(vdAngle, 0), &o, &f));
}

// Faces of one cylinder in two rows: each face's plane normal through its
// own point and its neighbours' stands out from the axis, and the faces are
// cut into sectors of at most 120 degrees of the span of their points.
TEST_F(FaceGroups, CylinderFacesAreCutIntoSectors)
{
    struct Case {
        int nColumn;
        size_t nGroup;
    };
    // Columns of 30 degrees: the points of 4 columns span 90 degrees, of 8
    // columns 210 (one cut), of 10 columns 270 (two cuts).
    for (const Case& c : {Case{4, 1}, Case{8, 2}, Case{10, 3}}) {
        SCOPED_TRACE(c.nColumn);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        apxtest::SplitCylinder z = apxtest::AddSplitCylinder(b, kR, 3.0, 12, 2);
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        std::vector<AX_ELEMENT*> vFace;
        for (int l = 0; l < 2; ++l)
            for (int k = 0; k < c.nColumn; ++k)
                vFace.push_back(z.vpzSide[static_cast<size_t>(12 * l + k)]);
        std::vector<ST_FACE_GROUP> vGroup;
        ASSERT_EQ(0, st_GetFaceGroupFromFaces(0.1, vFace, &vGroup));
        ASSERT_EQ(c.nGroup, vGroup.size());
        size_t nAll = 0;
        for (const ST_FACE_GROUP& g : vGroup) {
            nAll += g.vpzFace.size();
            // A group holds whole columns: both rows of each of its columns.
            std::set<int> setColumn;
            for (AX_ELEMENT* pz : g.vpzFace)
                setColumn.insert(static_cast<int>(std::find(vFace.begin(), vFace.end(), pz) - vFace.begin()) %
                                 c.nColumn);
            EXPECT_EQ(2 * setColumn.size(), g.vpzFace.size());
        }
        EXPECT_EQ(vFace.size(), nAll);
    }
}

// A separating edge between faces 3 and 4 of seven splits them in two
// components, and lies in the one edge group between them.
TEST_F(FaceGroups, SeparatingEdgesFormTheGroupBetweenTwoFaceGroups)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    apxtest::SplitCylinder z = apxtest::AddSplitCylinder(b, kR, 1.0, 12);
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    const std::vector<AX_ELEMENT*> vFace(z.vpzSide.begin(), z.vpzSide.begin() + 7);
    AX_ELEMENT* pzEdge = z.vpzSeam[4];
    std::vector<ST_FACE_GROUP> vGroup;
    std::vector<ST_SEPARATING_EDGE_GROUP> vEdgeGroup;
    ASSERT_EQ(0, st_BuildFaceAndEdgeGroupRelationship(1.5, 7, vFace.data(), 1, &pzEdge, &vGroup, &vEdgeGroup));
    ASSERT_EQ(2u, vGroup.size());
    ASSERT_EQ(1u, vEdgeGroup.size());
    EXPECT_EQ(pzEdge, vEdgeGroup[0].vpzEdge.at(0));
    EXPECT_NE(vEdgeGroup[0].iGroupA, vEdgeGroup[0].iGroupB);
    EXPECT_EQ(4u + 3u, vGroup[0].vpzFace.size() + vGroup[1].vpzFace.size());
    for (const ST_FACE_GROUP& g : vGroup)
        EXPECT_EQ((std::vector<size_t>{0}), g.viEdgeGroup);
}

TEST(PointGroups, HalvesAndQuadrantsOfTheParameterRange)
{
    const std::array<double, 2> m{0.5, 0.5};
    struct Case {
        std::array<double, 2> uv;
        bool bU, bV;
        int iGroup;
    };
    const Case aCase[] = {
        {{0.2, 0.2}, true, true, 0}, {{0.7, 0.2}, true, true, 1}, {{0.2, 0.7}, true, true, 2},
        {{0.5, 0.5}, true, true, 3}, {{0.7, 0.2}, true, false, 1}, {{0.7, 0.2}, false, true, 0},
        {{0.2, 0.5}, false, true, 1}, {{0.9, 0.9}, false, false, 0},
    };
    for (const Case& c : aCase)
        EXPECT_EQ(c.iGroup, st_CalcGroupId(c.uv, c.bU, c.bV, m)) << c.uv[0] << " " << c.uv[1];
}

TEST_F(FaceGroups, NormalsThatDisagreeWithTheirNeighboursTurnRound)
{
    ST_SAMPLE_POINTS v = Points({0, 0.1, 0.2}, 0);
    v[0].adNormal = apx::Neg(v[0].adNormal);
    const st_ElementIdSet setNone;
    ASSERT_EQ(0, st_FlipAbnormalNormalDirection(&v, 0, {1, 2}, setNone));
    EXPECT_GT(v[0].adNormal[0], 0.9);
    // Without neighbours it stays.
    v[0].adNormal = apx::Neg(v[0].adNormal);
    ASSERT_EQ(0, st_FlipAbnormalNormalDirection(&v, 0, {}, setNone));
    EXPECT_LT(v[0].adNormal[0], -0.9);
    // Follows the neighbour whose normal is furthest from perpendicular to
    // its own first normal.
    ASSERT_EQ(0, st_AdjustNormalDir2Neighbor(&v, 0, {1, 2}, {0, 0, 0}, setNone));
    EXPECT_GT(v[0].adNormal[0], 0.9);
}

} // namespace
