/*
 * Checks the axis, angle range, side face group, step and convexity flag types of boss recognition
 * against values worked out by hand. Most tests run tables of named cases, so a failure message
 * tells which case broke. The face group tests build a plate with two bosses and read groups off
 * its faces; merge and chamfer tests copy one such group and overwrite its profile, so no matching
 * solid has to be modelled. Refused input is checked twice, by the exception and by the check's
 * text in the error log.
 */
#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include "vuq_simplify/boss_rib/recognition/BossRecognitionTestSupport.h"
#include "vuq_simplify/framework/sp_BossRecognitionSettings.h"

#include "mox_utility/base/KxuException.h"
#include "vecmath/hx_vector.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

using namespace vuq_private_sp_CheckBoss_cpp;

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// Ranges reaching past either end of the turn must come back as pieces within 0..2pi, because the
// gap search relies on ordered pairs that do not wrap.
TEST(BossAngleRanges, AddedRangesAreSplitAtTheFullTurnAndShortPiecesDropped)
{
    // The tolerance handed to st_AddAngleRange. The slivers in the cases are a / 2 = 0.0005 long
    // and so fall below it; the near full range misses 2pi by the same 0.0005 and is widened to
    // the whole turn.
    const double a = 1e-3;
    struct Case {
        const char* acName;
        double s, e;
        st_AngleRangeSet zExpected;
    };
    const Case aCase[] = {
        {"inside the turn", 1.0, 2.0, {{1.0, 2.0}}},
        {"wider than a turn less the tolerance", -0.5, kTwoPi - 0.5 - a / 2, {{0.0, kTwoPi}}},
        {"crossing 0 from below (350 to 10 degrees)", -kPi / 18, kPi / 18, {{0.0, kPi / 18}, {kTwoPi - kPi / 18, kTwoPi}}},
        {"crossing the full turn", kTwoPi - 0.5, kTwoPi + 0.25, {{0.0, 0.25}, {kTwoPi - 0.5, kTwoPi}}},
        {"a sliver below 0 is dropped", -a / 2, 1.0, {{0.0, 1.0}}},
        {"a sliver beyond the turn is dropped", 5.0, kTwoPi + a / 2, {{5.0, kTwoPi}}},
        {"a range no longer than the tolerance", 1.0, 1.0 + a / 2, {}},
    };
    for (const Case& c : aCase) {
        // A new set for each case, since st_AddAngleRange adds to what the set already holds.
        st_AngleRangeSet z;
        st_AddAngleRange(z, a, c.s, c.e);
        // The sets are compared exactly, without a tolerance. An expected end therefore has to be
        // written so that it rounds like the split does: kTwoPi - kPi / 18 equals -kPi / 18 moved
        // up by one turn.
        EXPECT_EQ(c.zExpected, z) << c.acName;
    }
}

// Besides the gaps between neighbours, the gap from the furthest end back to the first start
// counts. For {0, 1} and {2, 3} it is 2pi - 3 = 3.28 and beats the gap of 1 between them.
TEST(BossAngleRanges, TheLargestGapRunsAroundTheFullTurn)
{
    struct Case {
        const char* acName;
        st_AngleRangeSet z;
        double dGap;
    };
    // In the overlapping case the first two ranges leave no gap, 3.0 to 3.5 leaves 0.5 and the way
    // from 6.0 to the full turn only 0.28, so 0.5 wins.
    const Case aCase[] = {
        {"empty", {}, kTwoPi},
        {"full turn", {{0.0, kTwoPi}}, 0.0},
        {"gap over 2pi wider than between", {{0.0, 1.0}, {2.0, 3.0}}, kTwoPi - 3.0},
        {"gap between wider", {{0.0, 1.0}, {4.0, kTwoPi}}, 3.0},
        {"overlapping ranges", {{0.0, 2.0}, {1.0, 3.0}, {3.5, 6.0}}, 0.5},
        // The last pair in order ends inside the first: the gap runs from 1.
        {"a range inside another, last in order", {{0.0, 1.0}, {0.5, 0.75}}, kTwoPi - 1.0},
    };
    for (const Case& c : aCase)
        EXPECT_NEAR(c.dGap, st_GetMaxAngleGap(c.z), 1e-12) << c.acName;
}

