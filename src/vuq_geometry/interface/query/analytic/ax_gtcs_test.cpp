// The canonical analytic data of surface elements: the form as stored,
// turned to the start of its angular range, angles in degrees; a missing
// form is computed from the NURBS surface and stored.
#include "vuq_geometry/interface/query/analytic/ax_gtcscn.h"
#include "vuq_geometry/interface/query/analytic/ax_gtcscy.h"
#include "vuq_geometry/interface/query/analytic/ax_gtcsrv.h"
#include "vuq_geometry/interface/query/analytic/ax_gtcsssp.h"
#include "vuq_geometry/interface/query/analytic/ax_gtcstc.h"
#include "vuq_geometry/interface/query/analytic/ax_gtcstr.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/analytic/SurfaceElementTestSupport.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using P3 = std::array<double, 3>;

// Only three coordinates are compared, so b may also be a homogeneous pole of four values; its
// weight is then ignored.
void ExpectNear(const P3& a, const double* b, double d = 1e-12)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], d) << "coordinate " << k;
}

// The frame shared by the cylinder, cone, sphere, torus and revolution forms below. Its axes lie
// along x, y and z, so an axis turned by a multiple of 90 degrees can be checked by eye.
const double kO[3] = {1, 2, 3}, kU[3] = {1, 0, 0}, kV[3] = {0, 1, 0}, kN[3] = {0, 0, 1};

// WithForm hangs a hand-made form on a stock quarter cylinder about the origin that does not match
// it. A result that agrees with the form, such as an origin of (1, 2, 3), therefore shows that the
// form was read and not the NURBS geometry.
class GtcsTest : public geotest::SurfaceElementFixture {
protected:
    // Any NURBS geometry of the given type with the form attached as given
    // and normal direction iNrm.
    AX_ELEMENT* WithForm(int iType, void* pForm, int iNrm, int iRot = 0)
    {
        // The smart pointer gives the surface up here because Holder passes it on to an element
        // that takes it over.
        NF_SURFACE* pz = geotest::CylinderPatch({0, 0, 0}, 2, 0, M_PI / 2, 0, 1).release();
        pz->type = iType;
        pz->rotprm = iRot;
        EXPECT_EQ(0, ac_UpdateNbfAnalytic(pz, pForm));
        pz->nrmdir = iNrm;
        return Holder(pz);
    }
    // Takes angles in radians and heights along the axis, measured from kO; the radius is fixed at
    // 2. The form is handed on to WithForm, which attaches it to a surface.
    static void* Cylinder(double dBgn, double dEnd, double dBot, double dTop)
    {
        NF_CYLINDER* p = nullptr;
        EXPECT_EQ(0, ac_CreateCylinder(kO, kU, kV, kN, 2.0, dBgn, dEnd, dBot, dTop, &p));
        return p;
    }
};

TEST_F(GtcsTest, ACylinderIsReadFromTheStartOfItsRange)
{
    // Range pi/2 -> 3 pi/2: u' = v = (0, 1, 0), v' = n x u' = (-1, 0, 0).
    AX_ELEMENT* p = WithForm(NF_TYPE_CYLINDER, Cylinder(M_PI / 2, 1.5 * M_PI, -1, 4), 1);
    double o[3], u[3], v[3], n[3], dHeight = 0, dRadius = 0, dAngle = 0;
    int iInOut = 0;
    ASSERT_EQ(0, ax_gtcscy(1, p, o, u, v, n, &dHeight, &dRadius, &dAngle, &iInOut));
    // The origin is the axis point at the bottom height: (1, 2, 3) - 1 * (0, 0, 1) = (1, 2, 2).
    // The height is 4 - (-1) = 5 and the angle 3 pi/2 - pi/2 = 180 degrees.
    ExpectNear({1, 2, 2}, o);
    ExpectNear({0, 1, 0}, u);
    ExpectNear({-1, 0, 0}, v);
    ExpectNear({0, 0, 1}, n);
    EXPECT_NEAR(5.0, dHeight, 1e-12);
    EXPECT_NEAR(2.0, dRadius, 1e-12);
    EXPECT_NEAR(180.0, dAngle, 1e-12);
    EXPECT_EQ(1, iInOut);

    // Normal direction 0 is reported as in-out -1 and 1 as 1. The value 5 is refused with 99, and
    // the flag keeps the 0 it was reset to.
    const struct {
        int iNrm;
        int iRc;
        int iInOut;
    } azCases[] = {{0, 0, -1}, {1, 0, 1}, {5, 99, 0}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.iNrm);
        AX_ELEMENT* q = WithForm(NF_TYPE_CYLINDER, Cylinder(0, M_PI, 0, 1), c.iNrm);
        iInOut = 0;
        // Height and radius are passed as null to show that a caller may leave them out.
        EXPECT_EQ(c.iRc, ax_gtcscy(1, q, o, u, v, n, nullptr, nullptr, &dAngle, &iInOut));
        EXPECT_EQ(c.iInOut, iInOut);
    }
    EXPECT_TRUE(m_zLog.Has("ax_gtcscy", "Illegal in-out flag"));
}

