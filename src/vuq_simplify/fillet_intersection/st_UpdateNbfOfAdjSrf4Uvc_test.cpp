// The refresh of face-type adjacent surfaces on the built box: the side
// uv curve's adjacent surface, stored as the plane z = 5, takes the front
// face's surface, on which the uv curve's bottom edge lies; an estimated
// one is left alone.
#include "vuq_simplify/fillet_intersection/st_UpdateNbfOfAdjSrf4Uvc.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvPathTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"

#include <gtest/gtest.h>

namespace {

class UpdateNbfOfAdjSrfTest : public fictest::FilletIntCrvPathTest {
protected:
    bool EdgeOnStoredSurface(int iSurfaceType)
    {
        mox::KxmAttribute* pzCrv = Curve(SP_FILLET_INT_CRV_SIMPLE, m_pzC0, Con({10, 0, 0}));
        const sp_fic::SurfacePtr pzPlane = Plane(5.0);
        AX_ELEMENT* const apzUvc[2] = {m_pzUvc, nullptr};
        mox::KxmAttribute* pzAdj = nullptr;
        EXPECT_EQ(0, sp_CreateFilletAdjacentSurface(pzCrv, iSurfaceType, pzPlane.get(), m_zBox.vFace[2], apzUvc, 1,
                                                    &pzAdj));
        EXPECT_EQ(0, st_UpdateNbfOfAdjSrf4Uvc(m_pzUvc));
        NF_SURFACE* pzRaw = nullptr;
        EXPECT_EQ(0, sp_GetFilletAdjacentSurfaceInfo(pzAdj, nullptr, nullptr, nullptr, &pzRaw, nullptr, nullptr,
                                                     nullptr));
        const sp_fic::SurfacePtr pzStored(pzRaw);
        NW_CURVE* pzEdgeRaw = nullptr;
        EXPECT_EQ(0, ax_GetUvc3DCurveGeometry(m_pzUvc, &pzEdgeRaw));
        const sp_fic::CurvePtr pzEdge(pzEdgeRaw);
        double adTol[3];
        EXPECT_EQ(0, ax_GetTol(adTol));
        int bOn = 0;
        int32_t iSpan = 0;
        EXPECT_EQ(0, gm_CheckCurveOnSurf(adTol, pzEdge.get(), pzStored.get(), nullptr, &bOn, &iSpan));
        return bOn != 0;
    }
};

TEST_F(UpdateNbfOfAdjSrfTest, AFaceTypeSurfaceTakesItsFacesSurface)
{
    EXPECT_TRUE(EdgeOnStoredSurface(AX_SP_FILLET_ADJACENT_SURFACE_FACE));
}

TEST_F(UpdateNbfOfAdjSrfTest, AnEstimatedSurfaceIsLeftAlone)
{
    EXPECT_FALSE(EdgeOnStoredSurface(AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED));
}

TEST_F(UpdateNbfOfAdjSrfTest, AUvCurveWithoutAdjacentSurfaceIsLeftAlone)
{
    EXPECT_EQ(0, st_UpdateNbfOfAdjSrf4Uvc(m_pzUvc));
}

} // namespace
