// Iso-curve intervals and UV samples of a plane face with a hole: the
// plane S(u, v) = (2u, v, 0.5) over the unit square, the hole the UV
// rectangle [0.25, 0.75] x [0.25, 0.75].
#include "vuq_uv/sampling/ax_CalcRangeOfIsoCurveOnFace.h"
#include "vuq_uv/sampling/ax_GenerateSampleUVOnFace.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using uvtest::Line;

class IsoRangeTest : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        const double z = 0.5;
        NewFace(rectest::MakePatch(rectest::PatchKind::Plane),
                {{0, 0, z}, {2, 0, z}, {2, 1, z}, {0, 1, z}, {0.5, 0.25, z}, {0.5, 0.75, z}, {1.5, 0.75, z},
                 {1.5, 0.25, z}},
                {{0, 1, Line({0, 0, z}, {2, 0, z})},
                 {1, 2, Line({2, 0, z}, {2, 1, z})},
                 {2, 3, Line({2, 1, z}, {0, 1, z})},
                 {3, 0, Line({0, 1, z}, {0, 0, z})},
                 {4, 5, Line({0.5, 0.25, z}, {0.5, 0.75, z})},
                 {5, 6, Line({0.5, 0.75, z}, {1.5, 0.75, z})},
                 {6, 7, Line({1.5, 0.75, z}, {1.5, 0.25, z})},
                 {7, 4, Line({1.5, 0.25, z}, {0.5, 0.25, z})}},
                {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{4, 1}, {5, 1}, {6, 1}, {7, 1}}});
        char cDone = 0;
        double dFit = 1e-3;
        ASSERT_EQ(0, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, 1, &m_pFace, &dFit, &cDone));
        ASSERT_EQ(1, cDone);
    }
    static bool InFace(double u, double v, double t)
    {
        const bool bOuter = u > -t && u < 1 + t && v > -t && v < 1 + t;
        const bool bHole = u > 0.25 + t && u < 0.75 - t && v > 0.25 + t && v < 0.75 - t;
        return bOuter && !bHole;
    }
    const double m_adTol[3] = {1e-6, 1e-12, 1e-3};
    QrvErrorLogScope m_zLog;
};

TEST_F(IsoRangeTest, IntervalsOfIsoCurvesInsideTheFace)
{
    struct Case {
        int iDir;
        double dValue;
        std::vector<double> vEnds;
    };
    const Case aCase[] = {
        {0, 0.5, {0, 0.25, 0.75, 1}}, // through the hole
        {0, 0.1, {0, 1}},             // beside it
        {1, 0.5, {0, 0.25, 0.75, 1}},
        {1, 0.9, {0, 1}},
        {0, 1.5, {}}, // off the face
        // Along a side of the hole: the crossings are uncertain and each
        // piece is decided by its midpoint, the side counting as inside.
        {0, 0.25, {0, 1}},
        {1, 0.75, {0, 1}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.dValue);
        int n = -1;
        double* pd = nullptr;
        ASSERT_EQ(0, ax_CalcRangeOfIsoCurveOnFace(m_adTol, m_pFace, c.iDir, c.dValue, &n, &pd));
        ASSERT_EQ(static_cast<int>(c.vEnds.size() / 2), n);
        for (size_t i = 0; i < c.vEnds.size(); ++i)
            EXPECT_NEAR(c.vEnds[i], pd[i], 1e-9);
        void* p = pd;
        ax_free(&p);
    }
    int n = 0;
    EXPECT_EQ(10, ax_CalcRangeOfIsoCurveOnFace(m_adTol, nullptr, 0, 0.5, &n, nullptr));
}

TEST_F(IsoRangeTest, IsoLineCrossingsAreExactAndUncertainOnesAreFlagged)
{
    struct Case {
        int iDir;
        double dValue;
        int iRc;
        std::vector<double> vHits;
    };
    const Case aCase[] = {
        {0, 0.5, 0, {0, 0.25, 0.75, 1}},
        {1, 0.1, 0, {0, 1}},
        {0, 0.25, -2, {}}, // runs along the hole's side
        {1, 0.25, -2, {}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.dValue);
        std::vector<double> vHits;
        ASSERT_EQ(c.iRc, ax_CalcIntUvIsoLineAndUvcsInFace(m_adTol, 1, m_pFace, c.iDir, c.dValue, &vHits));
        if (c.iRc != 0)
            continue;
        ASSERT_EQ(c.vHits.size(), vHits.size());
        for (size_t i = 0; i < vHits.size(); ++i)
            EXPECT_NEAR(c.vHits[i], vHits[i], 1e-9);
    }
}

TEST_F(IsoRangeTest, SamplingPointsOnGridLinesAlongTheHoleStayInTheFace)
{
    // The grid has lines at u = 0.25 and 0.75, which run along the hole's
    // sides and are sampled point by point: points on the side itself are
    // on the boundary and left out.
    const int n = 150;
    std::vector<double> vPoint(3 * n), vUv(2 * n);
    int nGot = 0;
    ASSERT_EQ(0, ax_GenerateSamplingPointsOnFace2(m_pFace, n, vPoint.data(), vUv.data(), &nGot));
    ASSERT_EQ(n, nGot);
    int nOnSideLine = 0;
    for (int i = 0; i < n; ++i) {
        const double u = vUv[2 * i], v = vUv[2 * i + 1];
        EXPECT_TRUE(InFace(u, v, 1e-9)) << u << " " << v;
        if (std::fabs(u - 0.25) < 1e-12 || std::fabs(u - 0.75) < 1e-12) {
            ++nOnSideLine;
            EXPECT_FALSE(v > 0.25 - 1e-9 && v < 0.75 + 1e-9) << u << " " << v;
        }
        EXPECT_NEAR(2 * u, vPoint[3 * i], 1e-9);
        EXPECT_NEAR(v, vPoint[3 * i + 1], 1e-9);
    }
    EXPECT_GT(nOnSideLine, 0);
}

TEST_F(IsoRangeTest, UvSamplesLieInTheFaceAndReachItsBoundaryWhenAsked)
{
    for (int bBoundary : {0, 1}) {
        SCOPED_TRACE(bBoundary);
        int n = 0;
        double* pd = nullptr;
        ASSERT_EQ(0, ax_GenerateSampleUVOnFace2(m_adTol, m_pFace, bBoundary, &n, &pd));
        ASSERT_GT(n, 0);
        int nOnHole = 0;
        for (int i = 0; i < n; ++i) {
            const double u = pd[2 * i], v = pd[2 * i + 1];
            EXPECT_TRUE(InFace(u, v, 1e-9)) << u << " " << v;
            if (std::fabs(u - 0.25) < 1e-9 || std::fabs(v - 0.25) < 1e-9 || std::fabs(u - 0.75) < 1e-9 ||
                std::fabs(v - 0.75) < 1e-9)
                ++nOnHole;
        }
        // The surface's samples are 0, 0.5 and 1 each way: the hole's sides
        // come only with the boundary crossings.
        EXPECT_EQ(bBoundary == 1, nOnHole > 0);
        void* p = pd;
        ax_free(&p);
    }
    int n = 0;
    EXPECT_EQ(13, ax_GenerateSampleUVOnFace(m_adTol, m_pFace, &n, nullptr));
}

} // namespace
