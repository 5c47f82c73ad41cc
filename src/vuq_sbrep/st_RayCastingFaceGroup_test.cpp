#include "vuq_sbrep/st_CloseSFacePair.h"

#include "vuq_sbrep/CloseSFacePairTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"

#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

void ExpectNear(const P3& a, const double* b, double dTol, const char* acWhat)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[static_cast<size_t>(k)], b[k], dTol) << acWhat << " [" << k << "]";
}

class RayCastTest : public closetest::CloseFixture {
protected:
    // The wall [0, 10] x [0, 10] x [0, 0.5]: its top and bottom faces, each
    // with the sense that turns its normal out of the material.
    void BuildWall()
    {
        m_zWall = BuildThinWall(0.5);
        m_pTop = FaceAt(m_zWall, 2, 0.5);
        m_pBottom = FaceAt(m_zWall, 2, 0.0);
        ASSERT_NE(nullptr, m_pTop);
        ASSERT_NE(nullptr, m_pBottom);
    }
    static StFaceGroupEntry Entry(AX_ELEMENT* pFace) { return {pFace, st_GetFaceDir(pFace)}; }

    axtest::BrepHandles m_zWall;
    AX_ELEMENT* m_pTop = nullptr;
    AX_ELEMENT* m_pBottom = nullptr;
};

// The box is computed once and kept on the face; what is kept is what a
// later request reads.
TEST_F(RayCastTest, FaceBoxesAreCachedOnTheFace)
{
    BuildWall();
    double aad[2][3];
    EXPECT_EQ(-1, ax_GetFaceMinMaxBoxProperty(m_pTop, aad));
    AxMinMaxBox z = ax_EmptyMinMaxBox();
    ASSERT_EQ(0, st_GetFaceMinMaxBox(m_adTol, m_pTop, &z));
    const double adWant[6] = {0, 0, 0.5, 10, 10, 0.5};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(adWant[k], z[static_cast<size_t>(k)], 1e-6) << k;
    ASSERT_EQ(0, ax_GetFaceMinMaxBoxProperty(m_pTop, aad));

    const double aadMark[2][3] = {{-1, -2, -3}, {4, 5, 6}};
    ASSERT_EQ(0, ax_SetFaceMinMaxBoxProperty(m_pTop, aadMark));
    ASSERT_EQ(0, st_GetFaceMinMaxBox(m_adTol, m_pTop, &z));
    EXPECT_EQ((AxMinMaxBox{-1, -2, -3, 4, 5, 6}), z);

    // Once the face is edited its kept box is stale and is computed again.
    AX_ELEMENT* pTSur = nullptr;
    AX_ELEMENT* pSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(m_pTop, &pTSur));
    ASSERT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
    geotest::SurfacePtr pzLifted = geotest::Plane({0, 0, 3}, {10, 0, 0}, {0, 10, 0});
    ASSERT_EQ(0, ax_UpdateSurfGeometryWithOrgUv(pSurface, pzLifted.get()));
    ASSERT_EQ(0, st_GetFaceMinMaxBox(m_adTol, m_pTop, &z));
    EXPECT_NEAR(3.0, z[2], 1e-6);
    EXPECT_NEAR(3.0, z[5], 1e-6);
    ASSERT_EQ(0, ax_GetFaceMinMaxBoxProperty(m_pTop, aad));
    EXPECT_NEAR(3.0, aad[1][2], 1e-6);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_GetFaceMinMaxBox(m_adTol, m_pTop, nullptr));
    EXPECT_EQ(99, st_GetFaceMinMaxBox(m_adTol, nullptr, &z));
}

