/*
 * Decides which repairs a body gets before it is checked, and runs them. A source id becomes a set
 * of settings through a reset and a table of rules, environment variables then override single
 * settings, and the body pass reads the settings back one at a time to choose its repairs and
 * their modes. The settings are shared state outside these functions: the plain entry points work
 * with whatever was set last, while the by-source ones rebuild the settings for each body they
 * visit. A failing repair does not stop the later ones.
 */
#include "vuq_cleaner/preprocessing/ax_ChecknutPreProcess.h"

#include "vuq_cleaner/preprocessing/ax_AdjustSeamOfRevSrfAll.h"
#include "vuq_cleaner/preprocessing/ax_AvoidCurveFarCptAll.h"
#include "vuq_cleaner/preprocessing/ax_AvoidGeomTooSmallWeightAll.h"
#include "vuq_cleaner/preprocessing/ax_AvoidSurfaceFarCptAll.h"
#include "vuq_cleaner/preprocessing/ax_FixIllegalDegenerateCrv.h"
#include "vuq_cleaner/preprocessing/ax_ResetSurClosedFlag.h"
#include "vuq_cleaner/preprocessing/ax_ResetSurPoleFlag.h"
#include "vuq_cleaner/preprocessing/ax_SeparateOuterLoops.h"
#include "vuq_cleaner/preprocessing/ax_cklpdr.h"
#include "vuq_cleaner/preprocessing/ax_creltp.h"
#include "vuq_cleaner/preprocessing/ax_stdsrfInBody.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetDefaultTolerance.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {


// Source systems whose curve degeneracy needs the revolved-seam repair.
const std::initializer_list<int32_t> CURVE_DEGENERACY_SOURCES = {105, 108, 109, 114, 115, 116,
                                                                 135, 138, 149, 160, 164, 184};

// When the model's source id is in aiSource, setting iSetting gets iValue; settings without a
// matching row keep their reset value.
struct SourceRule {
    std::initializer_list<int32_t> aiSource;
    int iSetting;
    int iValue;
};

bool In(int32_t iId, std::initializer_list<int32_t> ai)
{
    return std::find(ai.begin(), ai.end(), iId) != ai.end();
}

// Applied in this order; a later row overrides an earlier one.
const SourceRule SOURCE_RULES[] = {
    {{129, 141}, AX_PRE_CREATE_TOPOLOGY, 1},
    {{128, 152, 156, 199}, AX_PRE_SEPARATE_OUTER_LOOPS, 1},
    {{152, 199}, AX_PRE_CHEK_LOOP_DIR, 1},
    {{121, 123, 137, 166, 167, 185}, AX_PRE_SUR_CLOSED, 3},
    {{121, 123, 137, 166, 167, 185}, AX_PRE_RESET_SUR_DEGENERATED, 3},
    {{110, 112, 128, 133, 172}, AX_PRE_ADJUST_SEAM_REV_SURF, 1},
    {CURVE_DEGENERACY_SOURCES, AX_PRE_ADJUST_SEAM_REV_SURF, 1},
    {{102, 119, 141, 142, 144, 173, 192}, AX_PRE_ADJUST_SEAM_REV_SURF, 2},
    {{104, 152, 199}, AX_PRE_ADJUST_SEAM_REV_SURF, 3},
    {{110, 112}, AX_PRE_BELIEVE_LOOP_ORDER, 1},
};

// Setting AX_PRE_UNUSED has no key here, so the environment cannot change it.
const struct {
    int iSetting;
    const char* acName;
} ENV_KEYS[] = {
    {AX_PRE_REMOVE_UV, "JQ_PRE_REMOVE_UV"},
    {AX_PRE_CREATE_TOPOLOGY, "JQ_PRE_CREATE_TOPOLOGY"},
    {AX_PRE_MODIFY_PLANE_SIZE, "JQ_PRE_MODIFY_PLANE_SIZE"},
    {AX_PRE_FIX_ILLEGAL_DEGEN_CRV, "JQ_PRE_FIX_ILLEGAL_DEGEN_CRV"},
    {AX_PRE_SEPARATE_OUTER_LOOPS, "JQ_PRE_SEPARATE_OUTER_LOOPS"},
    {AX_PRE_CHEK_LOOP_DIR, "JQ_PRE_CHEK_LOOP_DIR"},
    {AX_PRE_ADJUST_SEAM_REV_SURF, "JQ_PRE_ADJUST_SEAM_REV_SURF"},
    {AX_PRE_SUR_CLOSED, "JQ_PRE_SUR_CLOSED"},
    {AX_PRE_RESET_SUR_DEGENERATED, "JQ_PRE_RESET_SUR_DEGENERATED"},
    {AX_PRE_BELIEVE_LOOP_ORDER, "JQ_PRE_BELIEVE_LOOP_ORDER"},
};

