// Undo and redo around the removal entries, at every undo level count and
// in both undo scopes: undoing a removal gives back the body and nothing
// besides (no work body of its own comes back, no working attribute stays);
// a removal that fails leaves the undo history as it was, the redo that was
// offered before still offered and still working, none offered that was not.
#include "vuq_simplify/boss_rib/BossRibPlateTestSupport.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_HandleBossRibGroup.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetRelatedBossAttr.h"
#include "vuq_simplify/boss_rib/recognition/sp_CheckBoss.h"
#include "vuq_simplify/boss_rib/removal/sp_RemoveRib.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFixSafely.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/fillet_removal/sp_RemoveFilletFaceAll.h"
#include "vuq_simplify/framework/TakeBackTestSupport.h"
#include "vuq_simplify/hole_recognition/sp_CheckHoleInBody.h"
#include "vuq_simplify/hole_removal/sp_RemoveHoleInBody.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/element_ops/assembly_compare/ax_UndoModel.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The undo scopes: the model's and the bodies'.
struct Scope {
    const char* acName;
    int (*pfEnable)(_AX_MODEL*, int, int);
    int (*pfPoint)(_AX_MODEL*, int);
    int (*pfUndo)(_AX_MODEL*, int);
    int (*pfRedo)(_AX_MODEL*, int);
    int (*pfRedoable)(const _AX_MODEL*, int*);
    int (*pfUndoable)(const _AX_MODEL*, int*);
};

const Scope ST_MODEL = {"model scope",     &ax_SetModelUndoEnabled, &ax_AddModelUndoPoint, &ax_UndoModel,
                        &ax_RedoModel,     &ax_IsModelRedoable,     &ax_IsModelUndoable};
const Scope ST_BODY = {"body scope",           &ax_SetModelUndoEnabledForBody, &ax_AddModelUndoPointForBody,
                       &ax_UndoModelForBody,   &ax_RedoModelForBody,           &ax_IsModelRedoableForBody,
                       &ax_IsModelUndoableForBody};

// What the tests judge a body by.
struct Shape {
    int nVertex = 0, nEdge = 0, nFace = 0, nFree = 0;
    std::map<int, int> mAttr;
};

std::string AttrText(const std::map<int, int>& mAttr)
{
    std::string s = "attr";
    for (const auto& e : mAttr)
        s += " " + std::to_string(e.first) + "x" + std::to_string(e.second);
    return s;
}

// The vertex-surface gap and no-self-intersection marks that queries
// cache on elements: they go with their elements.
const int ST_CACHES[] = {AX_ATTR_TYPE_VERTEX_SURF_GAP, AX_ATTR_TYPE_NO_SELF_INT_LEVEL};

std::map<int, int> Lasting(std::map<int, int> mAttr)
{
    for (int iType : ST_CACHES)
        mAttr.erase(iType);
    return mAttr;
}

std::string Text(const Shape& z)
{
    return "V" + std::to_string(z.nVertex) + " E" + std::to_string(z.nEdge) + " F" + std::to_string(z.nFace) +
           " free " + std::to_string(z.nFree) + " " + AttrText(z.mAttr);
}

class RemovalUndoHistoryTest : public rmtest::RemoveFacesFixture {
protected:
    void TearDown() override
    {
        ax_SetModelUndoEnabled(m_pzModel, 0, 0);
        erClear();
        RemoveFacesFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    int Bodies() const { return static_cast<int>(axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size()); }
    Shape Now() const
    {
        Shape z;
        z.nVertex = static_cast<int>(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX).size());
        z.nEdge = static_cast<int>(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
        z.nFace = static_cast<int>(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_CollectFreeEdgeInBody(Body(), &n, &ap));
        ax_free(reinterpret_cast<void**>(&ap));
        z.nFree = n;
        z.mAttr = rmtest::AttributeTypes(m_pzBody);
        return z;
    }
    int Redoable(const Scope& s) const
    {
        int b = -1;
        EXPECT_EQ(0, s.pfRedoable(m_pzModel, &b));
        return b;
    }
    int Undoable(const Scope& s) const
    {
        int b = -1;
        EXPECT_EQ(0, s.pfUndoable(m_pzModel, &b));
        return b;
    }
    double Volume()
    {
        const double adMeshTol[2] = {0.0005, 2.0};
        return FreshVolume(adMeshTol);
    }
};

// The removals: each builds its body with its feature recognised, and
// removes the feature.
struct Removal {
    const char* acName;
    void (*pfBuild)(_AX_BODY* pzBody);
    int (*pfRemove)(AX_ELEMENT* pzBody);
    // The attribute types of the feature, none of which may stay.
    std::vector<int> viFeature;
    int nFaceAfter;
    double dVolumeAfter;
    // Removal, undo, redo and undo again, so many times.
    int nCycle;
};

// A square plate [-1, 1]^2 x [0, 1] drilled through by a hole of radius
// 0.3 about the z axis.
void BuildHolePlate(_AX_BODY* pzBody)
{
    rmdrill::DrilledPlateBuilder(pzBody).Build(0.3);
    ASSERT_EQ(0, sp_CheckHoleInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), 0.01, 10.0, 1, 0));
}