// The cone, sphere and tabulated cylinder readers all meet a cylinder here. Each must answer 99
// without logging, and both the type and the very form pointer must survive.
TEST_F(GtcsTest, AnotherTypeIsRefusedWithoutAChange)
{
    void* pForm = Cylinder(0, M_PI, 0, 1);
    AX_ELEMENT* p = WithForm(NF_TYPE_CYLINDER, pForm, 1);
    double a[3][3], adP[2][3], r1 = 0, r2 = 0, dAngle = 0, dApex = 0, adRef[3];
    int iInOut = 0;
    EXPECT_EQ(99, ax_gtcscn(1, p, a[0], a[1], a[2], adP[0], adP[1], adRef, &r1, &r2, adRef, &dAngle, &dApex,
                            &iInOut));
    EXPECT_EQ(99, ax_gtcsssp(1, p, a[0], a[1], a[2], adRef, &r1, &r2, &dApex, &dAngle, &iInOut));
    EXPECT_EQ(99, ax_gtcstc(1, p, nullptr, adRef));
    EXPECT_EQ(NF_TYPE_CYLINDER, Geometry(p)->type);
    EXPECT_EQ(pForm, Geometry(p)->sfgeom);
    EXPECT_EQ(0, m_zLog.Count());
}

// A quarter cylinder of radius 2 about z, height 1, without a form: the
// first call stores one whatever the fill switch, its range from 0.
TEST_F(GtcsTest, AMissingCylinderFormIsComputedAndStored)
{
    for (int bFill : {0, 1}) {
        SCOPED_TRACE(bFill);
        NF_SURFACE* pz = geotest::CylinderPatch({0, 0, 0}, 2, 0, M_PI / 2, 0, 1).release();
        pz->type = NF_TYPE_CYLINDER;
        pz->rotprm = 0;
        AX_ELEMENT* p = Holder(pz);
        double o[3], u[3], v[3], n[3], dHeight = 0, dRadius = 0, dAngle = 0;
        int iInOut = 0;
        ASSERT_EQ(0, ax_gtcscy(bFill, p, o, u, v, n, &dHeight, &dRadius, &dAngle, &iInOut));
        const NF_CYLINDER* pzForm = nullptr;
        ASSERT_EQ(0, ac_GetNbfConstCylinder(Geometry(p), &pzForm));
        ASSERT_NE(nullptr, pzForm);
        // The form is computed from the surface here, hence the looser 1e-9 where values read from
        // a given form are held to 1e-12.
        EXPECT_NEAR(2.0, pzForm->rad, 1e-9);
        EXPECT_NEAR(0.0, pzForm->bgnang, 1e-12);
        EXPECT_NEAR(M_PI / 2, pzForm->endang, 1e-9);
        EXPECT_NE(-1, Geometry(p)->nrmdir);
        // With the switch off, only the form stored on the surface is checked, not the output
        // arguments.
        if (bFill) {
            EXPECT_NEAR(2.0, dRadius, 1e-9);
            EXPECT_NEAR(90.0, dAngle, 1e-7);
            // The computed axis may point either way along z, so height and normal are compared by
            // size. The origin is only required to lie on the z axis.
            EXPECT_NEAR(1.0, std::fabs(dHeight), 1e-9);
            EXPECT_NEAR(1.0, std::fabs(n[2]), 1e-9);
            EXPECT_NEAR(0.0, std::hypot(o[0], o[1]), 1e-9);
        }
    }
}

