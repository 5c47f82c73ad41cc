// Whole cuboid approximation runs judged by a canonical listing of the
// approximated body: runs alike on the same body and on the same body built
// in another order, failures inside a run that leave the body as it was
// before the failing step, and the result written to and read back from a
// neutral file.
#include "vuq_simplify/cuboid_approximation/driver/sp_ApproximateBodyIntoCuboids.h"
#include "vuq_simplify/cuboid_approximation/driver/CuboidRunTestSupport.h"
#include "vuq_simplify/cuboid_approximation/driver/RoundedRibPlateTestSupport.h"

#include "vuq_simplify/boss_rib/BossRibPlateTestSupport.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"
#include "vuq_file/entry_point/NeutralFileTestSupport.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/relocation/KspACRelocationStepHook.h"
#include "vuq_simplify/cuboid_approximation/relocation/RelocationTestSupport.h"
#include "vuq_simplify/cuboid_approximation/relocation/st_UnstitchNonManifoldEdge.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACMassAndOptions.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/environment/ax_switch_table.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace cuboidrobust {

using rmfillet::P3;
using rmfillet::Use;

SP_APPROXIMATE_CUBOID_OPTION Options()
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = 0.5;
    z.m_dTolGap = 1.0;
    z.m_dFilletParam1 = 0.2;
    z.m_dFilletParam2 = 10.0;
    z.m_dFilletParam3 = 20.0;
    return z;
}

std::string Number(double d)
{
    char ac[40];
    std::snprintf(ac, sizeof ac, "%.6f", d + 0.0);
    std::string s = ac;
    return s == "-0.000000" ? "0.000000" : s;
}

// The body as text, one line per face: its plane axis and offset, then each
// loop's vertex coordinates in loop order. With ids each face line starts
// with the face's id and each vertex carries its id, in the body's face
// order; without, each loop starts at its least vertex, the loops of a face
// and the faces are sorted, so that only the geometry counts.
std::vector<std::string> Listing(_AX_BODY* pzBody, bool bIds)
{
    std::vector<std::string> vLine;
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE)) {
        const int k = cuboidrun::AxisPlaneOf(pzFace);
        const double dAt = k >= 0 ? cuboidrun::PlanePositionOf(pzFace, k) : 0.0;
        std::string strFace = bIds ? "face " + std::to_string(axtest::BrepIdOf(pzFace)) + " " : std::string();
        strFace += "axis " + std::to_string(k) + " at " + Number(dAt);
        std::vector<std::string> vLoop;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
            std::vector<std::string> vVertex;
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pzVertex = nullptr;
                EXPECT_EQ(0, ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzVertex, nullptr, nullptr, nullptr));
                double ad[3] = {0, 0, 0};
                if (pzVertex != nullptr) {
                    EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, ad));
                }
                std::string s = "(" + Number(ad[0]) + " " + Number(ad[1]) + " " + Number(ad[2]) + ")";
                if (bIds) {
                    s = "v" + std::to_string(pzVertex != nullptr ? axtest::BrepIdOf(pzVertex) : -1) + s;
                }
                vVertex.push_back(s);
            }
            if (!bIds && !vVertex.empty())
                std::rotate(vVertex.begin(), std::min_element(vVertex.begin(), vVertex.end()), vVertex.end());
            std::string strLoop = " |";
            for (const std::string& s : vVertex)
                strLoop += " " + s;
            vLoop.push_back(strLoop);
        }
        if (!bIds)
            std::sort(vLoop.begin(), vLoop.end());
        for (const std::string& s : vLoop)
            strFace += s;
        vLine.push_back(strFace);
    }
    if (!bIds)
        std::sort(vLine.begin(), vLine.end());
    return vLine;
}

std::string Joined(const std::vector<std::string>& v)
{
    std::string s;
    for (const std::string& strLine : v)
        s += strLine + "\n";
    return s;
}