// Straight down through the wall from its top: the sphere through the start
// that touches the bottom has half the wall's thickness as its radius.
TEST_F(RayCastTest, ASegmentMeetsTheFaceItLeavesThrough)
{
    BuildWall();
    const int iSense = st_GetFaceDir(m_pBottom);
    const double S[3] = {5.2, 4.7, 0.5}, E[3] = {5.2, 4.7, -1.5};
    double M[3], F[3], dTaper = -1.0;
    ASSERT_EQ(0, st_GetIntersectionOfSegmentAndFace(m_adTol, ST_MESH_TOL, 2.0, 0, S, E, m_pBottom, iSense, M, F,
                                                    &dTaper));
    ExpectNear({5.2, 4.7, 0.25}, M, 1e-6, "M");
    ExpectNear({5.2, 4.7, 0.0}, F, 1e-6, "F");
    EXPECT_NEAR(0.0, dTaper, 1e-6);

    // A slanted segment: half the angle between it and the normal.
    const double E2[3] = {5.2 + 2.0, 4.7, 0.5 - 2.0};
    ASSERT_EQ(0, st_GetIntersectionOfSegmentAndFace(m_adTol, ST_MESH_TOL, 4.0, 0, S, E2, m_pBottom, iSense, M, F,
                                                    &dTaper));
    EXPECT_NEAR(M_PI / 8, dTaper, 1e-6);
    EXPECT_NEAR(Dist(M, S), Dist(M, F), 1e-6);
    EXPECT_NEAR(0.0, F[2], 1e-6);

    struct Case {
        const char* acWhat;
        double dLength;
        int bFlip;
        int iSense;
    } const azCase[] = {
        {"the crossing beyond the bound", 0.4, 0, iSense},
        // Entering the face from its outer side does not count.
        {"flipped", 2.0, 1, iSense},
        {"reversed sense", 2.0, 0, -iSense},
    };
    for (const Case& c : azCase) {
        double Mc[3] = {-7, -7, -7}, Fc[3] = {-7, -7, -7}, t = -1.0;
        EXPECT_EQ(-1, st_GetIntersectionOfSegmentAndFace(m_adTol, ST_MESH_TOL, c.dLength, c.bFlip, S, E, m_pBottom,
                                                         c.iSense, Mc, Fc, &t))
            << c.acWhat;
    }
    // Reversing both the sense and the flip looks the same way again.
    EXPECT_EQ(0, st_GetIntersectionOfSegmentAndFace(m_adTol, ST_MESH_TOL, 2.0, 1, S, E, m_pBottom, -iSense, M, F,
                                                    &dTaper));
}

TEST_F(RayCastTest, ASegmentStartingOnTheFaceTouchesItThere)
{
    BuildWall();
    const int iSense = st_GetFaceDir(m_pBottom);
    const double S[3] = {3.3, 6.1, 0.0}, E[3] = {3.3, 7.1, 1.0};
    double M[3], F[3], dTaper = -1.0;
    ASSERT_EQ(0, st_GetIntersectionOfSegmentAndFace(m_adTol, ST_MESH_TOL, 2.0, 0, S, E, m_pBottom, iSense, M, F,
                                                    &dTaper));
    ExpectNear({3.3, 6.1, 0.0}, M, 1e-6, "M");
    ExpectNear({3.3, 6.1, 0.0}, F, 1e-6, "F");
    // The segment leaves at 135 degrees to the outward normal -z.
    EXPECT_NEAR(3 * M_PI / 8, dTaper, 1e-6);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_GetIntersectionOfSegmentAndFace(m_adTol, ST_MESH_TOL, 2.0, 0, S, E, nullptr, 1, M, F, &dTaper));
    EXPECT_TRUE(zLog.Raised("pzFace != 0"));
    EXPECT_EQ(99, st_GetIntersectionOfSegmentAndFace(m_adTol, ST_MESH_TOL, 2.0, 0, S, E, m_pBottom, 1, M, F, nullptr));
    EXPECT_TRUE(zLog.Raised("pdTaperAngle != 0"));
}

// From inside the left block of a slot along +x: its own face x = 4 lies
// nearer than the right block's far face x = 9; the right block's near
// face x = 5 is entered from outside and does not count.
TEST_F(RayCastTest, TheNearestGroupAlongTheRayWins)
{
    const std::vector<axtest::BrepHandles> v = BuildSlot(1.0);
    AX_ELEMENT* pLeft = FaceAt(v[0], 0, 4.0);
    AX_ELEMENT* pNear = FaceAt(v[1], 0, 5.0);
    AX_ELEMENT* pFar = FaceAt(v[1], 0, 9.0);
    const StFaceBoxMap mapBox = BoxMap({pLeft, pNear, pFar});
    const double S[3] = {1, 2, 0.5}, E[3] = {20, 2, 0.5};
    struct Case {
        const char* acWhat;
        std::vector<StFaceGroup> vGroup;
        int iWant;
        P3 F;
        AX_ELEMENT* pWant;
    } const azCase[] = {
        {"nearer second", {{Entry(pFar)}, {Entry(pNear), Entry(pLeft)}}, 1, {4, 2, 0.5}, pLeft},
        {"only the far face", {{Entry(pNear)}, {Entry(pFar)}}, 1, {9, 2, 0.5}, pFar},
        {"a tie keeps the earlier", {{Entry(pLeft)}, {Entry(pLeft)}}, 0, {4, 2, 0.5}, pLeft},
        {"nothing", {{Entry(pNear)}}, -1, {-7, -7, -7}, nullptr},
    };
    for (const Case& c : azCase) {
        double F[3] = {-7, -7, -7}, dTaper = -1.0;
        AX_ELEMENT* pFace = pNear;
        EXPECT_EQ(c.iWant, st_GetNearestFaceGroupByRayCasting(m_adTol, ST_MESH_TOL, 19.0, 0, c.vGroup, mapBox, S, E, F,
                                                              &dTaper, &pFace))
            << c.acWhat;
        ExpectNear(c.F, F, 1e-6, c.acWhat);
        EXPECT_EQ(c.pWant, pFace) << c.acWhat;
    }
    // A face whose box is not in the map.
    QrvErrorLogScope zLog;
    double F[3], dTaper = -1.0;
    const std::vector<StFaceGroup> vMissing = {{Entry(pLeft)}, {Entry(pFar)}};
    const StFaceBoxMap mapPart = BoxMap({pLeft});
    EXPECT_THROW(st_GetNearestFaceGroupByRayCasting(m_adTol, ST_MESH_TOL, 19.0, 0, vMissing, mapPart, S, E, F,
                                                    &dTaper, nullptr),
                 KxuException);
    EXPECT_TRUE(zLog.Raised("itMMB != mapMinMaxBox.end()"));
}

