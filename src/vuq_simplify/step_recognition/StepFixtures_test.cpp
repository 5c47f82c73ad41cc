// The step fixtures are what they claim: closed shells that obey Euler's
// formula, whose volume measured by the kernel is the hand-worked one, in
// either order of making.
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "vuq_simplify/step_recognition/StepShaftTestSupport.h"

#include "vuq_cleaner/topology_repair/ax_DivideRevSurfAll.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace steptest;

class StepFixturesTest : public StepFixture {
protected:
    // Returns the volume of the whole body, so it stands for the shell's volume only while the
    // body has exactly one shell. The count is an EXPECT because an ASSERT cannot be used in a
    // function that returns a value; a wrong count is reported and the volume is still computed.
    static double ShellVolume(const BuiltBody& z)
    {
        EXPECT_EQ(1u, z.zHandles.vShell.size());
        return PlanarBodyVolume(z.pzBody);
    }
};

struct FixtureCase {
    const char* acName;
    size_t nFace;
    // Makes the fixture, in reversed order when the flag is true, and returns it with its expected
    // volume, so that the hand arithmetic stays beside the call whose sizes it uses.
    std::function<std::pair<BuiltBody, double>(axtest::BrepBodyBuilder&, bool)> fnBuild;
};

TEST_F(StepFixturesTest, EveryFixtureIsAClosedShellOfItsHandWorkedVolume)
{
    const FixtureCase aCase[] = {
        {"stepped block", 8,
         [](axtest::BrepBodyBuilder& b, bool r) {
             SteppedBlock z = AddSteppedBlock(b, {}, r);
             // What belongs to one kind of fixture is checked inside its lambda, before the move,
             // because the returned pair hands on only a BuiltBody.
             EXPECT_DOUBLE_EQ(1.0, z.dStepHeight);
             return std::make_pair<BuiltBody, double>(std::move(z), 4.0 * 2.0 + 2.0 * 2.0 * 1.0);
         }},
        {"slotted block", 10,
         [](axtest::BrepBodyBuilder& b, bool r) {
             SlottedBlock z = AddSlottedBlock(b, {}, r);
             // The block's 36 less the slot's 4 gives 32.
             return std::make_pair<BuiltBody, double>(std::move(z), 6.0 * 2.0 * 3.0 - 2.0 * 2.0 * 1.0);
         }},
        {"U-rib plate", 10,
         [](axtest::BrepBodyBuilder& b, bool r) {
             URibPlate z = AddURibPlate(b, {}, r);
             return std::make_pair<BuiltBody, double>(std::move(z), 6.0 * 4.0 * 1.0 + 1.0 * 3.0 * 1.0);
         }},
        {"boss in a pocket", 16,
         [](axtest::BrepBodyBuilder& b, bool r) {
             BossInPocket z = AddBossInPocket(b, {}, r);
             // The pocket takes 72 out of 300 and the boss standing in it gives 4 back, so 232
             // remains.
             return std::make_pair<BuiltBody, double>(std::move(z), 300.0 - 36.0 * 2.0 + 4.0 * 1.0);
         }},
        {"plain box", 6,
         [](axtest::BrepBodyBuilder& b, bool r) {
             PlainBox z = AddPlainBox(b, 3, 2, 1, r);
             return std::make_pair<BuiltBody, double>(std::move(z), 6.0);
         }},
        {"stair plate of 3 steps", 12,
         [](axtest::BrepBodyBuilder& b, bool r) {
             StairPlate z = AddStairPlate(b, 3, 0.5, 1, 2, 1, r);
             // Three walls and the four levels they separate make 7 of the 12 faces; the
             // underside, the two ends and the two flanks are the other 5.
             EXPECT_EQ(3u, z.vWall.size());
             EXPECT_EQ(4u, z.vLevel.size());
             // Levels 2.5, 2, 1.5, 1 over treads of 1, depth 2.
             return std::make_pair<BuiltBody, double>(std::move(z), 2.0 * (2.5 + 2.0 + 1.5 + 1.0));
         }},
    };
    for (const FixtureCase& c : aCase) {
        for (bool bReverse : {false, true}) {
            SCOPED_TRACE(std::string(c.acName) + (bReverse ? " reversed" : ""));
            // Each run gets its own builder, so the body of one case or order adds nothing to the
            // counts of the next.
            axtest::BrepBodyBuilder b = NewBuilder();
            auto [z, dVolume] = c.fnBuild(b, bReverse);
            EXPECT_EQ(c.nFace, z.vFace.size());
            EXPECT_TRUE(axtest::CheckClosedShell(z.pzBody));
            EXPECT_EQ(2, EulerOf(z));
            EXPECT_NEAR(dVolume, ShellVolume(z), 1e-9);
        }
    }
}