// The filleted box with its faces made in the opposite order: the plane
// faces last to first, the fillet last.
class ReversedFilletedBoxBuilder : public rmfillet::FilletedBoxBuilder {
public:
    using FilletedBoxBuilder::FilletedBoxBuilder;

    void Build(double f)
    {
        using rmfillet::L;
        AX_ELEMENT* pVolume = m_zBuilder.AddVolume();
        m_pShell = m_zFactory.CreateShell(pVolume, nullptr);
        const double e = 1 - f;
        AX_ELEMENT* pArc1 = Arc(L, f);
        AX_ELEMENT* pArc0 = Arc(0.0, f);
        const P3 A0 = {0, 1, e}, B0 = {0, e, 1}, A1 = {L, 1, e}, B1 = {L, e, 1};
        PlaneFace({0, 0, 0}, {0, 1, 0}, {L, 0, 0},
                  {Seg({0, 0, 0}, {0, 1, 0}), Seg({0, 1, 0}, {L, 1, 0}), Seg({L, 1, 0}, {L, 0, 0}),
                   Seg({L, 0, 0}, {0, 0, 0})});
        PlaneFace({0, 0, 0}, {L, 0, 0}, {0, 0, 1},
                  {Seg({0, 0, 0}, {L, 0, 0}), Seg({L, 0, 0}, {L, 0, 1}), Seg({L, 0, 1}, {0, 0, 1}),
                   Seg({0, 0, 1}, {0, 0, 0})});
        PlaneFace({0, 1, 0}, {0, 0, e}, {L, 0, 0},
                  {Seg({0, 1, 0}, A0), Seg(A0, A1), Seg(A1, {L, 1, 0}), Seg({L, 1, 0}, {0, 1, 0})});
        PlaneFace({0, 0, 1}, {L, 0, 0}, {0, e, 0},
                  {Seg({0, 0, 1}, {L, 0, 1}), Seg({L, 0, 1}, B1), Seg(B1, B0), Seg(B0, {0, 0, 1})});
        PlaneFace({L, 0, 0}, {0, 1, 0}, {0, 0, 1},
                  {Seg(A1, B1, pArc1, 1, ArcUv(pArc1, 1, e, f, 0.0, 0.5 * M_PI)), Seg(B1, {L, 0, 1}),
                   Seg({L, 0, 1}, {L, 0, 0}), Seg({L, 0, 0}, {L, 1, 0}), Seg({L, 1, 0}, A1)});
        PlaneFace({0, 0, 0}, {0, 0, 1}, {0, 1, 0},
                  {Seg(B0, A0, pArc0, -1, ArcUv(pArc0, -1, e, f, 0.0, 0.5 * M_PI)), Seg({0, 1, e}, {0, 1, 0}),
                   Seg({0, 1, 0}, {0, 0, 0}), Seg({0, 0, 0}, {0, 0, 1}), Seg({0, 0, 1}, B0)});
        std::vector<Use> vFillet = {{pArc0, 1, 2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}},
                                    Line(B0, B1, {1, 0}, {1, 1}),
                                    {pArc1, -1, 2, {0, 1, 0, 1, 1, 1, 0, 1}, {0, 0, 1, 1}},
                                    Line(A1, A0, {0, 1}, {0, 0})};
        Face(Cylinder(f).get(), vFillet, {});
    }
};

// The bodies of the runs; bReverse builds the same body in another order
// where the builder allows it (false when it does not).
struct BodyCase {
    const char* acName;
    std::function<bool(axtest::BrepBodyBuilder&, bool bReverse)> fnBuild;
};

