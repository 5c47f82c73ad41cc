// Non-manifold edge and vertex cleaning on factory bodies: two unit cubes
// sharing the edge x = y = 1 (in two shells, or in one), three sheets on
// one edge, two cubes touching at a corner, and a clean cube.
#include "vuq_cleaner/topology_repair/ax_CleanNonmanifoldEdgesAll.h"
#include "vuq_cleaner/topology_repair/ax_CleanNonmanifoldVerticesInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_element/factory/ax_mrgshl.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using namespace axtest;

class NonmanifoldCleaningTest : public RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        for (AxSwitchId e : {AX_SW_RECREATE_VOLUME, AX_SW_RECREATE_SHELL, AX_SW_CHECK_SHELL_CLOSE,
                             AX_SW_CHECK_TFACE_SENSE, AX_SW_CLEAN_NON_MANIFOLD_EDGE})
            m_vSwitch.push_back(std::make_unique<StSwitchOverride>(e, 0));
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    }
    void TearDown() override
    {
        m_vSwitch.clear();
        RepairStepCubeFixture::TearDown();
    }

    // The second cube from (1, 1, 0); its edge from (1, 1, 0) up to (1, 1,
    // 1) merged into the first cube's, which then has four uses. With
    // bOneShell the second cube's faces join the first cube's shell.
    void CubesOnOneEdge(bool bOneShell)
    {
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zSecond = AddCube(zBuilder, {1, 1, 0});
        AX_ELEMENT* pzRemoved = m_zSecond.vEdge[8];
        ASSERT_EQ(0, ax_mrgedg(m_zCube.vEdge[10], &pzRemoved));
        if (bOneShell) {
            AX_ELEMENT* pzShell = m_zSecond.vShell[0];
            ASSERT_EQ(0, ax_MergeShell(1, m_zCube.vShell[0], &pzShell));
        }
        ASSERT_EQ(4, UvcCount(m_zCube.vEdge[10]));
        ASSERT_EQ(23, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        ASSERT_EQ(14, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        erClear();
    }

    static int UvcCount(AX_ELEMENT* pzEdge)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetEdgeNumUvc(pzEdge, &n));
        return n;
    }
    // Edges by their number of uses.
    std::map<int, int> UseHistogram() const
    {
        std::map<int, int> m;
        for (AX_ELEMENT* pzEdge : BrepListOf(Body(), AX_LIST_BODY_EDGE))
            ++m[UvcCount(pzEdge)];
        return m;
    }
    // Every shell of the body: its face count, and 1 when it is flagged
    // closed (computed when unknown).
    std::vector<std::pair<size_t, int>> Shells() const
    {
        std::vector<std::pair<size_t, int>> v;
        for (AX_ELEMENT* pzShell : BrepListOf(Body(), AX_LIST_BODY_SHELL)) {
            int bClosed = -1;
            EXPECT_EQ(0, ax_IsClosedShell(pzShell, &bClosed));
            v.emplace_back(BrepFacesOfShell(pzShell).size(), bClosed);
        }
        return v;
    }

    BrepHandles m_zSecond;
    std::vector<std::unique_ptr<StSwitchOverride>> m_vSwitch;
};

typedef std::vector<std::pair<size_t, int>> ShellList;