TEST_F(StepFixturesTest, ReversedMakingGivesOtherIdsToTheSameFaces)
{
    axtest::BrepBodyBuilder b0 = NewBuilder();
    const SteppedBlock z0 = AddSteppedBlock(b0);
    axtest::BrepBodyBuilder b1 = NewBuilder();
    const SteppedBlock z1 = AddSteppedBlock(b1, {}, true);
    // Ids are compared only within one body. The lower top has the smaller id in the usual order
    // and the larger one when the making is reversed, which shows that the flag really changes the
    // order.
    EXPECT_LT(axtest::BrepIdOf(z0.pzLowerTop), axtest::BrepIdOf(z0.pzUpperTop));
    EXPECT_GT(axtest::BrepIdOf(z1.pzLowerTop), axtest::BrepIdOf(z1.pzUpperTop));
}

TEST_F(StepFixturesTest, PolyhedronVolumeAgreesWithTheProfileArea)
{
    // An L profile of area 4 * 1 + 2 * 1 swept by 2.
    const Polyhedron z = Prism({{0, 0}, {4, 0}, {4, 1}, {2, 1}, {2, 2}, {0, 2}}, 2);
    // The profile runs counter-clockwise and its area is 6, so the sweep by 2 gives 12.
    EXPECT_NEAR(12.0, VolumeOf(z), 1e-12);
}

TEST_F(StepFixturesTest, GroovedShaftIsAClosedShellOnItsRadii)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const GroovedShaftSize s;
    const GroovedShaft z = AddGroovedShaft(b, s);
    ASSERT_EQ(7u, z.vFace.size());
    // A plane face that could not be made is stored as null, so the count of 7 alone does not
    // prove that the faces exist.
    for (AX_ELEMENT* pz : z.vFace)
        ASSERT_NE(nullptr, pz);
    EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
    // V - E + F - (L - F): 6 vertices, 6 circles and 3 seams, 7 faces, 9 loops.
    EXPECT_EQ(6u, axtest::BrepListOf(b.Body(), AX_LIST_BODY_VERTEX).size());
    EXPECT_EQ(9u, axtest::BrepListOf(b.Body(), AX_LIST_BODY_EDGE).size());
    // The two discs and the three cylinders have one loop each and the two annuli have two, which
    // makes 9. The formula then gives 6 - 9 + 7 - (9 - 7) = 2.
    EXPECT_EQ(9u, axtest::BrepListOf(b.Body(), AX_LIST_BODY_LOOP).size());
    // The cylinders at their middle: radius and outward normal.
    const std::pair<AX_ELEMENT*, double> aCylinder[] = {{z.apzTop[0], s.R}, {z.apzTop[1], s.R}, {z.pzBottom, s.r}};
    for (const auto& c : aCylinder) {
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(c.first, &pzSurface));
        double p[3] = {0, 0, 0}, du[3] = {0, 0, 0}, dv[3] = {0, 0, 0};
        // A knot vector holds as many knots as control points plus order, so the last one is at
        // that sum less 1: 9 points of order 3 have knots 0 to 11.
        const double u = 0.5 * (pzSurface->uknot[0] + pzSurface->uknot[pzSurface->ucpnt + pzSurface->uord - 1]);
        const double v = 0.5 * (pzSurface->vknot[0] + pzSurface->vknot[pzSurface->vcpnt + pzSurface->vord - 1]);
        const double adTol[2] = {1e-12, 1e-12};
        ASSERT_EQ(0, ax_sfvect(adTol, 1, u, v, pzSurface, p, du, dv));
        EXPECT_NEAR(c.second, std::hypot(p[0], p[1]), 1e-9);
        const P3 n = Cross({du[0], du[1], du[2]}, {dv[0], dv[1], dv[2]});
        // The vector (p[0], p[1]) points away from the axis, so a positive product means that du x
        // dv does too. This is outward for the groove's bottom as well, since the material lies
        // inside radius r.
        EXPECT_GT(n[0] * p[0] + n[1] * p[1], 0.0);
    }
    EXPECT_NEAR(M_PI * (4.0 - 2.25) * 2.0, z.dGrooveVolume, 1e-12);
}

