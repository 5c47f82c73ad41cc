// Test support of the boss, rib and group attributes: the plate with its
// bosses and ribs in a fresh body, and the faces of arrays by id.
#ifndef BOSS_RIB_ATTR_TEST_SUPPORT_H
#define BOSS_RIB_ATTR_TEST_SUPPORT_H

#include "vuq_simplify/boss_rib/BossRibPlateTestSupport.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace brattr {

using Faces = std::vector<AX_ELEMENT*>;

class BossRibAttrFixture : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        brplate::BossRibPlateBuilder b(m_pzBody, m_d);
        m_z = b.Build();
        ASSERT_TRUE(m_z.bOk);
    }
    AX_ELEMENT* Body() const { return m_pzBody; }
    // The attributes of the body, by type.
    int CountOfType(int iType) const
    {
        int n = 0;
        for (AX_ELEMENT* pzAttr : axtest::BrepListOf(Body(), AX_LIST_BODY_ATTRIBUTE)) {
            int i = 0;
            EXPECT_EQ(0, ax_GetAttrType(pzAttr, &i));
            n += i == iType ? 1 : 0;
        }
        return n;
    }
    int AttributeCount() const { return static_cast<int>(axtest::BrepListOf(Body(), AX_LIST_BODY_ATTRIBUTE).size()); }
    static Faces Take(int n, AX_ELEMENT** apz) { return st_Take(n, apz); }

    brplate::Dimensions m_d;
    brplate::Built m_z;
    _AX_BODY* m_pzBody = nullptr;
};

} // namespace brattr

#endif
