// The loop's own measures on hand-made loops: point counts and positions
// along the loop, the uv box, 3D roots shared by several loop points, the
// boundary point types, removal of uv edges, saving temporary points under
// the joining rule, and the mate test across faces.
#include "tessellator/meshing/QvLoopTestSupport.h"

#include "tessellator/meshing/qvedge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace {

using qvtest::Polygon;

// Adds nothing to the shared fixture. Its tests fill loops by hand from corner lists, where the
// second argument of SetPolygon names the corners at which a new uv edge starts, so each expected
// count can be worked out from the numbers in the test.
class QvLoopTest : public qvtest::LoopFixture {};

// Neighbouring uv edges both store their common point, and the last uv edge ends on the loop's
// first point. Counts and positions have to treat such a pair as one point.
TEST_F(QvLoopTest, PointsAreCountedAndPlacedAlongTheClosedLoop)
{
    MakeLoops(2);
    // Two uv edges of 5 and 3 points: f0 .. f4 and f4 f5 f0.
    const std::vector<int32_t> f = SetPolygon(Loop(0), {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 3}, {0, 3}}, {0, 4});
    // The uv edges store 5 + 3 = 8 points. One point per uv edge repeats the start of the next
    // one, which leaves 6. Neither uv edge has just two points, so none counts as linear.
    EXPECT_EQ(6, Loop(0).GetLoopTessPointNum());
    EXPECT_EQ(0, Loop(0).GetNumLinearEdges());
    const std::vector<QvTess::CQvUvEdge*> vEdges = Loop(0).GetUvEdgeArray();
    ASSERT_EQ(2u, vEdges.size());
    EXPECT_EQ(&Loop(0).m_uvEdges.front(), vEdges[0]);

    // The walk visits all 8 stored points. f4 gets position 4 from both uv edges, and the closing
    // f0 wraps round to 0 instead of getting 6.
    std::vector<int64_t> viPos;
    for (QvTess::CQvUvEdge* e : vEdges) {
        for (QvTess::TessPoint& p : e->m_tessPoints) {
            viPos.push_back(Loop(0).GetIndexInLoop(&p));
        }
    }
    EXPECT_EQ((std::vector<int64_t>{0, 1, 2, 3, 4, 4, 5, 0}), viPos);

    SetPolygon(Loop(1), {{1, 1}, {1, 2}, {2, 2}});
    // A point of another loop and a null pointer both give -1, so a caller can tell "not here"
    // from position 0.
    EXPECT_EQ(-1, Loop(0).GetIndexInLoop(&Loop(1).m_uvEdges.front().m_tessPoints.front()));
    EXPECT_EQ(-1, Loop(0).GetIndexInLoop(nullptr));

    // The 99 is put in beforehand to show that old contents of the set are dropped, not merged
    // with the loop's coordinates.
    std::set<double> sU{99.0};
    std::set<double> sV;
    Loop(0).GetAllPointCoord(sU, sV);
    EXPECT_EQ((std::set<double>{0, 1, 2, 3}), sU);
    EXPECT_EQ((std::set<double>{0, 3}), sV);
}

// The box is stored as u min, v min, u max, v max, and each side is moved outwards by four times
// the zero tolerance. The comparisons are exact, so the expected values are formed with the same
// arithmetic.
TEST_F(QvLoopTest, TheUvBoxIsEnlargedAndAFlatLoopIsDegenerate)
{
    const double t = m_pBody->m_dTolZero;
    MakeLoops(3);
    SetPolygon(Loop(0), {{0, 0}, {4, 0}, {4, 2}});
    EXPECT_FALSE(Loop(0).IsDegenerate());
    EXPECT_EQ(-4 * t, Loop(0).m_uvBox[0]);
    EXPECT_EQ(2 + 4 * t, Loop(0).m_uvBox[3]);

    // All three points have v = 1. The enlarged box is still 8 * t high, yet the loop has to count
    // as degenerate: the margin must not hide that it is flat.
    SetPolygon(Loop(1), {{0, 1}, {2, 1}, {3, 1}}, {0, 1});
    EXPECT_TRUE(Loop(1).IsDegenerate());
    EXPECT_EQ(0 - 4 * t, Loop(1).m_uvBox[0]);
    EXPECT_EQ(1 - 4 * t, Loop(1).m_uvBox[1]);
    EXPECT_EQ(3 + 4 * t, Loop(1).m_uvBox[2]);
    EXPECT_EQ(1 + 4 * t, Loop(1).m_uvBox[3]);

    // A uv edge without points leaves nothing to measure, so u min stays at infinity. Such a loop
    // counts as degenerate too.
    AddEdge(Loop(2), {});
    Loop(2).UpdateUvBox();
    EXPECT_TRUE(Loop(2).IsDegenerate());
    EXPECT_EQ(std::numeric_limits<double>::infinity(), Loop(2).m_uvBox[0]);
}