TEST(BossAxisData, PointAndNormalGiveTheFootAndCylindricalCoordinates)
{
    const double dTol = 1e-9;
    // The normal has length 2 to show that the stored direction is made a unit vector. The point's
    // height 7 must vanish from the origin, as the foot on the plane z = 0 is (1, 2, 0).
    const double adPoint[3] = {1.0, 2.0, 7.0}, adNormal[3] = {0.0, 0.0, 2.0};
    const st_AxisData z(dTol, adPoint, adNormal);
    EXPECT_DOUBLE_EQ(1.0, z.m_adOrigin[0]);
    EXPECT_DOUBLE_EQ(2.0, z.m_adOrigin[1]);
    EXPECT_DOUBLE_EQ(0.0, z.m_adOrigin[2]);
    EXPECT_DOUBLE_EQ(1.0, z.m_adDirection[2]);
    // Building an axis from a point and a normal leaves the axial range empty (+inf, -inf); it
    // becomes valid only once a face or a caller sets it.
    EXPECT_FALSE(z.IsRangeValid());
    // The frame is right-handed and perpendicular to the axis.
    EXPECT_NEAR(0.0, hxVecDot(z.m_adXDirection, z.m_adDirection), 1e-12);
    EXPECT_NEAR(0.0, hxVecDot(z.m_adYDirection, z.m_adDirection), 1e-12);
    EXPECT_NEAR(0.0, hxVecDot(z.m_adXDirection, z.m_adYDirection), 1e-12);

    struct Case {
        double dAxial, dRadius, dAngle;
    };
    // A round trip from cylindrical coordinates to a point and back, so the test need not know
    // where the constructor turned xDirection. The angle 5.5 lies beyond pi and shows that angles
    // come back in 0..2pi, not as -0.78.
    for (const Case& c : {Case{3.0, 2.0, 0.0}, Case{-1.0, 0.5, kPi / 2}, Case{0.5, 4.0, 5.5}}) {
        double p[3];
        z.GetPointFromCylindricalCoord(c.dAxial, c.dRadius, c.dAngle, p);
        double dAxial = 0, dRadius = 0, dAngle = 0;
        ASSERT_EQ(0, z.GetCylindricalCoord(dTol, p, &dAxial, &dRadius, &dAngle));
        EXPECT_NEAR(c.dAxial, dAxial, 1e-12);
        EXPECT_NEAR(c.dRadius, dRadius, 1e-12);
        EXPECT_NEAR(c.dAngle, dAngle, 1e-12);
    }
    // On the axis: radius 0 and angle -1; null outputs are left alone.
    const double adOnAxis[3] = {1.0, 2.0, 4.0};
    // Both start at 9, a value the call cannot return for this point, so the checks below prove
    // that they were written.
    double dRadius = 9, dAngle = 9;
    ASSERT_EQ(0, z.GetCylindricalCoord(dTol, adOnAxis, nullptr, &dRadius, &dAngle));
    EXPECT_EQ(0.0, dRadius);
    EXPECT_EQ(-1.0, dAngle);
}

TEST(BossAxisData, SameAxisTakesEitherSenseAndMeasuresAtTheRangeEnds)
{
    const double dTol = 1e-9;
    const double o[3] = {0, 0, 0}, up[3] = {0, 0, 1}, down[3] = {0, 0, -1};
    // The base axis keeps its empty range, so its own contribution to each comparison is measured
    // at axial 0.
    const st_AxisData zBase(dTol, o, up);
    // Gives an axis through (x, y, 0) with a range set by hand after construction; passing inf and
    // -inf keeps the range empty.
    const auto Axis = [&](double x, double y, const double* n, double dMin, double dMax) {
        const double p[3] = {x, y, 0.0};
        st_AxisData z(dTol, p, n);
        z.m_dRangeMin = dMin;
        z.m_dRangeMax = dMax;
        return z;
    };
    // Half a degree is inside the angle limit of 1 degree used below, so only the distance at the
    // range ends can refuse this axis.
    const double tilted[3] = {std::sin(0.5 * kPi / 180), 0, std::cos(0.5 * kPi / 180)};
    // About 5.7 degrees off the base. The line passes through the origin, so at axial 0 its
    // distance is 0 and only the angle limit can refuse it.
    const double steep[3] = {0.1, 0, 1};
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* acName;
        st_AxisData zOther;
        bool bSame;
    };
    const Case aCase[] = {
        {"the same line", Axis(0, 0, up, inf, -inf), true},
        {"antiparallel", Axis(0, 0, down, inf, -inf), true},
        {"shifted within the limit", Axis(0.005, 0, up, inf, -inf), true},
        {"shifted beyond the limit", Axis(0.02, 0, up, inf, -inf), false},
        // Tilted by half a degree through the origin: at axial 0 on the
        // line, at axial 10 off by 10 sin(0.5 deg) = 0.087.
        {"tilted, empty range measured at 0", Axis(0, 0, tilted, inf, -inf), true},
        {"tilted, range reaching 10", Axis(0, 0, tilted, 0.0, 10.0), false},
        {"tilted beyond the angle limit", Axis(0, 0, steep, inf, -inf), false},
    };
    for (const Case& c : aCase) {
        // The limits are 0.01 for the distance and 1 degree for the direction. The tilted axis
        // with range 0..10 is off by 0.087 at its far end, hence refused, though the same line
        // with an empty range is accepted.
        EXPECT_EQ(c.bSame, zBase.IsSameAxis(0.01, dTol, 1.0, c.zOther)) << c.acName;
        // The answer must not depend on which axis is asked, because the ends of both ranges are
        // measured against the other line.
        EXPECT_EQ(c.bSame, c.zOther.IsSameAxis(0.01, dTol, 1.0, zBase)) << c.acName << " (exchanged)";
    }
    // The distance of a point of one axis from the other line.
    const st_AxisData zShifted = Axis(3.0, 4.0, up, inf, -inf);
    // The lines are parallel and 3 and 4 apart in x and y, so the distance is 5 at whatever axial
    // coordinate it is taken; 7 is arbitrary.
    EXPECT_NEAR(5.0, zShifted.CalcDistFromAxis(7.0, zBase), 1e-12);
}

