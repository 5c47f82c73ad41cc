// Re-trimming and separation of planar faces by directed edges: a hexagon
// (0,0)-(1,0)-(2,0)-(2,2)-(1,2)-(0,2) cut along x = 1, a square with a
// closed square inside it, and edge data that only repeats an edge of the
// face or holds no usable edge. Areas and corners are worked out by hand.
#include "vuq_topology/volume_cut/retrim/ax_RetrimFaceByEdgeData.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vuq::KtpDirectedEdge;
using P = axtest::BrepPoint3;

class RetrimFaceTest : public fetest::FaceExtensionFixture {
protected:
    // The hexagon and, when asked, the cut from (1,0) to (1,2) in one edge
    // or in two through (1,1).
    void Hexagon(bool bTwoEdges)
    {
        m_zFace = Polygon({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 2, 0}, {0, 2, 0}});
        AX_ELEMENT* pzLow = m_zFace.vVertex[1];
        AX_ELEMENT* pzHigh = m_zFace.vVertex[4];
        if (bTwoEdges) {
            AX_ELEMENT* pzMid = Vertex({1, 1, 0});
            m_vpzCut = {Edge(pzLow, pzMid), Edge(pzMid, pzHigh)};
        } else {
            m_vpzCut = {Edge(pzLow, pzHigh)};
        }
    }
    static std::vector<AX_ELEMENT*> Loops(AX_ELEMENT* pzFace) { return axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP); }
    // The directed start points of the loop's uv-curves in loop order.
    static std::vector<P> Corners(AX_ELEMENT* pzLoop)
    {
        std::vector<P> v;
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pzEdge = nullptr;
            int iDir = 0;
            EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            EXPECT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iDir));
            AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
            EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzS, &pzE));
            v.push_back(axtest::BrepBodyBuilder::PointOf(iDir == -1 ? pzE : pzS));
        }
        return v;
    }
    // Signed area in the xy plane, positive counter-clockwise.
    static double Area(const std::vector<P>& v)
    {
        double d = 0.0;
        for (size_t i = 0; i < v.size(); ++i)
            d += v[i][0] * v[(i + 1) % v.size()][1] - v[(i + 1) % v.size()][0] * v[i][1];
        return d / 2.0;
    }
    static std::pair<double, double> XRange(const std::vector<P>& v)
    {
        double a = 1e9, b = -1e9;
        for (const P& p : v) {
            a = std::min(a, p[0]);
            b = std::max(b, p[0]);
        }
        return {a, b};
    }
    static int LoopType(AX_ELEMENT* pzLoop)
    {
        int i = -1;
        EXPECT_EQ(0, ax_GetLoopType(pzLoop, &i));
        return i;
    }
    std::vector<KtpDirectedEdge> Cut(int iDir) const
    {
        std::vector<KtpDirectedEdge> v;
        for (AX_ELEMENT* pz : m_vpzCut)
            v.emplace_back(pz, iDir);
        return v;
    }

    PolygonFace m_zFace;
    std::vector<AX_ELEMENT*> m_vpzCut;
};

