#include "vuq_cleaner/repair_steps/Exec_ModifySurfCptToAvoidNarrowPatch.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_cleaner/repair_steps/Exec_ModifySurfCptLocallyToAvoidNarrowPatch.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_cleaner/repair_steps/st_NarrowPatchWalk.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithNarrowPatchAll.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace axtest;

std::vector<AX_ELEMENT*> g_vVisited;
std::vector<std::pair<int, AX_ELEMENT*>> g_vTurns;

int RecordFace(AX_ELEMENT* pzFace)
{
    g_vVisited.push_back(pzFace);
    return 0;
}

// The first fails on every face, the second succeeds.
int FirstTurn(AX_ELEMENT* pzFace)
{
    g_vTurns.emplace_back(1, pzFace);
    return 5;
}
int SecondTurn(AX_ELEMENT* pzFace)
{
    g_vTurns.emplace_back(2, pzFace);
    return 0;
}

class NarrowPatchStepTest : public RepairStepCubeFixture {
protected:
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_AVOID_NARROW_PATCH, 0);
        RepairStepCubeFixture::TearDown();
    }

    // The bottom face's plane gets a strip 1e-6 wide between two knots.
    void GiveNarrowStrip()
    {
        const double ax[4] = {0.0, 0.5, 0.5 + 1e-6, 1.0};
        std::vector<double> v;
        for (double x : ax)
            for (double y : {0.0, 1.0})
                v.insert(v.end(), {x, y, 0.0, 1.0});
        const double adU[6] = {0, 0, 0.5, 0.5000001, 1, 1}, adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfStNURB(2, 2, 4, 2, v.data(), adU, adV, &pz));
        AX_ELEMENT* pSurface = nullptr;
        ASSERT_EQ(0, ax_GetTSurSurface(m_zCube.vTSur[0], &pSurface));
        ASSERT_EQ(0, ax_UpdateSurfGeometry2(pSurface, pz, AX_UV_MODE_KEEP));
        nfFreNbf(&pz);
    }
};

// Both steps are off at switch 0, and leave a body without narrow patches
// as it was.
TEST_F(NarrowPatchStepTest, OffOrCleanChangesNothing)
{
    typedef int (*Step)(const HealStepTarget&);
    for (Step pfStep : {Exec_ModifySurfCptLocallyToAvoidNarrowPatch, Exec_ModifySurfCptToAvoidNarrowPatch})
        for (int iSwitch : {0, 1})
            for (int32_t iKind : {int32_t(AX_HEAL_TARGET_MODEL), int32_t(10)}) {
                SCOPED_TRACE(iSwitch * 100 + iKind);
                ax_SetSwitch(AX_SW_AVOID_NARROW_PATCH, iSwitch);
                const BrepArchiveBytes vBefore = Archive();
                EXPECT_EQ(0, pfStep(HealStepTarget{iKind, Body()}));
                EXPECT_EQ(0, TakeErrors());
                EXPECT_EQ(vBefore, Archive());
            }
}

// A face with a narrow strip is refused by the face functions (their full
// form is not there yet), never passed as treated; the steps log it per
// face, go on, and return the last walk's code.
TEST_F(NarrowPatchStepTest, NarrowFaceIsRefusedAndTheStepsGoOn)
{
    GiveNarrowStrip();
    const BrepArchiveBytes vBefore = Archive();
    for (auto pf : {st_ExtendSurfWithPartiallyNarrowPatchInFace, st_ExtendSurfWithNarrowPatchInFace,
                    st_TrimNarrowPatchInFace, st_CullNarrowPatchInFace}) {
        EXPECT_EQ(AX_RC_NOT_AVAILABLE, pf(m_zCube.vFace[0]));
        EXPECT_EQ(1, TakeErrors());
        EXPECT_EQ(0, pf(m_zCube.vFace[1]));
        EXPECT_EQ(0, TakeErrors());
    }
    EXPECT_EQ(1, st_TrimNarrowPatchInFace(nullptr));
    TakeErrors();
    ax_SetSwitch(AX_SW_AVOID_NARROW_PATCH, 1);
    EXPECT_EQ(0, Exec_ModifySurfCptLocallyToAvoidNarrowPatch(HealStepTarget{AX_HEAL_TARGET_MODEL, Body()}));
    EXPECT_EQ(0, Exec_ModifySurfCptToAvoidNarrowPatch(HealStepTarget{10, Body()}));
    EXPECT_EQ(vBefore, Archive());
}

// The walk: every face of every loaded body for the model, the target's
// body alone otherwise.
TEST_F(NarrowPatchStepTest, WalkCoversTheTarget)
{
    _AX_BODY* pzSecond = NewBody();
    BrepBodyBuilder zBuilder(pzSecond);
    const BrepHandles zSecond = AddCube(zBuilder, {3, 0, 0});
    g_vVisited.clear();
    EXPECT_EQ(0, st_WalkFacesOfTarget(HealStepTarget{AX_HEAL_TARGET_MODEL, nullptr}, RecordFace));
    std::vector<AX_ELEMENT*> vAll = m_zCube.vFace;
    vAll.insert(vAll.end(), zSecond.vFace.begin(), zSecond.vFace.end());
    EXPECT_EQ(vAll, g_vVisited);
    g_vVisited.clear();
    EXPECT_EQ(0, st_WalkFacesOfTarget(HealStepTarget{10, reinterpret_cast<AX_ELEMENT*>(pzSecond)}, RecordFace));
    EXPECT_EQ(zSecond.vFace, g_vVisited);

    // In turn: all faces of both bodies by the first function before the
    // second begins; the first walk's failures do not reach the result.
    g_vTurns.clear();
    const StFaceFunction apf[2] = {FirstTurn, SecondTurn};
    EXPECT_EQ(0, st_WalkFacesInTurn(HealStepTarget{AX_HEAL_TARGET_MODEL, nullptr}, apf, 2));
    TakeErrors();
    ASSERT_EQ(2 * vAll.size(), g_vTurns.size());
    for (size_t i = 0; i < vAll.size(); ++i) {
        EXPECT_EQ(std::make_pair(1, vAll[i]), g_vTurns[i]);
        EXPECT_EQ(std::make_pair(2, vAll[i]), g_vTurns[vAll.size() + i]);
    }
}

}  // namespace
