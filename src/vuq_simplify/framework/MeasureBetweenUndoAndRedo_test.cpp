// A caller who measures or shows a body between undo and redo keeps redo:
// the mesh and the UV curves that the volume needs, and the vertex-surface
// gap marks made on the way, are working data of the measurement, no edit
// of the model. After undoing a fillet, hole or boss removal, in both undo
// scopes, one or two volumes later (the second time after a mesh for
// showing) redo gives the removed body again and undo the body before the
// removal, and no new gap mark is left.
#include "vuq_simplify/boss_rib/removal/BossRibRemovalTestSupport.h"
#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/fillet_removal/RoundedBarTestSupport.h"
#include "vuq_simplify/fillet_removal/sp_RemoveFilletFaceAll.h"
#include "vuq_simplify/hole_recognition/sp_CheckHoleInBody.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/hole_removal/sp_RemoveHoleInBody.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/element_ops/assembly_compare/ax_UndoModel.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForBodyFace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace {

using bossribremovaltest::Faces;

struct UndoScope {
    const char* acName;
    int (*pfEnable)(_AX_MODEL*, int, int);
    int (*pfPoint)(_AX_MODEL*, int);
    int (*pfUndo)(_AX_MODEL*, int);
    int (*pfRedo)(_AX_MODEL*, int);
    int (*pfChanged)(const _AX_MODEL*, int*);
};
const UndoScope kScopes[] = {
    {"model scope", ax_SetModelUndoEnabled, ax_AddModelUndoPoint, ax_UndoModel, ax_RedoModel,
     ax_IsModelChangedAfterLastUndoPoint},
    {"body scope", ax_SetModelUndoEnabledForBody, ax_AddModelUndoPointForBody, ax_UndoModelForBody,
     ax_RedoModelForBody, ax_IsModelChangedAfterLastUndoPointForBody},
};

class MeasureBetweenUndoAndRedoTest : public bossribremovaltest::BossRibRemovalTest {
protected:
    void SetUp() override
    {
        BossRibRemovalTest::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        m_iFaceAddition = sp_GetHoleFaceAddition();
        ASSERT_EQ(0, sp_SetHoleFaceAddition(1));
        erClear();
    }
    void TearDown() override
    {
        ax_SetModelUndoEnabled(ax_GetModel(), 0, 0);
        ax_SetModelUndoEnabledForBody(ax_GetModel(), 0, 0);
        sp_SetHoleFaceAddition(m_iFaceAddition);
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        BossRibRemovalTest::TearDown();
    }
    // The body of the id: an undo or redo may give it back on a new record.
    AX_ELEMENT* TheBody() const
    {
        AX_ELEMENT* pzFound = nullptr;
        for (AX_ELEMENT* pz : axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY))
            if (axtest::BrepIdOf(pz) == m_iBodyId) {
                EXPECT_EQ(nullptr, pzFound);
                pzFound = pz;
            }
        EXPECT_NE(nullptr, pzFound);
        return pzFound;
    }
    int FaceCount() const { return static_cast<int>(axtest::BrepListOf(TheBody(), AX_LIST_BODY_FACE).size()); }
    int GapMarks() const { return rmtest::AttributeTypes(reinterpret_cast<_AX_BODY*>(TheBody()))[1000003]; }
    // The volume as a caller measures it: the faces keep the meshes they have.
    double Measure() const
    {
        const double adMeshTol[2] = {5e-4, 2.0};
        double dVolume = 0.0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, TheBody(), &dVolume, nullptr));
        return dVolume;
    }
    int32_t m_iBodyId = 0;
    int m_iFaceAddition = 0;
};

// A removable feature: builds the body with the feature recognised, then
// removes it.
struct Feature {
    const char* acName;
    std::function<void()> fBuild;
    std::function<int(AX_ELEMENT*)> fRemove;
    int nBefore, nAfter;
    double dBefore, dAfter, dVolumeTol;
};

