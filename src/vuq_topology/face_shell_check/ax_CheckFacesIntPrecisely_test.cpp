#include "vuq_topology/face_shell_check/ax_CheckFacesIntPrecisely.h"

#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using pftest::PlaneRect;
using UV = std::array<double, 2>;

class FacesIntPreciselyTest : public pftest::PlanarShellFixture {
protected:
    AX_ELEMENT* Face(const PlaneRect& r) { return m_zFaces.AddRect(m_pShell, r); }
    AX_ELEMENT* TSurOf(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* pTSur = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
        return pTSur;
    }

};

// The floor is the half x in [0, 4] of the plane z = 0 spanned by (8, 0, 0)
// and (0, 4, 0); each wall crosses or touches it, and each search starts
// 0.1 or more away from the contact.
TEST_F(FacesIntPreciselyTest, ContactsInsideAndOnTheBoundaries)
{
    const PlaneRect zFloor{{0, 0, 0}, {8, 0, 0}, {0, 4, 0}, 0, 0.5, 0, 1};
    const struct Case {
        const char* acWhat;
        PlaneRect zWall;
        UV uvFloor, uvWall;  // the start pair
        UV uvFloorWant, uvWallWant;
        std::array<double, 3> adPointWant;
    } aCase[] = {
        // The wall x = 2 crosses the floor inside: y in [1, 3], z in [-1, 1].
        {"interior", {{2, 1, -1}, {0, 2, 0}, {0, 0, 2}}, {0.275, 0.5}, {0.5, 0.55}, {0.25, 0.5}, {0.5, 0.5}, {2, 2, 0}},
        // The wall y = 2 (x in [3, 5], z in [0, 2]) stands on the plane with
        // its lower edge, which crosses the floor's edge x = 4.
        {"edge on edge", {{3, 2, 0}, {2, 0, 0}, {0, 0, 2}}, {0.5625, 0.5}, {0.75, 0.05}, {0.5, 0.5}, {0.5, 0},
         {4, 2, 0}},
        // The wall y = 2 (x in [3, 5], z in [-1, 1]) is crossed by the
        // floor's edge x = 4.
        {"edge through face", {{3, 2, -1}, {2, 0, 0}, {0, 0, 2}}, {0.5625, 0.5}, {0.75, 0.55}, {0.5, 0.5},
         {0.5, 0.5}, {4, 2, 0}},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* pFloor = Face(zFloor);
        AX_ELEMENT* pWall = Face(c.zWall);
        int bIntersect = -1;
        double dDist = -1, uvA[2] = {-1, -1}, uvB[2] = {-1, -1}, adPointA[3], adPointB[3];
        KtpRoughInsideCache zCacheA, zCacheB;
        ASSERT_EQ(0, ax_PVectorNew(&zCacheA.pzPolylines));
        ASSERT_EQ(0, ax_PVectorNew(&zCacheB.pzPolylines));
        ASSERT_EQ(0, ax_CheckFacesIntPrecisely2(m_adTol, 0.01, pFloor, pWall, c.uvFloor.data(), c.uvWall.data(),
                                                &zCacheA, &zCacheB, &bIntersect, &dDist, uvA, uvB, adPointA,
                                                adPointB))
            << c.acWhat;
        EXPECT_EQ(1, bIntersect) << c.acWhat;
        EXPECT_NEAR(0.0, dDist, 1e-6) << c.acWhat;
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(c.uvFloorWant[k], uvA[k], 1e-6) << c.acWhat << " " << k;
            EXPECT_NEAR(c.uvWallWant[k], uvB[k], 1e-6) << c.acWhat << " " << k;
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(c.adPointWant[k], adPointA[k], 1e-6) << c.acWhat << " " << k;
            EXPECT_NEAR(c.adPointWant[k], adPointB[k], 1e-6) << c.acWhat << " " << k;
        }
        for (KtpRoughInsideCache* pz : {&zCacheA, &zCacheB}) {
            int n = 0;
            ASSERT_EQ(0, ax_PVectorSize(pz->pzPolylines, &n));
            for (int i = 0; i < n; ++i) {
                void* pv = nullptr;
                ASSERT_EQ(0, ax_PVectorGet(pz->pzPolylines, i, &pv));
                NW_CURVE* pzCurve = static_cast<NW_CURVE*>(pv);
                nwFreNbs(&pzCurve);
            }
            ax_PVectorDelete(&pz->pzPolylines);
            void* pv = pz->pnPolylineCount;
            ax_free(&pv);
        }
        // The short form agrees and keeps no cache.
        bIntersect = -1;
        ASSERT_EQ(0, ax_CheckFacesIntPrecisely(m_adTol, 0.01, pFloor, pWall, c.uvFloor.data(), c.uvWall.data(),
                                               &bIntersect, &dDist, uvA, uvB));
        EXPECT_EQ(1, bIntersect) << c.acWhat;
    }
}