TEST_F(GtcsTest, AConeGivesItsHeightPointsAndRadii)
{
    // Apex (1, 2, 3), half angle 30 degrees, heights 2 (top) and 5 (bottom),
    // range 0 -> pi/3.
    NF_CONE* pzCone = nullptr;
    ASSERT_EQ(0, ac_CreateCone(kO, kU, kV, kN, M_PI / 6, 0.0, M_PI / 3, 2.0, 5.0, &pzCone));
    AX_ELEMENT* p = WithForm(NF_TYPE_CONE, pzCone, 0);
    double apex[3], u[3], v[3], n[3], p1[3], p2[3], ref[3], r1 = 0, r2 = 0, dAngle = 0, dApex = 0;
    int iInOut = 0;
    ASSERT_EQ(0, ax_gtcscn(1, p, apex, u, v, n, p1, p2, &r1, &r2, ref, &dAngle, &dApex, &iInOut));
    ExpectNear({1, 2, 3}, apex);
    ExpectNear({1, 2, 3}, ref);
    ExpectNear({1, 0, 0}, u);
    ExpectNear({0, 1, 0}, v);
    // Both points lie on the axis at the stored heights from the apex: z = 3 + 2 = 5 and z = 3 + 5
    // = 8.
    ExpectNear({1, 2, 5}, p1);
    ExpectNear({1, 2, 8}, p2);
    // A radius is its height times tan 30 degrees = 1 / sqrt(3), so heights 2 and 5 give about
    // 1.155 and 2.887.
    EXPECT_NEAR(2.0 / std::sqrt(3.0), r1, 1e-12);
    EXPECT_NEAR(5.0 / std::sqrt(3.0), r2, 1e-12);
    EXPECT_NEAR(60.0, dAngle, 1e-12);
    // The half angle comes back in radians, pi/6, while the angular range above is in degrees.
    EXPECT_NEAR(M_PI / 6, dApex, 1e-15);
    EXPECT_EQ(-1, iInOut);
}

// The two heights differ by just 0.001. Unlike the refusal of a wrong type, this failure changes
// the surface: it becomes a general one, loses its form and leaves a log entry. pzCone is no
// longer attached after the call.
TEST_F(GtcsTest, AConeWithoutHeightBecomesAPlainSurface)
{
    NF_CONE* pzCone = nullptr;
    ASSERT_EQ(0, ac_CreateCone(kO, kU, kV, kN, M_PI / 6, 0.0, M_PI / 3, 2.0, 2.0 + 1e-3, &pzCone));
    AX_ELEMENT* p = WithForm(NF_TYPE_CONE, pzCone, 1);
    // Every output is null and the fill switch is off, so the height check has to work without
    // them.
    EXPECT_EQ(7, ax_gtcscn(0, p, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr));
    EXPECT_EQ(NF_TYPE_GENERAL, Geometry(p)->type);
    EXPECT_EQ(nullptr, Geometry(p)->sfgeom);
    EXPECT_TRUE(m_zLog.Has("ax_gtcscn", "This surface must be a plane"));
}

