// A body of its own for one element: what moves, the name the body takes,
// and what is left when the move cannot be made.
#include "vuq_element/heal_helper/ax_CreateBodyForVolume.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_list/ax_CurrentBody.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using axtest::BrepListOf;

// Each test starts with two bodies: m_pzSource, named "Housing" and holding a cube, and m_pzOther,
// which is made current. Keeping the source and the current body apart lets the tests tell a name
// taken from the source from one taken from the current body, and notice a call that leaves
// another body current.
class CreateBodyForElementTest : public axtest::KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        m_pzSource = NewCubeBody({0, 0, 0}, 1.0, &m_zCube);
        ASSERT_EQ(0, ax_SetBodyName(m_pzSource, "Housing"));
        m_pzOther = NewKernelBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzOther));
    }
    void TearDown() override
    {
        // The bodies the calls make stand outside the model's list, so the fixture keeps its own
        // record of them and deletes them before the base class tears the model down. Pins are
        // released before each deletion.
        for (_AX_BODY* pz : m_vzMade) {
            ReleasePins(pz);
            // The address passed is that of the loop's copy, so nothing written through it reaches
            // m_vzMade. The entries there must not be used after this loop.
            ax_DeleteBodyCompulsory(&pz);
        }
        KernelBodyFixture::TearDown();
    }
    static std::string NameOf(_AX_BODY* pzBody)
    {
        // Zeroed so that a failing ax_GetBodyName yields an empty string instead of unset
        // characters.
        char ac[80] = {};
        EXPECT_EQ(0, ax_GetBodyName(pzBody, ac));
        return ac;
    }

    _AX_BODY* m_pzSource = nullptr;
    _AX_BODY* m_pzOther = nullptr;
    axtest::BrepHandles m_zCube;
    std::vector<_AX_BODY*> m_vzMade;
    QrvErrorLogScope m_zLog;
};

TEST_F(CreateBodyForElementTest, TheElementMovesIntoANewBodyOutsideTheModelList)
{
    const struct {
        const char* acName;
        const char* acVolumeName; // null: the element is the cube's volume, unnamed
        bool bVolume;
        // A volume with a name passes it on to the body; an unnamed volume and an edge fall back
        // on the source body's name, "Housing".
        const char* acExpected;
    } azCase[] = {
        {"NamedVolume", "Inner", true, "Inner"},
        {"UnnamedVolume", nullptr, true, "Housing"},
        {"IsolatedEdge", nullptr, false, "Housing"},
    };
    axtest::BrepBodyBuilder zBuilder(m_pzSource);
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzElement = nullptr;
        if (c.bVolume) {
            pzElement = axtest::AddCube(zBuilder, {4, 0, 0}).vVolume[0];
            if (c.acVolumeName != nullptr) {
                ASSERT_EQ(0, ax_SetVolName(pzElement, c.acVolumeName));
            }
        } else {
            pzElement = zBuilder.AddLineEdge(zBuilder.AddVertex({0, 0, 7}), zBuilder.AddVertex({1, 0, 7}));
        }
        // Taken after the element is added and before the call under test, so that differences
        // found below come from the call alone.
        const std::vector<_AX_BODY*> vBodies = axtest::ModelBodies();
        int iMaxId = 0;
        ASSERT_EQ(0, ax_mxbdid(&iMaxId));

        _AX_BODY* pzNew = nullptr;
        ASSERT_EQ(0, ax_CreateBodyForElement(pzElement, &pzNew)) << axtest::ErrorStackText();
        ASSERT_NE(nullptr, pzNew);
        m_vzMade.push_back(pzNew);
        // The id is one above the highest in use, although the body is not listed: a highest id of
        // 2 gives 3. The highest id is read again in each round, because earlier rounds leave
        // their bodies alive.
        EXPECT_EQ(iMaxId + 1, axtest::BrepIdOf(pzNew));
        EXPECT_EQ(c.acExpected, NameOf(pzNew));
        EXPECT_EQ(vBodies, axtest::ModelBodies()) << "the new body is not among the model's";
        _AX_BODY* pzCurrent = nullptr;
        EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
        EXPECT_EQ(m_pzOther, pzCurrent);
        _AX_BODY* pzHolder = nullptr;
        EXPECT_EQ(0, ax_GetElementBody(pzElement, &pzHolder));
        EXPECT_EQ(pzNew, pzHolder);
        EXPECT_TRUE(axtest::CheckBodyTopology(pzNew, c.bVolume));
        // An isolated edge takes its two vertices along and nothing else, hence 2 and 1 followed
        // by zeros.
        EXPECT_EQ(c.bVolume ? axtest::CubeCounts() : (std::array<int, 7>{2, 1, 0, 0, 0, 0, 0}),
                  axtest::BodyCounts(pzNew));
    }
    // Each round adds one element to the source and moves it out again, so the counts must be back
    // to those of the single cube from SetUp.
    EXPECT_EQ(axtest::CubeCounts(), axtest::BodyCounts(m_pzSource)) << "the first cube stays";
}