int Setting(int iIndex)
{
    // Starting at 0 makes a setting that could not be read count as switched off.
    int i = 0;
    ax_GetPreProcessForChecknut(iIndex, &i);
    return i;
}

int RemoveUvc(AX_ELEMENT* pzUvc)
{
    // The failure is pushed under the name of the loop function, because this callback is only a
    // step of its walk.
    if (ax_RemoveUvc2DGeometry(pzUvc) != 0)
        return ax_Fail("st_RemoveUvcInLoop", 1, "ax_RemoveUvc2DGeometry");
    return 0;
}

// Puts the model's calling-process flag back however the repairs end.
class CallingProcessScope {
public:
    // The old flag is read before the new one is written. The model pointer is kept so that the
    // destructor writes to the same model the flag was read from.
    explicit CallingProcessScope(int32_t iProcess) : m_pzModel(ax_GetModel())
    {
        m_iSaved = ax_GetFlagCallingProcess(m_pzModel);
        ax_SetFlagCallingProcess(m_pzModel, iProcess);
    }
    ~CallingProcessScope() { ax_SetFlagCallingProcess(m_pzModel, m_iSaved); }

private:
    _AX_MODEL* m_pzModel;
    int32_t m_iSaved = 0;
};

}  // namespace

void st_SetPreProcessForChecknutBySource(int32_t iCadId)
{
    // The rules write only the settings they name, so without this reset values from an earlier
    // source or from the environment would survive.
    st_InitPreProcessForChecknut();
    // The search does not stop at the first match: id 152 matches three rows and gets separate
    // outer loops 1, loop direction 1 and seam mode 3.
    for (const SourceRule& r : SOURCE_RULES)
        if (In(iCadId, r.aiSource))
            ax_SetPreProcessForChecknut(r.iSetting, r.iValue);
    // The check option decides this setting, not the table; a flag value other than 1 gives 0.
    ax_SetPreProcessForChecknut(AX_PRE_REMOVE_UV, ch_GetFlagPreRemoveUv() == 1 ? 1 : 0);
}

void st_SetPreProcessForChecknutByEnv()
{
    for (const auto& k : ENV_KEYS) {
        const char* ac = std::getenv(k.acName);
        // An unset variable keeps the value of the source rules, whereas one set to "0" switches
        // the setting off.
        if (ac == nullptr)
            continue;
        int iValue = 0;
        // Reading stops at the first character that is no digit, so "3x" gives 3, but " 3" and
        // "+3" give 0 because from_chars skips no blanks and takes no plus sign. A number too
        // large for int leaves 0 as well.
        std::from_chars(ac, ac + std::strlen(ac), iValue);  // unreadable text counts as 0
        ax_SetPreProcessForChecknut(k.iSetting, iValue);
    }
}

int st_RemoveUvcInLoop(AX_ELEMENT* pzLoop)
{
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, RemoveUvc, 1) != 0 ? 1 : 0;
}

int st_RemoveUvcInBody(AX_ELEMENT* pzBody)
{
    if (ax_DoForAll(pzBody, AX_LIST_BODY_LOOP, st_RemoveUvcInLoop, 0) != 0)
        return ax_Fail("st_RemoveUvcInBody", 1, "ax_DoForAll");
    return 0;
}

