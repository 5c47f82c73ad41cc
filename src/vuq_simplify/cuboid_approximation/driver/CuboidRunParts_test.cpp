// Whole cuboid approximation runs on parts built with the kernel's
// creators: filleted L-brackets, stepped blocks, slots around the kept gap
// width and a bent sheet. Each result is judged by its faces (all axis
// planes), its closed shell, the edge check items, its volume worked out by
// hand and its two-sided deviation from the input's surface.
#include "vuq_simplify/cuboid_approximation/driver/sp_ApproximateBodyIntoCuboids.h"
#include "vuq_simplify/cuboid_approximation/driver/CuboidRunPartsTestSupport.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/fillet_recognition/fillets/FilletFacesTestSupport.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using cuboidrun::ElementOf;

SP_APPROXIMATE_CUBOID_OPTION PartRunOptions(bool bSheetMetal, double dTolDeviation, double dTolGap)
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = dTolDeviation;
    z.m_dTolGap = dTolGap;
    z.m_dFilletParam1 = 0.2;
    z.m_dFilletParam2 = 10.0;
    z.m_dFilletParam3 = 20.0;
    z.m_bSheetMetal = bSheetMetal ? 1 : 0;
    return z;
}

// An axis plane of a result: axis 0..2 and its coordinate.
struct AxisPlane {
    int iAxis;
    double dPos;
};

// What a run gave: its faces per axis plane, volume, free edges, check
// findings and deviation from the input surface (meshed before the run,
// which edits the input in place).
struct RunResult {
    _AX_BODY* pzBody = nullptr;
    std::array<int, 3> anAxis{};
    std::vector<AxisPlane> vPlane;
    double dVolume = 0.0;
    int nFree = -1;
    int nFindings = -1;
    cuboidrun::Deviation zDeviation;

    int FacesOn(int iAxis, double dPos) const
    {
        int n = 0;
        for (const AxisPlane& p : vPlane)
            n += p.iAxis == iAxis && std::fabs(p.dPos - dPos) < 1e-9 ? 1 : 0;
        return n;
    }
    int FacesBetween(int iAxis, double dLow, double dHigh) const
    {
        int n = 0;
        for (const AxisPlane& p : vPlane)
            n += p.iAxis == iAxis && p.dPos > dLow + 1e-9 && p.dPos < dHigh - 1e-9 ? 1 : 0;
        return n;
    }
};

class CuboidRunPartsTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        m_zFillet = std::make_unique<KspAutoRestoreFilletSwitch>(false);
    }
    void TearDown() override
    {
        m_zFillet.reset();
        meshtest::ReleaseMeshes(m_pzModel);
        StepFixture::TearDown();
    }

    // A new body, current, whose id is above every body's in the model
    // (the fixture counts only the bodies it made, not the results of runs).
    axtest::BrepBodyBuilder PartBuilder()
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        int iMax = 0;
        EXPECT_EQ(0, ax_mxbdid(&iMax));
        EXPECT_EQ(0, ax_setidx(b.Body(), iMax + 1));
        return b;
    }

    // One run and its judgement; a refusal fails the test with the
    // printed error stack.
    RunResult Run(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION& zOpt)
    {
        RunResult z;
        const std::vector<cuboidrun::Triangle> vInput = cuboidrun::MeshTriangles(pzBody, cuboidrun::kMeshTol);
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        const int iResult = sp_ApproximateBodyIntoCuboids(pzBody, &zOpt, &z.pzBody);
        if (iResult != 0) {
            std::string strStack;
            for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i) {
                const ER_STACK_ENTRY& e = QrvErrorLogScope::Entry(i);
                strStack += std::string(e.acName) + " " + std::to_string(e.iCode) + " " + e.acComment + "\n";
            }
            ADD_FAILURE() << "the run refused with " << iResult << ":\n" << strStack;
        }
        if (iResult != 0 || z.pzBody == nullptr) {
            z.pzBody = nullptr;
            return z;
        }
        EXPECT_TRUE(cuboidrun::AxisPlaneCounts(z.pzBody, &z.anAxis));
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(ElementOf(z.pzBody), AX_LIST_BODY_FACE)) {
            const int k = cuboidrun::AxisPlaneOf(pzFace);
            if (k >= 0)
                z.vPlane.push_back({k, cuboidrun::PlanePositionOf(pzFace, k)});
        }
        z.dVolume = cuboidrun::EnclosedVolume(z.pzBody);
        z.nFree = cuboidrun::FreeEdgeCount(z.pzBody);
        z.nFindings = cuboidrun::EdgeCheckFindings(z.pzBody);
        const std::vector<cuboidrun::Triangle> vResult = cuboidrun::MeshTriangles(z.pzBody, cuboidrun::kMeshTol);
        z.zDeviation = cuboidrun::DeviationBetween(vInput, vResult);
        return z;
    }

    // The result of the bent sheet: the walls stood on its rim are gone
    // again (no face on an x plane), the flats stay on z = 1 and y = 1, no
    // edge has more than two faces or runs against its loop, the free edges
    // are the sheet's rim (on x = 0, x = 2, y = 0 or z = 0) and the sheet
    // stays within the deviation tolerance both ways.
    static void ExpectSoundBentSheet(const RunResult& z, double dTolDeviation)
    {
        ASSERT_NE(nullptr, z.pzBody);
        EXPECT_EQ(0, z.anAxis[0]);
        EXPECT_LE(1, z.FacesOn(2, 1.0));
        EXPECT_LE(1, z.FacesOn(1, 1.0));
        EXPECT_EQ(0, cuboidrun::EdgeCheckFindings(z.pzBody, true));
        const std::vector<AX_ELEMENT*> vFree = cuboidrun::FreeEdges(z.pzBody);
        EXPECT_FALSE(vFree.empty());
        for (AX_ELEMENT* pzEdge : vFree) {
            const std::array<cuboidrun::P3, 2> a = cuboidrun::EdgeEnds(pzEdge);
            const auto Both = [&](int k, double d) {
                return std::fabs(a[0][static_cast<size_t>(k)] - d) < 1e-9 && std::fabs(a[1][static_cast<size_t>(k)] - d) < 1e-9;
            };
            EXPECT_TRUE(Both(0, 0.0) || Both(0, rmfillet::L) || Both(1, 0.0) || Both(2, 0.0))
                << "free edge off the rim from " << a[0][0] << " " << a[0][1] << " " << a[0][2];
        }
        EXPECT_LE(z.zDeviation.dResultToInput, dTolDeviation + cuboidrun::kMeshTol[0]);
        EXPECT_LE(z.zDeviation.dInputToResult, dTolDeviation + cuboidrun::kMeshTol[0]);
    }

    // A closed result of axis planes within the deviation tolerance.
    static void ExpectSoundSolid(const RunResult& z, double dTolDeviation)
    {
        EXPECT_EQ(0, z.nFree);
        EXPECT_EQ(0, z.nFindings);
        EXPECT_TRUE(axtest::CheckClosedShell(z.pzBody));
        EXPECT_LE(z.zDeviation.dResultToInput, dTolDeviation + cuboidrun::kMeshTol[0]);
        EXPECT_LE(z.zDeviation.dInputToResult, dTolDeviation + cuboidrun::kMeshTol[0]);
    }

    std::unique_ptr<KspAutoRestoreFilletSwitch> m_zFillet;
};

