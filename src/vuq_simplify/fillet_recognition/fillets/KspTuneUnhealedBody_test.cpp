// The recheck guard of fillet corners and the tuning of a body with
// recognised fillets, on the box with one rounded edge.
#include "vuq_simplify/fillet_recognition/fillets/KspTuneUnhealedBody.h"

#include "vuq_simplify/fillet_recognition/fillets/FilletRecognitionTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/KspAutoRestoreRecheckFilletCorner.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletInBody.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_simplify/fillet_removal/sp_CleanFilletCornerInBody.h"
#include "vuq_list/ax_CurrentBody.h"

#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double F = 0.25;
const double TOL = 0.01, MAX_RADIUS = 1.0, ANGLE_TOL = 1.0;

class FilletTuningTest : public fillettest::FilletBodyFixture {
protected:
    AX_ELEMENT* BodyElement() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // The fillet face recorded as a fillet face and, when asked, as a
    // fillet corner too.
    AX_ELEMENT* RecordFillet(AX_ELEMENT* pzFace, bool bCorner)
    {
        const std::vector<AX_ELEMENT*> vUvc = LoopUvcs(pzFace);
        EXPECT_EQ(4u, vUvc.size());
        AX_ELEMENT* apzSide1[2] = {vUvc[3], vUvc[3]};
        AX_ELEMENT* apzSide2[2] = {vUvc[1], vUvc[1]};
        AX_ELEMENT* const apzEnd[2] = {EdgeOf(vUvc[0]), EdgeOf(vUvc[2])};
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_CreateFilletFaceAttr(pzFace, 0, F, F, 0.5 * M_PI, 0.0, 0.0, 1, apzSide1, 1, apzSide2, apzEnd,
                                             1, &pzAttr));
        if (bCorner) {
            AX_ELEMENT* pzCorner = nullptr;
            EXPECT_EQ(0, sp_CreateFilletCornerAttr(pzFace, &pzCorner));
        }
        return pzAttr;
    }
    static bool IsCorner(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzCorner = nullptr;
        EXPECT_EQ(0, sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner));
        return pzCorner != nullptr;
    }
};

// Without faces that are fillet faces and corners at once the guard has
// nothing to do, in RecalcCorner and at its end.
TEST_F(FilletTuningTest, RecheckGuardWithoutCornersChangesNothing)
{
    AX_ELEMENT* pzFillet = FilletedBox(F);
    ASSERT_NE(nullptr, pzFillet);
    RecordFillet(pzFillet, false);
    const std::map<int, int> mBefore = rmtest::AttributeTypes(m_pzBody);
    {
        vuq::KspAutoRestoreRecheckFilletCorner zGuard(BodyElement(), TOL, MAX_RADIUS, ANGLE_TOL);
        EXPECT_NO_THROW(zGuard.RecalcCorner());
        EXPECT_TRUE(zGuard.GetRememberedFaceIds().empty());
    }
    EXPECT_EQ(mBefore, rmtest::AttributeTypes(m_pzBody));
    EXPECT_FALSE(IsCorner(pzFillet));
}

