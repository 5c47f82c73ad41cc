// The face triangulation over hand-made loops on a plane: holes, degenerate
// and failing holes, crossings the triangulation inserts, boundary
// refinement past the old limits of loops and crossings, and the clean-up of
// unused loop points.
#include "tessellator/meshing/qvface.h"

#include "tessellator/meshing/QvLoopTestSupport.h"
#include "tessellator/meshing/QvShapesTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "triangle/triangle_testaid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

using namespace QvTess;
using qvtest::Polygon;
using qvtest::Uv;

// Corners start at (u0, v0) in both windings: counter-clockwise suits an outer loop, clockwise a
// hole. Square(10, 10, 14, 14, false) gives (10, 10), (14, 10), (14, 14), (10, 14).
Polygon Square(double u0, double v0, double u1, double v1, bool bClockwise)
{
    if (bClockwise)
        return {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    return {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
}

// A uv edge per polygon side.
std::vector<size_t> EverySide(const Polygon& poly)
{
    std::vector<size_t> v;
    for (size_t i = 0; i < poly.size(); ++i)
        v.push_back(i);
    return v;
}

// Gives a test a plane face with loops made from polygons. SetLoops comes first, then Triangulate,
// then ExpectValid, which reads the polygons SetLoops stored and the face points the triangulation
// left behind.
class QvFaceLoopsTest : public qvtest::LoopFixture {
protected:
    void SetUp() override
    {
        LoopFixture::SetUp();
        m_pBody->m_pDelaunay = std::make_unique<CQvDelaunay>();
        m_pFace->m_surface = *QvTestShapes::Plane(300, 300, &m_pBody->m_pool);
    }
    void TearDown() override
    {
        // A test's grid rows point into a vector local to its body, which is gone by now. The face
        // has to let go of them before the base class takes it down.
        m_pFace->m_ppUvGrid = nullptr;
        m_pFace->m_nGridU = 0;
        m_pFace->m_nGridV = 0;
        LoopFixture::TearDown();
    }
    // Polygon 0 becomes the outer loop and the others its holes. One uv edge is made per side, so
    // a corner ends one edge and starts the next.
    void SetLoops(const std::vector<Polygon>& vPoly)
    {
        MakeLoops(static_cast<int>(vPoly.size()));
        for (size_t i = 0; i < vPoly.size(); ++i)
            SetPolygon(Loop(static_cast<int>(i)), vPoly[i], EverySide(vPoly[i]));
        m_vPoly = vPoly;
    }
    // The corners in the list are indices into the face's uv points, including points the run
    // adds, so the list is only meaningful while this face stays as it is.
    QvTriangleList Triangulate()
    {
        QvTessOption zOption{};
        QvTriangleList vTri;
        m_pFace->TriangulatePolygon(&zOption, vTri);
        return vTri;
    }
    // Signed area, positive for counter-clockwise corners. For (10, 10), (14, 10), (14, 14) it is
    // 0.5 * (4 * 4 - 4 * 0) = 8; swapping two corners gives -8.
    double Area(const QvTriangle& t) const
    {
        const QvUvPair& a = m_pFace->m_uvPoints[static_cast<size_t>(t[0])];
        const QvUvPair& b = m_pFace->m_uvPoints[static_cast<size_t>(t[1])];
        const QvUvPair& c = m_pFace->m_uvPoints[static_cast<size_t>(t[2])];
        return 0.5 * ((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]));
    }
    // Counter-clockwise, three distinct points, centroid inside the face
    // (the holes given); the total area.
    double ExpectValid(const QvTriangleList& vTri, const std::vector<Polygon>& vHoles) const
    {
        double dArea = 0.0;
        for (const QvTriangle& t : vTri) {
            EXPECT_TRUE(t[0] != t[1] && t[1] != t[2] && t[0] != t[2]);
            EXPECT_GT(Area(t), 0.0);
            dArea += Area(t);
            Uv c{0, 0};
            for (int k = 0; k < 3; ++k) {
                c[0] += m_pFace->m_uvPoints[static_cast<size_t>(t[k])][0] / 3.0;
                c[1] += m_pFace->m_uvPoints[static_cast<size_t>(t[k])][1] / 3.0;
            }
            // The centroid lies strictly inside its triangle, so it is a fair probe: corners lie
            // on the loops themselves, where a winding number would say little.
            EXPECT_NE(0, qvtest::WindingNumber(m_vPoly[0], c));
            for (const Polygon& h : vHoles)
                EXPECT_EQ(0, qvtest::WindingNumber(h, c)) << "centroid in a hole";
        }
        // The caller compares this sum with the known area of the face. A missing triangle makes
        // it too small and an overlapping one too large, which the checks per triangle can't
        // notice.
        return dArea;
    }
    int32_t LoopPoints(int i) { return Loop(i).GetLoopTessPointNum(); }

    std::vector<Polygon> m_vPoly;
    std::vector<int32_t*> m_apRows;  // grid rows, the test's own
};

TEST_F(QvFaceLoopsTest, AHoleIsLeftOutAndTheAreasAddUp)
{
    SetLoops({Square(10, 10, 14, 14, false), Square(11, 11, 13, 13, true)});
    const QvTriangleList vTri = Triangulate();
    // The outer square covers 4 * 4 = 16 and the hole 2 * 2 = 4, which leaves 12.
    EXPECT_NEAR(12.0, ExpectValid(vTri, {m_vPoly[1]}), 1e-9);
    // Eight corners and one hole need 8 + 2 * 1 - 2 = 8 triangles when no vertex is added.
    EXPECT_EQ(8u, vTri.size());
    EXPECT_EQ(0, m_pFace->m_nStatus);
}

TEST_F(QvFaceLoopsTest, ADegenerateHoleOrOneWithoutInteriorPointMakesNoHole)
{
    {
        SCOPED_TRACE("degenerate");
        SetLoops({Square(10, 10, 14, 14, false), Square(11, 11, 13, 13, true)});
        Loop(1).m_bDegenerate = true;
        // The hole is ignored, so the full 16 is covered. No hole is passed to the check because
        // centroids may now lie where it would have been.
        EXPECT_NEAR(16.0, ExpectValid(Triangulate(), {}), 1e-9);
        EXPECT_EQ(0, m_pFace->m_nStatus);
    }
    {
        SCOPED_TRACE("two points: no interior point");
        // A new face drops the loops, points and status of the first case, so the status below can
        // only come from this one.
        m_pFace = std::make_unique<CQvFace>();
        m_pFace->m_surface = *QvTestShapes::Plane(300, 300, &m_pBody->m_pool);
        SetLoops({Square(10, 10, 14, 14, false), {{11, 11}, {13, 13}}});
        QrvErrorLogScope zLog;
        EXPECT_NEAR(16.0, ExpectValid(Triangulate(), {}), 1e-9);
        // The triangulation still delivers its triangles; the trouble with the hole is reported
        // through the status and not by an exception.
        EXPECT_EQ(QV_ERR_INTERIOR_POINT, m_pFace->m_nStatus);
    }
}

TEST_F(QvFaceLoopsTest, AVertexInsertedWhereTheBoundaryCrossesBecomesABoundaryPointOfBothUses)
{
    // A bow tie: its second and fourth sides cross at (11, 11).
    SetLoops({{{10, 10}, {12, 12}, {12, 10}, {10, 12}}});
    // Face points are appended, so the count before the run is also the index the first inserted
    // point will get.
    const int32_t nBefore = m_pFace->m_nUvPoints;
    const int32_t nLoopBefore = LoopPoints(0);
    const QvTriangleList vTri = Triangulate();
    ASSERT_EQ(nBefore + 1, m_pFace->m_nUvPoints);
    const int32_t iNew = nBefore;
    EXPECT_EQ(11.0, m_pFace->m_uvPoints[static_cast<size_t>(iNew)][0]);
    EXPECT_EQ(11.0, m_pFace->m_uvPoints[static_cast<size_t>(iNew)][1]);
    // One new face point adds two loop points, because each of the two crossing sides records it
    // in its own uv edge.
    EXPECT_EQ(nLoopBefore + 2, LoopPoints(0));
    int nUses = 0;
    for (const CQvUvEdge& e : Loop(0).m_uvEdges)
        for (const TessPoint& p : e.m_tessPoints)
            nUses += p.iFaceUv == iNew;
    EXPECT_EQ(2, nUses);
    // The crossing cuts the bow tie into a left and a right triangle that meet at the new point.
    // Each has base 2 and height 1, so area 1.
    ASSERT_EQ(2u, vTri.size());
    double dArea = 0.0;
    for (const QvTriangle& t : vTri) {
        EXPECT_TRUE(t[0] == iNew || t[1] == iNew || t[2] == iNew);
        dArea += Area(t);
    }
    EXPECT_NEAR(2.0, dArea, 1e-12);
}

TEST_F(QvFaceLoopsTest, RefinementKeepsEveryCrossingPastSixtyFourLoopsAndFiftyCrossings)
{
    // 70 small square holes across the lower side of cell (0, 0), then a
    // battlement hole whose 60 upright sides cross its upper side.
    std::vector<Polygon> vPoly{Square(10, 10, 290, 90, false)};
    // Holes are 0.8 wide and start 1.2 apart, which leaves gaps of 0.4. The last is centred at 22
    // + 1.2 * 69 = 104.8, so the whole row stays between the grid rows at 20 and 120.
    for (int k = 0; k < 70; ++k) {
        const double u = 22.0 + 1.2 * k;
        vPoly.push_back(Square(u - 0.4, 49.6, u + 0.4, 50.4, true));
    }
    Polygon zComb;
    // Each tooth has two upright sides from v 58.5 to 61.5. They meet v = 60 at their middle, well
    // inside the range of positions that refinement accepts.
    for (int t = 0; t < 30; ++t) {
        const double u = 25.0 + 2.0 * t;
        zComb.push_back({u, 58.5});
        zComb.push_back({u, 61.5});
        zComb.push_back({u + 1.0, 61.5});
        zComb.push_back({u + 1.0, 58.5});
    }
    zComb.push_back({85.0, 57.0});
    zComb.push_back({25.0, 57.0});
    std::reverse(zComb.begin(), zComb.end());  // clockwise, as holes run
    vPoly.push_back(zComb);
    SetLoops(vPoly);
    // Grid rows at u 20, 120, 220, columns at v 50, 60; cell (0, 0) is
    // crossed, cell (1, 0) inside.
    std::vector<int32_t> aiNodes;
    for (double u : {20.0, 120.0, 220.0})
        for (double v : {50.0, 60.0})
            aiNodes.push_back(AddUv({u, v}));
    // Nodes were added row by row with two to a row, so row i starts at entry 2 * i.
    m_apRows = {&aiNodes[0], &aiNodes[2], &aiNodes[4]};
    m_pFace->m_ppUvGrid = m_apRows.data();
    m_pFace->m_nGridU = 3;
    m_pFace->m_nGridV = 2;
    // A patch names its first node, then the row and column of its opposite corner, then its
    // class. The list must ascend by first node, because patches are looked up by binary search.
    m_pFace->m_pPatches.reset(new UvPatch[2]{{aiNodes[0], 1, 1, QV_RECT_CROSSED}, {aiNodes[2], 2, 1, QV_RECT_INSIDE}});
    m_pFace->m_nPatches = 2;

    // Both upright sides of each small hole cross v = 50 halfway up, giving 140, and the comb's 60
    // uprights cross v = 60, so 200 points go in.
    EXPECT_EQ(70 * 2 + 60, m_pFace->RefineBoundary());
    // Four corners and two crossings.
    for (int k = 1; k <= 70; ++k)
        EXPECT_EQ(6, LoopPoints(k)) << "hole " << k;
    EXPECT_EQ(static_cast<int32_t>(zComb.size()) + 60, LoopPoints(71));
    int32_t iClass = 0, nCount = 0;
    // The outline buffer needs 2 * (3 + 2) = 10 entries for this grid, the limit GetRectPatch
    // itself checks against.
    int32_t aiOutline[10];
    m_pFace->GetRectPatch(1, 0, iClass, nCount, aiOutline);
    EXPECT_EQ(QV_RECT_INSIDE, iClass);
    m_pFace->GetRectPatch(0, 0, iClass, nCount, aiOutline);
    // Refinement classifies the patches again after inserting points. The cell still holds pieces
    // of the boundary, so it must not turn into an inside or empty one.
    EXPECT_TRUE(iClass == QV_RECT_CROSSED || iClass == QV_RECT_MIXED) << iClass;
    // A second pass finds the crossings at segment ends now: nothing more.
    EXPECT_EQ(0, m_pFace->RefineBoundary());
}

TEST_F(QvFaceLoopsTest, QueriesOverTheLoops)
{
    SetLoops({Square(10, 10, 14, 14, false), Square(11, 11, 13, 13, true)});
    // The probe lies in the strip between the outer side at u = 10 and the hole's side at u = 11.
    EXPECT_TRUE(m_pFace->InAreaCk(10.5, 12));
    EXPECT_FALSE(m_pFace->InAreaCk(12, 12)) << "inside the outer loop and the hole";
    EXPECT_FALSE(m_pFace->InAreaCk(15, 12));
    // One uv edge per side, each of two points.
    EXPECT_EQ(8, m_pFace->GetNumLinearEdges());
    // Points 0 and 1 bound the lower side. Point 2 shares the right side with point 1, but no side
    // holds both 0 and 2.
    const int32_t a = 0, b = 1, c = 2;  // the outer loop's first corners
    EXPECT_TRUE(m_pFace->IsOnTheSameEdge(a, b));
    EXPECT_FALSE(m_pFace->IsOnTheSameEdge(a, c));
    // The line from p to q runs through the hole's sides at u = 11 and u = 13, while the one from
    // p to r stays at u = 10.5 and meets no side.
    const int32_t p = AddUv({10.5, 12}), q = AddUv({13.5, 12}), r = AddUv({10.5, 13.5});
    EXPECT_TRUE(m_pFace->IntersectBoundaryNotAtEnds(p, q)) << "across the hole";
    EXPECT_FALSE(m_pFace->IntersectBoundaryNotAtEnds(p, r));
}

TEST_F(QvFaceLoopsTest, InsertedVerticesOnTheBoundaryBecomeItsPoints)
{
    SetLoops({Square(10, 10, 14, 14, false)});
    // Unequal scales show up a mix-up of u and v. The triangulation's points are in scaled uv, so
    // (14, 14) is handed over as (7, 28) and has to be divided back.
    m_pFace->m_dUvScaleU = 0.5;
    m_pFace->m_dUvScaleV = 2.0;
    const int32_t nBefore = m_pFace->m_nUvPoints;
    // On a corner, in the middle of the lower side, inside the face.
    double adPoints[] = {14 * 0.5, 14 * 2.0, 12 * 0.5, 10 * 2.0, 12 * 0.5, 12 * 2.0};
    // An attribute of -1 says the vertex has no face point yet, so its place on the boundary must
    // be found from its coordinates.
    double adAttr[] = {-1, -1, -1};
    triangulateio zOut;
    CQvFace::InitDelaunay(zOut);
    zOut.pointlist = adPoints;
    zOut.pointattributelist = adAttr;
    zOut.numberofpoints = 3;
    int32_t aiMap[3] = {-9, -9, -9};
    m_pFace->RecoverDelaunay(zOut, aiMap);
    // The existing corner is reused and no second face point is made at the same place.
    EXPECT_EQ(2, aiMap[0]);  // the corner (14, 14)
    ASSERT_EQ(nBefore, aiMap[1]);
    EXPECT_EQ(nBefore + 1, aiMap[2]);
    const CQvUvEdge& zLower = Loop(0).m_uvEdges.front();
    std::vector<int32_t> v;
    for (const TessPoint& p : zLower.m_tessPoints)
        v.push_back(p.iFaceUv);
    // The point at (12, 10) goes between the ends of the lower side, keeping the order along the
    // edge.
    EXPECT_EQ((std::vector<int32_t>{0, nBefore, 1}), v);
    EXPECT_EQ(5, LoopPoints(0));
    // The inside point joins no loop but still gets a face point, with v scaled back from 24 to
    // 12.
    EXPECT_EQ(12.0, m_pFace->m_uvPoints[static_cast<size_t>(nBefore + 1)][1]);
}

TEST_F(QvFaceLoopsTest, RunningOutOfMemoryAnywhereIsError1AndLeaksNothing)
{
    bool bDone = false;
    int nFailed = 0;
    // Each round rebuilds everything and lets a later allocation fail, until a round gets through
    // without a failure. The upper limit only stops a loop that would not end.
    for (long n = 1; n < 100000 && !bDone; ++n) {
        // The face goes before the body, since its surface was made from the body's pool.
        m_pFace.reset();
        m_pBody = std::make_unique<CQvBody>();
        m_pBody->m_pDelaunay = std::make_unique<CQvDelaunay>();
        m_pFace = std::make_unique<CQvFace>();
        m_pFace->m_surface = *QvTestShapes::Plane(300, 300, &m_pBody->m_pool);
        SetLoops({Square(10, 10, 14, 14, false), Square(11, 11, 13, 13, true)});
        int32_t iError = -1;
        bool bFailed = false;
        // Created after the set-up, so that the count starts with the triangulation and not with
        // the building of loops.
        TriangleTestAid::FailingAllocation zFail(n);
        {
            QvTriangleList vTri;
            try {
                const QvTessOption zOption{};
                m_pFace->TriangulatePolygon(&zOption, vTri);
            } catch (_eTessError e) {
                iError = e;
            }
            // Stopped before the checks, so that their own work is not part of the experiment.
            zFail.Stop();
            bFailed = zFail.Failed();
            if (!bFailed) {
                EXPECT_NEAR(12.0, ExpectValid(vTri, {m_vPoly[1]}), 1e-9);
            }
        }
        // What the face and body still hold is released first; whatever is live after that has
        // been leaked.
        m_pFace.reset();
        m_pBody.reset();
        EXPECT_EQ(0, zFail.Live()) << "allocation " << n;
        if (bFailed) {
            ++nFailed;
            EXPECT_EQ(QV_ERR_MEMORY, iError) << "allocation " << n;
        } else {
            EXPECT_EQ(-1, iError);
            bDone = true;
        }
    }
    EXPECT_TRUE(bDone);
    // Guards against a test that passes because hardly any allocation was ever made to fail.
    EXPECT_GT(nFailed, 20);
    // TearDown writes through m_pFace, so the fixture needs a face and a body again.
    m_pBody = std::make_unique<CQvBody>();
    m_pFace = std::make_unique<CQvFace>();
}

TEST_F(QvFaceLoopsTest, AOneCellGridIsNeverRefined)
{
    SetLoops({Square(10, 10, 14, 14, false)});
    std::vector<int32_t> aiNodes;
    // The cell's lower edge at v = 12 crosses the sides at u = 10 and u = 14 exactly halfway. Only
    // the early exit for a grid of 2 x 2 nodes keeps these two crossings from being inserted.
    for (double u : {9.0, 15.0})
        for (double v : {12.0, 16.0})
            aiNodes.push_back(AddUv({u, v}));
    m_apRows = {&aiNodes[0], &aiNodes[2]};
    m_pFace->m_ppUvGrid = m_apRows.data();
    m_pFace->m_nGridU = 2;
    m_pFace->m_nGridV = 2;
    m_pFace->m_pPatches.reset(new UvPatch[1]{{aiNodes[0], 1, 1, QV_RECT_CROSSED}});
    m_pFace->m_nPatches = 1;
    EXPECT_EQ(0, m_pFace->RefineBoundary());
    EXPECT_EQ(4, LoopPoints(0));
}

TEST_F(QvFaceLoopsTest, LoopPointsNoTriangleUsesAreRemovedAndRepeatsReduced)
{
    // The lower side carries a midpoint no triangle uses and a repeated
    // corner; the upper side's midpoint shares its 3D point with a point of
    // the hole, so its boundary record stays.
    MakeLoops(2);
    const int32_t a = AddUv({10, 10}), b = AddUv({14, 10}), c = AddUv({14, 14}), d = AddUv({10, 14});
    const int32_t m1 = AddUv({12, 10}), m2 = AddUv({12, 14});
    AddEdge(Loop(0), {a, m1, b, b});
    AddEdge(Loop(0), {b, c});
    AddEdge(Loop(0), {c, m2, d});
    AddEdge(Loop(0), {d, a});
    const int32_t h0 = AddUv({11, 11}), h1 = AddUv({11, 13}), h2 = AddUv({13, 13});
    // The hole's corner h2 is used by a triangle below, so through the shared 3D point m2 counts
    // as used although no triangle names it.
    m_pFace->m_uvXyzIndex[static_cast<size_t>(h2)] = m_pFace->m_uvXyzIndex[static_cast<size_t>(m2)];
    AddEdge(Loop(1), {h0, h1, h2, h0});
    // Both midpoints start as registered boundary points of type 1, so a change of type below is
    // the work of the clean-up.
    for (int32_t i : {m1, m2})
        m_pBody->UpdateBndPntMap(m_pFace->m_uvXyzIndex[static_cast<size_t>(i)], 1);
    // The triangles cover the square through its corners and one touches the hole's points; m1 and
    // m2 appear in none.
    const int32_t aiTris[][3] = {{a, b, c}, {a, c, d}, {h0, h1, h2}};
    int32_t aiIndex[3];
    m_pFace->AddTessPoly(3, aiTris, aiIndex);

    m_pFace->RemoveUnwantedPointFromLoopPoly();
    std::vector<int32_t> v;
    for (const TessPoint& p : Loop(0).m_uvEdges.front().m_tessPoints)
        v.push_back(p.iFaceUv);
    // Both reductions happen in one edge: m1 is taken out and the two entries of b become one.
    EXPECT_EQ((std::vector<int32_t>{a, b}), v);
    v.clear();
    for (const TessPoint& p : std::next(Loop(0).m_uvEdges.begin(), 2)->m_tessPoints)
        v.push_back(p.iFaceUv);
    EXPECT_EQ((std::vector<int32_t>{c, d}), v);
    // The type of m1 has changed from 1 to 2, while m2 has left the loop and kept its type.
    EXPECT_EQ(2, m_pBody->GetPntType(m_pFace->m_uvXyzIndex[static_cast<size_t>(m1)]));
    EXPECT_EQ(1, m_pBody->GetPntType(m_pFace->m_uvXyzIndex[static_cast<size_t>(m2)]));
}

}  // namespace