// Rounds below the deviation tolerance go: the L-section [0, 2]^3 without
// [0, 1)^2 in (y, z), its inner corner rounded concave, comes back as the
// sharp L (eight faces: two ends, three planes in y and three in z, volume
// 2 x 3); the box [0, 2] x [0, 1]^2 with one outer edge rounded as the
// sharp box (volume 2). The sharp corner lies f (sqrt 2 - 1) off the round.
TEST_F(CuboidRunPartsTest, RoundsBelowTheToleranceGiveTheSharpPart)
{
    struct Case {
        const char* acName;
        double dRadius;
        bool bInnerCorner;
        std::array<int, 3> anAxis;
        double dVolume;
    };
    const Case aCase[] = {
        {"L inner corner 0.1", 0.1, true, {2, 3, 3}, 6.0},
        {"L inner corner 0.25", 0.25, true, {2, 3, 3}, 6.0},
        {"L inner corner 0.45", 0.45, true, {2, 3, 3}, 6.0},
        {"box outer edge 0.25", 0.25, false, {2, 2, 2}, 2.0},
        {"box outer edge 0.45", 0.45, false, {2, 2, 2}, 2.0},
    };
    const double dTol = 0.5;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = PartBuilder();
        if (c.bInnerCorner)
            ASSERT_NE(nullptr, fillettest::ConcaveFilletBuilder(b.Body()).Build(c.dRadius));
        else
            ASSERT_NE(nullptr, rmfillet::FilletedBoxBuilder(b.Body()).Build(c.dRadius));
        const RunResult z = Run(b.Body(), PartRunOptions(false, dTol, 1.0));
        ASSERT_NE(nullptr, z.pzBody);
        EXPECT_EQ(c.anAxis, z.anAxis);
        EXPECT_NEAR(c.dVolume, z.dVolume, 1e-6);
        ExpectSoundSolid(z, dTol);
        EXPECT_NEAR(c.dRadius * (std::sqrt(2.0) - 1.0), z.zDeviation.dResultToInput, cuboidrun::kMeshTol[0]);
    }
}

// Each step of a stepped part is one axis-plane wall of the result: the
// drop of a stepped block, the three risers of a stair, the U of a rib on a
// plate and the walls of a pocket with a boss in it. Planar parts come back
// face for face, with their volume.
TEST_F(CuboidRunPartsTest, EachStepIsOneWall)
{
    struct Case {
        const char* acName;
        std::function<steptest::BuiltBody(axtest::BrepBodyBuilder&, double*)> fnBuild;
        std::vector<AxisPlane> vWall;
    };
    const Case aCase[] = {
        {"stepped block",
         [](axtest::BrepBodyBuilder& b, double* pd) {
             const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
             *pd = z.dVolume;
             return static_cast<steptest::BuiltBody>(z);
         },
         {{0, 2.0}}},
        {"stair of three",
         [](axtest::BrepBodyBuilder& b, double* pd) {
             const steptest::StairPlate z = steptest::AddStairPlate(b, 3);
             *pd = z.dVolume;
             return static_cast<steptest::BuiltBody>(z);
         },
         {{0, 1.0}, {0, 2.0}, {0, 3.0}}},
        {"rib on a plate",
         [](axtest::BrepBodyBuilder& b, double* pd) {
             const steptest::URibPlate z = steptest::AddURibPlate(b);
             *pd = z.dVolume;
             return static_cast<steptest::BuiltBody>(z);
         },
         {{0, 2.0}, {1, 3.0}, {0, 3.0}}},
        {"boss in a pocket",
         [](axtest::BrepBodyBuilder& b, double* pd) {
             const steptest::BossInPocket z = steptest::AddBossInPocket(b);
             *pd = z.dVolume;
             return static_cast<steptest::BuiltBody>(z);
         },
         {{0, 2.0}, {0, 8.0}, {1, 2.0}, {1, 8.0}, {0, 4.0}, {0, 6.0}, {1, 4.0}, {1, 6.0}}},
    };
    const double dTol = 0.2;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = PartBuilder();
        double dVolume = 0.0;
        const steptest::BuiltBody zIn = c.fnBuild(b, &dVolume);
        const size_t nFace = zIn.vFace.size();
        const RunResult z = Run(zIn.pzBody, PartRunOptions(false, dTol, 0.2));
        ASSERT_NE(nullptr, z.pzBody);
        EXPECT_EQ(nFace, z.vPlane.size());
        for (const AxisPlane& w : c.vWall)
            EXPECT_EQ(1, z.FacesOn(w.iAxis, w.dPos)) << "wall on axis " << w.iAxis << " at " << w.dPos;
        EXPECT_NEAR(dVolume, z.dVolume, 1e-6 * dVolume);
        ExpectSoundSolid(z, dTol);
    }
}

