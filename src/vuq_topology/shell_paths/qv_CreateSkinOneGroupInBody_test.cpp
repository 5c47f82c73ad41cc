// Loose faces of factory-built bodies put back into shells: one volume per
// call, one shell per connected group, directions judged across the shared
// edges, the volume's attributes from its faces.
#include "vuq_topology/shell_paths/qv_CreateSkinOneGroupInBody.h"

#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SkinGroupTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        m_pzBody = NewBody();
    }
    AX_ELEMENT* Body() const { return m_pzBody; }
    std::vector<AX_ELEMENT*> Volumes() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_VOLUME); }
    static std::vector<AX_ELEMENT*> Shells(AX_ELEMENT* pVolume)
    {
        return axtest::BrepListOf(pVolume, AX_LIST_VOLUME_SHELL);
    }
    static std::vector<AX_ELEMENT*> TFaces(AX_ELEMENT* pFace) { return axtest::BrepListOf(pFace, AX_LIST_FACE_TFACE); }
    static int DirectionOf(AX_ELEMENT* pFace)
    {
        int i = 0;
        EXPECT_EQ(0, ax_GetTFaceDirection(TFaces(pFace).at(0), &i));
        return i;
    }
    std::string SkinName() const { return "Skin_Group" + std::to_string(axtest::BrepIdOf(Body())); }
    static std::string NameOf(AX_ELEMENT* pVolume)
    {
        char ac[80] = {0};
        EXPECT_EQ(0, ax_GetVolName(pVolume, ac));
        return ac;
    }
};

// Six loose faces of a unit box, the top built facing in: one shell whose
// face uses all point out, so the top's is backward.
TEST_F(SkinGroupTest, ALooseBoxBecomesOneConsistentShell)
{
    pftest::PlanarFaceBuilder b;
    std::vector<AX_ELEMENT*> vFace;
    vFace.push_back(b.AddRect(nullptr, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}));
    vFace.push_back(b.AddRect(nullptr, {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}})); // facing in
    vFace.push_back(b.AddRect(nullptr, {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}));
    vFace.push_back(b.AddRect(nullptr, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}));
    vFace.push_back(b.AddRect(nullptr, {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}}));
    vFace.push_back(b.AddRect(nullptr, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
    for (AX_ELEMENT* pFace : vFace)
        ASSERT_EQ(0, ax_SetFaceLayer(pFace, 5));
    ASSERT_TRUE(Volumes().empty());

    ASSERT_EQ(0, qv_CreateSkinOneGroupInBody(Body(), 0));
    ASSERT_EQ(1u, Volumes().size());
    AX_ELEMENT* pVolume = Volumes()[0];
    EXPECT_EQ(SkinName(), NameOf(pVolume));
    int iLayer = -1;
    EXPECT_EQ(0, ax_GetVolLayer(pVolume, &iLayer));
    EXPECT_EQ(5, iLayer);
    ASSERT_EQ(1u, Shells(pVolume).size());
    EXPECT_EQ(6u, axtest::BrepListOf(Shells(pVolume)[0], AX_LIST_SHELL_TFACE).size());
    for (size_t i = 0; i < vFace.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(1u, TFaces(vFace[i]).size());
        EXPECT_EQ(i == 1 ? -1 : 1, DirectionOf(vFace[i]));
    }

    // Nothing left to place: a second call changes nothing.
    ASSERT_EQ(0, qv_CreateSkinOneGroupInBody(Body(), 1));
    EXPECT_EQ(1u, Volumes().size());
    for (AX_ELEMENT* pFace : vFace)
        EXPECT_EQ(1u, TFaces(pFace).size());
}

// Two loose squares apart from each other and a placed face: one volume of
// the body's, two shells of one face use each; the placed face keeps its one
// face use; a face with another layer leaves the volume's layer as made.
// The body need not be current.
TEST_F(SkinGroupTest, UnconnectedFacesGetAShellEachInOneVolume)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    pftest::PlanarFaceBuilder b;
    AX_ELEMENT* pShell = b.AddShell(zBuilder.AddVolume());
    AX_ELEMENT* pPlaced = b.AddRect(pShell, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    AX_ELEMENT* pA = b.AddRect(nullptr, {{5, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    AX_ELEMENT* pB = b.AddRect(nullptr, {{9, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    ASSERT_EQ(0, ax_SetFaceLayer(pA, 5));
    ASSERT_EQ(0, ax_SetFaceLayer(pB, 6));
    _AX_BODY* pzOther = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));

    ASSERT_EQ(0, qv_CreateSkinOneGroupInBody(Body(), 0));
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
    ASSERT_EQ(2u, Volumes().size());
    AX_ELEMENT* pVolume = Volumes()[1];
    EXPECT_EQ(SkinName(), NameOf(pVolume));
    int iLayer = -1;
    EXPECT_EQ(0, ax_GetVolDispAttr(pVolume, 0, &iLayer));
    EXPECT_EQ(0, iLayer);
    const std::vector<AX_ELEMENT*> vShell = Shells(pVolume);
    ASSERT_EQ(2u, vShell.size());
    for (AX_ELEMENT* p : vShell)
        EXPECT_EQ(1u, axtest::BrepListOf(p, AX_LIST_SHELL_TFACE).size());
    EXPECT_EQ(1, DirectionOf(pA));
    EXPECT_EQ(1, DirectionOf(pB));
    ASSERT_EQ(1u, TFaces(pPlaced).size());
    AX_ELEMENT* pPlacedShell = nullptr;
    EXPECT_EQ(0, ax_GetTFaceShell(TFaces(pPlaced)[0], &pPlacedShell));
    EXPECT_EQ(pShell, pPlacedShell);
}

TEST_F(SkinGroupTest, ANullBodyIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, qv_CreateSkinOneGroupInBody(nullptr, 0));
    EXPECT_TRUE(zLog.HasName("qv_CreateSkinOneGroupInBody"));
}

} // namespace
