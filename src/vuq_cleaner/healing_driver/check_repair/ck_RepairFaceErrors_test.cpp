// The continuity repairs of checks 152 and 153 on a two-face body: a
// bicubic patch over the unit square, level with z = 0 along its side x = 1,
// meets a rippled neighbour over [1, 2] x [0, 1] whose row next to the
// shared edge alternates in height, so the neighbour's tangent plane turns
// back and forth along the edge and no single modification of the patch
// follows it exactly. The model's tolerances give the default thresholds:
// T0 = 0.01, T3 = 1 degree, A = max(2 T3, 10) = 10.
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairFaceErrors.h"

#include "vuq_cleaner/healing_driver/check_repair/st_CheckRecordTestSupport.h"
#include "vuq_heal/primitives/fixtures/G1PairTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_geometry/interface/query/surface/gm_CheckG2BetweenSurfaces.h"
#include "vuq_heal/primitives/surface_fit/hl_MaintainFaceContinuityOnBoundary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using checkrepairtest::PlantRecord;

constexpr double kDegToRad = 0.017453292519943295;

// Over x in [1, 2] (Bezier) and y in [0, 1] (a uniform cubic B-spline of
// nCpt points); only the inner points of the row x = 4/3 leave z = 0, by
// +-dRipple in turn, so the sides stay on the lines of the body's edges.
NF_SURFACE* RippledNeighbour(int nCpt, double dRipple)
{
    std::vector<double> v, k;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < nCpt; ++j) {
            const bool bRipple = i == 1 && j > 0 && j < nCpt - 1;
            v.insert(v.end(), {1.0 + i / 3.0, j / double(nCpt - 1), bRipple ? dRipple * (j % 2 ? 1 : -1) : 0.0, 1.0});
        }
    k.assign(4, 0.0);
    for (int i = 1; i < nCpt - 3; ++i)
        k.push_back(i / double(nCpt - 3));
    k.insert(k.end(), 4, 1.0);
    const double adBezier[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, 4, nCpt, v.data(), adBezier, k.data(), &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return pz;
}

class FaceContinuityRepairTest : public g1test::PatchPairFixture {
protected:
    void SetUp() override
    {
        PatchPairFixture::SetUp();
        ASSERT_EQ(0, ck_InitControlData2(1));
    }
    void TearDown() override
    {
        ck_InitControlData2(1);
        PatchPairFixture::TearDown();
    }

    // m_vFace[0] on the patch, m_vFace[1] on the neighbour, sharing edge 1
    // (x = 1); boundary flags undecided, as a model read from a file has
    // them.
    void NewRippledPair(int nCpt, double dRipple)
    {
        NewPairWith(g1test::Patch(g1test::Heights(0.0, 0.0)), RippledNeighbour(nCpt, dRipple), m_zC);
        UndecideFlags();
    }
    static std::vector<double> Net(AX_ELEMENT* pFace)
    {
        na::SurfaceHolder z;
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(pFace, z.Out()));
        const NF_SURFACE* pz = z.Get();
        if (pz == nullptr)
            return {};
        return std::vector<double>(pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
    }
    // The largest angle (degrees) between the two faces along the edge.
    double Angle()
    {
        na::SurfaceHolder zPatch, zNeighbour;
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[0], zPatch.Out()));
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[1], zNeighbour.Out()));
        return G1Angle(zPatch.Get(), zNeighbour.Get(), m_zC);
    }
    // The largest G2 deviation along the edge, curvature vectors compared
    // within dAngleDeg.
    double G2Gap(double dAngleDeg)
    {
        na::SurfaceHolder zPatch, zNeighbour;
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[0], zPatch.Out()));
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[1], zNeighbour.Out()));
        double dBestParam = 0, dBestDiff = 0, dWorstParam = 0, dWorstDiff = -1;
        EXPECT_EQ(0, gm_CheckG2BetweenSurfaces(m_adTol, dAngleDeg * kDegToRad, m_zC.shared, zNeighbour.Get(),
                                               zPatch.Get(), nullptr, nullptr, &dBestParam, &dBestDiff,
                                               &dWorstParam, &dWorstDiff));
        return dWorstDiff;
    }

    g1test::Constraints m_zC;
    QrvErrorLogScope m_zLog;
};

// The neighbour carries its edges (x = 1 and the lines of edges 4 to 6);
// with four points across, its slope at x = 1 is 3 r (B1 - B2)(y) =
// 9 r y (1 - y)(1 - 2 y), largest at y = (3 - sqrt 3) / 6 as sqrt(3) / 2 r:
// a ripple of 0.01 turns the tangent plane by atan(0.00866) = 0.496 degree,
// the sampled angle a little below.
TEST_F(FaceContinuityRepairTest, RippledNeighbourMeetsItsEdges)
{
    NewRippledPair(4, 0.01);
    na::SurfaceHolder zNeighbour;
    ASSERT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[1], zNeighbour.Out()));
    for (size_t i : {1, 4, 5, 6}) {
        SCOPED_TRACE(i);
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_vEdge[i], &pzCurve));
        double dGap = 1.0, adEnd[2];
        EXPECT_EQ(0, gm_CheckCurveSurfMaxGap2(m_adTol, 0, pzCurve, zNeighbour.Get(), nullptr, &dGap, adEnd));
        EXPECT_LT(dGap, 1e-9);
    }
    const double dAngle = Angle();
    EXPECT_LE(dAngle, std::atan(std::sqrt(3.0) / 2 * 0.01) / kDegToRad + 1e-9);
    EXPECT_GT(dAngle, 0.47);
}

