#include "vuq_sbrep/st_CloseSFacePair.h"

#include "vuq_sbrep/CloseSFacePairTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

// The bottom face z = 0 of the wall [0, 10] x [0, 10] x [0, 1], with its
// four edges as the boundary set.
class SamplingTest : public closetest::CloseFixture {
protected:
    void SetUp() override
    {
        CloseFixture::SetUp();
        m_zWall = BuildThinWall(1.0);
        m_pFace = FaceAt(m_zWall, 2, 0.0);
        ASSERT_NE(nullptr, m_pFace);
        for (AX_ELEMENT* pLoop : shapetest::LoopsOf(m_pFace))
            for (AX_ELEMENT* pUvc : shapetest::UvcsOf(pLoop)) {
                AX_ELEMENT* pEdge = nullptr;
                ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                m_setEdge.insert(pEdge);
            }
        ASSERT_EQ(4u, m_setEdge.size());
    }

    P3 At(const StUvPoint& uv) const
    {
        NF_SURFACE* pzSurface = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pzSurface));
        P3 p = {0, 0, 0};
        EXPECT_EQ(0, gm_GetVectorsOnSrf(m_adTol, pzSurface, uv.data(), p.data(), nullptr, nullptr, nullptr));
        return p;
    }

    axtest::BrepHandles m_zWall;
    AX_ELEMENT* m_pFace = nullptr;
    std::set<AX_ELEMENT*> m_setEdge;
};

TEST_F(SamplingTest, InteriorPointsLieInsideTheFace)
{
    std::vector<StUvPoint> vInterior, vBoundary;
    ASSERT_EQ(0, st_GenerateSamplingPointsOnFace(m_adTol, m_pFace, 10, 3.0, {}, nullptr, &vInterior, &vBoundary));
    ASSERT_EQ(10u, vInterior.size());
    EXPECT_TRUE(vBoundary.empty()) << "no edge of the face is in the boundary set";
    for (const StUvPoint& uv : vInterior) {
        const P3 p = At(uv);
        EXPECT_NEAR(0.0, p[2], 1e-9);
        EXPECT_GT(p[0], 0.0);
        EXPECT_LT(p[0], 10.0);
        EXPECT_GT(p[1], 0.0);
        EXPECT_LT(p[1], 10.0);
    }
}

// The cache answers a second request for the same face and count, and its
// list replaces what the output held; another count is sampled afresh.
TEST_F(SamplingTest, TheCacheReplacesTheInteriorList)
{
    StSamplingCache mapCache;
    std::vector<StUvPoint> vFirst, vBoundary;
    ASSERT_EQ(0, st_GenerateSamplingPointsOnFace(m_adTol, m_pFace, 6, 3.0, {}, &mapCache, &vFirst, &vBoundary));
    ASSERT_EQ(6u, vFirst.size());
    ASSERT_EQ(1u, mapCache.count({m_pFace, 6}));
    EXPECT_EQ(vFirst, mapCache.at({m_pFace, 6}));

    std::vector<StUvPoint> vAgain = {{-1, -1}, {-2, -2}};
    ASSERT_EQ(0, st_GenerateSamplingPointsOnFace(m_adTol, m_pFace, 6, 3.0, {}, &mapCache, &vAgain, &vBoundary));
    EXPECT_EQ(vFirst, vAgain);

    // A marked entry shows that the generator is not asked again.
    mapCache[{m_pFace, 6}] = {{0.25, 0.75}};
    std::vector<StUvPoint> vMarked;
    ASSERT_EQ(0, st_GenerateSamplingPointsOnFace(m_adTol, m_pFace, 6, 3.0, {}, &mapCache, &vMarked, &vBoundary));
    EXPECT_EQ((std::vector<StUvPoint>{{0.25, 0.75}}), vMarked);

    std::vector<StUvPoint> vOther;
    ASSERT_EQ(0, st_GenerateSamplingPointsOnFace(m_adTol, m_pFace, 3, 3.0, {}, &mapCache, &vOther, &vBoundary));
    EXPECT_EQ(3u, vOther.size());
    EXPECT_EQ(2u, mapCache.size());
}

