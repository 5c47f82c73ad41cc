// A fillet ring round a boss on a plate (a torus quarter, u about the
// boss's vertical axis) turns through both horizontal axes: its tangent
// passes from y to x to y to x at 45, 135, 225 and 315 degrees, where it
// is cut into pieces that each run mainly along one axis; the shell stays
// closed and the volume stays.
// A fillet running straight along one coordinate axis (the filleted box
// and the filleted L-bracket, both along x) turns nowhere: it gets no cut
// and the body keeps its faces.
#include "vuq_simplify/cuboid_approximation/fillets/st_DivideFilletWithLargeAngleAlongAxisAllInBody.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/fillet_intersection/BossPlateTestSupport.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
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

#include <cmath>
#include <vector>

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

TEST_F(LargeAngleAlongAxisTest, FilletRingIsCutWhereItsAxisTurns)
{
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    zOpt.m_dTolDeviation = 4.0;
    zOpt.m_dFilletParam1 = 0.1;
    zOpt.m_dFilletParam2 = 1.0;
    zOpt.m_dFilletParam3 = 20.0;
    m_pzBody = NewBody();
    std::vector<AX_ELEMENT*> vFillet;
    ASSERT_TRUE(bossplate::BossPlateBuilder(m_pzBody).Build(1, &vFillet));
    ASSERT_EQ(1u, vFillet.size());
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, sp_CheckAllFilletInBody(Elem(), 0.1, 1.0, 20.0));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(vFillet[0], &pzAttr));
    ASSERT_NE(nullptr, pzAttr);
    vuq::ST_DIV_DATA zEntry;
    ASSERT_TRUE(st_IsFilletFaceWithLargeAngleAlongAxis(pzAttr, &zEntry));
    ASSERT_EQ(0, zEntry.m_eNonFilletDir);
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(vFillet[0], &pzSurface));
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1));
    ASSERT_EQ(4u, zEntry.m_adDivParam.size());
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(u0 + (u1 - u0) * (2 * k + 1) / 8.0, zEntry.m_adDivParam[k], 0.02 * (u1 - u0)) << k;

    const double adMeshTol[2] = {0.0005, 5.0};
    const double dVolume = FreshVolume(adMeshTol);
    const int nFace = FaceCount();
    ASSERT_EQ(0, st_DivideFilletWithLargeAngleAlongAxisAllInBody(Elem(), &zOpt));
    // Four cuts across a ring closed by its seam: five pieces.
    EXPECT_EQ(nFace + 4, FaceCount());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(dVolume, FreshVolume(adMeshTol), 0.002);
}

} // namespace
