// A fillet running straight along one coordinate axis (the filleted box
// and the filleted L-bracket, both along x) turns nowhere: it gets no cut
// and the body keeps its faces.
#include "vuq_simplify/cuboid_approximation/fillets/st_DivideFilletWithLargeAngleAlongAxisAllInBody.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/FilletFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

namespace {

class LargeAngleAlongAxisTest : public rmtest::RemoveFacesFixture {
protected:
    AX_ELEMENT* Elem() { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    int FaceCount()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllElement(Elem(), AX_LIST_BODY_FACE, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
};

TEST_F(LargeAngleAlongAxisTest, StraightFilletGetsNoCut)
{
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    zOpt.m_dTolDeviation = 4.0;
    zOpt.m_dFilletParam1 = 0.2;
    zOpt.m_dFilletParam2 = 1.0;
    zOpt.m_dFilletParam3 = 20.0;
    struct Case {
        const char* acName;
        bool bConcave;
    };
    for (const Case& c : {Case{"filleted box", false}, Case{"filleted L-bracket", true}}) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        AX_ELEMENT* pzFillet = c.bConcave ? fillettest::ConcaveFilletBuilder(m_pzBody).Build(0.25)
                                          : rmfillet::FilletedBoxBuilder(m_pzBody).Build(0.25);
        ASSERT_NE(nullptr, pzFillet);
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, sp_CheckAllFilletInBody(Elem(), 0.2, 1.0, 20.0));
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFillet, &pzAttr));
        ASSERT_NE(nullptr, pzAttr);
        vuq::ST_DIV_DATA zEntry;
        EXPECT_FALSE(st_IsFilletFaceWithLargeAngleAlongAxis(pzAttr, &zEntry));
        EXPECT_TRUE(zEntry.m_adDivParam.empty());
        int32_t nId = 0;
        ASSERT_EQ(0, ax_getidx(pzFillet, &nId));
        EXPECT_EQ(nId, zEntry.m_nFaceId);
        const int nFace = FaceCount();
        EXPECT_EQ(0, st_DivideFilletWithLargeAngleAlongAxisAllInBody(Elem(), &zOpt));
        EXPECT_EQ(nFace, FaceCount());
    }
    EXPECT_FALSE(st_IsFilletFaceWithLargeAngleAlongAxis(nullptr, nullptr));
}

} // namespace