int RemoveHole(AX_ELEMENT* pzBody)
{
    return sp_RemoveHoleInBody(pzBody);
}

// The plate 6 x 4 x 0.5 with a cylinder boss of radius 1 about (3, 2) up
// to z = 2, recognised and grouped.
brplate::Dimensions BossPlateDimensions()
{
    brplate::Dimensions d;
    d.dWidth = 6.0;
    d.dDepth = 4.0;
    d.dThickness = 0.5;
    d.adBossCentre[0] = 3.0;
    d.adBossCentre[1] = 2.0;
    d.dBossRadius = 1.0;
    d.dBossTop = 2.0;
    return d;
}

brplate::Features BossOnly()
{
    brplate::Features f;
    f.bSteppedBoss = false;
    f.nRib = 0;
    return f;
}

void BuildBossPlate(_AX_BODY* pzBody)
{
    ASSERT_TRUE(brplate::BossRibPlateBuilder(pzBody, BossPlateDimensions()).Build(BossOnly()).bOk);
    AX_ELEMENT* pzBody2 = reinterpret_cast<AX_ELEMENT*>(pzBody);
    ASSERT_EQ(0, sp_CheckAllBossInBody(pzBody2, 0.2, 1.0, 0.1, 10.0));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetAllBossAttrInBody(pzBody2, &n, &apz));
    ASSERT_EQ(1, n);
    AX_ELEMENT* pzGroup = nullptr;
    EXPECT_EQ(0, sp_CreateBossRibGroupAttr(n, apz, 0, nullptr, &pzGroup));
    ax_free(reinterpret_cast<void**>(&apz));
}

int RemoveBoss(AX_ELEMENT* pzBody)
{
    return sp_RemoveAllBossRibGroupInBody(pzBody, false, nullptr);
}

// The box [0, 2] x [0, 1] x [0, 1] whose edge along x at y = z = 1 is
// rounded with radius 0.4, the fillet recognised.
void BuildFilletedBox(_AX_BODY* pzBody)
{
    rmfillet::FilletedBoxBuilder(pzBody).Build(0.4);
    ASSERT_EQ(0, sp_CheckAllFilletInBody3(reinterpret_cast<AX_ELEMENT*>(pzBody), 0.01, 1.0, 10.0, 0, 1));
}

int RemoveFillet(AX_ELEMENT* pzBody)
{
    return sp_RemoveFilletFaceInBody3(pzBody, 0.01, 1.0, 10.0, 0, 1, 0);
}

// The unit cube whose top is split by a strip along its right side; the
// strip is removed and the top closes over it. Found by its id again: an
// undo builds the body's faces anew.
int32_t s_iStripId = -1;

void BuildStripBox(_AX_BODY* pzBody)
{
    axtest::BrepBodyBuilder b(pzBody);
    const degentest::TiledTopBox z = degentest::AddTiledTopBox(b, rmtest::NotchWithStrip());
    ASSERT_EQ(2u, z.vTile.size());
    ASSERT_EQ(0, ax_getidx(z.vTile[1], &s_iStripId));
}

int RemoveStrip(AX_ELEMENT* pzBody)
{
    AX_ELEMENT* pzStrip = nullptr;
    if (ax_FindElementById(pzBody, AX_LIST_BODY_FACE, s_iStripId, &pzStrip) != 0 || pzStrip == nullptr)
        return 98;
    const double adTol[3] = {0.0, 0.0, 0.0};
    int bFailed = -1;
    const int iRc = ax_RemoveFacesWithFixSafely(adTol, 1, &pzStrip, 0, 1, &bFailed);
    return iRc != 0 ? iRc : bFailed != 0 ? 99 : 0;
}

