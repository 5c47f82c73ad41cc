// Closing pairs of boundary loops left by a face removal, on bodies from the
// B-rep builder: loops that nest on a neighbour's surface become one new
// face on it; loops side by side do not, and the filling of free edges
// closes them.
#include "vuq_simplify/edge_face_removal/st_Connect2Loops.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_utility/ax_Memory.h"

#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

class Connect2LoopsTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 0, 1e-6));
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 1, 1e-9));
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // The four edges of the square [a, b]^2 in z = 0, counter-clockwise.
    std::vector<AX_ELEMENT*> Square(axtest::BrepBodyBuilder& b, double a, double c)
    {
        AX_ELEMENT* av[4] = {b.AddVertex({a, a, 0}), b.AddVertex({c, a, 0}), b.AddVertex({c, c, 0}),
                             b.AddVertex({a, c, 0})};
        std::vector<AX_ELEMENT*> v;
        for (int i = 0; i < 4; ++i)
            v.push_back(b.AddLineEdge(av[i], av[(i + 1) % 4]));
        return v;
    }
    // The square [x0, x1] x [y0, y1] in z = 0, counter-clockwise.
    std::vector<AX_ELEMENT*> Rect(axtest::BrepBodyBuilder& b, double x0, double y0, double x1, double y1)
    {
        AX_ELEMENT* av[4] = {b.AddVertex({x0, y0, 0}), b.AddVertex({x1, y0, 0}), b.AddVertex({x1, y1, 0}),
                             b.AddVertex({x0, y1, 0})};
        std::vector<AX_ELEMENT*> v;
        for (int i = 0; i < 4; ++i)
            v.push_back(b.AddLineEdge(av[i], av[(i + 1) % 4]));
        return v;
    }
    static std::vector<axtest::BrepEdgeUse> Forward(const std::vector<AX_ELEMENT*>& v)
    {
        std::vector<axtest::BrepEdgeUse> u;
        for (AX_ELEMENT* p : v)
            u.push_back({p, 1});
        return u;
    }
    static std::vector<axtest::BrepEdgeUse> Backward(const std::vector<AX_ELEMENT*>& v)
    {
        std::vector<axtest::BrepEdgeUse> u;
        for (auto it = v.rbegin(); it != v.rend(); ++it)
            u.push_back({*it, -1});
        return u;
    }
    AX_ELEMENT* TempLoop(std::vector<AX_ELEMENT*> v)
    {
        AX_ELEMENT* pLoop = nullptr;
        int bOpen = 1;
        EXPECT_EQ(0, ax_CreateTemporaryLoop(static_cast<int>(v.size()), v.data(), &pLoop, &bOpen));
        EXPECT_EQ(0, bOpen);
        return pLoop;
    }
    size_t FacelessLoops() const
    {
        size_t n = 0;
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(Body(), AX_LIST_BODY_LOOP)) {
            AX_ELEMENT* pFace = nullptr;
            EXPECT_EQ(0, ax_GetLoopFace(pLoop, &pFace));
            n += pFace == nullptr ? 1 : 0;
        }
        return n;
    }
    static int FacesOf(AX_ELEMENT* pEdge)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllFace(pEdge, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    AX_ELEMENT* NewShell(axtest::BrepBodyBuilder& b)
    {
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        axtest::BrepObjectOf<mox::KxmBrepShell>(pShell)->SetOpenCloseForVuqInternalUse(1);
        return pShell;
    }
    _AX_BODY* m_pzBody = nullptr;
    double m_adTol[3] = {0, 0, 0};
};