int ax_ChecknutPreProcessInBody(AX_ELEMENT* pzBody)
{
    // Must be a named object: it lives until the function returns, so all repairs below run under
    // the pre-process flag.
    const CallingProcessScope zScope(AX_CALLING_PRE_PROCESS);
    int iRc = 0;
    // The repairs down to the tolerance query depend on no setting and run for every body. Results
    // are ORed, so 1 and 2 give 3: non-zero tells that something failed, not which repair.
    iRc |= ax_AvoidEdgeTooSmallWeightInBody(pzBody);
    iRc |= ax_AvoidSurfaceTooSmallWeightInBody(pzBody);
    iRc |= ax_AvoidUvcTooSmallWeightInBody(pzBody);
    iRc |= ax_AvoidCurveFarCptInBody(pzBody, 10000);
    iRc |= ax_AvoidSurfaceFarCptInBody(pzBody, 1, 10000, 10000);
    double adTol[3] = {};
    ax_GetTol(adTol);
    // The value is more than an on/off mark, it is handed on as the mode of the repair, for
    // example 3 for source 121.
    if (int i = Setting(AX_PRE_SUR_CLOSED); i != 0)
        iRc |= ax_ResetSurClosedFlagInBody(pzBody, i);
    if (int i = Setting(AX_PRE_RESET_SUR_DEGENERATED); i != 0)
        iRc |= ax_ResetSurPoleFlagInBody(adTol, i, 0, 0, pzBody);
    if (Setting(AX_PRE_REMOVE_UV) != 0)
        iRc |= st_RemoveUvcInBody(pzBody);
    if (Setting(AX_PRE_CREATE_TOPOLOGY) != 0)
        iRc |= ax_creltpInBody(pzBody);
    if (int i = Setting(AX_PRE_MODIFY_PLANE_SIZE); i != 0) {
        ax_GetTol(adTol);
        // Only setting value 2 passes 1 as the last argument; any other non-zero value passes 0.
        iRc |= ax_stdsrfAndModifyPlaneSizeInBody2(adTol, pzBody, i == 2 ? 1 : 0);
    }
    // Any non-zero setting selects type 2, which removes the edge and merges its vertices; setting
    // 1 does not mean type 1.
    if (Setting(AX_PRE_FIX_ILLEGAL_DEGEN_CRV) != 0)
        iRc |= ax_FixIllegalDegenerateCrvInBody(pzBody, 2);
    if (Setting(AX_PRE_SEPARATE_OUTER_LOOPS) != 0)
        iRc |= ax_SeparateOuterLoopsInBody(pzBody);
    if (Setting(AX_PRE_CHEK_LOOP_DIR) != 0) {
        int iMaintain = 0;
        ax_GetSwitch(AX_SW_MAINTAIN_FACE_DIR, &iMaintain);
        iRc |= ax_FixLoopDirectionInBody2(pzBody, iMaintain, 1, 0, 0, 0);
    }
    if (int i = Setting(AX_PRE_ADJUST_SEAM_REV_SURF);
        i != 0 && ax_GetFlagToAvoidErrorInParasolidCheck(ax_GetModel()) == 0) {
        // Modes 2 and 3 are passed on, any other non-zero value still runs the repair but with 0
        // there. Without overrides, source 110 gives {0, 0, 1} and source 199 gives {0, 3, 0}.
        const ST_SEAM_OPTIONS zOptions{0, (i == 2 || i == 3) ? i : 0, Setting(AX_PRE_BELIEVE_LOOP_ORDER)};
        iRc |= ax_AdjustSeamOfRevSrfInBody3(pzBody, &zOptions);
    }
    return iRc;
}

int ax_ChecknutPreProcessBySourceIdInBody(AX_ELEMENT* pzBody)
{
    int32_t iCadId = 0;
    ax_GetModelOrgCadId(ax_GetModel(), &iCadId);
    st_SetPreProcessForChecknutBySource(iCadId);
    // Has to follow the source rules, whose reset would wipe the overrides.
    st_SetPreProcessForChecknutByEnv();
    const int iRc = ax_ChecknutPreProcessInBody(pzBody);
    if (iRc != 0)
        ax_Fail("ax_ChecknutPreProcessBySourceIdInBody", iRc, "ax_ChecknutPreProcessInBody");
    return iRc;
}

int ax_ChecknutPreProcess()
{
    // Takes the settings as they stand, so they must have been set before this call.
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_ChecknutPreProcessInBody, 0);
}

int ax_ChecknutPreProcessAllBodies()
{
    return ax_ChecknutPreProcess();
}

int ax_ChecknutPreProcessBySourceId()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_ChecknutPreProcessBySourceIdInBody, 0);
}
