// The comparison attributes of the current model, correspondence groups,
// continuity results and the source or target side of components and
// results.
#include "vuq_file/log/comparison/ax_GetRkdElemCorreAttrData.h"

#include "vuq_file/log/comparison/RkdModelTestSupport.h"
#include "vuq_file/log/comparison/ax_GetRkdAllAttribute.h"
#include "vuq_file/log/comparison/ax_SetRkdElemCorreFunc.h"
#include "vuq_file/log/comparison/st_GetComponentSourceOrTarget.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using mox::KxmSmartPtr;

class RkdCorrespondenceTest : public rkdtest::RkdModelFixture {
protected:
    struct Read {
        int iRc = 0;
        int bIsGroup = -5;
        int iId1 = -5, iId2 = -5, iGroupType = -5, iCorreId = -5, nElement = -5;
        std::vector<mox::KxmElement*> apzElement;
    };
    static Read ReadGroup(AX_ELEMENT* pzAttr, int iAttrType = AX_COMP_ELEM_GROUP)
    {
        Read z;
        mox::KxmElement** apz = nullptr;
        z.iRc = ax_GetRkdElemCorreAttrData(pzAttr, iAttrType, &z.bIsGroup, &z.iId1, &z.iId2, &z.iGroupType,
                                           &z.iCorreId, &z.nElement, &apz);
        if (apz != nullptr) {
            z.apzElement.assign(apz, apz + z.nElement);
            ax_free(reinterpret_cast<void**>(&apz));
        }
        return z;
    }
    QrvErrorLogScope m_zErrors;
};

TEST_F(RkdCorrespondenceTest, AnotherAttributeTypeIsNoGroupAndKeepsTheResetOutputs)
{
    KxmSmartPtr<mox::KxmAttribute> pzCont = NewAttribute(SourceRep(), AX_COMP_CONT_DIFF_ATTR);
    const Read z = ReadGroup(HandleOf(pzCont));
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(0, z.bIsGroup);
    EXPECT_EQ(-1, z.iId1);
    EXPECT_EQ(-1, z.iId2);
    EXPECT_EQ(-1, z.iGroupType);
    EXPECT_EQ(-1, z.iCorreId);
    EXPECT_EQ(0, z.nElement);
    EXPECT_TRUE(z.apzElement.empty());
}

TEST_F(RkdCorrespondenceTest, ABodyGroupOwnedByACompRepHasThatCompRepAsItsMember)
{
    const Read z = ReadGroup(HandleOf(NewGroup(SourceRep(), 301, 7)));
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.bIsGroup);
    EXPECT_EQ(301, z.iGroupType);
    EXPECT_EQ(7, z.iCorreId);
    EXPECT_EQ(-1, z.iId1);
    EXPECT_EQ(-1, z.iId2);
    ASSERT_EQ(1, z.nElement);
    EXPECT_EQ(static_cast<mox::KxmElement*>(SourceRep().Get()), z.apzElement[0]);
}

TEST_F(RkdCorrespondenceTest, BadGroupNamesAreRefused)
{
    struct Case {
        const char* acName;
        int iExpected;
        int iGroupType;
        int iCorreId;
    };
    const Case azCase[] = {
        {"0 5", -100, 0, 5},
        {"301 0", -100, 301, 0},
        {"12", -40, -1, -1},
        {"group", -40, -1, -1},
    };
    for (const Case& zCase : azCase) {
        KxmSmartPtr<mox::KxmAttribute> pzGroup = NewAttribute(SourceRep(), AX_COMP_ELEM_GROUP, zCase.acName);
        const Read z = ReadGroup(HandleOf(pzGroup));
        EXPECT_EQ(zCase.iExpected, z.iRc) << zCase.acName;
        EXPECT_EQ(zCase.iGroupType, z.iGroupType) << zCase.acName;
        EXPECT_EQ(zCase.iCorreId, z.iCorreId) << zCase.acName;
    }
}

TEST_F(RkdCorrespondenceTest, AWrongAttributeTypeArgumentIsRefused)
{
    const Read z = ReadGroup(HandleOf(NewGroup(SourceRep(), 301, 1)), AX_COMP_CONT_DIFF_ATTR);
    EXPECT_EQ(99, z.iRc);
}

TEST_F(RkdCorrespondenceTest, AllAttributesHoldEachComparisonAttributeOnce)
{
    KxmSmartPtr<mox::KxmAttribute> pzSource = NewGroup(SourceRep(), 302, 1);
    KxmSmartPtr<mox::KxmAttribute> pzTarget = NewGroup(TargetRep(), 303, 1);
    std::vector<AX_ELEMENT*> apz;
    ASSERT_EQ(0, ax_GetRkdAllAttribute(apz));
    EXPECT_EQ(1, std::count(apz.begin(), apz.end(), HandleOf(pzSource)));
    EXPECT_EQ(1, std::count(apz.begin(), apz.end(), HandleOf(pzTarget)));
    EXPECT_TRUE(std::is_sorted(apz.begin(), apz.end()));
    EXPECT_EQ(apz.end(), std::adjacent_find(apz.begin(), apz.end()));
}

