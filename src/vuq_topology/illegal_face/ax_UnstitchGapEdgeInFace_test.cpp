// Unstitching of gap edges on the strip of two faces along y = 0 in z = 0
// (faces below and above the edges (0,0)-(1,0) and (1,0)-(3,0)): as it is,
// with the lower face's plane lifted, and with the first shared edge bowed
// out of the plane.
#include "vuq_topology/illegal_face/ax_UnstitchGapEdgeInFace.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_uv/range_gap/ax_CheckEdgeUvcGap.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap2.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tjtest::P3;

class UnstitchGapEdgeTest : public tjtest::TangentJoinFixture {
protected:
    void SetUp() override
    {
        TangentJoinFixture::SetUp();
        ASSERT_EQ(0, ax_GetModelCalcTolerances(ax_GetModel(), m_adTol));
    }
    // The edge (0,0) -> (1,0) as a parabola rising to z = 0.1 in its
    // middle; the upper face on the plane z = y (its far corners at z = 1)
    // with bTilted.
    _AX_BODY* NewBowedStrip(bool bTilted)
    {
        using uvtest::Line;
        const double h = bTilted ? 1.0 : 0.0;
        const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, -1, 0},
                                   {0, -1, 0}, {0, 1, h}, {3, 1, h}};
        const double ad[12] = {0, 0, 0, 1, 0.5, 0, 0.2, 1, 1, 0, 0, 1};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pzBow = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 0, &pzBow));
        std::vector<uvtest::EdgeDef> vEdge = {{0, 1, pzBow},           {1, 2, Line(v[1], v[2])},
                                              {2, 3, Line(v[2], v[3])}, {3, 4, Line(v[3], v[4])},
                                              {4, 0, Line(v[4], v[0])}, {0, 5, Line(v[0], v[5])},
                                              {5, 6, Line(v[5], v[6])}, {6, 2, Line(v[6], v[2])}};
        std::vector<tjtest::FaceDef> vFace = {{{{{3, -1}, {2, -1}, {1, -1}, {0, -1}, {4, -1}}}},
                                              {{{{0, 1}, {1, 1}, {7, -1}, {6, -1}, {5, -1}}}}};
        if (bTilted)
            vFace[1].azPlane = {P3{-10, -10, -10}, P3{20, 0, 0}, P3{0, 20, 20}};
        m_pzBody = NewBody(v, vEdge, vFace);
        return m_pzBody;
    }
    static P3 Point(AX_ELEMENT* pVertex)
    {
        P3 p{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
        return p;
    }
    static AX_ELEMENT* EndAt(AX_ELEMENT* pEdge, bool bStart)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, bStart ? ax_GetEdgeStartVertex(pEdge, &p) : ax_GetEdgeEndVertex(pEdge, &p));
        return p;
    }
    // The edge's UV curve in the face.
    static AX_ELEMENT* UvcOf(AX_ELEMENT* pEdge, AX_ELEMENT* pFace)
    {
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
            AX_ELEMENT* p = nullptr;
            EXPECT_EQ(0, ax_GetUvcFace(pUvc, &p));
            if (p == pFace)
                return pUvc;
        }
        return nullptr;
    }
    static AX_ELEMENT* EdgeOf(AX_ELEMENT* pUvc)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &p));
        return p;
    }
    // No loop is lost and each stays closed: every UV curve ends where the
    // next one starts.
    void ExpectLoopsClosed() const
    {
        for (AX_ELEMENT* pFace : m_vFace) {
            const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP);
            ASSERT_EQ(1u, vLoop.size());
            const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC);
            ASSERT_EQ(5u, v.size());
            for (size_t i = 0; i < v.size(); ++i) {
                int iA = 0, iB = 0;
                ASSERT_EQ(0, ax_GetUvcDirectionFlag(v[i], &iA));
                ASSERT_EQ(0, ax_GetUvcDirectionFlag(v[(i + 1) % v.size()], &iB));
                EXPECT_EQ(EndAt(EdgeOf(v[i]), iA != 1), EndAt(EdgeOf(v[(i + 1) % v.size()]), iB == 1));
            }
        }
    }
    // Farthest the edge curve strays from the face's surface.
    double GapToFace(AX_ELEMENT* pEdge, size_t iFace) const
    {
        double dGap = -1.0, adEnd[2];
        EXPECT_EQ(0, gm_CheckCurveSurfMaxGap2(m_adTol, 0.0, CurveOf(pEdge), m_vzPlane.at(iFace).get(), nullptr, &dGap,
                                              adEnd));
        return dGap;
    }
    int ShellState() const
    {
        int i = -1;
        AX_ELEMENT* pShell = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_SHELL).front();
        EXPECT_EQ(0, ax_GetShellOpenClose(pShell, &i));
        return i;
    }
    axtest::BrepArchiveBytes Archive() const
    {
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return axtest::StoreBrepArchive(CompRepOf(m_pzBody), &pzSymbols);
    }
    static std::string Stack()
    {
        std::string str;
        for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i) {
            const ER_STACK_ENTRY& e = QrvErrorLogScope::Entry(i);
            str += std::string("\n  ") + e.acName + " " + std::to_string(e.iCode) + ": " + e.acComment;
        }
        return str;
    }
    double m_adTol[3] = {0, 0, 0};
    _AX_BODY* m_pzBody = nullptr;
};