// Points of the wall's top cast into the material and meet the bottom
// half a unit below; every hit joins the record of the bottom's group,
// whose mean taper is the running mean.
TEST_F(RayCastTest, SamplePointsRecordTheirPairsUnderTheGroupHit)
{
    BuildWall();
    const std::vector<StFaceGroup> vGroup = {{Entry(m_pBottom)}};
    const StFaceBoxMap mapBox = BoxMap({m_pTop, m_pBottom});
    const std::vector<AX_ELEMENT*> vCandFace = {m_pBottom};
    const std::vector<AxMinMaxBox> vCandBox = {mapBox.at(m_pBottom)};
    const std::map<AX_ELEMENT*, int> mapFace2Group = {{m_pBottom, 0}};
    AxMinMaxBox zTotal = mapBox.at(m_pTop);
    for (int k = 0; k < 3; ++k)
        zTotal[static_cast<size_t>(k)] = std::min(zTotal[static_cast<size_t>(k)], vCandBox[0][static_cast<size_t>(k)]);

    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pTop, &pzSurface));
    StPairedFaceGroupMap mapPaired;
    const double aadUv[3][2] = {{0.3, 0.4}, {0.5, 0.5}, {0.8, 0.2}};
    for (const auto& uv : aadUv) {
        AX_ELEMENT* pNearest = nullptr;
        st_GetNearestFaceGroupFromOneSamplePoint(m_adTol, 2.0, 1.0, 0, Entry(m_pTop), uv, vGroup, vCandFace, vCandBox,
                                                 mapFace2Group, zTotal, mapBox, &mapPaired, nullptr, &pNearest);
        EXPECT_EQ(m_pBottom, pNearest);
    }
    ASSERT_EQ(1u, mapPaired.size());
    const StPairedFaceGroup& z = mapPaired.at(0);
    ASSERT_EQ(3u, z.vPair.size());
    for (size_t i = 0; i < 3; ++i) {
        double P[3];
        ASSERT_EQ(0, gm_GetVectorsOnSrf(m_adTol, pzSurface, aadUv[i], P, nullptr, nullptr, nullptr));
        ExpectNear({P[0], P[1], P[2]}, z.vPair[i].data(), 1e-9, "sampling point");
        ExpectNear({P[0], P[1], 0.0}, z.vPair[i].data() + 3, 1e-6, "foot point");
    }
    EXPECT_NEAR(0.0, z.dMaxTaper, 1e-6);
    EXPECT_NEAR(0.0, z.dMeanTaper, 1e-6);

    // The thickness check confirms the bottom as the face opposite.
    int iConfirmed = -5;
    AX_ELEMENT* pNearest = nullptr;
    st_GetNearestFaceGroupFromOneSamplePoint(m_adTol, 2.0, 1.0, 0, Entry(m_pTop), aadUv[1], vGroup, vCandFace,
                                             vCandBox, mapFace2Group, zTotal, mapBox, &mapPaired, &iConfirmed,
                                             &pNearest);
    EXPECT_EQ(0, iConfirmed);
    EXPECT_EQ(4u, mapPaired.at(0).vPair.size());

    // Flipped, the ray looks out of the wall and meets nothing.
    StPairedFaceGroupMap mapOut;
    st_GetNearestFaceGroupFromOneSamplePoint(m_adTol, 2.0, 1.0, 1, Entry(m_pTop), aadUv[1], vGroup, vCandFace,
                                             vCandBox, mapFace2Group, zTotal, mapBox, &mapOut, &iConfirmed, &pNearest);
    EXPECT_TRUE(mapOut.empty());
    EXPECT_EQ(nullptr, pNearest);

    QrvErrorLogScope zLog;
    EXPECT_THROW(st_GetNearestFaceGroupFromOneSamplePoint(m_adTol, 2.0, 1.0, 0, Entry(m_pTop), aadUv[1], vGroup,
                                                          vCandFace, vCandBox, mapFace2Group, zTotal, mapBox, nullptr,
                                                          nullptr, &pNearest),
                 KxuException);
    EXPECT_TRUE(zLog.Raised("pmapPairedFaceGroup != 0"));
}