// Cut apart and merged back cube by cube: 24 edges of two uses, the shared
// corners split, two closed shells of six faces each. The shells pair the
// edges at once, or after the one shell was split into its islands, when
// the volumes are then rebuilt.
TEST_F(NonmanifoldCleaningTest, TwoCubesOnOneEdgeComeApartIntoTwoClosedShells)
{
    for (bool bOneShell : {false, true}) {
        SCOPED_TRACE(bOneShell ? "one shell" : "two shells");
        TearDown();
        SetUp();
        StSwitchOverride zClean(AX_SW_CLEAN_NON_MANIFOLD_EDGE, 1);
        CubesOnOneEdge(bOneShell);
        EXPECT_EQ(0, ax_CleanNonmanifoldEdgesInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ((std::map<int, int>{{2, 24}}), UseHistogram());
        EXPECT_EQ(16, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_EQ(12, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_TRUE(CheckBodyTopology(m_pzBody, true));
        EXPECT_EQ((ShellList{{6, 1}, {6, 1}}), Shells());
        EXPECT_EQ(2, BrepCount(m_pzBody, AX_LIST_BODY_VOLUME));
    }
}

// The flags are renewed only for the shells of the cut edges: a third
// cube, closed but flagged open, keeps its flag.
TEST_F(NonmanifoldCleaningTest, OtherShellsKeepTheirFlag)
{
    CubesOnOneEdge(false);
    BrepBodyBuilder zBuilder(m_pzBody);
    const BrepHandles zThird = AddCube(zBuilder, {5, 0, 0});
    ASSERT_EQ(0, ax_SetShellOpenClose(zThird.vShell[0], 0));
    const int32_t iThird = BrepIdOf(zThird.vShell[0]);
    erClear();
    EXPECT_EQ(0, ax_CleanNonmanifoldEdgesInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ((ShellList{{6, 1}, {6, 1}, {6, 0}}), Shells());
    EXPECT_EQ(iThird, BrepIdOf(BrepListOf(Body(), AX_LIST_BODY_SHELL).back()));
}

// The shells and volumes rebuilt by switch 64 instead of the flags: the
// same two closed cubes.
TEST_F(NonmanifoldCleaningTest, RecreatedVolumesHoldTheTwoCubes)
{
    StSwitchOverride zVolume(AX_SW_RECREATE_VOLUME, 2);
    CubesOnOneEdge(false);
    EXPECT_EQ(0, ax_CleanNonmanifoldEdgesInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ((std::map<int, int>{{2, 24}}), UseHistogram());
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, true));
    EXPECT_EQ((ShellList{{6, 1}, {6, 1}}), Shells());
}

// An edge whose curve is flagged degenerate is no non-manifold edge,
// however many uses it has.
TEST_F(NonmanifoldCleaningTest, DegenerateEdgeIsLeftAlone)
{
    CubesOnOneEdge(false);
    BrepObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[10])->GetCurve()->SetDegenerateForVuqInternalUse(1);
    EXPECT_EQ(0, ax_CleanNonmanifoldEdgesInBody(Body()));
    EXPECT_EQ((std::map<int, int>{{2, 22}, {4, 1}}), UseHistogram());
    EXPECT_EQ(14, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    erClear();
}

// Two cubes sharing the corner (1, 1, 1): the vertex step gives the second
// cube a vertex of its own there, with or without joining curves.
TEST_F(NonmanifoldCleaningTest, CubesTouchingAtACornerGetAVertexEach)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    m_zSecond = AddCube(zBuilder, {1, 1, 1});
    AX_ELEMENT* pzRemoved = m_zSecond.vVertex[0];
    ASSERT_EQ(0, ax_mrgvtx(m_zCube.vVertex[6], &pzRemoved));
    ASSERT_EQ(15, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    erClear();
    for (int iConnect : {0, 3}) {
        SCOPED_TRACE(iConnect);
        EXPECT_EQ(0, ax_CleanNonmanifoldVerticesInBody(Body(), iConnect));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(16, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_EQ(24, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_TRUE(CheckBodyTopology(m_pzBody, true));
        EXPECT_EQ((ShellList{{6, 1}, {6, 1}}), Shells());
    }
    // The edge step finds no non-manifold edge there.
    const BrepArchiveBytes zBefore = Archive();
    EXPECT_EQ(0, ax_CleanNonmanifoldEdgesInBody(Body()));
    EXPECT_EQ(zBefore, Archive());
}

// Three square sheets round the edge A (0, 0, 0) - B (0, 0, 1), 120 degrees
// apart; sheets 1 and 2 turn the edge opposite ways. After the step no
// edge has more than two uses: sheets of one shell are joined again, a
// sheet of a shell of its own goes with new vertices at A and B.
TEST_F(NonmanifoldCleaningTest, ThreeSheetsOnOneEdgeKeepAtMostTwoUsesPerEdge)
{
    struct Case {
        const char* acName;
        int aiShell[3];
        std::map<int, int> mUses;
        int nVertex;
    };
    const Case aCase[] = {
        // The shell pairs sheets 1 and 2; sheet 3 is cut off.
        {"two shells", {0, 0, 1}, {{1, 10}, {2, 1}}, 10},
        // Nothing pairs three sheets of one shell: each goes its own way.
        {"one shell", {0, 0, 0}, {{1, 12}}, 12},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        _AX_BODY* pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
        BrepBodyBuilder b(pzBody);
        AX_ELEMENT* pzA = b.AddVertex({0, 0, 0});
        AX_ELEMENT* pzB = b.AddVertex({0, 0, 1});
        AX_ELEMENT* pzAB = b.AddLineEdge(pzA, pzB);
        AX_ELEMENT* pzVolume = b.AddVolume();
        AX_ELEMENT* apzShell[2] = {b.AddShell(pzVolume), b.AddShell(pzVolume)};
        for (AX_ELEMENT* pzShell : apzShell)
            ASSERT_EQ(0, ax_SetShellOpenClose(pzShell, 0));
        const BrepPoint3 ad[3] = {{1, 0, 0}, {-0.5, 0.8660254037844386, 0}, {-0.5, -0.8660254037844386, 0}};
        for (int k = 0; k < 3; ++k) {
            AX_ELEMENT* pzAk = b.AddVertex(ad[k]);
            AX_ELEMENT* pzBk = b.AddVertex({ad[k][0], ad[k][1], 1});
            AX_ELEMENT* pzOut = b.AddLineEdge(pzA, pzAk);
            AX_ELEMENT* pzUp = b.AddLineEdge(pzAk, pzBk);
            AX_ELEMENT* pzIn = b.AddLineEdge(pzB, pzBk);
            const std::vector<BrepEdgeUse> vForward = {{pzAB, 1}, {pzIn, 1}, {pzUp, -1}, {pzOut, -1}};
            const std::vector<BrepEdgeUse> vBackward = {{pzOut, 1}, {pzUp, 1}, {pzIn, -1}, {pzAB, -1}};
            b.AddPlanarFace(apzShell[c.aiShell[k]], k == 1 ? vBackward : vForward);
        }
        ASSERT_EQ(3, UvcCount(pzAB));
        erClear();
        EXPECT_EQ(0, ax_CleanNonmanifoldEdgesInBody(reinterpret_cast<AX_ELEMENT*>(pzBody)));
        EXPECT_EQ(0, TakeErrors());
        std::map<int, int> mUses;
        for (AX_ELEMENT* pzEdge : BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_EDGE))
            ++mUses[UvcCount(pzEdge)];
        EXPECT_EQ(c.mUses, mUses);
        EXPECT_EQ(c.nVertex, BrepCount(pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_EQ(3, BrepCount(pzBody, AX_LIST_BODY_FACE));
        EXPECT_TRUE(CheckBodyTopology(pzBody, false));
    }
}

// A fin on the cube's edge x = y = 1, in a shell of its own: the cube's
// two faces at the edge are joined again and its shell closes; the fin
// keeps a free edge and vertices of its own.
TEST_F(NonmanifoldCleaningTest, FinOnACubeEdgeComesOffAndTheCubeCloses)
{
    BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pzA = m_zCube.vVertex[2];
    AX_ELEMENT* pzB = m_zCube.vVertex[6];
    AX_ELEMENT* pzAk = b.AddVertex({1.7, 1.7, 0});
    AX_ELEMENT* pzBk = b.AddVertex({1.7, 1.7, 1});
    AX_ELEMENT* pzOut = b.AddLineEdge(pzA, pzAk);
    AX_ELEMENT* pzUp = b.AddLineEdge(pzAk, pzBk);
    AX_ELEMENT* pzIn = b.AddLineEdge(pzB, pzBk);
    AX_ELEMENT* pzShell = b.AddShell(b.AddVolume());
    ASSERT_EQ(0, ax_SetShellOpenClose(pzShell, 0));
    b.AddPlanarFace(pzShell, {{m_zCube.vEdge[10], 1}, {pzIn, 1}, {pzUp, -1}, {pzOut, -1}});
    ASSERT_EQ(3, UvcCount(m_zCube.vEdge[10]));
    erClear();
    EXPECT_EQ(0, ax_CleanNonmanifoldEdgesInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ((std::map<int, int>{{1, 4}, {2, 12}}), UseHistogram());
    EXPECT_EQ(12, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ((ShellList{{6, 1}, {1, 0}}), Shells());
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, false));
}

// A clean cube: neither step changes a byte, the edge step reports nothing.
TEST_F(NonmanifoldCleaningTest, CleanCubeIsLeftAsItWas)
{
    const BrepArchiveBytes zBefore = Archive();
    EXPECT_EQ(0, ax_CleanNonmanifoldEdgesInBody(Body()));
    EXPECT_EQ(0, ax_CleanNonmanifoldVerticesInBody(Body(), 3));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(zBefore, Archive());
}

TEST_F(NonmanifoldCleaningTest, NullBodyIsRefused)
{
    EXPECT_NE(0, ax_CleanNonmanifoldEdgesInBody(nullptr));
    EXPECT_NE(0, ax_CleanNonmanifoldVerticesInBody(nullptr, 0));
    EXPECT_GT(TakeErrors(), 0);
}

}  // namespace