TEST_F(QvLoopTest, BothEndsOfASeamCountAsOne3dPoint)
{
    MakeLoops(1);
    const std::vector<int32_t> f = SetPolygon(Loop(0), {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 2});
    // f3 is f0 across the seam u = 0 .. 1: one 3D point.
    m_pFace->m_uvXyzIndex[static_cast<size_t>(f[3])] = m_pFace->m_uvXyzIndex[static_cast<size_t>(f[0])];
    const int32_t i3d = m_pFace->m_uvXyzIndex[static_cast<size_t>(f[0])];
    // Counting goes by 3D point and not by uv point: f0 and f3 are different corners in uv but now
    // have the same 3D index, which gives 2. An index that no corner uses gives 0.
    EXPECT_EQ(2, Loop(0).Count3dPoint(i3d));
    EXPECT_EQ(1, Loop(0).Count3dPoint(m_pFace->m_uvXyzIndex[static_cast<size_t>(f[1])]));
    EXPECT_EQ(0, Loop(0).Count3dPoint(-5));

    m_pFace->m_uvXyzIndex[static_cast<size_t>(f[2])] = 1000;  // outside the body's points
    // The bad index at f2 must not disturb the count for f1. Asking for 1000 itself finds f2,
    // because neither side has a root and the two values of -1 are equal.
    EXPECT_EQ(1, Loop(0).Count3dPoint(m_pFace->m_uvXyzIndex[static_cast<size_t>(f[1])]));
    EXPECT_EQ(1, Loop(0).Count3dPoint(1000)) << "roots of -1 compare as they are";
}

