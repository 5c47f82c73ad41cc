// The plate with bosses and ribs is what it claims: one closed shell with
// the hand-counted faces, Euler-Poincare's relation, cylinders whose
// sections are circles of their radius, flat faces flat, and the volume
// worked out by hand.
#include "vuq_simplify/boss_rib/BossRibPlateTestSupport.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

#include "nurbs/nf/nf_eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Builds the plate into a fresh body and holds the result against figures got without the kernel:
// face counts, Euler's relation, hand-worked volumes, radii and heights. Each test starts with
// Make, which replaces m_pzBody, so Body() and Count() speak of the latest plate only and must
// come after it. The Built that Make returns gives single faces by role, and At samples the
// surface beneath such a face. The later tests reverse the body's face list and feed in sizes the
// builder has to turn down.
class BossRibPlateTest : public axtest::BrepBodyFixture {
protected:
    brplate::Built Make(const brplate::Features& f, const brplate::Dimensions& d = brplate::Dimensions())
    {
        m_pzBody = NewBody();
        brplate::BossRibPlateBuilder b(m_pzBody, d);
        return b.Build(f);
    }
    AX_ELEMENT* Body() const { return m_pzBody; }
    size_t Count(int iList) const { return axtest::BrepListOf(Body(), iList).size(); }
    // A point of the face's surface at (u, v).
    static std::array<double, 3> At(AX_ELEMENT* pzFace, double u, double v)
    {
        // The checks here are EXPECT, since gtest's ASSERT macros only work in functions returning
        // void and this one returns the point.
        NF_SURFACE* pzSurface = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
        const ZB_TOL zTol = {1e-6, 1e-12, 1e-4};
        std::array<double, 3> p = {0, 0, 0};
        double adDu[3], adDv[3];
        EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u, v, pzSurface, p.data(), adDu, adDv));
        return p;
    }
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(BossRibPlateTest, EachCombinationIsOneClosedShellOfTheHandWorkedVolume)
{
    // The flags stand in the order cylinder boss, stepped boss, rib count. The count takes ribs
    // from the front of vRib, so 1 builds the first box alone.
    const struct {
        const char* acName;
        brplate::Features f;
    } aCase[] = {
        {"plain plate", {false, false, 0}},
        {"cylinder boss", {true, false, 0}},
        {"stepped boss", {false, true, 0}},
        {"one rib", {false, false, 1}},
        {"bosses and ribs", {true, true, 2}},
    };
    const brplate::Dimensions d;
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const brplate::Built z = Make(c.f, d);
        // A failed build leaves null faces in z, so nothing after this is worth checking; the
        // ASSERT ends the whole test, later cases included.
        ASSERT_TRUE(z.bOk);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
        const size_t nFace = Count(AX_LIST_BODY_FACE);
        EXPECT_EQ(static_cast<size_t>(brplate::FaceCount(c.f)), nFace);
        // Euler-Poincare for one shell of genus 0: V - E + F - (L - F) = 2.
        const long nV = static_cast<long>(Count(AX_LIST_BODY_VERTEX)), nE = static_cast<long>(Count(AX_LIST_BODY_EDGE));
        const long nL = static_cast<long>(Count(AX_LIST_BODY_LOOP)), nF = static_cast<long>(nFace);
        // Each face has one outer loop, so L - F counts the inner ones. The plain plate gives 8 -
        // 12 + 12 - 6 = 2; the cylinder boss adds 2 vertices, 3 edges (two circles and the seam),
        // 2 faces and 3 loops, one of them the root in the plate's top: 10 - 15 + 16 - 9 = 2.
        EXPECT_EQ(2, nV - nE + 2 * nF - nL);
        const double adMeshTol[2] = {0.0002, 5.0};
        double dVolume = 0.0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, Body(), &dVolume, nullptr));
        // With everything built the hand value is 4.8 + 0.25 pi + 0.296 pi + 2 * 0.12, about
        // 6.755.
        EXPECT_NEAR(brplate::Volume(d, c.f), dVolume, 0.002);
    }
}

