// Shell merging on real cubes: face uses and faces move, the emptied volume
// goes and hands on its surface area.
#include "vuq_element/factory/ax_mrgshl.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/element_ops/properties/ax_GetElementProperty.h"
#include "vuq_element/element_ops/properties/ax_VolumeMassProperty.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Cubes are built in one or two bodies, one shell is merged into another, and lists, owners, index
// tables and stored areas are read back. The merge deletes the absorbed shell and clears the
// handle passed in, so whatever a test needs from that shell is collected beforehand. The faces
// outlive their shell, which is why the handles returned by AddCube can still be used to follow
// them. Bodies added within one test get different numbers.
class MergeShellTest : public attrtest::AttributeModelFixture {
protected:
    // The directions come in list order, so entry i belongs to the i-th face use of the shell.
    // EXPECT is used because the ASSERT macros cannot stand in a function that returns a value.
    static std::vector<int> Directions(AX_ELEMENT* pzShell)
    {
        std::vector<int> v;
        for (AX_ELEMENT* pzTFace : axtest::BrepListOf(pzShell, AX_LIST_SHELL_TFACE)) {
            // 99 is no direction these tests expect, so an output left unwritten stands out.
            int iDir = 99;
            EXPECT_EQ(0, ax_GetTFaceDirection(pzTFace, &iDir));
            v.push_back(iDir);
        }
        return v;
    }
    static bool Has(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* p)
    {
        return std::find(v.begin(), v.end(), p) != v.end();
    }

    QrvErrorLogScope m_zErrors;
};

TEST_F(MergeShellTest, FaceUsesMoveWithOrWithoutTheirDirections)
{
    for (int bKeep : {0, 1}) {
        SCOPED_TRACE(bKeep);
        _AX_BODY* pzBody = AddBody(1 + bKeep);
        axtest::BrepBodyBuilder b(pzBody);
        const axtest::BrepHandles z1 = axtest::AddCube(b);
        // The second cube starts at x = 2 and does not touch the first, so the two share no edges
        // or vertices.
        const axtest::BrepHandles z2 = axtest::AddCube(b, {2, 0, 0});
        AX_ELEMENT* pzShell1 = z1.vShell.at(0);
        AX_ELEMENT* pzShell2 = z2.vShell.at(0);
        // Both lists are taken now, because the second shell no longer exists after the merge.
        const std::vector<AX_ELEMENT*> vTFace2 = axtest::BrepListOf(pzShell2, AX_LIST_SHELL_TFACE);
        const std::vector<int> vDir2 = Directions(pzShell2);
        ASSERT_EQ(6u, vTFace2.size());

        ASSERT_EQ(0, ax_MergeShell(bKeep, pzShell1, &pzShell2));
        EXPECT_EQ(nullptr, pzShell2);
        const std::vector<AX_ELEMENT*> vAll = axtest::BrepListOf(pzShell1, AX_LIST_SHELL_TFACE);
        ASSERT_EQ(12u, vAll.size());
        // The absorbed face uses follow the survivor's own, in order.
        EXPECT_TRUE(std::equal(vTFace2.begin(), vTFace2.end(), vAll.begin() + 6));
        const std::vector<int> vDir = Directions(pzShell1);
        // Entries 0 to 5 are the survivor's own uses, so the moved use i sits at 6 + i. It must
        // have its old direction with bKeep 1 and direction 0 with bKeep 0.
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(bKeep != 0 ? vDir2[i] : 0, vDir[6 + i]) << i;
        // One body: no face changed body; the emptied volume is gone.
        for (AX_ELEMENT* pzFace : z2.vFace) {
            _AX_BODY* pzOwner = nullptr;
            EXPECT_EQ(0, ax_GetElementBody(pzFace, &pzOwner));
            EXPECT_EQ(pzBody, pzOwner);
        }
        // The second cube's volume had this one shell only, so losing it empties the volume and
        // the merge deletes it too.
        EXPECT_EQ(1u, axtest::BrepListOf(pzBody, AX_LIST_BODY_VOLUME).size());
        EXPECT_EQ(1u, axtest::BrepListOf(pzBody, AX_LIST_BODY_SHELL).size());
    }
}