TEST_F(QvLoopTest, BoundaryPointsGetTheTypeOfAVertexOrOfAnotherBoundaryPoint)
{
    MakeLoops(1);
    const std::vector<int32_t> f = SetPolygon(Loop(0), {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {0, 2});
    m_pBody->m_nVertices = 2;  // the first two body points stand for vertices
    // f3 gets type 3 before the loop is processed. The loop's update must keep it and may give
    // type 1 just to f2, the one corner that is neither a vertex nor already typed.
    m_pBody->UpdateBndPntMap(m_pFace->m_uvXyzIndex[static_cast<size_t>(f[3])], 3);
    Loop(0).UpdateBndPntMap();
    std::vector<int32_t> viType;
    for (int32_t i : f) {
        viType.push_back(m_pBody->GetPntType(m_pFace->m_uvXyzIndex[static_cast<size_t>(i)]));
    }
    EXPECT_EQ((std::vector<int32_t>{0, 0, 1, 3}), viType);

    // Lowering the count puts later corners outside the store although their entries are still in
    // the arrays. The check therefore has to go by m_nUvPoints.
    m_pFace->m_nUvPoints = 2;
    EXPECT_EQ(QV_ERR_UV_INDEX, ErrorOf([&] { Loop(0).UpdateBndPntMap(); })) << "a point outside the store";
}

TEST_F(QvLoopTest, RemovedUvEdgesLeaveTheOthersInPlace)
{
    MakeLoops(1);
    SetPolygon(Loop(0), {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {0, 1, 2, 3});
    // These pointers are taken before the removal. Afterwards v[1] and v[3] no longer point to
    // live uv edges, so the checks use v[0] and v[2] alone.
    std::vector<QvTess::CQvUvEdge*> v = Loop(0).GetUvEdgeArray();
    QvTess::TessPoint* pKept = &v[2]->m_tessPoints.front();
    Loop(0).RemoveUvEdges({});
    EXPECT_EQ(4u, Loop(0).m_uvEdges.size());
    Loop(0).RemoveUvEdges({v[1], v[3]});
    const std::vector<QvTess::CQvUvEdge*> w = Loop(0).GetUvEdgeArray();
    EXPECT_EQ((std::vector<QvTess::CQvUvEdge*>{v[0], v[2]}), w);
    // The survivors must not be moved or copied: the stored iterator still leads to its own uv
    // edge, and a pointer to a tessellation point taken earlier stays valid.
    EXPECT_EQ(&*w[1]->m_itSelf, w[1]);
    EXPECT_EQ(pKept, &w[1]->m_tessPoints.front());
    EXPECT_EQ(2, Loop(0).GetNumLinearEdges());
}

TEST_F(QvLoopTest, SavedTemporaryPointsFollowTheJoiningRule)
{
    MakeLoops(1);
    QvTess::CQvUvEdge& a = AddEdge(Loop(0), {});
    QvTess::CQvUvEdge& b = AddEdge(Loop(0), {});
    QvTess::CQvUvEdge& c = AddEdge(Loop(0), {});
    const double aadA[3][2] = {{0, 0}, {1, 0}, {2, 0}};
    const double aadB[2][2] = {{2, 0}, {2, 2}};
    const double aadC[2][2] = {{2, 2}, {0, 0}};
    // Every temporary point gets its own 3D index, 0 to 6, even where two of them have the same uv
    // position.
    int32_t i3d = 0;
    for (const auto& p : aadA) {
        a.AddTempTessPoint(p, i3d++);
    }
    for (const auto& p : aadB) {
        b.AddTempTessPoint(p, i3d++);
    }
    for (const auto& p : aadC) {
        c.AddTempTessPoint(p, i3d++);
    }
    // 3 + 2 + 2 = 7 temporary points, less one shared point per uv edge, gives 4. A gap after the
    // first uv edge keeps its last point separate, hence 5 below.
    EXPECT_EQ(4, Loop(0).GetLoopTempTessPointNum());
    a.m_bGap = 1;
    EXPECT_EQ(5, Loop(0).GetLoopTempTessPointNum()) << "at a gap the last point is not shared";
    // The gap has to be closed again before saving, since the checks below expect all three joins
    // to share one uv point.
    a.m_bGap = 0;

    Loop(0).SaveTempTessResult();
    EXPECT_EQ(4, Loop(0).GetLoopTessPointNum());
    EXPECT_EQ(a.m_tessPoints.back().iFaceUv, b.m_tessPoints.front().iFaceUv);
    EXPECT_EQ(b.m_tessPoints.back().iFaceUv, c.m_tessPoints.front().iFaceUv);
    EXPECT_EQ(c.m_tessPoints.back().iFaceUv, a.m_tessPoints.front().iFaceUv);
    Loop(0).UpdateUvBox();
    EXPECT_TRUE(Loop(0).InAreaCk(1.5, 0.5));
    // This point lies within the triangle's box, 0 to 2 in both directions, but on the wrong side
    // of the slanted edge. A box test alone would accept it.
    EXPECT_FALSE(Loop(0).InAreaCk(0.5, 1.5));

    Loop(0).CleanUp();
    EXPECT_EQ(0, Loop(0).GetLoopTessPointNum());
    EXPECT_EQ(0, Loop(0).GetLoopTempTessPointNum());
}

// The test asks whether a point's 3D point is also used along the same edge by a loop of another
// face. Uses within the point's own face are left out, be it the same loop or a hole.
TEST_F(QvLoopTest, AMateOnAnotherFaceCountsButTheSameFaceAndLoopDoNot)
{
    QvTess::CQvEdge edge;
    MakeLoops(2);
    const std::vector<int32_t> f = SetPolygon(Loop(0), {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {0, 2});
    SetPolygon(Loop(1), {{1, 1}, {1, 2}, {2, 2}, {2, 1}}, {0, 2});
    QvTess::CQvUvEdge& e = Loop(0).m_uvEdges.front();
    QvTess::CQvUvEdge& seam = Loop(0).m_uvEdges.back();
    QvTess::CQvUvEdge& hole = Loop(1).m_uvEdges.front();
    // The link is kept on both sides: the uv edge points to its edge, and the edge lists its uv
    // edges. Both have to be set for each use.
    e.m_pEdge = &edge;
    seam.m_pEdge = &edge;
    hole.m_pEdge = &edge;
    edge.AddUvEdge(&e);
    edge.AddUvEdge(&seam);
    edge.AddUvEdge(&hole);
    QvTess::TessPoint* p = &e.m_tessPoints.front();
    // The hole's first point shares p's 3D point, and so does the seam's
    // last one: neither counts (same face).
    m_pFace->m_uvXyzIndex[static_cast<size_t>(hole.m_tessPoints.front().iFaceUv)] =
        m_pFace->m_uvXyzIndex[static_cast<size_t>(f[0])];
    EXPECT_FALSE(Loop(0).IsUsedPointInMateTessellatedLoop(p));

    // A use of the edge in a loop of another face with that 3D point counts.
    QvTess::CQvFace other;
    // The second face is put together by hand. Its uv points and 3D indexes are parallel arrays,
    // and m_nUvPoints has to match them. The uv positions are far from those of the first face, so
    // a match can come from the 3D index alone.
    other.m_pLoops = std::make_unique<QvTess::CQvLoop[]>(1);
    other.m_nLoops = 1;
    QvTess::CQvLoop& otherLoop = other.m_pLoops[0];
    otherLoop.m_pFace = &other;
    other.m_uvPoints.push_back({9, 9});
    other.m_uvXyzIndex.push_back(m_pFace->m_uvXyzIndex[static_cast<size_t>(f[0])]);
    other.m_uvPoints.push_back({8, 9});
    other.m_uvXyzIndex.push_back(m_pFace->m_uvXyzIndex[static_cast<size_t>(f[1])]);
    other.m_nUvPoints = 2;
    // The mate runs from f1's 3D point to f0's, against the direction of the first use, so p's
    // partner is its last point and not its first.
    QvTess::CQvUvEdge& mate = AddEdge(otherLoop, {1, 0});
    mate.m_pEdge = &edge;
    edge.AddUvEdge(&mate);
    EXPECT_TRUE(Loop(0).IsUsedPointInMateTessellatedLoop(p));
    EXPECT_FALSE(Loop(0).IsUsedPointInMateTessellatedLoop(&e.m_tessPoints.back()))
        << "f2's 3D point is in no other face";
    // The fixture's loops outlive the local edge. Both directions of the link are cut here so that
    // no uv edge keeps a pointer to it.
    for (QvTess::CQvUvEdge* u : {&e, &seam, &hole, &mate}) {
        edge.ReplaceUvEdge(u, nullptr);
        u->m_pEdge = nullptr;
    }
}

}  // namespace

// ---- Loops of kernel faces, through a run ----

namespace {

// Runs the tessellator on kernel shapes. A test builds a shape first, then calls Run, which
// creates the loops, and then Tessellate if it needs points. Keeping the last two apart lets a
// test look at the loops before any tessellation.
class QvLoopRunTest : public shapetest::ElementShapesFixture {
protected:
    void TearDown() override
    {
        // The run refers to the kernel body, so it has to go before the base fixture cleans up.
        // The body slot is cleared so that the next test does not find a finished run.
        m_pRun.reset();
        QvTess::BodySlot() = nullptr;
        shapetest::ElementShapesFixture::TearDown();
    }
    QvTess::CQvBody& Run()
    {
        m_pRun = std::make_unique<QvTess::CQvBody>(reinterpret_cast<AX_ELEMENT*>(m_pzBody), nullptr, nullptr);
        return *m_pRun;
    }
    void Tessellate()
    {
        const QvTessOption zOption{};
        const QvTessCrit zCrit{0.01, 15.0, 0.0, 0.0};
        m_pRun->Tessellate(&zOption, &zCrit);
    }
    // Finds the run's face by its kernel face, so a test need not rely on the order of faces. If
    // there is no match the test is marked as failed, and face 0 is returned just to have a valid
    // reference.
    QvTess::CQvFace& FaceOf(AX_ELEMENT* pzFace)
    {
        for (int32_t i = 0; i < m_pRun->m_nFaces; ++i) {
            if (m_pRun->m_pFaces[static_cast<size_t>(i)].m_pzFace == pzFace) {
                return m_pRun->m_pFaces[static_cast<size_t>(i)];
            }
        }
        ADD_FAILURE() << "no such face";
        return m_pRun->m_pFaces[0];
    }

    std::unique_ptr<QvTess::CQvBody> m_pRun;
};

TEST_F(QvLoopRunTest, EveryKernelUvCurveBecomesAUvEdgeOfItsLoop)
{
    BuildCube();
    QvTess::CQvBody& z = Run();
    ASSERT_EQ(6, z.m_nFaces);
    for (int32_t i = 0; i < z.m_nFaces; ++i) {
        QvTess::CQvFace& f = z.m_pFaces[static_cast<size_t>(i)];
        ASSERT_EQ(1, f.m_nLoops);
        QvTess::CQvLoop& l = f.m_pLoops[0];
        EXPECT_EQ(&f, l.GetFace());
        EXPECT_EQ(4u, l.m_uvEdges.size());
        // Every kernel uv curve has its 2D curve: nothing to make.
        EXPECT_TRUE(l.m_bUvReady);
        // The pair starts with a non-null first entry to show that a call with nothing to make
        // returns false and leaves its output alone.
        std::pair<QvTess::CQvUvEdge*, QvTess::CQvUvEdge*> zPair{&l.m_uvEdges.front(), nullptr};
        EXPECT_FALSE(l.CreateUv(zPair));
        EXPECT_EQ(&l.m_uvEdges.front(), zPair.first);
        for (QvTess::CQvUvEdge& e : l.m_uvEdges) {
            EXPECT_EQ(&l, e.GetLoop());
            EXPECT_EQ(&e, &*e.m_itSelf);
            EXPECT_NE(nullptr, e.GetEdge());
        }
    }
    AX_ELEMENT* pzTFace = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstTFace(z.m_pFaces[0].m_pzFace, &pzTFace));
    EXPECT_EQ(pzTFace, z.m_pFaces[0].m_pLoops[0].GetVUQTFace());

    // A missing kernel loop and a face without a kernel face must both end in a kernel error, not
    // in a null result.
    QvTess::CQvLoop zBare;
    EXPECT_EQ(QV_ERR_KERNEL, qvtest::LoopFixture::ErrorOfPublic([&] { zBare.Init(nullptr, &z.m_pFaces[0]); }));
    QvTess::CQvFace zNoKernelFace;
    zBare.m_pFace = &zNoKernelFace;
    EXPECT_EQ(QV_ERR_KERNEL, qvtest::LoopFixture::ErrorOfPublic([&] { zBare.GetVUQTFace(); }));
}

TEST_F(QvLoopRunTest, APlateWithAHoleGetsClosedLoopsAndAHolePoint)
{
    BuildPlateWithHole();
    Run();
    Tessellate();
    QvTess::CQvFace& f = m_pRun->m_pFaces[0];
    ASSERT_EQ(2, f.m_nLoops);
    QvTess::CQvLoop& outer = f.m_pLoops[0];
    QvTess::CQvLoop& hole = f.m_pLoops[1];
    EXPECT_FALSE(outer.IsDegenerate());
    EXPECT_FALSE(hole.IsDegenerate());
    EXPECT_GE(outer.GetLoopTessPointNum(), 4);
    EXPECT_GE(hole.GetLoopTessPointNum(), 4);
    double adUv[2] = {0, 0};
    hole.GetInteriorPoint(adUv);
    // InAreaCk looks at one loop's polygon and ignores the others. A point in the hole is
    // therefore inside both loops, although the plate has no material there.
    EXPECT_TRUE(hole.InAreaCk(adUv[0], adUv[1]));
    EXPECT_TRUE(outer.InAreaCk(adUv[0], adUv[1]));
    // The outer loop's own point knows nothing of the hole.
    outer.GetInteriorPoint(adUv);
    EXPECT_TRUE(outer.InAreaCk(adUv[0], adUv[1]));
}

TEST_F(QvLoopRunTest, TheSeamsTwoUsesLieOnOppositeSidesAndShareTheir3dPoints)
{
    BuildSeamCylinder();
    Run();
    Tessellate();
    QvTess::CQvFace& f = FaceOf(m_pSide);
    ASSERT_EQ(1, f.m_nLoops);
    QvTess::CQvLoop& l = f.m_pLoops[0];
    ASSERT_EQ(4u, l.m_uvEdges.size());
    EXPECT_FALSE(l.IsDegenerate());
    std::set<double> sU;
    std::set<double> sV;
    l.GetAllPointCoord(sU, sV);
    // The first and last elements are read next, which is undefined for an empty set, so the test
    // has to stop here in that case. The set is sorted, so they are the smallest and largest u.
    ASSERT_FALSE(sU.empty());
    EXPECT_EQ(0.0, *sU.begin());
    EXPECT_EQ(1.0, *sU.rbegin());
    // The seam's bottom end is one 3D point at u = 0 and at u = 1.
    const QvTess::TessPoint& p = l.m_uvEdges.front().m_tessPoints.front();
    EXPECT_EQ(2, l.Count3dPoint(f.m_uvXyzIndex[static_cast<size_t>(p.iFaceUv)]));
}

}  // namespace
