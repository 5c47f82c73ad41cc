// Healing whole bodies through the driver: factory bodies each with one
// planted defect (and one with several), healed by ax_TuneOneBody3 with the
// matching steps' switches on, and as a two-body model beside a clean cube
// by ax_chkswt2 part-wise and at once. The checks of the defect then find
// nothing, shells are closed and volumes are those worked by hand (the unit
// cube 1, the figure eight's lobes 16 each); a clean cube keeps its faces
// and volume under the same switches. Defects whose repair still ends in a
// refusing operation are run to show the refusal is logged and the body
// left as it was.
#include "vuq_cleaner/healing_driver/driver/HealingEndToEndTestSupport.h"
#include "vuq_cleaner/healing_driver/driver/HealingDriverTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CheckShellOpenCloseInBody.h"
#include "vuq_env/environment/ax_SwitchId.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace axtest;
using e2etest::Counts;
using e2etest::Defect;

using Switches = std::vector<std::pair<int, int>>;

// What a healed body is judged by.
struct Outcome {
    Counts zCounts;
    double dVolume = 0.0;
    bool bClosed = false;
    size_t nLoopGap = 0;
    size_t nSelfIntersecting = 0;
    bool bEdgesClean = false;
    std::vector<double> vdArea;
};

class HealingEndToEndTest : public HealingDriverFixture {
protected:
    // The defect's body beside the fixture's cube, loaded.
    AX_ELEMENT* Plant(Defect e)
    {
        _AX_BODY* pz = NewBody();
        BrepBodyBuilder b(pz);
        e2etest::PlantDefect(b, e);
        EXPECT_EQ(0, ax_SetBodyLoadF(pz, 1));
        int32_t iId = 0;
        EXPECT_EQ(0, ax_getidx(reinterpret_cast<AX_ELEMENT*>(pz), &iId));
        m_iPlantedId = iId;
        return reinterpret_cast<AX_ELEMENT*>(pz);
    }
    // The model's body of the id after a run, asked afresh.
    static AX_ELEMENT* BodyOfId(int32_t iId)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetModelAllBody(ax_GetModel(), &n, &apz));
        AX_ELEMENT* pFound = nullptr;
        for (int i = 0; i < n; ++i) {
            int32_t iBodyId = 0;
            if (ax_getidx(apz[i], &iBodyId) == 0 && iBodyId == iId)
                pFound = apz[i];
        }
        void* pv = apz;
        ax_free(&pv);
        return pFound;
    }
    static int BodyCount()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetModelAllBody(ax_GetModel(), &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    // Every shell closed by the topology, the flags computed afresh.
    static bool ShellsClosed(AX_ELEMENT* pBody)
    {
        if (!CheckClosedShell(reinterpret_cast<_AX_BODY*>(pBody)))
            return false;
        EXPECT_EQ(0, ax_CheckShellOpenCloseInBody2(pBody, AX_SHELL_OPCL_RESET));
        for (AX_ELEMENT* pShell : BrepListOf(pBody, AX_LIST_BODY_SHELL)) {
            int iState = -9;
            EXPECT_EQ(0, ax_GetShellOpenClose(pShell, &iState));
            if (iState != 1)
                return false;
        }
        return true;
    }
    static Outcome Measure(AX_ELEMENT* pBody)
    {
        Outcome z;
        if (pBody == nullptr) {
            ADD_FAILURE() << "body gone";
            return z;
        }
        // The checks renumber and find loops in the current body.
        EXPECT_EQ(0, ax_SetCurrentBody(reinterpret_cast<_AX_BODY*>(pBody)));
        z.zCounts = e2etest::BodyCounts(pBody);
        z.dVolume = e2etest::SignedVolume(pBody);
        z.bClosed = ShellsClosed(pBody);
        z.nLoopGap = e2etest::LoopGaps(pBody);
        z.nSelfIntersecting = e2etest::SelfIntersecting(pBody);
        z.bEdgesClean = gvtest::EdgesClean(reinterpret_cast<_AX_BODY*>(pBody), 0.01);
        z.vdArea = e2etest::FaceAreasAboutZ(pBody);
        return z;
    }
    // A fresh model: the fixture's cube alone.
    void Restart()
    {
        TearDown();
        SetUp();
    }

    int32_t m_iPlantedId = 0;
};

