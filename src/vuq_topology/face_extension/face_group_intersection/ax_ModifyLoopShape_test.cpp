// Loop shape change on hand-made loop elements in the plane z = 0: each
// element's corner is its end vertex, reached by a line edge from its start
// vertex; edges come down from z = 1 onto their corner (no overhang)
// unless a case lays one in the plane.
#include "vuq_topology/face_extension/face_group_intersection/ax_ModifyLoopShape.h"

#include "vuq_topology/offset_intersection/FaceIntersectionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_list/ax_ElementType.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using geotest::Point3;

class ModifyLoopShapeTest : public ssitest::FaceIntersectionFixture {
protected:
    AX_ELEMENT* Vertex(const Point3& p)
    {
        vuq::KelBrepFactory f;
        return f.CreateVertex(p.data(), nullptr);
    }
    AX_ELEMENT* Line(AX_ELEMENT* a, AX_ELEMENT* b)
    {
        Point3 p{}, q{};
        EXPECT_EQ(0, ax_GetVertexGeometry(a, p.data()));
        EXPECT_EQ(0, ax_GetVertexGeometry(b, q.data()));
        geotest::CurvePtr pz = geotest::Line(p, q);
        vuq::KelBrepFactory f;
        return f.CreateEdge(pz.get(), a, b, nullptr);
    }
    // Elements with corners vp; the edge of element iLong starts at pLong
    // in the plane instead of above its corner.
    std::vector<AX_INT_TRY_POS> Loop(const std::vector<Point3>& vp, int iLong = -1, Point3 pLong = {})
    {
        BuildFactoryFacePair(shapetest::FacePairKind::FLAT);
        std::vector<AX_INT_TRY_POS> v(vp.size());
        for (size_t i = 0; i < vp.size(); ++i) {
            AX_INT_TRY_POS& z = v[i];
            z = AX_INT_TRY_POS{};
            const Point3 s = static_cast<int>(i) == iLong ? pLong : Point3{vp[i][0], vp[i][1], 1.0};
            z.pzStartVertex = Vertex(s);
            // The start vertex is the loop's own, used by its edges too.
            Line(z.pzStartVertex, Vertex({s[0], s[1], s[2] + 1.0}));
            z.pzEndVertex = Vertex(vp[i]);
            z.pzEdge = Line(z.pzStartVertex, z.pzEndVertex);
        }
        return v;
    }
    Point3 At(AX_ELEMENT* pVertex)
    {
        Point3 p{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
        return p;
    }
    int32_t Id(AX_ELEMENT* p)
    {
        int32_t i = 0;
        EXPECT_EQ(0, ax_getidx(p, &i));
        return i;
    }
    bool EdgeExists(int32_t iId)
    {
        AX_ELEMENT* p = nullptr;
        const bool b = ax_ckegid(iId, &p) == 0 && p != nullptr;
        erClear();
        return b;
    }
};

// The pentagon with the notch at (3, 1): its corner turns against the
// others, so (4, 4), (3, 1) and (0, 4) are sharp. The notch's edge comes
// from (3, 6) and runs 3 past where its neighbours' corners fall on it
// (y = 4).
TEST_F(ModifyLoopShapeTest, LongestOverhangAtASharpTurnIsShortened)
{
    const std::vector<Point3> vNotch = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {3, 1, 0}, {0, 4, 0}};
    const struct {
        const char* acName;
        double dLimit;
        int bUnchanged;
    } azCase[] = {
        {"overhang above the limit", 2.0, 0},
        {"overhang equal to the limit", 3.0, 1},
        {"overhang below the limit", 5.0, 1},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_INT_TRY_POS> v = Loop(vNotch, 3, {3, 6, 0});
        AX_ELEMENT* pOld = v[3].pzEdge;
        const int32_t iOld = Id(pOld);
        int bUnchanged = -1;
        ASSERT_EQ(0, ax_ModifyLoopShape(m_adTol, c.dLimit, 5, v.data(), &bUnchanged));
        EXPECT_EQ(c.bUnchanged, bUnchanged);
        const Point3 e = At(v[3].pzEndVertex);
        EXPECT_NEAR(c.bUnchanged ? 1.0 : 4.0, e[1], 1e-6);
        EXPECT_NEAR(3.0, e[0], 1e-6);
        AX_ELEMENT *p0 = nullptr, *p1 = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(v[3].pzEdge, &p0, &p1));
        EXPECT_EQ(v[3].pzEndVertex, p1);
        if (c.bUnchanged) {
            EXPECT_EQ(pOld, v[3].pzEdge);
            EXPECT_TRUE(EdgeExists(iOld));
        }
        // The edge still starts where it did.
        EXPECT_NEAR(6.0, At(p0)[1], 1e-9);
    }
}

