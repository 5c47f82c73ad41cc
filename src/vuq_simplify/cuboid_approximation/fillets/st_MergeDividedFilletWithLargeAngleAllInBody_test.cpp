// Two fillet strips side by side: the filleted box's fillet (radius 0.25,
// 90 degrees, u across) broken at the middle of its arc into two strips of
// 45 degrees each. Their centre angles sum to 90 degrees: under a limit of
// 80 degrees they are joined into one fillet face again (the box's seven
// faces), under the approximation's limit of 185 degrees they stay apart.
#include "vuq_simplify/cuboid_approximation/fillets/st_MergeDividedFilletWithLargeAngleAllInBody.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

class MergeDividedFilletTest : public rmtest::RemoveFacesFixture {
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

TEST_F(MergeDividedFilletTest, StripsWhoseAnglesReachTheLimitAreJoined)
{
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    zOpt.m_dTolDeviation = 4.0;
    zOpt.m_dFilletParam1 = 0.2;
    zOpt.m_dFilletParam2 = 1.0;
    zOpt.m_dFilletParam3 = 20.0;
    struct Case {
        double dLimit;
        int nFace, nFillet;
    };
    const double dSaved = sp_GetMaxFilletAngle();
    for (const Case& c : {Case{80.0 * M_PI / 180.0, 7, 1}, Case{3.2288591161895095, 8, 2}}) {
        SCOPED_TRACE(c.dLimit);
        m_pzBody = NewBody();
        AX_ELEMENT* pzFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(0.25);
        ASSERT_NE(nullptr, pzFillet);
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFillet, &pzSurface));
        double u0, u1, v0, v1;
        ASSERT_EQ(0, gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1));
        const double u = 0.5 * (u0 + u1);
        int nPiece = 0;
        AX_ELEMENT** apzPiece = nullptr;
        ASSERT_EQ(0, ax_BreakFace2(pzFillet, 1, &u, 0, nullptr, &nPiece, &apzPiece));
        void* pv = apzPiece;
        ax_free(&pv);
        ASSERT_EQ(2, nPiece);
        ASSERT_EQ(8, FaceCount());
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, sp_CheckAllFilletInBody(Elem(), 0.2, 1.0, 20.0));
        sp_SetMaxFilletAngle(c.dLimit);
        const int iRc = st_MergeDividedFilletWithLargeAngleAllInBody(Elem(), &zOpt);
        sp_SetMaxFilletAngle(dSaved);
        ASSERT_EQ(0, iRc);
        EXPECT_EQ(c.nFace, FaceCount());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        // The joined face is checked as a fillet again.
        int nFillet = 0;
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            AX_ELEMENT* pzAttr = nullptr;
            ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr));
            nFillet += pzAttr != nullptr ? 1 : 0;
        }
        EXPECT_EQ(c.nFillet, nFillet);
    }
}

} // namespace