TEST(BossConvexFlagGuard, TheFlagComesBackOnEveryExitAndABadValueChangesNothing)
{
    const QrvErrorLogScope zLog;
    // The flag is shared state outside this test, so it is first put to a known 0; the setter
    // answers 0 when it takes a value.
    ASSERT_EQ(0, sp_SetSimpConvexFlag(0));
    {
        // The inner block ends the guard's life before the next check, which would otherwise still
        // read 2.
        const st_AutoRestorSimpConvexFlag z(2);
        EXPECT_EQ(2, sp_GetSimpConvexFlag());
    }
    EXPECT_EQ(0, sp_GetSimpConvexFlag());
    try {
        const st_AutoRestorSimpConvexFlag z(1);
        EXPECT_EQ(1, sp_GetSimpConvexFlag());
        // Leaves the block by an exception: unwinding destroys the guard before the handler runs,
        // so the flag must already be 0 again when it is read afterwards.
        throw std::runtime_error("leaving");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(0, sp_GetSimpConvexFlag());
    try {
        // A constructor that throws gets no destructor call, so nothing would restore the flag
        // afterwards. The refused value must therefore not have reached the flag at all.
        const st_AutoRestorSimpConvexFlag z(3);
        ADD_FAILURE() << "a flag above 2 was taken";
    } catch (const KxuException&) {
        EXPECT_TRUE(QrvErrorLogScope::Raised("fConvex >= 0 && fConvex < 3"));
    }
    EXPECT_EQ(0, sp_GetSimpConvexFlag());
    // The setter itself reports a value out of range by returning 1; it is the guard that raises
    // for it.
    EXPECT_EQ(1, sp_SetSimpConvexFlag(3));
}

class BossSideFaceGroupTest : public bossrec::BossPlateFixture {
protected:
    // A copy of a built group with the profile and kind set by hand.
    st_SideFaceGroup Profile(unsigned uKind, double dBottom, double dBottomRadius, double dTop, double dTopRadius)
    {
        // Starting from a built group keeps a real face in m_zFaces, the wall of the first boss.
        // Every profile made here therefore shares that face unless a test replaces it. The kinds
        // used are 2 for a cylinder, 3 for a cone and 5 for a torus.
        st_SideFaceGroup z = *m_pzWall;
        z.m_uSurfaceKind = uKind;
        z.m_dBottom = dBottom;
        z.m_dBottomRadius = dBottomRadius;
        z.m_dTop = dTop;
        z.m_dTopRadius = dTopRadius;
        z.m_iTorusSense = 0;
        z.m_dMajorRadius = z.m_dMinorRadius = -1.0;
        // The wall covers the full turn; without clearing, its pair (0, 2pi) would turn up in each
        // merged set of angles.
        z.m_zAngleRanges.clear();
        return z;
    }
    st_SideFaceGroup Torus(double dBottom, double dBottomRadius, double dTop, double dTopRadius, double dMajor,
                           double dMinor, int iSense)
    {
        st_SideFaceGroup z = Profile(5, dBottom, dBottomRadius, dTop, dTopRadius);
        z.m_dMajorRadius = dMajor;
        z.m_dMinorRadius = dMinor;
        z.m_iTorusSense = iSense;
        return z;
    }
    void SetUp() override
    {
        BossPlateFixture::SetUp();
        // The plate has to exist before the next line, which reads the first boss' wall and axis;
        // the tests use bosses 0 and 1.
        BuildPlate(2);
        m_pzWall.reset(new st_SideFaceGroup(m_adTol[1], 1e-6, m_vBoss[0].pWall, Axis(0)));
    }
    std::unique_ptr<st_SideFaceGroup> m_pzWall;
};

TEST_F(BossSideFaceGroupTest, RevolvedFacesOfTheBossGiveTheirProfileAndTheFullTurn)
{
    // Plate thickness, fillet radius, wall radius and height of the boss top, with axial 0 at the
    // plate's underside. The fillet takes the heights t to t + r, so the wall starts at t + r.
    const double t = m_d.dThickness, r = m_d.dFillet, R = m_d.dRadius, h = m_d.dTop;
    for (size_t i = 0; i < m_vBoss.size(); ++i) {
        SCOPED_TRACE(i);
        const st_SideFaceGroup zWall(m_adTol[1], 1e-6, m_vBoss[i].pWall, Axis(i));
        EXPECT_EQ(2u, zWall.m_uSurfaceKind);
        EXPECT_NEAR(t + r, zWall.m_dBottom, 1e-9);
        EXPECT_NEAR(h, zWall.m_dTop, 1e-9);
        EXPECT_NEAR(R, zWall.m_dBottomRadius, 1e-9);
        EXPECT_NEAR(R, zWall.m_dTopRadius, 1e-9);
        EXPECT_EQ(0, zWall.m_iTorusSense);
        EXPECT_EQ(-1.0, zWall.m_dMajorRadius);
        // A closed wall is held as one pair over the whole turn, not as two halves meeting at the
        // frame's angle 0.
        EXPECT_EQ((st_AngleRangeSet{{0.0, kTwoPi}}), zWall.m_zAngleRanges);
        EXPECT_EQ(st_FaceSet{m_vBoss[i].pWall}, zWall.m_zFaces);
        EXPECT_EQ(0, zWall.m_iNarrowingCount + zWall.m_iWideningCount);
        EXPECT_NEAR(0.0, zWall.CalcTaperAngle(), 1e-12);

        const st_SideFaceGroup zFillet(m_adTol[1], 1e-6, m_vBoss[i].pFillet, Axis(i));
        EXPECT_EQ(5u, zFillet.m_uSurfaceKind);
        EXPECT_NEAR(t, zFillet.m_dBottom, 1e-9);
        EXPECT_NEAR(R + r, zFillet.m_dBottomRadius, 1e-9);
        EXPECT_NEAR(t + r, zFillet.m_dTop, 1e-9);
        EXPECT_NEAR(R, zFillet.m_dTopRadius, 1e-9);
        // The fillet fills the concave corner, so its tube centre stands r outside the wall: the
        // major radius is R + r and the radius shrinks from R + r at the plate to R at the wall.
        EXPECT_NEAR(R + r, zFillet.m_dMajorRadius, 1e-9);
        EXPECT_NEAR(r, zFillet.m_dMinorRadius, 1e-9);
        EXPECT_NE(0, zFillet.m_iTorusSense);
        EXPECT_EQ((st_AngleRangeSet{{0.0, kTwoPi}}), zFillet.m_zAngleRanges);
        // 45 degrees from (t, R + r) to (t + r, R).
        EXPECT_NEAR(kPi / 4, zFillet.CalcTaperAngle(), 1e-9);
    }
    // Measured about the axis turned over, the wall's profile runs the other way.
    const st_SideFaceGroup zDown(m_adTol[1], 1e-6, m_vBoss[0].pWall, Axis(0, -1.0));
    // Turning the direction changes the sign of the axial coordinates, and bottom stays the
    // smaller one: the wall's upper edge h becomes the bottom -h.
    EXPECT_NEAR(-h, zDown.m_dBottom, 1e-9);
    EXPECT_NEAR(-(t + r), zDown.m_dTop, 1e-9);
}

// A face at right angles to the axis has one axial coordinate only and cannot give a profile from
// a bottom to a top, so the constructor has to raise.
TEST_F(BossSideFaceGroupTest, FacesWithoutAxialExtentOrOnTheAxisAreRefused)
{
    struct Case {
        const char* acName;
        AX_ELEMENT* pFace;
        st_AxisData zAxis;
        const char* acText;
    };
    const Case aCase[] = {
        {"the boss top, vertical to its axis", m_vBoss[0].pTop, Axis(0), "planar face (vertical to axis)"},
        {"the plate top", m_pPlateTop, Axis(1), "planar face (vertical to axis)"},
    };
    for (const Case& c : aCase) {
        try {
            st_SideFaceGroup z(m_adTol[1], 1e-6, c.pFace, c.zAxis);
            ADD_FAILURE() << c.acName << " taken";
        } catch (const KxuException&) {
            EXPECT_TRUE(QrvErrorLogScope::Raised(c.acText)) << c.acName;
            // The record under the constructor's own name shows that the error was noted on its
            // way out, not only raised by the failed check.
            EXPECT_TRUE(QrvErrorLogScope::HasName("st_SideFaceGroup::st_SideFaceGroup")) << c.acName;
        }
        // Both cases look for the same text, so an entry left by the first would let the second
        // pass without an error of its own.
        QrvErrorLogScope::Clear();
    }
    try {
        st_SideFaceGroup z(m_adTol[1], 1e-6, nullptr, Axis(0));
        ADD_FAILURE() << "a null face was taken";
    } catch (const KxuException&) {
        EXPECT_TRUE(QrvErrorLogScope::Raised("pzFace != 0"));
    }
}

// The plate whose boss walls narrow as cones from R to Q.
class BossConeWallTest : public bossrec::BossPlateFixture {};

// Uses a fixture of its own because BossSideFaceGroupTest builds its plate in SetUp, before a test
// body could ask for tapered walls.
TEST_F(BossConeWallTest, ConeWallsNarrowWithTheirTaperAndStayApartFromTheirFillets)
{
    // Has to be set before BuildPlate, which takes the plate's dimensions from m_d.
    m_d.dTopRadius = 0.3;
    BuildPlate(2);
    const double t = m_d.dThickness, r = m_d.dFillet, R = m_d.dRadius, h = m_d.dTop, Q = m_d.dTopRadius;
    // The fixture: one closed shell of the hand-worked volume.
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    const double adMeshTol[2] = {0.0005, 5.0};
    // The fillets sit in concave corners and add material, so one ring per boss is added to the
    // volume with sharp corners. The margin of 0.002 allows for a volume measured on a mesh.
    EXPECT_NEAR(bossplate::SharpVolume(m_d, 2) + 2 * bossplate::FilletRingVolume(m_d), FreshVolume(adMeshTol),
                0.002);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const st_SideFaceGroup zWall(m_adTol[1], 1e-6, m_vBoss[i].pWall, Axis(i));
        EXPECT_EQ(3u, zWall.m_uSurfaceKind);
        EXPECT_NEAR(t + r, zWall.m_dBottom, 1e-9);
        EXPECT_NEAR(R, zWall.m_dBottomRadius, 1e-9);
        EXPECT_NEAR(h, zWall.m_dTop, 1e-9);
        EXPECT_NEAR(Q, zWall.m_dTopRadius, 1e-9);
        // One face counts once: narrowing when the radius falls towards larger axial coordinates,
        // widening when it grows. The count thus depends on the axis' sense, as the turned axis
        // below shows.
        EXPECT_EQ(1, zWall.m_iNarrowingCount);
        EXPECT_EQ(0, zWall.m_iWideningCount);
        EXPECT_EQ((st_AngleRangeSet{{0.0, kTwoPi}}), zWall.m_zAngleRanges);
        // atan((R - Q) / (h - t - r)) = atan(0.2 / 0.4).
        EXPECT_NEAR(std::atan(0.5), zWall.CalcTaperAngle(), 1e-9);
        // Turned over, the same cone widens.
        const st_SideFaceGroup zDown(m_adTol[1], 1e-6, m_vBoss[i].pWall, Axis(i, -1.0));
        EXPECT_EQ(1, zDown.m_iWideningCount);
        EXPECT_EQ(0, zDown.m_iNarrowingCount);

        const st_SideFaceGroup zFillet(m_adTol[1], 1e-6, m_vBoss[i].pFillet, Axis(i));
        // The fillet ends where the wall begins, at (t + r, R), but touching end to end is not
        // enough to merge, and a torus and a cone are different kinds.
        EXPECT_FALSE(zWall.CanMerge(1e-3, 1e-9, 5.0, zFillet));
        // A longer cone on the same line from the same bottom takes the wall in.
        st_SideFaceGroup zLonger = zWall;
        // The wall loses 0.2 of radius over 0.4 of height, so another 0.4 up and 0.2 in stays on
        // its line: from R = 0.5 over Q = 0.3 to 0.1.
        zLonger.m_dTop = h + 0.4;
        zLonger.m_dTopRadius = Q - 0.2;
        // Emptied so that the wall found in the set afterwards can only have come from the merge.
        zLonger.m_zFaces.clear();
        EXPECT_TRUE(zLonger.Merge(1e-3, 1e-9, 5.0, zWall));
        EXPECT_EQ(st_FaceSet{m_vBoss[i].pWall}, zLonger.m_zFaces);
        // The counts are added: 1 copied along with the wall's group and 1 taken over from the
        // wall.
        EXPECT_EQ(2, zLonger.m_iNarrowingCount);
    }
}