// A through slot of the block [0, 6] x [0, 2] x [0, 3], walls x = 2 and
// x = 2 + w, depth 1, stays a slot whether it is wider than the gap value,
// as wide or narrower: its walls stand where they were, its floor is one
// face, no face closes it at the top (the top plane holds the two tops
// only) and the slot's volume stays out. Neither driver moves a plane
// that is not on the wrong side of its facing plane; the sheet-metal one
// with small gaps kept holds the gap by its own steps too.
TEST_F(CuboidRunPartsTest, SlotsStaySlotsAroundTheGapValue)
{
    struct Case {
        double dWidth;
        bool bSheetMetal;
    };
    const double dGap = 1.0, dTol = 0.2;
    const Case aCase[] = {{2.0, false}, {1.0, false}, {0.5, false}, {0.25, false},
                          {2.0, true},  {1.0, true},  {0.5, true},  {0.25, true}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(::testing::Message() << "width " << c.dWidth << (c.bSheetMetal ? " sheet metal" : " general"));
        axtest::BrepBodyBuilder b = PartBuilder();
        steptest::SlottedBlockSize s;
        s.b = s.a + c.dWidth;
        const steptest::SlottedBlock zIn = steptest::AddSlottedBlock(b, s);
        SP_APPROXIMATE_CUBOID_OPTION zOpt = PartRunOptions(c.bSheetMetal, dTol, dGap);
        zOpt.m_bKeepSmallGap = c.bSheetMetal ? 1 : 0;
        const RunResult z = Run(zIn.pzBody, zOpt);
        ASSERT_NE(nullptr, z.pzBody);
        EXPECT_EQ(1, z.FacesOn(0, s.a));
        EXPECT_EQ(1, z.FacesOn(0, s.b));
        EXPECT_EQ(0, z.FacesBetween(0, s.a, s.b));
        EXPECT_EQ(1, z.FacesOn(2, s.H - s.s));
        EXPECT_EQ(2, z.FacesOn(2, s.H));
        EXPECT_NEAR(zIn.dVolume, z.dVolume, 1e-6 * zIn.dVolume);
        ExpectSoundSolid(z, dTol);
    }
}

// Rounds whose sharp corner would stand beyond the deviation tolerance
// (f (sqrt 2 - 1) above it: 0.37 for radius 0.9 at 0.1) are no fillets: the division by
// direction and location cuts each into a staircase of axis planes between
// the round's ends at 1 - f and 1, on both axes, as fine as the round's
// steepest lean needs. The result is a sound closed body within the
// tolerance of the round both ways.
TEST_F(CuboidRunPartsTest, RoundsAboveTheToleranceBecomeStaircasesWithinTheDeviation)
{
    const struct {
        double f, dTol;
    } aCase[] = {{0.9, 0.1}, {0.9, 0.05}, {0.5, 0.15}};
    for (const auto& c : aCase) {
        for (const bool bInnerCorner : {true, false}) {
            const double f = c.f, dTol = c.dTol;
            SCOPED_TRACE(::testing::Message() << (bInnerCorner ? "L inner corner " : "box outer edge ") << f
                                              << " at tolerance " << dTol);
            axtest::BrepBodyBuilder b = PartBuilder();
            if (bInnerCorner)
                ASSERT_NE(nullptr, fillettest::ConcaveFilletBuilder(b.Body()).Build(f));
            else
                ASSERT_NE(nullptr, rmfillet::FilletedBoxBuilder(b.Body()).Build(f));
            const RunResult z = Run(b.Body(), PartRunOptions(false, dTol, 0.2));
            ASSERT_NE(nullptr, z.pzBody);
            EXPECT_LE(1, z.FacesBetween(1, 1.0 - f, 1.0));
            EXPECT_LE(1, z.FacesBetween(2, 1.0 - f, 1.0));
            ExpectSoundSolid(z, dTol);
        }
    }
}