// The cut run downwards keeps the right half, upwards the left half; the
// run may come in several edges and in any order. The old loop goes, and the
// edges of the other half go with it.
TEST_F(RetrimFaceTest, OpenRunKeepsTheSideAlongTheLoop)
{
    struct Case {
        const char* acName;
        bool bTwoEdges;
        int iDir;
        bool bReverseOrder;
        double dXLow, dXHigh;
        size_t nCorner;
    };
    const Case aCase[] = {
        {"down keeps right", false, -1, false, 1.0, 2.0, 4},
        {"up keeps left", false, 1, false, 0.0, 1.0, 4},
        {"two edges out of order", true, -1, false, 1.0, 2.0, 5},
        {"two edges reversed order", true, 1, true, 0.0, 1.0, 5},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        RenewBuilder();
        Hexagon(c.bTwoEdges);
        std::vector<KtpDirectedEdge> vz = Cut(c.iDir);
        if (c.bReverseOrder)
            std::reverse(vz.begin(), vz.end());
        const std::vector<KtpDirectedEdge> vzLeft = {KtpDirectedEdge(m_zFace.vEdge[5], 1),
                                                     KtpDirectedEdge(m_zFace.vEdge[0], 1)};
        const std::vector<KtpDirectedEdge> vzRight = {KtpDirectedEdge(m_zFace.vEdge[1], 1),
                                                      KtpDirectedEdge(m_zFace.vEdge[2], 1)};
        ASSERT_EQ(0, ax_RetrimFaceByEdgeData(m_zFace.pFace, vz));
        const std::vector<AX_ELEMENT*> vLoop = Loops(m_zFace.pFace);
        ASSERT_EQ(1u, vLoop.size());
        const std::vector<P> v = Corners(vLoop[0]);
        EXPECT_EQ(c.nCorner, v.size());
        EXPECT_NEAR(2.0, Area(v), 1e-9);
        EXPECT_EQ(std::make_pair(c.dXLow, c.dXHigh), XRange(v));
        EXPECT_EQ(0, LoopType(vLoop[0]));
        const bool bRight = c.dXLow > 0.5;
        for (const KtpDirectedEdge& z : bRight ? vzLeft : vzRight)
            EXPECT_FALSE(z.IsValid());
        for (const KtpDirectedEdge& z : bRight ? vzRight : vzLeft)
            EXPECT_TRUE(z.IsValid());
    }
}

