#include "vuq_cleaner/topology_repair/st_RemoveDuplicateAreaInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_CollectVerticesInLoop.h"
#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/KutAxBlock.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using duptest::Point3;
using Elements = std::vector<AX_ELEMENT*>;

const Point3 kZ0 = {0, 0, 0};
const Point3 kX1 = {1, 0, 0};
const Point3 kY1 = {0, 1, 0};

// A face F over [0, 2] x [0, 1] in z = 0 with corners at x = 1 on both long
// sides, so that a neighbour over [1, 2] x [1, 1] covers its right half.
class DuplicateAreaTest : public duptest::DuplicateFaceFixture {
protected:
    void SetUp() override
    {
        DuplicateFaceFixture::SetUp();
        // The face walk reports a face's failure and goes on: the stack shows it.
        m_bLogging = KxuErrorLog::IsLogging();
        KxuErrorLog::SetLoggingFlag(true);
        erClear();
    }
    void TearDown() override
    {
        erClear();
        KxuErrorLog::SetLoggingFlag(m_bLogging);
        DuplicateFaceFixture::TearDown();
    }
    static int32_t TakeErrors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }
    bool m_bLogging = false;
    AX_ELEMENT* BodyHandle() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    Elements Faces() const { return axtest::BrepListOf(BodyHandle(), AX_LIST_BODY_FACE); }
    AX_ELEMENT* MakeF(duptest::FactoryFaces& z)
    {
        return z.Face(kZ0, {2, 0, 0}, kY1, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {0, 1, 0}});
    }
    AX_ELEMENT* MakeRightSquare(duptest::FactoryFaces& z)
    {
        return z.Face({1, 0, 0}, kX1, kY1, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}});
    }
    bool Exists(int32_t iId) const
    {
        AX_ELEMENT* p = nullptr;
        return ax_cmoxid(iId, &p) == 0 && p != nullptr;
    }
    static int NumUvc(AX_ELEMENT* pEdge)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetEdgeNumUvc(pEdge, &n));
        return n;
    }
    static int OuterVertexCount(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* pLoop = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstOuterLoop(pFace, &pLoop));
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_CollectVerticesInLoop(pLoop, &n, z.Out(), nullptr));
        return n;
    }
};

// The right half of F lies on the neighbour and touches nothing else: F is
// replaced by its left half, which now shares the dividing edges. The cut
// is one edge, or two when the neighbour has a corner half-way up it.
TEST_F(DuplicateAreaTest, RemovesTheHalfThatLiesOnTheNeighbour)
{
    const struct {
        const char* acCase;
        std::vector<Point3> vCorner;
        std::vector<Point3> vCut;  // the cut's vertices from bottom to top
    } aCase[] = {
        {"one edge", {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}}, {{1, 0, 0}, {1, 1, 0}}},
        {"two edges",
         {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 0.5, 0}},
         {{1, 0, 0}, {1, 0.5, 0}, {1, 1, 0}}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        NewCase();
        duptest::FactoryFaces z(m_pShell);
        AX_ELEMENT* pF = MakeF(z);
        AX_ELEMENT* pN = z.Face({1, 0, 0}, kX1, kY1, c.vCorner);
        const int32_t iF = axtest::BrepIdOf(pF), iN = axtest::BrepIdOf(pN);
        Elements vCut;
        for (size_t k = 0; k + 1 < c.vCut.size(); ++k) {
            int iDirection = 0;
            vCut.push_back(z.Edge(c.vCut[k], c.vCut[k + 1], &iDirection));
            ASSERT_EQ(1, NumUvc(vCut.back()));
        }

        ASSERT_EQ(0, st_RemoveDuplicateAreaInBody(BodyHandle()));
        EXPECT_EQ(0, TakeErrors());

        EXPECT_FALSE(Exists(iF));
        ASSERT_TRUE(Exists(iN));
        const Elements v = Faces();
        ASSERT_EQ(2u, v.size());
        AX_ELEMENT* pKept = v[0] == pN ? v[1] : v[0];
        EXPECT_NEAR(1.0, duptest::FaceArea(pKept), 1e-9);
        EXPECT_NEAR(1.0, duptest::FaceArea(pN), 1e-9);
        EXPECT_EQ(static_cast<int>(c.vCut.size()) + 2, OuterVertexCount(pKept));
        for (AX_ELEMENT* pCut : vCut)
            EXPECT_EQ(2, NumUvc(pCut));
        const Elements vShell = axtest::BrepFacesOfShell(m_pShell);
        EXPECT_EQ(2u, vShell.size());
        EXPECT_TRUE(std::find(vShell.begin(), vShell.end(), pKept) != vShell.end());
        AX_ELEMENT* pTFace = nullptr;
        int iDirection = 0;
        ASSERT_EQ(0, ax_GetFaceFirstTFace(pKept, &pTFace));
        ASSERT_EQ(0, ax_GetTFaceDirection(pTFace, &iDirection));
        EXPECT_EQ(1, iDirection);
        for (AX_ELEMENT* pUvc : shapetest::UvcsOf(shapetest::LoopsOf(pKept).at(0))) {
            int iStatus = -1;
            NW_CURVE* pz2D = nullptr;
            EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
            EXPECT_NE(nullptr, pz2D);
        }

        // Nothing is left to find on a second run.
        ASSERT_EQ(0, st_RemoveDuplicateAreaInBody(BodyHandle()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(2u, Faces().size());
    }
}

// The body entry works on the body it is given, also while another body is
// current: F goes from its own body, the trial copies leave nothing behind,
// and the current body is left as it was.
TEST_F(DuplicateAreaTest, WorksOnTheBodyGivenWhileAnotherIsCurrent)
{
    duptest::FactoryFaces z(m_pShell);
    AX_ELEMENT* pF = MakeF(z);
    AX_ELEMENT* pN = MakeRightSquare(z);
    const int32_t iF = axtest::BrepIdOf(pF);
    _AX_BODY* pzGiven = m_pzBody;
    _AX_BODY* pzOther = NewBody();
    {
        axtest::BrepBodyBuilder b(pzOther);
        axtest::AddCube(b);
    }
    const Elements vOtherFaces = axtest::BrepListOf(pzOther, AX_LIST_BODY_FACE);

    ASSERT_EQ(0, st_RemoveDuplicateAreaInBody(reinterpret_cast<AX_ELEMENT*>(pzGiven)));
    EXPECT_EQ(0, TakeErrors());

    const Elements v = axtest::BrepListOf(pzGiven, AX_LIST_BODY_FACE);
    ASSERT_EQ(2u, v.size());
    EXPECT_TRUE(std::find(v.begin(), v.end(), pN) != v.end());
    for (AX_ELEMENT* p : v) {
        EXPECT_NE(iF, axtest::BrepIdOf(p));
        EXPECT_NEAR(1.0, duptest::FaceArea(p), 1e-9);
    }
    EXPECT_EQ(2u, axtest::BrepFacesOfShell(m_pShell).size());
    EXPECT_EQ(vOtherFaces, axtest::BrepListOf(pzOther, AX_LIST_BODY_FACE));
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);

    // A trial that gives up (a triangle neighbour) leaves no copy behind.
    NewCase();
    duptest::FactoryFaces y(m_pShell);
    AX_ELEMENT* pG = MakeF(y);
    y.Face({1, 0, 0}, kX1, kY1, {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}});
    const Elements vBefore = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
    ASSERT_EQ(0, st_RemoveDuplicateArea(pG));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(vBefore, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(vOtherFaces, axtest::BrepListOf(pzOther, AX_LIST_BODY_FACE));
}

