/*
 * Runs one stitch of free edges under temporary settings. The entry function settles a tolerance
 * first, then saves the model's auto-stitch options and two duplicate-removal switches in a scoped
 * holder, overwrites them, and calls the model or body stitch. The settings are shared state
 * outside this code, so the stitch is steered through them rather than by arguments. The holder's
 * destructor writes the saved values back after the result is known.
 */
#include "vuq_cleaner/healing_driver/check_repair/st_StitchFreeEdges.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_InitializeAutoSwitchEnv.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/topology_repair/ax_StitchAllWithTol.h"
#include "vuq_cleaner/topology_repair/ax_StitchAllWithTolInBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

namespace {

enum : int {
    // A value of the stitch switch itself, unlike the enumerators below, which are option indices.
    AX_STITCH_ALL_OPTIONS_OFF = 4,
    // Pre-process options by number.
    AX_PRE_REMOVE_DUPLICATE_SURFACE = 1,
    AX_PRE_REMOVE_DUPLICATE_FACE = 3,
    AX_PRE_CONVERT_ISOLATED_SURFACE = 4,
    // Post-process options by number.
    AX_POST_ADVANCED_TRIM = 6,
    AX_POST_OFF = 8,
};

// The options and switches a stitch run changes, written back when the
// holder ends.
class StAutoStitchSettings {
public:
    // The constructor only reads, so if it is left by an exception, when the destructor does not
    // run, no setting needs putting back.
    explicit StAutoStitchSettings(_AX_MODEL* pzModel) : m_pzModel(pzModel)
    {
        for (int i = 0; i < AX_AUTO_STITCH_PRE_PROCESS_NUM; ++i)
            KXU_ASSERT(ax_GetModelPreProcessForAutoStitch(m_pzModel, i, &m_aiPre[i]) == 0);
        for (int i = 0; i < AX_AUTO_STITCH_POST_PROCESS_NUM; ++i)
            KXU_ASSERT(ax_GetModelPostProcessForAutoStitch(m_pzModel, i, &m_aiPost[i]) == 0);
        ax_GetSwitch(AX_SW_REMOVE_DUPLICATE_SURFACE, &m_iSwitch172);
        ax_GetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, &m_iSwitch251);
    }
    ~StAutoStitchSettings()
    {
        for (int i = 0; i < AX_AUTO_STITCH_PRE_PROCESS_NUM; ++i)
            ax_SetModelPreProcessForAutoStitch(m_pzModel, i, m_aiPre[i]);
        for (int i = 0; i < AX_AUTO_STITCH_POST_PROCESS_NUM; ++i)
            ax_SetModelPostProcessForAutoStitch(m_pzModel, i, m_aiPost[i]);
        ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_SURFACE, m_iSwitch172);
        ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, m_iSwitch251);
    }
    // A copy would write the same saved values back a second time, possibly over settings made in
    // between.
    StAutoStitchSettings(const StAutoStitchSettings&) = delete;
    StAutoStitchSettings& operator=(const StAutoStitchSettings&) = delete;

private:
    // Not owned; the model must outlive this object because the destructor writes to it.
    _AX_MODEL* m_pzModel;
    int32_t m_aiPre[AX_AUTO_STITCH_PRE_PROCESS_NUM] = {};
    int32_t m_aiPost[AX_AUTO_STITCH_POST_PROCESS_NUM] = {};
    int m_iSwitch172 = 0;
    int m_iSwitch251 = 0;
};

// A duplicate-removal flag: bit 0 switches the removal on, bits 1 and 2
// choose its switch value 7, 5, 3 or 1.
void st_SetDuplicateRemoval(_AX_MODEL* pzModel, int32_t iFlag, AxSwitchId eSwitch, int iPreProcess)
{
    // Flag 5 (binary 101) is on with (5 >> 1) & 3 = 2, giving switch value 7 - 4 = 3; flag 3 gives
    // 5, flag 1 gives 7 and flag 7 gives 1. With bit 0 clear, as in flag 6, the switch keeps its
    // current value and just the option goes to 0.
    const bool bOn = (iFlag & 1) != 0;
    if (bOn)
        ax_SetSwitch(eSwitch, 7 - 2 * ((iFlag >> 1) & 3));
    ax_SetModelPreProcessForAutoStitch(pzModel, iPreProcess, bOn ? 1 : 0);
}

int32_t st_ModelFlag(int (*pfGet)(const _AX_MODEL*, int32_t*), const _AX_MODEL* pzModel)
{
    int32_t i = 0;
    KXU_ASSERT(pfGet(pzModel, &i) == 0);
    return i;
}