// A closed run inside the face makes a loop of its own: clockwise it is a
// hole and the old boundary stays; counter-clockwise it is the new
// boundary and the old one, outside it, goes.
TEST_F(RetrimFaceTest, ClosedRunInsideTheFace)
{
    for (int iDir : {-1, 1}) {
        SCOPED_TRACE(iDir);
        RenewBuilder();
        const PolygonFace zFace = Polygon({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
        std::vector<AX_ELEMENT*> vV;
        for (const P& p : {P{1, 1, 0}, P{2, 1, 0}, P{2, 2, 0}, P{1, 2, 0}})
            vV.push_back(Vertex(p));
        std::vector<KtpDirectedEdge> vz;
        for (int i = 0; i < 4; ++i)
            vz.emplace_back(Edge(vV[static_cast<size_t>(i)], vV[static_cast<size_t>((i + 1) % 4)]), iDir);
        std::vector<KtpDirectedEdge> vzOuter;
        for (AX_ELEMENT* pz : zFace.vEdge)
            vzOuter.emplace_back(pz, 1);
        ASSERT_EQ(0, ax_RetrimFaceByEdgeData(zFace.pFace, vz));
        const std::vector<AX_ELEMENT*> vLoop = Loops(zFace.pFace);
        if (iDir == -1) {
            ASSERT_EQ(2u, vLoop.size());
            EXPECT_EQ(0, LoopType(vLoop[0]));
            EXPECT_NEAR(16.0, Area(Corners(vLoop[0])), 1e-9);
            EXPECT_EQ(1, LoopType(vLoop[1]));
            EXPECT_NEAR(-1.0, Area(Corners(vLoop[1])), 1e-9);
        } else {
            ASSERT_EQ(1u, vLoop.size());
            EXPECT_EQ(0, LoopType(vLoop[0]));
            EXPECT_NEAR(1.0, Area(Corners(vLoop[0])), 1e-9);
            for (const KtpDirectedEdge& z : vzOuter)
                EXPECT_FALSE(z.IsValid());
        }
    }
}

// The square [0, 4]^2 with the hole [1, 3]^2 and a closed run round
// [0.5, 3.5]^2: counter-clockwise it is the new boundary, the old hole
// inside it stays and the old boundary outside it goes; clockwise it is a
// new hole, the old hole inside it goes and the old boundary stays.
TEST_F(RetrimFaceTest, OldLoopsKeptOrDroppedByTheNewLoops)
{
    for (int iDir : {1, -1}) {
        SCOPED_TRACE(iDir);
        RenewBuilder();
        const SquareFace zFace = Square({0, 0, 0}, 4.0, true);
        std::vector<AX_ELEMENT*> vV;
        for (const P& p : {P{0.5, 0.5, 0}, P{3.5, 0.5, 0}, P{3.5, 3.5, 0}, P{0.5, 3.5, 0}})
            vV.push_back(Vertex(p));
        std::vector<KtpDirectedEdge> vz;
        for (size_t i = 0; i < 4; ++i)
            vz.emplace_back(Edge(vV[i], vV[(i + 1) % 4]), iDir);
        const std::vector<AX_ELEMENT*> vOld = Loops(zFace.pFace);
        ASSERT_EQ(2u, vOld.size());
        ASSERT_EQ(0, ax_RetrimFaceByEdgeData(zFace.pFace, vz));
        const std::vector<AX_ELEMENT*> vLoop = Loops(zFace.pFace);
        ASSERT_EQ(2u, vLoop.size());
        std::vector<double> vArea;
        for (AX_ELEMENT* pz : vLoop)
            vArea.push_back(Area(Corners(pz)));
        std::sort(vArea.begin(), vArea.end());
        if (iDir == 1) {
            EXPECT_NEAR(-4.0, vArea[0], 1e-9);
            EXPECT_NEAR(9.0, vArea[1], 1e-9);
            EXPECT_NE(vLoop.end(), std::find(vLoop.begin(), vLoop.end(), vOld[1]));
        } else {
            EXPECT_NEAR(-9.0, vArea[0], 1e-9);
            EXPECT_NEAR(16.0, vArea[1], 1e-9);
            EXPECT_EQ(vOld[0], vLoop[0]);
        }
        EXPECT_EQ(0, LoopType(vLoop[0]));
        EXPECT_EQ(1, LoopType(vLoop[1]));
    }
}

// The side of a cylinder (radius 2, height 1, seam at angle 0 broken at
// half height) cut by the circle at half height from the seam vertex
// round to it: the circle's ends reach the seam from its two sides, so it
// is traced like an open run; at the seam vertex the tracing takes the
// seam side on the face's side each time. Along the bottom's sense the
// upper half stays, against it the lower half.
TEST_F(RetrimFaceTest, ClosedRunAcrossTheSeamIsTraced)
{
    for (int iDir : {1, -1}) {
        SCOPED_TRACE(iDir);
        RenewBuilder();
        AX_ELEMENT* v1 = Vertex(OnCylinder(0, 0));
        AX_ELEMENT* vm = Vertex(OnCylinder(0, 0.5));
        AX_ELEMENT* v2 = Vertex(OnCylinder(0, 1));
        AX_ELEMENT* pzSeam1 = Edge(v1, vm);
        AX_ELEMENT* pzSeam2 = Edge(vm, v2);
        AX_ELEMENT* pzBottom = Edge(v1, v1, CylinderArc(0, 2 * M_PI, 0));
        AX_ELEMENT* pzTop = Edge(v2, v2, CylinderArc(0, 2 * M_PI, 1));
        AX_ELEMENT* pzShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        AX_ELEMENT* pzFace =
            fptest::AddFaceOnSurface(*m_pzBuilder, pzShell, geotest::FullCylinder({0, 0, 0}, kR, 0, 1),
                                     {{pzBottom, 1, {0, 0}, {1, 0}, 1},
                                      {pzSeam1, 1, {1, 0}, {1, 0.5}, 4},
                                      {pzSeam2, 1, {1, 0.5}, {1, 1}, 4},
                                      {pzTop, -1, {0, 1}, {1, 1}, 2},
                                      {pzSeam2, -1, {0, 0.5}, {0, 1}, 3},
                                      {pzSeam1, -1, {0, 0}, {0, 0.5}, 3}});
        AX_ELEMENT* pzCircle = Edge(vm, vm, CylinderArc(0, 2 * M_PI, 0.5));
        const KtpDirectedEdge zGone(iDir == 1 ? pzBottom : pzTop, 1);
        const KtpDirectedEdge zGoneSeam(iDir == 1 ? pzSeam1 : pzSeam2, 1);
        ASSERT_EQ(0, ax_RetrimFaceByEdgeData(pzFace, {KtpDirectedEdge(pzCircle, iDir)}));
        const std::vector<AX_ELEMENT*> vLoop = Loops(pzFace);
        ASSERT_EQ(1u, vLoop.size());
        EXPECT_EQ(0, LoopType(vLoop[0]));
        std::vector<std::pair<AX_ELEMENT*, int>> vUse;
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pzEdge = nullptr;
            int i = 0;
            ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            ASSERT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &i));
            vUse.emplace_back(pzEdge, i);
        }
        using U = std::vector<std::pair<AX_ELEMENT*, int>>;
        const U vUpper = {{pzCircle, 1}, {pzSeam2, 1}, {pzTop, -1}, {pzSeam2, -1}};
        const U vLower = {{pzCircle, -1}, {pzSeam1, -1}, {pzBottom, 1}, {pzSeam1, 1}};
        EXPECT_EQ(iDir == 1 ? vUpper : vLower, vUse);
        EXPECT_FALSE(zGone.IsValid());
        EXPECT_FALSE(zGoneSeam.IsValid());
    }
}