const BodyCase g_aBody[] = {
    {"filleted box",
     [](axtest::BrepBodyBuilder& b, bool bReverse) {
         if (bReverse)
             ReversedFilletedBoxBuilder(b.Body()).Build(0.25);
         else
             rmfillet::FilletedBoxBuilder(b.Body()).Build(0.25);
         return true;
     }},
    // The plates with round bosses lose their bosses in a run, so only
    // ribs stand here.
    {"plate with two ribs",
     [](axtest::BrepBodyBuilder& b, bool bReverse) {
         brplate::Features zRibs;
         zRibs.bCylinderBoss = false;
         zRibs.bSteppedBoss = false;
         return !bReverse && brplate::BossRibPlateBuilder(b.Body()).Build(zRibs).bOk;
     }},
    {"plate with a U rib",
     [](axtest::BrepBodyBuilder& b, bool bReverse) {
         steptest::AddURibPlate(b, {}, bReverse);
         return true;
     }},
    {"plate with two rounded ribs, every edge rounded",
     [](axtest::BrepBodyBuilder& b, bool bReverse) { return rrplate::RoundedRibPlateBuilder(b.Body()).Build(bReverse); }},
    {"stepped block",
     [](axtest::BrepBodyBuilder& b, bool bReverse) {
         steptest::AddSteppedBlock(b, {}, bReverse);
         return true;
     }},
};

class CuboidRunRobustTest : public steptest::StepFixture {
protected:
    // A new body of the case, current; null when the builder cannot make it.
    _AX_BODY* Build(const BodyCase& c, bool bReverse)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        return c.fnBuild(b, bReverse) ? b.Body() : nullptr;
    }
    // A whole run with the caller's body current; the approximated body.
    _AX_BODY* Run(_AX_BODY* pzBody, int* piRc = nullptr)
    {
        EXPECT_EQ(0, ax_SetCurrentBody(pzBody));
        const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options();
        _AX_BODY* pzOut = nullptr;
        const int iRc = sp_ApproximateBodyIntoCuboids(pzBody, &zOpt, &pzOut);
        if (piRc != nullptr)
            *piRc = iRc;
        else
            EXPECT_EQ(0, iRc);
        return iRc == 0 ? pzOut : nullptr;
    }
};

class CuboidRunAlikeTest : public CuboidRunRobustTest, public ::testing::WithParamInterface<size_t> {};

// Every run of a body gives the same approximated body: face and vertex
// ids and coordinates alike for a second run on the same body and (where
// the body cannot be built in another order) a run on a second build of it;
// the same faces and loops when its faces were made in another order. Each
// result is closed and made of axis planes.
TEST_P(CuboidRunAlikeTest, RunsOfOneBodyGiveOneResult)
{
    const BodyCase& c = g_aBody[GetParam()];
    SCOPED_TRACE(c.acName);
    QrvErrorLogScope zLog;
    // Every body is built before the first run (see below for a body built
    // after one).
    _AX_BODY* const pzBody = Build(c, false);
    _AX_BODY* const pzFresh = Build(c, false);
    _AX_BODY* const pzReversed = Build(c, true);
    ASSERT_NE(nullptr, pzBody);
    ASSERT_NE(nullptr, pzFresh);
    _AX_BODY* const pzFirst = Run(pzBody);
    ASSERT_NE(nullptr, pzFirst);
    const std::vector<std::string> vFirst = Listing(pzFirst, true);
    EXPECT_EQ(0, cuboidrun::FreeEdgeCount(pzFirst));
    for (const std::string& s : vFirst)
        EXPECT_EQ(std::string::npos, s.find("axis -1")) << s;

    _AX_BODY* const pzAgain = Run(pzBody);
    ASSERT_NE(nullptr, pzAgain);
    EXPECT_EQ(Joined(vFirst), Joined(Listing(pzAgain, true))) << "a second run on the same body";

    if (pzReversed != nullptr) {
        _AX_BODY* const pzOfReversed = Run(pzReversed);
        ASSERT_NE(nullptr, pzOfReversed);
        EXPECT_EQ(Joined(Listing(pzFirst, false)), Joined(Listing(pzOfReversed, false)))
            << "a run on the body built in another order";
        return;
    }
    _AX_BODY* const pzOfFresh = Run(pzFresh);
    ASSERT_NE(nullptr, pzOfFresh);
    EXPECT_EQ(Joined(vFirst), Joined(Listing(pzOfFresh, true))) << "a run on the same body built again";
}

