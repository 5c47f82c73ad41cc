// Deleting the cube's shell: its face uses and the attributes that depend
// on it go, its faces and the attributes that do not depend on it stay.
#include "vuq_element/qox3_interface/ax_delshl.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"

#include "mox_model/object/KxmAttribute.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using axtest::BrepCount;
using axtest::BrepListOf;

// Two attribute types that the deletion treats differently: one of type 17 on the shell must go
// with it, one of type 2 must stay.
enum : int { kDependentType = 17, kIndependentType = 2 };

class DeleteShellTest : public attrtest::AttributeModelFixture {
protected:
    // The base fixture must be set up before AddBody can be used; each test then starts with a
    // fresh body holding one cube.
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBody = AddBody(1);
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = axtest::AddCube(zBuilder);
    }
    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
    QrvErrorLogScope m_zLog;
};

TEST_F(DeleteShellTest, TheShellGoesWithItsFaceUsesAndDependentAttributes)
{
    AX_ELEMENT* pzShell = m_zCube.vShell[0];
    AX_ELEMENT *pzDependent = nullptr, *pzIndependent = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(1, kDependentType, m_pzBody, &pzDependent));
    ASSERT_EQ(0, ax_CreateAttribute(2, kIndependentType, m_pzBody, &pzIndependent));
    ASSERT_EQ(0, ax_AttachAttribute(pzShell, pzDependent));
    ASSERT_EQ(0, ax_AttachAttribute(pzShell, pzIndependent));
    // The second attribute also hangs on a face, which gives it a relation that has nothing to do
    // with the shell.
    ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vFace[0], pzIndependent));

    ASSERT_EQ(0, ax_delshl(pzShell));
    EXPECT_EQ(0, BrepCount(m_pzBody, AX_LIST_BODY_SHELL));
    EXPECT_TRUE(BrepListOf(m_zCube.vVolume[0], AX_LIST_VOLUME_SHELL).empty());
    AX_ELEMENT* pzFound = nullptr;
    // The list checks above do not cover the index table, so the shell is also looked up there by
    // type and id, and must not be found.
    EXPECT_NE(0, ax_CheckIndexTable(m_pzBody, AX_TYPE_SHELL, 1, &pzFound));
    EXPECT_EQ(6, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    // All six faces are still in the body, but none may keep a use that belonged to the shell.
    for (AX_ELEMENT* pzFace : m_zCube.vFace)
        EXPECT_TRUE(BrepListOf(pzFace, AX_LIST_FACE_TFACE).empty());
    // The dependent attribute is gone, the other one stays, related to the
    // shell no more.
    const std::vector<AX_ELEMENT*> vAttr = BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE);
    EXPECT_EQ(vAttr, (std::vector<AX_ELEMENT*>{pzIndependent}));
    // Each remaining relation is followed to its element, which must not be the deleted shell.
    for (AX_ELEMENT* pzUse : BrepListOf(pzIndependent, AX_LIST_ATTRIBUTE_RELELEM)) {
        AX_ELEMENT* pzElement = nullptr;
        ASSERT_EQ(0, ax_GetAtuElement(pzUse, &pzElement));
        EXPECT_NE(pzShell, pzElement);
    }
}

TEST_F(DeleteShellTest, HandlesOfNoLiveShellAreRefused)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    axtest::BrepDeletedHandle zDeleted(zBuilder.AddShell(m_zCube.vVolume[0]));
    // Null, a face, a volume, a body and a deleted shell in turn: each must give 1, the code of
    // the first check in ax_delshl, before anything is changed.
    for (AX_ELEMENT* pzBad : {static_cast<AX_ELEMENT*>(nullptr), m_zCube.vFace[0], m_zCube.vVolume[0],
                              static_cast<AX_ELEMENT*>(m_pzBody), zDeleted.Get()})
        EXPECT_EQ(1, ax_delshl(pzBad));
    // The cube must still be whole after the five refused calls.
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

} // namespace