// A circle round the seamed cylinder at z = 0.5 whose vertex (at 90
// degrees) is not on the seam meets no loop of the face: alone it bounds
// nothing on the periodic surface, so the face is refused and keeps its
// loop, with the bottom, top and seam; a circle on the seam is traced (the
// test above).
TEST_F(RetrimFaceTest, CircleRoundTheSurfaceOffTheSeamIsRefused)
{
    AX_ELEMENT* v1 = Vertex(OnCylinder(0, 0));
    AX_ELEMENT* v2 = Vertex(OnCylinder(0, 1));
    AX_ELEMENT* vm = Vertex(OnCylinder(M_PI / 2, 0.5));
    AX_ELEMENT* pzSeam = Edge(v1, v2);
    AX_ELEMENT* pzBottom = Edge(v1, v1, CylinderArc(0, 2 * M_PI, 0));
    AX_ELEMENT* pzTop = Edge(v2, v2, CylinderArc(0, 2 * M_PI, 1));
    AX_ELEMENT* pzShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
    AX_ELEMENT* pzFace = fptest::AddFaceOnSurface(*m_pzBuilder, pzShell, geotest::FullCylinder({0, 0, 0}, kR, 0, 1),
                                                  {{pzBottom, 1, {0, 0}, {1, 0}, 1},
                                                   {pzSeam, 1, {1, 0}, {1, 1}, 4},
                                                   {pzTop, -1, {0, 1}, {1, 1}, 2},
                                                   {pzSeam, -1, {0, 0}, {0, 1}, 3}});
    AX_ELEMENT* pzCircle = Edge(vm, vm, CylinderArc(M_PI / 2, M_PI / 2 + 2 * M_PI, 0.5));
    const std::vector<AX_ELEMENT*> vBefore = Loops(pzFace);
    ASSERT_EQ(1u, vBefore.size());
    const std::vector<AX_ELEMENT*> vUvcBefore = axtest::BrepListOf(vBefore[0], AX_LIST_LOOP_UVC);
    for (int iDir : {1, -1}) {
        SCOPED_TRACE(iDir);
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, ax_RetrimFaceByEdgeData(pzFace, {KtpDirectedEdge(pzCircle, iDir)}));
        EXPECT_TRUE(zLog.Has(nullptr, "closed edge group runs round the surface"));
        EXPECT_EQ(vBefore, Loops(pzFace));
        EXPECT_EQ(vUvcBefore, axtest::BrepListOf(vBefore[0], AX_LIST_LOOP_UVC));
    }
}

