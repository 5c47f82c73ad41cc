// The auto-stitch switch accessors, the type code writer, the stored id
// table entry and the texts of refused names.
#include "vuq_access/element_access/body_model/ax_SetElementType.h"
#include "vuq_access/element_access/geometry_topology/ax_AccessTestSupport.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/element_access/body_model/ax_InitializeAutoSwitchEnv.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_StoreElementIndexByIDTable.h"

#include "mox_model/brep/KxmBrepEdge.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kevtest::HandleOf;

TEST(AutoStitchSwitchTest, IndicesAreCheckedAsUnsigned)
{
    _AX_MODEL zModel{};
    ax_InitializeAutoSwitchEnv(&zModel);
    std::vector<int> vPre, vPost;
    for (int i = 0; i < 6; ++i) {
        int v = -1;
        ASSERT_EQ(0, ax_GetModelPreProcessForAutoStitch(&zModel, i, &v));
        vPre.push_back(v);
    }
    for (int i = 0; i < 10; ++i) {
        int v = -1;
        ASSERT_EQ(0, ax_GetModelPostProcessForAutoStitch(&zModel, i, &v));
        vPost.push_back(v);
    }
    EXPECT_EQ((std::vector<int>{1, 0, 1, 0, 0, 1}), vPre);
    EXPECT_EQ((std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 1}), vPost);

    ASSERT_EQ(0, ax_SetModelPreProcessForAutoStitch(&zModel, 3, 4));
    ASSERT_EQ(0, ax_SetModelPostProcessForAutoStitch(&zModel, 9, 0));
    int v = 0;
    ASSERT_EQ(0, ax_GetModelPreProcessForAutoStitch(&zModel, 3, &v));
    EXPECT_EQ(4, v);
    ASSERT_EQ(0, ax_GetModelPostProcessForAutoStitch(&zModel, 9, &v));
    EXPECT_EQ(0, v);

    QrvErrorLogScope zLog;
    const struct {
        const char* acName;
        int iResult;
        int (*pf)(_AX_MODEL*, int);
        int iIndex;
    } aCase[] = {
        {"get pre 6", 2, [](_AX_MODEL* m, int i) { int x; return ax_GetModelPreProcessForAutoStitch(m, i, &x); }, 6},
        {"get pre -1", 2, [](_AX_MODEL* m, int i) { int x; return ax_GetModelPreProcessForAutoStitch(m, i, &x); }, -1},
        {"get post 10", 2, [](_AX_MODEL* m, int i) { int x; return ax_GetModelPostProcessForAutoStitch(m, i, &x); },
         10},
        {"get null output", 1, [](_AX_MODEL* m, int i) { return ax_GetModelPreProcessForAutoStitch(m, i, nullptr); },
         0},
        {"set pre 6", 1, [](_AX_MODEL* m, int i) { return ax_SetModelPreProcessForAutoStitch(m, i, 1); }, 6},
        {"set pre -1", 1, [](_AX_MODEL* m, int i) { return ax_SetModelPreProcessForAutoStitch(m, i, 1); }, -1},
        {"set post 10", 1, [](_AX_MODEL* m, int i) { return ax_SetModelPostProcessForAutoStitch(m, i, 1); }, 10},
    };
    const _AX_MODEL zBefore = zModel;
    for (const auto& c : aCase)
        EXPECT_EQ(c.iResult, c.pf(&zModel, c.iIndex)) << c.acName;
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_SetModelPostProcessForAutoStitch", "Index is out of range"));
    EXPECT_EQ(0, std::memcmp(zBefore.aiPostProcessForAutoStitch, zModel.aiPostProcessForAutoStitch,
                             sizeof(zModel.aiPostProcessForAutoStitch)));
    EXPECT_EQ(0, std::memcmp(zBefore.aiPreProcessForAutoStitch, zModel.aiPreProcessForAutoStitch,
                             sizeof(zModel.aiPreProcessForAutoStitch)));
}

TEST(ElementTypeWriterTest, StoresTheLowByte)
{
    _AX_HISTORY zRecord{};
    ASSERT_EQ(0, ax_SetElementType(&zRecord, 270));
    EXPECT_EQ(14, zRecord.m_eTypeSelf);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_SetElementType(nullptr, 1));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_SetElementType", "Illegal input(elmp)"));
}

class StoredIdTableTest : public axtest::AccessFixture {};

TEST_F(StoredIdTableTest, EntersTheElementInTheStoredTableOfItsType)
{
    _AX_BODY* pzBody = MakeBodyWithTables();
    const mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = Make<mox::KxmBrepEdge>();
    AX_ELEMENT* pzHandle = HandleOf(pzEdge.Get());
    ASSERT_EQ(0, ax_StoreElementIndexByIDTable(pzBody, 41, pzHandle));
    AX_ELEMENT* pzFound = nullptr;
    ASSERT_EQ(0, ax_CheckIndexTable2(&pzBody->azIndexStored[AX_BODY_INDEX_EDGE], 41, &pzFound));
    EXPECT_EQ(pzHandle, pzFound);
    EXPECT_EQ(-1, ax_CheckIndexTable2(&pzBody->azIndex[AX_BODY_INDEX_EDGE], 41, &pzFound))
        << "the live table is not touched";

    QrvErrorLogScope zLog;
    _AX_BODY* pzBare = MakeBody();
    EXPECT_EQ(3, ax_StoreElementIndexByIDTable(pzBare, 41, pzHandle)) << "no stored table";
    EXPECT_EQ(1, ax_StoreElementIndexByIDTable(pzBody, 41, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_StoreElementIndexByIDTable", "ax_GetElementType"));
    _AX_HISTORY zHistory{};
    zHistory.m_eTypeSelf = AX_TYPE_HISTORY;
    EXPECT_EQ(2, ax_StoreElementIndexByIDTable(&zHistory, 41, pzHandle)) << "an owner that is no body";
    EXPECT_EQ(2, ax_StoreElementIndexByIDTable(pzBody, 41, &zHistory)) << "a type without stored table";
}

class ModelNameTextTest : public axtest::AccessFixture {};

TEST_F(ModelNameTextTest, TemporaryDirectoryLengthsAndNullTexts)
{
    const std::string str259(259, 't');
    ASSERT_EQ(0, ax_SetTempDirectory(str259.c_str()));
    char acBuffer[AX_FILE_NAME_SIZE];
    ASSERT_EQ(0, ax_GetTempDirectory(acBuffer));
    EXPECT_EQ(str259, acBuffer);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_SetTempDirectory(std::string(260, 'u').c_str()));
    ASSERT_EQ(0, ax_GetTempDirectory(acBuffer));
    EXPECT_EQ(str259, acBuffer);
    EXPECT_EQ(99, ax_SetParamFileName(nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_SetParamFileName", "acFileName != 0"));
    EXPECT_EQ(99, ax_SetTempDirectory(nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_SetTempDirectory", "acName != 0"));
}

} // namespace