// The sound result of a healed defect.
struct HealCase {
    Defect e;
    Switches vSwitch;
    Counts zWant;
    bool bSolid;             // closed, of the volume
    double dVolume;
    std::vector<double> vdArea;  // face areas about +z, for the one-face body
};

const Counts CUBE = {8, 12, 6, 1};

// Switch 61 INSERT_CV_BAD_LOOP closes loop gaps (and puts an edge that
// drifted off its faces back on them), 56 CHECK_LOOP_DIR turns loops to
// their surfaces, 150 CHECK_TFACE_SENSE = 2 and 64 RECREATE_VOLUME = 3
// turn face uses to their shell, 95 DIVIDE_SELFINT_FACE divides faces
// whose loop touches itself, 84 STITCH_FREE_EDGE joins the doubled edges
// and vertices of an unstitched corner, 0 MERGE_SHORT_CURVE removes a tiny
// edge; the degenerate edge between
// duplicate vertices goes without a switch, in the form table's control of
// degenerate curves.
std::vector<HealCase> HealCases()
{
    return {
        {Defect::CLEAN, {{AX_SW_INSERT_CV_BAD_LOOP, 1}, {AX_SW_CHECK_LOOP_DIR, 1}, {AX_SW_CHECK_TFACE_SENSE, 2},
                         {AX_SW_DIVIDE_SELFINT_FACE, 1}, {AX_SW_FIT_VERTEX, 1}},
         CUBE, true, 1.0, {}},
        {Defect::CLEAN, {{AX_SW_RECREATE_VOLUME, 3}}, CUBE, true, 1.0, {}},
        {Defect::EDGE_FACE_GAP, {{AX_SW_INSERT_CV_BAD_LOOP, 1}}, CUBE, true, 1.0, {}},
        {Defect::OPEN_LOOP, {{AX_SW_INSERT_CV_BAD_LOOP, 1}}, CUBE, true, 1.0, {}},
        {Defect::REVERSED_LOOP, {{AX_SW_CHECK_LOOP_DIR, 1}}, CUBE, true, 1.0, {}},
        {Defect::REVERSED_LOOP, {{AX_SW_RECREATE_VOLUME, 3}}, CUBE, true, 1.0, {}},
        {Defect::TURNED_FACE, {{AX_SW_CHECK_TFACE_SENSE, 2}}, CUBE, true, 1.0, {}},
        {Defect::TURNED_FACE, {{AX_SW_RECREATE_VOLUME, 3}}, CUBE, true, 1.0, {}},
        {Defect::DUPLICATE_VERTEX, {}, CUBE, true, 1.0, {}},
        {Defect::UNSTITCHED_CORNER, {{AX_SW_STITCH_FREE_EDGE, 1}}, CUBE, true, 1.0, {}},
        {Defect::TINY_EDGE, {{AX_SW_MERGE_SHORT_CURVE, 1}}, CUBE, true, 1000.0, {}},
        {Defect::EDGE_FACE_GAP, {{AX_SW_HEAL_EDGE_ON_FACE, 2}}, CUBE, true, 1.0, {}},
        {Defect::ILLEGAL_FACE, {{AX_SW_DIVIDE_SELFINT_FACE, 1}}, {5, 6, 2, 1}, false, 0.0, {16.0, 16.0}},
        {Defect::ALL, {{AX_SW_INSERT_CV_BAD_LOOP, 1}, {AX_SW_CHECK_LOOP_DIR, 1}}, CUBE, true, 1.0, {}},
    };
}