TEST_F(ModifyLoopShapeTest, SmoothLoopsAndRemovedEdges)
{
    const std::vector<Point3> vSquare = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    // Collinear corners: (2, 0) has no normal; its neighbours are compared.
    const std::vector<Point3> vStraight = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    for (const auto* pv : {&vSquare, &vStraight}) {
        std::vector<AX_INT_TRY_POS> v = Loop(*pv);
        const std::vector<AX_INT_TRY_POS> vBefore = v;
        int bUnchanged = -1;
        ASSERT_EQ(0, ax_ModifyLoopShape(m_adTol, 0.0, static_cast<int>(v.size()), v.data(), &bUnchanged));
        EXPECT_EQ(1, bUnchanged);
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(vBefore[i].pzEdge, v[i].pzEdge);
            EXPECT_EQ(vBefore[i].pzEndVertex, v[i].pzEndVertex);
        }
    }
    // An element cut at its start after a neighbour cut at its end by its
    // second face, and one cut at its end before a neighbour cut at its
    // start by its first face, lose their edges.
    const struct {
        const char* acName;
        int iCutPrev, iSidePrev, iCutNext, iSideNext;
        int iCut;
        bool bRemoved;
    } azCase[] = {
        {"after a second-face end cut", AX_TRY_CUT_AT_END, AX_TRY_CUT_SIDE_SECOND, 0, 0, AX_TRY_CUT_AT_START, true},
        {"before a first-face start cut", 0, 0, AX_TRY_CUT_AT_START, AX_TRY_CUT_SIDE_FIRST, AX_TRY_CUT_AT_END, true},
        {"after a first-face end cut", AX_TRY_CUT_AT_END, AX_TRY_CUT_SIDE_FIRST, 0, 0, AX_TRY_CUT_AT_START, false},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_INT_TRY_POS> v = Loop(vSquare);
        v[0].iCutState = c.iCutPrev;
        v[0].iCutSide = c.iSidePrev;
        v[2].iCutState = c.iCutNext;
        v[2].iCutSide = c.iSideNext;
        v[1].iCutState = c.iCut;
        const int32_t iEdge = Id(v[1].pzEdge);
        int bUnchanged = -1;
        ASSERT_EQ(0, ax_ModifyLoopShape(m_adTol, 100.0, 4, v.data(), &bUnchanged));
        EXPECT_EQ(c.bRemoved, v[1].pzEdge == nullptr);
        EXPECT_EQ(c.bRemoved, v[1].pzEndVertex == nullptr);
        EXPECT_EQ(!c.bRemoved, EdgeExists(iEdge));
        EXPECT_EQ(1, bUnchanged);
    }
}

TEST_F(ModifyLoopShapeTest, MissingCornerIsRefused)
{
    std::vector<AX_INT_TRY_POS> v = Loop({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    v[1].pzStartVertex = nullptr;
    v[1].pzEndVertex = nullptr;
    v[1].pzEdge = nullptr;
    int bUnchanged = -1;
    EXPECT_EQ(12, ax_ModifyLoopShape(m_adTol, 1.0, 3, v.data(), &bUnchanged));
    EXPECT_EQ(1, ax_ModifyLoopShape(m_adTol, 1.0, 3, nullptr, &bUnchanged));
    erClear();
    // A removed edge whose start vertex nothing else uses takes that vertex
    // along: the element is left without a corner, never with a deleted one.
    v = Loop({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    v[1].pzStartVertex = Vertex({4, 0, 1});
    v[1].pzEndVertex = Vertex({4, 0, 0});
    v[1].pzEdge = Line(v[1].pzStartVertex, v[1].pzEndVertex);
    v[0].iCutState = AX_TRY_CUT_AT_END;
    v[0].iCutSide = AX_TRY_CUT_SIDE_SECOND;
    v[1].iCutState = AX_TRY_CUT_AT_START;
    EXPECT_EQ(12, ax_ModifyLoopShape(m_adTol, 1.0, 4, v.data(), &bUnchanged));
    EXPECT_EQ(nullptr, v[1].pzStartVertex);
    EXPECT_EQ(nullptr, v[1].pzEdge);
    erClear();
}

} // namespace