// A sheet bent by a bend of radius f through the sheet-metal driver: the
// walls it stands on the rim are gone again (no face on an x plane), the
// flats stay on z = 1 and y = 1, every face is an axis plane, no edge has
// more than two faces or runs against its loop, the free edges are the
// sheet's rim (on x = 0, x = 2, y = 0 or z = 0) and the sheet stays within
// the deviation tolerance.
TEST_F(CuboidRunPartsTest, ABentSheetBecomesASheetOfAxisPlanes)
{
    const double dTol = 0.2;
    for (const double f : {0.1, 0.15}) {
        SCOPED_TRACE(::testing::Message() << "bend radius " << f);
        axtest::BrepBodyBuilder b = PartBuilder();
        ASSERT_NE(nullptr, cuboidrun::BentSheetBuilder(b.Body()).Build(f));
        ASSERT_EQ(8, cuboidrun::FreeEdgeCount(b.Body()));
        const RunResult z = Run(b.Body(), PartRunOptions(true, dTol, 0.2));
        ExpectSoundBentSheet(z, dTol);
    }
}

// A bend wider than the first fillet value meets its flats along tangent
// joins, no corners: they fix no plane position. Taken for sharp S-edges by
// the division along fixed S-edges, they moved the bend of radius 0.25
// (tolerance 0.2) to y = 1 - f, its inner side, and the sheet ran round the
// bend's axis f off; the bend of radius 0.6 (tolerance 0.3) became a step
// whose corner sat on its axis, 0.6 off, with fillets handled or not. All
// were refused. Each bend now stays within the tolerance, the sheet as
// sound as a narrow bend's; one whose sharp corner would stand beyond the
// tolerance (f (sqrt 2 - 1) above it) becomes a staircase of axis planes
// between its ends on both axes.
TEST_F(CuboidRunPartsTest, AWideBendStaysWithinTheDeviation)
{
    const struct {
        double f, dTol;
        bool bStaircase, bHandleFillet;
    } aCase[] = {{0.25, 0.2, false, false}, {0.6, 0.3, false, false}, {0.45, 0.2, false, false},
                 {0.6, 0.2, true, false}, {0.6, 0.3, false, true}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(::testing::Message() << "bend radius " << c.f << " at tolerance " << c.dTol
                                          << (c.bHandleFillet ? " with fillets handled" : ""));
        axtest::BrepBodyBuilder b = PartBuilder();
        ASSERT_NE(nullptr, cuboidrun::BentSheetBuilder(b.Body()).Build(c.f));
        SP_APPROXIMATE_CUBOID_OPTION zOpt = PartRunOptions(true, c.dTol, 0.2);
        zOpt.m_bHandleFillet = c.bHandleFillet ? 1 : 0;
        const RunResult z = Run(b.Body(), zOpt);
        ExpectSoundBentSheet(z, c.dTol);
        if (c.bStaircase) {
            EXPECT_LE(1, z.FacesBetween(1, 1.0 - c.f, 1.0));
            EXPECT_LE(1, z.FacesBetween(2, 1.0 - c.f, 1.0));
        }
    }
}

// A bend through the general driver becomes a staircase of axis planes
// too: its flats stay, its rim runs straight along the axes. The driver
// left the sheet two flats joined by curved free edges, one bulging past
// the sheet, and answered 0; then its staircase was refused, its rim edges
// taken for curves since they keep the weights of the arcs they were
// projected from.
TEST_F(CuboidRunPartsTest, TheGeneralDriverTurnsABendIntoAStaircaseOfAxisPlanes)
{
    const struct {
        double f, dTol;
    } aCase[] = {{0.6, 0.3}, {0.15, 0.2}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(::testing::Message() << "bend radius " << c.f << " at tolerance " << c.dTol);
        axtest::BrepBodyBuilder b = PartBuilder();
        ASSERT_NE(nullptr, cuboidrun::BentSheetBuilder(b.Body()).Build(c.f));
        const RunResult z = Run(b.Body(), PartRunOptions(false, c.dTol, 0.2));
        ExpectSoundBentSheet(z, c.dTol);
    }
}