// The plate with two ribs built after a run gives the same face ids as the
// same plate built before it (the test bodies' ids stay above the run's
// result body, whose id the kernel took).
TEST_F(CuboidRunRobustTest, ABodyBuiltAfterARunGivesTheSameIds)
{
    const BodyCase& c = g_aBody[1];
    QrvErrorLogScope zLog;
    _AX_BODY* const pzBefore = Build(c, false);
    ASSERT_NE(nullptr, pzBefore);
    _AX_BODY* const pzFirst = Run(pzBefore);
    ASSERT_NE(nullptr, pzFirst);
    _AX_BODY* const pzAfter = Build(c, false);
    ASSERT_NE(nullptr, pzAfter);
    _AX_BODY* const pzSecond = Run(pzAfter);
    ASSERT_NE(nullptr, pzSecond);
    EXPECT_EQ(Joined(Listing(pzFirst, false)), Joined(Listing(pzSecond, false)));
    EXPECT_EQ(Joined(Listing(pzFirst, true)), Joined(Listing(pzSecond, true)));
}

INSTANTIATE_TEST_SUITE_P(Bodies, CuboidRunAlikeTest, ::testing::Range<size_t>(0, std::size(g_aBody)));

// What the failing hook saw: the listing at the step's entry and after its
// failure, and whether the chosen point was asked.
struct InjectedFailure {
    KspACRelocationStep eStep = KspACRelocationStep::PlaneMove;
    int iFailAt = 0;
    int nEntry = 0;
    bool bFailed = false;
    std::vector<std::string> vBefore, vAfter;

    static InjectedFailure& Now()
    {
        static InjectedFailure z;
        return z;
    }
    // Fails the first step of its kind at the chosen point.
    static int Hook(KspACRelocationStep eStep, int iPoint, AX_ELEMENT* pzBody)
    {
        InjectedFailure& z = Now();
        if (eStep != z.eStep || z.nEntry > 1)
            return 0;
        if (iPoint == KSP_AC_HOOK_ENTRY) {
            if (++z.nEntry == 1)
                z.vBefore = Listing(reinterpret_cast<_AX_BODY*>(pzBody), true);
            return 0;
        }
        if (iPoint == KSP_AC_HOOK_FAILED) {
            z.vAfter = Listing(reinterpret_cast<_AX_BODY*>(pzBody), true);
            return 0;
        }
        if (z.nEntry != 1 || z.bFailed || iPoint != z.iFailAt)
            return 0;
        z.bFailed = true;
        return 1;
    }
};

// Two unit boxes, the upper one standing on the lower one's top shifted
// by half a side: the run slides one of the two touching planes at z = 1
// through a plane move. A failure injected after the move is planned, or
// into its first, second or a later replacement, leaves the approximated
// body as it was when the move began; the move and the slide are logged
// and the run goes on to an approximated body.
TEST_F(CuboidRunRobustTest, AFailedPlaneMoveInsideARunLeavesTheBody)
{
    const int aiFailAt[] = {1, 2, 3, 12};
    for (const int iFailAt : aiFailAt) {
        SCOPED_TRACE(::testing::Message() << "failure at point " << iFailAt);
        InjectedFailure& z = InjectedFailure::Now();
        z = InjectedFailure();
        z.eStep = KspACRelocationStep::PlaneMove;
        z.iFailAt = iFailAt;
        KspAutoRestoreRelocationStepHook zHook(&InjectedFailure::Hook);
        axtest::BrepBodyBuilder b = NewBuilder();
        reloctest::SharedBoxBuilder zBoxes(b.Body());
        zBoxes.Box({0, 0, 0}, {1, 1, 1});
        zBoxes.Box({0.5, 0.5, 1}, {1, 1, 1});
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        int iRc = -1;
        _AX_BODY* const pzOut = Run(b.Body(), &iRc);
        EXPECT_EQ(0, iRc);
        EXPECT_NE(nullptr, pzOut);
        ASSERT_TRUE(z.bFailed) << "the point was never reached";
        ASSERT_FALSE(z.vBefore.empty());
        EXPECT_EQ(Joined(z.vBefore), Joined(z.vAfter));
        EXPECT_TRUE(zPrinted.Has("st_ModifyLocationOfPlane")) << zPrinted.All();
        EXPECT_TRUE(zPrinted.Has("st_Try2SlideTouchingPlanePos")) << zPrinted.All();
    }
}