TEST_F(CreateBodyForElementTest, AMoveThatFailsLeavesTheElementWhereItWasAndNoBody)
{
    // An attribute is no element a body can take: the move fails after the
    // attribute has left its body.
    ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(5, 6, m_pzSource, &pzAttr));
    // Whole vectors are compared later, so the attribute must be back in the list and the order of
    // the list must be the same.
    const std::vector<AX_ELEMENT*> vAttr = BrepListOf(m_pzSource, AX_LIST_BODY_ATTRIBUTE);
    const std::vector<_AX_BODY*> vBodies = axtest::ModelBodies();
    int iMaxId = 0;
    ASSERT_EQ(0, ax_mxbdid(&iMaxId));

    // Starts as a non-null marker, which is not dereferenced, so that the null check below proves
    // the call cleared the output itself.
    _AX_BODY* pzNew = reinterpret_cast<_AX_BODY*>(this);
    EXPECT_EQ(AX_CREATE_BODY_FOR_ELEMENT_RC_MOVE, ax_CreateBodyForElement(pzAttr, &pzNew));
    EXPECT_EQ(nullptr, pzNew);
    EXPECT_EQ(vAttr, BrepListOf(m_pzSource, AX_LIST_BODY_ATTRIBUTE));
    AX_ELEMENT* pzFound = nullptr;
    // The list alone does not show a full restore: the index table must also find the same
    // attribute again under its key 5.
    EXPECT_EQ(0, ax_CheckIndexTable(m_pzSource, AX_TYPE_ATTRIBUTE, 5, &pzFound));
    EXPECT_EQ(pzAttr, pzFound);
    EXPECT_EQ(vBodies, axtest::ModelBodies());
    int iMaxAfter = 0;
    ASSERT_EQ(0, ax_mxbdid(&iMaxAfter));
    // An unchanged highest id shows that the body made for the attempt is gone and holds no id.
    EXPECT_EQ(iMaxId, iMaxAfter);
    _AX_BODY* pzCurrent = nullptr;
    EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(m_pzOther, pzCurrent);
    ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
}

// A missing output pointer and a missing element give the same code, and the source cube must
// still be a closed shell after both refusals.
TEST_F(CreateBodyForElementTest, RefusedArguments)
{
    _AX_BODY* pzNew = nullptr;
    EXPECT_EQ(AX_CREATE_BODY_FOR_ELEMENT_RC_NULL, ax_CreateBodyForElement(m_zCube.vVolume[0], nullptr));
    EXPECT_EQ(AX_CREATE_BODY_FOR_ELEMENT_RC_NULL, ax_CreateBodyForVolume(nullptr, &pzNew));
    EXPECT_EQ(nullptr, pzNew);
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CreateBodyForElement", "NULL pointer"));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzSource));
}

} // namespace
