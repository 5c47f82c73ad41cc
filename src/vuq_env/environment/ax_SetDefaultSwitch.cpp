/*
 * Builds the default switches of a run from the model's source id S and target id T, in layers
 * where a later one may replace what an earlier one set. ax_SetDefaultSwitchWithOption clears the
 * switches, puts 200 to 206 back, then runs the base, colour, source, target and closing rules in
 * that order. The target rules are in st_SetDefaultSwitchByTarget, which for some targets comes
 * back through st_SetSwitchForAssemblyTarget and runs the procedure a second time for another
 * target. The switches are shared state addressed by number, so moving a line between layers can
 * change the result.
 */
#include "vuq_env/environment/ax_SetDefaultSwitch.h"

#include "hdr/ax_ElementRecord.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_HealingMode.h"
#include "vuq_env/environment/ax_SetDefaultSwitchByTarget.h"
#include "vuq_env/environment/ax_SetDefaultTolerance.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_env/environment/ax_SetToleranceByEnvironment.h"
#include "vuq_env/environment/ax_switch_rules.h"
#include "vuq_env/environment/st_DefaultSwitchHelpers.h"
#include "nurbs/uv/uv_SetOption.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <initializer_list>

using st_defaults::AddBits;
using st_defaults::Get;
using st_defaults::In;
using st_defaults::IsCC;
using st_defaults::IsPS;
using st_defaults::IsV5;
using st_defaults::Set;
using st_defaults::SetEach;

