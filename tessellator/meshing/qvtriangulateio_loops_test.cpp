// The graph passes that edit the loops' tessellation: merging boundary
// points, breaking a boundary segment at a point on it, and cutting it where
// patch outlines cross, on hand-made loops over a plane. Their uv edges have
// no kernel uv curve, so they count as pole edges: a point inserted into one
// takes the 3D point of the edge's first point, and the 3D side of these
// passes is left to the tests through kernel faces.
#include "tessellator/meshing/qvtriangulateio.h"

#include "tessellator/meshing/QvLoopTestSupport.h"
#include "tessellator/meshing/QvShapesTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace QvTess;

class QvTriangulateIoLoopsTest : public qvtest::LoopFixture {
protected:
    void SetUp() override
    {
        LoopFixture::SetUp();
        m_pFace->m_surface = *QvTestShapes::Plane(300, 300, &m_pBody->m_pool);
        m_dBig = 100.0 * m_pBody->m_dTolZero;
    }
    // The boundary as the driver adds it: consecutive points of each uv edge.
    void AddBoundary(TriangulateIoCreator& z)
    {
        for (int32_t j = 0; j < m_pFace->m_nLoops; ++j)
            for (CQvUvEdge& e : Loop(j).m_uvEdges)
                for (auto it = e.m_tessPoints.begin(); std::next(it) != e.m_tessPoints.end(); ++it)
                    z.AddSegment(z.AddPoint(it->iFaceUv, QV_CPT_BOUNDARY),
                                 z.AddPoint(std::next(it)->iFaceUv, QV_CPT_BOUNDARY), j, &*it, QV_CSG_BOUNDARY);
    }
    // Every live boundary segment still runs from its tessellation point to
    // the next one of its loop.
    static void ExpectSegmentsFollowTheLoops(const TriangulateIoCreator& z)
    {
        for (size_t s = 0; s < z.Segments().size(); ++s) {
            const CreatorSegment& zS = z.Segments()[s];
            if (zS.kind != QV_CSG_BOUNDARY)
                continue;
            ASSERT_NE(nullptr, zS.tessPoint) << "segment " << s;
            EXPECT_EQ(z.Points()[static_cast<size_t>(zS.start)].facePoint, zS.tessPoint->iFaceUv) << "segment " << s;
            EXPECT_EQ(z.Points()[static_cast<size_t>(zS.end)].facePoint,
                      CQvUvEdge::GetNextTessPoint(zS.tessPoint)->iFaceUv)
                << "segment " << s;
        }
    }
    std::vector<int32_t> Points(int iLoop)
    {
        std::vector<int32_t> v;
        for (const CQvUvEdge& e : Loop(iLoop).m_uvEdges)
            for (auto it = e.m_tessPoints.begin(); std::next(it) != e.m_tessPoints.end(); ++it)
                v.push_back(it->iFaceUv);
        return v;
    }

    double m_dBig = 0.0;
};

TEST_F(QvTriangulateIoLoopsTest, AMergedBoundaryPointLeavesTheLoopAndItsSegmentsFollow)
{
    MakeLoops(1);
    const double e = 0.5 * m_dBig;
    const std::vector<int32_t> vi = SetPolygon(Loop(0), {{10, 10}, {14 - e, 10}, {14, 10}, {14, 14}, {10, 14}},
                                               {0, 2, 3, 4});
    TriangulateIoCreator zCreator(m_pFace.get(), false);
    AddBoundary(zCreator);
    zCreator.MergePoints(m_pBody->m_dTolZero, m_dBig, 0.0005, m_pBody->m_dTolCoinc);
    // Neither is a vertex point: the first added survives.
    EXPECT_EQ(QV_CPT_DEAD, zCreator.Points()[2].status);
    EXPECT_EQ((std::vector<int32_t>{vi[0], vi[1], vi[3], vi[4]}), Points(0));
    zCreator.RemoveDuplicatedSegment();
    ExpectSegmentsFollowTheLoops(zCreator);
    EXPECT_EQ(m_pBody->GetPntNdx(m_pFace->m_uvXyzIndex[static_cast<size_t>(vi[1])]),
              m_pBody->GetPntNdx(m_pFace->m_uvXyzIndex[static_cast<size_t>(vi[2])]));
}

