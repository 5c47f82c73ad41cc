#include "vuq_cleaner/face_surface_repair/st_PoleCutOff.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace axtest;

// Model tolerance 0 is 0.01 in the fixture, so T = 0.01 and a boundary is
// short below 4 pi T = 0.12566.
class PoleCutOffTest : public RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adRec));
    }
    // The sphere of radius 1 about the z axis (u the turn) cut at the
    // latitudes whose circles have the radii rStart (v start) and rEnd.
    static geotest::SurfacePtr CutSphere(double rStart, double rEnd)
    {
        geotest::SurfacePtr p = bftest::Revolved(0, 0, 1, -std::acos(rStart), std::acos(rEnd), 2);
        EXPECT_EQ(0, ac_SetNbfType(p.get(), NF_TYPE_SPHERE));
        return p;
    }
    double m_adRec[3] = {0, 0, 0};
};

TEST_F(PoleCutOffTest, PoleToleranceIsTheLargestOfItsThree)
{
    EXPECT_DOUBLE_EQ(0.01, st_PoleTolerance(0.01, 0.005));
    EXPECT_DOUBLE_EQ(0.02, st_PoleTolerance(0.01, 0.02));
    ax_SetTolPointCoincOrg(ax_GetModel(), 0.05);
    EXPECT_DOUBLE_EQ(0.05, st_PoleTolerance(0.01, 0.02));
    double adPole[3] = {0, 0, 0};
    st_PoleRecord(m_adRec, 0.01, adPole);
    EXPECT_EQ(m_adRec[0], adPole[0]);
    EXPECT_EQ(m_adRec[1], adPole[1]);
    EXPECT_EQ(0.01, adPole[2]);
}

// Hand-worked distances of a line from the z axis and from the origin: an
// order-2 line is sampled at t = 0, 0.5 and 1, and the walk stops at the
// first sample beyond the limit.
TEST_F(PoleCutOffTest, MaxDistanceSamplesAndStopsEarly)
{
    const double o[3] = {0, 0, 0}, z[3] = {0, 0, 2};
    struct Case {
        const char* acName;
        geotest::Point3 a, b;
        double dLimit, dAxis, dPoint;
    } const azCase[] = {
        {"parallel to the axis", {0.3, 0, 0}, {0.3, 0, 1}, 10.0, 0.3, std::sqrt(0.09 + 1.0)},
        {"radial, no stop", {0, 0, 0}, {1, 0, 0}, 10.0, 1.0, 1.0},
        {"radial, stop at the middle", {0, 0, 0}, {1, 0, 0}, 0.25, 0.5, 0.5},
        {"on the axis", {0, 0, -1}, {0, 0, 1}, 1e-3, 0.0, 1.0},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        geotest::CurvePtr p = geotest::Line(c.a, c.b);
        double d = -2.0, adFoot[3] = {-9, -9, -9};
        ASSERT_EQ(0, st_CalcMaxDistFromAxis(m_adRec, c.dLimit, p.get(), o, z, &d, adFoot));
        EXPECT_NEAR(c.dAxis, d, 1e-12);
        d = -2.0;
        ASSERT_EQ(0, st_CalcMaxDistFromPnt(m_adRec, c.dLimit, p.get(), o, &d));
        EXPECT_NEAR(c.dPoint, d, 1e-12);
    }
    // The foot of the farthest sample of the parallel line is at its end.
    geotest::CurvePtr p = geotest::Line({0.3, 0, 0}, {0.3, 0.2, 1});
    double d = 0.0, adFoot[3] = {-9, -9, -9};
    ASSERT_EQ(0, st_CalcMaxDistFromAxis(m_adRec, 10.0, p.get(), o, z, &d, adFoot));
    EXPECT_NEAR(std::sqrt(0.09 + 0.04), d, 1e-12);
    EXPECT_NEAR(1.0, adFoot[2], 1e-12);
    EXPECT_NEAR(0.0, adFoot[0], 1e-12);
    // A rational circle of radius 0.005 about the axis.
    geotest::CurvePtr pCircle = geotest::Arc({0, 0, 0.4}, 0.005, 0, 2 * M_PI, 4);
    ASSERT_EQ(0, st_CalcMaxDistFromAxis(m_adRec, 0.01, pCircle.get(), o, z, &d, nullptr));
    EXPECT_NEAR(0.005, d, 1e-12);
    EXPECT_EQ(1, st_CalcMaxDistFromAxis(m_adRec, 0.01, nullptr, o, z, &d, nullptr));
    EXPECT_EQ(1, TakeErrors());
}

