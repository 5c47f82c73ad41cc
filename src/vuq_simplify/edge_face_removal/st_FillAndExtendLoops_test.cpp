// Closing the loops of a face removal before its hole loops are extended,
// and the clean-up of cap faces that extension made unnecessary, on bodies
// from the B-rep builder.
#include "vuq_simplify/edge_face_removal/st_FillAndExtendLoops.h"

#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateTConnectionEdgesAttr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class FillAndExtendLoopsTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    size_t Faces() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size(); }
    _AX_BODY* m_pzBody = nullptr;
};

// New faces (after the first cube's six) form groups with their neighbours:
// a group with no boundary at all goes, one bounded by ordinary edges stays,
// and without new faces nothing happens.
TEST_F(FillAndExtendLoopsTest, CapGroupsBoundedOnlyByCutsGo)
{
    struct Case {
        const char* acName;
        unsigned uNewFaces;  // faces of the second box; 0 none
        size_t nAfter;
    };
    const Case aCase[] = {
        {"a closed group of new faces", axtest::BREP_CUBE_ALL, 6},
        {"new faces bounded by ordinary edges", axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP, 11},
        {"no new face", 0, 6},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        axtest::AddCube(b);
        if (c.uNewFaces != 0)
            axtest::AddCube(b, {3, 0, 0}, 1.0, c.uNewFaces);
        EXPECT_EQ(0, st_CleanUnnecessaryCapFaceInHole(Body(), 0, 6));
        EXPECT_EQ(c.nAfter, Faces());
    }
}

// A new square in z = 0 whose every side also carries two old fins, one up
// and one down: with all four sides marked as T-connection cuts the square
// is bounded by cuts alone and goes; with one side unmarked it joins the
// fins there and stays. The fins stay in both cases.
TEST_F(FillAndExtendLoopsTest, ANewFaceBoundedByTConnectionCutsGoes)
{
    for (const int nMarked : {4, 3}) {
        SCOPED_TRACE(nMarked);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double ad[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        AX_ELEMENT* av[3][4];
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 4; ++i)
                av[j][i] = b.AddVertex({ad[i][0], ad[i][1], j == 0 ? 0.0 : (j == 1 ? 1.0 : -1.0)});
        AX_ELEMENT* aSide[4];
        for (int i = 0; i < 4; ++i)
            aSide[i] = b.AddLineEdge(av[0][i], av[0][(i + 1) % 4]);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        axtest::BrepObjectOf<mox::KxmBrepShell>(pShell)->SetOpenCloseForVuqInternalUse(1);
        for (int j = 1; j < 3; ++j) {
            for (int i = 0; i < 4; ++i) {
                AX_ELEMENT* pUp0 = b.AddLineEdge(av[0][i], av[j][i]);
                AX_ELEMENT* pUp1 = b.AddLineEdge(av[0][(i + 1) % 4], av[j][(i + 1) % 4]);
                AX_ELEMENT* pTop = b.AddLineEdge(av[j][i], av[j][(i + 1) % 4]);
                b.AddPlanarFace(pShell, {{aSide[i], 1}, {pUp1, 1}, {pTop, -1}, {pUp0, -1}});
            }
        }
        const size_t nOld = Faces();
        b.AddPlanarFace(pShell, {{aSide[0], 1}, {aSide[1], 1}, {aSide[2], 1}, {aSide[3], 1}});
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_CreateTConnectionEdgesAttr(Body(), &pzAttr));
        ASSERT_EQ(0, ax_AddTConnectionEdges(pzAttr, nMarked, aSide));
        EXPECT_EQ(0, st_CleanUnnecessaryCapFaceInHole(Body(), 0, static_cast<int>(nOld)));
        EXPECT_EQ(nMarked == 4 ? nOld : nOld + 1, Faces());
    }
}

// The open box's rim is closed by the filling: one new top, a closed shell
// of volume 1, the loop's entry cleared and no loop left. The closing
// deleted the loop that the extension vector holds as well: it is not read
// again, and nothing is extended.
TEST_F(FillAndExtendLoopsTest, TheRimIsClosedBeforeTheHolesAreExtended)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles z = axtest::AddCube(b, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    std::vector<AX_ELEMENT*> vRim(z.vEdge.begin() + 4, z.vEdge.begin() + 8);
    AX_ELEMENT* apzLoop[1] = {nullptr};
    int bOpen = 1;
    ASSERT_EQ(0, ax_CreateTemporaryLoop(4, vRim.data(), &apzLoop[0], &bOpen));
    const std::vector<AX_ELEMENT*> vHole = {apzLoop[0]};
    EXPECT_EQ(0, st_FillAndExtendLoops(adTol, Body(), 1, apzLoop, vHole, 0, 0));
    erClear();
    EXPECT_EQ(nullptr, apzLoop[0]);
    EXPECT_EQ(6u, Faces());
    EXPECT_EQ(6u, axtest::BrepListOf(Body(), AX_LIST_BODY_LOOP).size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-9);
}

// The closing of the loops is fatal to the step: a loop array that the
// filling refuses ends it naming the filling, and the hole loop is not
// extended. A pair with nothing left to close has nothing to extend either.
TEST_F(FillAndExtendLoopsTest, AFailedClosingEndsTheStep)
{
    QrvErrorLogScope zLog;
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles z = axtest::AddCube(b, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    std::vector<AX_ELEMENT*> vRim(z.vEdge.begin() + 4, z.vEdge.begin() + 8);
    AX_ELEMENT* pHole = nullptr;
    int bOpen = 1;
    ASSERT_EQ(0, ax_CreateTemporaryLoop(4, vRim.data(), &pHole, &bOpen));
    AX_ELEMENT* apzLoop[1] = {nullptr};
    EXPECT_EQ(99, st_FillAndExtendLoops(adTol, Body(), 1, apzLoop, {pHole}, 0, 0));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_FillAndExtendLoops", "ax_FillFreeEdges4"));
    EXPECT_EQ(5u, Faces());
    EXPECT_EQ(0, ax_dellop(1, pHole));
    AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
    EXPECT_EQ(0, st_Connect2LoopsAndExtend(adTol, Body(), apzPair, {}, 0, 0));
}

}  // namespace
