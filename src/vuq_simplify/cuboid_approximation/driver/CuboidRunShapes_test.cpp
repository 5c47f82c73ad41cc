// Whole cuboid approximation runs (general driver) on bodies built by the
// kernel's creators: a tilted box, a cone, a ring and a filleted round boss
// on a plate. A result must be a closed body of axis-aligned planes that the
// check items find nothing in, within the deviation tolerance of the input
// both ways, of a volume within the bounds worked by hand.
#include "vuq_simplify/cuboid_approximation/driver/sp_ApproximateBodyIntoCuboids.h"

#include "vuq_simplify/cuboid_approximation/driver/CuboidRunTestSupport.h"
#include "vuq_simplify/boss_rib/recognition/BossTowerTestSupport.h"
#include "vuq_simplify/fillet_intersection/BossPlateTestSupport.h"
#include "vuq_simplify/hole_recognition/RoundHoleDiscTestSupport.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cuboidrunshapes {

using cuboidrun::P3;

// The meshes the deviation is measured on lie within 0.01 of their faces.
const double kMeshTol[2] = {0.01, 10.0};

class CuboidRunShapesTest : public steptest::StepFixture {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        StepFixture::TearDown();
    }
};

// As the driver's own tests (gap width 1, the fillet values the S-brep
// steps take, fillets not handled), with the size and the minimum step that
// prepared options give for size 1. Size 0 (the driver tests' record)
// bounds the free-edge loops the closing salvages to none.
SP_APPROXIMATE_CUBOID_OPTION Options(double dTolDeviation, double dSize = 1.0)
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = dTolDeviation;
    z.m_dTolGap = 1.0;
    z.m_dParamA = dSize;
    z.m_dParamB = std::min(0.5 * dSize, dTolDeviation);
    z.m_dFilletParam1 = 0.2;
    z.m_dFilletParam2 = 10.0;
    z.m_dFilletParam3 = 20.0;
    z.m_bSheetMetal = 0;
    return z;
}

const double kTiltX = 10.0 * M_PI / 180.0;
const double kTiltY = 5.0 * M_PI / 180.0;
const double kSteepX = 40.0 * M_PI / 180.0;
const double kSteepY = 20.0 * M_PI / 180.0;

// The box [0, L] x [0, d] x [0, H] turned by a about x, then by c about y.
void AddTiltedBox(axtest::BrepBodyBuilder& b, double L, double d, double H, double a, double c)
{
    steptest::Polyhedron z = steptest::Prism({{0, 0}, {L, 0}, {L, H}, {0, H}}, d);
    for (P3& p : z.vCorner) {
        const P3 q = {p[0], std::cos(a) * p[1] - std::sin(a) * p[2], std::sin(a) * p[1] + std::cos(a) * p[2]};
        p = {std::cos(c) * q[0] + std::sin(c) * q[2], q[1], -std::sin(c) * q[0] + std::cos(c) * q[2]};
    }
    steptest::AddPolyhedron(b, z);
}

// The frustum about z from radius r0 at z = 0 to r1 at z = h.
void AddFrustum(axtest::BrepBodyBuilder& b, double r0, double r1, double h)
{
    using namespace steptest::shaftdetail;
    vuq::KelBrepFactory f;
    AX_ELEMENT* const pzShell = f.CreateShell(b.AddVolume(), nullptr);
    const double S = std::max(r0, r1);
    const Cylinder zWall = bosstower::AddConeWall(f, pzShell, r0, r1, 0.0, h);
    AddPlaneFace(f, pzShell, 0.0, S, false, CircleUse(zWall.apzCircle[0], -zWall.aiSense[0], r0, S, false), nullptr);
    AddPlaneFace(f, pzShell, h, S, true, CircleUse(zWall.apzCircle[1], -zWall.aiSense[1], r1, S, true), nullptr);
}

// The L profile (legs 3 along x and 2 along z, 1 thick) swept 1.5 along y,
// moved to (5, -7, 3).
void AddShiftedLBlock(axtest::BrepBodyBuilder& b)
{
    steptest::Polyhedron z = steptest::Prism({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}}, 1.5);
    for (P3& p : z.vCorner)
        p = {p[0] + 5.0, p[1] - 7.0, p[2] + 3.0};
    steptest::AddPolyhedron(b, z);
}

double BoxVolume(double L, double d, double H) { return std::max(0.0, L) * std::max(0.0, d) * std::max(0.0, H); }

