// Removal of sliver and degenerated faces: a pentagonal prism whose chamfer
// face is a sliver, a face bounded by one closed edge that runs out and
// back, and a clean cube.
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"

#include "vuq_topology/illegal_face/ax_AdjustGeometryAroundEdges.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/UvFaceTestSupport.h"
#include "vuq_uv/ax_stfcpu.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepEdgeUse;
using axtest::BrepListOf;

// The UV-curve probes of the face fixture, reached from other fixtures.
struct UvProbe : uvtest::UvFaceFixture {
    using UvFaceFixture::Curve2DOf;
    using UvFaceFixture::MaxImageGap;
};

// A prism over the square [0, 10]^2 with its corner (10, 10) cut by a
// chamfer of leg c, 10 high: ten vertices, fifteen edges, seven faces; the
// chamfer face is c * sqrt(2) wide.
struct Prism {
    std::vector<AX_ELEMENT*> vBottom, vTop, vUp, vFace;
    AX_ELEMENT* pShell = nullptr;
};

class SliverRemovalTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.05));
        m_pzBody = NewBody();
    }
    Prism AddPrism(double c) { return AddPrism({{0, 0}, {10, 0}, {10, 10 - c}, {10 - c, 10}, {0, 10}}); }
    // A prism 10 high over a counter-clockwise profile.
    Prism AddPrism(const std::vector<std::array<double, 2>>& vXY)
    {
        BrepBodyBuilder zBuilder(m_pzBody);
        const size_t n = vXY.size();
        std::vector<AX_ELEMENT*> vB, vT;
        for (const auto& p : vXY)
            vB.push_back(zBuilder.AddVertex({p[0], p[1], 0}));
        for (const auto& p : vXY)
            vT.push_back(zBuilder.AddVertex({p[0], p[1], 10}));
        Prism z;
        for (size_t i = 0; i < n; ++i)
            z.vBottom.push_back(zBuilder.AddLineEdge(vB[i], vB[(i + 1) % n]));
        for (size_t i = 0; i < n; ++i)
            z.vTop.push_back(zBuilder.AddLineEdge(vT[i], vT[(i + 1) % n]));
        for (size_t i = 0; i < n; ++i)
            z.vUp.push_back(zBuilder.AddLineEdge(vB[i], vT[i]));
        z.pShell = zBuilder.AddShell(zBuilder.AddVolume());
        std::vector<BrepEdgeUse> vBottomLoop, vTopLoop;
        for (size_t i = n; i-- > 0;)
            vBottomLoop.push_back({z.vBottom[i], -1});
        for (size_t i = 0; i < n; ++i)
            vTopLoop.push_back({z.vTop[i], 1});
        z.vFace.push_back(zBuilder.AddPlanarFace(z.pShell, vBottomLoop));
        z.vFace.push_back(zBuilder.AddPlanarFace(z.pShell, vTopLoop));
        for (size_t i = 0; i < n; ++i)
            z.vFace.push_back(zBuilder.AddPlanarFace(
                z.pShell, {{z.vBottom[i], 1}, {z.vUp[(i + 1) % n], 1}, {z.vTop[i], -1}, {z.vUp[i], -1}}));
        return z;
    }
    axtest::BrepArchiveBytes Archive() const
    {
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return axtest::StoreBrepArchive(CompRepOf(m_pzBody), &pzSymbols);
    }
    int Count(int iList) const { return axtest::BrepCount(m_pzBody, iList); }
    // Every UV curve of every edge names that edge, and every loop's UV
    // curves are listed by their edges.
    ::testing::AssertionResult UvcOnTheirEdges() const
    {
        for (AX_ELEMENT* pEdge : BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
            for (AX_ELEMENT* pUvc : BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
                AX_ELEMENT* pOwner = nullptr;
                if (ax_GetUvcEdge(pUvc, &pOwner) != 0 || pOwner != pEdge)
                    return ::testing::AssertionFailure() << "edge " << axtest::BrepIdOf(pEdge);
            }
        for (AX_ELEMENT* pLoop : BrepListOf(m_pzBody, AX_LIST_BODY_LOOP))
            for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pEdge = nullptr;
                if (ax_GetUvcEdge(pUvc, &pEdge) != 0 || pEdge == nullptr)
                    return ::testing::AssertionFailure() << "loop " << axtest::BrepIdOf(pLoop) << ": no edge";
                const std::vector<AX_ELEMENT*> v = BrepListOf(pEdge, AX_LIST_EDGE_UVC);
                if (std::find(v.begin(), v.end(), pUvc) == v.end())
                    return ::testing::AssertionFailure() << "loop " << axtest::BrepIdOf(pLoop) << ": unlisted";
            }
        return ::testing::AssertionSuccess();
    }
    // Every UV curve of every loop has 2D geometry whose image on the
    // face's surface lies within dTol of its edge.
    ::testing::AssertionResult UvcGeometryOnTheirEdges(double dTol) const
    {
        for (AX_ELEMENT* pFace : BrepListOf(m_pzBody, AX_LIST_BODY_FACE)) {
            NF_SURFACE* pzSurf = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pFace, &pzSurf) != 0 || pzSurf == nullptr)
                return ::testing::AssertionFailure() << "face " << axtest::BrepIdOf(pFace) << ": no surface";
            for (AX_ELEMENT* pLoop : BrepListOf(pFace, AX_LIST_FACE_LOOP))
                for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                    if (UvProbe::Curve2DOf(pUvc) == nullptr)
                        return ::testing::AssertionFailure() << "face " << axtest::BrepIdOf(pFace) << ": no 2D curve";
                    const double dGap = UvProbe::MaxImageGap(pUvc, pzSurf);
                    if (!(dGap <= dTol))
                        return ::testing::AssertionFailure()
                               << "face " << axtest::BrepIdOf(pFace) << ": 2D curve " << dGap << " off its edge";
                }
        }
        return ::testing::AssertionSuccess();
    }
    static int ClosedByTopology(AX_ELEMENT* pShell)
    {
        int b = -1;
        EXPECT_EQ(0, ax_IsClosedShellFromTopology(pShell, &b));
        return b;
    }
    // Stored: 1 closed, 0 open.
    static int StoredShellState(AX_ELEMENT* pShell)
    {
        int i = -2;
        EXPECT_EQ(0, ax_GetShellOpenClose(pShell, &i));
        return i;
    }

    _AX_BODY* m_pzBody = nullptr;
};

