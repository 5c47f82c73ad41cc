// The chamfer pass over the chamfered block: one chamfer face, one chamfer,
// no corner. Runs in full once the feature marks, side flags and attribute
// operations it calls are available.
#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckAllChamfer.h"

#include "vuq_simplify/fillet_recognition/chamfers/ChamferBlockTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

namespace {

class ChamferPassTest : public chamfertest::ChamferBlockFixture {
protected:
    static int CountOf(int (*pfList)(AX_ELEMENT*, int*, AX_ELEMENT***), AX_ELEMENT* pzBody)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, pfList(pzBody, &n, &apz));
        int nLive = 0;
        for (int i = 0; i < n; ++i)
            nLive += apz[i] != nullptr ? 1 : 0;
        void* pv = apz;
        ax_free(&pv);
        return nLive;
    }
};

TEST_F(ChamferPassTest, RecognisesTheBevelAsTheOnlyChamfer)
{
    BuildChamferedBlock();
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    const double adWidth[2] = {3.0, -1.0}, adAngle[3] = {0.0, 80.0, 1.0}, adLength[3] = {0.0, 0.0, 0.0};
    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    const int iRc = sp_CheckAllChamferInBody(pzBody, 0, adWidth, adAngle, adLength);
    if (zLog.Has(nullptr, "not available yet") || zPrinted.Has("not available yet"))
        GTEST_SKIP() << "a service of the pass is not available yet";
    ASSERT_EQ(0, iRc);
    EXPECT_EQ(1, CountOf(sp_GetAllChamferFaceAttrInBody, pzBody));
    EXPECT_EQ(1, CountOf(sp_GetAllChamferAttrInBody, pzBody));
    EXPECT_EQ(0, CountOf(sp_GetAllChamferCornerAttrInBody, pzBody));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_GetRelatedChamferFaceAttr(m_pBevel, &pzAttr));
    EXPECT_NE(nullptr, pzAttr);
}

// The fixture is what it claims: a closed shell (V - E + F = 2) whose
// bevels meet their side faces and the corner face convexly.
TEST_F(ChamferPassTest, TwoChamfersWithCornerIsClosedAndConvex)
{
    const axtest::BrepHandles z = BuildTwoChamfersWithCorner();
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(13u, z.vVertex.size());
    EXPECT_EQ(20u, z.vEdge.size());
    EXPECT_EQ(9u, z.vFace.size());
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (AX_ELEMENT* pEdge : z.vEdge) {
        int iConvex = 0;
        ASSERT_EQ(0, ax_CheckConvexConcave(adTol, pEdge, &iConvex));
        EXPECT_EQ(1, iConvex);
    }
}

// Two chamfers that end at the face cutting the block's corner: each bevel
// is a chamfer of its own, the cut is their chamfer corner.
TEST_F(ChamferPassTest, TwoChamfersMeetAtACornerFace)
{
    BuildTwoChamfersWithCorner();
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    const double adWidth[2] = {3.0, -1.0}, adAngle[3] = {0.0, 80.0, 1.0}, adLength[3] = {0.0, 0.0, 0.0};
    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    const int iRc = sp_CheckAllChamferInBody(pzBody, 0, adWidth, adAngle, adLength);
    if (zLog.Has(nullptr, "not available yet") || zPrinted.Has("not available yet"))
        GTEST_SKIP() << "a service of the pass is not available yet";
    ASSERT_EQ(0, iRc);
    EXPECT_EQ(2, CountOf(sp_GetAllChamferFaceAttrInBody, pzBody));
    EXPECT_EQ(2, CountOf(sp_GetAllChamferAttrInBody, pzBody));
    EXPECT_EQ(1, CountOf(sp_GetAllChamferCornerAttrInBody, pzBody));
    for (AX_ELEMENT* pFace : {m_pBevel, m_pBevel2}) {
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, sp_GetRelatedChamferFaceAttr(pFace, &pzAttr));
        EXPECT_NE(nullptr, pzAttr);
    }
    AX_ELEMENT* pzCorner = nullptr;
    ASSERT_EQ(0, sp_GetRelatedChamferCornerAttr(m_pCorner, &pzCorner));
    EXPECT_NE(nullptr, pzCorner);
}

} // namespace
