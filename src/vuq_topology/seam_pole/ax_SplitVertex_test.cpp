// Splitting a vertex at two points on plane faces of z = 0: a triangle
// whose corner splits along its two edges (a connecting edge is inserted),
// two triangles that touch at one vertex (the edge ends only move), and
// refusals that leave the body as it was.
#include "vuq_topology/seam_pole/ax_SplitVertex.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using tjtest::P3;

class SplitVertexTest : public tjtest::TangentJoinFixture {
protected:
    // Corner 0 at the origin, edges 0 (0 -> A), 1 (A -> B), 2 (B -> 0).
    _AX_BODY* NewTriangle()
    {
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        std::vector<uvtest::EdgeDef> vEdge = {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])},
                                              {2, 0, Line(v[2], v[0])}};
        m_pzBody = NewBody(v, vEdge, {{{{{0, 1}, {1, 1}, {2, 1}}}}});
        return m_pzBody;
    }
    // Faces 0 (right, x >= |y|) and 1 (left) meet only at vertex 0.
    _AX_BODY* NewBowTie()
    {
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}};
        std::vector<uvtest::EdgeDef> vEdge = {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])},
                                              {2, 0, Line(v[2], v[0])}, {0, 3, Line(v[0], v[3])},
                                              {3, 4, Line(v[3], v[4])}, {4, 0, Line(v[4], v[0])}};
        m_pzBody = NewBody(v, vEdge, {{{{{0, 1}, {1, 1}, {2, 1}}}}, {{{{3, 1}, {4, 1}, {5, 1}}}}});
        return m_pzBody;
    }
    // One face whose loop passes vertex 0 twice: a left and a right lobe.
    _AX_BODY* NewFigureEight()
    {
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}};
        const int aiEnd[6][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}};
        std::vector<uvtest::EdgeDef> vEdge;
        std::vector<tjtest::Use> vUse;
        for (int i = 0; i < 6; ++i) {
            vEdge.push_back({aiEnd[i][0], aiEnd[i][1], Line(v[aiEnd[i][0]], v[aiEnd[i][1]])});
            vUse.push_back({i, 1});
        }
        m_pzBody = NewBody(v, vEdge, {{{vUse}}});
        return m_pzBody;
    }
    AX_ELEMENT* LoopOf(size_t iFace) const { return axtest::BrepListOf(m_vFace.at(iFace), AX_LIST_FACE_LOOP).front(); }
    static AX_ELEMENT* EndAt(AX_ELEMENT* pEdge, bool bStart)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, bStart ? ax_GetEdgeStartVertex(pEdge, &p) : ax_GetEdgeEndVertex(pEdge, &p));
        return p;
    }
    // Each UV curve's loop-end vertex is the next one's loop-start vertex.
    static void ExpectClosed(AX_ELEMENT* pLoop)
    {
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
        ASSERT_FALSE(v.empty());
        for (size_t i = 0; i < v.size(); ++i) {
            AX_ELEMENT *pEa = nullptr, *pEb = nullptr;
            int iA = 0, iB = 0;
            ASSERT_EQ(0, ax_GetUvcEdge(v[i], &pEa));
            ASSERT_EQ(0, ax_GetUvcEdge(v[(i + 1) % v.size()], &pEb));
            ASSERT_EQ(0, ax_GetUvcDirectionFlag(v[i], &iA));
            ASSERT_EQ(0, ax_GetUvcDirectionFlag(v[(i + 1) % v.size()], &iB));
            EXPECT_EQ(EndAt(pEa, iA != 1), EndAt(pEb, iB == 1)) << "after uv curve " << i;
        }
    }
    // After the UV curves are computed, each lies on its edge.
    void ExpectUvOnEdges(size_t iFace)
    {
        ASSERT_EQ(0, ax_stfcpu(m_vFace[iFace]));
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_vFace[iFace], &pzSurface));
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(LoopOf(iFace), AX_LIST_LOOP_UVC)) {
            ASSERT_NE(nullptr, Curve2DOf(pUvc));
            EXPECT_LT(MaxImageGap(pUvc, pzSurface), 1e-6);
        }
    }
    static P3 Terminal(AX_ELEMENT* pEdge, bool bStart)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        return tjtest::PointAt(pz, bStart ? pz->knot[pz->mord - 1] : pz->knot[pz->ncpnt]);
    }
    static P3 PointOf(AX_ELEMENT* pVertex)
    {
        P3 a{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, a.data()));
        return a;
    }
    axtest::BrepArchiveBytes Archive() const
    {
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return axtest::StoreBrepArchive(CompRepOf(m_pzBody), &pzSymbols);
    }
    _AX_BODY* m_pzBody = nullptr;
};