TEST_F(MergeShellTest, FacesOfAnotherBodyMoveToTheSurvivorsBody)
{
    _AX_BODY* pzBody1 = AddBody(1);
    axtest::BrepBodyBuilder b1(pzBody1);
    AX_ELEMENT* pzShell1 = axtest::AddCube(b1).vShell.at(0);
    // With the shells in different bodies, the merge has to detach the faces from the second body
    // and attach them to the first; within one body that step is skipped.
    _AX_BODY* pzBody2 = AddBody(2);
    axtest::BrepBodyBuilder b2(pzBody2);
    const axtest::BrepHandles z2 = axtest::AddCube(b2, {2, 0, 0});
    AX_ELEMENT* pzShell2 = z2.vShell.at(0);

    ASSERT_EQ(0, ax_mrgshl(pzShell1, &pzShell2));
    EXPECT_EQ(nullptr, pzShell2);
    const std::vector<AX_ELEMENT*> vFaces1 = axtest::BrepListOf(pzBody1, AX_LIST_BODY_FACE);
    const std::vector<AX_ELEMENT*> vFaces2 = axtest::BrepListOf(pzBody2, AX_LIST_BODY_FACE);
    EXPECT_EQ(12u, vFaces1.size());
    for (AX_ELEMENT* pzFace : z2.vFace) {
        // Both lists are checked, since a face that was attached but never detached would appear
        // in the two bodies at once.
        EXPECT_TRUE(Has(vFaces1, pzFace));
        EXPECT_FALSE(Has(vFaces2, pzFace));
    }
    EXPECT_EQ(0u, axtest::BrepListOf(pzBody2, AX_LIST_BODY_VOLUME).size());
    // Edges and vertices went with their faces; both bodies hold together.
    EXPECT_EQ(0u, axtest::BrepListOf(pzBody2, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(0u, axtest::BrepListOf(pzBody2, AX_LIST_BODY_VERTEX).size());
    // Two separate cubes bring 2 * 12 edges and 2 * 8 vertices. Merging shells moves these
    // elements but joins none of them.
    EXPECT_EQ(24u, axtest::BrepListOf(pzBody1, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(16u, axtest::BrepListOf(pzBody1, AX_LIST_BODY_VERTEX).size());
    EXPECT_TRUE(axtest::CheckClosedShell(pzBody1));
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody2, false));
    // The faces that came over, their loops and trimmed surfaces are filed
    // once each in the survivor's tables, and no longer in the other's.
    for (const auto& k : {std::pair<int, int>{AX_TYPE_FACE, AX_LIST_BODY_FACE}, {AX_TYPE_LOOP, AX_LIST_BODY_LOOP},
                          {AX_TYPE_TSUR, AX_LIST_BODY_TSUR}}) {
        // Checking both bodies finds an entry left behind in the source as well as one missing or
        // doubled in the target.
        for (_AX_BODY* pzBody : {pzBody1, pzBody2}) {
            AX_INDEX_TABLE* pzTable = nullptr;
            int32_t n = -1;
            ASSERT_EQ(0, ax_GetElementIndexTable(pzBody, k.first, &pzTable));
            ASSERT_EQ(0, ax_GetIndexElementNumber(pzTable, &n));
            EXPECT_EQ(axtest::BrepListOf(pzBody, k.second).size(), static_cast<size_t>(n)) << k.first;
        }
    }
    // Equal counts do not show that the right element is filed, so each face is also looked up by
    // its id. The id is read after the merge and is thus the one the face has in its new body.
    for (AX_ELEMENT* pzFace : z2.vFace) {
        AX_ELEMENT* pFound = nullptr;
        EXPECT_EQ(0, ax_CheckIndexTable(pzBody1, AX_TYPE_FACE, axtest::BrepIdOf(pzFace), &pFound));
        EXPECT_EQ(pzFace, pFound);
    }
}

TEST_F(MergeShellTest, TwoShellsOfOneVolumeKeepTheVolume)
{
    _AX_BODY* pzBody = AddBody(1);
    axtest::BrepBodyBuilder b(pzBody);
    const axtest::BrepHandles z = axtest::AddCube(b);
    AX_ELEMENT* pzVolume = z.vVolume.at(0);
    // A second shell in the cube's volume with a face of its own.
    AX_ELEMENT* pzShell2 = b.AddShell(pzVolume);
    // The triangle lies away from the cube and has its own vertices, so the second shell shares
    // nothing with the first.
    AX_ELEMENT* v[3] = {b.AddVertex({5, 0, 0}), b.AddVertex({6, 0, 0}), b.AddVertex({5, 1, 0})};
    b.AddPlanarFace(pzShell2, {{b.AddLineEdge(v[0], v[1]), 1},
                               {b.AddLineEdge(v[1], v[2]), 1},
                               {b.AddLineEdge(v[2], v[0]), 1}});
    ASSERT_EQ(0, ax_SetVolumeSurfaceArea(pzVolume, 6.0));

    ASSERT_EQ(0, ax_mrgshl(z.vShell.at(0), &pzShell2));
    EXPECT_EQ(nullptr, pzShell2);
    // The cube's six face uses plus the one of the triangle.
    EXPECT_EQ(7u, axtest::BrepListOf(z.vShell.at(0), AX_LIST_SHELL_TFACE).size());
    ASSERT_EQ(1u, axtest::BrepListOf(pzBody, AX_LIST_BODY_VOLUME).size());
    double d = 0.0;
    EXPECT_EQ(0, ax_GetVolumeSurfaceArea(pzVolume, &d));
    // The volume still has its first shell, so the merge ends before the area transfer. A transfer
    // from the volume to itself would store 6 + 6 = 12 and then remove that value again.
    EXPECT_EQ(6.0, d);
}

// The areas stored on the surviving and on the absorbed volume (-1: none)
// and what the survivor holds after the absorbed volume was deleted.
struct AreaCase {
    const char* acName;
    double dArea1;
    double dArea2;
    double dExpected;
};

TEST_F(MergeShellTest, TheEmptiedVolumeHandsOnItsArea)
{
    // In "both" the old 10.0 is removed first, because a stored value is not overwritten, and 10.0
    // + 2.5 is stored. When the absorbed volume has no area, the transfer returns before it
    // touches the survivor. These sums are exact in binary, so they can be compared with
    // EXPECT_EQ.
    const AreaCase azCase[] = {
        {"both", 10.0, 2.5, 12.5},
        // A missing area is no -1 in the sum.
        {"survivor without area", -1.0, 2.5, 2.5},
        {"absorbed without area", 10.0, -1.0, 10.0},
        {"neither", -1.0, -1.0, -1.0},
    };
    int32_t iBody = 0;
    for (const AreaCase& c : azCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzBody = AddBody(++iBody);
        axtest::BrepBodyBuilder b(pzBody);
        const axtest::BrepHandles z1 = axtest::AddCube(b);
        const axtest::BrepHandles z2 = axtest::AddCube(b, {2, 0, 0});
        AX_ELEMENT* pzVolume1 = z1.vVolume.at(0);
        // A negative entry means that no area is stored at all; -1 itself is never written to the
        // volume.
        if (c.dArea1 >= 0.0) {
            ASSERT_EQ(0, ax_SetVolumeSurfaceArea(pzVolume1, c.dArea1));
        }
        if (c.dArea2 >= 0.0) {
            ASSERT_EQ(0, ax_SetVolumeSurfaceArea(z2.vVolume.at(0), c.dArea2));
        }
        AX_ELEMENT* pzShell2 = z2.vShell.at(0);

        ASSERT_EQ(0, ax_mrgshl(z1.vShell.at(0), &pzShell2));
        const std::vector<AX_ELEMENT*> vVolumes = axtest::BrepListOf(pzBody, AX_LIST_BODY_VOLUME);
        ASSERT_EQ(1u, vVolumes.size());
        EXPECT_EQ(pzVolume1, vVolumes[0]);
        double d = 0.0;
        // For a volume without an area this reader returns 0 and gives -1 as the value, whereas
        // ax_GetVolumeSurfaceArea2 returns -1, as the next test shows.
        EXPECT_EQ(0, ax_GetVolumeSurfaceArea(pzVolume1, &d));
        // ax_MergeShell returns 0 even if the area transfer fails, so only the stored value shows
        // that it worked.
        EXPECT_EQ(c.dExpected, d);
        EXPECT_EQ(0, QrvErrorLogScope::Count());
    }
}

TEST_F(MergeShellTest, AreaTransferBetweenLiveVolumes)
{
    _AX_BODY* pzBody = AddBody(1);
    axtest::BrepBodyBuilder b(pzBody);
    AX_ELEMENT* pzVolume1 = axtest::AddCube(b).vVolume.at(0);
    AX_ELEMENT* pzVolume2 = axtest::AddCube(b, {2, 0, 0}).vVolume.at(0);
    ASSERT_EQ(0, ax_SetVolumeSurfaceArea(pzVolume2, 4.0));
    // Called directly, because a shell merge deletes the absorbed volume and its removed value
    // could then not be checked. The survivor has no area here, so it takes the 4.0 as it is.
    ASSERT_EQ(0, ax_AddSurfaceAreaToMergeVolumes(pzVolume1, pzVolume2));
    double d = 0.0;
    EXPECT_EQ(0, ax_GetVolumeSurfaceArea(pzVolume1, &d));
    EXPECT_EQ(4.0, d);
    // The absorbed value is taken off only after the sum is stored.
    EXPECT_EQ(-1, ax_GetVolumeSurfaceArea2(pzVolume2, 1, &d));
    EXPECT_EQ(1, ax_AddSurfaceAreaToMergeVolumes(nullptr, pzVolume2));
}

TEST_F(MergeShellTest, NullArgumentsAreRefused)
{
    _AX_BODY* pzBody = AddBody(1);
    axtest::BrepBodyBuilder b(pzBody);
    AX_ELEMENT* pzShell = axtest::AddCube(b).vShell.at(0);
    AX_ELEMENT* pzNull = nullptr;
    EXPECT_EQ(1, ax_mrgshl(pzShell, nullptr));
    EXPECT_EQ(1, ax_mrgshl(pzShell, &pzNull));
    AX_ELEMENT* pzSame = pzShell;
    // A shell merged into itself returns 0 before any face use is touched, so all six must still
    // be in its list.
    EXPECT_EQ(0, ax_mrgshl(pzShell, &pzSame));
    EXPECT_EQ(6u, axtest::BrepListOf(pzShell, AX_LIST_SHELL_TFACE).size());
}

} // namespace
