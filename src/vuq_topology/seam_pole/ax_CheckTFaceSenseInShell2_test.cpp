#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_topology/seam_pole/ax_AlignLoopAndSurfaceDirection3.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace axtest;

class FaceSenseTest : public BrepCubeFixture {
protected:
    AX_ELEMENT* Shell() const { return m_zCube.vShell.front(); }
    std::vector<int> Senses() const
    {
        std::vector<int> v;
        for (AX_ELEMENT* pTFace : m_zCube.vTFace) {
            int iDir = 99;
            EXPECT_EQ(0, ax_GetTFaceDirection(pTFace, &iDir));
            v.push_back(iDir);
        }
        return v;
    }
    void SetSenses(const std::vector<int>& v)
    {
        for (size_t i = 0; i < v.size(); ++i)
            ASSERT_EQ(0, ax_SetTFaceDirection(m_zCube.vTFace[i], v[i]));
    }
    static int ModifyNum(AX_ELEMENT* pFace)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetFaceModifyNum(pFace, &n));
        return n;
    }
};

const std::vector<int> kForward(6, 1);

// A face use turned the wrong way is turned back from its neighbours and
// its face counted as modified; the others stay.
TEST_F(FaceSenseTest, ReversedFaceUseIsTurnedBackAndReported)
{
    SetSenses({1, 1, 1, -1, 1, 1});
    std::vector<int> vBefore;
    for (AX_ELEMENT* pFace : m_zCube.vFace)
        vBefore.push_back(ModifyNum(pFace));
    EXPECT_EQ(0, ax_CheckTFaceSenseInShell2(Shell(), 2, 0));
    EXPECT_EQ(kForward, Senses());
    for (size_t i = 0; i < m_zCube.vFace.size(); ++i)
        EXPECT_EQ(vBefore[i] + (i == 3 ? 1 : 0), ModifyNum(m_zCube.vFace[i])) << "face " << i + 1;
}

// The sense follows the loops: a face whose UV curves all run the other
// way round (its normal points inwards) gets a reversed face use.
TEST_F(FaceSenseTest, FaceWithTurnedLoopGetsReversedUse)
{
    for (AX_ELEMENT* pLoop : BrepListOf(m_zCube.vFace[1], AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            int iDir = 0;
            ASSERT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iDir));
            ASSERT_EQ(0, ax_SetUvcDirectionFlag(pUvc, -iDir));
        }
    EXPECT_EQ(0, ax_CheckTFaceSenseInShell2(Shell(), 2, 0));
    EXPECT_EQ(std::vector<int>({1, -1, 1, 1, 1, 1}), Senses());
}

struct SeedCase {
    const char* acName;
    std::vector<int> vBefore;
    int iMode;
    std::vector<int> vAfter;
};

class FaceSenseSeedTest : public FaceSenseTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(FaceSenseSeedTest, SpreadsFromTheSeed)
{
    const SeedCase& z = GetParam();
    SetSenses(z.vBefore);
    EXPECT_EQ(0, ax_CheckTFaceSenseInShell2(Shell(), z.iMode, 0));
    EXPECT_EQ(z.vAfter, Senses());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FaceSenseSeedTest,
    ::testing::Values(
        // Nothing known and nothing to seed from: left as it is.
        SeedCase{"Mode0NothingKnown", std::vector<int>(6, 0), 0, std::vector<int>(6, 0)},
        SeedCase{"Mode1NothingKnown", std::vector<int>(6, 0), 1, kForward},
        SeedCase{"Mode2NothingKnown", std::vector<int>(6, 0), 2, kForward},
        // One known sense spreads; a reversed one reverses the whole shell.
        SeedCase{"Mode0OneKnown", {0, 0, 0, 0, -1, 0}, 0, std::vector<int>(6, -1)},
        // Mode 2 keeps only the first known sense.
        SeedCase{"Mode2FirstKnownWins", {0, -1, 1, 1, 1, 1}, 2, std::vector<int>(6, -1)},
        // Mode 0 keeps senses already known, even inconsistent ones.
        SeedCase{"Mode0KnownKept", {1, 1, 1, -1, 0, 0}, 0, {1, 1, 1, -1, 1, 1}}),
    [](const ::testing::TestParamInfo<SeedCase>& info) { return std::string(info.param.acName); });

TEST_F(FaceSenseTest, ShellWithoutFaceUsesAndBadArguments)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pEmpty = zBuilder.AddShell(zBuilder.AddVolume());
    EXPECT_EQ(0, ax_CheckTFaceSenseInShell2(pEmpty, 1, 0));
    EXPECT_EQ(11, ax_CheckTFaceSenseInShell2(nullptr, 1, 0));
    // Unstitching first finds nothing to cut in the cube; the senses are
    // then made consistent as without it.
    SetSenses({1, 1, 1, -1, 1, 1});
    EXPECT_EQ(0, ax_CheckTFaceSenseInShell2(Shell(), 2, 1));
    EXPECT_EQ(kForward, Senses());
    EXPECT_EQ(12, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(0, ax_CheckTFaceSenseInShell(Shell()));
}