TEST_F(BossSideFaceGroupTest, ThePlateSidesCoverTheTurnAroundTheBoss)
{
    // Seen from the first boss' axis a plate side covers the angle between
    // the directions to its two end corners, about their bisector; the four
    // sides close the turn. The side holding the frame's angle 0 is stored
    // as two ranges.
    const double S = m_d.dCell, W = 2 * S;
    const st_AxisData zAxis = Axis(0);
    const double c[2] = {m_vBoss[0].cx, m_vBoss[0].cy};
    st_AngleRangeSet zAll;
    int nSplit = 0;
    for (AX_ELEMENT* p : m_vSide) {
        const std::vector<bossrec::P3> v = Vertices(p);
        // The two end corners of the side in plan view: for a side at constant x they differ in y,
        // otherwise in x.
        double a[2][2];
        if (IsAllAt(v, 0, 0.0) || IsAllAt(v, 0, W)) {
            const double x = IsAllAt(v, 0, 0.0) ? 0.0 : W;
            a[0][0] = a[1][0] = x;
            a[0][1] = 0.0;
            a[1][1] = S;
        } else {
            const double y = IsAllAt(v, 1, 0.0) ? 0.0 : S;
            a[0][1] = a[1][1] = y;
            a[0][0] = 0.0;
            a[1][0] = W;
        }
        double u[2][2];
        for (int k = 0; k < 2; ++k) {
            const double dx = a[k][0] - c[0], dy = a[k][1] - c[1], n = std::hypot(dx, dy);
            u[k][0] = dx / n;
            u[k][1] = dy / n;
        }
        // The arc cosine yields an angle up to pi, which is enough because the axis stands inside
        // the plate and a side seen from there covers less than half a turn. For the same reason
        // the two unit vectors cannot cancel in the bisector.
        const double dWidthExpected = std::acos(u[0][0] * u[1][0] + u[0][1] * u[1][1]);
        const double dBx = u[0][0] + u[1][0], dBy = u[0][1] + u[1][1], dBn = std::hypot(dBx, dBy);

        const st_SideFaceGroup z(m_adTol[1], 1e-6, p, zAxis);
        EXPECT_EQ(1u, z.m_uSurfaceKind);
        EXPECT_NEAR(0.0, z.m_dBottom, 1e-12);
        EXPECT_NEAR(m_d.dThickness, z.m_dTop, 1e-12);
        double dWidth = 0.0;
        for (const auto& r : z.m_zAngleRanges)
            dWidth += r.second - r.first;
        EXPECT_NEAR(dWidthExpected, dWidth, 1e-9);
        double dMid = 0.0;
        if (z.m_zAngleRanges.size() == 1) {
            dMid = 0.5 * (z.m_zAngleRanges.begin()->first + z.m_zAngleRanges.begin()->second);
        } else {
            ASSERT_EQ(2u, z.m_zAngleRanges.size());
            ++nSplit;
            // Of a split side the first pair starts at 0 and the last one ends at 2pi, so the side
            // really runs from the start of the last pair to the end of the first.
            const double dEndOfFirst = z.m_zAngleRanges.begin()->second;
            const double dStartOfLast = z.m_zAngleRanges.rbegin()->first;
            // Moves the first pair's end up by a turn before halving, then folds back. With (0,
            // 0.4) and (6.0, 2pi) this gives (6.0 + 0.4 + 6.28) / 2 = 6.34, folded to 0.06; a
            // plain mean of 6.0 and 0.4 would point to the opposite side.
            dMid = std::fmod(0.5 * (dStartOfLast + dEndOfFirst + kTwoPi), kTwoPi);
        }
        double q[3];
        // Turns the middle angle into a point at radius 1, so it can be compared with the bisector
        // in world coordinates whatever way the frame's xDirection points.
        zAxis.GetPointFromCylindricalCoord(0.0, 1.0, dMid, q);
        EXPECT_NEAR(dBx / dBn, q[0] - zAxis.m_adOrigin[0], 1e-9);
        EXPECT_NEAR(dBy / dBn, q[1] - zAxis.m_adOrigin[1], 1e-9);
        zAll.insert(z.m_zAngleRanges.begin(), z.m_zAngleRanges.end());
    }
    EXPECT_EQ(1, nSplit);
    // Neighbouring sides share a corner, so the end of one range meets the start of the next and
    // no gap remains.
    EXPECT_NEAR(0.0, st_GetMaxAngleGap(zAll), 1e-9);
}