// An edge on the vertices and curve of a face edge takes over the face's
// uv-curve; the face edge, left without face, goes; nothing is traced.
TEST_F(RetrimFaceTest, RepeatedEdgeTakesOverTheUvCurve)
{
    PolygonFace zFace = Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    AX_ELEMENT* pzLoopBefore = Loops(zFace.pFace)[0];
    for (int iDir : {1, -1}) {
        SCOPED_TRACE(iDir);
        AX_ELEMENT* pzOld = zFace.vEdge[0];
        AX_ELEMENT* pzRepeat = iDir == 1 ? Edge(zFace.vVertex[0], zFace.vVertex[1])
                                         : Edge(zFace.vVertex[1], zFace.vVertex[0]);
        const KtpDirectedEdge zOld(pzOld, 1);
        ASSERT_EQ(0, ax_RetrimFaceByEdgeData(zFace.pFace, {KtpDirectedEdge(pzRepeat, iDir)}));
        EXPECT_FALSE(zOld.IsValid());
        const std::vector<AX_ELEMENT*> vLoop = Loops(zFace.pFace);
        ASSERT_EQ(1u, vLoop.size());
        EXPECT_EQ(pzLoopBefore, vLoop[0]);
        const std::vector<P> v = Corners(vLoop[0]);
        EXPECT_NEAR(1.0, Area(v), 1e-9);
        EXPECT_EQ((P{0, 0, 0}), v[0]);
        AX_ELEMENT* pzUvc = nullptr;
        ASSERT_EQ(0, ax_GetEdgeFirstUvc(pzRepeat, &pzUvc));
        ASSERT_NE(nullptr, pzUvc);
        AX_ELEMENT* pzLoop = nullptr;
        ASSERT_EQ(0, ax_GetUvcLoop(pzUvc, &pzLoop));
        EXPECT_EQ(pzLoopBefore, pzLoop);
        // The next round repeats the edge that now bounds the face.
        zFace.vEdge[0] = pzRepeat;
        RenewBuilder();
    }
}

// Edge data without a usable edge (a closed edge on an open curve, a
// degenerate edge) changes nothing; the separation leaves the lists and
// the face handle alone.
TEST_F(RetrimFaceTest, NoUsableEdgeChangesNothing)
{
    Hexagon(false);
    AX_ELEMENT* pzV = Vertex({1, 1, 0});
    AX_ELEMENT* pzOpen = Edge(pzV, pzV, Polyline({{1, 1, 0}, {1.5, 1, 0}}));
    const std::vector<AX_ELEMENT*> vLoop = Loops(m_zFace.pFace);
    const std::vector<P> vBefore = Corners(vLoop[0]);
    const std::vector<KtpDirectedEdge> vz = {KtpDirectedEdge(pzOpen, 1)};
    EXPECT_EQ(0, ax_RetrimFaceByEdgeData(m_zFace.pFace, vz));
    EXPECT_EQ(vLoop, Loops(m_zFace.pFace));
    EXPECT_EQ(vBefore, Corners(vLoop[0]));
    AX_ELEMENT* pzFace = m_zFace.pFace;
    std::vector<AX_ELEMENT*> vSide1 = {pzV}, vSide2;
    EXPECT_EQ(0, ax_SeparateFaceByEdgeData(&pzFace, vz, true, false, false, &vSide1, &vSide2));
    EXPECT_EQ(m_zFace.pFace, pzFace);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzV}, vSide1);
    EXPECT_TRUE(vSide2.empty());
    EXPECT_EQ(vLoop, Loops(m_zFace.pFace));
}

