// The related faces of the fillet of the box with one rounded edge: the
// group of one side holds the plane beside it, the saved-surface map keeps
// the plane as it was, and the extension grows the plane past the shared
// edge only, by the length asked for.
#include "vuq_simplify/fillet_intersection/st_ExtendRelatedSurfaceEnough.h"

#include "vuq_simplify/fillet_intersection/FilletSideTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_QVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using fside::F;

class RelatedSurfaceTest : public fside::FilletSideFixture {
protected:
    void TearDown() override
    {
        sp_FreeRelatedFaceGroup(&m_zGroup);
        FilletSideFixture::TearDown();
    }
    // The box of a surface's four corners.
    std::array<double, 6> Box(NF_SURFACE* pz) const
    {
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
        std::array<double, 6> a = {1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
        for (double u : {u0, u1})
            for (double v : {v0, v1}) {
                double p[3];
                EXPECT_EQ(0, ax_sfvect(m_adTol, 0, u, v, pz, p, nullptr, nullptr));
                for (int k = 0; k < 3; ++k) {
                    a[k] = std::min(a[k], p[k]);
                    a[k + 3] = std::max(a[k + 3], p[k]);
                }
            }
        return a;
    }
    NF_SURFACE* SurfaceOf(AX_ELEMENT* pzFace) const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
        return pz;
    }
    SP_RELATED_FACE_GROUP m_zGroup{};
};

TEST_F(RelatedSurfaceTest, GroupHoldsTheFaceAcrossEachSideUvc)
{
    EXPECT_EQ(1, st_StoreFaceAndUvData(m_apzSide[0], 0));
    ASSERT_EQ(0, sp_AllocRelatedFaceGroup(1, &m_zGroup));
    ASSERT_EQ(0, st_StoreFaceAndUvData(m_apzSide[0], reinterpret_cast<int64_t>(&m_zGroup)));
    ASSERT_EQ(1, m_zGroup.nCount);
    EXPECT_EQ(m_apzSide[0], m_zGroup.apzUvc[0]);
    EXPECT_EQ(Partner(m_apzSide[0]), m_zGroup.apzNeighborUvc[0]);
    EXPECT_EQ(FaceOf(Partner(m_apzSide[0])), m_zGroup.apzNeighborFace[0]);
    // A full group refuses and keeps what it holds.
    EXPECT_EQ(13, st_StoreFaceAndUvData(m_apzSide[1], reinterpret_cast<int64_t>(&m_zGroup)));
    EXPECT_EQ(1, m_zGroup.nCount);
}

// The map keeps the first copy per face; extending the plane beyond the
// shared edge by L leaves the copy, grows the plane on that side only and
// lists the face once however often it is extended.
TEST_F(RelatedSurfaceTest, ExtensionGrowsThePlanePastTheSharedEdge)
{
    SP_FACE_SURFACE_MAP zMap;
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(0, st_StoreFaceNbfMap(m_apzSide[0], reinterpret_cast<int64_t>(&zMap)));
    EXPECT_EQ(99, st_StoreFaceNbfMap(m_apzSide[0], 0));
    ASSERT_EQ(1u, zMap.size());
    AX_ELEMENT* pzPlane = FaceOf(Partner(m_apzSide[0]));
    int32_t iId = 0;
    ASSERT_EQ(0, ax_getidx(pzPlane, &iId));
    ASSERT_EQ(1u, zMap.count(iId));
    const std::array<double, 6> aBefore = Box(SurfaceOf(pzPlane));
    EXPECT_EQ(aBefore, Box(zMap.at(iId).get()));
    EXPECT_EQ(0, st_IsNeighborOfSideUvcTouchingPole(m_adTol, 0.1, Partner(m_apzSide[0])));

    ASSERT_EQ(0, sp_AllocRelatedFaceGroup(2, &m_zGroup));
    ASSERT_EQ(0, st_StoreFaceAndUvData(m_apzSide[0], reinterpret_cast<int64_t>(&m_zGroup)));
    QVector* pzIds = nullptr;
    ASSERT_EQ(0, ax_QVectorNew(&pzIds, 4));
    const double L = 1.0;
    ASSERT_EQ(0, st_ExtendRelatedSurfaceEnough(m_adTol, m_adTol[0], 501, &m_zGroup, L, pzIds));
    const std::array<double, 6> aAfter = Box(SurfaceOf(pzPlane));
    ASSERT_EQ(0, st_ExtendRelatedSurfaceEnough(m_adTol, m_adTol[0], 501, &m_zGroup, L, pzIds));
    EXPECT_EQ(1, ax_QVectorGetSize(pzIds));
    int32_t iListed = 0;
    EXPECT_EQ(0, ax_QVectorGet(pzIds, 0, &iListed));
    EXPECT_EQ(iId, iListed);
    ASSERT_EQ(0, ax_QVectorDelete(&pzIds));
    EXPECT_EQ(aBefore, Box(zMap.at(iId).get()));
    // The plane y = 1 beside side 0 spans x in [0, 2], z in [0, 1 - f];
    // only its edge at the fillet, z = 1 - f, moves out, by L.
    const std::array<double, 6> aPlane = {0, 1, 0, 2, 1, 1 - F};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(aPlane[k], aBefore[k], 1e-9) << k;
    std::array<double, 6> aWant = aBefore;
    aWant[5] = 1.0 - F + L;
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(aWant[k], aAfter[k], 1e-9) << k;
}

} // namespace