// The frustum's volume offset by g (inwards for g < 0): its wall moved by
// g along its normal and extended to the heights -g and h + g, which holds
// the frustum grown by g and lies in the frustum shrunk by -g.
double FrustumVolume(double r0, double r1, double h, double g)
{
    const double k = (r0 - r1) / h, s = g * std::sqrt(1.0 + k * k);
    const double a = std::max(0.0, r0 + k * g + s), c = std::max(0.0, r1 - k * g + s), e = std::max(0.0, h + 2.0 * g);
    return M_PI * e * (a * a + a * c + c * c) / 3.0;
}

struct ShapeCase {
    const char* acName;
    std::function<void(axtest::BrepBodyBuilder&)> fBuild;
    double dTolDeviation;
    // The input's volume by hand, and the volume of the input grown or
    // shrunk by g everywhere (or a body inside or around that): a body
    // whose surface lies within g of the input's lies between them.
    double dVolume;
    std::function<double(double g)> fOffsetVolume;
    // Not 0: the volume the run gives, worked by hand.
    double dExpectedVolume;
    // Not all 0: the faces across each axis, worked by hand.
    std::array<int, 3> anExpectedAxis;
};

void PrintTo(const ShapeCase& c, std::ostream* pzOut) { *pzOut << c.acName; }

// The ring R = 2, r = 1, H = 2 of round-hole discs: an annulus swept up.
double RingVolume(double g)
{
    const double R = rhdisc::R + g, r = std::max(0.0, 1.0 - g), H = rhdisc::H + 2.0 * g;
    return R > r && H > 0 ? M_PI * (R * R - r * r) * H : 0.0;
}

const bossplate::Dimensions& BossDimensions()
{
    static const bossplate::Dimensions d = [] {
        bossplate::Dimensions z;
        z.dCell = 4.0;
        z.dThickness = 1.0;
        z.dRadius = 1.2;
        z.dFillet = 0.3;
        z.dTop = 3.0;
        return z;
    }();
    return d;
}

// Grown: the plate and the boss's bounding cylinder grown by g; shrunk: the
// plate alone shrunk by g (the boss left out keeps it a lower bound).
double BossPlateVolume(const bossplate::Dimensions& d, double g)
{
    if (g < 0.0)
        return BoxVolume(d.dCell + 2.0 * g, d.dCell + 2.0 * g, d.dThickness + 2.0 * g);
    const double R = d.dRadius + d.dFillet + g;
    return BoxVolume(d.dCell + 2.0 * g, d.dCell + 2.0 * g, d.dThickness + 2.0 * g) +
           M_PI * R * R * (d.dTop - d.dThickness);
}

// Runs the case in the current model and judges its result. The
// deviation is measured on meshes, so it is bounded by the tolerance plus
// both meshes' distances; the volume lies between the input shrunk and
// grown by the deviation measured.
void RunAndJudge(axtest::BrepBodyBuilder& b, const ShapeCase& c)
{
    SCOPED_TRACE(c.acName);
    c.fBuild(b);
    _AX_BODY* const pzBody = b.Body();
    ASSERT_EQ(0, cuboidrun::FreeEdgeCount(pzBody));
    ASSERT_NEAR(c.dVolume, cuboidrun::EnclosedVolume(pzBody), 0.01 * c.dVolume) << "the input is the body it claims";
    const std::vector<cuboidrun::Triangle> vIn = cuboidrun::MeshTriangles(pzBody, kMeshTol);

    QrvErrorLogScope zLog;
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(c.dTolDeviation);
    _AX_BODY* pzOut = nullptr;
    ASSERT_EQ(0, sp_ApproximateBodyIntoCuboids(pzBody, &zOpt, &pzOut));
    ASSERT_NE(nullptr, pzOut);

    std::array<int, 3> anAxis{};
    ASSERT_TRUE(cuboidrun::AxisPlaneCounts(pzOut, &anAxis));
    for (int k = 0; k < 3; ++k) {
        EXPECT_LE(2, anAxis[k]) << "planes across axis " << k;
    }
    if (c.anExpectedAxis != std::array<int, 3>{}) {
        EXPECT_EQ(c.anExpectedAxis, anAxis);
    }
    EXPECT_EQ(0, cuboidrun::FreeEdgeCount(pzOut));
    EXPECT_TRUE(axtest::CheckClosedShell(pzOut));
    EXPECT_EQ((std::map<int, int>{}), cuboidrun::CheckFindings(pzOut, 0.01));

    const cuboidrun::Deviation zDeviation =
        cuboidrun::DeviationBetween(vIn, cuboidrun::MeshTriangles(pzOut, kMeshTol));
    const double dOutIn = zDeviation.dResultToInput;
    const double dInOut = zDeviation.dInputToResult;
    const double dBound = c.dTolDeviation + 2.0 * kMeshTol[0];
    EXPECT_LE(dOutIn, dBound) << "a point of the result far from the input";
    EXPECT_LE(dInOut, dBound) << "a point of the input far from the result";

    const double dVolume = cuboidrun::EnclosedVolume(pzOut);
    EXPECT_LT(0.0, cuboidrun::SignedVolume(pzOut)) << "the shell faces into the body";
    const double g = std::max(dOutIn, dInOut);
    EXPECT_LE(c.fOffsetVolume(-g), dVolume);
    EXPECT_GE(c.fOffsetVolume(g), dVolume);
    if (c.dExpectedVolume != 0.0) {
        EXPECT_NEAR(c.dExpectedVolume, dVolume, 1e-6 * c.dExpectedVolume);
    }
}

