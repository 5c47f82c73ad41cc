// Cutting curves by the edges of a face, on the factory's face pair: the
// unit squares A = [0, 1]^2 and B = [1, 2] x [0, 1] in z = 0 that share the
// edge x = 1.
#include "vuq_topology/offset_intersection/int_SsiCrvXEdges.h"

#include "vuq_topology/offset_intersection/ax_BreakEdgeAtCurveTerminals.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using geotest::Point3;

class SsiCrvXEdgesTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        BuildFactoryFacePair(shapetest::FacePairKind::FLAT);
        m_pA = m_zShape.vFace.at(0);
        m_pB = m_zShape.vFace.at(1);
    }

    struct Cut {
        int iRc = -1;
        std::vector<geotest::CurvePtr> vPiece;
        std::vector<AX_ELEMENT*> vEdge;
    };
    // The curves cut by the face through one entry point.
    template <class F>
    Cut Run(std::vector<geotest::CurvePtr> vIn, bool bEdges, F&& fnCut)
    {
        int n = static_cast<int>(vIn.size());
        void* pv = nullptr;
        EXPECT_EQ(0, ax_calloc(vIn.size(), sizeof(NW_CURVE*), &pv));
        NW_CURVE** apz = static_cast<NW_CURVE**>(pv);
        for (size_t i = 0; i < vIn.size(); ++i)
            apz[i] = vIn[i].release();
        AX_ELEMENT** apzEdge = nullptr;
        Cut c;
        c.iRc = fnCut(&n, &apz, bEdges ? &apzEdge : nullptr);
        for (int i = 0; i < n; ++i) {
            c.vPiece.emplace_back(apz[i]);
            if (apzEdge != nullptr)
                c.vEdge.push_back(apzEdge[i]);
        }
        pv = apz;
        ax_free(&pv);
        pv = apzEdge;
        ax_free(&pv);
        return c;
    }
    Cut Cut0(AX_ELEMENT* pFace, int iMode, std::vector<geotest::CurvePtr> vIn)
    {
        return Run(std::move(vIn), iMode == INT_SSI_CUT_BREAK_MAKE || iMode == INT_SSI_CUT_MAKE,
                   [&](int* pn, NW_CURVE*** ppz, AX_ELEMENT*** ppe) {
                       return int_SsiCrvXEdges(m_adTol, 1e-4, iMode, pFace, nullptr, 0, pn, ppz, ppe);
                   });
    }
    Point3 At(NW_CURVE* pz, double t)
    {
        Point3 p{};
        EXPECT_EQ(0, ax_gtptvc(m_adTol, 0, t, pz, p.data(), nullptr, nullptr));
        return p;
    }
    static Point3 VertexAt(AX_ELEMENT* pV)
    {
        Point3 p{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pV, p.data()));
        return p;
    }
    std::vector<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pFace)
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_CollectAllEdgeInFace(pFace, &n, &ap));
        std::vector<AX_ELEMENT*> v(ap, ap + n);
        void* pv = ap;
        ax_free(&pv);
        return v;
    }
    static void ExpectNear(const Point3& a, const Point3& b, const char* acWhat)
    {
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(a[i], b[i], 1e-6) << acWhat << " coordinate " << i;
    }

    AX_ELEMENT* m_pA = nullptr;
    AX_ELEMENT* m_pB = nullptr;
};

std::vector<geotest::CurvePtr> One(geotest::CurvePtr p)
{
    std::vector<geotest::CurvePtr> v;
    v.push_back(std::move(p));
    return v;
}