TEST_F(BossSideFaceGroupTest, LoopsReachingTheAxisOnceAreTakenTwiceRefused)
{
    AX_ELEMENT *pAtX0 = nullptr, *pAtY0 = nullptr;
    for (AX_ELEMENT* p : m_vSide) {
        const std::vector<bossrec::P3> v = Vertices(p);
        if (IsAllAt(v, 0, 0.0))
            pAtX0 = p;
        if (IsAllAt(v, 1, 0.0))
            pAtY0 = p;
    }
    // Stops here if a side was not found: a null face makes the constructor raise as well, which
    // would blur the refusal tested below.
    ASSERT_NE(nullptr, pAtX0);
    ASSERT_NE(nullptr, pAtY0);
    // The plate is two cells long, so (dCell, 0, 0) is the middle of the side y = 0, away from
    // both of its vertical edges.
    const double up[3] = {0, 0, 1}, adCorner[3] = {0, 0, 0}, adMid[3] = {m_d.dCell, 0, 0};
    // The side x = 0 about its vertical edge x = y = 0: one stretch on the
    // axis; the rest lies at one angle, so no range is left.
    const st_SideFaceGroup z(1e-6, 1e-6, pAtX0, st_AxisData(m_adTol[1], adCorner, up));
    EXPECT_NEAR(0.0, z.m_dBottom, 1e-12);
    EXPECT_NEAR(m_d.dThickness, z.m_dTop, 1e-12);
    EXPECT_TRUE(z.m_zAngleRanges.empty());
    // The side y = 0 about the vertical line through its middle: the loop
    // meets the axis on its lower and its upper side.
    try {
        st_SideFaceGroup zTwice(1e-6, 1e-6, pAtY0, st_AxisData(m_adTol[1], adMid, up));
        ADD_FAILURE() << "a loop meeting the axis twice was taken";
    } catch (const KxuException&) {
        EXPECT_TRUE(QrvErrorLogScope::Raised("degenerate loop on the axis"));
    }
}