// Parallel squares 0.5 apart are no contact within 0.01; nothing is written.
// The wall x = 5 stands beside the floor: the surfaces cross at x = 5 but
// neither face reaches there.
TEST_F(FacesIntPreciselyTest, NoContactWritesNothing)
{
    AX_ELEMENT* pFloor = Face({{0, 0, 0}, {8, 0, 0}, {0, 4, 0}, 0, 0.5, 0, 1});
    AX_ELEMENT* pAbove = Face({{0, 0, 0.5}, {4, 0, 0}, {0, 4, 0}});
    AX_ELEMENT* pBeside = Face({{5, 1, -1}, {0, 2, 0}, {0, 0, 2}});
    const struct {
        AX_ELEMENT* pOther;
        UV uvFloor, uvOther;
    } aCase[] = {{pAbove, {0.25, 0.5}, {0.5, 0.5}}, {pBeside, {0.6, 0.5}, {0.5, 0.55}}};
    for (const auto& c : aCase) {
        int bIntersect = -1;
        double dDist = -7, uvA[2] = {-7, -7};
        ASSERT_EQ(0, ax_CheckFacesIntPrecisely(m_adTol, 0.01, pFloor, c.pOther, c.uvFloor.data(), c.uvOther.data(),
                                               &bIntersect, &dDist, uvA, nullptr));
        EXPECT_EQ(0, bIntersect);
        EXPECT_EQ(-7, dDist);
        EXPECT_EQ(-7, uvA[0]);
    }
    QrvErrorLogScope zLog;
    const double uv[2] = {0.5, 0.5};
    EXPECT_EQ(1, ax_CheckFacesIntPrecisely2(m_adTol, 0.01, pFloor, pAbove, uv, uv, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, ax_CheckFacesIntPrecisely(m_adTol, 0.01, pFloor, nullptr, uv, uv, nullptr, nullptr, nullptr,
                                           nullptr));
}

// On the surfaces alone: a positive distance finds the crossing; a distance
// of 0 or less asks for the nearest points only and never reports an
// intersection.
TEST_F(FacesIntPreciselyTest, SurfacesSearchReportsAnIntersectionOnlyForAPositiveDistance)
{
    AX_ELEMENT* pFloor = Face({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}});
    AX_ELEMENT* pWall = Face({{2, 1, -1}, {0, 2, 0}, {0, 0, 2}});
    const UV uvFloor = {0.55, 0.5}, uvWall = {0.5, 0.55};
    for (double x : {0.01, 0.0, -1.0}) {
        int bIntersect = -1;
        double dDist = -1, uvA[2] = {-1, -1}, uvB[2] = {-1, -1};
        ASSERT_EQ(0, ax_CheckSurfacesIntPrecisely(m_adTol, x, TSurOf(pFloor), TSurOf(pWall), uvFloor.data(),
                                                  uvWall.data(), &bIntersect, &dDist, uvA, uvB));
        EXPECT_EQ(x > 0 ? 1 : 0, bIntersect) << x;
        EXPECT_NEAR(0.0, dDist, 1e-6) << x;
        EXPECT_NEAR(0.5, uvA[0], 1e-6) << x;
        EXPECT_NEAR(0.5, uvB[1], 1e-6) << x;
    }
    QrvErrorLogScope zLog;
    int bIntersect = -1;
    EXPECT_EQ(5, ax_CheckSurfacesIntPrecisely(m_adTol, 0.01, nullptr, TSurOf(pWall), uvFloor.data(), uvWall.data(),
                                              &bIntersect, nullptr, nullptr, nullptr));
}

} // namespace
