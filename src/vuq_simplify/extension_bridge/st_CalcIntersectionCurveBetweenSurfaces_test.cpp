// Meeting lines of paired extending faces: planar faces built with the
// kernel's creators whose boundaries lie on each other's plane, or meet
// it at an angle, and the sample helpers on hand-worked values.
#include "vuq_simplify/extension_bridge/st_CalcIntersectionCurveBetweenSurfaces.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpExtendingFace;

AX_ROUGH_SAMPLE_POINTS Samples(const std::vector<std::array<double, 3>>& vp)
{
    AX_ROUGH_SAMPLE_POINTS v;
    for (const auto& p : vp)
        v.push_back({{p[0], p[1], p[2]}, {0, 0}, {0, 0, 1}});
    return v;
}

class PairedFaceIntersectionTest : public fetest::FaceExtensionFixture {
protected:
    void SetUp() override
    {
        FaceExtensionFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        // Face A ends at x = 0.9 (its edge 1 runs along +y there).
        m_zA = Polygon({{0, 0, 0}, {0.9, 0, 0}, {0.9, 1, 0}, {0, 1, 0}});
    }
    // Face B from its edge along x = 1 (edge 0, towards -y), tilted up by
    // the angle about that line.
    PolygonFace FaceB(double dAngleDeg)
    {
        const double c = std::cos(dAngleDeg * M_PI / 180.0), s = std::sin(dAngleDeg * M_PI / 180.0);
        return Polygon({{1, 1, 0}, {1, 0, 0}, {1 + c, 0, s}, {1 + c, 1, s}});
    }
    double m_adTol[3] = {};
    PolygonFace m_zA;
};

// B's edge lies on A's plane: with the planes parallel A takes B's edge
// and B keeps its boundary; at 30 degrees the curve is traced and both get
// one new edge along x = 1, A's boundary 0.1 from it.
TEST_F(PairedFaceIntersectionTest, EdgesOnTheOtherSurfaceOrATracedCurve)
{
    struct Case {
        const char* acName;
        double dAngle;
        bool bTraced;
    };
    const Case aCase[] = {{"parallel", 0.0, false}, {"opposite", 180.0, false}, {"at 30 degrees", 30.0, true}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const PolygonFace zB = FaceB(c.dAngle);
        KtpExtendingFace zExA(m_zA.pFace), zExB(zB.pFace);
        zExA.AddEdge(KtpDirectedEdge(m_zA.vEdge[1], 1));
        zExB.AddEdge(KtpDirectedEdge(zB.vEdge[0], 1));
        double dA = -1, dB = -1;
        ASSERT_EQ(0, st_CalcIntersectionCurveBetweenSurfaces(m_adTol, 0.01, &zExA, &zExB, nullptr, nullptr, 1, &dA,
                                                             &dB));
        std::vector<AX_ELEMENT*> vA, vB;
        zExA.GetSSIEdges(&vA);
        zExB.GetSSIEdges(&vB);
        if (!c.bTraced) {
            EXPECT_EQ(std::vector<AX_ELEMENT*>{zB.vEdge[0]}, vA);
            EXPECT_TRUE(vB.empty());
            EXPECT_EQ(KtpExtendingFace::TRIM_STATUS_KEEP_BOUNDARY, zExB.GetTrimStatus());
            EXPECT_EQ(0.0, dA);
            EXPECT_EQ(0.0, dB);
            continue;
        }
        ASSERT_EQ(1u, vA.size());
        EXPECT_EQ(vA, vB);
        EXPECT_NE(zB.vEdge[0], vA[0]);
        AX_ELEMENT *pS = nullptr, *pE = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(vA[0], &pS, &pE));
        for (AX_ELEMENT* p : {pS, pE}) {
            const axtest::BrepPoint3 q = axtest::BrepBodyBuilder::PointOf(p);
            EXPECT_NEAR(1.0, q[0], 1e-6);
            EXPECT_NEAR(0.0, q[2], 1e-6);
        }
        EXPECT_NEAR(0.1, dA, 1e-6);
        EXPECT_NEAR(0.0, dB, 1e-6);
    }
}

// Both boundaries on the other surface: the one not shorter by more than
// the tolerance takes the other's edges.
TEST_F(PairedFaceIntersectionTest, WhenBothLieOnTheOtherTheLongerTakes)
{
    const PolygonFace zB = Polygon({{0.9, 1, 0}, {0.9, 0, 0}, {2, 0, 0}, {2, 1, 0}});
    KtpExtendingFace zExA(m_zA.pFace), zExB(zB.pFace);
    zExA.AddEdge(KtpDirectedEdge(m_zA.vEdge[1], 1));
    zExB.AddEdge(KtpDirectedEdge(zB.vEdge[0], 1));
    ASSERT_EQ(0, st_CalcIntersectionCurveBetweenSurfaces(m_adTol, 0.01, &zExA, &zExB, nullptr, nullptr, 0, nullptr,
                                                         nullptr));
    std::vector<AX_ELEMENT*> vA, vB;
    zExA.GetSSIEdges(&vA);
    zExB.GetSSIEdges(&vB);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{zB.vEdge[0]}, vA);
    EXPECT_TRUE(vB.empty());
    EXPECT_EQ(KtpExtendingFace::TRIM_STATUS_KEEP_BOUNDARY, zExB.GetTrimStatus());
}

TEST_F(PairedFaceIntersectionTest, SamplesAreThinnedAndMeasured)
{
    AX_ROUGH_SAMPLE_POINTS v;
    const int32_t aiDir[2] = {1, 1};
    AX_ELEMENT* const apzEdge[2] = {m_zA.vEdge[0], m_zA.vEdge[1]};
    ASSERT_EQ(0, st_GetSamplePointsOnEdges(m_adTol, 0.01, m_zA.pFace, 2, apzEdge, aiDir, &v));
    ASSERT_GE(v.size(), 3u);
    EXPECT_NEAR(0.0, v.front().adPoint[0], 1e-9);
    for (size_t i = 1; i < v.size(); ++i) {
        const double d = std::hypot(v[i].adPoint[0] - v[i - 1].adPoint[0], v[i].adPoint[1] - v[i - 1].adPoint[1]);
        EXPECT_GT(d, 0.01) << i;
    }
    EXPECT_NEAR(1.9, st_GetEdgeLengthFromPoints(v), 1e-9);

    struct Case {
        std::vector<std::array<double, 3>> vp;
        std::array<double, 3> adVec;
    };
    const Case aCase[] = {{{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, {2, 0, 0}}, {{{0, 0, 0}, {4, 0, 0}}, {2, 0, 0}}};
    for (const Case& c : aCase) {
        double ad[3] = {9, 9, 9};
        const double adP[3] = {0, 0, 0};
        ASSERT_EQ(0, st_GetRoughRefVecFromEdges(m_adTol, adP, Samples(c.vp), {}, ad));
        EXPECT_NEAR(c.adVec[0], ad[0], 1e-12);
        EXPECT_NEAR(c.adVec[1], ad[1], 1e-12);
        EXPECT_NEAR(c.adVec[2], ad[2], 1e-12);
    }
    int iNear = 7;
    const double adQ[3] = {1, 0, 0};
    ASSERT_EQ(0, st_GetNearestPointOnEdges(adQ, Samples({{0, 0, 0}, {2, 0, 0}}), &iNear));
    EXPECT_EQ(0, iNear);
    ASSERT_EQ(0, st_GetNearestPointOnEdges(adQ, {}, &iNear));
    EXPECT_EQ(-1, iNear);
}

} // namespace