TEST_F(QvTriangulateIoLoopsTest, APointOnABoundarySegmentBreaksIt)
{
    MakeLoops(2);
    const std::vector<int32_t> vo = SetPolygon(Loop(0), {{10, 10}, {14, 10}, {14, 14}, {10, 14}}, {0, 1, 2, 3});
    // The hole touches the lower side from inside, just above it.
    const std::vector<int32_t> vh =
        SetPolygon(Loop(1), {{12, 10 + 0.25 * m_dBig}, {11, 12}, {13, 12}}, {0, 1, 2});
    TriangulateIoCreator zCreator(m_pFace.get(), false);
    AddBoundary(zCreator);
    const size_t nBefore = zCreator.Segments().size();
    zCreator.BreakSegmentAtVertex(m_pBody->m_dTolZero, m_dBig, false);
    EXPECT_EQ(nBefore + 1, zCreator.Segments().size());
    EXPECT_EQ((std::vector<int32_t>{vo[0], vh[0], vo[1], vo[2], vo[3]}), Points(0));
    EXPECT_EQ(QV_CPT_BOUNDARY, zCreator.Points()[static_cast<size_t>(zCreator.AddPoint(vh[0], 0))].status);
    ExpectSegmentsFollowTheLoops(zCreator);
    // Points exactly at a segment's end break nothing more.
    zCreator.BreakSegmentAtVertex(m_pBody->m_dTolZero, m_dBig, false);
    EXPECT_EQ(nBefore + 1, zCreator.Segments().size());
}

TEST_F(QvTriangulateIoLoopsTest, PreciseCrossingsCutTheBoundaryInOrder)
{
    MakeLoops(1);
    const std::vector<int32_t> vo = SetPolygon(Loop(0), {{10, 10}, {14, 10}, {14, 14}, {10, 14}}, {0, 1, 2, 3});
    const int32_t p0 = AddUv({11, 12}), p1 = AddUv({11, 8}), q0 = AddUv({13, 12}), q1 = AddUv({13, 8});
    TriangulateIoCreator zCreator(m_pFace.get(), true);
    AddBoundary(zCreator);
    const int32_t m1 = zCreator.AddSegment(zCreator.AddPoint(p0, QV_CPT_INSIDE),
                                           zCreator.AddPoint(p1, QV_CPT_OUTSIDE), -1, nullptr, QV_CSG_CROSSED);
    const int32_t m2 = zCreator.AddSegment(zCreator.AddPoint(q0, QV_CPT_INSIDE),
                                           zCreator.AddPoint(q1, QV_CPT_OUTSIDE), -1, nullptr, QV_CSG_CROSSED);
    std::vector<SegmentCrossing> a;
    zCreator.CalcIntersection(m_pBody->m_dTolZero, m_dBig, a);
    ASSERT_EQ(2u, a.size());
    zCreator.DivideSegments(m_pBody->m_dTolZero, m_dBig, a);
    const std::vector<int32_t> v = Points(0);
    ASSERT_EQ(6u, v.size());
    EXPECT_EQ(vo[0], v[0]);
    EXPECT_EQ(vo[1], v[3]);
    EXPECT_EQ(11.0, m_pFace->m_uvPoints[static_cast<size_t>(v[1])][0]);
    EXPECT_EQ(13.0, m_pFace->m_uvPoints[static_cast<size_t>(v[2])][0]);
    ExpectSegmentsFollowTheLoops(zCreator);
    for (const int32_t m : {m1, m2}) {
        const CreatorSegment& z = zCreator.Segments()[static_cast<size_t>(m)];
        EXPECT_EQ(QV_CPT_ON_BOUNDARY, zCreator.Points()[static_cast<size_t>(z.end)].status);
        EXPECT_EQ(10.0, zCreator.Points()[static_cast<size_t>(z.end)].v);
    }
}

}  // namespace