// Both chains that reach a later vertex of F over a notched square below it
// (sharing no edge with F) run outside F: they are given up and the next
// edge at the same vertex is tried.
TEST_F(DuplicateAreaTest, GivesUpAChainOutsideTheFaceAndGoesOn)
{
    duptest::FactoryFaces z(m_pShell);
    AX_ELEMENT* pF = MakeF(z);
    AX_ELEMENT* pBelow = z.Face({1, -1, 0}, kX1, kY1, {{1, 0, 0}, {1, -1, 0}, {2, -1, 0}, {2, 0, 0}, {1.5, -0.5, 0}});
    const int32_t iF = axtest::BrepIdOf(pF), iBelow = axtest::BrepIdOf(pBelow);
    {
        // Alone, the square below changes nothing.
        ASSERT_EQ(0, st_RemoveDuplicateAreaInBody(BodyHandle()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_TRUE(Exists(iF));
        EXPECT_EQ(6, OuterVertexCount(pF));
    }
    AX_ELEMENT* pN = MakeRightSquare(z);
    ASSERT_EQ(0, st_RemoveDuplicateAreaInBody(BodyHandle()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_FALSE(Exists(iF));
    ASSERT_TRUE(Exists(iBelow));
    EXPECT_NEAR(0.75, duptest::FaceArea(pBelow), 1e-9);
    const Elements v = Faces();
    ASSERT_EQ(3u, v.size());
    double dArea = 0.0;
    for (AX_ELEMENT* p : v)
        dArea += duptest::FaceArea(p);
    EXPECT_NEAR(2.75, dArea, 1e-9);
    (void)pN;
}

// F stays as it was when neither half duplicates the neighbour (a triangle
// over the cut), when the duplicate half also touches a third face, or when
// the cut crosses a hole of F.
TEST_F(DuplicateAreaTest, KeepsTheFaceWhenNoHalfMayGo)
{
    const struct {
        const char* acCase;
        bool bTriangle;
        bool bWall;
        bool bHole;
    } aCase[] = {{"triangle neighbour", true, false, false},
                 {"wall on the far side", false, true, false},
                 {"hole under the cut", false, false, true}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        NewCase();
        duptest::FactoryFaces z(m_pShell);
        AX_ELEMENT* pF = MakeF(z);
        double dArea = 2.0;
        if (c.bHole) {
            z.AddLoop(pF, kZ0, {2, 0, 0}, kY1, {{0.8, 0.3, 0}, {0.8, 0.7, 0}, {1.2, 0.7, 0}, {1.2, 0.3, 0}});
            dArea -= 0.4 * 0.4;
        }
        if (c.bTriangle)
            z.Face({1, 0, 0}, kX1, kY1, {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}});
        else
            MakeRightSquare(z);
        if (c.bWall)
            z.Face({2, 0, 0}, {0, 1, 0}, {0, 0, 1}, {{2, 0, 0}, {2, 1, 0}, {2, 1, 1}, {2, 0, 1}});
        const size_t nFaces = Faces().size();
        const int32_t iF = axtest::BrepIdOf(pF);

        ASSERT_EQ(0, st_RemoveDuplicateAreaInBody(BodyHandle()));
        EXPECT_EQ(0, TakeErrors());

        EXPECT_TRUE(Exists(iF));
        EXPECT_EQ(nFaces, Faces().size());
        EXPECT_NEAR(dArea, duptest::FaceArea(pF), 1e-9);
        EXPECT_EQ(6, OuterVertexCount(pF));
    }
}

// Whether an edge lies inside F: the cut does, unless a hole of F lies
// under it; an edge of F's own boundary and an edge below F do not.
TEST_F(DuplicateAreaTest, InsideTestOfAnEdge)
{
    const struct {
        const char* acCase;
        Point3 a, b;
        bool bHole;
        int bInside;
    } aCase[] = {
        {"cut", {1, 0, 0}, {1, 1, 0}, false, 1},
        {"cut over a hole", {1, 0, 0}, {1, 1, 0}, true, 0},
        {"own boundary", {1, 0, 0}, {2, 0, 0}, false, 0},
        {"below", {1, 0, 0}, {1, -1, 0}, false, 0},
    };
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        NewCase();
        duptest::FactoryFaces z(m_pShell);
        AX_ELEMENT* pF = MakeF(z);
        if (c.bHole)
            z.AddLoop(pF, kZ0, {2, 0, 0}, kY1, {{0.8, 0.3, 0}, {0.8, 0.7, 0}, {1.2, 0.7, 0}, {1.2, 0.3, 0}});
        int iDirection = 0;
        AX_ELEMENT* pEdge = z.Edge(c.a, c.b, &iDirection);
        int bInside = -1;
        ASSERT_EQ(0, st_IsEdgeInsideNoRelatedFace(adTol, 1e-3, pEdge, pF, &bInside));
        EXPECT_EQ(c.bInside, bInside);
    }
}

// The division itself, on F and the cut of the neighbour: piece 0 keeps the
// loop from end 1 round to end 0, piece 1 the rest; F is left alone.
TEST_F(DuplicateAreaTest, DividesAlongTheChain)
{
    duptest::FactoryFaces z(m_pShell);
    AX_ELEMENT* pF = MakeF(z);
    AX_ELEMENT* pN = MakeRightSquare(z);
    int iDirection = 0;
    AX_ELEMENT* pCut = z.Edge({1, 0, 0}, {1, 1, 0}, &iDirection);
    AX_ELEMENT* pUvc = nullptr;
    ASSERT_EQ(0, ax_GetEdgeFirstUvc(pCut, &pUvc));
    AX_ELEMENT* const apzEnd[2] = {z.Vertex({1, 1, 0}), z.Vertex({1, 0, 0})};
    AX_ELEMENT* apzPiece[2] = {nullptr, nullptr};
    int bDivided = 0;
    ASSERT_EQ(0, st_DivideFaceByEdge(pF, 1, &pUvc, apzEnd, 0, &bDivided, apzPiece));
    ASSERT_EQ(1, bDivided);
    EXPECT_EQ(4, OuterVertexCount(apzPiece[0]));
    EXPECT_EQ(4, OuterVertexCount(apzPiece[1]));
    EXPECT_EQ(6, OuterVertexCount(pF));
    EXPECT_EQ(3, NumUvc(pCut));
    (void)pN;

    // An end that is no vertex of the loop: no division, nothing made.
    AX_ELEMENT* const apzBad[2] = {z.Vertex({1, 1, 0}), z.Vertex({5, 5, 5})};
    AX_ELEMENT* apzNone[2] = {nullptr, nullptr};
    ASSERT_EQ(0, st_DivideFaceByEdge(pF, 1, &pUvc, apzBad, 0, &bDivided, apzNone));
    EXPECT_EQ(0, bDivided);
    EXPECT_EQ(nullptr, apzNone[0]);
}

class DuplicateAreaCubeTest : public axtest::RepairStepCubeFixture {};

// A clean cube has no free edge: the body keeps its bytes.
TEST_F(DuplicateAreaCubeTest, CleanCubeIsLeftAsItWas)
{
    const axtest::BrepArchiveBytes zBefore = Archive();
    ASSERT_EQ(0, st_RemoveDuplicateAreaInBody(Body()));
    EXPECT_EQ(zBefore, Archive());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
}

TEST(DuplicateAreaArgs, NullBodyIsRefused)
{
    EXPECT_EQ(1, st_RemoveDuplicateAreaInBody(nullptr));
    EXPECT_NE(0, st_RemoveDuplicateArea(nullptr));
}

} // namespace
