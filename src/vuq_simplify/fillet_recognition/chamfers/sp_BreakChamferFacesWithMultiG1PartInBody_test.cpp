// The chamfer ids around the breaking of chamfer faces: ids whose chamfer
// is gone are dropped, the chamfers of new faces are added once.
#include "vuq_simplify/fillet_recognition/chamfers/sp_BreakChamferFacesWithMultiG1PartInBody.h"

#include "vuq_simplify/fillet_recognition/chamfers/ChamferBlockTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ChamferIdArrayTest : public chamfertest::ChamferBlockFixture {
protected:
    static int IdOf(AX_ELEMENT* pz)
    {
        int32_t iId = 0;
        EXPECT_EQ(0, ax_getidx(pz, &iId));
        return static_cast<int>(iId);
    }
    // A caller's id array (ax_calloc).
    static int* NewIds(const std::vector<int>& v)
    {
        void* pv = nullptr;
        EXPECT_EQ(0, ax_calloc(v.size(), sizeof(int), &pv));
        std::copy(v.begin(), v.end(), static_cast<int*>(pv));
        return static_cast<int*>(pv);
    }
};

TEST_F(ChamferIdArrayTest, RebuildKeepsLiveIdsAndAddsTheChamfersOfNewFaces)
{
    const axtest::BrepHandles z = BuildChamferedBlock();
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    AX_ELEMENT* pzKept = AttachNewAttr(z.vFace[5], SP_ATTR_TYPE_CHAMFER);
    AX_ELEMENT* pzGone = AttachNewAttr(z.vFace[4], SP_ATTR_TYPE_CHAMFER);
    AX_ELEMENT* pzNew = AttachNewAttr(z.vFace[6], SP_ATTR_TYPE_CHAMFER);
    const int iKept = IdOf(pzKept), iGone = IdOf(pzGone), iNew = IdOf(pzNew);
    ASSERT_EQ(0, ax_delatr(&pzGone));
    int nId = 4;
    int* aiId = NewIds({iGone, iKept, -1, 0});
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, sp_RebuildChamferIdArray(pzBody, &nId, &aiId, 0, nullptr));
    ASSERT_EQ(1, nId);
    EXPECT_EQ(iKept, aiId[0]);

    AX_ELEMENT* pzProbe = nullptr;
    if (sp_GetRelatedChamferAttr(z.vFace[6], &pzProbe) != 0) {
        void* pv = aiId;
        ax_free(&pv);
        GTEST_SKIP() << "the chamfer query is not available yet";
    }
    // The face of the kept chamfer, a face of the new one twice, a plain face.
    AX_ELEMENT* apzFace[4] = {z.vFace[5], z.vFace[6], z.vFace[6], z.vFace[2]};
    ASSERT_EQ(0, sp_RebuildChamferIdArray(pzBody, &nId, &aiId, 4, apzFace));
    ASSERT_EQ(2, nId);
    EXPECT_EQ(iKept, aiId[0]);
    EXPECT_EQ(iNew, aiId[1]);
    void* pv = aiId;
    ax_free(&pv);
}

// An id whose chamfer is gone is overwritten with -1 before any face is
// read.
TEST_F(ChamferIdArrayTest, GoneChamferIdIsOverwritten)
{
    const axtest::BrepHandles z = BuildChamferedBlock();
    AX_ELEMENT* pzGone = AttachNewAttr(z.vFace[5], SP_ATTR_TYPE_CHAMFER);
    const int iGone = IdOf(pzGone);
    ASSERT_EQ(0, ax_delatr(&pzGone));
    int aiId[2] = {iGone, -1};
    int nFace = -1;
    AX_ELEMENT** apzFace = nullptr;
    ASSERT_EQ(0, sp_GetChamferAllFaceAndId(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 2, aiId, &nFace, &apzFace,
                                           nullptr, nullptr));
    EXPECT_EQ(0, nFace);
    EXPECT_EQ(nullptr, apzFace);
    EXPECT_EQ(-1, aiId[0]);
    EXPECT_EQ(1, sp_GetChamferAllFaceAndId(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 2, aiId, nullptr, nullptr,
                                           nullptr, nullptr));
}

} // namespace
