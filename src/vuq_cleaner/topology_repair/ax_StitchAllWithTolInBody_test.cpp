// Stitching free edges: boxes whose sides were built apart, with gaps below
// and beyond the tolerance; the pass schedule; the settings the step puts
// back; a clean cube left as it was.
#include "vuq_cleaner/topology_repair/ax_StitchAllWithTolInBody.h"

#include "vuq_access/element_access/body_model/ax_InitializeAutoSwitchEnv.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/topology_repair/ax_StitchAllWithTol.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowProgress.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace axtest;

// What the progress reports of a run saw of the settings.
struct Seen {
    double dTol0, dRawTol5, dFitGap;
    int iSwitch112;
};
std::vector<Seen>& SeenLog()
{
    static std::vector<Seen> v;
    return v;
}
void OnProgress(int)
{
    Seen z{};
    _AX_MODEL* pzModel = ax_GetModel();
    ax_GetModelRawTolerance(pzModel, 0, &z.dTol0);
    ax_GetModelRawTolerance(pzModel, 5, &z.dRawTol5);
    z.dFitGap = ax_GetFitEdgeVertexTolGap(pzModel);
    z.iSwitch112 = ax_GetSwitch(AX_SW_FIT_VTX_ON_DGN, nullptr);
    SeenLog().push_back(z);
}

