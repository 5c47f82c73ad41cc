/*
 * Runs the healing step tables that deal with form, on the whole model or on one body.
 * ax_CheckFormSwitch prepares the model, puts UV settings in place according to switches and CAD
 * ids, then runs the initial, form, body form and model form tables in that order while those
 * settings last. The other entry points run just the body form or model form table, without that
 * preparation. Cancellation is the one table result that ends the full sequence early.
 */
#include "vuq_cleaner/healing_driver/driver/ax_CheckFormSwitch.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/driver/ax_chkswt2.h"
#include "vuq_cleaner/healing_driver/driver/st_HealRunGuards.h"
#include "vuq_cleaner/healing_driver/step_tables/st_CallTopFunctions.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_PreprocessModelForHealing.h"
#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/uv/uvMkPCr2.h"
#include "nurbs/zb/er_stack.h"

#include <optional>

namespace {

const char* const FORM_SWITCH = "ax_CheckFormSwitch";
const char* const BODY_FORM_SWITCH = "ax_CheckBodyFormSwitch";

// Both systems of this id keep their UV settings.
enum : int32_t { AX_CAD_ID_KEEP_UV_SETTINGS = 104, AX_CAD_ID_UNKNOWN = 100 };

// The getter is a parameter so that one helper reads both the origin and the destination id. A
// failed read is taken off the error stack and becomes 100, which differs from 104, so an
// unreadable id counts as a system that does not keep its UV settings.
int32_t st_CadId(int (*pfGet)(const _AX_MODEL*, int32_t*), _AX_MODEL* pzModel)
{
    int32_t iId = AX_CAD_ID_UNKNOWN;
    if (pfGet(pzModel, &iId) != 0) {
        erClear();
        return AX_CAD_ID_UNKNOWN;
    }
    return iId;
}

// One table without progress; a failure other than cancellation is logged.
int st_FormTable(const char* acName, const HealStepTarget& zTarget, AxHealTable eTable, int nEntry)
{
    return st_CallTopFunctionsLogged(acName, zTarget, nEntry, eTable, 0, 0, nullptr, nullptr);
}

// A form table under the form-only calling-process phase.
int st_FormOnlyTable(_AX_MODEL* pzModel, AxHealTable eTable, int nEntry)
{
    // The phase object lives until the table has returned, so each form table gets a phase of its
    // own and the initial table runs outside it.
    vuq::StCallingProcessPhase zPhase(pzModel, AX_CALLING_PROCESS_FORM_ONLY);
    return st_FormTable(FORM_SWITCH, {AX_HEAL_TARGET_MODEL, pzModel}, eTable, nEntry);
}

} // namespace

int ax_CheckFormSwitch()
{
    return KXU_GUARD_RC(FORM_SWITCH, static_cast<int>(AX_RC_INTERNAL), [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        // Neither preparation step is a condition for the tables: a failure is reported and the
        // run goes on.
        if (const int iRc = ax_PreprocessModelForHealing())
            ax_ErrorClear(FORM_SWITCH, iRc, "ax_PreprocessModelForHealing", __FILE__, __LINE__);
        if (const int iRc = ax_RemoveAttributeOwnerAll(pzModel, 99))
            ax_ErrorClear(FORM_SWITCH, iRc, "ax_RemoveAttributeOwnerAll", __FILE__, __LINE__);
        const int32_t iOrgCad = st_CadId(ax_GetModelOrgCadId, pzModel);
        const int32_t iDstCad = st_CadId(ax_GetModelDstCadId, pzModel);

        // Declared at this level, not inside the ifs, so that the settings hold until the last
        // table is done.
        std::optional<vuq::StUvCalcRoutine> ozUvCalc;
        // The first switch counts only at 1, the second at any value but 0: 2 and 0 leave the
        // routine alone, 0 and 2 replace it.
        if (st_Sw(AX_SW_MAKE_UV_NON_RATIONAL) == 1 || st_Sw(AX_SW_LMT_UVC_ORD) != 0)
            ozUvCalc.emplace(pzModel, uvMkPCr2NoRat);
        std::optional<vuq::StUvParamMethod> ozUvMethod;
        std::optional<vuq::StSuppressUvcFitting> ozSuppress;
        // Skipped only when both ids are 104; 104 with 100 still enters. Method 0 sets no method,
        // but fitting is suppressed either way.
        if (iOrgCad != AX_CAD_ID_KEEP_UV_SETTINGS || iDstCad != AX_CAD_ID_KEEP_UV_SETTINGS) {
            if (const int iMethod = st_Sw(AX_SW_SET_UV_PARAMETERIZATION_METHOD))
                ozUvMethod.emplace(iMethod);
            ozSuppress.emplace(pzModel);
        }

        // The || chain stops at the first cancelled table. Any other code lets the next table run
        // and is not returned.
        if (st_FormTable(FORM_SWITCH, {AX_HEAL_TARGET_MODEL, pzModel}, AX_HEAL_TABLE_INITIAL,
                         AX_HEAL_NUM_INITIAL) == AX_RC_CANCELLED ||
            st_FormOnlyTable(pzModel, AX_HEAL_TABLE_FORM, AX_HEAL_NUM_FORM) == AX_RC_CANCELLED ||
            st_FormOnlyTable(pzModel, AX_HEAL_TABLE_BODYFORM, AX_HEAL_NUM_BODYFORM) == AX_RC_CANCELLED ||
            st_FormOnlyTable(pzModel, AX_HEAL_TABLE_MODELFORM, AX_HEAL_NUM_MODELFORM) == AX_RC_CANCELLED)
            return static_cast<int>(AX_RC_CANCELLED);
        return 0;
    });
}

