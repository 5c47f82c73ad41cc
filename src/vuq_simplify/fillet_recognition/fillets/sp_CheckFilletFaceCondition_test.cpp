// The fillet conditions of one face, measured without the neighbour check
// on bodies built by the factory: the rounded box edge is a fillet of the
// constructed radius and a quarter turn, convex, along u; the full
// cylinders (a plain cylinder, a drilled hole) are no fillets.
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFaceCondition.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"

#include "vuq_simplify/fillet_recognition/fillets/FilletFacesTestSupport.h"
#include "vuq_simplify/fillet_intersection/ThreeFilletCornerTestSupport.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

#include "testing/ErrorLogScope.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class FilletFaceConditionTest : public fillettest::FilletFacesFixture {};

// The fixtures are what they claim: closed shells whose volumes are those
// of the blocks with the fillets' corners taken off or filled in.
TEST_F(FilletFaceConditionTest, FixturesAreClosedBlocksOfTheirVolume)
{
    const double f = 0.4;
    const double adMeshTol[2] = {0.002, 5.0};
    const struct {
        const char* acName;
        bool bNotch;
        double dVolume;
    } aCase[] = {
        {"rounded box", false, rmfillet::L * (1.0 - (1.0 - M_PI / 4) * f * f)},
        {"notched block", true, rmfillet::L * (3.0 + (1.0 - M_PI / 4) * f * f)},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_NE(nullptr, c.bNotch ? Notch(f) : Box(f));
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        double dVolume = 0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, reinterpret_cast<AX_ELEMENT*>(m_pzBody), &dVolume, nullptr));
        EXPECT_NEAR(c.dVolume, dVolume, 2e-3 * c.dVolume);
    }
}

TEST_F(FilletFaceConditionTest, OneDirectionOnBuiltFaces)
{
    enum Shape { BOX, NOTCH, PLATE, CYLINDER };
    const double f = 0.4, r = 0.3;
    const struct {
        const char* acName;
        Shape eShape;
        int iDirection;
        double dMaxRadius;
        int bCircular;
        int iStatus;
        double dRadius;    // expected radius when circular
        double dArcAngle;  // expected largest arc angle when circular
        int iConvexity;  // 0 when not measured
    } aCase[] = {
        {"fillet along u", BOX, 0, -1.0, 1, 1, f, 0.5 * M_PI, 1},
        {"fillet within the radius limit", BOX, 0, 0.5, 1, 1, f, 0.5 * M_PI, 1},
        {"fillet above the radius limit", BOX, 0, 0.3, 1, 0, f, 0.5 * M_PI, 0},  // stops before the convexity
        {"fillet straight along v", BOX, 1, -1.0, 0, 0, 0, 0, 0},
        {"concave fillet along u", NOTCH, 0, -1.0, 1, 1, f, 0.5 * M_PI, -1},
        {"drilled hole: a full turn", PLATE, 0, -1.0, 1, 0, r, 2 * M_PI, -1},
        {"plain cylinder: a full turn", CYLINDER, 0, -1.0, 1, 0, 2.0, 2 * M_PI, 1},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzFace = c.eShape == BOX     ? Box(f)
                             : c.eShape == NOTCH ? Notch(f)
                             : c.eShape == PLATE ? Plate(r)
                                                 : Cylinder();
        ASSERT_NE(nullptr, pzFace);
        double adTol[3];
        Tol(adTol);
        int bCircular = -1, iStatus = -1, iConvexity = 0;
        double dMin = -1, dMax = -1, dAngle = -1;
        ASSERT_EQ(0, sp_CheckFilletFaceConditionOfOneDirection(adTol, -1.0, c.dMaxRadius, 1.0, pzFace, c.iDirection,
                                                               &bCircular, &dMin, &dMax, &dAngle, &iStatus,
                                                               &iConvexity));
        EXPECT_EQ(c.bCircular, bCircular);
        EXPECT_EQ(c.iStatus, iStatus);
        if (c.bCircular) {
            EXPECT_NEAR(c.dRadius, dMin, 1e-3);
            EXPECT_NEAR(c.dRadius, dMax, 1e-3);
            EXPECT_NEAR(c.dArcAngle, dAngle, 1e-2);
            EXPECT_EQ(c.iConvexity, iConvexity);
        }
        erClear();
    }
}