// The chamfer face narrower than the tolerance goes: its two long sides
// become one edge, its two short ends go with their vertices merged, the
// edges at the merged vertices are drawn onto them, and the shell stays
// closed with six faces and every loop, every UV curve on its edge (the
// refitted edges drop their stale 2D curves; their faces make them anew).
TEST_F(SliverRemovalTest, ChamferSliverIsStitchedShut)
{
    const Prism z = AddPrism(0.02);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    AX_ELEMENT* pSliver = z.vFace[4];
    const int32_t iSliverId = axtest::BrepIdOf(pSliver);
    const int32_t aiUpId[2] = {axtest::BrepIdOf(z.vUp[2]), axtest::BrepIdOf(z.vUp[3])};
    int bRemoved = -1;
    ASSERT_EQ(0, ax_RemoveDegeneratedFace(pSliver, &bRemoved));
    erClear();
    EXPECT_EQ(1, bRemoved);
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(6, Count(AX_LIST_BODY_LOOP));
    EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(8, Count(AX_LIST_BODY_VERTEX));
    for (AX_ELEMENT* pFace : BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
        EXPECT_NE(iSliverId, axtest::BrepIdOf(pFace));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_TRUE(UvcOnTheirEdges());
    for (AX_ELEMENT* pFace : BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
        EXPECT_EQ(0, ax_stfcpu(pFace));
    EXPECT_TRUE(UvcGeometryOnTheirEdges(0.05));
    EXPECT_EQ(1, ClosedByTopology(z.pShell));
    EXPECT_EQ(1, StoredShellState(z.pShell));
    // The top and bottom pentagons are quadrilaterals now.
    EXPECT_EQ(4u, BrepListOf(BrepListOf(z.vFace[0], AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC).size());
    EXPECT_EQ(4u, BrepListOf(BrepListOf(z.vFace[1], AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC).size());
    // One of the two long sides is left; at its foot the bottom edges that
    // met the two chamfer corners (0.02 * sqrt(2) apart) now end on the
    // merged vertex.
    AX_ELEMENT* pKept = nullptr;
    for (int32_t iId : aiUpId)
        if (ax_ckegid(iId, &pKept) == 0)
            break;
    erClear();
    ASSERT_NE(nullptr, pKept);
    int bGap = -1;
    ASSERT_EQ(0, ax_EdgeGapExistAroundVtx(0.05, BrepBodyBuilder::StartOf(pKept), &bGap));
    EXPECT_EQ(0, bGap);
    ASSERT_EQ(0, ax_EdgeGapExistAroundVtx(1e-6, BrepBodyBuilder::StartOf(pKept), &bGap));
    EXPECT_EQ(0, bGap);
}

// With the edge-on-face healing at 3 a long strip is no thin triangle: it
// is stitched, not collapsed into a point.
TEST_F(SliverRemovalTest, LongStripIsNotCollapsedIntoAPoint)
{
    const Prism z = AddPrism(0.02);
    ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 3);
    int bRemoved = -1;
    const int iRc = ax_RemoveDegeneratedFace2(0.05, z.vFace[4], 0, &bRemoved);
    ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 0);
    erClear();
    ASSERT_EQ(0, iRc);
    EXPECT_EQ(1, bRemoved);
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(8, Count(AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// The chamfer prism with every upright edge but the first broken at
// half height, and the two side faces beside the chamfer cut there by
// straight lines that are two edges each, meeting at (10, 5, 5) and
// (5, 10, 5): the chamfer is a sliver of two pairs. With the edge-on-face
// healing at 3 and tangent joining on, the halves of each cut line are
// joined before the chamfer's corners at half height become one point, so
// that each line leans as a whole; with the joining off they stay.
TEST_F(SliverRemovalTest, CutLinesAtTheSliverJoinedBeforeTheStitch)
{
    struct SwitchKept {
        int aiValue[2] = {ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr), ax_GetSwitch(AX_SW_CONNECT_TAN_CRV, nullptr)};
        ~SwitchKept()
        {
            ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, aiValue[0]);
            ax_SetSwitch(AX_SW_CONNECT_TAN_CRV, aiValue[1]);
        }
    } zKept;
    const double c = 0.02;
    for (int iConnect : {0, 9, 1}) {
        SCOPED_TRACE(iConnect);
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        const std::vector<std::array<double, 2>> vXY = {{0, 0}, {10, 0}, {10, 10 - c}, {10 - c, 10}, {0, 10}};
        std::vector<AX_ELEMENT*> vB, vT, vM;
        for (const auto& p : vXY)
            vB.push_back(zBuilder.AddVertex({p[0], p[1], 0}));
        for (const auto& p : vXY)
            vT.push_back(zBuilder.AddVertex({p[0], p[1], 10}));
        for (size_t i = 0; i < 5; ++i)
            vM.push_back(i == 0 ? nullptr : zBuilder.AddVertex({vXY[i][0], vXY[i][1], 5}));
        AX_ELEMENT* pW1 = zBuilder.AddVertex({10, 5, 5});
        AX_ELEMENT* pW3 = zBuilder.AddVertex({5, 10, 5});
        std::vector<AX_ELEMENT*> vBottom, vTop, vLo(5, nullptr), vHi(5, nullptr);
        for (size_t i = 0; i < 5; ++i)
            vBottom.push_back(zBuilder.AddLineEdge(vB[i], vB[(i + 1) % 5]));
        for (size_t i = 0; i < 5; ++i)
            vTop.push_back(zBuilder.AddLineEdge(vT[i], vT[(i + 1) % 5]));
        AX_ELEMENT* pUp0 = zBuilder.AddLineEdge(vB[0], vT[0]);
        for (size_t i = 1; i < 5; ++i) {
            vLo[i] = zBuilder.AddLineEdge(vB[i], vM[i]);
            vHi[i] = zBuilder.AddLineEdge(vM[i], vT[i]);
        }
        AX_ELEMENT* pH1a = zBuilder.AddLineEdge(vM[1], pW1);
        AX_ELEMENT* pH1b = zBuilder.AddLineEdge(pW1, vM[2]);
        AX_ELEMENT* pH3a = zBuilder.AddLineEdge(vM[3], pW3);
        AX_ELEMENT* pH3b = zBuilder.AddLineEdge(pW3, vM[4]);
        AX_ELEMENT* pShell = zBuilder.AddShell(zBuilder.AddVolume());
        std::vector<BrepEdgeUse> vBottomLoop, vTopLoop;
        for (size_t i = 5; i-- > 0;)
            vBottomLoop.push_back({vBottom[i], -1});
        for (size_t i = 0; i < 5; ++i)
            vTopLoop.push_back({vTop[i], 1});
        zBuilder.AddPlanarFace(pShell, vBottomLoop);
        zBuilder.AddPlanarFace(pShell, vTopLoop);
        zBuilder.AddPlanarFace(pShell, {{vBottom[0], 1}, {vLo[1], 1}, {vHi[1], 1}, {vTop[0], -1}, {pUp0, -1}});
        zBuilder.AddPlanarFace(pShell, {{vBottom[1], 1}, {vLo[2], 1}, {pH1b, -1}, {pH1a, -1}, {vLo[1], -1}});
        zBuilder.AddPlanarFace(pShell, {{pH1a, 1}, {pH1b, 1}, {vHi[2], 1}, {vTop[1], -1}, {vHi[1], -1}});
        AX_ELEMENT* pSliver = zBuilder.AddPlanarFace(
            pShell, {{vBottom[2], 1}, {vLo[3], 1}, {vHi[3], 1}, {vTop[2], -1}, {vHi[2], -1}, {vLo[2], -1}});
        zBuilder.AddPlanarFace(pShell, {{vBottom[3], 1}, {vLo[4], 1}, {pH3b, -1}, {pH3a, -1}, {vLo[3], -1}});
        zBuilder.AddPlanarFace(pShell, {{pH3a, 1}, {pH3b, 1}, {vHi[4], 1}, {vTop[3], -1}, {vHi[3], -1}});
        zBuilder.AddPlanarFace(pShell, {{vBottom[4], 1}, {pUp0, 1}, {vTop[4], -1}, {vHi[4], -1}, {vLo[4], -1}});
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        ASSERT_EQ(9, Count(AX_LIST_BODY_FACE));
        ASSERT_EQ(23, Count(AX_LIST_BODY_EDGE));
        ASSERT_EQ(16, Count(AX_LIST_BODY_VERTEX));
        const int32_t aiJoint[2] = {axtest::BrepIdOf(pW1), axtest::BrepIdOf(pW3)};

        ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 3);
        ax_SetSwitch(AX_SW_CONNECT_TAN_CRV, iConnect);
        int bRemoved = -1;
        ASSERT_EQ(0, ax_RemoveDegeneratedFace2(0.05, pSliver, 0, &bRemoved));
        erClear();
        EXPECT_EQ(1, bRemoved);
        const bool bJoined = iConnect == 1;
        EXPECT_EQ(8, Count(AX_LIST_BODY_FACE));
        EXPECT_EQ(bJoined ? 17 : 19, Count(AX_LIST_BODY_EDGE));
        EXPECT_EQ(bJoined ? 11 : 13, Count(AX_LIST_BODY_VERTEX));
        for (int32_t iId : aiJoint) {
            AX_ELEMENT* p = nullptr;
            EXPECT_EQ(!bJoined, ax_ckvxid(iId, &p) == 0 && p != nullptr);
        }
        erClear();
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_TRUE(UvcOnTheirEdges());
    }
}

// A corner faceted into 40 slivers in a row, the whole row narrower than
// the tolerance: each removal leaves its neighbours slivers and tests them
// again, deeper than the nesting limit; the faces beyond it are tested by
// the outermost call, so that every sliver goes.
TEST_F(SliverRemovalTest, ChainOfSliversDeeperThanTheNestingLimit)
{
    constexpr int N = 40;
    std::vector<std::array<double, 2>> vXY = {{0, 0}, {10, 0}};
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.6));
    for (int i = 0; i <= N; ++i)
        vXY.push_back({10 - 0.009 * i, 9.64 + 0.009 * i});  // facets 0.0127 wide, 0.51 together
    vXY.push_back({0, 10});
    const Prism z = AddPrism(vXY);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    ASSERT_EQ(N + 6, Count(AX_LIST_BODY_FACE));
    int bRemoved = -1;
    ASSERT_EQ(0, ax_RemoveDegeneratedFace(z.vFace[2 + 2], &bRemoved));
    erClear();
    EXPECT_EQ(1, bRemoved);
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(6, Count(AX_LIST_BODY_LOOP));
    EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(8, Count(AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_TRUE(UvcOnTheirEdges());
}

// A chamfer wider than the tolerance, and every face of a clean prism, is
// kept: the archive does not change.
TEST_F(SliverRemovalTest, CleanBodyIsLeftAlone)
{
    const Prism z = AddPrism(1.0);
    const axtest::BrepArchiveBytes vBefore = Archive();
    // Also with the edge-on-face healing at 3 and tangent joining on.
    const int aiKept[2] = {ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr), ax_GetSwitch(AX_SW_CONNECT_TAN_CRV, nullptr)};
    for (int iHeal : {aiKept[0], 3}) {
        ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, iHeal);
        ax_SetSwitch(AX_SW_CONNECT_TAN_CRV, iHeal == 3 ? 1 : aiKept[1]);
        for (AX_ELEMENT* pFace : z.vFace) {
            int bRemoved = -1;
            EXPECT_EQ(0, ax_RemoveDegeneratedFace2(0.05, pFace, 5, &bRemoved));
            EXPECT_EQ(0, bRemoved);
            EXPECT_EQ(0, ax_RemoveSliverFace(0.05, pFace, &bRemoved));
            EXPECT_EQ(0, bRemoved);
        }
    }
    ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, aiKept[0]);
    ax_SetSwitch(AX_SW_CONNECT_TAN_CRV, aiKept[1]);
    int32_t nError = -1;
    EXPECT_EQ(0, erGetNum(&nError));
    EXPECT_EQ(0, nError);
    EXPECT_TRUE(vBefore == Archive());
}

