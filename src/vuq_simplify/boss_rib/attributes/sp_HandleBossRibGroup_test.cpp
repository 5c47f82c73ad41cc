// Rib groups and boss-rib groups over the plate's bosses and ribs:
// created, read back in attachment order, and refused for members of the
// wrong kind or owner.
#include "vuq_simplify/boss_rib/attributes/sp_HandleBossRibGroup.h"

#include "vuq_simplify/boss_rib/attributes/BossRibAttrTestSupport.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateRibAttr.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using brattr::Faces;

class BossRibGroupTest : public brattr::BossRibAttrFixture {
protected:
    void SetUp() override
    {
        brattr::BossRibAttrFixture::SetUp();
        const double adOrigin[3] = {1, 1, 0.4}, adDir[3] = {0, 0, 1};
        AX_ELEMENT* apzBoss[2] = {m_z.zBoss.pzWall, m_z.zBoss.pzTop};
        ASSERT_EQ(0, sp_CreateBossAttr2(2, apzBoss, nullptr, 1, 1, 0.5, 0, 0, 0, adOrigin, adDir, &m_apzBoss[0]));
        Faces vStep = m_z.zStep.Faces();
        ASSERT_EQ(0, sp_CreateBossAttr2(6, vStep.data(), nullptr, 1.2, 1.2, 0.4, 0, 0.4, 0.4, adOrigin, adDir,
                                        &m_apzBoss[1]));
        for (size_t k = 0; k < 2; ++k) {
            const brplate::Rib& r = m_z.vRib.at(k);
            AX_ELEMENT* apzSpine[1] = {r.pzTop};
            AX_ELEMENT* apzWall[2] = {r.apzSide[0], r.apzSide[1]};
            const double adDraft[3] = {0, 0, 1};
            ASSERT_EQ(0, sp_CreateRibAttr2(1, apzSpine, 0, nullptr, 1, &apzWall[0], 1, &apzWall[1], 0, nullptr, 0,
                                           nullptr, 0.1, 0.1, 0.6, 0, adDraft, &m_apzRib[k]));
        }
    }
    AX_ELEMENT* m_apzBoss[2] = {nullptr, nullptr};
    AX_ELEMENT* m_apzRib[2] = {nullptr, nullptr};
};

TEST_F(BossRibGroupTest, GroupsReadBackTheirMembersInOrder)
{
    AX_ELEMENT* apzRib[2] = {m_apzRib[1], m_apzRib[0]};
    AX_ELEMENT* pzRibGroup = nullptr;
    ASSERT_EQ(0, sp_CreateRibGroupAttr(2, apzRib, &pzRibGroup));
    AX_ELEMENT* pzGroup = nullptr;
    ASSERT_EQ(0, sp_CreateBossRibGroupAttr(2, m_apzBoss, 1, &pzRibGroup, &pzGroup));
    EXPECT_EQ(1, CountOfType(AX_SP_RIB_GROUP));
    EXPECT_EQ(1, CountOfType(AX_SP_BOSS_RIB_GROUP));

    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetRibGroupChildRibAttr(pzRibGroup, &n, &apz));
    EXPECT_EQ((Faces{m_apzRib[1], m_apzRib[0]}), Take(n, apz));
    int nBoss = 0, nRibGroup = 0;
    AX_ELEMENT** apzBoss = nullptr;
    AX_ELEMENT** apzRibGroup = nullptr;
    ASSERT_EQ(0, sp_GetBossRibGroupRelatedAttr(pzGroup, &nBoss, &apzBoss, &nRibGroup, &apzRibGroup));
    EXPECT_EQ((Faces{m_apzBoss[0], m_apzBoss[1]}), Take(nBoss, apzBoss));
    EXPECT_EQ((Faces{pzRibGroup}), Take(nRibGroup, apzRibGroup));
    // Counts alone.
    ASSERT_EQ(0, sp_GetBossRibGroupRelatedAttr(pzGroup, &nBoss, nullptr, nullptr, nullptr));
    EXPECT_EQ(2, nBoss);

    std::vector<AX_ELEMENT*> vBoss = {m_apzBoss[1]}, vRib;
    ASSERT_EQ(0, st_GetBossAndRibFromBossRibGroup(pzGroup, &vBoss, &vRib));
    EXPECT_EQ((Faces{m_apzBoss[1], m_apzBoss[0], m_apzBoss[1]}), vBoss);
    EXPECT_EQ((Faces{m_apzRib[1], m_apzRib[0]}), vRib);

    // The lookups.
    const struct {
        const char* acName;
        int (*fn)(AX_ELEMENT*, int*, AX_ELEMENT***);
        AX_ELEMENT* pzOf;
        Faces vExpected;
    } aLookup[] = {
        {"rib groups of the body", sp_GetAllRibGroupInBody, Body(), {pzRibGroup}},
        {"boss-rib groups of the body", sp_GetAllBossRibGroupInBody, Body(), {pzGroup}},
        {"rib group of a rib", sp_GetRelatedRibGroupAttr, m_apzRib[0], {pzRibGroup}},
        {"boss-rib group of a boss", sp_GetRelatedBossRibGroupAttr, m_apzBoss[1], {pzGroup}},
        {"boss-rib group of a rib group", sp_GetRelatedBossRibGroupAttr, pzRibGroup, {pzGroup}},
        {"no rib group of a boss", sp_GetRelatedRibGroupAttr, m_apzBoss[0], {}},
    };
    for (const auto& c : aLookup) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, c.fn(c.pzOf, &n, &apz));
        EXPECT_EQ(c.vExpected, Take(n, apz));
    }
}

