// Group attributes of a body: the name in record 0 and the members behind
// the attribute uses, with the uses that lead to no member kind passed over.
#include "vuq_access/element_access/body_model/ax_GetBdyGrpData.h"

#include "vuq_access/element_access/body_model/ax_GetFaceTFaceNum.h"
#include "vuq_access/element_access/body_model/ax_gttfdt.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmObjectHeader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Adds to the cube fixture a helper that builds named attributes of a chosen type, so that groups
// and non-groups are made in the same way.
class BodyGroupTest : public axtest::BrepCubeFixture {
protected:
    // Without members the attribute is created on the body and has no uses to walk; otherwise it
    // is created with the given elements attached.
    AX_ELEMENT* Group(int iType, std::vector<AX_ELEMENT*> vpzMember, const std::string& strName)
    {
        AX_ELEMENT* pzAttr = nullptr;
        if (vpzMember.empty())
            EXPECT_EQ(0, ax_CreateAttribute(0, iType, m_pzBody, &pzAttr));
        else
            EXPECT_EQ(0, ax_CreateAttributeWithRelElm(iType, int(vpzMember.size()), vpzMember.data(), &pzAttr));
        // The name is written straight into the underlying attribute object, reached through its
        // object header.
        mox::KxmAttribute* pzKxm = static_cast<mox::KxmAttribute*>(
            reinterpret_cast<mox::KxmObjectHeader*>(pzAttr)->GetObject());
        // The data needs one entry before index 0 can be set.
        pzKxm->ReserveQox2Data(1);
        pzKxm->ResizeQox2Data(1);
        pzKxm->SetQox2DataAt(0, KxuString(strName.c_str(), KxuString::GetCurrentCharSetMode()));
        return pzAttr;
    }
};

// Covers both sides of the length limit and a wrong type.
TEST_F(BodyGroupTest, NamesUpToSeventyNineCharacters)
{
    struct Case {
        const char* acName;
        int iType;
        size_t nLength;
        int iRc;
    };
    // The expected code of a long name is its length less 79, so 80 gives 1 and 85 gives 6. The 3
    // in the last case is the code for a wrong type.
    const Case aCase[] = {{"short", 3, 5, 0}, {"79", 3, 79, 0}, {"80", 3, 80, 1}, {"85", 3, 85, 6},
                          {"not a group", 2, 5, 3}};
    // Declared outside the loop so that the messages of all cases can still be looked up after it.
    QrvErrorLogScope log;
    for (const Case& c : aCase) {
        AX_ELEMENT* pzGroup = Group(c.iType, {m_zCube.vFace[0]}, std::string(c.nLength, 'g'));
        // Exactly large enough for 79 characters and the terminator. The preset text shows that a
        // refused name leaves the buffer alone.
        char acName[80];
        std::strcpy(acName, "kept");
        EXPECT_EQ(c.iRc, ax_GetBodyGroupName(pzGroup, acName)) << c.acName;
        EXPECT_STREQ(c.iRc == 0 ? std::string(c.nLength, 'g').c_str() : "kept", acName) << c.acName;
    }
    EXPECT_TRUE(log.Has("ax_GetBodyGroupName", "Bytes_owerwrite"));
    EXPECT_TRUE(log.Has("ax_GetBodyGroupName", "This is not Group Element"));
    char acName[80];
    // Same code as for the name of 80 characters, though here it stands for the null pointer.
    EXPECT_EQ(1, ax_GetBodyGroupName(nullptr, acName));
}

TEST_F(BodyGroupTest, MembersOfTheGroupInUseOrder)
{
    // A shell is attached as its volume.
    AX_ELEMENT* pzGroup = Group(3, {m_zCube.vFace[2], m_zCube.vShell[0], m_zCube.vEdge[3]}, "parts");
    char acName[80] = "";
    int n = -1;
    char* acType = nullptr;
    AX_ELEMENT** apzMember = nullptr;
    ASSERT_EQ(0, ax_GetBodyGroupData(pzGroup, acName, &n, &acType, &apzMember));
    EXPECT_STREQ("parts", acName);
    ASSERT_EQ(3, n);
    // Types and members run in parallel: the shell passed second is expected as a volume at index
    // 1 of both arrays.
    EXPECT_EQ((std::vector<char>{AX_TYPE_FACE, AX_TYPE_VOLUME, AX_TYPE_EDGE}), std::vector<char>(acType, acType + n));
    EXPECT_EQ(m_zCube.vFace[2], apzMember[0]);
    EXPECT_EQ(m_zCube.vVolume[0], apzMember[1]);
    EXPECT_EQ(m_zCube.vEdge[3], apzMember[2]);
    // The two arrays are separate allocations. ax_free takes the address of a void pointer, hence
    // the detour through pv.
    void* pv = acType;
    ax_free(&pv);
    pv = apzMember;
    ax_free(&pv);
    ASSERT_EQ(0, ax_GetBodyGroupData(pzGroup, nullptr, &n, nullptr, nullptr)) << "the count alone";
    EXPECT_EQ(3, n);
    QrvErrorLogScope log;
    AX_ELEMENT* pzNotGroup = Group(2, {m_zCube.vFace[0]}, "x");
    // The name getter's own code for a wrong type is 3, but the member getter reports any name
    // failure as 1.
    EXPECT_EQ(1, ax_GetBodyGroupData(pzNotGroup, acName, &n, nullptr, nullptr));

    AX_ELEMENT* pzEmpty = Group(3, {}, "none");
    // Non-null start values prove that an empty group sets both outputs to null and does not
    // merely leave them alone.
    acType = reinterpret_cast<char*>(0x1);
    apzMember = reinterpret_cast<AX_ELEMENT**>(0x1);
    ASSERT_EQ(0, ax_GetBodyGroupData(pzEmpty, nullptr, &n, &acType, &apzMember));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, acType);
    EXPECT_EQ(nullptr, apzMember);
}

// Checks the step from a face to its face use, and from there back to the shell.
TEST_F(BodyGroupTest, FaceUsesOfAFace)
{
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    EXPECT_EQ(1, ax_GetFaceTFaceNum(pzFace));
    QrvErrorLogScope log;
    // The function returns a count, so a null face yields 0 and not an error code.
    EXPECT_EQ(0, ax_GetFaceTFaceNum(nullptr));
    AX_ELEMENT* pzTFace = m_zCube.vTFace[0];
    AX_ELEMENT* pzOutFace = nullptr;
    AX_ELEMENT* pzShell = nullptr;
    int iDirection = 0;
    ASSERT_EQ(0, ax_gttfdt(pzTFace, &pzOutFace, &iDirection, &pzShell));
    EXPECT_NE(nullptr, pzOutFace);
    EXPECT_EQ(m_zCube.vShell[0], pzShell);
    // Only a direction other than zero is required; the test does not fix its sign.
    EXPECT_NE(0, iDirection);
    // The face output is mandatory, and leaving it out is refused with 1.
    EXPECT_EQ(1, ax_gttfdt(pzTFace, nullptr, &iDirection, &pzShell));
}

} // namespace