// The boundaries of a sphere cut at radii 0.005 (v start) and 0.015 (v
// end): both circles are short (2 pi r below 4 pi T), the meridians are
// not; only the first lies within T = 0.01 of the axis.
TEST_F(PoleCutOffTest, ShortTinyAndNearAxisBoundariesOfACutSphere)
{
    geotest::SurfacePtr p = CutSphere(0.005, 0.015);
    StPoleBoundaries z;
    int iFailed = -2;
    ASSERT_EQ(0, st_ReadPoleBoundaries(m_adRec, 0.01, 0.05, p.get(), &z, &iFailed));
    EXPECT_EQ(-1, iFailed);
    // Lengths through pass points: a polygon a little inside the circle.
    EXPECT_NEAR(2 * M_PI * 0.005, z.adLength[2], 0.02 * 2 * M_PI * 0.005);
    EXPECT_NEAR(2 * M_PI * 0.015, z.adLength[3], 0.02 * 2 * M_PI * 0.015);
    EXPECT_GT(z.adLength[0], 3.0);
    EXPECT_EQ((std::array<int, 4>{0, 0, 1, 1}), z.abShort);
    EXPECT_EQ((std::array<int, 4>{0, 0, 1, 0}), z.abTiny);

    // Every flag set: the meridians go for the rotation in u, the far
    // circle for its distance.
    std::array<int, 4> ab = {1, 1, 1, 1};
    ASSERT_EQ(0, st_IsBoundaryNearAxis(m_adRec, 0.01, p.get(), NF_TYPE_SPHERE, z.apzCurve, &ab));
    EXPECT_EQ((std::array<int, 4>{0, 0, 1, 0}), ab);
    int iRotation = -1;
    ASSERT_EQ(0, ac_GetNbfRotationParam(p.get(), &iRotation));
    EXPECT_EQ(0, iRotation);
    // A wider T takes the far circle in too.
    ab = {0, 0, 1, 1};
    ASSERT_EQ(0, st_IsBoundaryNearAxis(m_adRec, 0.02, p.get(), NF_TYPE_SPHERE, z.apzCurve, &ab));
    EXPECT_EQ((std::array<int, 4>{0, 0, 1, 1}), ab);
    EXPECT_EQ(0, TakeErrors());
}

// A square boundary of side a is short just below a = 4 pi T and not at it.
TEST_F(PoleCutOffTest, ABoundaryOfLengthFourPiTIsNotShort)
{
    const double T = 0.01, a = 4 * M_PI * T;
    for (double dSide : {a * (1 - 1e-9), a * (1 + 1e-12)}) {
        geotest::SurfacePtr p = geotest::Plane({0, 0, 0}, {dSide, 0, 0}, {0, 1, 0});
        StPoleBoundaries z;
        int iFailed = 0;
        ASSERT_EQ(0, st_ReadPoleBoundaries(m_adRec, T, 0.0, p.get(), &z, &iFailed));
        const int bShort = dSide < a ? 1 : 0;
        EXPECT_EQ((std::array<int, 4>{0, 0, bShort, bShort}), z.abShort) << dSide;
    }
}

TEST_F(PoleCutOffTest, NearAxisTestRefusesFormsWithoutAxis)
{
    // A cylinder has a form but no pole: 40.
    geotest::SurfacePtr pCyl = geotest::CylinderPatch({0, 0, 0}, 1.0, 0, M_PI / 2, 0, 1);
    ASSERT_EQ(0, ac_SetNbfType(pCyl.get(), NF_TYPE_CYLINDER));
    StPoleBoundaries z;
    int iFailed = 0;
    ASSERT_EQ(0, st_ReadPoleBoundaries(m_adRec, 0.01, 0.0, pCyl.get(), &z, &iFailed));
    std::array<int, 4> ab = {1, 1, 1, 1};
    EXPECT_EQ(40, st_IsBoundaryNearAxis(m_adRec, 0.01, pCyl.get(), NF_TYPE_CYLINDER, z.apzCurve, &ab));
    EXPECT_EQ(1, TakeErrors());
    // A flat patch called a sphere has no form to attach: -1, no record.
    geotest::SurfacePtr pFlat = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(0, ac_SetNbfType(pFlat.get(), NF_TYPE_SPHERE));
    ASSERT_EQ(0, st_ReadPoleBoundaries(m_adRec, 0.01, 0.0, pFlat.get(), &z, &iFailed));
    EXPECT_EQ(-1, st_IsBoundaryNearAxis(m_adRec, 0.01, pFlat.get(), NF_TYPE_SPHERE, z.apzCurve, &ab));
    EXPECT_EQ(0, TakeErrors());
}

}  // namespace