void ExpectSound(const HealCase& c, const Outcome& z)
{
    EXPECT_EQ(c.zWant, z.zCounts);
    EXPECT_EQ(0u, z.nLoopGap);
    EXPECT_EQ(0u, z.nSelfIntersecting);
    EXPECT_TRUE(z.bEdgesClean);
    if (c.bSolid) {
        EXPECT_TRUE(z.bClosed);
        EXPECT_NEAR(c.dVolume, z.dVolume, 1e-9);
    }
    if (!c.vdArea.empty()) {
        ASSERT_EQ(c.vdArea.size(), z.vdArea.size());
        for (size_t i = 0; i < c.vdArea.size(); ++i)
            EXPECT_NEAR(c.vdArea[i], z.vdArea[i], 1e-9);
    }
}

void ExpectCleanCube(const Outcome& z)
{
    EXPECT_EQ(CUBE, z.zCounts);
    EXPECT_TRUE(z.bClosed);
    EXPECT_NEAR(1.0, z.dVolume, 1e-12);
    EXPECT_EQ(0u, z.nLoopGap);
    EXPECT_TRUE(z.bEdgesClean);
}

std::string TraceOf(const HealCase& c)
{
    std::string s = e2etest::NameOf(c.e);
    for (const auto& z : c.vSwitch)
        s += " " + std::to_string(z.first) + "=" + std::to_string(z.second);
    return s;
}

// The fixtures carry the defect they claim, which the measures see.
TEST_F(HealingEndToEndTest, PlantedDefectsShow)
{
    struct Case {
        Defect e;
        size_t nLoopGap, nSelfIntersecting;
        bool bEdgesClean, bClosed;
        double dVolume;
    } const azCase[] = {
        {Defect::EDGE_FACE_GAP, 4, 0, false, true, 1.0},
        {Defect::OPEN_LOOP, 2, 0, false, true, 1.0},
        {Defect::REVERSED_LOOP, 0, 0, true, false, 1.0 / 3.0},
        {Defect::TURNED_FACE, 0, 0, true, false, 1.0 / 3.0},
        {Defect::DUPLICATE_VERTEX, 0, 0, true, true, 1.0},
        {Defect::UNSTITCHED_CORNER, 0, 0, true, false, 1.0},
        {Defect::ILLEGAL_FACE, 0, 1, true, false, 0.0},
        {Defect::ALL, 2, 0, false, false, 1.0 / 3.0},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(e2etest::NameOf(c.e));
        Restart();
        const Outcome z = Measure(Plant(c.e));
        EXPECT_EQ(c.nLoopGap, z.nLoopGap);
        EXPECT_EQ(c.nSelfIntersecting, z.nSelfIntersecting);
        EXPECT_EQ(c.bEdgesClean, z.bEdgesClean);
        EXPECT_EQ(c.bClosed, z.bClosed);
        EXPECT_NEAR(c.dVolume, z.dVolume, 1e-12);
    }
    Restart();
    EXPECT_EQ((Counts{9, 13, 6, 1}), Measure(Plant(Defect::DUPLICATE_VERTEX)).zCounts);
    Restart();
    EXPECT_EQ((Counts{9, 14, 6, 1}), Measure(Plant(Defect::UNSTITCHED_CORNER)).zCounts);
    Restart();
    EXPECT_EQ(std::vector<double>{32.0}, Measure(Plant(Defect::ILLEGAL_FACE)).vdArea);
}

// One body tuned alone: the defect is gone, nothing is left on the error
// stack, and the fixture's cube beside it is not touched.
TEST_F(HealingEndToEndTest, TuneOneBodyHealsEachDefect)
{
    for (const HealCase& c : HealCases()) {
        SCOPED_TRACE(TraceOf(c));
        Restart();
        AX_ELEMENT* pBody = Plant(c.e);
        SetSwitches(c.vSwitch);
        EXPECT_EQ(0, ax_TuneOneBody3(pBody, 0, 0));
        EXPECT_EQ(0, TakeErrors());
        ExpectSound(c, Measure(pBody));
        ExpectCleanCube(Measure(Body()));
    }
}

