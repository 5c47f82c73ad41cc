/*
 * Runs the switched-on checks over one body in an environment set up for them and returns their
 * code. ck_CheckBody first builds the objects that save the current values, then sets the checking
 * tolerances, adapts them, the target or the extended-surface flag to the source system, hands the
 * result to the NURBS library and starts the checks. Values must be saved before the first change,
 * and the library must be set after the last one. The destructors put the values back on a plain
 * return and on an exception alike.
 */
#include "vuq_cleaner/healing_driver/check_repair/ck_CheckBody.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_CheckAllInBody.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_cleaner/preprocessing/ax_UpdateTolByOrgModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetCheckTolerances.h"
#include "vuq_env/environment/ax_SetDefaultSwitch.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_tolerance.h"

#include <initializer_list>

namespace {

static const char* const NAME = "ck_CheckBody";

enum : int32_t {
    CAD_CATIA_V5 = 117,
    CAD_ACIS = 102,
    CAD_CREO_PARAMETRIC = 104,
    CAD_3DEXPERIENCE_CAA = 179,
    CAD_3DEXPERIENCE = 195
};
// The extended-surface flag value that leaves the choice to this function.
enum : int { CK_EXTENDED_SURF_BY_MODEL = 2 };

enum class CadAdjustment { NONE, CHECK_FOR_CATIA_V5, UPDATE_TOLERANCES };

bool st_In(int32_t iId, std::initializer_list<int32_t> ai)
{
    for (const int32_t i : ai)
        if (i == iId)
            return true;
    return false;
}

// The two lists share no id, so the order of the tests does not matter. For example 179 gives
// CHECK_FOR_CATIA_V5, 102 gives UPDATE_TOLERANCES, and 104 gives NONE, since its special case
// concerns only the extended-surface flag.
CadAdjustment st_AdjustmentOf(int32_t iSource)
{
    if (st_In(iSource, {CAD_CATIA_V5, CAD_3DEXPERIENCE_CAA, CAD_3DEXPERIENCE}))
        return CadAdjustment::CHECK_FOR_CATIA_V5;
    // ACIS, Creo Elements/Direct, ABAQUS, Mechanical Desktop, Inventor,
    // Inventor (Study), ASM.
    if (st_In(iSource, {CAD_ACIS, 110, 112, 119, 141, 144, 142, 173, 192}))
        return CadAdjustment::UPDATE_TOLERANCES;
    return CadAdjustment::NONE;
}

// Puts the check environment's extended-surface flag back as it was.
class ExtendedSurfFlagScope {
public:
    ExtendedSurfFlagScope() : m_iSaved(ch_GetFlagCheckWithExtendedSurf()) {}
    ExtendedSurfFlagScope(const ExtendedSurfFlagScope&) = delete;
    ExtendedSurfFlagScope& operator=(const ExtendedSurfFlagScope&) = delete;
    ~ExtendedSurfFlagScope()
    {
        // A negative value is not written back: cast to unsigned, -1 would become a huge flag
        // value.
        if (m_iSaved >= 0)
            ch_SetFlagCheckWithExtendedSurf(static_cast<unsigned int>(m_iSaved));
    }
    int Saved() const { return m_iSaved; }

private:
    int m_iSaved;
};

// Puts the model's target system back once it was changed, also when an
// exception leaves the check.
class TargetSystemScope {
public:
    TargetSystemScope() = default;
    TargetSystemScope(const TargetSystemScope&) = delete;
    TargetSystemScope& operator=(const TargetSystemScope&) = delete;
    ~TargetSystemScope() { Restore(); }
    void Change(_AX_MODEL* pzModel, int32_t iTarget)
    {
        // If the present target cannot be read it could not be put back either, so it is left
        // alone.
        if (ax_GetModelDstCadId(pzModel, &m_iSaved) != 0)
            return;
        // Noted before the target is set, so that a call that fails or throws half way is undone
        // too.
        m_bChanged = true;
        ax_SetTargetSystem(iTarget);
    }
    void Restore()
    {
        if (!m_bChanged)
            return;
        // Cleared first, so that the destructor does nothing after an explicit Restore.
        m_bChanged = false;
        if (ax_SetTargetSystem(m_iSaved) != 0)
            ax_ErrorClear(NAME, 0, "ax_SetTargetSystem", __FILE__, __LINE__);
    }

private:
    bool m_bChanged = false;
    int32_t m_iSaved = 0;
};

} // namespace

int ck_CheckBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    return KXU_GUARD_RC(NAME, 99, [&] {
        // Destroyed in reverse: target, tolerances, flag, special block last.
        vuq::KevAutoRestoreSpecialToleranceAndFlag zSpecial(false);
        // Has to come before the first setter below; stored later, the checking values would be
        // taken for the caller's.
        zSpecial.Store();
        ExtendedSurfFlagScope zExtended;
        vuq::KevAutoRestoreTolerance zTolerance(true);

        // Only a successful query that answers 0 skips the body; when the query fails, the checks
        // run.
        int iMust = 1;
        if (ck_BodyMustBeChecked(pzBody, &iMust) == 0 && iMust == 0)
            return 0;

        _AX_MODEL* pzModel = ax_GetModel();
        ax_SetModelFlagToKeepCurrentUv(pzModel, 1);
        ax_SetFlagCallingProcess(pzModel, 1);
        ax_SetCheckTolerances(pzModel);
        // The 0 is in neither list, so a source that cannot be read leads to no adjustment.
        int32_t iSource = 0;
        ax_GetModelOrgCadId(pzModel, &iSource);
        const CadAdjustment eAdjustment = st_AdjustmentOf(iSource);

        if (zExtended.Saved() == CK_EXTENDED_SURF_BY_MODEL) {
            // With a saved flag of 2, source 104 and execution count 0 set the flag to 1, while
            // source 100 or a count of 1 set it to 0. The start value -1 keeps an unread count
            // from passing for the first execution. A saved 0 or 1 is the caller's choice and
            // stays.
            int32_t nExecution = -1;
            ax_GetModelNumExecution(pzModel, &nExecution);
            ch_SetFlagCheckWithExtendedSurf(iSource == CAD_CREO_PARAMETRIC && nExecution == 0 ? 1 : 0);
        }

        TargetSystemScope zTarget;
        if (eAdjustment == CadAdjustment::CHECK_FOR_CATIA_V5) {
            zTarget.Change(pzModel, CAD_CATIA_V5);
            // The defaults depend on the target, so the target must be changed first.
            ax_SetDefaultSwitch();
        } else if (eAdjustment == CadAdjustment::UPDATE_TOLERANCES) {
            ax_UpdateTolByOrgModel(0, 0);
        }

        // Read after the adjustments, so that the NURBS library works with the final values; if
        // the read fails it keeps the ones it has.
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) == 0)
            nfSetTol(adTol, adTol[2]);
        if (ch_GetFlagUseOldUv3d() != 0)
            ax_SetFlagToUseOldRoutineToCalculateUv3d(pzModel, 1);

        const int iRc = ck_CheckAllInBody(pzBody);
        if (iRc != 0)
            ax_ErrorClear(NAME, iRc, "ck_CheckAllInBody", __FILE__, __LINE__);
        // On this path the target is put back here; the destructor matters when an exception skips
        // this line.
        zTarget.Restore();
        return iRc;
    });
}