// A lone face on a cylinder of radius 1 sweeping 200 degrees: the arc is
// measured again from its end tangents and the part inside the face, and
// the largest arc angle allowed is a half turn plus the angle tolerance.
TEST_F(FilletFaceConditionTest, ArcAngleAboveAHalfTurn)
{
    const double dSweep = 200.0 * M_PI / 180.0;
    geotest::SurfacePtr pzSurface = geotest::Cylinder({0, 0, 0}, 1.0, 0.0, dSweep, 0.0, 2.0, 4);
    ASSERT_TRUE(pzSurface);
    BuildOneFaceBody(pzSurface.get());
    AX_ELEMENT* pzFace = m_zShape.vFace.at(0);
    double adTol[3];
    Tol(adTol);
    for (const auto& c : {std::pair<double, int>{10.0, 0}, {30.0, 1}}) {
        SCOPED_TRACE(c.first);
        int bCircular = 0, iStatus = -1;
        double dMin = 0, dMax = 0, dAngle = 0;
        ASSERT_EQ(0, sp_CheckFilletFaceConditionOfOneDirection(adTol, -1.0, -1.0, c.first, pzFace, 0, &bCircular,
                                                               &dMin, &dMax, &dAngle, &iStatus, nullptr));
        EXPECT_EQ(1, bCircular);
        EXPECT_NEAR(1.0, dMax, 1e-3);
        EXPECT_NEAR(dSweep, dAngle, 1e-2);
        EXPECT_EQ(c.second, iStatus);
    }
    erClear();
}

// A wanted convexity that the face does not have rejects it.
TEST_F(FilletFaceConditionTest, WantedConvexity)
{
    AX_ELEMENT* pzFace = Box(0.4);
    double adTol[3];
    Tol(adTol);
    const int iOld = sp_GetFilletConvexity();
    for (const auto& c : {std::pair<int, int>{0, 1}, {1, 1}, {2, 0}}) {
        SCOPED_TRACE(c.first);
        ASSERT_EQ(0, sp_SetFilletConvexity(c.first));
        int bCircular = 0, iStatus = -1;
        double dMin = 0, dMax = 0, dAngle = 0;
        ASSERT_EQ(0, sp_CheckFilletFaceConditionOfOneDirection(adTol, -1.0, -1.0, 1.0, pzFace, 0, &bCircular, &dMin,
                                                               &dMax, &dAngle, &iStatus, nullptr));
        EXPECT_EQ(c.second, iStatus);
    }
    sp_SetFilletConvexity(iOld);
}