// The normal of the triangle of a mesh nearest p, as its points run.
cuboidrun::P3 NearestTriangleNormal(const std::vector<cuboidrun::Triangle>& vMesh, const cuboidrun::P3& p)
{
    double dBest = 1e300;
    cuboidrun::P3 n{0, 0, 0};
    for (const cuboidrun::Triangle& t : vMesh) {
        const double d = cuboidrun::PointTriangleDistance(p, t);
        if (d >= dBest)
            continue;
        const cuboidrun::P3 a = cuboidrun::Minus(t[1], t[0]), b = cuboidrun::Minus(t[2], t[0]);
        const cuboidrun::P3 c = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        const double dLen = std::sqrt(cuboidrun::Dot3(c, c));
        if (dLen <= 0.0)
            continue;
        dBest = d;
        n = {c[0] / dLen, c[1] / dLen, c[2] / dLen};
    }
    return n;
}

// Sheets of one, two and three bends, in the same sense and in opposite
// senses (a Z-bracket, a U, a hat), through the general driver with
// fillets handled or not, and through the sheet-metal driver, their lines
// welded or plain, a run a test.
struct SheetCase {
    const char* acName;
    std::vector<double> vFlat;
    std::vector<cuboidrun::SheetBend> vBend;
    double dTol;
};
const SheetCase aSheetCase[] = {
    {"OneBendLeft", {2.0, 1.5}, {{0.3, 1}}, 0.2},
    {"OneBendRight", {2.0, 1.5}, {{0.6, -1}}, 0.3},
    {"Z_r03_r06", {2.0, 1.5, 2.0}, {{0.3, 1}, {0.6, -1}}, 0.3},
    {"Z_r03_r06_Tight", {2.0, 1.5, 2.0}, {{0.3, 1}, {0.6, -1}}, 0.2},
    {"Z_r06_r03", {2.0, 1.5, 2.0}, {{0.6, 1}, {0.3, -1}}, 0.2},
    {"Z_r015_r015", {2.0, 1.5, 2.0}, {{0.15, 1}, {0.15, -1}}, 0.2},
    {"Z_r045_ShortWall", {2.0, 1.0, 2.0}, {{0.45, 1}, {0.45, -1}}, 0.25},
    {"Z_TallWall", {2.0, 3.0, 2.0}, {{0.3, 1}, {0.6, -1}}, 0.2},
    {"Z_Loose", {2.0, 1.5, 2.0}, {{0.3, 1}, {0.6, -1}}, 0.5},
    {"Z_Mirrored", {2.0, 1.5, 2.0}, {{0.3, -1}, {0.6, 1}}, 0.3},
    {"U_r03_r03", {2.0, 1.5, 2.0}, {{0.3, 1}, {0.3, 1}}, 0.2},
    {"U_r06_r03", {2.0, 1.5, 2.0}, {{0.6, 1}, {0.3, 1}}, 0.3},
    {"Hat", {2.0, 1.5, 2.0, 1.5}, {{0.3, 1}, {0.3, -1}, {0.3, -1}}, 0.2},
    {"ChannelWithALip", {1.5, 1.5, 2.0, 1.0}, {{0.45, 1}, {0.3, 1}, {0.15, 1}}, 0.25},
    {"Staircase", {1.5, 1.0, 1.5, 1.0}, {{0.3, 1}, {0.3, -1}, {0.6, 1}}, 0.3},
};
struct SheetDriver {
    const char* acName;
    bool bSheetMetal, bHandleFillet;
};
const SheetDriver aSheetDriver[] = {
    {"General", false, false}, {"GeneralFilletsHandled", false, true}, {"SheetMetal", true, false}};

class CuboidRunSheetTest : public CuboidRunPartsTest,
                           public ::testing::WithParamInterface<std::tuple<size_t, size_t, bool>> {};