namespace {

// The values every pair starts from (the base defaults of the switch table).
void SetCommonBase()
{
    // Works on switches that were just cleared, so a number not listed here is still 0 afterwards,
    // apart from the kept 200 to 206.
    AddBits(168, 2);
    Set(0, 1);
    Set(16, 1);
    Set(6, 1);
    Set(19, 2);
    Set(23, 1);
    Set(248, 1);
    Set(249, 1);
    Set(112, 1);
    Set(142, 1);
    Set(147, 0);
    Set(117, 1);
    Set(118, 1);
    Set(165, 1);
    Set(166, 1);
    Set(67, 1);
    Set(181, 1);
    Set(182, 1);
    Set(180, 1);
    Set(306, 1);
    Set(169, 1);
    Set(105, 5);
    Set(214, 1);
    Set(238, 1);
    Set(267, 1);
    Set(256, 1);
    Set(244, 11);
    Set(156, 1);
    Set(271, 1);
    Set(263, 2);
    Set(108, 30);
}

// Sources whose colours the targets below take face by face.
void SetColourRule(int32_t S, int32_t T)
{
    // The bit is added so that the target rules can add more: S 101 with T 103 gets 1 here and 32
    // in TargetIdeas, which makes 33.
    if (In(S, {101, 102, 104, 106, 109, 110, 112, 114, 117, 163, 170, 171, 172, 179, 195}) &&
        In(T, {103, 105, 109, 114, 115, 116, 141, 142, 149, 173, 184, 192}))
        AddBits(122, 1);
}

void SetClosingRules(int32_t S, int32_t T)
{
    // These rules run after the target rules and can replace what those set;
    // st_AdjustDependentSwitch and the special tolerances still follow.
    if (In(S, {101, 106, 107, 111}) && !IsCC(T))
        Set(80, 1);
    if (S == 125) {
        Set(22, 3);
        Set(3, 0);
        Set(7, 0);
        // T narrows what is turned off for S 125: with 106 nothing more, with 104 switch 6 stays,
        // and with 103 or 120 switches 0 and 16 stay.
        if (T != 106) {
            if (T != 104)
                Set(6, 0);
            Set(12, 0);
            if (!In(T, {103, 120})) {
                Set(0, 0);
                Set(16, 0);
            }
        }
    }
    if (S == 187) {
        // Setting replaces added bits: with T 101, switch 0 stands at 1 + 16 = 17 after
        // TargetCatiaV4 and goes back to 1 here.
        Set(0, 1);
        Set(16, 1);
        Set(6, 1);
        Set(83, 1);
        Set(244, 11);
        Set(245, 1);
        Set(19, 3);
        Set(52, 2);
        Set(95, 3);
        Set(250, 1);
        Set(234, 1);
        if (IsCC(T))
            SetEach({7, 8, 27, 28}, 0);
    }
    // Puts 7 back to 1 for S 125, which had it set to 0 above. S 147 is left out because
    // TargetParasolid turned 7 and 8 off for it.
    if (IsPS(T) && S != 147)
        SetEach({7, 8}, 1);
}

// The rules of one source family; false for a source without rules.
bool SetSwitchBySource(int32_t S)
{
    // The first branch that holds S is taken and the rest are skipped, so an id listed in two
    // branches would get the earlier rules alone.
    if (In(S, {101, 106, 107, 111})) {
        // 111 belongs to both inner lists and gets both sets; 101 and 106 get the first, 107 the
        // second.
        if (In(S, {101, 106, 111})) {
            Set(60, 1);
            Set(148, 1);
            Set(70, 2);
        }
        Set(113, 1);
        if (In(S, {107, 111})) {
            Set(20, 3);
            Set(111, 1);
            // In the full procedure this replaces the 200 and 203 values that were kept across the
            // clear.
            Set(200, 2);
            Set(203, 6);
        }
        AddBits(140, 16);
        SetEach({3, 4}, 1);
        Set(45, 1);
        Set(5, 1);
        Set(17, 1);
        Set(75, 3);
        Set(96, 1);
        Set(61, 1);
    } else if (In(S, {117, 133, 163, 170, 179, 195})) {
        if (IsV5(S))
            Set(305, 1);
        if (IsV5(S) || In(S, {163, 170})) {
            // Raises the 1 of the common base to 2.
            Set(169, 2);
            Set(224, 1);
            Set(316, 1);
        }
        Set(85, 3);
        Set(79, 9);
        if (S == 133)
            Set(56, 1);
        Set(96, 1);
        Set(210, 1);
        Set(17, 1);
        if (S != 170 && S != 163)
            Set(269, 1);
        Set(92, 2);
        Set(61, 1);
        Set(187, 1);
    } else if (In(S, {102, 119, 141, 142, 143, 144, 146, 173, 192})) {
        Set(270, 2);
        Set(52, 2);
        Set(85, 1);
        AddBits(130, 1);
        if (S != 102)
            Set(13, 1);
        Set(17, 1);
        Set(65, 2);
        Set(148, 1);
        Set(156, 1);
        Set(99, 1);
        Set(183, 1);
        Set(164, 1);
    } else if (In(S, {103, 120})) {
        AddBits(140, 1);
        Set(270, 2);
        Set(51, 1);
        Set(56, 1);
        Set(89, 1);
        Set(123, 1);
        Set(128, 1);
        Set(96, 2);
        Set(143, 1);
        Set(165, 2);
        Set(70, 2);
        Set(65, 1);
    } else if (In(S, {104, 171})) {
        if (S == 104)
            Set(85, 3);
        SetEach({24, 25}, 1);
        Set(153, 1);
        Set(99, 1);
        Set(224, 1);
        Set(316, 1);
        if (S == 171) {
            Set(140, 130);
            Set(92, 2);
        } else {
            Set(13, 1);
            Set(64, 3);
        }
    } else if (IsPS(S) || S == 172) {
        AddBits(53, 1);
        AddBits(168, 2);
        Set(92, 1);
        Set(314, 2);
        if (S == 172)
            Set(267, 2);
        Set(11, 1);
        Set(17, 1);
        Set(58, 1);
        Set(70, 2);
        Set(56, 1);
        if (S == 164) {
            Set(99, 1);
            Set(183, 2);
        }
    } else if (In(S, {110, 112})) {
        Set(183, 1);
        Set(12, 1);
        Set(113, 1);
        Set(51, 1);
        Set(85, 1);
        Set(17, 1);
        Set(65, 1);
        Set(224, 1);
        Set(316, 1);
    } else if (S == 113) {
        AddBits(53, 1);
        Set(3, 1);
        Set(13, 0);
        Set(56, 0);
        Set(75, 2);
        Set(200, 2);
        Set(203, 6);
    } else if (In(S, {121, 123, 137, 166, 167, 185})) {
        // Both are nonzero in the common base, and TargetDuruzar sets 19 back to 2 for these two
        // sources.
        if (In(S, {123, 137})) {
            Set(19, 0);
            Set(23, 0);
        }
        AddBits(164, 2);
        Set(85, 3);
        Set(70, 2);
        Set(92, 1);
        SetEach({24, 25}, 1);
        Set(49, 1);
        Set(4, 2);
        Set(21, 1);
        Set(51, 1);
        Set(79, 1);
        Set(96, 3);
        Set(75, 3);
        Set(158, 1);
    } else if (S == 125) {
        Set(13, 1);
        Set(11, 1);
        Set(19, 0);
        Set(23, 0);
    } else if (S == 129) {
        Set(117, 2);
        Set(13, 1);
        Set(75, 2);
        Set(82, 2);
        Set(48, 1);
    } else if (S == 134) {
        Set(74, 4);
    } else if (S == 147) {
        Set(56, 1);
    } else if (S == 148) {
        Set(105, 0);
    } else if (In(S, {152, 199})) {
        Set(117, 2);
        Set(118, 1);
        SetEach({79, 80}, 1);
        Set(56, 1);
        SetEach({3, 4}, 1);
        Set(45, 1);
        Set(99, 1);
        Set(70, 2);
        Set(95, 2);
        Set(103, 1);
        Set(85, 1);
        Set(92, 2);
        Set(192, 1);
    } else if (S == 156) {
        Set(99, 1);
        Set(49, 1);
        Set(118, 1);
        Set(96, 2);
    } else if (S == 187) {
        // The other rules for 187 are in SetClosingRules, where the target rules cannot overwrite
        // them.
        SetEach({307, 308}, 1);
        SetEach({117, 118}, 1);
        Set(269, 1);
        Set(304, 1);
    } else if (S == 198) {
        Set(56, 1);
        Set(17, 1);
        Set(183, 1);
        Set(22, 1);
        Set(89, 1);
        Set(58, 1);
        // Known sources without rules of their own. An id that is neither here nor in a branch
        // above ends in code 2 of ax_SetSwitchByOriginalSystem and code 5 of the full procedure.
        Set(270, 1);
    } else if (!In(S, {0, 100, 128, 132, 136, 151, 154, 157, 159, 161, 162, 169, 175, 176, 180, 181, 182, 191,
                       194, 196, 197})) {
        return false;
    }
    return true;
}

} // namespace