// A point on a cylinder of radius 2 casts its ray towards the axis and
// meets the far side of a box there. Where the face bends away from the
// ray's side more tightly than the radius bound, no sphere of that size
// fits and the point adds nothing: with a bound of 1 both orientations of
// the face record the hit, with a bound of 4 exactly one of them does.
TEST_F(RayCastTest, ATightlyConcavePointAddsNothing)
{
    const fptest::SeamCylinder zCyl = AddTallSeamCylinder(2.0, 4.0);
    const axtest::BrepHandles zBox = AddBoxBody({-1, -1, 1}, {2, 2, 2});
    AX_ELEMENT* pFar = FaceAt(zBox, 0, 1.0);
    const std::vector<StFaceGroup> vGroup = {{Entry(pFar)}};
    const StFaceBoxMap mapBox = BoxMap({pFar});
    const std::vector<AX_ELEMENT*> vCandFace = {pFar};
    const std::vector<AxMinMaxBox> vCandBox = {mapBox.at(pFar)};
    const std::map<AX_ELEMENT*, int> mapFace2Group = {{pFar, 0}};

    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(zCyl.pFace, &pzSurface));
    const double uv[2] = {0.5, 0.5};
    double P[3], N[3];
    ASSERT_EQ(0, gm_GetVectorsOnSrf(m_adTol, pzSurface, uv, P, nullptr, nullptr, N));
    ExpectNear({-2, 0, 2}, P, 1e-9, "sampling point");
    // The sense that sends the ray along +x, towards the axis.
    const int iSense = N[0] < 0 ? 1 : -1;
    AX_ELEMENT* pTFace = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstTFace(zCyl.pFace, &pTFace));

    int nRecordedAtFour = 0;
    for (int iDir : {1, -1}) {
        ASSERT_EQ(0, ax_SetTFaceDirection(pTFace, iDir));
        for (double dBound : {1.0, 4.0}) {
            StPairedFaceGroupMap mapPaired;
            AX_ELEMENT* pNearest = nullptr;
            st_GetNearestFaceGroupFromOneSamplePoint(m_adTol, 4.0, dBound, 0, {zCyl.pFace, iSense}, uv, vGroup,
                                                     vCandFace, vCandBox, mapFace2Group, vCandBox[0], mapBox,
                                                     &mapPaired, nullptr, &pNearest);
            if (dBound == 1.0) {
                ASSERT_EQ(1u, mapPaired.count(0)) << iDir;
                ExpectNear({1, 0, 2}, mapPaired.at(0).vPair.at(0).data() + 3, 1e-6, "foot on the far side");
                EXPECT_EQ(pFar, pNearest);
            } else if (!mapPaired.empty()) {
                ++nRecordedAtFour;
            }
        }
    }
    EXPECT_EQ(1, nRecordedAtFour);
}

// The running mean of taper angles, and the merge of two records weighted
// by their pair counts.
TEST(PairedFaceGroupMerge, WeightsTheMeanByThePairCounts)
{
    StPairedFaceGroup zInto;
    zInto.vPair = {StPointPair{1, 0, 0, 0, 0, 0}, StPointPair{2, 0, 0, 0, 0, 0}};
    zInto.dMaxTaper = 0.2;
    zInto.dMeanTaper = 0.1;
    StPairedFaceGroup zFrom;
    zFrom.vPair = {StPointPair{3, 0, 0, 0, 0, 0}};
    zFrom.dMaxTaper = 0.4;
    zFrom.dMeanTaper = 0.4;
    st_MergePairedFaceGroup(&zInto, zFrom);
    EXPECT_NEAR(0.2, zInto.dMeanTaper, 1e-12);
    EXPECT_EQ(0.4, zInto.dMaxTaper);
    ASSERT_EQ(3u, zInto.vPair.size());
    EXPECT_EQ(1, zInto.vPair[0][0]);
    EXPECT_EQ(3, zInto.vPair[2][0]);
    // An empty record changes nothing but the maximum.
    st_MergePairedFaceGroup(&zInto, StPairedFaceGroup{});
    EXPECT_NEAR(0.2, zInto.dMeanTaper, 1e-12);
    EXPECT_EQ(3u, zInto.vPair.size());
}

} // namespace