TEST_F(BossSideFaceGroupTest, ProfilesMergeWhenTheyContinueOneLineOrMatchAtBothEnds)
{
    // The distance and the angle tolerance of the merge. The bending cone shows how tight the
    // first is: at height 1 the longer profile has radius 2 - 0.45 = 1.55 against 1.5, and 0.05 is
    // far beyond 0.001.
    const double a = 1e-3, b = 1e-9;
    struct Case {
        const char* acName;
        st_SideFaceGroup zA, zB;
        bool bMerge;
    };
    // CanMerge compares bottoms with bottoms and tops with tops: profiles
    // that only touch end to end have both ends apart.
    const Case aCase[] = {
        {"one bottom, one line", Profile(2, 0, 1, 1, 1), Profile(2, 0, 1, 2, 1), true},
        {"one bottom, a cylinder and a cone", Profile(2, 0, 1, 1, 1), Profile(3, 0, 1, 1, 2), false},
        {"one bottom, a cone continuing a cone", Profile(3, 0, 2, 1, 1.5), Profile(3, 0, 2, 2, 1), true},
        {"one bottom, a cone bending away", Profile(3, 0, 2, 1, 1.5), Profile(3, 0, 2, 2, 1.1), false},
        {"one top, one line", Profile(3, 0, 2, 2, 1), Profile(3, 1, 1.5, 2, 1), true},
        {"the same profile twice", Profile(2, 0, 1, 1, 1), Profile(2, 0, 1, 1, 1), true},
        {"a cylinder and a torus", Profile(2, 0, 1, 1, 1), Torus(0, 1, 1, 1, 1, 0.5, 1), false},
        {"both ends apart, kinds differ", Profile(2, 0, 1, 1, 1), Profile(3, 0.5, 2, 3, 3), false},
        {"both ends apart, stacked end to end", Profile(2, 0, 1, 1, 1), Profile(2, 1, 1, 2, 1), false},
        {"both ends apart, far apart", Profile(2, 0, 1, 1, 1), Profile(2, 5, 1, 6, 1), false},
        // Tori of equal radii and sense from one bottom point, one inside
        // the major circle (radius 1) and one outside.
        {"tori inside and outside", Torus(0, 1, 1, 0.5, 1, 0.5, 1), Torus(0, 1, 1, 1.5, 1, 0.5, 1), false},
        {"tori both inside", Torus(0, 1, 1, 0.5, 1, 0.5, 1), Torus(0, 1, 0.5, 0.6, 1, 0.5, 1), true},
        {"tori of other sense", Torus(0, 1, 1, 0.5, 1, 0.5, 1), Torus(0, 1, 0.5, 0.6, 1, 0.5, -1), false},
        {"tori of other tube", Torus(0, 1, 1, 0.5, 1, 0.5, 1), Torus(0, 1, 0.5, 0.6, 1, 0.6, 1), false},
        {"tori matching at both ends", Torus(0, 1.5, 1, 1.2, 1, 0.5, 1), Torus(0, 1.5, 1, 1.2, 1, 0.5, -1), true},
        {"tori matching, majors apart", Torus(0, 1.5, 1, 1.2, 1, 0.5, 1), Torus(0, 1.5, 1, 1.2, 1.1, 0.5, 1),
         false},
    };
    // The torus cases show two rules. From one shared end, sense, tube radius and side of the
    // major circle have to agree. When both ends match, opposite senses still merge, but major
    // radii of 1 and 1.1 do not.
    for (const Case& c : aCase) {
        EXPECT_EQ(c.bMerge, c.zA.CanMerge(a, b, 5.0, c.zB)) << c.acName;
        // Merge changes the group it is called on, so it works on a copy and c.zA stays available
        // for the comparison below.
        st_SideFaceGroup z = c.zA;
        EXPECT_EQ(c.bMerge, z.Merge(a, b, 5.0, c.zB)) << c.acName;
        if (!c.bMerge) {
            EXPECT_EQ(c.zA.m_dBottom, z.m_dBottom) << c.acName;
            EXPECT_EQ(c.zA.m_dTop, z.m_dTop) << c.acName;
        }
    }
}