TEST_F(StepFixturesTest, SteppedShaftEndIsAClosedShellOfItsVolume)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    SteppedShaftEndSize s;
    s.bTypedWall = true;
    const SteppedShaftEnd z = AddSteppedShaftEnd(b, s);
    EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
    // The wall's parts are cylinders of the shaft's radius by their type.
    for (AX_ELEMENT* pzSide : {z.pzSideLong, z.pzSideShort}) {
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzSide, &pzSurface));
        int iType = 0;
        ASSERT_EQ(0, ac_GetNbfType(pzSurface, &iType));
        EXPECT_EQ(NF_TYPE_CYLINDER, iType);
        double adTol[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetTol(adTol));
        double dRadius = 0.0, dAngle = 0.0;
        // The type was merely set on the surface by bTypedWall, so the radius is computed as a
        // separate check that the shape agrees with it.
        ASSERT_EQ(0, st_CheckNbfRotationAngle(adTol, pzSurface, 0, &dRadius, &dAngle));
        EXPECT_NEAR(s.R, dRadius, 1e-9);
    }
    EXPECT_EQ(6u, axtest::BrepListOf(b.Body(), AX_LIST_BODY_FACE).size());
    EXPECT_EQ(10u, axtest::BrepListOf(b.Body(), AX_LIST_BODY_EDGE).size());
    // No face has a hole here, so the plain formula holds: 6 - 10 + 6 = 2.
    EXPECT_EQ(6u, axtest::BrepListOf(b.Body(), AX_LIST_BODY_VERTEX).size());
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(b.Body(), AX_LIST_BODY_FACE))
        EXPECT_EQ(0, ax_RemoveFaceMesh(pzFace));
    const double adMeshTol[2] = {0.001, 2.0};
    double dVolume = 0;
    // The exact volume is 12 pi - 2.537, about 35.163. The allowance below is the chord height
    // 0.001 twice over the full side area 12 pi, about 0.075.
    ASSERT_EQ(0, ax_CalculateBodyVolume(adMeshTol, reinterpret_cast<AX_ELEMENT*>(b.Body()), &dVolume, nullptr));
    // The chords of the mesh cut off at most twice their height along the rims.
    EXPECT_NEAR(z.dVolume, dVolume, 2 * 0.001 * 2 * M_PI * s.R * s.Z);
    // The segment x > 0.8 of the circle of radius 2, 0.8 deep.
    EXPECT_NEAR(0.8 * (4.0 * std::acos(0.4) - 0.8 * std::sqrt(4.0 - 0.64)), z.dStepVolume, 1e-12);
}

// The shaft whose side is one face closed on its seam: a closed shell of
// its counts and volume wherever the seam lies and however often the
// tread's rim is cut.
TEST_F(StepFixturesTest, SeamSteppedShaftEndIsAClosedShellOfItsVolume)
{
    struct Case {
        double dSeam;
        // Angles strictly between -t0 and t0, where t0 = acos(a / R), about 1.159 for the default
        // sizes; the seam's own angle is not listed.
        std::vector<double> vCut;
        double d;
        size_t nTreadEdge;
    };
    // The tread's loop has its line and one arc more than there are cuts, and the seam cuts it
    // only when its angle is below t0. Seam 0 gives 2 arcs and a line, pi gives 1 and a line, -0.9
    // with one cut gives 3 and a line, and 2.5 lies outside the tread, so its two cuts alone give
    // 3 and a line.
    const Case aCase[] = {{0.0, {}, 0.8, 3}, {M_PI, {}, 0.8, 2}, {-0.9, {0.6}, 0.8, 4}, {2.5, {-0.4, 0.3}, 1.1, 4}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.dSeam);
        axtest::BrepBodyBuilder b = NewBuilder();
        SteppedShaftEndSize s;
        s.d = c.d;
        const SeamSide zSeam{c.dSeam, c.vCut};
        // Passing a seam side selects the builder with a single cylinder face, so pzSideShort
        // stays null.
        const SteppedShaftEnd z = AddSteppedShaftEnd(b, s, &zSeam);
        EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
        EXPECT_EQ(c.nTreadEdge, z.nTreadEdge);
        EXPECT_EQ(5u, axtest::BrepListOf(b.Body(), AX_LIST_BODY_FACE).size());
        // The seam splits either the tread's arc or the top's, so the base count is 9 wherever it
        // lies. Each further cut adds one edge and one vertex, which leaves the Euler sum
        // unchanged: with two cuts, 8 - 11 + 5 = 2.
        EXPECT_EQ(9u + c.vCut.size(), axtest::BrepListOf(b.Body(), AX_LIST_BODY_EDGE).size());
        EXPECT_EQ(6u + c.vCut.size(), axtest::BrepListOf(b.Body(), AX_LIST_BODY_VERTEX).size());
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(b.Body(), AX_LIST_BODY_FACE))
            EXPECT_EQ(0, ax_RemoveFaceMesh(pzFace));
        const double adMeshTol[2] = {0.001, 2.0};
        double dVolume = 0;
        ASSERT_EQ(0, ax_CalculateBodyVolume(adMeshTol, reinterpret_cast<AX_ELEMENT*>(b.Body()), &dVolume, nullptr));
        // The expected volume follows the case's depth: about 35.163 for d = 0.8 and 34.211 for d
        // = 1.1.
        EXPECT_NEAR(z.dVolume, dVolume, 2 * 0.001 * 2 * M_PI * s.R * s.Z);
    }
}

} // namespace