TEST_F(BossRibGroupTest, TheOwnerComesFromTheFirstBossOrTheFirstRibGroup)
{
    AX_ELEMENT* pzRibGroup = nullptr;
    ASSERT_EQ(0, sp_CreateRibGroupAttr(1, m_apzRib, &pzRibGroup));
    AX_ELEMENT* apzGroup[2] = {nullptr, nullptr};
    ASSERT_EQ(0, sp_CreateBossRibGroupAttr(1, m_apzBoss, 0, nullptr, &apzGroup[0]));
    ASSERT_EQ(0, sp_CreateBossRibGroupAttr(0, nullptr, 1, &pzRibGroup, &apzGroup[1]));
    for (AX_ELEMENT* pzGroup : apzGroup) {
        unsigned char cType = 0;
        AX_ELEMENT* pzOwner = nullptr;
        ASSERT_EQ(0, ax_GetAttrOwner(pzGroup, &cType, &pzOwner));
        EXPECT_EQ(AX_TYPE_BODY, cType);
        EXPECT_EQ(Body(), pzOwner);
    }
    // No ribs: no group, and none made.
    const int nBefore = AttributeCount();
    AX_ELEMENT* pzNone = Body();
    ASSERT_EQ(0, sp_CreateRibGroupAttr(0, nullptr, &pzNone));
    EXPECT_EQ(nullptr, pzNone);
    EXPECT_EQ(nBefore, AttributeCount());
}

TEST_F(BossRibGroupTest, WrongMembersAndOwnersAreRefused)
{
    AX_ELEMENT* pzRibGroup = nullptr;
    ASSERT_EQ(0, sp_CreateRibGroupAttr(2, m_apzRib, &pzRibGroup));
    // A boss-rib group holding a rib directly.
    AX_ELEMENT* pzMixed = nullptr;
    ASSERT_EQ(0, sp_CreateBossRibGroupAttr(1, m_apzBoss, 1, &m_apzRib[0], &pzMixed));
    // A member owned by the model.
    ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    // The model's index table goes again on every way out of the test.
    struct IndexTableEnd {
        _AX_MODEL* pz;
        ~IndexTableEnd() { ax_TerminateIndexTable(&pz->zAttrIndex); }
    } zIndexEnd{m_pzModel};
    AX_ELEMENT* pzModelAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(1, AX_SP_RIB, m_pzModel, &pzModelAttr));
    const int nBefore = AttributeCount();
    const struct {
        const char* acName;
        std::function<int()> fn;
        const char* acRecord;
        const char* acText;
    } aCase[] = {
        {"rib in a boss-rib group",
         [&] {
             int n = -1;
             return sp_GetBossRibGroupRelatedAttr(pzMixed, &n, nullptr, &n, nullptr);
         },
         "sp_GetBossRibGroupRelatedAttr", "invalid attribute type"},
        {"rib group read as a boss-rib group",
         [&] { return sp_GetBossRibGroupRelatedAttr(pzRibGroup, nullptr, nullptr, nullptr, nullptr); },
         "sp_GetBossRibGroupRelatedAttr", "eAttrType == AX_SP_BOSS_RIB_GROUP"},
        {"boss-rib group read as a rib group", [&] { return sp_GetRibGroupChildRibAttr(pzMixed, nullptr, nullptr); },
         "sp_GetRibGroupChildRibAttr", "eAttrType == AX_SP_RIB_GROUP"},
        {"member owned by the model", [&] { return sp_CreateRibGroupAttr(1, &pzModelAttr, nullptr); },
         "sp_CreateRibGroupAttr", "owner is not body"},
        {"member that is no attribute", [&] { return sp_CreateRibGroupAttr(1, &m_z.zBoss.pzTop, nullptr); },
         "sp_CreateRibGroupAttr", "ax_GetAttrOwner"},
        {"no members", [&] { return sp_CreateBossRibGroupAttr(0, nullptr, 0, nullptr, nullptr); },
         "sp_CreateBossRibGroupAttr", "nBoss != 0 || nRibGroup != 0"},
        // A member twice: the second attachment fails, and the group goes.
        {"member twice",
         [&] {
             AX_ELEMENT* apz[2] = {m_apzRib[0], m_apzRib[0]};
             return sp_CreateRibGroupAttr(2, apz, nullptr);
         },
         "sp_CreateRibGroupAttr", "ax_AttachAttribute"},
        {"group read through a reader of what it is not",
         [&] {
             std::vector<AX_ELEMENT*> vBoss, vRib;
             const int iRc = st_GetBossAndRibFromBossRibGroup(pzMixed, &vBoss, &vRib);
             return iRc != 0 && vBoss.empty() && vRib.empty() ? iRc : 0;
         },
         "st_GetBossAndRibFromBossRibGroup", "sp_GetBossRibGroupRelatedAttr"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, c.fn());
        EXPECT_TRUE(QrvErrorLogScope::Has(c.acRecord, c.acText));
        EXPECT_EQ(nBefore, AttributeCount());
    }
}

} // namespace