// With the flag that forbids filling, the sliver goes alone and leaves its
// sides open.
TEST_F(SliverRemovalTest, NoFillFlagLeavesTheHoleOpen)
{
    const Prism z = AddPrism(0.02);
    ASSERT_EQ(0, ax_SetModelFlagNoFillHoleInRemoveSliverFace(m_pzModel, 1));
    int bRemoved = -1;
    ASSERT_EQ(0, ax_RemoveSliverFace(0.05, z.vFace[4], &bRemoved));
    erClear();
    EXPECT_EQ(1, bRemoved);
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(15, Count(AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    EXPECT_EQ(1u, BrepListOf(z.vUp[2], AX_LIST_EDGE_UVC).size());
}

TEST_F(SliverRemovalTest, NullInputsAreRefused)
{
    const Prism z = AddPrism(0.02);
    int bRemoved = -1;
    EXPECT_EQ(1, ax_RemoveDegeneratedFace(z.vFace[4], nullptr));
    EXPECT_EQ(1, ax_RemoveDegeneratedFace2(0.05, nullptr, 0, &bRemoved));
    EXPECT_EQ(1, ax_RemoveSliverFace2(0.05, z.vFace[4], nullptr, nullptr, nullptr, nullptr, nullptr));
    int bGap = -1;
    EXPECT_EQ(1, ax_EdgeGapExistAroundVtx(0.01, nullptr, nullptr));
    EXPECT_EQ(11, ax_EdgeGapExistAroundVtx(0.01, nullptr, &bGap));
    erClear();
    EXPECT_EQ(7, Count(AX_LIST_BODY_FACE));
}

// The geometry adjustment: a chain whose vertices sit on the edge ends is
// not refitted, mode 0 removes nothing, and null entries are skipped; a
// vertex moved off its edge ends is seen as a gap.
TEST_F(SliverRemovalTest, AdjustmentKeepsAnAgreeingChain)
{
    const Prism z = AddPrism(1.0);
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    std::vector<AX_ELEMENT*> vChain = {z.vBottom[0], nullptr, z.vBottom[1], z.vBottom[2]};
    int nChanged = -1;
    AX_ELEMENT** ppzChanged = nullptr;
    ASSERT_EQ(0, ax_AdjustGeometryAroundEdges2(adTol, -1.0, nullptr, 4, vChain.data(), 0, &nChanged, &ppzChanged));
    erClear();
    ASSERT_EQ(3, nChanged);
    EXPECT_EQ(z.vBottom[0], ppzChanged[0]);
    EXPECT_EQ(z.vBottom[2], ppzChanged[2]);
    ax_free(reinterpret_cast<void**>(&ppzChanged));
    EXPECT_EQ(15, Count(AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));

    AX_ELEMENT* pVertex = BrepBodyBuilder::EndOf(z.vBottom[0]);
    int bGap = -1;
    ASSERT_EQ(0, ax_EdgeGapExistAroundVtx(adTol[0], pVertex, &bGap));
    EXPECT_EQ(0, bGap);
    EXPECT_EQ(0, ax_AdjustGeometryAroundEdges(adTol, 0, nullptr, 1));
}

// One closed edge that runs out and back bounds a face that has collapsed:
// the face goes with the edge.
class CollapsedFaceTest : public uvtest::UvFaceFixture {
protected:
    static NW_CURVE* Polyline(const std::vector<uvtest::P3>& v)
    {
        std::vector<double> vd, vKnot = {0};
        for (size_t i = 0; i < v.size(); ++i) {
            vd.insert(vd.end(), {v[i][0], v[i][1], v[i][2], 1.0});
            vKnot.push_back(static_cast<double>(i));
        }
        vKnot.push_back(static_cast<double>(v.size() - 1));
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(2, static_cast<int32_t>(v.size()), vd.data(), vKnot.data(), 3, 0, &pz));
        return pz;
    }
};

TEST_F(CollapsedFaceTest, OneClosedEdgeGoesWithItsFace)
{
    const std::vector<uvtest::P3> v = {{1, 1, 0}, {6, 1, 0}, {1, 1.001, 0}, {1, 1, 0}};
    _AX_BODY* pzBody =
        NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), {v[0]}, {{0, 0, Polyline(v)}}, {{{0, 1}}});
    ASSERT_EQ(0, ax_stfcpu(m_pFace));
    int bRemoved = -1;
    ASSERT_EQ(0, ax_RemoveDegeneratedFace2(0.05, m_pFace, 0, &bRemoved));
    erClear();
    EXPECT_EQ(1, bRemoved);
    EXPECT_EQ(0u, BrepListOf(pzBody, AX_LIST_BODY_FACE).size());
    EXPECT_EQ(0u, BrepListOf(pzBody, AX_LIST_BODY_EDGE).size());
}

} // namespace