// The separation gives the right half (edges as given) to side 1 and the
// left half to side 2, each an outer loop of area 2 on the cut; the face
// goes only when asked, and the sides share its surface only when asked.
TEST_F(RetrimFaceTest, SeparationGivesBothSides)
{
    struct Case {
        bool bDelete, bShare;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.bDelete) + std::to_string(c.bShare));
        RenewBuilder();
        Hexagon(false);
        AX_ELEMENT* pzTSur = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(m_zFace.pFace, &pzTSur));
        AX_ELEMENT* pzFace = m_zFace.pFace;
        std::vector<AX_ELEMENT*> vSide1, vSide2;
        ASSERT_EQ(0, ax_SeparateFaceByEdgeData(&pzFace, Cut(-1), c.bDelete, c.bShare, false, &vSide1, &vSide2));
        EXPECT_EQ(c.bDelete ? nullptr : m_zFace.pFace, pzFace);
        ASSERT_EQ(1u, vSide1.size());
        ASSERT_EQ(1u, vSide2.size());
        const std::pair<double, double> aRange[2] = {{1.0, 2.0}, {0.0, 1.0}};
        int k = 0;
        for (AX_ELEMENT* pzSide : {vSide1[0], vSide2[0]}) {
            EXPECT_NE(m_zFace.pFace, pzSide);
            const std::vector<AX_ELEMENT*> vLoop = Loops(pzSide);
            ASSERT_EQ(1u, vLoop.size());
            const std::vector<P> v = Corners(vLoop[0]);
            EXPECT_NEAR(2.0, Area(v), 1e-9);
            EXPECT_EQ(aRange[k++], XRange(v));
            AX_ELEMENT* pzSideTSur = nullptr;
            ASSERT_EQ(0, ax_GetFaceTSur(pzSide, &pzSideTSur));
            EXPECT_EQ(c.bShare, pzSideTSur == pzTSur);
        }
        // Both sides use the cut, once each way.
        AX_ELEMENT** apz = nullptr;
        int n = 0;
        ASSERT_EQ(0, ax_GetEdgeAllFace(m_vpzCut[0], &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        EXPECT_EQ(2, n);
        if (!c.bDelete) {
            EXPECT_NEAR(4.0, Area(Corners(Loops(m_zFace.pFace)[0])), 1e-9);
        }
    }
}