// Two unit boxes sharing a vertical edge (four uses) and a sheet level
// with a box top (three uses, two of one axis): a failure injected into
// the queries of one edge's unstitching leaves the body as it was before
// that edge; the failure is logged under the edge's step and the other
// edges are still separated.
TEST_F(CuboidRunRobustTest, AFailedUnstitchLeavesTheBody)
{
    struct Case {
        const char* acName;
        int iFailAt;
        std::function<void(reloctest::SharedBoxBuilder&)> fnBuild;
        std::map<size_t, int> mapAfter;
    };
    const Case aCase[] = {
        {"edge curve of the four-use edge", 1,
         [](reloctest::SharedBoxBuilder& z) {
             z.Box({0, 0, 0}, {1, 1, 1});
             z.Box({1, 1, 0}, {1, 1, 1});
         },
         {{2, 22}, {4, 1}}},
        {"uses of the four-use edge", 2,
         [](reloctest::SharedBoxBuilder& z) {
             z.Box({0, 0, 0}, {1, 1, 1});
             z.Box({1, 1, 0}, {1, 1, 1});
         },
         {{2, 22}, {4, 1}}},
        {"plane axes of the three-use edge", 3,
         [](reloctest::SharedBoxBuilder& z) {
             z.Box({0, 0, 0}, {1, 1, 1});
             z.Sheet({{1, 0, 1}, {2, 0, 1}, {2, 1, 1}, {1, 1, 1}});
             // A second non-manifold edge that still goes.
             z.Box({1, 1, 0}, {1, 1, 1});
         },
         {{1, 7}, {2, 21}, {3, 1}}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        InjectedFailure& z = InjectedFailure::Now();
        z = InjectedFailure();
        z.eStep = KspACRelocationStep::Unstitch;
        z.iFailAt = c.iFailAt;
        KspAutoRestoreRelocationStepHook zHook(&InjectedFailure::Hook);
        axtest::BrepBodyBuilder b = NewBuilder();
        reloctest::SharedBoxBuilder zBoxes(b.Body());
        c.fnBuild(zBoxes);
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        EXPECT_EQ(0, st_UnstitchNonManifoldEdgeAllInBody(reinterpret_cast<AX_ELEMENT*>(b.Body())));
        ASSERT_TRUE(z.bFailed) << "the point was never reached";
        EXPECT_EQ(Joined(z.vBefore), Joined(z.vAfter));
        EXPECT_TRUE(zPrinted.Has("st_UnstitchOneNonManifoldEdge")) << zPrinted.All();
        EXPECT_EQ(c.mapAfter, reloctest::UseCountHistogram(b.Body()));
    }
}

// The result of a whole run written to a text neutral file and read into
// another model: the read body has the result's faces, loops and
// coordinates, and writing the read model again gives the same bytes.
class CuboidRunFileTest : public nftest::NeutralFileFixture {
protected:
    void SetUp() override
    {
        NeutralFileFixture::SetUp();
        // A known source and target system, as a written model needs.
        ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
        ax_GetSwitch(AX_SW_WRITE_ATTRIBUTE, &m_iWriteAttribute);
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, 1);
    }
    void TearDown() override
    {
        SetVersionSwitches(0, 0);
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, m_iWriteAttribute);
        NeutralFileFixture::TearDown();
    }
    int m_iWriteAttribute = 0;
};