// Stored top 30 degrees and bottom 120: ordered so that the top is the
// larger for (rotation 0, in-out +1) and (rotation 1, in-out -1) only.
TEST_F(GtcsTest, SphereAnglesAreOrderedByRotationAndSide)
{
    // In short, the larger angle comes first when iRot and iNrm differ, and the stored order 30,
    // 120 is kept when they are equal.
    const struct {
        int iRot, iNrm;
        double dTop, dBottom;
    } azCases[] = {{0, 1, 120, 30}, {1, 0, 120, 30}, {0, 0, 30, 120}, {1, 1, 30, 120}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(testing::Message() << c.iRot << " " << c.iNrm);
        NF_SPHERE* pzSphere = nullptr;
        // The range pi -> 2 pi starts opposite kU, so the axes expected below are u' = -u = (-1,
        // 0, 0) and v' = n x u' = (0, -1, 0), with an angle of 180 degrees.
        ASSERT_EQ(0, ac_CreateSphere(kO, kU, kV, kN, 3.0, M_PI, 2 * M_PI, M_PI / 6, 2 * M_PI / 3, &pzSphere));
        AX_ELEMENT* p = WithForm(NF_TYPE_SPHERE, pzSphere, c.iNrm, c.iRot);
        double o[3], u[3], v[3], n[3], dRad = 0, dTop = 0, dBottom = 0, dAngle = 0;
        int iInOut = 0;
        ASSERT_EQ(0, ax_gtcsssp(1, p, o, u, v, n, &dRad, &dTop, &dBottom, &dAngle, &iInOut));
        ExpectNear({1, 2, 3}, o);
        ExpectNear({-1, 0, 0}, u);
        ExpectNear({0, -1, 0}, v);
        EXPECT_NEAR(3.0, dRad, 1e-15);
        EXPECT_NEAR(c.dTop, dTop, 1e-12);
        EXPECT_NEAR(c.dBottom, dBottom, 1e-12);
        EXPECT_NEAR(180.0, dAngle, 1e-12);
        EXPECT_EQ(c.iNrm == 1 ? 1 : -1, iInOut);
    }
}

// The expected orientation starts at 1 for an outside torus along u and changes sign once each for
// inside, for along v and for lemon. Inside and along v together change it twice, which gives 1
// again.
TEST_F(GtcsTest, TorusOrientationFollowsSideRotationAndLemon)
{
    const struct {
        const char* acName;
        double dMaj, dMin, dBot, dTop;
        int iRot, iNrm;
        int iOrientation, bLemon;
    } azCases[] = {
        {"outside, along v", 5, 1, 0, 2 * M_PI, 1, 1, -1, 0},
        {"outside, along u", 5, 1, 0, 2 * M_PI, 0, 1, 1, 0},
        {"inside, along v", 5, 1, 0, 2 * M_PI, 1, 0, 1, 0},
        {"inside, along u", 5, 1, 0, 2 * M_PI, 0, 0, -1, 0},
        // Minor 2 over major 1: the tube crosses the axis at acos(-1/2)
        // = 120 degrees; 150 -> 210 lies beyond it.
        {"lemon, outside, along u", 1, 2, 5 * M_PI / 6, 7 * M_PI / 6, 0, 1, -1, 1},
    };
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        NF_TORUS* pzTorus = nullptr;
        ASSERT_EQ(0, ac_CreateTorus(kO, kU, kV, kN, c.dMaj, c.dMin, 0.0, M_PI / 2, c.dBot, c.dTop, &pzTorus));
        AX_ELEMENT* p = WithForm(NF_TYPE_TORUS, pzTorus, c.iNrm, c.iRot);
        double o[3], u[3], v[3], n[3], dMaj = 0, dMin = 0, dBot = 0, dTop = 0, dAngle = 0;
        int iOrientation = 0, iInOut = 0, bLemon = -1;
        ASSERT_EQ(0, ax_gtcstr2(1, p, o, u, v, n, &dMaj, &dMin, &dBot, &dTop, &iOrientation, &dAngle, &iInOut,
                                &bLemon));
        EXPECT_EQ(c.iOrientation, iOrientation);
        EXPECT_EQ(c.bLemon, bLemon);
        // Bottom and top keep their stored order, unlike the sphere's angles, and are only
        // converted to degrees: 5 pi/6 becomes 150.
        EXPECT_NEAR(c.dBot * 180 / M_PI, dBot, 1e-12);
        EXPECT_NEAR(c.dTop * 180 / M_PI, dTop, 1e-12);
        EXPECT_NEAR(90.0, dAngle, 1e-12);
        // Exact equality is meant: the radius has to come through without any arithmetic on it.
        EXPECT_EQ(c.dMaj, dMaj);
        int iOrientation2 = 0;
        // The variant without the lemon flag must still report the same orientation, also in the
        // lemon case where the sign is turned.
        ASSERT_EQ(0, ax_gtcstr(1, p, o, u, v, n, &dMaj, &dMin, &dBot, &dTop, &iOrientation2, &dAngle, &iInOut));
        EXPECT_EQ(iOrientation, iOrientation2);
    }
}