// Lines in z = 0 cut by face A alone: the pieces' ends in space.
TEST_F(SsiCrvXEdgesTest, PiecesInsideTheFace)
{
    const struct {
        const char* acName;
        Point3 p, q;
        std::vector<std::array<Point3, 2>> vPiece;
    } azCase[] = {
        {"WhollyInside", {0.2, 0.5, 0}, {0.8, 0.5, 0}, {{{{0.2, 0.5, 0}, {0.8, 0.5, 0}}}}},
        {"Across", {-0.5, 0.5, 0}, {2.5, 0.5, 0}, {{{{0, 0.5, 0}, {1, 0.5, 0}}}}},
        {"Diagonal", {-0.5, -0.5, 0}, {1.5, 1.5, 0}, {{{{0, 0, 0}, {1, 1, 0}}}}},
        {"Outside", {-0.5, 1.5, 0}, {2.5, 1.5, 0}, {}},
        // A start just inside the face stays where it is.
        {"StartJustInside", {0.0005, 0.5, 0}, {2.5, 0.5, 0}, {{{{0.0005, 0.5, 0}, {1, 0.5, 0}}}}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        Cut r = Cut0(m_pA, INT_SSI_CUT_ONLY, One(geotest::Line(c.p, c.q)));
        ASSERT_EQ(0, r.iRc);
        ASSERT_EQ(c.vPiece.size(), r.vPiece.size());
        for (size_t i = 0; i < r.vPiece.size(); ++i) {
            ExpectNear(At(r.vPiece[i].get(), 0), c.vPiece[i][0], "start");
            ExpectNear(At(r.vPiece[i].get(), 1), c.vPiece[i][1], "end");
        }
    }
    int32_t nError = -1;
    erGetNum(&nError);
    EXPECT_EQ(0, nError);
}

// A curve along the bottom edge of A gives a piece on that edge; cut with
// edges kept, the face's own edge stands for it.
TEST_F(SsiCrvXEdgesTest, PieceAlongAFaceEdgeReusesIt)
{
    AX_ELEMENT* pBottom = m_zShape.vEdge.at(0);
    geotest::CurvePtr pzLine = geotest::Line({-0.5, 0, 0}, {1.5, 0, 0});
    int nPiece = 0;
    AX_ELEMENT** apzEdge = nullptr;
    NW_CURVE* apz[1] = {pzLine.get()};
    ASSERT_EQ(0, int_SsiCrvXEdges2(m_adTol, 1e-4, INT_SSI_CUT_MAKE, m_pA, nullptr, 0, 1, apz, &nPiece, &apzEdge));
    ASSERT_EQ(1, nPiece);
    ASSERT_NE(nullptr, apzEdge);
    EXPECT_EQ(pBottom, apzEdge[0]);
    void* pv = apzEdge;
    ax_free(&pv);
    // The caller's curve is untouched.
    ExpectNear(At(pzLine.get(), 0), {-0.5, 0, 0}, "caller's curve");
    // Always new: a new edge along it, ending on A's corner vertices.
    Cut r = Cut0(m_pA, INT_SSI_CUT_MAKE, One(geotest::Line({-0.5, 0, 0}, {1.5, 0, 0})));
    ASSERT_EQ(0, r.iRc);
    ASSERT_EQ(1u, r.vEdge.size());
    EXPECT_NE(pBottom, r.vEdge[0]);
}

// Outside the face instead: a curve wholly outside comes back whole, one
// across keeps its two outer parts.
TEST_F(SsiCrvXEdgesTest, ComplementKeepsTheOutsideParts)
{
    auto outside = [&](geotest::CurvePtr p) {
        return Run(One(std::move(p)), false, [&](int* pn, NW_CURVE*** ppz, AX_ELEMENT*** ppe) {
            return int_SsiCrvXEdgesOutsideFace(m_adTol, 1e-4, INT_SSI_CUT_ONLY, m_pA, nullptr, pn, ppz, ppe);
        });
    };
    Cut r = outside(geotest::Line({-0.5, 1.5, 0}, {2.5, 1.5, 0}));
    ASSERT_EQ(0, r.iRc);
    ASSERT_EQ(1u, r.vPiece.size());
    ExpectNear(At(r.vPiece[0].get(), 0), {-0.5, 1.5, 0}, "start");
    ExpectNear(At(r.vPiece[0].get(), 1), {2.5, 1.5, 0}, "end");
    r = outside(geotest::Line({-0.5, 0.5, 0}, {2.5, 0.5, 0}));
    ASSERT_EQ(0, r.iRc);
    ASSERT_EQ(2u, r.vPiece.size());
    ExpectNear(At(r.vPiece[0].get(), 1), {0, 0.5, 0}, "first end");
    ExpectNear(At(r.vPiece[1].get(), 0), {1, 0.5, 0}, "second start");
}

// Cut, broken and made by A and then by B: the faces' edges are broken
// where the line crosses them, the two new edges meet in the vertex on the
// shared edge, and every new vertex is one the faces' edges use.
TEST_F(SsiCrvXEdgesTest, BreakAndMakeSharesTheVertices)
{
    const size_t nA = EdgesOf(m_pA).size(), nB = EdgesOf(m_pB).size();
    Cut rA = Cut0(m_pA, INT_SSI_CUT_BREAK_MAKE, One(geotest::Line({-0.5, 0.5, 0}, {2.5, 0.5, 0})));
    ASSERT_EQ(0, rA.iRc);
    ASSERT_EQ(1u, rA.vEdge.size());
    // The left edge and the shared edge are broken in two.
    EXPECT_EQ(nA + 2, EdgesOf(m_pA).size());
    EXPECT_EQ(nB + 1, EdgesOf(m_pB).size());
    Cut rB = Cut0(m_pB, INT_SSI_CUT_BREAK_MAKE, One(geotest::Line({-0.5, 0.5, 0}, {2.5, 0.5, 0})));
    ASSERT_EQ(0, rB.iRc);
    ASSERT_EQ(1u, rB.vEdge.size());
    EXPECT_EQ(nB + 2, EdgesOf(m_pB).size());

    AX_ELEMENT *pA0 = nullptr, *pA1 = nullptr, *pB0 = nullptr, *pB1 = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(rA.vEdge[0], &pA0, &pA1));
    ASSERT_EQ(0, ax_GetEdgeVertices(rB.vEdge[0], &pB0, &pB1));
    ExpectNear(VertexAt(pA0), {0, 0.5, 0}, "A start");
    ExpectNear(VertexAt(pA1), {1, 0.5, 0}, "A end");
    ExpectNear(VertexAt(pB1), {2, 0.5, 0}, "B end");
    EXPECT_EQ(pA1, pB0);
    std::set<AX_ELEMENT*> setFaceVertex;
    for (AX_ELEMENT* pFace : {m_pA, m_pB})
        for (AX_ELEMENT* pEdge : EdgesOf(pFace)) {
            AX_ELEMENT *p0 = nullptr, *p1 = nullptr;
            ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &p0, &p1));
            setFaceVertex.insert({p0, p1});
        }
    for (AX_ELEMENT* pV : {pA0, pA1, pB1})
        EXPECT_EQ(1u, setFaceVertex.count(pV));
}

