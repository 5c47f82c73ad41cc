// Start and sample points of an extending face on the quarter cylinder of
// the tangent pair: the reference-edge vertex nearest to the plane below,
// and the points along the reference edges in either direction.
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_topology/face_extension/extending_face/ExtendingFaceTrimTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpExtendingFace;

class StartPointsTest : public fetest::ExtendingFaceTrimFixture {
protected:
    void SetUp() override
    {
        ExtendingFaceTrimFixture::SetUp();
        BuildTangentPair(false);
        // The upper face's arc at height 1, from vertex 6 (0, 2, 1) to
        // vertex 2 (2, 0, 1).
        m_pzArc = EdgeBetween(m_apVertex[5], m_apVertex[1]);
        ASSERT_NE(m_pzArc, nullptr);
    }
    AX_ELEMENT* EdgeBetween(AX_ELEMENT* pzA, AX_ELEMENT* pzB)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetVertexAllEdge(pzA, &n, &apz));
        AX_ELEMENT* pzFound = nullptr;
        for (int i = 0; i < n; ++i)
            if (Ends(apz[i]) == std::make_pair(pzA, pzB))
                pzFound = apz[i];
        void* pv = apz;
        ax_free(&pv);
        return pzFound;
    }
    std::vector<axtest::BrepPoint3> Samples(const KtpExtendingFace& z)
    {
        int n = 0;
        double(*az)[3] = nullptr;
        z.GetSamplePointOnEdges(&n, &az);
        std::vector<axtest::BrepPoint3> v;
        for (int i = 0; i < n; ++i)
            v.push_back({az[i][0], az[i][1], az[i][2]});
        void* pv = az;
        ax_free(&pv);
        return v;
    }
    AX_ELEMENT* m_pzArc = nullptr;
};

TEST_F(StartPointsTest, NearestReferenceVertexToTheTargetFace)
{
    // Two reference edges sharing vertex 6: candidates 2, 5 and 6.
    KtpExtendingFace z(m_pUpper);
    z.AddEdge(KtpDirectedEdge(m_pUpperSide, 1));
    z.AddEdge(KtpDirectedEdge(m_pzArc, 1));
    int bFound = -1;
    double dDist = 5, adPoint[3] = {9, 9, 9}, adParam[4] = {9, 9, 9, 9};
    ASSERT_EQ(0, z.GetFFIInitialGuessPoint(m_pLower, &bFound, &dDist, adPoint, adParam));
    EXPECT_EQ(bFound, 1);
    EXPECT_NEAR(dDist, 0.0, 1e-9);
    EXPECT_NEAR(Dist({adPoint[0], adPoint[1], adPoint[2]}, {kR, 0, 1}), 0.0, 1e-12);
    // Vertex 2 is the corner (0, 1) of the upper face's parameters and (1, 1)
    // of the plane's.
    EXPECT_NEAR(adParam[0], 0.0, 1e-6);
    EXPECT_NEAR(adParam[1], 1.0, 1e-6);
    EXPECT_NEAR(adParam[2], 1.0, 1e-6);
    EXPECT_NEAR(adParam[3], 1.0, 1e-6);

    // Without reference edges nothing is found, and that is no failure.
    KtpExtendingFace zEmpty(m_pUpper);
    ASSERT_EQ(0, zEmpty.GetFFIInitialGuessPoint(m_pLower, &bFound, &dDist, adPoint, adParam));
    EXPECT_EQ(bFound, 0);
    EXPECT_EQ(dDist, -1.0);
}

TEST_F(StartPointsTest, SamplePointsFollowTheDirectionOfTheReferenceEdges)
{
    const axtest::BrepPoint3 zMiddle = {kR * std::sqrt(0.5), kR * std::sqrt(0.5), 1};
    const struct {
        const char* acName;
        int iDir;
        std::vector<axtest::BrepPoint3> expected;
    } aCase[] = {
        {"along", 1, {{0, kR, 1}, zMiddle, {kR, 0, 1}}},
        {"against", -1, {{kR, 0, 1}, zMiddle, {0, kR, 1}}},
    };
    for (const auto& tc : aCase) {
        KtpExtendingFace z(m_pUpper);
        z.AddEdge(KtpDirectedEdge(m_pzArc, tc.iDir));
        const std::vector<axtest::BrepPoint3> v = Samples(z);
        ASSERT_EQ(v.size(), tc.expected.size()) << tc.acName;
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_NEAR(Dist(v[i], tc.expected[i]), 0.0, 1e-9) << tc.acName << " point " << i;
    }

    // Two edges: 2n + 1 points, the last one the run's end vertex.
    KtpExtendingFace z(m_pUpper);
    z.AddEdge(KtpDirectedEdge(m_pUpperSide, 1));
    z.AddEdge(KtpDirectedEdge(m_pzArc, 1));
    const std::vector<axtest::BrepPoint3> v = Samples(z);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_NEAR(Dist(v[0], {0, kR, 0}), 0.0, 1e-9);
    EXPECT_NEAR(Dist(v[1], {0, kR, 0.5}), 0.0, 1e-9);
    EXPECT_NEAR(Dist(v[2], {0, kR, 1}), 0.0, 1e-9);
    EXPECT_NEAR(Dist(v[4], {kR, 0, 1}), 0.0, 1e-9);

    QrvErrorLogScope zLog;
    int n = 0;
    EXPECT_THROW(z.GetSamplePointOnEdges(&n, nullptr), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Raised("pazPnt != 0"));
}

} // namespace
