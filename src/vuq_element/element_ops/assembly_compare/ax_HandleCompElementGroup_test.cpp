// Comparison groups over real B-rep: made in the members' body, read back
// with their numbers, name and members, refused for members of another
// owner; face-group features.
#include "vuq_element/element_ops/assembly_compare/ax_HandleCompElementGroup.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandleCompGeomInfo.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Holds two unit cubes in one model, three units apart in x, so that an edge of the second cube
// can act as a member whose owner is not Body().
class CompElementGroupTest : public axtest::KernelBodyFixture {
protected:
    void SetUp() override
    {
        // The session and the model used below are members of the base fixture, so its SetUp has
        // to run before them.
        axtest::KernelBodyFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        m_pzBody = NewCubeBody({0, 0, 0}, 1.0, &m_zCube);
        m_pzOther = NewCubeBody({3, 0, 0}, 1.0, &m_zOther);
    }
    void TearDown() override
    {
        // The index table hangs on the model, so it is ended before the base fixture tears down
        // what it holds.
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        axtest::KernelBodyFixture::TearDown();
    }
    // The functions under test take the owner as a general element handle, hence the cast from the
    // body type.
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    _AX_BODY* m_pzBody = nullptr;
    _AX_BODY* m_pzOther = nullptr;
    axtest::BrepHandles m_zCube;
    axtest::BrepHandles m_zOther;
    QrvErrorLogScope m_zLog;
};

// A null acGroupName asks for the default name made from the group's id.
struct GroupCase {
    const char* acName;
    int iGroupType;
    bool bFailCode;
    const char* acGroupName;
};

TEST_F(CompElementGroupTest, AGroupReadsBackItsNumbersNameAndMembers)
{
    // Between them the rows cover a failure code given and left out, a default and a given name,
    // and three group types.
    const GroupCase azCase[] = {
        {"correspondence with failure", vuq::AX_COMP_ELEM_GROUP, true, nullptr},
        {"attribute differences", vuq::AX_COMP_ELEM_ATTR_GROUP, false, "Diff 4"},
        {"PMI correspondence", vuq::AX_COMP_PMI_CORRE_GROUP, false, "P"},
    };
    for (const GroupCase& z : azCase) {
        SCOPED_TRACE(z.acName);
        // An edge and a face are mixed so that the type bytes differ and a swapped member order
        // would be noticed.
        AX_ELEMENT* apzMember[2] = {m_zCube.vEdge[0], m_zCube.vFace[1]};
        const int iFail = 7;
        AX_ELEMENT* pzGroup = nullptr;
        ASSERT_EQ(0, ax_CreateCompElementGroup(-1, z.iGroupType, z.bFailCode ? &iFail : nullptr, 3, Body(), 2,
                                               apzMember, z.acGroupName, &pzGroup))
            << axtest::ErrorStackText();
        int iType = 0;
        ASSERT_EQ(0, ax_GetAttrType(pzGroup, &iType));
        EXPECT_EQ(z.iGroupType, iType);
        // The start values differ from the expected ones (0 is neither 7, -1, 3 nor 2), so an
        // output left unwritten fails the test.
        int iFailOut = 0, iGroup = 0, nMember = 0;
        char acName[64] = "x";
        char* acType = nullptr;
        AX_ELEMENT** apzOut = nullptr;
        ASSERT_EQ(0, ax_GetCompElementGroupData(pzGroup, &iFailOut, &iGroup, sizeof acName, acName, &nMember, &acType,
                                                &apzOut))
            << axtest::ErrorStackText();
        EXPECT_EQ(z.bFailCode ? 7 : -1, iFailOut);
        EXPECT_EQ(3, iGroup);
        // The default name carries the id the group really got: a group with id 12 must read
        // "Group12".
        EXPECT_EQ(z.acGroupName != nullptr ? std::string(z.acGroupName)
                                           : "Group" + std::to_string(axtest::BrepIdOf(pzGroup)),
                  acName);
        ASSERT_EQ(2, nMember);
        EXPECT_EQ(apzMember[0], apzOut[0]);
        EXPECT_EQ(apzMember[1], apzOut[1]);
        EXPECT_EQ(AX_TYPE_EDGE, acType[0]);
        EXPECT_EQ(AX_TYPE_FACE, acType[1]);
        // ax_free takes the address of a void pointer, so each array goes through pv before it is
        // freed.
        void* pv = acType;
        ax_free(&pv);
        pv = apzOut;
        ax_free(&pv);
        // Reading leaves the group its own type.
        ASSERT_EQ(0, ax_GetAttrType(pzGroup, &iType));
        EXPECT_EQ(z.iGroupType, iType);
        ax_delatr(&pzGroup);
    }
}