// A corner stripped by RecalcCorner is a corner again when the scope ends,
// also when a later step of RecalcCorner failed (the chain rebuild throws
// while it is a least form); a face deleted meanwhile is skipped.
TEST_F(FilletTuningTest, RecheckGuardPutsStrippedCornersBack)
{
    // Whether the chain rebuild is built yet, asked on an empty body.
    const bool bChainsBuilt =
        sp_CheckFilletInBody(reinterpret_cast<AX_ELEMENT*>(NewBody()), ANGLE_TOL) != AX_RC_NOT_AVAILABLE;
    erClear();
    enum Scope { KEPT, DELETED, CORNER_AGAIN };
    for (const Scope eScope : {KEPT, DELETED, CORNER_AGAIN}) {
        SCOPED_TRACE(eScope == KEPT ? "face kept" : eScope == DELETED ? "face deleted in the scope" : "corner again");
        const bool bDeleteFace = eScope == DELETED;
        AX_ELEMENT* pzFillet = FilletedBox(F);
        ASSERT_NE(nullptr, pzFillet);
        RecordFillet(pzFillet, true);
        ASSERT_TRUE(IsCorner(pzFillet));
        QrvErrorLogScope zLog;
        {
            vuq::KspAutoRestoreRecheckFilletCorner zGuard(BodyElement(), TOL, MAX_RADIUS, ANGLE_TOL);
            bool bThrown = false;
            try {
                zGuard.RecalcCorner();
            } catch (const KxuException&) {
                bThrown = true;
            }
            EXPECT_EQ(1u, zGuard.GetRememberedFaceIds().size());
            EXPECT_FALSE(IsCorner(pzFillet));
            // A refused chain rebuild is reported, not taken for success.
            EXPECT_EQ(!bChainsBuilt, bThrown);
            if (bDeleteFace) {
                ASSERT_EQ(0, ax_delfac(0, pzFillet));
                pzFillet = nullptr;
            }
            // As a re-check that finds the corner again would.
            AX_ELEMENT* pzAgain = nullptr;
            if (eScope == CORNER_AGAIN) {
                ASSERT_EQ(0, sp_CreateFilletCornerAttr(pzFillet, &pzAgain));
            }
        }
        erClear();
        if (!bDeleteFace) {
            // One corner: a face that is a corner again is left alone.
            EXPECT_TRUE(IsCorner(pzFillet));
            EXPECT_EQ(1, rmtest::AttributeTypes(m_pzBody)[SP_ATTR_TYPE_FILLET_CORNER]);
            AX_ELEMENT* pzFilletFace = nullptr;
            EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr2(pzFillet, 1, &pzFilletFace));
            EXPECT_NE(nullptr, pzFilletFace);
        } else {
            EXPECT_EQ(0, rmtest::AttributeTypes(m_pzBody)[SP_ATTR_TYPE_FILLET_CORNER]);
        }
    }
}

// The tuning puts back every switch, every original switch, the model
// tolerances, the healing count and the current body, also when its
// preparation cleared all switches; it succeeds once its corner clean-up
// is built, and reports the clean-up's refusal as 99 while it is not.
TEST_F(FilletTuningTest, TuningRestoresTheModelWhetherItRunsOrNot)
{
    AX_ELEMENT* pzFillet = FilletedBox(F);
    ASSERT_NE(nullptr, pzFillet);
    RecordFillet(pzFillet, false);
    _AX_BODY* pzOther = NewBody();
    ASSERT_NE(nullptr, pzOther);
    const int n = ax_GetNumSwitch();
    std::vector<int> viCallerSwitch(n), viCallerOrg(n);
    for (int i = 0; i < n; ++i) {
        ax_GetSwitch(i, &viCallerSwitch[i]);
        ax_GetOrgSwitch(i, &viCallerOrg[i]);
    }
    for (int i = 0; i < n; ++i) {
        ax_SetSwitch(i, (i * 7) % 5);
        ax_SetOrgSwitch(i, (i * 3) % 4 + 1);
    }
    std::vector<int> viSwitch(n), viOrg(n);
    for (int i = 0; i < n; ++i) {
        ax_GetSwitch(i, &viSwitch[i]);
        ax_GetOrgSwitch(i, &viOrg[i]);
    }
    double adTolBefore[16];
    for (int i = 0; i < 16; ++i)
        ASSERT_EQ(0, ax_GetModelTolerance(ax_GetModel(), i, &adTolBefore[i]));
    _AX_BODY* pzCurrentBefore = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrentBefore));
    ASSERT_EQ(pzOther, pzCurrentBefore);

    // Whether the corner clean-up of the recheck is built yet.
    const bool bCleanUpBuilt = sp_CleanFilletCornerInBody(BodyElement()) != AX_RC_NOT_AVAILABLE;
    erClear();
    for (const int32_t nHealed : {0, 3}) {
        SCOPED_TRACE(nHealed == 0 ? "not healed" : "healed before");
        ASSERT_EQ(0, ax_SetModelNumExecution(ax_GetModel(), nHealed));
        int iRc = -1;
        {
            QrvErrorLogScope zLog;
            vuq::KspTuneUnhealedBody4Fillet zTune(BodyElement(), TOL, MAX_RADIUS, ANGLE_TOL, true);
            _AX_BODY* pzCurrent = nullptr;
            ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
            EXPECT_EQ(m_pzBody, pzCurrent);
            iRc = zTune.Execute();
        }
        erClear();
        // A healed model is left alone; otherwise the body is tuned with its
        // features kept.
        EXPECT_EQ(nHealed == 0 && !bCleanUpBuilt ? 99 : 0, iRc);
        for (int i = 0; i < n; ++i) {
            int iValue = -1, iOrg = -1;
            ax_GetSwitch(i, &iValue);
            ax_GetOrgSwitch(i, &iOrg);
            EXPECT_EQ(viSwitch[i], iValue) << "switch " << i;
            EXPECT_EQ(viOrg[i], iOrg) << "original switch " << i;
        }
        for (int i = 0; i < 16; ++i) {
            double d = 0.0;
            ASSERT_EQ(0, ax_GetModelTolerance(ax_GetModel(), i, &d));
            EXPECT_EQ(adTolBefore[i], d) << "tolerance " << i;
        }
        int32_t nAfter = -1;
        ASSERT_EQ(0, ax_GetModelNumExecution(ax_GetModel(), &nAfter));
        EXPECT_EQ(nHealed, nAfter);
        _AX_BODY* pzCurrent = nullptr;
        ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
        EXPECT_EQ(pzOther, pzCurrent);
        // The stored faces were a temporary group, gone with the object.
        EXPECT_EQ(0, rmtest::AttributeTypes(m_pzBody)[AX_TEMP_ELEMENT_GROUP]);
    }
    for (int i = 0; i < n; ++i) {
        ax_SetSwitch(i, viCallerSwitch[i]);
        ax_SetOrgSwitch(i, viCallerOrg[i]);
    }
}