// Along each edge of length 10 there are (int)(10 / spacing + 1) points,
// a step of 10 / n apart, from the edge's start in loop order. With one
// point per edge the points are the four corners, each once, whatever the
// direction of the edge in the loop.
TEST_F(SamplingTest, BoundaryPointsFollowTheLoopAtTheSpacing)
{
    struct Case {
        double dSpacing;
        size_t nPerEdge;
    } const azCase[] = {{3.0, 4}, {2.5, 5}, {20.0, 1}, {10.0, 2}};
    for (const Case& c : azCase) {
        std::vector<StUvPoint> vInterior, vBoundary;
        ASSERT_EQ(0, st_GenerateSamplingPointsOnFace(m_adTol, m_pFace, 1, c.dSpacing, m_setEdge, nullptr, &vInterior,
                                                     &vBoundary));
        ASSERT_EQ(4 * c.nPerEdge, vBoundary.size()) << c.dSpacing;
        std::set<std::pair<long, long>> setSeen;
        const double dStep = 10.0 / static_cast<double>(c.nPerEdge);
        for (size_t i = 0; i < vBoundary.size(); ++i) {
            const P3 p = At(vBoundary[i]);
            EXPECT_NEAR(0.0, p[2], 1e-9);
            const bool bOnSide = std::fabs(p[0]) < 1e-9 || std::fabs(p[0] - 10) < 1e-9 || std::fabs(p[1]) < 1e-9 ||
                                 std::fabs(p[1] - 10) < 1e-9;
            EXPECT_TRUE(bOnSide) << p[0] << " " << p[1];
            // On the step grid of the sides, and no point twice.
            EXPECT_NEAR(0.0, std::remainder(p[0], dStep), 1e-6);
            EXPECT_NEAR(0.0, std::remainder(p[1], dStep), 1e-6);
            EXPECT_TRUE(setSeen.insert({std::lround(p[0] * 1000), std::lround(p[1] * 1000)}).second)
                << c.dSpacing << ": " << p[0] << " " << p[1];
            // Consecutive points of one edge are a step apart.
            if (i % c.nPerEdge != 0) {
                const P3 q = At(vBoundary[i - 1]);
                EXPECT_NEAR(dStep, std::hypot(p[0] - q[0], p[1] - q[1]), 1e-6);
            }
        }
        // The ends of each edge in loop order: the four corners appear once
        // as first points.
        std::set<std::pair<long, long>> setFirst;
        for (size_t i = 0; i < vBoundary.size(); i += c.nPerEdge) {
            const P3 p = At(vBoundary[i]);
            setFirst.insert({std::lround(p[0]), std::lround(p[1])});
        }
        EXPECT_EQ((std::set<std::pair<long, long>>{{0, 0}, {0, 10}, {10, 0}, {10, 10}}), setFirst) << c.dSpacing;
    }
}

// Only edges of the set are sampled along.
TEST_F(SamplingTest, OnlyEdgesOfTheSetAreSampled)
{
    std::set<AX_ELEMENT*> setOne = {*m_setEdge.begin()};
    std::vector<StUvPoint> vInterior, vBoundary;
    ASSERT_EQ(0, st_GenerateSamplingPointsOnFace(m_adTol, m_pFace, 1, 3.0, setOne, nullptr, &vInterior, &vBoundary));
    EXPECT_EQ(4u, vBoundary.size());
}

// A count below 1 or a spacing that is not above 0 samples nothing, or
// without end: refused before anything is written.
TEST_F(SamplingTest, BadCountsAndSpacingsAreRefused)
{
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int nPoint;
        double dSpacing;
    } const azCase[] = {{0, 3.0}, {-5, 3.0}, {5, 0.0}, {5, -1.0}, {5, dNaN}};
    for (const Case& c : azCase) {
        QrvErrorLogScope zLog;
        StSamplingCache mapCache;
        std::vector<StUvPoint> vInterior, vBoundary;
        EXPECT_EQ(99, st_GenerateSamplingPointsOnFace(m_adTol, m_pFace, c.nPoint, c.dSpacing, m_setEdge, &mapCache,
                                                      &vInterior, &vBoundary))
            << c.nPoint << " " << c.dSpacing;
        EXPECT_TRUE(vInterior.empty());
        EXPECT_TRUE(vBoundary.empty());
        EXPECT_TRUE(mapCache.empty());
    }
    QrvErrorLogScope zLog;
    std::vector<StUvPoint> vInterior, vBoundary;
    EXPECT_EQ(99, st_GenerateSamplingPointsOnFace(m_adTol, nullptr, 5, 3.0, m_setEdge, nullptr, &vInterior,
                                                  &vBoundary));
    EXPECT_TRUE(zLog.Raised("pzFace != 0"));
}

// The 2D curve of a UV curve, which the box's faces carry.
TEST_F(SamplingTest, UvCurvesHandOutTheir2DCurves)
{
    AX_ELEMENT* pLoop = shapetest::LoopsOf(m_pFace).at(0);
    for (AX_ELEMENT* pUvc : shapetest::UvcsOf(pLoop)) {
        NW_CURVE* pz2D = nullptr;
        ASSERT_EQ(0, st_PrepareUvcGeometry(m_adTol, pUvc, &pz2D));
        EXPECT_NE(nullptr, pz2D);
    }
    QrvErrorLogScope zLog;
    AX_ELEMENT* pUvc = shapetest::UvcsOf(pLoop).at(0);
    EXPECT_EQ(99, st_PrepareUvcGeometry(m_adTol, pUvc, nullptr));
}

} // namespace