void st_SetOptionsFromModel(_AX_MODEL* pzModel)
{
    ax_SetModelPreProcessForAutoStitch(pzModel, 0, 1);
    ax_SetModelPreProcessForAutoStitch(pzModel, 2, 1);
    st_SetDuplicateRemoval(pzModel, st_ModelFlag(ax_GetFlagAutoStitchPreProcessRemoveDuplicateSurface, pzModel),
                           AX_SW_REMOVE_DUPLICATE_SURFACE, AX_PRE_REMOVE_DUPLICATE_SURFACE);
    st_SetDuplicateRemoval(pzModel, st_ModelFlag(ax_GetFlagAutoStitchPreProcessRemoveDuplicateFace, pzModel),
                           AX_SW_REMOVE_DUPLICATE_FACE, AX_PRE_REMOVE_DUPLICATE_FACE);
    ax_SetModelPreProcessForAutoStitch(
        pzModel, AX_PRE_CONVERT_ISOLATED_SURFACE,
        st_ModelFlag(ax_GetFlagAutoStitchPreProcessConvertIsolatedSurfaceToFace, pzModel) != 0 ? 1 : 0);
    // Options 6 and 8 are missing here because they are set separately below. An index named
    // nowhere in this function, such as post-process option 9, keeps the value it had before the
    // run.
    for (int i : {0, 1, 2, 3, 4, 5, 7})
        ax_SetModelPostProcessForAutoStitch(pzModel, i, 1);
    ax_SetModelPostProcessForAutoStitch(pzModel, AX_POST_OFF, 0);
    ax_SetModelPostProcessForAutoStitch(
        pzModel, AX_POST_ADVANCED_TRIM, st_ModelFlag(ax_GetFlagAutoStitchPostProcessAdvancedTrim, pzModel) != 0 ? 1 : 0);
}

// Covers the full index range, so it also clears the options that st_SetOptionsFromModel leaves
// alone.
void st_SetAllOptionsOff(_AX_MODEL* pzModel)
{
    for (int i = 0; i < AX_AUTO_STITCH_PRE_PROCESS_NUM; ++i)
        ax_SetModelPreProcessForAutoStitch(pzModel, i, 0);
    for (int i = 0; i < AX_AUTO_STITCH_POST_PROCESS_NUM; ++i)
        ax_SetModelPostProcessForAutoStitch(pzModel, i, 0);
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_SURFACE, 0);
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, 0);
}

} // namespace

int st_StitchFreeEdges(HealStepTarget zTarget)
{
    static const char* const acName = "st_StitchFreeEdges";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        double adTol[3] = {0.0, 0.0, 0.0};
        // The values read are not used further on; the call serves as the check that ends the run
        // early when there is no current model, before the model pointer is used.
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 1, iRc, "ax_GetTol");
        _AX_MODEL* pzModel = ax_GetModel();

        double dTol = ax_GetAutoStitchTolerance(pzModel);
        // Zero is not negative, so it counts as a set tolerance and is passed on as it is.
        if (dTol < 0.0) {
            // A stitch at a tolerance that could not be read would join or
            // miss edges unasked: a failed read ends the run here.
            double dTol0 = 0.0, dTolOrg = 0.0;
            if (const int iRc = ax_GetTolByIndex(0, &dTol0))
                return st_StepFail(acName, iRc, iRc, "ax_GetTolByIndex");
            if (const int iRc = ax_GetModelTolCoincOrg(pzModel, &dTolOrg))
                return st_StepFail(acName, iRc, iRc, "ax_GetModelTolCoincOrg");
            dTol = std::max(dTol0, dTolOrg);
        }

        // Must stand before the first option is changed, and holds until the lambda is left, so a
        // failed stitch or an exception restores the settings too. The returns above need no
        // restore, since nothing has been changed by then.
        const StAutoStitchSettings zSaved(pzModel);
        if (ax_GetSwitch(AX_SW_STITCH_FREE_EDGE, nullptr) == AX_STITCH_ALL_OPTIONS_OFF)
            st_SetAllOptionsOff(pzModel);
        else
            st_SetOptionsFromModel(pzModel);

        // A model target's pzElement is not looked at; for other kinds it goes to the body stitch,
        // where a null one comes back as failure 12.
        if (zTarget.iKind == AX_HEAL_TARGET_MODEL) {
            if (const int iRc = ax_StitchAllWithTol(dTol))
                return st_StepFail(acName, 11, iRc, "ax_StitchAllWithTol");
        } else if (const int iRc = ax_StitchAllWithTolInBody(zTarget.pzElement, dTol, 0)) {
            return st_StepFail(acName, 12, iRc, "ax_StitchAllWithTolInBody");
        }
        return 0;
    });
}