TEST_F(GtcsTest, RevolutionAndTabulatedCylinderHandOutTheirProfiles)
{
    // One line serves as the profile of both forms, so the poles (3, 0, 0) and (4, 0, 2) are the
    // reference for all profile checks below.
    geotest::CurvePtr pzLine = geotest::Line({3, 0, 0}, {4, 0, 2});
    NF_REVOLUTION* pzRev = nullptr;
    ASSERT_EQ(0, ac_CreateRevolution(kO, kU, kV, kN, 0.25 * M_PI, M_PI, 0.0, 1.0, pzLine.get(), &pzRev));
    AX_ELEMENT* p = WithForm(NF_TYPE_REVOLUTION, pzRev, 1);
    double o[3], u[3], v[3], dAngle = 0;
    int iInOut = 0;
    NW_CURVE* pzProfile = nullptr;
    ASSERT_EQ(0, ax_gtcsrv(1, p, o, u, v, nullptr, &pzProfile, &dAngle, &iInOut));
    // The returned profile belongs to the caller; the holder frees it even when a later assertion
    // ends the test early.
    geotest::CurvePtr pzHold(pzProfile);
    ASSERT_NE(nullptr, pzProfile);
    EXPECT_NE(pzRev->prfcrv, pzProfile) << "a copy";
    ExpectNear({1, 2, 3}, o);
    // The first axis stays kU although the range starts at 45 degrees: the frame of a revolution
    // is not turned to its start as that of a cylinder or sphere is. The angle is 180 - 45 = 135
    // degrees.
    ExpectNear({1, 0, 0}, u);
    EXPECT_NEAR(135.0, dAngle, 1e-12);
    EXPECT_EQ(1, iInOut);
    double ad[4];
    // Pole 1 comes back as (4, 0, 2), so the profile is handed out where it was given, without a
    // shift or a turn.
    ASSERT_EQ(0, ac_GetNbcCptHom(pzProfile, 1, ad));
    ExpectNear({4, 0, 2}, ad);

    // Swept along z from height 1 to 4: the vector (0, 0, 3), the profile
    // lifted by 1.
    const double adSwp[3] = {0, 0, 2};
    NF_TABCYL* pzTab = nullptr;
    // The sweep vector's length of 2 does not enter the result, only its direction: (0, 0, 1) * (4
    // - 1) = (0, 0, 3). The profile moves by (0, 0, 1) * 1, which takes (3, 0, 0) to (3, 0, 1) and
    // (4, 0, 2) to (4, 0, 3).
    ASSERT_EQ(0, ac_CreateTabCyl(adSwp, 1.0, 4.0, 0.0, 1.0, pzLine.get(), &pzTab));
    AX_ELEMENT* q = WithForm(NF_TYPE_TABCYL, pzTab, 1);
    double adVector[3];
    NW_CURVE* pzMoved = nullptr;
    ASSERT_EQ(0, ax_gtcstc(1, q, &pzMoved, adVector));
    geotest::CurvePtr pzMovedHold(pzMoved);
    ExpectNear({0, 0, 3}, adVector);
    for (int i : {0, 1}) {
        ASSERT_EQ(0, ac_GetNbcCptHom(pzMoved, i, ad));
        ExpectNear(i == 0 ? P3{3, 0, 1} : P3{4, 0, 3}, ad);
    }
    // The lift must go into the returned curve alone. Had the stored profile been moved in place,
    // this pole would read (3, 0, 1), and a second call would lift it again.
    ASSERT_EQ(0, ac_GetNbcCptHom(pzTab->prfcrv, 0, ad));
    ExpectNear({3, 0, 0}, ad);
    EXPECT_EQ(0, m_zLog.Count());
}

} // namespace
