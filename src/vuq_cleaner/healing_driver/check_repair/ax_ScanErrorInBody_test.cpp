/*
 * Tests the scan that feeds check findings to a repair, and the cleaning that deletes them. The
 * repair used here records the ids it is given and, when told to, deletes another attribute in the
 * middle of the scan. Tests and repair talk through s_zScanRepair, which SetUp fills afresh
 * together with the check switches, so that each test starts from the same four attributes and an
 * unarmed repair.
 */
#include "vuq_cleaner/healing_driver/check_repair/ax_ScanErrorInBody.h"

#include "vuq_cleaner/healing_driver/check_repair/ax_CleanErrorInBody.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/qox3_interface/ax_ckatid.h"
#include "vuq_list/ax_ElementType.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What the repairs saw and what they are to do to the body.
struct ScanRepairRecord {
    AX_ELEMENT* pzBody = nullptr;
    std::vector<int32_t> vSeen;
    int iDeleteId = 0;        // deleted by the first repair
    int iReuseType = 0;       // the deleted id given to a new attribute of this type
};
// Shared at file level because the repair signature takes nothing but the attribute and has no
// room for user data.
ScanRepairRecord s_zScanRepair;

int st_RecordScanRepair(AX_ELEMENT* pzAttr)
{
    int32_t iId = -1;
    int iType = -1;
    EXPECT_EQ(0, ax_getidx(pzAttr, &iId));
    EXPECT_EQ(0, ax_GetAttrType(pzAttr, &iType));
    s_zScanRepair.vSeen.push_back(iId);
    // The deletion comes before the creation, so the body never holds two attributes with the same
    // id.
    if (s_zScanRepair.iDeleteId != 0) {
        AX_ELEMENT* pzOther = nullptr;
        EXPECT_EQ(0, ax_CheckAttrIdInOwner(s_zScanRepair.iDeleteId, s_zScanRepair.pzBody, &pzOther));
        EXPECT_EQ(0, ax_delatr(&pzOther));
        if (s_zScanRepair.iReuseType != 0) {
            AX_ELEMENT* pzNew = nullptr;
            EXPECT_EQ(0, ax_CreateAttribute(s_zScanRepair.iDeleteId, s_zScanRepair.iReuseType, s_zScanRepair.pzBody, &pzNew));
        }
        // Disarms the deletion, so the next call of the same scan only records and does not look
        // for an attribute that is already gone.
        s_zScanRepair.iDeleteId = 0;
    }
    // A failing repair does not stop the scan.
    return 7;
}

class ScanErrorTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        // Leaves the switch of the edge-surface gap check off, which the "switched off" case
        // relies on; tests that scan have to switch their check on.
        ASSERT_EQ(0, ck_InitControlData2(1));
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        axtest::BrepBodyBuilder zBuilder(reinterpret_cast<_AX_BODY*>(m_pzBody));
        axtest::AddCube(zBuilder);
        // Ids 1, 2, 3 of the edge-surface gap check, 4 of the UV-curve gap.
        for (int i = 1; i <= 4; ++i) {
            AX_ELEMENT* pzAttr = nullptr;
            // The loop counter is the attribute id, which is why the tests can name ids directly.
            ASSERT_EQ(0, ax_CreateAttribute(i, i <= 3 ? AX_CHECK_EDGE_SURFACE_GAP : AX_CHECK_UV_CURVE_GAP, m_pzBody,
                                            &pzAttr));
        }
        s_zScanRepair = ScanRepairRecord();
        s_zScanRepair.pzBody = m_pzBody;
    }
    void TearDown() override
    {
        // Puts the control data back so that a switch turned on by one test does not reach the
        // next.
        ck_InitControlData2(1);
        BrepBodyFixture::TearDown();
    }
    // Collects the ids in list order. The array from the getter is released here, so callers hold
    // plain numbers that stay valid after attributes are deleted.
    std::vector<int32_t> IdsOf(int iType) const
    {
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, iType, &nAttr, &apzAttr));
        std::vector<int32_t> v;
        for (int i = 0; i < nAttr; ++i) {
            int32_t iId = 0;
            EXPECT_EQ(0, ax_getidx(apzAttr[i], &iId));
            v.push_back(iId);
        }
        void* pv = apzAttr;
        ax_free(&pv);
        return v;
    }

    QrvErrorLogScope m_zLog;
    AX_ELEMENT* m_pzBody = nullptr;
};