// The corner splits along its two edges: edge 0 starts at the first new
// vertex, edge 2 ends at the second, both are trimmed there, and the new
// straight edge joins them inside the loop.
TEST_F(SplitVertexTest, CornerGetsAConnectingEdge)
{
    NewTriangle();
    const double adP1[3] = {0.1, 0, 0}, adP2[3] = {0, 0.1, 0};
    AX_ELEMENT *pNew1 = nullptr, *pNew2 = nullptr, *pEdge = nullptr;
    ASSERT_EQ(0, ax_SplitVertex(m_vVertex[0], adP1, adP2, &pNew1, &pNew2, &pEdge));
    ASSERT_NE(nullptr, pNew1);
    ASSERT_NE(nullptr, pNew2);
    ASSERT_NE(nullptr, pEdge);
    EXPECT_EQ(pNew1, EndAt(m_vEdge[0], true));
    EXPECT_EQ(pNew2, EndAt(m_vEdge[2], false));
    EXPECT_EQ(pNew1, EndAt(pEdge, true));
    EXPECT_EQ(pNew2, EndAt(pEdge, false));
    EXPECT_LT(tjtest::Distance(Terminal(m_vEdge[0], true), {0.1, 0, 0}), 1e-9);
    EXPECT_LT(tjtest::Distance(Terminal(m_vEdge[2], false), {0, 0.1, 0}), 1e-9);
    EXPECT_LT(tjtest::Distance(PointOf(pNew1), {0.1, 0, 0}), 1e-12);
    EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));  // the old corner is gone
    EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(4u, axtest::BrepListOf(LoopOf(0), AX_LIST_LOOP_UVC).size());
    ExpectClosed(LoopOf(0));
    ExpectUvOnEdges(0);
}

// An edge with both ends at the corner whose curve runs from the second
// point to the first already joins the two groups: it becomes the
// connecting edge and no edge is made.
TEST_F(SplitVertexTest, ExistingOpenEdgeConnects)
{
    using uvtest::Line;
    const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    std::vector<uvtest::EdgeDef> vEdge = {{0, 1, Line({0.1, 0, 0}, v[1])},
                                          {1, 2, Line(v[1], v[2])},
                                          {2, 0, Line(v[2], {0, 0.1, 0})},
                                          {0, 0, Line({0, 0.1, 0}, {0.1, 0, 0})}};
    m_pzBody = NewBody(v, vEdge, {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}}}}});
    const double adP1[3] = {0.1, 0, 0}, adP2[3] = {0, 0.1, 0};
    AX_ELEMENT *pNew1 = nullptr, *pNew2 = nullptr, *pEdge = nullptr;
    ASSERT_EQ(0, ax_SplitVertex(m_vVertex[0], adP1, adP2, &pNew1, &pNew2, &pEdge));
    ASSERT_NE(nullptr, pNew1);
    ASSERT_NE(nullptr, pNew2);
    EXPECT_EQ(m_vEdge[3], pEdge);
    EXPECT_EQ(pNew2, EndAt(m_vEdge[3], true));
    EXPECT_EQ(pNew1, EndAt(m_vEdge[3], false));
    EXPECT_EQ(pNew1, EndAt(m_vEdge[0], true));
    EXPECT_EQ(pNew2, EndAt(m_vEdge[2], false));
    EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(4u, axtest::BrepListOf(LoopOf(0), AX_LIST_LOOP_UVC).size());
    ExpectClosed(LoopOf(0));
    ExpectUvOnEdges(0);
}

