// Undo and redo around the fillet removal of the rounded box, in both
// undo scopes: every undo gives back each attribute with every element it
// relates (faces, edges and UV curves alike), however many steps went
// back and forth, and the removal works on what came back.
#include "vuq_simplify/fillet_removal/sp_RemoveFilletFaceAll.h"

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/fillet_removal/RoundedBarTestSupport.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/assembly_compare/ax_UndoModel.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using roundbar::L;

// An attribute as the caller sees it: its type and the type codes of the
// elements it relates, in use order.
struct AttrRelations {
    int iType;
    std::string acRelated;
    bool operator<(const AttrRelations& z) const
    {
        return iType != z.iType ? iType < z.iType : acRelated < z.acRelated;
    }
    bool operator==(const AttrRelations& z) const { return iType == z.iType && acRelated == z.acRelated; }
};

std::string Describe(const std::vector<AttrRelations>& v)
{
    std::string ac;
    for (const AttrRelations& z : v) {
        ac += std::to_string(z.iType) + ":";
        for (const char c : z.acRelated)
            ac += std::to_string(static_cast<int>(c)) + ",";
        ac += " ";
    }
    return ac;
}

struct UndoScope {
    const char* acName;
    int (*pfEnable)(_AX_MODEL*, int, int);
    int (*pfPoint)(_AX_MODEL*, int);
    int (*pfUndo)(_AX_MODEL*, int);
    int (*pfRedo)(_AX_MODEL*, int);
};
const UndoScope kScopes[] = {
    {"model scope", ax_SetModelUndoEnabled, ax_AddModelUndoPoint, ax_UndoModel, ax_RedoModel},
    {"body scope", ax_SetModelUndoEnabledForBody, ax_AddModelUndoPointForBody, ax_UndoModelForBody,
     ax_RedoModelForBody},
};

class FilletRemovalUndoTest : public rmtest::RemoveFacesFixture {
protected:
    void SetUp() override
    {
        RemoveFacesFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        erClear();
    }
    void TearDown() override
    {
        ax_SetModelUndoEnabled(ax_GetModel(), 0, 0);
        ax_SetModelUndoEnabledForBody(ax_GetModel(), 0, 0);
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        RemoveFacesFixture::TearDown();
    }
    static AX_ELEMENT* Elm(_AX_BODY* pzBody) { return reinterpret_cast<AX_ELEMENT*>(pzBody); }
    // The body of the id: an undo may give it back on a new record.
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
    int32_t m_iBodyId = 0;
    static std::vector<AttrRelations> Relations(AX_ELEMENT* pzBody)
    {
        std::vector<AttrRelations> v;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllAttribute(reinterpret_cast<_AX_BODY*>(pzBody), &n, &apz));
        for (int i = 0; i < n; ++i) {
            AttrRelations z{0, {}};
            EXPECT_EQ(0, ax_GetAttrType(apz[i], &z.iType));
            int nRelated = 0;
            char* ac = nullptr;
            AX_ELEMENT** apzRelated = nullptr;
            EXPECT_EQ(0, ax_GetAttrRelatedElement(apz[i], &nRelated, &ac, &apzRelated));
            if (nRelated > 0) {
                z.acRelated.assign(ac, ac + nRelated);
                std::sort(z.acRelated.begin(), z.acRelated.end());
            }
            void* pv = ac;
            ax_free(&pv);
            pv = apzRelated;
            ax_free(&pv);
            v.push_back(z);
        }
        void* pv = apz;
        ax_free(&pv);
        std::sort(v.begin(), v.end());
        return v;
    }
    static double VolumeOf(AX_ELEMENT* pzBody)
    {
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE))
            EXPECT_EQ(0, ax_RemoveFaceMesh(pzFace));
        const double adMeshTol[2] = {0.0005, 5.0};
        double dVolume = 0.0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, pzBody, &dVolume, nullptr));
        return dVolume;
    }
    static int Faces(AX_ELEMENT* pzBody) { return static_cast<int>(axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).size()); }
};

// The box 2 x 3 x 1.5 (and 2 x 2 x 1) whose edge at y = w, z = h is
// rounded: the side marks and the intersection curves of the fillet relate
// UV curves, which a redo takes out of the body and the undo after it must
// give back linked as they were.
TEST_F(FilletRemovalUndoTest, EveryUndoGivesBackEveryRelationAndTheRemovalWorksAgain)
{
    struct Case {
        int iScope;
        double w, h, f;
        int nLevels, nCycles;
    };
    const Case aCase[] = {
        {0, 3.0, 1.5, 0.4, 10, 1}, {1, 3.0, 1.5, 0.4, 10, 1}, {0, 3.0, 1.5, 0.4, 2, 2}, {1, 3.0, 1.5, 0.4, 2, 5},
        {0, 3.0, 1.5, 0.4, 1, 2},  {1, 3.0, 1.5, 0.4, 1, 1},  {0, 2.0, 1.0, 0.3, 10, 20},
    };
    for (const Case& c : aCase) {
        const UndoScope& s = kScopes[c.iScope];
        SCOPED_TRACE(std::string(s.acName) + ", levels " + std::to_string(c.nLevels) + ", cycles " +
                     std::to_string(c.nCycles) + ", w " + std::to_string(c.w));
        _AX_BODY* pzBody = NewBody();
        roundbar::RoundedBarBuilder(pzBody).Build(c.w, c.h, {c.f, 0.0, 0.0, 0.0});
        ASSERT_EQ(0, sp_CheckAllFilletInBody3(pzBody, 0.01, 1.0, 10.0, 0, 1));
        erClear();
        m_iBodyId = axtest::BrepIdOf(Elm(pzBody));
        const std::vector<AttrRelations> vBefore = Relations(Elm(pzBody));
        ASSERT_EQ(7, Faces(Elm(pzBody)));
        ASSERT_EQ(0, s.pfEnable(ax_GetModel(), 1, c.nLevels));
        ASSERT_EQ(0, s.pfPoint(ax_GetModel(), 1));
        ASSERT_EQ(0, sp_RemoveFilletFaceInBody3(Elm(pzBody), 0.01, 1.0, 10.0, 0, 1, 0));
        erClear();
        ASSERT_EQ(6, Faces(TheBody()));
        ASSERT_EQ(0, s.pfPoint(ax_GetModel(), 1));
        ASSERT_EQ(0, s.pfUndo(ax_GetModel(), 0));
        ASSERT_EQ(7, Faces(TheBody()));
        EXPECT_EQ(Describe(vBefore), Describe(Relations(TheBody())));
        for (int i = 0; i < c.nCycles; ++i) {
            SCOPED_TRACE("cycle " + std::to_string(i));
            ASSERT_EQ(0, s.pfRedo(ax_GetModel(), 0));
            ASSERT_EQ(6, Faces(TheBody()));
            ASSERT_EQ(0, s.pfUndo(ax_GetModel(), 0));
            ASSERT_EQ(7, Faces(TheBody()));
            ASSERT_EQ(Describe(vBefore), Describe(Relations(TheBody())));
        }
        EXPECT_EQ(0, sp_RemoveFilletFaceInBody3(TheBody(), 0.01, 1.0, 10.0, 0, 1, 0));
        erClear();
        EXPECT_EQ(6, Faces(TheBody()));
        EXPECT_TRUE(axtest::CheckClosedShell(reinterpret_cast<_AX_BODY*>(TheBody())));
        EXPECT_NEAR(L * c.w * c.h, VolumeOf(TheBody()), 1e-6);
        ASSERT_EQ(0, s.pfEnable(ax_GetModel(), 0, 0));
    }
}

} // namespace