class CuboidShapeRun : public CuboidRunShapesTest, public ::testing::WithParamInterface<ShapeCase> {
};

// Each case in a model of its own.
TEST_P(CuboidShapeRun, GivesAClosedBodyOfAxisPlanesWithinTheDeviation)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    RunAndJudge(b, GetParam());
}

// The 3 x 2 x 1 box turned by the angles (degrees) about x and y, at the
// tolerance.
ShapeCase TiltedRow(const char* acName, double dDegX, double dDegY, double dTol)
{
    const double a = dDegX * M_PI / 180.0, c = dDegY * M_PI / 180.0;
    return {acName, [a, c](axtest::BrepBodyBuilder& b) { AddTiltedBox(b, 3, 2, 1, a, c); }, dTol, 6.0,
            [](double g) { return BoxVolume(3 + 2 * g, 2 + 2 * g, 1 + 2 * g); }, 0.0, {}};
}

// No face of a tilted box leaves its mid-plane by more than 0.31, so each
// becomes one plane, through the middle of the face: the box between them
// has the sides L cos c, d cos a and H cos a cos c.
const ShapeCase kSound[] = {
    {"TiltedBox", [](axtest::BrepBodyBuilder& b) { AddTiltedBox(b, 3, 2, 1, kTiltX, kTiltY); }, 0.5, 6.0,
     [](double g) { return BoxVolume(3 + 2 * g, 2 + 2 * g, 1 + 2 * g); },
     6.0 * std::pow(std::cos(kTiltX) * std::cos(kTiltY), 2), {2, 2, 2}},
    {"SmallTiltedBox", [](axtest::BrepBodyBuilder& b) { AddTiltedBox(b, 2, 1, 1, kTiltX, kTiltY); }, 0.5, 2.0,
     [](double g) { return BoxVolume(2 + 2 * g, 1 + 2 * g, 1 + 2 * g); },
     2.0 * std::pow(std::cos(kTiltX) * std::cos(kTiltY), 2), {2, 2, 2}},
    // At 0.2 its faces are cut into strips, each a step: the strips were
    // made as wide as the tolerance over the slope rounded to the nearest
    // minimum step, here up, so each rose more than the tolerance and a
    // corner came out 0.203 off.
    // Turned about x alone, no face leaves its mid-plane by more than
    // sin 10 degrees = 0.17: sides L, d cos a and H cos a.
    {"BoxTurnedAboutXOnlyAt025", [](axtest::BrepBodyBuilder& b) { AddTiltedBox(b, 3, 2, 1, kTiltX, 0.0); }, 0.25, 6.0,
     [](double g) { return BoxVolume(3 + 2 * g, 2 + 2 * g, 1 + 2 * g); }, 6.0 * std::pow(std::cos(kTiltX), 2),
     {2, 2, 2}},
    // Already of axis planes, away from the origin: the body itself, its
    // three faces across x and z and two across y.
    {"ShiftedLBlock", AddShiftedLBlock, 0.3, 6.0,
     [](double g) { return BoxVolume(3 + 2 * g, 1.5 + 2 * g, 1 + 2 * g) + BoxVolume(1 + 2 * g, 1.5 + 2 * g, 1); },
     6.0, {3, 2, 3}},
    {"TiltedBoxInSteps", [](axtest::BrepBodyBuilder& b) { AddTiltedBox(b, 3, 2, 1, kTiltX, kTiltY); }, 0.2, 6.0,
     [](double g) { return BoxVolume(3 + 2 * g, 2 + 2 * g, 1 + 2 * g); }, 0.0, {}},
    // At 0.1 some of its step faces lie on planes whose surfaces carry a
    // rational flag with all weights equal: planes all the same.
    {"TiltedBoxInFineSteps", [](axtest::BrepBodyBuilder& b) { AddTiltedBox(b, 3, 2, 1, kTiltX, kTiltY); }, 0.1, 6.0,
     [](double g) { return BoxVolume(3 + 2 * g, 2 + 2 * g, 1 + 2 * g); }, 0.0, {}},
    // Turned 40 degrees about x and 20 about y, its large faces lean both
    // ways: they rise 0.36 along x and 0.89 along y, where the tangents of
    // their leans give 0.27 and 0.84. At 0.9 they were cut along y only and
    // a piece 1.81 deep stood 0.907 off: refused. Cut by their slopes, at
    // 0.7 an end face whose middle plane lies within 0.36 of all of it was
    // cut too, and its step crowded a corner left open. At 1.2 each face is
    // one plane through its middle, as for the box above.
    {"SteeplyTiltedBoxAt07", [](axtest::BrepBodyBuilder& b) { AddTiltedBox(b, 3, 2, 1, kSteepX, kSteepY); }, 0.7, 6.0,
     [](double g) { return BoxVolume(3 + 2 * g, 2 + 2 * g, 1 + 2 * g); }, 0.0, {}},
    {"SteeplyTiltedBoxAt09", [](axtest::BrepBodyBuilder& b) { AddTiltedBox(b, 3, 2, 1, kSteepX, kSteepY); }, 0.9, 6.0,
     [](double g) { return BoxVolume(3 + 2 * g, 2 + 2 * g, 1 + 2 * g); }, 0.0, {}},
    {"SteeplyTiltedBoxAt12", [](axtest::BrepBodyBuilder& b) { AddTiltedBox(b, 3, 2, 1, kSteepX, kSteepY); }, 1.2, 6.0,
     [](double g) { return BoxVolume(3 + 2 * g, 2 + 2 * g, 1 + 2 * g); },
     6.0 * std::pow(std::cos(kSteepX) * std::cos(kSteepY), 2), {2, 2, 2}},
    // Turned steeply about both axes, at tolerances finer than above: each
    // large face is cut into steps whose risers leave rectangular holes
    // between four step faces, none in the hole's plane. The filling, which
    // extends the faces round a hole, cannot close such a hole, and the
    // plane made along it to close it came to nothing: it asked for the
    // shell of a face before the faces belonged to one. The salvage then
    // took small faces away and filled again, with edges off the axes, and
    // the run was refused with free edges.
    TiltedRow("BoxTurned40And20At035", 40, 20, 0.35),
    TiltedRow("BoxTurned45And10At03", 45, 10, 0.3),
    TiltedRow("BoxTurned30And30At045", 30, 30, 0.45),
    TiltedRow("BoxTurned25And35At045", 25, 35, 0.45),
    TiltedRow("BoxTurned25And35At05", 25, 35, 0.5),
    // Here step faces close round a face whose loop touches itself at a
    // vertex, a lobe running the other way. In a model without UV
    // tolerances its division there was refused (the on-loop test took the
    // touching vertex, off by the last bit, for a point inside the other
    // lobe): at 0.4 the box turned 45 and 10 degrees came back with that
    // loop, the one turned 30 and 30 degrees was refused.
    TiltedRow("BoxTurned45And10At04", 45, 10, 0.4),
    TiltedRow("BoxTurned30And30At04", 30, 30, 0.4),
    // A cone steeper than 45 degrees becomes rings stepping along its
    // axis, each a staircase of walls round it as a cylinder's wall. At 0.5
    // the whole height had been one ring, its walls on the chords of its
    // quarter arcs, 0.71 off.
    {"Cone", [](axtest::BrepBodyBuilder& b) { AddFrustum(b, 2.0, 1.0, 2.0); }, 1.0, FrustumVolume(2, 1, 2, 0),
     [](double g) { return FrustumVolume(2, 1, 2, g); }, 0.0, {}},
    {"Frustum", [](axtest::BrepBodyBuilder& b) { AddFrustum(b, 2.0, 1.0, 2.0); }, 0.5, FrustumVolume(2, 1, 2, 0),
     [](double g) { return FrustumVolume(2, 1, 2, g); }, 0.0, {}},
    // Widening upwards, its bottom quarters were turned against their
    // neighbours: the volume came out 2.67 for the 10 of the cone above.
    {"ConeWideningUpwards", [](axtest::BrepBodyBuilder& b) { AddFrustum(b, 1.0, 2.0, 2.0); }, 1.0,
     FrustumVolume(1, 2, 2, 0), [](double g) { return FrustumVolume(1, 2, 2, g); }, 0.0, {}},
    {"FrustumWideningUpwards", [](axtest::BrepBodyBuilder& b) { AddFrustum(b, 1.0, 2.0, 2.0); }, 0.5,
     FrustumVolume(1, 2, 2, 0), [](double g) { return FrustumVolume(1, 2, 2, g); }, 0.0, {}},
    // Cut only into quarters round its axis, each ring of a cone wider
    // than about five times the tolerance stood out at its square's
    // corners (0.413 at 0.4 for radius 2): refused, either way up.
    {"WideFrustum", [](axtest::BrepBodyBuilder& b) { AddFrustum(b, 2.2, 1.9, 1.0); }, 0.4,
     FrustumVolume(2.2, 1.9, 1, 0), [](double g) { return FrustumVolume(2.2, 1.9, 1, g); }, 0.0, {}},
    {"WideFrustumWideningUpwards", [](axtest::BrepBodyBuilder& b) { AddFrustum(b, 1.9, 2.2, 1.0); }, 0.4,
     FrustumVolume(1.9, 2.2, 1, 0), [](double g) { return FrustumVolume(1.9, 2.2, 1, g); }, 0.0, {}},
    // Leaning 45 degrees, every normal lies near a bisector. Such a cone
    // kept one tread a ring, cut into quarters round its axis, whose
    // square stood out 0.36 at 0.3 (passed by the driver's end check,
    // which measures against surfaces). Taken as walls, the pieces near
    // the axis planes kept no sample and were taken for +x walls wherever
    // they faced, and the choice of axes for close normals turned others
    // into treads among the walls (the radius-4 frustum at 0.5 ended with
    // 40 to 169 free edges). Now walls, either way up.
    {"FrustumAt45Degrees", [](axtest::BrepBodyBuilder& b) { AddFrustum(b, 1.7, 1.45, 0.25); }, 0.3,
     FrustumVolume(1.7, 1.45, 0.25, 0), [](double g) { return FrustumVolume(1.7, 1.45, 0.25, g); }, 0.0, {}},
    {"FrustumAt45DegreesWideningUpwards", [](axtest::BrepBodyBuilder& b) { AddFrustum(b, 1.45, 1.7, 0.25); }, 0.3,
     FrustumVolume(1.45, 1.7, 0.25, 0), [](double g) { return FrustumVolume(1.45, 1.7, 0.25, g); }, 0.0, {}},
    // Flatter, up to a radius change of 1.5 times the height, rings of
    // walls still keep within the tolerance: the quarter tread stood out
    // 0.35 at 0.3 (again passed by the end check).
    {"FlatFrustum", [](axtest::BrepBodyBuilder& b) { AddFrustum(b, 1.7, 1.43, 0.19); }, 0.3,
     FrustumVolume(1.7, 1.43, 0.19, 0), [](double g) { return FrustumVolume(1.7, 1.43, 0.19, g); }, 0.0, {}},
    // Leaning more than about 56 degrees, a cone is treads: rings across
    // its axis, cut where the axis planes cross it, each edge round its
    // axis in pieces no longer than the tolerance, each piece with a wall
    // of its own. Such a cone was cut into quarters at 45 degrees round its
    // axis, one tread a ring: wider than about five times the tolerance,
    // each ring's square stood out at its corners and the run was refused;
    // cut finer round the axis, its treads' corners between pieces came out
    // off the main axes and the walls between pieces were never joined.
    {"FlatterFrustum", [](axtest::BrepBodyBuilder& b) { AddFrustum(b, 3.0, 2.0, 0.5); }, 0.5,
     FrustumVolume(3, 2, 0.5, 0), [](double g) { return FrustumVolume(3, 2, 0.5, g); }, 0.0, {}},
    {"FlatterFrustumWideningUpwards", [](axtest::BrepBodyBuilder& b) { AddFrustum(b, 2.0, 3.0, 0.5); }, 0.5,
     FrustumVolume(2, 3, 0.5, 0), [](double g) { return FrustumVolume(2, 3, 0.5, g); }, 0.0, {}},
    // Wider still, its radius falling by twice its height: as a ring of
    // quarters its walls bowed 0.71 off at 0.5 and the run was refused.
    {"WideFlatCone", [](axtest::BrepBodyBuilder& b) { AddFrustum(b, 4.0, 2.0, 1.0); }, 0.5,
     FrustumVolume(4, 2, 1, 0), [](double g) { return FrustumVolume(4, 2, 1, g); }, 0.0, {}},
    {"Ring",
     [](axtest::BrepBodyBuilder& b) {
         rhdisc::AddDisc(b, reinterpret_cast<AX_ELEMENT*>(b.Body()), rhdisc::Kind::Through, 1.0, 0.0);
     },
     0.5, RingVolume(0.0), RingVolume, 0.0, {}},
    {"BossPlate", [](axtest::BrepBodyBuilder& b) { bossplate::BossPlateBuilder(b.Body(), BossDimensions()).Build(1, nullptr); },
     0.5, bossplate::SharpVolume(BossDimensions(), 1) + bossplate::FilletRingVolume(BossDimensions()),
     [](double g) { return BossPlateVolume(BossDimensions(), g); }, 0.0, {}},
    {"SmallBossPlate", [](axtest::BrepBodyBuilder& b) { bossplate::BossPlateBuilder(b.Body()).Build(1, nullptr); },
     0.5, bossplate::SharpVolume(bossplate::Dimensions(), 1) + bossplate::FilletRingVolume(bossplate::Dimensions()),
     [](double g) { return BossPlateVolume(bossplate::Dimensions(), g); }, 0.0, {}},
};

