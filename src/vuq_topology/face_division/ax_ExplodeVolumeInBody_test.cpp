/*
 * Checks the splitting of volumes on cube bodies whose volume gets extra empty shells. The
 * fixture's BuildVolume makes a fresh body for each call, the test runs the split for the body or
 * for the whole model, and LookAt reads back id, name, layer and shells for comparison. Expected
 * shells and ids are recorded before the split, because the split moves the shells and raises the
 * largest id.
 */
#include "vuq_topology/face_division/ax_ExplodeVolumeInBody.h"
#include "vuq_topology/face_division/ax_ExplodeVolumeInAllBodies.h"

#include "nurbs/zb/er_stack.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using axtest::BrepListOf;

// The properties of a volume that the tests compare after a split.
struct VolumeLook {
    int32_t iId;
    std::string strName;
    int iLayer;
    std::vector<AX_ELEMENT*> vShell;
};

// Reads a volume back through the access functions. A name that cannot be read is no test failure
// here; it leaves strName empty.
VolumeLook LookAt(AX_ELEMENT* pzVolume)
{
    VolumeLook z{};
    EXPECT_EQ(0, ax_getidx(pzVolume, &z.iId));
    char ac[128] = {};
    if (ax_GetVolName2(pzVolume, sizeof(ac), nullptr, ac) == 0)
        z.strName = ac;
    EXPECT_EQ(0, ax_GetVolLayer(pzVolume, &z.iLayer));
    z.vShell = BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL);
    return z;
}

// A cube whose volume holds nShell shells in all (the cube's and empty
// ones), named and on layer 7.
class ExplodeVolumeTest : public axtest::BrepBodyFixture {
protected:
    // Replaces m_pzBody with a new body, so a test that needs an earlier one must keep its pointer
    // first. The cube brings the first shell, hence the loop from 1: nShell = 3 adds two.
    AX_ELEMENT* BuildVolume(int nShell, const std::string& strName)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zCube(m_pzBody);
        const axtest::BrepHandles z = axtest::AddCube(zCube);
        AX_ELEMENT* pzVolume = z.vVolume.at(0);
        axtest::BrepBodyBuilder zMore(m_pzBody);
        for (int i = 1; i < nShell; ++i)
            zMore.AddShell(pzVolume);
        EXPECT_EQ(0, ax_SetVolName(pzVolume, strName.c_str()));
        EXPECT_EQ(0, ax_SetVolLayer(pzVolume, 7));
        return pzVolume;
    }
    std::vector<AX_ELEMENT*> Volumes() { return BrepListOf(m_pzBody, AX_LIST_BODY_VOLUME); }

    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(ExplodeVolumeTest, EveryFurtherShellGetsANumberedVolume)
{
    // 79 characters and the terminator just fill the 80 byte name buffer of the split, and with
    // "_1" added the 81 characters still fit into the 90 byte one, so the full name is expected
    // back.
    const std::string strLong(79, 'L');
    for (const std::string& strName : {std::string("P"), strLong}) {
        AX_ELEMENT* pzVolume = BuildVolume(3, strName);
        const std::vector<AX_ELEMENT*> vShell = BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL);
        ASSERT_EQ(3u, vShell.size());
        // New ids continue above the largest the body's volume table holds.
        int iMax = -1;
        ASSERT_EQ(0, ax_mxvlid2(&iMax));

        ASSERT_EQ(0, ax_ExplodeVolumeInBody(m_pzBody));
        const std::vector<AX_ELEMENT*> vVolume = Volumes();
        ASSERT_EQ(3u, vVolume.size()) << strName;
        // The old volume keeps its place at the front of the list and its first shell; the new
        // ones follow in shell order, which the loop below relies on.
        EXPECT_EQ(pzVolume, vVolume[0]);
        EXPECT_EQ(std::vector<AX_ELEMENT*>{vShell[0]}, LookAt(pzVolume).vShell);
        for (int i = 1; i <= 2; ++i) {
            const VolumeLook z = LookAt(vVolume[i]);
            EXPECT_EQ(iMax + i, z.iId);
            EXPECT_EQ(strName + "_" + std::to_string(i), z.strName);
            EXPECT_EQ(7, z.iLayer);
            EXPECT_EQ(std::vector<AX_ELEMENT*>{vShell[i]}, z.vShell);
        }
        // Nothing left to split the second time.
        ASSERT_EQ(0, ax_ExplodeVolumeInBody(m_pzBody));
        // Comparing the pointers, not just the count, shows that no volume was replaced.
        EXPECT_EQ(vVolume, Volumes());
    }
}

// A volume without a name (as readers often leave them) is split too; the
// new volumes take the bare numbers.
TEST_F(ExplodeVolumeTest, UnnamedVolumeIsSplit)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder zCube(m_pzBody);
    AX_ELEMENT* pzVolume = axtest::AddCube(zCube).vVolume.at(0);
    axtest::BrepBodyBuilder zMore(m_pzBody);
    zMore.AddShell(pzVolume);
    char ac[8] = {};
    // Makes sure the volume really has no name, as the test would otherwise not reach the unnamed
    // case. The error this pushes is cleared before the split runs.
    ASSERT_NE(0, ax_GetVolName(pzVolume, ac));
    erClear();

    ASSERT_EQ(0, ax_ExplodeVolumeInBody(m_pzBody));
    const std::vector<AX_ELEMENT*> vVolume = Volumes();
    ASSERT_EQ(2u, vVolume.size());
    EXPECT_EQ("_1", LookAt(vVolume[1]).strName);
    EXPECT_EQ(1u, LookAt(pzVolume).vShell.size());
}

// One shell, or a dummy volume with a non-negative id: unchanged.
TEST_F(ExplodeVolumeTest, SingleShellAndDummyVolumesStay)
{
    struct Case {
        int nShell;
        int iDummy;
    };
    // The first case passes the dummy test and stops at the shell count; the second has enough
    // shells but is held back by its dummy flag.
    for (const Case& c : {Case{1, 0}, Case{2, 1}}) {
        AX_ELEMENT* pzVolume = BuildVolume(c.nShell, "Q");
        ASSERT_EQ(0, ax_SetVolDummy(pzVolume, 0, c.iDummy));
        const std::vector<AX_ELEMENT*> vShell = BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL);
        ASSERT_EQ(0, ax_ExplodeVolumeInBody(m_pzBody));
        EXPECT_EQ(std::vector<AX_ELEMENT*>{pzVolume}, Volumes()) << c.nShell << " " << c.iDummy;
        EXPECT_EQ(vShell, BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL));
    }
}

TEST_F(ExplodeVolumeTest, AllBodiesOfTheModel)
{
    BuildVolume(2, "A");
    // BuildVolume overwrites m_pzBody, so the first body is remembered here.
    _AX_BODY* pzFirst = m_pzBody;
    BuildVolume(3, "B");
    _AX_BODY* pzSecond = m_pzBody;
    ASSERT_EQ(0, ax_ExplodeVolumeInAllBodies());
    EXPECT_EQ(2u, BrepListOf(pzFirst, AX_LIST_BODY_VOLUME).size());
    const std::vector<AX_ELEMENT*> vVolume = BrepListOf(pzSecond, AX_LIST_BODY_VOLUME);
    // Two shells in "A" and three in "B" must give two and three volumes, with the numbering
    // starting again at 1 in each body.
    ASSERT_EQ(3u, vVolume.size());
    EXPECT_EQ("B_2", LookAt(vVolume[2]).strName);
    EXPECT_EQ("A_1", LookAt(BrepListOf(pzFirst, AX_LIST_BODY_VOLUME).at(1)).strName);
}

} // namespace