const Removal ST_REMOVALS[] = {
    {"hole", &BuildHolePlate, &RemoveHole, {504}, 6, 4.0, 3},
    {"boss", &BuildBossPlate, &RemoveBoss, {AX_SP_BOSS, AX_SP_BOSS_STEP, AX_SP_BOSS_RIB_GROUP}, 6, 12.0, 3},
    {"fillet", &BuildFilletedBox, &RemoveFillet, {501, 503, 505, 146}, 6, 2.0, 3},
    {"face", &BuildStripBox, &RemoveStrip, {}, 6, 1.0, 3},
};

struct UndoRun {
    const Scope* pzScope;
    int nLevel;  // 0: undo off
};

std::string Name(const UndoRun& w)
{
    return std::string(w.pzScope->acName) + ", " +
           (w.nLevel == 0 ? std::string("undo off") : "levels " + std::to_string(w.nLevel));
}

std::vector<UndoRun> Runs(bool bWithOff)
{
    std::vector<UndoRun> v;
    for (const Scope* ps : {&ST_MODEL, &ST_BODY})
        for (int nLevel : {0, 1, 2, 10})
            if (nLevel != 0 || (bWithOff && ps == &ST_MODEL))
                v.push_back({ps, nLevel});
    return v;
}

class RemovalUndoHistoryByRemoval : public RemovalUndoHistoryTest,
                                    public ::testing::WithParamInterface<const Removal*> {};

// The removal answers 0 and leaves the body without its feature and
// without any working attribute: what is left is what was there less the
// feature's. Undo gives back the body and its attributes, no other body
// comes back, redo gives the removed body; cycle after cycle alike.
TEST_P(RemovalUndoHistoryByRemoval, UndoGivesBackTheBodyAndNothingBesides)
{
    const Removal& r = *GetParam();
    for (const UndoRun& w : Runs(true)) {
        SCOPED_TRACE(Name(w));
        const Scope& s = *w.pzScope;
        m_pzBody = NewBody();
        r.pfBuild(m_pzBody);
        if (HasFatalFailure())
            return;
        const int nBody = Bodies();
        const double dVolumeBefore = Volume();
        const Shape zBefore = Now();
        Shape zExpected = zBefore;
        for (int iType : r.viFeature)
            zExpected.mAttr.erase(iType);
        if (w.nLevel != 0) {
            ASSERT_EQ(0, s.pfEnable(m_pzModel, 1, w.nLevel));
        }
        const int nCycle = w.nLevel == 0 ? 1 : r.nCycle;
        for (int iCycle = 0; iCycle < nCycle; ++iCycle) {
            SCOPED_TRACE("cycle " + std::to_string(iCycle));
            if (w.nLevel != 0) {
                EXPECT_EQ(0, s.pfPoint(m_pzModel, 1));
            }
            ASSERT_EQ(0, r.pfRemove(Body()));
            erClear();
            const Shape zAfter = Now();
            EXPECT_EQ(AttrText(Lasting(zExpected.mAttr)), AttrText(Lasting(zAfter.mAttr)));
            for (int iType : ST_CACHES)
                EXPECT_LE(zAfter.mAttr.count(iType) ? zAfter.mAttr.at(iType) : 0,
                          zBefore.mAttr.count(iType) ? zBefore.mAttr.at(iType) : 0);
            EXPECT_EQ(r.nFaceAfter, zAfter.nFace);
            EXPECT_EQ(0, zAfter.nFree);
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_EQ(nBody, Bodies());
            if (w.nLevel == 0)
                break;
            EXPECT_EQ(0, s.pfPoint(m_pzModel, 0));
            ASSERT_EQ(0, s.pfUndo(m_pzModel, 0));
            EXPECT_EQ(nBody, Bodies());
            EXPECT_EQ(Text(zBefore), Text(Now()));
            EXPECT_EQ(1, Redoable(s));
            ASSERT_EQ(0, s.pfRedo(m_pzModel, 0));
            EXPECT_EQ(Text(zAfter), Text(Now()));
            EXPECT_EQ(nBody, Bodies());
            ASSERT_EQ(0, s.pfUndo(m_pzModel, 0));
            EXPECT_EQ(Text(zBefore), Text(Now()));
            EXPECT_EQ(nBody, Bodies());
        }
        // Measured last: a measurement may leave marks of its own.
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        if (w.nLevel == 0) {
            EXPECT_NEAR(r.dVolumeAfter, Volume(), 2e-3 * r.dVolumeAfter);
        } else {
            EXPECT_NEAR(dVolumeBefore, Volume(), 1e-9 * dVolumeBefore);
        }
        ASSERT_EQ(0, s.pfEnable(m_pzModel, 0, 0));
    }
}