TEST_F(BossSideFaceGroupTest, AMergedGroupSpansBothProfilesAndKeepsTheirFacesAndAngles)
{
    // All three profiles lie on one line that loses 0.5 of radius per unit of height: (0, 2), (1,
    // 1.5), (2, 1) and, further down, (-1, 2.5).
    st_SideFaceGroup zLow = Profile(3, 0, 2, 1, 1.5);
    zLow.m_zAngleRanges = {{0.0, 1.0}};
    zLow.m_iNarrowingCount = 1;
    st_SideFaceGroup zHigh = Profile(3, 0, 2, 2, 1);
    // Replaces the first boss' wall, which Profile hands to each group; otherwise the merged face
    // set could not show that both sides were joined.
    zHigh.m_zFaces = {m_vBoss[1].pWall};
    zHigh.m_zAngleRanges = {{2.0, 3.0}};
    zHigh.m_iNarrowingCount = 1;
    zHigh.m_iWideningCount = 2;
    // One bottom, the tops on one line: the top moves up; then one top, the
    // bottom further down on that line.
    ASSERT_TRUE(zLow.Merge(1e-3, 1e-9, 5.0, zHigh));
    EXPECT_EQ(0.0, zLow.m_dBottom);
    EXPECT_EQ(2.0, zLow.m_dTop);
    ASSERT_TRUE(zLow.Merge(1e-3, 1e-9, 5.0, Profile(3, -1, 2.5, 2, 1)));
    EXPECT_EQ(-1.0, zLow.m_dBottom);
    EXPECT_EQ(2.5, zLow.m_dBottomRadius);
    EXPECT_EQ(2.0, zLow.m_dTop);
    EXPECT_EQ(1.0, zLow.m_dTopRadius);
    // The pairs are collected side by side and the gap from 1 to 2 stays open. The third profile
    // adds none, as Profile clears the angles.
    EXPECT_EQ((st_AngleRangeSet{{0.0, 1.0}, {2.0, 3.0}}), zLow.m_zAngleRanges);
    EXPECT_EQ((st_FaceSet{m_vBoss[0].pWall, m_vBoss[1].pWall}), zLow.m_zFaces);
    // Sums over the three groups: narrowing 1 + 1 + 0 and widening 0 + 2 + 0.
    EXPECT_EQ(2, zLow.m_iNarrowingCount);
    EXPECT_EQ(2, zLow.m_iWideningCount);
    EXPECT_NEAR(std::atan(0.5), zLow.CalcTaperAngle(), 1e-12);
}

TEST_F(BossSideFaceGroupTest, ChamferTestsWeighLengthTaperAndTheNeighboursTapers)
{
    // A 45 degree bevel of slant sqrt(2), between a cylinder below and a
    // flatter cone above.
    const st_SideFaceGroup zBevel = Profile(3, 0, 2, 1, 1);
    // The neighbours count by their taper alone: 0 degrees here, 45 and about 84 for the cones.
    // Their position is not compared, so zFlat can also serve as the lower neighbour although its
    // heights lie above the bevel.
    const st_SideFaceGroup zCylinder = Profile(2, -1, 2, 0, 2);
    const st_SideFaceGroup zSteep = Profile(3, 1, 1, 2, 0);      // also 45
    const st_SideFaceGroup zFlat = Profile(3, 1, 1, 1.1, 0);      // about 84
    struct Case {
        const char* acName;
        double dMinDeg, dLength;
        // Sense 1 asks for tapers that do not fall from the lower to the upper neighbour, as in 0,
        // 45, 84; sense -1 asks for the reverse, 84, 45, 0. A null neighbour is not tested, and
        // with a sense like 7 neither neighbour matters.
        int iSense;
        const st_SideFaceGroup *pLower, *pUpper;
        bool bChamfer;
    };
    const Case aCase[] = {
        {"no neighbours", 30, 2, 0, nullptr, nullptr, true},
        {"too long", 30, 1.4, 0, nullptr, nullptr, false},
        {"too steep a minimum", 46, 2, 0, nullptr, nullptr, false},
        {"sense 1 above a cylinder, below a flatter cone", 30, 2, 1, &zCylinder, &zFlat, true},
        {"sense 1 below an equal cone", 30, 2, 1, &zCylinder, &zSteep, true},
        {"sense 1 above a flatter cone", 30, 2, 1, &zFlat, nullptr, false},
        {"sense -1 above a cylinder", 30, 2, -1, &zCylinder, nullptr, false},
        {"sense -1 above a flatter cone, below a cylinder", 30, 2, -1, &zFlat, &zCylinder, true},
        {"another sense", 30, 2, 7, &zFlat, &zFlat, true},
    };
    for (const Case& c : aCase)
        EXPECT_EQ(c.bChamfer, zBevel.IsChamferBetween(c.dMinDeg, c.dLength, c.iSense, c.pLower, c.pUpper)) << c.acName;

    // Profiles without axial extent have a taper, not a division by zero:
    // none for a point, a right angle for a flat ring.
    EXPECT_EQ(0.0, Profile(3, 1, 1, 1, 1).CalcTaperAngle());
    EXPECT_NEAR(kPi / 2, Profile(3, 1, 2, 1, 1).CalcTaperAngle(), 1e-12);
    // A point has taper 0, which misses the minimum of 30 degrees. The flat ring in the last check
    // has slant 1 and taper 90, so it passes 80 degrees and length 2.
    EXPECT_FALSE(Profile(3, 1, 1, 1, 1).IsChamferBetween(30, 2, 0, nullptr, nullptr));
    EXPECT_FALSE(st_OuterStepInfo(Profile(3, 1, 1, 1, 1)).IsChamferBetween(30, 2, 0, nullptr, nullptr));
    EXPECT_TRUE(st_OuterStepInfo(Profile(3, 1, 2, 1, 1)).IsChamferBetween(80, 2, 0, nullptr, nullptr));

    // A torus answers by its sense alone.
    const st_SideFaceGroup zTorus = Torus(0, 10, 100, 1, 5, 1, -1);
    // Measured as a line this profile would fail both limits, with a slant of about 100 against 0
    // and a taper of about 5 degrees against 89, so only the sense can have decided.
    EXPECT_TRUE(zTorus.IsChamferBetween(89, 0, -1, nullptr, nullptr));
    // Sense 0 accepts a torus of either sense; the next check shows that an opposite sense is
    // refused even with limits nothing could miss.
    EXPECT_TRUE(zTorus.IsChamferBetween(89, 0, 0, nullptr, nullptr));
    EXPECT_FALSE(zTorus.IsChamferBetween(0, 1e9, 1, nullptr, nullptr));
    EXPECT_TRUE(zTorus.IsChamfer(m_adTol, 89, 0, -1));
    // A group beyond the length or taper limits is no chamfer before its
    // faces are looked at.
    EXPECT_FALSE(zBevel.IsChamfer(m_adTol, 30, 1.4, 0));
    EXPECT_FALSE(zBevel.IsChamfer(m_adTol, 46, 2, 0));
}