// The settings the conditions read, each on the rounded edge of radius 0.4
// (a quarter turn; it lies (sqrt 2 - 1) 0.4 = 0.166 from the sharp edge).
TEST_F(FilletFaceConditionTest, SettingsThatRejectTheRoundedEdge)
{
    const struct {
        const char* acName;
        double dMaxAngle, dMinRadius;
        int bDisplacement;
        double dDisplacementLimit;
        int iStatus;
    } aCase[] = {
        {"defaults", -1.0, 0.0, 0, 5.0, 1},
        {"largest angle above a quarter turn", 2.0, 0.0, 0, 5.0, 1},
        {"largest angle below a quarter turn", 1.0, 0.0, 0, 5.0, 0},
        {"smallest radius below 0.4", -1.0, 0.3, 0, 5.0, 1},
        {"smallest radius above 0.4", -1.0, 0.5, 0, 5.0, 0},
        {"displacement within the limit", -1.0, 0.0, 1, 0.2, 1},
        {"displacement beyond the limit", -1.0, 0.0, 1, 0.1, 0},
        {"displacement limit without its switch", -1.0, 0.0, 0, 0.1, 1},
    };
    AX_ELEMENT* pzFace = Box(0.4);
    double adTol[3];
    Tol(adTol);
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, sp_SetFilletMaxSweepAngle(c.dMaxAngle));
        ASSERT_EQ(0, sp_SetFilletMinRadius(c.dMinRadius));
        ASSERT_EQ(0, sp_SetSwitchToCheckFilletDisplacement(c.bDisplacement));
        ASSERT_EQ(0, sp_SetFilletDisplacementLimit(c.dDisplacementLimit));
        int bCircular = 0, iStatus = -1;
        double dMin = 0, dMax = 0, dAngle = 0;
        EXPECT_EQ(0, sp_CheckFilletFaceConditionOfOneDirection(adTol, -1.0, -1.0, 1.0, pzFace, 0, &bCircular, &dMin,
                                                               &dMax, &dAngle, &iStatus, nullptr));
        EXPECT_EQ(1, bCircular);
        EXPECT_EQ(c.iStatus, iStatus);
    }
    sp_SetFilletMaxSweepAngle(-1.0);
    sp_SetFilletMinRadius(0.0);
    sp_SetSwitchToCheckFilletDisplacement(0);
    sp_SetFilletDisplacementLimit(5.0);
    erClear();
}

// The aspect limit on the rounded edge of radius 0.4 along x over [0, 2]:
// its arc boundaries are 0.4 pi / 2 = 0.628 long, its straight ones 2, so
// the aspect is 0.314 and a limit above 1 / 0.314 = 3.18 rejects the face.
TEST_F(FilletFaceConditionTest, AspectLimitOfTheRoundedEdge)
{
    const struct {
        double dLimit;
        int iStatus;
    } aCase[] = {
        {-1.0, 1},  // off
        {1e-12, 1}, // below the zero threshold: off
        {3.0, 1},   // 3 x 0.314 = 0.94
        {3.5, 0},   // 3.5 x 0.314 = 1.10
        {20.0, 0},
    };
    AX_ELEMENT* pzFace = Box(0.4);
    double adTol[3];
    Tol(adTol);
    const double dOld = sp_GetFilletFaceAspectLimit();
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.dLimit);
        ASSERT_EQ(0, sp_SetFilletFaceAspectLimit(c.dLimit));
        int bCircular = 0, iStatus = -1;
        double dMin = 0, dMax = 0, dAngle = 0;
        EXPECT_EQ(0, sp_CheckFilletFaceConditionOfOneDirection(adTol, -1.0, -1.0, 1.0, pzFace, 0, &bCircular, &dMin,
                                                               &dMax, &dAngle, &iStatus, nullptr));
        EXPECT_EQ(1, bCircular);
        EXPECT_EQ(c.iStatus, iStatus);
    }
    sp_SetFilletFaceAspectLimit(dOld);
    erClear();
}