TEST_F(CompElementGroupTest, MembersOfAnotherOwnerAndOtherTypesAreRefused)
{
    // One edge from each cube gives two owners, which is refused with 1 before the given owner
    // matters.
    AX_ELEMENT* apzMixed[2] = {m_zCube.vEdge[0], m_zOther.vEdge[0]};
    AX_ELEMENT* pzGroup = nullptr;
    EXPECT_EQ(1, ax_CreateCompElementGroup(-1, vuq::AX_COMP_ELEM_GROUP, nullptr, 1, Body(), 2, apzMixed, nullptr,
                                           &pzGroup));
    // Here the members agree on one owner, but it is not Body(), hence 2 and not 1.
    AX_ELEMENT* apzOther[1] = {m_zOther.vEdge[0]};
    EXPECT_EQ(2, ax_CreateCompElementGroup(-1, vuq::AX_COMP_ELEM_GROUP, nullptr, 1, Body(), 1, apzOther, nullptr,
                                           &pzGroup));
    // The foreign edge alone would give 2; the 99 shows that the group type is refused ahead of
    // the owner.
    EXPECT_EQ(99, ax_CreateCompElementGroup(-1, 3, nullptr, 1, Body(), 1, apzOther, nullptr, &pzGroup));
    // A face cannot own a group. The empty member list keeps the members from being the cause of
    // the refusal.
    EXPECT_EQ(4, ax_CreateCompElementGroup(-1, vuq::AX_COMP_ELEM_GROUP, nullptr, 1, m_zCube.vFace[0], 0, nullptr,
                                           nullptr, &pzGroup));
    EXPECT_EQ(nullptr, pzGroup);
}

TEST_F(CompElementGroupTest, AFaceGroupKeepsItsFeature)
{
    AX_ELEMENT* apzFace[2] = {m_zCube.vFace[0], m_zCube.vFace[1]};
    AX_ELEMENT* pzGroup = nullptr;
    ASSERT_EQ(0, ax_CreateCompElementGroup(-1, vuq::AX_COMP_ELEM_GROUP, nullptr, 1, Body(), 2, apzFace, "F", &pzGroup));
    int iType = 0;
    // Preset to 5 so that the zeros expected below must have been written by the reader.
    double ad[2] = {5, 5};
    EXPECT_EQ(0, ax_GetFaceGroupFeatureData(pzGroup, &iType, ad));
    EXPECT_EQ(-1, iType);
    EXPECT_EQ(0.0, ad[0]);
    EXPECT_EQ(0.0, ad[1]);
    // Both values are exact in binary (5/2 and -1/8), so they can be compared without a tolerance.
    const double adValue[2] = {2.5, -0.125};
    ASSERT_EQ(0, ax_SetFaceGroupFeatureData(pzGroup, 6, adValue));
    EXPECT_EQ(0, ax_GetFaceGroupFeatureData(pzGroup, &iType, ad));
    EXPECT_EQ(6, iType);
    EXPECT_EQ(2.5, ad[0]);
    EXPECT_EQ(-0.125, ad[1]);
    ax_delatr(&pzGroup);
}

} // namespace