int ax_CheckBodyFormSwitch(HealStepTarget zTarget, int* pnBody, AX_ELEMENT*** ppzBody)
{
    return KXU_GUARD_RC(BODY_FORM_SWITCH, static_cast<int>(AX_RC_INTERNAL), [&] {
        // With a model target the caller's output pointers are not passed on.
        const bool bBody = zTarget.iKind != AX_HEAL_TARGET_MODEL;
        return st_CallTopFunctionsLogged(BODY_FORM_SWITCH, zTarget, AX_HEAL_NUM_BODYFORM, AX_HEAL_TABLE_BODYFORM, 0, 0,
                                         bBody ? pnBody : nullptr, bBody ? ppzBody : nullptr);
    });
}

int ax_CheckBodyFormSwitch2(AX_ELEMENT** ppzSlot, int* pnBody, AX_ELEMENT*** ppzBody)
{
    static const char* const acName = "ax_CheckBodyFormSwitch2";
    if (ppzSlot == nullptr || *ppzSlot == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The id is read before healing, while the handle is still valid, since the search afterwards
    // depends on it.
    int32_t iId = 0;
    if (const int iRc = ax_getidx(*ppzSlot, &iId))
        return st_StepFail(acName, 11, iRc, "ax_getidx");
    // Cancellation returns before the slot is updated; other failures are reported and end in 0.
    const int iRc = ax_CheckBodyFormSwitch({AX_HEAL_TARGET_BODY, *ppzSlot}, pnBody, ppzBody);
    if (iRc == AX_RC_CANCELLED)
        return iRc;
    if (iRc != 0)
        ax_ErrorClear(acName, iRc, "st_CheckBodyFormSwitch", __FILE__, __LINE__);
    // The body may be gone: its handle is not read again, only its id.
    if (st_FindBodyOfId(iId) == nullptr)
        *ppzSlot = nullptr;
    return 0;
}

int ax_CheckBodyFormSwitchAll()
{
    return ax_CheckBodyFormSwitch({AX_HEAL_TARGET_MODEL, ax_GetModel()}, nullptr, nullptr);
}

int ax_CheckModelFormSwitch()
{
    // Unlike in ax_CheckFormSwitch, this table runs without the form-only phase, and its code goes
    // back to the caller.
    return KXU_GUARD_RC("ax_CheckModelFormSwitch", static_cast<int>(AX_RC_INTERNAL), [&] {
        return st_FormTable("ax_CheckModelFormSwitch", {AX_HEAL_TARGET_MODEL, ax_GetModel()},
                            AX_HEAL_TABLE_MODELFORM, AX_HEAL_NUM_MODELFORM);
    });
}
