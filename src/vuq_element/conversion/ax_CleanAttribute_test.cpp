// What a legacy file must not carry goes before the write; what the file
// version and the switches allow stays. Also the removals by type.
#include "vuq_element/conversion/ax_CleanAttribute.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/conversion/ax_RemoveAttributeAll.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/environment/ax_switch_test_support.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CleanAttributeTest : public attrtest::AttributeModelFixture {
protected:
    // Collects the types in list order, so a comparison with the expected vector checks order as
    // well as membership. An element whose type cannot be read shows up as -1 and does not end the
    // test.
    std::vector<int> TypesIn(AX_ELEMENT* pzOwner, int iList)
    {
        std::vector<int> v;
        for (AX_ELEMENT* pz : axtest::BrepListOf(pzOwner, iList)) {
            int iType = -1;
            EXPECT_EQ(0, ax_GetAttrType(pz, &iType));
            v.push_back(iType);
        }
        return v;
    }
    QrvSwitchScope m_zSwitches;
    QrvErrorLogScope m_zErrors;
};

TEST_F(CleanAttributeTest, TheFileVersionAndTheSwitchesDecideWhatStays)
{
    // A note, a model option of each range, a check result, a working mark.
    const std::vector<int> viType = {6, 510, 30010, 150, 1000050};
    struct Case {
        const char* acName;
        int iWriteOldFile;
        int iWriteCheckResult;
        std::vector<int> viKept;
    };
    // The numbers are types: 1000050 goes in all four cases, 150 stays only with iWriteCheckResult
    // 1, and 510 and 30010 go for old file values 1 and 2 but stay for 0 and 3. Type 6 stays
    // throughout.
    const Case aCase[] = {
        {"current file", 0, 0, {6, 510, 30010}},
        {"old file 1", 1, 0, {6}},
        {"old file 2 with check results", 2, 1, {6, 150}},
        {"file 3 with check results", 3, 1, {6, 510, 30010, 150}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ax_SetSwitch(AX_SW_WRITE_OLD_FILE, c.iWriteOldFile);
        ax_SetSwitch(AX_SW_WRITE_CHECK_RESULT, c.iWriteCheckResult);
        // The body is new for each case, while the model is the same object throughout.
        _AX_BODY* pzBody = NewBody();
        int iId = 1;
        for (int iType : viType) {
            AX_ELEMENT* pz = nullptr;
            ASSERT_EQ(0, ax_CreateAttribute(iId++, iType, m_pzModel, &pz));
            ASSERT_EQ(0, ax_CreateAttribute(iId++, iType, pzBody, &pz));
        }
        ASSERT_EQ(0, ax_CleanAttributeInModel());
        EXPECT_EQ(c.viKept, TypesIn(m_pzModel, AX_LIST_MODEL_ATTRIBUTE));
        ASSERT_EQ(0, ax_CleanAttributeInBody(pzBody));
        EXPECT_EQ(c.viKept, TypesIn(pzBody, AX_LIST_BODY_ATTRIBUTE));
        // The model is shared by the cases, so what survived the cleaning is deleted here.
        // Otherwise it would appear in front of the next case's list and break that comparison.
        for (AX_ELEMENT* pz : axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_ATTRIBUTE)) {
            AX_ELEMENT* pzAttr = pz;
            ASSERT_EQ(0, ax_delatr(&pzAttr));
        }
    }
}

TEST_F(CleanAttributeTest, OnlyBodiesModelsAndAssembliesHoldAttributeLists)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    // A face is neither an assembly nor a body. The two entry points refuse it with different
    // codes, 2 and 1, and the cast is needed only to get a face past the body parameter type.
    EXPECT_EQ(2, ax_CleanAttributeInAssembly(zCube.vFace[0]));
    EXPECT_EQ(1, ax_CleanAttributeInBody(reinterpret_cast<_AX_BODY*>(zCube.vFace[0])));
}

TEST_F(CleanAttributeTest, RemovalsByTypeTakeOnlyThatType)
{
    _AX_BODY* pzBody = NewBody();
    AX_ELEMENT* pz = nullptr;
    int iId = 1;
    // Of these five, 1000003 (twice) and 1000004 count as gap types. Removing them must leave 6
    // and 51 in their original order.
    for (int iType : {1000003, 6, 1000004, 1000003, 51})
        ASSERT_EQ(0, ax_CreateAttribute(iId++, iType, pzBody, &pz));
    ASSERT_EQ(0, ax_CreateAttribute(iId++, 51, m_pzModel, &pz));
    ASSERT_EQ(0, ax_CreateAttribute(iId++, 6, m_pzModel, &pz));

    ASSERT_EQ(0, ax_RemoveGapAttributeInBody(pzBody));
    EXPECT_EQ((std::vector<int>{6, 51}), TypesIn(pzBody, AX_LIST_BODY_ATTRIBUTE));
    // No owner is passed: the call takes type 51 from the body as well as from the model, which is
    // why both lists are compared afterwards.
    ASSERT_EQ(0, ax_RemoveModelAttributeAll(51));
    EXPECT_EQ((std::vector<int>{6}), TypesIn(pzBody, AX_LIST_BODY_ATTRIBUTE));
    EXPECT_EQ((std::vector<int>{6}), TypesIn(m_pzModel, AX_LIST_MODEL_ATTRIBUTE));
}

} // namespace