TEST_F(BossSideFaceGroupTest, AStepSpansItsGroupsAndMovesItsSetsOut)
{
    st_SideFaceGroup zUpper = Profile(2, 1, 1, 2, 1);
    zUpper.m_zFaces = {m_vBoss[1].pWall};
    // The groups are listed from root to top: a 45 degree cone from (0, 2) to (1, 1), then a
    // cylinder up to (2, 1).
    const st_SideFaceGroupList lGroups = {Profile(3, 0, 2, 1, 1), zUpper};
    st_OuterStepInfo zStep(lGroups);
    ASSERT_EQ(2u, zStep.m_vSideGroups.size());
    EXPECT_EQ((st_FaceSet{m_vBoss[0].pWall, m_vBoss[1].pWall}), zStep.m_zStepFaces);
    EXPECT_TRUE(zStep.m_zTopFaces.empty());
    EXPECT_EQ(-1.0, zStep.m_dRootRadius);
    EXPECT_EQ(-1.0, zStep.m_dTopCoord);
    // Profile (0, 2) to (2, 1): slant sqrt(5), taper atan(1/2) = 26.6 degrees.
    EXPECT_TRUE(zStep.IsChamferBetween(20, 2.3, 0, nullptr, nullptr));
    // The step is judged by the straight line from the first bottom to the last top, not by its
    // single groups. The cone's own 45 degrees would pass the minimum of 27 below, yet the step's
    // 26.6 does not.
    EXPECT_FALSE(zStep.IsChamferBetween(20, 2.2, 0, nullptr, nullptr));
    EXPECT_FALSE(zStep.IsChamferBetween(27, 2.3, 0, nullptr, nullptr));

    zStep.m_zTopFaces = {m_vBoss[1].pTop};
    zStep.m_dTopCoord = 2.0;
    // The copy is taken first because the move below empties zStep.
    const st_OuterStepInfo zCopy(zStep);
    EXPECT_EQ(zStep.m_zTopFaces, zCopy.m_zTopFaces);
    st_OuterStepInfo zMoved(std::move(zStep));
    EXPECT_EQ(st_FaceSet{m_vBoss[1].pTop}, zMoved.m_zTopFaces);
    EXPECT_EQ(2u, zMoved.m_vSideGroups.size());
    EXPECT_EQ(2.0, zMoved.m_dTopCoord);
    // Reads the moved-from step on purpose: its groups and face sets have to be empty, which is
    // more than the standard library generally promises for a moved-from set.
    EXPECT_TRUE(zStep.m_vSideGroups.empty());
    EXPECT_TRUE(zStep.m_zStepFaces.empty());
    EXPECT_TRUE(zStep.m_zTopFaces.empty());

    // Steps made of tori of the asked sense, or of nothing, pass untested.
    const st_OuterStepInfo zTori(st_SideFaceGroupList{Torus(0, 10, 100, 1, 5, 1, 1)});
    EXPECT_TRUE(zTori.IsChamferBetween(89, 0, 1, nullptr, nullptr));
    EXPECT_FALSE(zTori.IsChamferBetween(89, 0, -1, nullptr, nullptr));
    // With no group there is nothing to fail a test, so an empty step answers true; the answer
    // alone does not prove that a bevel exists.
    EXPECT_TRUE(st_OuterStepInfo(st_SideFaceGroupList{}).IsChamferBetween(89, 0, 1, nullptr, nullptr));
}

TEST_F(BossSideFaceGroupTest, TheAxialRangeCoversTheFaceWithAMarginOnEachCall)
{
    st_AxisData z = Axis(0);
    z.UpdateFaceRange(m_vBoss[0].pTop);
    EXPECT_NEAR(m_d.dTop - 0.1, z.m_dRangeMin, 1e-9);
    EXPECT_NEAR(m_d.dTop + 0.1, z.m_dRangeMax, 1e-9);
    // The margin goes onto the whole range on each call, even for a face already covered, so
    // calling twice for one face widens the range by another 0.1 at both ends.
    z.UpdateFaceRange(m_vBoss[0].pTop);
    EXPECT_NEAR(m_d.dTop - 0.2, z.m_dRangeMin, 1e-9);
    EXPECT_NEAR(m_d.dTop + 0.2, z.m_dRangeMax, 1e-9);
    // The fillet reaches down to the plate top, so the lower end becomes t - 0.1. The upper end
    // was already above it at h + 0.2 and still grows to h + 0.3.
    z.UpdateFaceRange(m_vBoss[0].pFillet);
    EXPECT_NEAR(m_d.dThickness - 0.1, z.m_dRangeMin, 1e-9);
    EXPECT_NEAR(m_d.dTop + 0.3, z.m_dRangeMax, 1e-9);
}

}  // namespace