const double kGapTol = 0.01;

// Faces that fit their edges: nothing is moved, cut or opened, in either
// scan; once the checks have left their marks a second run writes nothing.
TEST_F(UnstitchGapEdgeTest, FittingFacesAreLeftAlone)
{
    for (int bByUvGap : {0, 1}) {
        SCOPED_TRACE(bByUvGap);
        m_pzBody = NewStrip();
        const int iShell = ShellState();
        std::vector<P3> vBefore;
        for (AX_ELEMENT* p : m_vVertex)
            vBefore.push_back(Point(p));
        for (AX_ELEMENT* pFace : m_vFace)
            ASSERT_EQ(0, ax_UnstitchGapEdgeInFace2(m_adTol, kGapTol, bByUvGap, pFace));
        EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(7, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        for (size_t i = 0; i < m_vVertex.size(); ++i)
            EXPECT_EQ(vBefore[i], Point(m_vVertex[i]));
        EXPECT_EQ(iShell, ShellState());
        ExpectLoopsClosed();
        const axtest::BrepArchiveBytes vMarked = Archive();
        for (AX_ELEMENT* pFace : m_vFace)
            ASSERT_EQ(0, ax_UnstitchGapEdgeInFace2(m_adTol, kGapTol, bByUvGap, pFace));
        EXPECT_TRUE(vMarked == Archive());
    }
}

// The lower face alone on the plane z = 0.5: its vertices (two edge ends
// each) move up in place, and its free edges are projected onto the plane
// between them.
TEST_F(UnstitchGapEdgeTest, VerticesOffTheSurfaceMoveOntoIt)
{
    const std::array<P3, 3> azLifted = {P3{-10, -10, 0.5}, P3{20, 0, 0}, P3{0, 20, 0}};
    m_pzBody = NewStrip(true, &azLifted);
    ASSERT_EQ(0, ax_UnstitchGapEdgeInFace(m_adTol, kGapTol, m_vFace[0]));
    EXPECT_EQ(5, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    // Vertices 5 and 6 belong to the upper face, which is not built here.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(0.5, Point(m_vVertex[i])[2], 1e-9);
    for (AX_ELEMENT* pEdge : EdgesOf(m_pzBody)) {
        EXPECT_LT(GapToFace(pEdge, 0), m_adTol[2]);
        EXPECT_NEAR(0.5, tjtest::PointAt(CurveOf(pEdge), 0.5)[2], 1e-7);
    }
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(m_vFace[0], AX_LIST_FACE_LOOP);
    ASSERT_EQ(1u, vLoop.size());
}

// With the upper face on z = 0 as well, the corners (0,0) and (3,0) carry
// three edge ends: the lower loop's two edges there are cut from the upper
// face and take a lifted copy, the upper face keeps the vertex in place.
TEST_F(UnstitchGapEdgeTest, SharedVertexIsCopiedForThisLoop)
{
    const std::array<P3, 3> azLifted = {P3{-10, -10, 0.5}, P3{20, 0, 0}, P3{0, 20, 0}};
    m_pzBody = NewStrip(false, &azLifted);
    ASSERT_EQ(0, ax_UnstitchGapEdgeInFace(m_adTol, kGapTol, m_vFace[0]));
    for (size_t i : {0, 2}) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(0.0, Point(m_vVertex[i])[2], 1e-12);
        AX_ELEMENT* pLowerSide = EndAt(m_vEdge[i == 0 ? 4 : 2], i == 2);
        EXPECT_NE(m_vVertex[i], pLowerSide);
        EXPECT_NEAR(0.5, Point(pLowerSide)[2], 1e-9);
        EXPECT_EQ(m_vVertex[i], EndAt(m_vEdge[i == 0 ? 5 : 7], i == 0 ? true : false));
    }
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(axtest::BrepListOf(m_vFace[0], AX_LIST_FACE_LOOP)[0], AX_LIST_LOOP_UVC))
        EXPECT_LT(GapToFace(EdgeOf(pUvc), 0), m_adTol[2]);
    EXPECT_EQ(0, ShellState());
    ExpectLoopsClosed();
}