class StitchAllWithTolInBodyTest : public RepairStepCubeFixture {
protected:
    static constexpr double kTol0 = 0.01, kTol5 = 0.004, kTol6 = 0.003;

    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, kTol0));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, kTol5));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, kTol6));
        SetFlags({}, {});
        ax_GetSwitch(AX_SW_FIT_VTX_ON_DGN, &m_iSaved112);
        ax_SetSwitch(AX_SW_FIT_VTX_ON_DGN, 0);
        // The walks report their ranges on the secondary channel.
        m_pfSavedProgress = ax_SetProgressCallback(OnProgress);
        m_pfSavedSecondary = ax_SetSecondaryProgressCallback(OnProgress);
        SeenLog().clear();
    }
    void TearDown() override
    {
        ax_SetProgressCallback(m_pfSavedProgress);
        ax_SetSecondaryProgressCallback(m_pfSavedSecondary);
        ax_SetSwitch(AX_SW_FIT_VTX_ON_DGN, m_iSaved112);
        RepairStepCubeFixture::TearDown();
    }

    // The given pre- and post-process flags on, the others off.
    void SetFlags(const std::vector<int>& viPre, const std::vector<int>& viPost)
    {
        for (int i = 0; i < AX_AUTO_STITCH_PRE_PROCESS_NUM; ++i)
            ASSERT_EQ(0, ax_SetModelPreProcessForAutoStitch(m_pzModel, i, 0));
        for (int i = 0; i < AX_AUTO_STITCH_POST_PROCESS_NUM; ++i)
            ASSERT_EQ(0, ax_SetModelPostProcessForAutoStitch(m_pzModel, i, 0));
        for (int i : viPre)
            ASSERT_EQ(0, ax_SetModelPreProcessForAutoStitch(m_pzModel, i, 1));
        for (int i : viPost)
            ASSERT_EQ(0, ax_SetModelPostProcessForAutoStitch(m_pzModel, i, 1));
    }

    // A unit box in a new body whose six sides each have vertices and edges
    // of their own, in one open shell; the top side lifted by dLift.
    void SplitBox(double dLift)
    {
        m_pzBody = NewBody();
        BrepBodyBuilder b(m_pzBody);
        m_pShell = b.AddShell(b.AddVolume());
        ASSERT_EQ(0, ax_SetShellOpenClose(m_pShell, 0));
        const BrepPoint3 aCorner[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                       {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
        // Outward-turning corner rings: bottom, top, front, right, back, left.
        const int aiRing[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                  {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
        for (int f = 0; f < 6; ++f) {
            AX_ELEMENT* v[4];
            for (int i = 0; i < 4; ++i) {
                BrepPoint3 p = aCorner[aiRing[f][i]];
                if (f == 1)
                    p[2] += dLift;
                v[i] = b.AddVertex(p);
            }
            std::vector<BrepEdgeUse> vUses;
            for (int i = 0; i < 4; ++i)
                vUses.push_back({b.AddLineEdge(v[i], v[(i + 1) % 4]), 1});
            b.AddPlanarFace(m_pShell, vUses);
        }
    }

    // For each number of uv-curves, how many edges of the body have it.
    std::map<size_t, size_t> EdgeUses() const
    {
        std::map<size_t, size_t> m;
        for (AX_ELEMENT* pEdge : BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
            ++m[BrepListOf(pEdge, AX_LIST_EDGE_UVC).size()];
        return m;
    }

    // The distinct model tolerances 0 the passes ran at, in order (passes
    // set tolerance 5 to 0), and whether a report came after them.
    static std::vector<double> PassTolerances(bool* pbAfter)
    {
        std::vector<double> v;
        *pbAfter = false;
        for (const Seen& z : SeenLog()) {
            if (z.dRawTol5 != 0.0) {
                *pbAfter = *pbAfter || !v.empty();
                continue;
            }
            if (v.empty() || v.back() != z.dTol0)
                v.push_back(z.dTol0);
        }
        return v;
    }

    std::array<double, 16> RawTolerances() const
    {
        std::array<double, 16> a{};
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(0, ax_GetModelRawTolerance(m_pzModel, i, &a[static_cast<size_t>(i)]));
        return a;
    }

    AX_ELEMENT* m_pShell = nullptr;
    int m_iSaved112 = 0;
    AX_PROGRESS_CALLBACK m_pfSavedProgress = nullptr;
    AX_PROGRESS_CALLBACK m_pfSavedSecondary = nullptr;
};

// Sides built apart join into a closed box: 8 vertices, 12 edges each used
// twice, the 6 faces kept, one shell that now reads closed. A side lifted by
// less than the tolerance joins too; one lifted beyond it stays apart with
// its 4 edges and the 4 it faces free, and the shell stays open.
TEST_F(StitchAllWithTolInBodyTest, SidesWithinTheToleranceCloseTheShell)
{
    const struct {
        const char* acName;
        double dLift, dTol;
        bool bClosed;
    } aCase[] = {
        {"sides apart", 0.0, kTol0, true},
        {"gap below the tolerance", 0.03, 0.05, true},
        {"gap below, all edges", 0.03, 0.05, true},
        {"gap beyond the tolerance", 0.2, 0.05, false},
        {"gap beyond model tolerance 0 only", 0.03, kTol0, false},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        SplitBox(c.dLift);
        ASSERT_EQ((std::map<size_t, size_t>{{1, 24}}), EdgeUses());
        const int bAllEdges = std::string(c.acName).find("all edges") != std::string::npos ? 1 : 0;
        EXPECT_EQ(0, ax_StitchAllWithTolInBody(Body(), c.dTol, bAllEdges));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(6, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        const std::vector<AX_ELEMENT*> vShell = BrepListOf(m_pzBody, AX_LIST_BODY_SHELL);
        ASSERT_EQ(1u, vShell.size());
        int bClosed = -1, iStored = -1;
        ASSERT_EQ(0, ax_IsClosedShellFromTopology(vShell[0], &bClosed));
        ASSERT_EQ(0, ax_GetShellOpenClose(vShell[0], &iStored));
        if (c.bClosed) {
            EXPECT_EQ((std::map<size_t, size_t>{{2, 12}}), EdgeUses());
            EXPECT_EQ(8, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
            EXPECT_TRUE(CheckClosedShell(m_pzBody));
            EXPECT_EQ(1, bClosed);
            EXPECT_EQ(1, iStored);
        } else {
            EXPECT_EQ((std::map<size_t, size_t>{{1, 8}, {2, 8}}), EdgeUses());
            EXPECT_EQ(12, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
            EXPECT_TRUE(CheckBodyTopology(m_pzBody, false));
            EXPECT_EQ(0, bClosed);
            EXPECT_EQ(0, iStored);
        }
    }
}

// Passes start at model tolerance 0 and grow by half until the tolerance
// asked for; the follow-ups of post-process flag 4 run only after more than
// two passes, at the model's own tolerances with the vertex-fitting gap
// widened by x / t0. Without a positive tolerance 0, one pass at x.
TEST_F(StitchAllWithTolInBodyTest, PassesGrowByHalfUpToTheTolerance)
{
    const struct {
        const char* acName;
        double dTol0, dTol;
        std::vector<double> vdPass;
        bool bFollowUps;
    } aCase[] = {
        {"below tolerance 0", kTol0, 0.005, {0.005}, false},
        {"at tolerance 0: two passes", kTol0, kTol0, {kTol0}, false},
        {"1.2 times: two passes", kTol0, 0.012, {kTol0, 0.012}, false},
        {"twice: three passes", kTol0, 0.02, {kTol0, 0.015, 0.02}, true},
        {"tolerance 0 at 0", 0.0, 0.02, {0.02}, false},
        {"tolerance 0 below 0", -1.0, 0.02, {0.02}, false},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        SplitBox(0.0);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, c.dTol0));
        ax_SetFitEdgeVertexTolGap(m_pzModel, 0.001);
        SetFlags({0}, {4});
        const std::array<double, 16> adBefore = RawTolerances();
        SeenLog().clear();
        EXPECT_EQ(0, ax_StitchAllWithTolInBody(Body(), c.dTol, 0));
        TakeErrors();
        bool bAfter = false;
        const std::vector<double> vdPass = PassTolerances(&bAfter);
        ASSERT_EQ(c.vdPass.size(), vdPass.size());
        for (size_t i = 0; i < vdPass.size(); ++i)
            EXPECT_NEAR(c.vdPass[i], vdPass[i], 1e-15) << "pass " << i;
        EXPECT_EQ(c.bFollowUps, bAfter);
        bool bPassed = false;
        for (const Seen& z : SeenLog()) {
            EXPECT_EQ(1, z.iSwitch112);
            bPassed = bPassed || z.dRawTol5 == 0.0;
            if (bPassed && z.dRawTol5 != 0.0) {
                EXPECT_EQ(c.dTol0, z.dTol0);
                EXPECT_NEAR(0.001 * c.dTol / c.dTol0, z.dFitGap, 1e-15);
            }
        }
        EXPECT_TRUE(adBefore == RawTolerances());
        EXPECT_EQ(0.001, ax_GetFitEdgeVertexTolGap(m_pzModel));
        EXPECT_EQ(0, ax_GetSwitch(AX_SW_FIT_VTX_ON_DGN, nullptr));
        EXPECT_EQ((std::map<size_t, size_t>{{2, 12}}), EdgeUses());
    }
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, kTol0));
}

// With every flag set the step still puts back the model tolerances, the
// three vertex-fitting tolerances and switches 112 and 95.
TEST_F(StitchAllWithTolInBodyTest, TolerancesAndSwitchesComeBack)
{
    SplitBox(0.03);
    SetFlags({0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    ax_SetMaxVertexMovement(m_pzModel, 0.2);
    ax_SetFitEdgeVertexTolMove(m_pzModel, -1.0);
    ax_SetFitEdgeVertexTolGap(m_pzModel, 0.001);
    ax_SetSwitch(AX_SW_FIT_VTX_ON_DGN, 3);
    const StSwitchOverride zDivide(AX_SW_DIVIDE_SELFINT_FACE, 0);
    const std::array<double, 16> adBefore = RawTolerances();

    EXPECT_EQ(0, ax_StitchAllWithTolInBody(Body(), 0.05, 0));
    TakeErrors();
    EXPECT_TRUE(adBefore == RawTolerances());
    EXPECT_EQ(0.2, ax_GetMaxVertexMovementDirectly(m_pzModel));
    EXPECT_EQ(-1.0, ax_GetFitEdgeVertexTolMove(m_pzModel));
    EXPECT_EQ(0.001, ax_GetFitEdgeVertexTolGap(m_pzModel));
    EXPECT_EQ(3, ax_GetSwitch(AX_SW_FIT_VTX_ON_DGN, nullptr));
    EXPECT_EQ(0, ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE, nullptr));
    EXPECT_EQ(6, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ((std::map<size_t, size_t>{{2, 12}}), EdgeUses());
}

// The clean cube has nothing to stitch: its archive stays, whether the
// flags are off or set as the driver sets them for a stitch at tolerance 0.
TEST_F(StitchAllWithTolInBodyTest, ACleanCubeKeepsItsArchive)
{
    const struct {
        const char* acName;
        double dTol;
        int bAllEdges;
        std::vector<int> viPre, viPost;
    } aCase[] = {
        {"flags off, five passes", 0.05, 0, {}, {}},
        {"flags off, all edges", 0.05, 1, {}, {}},
        {"driver flags, two passes", kTol0, 0, {0, 2, 4}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"preparations, five passes", 0.05, 0, {0, 1, 2, 3, 4, 5}, {6, 7, 8}},
    };
    const BrepArchiveBytes zBefore = Archive();
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        SetFlags(c.viPre, c.viPost);
        EXPECT_EQ(0, ax_StitchAllWithTolInBody(Body(), c.dTol, c.bAllEdges));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_TRUE(zBefore == Archive());
    }
}

// The plain run closes the split box at the model's tolerances; the free
// edges are counted per body or over the model.
TEST_F(StitchAllWithTolInBodyTest, PlainRunAndFreeEdgeCount)
{
    _AX_BODY* pzCube = m_pzBody;
    SplitBox(0.0);
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, st_CollectFreeEdge2(Body(), &n, &apz));
    EXPECT_EQ(24, n);
    void* pv = apz;
    ASSERT_NE(nullptr, pv);
    ax_free(&pv);
    ASSERT_EQ(0, ax_SetBodyLoadF(pzCube, 1));
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    ASSERT_EQ(0, st_CollectFreeEdge(&n, nullptr));
    EXPECT_EQ(24, n);
    EXPECT_EQ(2, st_CollectFreeEdge2(Body(), nullptr, nullptr));
    EXPECT_EQ(1, TakeErrors());

    EXPECT_EQ(0, ax_StitchAllInBody(Body()));
    EXPECT_EQ((std::map<size_t, size_t>{{2, 12}}), EdgeUses());
    ASSERT_EQ(0, st_CollectFreeEdge(&n, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(1, ax_StitchAllInBody(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

// Faces that already share their edges but lie in two open shells: a run
// joins the shells into one, which then reads closed.
TEST_F(StitchAllWithTolInBodyTest, ARunJoinsShellsThatShareAnEdge)
{
    m_pzBody = NewBody();
    BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* apShell[2] = {b.AddShell(b.AddVolume()), b.AddShell(b.AddVolume())};
    for (AX_ELEMENT* pShell : apShell)
        ASSERT_EQ(0, ax_SetShellOpenClose(pShell, 0));
    AX_ELEMENT* v[8];
    const BrepPoint3 aCorner[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                   {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (int i = 0; i < 8; ++i)
        v[i] = b.AddVertex(aCorner[i]);
    AX_ELEMENT* e[12];
    for (int i = 0; i < 4; ++i) {
        e[i] = b.AddLineEdge(v[i], v[(i + 1) % 4]);
        e[4 + i] = b.AddLineEdge(v[4 + i], v[4 + (i + 1) % 4]);
        e[8 + i] = b.AddLineEdge(v[i], v[4 + i]);
    }
    // Bottom, front and left in the first shell; top, right and back in the
    // second.
    b.AddPlanarFace(apShell[0], {{e[3], -1}, {e[2], -1}, {e[1], -1}, {e[0], -1}});
    b.AddPlanarFace(apShell[1], {{e[4], 1}, {e[5], 1}, {e[6], 1}, {e[7], 1}});
    b.AddPlanarFace(apShell[0], {{e[0], 1}, {e[9], 1}, {e[4], -1}, {e[8], -1}});
    b.AddPlanarFace(apShell[1], {{e[1], 1}, {e[10], 1}, {e[5], -1}, {e[9], -1}});
    b.AddPlanarFace(apShell[1], {{e[2], 1}, {e[11], 1}, {e[6], -1}, {e[10], -1}});
    b.AddPlanarFace(apShell[0], {{e[3], 1}, {e[8], 1}, {e[7], -1}, {e[11], -1}});
    ASSERT_EQ((std::map<size_t, size_t>{{2, 12}}), EdgeUses());

    EXPECT_EQ(0, st_StitchFreeEdgeInBody2(Body(), 1, 0));
    EXPECT_EQ(0, TakeErrors());
    const std::vector<AX_ELEMENT*> vShell = BrepListOf(m_pzBody, AX_LIST_BODY_SHELL);
    ASSERT_EQ(1u, vShell.size());
    EXPECT_EQ(6u, BrepListOf(vShell[0], AX_LIST_SHELL_TFACE).size());
    int iStored = -1;
    ASSERT_EQ(0, ax_GetShellOpenClose(vShell[0], &iStored));
    EXPECT_EQ(1, iStored);
    EXPECT_TRUE(CheckClosedShell(m_pzBody));
    EXPECT_EQ(12, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
}

// A strip narrower than the tolerance between two squares, each face with
// edges of its own: the strip goes and the squares share their side.
TEST_F(StitchAllWithTolInBodyTest, ASliverBesideTheFreeEdgesGoes)
{
    m_pzBody = NewBody();
    BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    for (const auto& x : {std::array<double, 2>{0.0, 1.0}, {1.0, 1.004}, {1.004, 2.0}}) {
        AX_ELEMENT* v[4] = {b.AddVertex({x[0], 0, 0}), b.AddVertex({x[1], 0, 0}), b.AddVertex({x[1], 1, 0}),
                            b.AddVertex({x[0], 1, 0})};
        std::vector<BrepEdgeUse> vUses;
        for (int i = 0; i < 4; ++i)
            vUses.push_back({b.AddLineEdge(v[i], v[(i + 1) % 4]), 1});
        b.AddPlanarFace(pShell, vUses);
    }
    EXPECT_EQ(0, ax_StitchAllWithTolInBody(Body(), kTol0, 0));
    TakeErrors();
    EXPECT_EQ(2, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ((std::map<size_t, size_t>{{1, 6}, {2, 1}}), EdgeUses());
    EXPECT_EQ(6, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, false));
}

// The model entries stitch every body.
TEST_F(StitchAllWithTolInBodyTest, ModelEntriesStitchEveryBody)
{
    std::vector<_AX_BODY*> vBody;
    for (double dLift : {0.0, 0.03}) {
        SplitBox(dLift);
        ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
        vBody.push_back(m_pzBody);
    }
    EXPECT_EQ(0, ax_StitchAll());
    m_pzBody = vBody[0];
    EXPECT_EQ((std::map<size_t, size_t>{{2, 12}}), EdgeUses());
    m_pzBody = vBody[1];
    EXPECT_EQ((std::map<size_t, size_t>{{1, 8}, {2, 8}}), EdgeUses());
    EXPECT_EQ(0, ax_StitchAllWithTol2(0.05, 0));
    EXPECT_EQ((std::map<size_t, size_t>{{2, 12}}), EdgeUses());
    EXPECT_EQ(0, TakeErrors());
}

} // namespace