// Which attributes reach the repair, by the check's switch and id.
TEST_F(ScanErrorTest, TheRepairSeesTheAttributesOfASwitchedOnCheckInListOrder)
{
    struct Case {
        const char* acName;
        int iSwitchedOn; // 0: none
        int iScanned;
        int iResult;
        std::vector<int32_t> vSeen;
    };
    const Case azCase[] = {
        {"switched off", 0, AX_CHECK_EDGE_SURFACE_GAP, 0, {}},
        {"switched on", AX_CHECK_EDGE_SURFACE_GAP, AX_CHECK_EDGE_SURFACE_GAP, 0, {1, 2, 3}},
        {"another type", AX_CHECK_UV_CURVE_GAP, AX_CHECK_UV_CURVE_GAP, 0, {4}},
        {"no attribute of the id", AX_CHECK_EDGE_TERMINAL_GAP, AX_CHECK_EDGE_TERMINAL_GAP, 0, {}},
        {"switch of an id out of range", 0, 99, 1, {}},
    };
    for (const Case& c : azCase) {
        // Initialised again for every row; otherwise a check switched on by one row would still be
        // on in the next.
        ASSERT_EQ(0, ck_InitControlData2(1));
        if (c.iSwitchedOn != 0) {
            ASSERT_EQ(0, ck_SetCheckSwitch(c.iSwitchedOn, 1));
        }
        s_zScanRepair.vSeen.clear();
        // The repair returns 7 each time, yet 0 is expected, because the scan ignores what a
        // repair returns.
        EXPECT_EQ(c.iResult, ax_ScanErrorInBody(m_pzBody, c.iScanned, st_RecordScanRepair)) << c.acName;
        EXPECT_EQ(c.vSeen, s_zScanRepair.vSeen) << c.acName;
    }
    // Scanning changes nothing by itself.
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), IdsOf(AX_CHECK_EDGE_SURFACE_GAP));
    // The check has to be on here, since an off switch would end the scan with 0 before the null
    // function is looked at.
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_EDGE_SURFACE_GAP, 1));
    EXPECT_EQ(4, ax_ScanErrorInBody(m_pzBody, AX_CHECK_EDGE_SURFACE_GAP, nullptr));
}

// A repair that deletes a later attribute of the scan: that one is skipped,
// also when its id has meanwhile come to an attribute of another check.
TEST_F(ScanErrorTest, AttributesDeletedByAnEarlierRepairAreSkipped)
{
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_EDGE_SURFACE_GAP, 1));
    int32_t iReused = 0;
    // The first round deletes attribute 2 of 1, 2, 3 and the repair sees 1 and 3. The second adds
    // attribute 5 to get back to three; with 5 listed last, it deletes 3, gives that id to an
    // AX_CHECK_CURVE_SHORT attribute, and the repair sees 1 and 5.
    for (int iReuse : {0, static_cast<int>(AX_CHECK_CURVE_SHORT)}) {
        SCOPED_TRACE(iReuse);
        // Attribute 2 again, when the earlier round deleted it.
        if (IdsOf(AX_CHECK_EDGE_SURFACE_GAP).size() < 3) {
            AX_ELEMENT* pzAttr = nullptr;
            ASSERT_EQ(0, ax_CreateAttribute(5, AX_CHECK_EDGE_SURFACE_GAP, m_pzBody, &pzAttr));
        }
        const std::vector<int32_t> vBefore = IdsOf(AX_CHECK_EDGE_SURFACE_GAP);
        ASSERT_EQ(3u, vBefore.size());
        s_zScanRepair.vSeen.clear();
        // The middle attribute goes while the first is being repaired, before its own turn. The
        // third must still be reached, which shows that the scan carries on past the gap.
        s_zScanRepair.iDeleteId = vBefore[1];
        s_zScanRepair.iReuseType = iReuse;
        if (iReuse != 0)
            iReused = vBefore[1];
        EXPECT_EQ(0, ax_ScanErrorInBody(m_pzBody, AX_CHECK_EDGE_SURFACE_GAP, st_RecordScanRepair));
        EXPECT_EQ((std::vector<int32_t>{vBefore[0], vBefore[2]}), s_zScanRepair.vSeen);
    }
    // The attribute that took over the id is still there. It was not handed to the repair,
    // although its id was on the scan's list.
    EXPECT_EQ((std::vector<int32_t>{iReused}), IdsOf(AX_CHECK_CURVE_SHORT));
}

// Cleaning deletes the check's attributes only, whatever the switch says.
TEST_F(ScanErrorTest, CleaningDeletesTheAttributesOfOneCheck)
{
    // No switch is on at this point, and a check without attributes is cleaned with result 0 as
    // well.
    EXPECT_EQ(0, ax_CleanErrorInBody(m_pzBody, AX_CHECK_EDGE_TERMINAL_GAP));
    EXPECT_EQ(0, ax_CleanErrorInBody(m_pzBody, AX_CHECK_EDGE_SURFACE_GAP));
    EXPECT_TRUE(IdsOf(AX_CHECK_EDGE_SURFACE_GAP).empty());
    EXPECT_EQ((std::vector<int32_t>{4}), IdsOf(AX_CHECK_UV_CURVE_GAP));
    AX_ELEMENT* pzGone = nullptr;
    EXPECT_NE(0, ax_CheckAttrIdInOwner(2, m_pzBody, &pzGone));
    // A body-less owner cannot list attributes.
    EXPECT_EQ(2, ax_CleanErrorInBody(nullptr, AX_CHECK_EDGE_SURFACE_GAP));
    // With the switch off, the scan would return 0 without touching the null body; switched on, it
    // gets as far as listing the attributes and fails with 2.
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_EDGE_SURFACE_GAP, 1));
    EXPECT_EQ(2, ax_ScanErrorInBody(nullptr, AX_CHECK_EDGE_SURFACE_GAP, st_RecordScanRepair));
}

} // namespace