// A tuning whose steps are given: a failing store, preparation or recheck
// reaches the caller as 99, the steps after a failed one are not run, and
// the switches and healing count are restored either way.
class st_ScriptedTuning : public vuq::KspTuneBody {
public:
    st_ScriptedTuning(AX_ELEMENT* pzBody, int iFailing, std::vector<int>* pviCalled)
        : KspTuneBody(pzBody, false), m_iFailing(iFailing), m_pviCalled(pviCalled)
    {
    }
    int StoreFeatureFace() override { return Step(1); }
    int DoPreProcess() override
    {
        // As the fillet preparation does.
        ax_ClearAllSwitches();
        return Step(2);
    }
    int RecheckFeatureFace() override { return Step(3); }

private:
    int Step(int i)
    {
        m_pviCalled->push_back(i);
        return i == m_iFailing ? 99 : 0;
    }
    int m_iFailing;
    std::vector<int>* m_pviCalled;
};

TEST_F(FilletTuningTest, ExecutePassesAFailedStepUp)
{
    ASSERT_NE(nullptr, FilletedBox(F));
    const struct {
        const char* acCase;
        int iFailing;
        int iRc;
        std::vector<int> viCalled;
    } aCase[] = {
        {"every step succeeds", 0, 0, {1, 2, 3}},
        {"the store fails", 1, 99, {1}},
        {"the preparation fails", 2, 99, {1, 2}},
        {"the recheck fails", 3, 99, {1, 2, 3}},
    };
    ax_SetSwitch(AX_SW_FIT_VERTEX, 1);
    ax_SetOrgSwitch(AX_SW_FIT_VERTEX, 1);
    for (const auto& c : aCase) {
        ASSERT_EQ(0, ax_SetModelNumExecution(ax_GetModel(), 0));
        std::vector<int> viCalled;
        int iRc = -1;
        {
            QrvErrorLogScope zLog;
            st_ScriptedTuning zTune(BodyElement(), c.iFailing, &viCalled);
            iRc = zTune.Execute();
            EXPECT_EQ(c.iRc != 0, QrvErrorLogScope::HasName("KspTuneUnhealedBody::Execute")) << c.acCase;
        }
        erClear();
        EXPECT_EQ(c.iRc, iRc) << c.acCase;
        EXPECT_EQ(c.viCalled, viCalled) << c.acCase;
        int iValue = 0, iOrg = 0;
        ax_GetSwitch(AX_SW_FIT_VERTEX, &iValue);
        ax_GetOrgSwitch(AX_SW_FIT_VERTEX, &iOrg);
        EXPECT_EQ(1, iValue) << c.acCase;
        EXPECT_EQ(1, iOrg) << c.acCase;
        int32_t nHealed = -1;
        ASSERT_EQ(0, ax_GetModelNumExecution(ax_GetModel(), &nHealed));
        EXPECT_EQ(0, nHealed) << c.acCase;
    }
    ax_SetSwitch(AX_SW_FIT_VERTEX, 0);
    ax_SetOrgSwitch(AX_SW_FIT_VERTEX, 0);
}

} // namespace