// Both directions on the box corner where three quarter-cylinder fillets
// of radius 0.25 meet in a sphere octant (u its longitude, v its latitude
// up to the pole). Alone, each direction of the octant is circular: the
// meridians along v all have radius 0.25, the parallels along u shrink
// towards the pole. With the neighbour check, v has at most one side (the
// equator; the other collapses into the pole) and is no fillet, so u is
// kept although its radii spread; the fillets keep u, straight along v.
TEST_F(FilletFaceConditionTest, BothDirectionsOnTheThreeFilletCorner)
{
    const double r = 0.25;
    m_pzBody = NewBody();
    const fic3::ThreeFilletCorner zCorner = fic3::ThreeFilletCornerBuilder(m_pzBody).Build(2.0, 1.5, 1.0, r);
    ASSERT_NE(nullptr, zCorner.pCorner);
    double adTol[3];
    Tol(adTol);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        int bCircular = -1, iStatus = -1, iConvexity = 0;
        double dMin = -1, dMax = -1, dAngle = -1;
        ASSERT_EQ(0, sp_CheckFilletFaceConditionOfOneDirection(adTol, -1.0, -1.0, 1.0, zCorner.pCorner, i, &bCircular,
                                                               &dMin, &dMax, &dAngle, &iStatus, &iConvexity));
        EXPECT_EQ(1, bCircular);
        EXPECT_EQ(1, iStatus);
        EXPECT_NEAR(r, dMax, 1e-3);
        if (i == 0) {
            EXPECT_GT(dMin, 0.0);
            EXPECT_LT(dMin, r * std::cos(M_PI / 4));
        } else {
            EXPECT_NEAR(r, dMin, 1e-3);
        }
        EXPECT_NEAR(0.5 * M_PI, dAngle, 1e-2);
        EXPECT_EQ(1, iConvexity);
    }
    const struct {
        const char* acName;
        AX_ELEMENT* pzFace;
        bool bSpread;
    } aCase[] = {
        {"fillet along x", zCorner.apFillet[0], false},
        {"fillet along y", zCorner.apFillet[1], false},
        {"fillet along z", zCorner.apFillet[2], false},
        {"sphere corner", zCorner.pCorner, true},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        int iDir = -1, iStatus = -1, iConvexity = 0;
        double dMin = -1, dMax = -1;
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        EXPECT_EQ(0, sp_CheckFilletFaceConditionWithDefaults(adTol, -1.0, -1.0, 1.0, c.pzFace, -1, 0, 0, &iDir, &dMin,
                                                             &dMax, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, apzEnd, &iStatus, &iConvexity));
        EXPECT_EQ(1, iStatus);
        EXPECT_EQ(0, iDir);
        EXPECT_NEAR(r, dMax, 1e-3);
        if (c.bSpread)
            EXPECT_LT(dMin, r * std::cos(M_PI / 4));
        else
            EXPECT_NEAR(r, dMin, 1e-3);
        EXPECT_EQ(1, iConvexity);
    }
    erClear();
}

TEST_F(FilletFaceConditionTest, RefusedArguments)
{
    AX_ELEMENT* pzFace = Box(0.4);
    double adTol[3];
    Tol(adTol);
    QrvErrorLogScope zLog;
    int bCircular = 7, iStatus = 7;
    double dMin = 0, dMax = 0, dAngle = 0;
    EXPECT_EQ(2, sp_CheckFilletFaceConditionOfOneDirection(adTol, -1.0, -1.0, 1.0, pzFace, 2, &bCircular, &dMin,
                                                           &dMax, &dAngle, &iStatus, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "invalid input"));
    EXPECT_EQ(1, sp_CheckFilletFaceConditionOfOneDirection(adTol, -1.0, -1.0, 1.0, pzFace, 0, nullptr, &dMin, &dMax,
                                                           &dAngle, &iStatus, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "NULL input"));
    double dMid = -1;
    EXPECT_EQ(23, sp_GetDivParamFromMinMaxBox(adTol, pzFace, 2, &dMid, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_GetDivParamFromMinMaxBox", "Illegal UV flag"));
    EXPECT_EQ(-1, dMid);
    erClear();
}

// The box of the fillet face in its own parameters: u runs over the quarter
// arc's knots [0, 1], v over [0, 1] along x.
TEST_F(FilletFaceConditionTest, ParameterBoxOfTheFace)
{
    AX_ELEMENT* pzFace = Box(0.4);
    double adTol[3];
    Tol(adTol);
    for (int i = 0; i < 2; ++i) {
        double dMid = -1, dMin = -1, dMax = -1;
        ASSERT_EQ(0, sp_GetDivParamFromMinMaxBox(adTol, pzFace, i, &dMid, &dMin, &dMax));
        EXPECT_NEAR(0.0, dMin, 1e-6);
        EXPECT_NEAR(1.0, dMax, 1e-6);
        EXPECT_NEAR(0.5, dMid, 1e-6);
    }
}

}  // namespace