// Two loops that only touch at the vertex: each face's edge ends go to the
// new vertex on its side, no edge is inserted and the old vertex is gone.
// With the second point far away every end goes to the first new vertex,
// and the second one is deleted.
TEST_F(SplitVertexTest, TouchingLoopsOnlyMoveTheirEnds)
{
    NewBowTie();
    const double adP1[3] = {0.1, 0, 0}, adP2[3] = {-0.1, 0, 0};
    AX_ELEMENT *pNew1 = nullptr, *pNew2 = nullptr, *pEdge = nullptr;
    ASSERT_EQ(0, ax_SplitVertex(m_vVertex[0], adP1, adP2, &pNew1, &pNew2, &pEdge));
    ASSERT_NE(nullptr, pNew1);
    ASSERT_NE(nullptr, pNew2);
    EXPECT_EQ(nullptr, pEdge);
    EXPECT_EQ(pNew1, EndAt(m_vEdge[0], true));
    EXPECT_EQ(pNew1, EndAt(m_vEdge[2], false));
    EXPECT_EQ(pNew2, EndAt(m_vEdge[3], true));
    EXPECT_EQ(pNew2, EndAt(m_vEdge[5], false));
    EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    for (size_t f = 0; f < 2; ++f) {
        ExpectClosed(LoopOf(f));
        ExpectUvOnEdges(f);
    }

    NewTriangle();
    const double adFar[3] = {5, 5, 0};
    ASSERT_EQ(0, ax_SplitVertex(m_vVertex[0], adP1, adFar, &pNew1, &pNew2, &pEdge));
    ASSERT_NE(nullptr, pNew1);
    EXPECT_EQ(nullptr, pNew2);
    EXPECT_EQ(nullptr, pEdge);
    EXPECT_EQ(pNew1, EndAt(m_vEdge[0], true));
    EXPECT_EQ(pNew1, EndAt(m_vEdge[2], false));
    EXPECT_EQ(3, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    ExpectClosed(LoopOf(0));
}

// At the pole of a half sphere the meridian's end goes to the new point
// on the meridian and its curve is fitted to it there; the pole edge, left
// alone at the old vertex, is removed and the loop closes through the new
// vertex.
TEST_F(SplitVertexTest, PoleEndFollowsTheMeridian)
{
    m_pzBody = NewHalfSphereFace(1.0);
    ASSERT_EQ(0, ax_stfcpu(m_pFace));
    AX_ELEMENT* pPole = EndAt(m_vEdge[1], false);
    const double s = std::sin(0.2), c = std::cos(0.2);
    const double adP1[3] = {s, 0, c}, adP2[3] = {0, 0, 1};
    AX_ELEMENT *pNew1 = nullptr, *pNew2 = nullptr, *pEdge = nullptr;
    ASSERT_EQ(0, ax_SplitVertex(pPole, adP1, adP2, &pNew1, &pNew2, &pEdge));
    ASSERT_NE(nullptr, pNew1);
    EXPECT_EQ(nullptr, pNew2);
    EXPECT_EQ(nullptr, pEdge);
    EXPECT_EQ(pNew1, EndAt(m_vEdge[1], false));
    EXPECT_LT(tjtest::Distance(Terminal(m_vEdge[1], false), {s, 0, c}), 1e-6);
    EXPECT_EQ(3u, axtest::BrepListOf(m_vLoop[0], AX_LIST_LOOP_UVC).size());
    ExpectClosed(m_vLoop[0]);
}

// A switch set for a test and put back after it.
class SwitchScope {
public:
    SwitchScope(int iSwitch, int iValue) : m_iSwitch(iSwitch), m_iOld(ax_GetSwitch(iSwitch, nullptr))
    {
        ax_SetSwitch(iSwitch, iValue);
    }
    ~SwitchScope() { ax_SetSwitch(m_iSwitch, m_iOld); }
    SwitchScope(const SwitchScope&) = delete;
    SwitchScope& operator=(const SwitchScope&) = delete;

private:
    int m_iSwitch, m_iOld;
};

// The quarter of the unit sphere's equator from angle a to a + pi / 2.
NW_CURVE* EquatorQuarter(double a)
{
    const double s = std::sqrt(0.5), c0 = std::cos(a), s0 = std::sin(a), c1 = std::cos(a + uvtest::PI / 2),
                 s1 = std::sin(a + uvtest::PI / 2);
    const double ad[12] = {c0, s0, 0, 1, (c0 + c1) * s, (s0 + s1) * s, 0, s, c1, s1, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 1, &pz));
    return pz;
}