TEST_F(BossRibPlateTest, WallsAreCylindersOfTheirRadiusAndTopsLieAtTheirHeight)
{
    const brplate::Dimensions d;
    const brplate::Built z = Make(brplate::Features());
    ASSERT_TRUE(z.bOk);
    const struct {
        const char* acName;
        AX_ELEMENT* pzFace;
        const double* adCentre;
        double dRadius, z0, z1;
    } aWall[] = {
        {"boss wall", z.zBoss.pzWall, d.adBossCentre, d.dBossRadius, d.dThickness, d.dBossTop},
        {"lower step wall", z.zStep.pzLowerWall, d.adStepCentre, d.dLowerRadius, d.dThickness, d.dStepZ},
        {"upper step wall", z.zStep.pzUpperWall, d.adStepCentre, d.dUpperRadius, d.dStepZ, d.dStepTop},
        {"hole wall", z.zStep.pzHoleWall, d.adStepCentre, d.dHoleRadius, d.dStepTop, d.dStepTop - d.dHoleDepth},
    };
    for (const auto& c : aWall) {
        SCOPED_TRACE(c.acName);
        for (double u : {0.0, 0.13, 0.5, 0.77})
            for (double v : {0.0, 0.4, 1.0}) {
                const std::array<double, 3> p = At(c.pzFace, u, v);
                // Only the distance from the axis is compared, not the angle, as u is not
                // proportional to the angle on a rational arc.
                EXPECT_NEAR(c.dRadius, std::hypot(p[0] - c.adCentre[0], p[1] - c.adCentre[1]), 1e-9);
                EXPECT_NEAR(c.z0 + v * (c.z1 - c.z0), p[2], 1e-9);
            }
    }
    const struct {
        const char* acName;
        AX_ELEMENT* pzFace;
        double z;
    } aFlat[] = {{"plate top", z.zPlate.pzTop, d.dThickness},       {"boss top", z.zBoss.pzTop, d.dBossTop},
                 {"step ring", z.zStep.pzStep, d.dStepZ},           {"step top", z.zStep.pzTop, d.dStepTop},
                 {"hole floor", z.zStep.pzHoleFloor, d.dStepTop - d.dHoleDepth},
                 {"rib top", z.vRib.at(0).pzTop, d.vRib[0].dTop}};
    for (const auto& c : aFlat) {
        SCOPED_TRACE(c.acName);
        // The corners of a round face's patch lie outside its circle, since the plane spans the
        // square around it. That does no harm: the untrimmed surface is sampled, and it has one
        // height throughout.
        for (double u : {0.0, 0.3, 1.0})
            for (double v : {0.0, 0.6, 1.0})
                EXPECT_NEAR(c.z, At(c.pzFace, u, v)[2], 1e-12);
    }
}

TEST_F(BossRibPlateTest, AReversedFaceListHoldsTheSameFacesBackwards)
{
    const brplate::Built z = Make(brplate::Features());
    ASSERT_TRUE(z.bOk);
    // Taken before the reversal, as the comparison needs the old order; equal pointers show that
    // the faces were moved and not rebuilt.
    std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE);
    ASSERT_TRUE(brplate::ReverseFaceList(Body()));
    std::reverse(vFace.begin(), vFace.end());
    EXPECT_EQ(vFace, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(BossRibPlateTest, SizesThatCannotCloseAShellAreRefused)
{
    // Each case spoils one default size: the boss would start at x = 0.2 - 0.5 = -0.3, the hole
    // floor would lie at 1.6 - 0.8 = 0.8 under the step at 1.0, radius 0.7 exceeds the lower 0.6,
    // and the rib top 0.3 is under the plate's 0.4.
    const struct {
        const char* acName;
        void (*fnBreak)(brplate::Dimensions*);
    } aCase[] = {
        {"boss over the edge", [](brplate::Dimensions* p) { p->adBossCentre[0] = 0.2; }},
        {"hole below the step", [](brplate::Dimensions* p) { p->dHoleDepth = 0.8; }},
        {"upper step wider", [](brplate::Dimensions* p) { p->dUpperRadius = 0.7; }},
        {"rib below the plate top", [](brplate::Dimensions* p) { p->vRib[0].dTop = 0.3; }},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        brplate::Dimensions d;
        c.fnBreak(&d);
        // The default features ask for both bosses and both ribs, which matters because sizes of a
        // feature not asked for go unchecked.
        EXPECT_FALSE(Make(brplate::Features(), d).bOk);
    }
}

} // namespace
