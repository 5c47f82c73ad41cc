#include "vuq_topology/wireframe_faces/ax_MergeConnectedShellsInBody.h"
#include "vuq_topology/wireframe_faces/ax_SeparateShellIslands.h"

#include "vuq_topology/wireframe_faces/WireframeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_element/factory/ax_mrgshl.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using wftest::BrepListOf;
using wftest::Take;

// Faces of the plane z = 0 by their lower left corner; each face's shell
// by number (-1 for none). Squares side by side share an edge.
struct SquareAt {
    double x, y;
    int iShell;
};

struct MergeCase {
    const char* acName;
    std::vector<SquareAt> vzSquare;
    std::vector<int> viShellId;             // ids given to the shells, by number
    std::vector<std::vector<int>> vviShell; // expected: the faces of each shell, by square, in id order
};

class MergeConnectedShellsTest : public wftest::WireframeFixture {
protected:
    void Build(const std::vector<SquareAt>& vzSquare, const std::vector<int>& viShellId)
    {
        wftest::QuadBuilder q(m_pzBody);
        m_vShell.clear();
        m_vFace.clear();
        for (size_t i = 0; i < viShellId.size(); ++i)
            m_vShell.push_back(q.Shell());
        for (const SquareAt& z : vzSquare)
            m_vFace.push_back(q.Square(z.iShell >= 0 ? m_vShell[z.iShell] : nullptr, z.x, z.y));
        for (size_t i = 0; i < viShellId.size(); ++i)
            ASSERT_EQ(0, ax_setidx(m_vShell[i], viShellId[i]));
    }
    // The faces of every shell of the body, as square numbers, shells in id
    // order.
    std::vector<std::vector<int>> Layout() const
    {
        std::vector<AX_ELEMENT*> vShell = Shells();
        std::sort(vShell.begin(), vShell.end(),
                  [](AX_ELEMENT* a, AX_ELEMENT* b) { return axtest::BrepIdOf(a) < axtest::BrepIdOf(b); });
        std::vector<std::vector<int>> vv;
        for (AX_ELEMENT* pShell : vShell) {
            std::vector<int> v;
            for (AX_ELEMENT* pFace : FacesOf(pShell))
                v.push_back(static_cast<int>(std::find(m_vFace.begin(), m_vFace.end(), pFace) - m_vFace.begin()));
            std::sort(v.begin(), v.end());
            vv.push_back(v);
        }
        return vv;
    }

    std::vector<AX_ELEMENT*> m_vShell;
    std::vector<AX_ELEMENT*> m_vFace;
};