// The unit sphere's meridian at longitude a from the equator to the pole.
NW_CURVE* MeridianAt(double a)
{
    NW_CURVE* pz = uvtest::Meridian(1.0);
    for (int i = 0; i < pz->ncpnt; ++i) {
        const double x = pz->cpnt[4 * i];
        pz->cpnt[4 * i] = x * std::cos(a);
        pz->cpnt[4 * i + 1] = x * std::sin(a);
    }
    return pz;
}

// Two faces on the upper unit half sphere, between the longitudes pi / 2,
// pi and 3 pi / 2, each with a degenerate edge at the pole: the meridian at
// pi (edge 3) is shared, those at pi / 2 (edge 2) and 3 pi / 2 (edge 4)
// are free. Vertex 3 is the pole.
class PoleSplitTest : public SplitVertexTest {
protected:
    void SetUp() override
    {
        SplitVertexTest::SetUp();
        const double q = uvtest::PI / 2;
        const std::vector<P3> v = {{0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
        // Over [0, 1]^2, as the gap measures of the geometry layer want it.
        NF_SURFACE* pzSphere = uvtest::HalfSphere(1.0);
        for (int i = 0; i < pzSphere->uord + pzSphere->ucpnt; ++i)
            pzSphere->uknot[i] /= 4 * q;
        for (int i = 0; i < pzSphere->vord + pzSphere->vcpnt; ++i)
            pzSphere->vknot[i] /= q;
        pzSphere->uclsflg = 1;  // closed, as the kernel's own check stores it
        m_pzBody = NewFaces(pzSphere, v,
                            {{0, 1, EquatorQuarter(q)},
                             {1, 2, EquatorQuarter(2 * q)},
                             {0, 3, MeridianAt(q)},
                             {1, 3, MeridianAt(2 * q)},
                             {2, 3, MeridianAt(3 * q)},
                             {3, 3, uvtest::Line(v[3], v[3]), true},
                             {3, 3, uvtest::Line(v[3], v[3]), true}},
                            {{{{0, 1}, {3, 1}, {5, 1}, {2, -1}}}, {{{1, 1}, {4, 1}, {6, 1}, {3, -1}}}});
        for (AX_ELEMENT* pFace : m_vFaces)
            ASSERT_EQ(0, ax_stfcpu(pFace));
        m_pPole = EndAt(m_vEdge[3], false);
    }
    // The free meridian at pi / 2 goes to P1 on it, the other two to P2
    // below the shared one, nearer the pole.
    void Split(int bOutOfFace, int iWant)
    {
        const double adP1[3] = {0, std::sin(0.3), std::cos(0.3)};
        const double adP2[3] = {-0.95 * std::sin(0.2), 0, 0.95 * std::cos(0.2)};
        AX_ELEMENT *pNew1 = nullptr, *pNew2 = nullptr, *pEdge = nullptr;
        const int iRc = ax_SplitVertex3(m_pPole, adP1, adP2, 0, bOutOfFace, &pNew1, &pNew2, &pEdge);
        ASSERT_EQ(iWant, iRc);
        erClear();
    }
    static int Mark(AX_ELEMENT* pEdge)
    {
        int bExist = 0, iValue = AX_GAP_NONE;
        EXPECT_EQ(0, ax_GetGapUv3d(pEdge, &bExist, &iValue));
        return bExist ? iValue : AX_GAP_NONE;
    }
    AX_ELEMENT* m_pPole = nullptr;
};

// With the edge-on-face healing on, the shared meridian's end is not
// fitted to P2 below the sphere: the refitted curve would leave both its
// faces while the edge is good, so the end goes to P2 by the distances and
// keeps its curve; the bad-edge test, looser than the model's gap
// tolerance, marks nothing good. The free
// meridian at 3 pi / 2, which that test does not judge, is fitted.
TEST_F(PoleSplitTest, RefitLeavingTheFacesOfAGoodEdgeIsDropped)
{
    const P3 zPole = {0, 0, 1}, zP2 = {-0.95 * std::sin(0.2), 0, 0.95 * std::cos(0.2)};
    {
        SwitchScope zHeal(AX_SW_HEAL_EDGE_ON_FACE, 1);
        Split(0, 0);
    }
    EXPECT_LT(tjtest::Distance(Terminal(m_vEdge[3], false), zPole), 1e-9);
    EXPECT_EQ(AX_GAP_NONE, Mark(m_vEdge[3]));
    EXPECT_LT(tjtest::Distance(Terminal(m_vEdge[4], false), zP2), 1e-6);
    EXPECT_EQ(EndAt(m_vEdge[3], false), EndAt(m_vEdge[4], false));
    EXPECT_NE(EndAt(m_vEdge[3], false), EndAt(m_vEdge[2], false));

    // Without it both are fitted to P2 and no mark is made.
    SetUp();
    Split(0, 0);
    EXPECT_LT(tjtest::Distance(Terminal(m_vEdge[3], false), zP2), 1e-6);
    EXPECT_EQ(AX_GAP_NONE, Mark(m_vEdge[3]));
}

// A split refused after the pole rule ran leaves no refit and no mark of
// its bad-edge test behind: P2 lies below the first face.
TEST_F(PoleSplitTest, RefusalLeavesNoMarkAndNoRefit)
{
    SwitchScope zHeal(AX_SW_HEAL_EDGE_ON_FACE, 1);
    const axtest::BrepArchiveBytes vBefore = Archive();
    Split(1, -1);
    EXPECT_EQ(AX_GAP_NONE, Mark(m_vEdge[3]));
    EXPECT_TRUE(vBefore == Archive());
}

// A model that keeps faces fitted to their full boundary refuses a
// connecting edge that would run along a side of the face's surface which
// the face's loop runs along at the vertex: the square 0..4 filling its
// plane, its bottom side broken at (2, 0), that vertex split along the
// bottom (-3, nothing changed). A connecting edge into the face, a face
// inside a larger plane, or a model without that setting split as usual.
TEST_F(SplitVertexTest, FullBoundaryFaceKeepsItsSides)
{
    using uvtest::Line;
    struct Case {
        const char* acName;
        bool bFillsPlane;
        P3 zP2;
        int bKeepFlag;
        int iRc;
    };
    const Case aCase[] = {
        {"along the bottom side", true, {2.1, 0, 0}, 1, -3},
        {"into the face", true, {2.1, 0.1, 0}, 1, 0},
        {"face inside a larger plane", false, {2.1, 0, 0}, 1, 0},
        {"model without the setting", true, {2.1, 0, 0}, 0, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<P3> v = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
        std::vector<uvtest::EdgeDef> vEdge;
        std::vector<tjtest::Use> vUse;
        for (int i = 0; i < 5; ++i) {
            vEdge.push_back({i, (i + 1) % 5, Line(v[i], v[(i + 1) % 5])});
            vUse.push_back({i, 1});
        }
        tjtest::FaceDef zFace{{vUse}};
        if (c.bFillsPlane)
            zFace.azPlane = {P3{0, 0, 0}, P3{4, 0, 0}, P3{0, 4, 0}};
        m_pzBody = NewBody(v, vEdge, {zFace});
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        ASSERT_EQ(0, ax_stfcpu(m_vFace[0]));
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(LoopOf(0), AX_LIST_LOOP_UVC))
            ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, -1));  // not yet decided
        ASSERT_EQ(0, ax_SetBoundaryFlagToFace(adTol, m_vFace[0]));
        int iBottom = 0;
        ASSERT_EQ(0, ax_GetUvcBndFlag(axtest::BrepListOf(LoopOf(0), AX_LIST_LOOP_UVC).front(), &iBottom));
        EXPECT_EQ(c.bFillsPlane ? 1 : 0, iBottom % 10);

        ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel(), c.bKeepFlag);
        const axtest::BrepArchiveBytes vBefore = Archive();
        const double adP1[3] = {1.9, 0, 0};
        AX_ELEMENT *pNew1 = nullptr, *pNew2 = nullptr, *pEdge = nullptr;
        const int iRc = ax_SplitVertex(m_vVertex[1], adP1, c.zP2.data(), &pNew1, &pNew2, &pEdge);
        ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel(), 0);
        erClear();
        ASSERT_EQ(c.iRc, iRc);
        if (iRc != 0) {
            EXPECT_EQ(nullptr, pEdge);
            EXPECT_TRUE(vBefore == Archive());
            continue;
        }
        ASSERT_NE(nullptr, pEdge);
        EXPECT_EQ(pNew1, EndAt(m_vEdge[0], false));
        EXPECT_EQ(pNew2, EndAt(m_vEdge[1], true));
        EXPECT_EQ(6u, axtest::BrepListOf(LoopOf(0), AX_LIST_LOOP_UVC).size());
        ExpectClosed(LoopOf(0));
    }
}

