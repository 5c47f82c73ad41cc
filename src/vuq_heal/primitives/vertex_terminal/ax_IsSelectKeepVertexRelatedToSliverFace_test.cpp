// Which end of a short side of a sliver face to keep. On the unit cube the
// front face's left side (edge 9, from (0, 0, 0) to (0, 0, 1)) runs between
// the top and the bottom face, both corners bent, the two ends equally far
// from each other's surfaces: only the shorter-edge rule can choose, and it
// does only when the neighbour face's surface is more than ten times the
// other edges' length.
#include "vuq_heal/primitives/vertex_terminal/ax_IsSelectKeepVertexRelatedToSliverFace.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_env/environment/ax_switch_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

class KeepVertexTest : public axtest::RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        m_pSwitches = std::make_unique<QrvSwitchScope>();
    }
    void TearDown() override
    {
        m_pSwitches.reset();
        RepairStepCubeFixture::TearDown();
    }
    // The plane z = z0 over [-10, 10] x [-10, 10] as the face's surface.
    void WidenPlane(int iFace, double z0)
    {
        axtest::GiveSurface(m_zCube.vTSur[iFace], 2, 2, 2, 2,
                            {-10, -10, z0, -10, 10, z0, 10, -10, z0, 10, 10, z0}, {0, 0, 1, 1}, {0, 0, 1, 1});
    }
    std::unique_ptr<QrvSwitchScope> m_pSwitches;
};

struct KeepCase {
    const char* acName;
    int iFace;          // face the edge is tested against
    bool bWideBottom;   // bottom face on a wide plane
    bool bWideTop;      // top face on a wide plane
    int iKeep;          // index of the kept vertex, -1 none
};

class KeepVertexCaseTest : public KeepVertexTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepVertexCaseTest, ShorterEdgeRuleChooses)
{
    const KeepCase& z = GetParam();
    if (z.bWideBottom)
        WidenPlane(0, 0.0);
    if (z.bWideTop)
        WidenPlane(1, 1.0);
    AX_ELEMENT* pEdge = m_zCube.vEdge[8];  // (0, 0, 0) to (0, 0, 1)
    int bFlag = -1;
    AX_ELEMENT* pKeep = m_zCube.vVertex[3];
    ASSERT_EQ(0, ax_IsSelectKeepVertexRelatedToSliverFace(pEdge, m_zCube.vVertex[0], m_zCube.vVertex[4],
                                                          m_zCube.vFace[z.iFace], &bFlag, &pKeep));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(z.iKeep >= 0 ? 1 : 0, bFlag);
    EXPECT_EQ(z.iKeep >= 0 ? m_zCube.vVertex[z.iKeep] : nullptr, pKeep);
}

// The loop of the front face runs down edge 9, from (0, 0, 1) to the
// origin: it reaches the bottom face last, so a choice by the bottom face
// keeps the origin (vertex 0).
INSTANTIATE_TEST_SUITE_P(Cases, KeepVertexCaseTest,
                         ::testing::Values(KeepCase{"CubeHasNoChoice", 2, false, false, -1},
                                           KeepCase{"WideBottomKeepsTheOrigin", 2, true, false, 0},
                                           KeepCase{"WideTopIsNotAsked", 2, false, true, -1},
                                           KeepCase{"BothWide", 2, true, true, 0},
                                           KeepCase{"EdgeNotOnTheFace", 1, true, true, -1}),
                         [](const ::testing::TestParamInfo<KeepCase>& info) {
                             return std::string(info.param.acName);
                         });

// The origin of the cube pushed off its three planes by 0.02 each way, the
// front face taken as the sliver: its sides there run along the bottom
// (edge 1) and the left face (edge 9), both bent. Only with the bottom and
// left faces on wide planes does the shorter-edge rule pick a side (the two
// other edges are one, the bottom-left edge); then a new position is bad
// when it lies farther from the edge terminals at the origin than the
// current one. A new position whose gaps are not like the current ones
// (side by side) is never judged.
TEST_F(KeepVertexTest, PositionLeavingTheBentSideIsBad)
{
    struct Case {
        const char* acName;
        bool bWide;
        std::array<double, 3> adNew;
        int bBad;
    };
    const Case aCase[] = {
        {"cube side too long for the rule", false, {-0.03, -0.02, -0.02}, 0},
        {"farther from the terminals", true, {-0.03, -0.02, -0.02}, 1},
        {"nearer the terminals", true, {-0.015, -0.02, -0.02}, 0},
        {"gaps not side by side", true, {-0.1, -0.02, -0.02}, 0},
    };
    const std::array<double, 3> adOff = {-0.02, -0.02, -0.02};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        if (c.bWide) {
            WidenPlane(0, 0.0);
            axtest::GiveSurface(m_zCube.vTSur[5], 2, 2, 2, 2, {0, -10, -10, 0, -10, 10, 0, 10, -10, 0, 10, 10},
                                {0, 0, 1, 1}, {0, 0, 1, 1});
        }
        ASSERT_EQ(0, ax_ReplaceVertexGeometry(m_zCube.vVertex[0], adOff.data()));
        int bBad = -1;
        ASSERT_EQ(0, st_IsBadCodForVtxRelatedToSliverFace(m_zCube.vVertex[0], m_zCube.vFace[2], c.adNew.data(),
                                                          &bBad));
        EXPECT_EQ(c.bBad, bBad);
        EXPECT_EQ(0, TakeErrors());
    }
}

TEST_F(KeepVertexTest, NullOutputsAreRefused)
{
    int bFlag = 0;
    AX_ELEMENT* pKeep = nullptr;
    EXPECT_EQ(1, ax_IsSelectKeepVertexRelatedToSliverFace(m_zCube.vEdge[8], m_zCube.vVertex[0], m_zCube.vVertex[4],
                                                          m_zCube.vFace[2], nullptr, &pKeep));
    EXPECT_EQ(1, ax_IsSelectKeepVertexRelatedToSliverFace(m_zCube.vEdge[8], m_zCube.vVertex[0], m_zCube.vVertex[4],
                                                          m_zCube.vFace[2], &bFlag, nullptr));
    EXPECT_EQ(2, TakeErrors());
}

} // namespace