// A removal stopped at its n-th poll answers 99 and leaves the body, the
// model's bodies and the undo history as they were: no redo offered where
// none was (after a point), and where one was (after an undo) it is still
// offered and gives the removed body.
TEST_P(RemovalUndoHistoryByRemoval, AFailedRemovalLeavesTheUndoHistoryAsItWas)
{
    const Removal& r = *GetParam();
    for (const UndoRun& w : Runs(false)) {
        SCOPED_TRACE(Name(w));
        const Scope& s = *w.pzScope;
        for (const bool bRedoBefore : {false, true})
            for (const int nAt : {1, 20}) {
                SCOPED_TRACE(std::string(bRedoBefore ? "redo offered" : "no redo") + ", stop at poll " +
                             std::to_string(nAt));
                m_pzBody = NewBody();
                r.pfBuild(m_pzBody);
                if (HasFatalFailure())
                    return;
                const int nBody = Bodies();
                const Shape zBefore = Now();
                ASSERT_EQ(0, s.pfEnable(m_pzModel, 1, w.nLevel));
                Shape zRemoved;
                if (bRedoBefore) {
                    EXPECT_EQ(0, s.pfPoint(m_pzModel, 1));
                    ASSERT_EQ(0, r.pfRemove(Body()));
                    erClear();
                    zRemoved = Now();
                    EXPECT_EQ(0, s.pfPoint(m_pzModel, 0));
                    ASSERT_EQ(0, s.pfUndo(m_pzModel, 0));
                    ASSERT_EQ(Text(zBefore), Text(Now()));
                } else {
                    EXPECT_EQ(0, s.pfPoint(m_pzModel, 1));
                }
                const int bRedoable = Redoable(s);
                const int bUndoable = Undoable(s);
                EXPECT_EQ(bRedoBefore ? 1 : 0, bRedoable);
                bool bStopped = false;
                int iRc = 0;
                {
                    const sptest::ScopedStop zStop(sptest::StopAt::POLL, nAt);
                    iRc = r.pfRemove(Body());
                    bStopped = sptest::ScopedStop::Stopped();
                }
                erClear();
                if (!bStopped) {
                    ASSERT_EQ(0, iRc);
                    ASSERT_EQ(0, s.pfEnable(m_pzModel, 0, 0));
                    continue;
                }
                EXPECT_EQ(99, iRc);
                EXPECT_EQ(nBody, Bodies());
                EXPECT_EQ(Text(zBefore), Text(Now()));
                EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
                EXPECT_EQ(bRedoable, Redoable(s));
                EXPECT_EQ(bUndoable, Undoable(s));
                if (bRedoBefore) {
                    EXPECT_EQ(0, s.pfRedo(m_pzModel, 0));
                    EXPECT_EQ(Text(zRemoved), Text(Now()));
                    EXPECT_EQ(0, s.pfUndo(m_pzModel, 0));
                    EXPECT_EQ(Text(zBefore), Text(Now()));
                } else {
                    EXPECT_EQ(1, s.pfRedo(m_pzModel, 0));
                }
                EXPECT_EQ(nBody, Bodies());
                erClear();
                ASSERT_EQ(0, s.pfEnable(m_pzModel, 0, 0));
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Removals, RemovalUndoHistoryByRemoval,
                         ::testing::Values(&ST_REMOVALS[0], &ST_REMOVALS[1], &ST_REMOVALS[2], &ST_REMOVALS[3]),
                         [](const ::testing::TestParamInfo<const Removal*>& info) {
                             return std::string(info.param->acName);
                         });

} // namespace
