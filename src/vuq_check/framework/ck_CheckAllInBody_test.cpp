#include "vuq_check/framework/ck_CheckAllInBody.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CheckAllInBodyTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ck_InitControlData2(1));
        m_iSavedLevel = ax_GetCheckedModifyNum();
        ax_SetCheckedModifyNum(-1);
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        axtest::BrepBodyBuilder zBuilder(reinterpret_cast<_AX_BODY*>(m_pzBody));
        axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    }
    void TearDown() override
    {
        ax_SetCheckedModifyNum(m_iSavedLevel);
        ch_SetFlagCheckWithExtendedSurfToIncludeUv(0);
        ck_InitControlData2(1);
        BrepBodyFixture::TearDown();
    }
    void ClearRuns()
    {
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        ASSERT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, &nAttr, &apzAttr));
        for (int i = 0; i < nAttr; ++i)
            EXPECT_EQ(0, ax_delatr(&apzAttr[i]));
        void* pv = apzAttr;
        ax_free(&pv);
    }
    int RunCount() const
    {
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, &nAttr, &apzAttr));
        void* pv = apzAttr;
        ax_free(&pv);
        return nAttr;
    }

    QrvErrorLogScope m_zLog;
    AX_ELEMENT* m_pzBody = nullptr;
    int m_iSavedLevel = -1;
};

// The enabled categories run by their items; one without an item keeps the
// run from passing for clean.
TEST_F(CheckAllInBodyTest, EnabledCategoriesRunAndMissingItemsAreReported)
{
    struct Case {
        const char* acName;
        std::vector<int32_t> vOn, vSkip;
        int iExtendToUv;
        int iResult;
        int nRun;
    };
    const Case azCase[] = {
        {"nothing switched on", {}, {}, 0, 0, 0},
        {"the free-edge run check", {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY}, {}, 0, 0, 1},
        {"skipped", {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY}, {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY}, 0, 0, 0},
        {"the reserved ids run nothing", {AX_CHECK_RESERVED_124, AX_CHECK_RESERVED_125}, {}, 0, 0, 0},
        {"an item not built", {AX_CHECK_CURVE_SHORT, AX_CHECK_EDGES_FREE_CONNECTED_ARRAY}, {}, 0, 90, 1},
        {"the items built run by their slots",
         {AX_CHECK_LOOP_GAP, AX_CHECK_EDGES_ACUTE_CONNECTION, AX_CHECK_CURVE_SELF_INT,
          AX_CHECK_EDGES_FREE_CONNECTED_ARRAY},
         {}, 0, 0, 1},
        // Pass 0 runs, then the extension is refused before pass 1.
        {"surfaces to be extended", {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY}, {}, 1, 30, 0},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ck_InitControlData2(1));
        ClearRuns();
        for (int32_t iId : c.vOn)
            ASSERT_EQ(0, ck_SetCheckSwitch(iId, 1));
        for (int32_t iId : c.vSkip)
            ASSERT_EQ(0, ck_SetCheckSkipSwitch(iId, 1));
        ASSERT_EQ(0, ch_SetFlagCheckWithExtendedSurfToIncludeUv(static_cast<unsigned int>(c.iExtendToUv)));
        EXPECT_EQ(c.iResult, ck_CheckAllInBody(m_pzBody));
        EXPECT_EQ(c.nRun, RunCount());
    }
}

// Surface geometry first, the checks over several shells or volumes last.
TEST_F(CheckAllInBodyTest, PassesFollowTheKindOfCheck)
{
    struct Case {
        int32_t iId;
        int iPass;
    };
    for (const Case& c : {Case{113, 0}, Case{215, 0}, Case{100, 1}, Case{102, 1}, Case{206, 1}, Case{220, 1},
                          Case{150, 2}, Case{214, 2}}) {
        int iPass = -1;
        EXPECT_EQ(0, st_CheckTypeOfPDQItems(c.iId, &iPass));
        EXPECT_EQ(c.iPass, iPass) << c.iId;
    }
}

} // namespace
