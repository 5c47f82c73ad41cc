#include "vuq_cleaner/repair_steps/Exec_ModifySurfCptToAvoidNarrowPatch.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_cleaner/repair_steps/Exec_ModifySurfCptLocallyToAvoidNarrowPatch.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_cleaner/repair_steps/st_NarrowPatchWalk.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithNarrowPatchAll.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_cleaner/face_surface_repair/st_NarrowPatchMeasure.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace axtest;

std::vector<std::string> g_vPass;

// The first pass fails, the second succeeds.
int FirstModel() { return g_vPass.emplace_back("model 1"), 5; }
int FirstBody(AX_ELEMENT*) { return g_vPass.emplace_back("body 1"), 5; }
int SecondModel() { return g_vPass.emplace_back("model 2"), 0; }
int SecondBody(AX_ELEMENT*) { return g_vPass.emplace_back("body 2"), 0; }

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

// A face with a narrow strip between two knots has it widened by the
// knot-line moves; both steps go on over the other faces and return 0.
TEST_F(NarrowPatchStepTest, NarrowStripIsWidenedAndTheStepsGoOn)
{
    GiveNarrowStrip();
    const BrepArchiveBytes vBefore = Archive();
    ax_SetSwitch(AX_SW_AVOID_NARROW_PATCH, 1);
    EXPECT_EQ(0, Exec_ModifySurfCptToAvoidNarrowPatch(HealStepTarget{10, Body()}));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_NE(vBefore, Archive());
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_zCube.vFace[0], &pz));
    int bGood = 0;
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    EXPECT_EQ(0, st_ValidateReplacingSurf(adTol, 0.005, pz, &bGood));
    EXPECT_EQ(1, bGood);
    // The local step may widen the boundary rows further, never narrow them.
    EXPECT_EQ(0, Exec_ModifySurfCptLocallyToAvoidNarrowPatch(HealStepTarget{AX_HEAL_TARGET_MODEL, Body()}));
    EXPECT_EQ(0, TakeErrors());
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_zCube.vFace[0], &pz));
    EXPECT_EQ(0, st_ValidateReplacingSurf(adTol, 0.005, pz, &bGood));
    EXPECT_EQ(1, bGood);
}

// A pass runs its model entry for the model and its body entry for a body;
// the passes run in turn, and the first pass's failure does not reach the
// result.
TEST_F(NarrowPatchStepTest, PassesRunInTurnForTheTarget)
{
    const StNarrowPatchPass azPass[2] = {{FirstModel, FirstBody}, {SecondModel, SecondBody}};
    g_vPass.clear();
    EXPECT_EQ(0, st_RunNarrowPatchPasses(HealStepTarget{AX_HEAL_TARGET_MODEL, nullptr}, azPass, 2));
    EXPECT_EQ((std::vector<std::string>{"model 1", "model 2"}), g_vPass);
    g_vPass.clear();
    EXPECT_EQ(0, st_RunNarrowPatchPasses(HealStepTarget{10, Body()}, azPass, 2));
    EXPECT_EQ((std::vector<std::string>{"body 1", "body 2"}), g_vPass);
    g_vPass.clear();
    EXPECT_EQ(5, st_RunNarrowPatchPasses(HealStepTarget{10, Body()}, azPass, 1));
}

// The model entries of the passes reach every face of every loaded body: a
// narrow first span before the face, on a face of each of two bodies, is
// repaired in both; the body entry reaches its own body's face alone.
TEST_F(NarrowPatchStepTest, PassEntriesCoverEveryLoadedBody)
{
    _AX_BODY* pzSecond = NewBody();
    BrepBodyBuilder zBuilder(pzSecond);
    const BrepHandles zSecond = AddCube(zBuilder, {3, 0, 0});
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    ASSERT_EQ(0, ax_SetBodyLoadF(pzSecond, 1));
    AX_ELEMENT* const apFace[2] = {m_zCube.vFace[0], zSecond.vFace[0]};
    // Both bottom faces get the strip, on a surface 1.1 long of their own.
    auto Plant = [&] {
        for (int k = 0; k < 2; ++k) {
            const double dx = 3.0 * k;
            AX_ELEMENT* pTSur = nullptr;
            ASSERT_EQ(0, ax_GetFaceTSur(apFace[k], &pTSur));
            GiveSurface(pTSur, 2, 2, 3, 2, {dx - 0.1, 0, 0, dx - 0.1, 1, 0, dx - 0.095, 0, 0, dx - 0.095, 1, 0,
                                            dx + 1, 0, 0, dx + 1, 1, 0},
                        {0, 0, 0.005 / 1.1, 1, 1}, {0, 0, 1, 1});
            ASSERT_EQ(0, ax_stfcpu(apFace[k]));
        }
        erClear();
    };
    auto Changed = [&] {
        int n = 0;
        for (AX_ELEMENT* pFace : apFace) {
            NF_SURFACE* pz = nullptr;
            EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
            n += pz != nullptr && pz->ucpnt == 3 ? 0 : 1;
        }
        return n;
    };
    struct Pass {
        const char* acFace;
        StNarrowPatchPass z;
    } const aPass[] = {
        {"st_TrimNarrowPatchInFace", {ax_TrimNarrowPatchAll, ax_TrimNarrowPatchInBody}},
        {"st_CullNarrowPatchInFace", {ax_CullNarrowPatchAll, ax_CullNarrowPatchInBody}},
        {"st_ExtendSurfWithNarrowPatchInFace", {ax_ExtendSurfWithNarrowPatchAll, ax_ExtendSurfWithNarrowPatchInBody}},
        {"st_ExtendSurfWithPartiallyNarrowPatchInFace",
         {ax_ExtendSurfWithPartiallyNarrowPatchAll, ax_ExtendSurfWithPartiallyNarrowPatchInBody}},
        // The older names of two model entries.
        {"st_CullNarrowPatchInFace", {ax_CullNarrowPatchInModel, ax_CullNarrowPatchInBody}},
        {"st_ExtendSurfWithNarrowPatchInFace", {ax_ExtendSurfWithNarrowPatchInModel, ax_ExtendSurfWithNarrowPatchInBody}},
    };
    for (const Pass& c : aPass) {
        SCOPED_TRACE(c.acFace);
        Plant();
        EXPECT_EQ(0, c.z.pfModel());
        EXPECT_EQ(2, Changed());
        Plant();
        EXPECT_EQ(0, c.z.pfBody(reinterpret_cast<AX_ELEMENT*>(pzSecond)));
        EXPECT_EQ(1, Changed());
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(1, c.z.pfBody(nullptr));
        EXPECT_EQ(1, TakeErrors());
    }
}

}  // namespace