// The default thresholds worked from T0 = 0.01 and T3 = 1: [0] of either
// check is a distance, the angles are in degrees.
TEST_F(FaceContinuityRepairTest, DefaultThresholdsOfTheChecks)
{
    double ad152[3] = {-1, -1, -1}, ad153[4] = {-1, -1, -1, -1};
    ASSERT_EQ(0, ck_GetThresholdDoubleArray(AX_CHECK_FACES_G1_CON, ad152));
    ASSERT_EQ(0, ck_GetThresholdDoubleArray(AX_CHECK_FACES_G2_CON, ad153));
    EXPECT_EQ((std::vector<double>{0.01, 1.0, 10.0}), std::vector<double>(ad152, ad152 + 3));
    EXPECT_EQ((std::vector<double>{0.01, 1.0, 0.01, 2.1}), std::vector<double>(ad153, ad153 + 4));
}

// A break the check reports (between the angle bounds [1] and [2] for 152;
// tangent within [1] but curving the other way for 153) is repaired under
// the default thresholds: one face changes, the other stays, and the pair
// then meets within the angle of [1] (and the G2 gap of [2]), below what
// the check reports. A distance of 0.01 taken as degrees is a tolerance no
// modification of this pair reaches: the call gives -100 and changes
// nothing.
TEST_F(FaceContinuityRepairTest, ReportedBreakIsRepairedWithinTheCheckBounds)
{
    struct Case {
        const char* acName;
        int iCheck;
        int nCpt;
        double dRipple;
    };
    const Case azCase[] = {
        {"152, tangent break of 2.2 degrees", AX_CHECK_FACES_G1_CON, 7, 0.03},
        {"153, tangent within 0.5 degree, curvature reversed", AX_CHECK_FACES_G2_CON, 4, 0.01},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        const bool bG1 = c.iCheck == AX_CHECK_FACES_G1_CON;
        double adT[4] = {0, 0, 0, 0};
        ASSERT_EQ(0, ck_GetThresholdDoubleArray(c.iCheck, adT));
        const int iLevel = bG1 ? HL_CONTINUITY_G1 : HL_CONTINUITY_G2;

        NewRippledPair(c.nCpt, c.dRipple);
        const std::vector<double> vPatch = Net(m_vFace[0]), vNeighbour = Net(m_vFace[1]);
        // The repair's own duplicate tolerance (100 or 10 times T0) with
        // the distance [0] in place of the angle.
        int bModified = 7;
        EXPECT_EQ(-100, hl_MaintainFaceContinuityOnBoundary(m_adTol, bG1 ? 1.0 : 0.1, adT[0], bG1 ? 1.0 : adT[2],
                                                            m_vEdge[1], iLevel, &bModified, nullptr));
        EXPECT_EQ(0, bModified);
        EXPECT_EQ(vPatch, Net(m_vFace[0]));
        EXPECT_EQ(vNeighbour, Net(m_vFace[1]));

        NewRippledPair(c.nCpt, c.dRipple);
        const double dBefore = Angle();
        if (bG1) {
            EXPECT_GT(dBefore, adT[1]);
            EXPECT_LT(dBefore, adT[2]);
        } else {
            EXPECT_LT(dBefore, adT[1]);
            EXPECT_GT(G2Gap(adT[1]), adT[2]);
        }
        AX_ELEMENT* pzRecord = PlantRecord(c.iCheck, {m_vEdge[1]});
        const int iRc = bG1 ? ck_RepairFacesG1Con(pzRecord) : ck_RepairFacesG2Con(pzRecord);
        EXPECT_EQ(0, iRc);
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        const bool bPatchChanged = Net(m_vFace[0]) != vPatch, bNeighbourChanged = Net(m_vFace[1]) != vNeighbour;
        EXPECT_NE(bPatchChanged, bNeighbourChanged);
        EXPECT_LT(Angle(), adT[1]);
        if (!bG1) {
            EXPECT_LT(G2Gap(adT[1]), adT[2]);
        }
        QrvErrorLogScope::Clear();
    }
}

// The angle the G1 repair works to is threshold [1], not the distance [0]:
// a bound of 0.01 degree that no modification reaches fails the repair (41,
// one record under its name) and leaves both faces, however large the
// distance.
TEST_F(FaceContinuityRepairTest, G1RepairWorksToTheAngleBound)
{
    const double adT[3] = {1.0, 0.01, 10.0};
    ASSERT_EQ(0, ck_SetThresholdDoubleArray(AX_CHECK_FACES_G1_CON, adT));
    NewRippledPair(7, 0.03);
    const std::vector<double> vPatch = Net(m_vFace[0]), vNeighbour = Net(m_vFace[1]);
    EXPECT_EQ(41, ck_RepairFacesG1Con(PlantRecord(AX_CHECK_FACES_G1_CON, {m_vEdge[1]})));
    EXPECT_TRUE(QrvErrorLogScope::HasName("ck_RepairFacesG1Con"));
    EXPECT_EQ(vPatch, Net(m_vFace[0]));
    EXPECT_EQ(vNeighbour, Net(m_vFace[1]));
}

} // namespace