TEST_F(MeasureBetweenUndoAndRedoTest, RedoAndUndoStillWorkAfterTheBodyWasMeasured)
{
    const double w = 3.0, h = 1.5, f = 0.4, r = 0.5;
    const bossplate::Dimensions d;
    const Feature aFeature[] = {
        {"fillet",
         [&]() {
             roundbar::RoundedBarBuilder(m_pzBody).Build(w, h, {f, 0.0, 0.0, 0.0});
             EXPECT_EQ(0, sp_CheckAllFilletInBody3(m_pzBody, 0.01, 1.0, 10.0, 0, 1));
         },
         [](AX_ELEMENT* pz) { return sp_RemoveFilletFaceInBody3(pz, 0.01, 1.0, 10.0, 0, 1, 0); }, 7, 6,
         roundbar::RoundedBarBuilder::Volume(w, h, {f, 0.0, 0.0, 0.0}), roundbar::L * w * h, 1e-3},
        {"hole",
         [&]() {
             EXPECT_NE(nullptr, rmdrill::DrilledPlateBuilder(m_pzBody).Build(r));
             EXPECT_EQ(0, sp_CheckHoleInBody(BodyElm(), 0.01, 10.0, 1));
         },
         [](AX_ELEMENT* pz) { return sp_RemoveHoleInBody(pz); }, 7, 6, 4.0 - M_PI * r * r, 4.0, 1e-3},
        {"boss",
         [&]() {
             std::vector<Faces> vvBoss = BossPlate(1);
             EXPECT_EQ(1u, vvBoss.size());
             GroupEachBoss(vvBoss);
         },
         [](AX_ELEMENT* pz) { return sp_RemoveAllBossRibGroupInBody(pz, false, nullptr); }, 9, 6,
         bossplate::SharpVolume(d, 1) + bossplate::FilletRingVolume(d), d.dCell * d.dCell * d.dThickness, 0.002},
    };
    for (const Feature& z : aFeature)
        for (const UndoScope& s : kScopes)
            for (const int nMeasure : {1, 2}) {
                SCOPED_TRACE(std::string(z.acName) + ", " + s.acName + ", measured " + std::to_string(nMeasure));
                m_pzBody = NewBody();
                z.fBuild();
                erClear();
                m_iBodyId = axtest::BrepIdOf(BodyElm());
                ASSERT_EQ(z.nBefore, FaceCount());
                ASSERT_EQ(0, s.pfEnable(ax_GetModel(), 1, 10));
                ASSERT_EQ(0, s.pfPoint(ax_GetModel(), 1));
                ASSERT_EQ(0, z.fRemove(TheBody()));
                erClear();
                ASSERT_EQ(z.nAfter, FaceCount());
                ASSERT_EQ(0, s.pfPoint(ax_GetModel(), 1));
                ASSERT_EQ(0, s.pfUndo(ax_GetModel(), 0));
                ASSERT_EQ(z.nBefore, FaceCount());
                const int nMarks = GapMarks();
                // Shown first, with a mesh of other tolerances, then measured.
                const double adShowTol[2] = {0.01, 15.0};
                if (nMeasure == 2) {
                    EXPECT_EQ(0, ax_PrepareMeshForBodyFace(adShowTol, TheBody(), nullptr));
                }
                for (int i = 0; i < nMeasure; ++i)
                    EXPECT_NEAR(z.dBefore, Measure(), z.dVolumeTol);
                EXPECT_EQ(nMarks, GapMarks());
                int bChanged = -1;
                EXPECT_EQ(0, s.pfChanged(ax_GetModel(), &bChanged));
                EXPECT_EQ(0, bChanged);
                ASSERT_EQ(0, s.pfRedo(ax_GetModel(), 0));
                EXPECT_EQ(z.nAfter, FaceCount());
                const int nMarksAfter = GapMarks();
                EXPECT_NEAR(z.dAfter, Measure(), z.dVolumeTol);
                EXPECT_EQ(nMarksAfter, GapMarks());
                ASSERT_EQ(0, s.pfUndo(ax_GetModel(), 0));
                EXPECT_EQ(z.nBefore, FaceCount());
                EXPECT_NEAR(z.dBefore, Measure(), z.dVolumeTol);
                EXPECT_TRUE(axtest::CheckClosedShell(reinterpret_cast<_AX_BODY*>(TheBody())));
                ASSERT_EQ(0, s.pfEnable(ax_GetModel(), 0, 0));
            }
}

} // namespace