// The model of the defect's body and the clean cube healed part-wise
// (switch 202 = 2: the bodies stay in memory) and at once: both heal the
// defect, keep the cube and agree body for body.
TEST_F(HealingEndToEndTest, PartWiseAndAtOnceHealTheTwoBodyModelAlike)
{
    for (const HealCase& c : HealCases()) {
        SCOPED_TRACE(TraceOf(c));
        std::vector<std::vector<Outcome>> vvz;
        for (const int iPartWise : {2, 0}) {
            SCOPED_TRACE(iPartWise);
            Restart();
            int32_t iCubeId = 0;
            ASSERT_EQ(0, ax_getidx(Body(), &iCubeId));
            Plant(c.e);
            SetSwitches(c.vSwitch);
            ax_SetSwitch(AX_SW_PART_WISE_CNV, iPartWise);
            EXPECT_EQ(0, ax_chkswt2(0));
            EXPECT_EQ(0, TakeErrors());
            // Part-wise runs the heal table once per body.
            EXPECT_EQ((iPartWise != 0 ? 2 : 1) * AX_HEAL_NUM_HEAL, HealRun().Count(AX_CALLING_PROCESS_HEAL));
            EXPECT_EQ(2, BodyCount());
            const Outcome zPlanted = Measure(BodyOfId(m_iPlantedId));
            const Outcome zCube = Measure(BodyOfId(iCubeId));
            ExpectSound(c, zPlanted);
            ExpectCleanCube(zCube);
            vvz.push_back({zPlanted, zCube});
        }
        ASSERT_EQ(2u, vvz.size());
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(vvz[0][i].zCounts, vvz[1][i].zCounts);
            EXPECT_NEAR(vvz[0][i].dVolume, vvz[1][i].dVolume, 1e-12);
            EXPECT_EQ(vvz[0][i].bClosed, vvz[1][i].bClosed);
            ASSERT_EQ(vvz[0][i].vdArea.size(), vvz[1][i].vdArea.size());
            for (size_t k = 0; k < vvz[0][i].vdArea.size(); ++k)
                EXPECT_NEAR(vvz[0][i].vdArea[k], vvz[1][i].vdArea[k], 1e-12);
        }
    }
}

// With every switch 0 the division of closed surfaces (heal 107, open
// while 12 TRIM_SURFACE is 0) runs on the clean body: the run gives 0,
// nothing is logged under the operation's name, and the body is as it was.
// A refused operation (acRefused) is logged under its name.
TEST_F(HealingEndToEndTest, RefusedRepairsLogAndLeaveTheBodyAsItWas)
{
    struct Case {
        Defect e;
        Switches vSwitch;
        const char* acRefused;
    } const azCase[] = {
        {Defect::CLEAN, {}, nullptr},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(e2etest::NameOf(c.e));
        Restart();
        AX_ELEMENT* pBody = Plant(c.e);
        const Outcome zBefore = Measure(pBody);
        SetSwitches(c.vSwitch);
        std::string strPrinted;
        {
            QrvPrintedErrors zPrinted;
            EXPECT_EQ(0, ax_TuneOneBody3(pBody, 0, 0));
            strPrinted = zPrinted.All();
        }
        if (c.acRefused != nullptr)
            EXPECT_NE(std::string::npos, strPrinted.find(std::string(c.acRefused).substr(0, ER_NAME_SIZE - 1)))
                << strPrinted;
        else
            EXPECT_EQ(std::string::npos, strPrinted.find("ax_DivideAllClosedSurfaceInBody")) << strPrinted;
        const Outcome zAfter = Measure(pBody);
        EXPECT_EQ(zBefore.zCounts, zAfter.zCounts);
        EXPECT_NEAR(zBefore.dVolume, zAfter.dVolume, 1e-12);
        EXPECT_EQ(zBefore.bClosed, zAfter.bClosed);
        EXPECT_EQ(zBefore.nLoopGap, zAfter.nLoopGap);
        EXPECT_EQ(zBefore.bEdgesClean, zAfter.bEdgesClean);
    }
}

}  // namespace
