// The annotation and kinematics reads that the processing log makes: the
// not-supported kind and its description, the warning lock, joint and
// mechanism names and joint types.
#include "vuq_element/annotation/q3_IsAnnNotSupported.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/annotation/q3_GetKinematicsJointName.h"
#include "vuq_element/annotation/q3_GetKinematicsJointType.h"
#include "vuq_element/annotation/q3_GetKinematicsMechanismName.h"
#include "vuq_element/annotation/q3_GetNotSupportedDescription.h"
#include "vuq_element/annotation/q3_LockAnnotationWarning.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Creates attributes on the fixture's body and touches their stored properties directly, so that
// the q3_ functions are checked against the keys themselves and not only against each other.
class AnnotationReadTest : public axtest::BrepCubeFixture {
protected:
    // The id is raised before use, so the first attribute of a test gets 301. A failed creation is
    // recorded but does not stop the test here.
    AX_ELEMENT* NewAttribute(int iType)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(++m_iId, iType, m_pzBody, &pz));
        return pz;
    }
    // Writes the kind straight into the property, so any number can be tried.
    AX_ELEMENT* NewAnnotation(int iKind)
    {
        AX_ELEMENT* pz = NewAttribute(30001);
        vuq::KelElementCast::GetQox3Attribute(pz)->SetIntegerProperty("$ann/typeof", iKind);
        return pz;
    }
    // The return value tells whether the key exists at all, which a count of 0 could not; the
    // count comes back through piCount.
    static bool HasLock(AX_ELEMENT* pz, int32_t* piCount)
    {
        return vuq::KelElementCast::GetQox3Attribute(pz)->GetIntegerProperty("$ann/warning-lock", piCount);
    }
    // Consumes a text returned by a getter: copies it, then frees the block. A null pointer reads
    // as "", so a test that must tell the two apart checks the pointer or the found flag first.
    static std::string Take(char* pc)
    {
        std::string str = pc != nullptr ? pc : "";
        // ax_free takes the address of a void pointer, hence the local copy. The caller's own
        // pointer keeps its old value and must not be read again.
        void* pv = pc;
        ax_free(&pv);
        return str;
    }
    int m_iId = 300;
    QrvErrorLogScope m_zErrors;
};

TEST_F(AnnotationReadTest, OnlyKind199IsNotSupported)
{
    int bYes = -1;
    EXPECT_EQ(0, q3_IsAnnNotSupported(NewAnnotation(199), &bYes));
    EXPECT_EQ(1, bYes);
    EXPECT_EQ(0, q3_IsAnnNotSupported(NewAnnotation(100), &bYes));
    EXPECT_EQ(0, bYes);
    // An attribute without "$ann/typeof" is answered with 0 and no error.
    EXPECT_EQ(0, q3_IsAnnNotSupported(NewAttribute(30001), &bYes));
    EXPECT_EQ(0, bYes);
    // A bare nullptr fits both pointer overloads equally well; the std::nullptr_t overload keeps
    // this call from being ambiguous.
    EXPECT_EQ(99, q3_IsAnnNotSupported(nullptr, &bYes));
}

TEST_F(AnnotationReadTest, TheDescriptionReadsBackWithItsLength)
{
    AX_ELEMENT* pz = NewAnnotation(199);
    char* pc = nullptr;
    int n = -1;
    int bOk = -1;
    // Nothing has been written yet: the call succeeds, reports not found and leaves the pointer
    // null.
    ASSERT_EQ(0, q3_GetNotSupportedDescription(pz, &pc, &n, &bOk));
    EXPECT_EQ(0, bOk);
    EXPECT_EQ(nullptr, pc);
    // A stored empty text differs from no text: found is 1 with length 0, where the read above
    // gave found 0.
    ASSERT_EQ(0, q3_SetNotSupportedDescription(pz, ""));
    ASSERT_EQ(0, q3_GetNotSupportedDescription(pz, &pc, &n, &bOk));
    EXPECT_EQ(1, bOk);
    EXPECT_EQ(0, n);
    EXPECT_EQ("", Take(pc));
    ASSERT_EQ(0, q3_SetNotSupportedDescription(pz, "weld symbol"));
    ASSERT_EQ(0, q3_GetNotSupportedDescription(pz, &pc, &n, &bOk));
    // 4 letters, a space and 6 letters; the terminator is not counted.
    EXPECT_EQ(11, n);
    EXPECT_EQ("weld symbol", Take(pc));
    EXPECT_EQ(99, q3_SetNotSupportedDescription(pz, nullptr));
}