int ax_SetDefaultSwitch()
{
    return KXU_GUARD_RC("ax_SetDefaultSwitch", 99, [&] {
        AX_DEFAULT_SWITCH_OPTION zOption;
        ax_InitDefaultSwitchOption(&zOption);
        return ax_SetDefaultSwitchWithOption(&zOption);
    });
}

int ax_InitDefaultSwitchOption(AX_DEFAULT_SWITCH_OPTION* pzOption)
{
    if (pzOption == nullptr) {
        ax_ErrorPush("ax_InitDefaultSwitchOption", 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    pzOption->iConvertIntoZezirureriAsNurbs = -1;
    return 0;
}

int ax_SetDefaultSwitchWithOption(const AX_DEFAULT_SWITCH_OPTION* pzOption)
{
    return KXU_GUARD_RC("ax_SetDefaultSwitchWithOption", 99, [&] {
        if (pzOption == nullptr) {
            ax_ErrorPush("ax_SetDefaultSwitchWithOption", 1, "NULL pointer", __FILE__, __LINE__);
            return 1;
        }
        // 1. The output and healing-mode switches belong to the run, not to
        // the defaults.
        const int iHealCasual = Get(205);
        const int iHealExtended = Get(206);
        const int iOldFile = Get(200);
        const int iOldFileRev = Get(203);
        const int iMultiFile = Get(201);
        const int iPartWise = Get(202);
        const int iLessMemory = Get(204);
        // Whatever has to outlive the clear must be read above this line.
        ax_ClearAllSwitch();
        Set(205, iHealCasual);
        Set(206, iHealExtended);
        ax_SwitchWriteOldFileWithRevision(iOldFile, iOldFileRev);
        Set(201, iMultiFile);
        Set(202, iPartWise);
        Set(204, iLessMemory);

        // 2. The accessors report their own failures.
        _AX_MODEL* pzModel = ax_GetModel();
        int32_t S = 0;
        int32_t T = 0;
        // A failure from here on comes after the clear, so the former switches are gone.
        if (ax_GetModelOrgCadId(pzModel, &S) != 0)
            return 2;
        if (ax_GetModelDstCadId(pzModel, &T) != 0)
            return 3;

        // 3. to 5.
        SetCommonBase();
        SetColourRule(S, T);
        // These two options are not switches, so the clear above does not reset them.
        uvSetOption3(0);
        uvSetOption2(0);
        // 6.
        if (ax_SetSwitchByOriginalSystem() != 0)
            return 5;
        // 7.
        if (st_SetDefaultSwitchByTarget(S, T, *pzOption) != 0)
            return 5;
        // 8. to 10.
        SetClosingRules(S, T);
        st_AdjustDependentSwitch();
        st_SetAdditionalDefaultEnvironment();
        return 0;
    });
}

int ax_SetSwitchByOriginalSystem()
{
    return KXU_GUARD_RC("ax_SetSwitchByOriginalSystem", 99, [&] {
        int32_t S = 0;
        const int iRc = ax_GetModelOrgCadId(ax_GetModel(), &S);
        if (iRc != 0) {
            ax_ErrorPush("ax_SetSwitchByOriginalSystem", 1, "ax_GetModelOrgCadId", __FILE__, __LINE__);
            return 1;
        }
        // Set before S is checked, so it is 1 even when the id is refused.
        Set(54, 1);
        if (!SetSwitchBySource(S)) {
            ax_ErrorPush("ax_SetSwitchByOriginalSystem", 2, "Illegal system ID", __FILE__, __LINE__);
            return 2;
        }
        return 0;
    });
}

void st_SetSwitchForAssemblyTarget(int32_t iAssemblyTarget, int32_t iGeometryTarget)
{
    KXU_GUARD_RC("st_SetSwitchForAssemblyTarget", 99, [&] {
        // 1.
        if (iGeometryTarget < 100 || iGeometryTarget > 199)
            return 0;
        // 2.
        _AX_MODEL* pzModel = ax_GetModel();
        int32_t S = 0;
        int32_t T = 0;
        ax_GetModelOrgCadId(pzModel, &S);
        ax_GetModelDstCadId(pzModel, &T);
        int iOldFile = 0;
        int iOldFileRev = 0;
        // Read now because the defaults of the geometry target may write 200 and 203 anew; target
        // 101, for example, sets them to 2 and 4.
        ax_GetSwitchWriteOldFile(&iOldFile, &iOldFileRev);
        if (iAssemblyTarget != T)
            return 0;
        // 3.
        const int iHealCasual = Get(205);
        // ax_SetDefaultSwitch reads the target from the model, so the geometry target has to be in
        // place before it runs. With 194 and 184 the nested run goes to TargetParasolid, which
        // does not come back here.
        ax_SetTargetSystem(iGeometryTarget);
        ax_SetDefaultSwitch();
        ax_SetDefaultTolerance();
        // Comes after the defaults, which would otherwise overwrite the minimal-healing settings.
        if (iHealCasual == 1) {
            ax_SetPerformanceModeForMinimalHealing();
            st_SetToleranceForMinimalHealing();
        }
        // 4.
        ax_SetTargetSystem(T);
        ax_SetModelTargetCadIdForHealingSetting(pzModel, iGeometryTarget);
        Set(50, 0);
        // 5.
        if (iAssemblyTarget == 198)
            ax_SwitchWriteOldFileWithRevision(iOldFile, iOldFileRev);
        else if (In(iAssemblyTarget, {169, 175, 194}))
            st_ClearAssemblySwitch();
        return 0;
    });
}

void st_ClearAssemblySwitch()
{
    // Not a plain clear: these three are turned on.
    SetEach({98, 166, 238}, 1);
    SetEach({74, 104, 106, 119, 121, 131, 132, 133, 138, 143, 147, 184, 185, 186, 193, 231, 275, 277, 295}, 0);
}

int ax_SetDefaultSwitchForManualHealing()
{
    return KXU_GUARD_RC("ax_SetDefaultSwitchForManualHealing", 99, [&] {
        if (ax_SetDefaultSwitch() != 0) {
            ax_ErrorPush("ax_SetDefaultSwitchForManualHealing", 11, "ax_SetDefaultSwitch", __FILE__, __LINE__);
            return 11;
        }
        // Has to follow the defaults, since TargetCatiaV5 sets 160 to 1 for some sources.
        Set(160, 0);
        // Switch 225 is decided by the target rules, so it is read after them; S 104 with T 104,
        // for example, sets it to 1.
        uvSetOption1(Get(225));
        return 0;
    });
}

int ax_SetSuppressUvcFittingMode()
{
    // The model flag and the thread option are set separately. ax_SetDefaultSwitchWithOption
    // itself resets options 2 and 3, not 4.
    ax_SetFlagToSuppressUvcFitting(ax_GetModel(), 1);
    uvSetOption4(1);
    return 0;
}