// Each comes back a sheet of axis planes: every flat keeps its plane and
// its side, no edge has more than two faces or runs against its loop, the
// free edges lie on the rim (the profile's ends and x = 0 or x = L), and the
// result and the sheet lie within the tolerance of each other. The general
// driver refused every sheet of two bends: the rim edges it flattened onto
// a flat's plane had the next point's coordinates overwritten, so their
// curves ran off the axes.
TEST_P(CuboidRunSheetTest, ASheetOfBendsBecomesASheetOfAxisPlanes)
{
    const SheetCase& c = aSheetCase[std::get<0>(GetParam())];
    const SheetDriver& d = aSheetDriver[std::get<1>(GetParam())];
    const bool bPlainLines = std::get<2>(GetParam());
    SCOPED_TRACE(::testing::Message() << c.acName << " at tolerance " << c.dTol << ", " << d.acName
                                      << (bPlainLines ? ", plain lines" : ""));
    axtest::BrepBodyBuilder b = PartBuilder();
    cuboidrun::ProfileSheetBuilder zSheet(b.Body());
    ASSERT_TRUE(zSheet.Build(c.vFlat, c.vBend));
    if (bPlainLines) {
        ASSERT_NO_FATAL_FAILURE(zSheet.MakeLinesPlain());
    }
    const std::vector<cuboidrun::ProfileSheetBuilder::Flat> vFlat = zSheet.Flats();
    // The rim: each face's two profile edges and the two end lines.
    ASSERT_EQ(static_cast<int>(2 * (c.vFlat.size() + c.vBend.size()) + 2), cuboidrun::FreeEdgeCount(b.Body()));
    const std::vector<cuboidrun::Triangle> vInput = cuboidrun::MeshTriangles(b.Body(), cuboidrun::kMeshTol);
    SP_APPROXIMATE_CUBOID_OPTION zOpt = PartRunOptions(d.bSheetMetal, c.dTol, 0.2);
    zOpt.m_bHandleFillet = d.bHandleFillet ? 1 : 0;
    const RunResult z = Run(b.Body(), zOpt);
    ASSERT_NE(nullptr, z.pzBody);
    const size_t nFace = axtest::BrepListOf(ElementOf(z.pzBody), AX_LIST_BODY_FACE).size();
    EXPECT_EQ(nFace, z.vPlane.size()) << "a face off the axis planes";
    EXPECT_EQ(0, cuboidrun::EdgeCheckFindings(z.pzBody, true));
    const std::vector<cuboidrun::Triangle> vResult = cuboidrun::MeshTriangles(z.pzBody, cuboidrun::kMeshTol);
    for (const auto& f : vFlat) {
        const int k = std::fabs(f.n.y) > 0.5 ? 1 : 2;
        EXPECT_LE(1, z.FacesOn(k, k == 1 ? f.p.y : f.p.z))
            << "no face on the flat from " << f.p.y << " " << f.p.z << " to " << f.q.y << " " << f.q.z;
        const cuboidrun::P3 m = {0.5 * rmfillet::L, 0.5 * (f.p.y + f.q.y), 0.5 * (f.p.z + f.q.z)};
        EXPECT_LT(0.5, cuboidrun::Dot3(NearestTriangleNormal(vInput, m), NearestTriangleNormal(vResult, m)))
            << "the sheet turned at the flat through " << m[1] << " " << m[2];
    }
    const std::vector<AX_ELEMENT*> vFree = cuboidrun::FreeEdges(z.pzBody);
    EXPECT_FALSE(vFree.empty());
    const double dNear = c.dTol + 1e-9;
    const cuboidrun::P3 aEnd[2] = {{0, vFlat.front().p.y, vFlat.front().p.z},
                                   {0, vFlat.back().q.y, vFlat.back().q.z}};
    for (AX_ELEMENT* pzEdge : vFree) {
        const std::array<cuboidrun::P3, 2> a = cuboidrun::EdgeEnds(pzEdge);
        bool bOnRim = false;
        for (const double x : {0.0, rmfillet::L})
            bOnRim = bOnRim || (std::fabs(a[0][0] - x) < 1e-9 && std::fabs(a[1][0] - x) < 1e-9);
        for (const cuboidrun::P3& e : aEnd) {
            const auto Near = [&](const cuboidrun::P3& q) { return std::hypot(q[1] - e[1], q[2] - e[2]) <= dNear; };
            bOnRim = bOnRim || (Near(a[0]) && Near(a[1]));
        }
        EXPECT_TRUE(bOnRim) << "free edge off the rim from " << a[0][0] << " " << a[0][1] << " " << a[0][2]
                            << " to " << a[1][0] << " " << a[1][1] << " " << a[1][2];
    }
    EXPECT_LE(z.zDeviation.dResultToInput, c.dTol + cuboidrun::kMeshTol[0]);
    EXPECT_LE(z.zDeviation.dInputToResult, c.dTol + cuboidrun::kMeshTol[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, CuboidRunSheetTest,
    ::testing::Combine(::testing::Range<size_t>(0, std::size(aSheetCase)), ::testing::Range<size_t>(0, std::size(aSheetDriver)),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<size_t, size_t, bool>>& i) {
        return std::string(aSheetCase[std::get<0>(i.param)].acName) + "_" + aSheetDriver[std::get<1>(i.param)].acName +
               (std::get<2>(i.param) ? "_PlainLines" : "");
    });

// Two blocks [0, 2] x [0, 2] x [0, 1] and [2 + g, 4 + g] x [0, 2] x [0, 1] in
// one body, two shells facing each other across the gap g, wider than the
// gap value, as wide, narrower, and narrower than the deviation tolerance
// too: they stay two boxes of their own, each face where it was, nothing
// across the gap.
TEST_F(CuboidRunPartsTest, BlocksAcrossAGapStayApart)
{
    const double dGap = 1.0, dTol = 0.2;
    for (const bool bSheetMetal : {false, true}) {
        for (const double g : {1.5, 1.0, 0.3, 0.1}) {
            SCOPED_TRACE(::testing::Message() << "gap " << g << (bSheetMetal ? " sheet metal" : " general"));
            axtest::BrepBodyBuilder b = PartBuilder();
            steptest::AddPolyhedron(b, steptest::Prism({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 2));
            steptest::AddPolyhedron(b, steptest::Prism({{2 + g, 0}, {4 + g, 0}, {4 + g, 1}, {2 + g, 1}}, 2));
            SP_APPROXIMATE_CUBOID_OPTION zOpt = PartRunOptions(bSheetMetal, dTol, dGap);
            zOpt.m_bKeepSmallGap = bSheetMetal ? 1 : 0;
            const RunResult z = Run(b.Body(), zOpt);
            ASSERT_NE(nullptr, z.pzBody);
            const std::vector<AX_ELEMENT*> vVolume = axtest::BrepListOf(ElementOf(z.pzBody), AX_LIST_BODY_VOLUME);
            ASSERT_EQ(2u, vVolume.size());
            double dVolume = 0.0;
            for (AX_ELEMENT* pzVolume : vVolume) {
                double d = 0.0;
                EXPECT_EQ(0, Util::st_CalculateVolume(pzVolume, &d));
                EXPECT_NEAR(4.0, std::fabs(d), 1e-6);
                dVolume += std::fabs(d);
            }
            EXPECT_NEAR(8.0, dVolume, 1e-6);
            EXPECT_EQ((std::array<int, 3>{4, 4, 4}), z.anAxis);
            EXPECT_EQ(1, z.FacesOn(0, 2.0));
            EXPECT_EQ(1, z.FacesOn(0, 2.0 + g));
            EXPECT_EQ(0, z.FacesBetween(0, 2.0, 2.0 + g));
            EXPECT_EQ(0, z.nFree);
            EXPECT_EQ(0, z.nFindings);
            EXPECT_LE(z.zDeviation.dResultToInput, 1e-9);
            EXPECT_LE(z.zDeviation.dInputToResult, 1e-9);
        }
    }
}

} // namespace