class MergeCases : public MergeConnectedShellsTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergeCases, ShellsSharingAnEdgeBecomeOne)
{
    const MergeCase& c = GetParam();
    Build(c.vzSquare, c.viShellId);
    ASSERT_EQ(0, ax_MergeConnectedShellsInBody(m_pzBody));
    EXPECT_EQ(c.vviShell, Layout());
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

const MergeCase kMergeCases[] = {
    {"NoSharedEdge", {{0, 0, 0}, {5, 0, 1}}, {1, 2}, {{0}, {1}}},
    {"CornerOnly", {{0, 0, 0}, {1, 1, 1}}, {1, 2}, {{0}, {1}}},
    // 0 - 1 - 2 in a chain; shell 1 holds two faces and receives the others.
    {"ChainGoesToTheShellOfMostFaceUses", {{0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {2, 0, 2}}, {1, 2, 3}, {{0, 1, 2, 3}}},
    // Equal counts: the shell of lowest id receives, whatever the order of
    // making.
    {"TieGoesToTheLowestId", {{0, 0, 0}, {1, 0, 1}}, {7, 3}, {{0, 1}}},
    {"TieGoesToTheLowestIdAgain", {{0, 0, 0}, {1, 0, 1}}, {3, 7}, {{0, 1}}},
    // The middle face is in no shell: it connects nothing.
    {"FaceWithoutUseConnectsNothing", {{0, 0, 0}, {1, 0, -1}, {2, 0, 1}}, {1, 2}, {{0}, {2}}},
    // Two separate pairs: two groups.
    {"TwoGroups", {{0, 0, 0}, {1, 0, 1}, {5, 0, 2}, {6, 0, 3}}, {1, 2, 3, 4}, {{0, 1}, {2, 3}}},
};

INSTANTIATE_TEST_SUITE_P(Squares, MergeCases, ::testing::ValuesIn(kMergeCases),
                         [](const ::testing::TestParamInfo<MergeCase>& i) { return std::string(i.param.acName); });

TEST_F(MergeConnectedShellsTest, ReceiverIsTheLowestIdAmongEquals)
{
    for (bool bSwap : {false, true}) {
        m_pzBody = AddBody(bSwap ? 3 : 2);
        Build({{0, 0, 0}, {1, 0, 1}}, bSwap ? std::vector<int>{7, 3} : std::vector<int>{3, 7});
        AX_ELEMENT* pReceiver = m_vShell[bSwap ? 1 : 0];
        ASSERT_EQ(0, ax_MergeConnectedShellsInBody(m_pzBody));
        EXPECT_EQ((std::vector<AX_ELEMENT*>{pReceiver}), Shells());
    }
}

TEST_F(MergeConnectedShellsTest, FaceUsesKeepTheirDirections)
{
    Build({{0, 0, 0}, {1, 0, 1}, {1, 1, 1}}, {1, 2});
    AX_ELEMENT* pTFace = BrepListOf(m_vFace[0], AX_LIST_FACE_TFACE).at(0);
    axtest::BrepObjectOf<mox::KxmBrepTFace>(pTFace)->SetDirectionForVuqInternalUse(-1);
    ASSERT_EQ(0, ax_MergeConnectedShellsInBody(m_pzBody));
    ASSERT_EQ((std::vector<AX_ELEMENT*>{m_vShell[1]}), Shells());
    for (size_t i = 0; i < m_vFace.size(); ++i) {
        AX_ELEMENT* pUse = BrepListOf(m_vFace[i], AX_LIST_FACE_TFACE).at(0);
        int iDirection = 0;
        ASSERT_EQ(0, ax_GetTFaceDirection(pUse, &iDirection));
        EXPECT_EQ(i == 0 ? -1 : 1, iDirection) << "face " << i;
    }
}

// Merging and separating islands undo each other: four shells, three of
// them in a row, become two shells; all four faces put in one shell split
// back into the same two.
TEST_F(MergeConnectedShellsTest, MergedShellsSplitBackIntoTheSameIslands)
{
    Build({{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {5, 0, 3}}, {1, 2, 3, 4});
    ASSERT_EQ(0, ax_MergeConnectedShellsInBody(m_pzBody));
    const std::vector<std::vector<int>> vvMerged = Layout();
    ASSERT_EQ((std::vector<std::vector<int>>{{0, 1, 2}, {3}}), vvMerged);

    std::vector<AX_ELEMENT*> vShell = Shells();
    ASSERT_EQ(2u, vShell.size());
    AX_ELEMENT* pAll = vShell[0];
    ASSERT_EQ(0, ax_MergeShell(1, pAll, &vShell[1]));
    ASSERT_EQ(1u, Shells().size());
    int bSeparated = 0;
    ASSERT_EQ(0, ax_SeparateShellIslands(pAll, 0, &bSeparated));
    EXPECT_EQ(1, bSeparated);
    std::vector<std::vector<int>> vvSplit = Layout();
    std::sort(vvSplit.begin(), vvSplit.end());
    EXPECT_EQ(vvMerged, vvSplit);
}

TEST_F(MergeConnectedShellsTest, VolumeFormMergesOnlyTheVolumesShells)
{
    wftest::QuadBuilder q(m_pzBody);
    AX_ELEMENT* pVolume = q.Volume();
    AX_ELEMENT* pA = q.Shell(pVolume);
    AX_ELEMENT* pB = q.Shell(pVolume);
    AX_ELEMENT* pOther = q.Shell(); // another volume, sharing an edge with B
    q.Square(pA, 0, 0);
    q.Square(pB, 1, 0);
    q.Square(pOther, 2, 0);
    ASSERT_EQ(0, ax_MergeConnectedShellsInVolume(pVolume));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pA, pOther}), Shells());
    EXPECT_EQ(2u, FacesOf(pA).size());
    EXPECT_EQ(1u, FacesOf(pOther).size());
    // One shell: nothing to do.
    AX_ELEMENT* pOtherVolume = nullptr;
    ASSERT_EQ(0, ax_GetShellVolume(pOther, &pOtherVolume));
    EXPECT_EQ(0, ax_MergeConnectedShellsInVolume(pOtherVolume));
    EXPECT_EQ(2u, Shells().size());
}

TEST_F(MergeConnectedShellsTest, NullVolumeIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_MergeConnectedShellsInVolume(nullptr));
    EXPECT_TRUE(zLog.Raised("pzVol != 0"));
    EXPECT_TRUE(zLog.HasName("ax_MergeConnectedShellsInVolume"));
    EXPECT_EQ(99, ax_MergeConnectedShellsInBody(nullptr));
}

} // namespace