INSTANTIATE_TEST_SUITE_P(Shapes, CuboidShapeRun, ::testing::ValuesIn(kSound),
                         [](const ::testing::TestParamInfo<ShapeCase>& i) { return std::string(i.param.acName); });

// Runs one after another in one model are judged as each alone: an
// earlier run's approximated body, left in the model, takes nothing from
// a later run (the later input once had the same body id and the run
// worked on the wrong body).
TEST_F(CuboidRunShapesTest, RunsInOneModelAreAsRunsAlone)
{
    for (const ShapeCase& c : kSound) {
        if (std::string(c.acName) != "TiltedBox" && std::string(c.acName) != "Ring")
            continue;
        axtest::BrepBodyBuilder b = NewBuilder();
        RunAndJudge(b, c);
    }
}

// A run either gives a body with faces and no free edge or refuses with 99,
// leaving no body behind and the caller's body current. Its logged steps
// may fail and it goes on: with size 0 the closing salvages no free-edge
// loop, and a small boss plate came back open as a success.
TEST_F(CuboidRunShapesTest, ARunNeverHandsBackAnEmptyOrOpenBody)
{
    const std::function<void(axtest::BrepBodyBuilder&)> afBuild[] = {
        [](axtest::BrepBodyBuilder& b) { bossplate::BossPlateBuilder(b.Body()).Build(1, nullptr); },
        [](axtest::BrepBodyBuilder& b) { AddFrustum(b, 2.0, 1.0, 2.0); },
    };
    int iRun = 0;
    for (const auto& fBuild : afBuild) {
        SCOPED_TRACE(::testing::Message() << "run " << iRun++);
        axtest::BrepBodyBuilder b = NewBuilder();
        fBuild(b);
        const size_t nBody = axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size();
        QrvErrorLogScope zLog;
        const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(0.5, 0.0);
        _AX_BODY* pzOut = nullptr;
        const int iRc = sp_ApproximateBodyIntoCuboids(b.Body(), &zOpt, &pzOut);
        if (iRc != 0) {
            EXPECT_EQ(99, iRc);
            EXPECT_TRUE(QrvErrorLogScope::Has("st_ApproximateGeneralBodyIntoCuboi", "the approximated body "));
            EXPECT_EQ(nBody, axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size());
            _AX_BODY* pzCurrent = nullptr;
            EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
            EXPECT_EQ(b.Body(), pzCurrent);
            continue;
        }
        ASSERT_NE(nullptr, pzOut);
        EXPECT_FALSE(axtest::BrepListOf(cuboidrun::ElementOf(pzOut), AX_LIST_BODY_FACE).empty());
        EXPECT_EQ(0, cuboidrun::FreeEdgeCount(pzOut));
    }
}

} // namespace cuboidrunshapes