TEST_F(AnnotationReadTest, LocksNestAndAnUnlockWithoutLockDoesNothing)
{
    AX_ELEMENT* pz = NewAnnotation(100);
    int32_t i = 0;
    // The unlock must not create the key either, or a later lock would start from a wrong count.
    EXPECT_EQ(0, q3_UnlockAnnotationWarning(pz));
    EXPECT_FALSE(HasLock(pz, &i));
    EXPECT_EQ(0, q3_LockAnnotationWarning(pz));
    EXPECT_EQ(0, q3_LockAnnotationWarning(pz));
    ASSERT_TRUE(HasLock(pz, &i));
    // Two locks need two unlocks: the first lowers the count from 2 to 1, the second removes the
    // key instead of storing 0.
    EXPECT_EQ(2, i);
    EXPECT_EQ(0, q3_UnlockAnnotationWarning(pz));
    ASSERT_TRUE(HasLock(pz, &i));
    EXPECT_EQ(1, i);
    EXPECT_EQ(0, q3_UnlockAnnotationWarning(pz));
    EXPECT_FALSE(HasLock(pz, &i));
    // For the lock functions a null handle is a success, unlike the 99 that the description and
    // name functions give.
    EXPECT_EQ(0, q3_LockAnnotationWarning(nullptr));
    EXPECT_EQ(0, q3_UnlockAnnotationWarning(nullptr));
}

TEST_F(AnnotationReadTest, JointAndMechanismNamesAndJointTypes)
{
    _AX_ATTRIBUTE* pzJoint = reinterpret_cast<_AX_ATTRIBUTE*>(NewAttribute(30035));
    _AX_ATTRIBUTE* pzMechanism = reinterpret_cast<_AX_ATTRIBUTE*>(NewAttribute(30034));
    char* pc = nullptr;
    int n = 0;
    int bOk = -1;
    ASSERT_EQ(0, q3_GetKinematicsJointName(pzJoint, &pc, &n, &bOk));
    EXPECT_EQ(0, bOk);
    ASSERT_EQ(0, q3_SetKinematicsJointName(pzJoint, "hinge"));
    ASSERT_EQ(0, q3_SetKinematicsMechanismName(pzMechanism, "arm"));
    ASSERT_EQ(0, q3_GetKinematicsJointName(pzJoint, &pc, &n, &bOk));
    EXPECT_EQ("hinge", Take(pc));
    EXPECT_EQ(5, n);
    ASSERT_EQ(0, q3_GetKinematicsMechanismName(pzMechanism, &pc, &n, &bOk));
    EXPECT_EQ("arm", Take(pc));

    // Seeded with a value that is not written later, so the absent read shows that it leaves the
    // output alone and the second read shows that it really fills it.
    KelKinematicsJointType eType = KEL_KINEMATICS_JOINT_GEAR;
    ASSERT_EQ(0, q3_GetKinematicsJointType(pzJoint, &eType, &bOk));
    EXPECT_EQ(0, bOk);
    EXPECT_EQ(KEL_KINEMATICS_JOINT_GEAR, eType);
    ASSERT_EQ(0, q3_SetKinematicsJointType(pzJoint, KEL_KINEMATICS_JOINT_REVOLUTE));
    ASSERT_EQ(0, q3_GetKinematicsJointType(pzJoint, &eType, &bOk));
    EXPECT_EQ(1, bOk);
    EXPECT_EQ(KEL_KINEMATICS_JOINT_REVOLUTE, eType);
    EXPECT_EQ(99, q3_GetKinematicsJointType(pzJoint, nullptr, &bOk));
    EXPECT_EQ(99, q3_GetKinematicsJointName(nullptr, &pc, &n, &bOk));
}

TEST(KinematicsJointTypeName, EveryTypeHasItsTextAndOthersAreUnknown)
{
    // The code is a plain int so that 0, -3 and 14, just outside or below the named range 1 to 13,
    // can stand in the same table and be cast at the call.
    const struct {
        int iType;
        const char* acText;
    } aCase[] = {{1, "cylindrical_pair"},
                 {2, "fully_constrained_pair"},
                 {3, "planar_pair"},
                 {4, "prismatic_pair"},
                 {5, "revolute_pair"},
                 {6, "spherical_pair"},
                 {7, "universal_pair"},
                 {8, "point_on_planar_curve_pair"},
                 {9, "screw_pair"},
                 {10, "gear_pair"},
                 {11, "linear_flexible_and_pinion_pair"},
                 {12, "sliding_curve_pair"},
                 {13, "rack_and_pinion_pair"},
                 {0, "unknown"},
                 {-3, "unknown"},
                 {14, "unknown"}};
    for (const auto& c : aCase)
        EXPECT_EQ(c.acText, GetKinematicsJointTypeName(static_cast<KelKinematicsJointType>(c.iType))) << c.iType;
}

} // namespace