// The bowed edge leaves both planes; scanning the lower face gives its UV
// curve an edge of its own flat on z = 0, and the upper face keeps the
// bowed one. The vertices lie on the surface and stay; the shell opens.
TEST_F(UnstitchGapEdgeTest, EdgeLeavingTheSurfaceIsUnstitched)
{
    NewBowedStrip(false);
    AX_ELEMENT* pBowed = m_vEdge[0];
    AX_ELEMENT* pLower = UvcOf(pBowed, m_vFace[0]);
    AX_ELEMENT* pUpper = UvcOf(pBowed, m_vFace[1]);
    ASSERT_GT(GapToFace(pBowed, 0), 0.09);
    ASSERT_EQ(0, ax_UnstitchGapEdgeInFace(m_adTol, kGapTol, m_vFace[0]));
    EXPECT_EQ(9, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(7, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    AX_ELEMENT* pOwn = EdgeOf(pLower);
    ASSERT_NE(pBowed, pOwn);
    EXPECT_EQ(pBowed, EdgeOf(pUpper));
    EXPECT_LT(GapToFace(pOwn, 0), m_adTol[2]);
    EXPECT_NEAR(0.1, tjtest::PointAt(CurveOf(pBowed), 0.5)[2], 1e-12);
    EXPECT_EQ(EndAt(pBowed, true), EndAt(pOwn, true));
    EXPECT_EQ(EndAt(pBowed, false), EndAt(pOwn, false));
    // The new curve passes the gap check.
    int bMark = 0, iMark = -1;
    ASSERT_EQ(0, ax_CheckGapOfUvc(pLower));
    ASSERT_EQ(0, ax_GapIsMarkedToUvc(pLower, &bMark, &iMark));
    EXPECT_EQ(0, iMark);
    EXPECT_EQ(0, ShellState());
    ExpectLoopsClosed();
}

// By UV gap, with the upper face on z = y: the lower UV curve strays more
// from its surface and is unstitched. The vertex care then splits (0,0),
// where the two loops only touch once the edge is cut, between the
// unstitched curve and the curve left on the old edge: the upper loop's
// ends there move to a vertex of its own. At (1,0) the loops still share
// the second edge and keep their vertex.
TEST_F(UnstitchGapEdgeTest, ByUvGapSplitsTheVertexFromTheCurveLeft)
{
    NewBowedStrip(true);
    AX_ELEMENT* pBowed = m_vEdge[0];
    AX_ELEMENT* pLower = UvcOf(pBowed, m_vFace[0]);
    AX_ELEMENT* pUpper = UvcOf(pBowed, m_vFace[1]);
    // UV curves fitted loosely enough to take the bow: their images part.
    for (AX_ELEMENT* pFace : m_vFace)
        ASSERT_EQ(0, ax_CreateUVCurveOnFace(m_adTol, 0.5, pFace)) << Stack();
    int bApart = 0;
    double dApart = 0.0;
    ASSERT_EQ(0, ax_CheckEdgeUvcGap(m_adTol, kGapTol, pBowed, 0, &bApart, &dApart, nullptr));
    ASSERT_EQ(1, bApart);
    ASSERT_EQ(0, ax_UnstitchUvGapEdge(m_adTol, kGapTol, pBowed)) << Stack();
    EXPECT_EQ(9, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    AX_ELEMENT* pOwn = EdgeOf(pLower);
    ASSERT_NE(pBowed, pOwn);
    EXPECT_EQ(pBowed, EdgeOf(pUpper));
    EXPECT_LT(GapToFace(pOwn, 0), m_adTol[2]);
    EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(m_vVertex[0], EndAt(pOwn, true));
    EXPECT_EQ(m_vVertex[0], EndAt(m_vEdge[4], false));
    AX_ELEMENT* pSplit = EndAt(pBowed, true);
    EXPECT_NE(m_vVertex[0], pSplit);
    EXPECT_EQ(pSplit, EndAt(m_vEdge[5], true));
    EXPECT_EQ(Point(m_vVertex[0]), Point(pSplit));
    EXPECT_EQ(m_vVertex[1], EndAt(pOwn, false));
    EXPECT_EQ(m_vVertex[1], EndAt(pBowed, false));
    ExpectLoopsClosed();
    // Each UV curve has an edge of its own now: nothing more to cut.
    ASSERT_EQ(0, ax_UnstitchUvGapEdge(m_adTol, kGapTol, pBowed));
    EXPECT_EQ(9, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
}

// The elementary forms: the only UV curve of an edge moves to a new edge
// and the old one goes, without vertex care; a partner gets it. Null input
// is refused.
TEST_F(UnstitchGapEdgeTest, ElementaryUnstitching)
{
    m_pzBody = NewStrip();
    AX_ELEMENT* pUvc = UvcOf(m_vEdge[2], m_vFace[0]);
    AX_ELEMENT* pNew = nullptr;
    ASSERT_EQ(0, ax_UnstitchEdgeTopology2(pUvc, &pNew, 1));
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(pNew, EdgeOf(pUvc));
    EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(7, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    // The shared edge (0,0)-(1,0) with care: its loops meet at (1,0)
    // through the next edge, and (0,0) is split.
    AX_ELEMENT* pLower = UvcOf(m_vEdge[0], m_vFace[0]);
    ASSERT_EQ(0, ax_UnstitchEdgeTopology2(pLower, &pNew, 1));
    EXPECT_EQ(9, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    ExpectLoopsClosed();
    EXPECT_EQ(10, ax_UnstitchEdgeTopology2(nullptr, &pNew, 1));
    EXPECT_EQ(11, ax_UnstitchGapEdgeInFace(m_adTol, kGapTol, nullptr));
    EXPECT_EQ(1, ax_UnstitchUvGapEdge(m_adTol, kGapTol, nullptr));
    erClear();
}

} // namespace
