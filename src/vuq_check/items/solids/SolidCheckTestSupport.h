// Test support of the solid and topology check items: the item fixture that
// runs an id's category from the check table with its threshold and frees
// the face meshes the volume and interference tests leave behind.
#ifndef SOLID_CHECK_TEST_SUPPORT_H
#define SOLID_CHECK_TEST_SUPPORT_H

#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include <vector>

namespace solidtest {

class SolidCheckFixture : public cktest::CheckItemFixture {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        CheckItemFixture::TearDown();
    }
    int RunNone(int32_t iId)
    {
        CK_CHECK_FUNC_NONE pf = nullptr;
        EXPECT_EQ(0, ck_GetCheckFuncWithThresholdNone(iId, &pf));
        return pf == nullptr ? -1 : pf(m_pzBody);
    }
    int RunLong(int32_t iId, int32_t iThreshold)
    {
        CK_CHECK_FUNC_LONG pf = nullptr;
        EXPECT_EQ(0, ck_GetCheckFuncWithThresholdLong(iId, &pf));
        return pf == nullptr ? -1 : pf(m_pzBody, iThreshold);
    }
    int RunDouble(int32_t iId, double dThreshold)
    {
        CK_CHECK_FUNC_DOUBLE pf = nullptr;
        EXPECT_EQ(0, ck_GetCheckFuncWithThresholdDouble(iId, &pf));
        return pf == nullptr ? -1 : pf(m_pzBody, dThreshold);
    }
    // The first related element of each record of the id.
    std::vector<AX_ELEMENT*> Recorded(int32_t iId)
    {
        std::vector<AX_ELEMENT*> v;
        for (const std::vector<AX_ELEMENT*>& vRel : Related(iId))
            if (!vRel.empty())
                v.push_back(vRel[0]);
        return v;
    }
};

} // namespace solidtest

#endif