TEST_F(CuboidRunFileTest, TheResultOfARunSurvivesAFileRoundTrip)
{
    const BodyCase* const apzCase[] = {&g_aBody[0], &g_aBody[1]};
    for (const BodyCase* pzCase : apzCase) {
        SCOPED_TRACE(pzCase->acName);
        _AX_BODY* const pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
        axtest::BrepBodyBuilder b(pzBody);
        ASSERT_TRUE(pzCase->fnBuild(b, false));
        const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options();
        _AX_BODY* pzOut = nullptr;
        {
            QrvErrorLogScope zLog;
            ASSERT_EQ(0, sp_ApproximateBodyIntoCuboids(pzBody, &zOpt, &pzOut));
        }
        ASSERT_NE(nullptr, pzOut);
        const int32_t iOutId = axtest::BrepIdOf(reinterpret_cast<AX_ELEMENT*>(pzOut));
        // The reader numbers the elements afresh: the geometry is compared.
        const std::vector<std::string> vListing = Listing(pzOut, false);

        SetVersionSwitches(2, 7);
        int iRc = -1;
        std::string strPath;
        const std::string strFirst = WriteQoxFile(&iRc, &strPath);
        ASSERT_EQ(0, iRc) << readtest::ErrorText();
        ASSERT_FALSE(strFirst.empty());
        EnterSecondModel();
        {
            QrvErrorLogScope zLog;
            ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
        }
        _AX_BODY* pzRead = nullptr;
        for (AX_ELEMENT* p : axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY))
            if (axtest::BrepIdOf(p) == iOutId)
                pzRead = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p));
        ASSERT_NE(nullptr, pzRead) << "the approximated body is read back";
        EXPECT_EQ(Joined(vListing), Joined(Listing(pzRead, false)));
        EXPECT_EQ(0, cuboidrun::FreeEdgeCount(pzRead));
        const std::string strSecond = WriteQoxFile(&iRc);
        ASSERT_EQ(0, iRc) << readtest::ErrorText();
        EXPECT_TRUE(strFirst == strSecond) << "the read model writes other bytes";
        LeaveSecondModel();
    }
}

} // namespace cuboidrobust

namespace cuboidrobust {

// The rounded ribbed plate is one closed shell of its worked volume, and a
// run gives the sharp plate: fourteen axis planes closing the sharp volume.
TEST_F(CuboidRunRobustTest, ARoundedRibbedPlateBecomesTheSharpPlate)
{
    const rrplate::Dimensions d;
    _AX_BODY* const pzBody = Build(g_aBody[3], false);
    ASSERT_NE(nullptr, pzBody);
    EXPECT_EQ(0, cuboidrun::FreeEdgeCount(pzBody));
    const std::vector<AX_ELEMENT*> vVolume = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_VOLUME);
    ASSERT_EQ(1u, vVolume.size());
    double dVolume = 0.0;
    EXPECT_EQ(0, Util::st_CalculateVolume(vVolume[0], &dVolume));
    EXPECT_NEAR(rrplate::Volume(d), dVolume, 1e-3 * rrplate::Volume(d));
    QrvErrorLogScope zLog;
    _AX_BODY* const pzOut = Run(pzBody);
    ASSERT_NE(nullptr, pzOut);
    // Two ends, the plate's four sides and bottom, three pieces of its top,
    // two sides and a top per rib.
    const std::vector<std::string> vListing = Listing(pzOut, false);
    EXPECT_EQ(14u, vListing.size());
    for (const std::string& s : vListing)
        EXPECT_EQ(std::string::npos, s.find("axis -1")) << s;
    EXPECT_EQ(0, cuboidrun::FreeEdgeCount(pzOut));
    const std::vector<AX_ELEMENT*> vOut = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzOut), AX_LIST_BODY_VOLUME);
    ASSERT_EQ(1u, vOut.size());
    EXPECT_EQ(0, Util::st_CalculateVolume(vOut[0], &dVolume));
    EXPECT_NEAR(rrplate::SharpVolume(d), dVolume, 1e-6 * rrplate::SharpVolume(d));
}

} // namespace cuboidrobust