// A frame [0, 4]^2 less [1, 3]^2 and an island [1.5, 2.5]^2, both in
// z = 0, with the ring between them gone: a new face on the frame's
// surface closes the ring, and being coplanar with both neighbours it is
// merged with them: one face over the whole square, bounded by the frame's
// outer edges only.
TEST_F(Connect2LoopsTest, NestedLoopsOnANeighbourSurfaceBecomeOneFace)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pShell = NewShell(b);
    const std::vector<AX_ELEMENT*> vOuter = Square(b, 0, 4), vHole = Square(b, 1, 3), vIsland = Square(b, 1.5, 2.5);
    AX_ELEMENT* pFrame = b.AddPlanarFace(pShell, Forward(vOuter));
    b.AddLoop(pFrame, Backward(vHole), 1);
    b.AddPlanarFace(pShell, Forward(vIsland));
    AX_ELEMENT* apzPair[2] = {TempLoop(vHole), TempLoop(vIsland)};
    EXPECT_EQ(0, st_Connect2Loops(m_adTol, Body(), apzPair, 0, 0, 1));
    EXPECT_EQ(nullptr, apzPair[0]);
    EXPECT_EQ(nullptr, apzPair[1]);
    EXPECT_EQ(0u, FacelessLoops());
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE);
    ASSERT_EQ(1u, vFace.size());
    EXPECT_EQ(1u, axtest::BrepListOf(vFace[0], AX_LIST_FACE_LOOP).size());
    const std::vector<AX_ELEMENT*> vEdge = axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE);
    EXPECT_EQ(4u, vEdge.size());
    for (AX_ELEMENT* pEdge : vEdge)
        EXPECT_EQ(1, FacesOf(pEdge));
    const double adMeshTol[2] = {0.001, 5.0};
    double dArea = 0.0;
    ASSERT_EQ(0, ax_CalculateFaceArea(adMeshTol, vFace[0], &dArea));
    EXPECT_NEAR(16.0, dArea, 1e-6);
}

// Two holes side by side in one face: no face is made on its surface; the
// free-edge filling closes them, dropping them from the face, and the pair
// leaves no loop of its own behind. With the bridges tried first (fill
// method 1) no bridge is laid over the face between the holes: no face is
// added.
TEST_F(Connect2LoopsTest, LoopsSideBySideAreClosedByTheFilling)
{
    for (const int iFillMethod : {0, 1}) {
        SCOPED_TRACE(iFillMethod);
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pShell = NewShell(b);
        const double x = 10.0 * iFillMethod;
        const std::vector<AX_ELEMENT*> vOuter = Rect(b, x, 0, x + 4, 4);
        const std::vector<AX_ELEMENT*> vLeft = Rect(b, x + 0.5, 0.5, x + 1.5, 3.5);
        const std::vector<AX_ELEMENT*> vRight = Rect(b, x + 2.5, 0.5, x + 3.5, 3.5);
        AX_ELEMENT* pPlate = b.AddPlanarFace(pShell, Forward(vOuter));
        b.AddLoop(pPlate, Backward(vLeft), 1);
        b.AddLoop(pPlate, Backward(vRight), 1);
        const size_t nFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size();
        AX_ELEMENT* apzPair[2] = {TempLoop(vLeft), TempLoop(vRight)};
        EXPECT_EQ(0, st_Connect2Loops(m_adTol, Body(), apzPair, 0, 0, iFillMethod));
        EXPECT_EQ(nullptr, apzPair[0]);
        EXPECT_EQ(nullptr, apzPair[1]);
        EXPECT_EQ(0u, FacelessLoops());
        EXPECT_EQ(nFace, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
        EXPECT_EQ(1u, axtest::BrepListOf(pPlate, AX_LIST_FACE_LOOP).size());
    }
}

TEST_F(Connect2LoopsTest, NullInputs)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
    EXPECT_EQ(1, st_Connect2Loops(nullptr, Body(), apzPair, 0, 0, 1));
    EXPECT_EQ(1, st_Connect2Loops(m_adTol, nullptr, apzPair, 0, 0, 1));
    EXPECT_EQ(1, st_Connect2Loops(m_adTol, Body(), nullptr, 0, 0, 1));
    EXPECT_EQ(0, st_Connect2Loops(m_adTol, Body(), apzPair, 0, 0, 1));
}

}  // namespace