// Refusals and failures change nothing: a point below the face with the
// out-of-face test on, a new edge standing steeply on its face, three
// faces that would need the new edge, a loop that passes the vertex twice,
// a vertex without edges.
TEST_F(SplitVertexTest, RefusalsLeaveTheBodyAsItWas)
{
    NewTriangle();
    axtest::BrepArchiveBytes vBefore = Archive();
    const double adOn[3] = {0.5, 0, 0}, adBelow[3] = {0, 0.5, -0.2};
    AX_ELEMENT *pNew1 = nullptr, *pNew2 = nullptr, *pEdge = nullptr;
    EXPECT_EQ(-1, ax_SplitVertex3(m_vVertex[0], adOn, adBelow, 0, 1, &pNew1, &pNew2, &pEdge));
    EXPECT_EQ(nullptr, pNew1);
    EXPECT_EQ(nullptr, pEdge);
    EXPECT_TRUE(vBefore == Archive());

    // Edges in the plane y = 0 on a face of z = 0: the new edge from the
    // x axis up to the z axis stands 45 degrees off the face's normal.
    {
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
        std::vector<uvtest::EdgeDef> vEdge = {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])},
                                              {2, 0, Line(v[2], v[0])}};
        m_pzBody = NewBody(v, vEdge, {{{{{0, 1}, {1, 1}, {2, 1}}}}});
    }
    vBefore = Archive();
    const double adX[3] = {0.1, 0, 0}, adZ[3] = {0, 0, 0.1};
    EXPECT_EQ(-2, ax_SplitVertex(m_vVertex[0], adX, adZ, &pNew1, &pNew2, &pEdge));
    EXPECT_TRUE(vBefore == Archive());

    // Three triangles with edges of their own round one corner: each loop
    // would need the new edge.
    {
        using uvtest::Line;
        std::vector<P3> v = {{0, 0, 0}};
        std::vector<uvtest::EdgeDef> vEdge;
        std::vector<tjtest::FaceDef> vFace;
        for (int k = 0; k < 3; ++k) {
            const int a = static_cast<int>(v.size()), e = static_cast<int>(vEdge.size());
            v.push_back({1, 0, 0});
            v.push_back({0, 1, 0});
            vEdge.push_back({0, a, Line(v[0], v[static_cast<size_t>(a)])});
            vEdge.push_back({a, a + 1, Line(v[static_cast<size_t>(a)], v[static_cast<size_t>(a + 1)])});
            vEdge.push_back({a + 1, 0, Line(v[static_cast<size_t>(a + 1)], v[0])});
            vFace.push_back({{{{e, 1}, {e + 1, 1}, {e + 2, 1}}}});
        }
        m_pzBody = NewBody(v, vEdge, vFace);
    }
    vBefore = Archive();
    const double adP1[3] = {0.1, 0, 0}, adP2[3] = {0, 0.1, 0};
    EXPECT_EQ(-3, ax_SplitVertex(m_vVertex[0], adP1, adP2, &pNew1, &pNew2, &pEdge));
    EXPECT_TRUE(vBefore == Archive());

    NewFigureEight();
    vBefore = Archive();
    const double adLeft[3] = {-0.1, 0.1, 0}, adRight[3] = {0.1, -0.1, 0};
    EXPECT_EQ(-1, ax_SplitVertex(m_vVertex[0], adLeft, adRight, &pNew1, &pNew2, &pEdge));
    EXPECT_TRUE(vBefore == Archive());

    AX_ELEMENT* pLonely = nullptr;
    const double adAt[3] = {3, 3, 0};
    ASSERT_EQ(0, ax_AddVertex(99, 0, 1, 1, 0, -1, adAt, &pLonely));
    vBefore = Archive();
    EXPECT_EQ(12, ax_SplitVertex(pLonely, adLeft, adRight, &pNew1, &pNew2, &pEdge));
    EXPECT_EQ(12, ax_SplitVertex(nullptr, adLeft, adRight, &pNew1, &pNew2, &pEdge));
    erClear();
    EXPECT_TRUE(vBefore == Archive());
}

} // namespace
