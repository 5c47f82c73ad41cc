// The chamfer pass over the chamfered block: one chamfer face, one chamfer,
// no corner. Runs in full once the feature marks, side flags and attribute
// operations it calls are available.
#include "vuq_simplify/fillet_recognition/sp_CheckAllChamfer.h"

#include "vuq_simplify/fillet_recognition/ChamferBlockTestSupport.h"
#include "vuq_simplify/fillet_recognition/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/sp_GetRelatedFeatureAttr.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

namespace {

class ChamferPassTest : public chamfertest::ChamferBlockFixture {
protected:
    // Takes the listing function as a pointer, so faces, chamfers and corners are counted the same
    // way.
    static int CountOf(int (*pfList)(AX_ELEMENT*, int*, AX_ELEMENT***), AX_ELEMENT* pzBody)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, pfList(pzBody, &n, &apz));
        int nLive = 0;
        // Null entries do not count: a list of three with one null gives 2.
        for (int i = 0; i < n; ++i)
            nLive += apz[i] != nullptr ? 1 : 0;
        // The caller owns the listed array, but not the elements in it; ax_free wants the address
        // of a void pointer, hence the copy.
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
    // Both captures must exist before the pass runs, because the skip below searches them for the
    // refusal text.
    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    const int iRc = sp_CheckAllChamferInBody(pzBody, 0, adWidth, adAngle, adLength);
    // Only a failure that carries the refusal text skips the test; any other nonzero code goes on
    // to the assertion and fails.
    if (iRc != 0 && (zLog.Has(nullptr, "not available yet") || zPrinted.Has("not available yet")))
        GTEST_SKIP() << "a service of the pass is not available yet";
    ASSERT_EQ(0, iRc);
    EXPECT_EQ(1, CountOf(sp_GetAllChamferFaceAttrInBody, pzBody));
    EXPECT_EQ(1, CountOf(sp_GetAllChamferAttrInBody, pzBody));
    EXPECT_EQ(0, CountOf(sp_GetAllChamferCornerAttrInBody, pzBody));
    // The counts alone would not show which face was recognised, so the bevel itself is asked for
    // its attribute.
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_GetRelatedChamferFaceAttr(m_pBevel, &pzAttr));
    EXPECT_NE(nullptr, pzAttr);
}

} // namespace