// The faces' edges are broken where curves end; the vertices put there
// stay only where an edge took them over.
TEST_F(SsiCrvXEdgesTest, BreaksEdgesAtCurveTerminals)
{
    const size_t nA = EdgesOf(m_pA).size();
    int iMax = 0;
    ASSERT_EQ(0, ax_mxvxid2(&iMax));
    // Ends inside A and on the shared edge; a closed circle inside A.
    geotest::CurvePtr pzLine = geotest::Line({0.5, 0.5, 0}, {1, 0.5, 0});
    geotest::CurvePtr pzCircle = geotest::Arc({0.5, 0.5, 0}, 0.25, 0, 2 * M_PI, 4);
    NW_CURVE* apz[2] = {pzLine.get(), pzCircle.get()};
    AX_ELEMENT* apzFace[2] = {m_pA, m_pB};
    ASSERT_EQ(0, ax_BreakEdgeAtCurveTerminals(m_adTol, 1e-4, 2, apzFace, 2, apz));
    EXPECT_EQ(nA + 1, EdgesOf(m_pA).size());
    // Two vertices were put at the line's ends and one on the closed
    // circle; the edge break made its own vertex, and none of the three
    // is left.
    int iAfter = 0;
    ASSERT_EQ(0, ax_mxvxid2(&iAfter));
    EXPECT_GE(iAfter, iMax + 3);
    AX_ELEMENT* pV = nullptr;
    for (int i = 1; i <= 3; ++i)
        EXPECT_NE(0, ax_ckvxid(iMax + i, &pV)) << i;
    erClear();
    bool bFound = false;
    for (AX_ELEMENT* pEdge : EdgesOf(m_pA)) {
        AX_ELEMENT *p0 = nullptr, *p1 = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &p0, &p1));
        for (AX_ELEMENT* p : {p0, p1}) {
            const Point3 q = VertexAt(p);
            bFound = bFound || (std::abs(q[0] - 1) < 1e-9 && std::abs(q[1] - 0.5) < 1e-9);
        }
    }
    EXPECT_TRUE(bFound);
    // No curve: nothing to do.
    EXPECT_EQ(0, ax_BreakEdgeAtCurveTerminals(m_adTol, 1e-4, 2, apzFace, 0, nullptr));
}

TEST_F(SsiCrvXEdgesTest, RefusesMissingArguments)
{
    NW_CURVE** apz = nullptr;
    int n = 0;
    EXPECT_EQ(99, int_SsiCrvXEdges(m_adTol, 1e-4, 0, m_pA, nullptr, 0, nullptr, &apz, nullptr));
    EXPECT_EQ(99, int_SsiCrvXEdges(m_adTol, 1e-4, 0, m_pA, nullptr, 0, &n, nullptr, nullptr));
    erClear();
    // No curve: no piece.
    EXPECT_EQ(0, int_SsiCrvXEdges(m_adTol, 1e-4, 0, m_pA, nullptr, 0, &n, &apz, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
}

} // namespace