TEST_F(RkdCorrespondenceTest, AComponentIsOnTheSideItsStructureAttributeNames)
{
    KxmSmartPtr<mox::KxmComponent> pzSource = SourceRep()->GetOwnerComponent();
    KxmSmartPtr<mox::KxmComponent> pzTarget = TargetRep()->GetOwnerComponent();
    KxmSmartPtr<mox::KxmAttribute> pzS = NewAttribute(SourceRep(), AX_COMP_ASM_STRUCT_ATTR);
    pzS->InsertElementProperty("KRK_MAIN_ELEM", KxmSmartPtr<mox::KxmElement>(pzSource));
    pzS->SetTextProperty("KRK_DIFF_MODEL_ID", "Source");
    KxmSmartPtr<mox::KxmAttribute> pzT = NewAttribute(TargetRep(), AX_COMP_ASM_STRUCT_ATTR);
    pzT->InsertElementProperty("KRK_MAIN_ELEM", KxmSmartPtr<mox::KxmElement>(pzTarget));
    pzT->SetTextProperty("KRK_DIFF_MODEL_ID", "Target");
    int bIsSource = -1;
    EXPECT_EQ(0, st_GetComponentSourceOrTarget(pzSource, &bIsSource));
    EXPECT_EQ(1, bIsSource);
    EXPECT_EQ(0, st_GetComponentSourceOrTarget(pzTarget, &bIsSource));
    EXPECT_EQ(0, bIsSource);

    // A second description of the source component makes its side unknown.
    KxmSmartPtr<mox::KxmAttribute> pzTwice = NewAttribute(TargetRep(), AX_COMP_ASM_STRUCT_ATTR);
    pzTwice->InsertElementProperty("KRK_MAIN_ELEM", KxmSmartPtr<mox::KxmElement>(pzSource));
    pzTwice->SetTextProperty("KRK_DIFF_MODEL_ID", "Target");
    EXPECT_EQ(99, st_GetComponentSourceOrTarget(pzSource, &bIsSource));
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "more than 2 information found"));
}

TEST_F(RkdCorrespondenceTest, AResultIsOnTheSideOfItsCompRep)
{
    RkdElemSet setSource = {KxmSmartPtr<mox::KxmElement>(SourceRep())};
    RkdElemSet setTarget = {KxmSmartPtr<mox::KxmElement>(TargetRep())};
    int bIsSource = -1;
    EXPECT_EQ(0, st_GetRkdAttrSourceOrTarget(NewAttribute(TargetRep(), AX_COMP_BREP_ATTR_RESULT), setSource,
                                             setTarget, &bIsSource));
    EXPECT_EQ(0, bIsSource);
    EXPECT_EQ(99, st_GetRkdAttrSourceOrTarget(NewAttribute(TargetRep(), AX_COMP_BREP_ATTR_RESULT), setSource,
                                              RkdElemSet(), &bIsSource));
}

TEST_F(RkdCorrespondenceTest, ContinuityResultsGiveTheirEdgesAndNumbers)
{
    KxmSmartPtr<mox::KxmAttribute> pzCont = NewAttribute(SourceRep(), AX_COMP_CONT_DIFF_ATTR);
    pzCont->InsertElementProperty("RKX_CONT_DIFF_EDGE0", ElementOf(m_zSource.vEdge[0]));
    pzCont->InsertElementProperty("RKX_CONT_DIFF_EDGE1", ElementOf(m_zTarget.vEdge[1]));
    const char* aacData[3] = {"2", "   1.0000000000000000E+00   2.0000000000000000E+00",
                              "   3.5000000000000000E+00  -4.2500000000000000E+00"};
    ASSERT_EQ(0, ax_addatr(HandleOf(pzCont), 3, aacData));
    bool bCont = false;
    AX_ELEMENT* pzEdge0 = nullptr;
    AX_ELEMENT* pzEdge1 = nullptr;
    int iType = 0;
    double ad[4] = {0, 0, 0, 0};
    ASSERT_EQ(0, st_GetFaceContinuityAttrData(HandleOf(pzCont), &bCont, &pzEdge0, &pzEdge1, &iType, &ad[0], &ad[1],
                                              &ad[2], &ad[3]));
    EXPECT_TRUE(bCont);
    EXPECT_EQ(m_zSource.vEdge[0], pzEdge0);
    EXPECT_EQ(m_zTarget.vEdge[1], pzEdge1);
    EXPECT_EQ(2, iType);
    EXPECT_EQ(1.0, ad[0]);
    EXPECT_EQ(2.0, ad[1]);
    EXPECT_EQ(3.5, ad[2]);
    EXPECT_EQ(-4.25, ad[3]);

    ASSERT_EQ(0, st_GetFaceContinuityAttrData(HandleOf(NewGroup(SourceRep(), 301, 1)), &bCont, &pzEdge0, nullptr,
                                              nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(bCont);
    EXPECT_EQ(nullptr, pzEdge0);
}

TEST(RkdElemCorreFunc, TheSlotGivesBackThePreviousFunction)
{
    auto pfn = [](int, AX_ELEMENT**, AX_ELEMENT**) { return 0; };
    EXPECT_EQ(nullptr, ax_GetRkdElemCorreFunc());
    EXPECT_EQ(nullptr, ax_SetRkdElemCorreFunc(pfn));
    EXPECT_EQ(static_cast<AX_RKD_ELEM_CORRE_FUNC>(pfn), ax_GetRkdElemCorreFunc());
    EXPECT_EQ(static_cast<AX_RKD_ELEM_CORRE_FUNC>(pfn), ax_SetRkdElemCorreFunc(nullptr));
    EXPECT_EQ(nullptr, ax_GetRkdElemCorreFunc());
}

} // namespace