// Two counter-clockwise islands in the square [0, 4]^2: side 1 is the two
// islands, divided into a face each (the re-trimmed copy goes), side 2 the
// square with the two holes.
TEST_F(RetrimFaceTest, SeparatedSideDividedIntoItsFaces)
{
    const PolygonFace zFace = Polygon({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    std::vector<KtpDirectedEdge> vz;
    for (const P& c : {P{0.5, 0.5, 0}, P{2.5, 2.5, 0}}) {
        std::vector<AX_ELEMENT*> vV;
        for (const P& d : {P{0, 0, 0}, P{1, 0, 0}, P{1, 1, 0}, P{0, 1, 0}})
            vV.push_back(Vertex({c[0] + d[0], c[1] + d[1], 0}));
        for (size_t i = 0; i < 4; ++i)
            vz.emplace_back(Edge(vV[i], vV[(i + 1) % 4]), 1);
    }
    AX_ELEMENT* pzFace = zFace.pFace;
    std::vector<AX_ELEMENT*> vSide1, vSide2;
    ASSERT_EQ(0, ax_SeparateFaceByEdgeData(&pzFace, vz, true, false, false, &vSide1, &vSide2));
    EXPECT_EQ(nullptr, pzFace);
    ASSERT_EQ(2u, vSide1.size());
    std::vector<std::pair<double, double>> vRange;
    for (AX_ELEMENT* pz : vSide1) {
        const std::vector<AX_ELEMENT*> vLoop = Loops(pz);
        ASSERT_EQ(1u, vLoop.size());
        const std::vector<P> v = Corners(vLoop[0]);
        EXPECT_NEAR(1.0, Area(v), 1e-9);
        vRange.push_back(XRange(v));
    }
    std::sort(vRange.begin(), vRange.end());
    EXPECT_EQ((std::vector<std::pair<double, double>>{{0.5, 1.5}, {2.5, 3.5}}), vRange);
    ASSERT_EQ(1u, vSide2.size());
    const std::vector<AX_ELEMENT*> vLoop = Loops(vSide2[0]);
    ASSERT_EQ(3u, vLoop.size());
    EXPECT_NEAR(16.0, Area(Corners(vLoop[0])), 1e-9);
    EXPECT_NEAR(-1.0, Area(Corners(vLoop[1])), 1e-9);
    EXPECT_NEAR(-1.0, Area(Corners(vLoop[2])), 1e-9);
}

// Edge data that only repeats an edge of the face hands the whole face to
// the side its direction names.
TEST_F(RetrimFaceTest, SeparationByRepeatedEdgeHandsOverTheFace)
{
    for (int iDir : {1, -1}) {
        SCOPED_TRACE(iDir);
        RenewBuilder();
        const PolygonFace zFace = Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        AX_ELEMENT* pzRepeat = Edge(zFace.vVertex[0], zFace.vVertex[1]);
        AX_ELEMENT* pzFace = zFace.pFace;
        std::vector<AX_ELEMENT*> vSide1, vSide2;
        ASSERT_EQ(0, ax_SeparateFaceByEdgeData(&pzFace, {KtpDirectedEdge(pzRepeat, iDir)}, false, false, false,
                                               &vSide1, &vSide2));
        EXPECT_EQ(nullptr, pzFace);
        EXPECT_EQ(iDir == 1 ? std::vector<AX_ELEMENT*>{zFace.pFace} : std::vector<AX_ELEMENT*>{}, vSide1);
        EXPECT_EQ(iDir == 1 ? std::vector<AX_ELEMENT*>{} : std::vector<AX_ELEMENT*>{zFace.pFace}, vSide2);
        // The face edge was merged into the given one.
        AX_ELEMENT* pzUvc = nullptr;
        ASSERT_EQ(0, ax_GetEdgeFirstUvc(pzRepeat, &pzUvc));
        EXPECT_NE(nullptr, pzUvc);
    }
}

// Two cuts of the rectangle [0, 3] x [0, 2] at x = 1 and x = 2: when the
// first ends where the second starts, the tracing goes on with it and the
// middle strip stays; when the second runs the other way the tracing comes
// back to a uv-curve it took already and the face fails unchanged.
TEST_F(RetrimFaceTest, TracingGoesOnIntoTheNextGroup)
{
    for (int iSecond : {1, -1}) {
        SCOPED_TRACE(iSecond);
        RenewBuilder();
        const PolygonFace zFace =
            Polygon({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 2, 0}, {2, 2, 0}, {1, 2, 0}, {0, 2, 0}});
        const std::vector<AX_ELEMENT*>& v = zFace.vVertex;
        const std::vector<KtpDirectedEdge> vz = {KtpDirectedEdge(Edge(v[6], v[1]), 1),
                                                 KtpDirectedEdge(Edge(v[2], v[5]), iSecond)};
        const std::vector<AX_ELEMENT*> vLoopBefore = Loops(zFace.pFace);
        QrvErrorLogScope zLog;
        if (iSecond == -1) {
            EXPECT_EQ(99, ax_RetrimFaceByEdgeData(zFace.pFace, vz));
            EXPECT_TRUE(zLog.Has("st_TraceUvcAndMakeNewLoop", "infinite loop."));
            EXPECT_EQ(vLoopBefore, Loops(zFace.pFace));
            EXPECT_EQ(8u, Corners(vLoopBefore[0]).size());
            continue;
        }
        ASSERT_EQ(0, ax_RetrimFaceByEdgeData(zFace.pFace, vz));
        const std::vector<AX_ELEMENT*> vLoop = Loops(zFace.pFace);
        ASSERT_EQ(1u, vLoop.size());
        const std::vector<P> vc = Corners(vLoop[0]);
        EXPECT_EQ(4u, vc.size());
        EXPECT_NEAR(2.0, Area(vc), 1e-9);
        EXPECT_EQ(std::make_pair(1.0, 2.0), XRange(vc));
    }
}

TEST_F(RetrimFaceTest, NullFaceIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_RetrimFaceByEdgeData(nullptr, {}));
    EXPECT_TRUE(zLog.HasName("ax_RetrimFaceByEdgeData"));
    EXPECT_TRUE(zLog.Raised("pzFace != 0"));
    AX_ELEMENT* pzFace = nullptr;
    EXPECT_EQ(99, ax_SeparateFaceByEdgeData(&pzFace, {}, false, false, false, nullptr, nullptr));
    EXPECT_EQ(99, ax_SeparateFaceByEdgeData(nullptr, {}, false, false, false, nullptr, nullptr));
}

} // namespace