// Two cubes in one shell: the second is reached only by seeding a new
// forward face use once the spreading stalls.
TEST_F(FaceSenseTest, DisconnectedGroupIsSeededAfterStall)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const BrepHandles zOther = AddCube(zBuilder, {3, 0, 0}, 1.0);
    for (AX_ELEMENT* pTFace : zOther.vTFace) {
        int fEmpty = 0;
        ASSERT_EQ(0, ax_RemoveFromList(pTFace, AX_LIST_SHELL_TFACE, &fEmpty));
        ASSERT_EQ(0, ax_PushBack(pTFace, Shell(), AX_LIST_SHELL_TFACE));
        ASSERT_EQ(0, ax_SetTFaceDirection(pTFace, 0));
    }
    ASSERT_EQ(12u, BrepListOf(Shell(), AX_LIST_SHELL_TFACE).size());
    EXPECT_EQ(0, ax_CheckTFaceSenseInShell2(Shell(), 0, 0));
    EXPECT_EQ(kForward, Senses());
    for (AX_ELEMENT* pTFace : zOther.vTFace) {
        int iDir = 0;
        EXPECT_EQ(0, ax_GetTFaceDirection(pTFace, &iDir));
        EXPECT_EQ(1, iDir);
    }
}

// The stall seed prefers a face without non-manifold edges: in the second
// cube the first face use's face (its loop turned, so its right sense is
// reversed) shares an edge with a fin as well. Seeding it would turn the
// whole cube round; seeding the next face gives every face its own sense.
TEST_F(FaceSenseTest, StallSeedAvoidsNonManifoldFaces)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const BrepHandles zOther = AddCube(zBuilder, {3, 0, 0}, 1.0);
    for (AX_ELEMENT* pTFace : zOther.vTFace) {
        int fEmpty = 0;
        ASSERT_EQ(0, ax_RemoveFromList(pTFace, AX_LIST_SHELL_TFACE, &fEmpty));
        ASSERT_EQ(0, ax_PushBack(pTFace, Shell(), AX_LIST_SHELL_TFACE));
        ASSERT_EQ(0, ax_SetTFaceDirection(pTFace, 0));
    }
    AX_ELEMENT* pFirst = zOther.vFace[0];
    const std::vector<AX_ELEMENT*> vUvc = BrepListOf(BrepListOf(pFirst, AX_LIST_FACE_LOOP).front(), AX_LIST_LOOP_UVC);
    AX_ELEMENT* pShared = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(vUvc.front(), &pShared));
    for (AX_ELEMENT* pUvc : vUvc) {
        int iDir = 0;
        ASSERT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iDir));
        ASSERT_EQ(0, ax_SetUvcDirectionFlag(pUvc, -iDir));
    }
    AX_ELEMENT *pA = nullptr, *pB = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pShared, &pA, &pB));
    AX_ELEMENT* pTip = zBuilder.AddVertex({3.5, -1, 0.5});
    AX_ELEMENT* e1 = zBuilder.AddLineEdge(pB, pTip);
    AX_ELEMENT* e2 = zBuilder.AddLineEdge(pTip, pA);
    AX_ELEMENT* pFin = fptest::AddFaceOnSurface(
        zBuilder, Shell(), geotest::Plane({3, 0, 0}, {1, 0, 0}, {0, -1, 0.5}),
        {{pShared, 1, {0, 0}, {1, 0}, 0}, {e1, 1, {1, 0}, {0.5, 1}, 0}, {e2, 1, {0.5, 1}, {0, 0}, 0}});
    ASSERT_NE(nullptr, pFin);
    ASSERT_EQ(3u, BrepListOf(pShared, AX_LIST_EDGE_UVC).size());
    for (AX_ELEMENT* pTFace : BrepListOf(pFin, AX_LIST_FACE_TFACE))
        ASSERT_EQ(0, ax_SetTFaceDirection(pTFace, 0));
    EXPECT_EQ(0, ax_CheckTFaceSenseInShell2(Shell(), 0, 0));
    EXPECT_EQ(kForward, Senses());
    for (size_t i = 0; i < zOther.vTFace.size(); ++i) {
        int iDir = 0;
        EXPECT_EQ(0, ax_GetTFaceDirection(zOther.vTFace[i], &iDir));
        EXPECT_EQ(i == 0 ? -1 : 1, iDir) << "face use " << i;
    }
}

// A face use whose face has no neighbour in its shell is forward.
TEST_F(FaceSenseTest, LonelyFaceUseIsForward)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles zBox = AddCube(zBuilder, {0, 0, 0}, 1.0, BREP_CUBE_TOP);
    ASSERT_EQ(1u, zBox.vTFace.size());
    ASSERT_EQ(0, ax_SetTFaceDirection(zBox.vTFace[0], 0));
    EXPECT_EQ(0, ax_CheckTFaceSenseInShell2(zBox.vShell[0], 0, 0));
    int iDir = 0;
    EXPECT_EQ(0, ax_GetTFaceDirection(zBox.vTFace[0], &iDir));
    EXPECT_EQ(1, iDir);
    ASSERT_EQ(0, ax_SetTFaceDirection(zBox.vTFace[0], -1));
    EXPECT_EQ(0, ax_CheckTFaceSenseInShell2(zBox.vShell[0], 0, 0));
    EXPECT_EQ(0, ax_GetTFaceDirection(zBox.vTFace[0], &iDir));
    EXPECT_EQ(-1, iDir);
}

} // namespace
