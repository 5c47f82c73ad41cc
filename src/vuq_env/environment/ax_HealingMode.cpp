/*
 * Writes groups of numbered switches, and a few model tolerances, for modes that are chosen by the
 * value of one switch: 205, 279, 296 or 318. Two of the modes take their value from an environment
 * variable first and from the configuration second. Source and target CAD ids, given by the caller
 * or read from the current model, then vary single settings. Many switches are written twice,
 * first with a general value and then with an exception for certain ids, so the order of the
 * statements is part of the result.
 */
#include "vuq_env/environment/ax_HealingMode.h"

#include "hdr/ax_ElementRecord.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/st_DefaultSwitchHelpers.h"
#include "nurbs/uv/uv_SetOption.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ReadConfigFile.h"

#include <cstdlib>

using st_defaults::AddBits;
using st_defaults::ClearBits;
using st_defaults::Get;
using st_defaults::In;
using st_defaults::IsPS;
using st_defaults::IsV5;
using st_defaults::Set;

namespace {

// 0 or 1 from the variable, else -1 (not set, or another value).
int ReadBinaryEnvironment(const char* acName)
{
    const char* acValue = std::getenv(acName);
    if (acValue == nullptr)
        return -1;
    const int32_t iValue = mog_atoi(acValue);
    // A value such as 2 gives -1, the same as an unset variable, so the callers go on to the
    // configuration.
    return iValue == 0 || iValue == 1 ? iValue : -1;
}

// 0 or 1 from the configuration section "VUQ", else -1 (no file, no key,
// or another value).
int ReadBinaryConfiguration(const char* acKey)
{
    int iValue = -1;
    if (ax_ReadConfigFileInt(AX_CONFIG_SECTION, acKey, &iValue) != 0)
        return -1;
    return iValue == 0 || iValue == 1 ? iValue : -1;
}

// The pair of the current model; an id that cannot be read is reported
// (printed and cleared) under acCaller and taken as 100.
void ReadCadPairOr100(const char* acCaller, int32_t& iSource, int32_t& iTarget)
{
    _AX_MODEL* pzModel = ax_GetModel();
    // The two ids are handled independently: when only the target cannot be read, the caller gets
    // the real source and 100 as target. None of the id lists written out in this file contains
    // 100, so such an id takes the general branch of those tests.
    int iRc = ax_GetModelDstCadId(pzModel, &iTarget);
    if (iRc != 0) {
        ax_ErrorClear(acCaller, iRc, "ax_GetModelDstCadId", __FILE__, __LINE__);
        iTarget = 100;
    }
    iRc = ax_GetModelOrgCadId(pzModel, &iSource);
    if (iRc != 0) {
        ax_ErrorClear(acCaller, iRc, "ax_GetModelOrgCadId", __FILE__, __LINE__);
        iSource = 100;
    }
}

bool IsAcisFamily(int32_t iId)
{
    return In(iId, {102, 119, 141, 142, 143, 144, 146, 173, 192});
}

bool IsDuruzarFamily(int32_t iId)
{
    return In(iId, {121, 123, 137, 166, 167, 185});
}

// Face settings shared by the Parasolid conversion types 0 and 1.
void SetParasolidFaceSettings(int32_t S, int iFaceSplit)
{
    Set(16, In(S, {113, 147}) ? 0 : 1);
    // General value first; the sources listed below bring it back to 0.
    Set(23, 1);
    Set(139, In(S, {110, 112}) ? 65 : 0);
    Set(95, S == 125 ? 0 : 2);
    if (In(S, {113, 123, 125, 137, 147}))
        Set(23, 0);
    // The list for 23 without 147: source 147 ends with 23 = 0 but 19 = 2, while source 113 ends
    // with 0 in both.
    Set(19, In(S, {113, 123, 125, 137}) ? 0 : 2);
    Set(243, 0);
    Set(199, 0);
    Set(250, 0);
    ax_SetFaceLimitAspectRatio(ax_GetModel(), 100);
    // This option lives outside the switches. Conversion type 2 turns it on, so types 0 and 1 have
    // to turn it off explicitly.
    uvSetOption3(0);
    Set(291, iFaceSplit);
}

// Closing tail of the Parasolid conversion types 0 and 1.
void SetParasolidClosingTail(int32_t S)
{
    // Source 104 gets 1 in 24, 25 and 153; source 121 gets 1 in 24 and 25 but 0 in 153.
    const int iSegment = In(S, {104, 121, 123, 137, 166, 167, 171}) ? 1 : 0;
    Set(24, iSegment);
    Set(25, iSegment);
    Set(153, In(S, {104, 171}) ? 1 : 0);
    Set(312, 0);
}

} // namespace

void st_SetHealCasualByEnvironment()
{
    KXU_GUARD_RC("st_SetHealCasualByEnvironment", 99, [&] {
        // Values are taken in order of precedence. HEAL_CASUAL=2 with MinimalHealing=0 gives 0,
        // because 2 is rejected and the configuration decides. Modes 2 and 3 of switch 205 can
        // therefore not be chosen this way.
        int iValue = ReadBinaryEnvironment("HEAL_CASUAL");
        if (iValue < 0)
            iValue = ReadBinaryConfiguration("MinimalHealing");
        if (iValue >= 0)
            Set(205, iValue);
        return 0;
    });
}

// Only the target decides. Each call for 130 or 147 leaves its own record, so asking twice reports
// twice.
int st_MinimalHealingIsEffective(int32_t /*iSource*/, int32_t iTarget)
{
    if (iTarget == 130) {
        ax_ErrorClear("st_MinimalHealingIsEffective", -1,
                      "minimal healing setting is not needed for to-XVL healing", __FILE__, __LINE__);
        return 0;
    }
    if (iTarget == 147) {
        ax_ErrorClear("st_MinimalHealingIsEffective", -1, "minimal healing for VIDOR is not supported", __FILE__,
                      __LINE__);
        return 0;
    }
    return 1;
}

void st_SetHealCasualSwitch()
{
    KXU_GUARD_RC("st_SetHealCasualSwitch", 99, [&] {
        // Values other than 2 and 3 fall through without a change; mode 1 has its own function
        // below.
        const int iMode = Get(205);
        if (iMode == 2) {
            Set(95, 0);
            Set(171, 0);
            Set(235, 0);
            Set(258, 3);
            Set(150, 0);
        } else if (iMode == 3) {
            Set(85, 0);
            Set(211, 0);
            Set(12, 1);
            Set(154, 0);
            Set(22, 0);
            Set(139, 130);
            Set(16, 3);
            Set(1, 1);
            Set(259, 1);
            Set(122, 17);
            Set(102, 1);
            _AX_MODEL* pzModel = ax_GetModel();
            // These two settings are stored with the model and not in a switch, so saving and
            // restoring the switches alone does not cover them.
            ax_SetRemoveSliverFaceSafeRatio(pzModel, 1.11);
            ax_SetFlagToSkipShellInterfereInSeparatingOuterShell(pzModel, 1);
            // Adds a bit and keeps those already there: 2 becomes 3.
            AddBits(164, 1);
            Set(168, 0);
            Set(125, 16);
            Set(209, 5);
            Set(52, 0);
            Set(240, 0);
            Set(274, 1);
            Set(278, 1);
            Set(55, 1);
            Set(219, 1);
        }
        return 0;
    });
}

void ax_SetPerformanceModeForMinimalHealing()
{
    KXU_GUARD_RC("ax_SetPerformanceModeForMinimalHealing", 99, [&] {
        // Tested before the CAD ids are read, so other modes leave no error records about ids or
        // targets.
        if (Get(205) != 1)
            return 0;
        int32_t S = 100;
        int32_t T = 100;
        // 1.
        ReadCadPairOr100("ax_SetPerformanceModeForMinimalHealing", S, T);
        if (st_MinimalHealingIsEffective(S, T) == 0)
            return 0;
        // 2.
        Set(153, 0);
        Set(155, 0);
        if (T != 104)
            Set(52, 0);
        Set(5, 0);
        Set(23, 0);
        Set(61, 0);
        // Targets 101 and 106 keep a lower value of 19 and only reduce 3 to 2; for the other
        // targets 19 is cleared altogether.
        if (In(T, {101, 106})) {
            if (Get(19) == 3)
                Set(19, 2);
        } else {
            Set(19, 0);
        }
        // 3.
        if (!In(T, {163, 170, 117, 179, 133}) && !IsAcisFamily(T) && !IsPS(T))
            Set(44, 0);
        // 4.
        Set(173, 0);
        Set(291, 0);
        Set(255, 0);
        Set(48, 0);
        Set(56, 0);
        // Has to come before the exception below, which puts 2 back for three sources when the
        // target is 145.
        Set(150, 0);
        if (In(S, {103, 152, 199}) && T == 145)
            Set(150, 2);
        // 5.
        if (S != 171)
            Set(140, 0);
        Set(196, 0);
        Set(83, 0);
        Set(211, 0);
        Set(219, 0);
        // Reduces a non-zero value to 1 but never turns the switch on: 5 becomes 1, 0 stays 0.
        // Switch 16 is treated the same way.
        if (Get(0) != 0)
            Set(0, 1);
        if (Get(16) != 0)
            Set(16, 1);
        Set(154, 0);
        // Cleared for every pair here; step 10 sets it to 1 again for sources 104 and 171 with
        // target 117 or 179.
        Set(224, 0);
        // Keeps only the bit of value 2: 7 becomes 2, 5 becomes 0.
        Set(168, Get(168) & 2);
        Set(298, 0);
        // 6.
        if (T == 145 && In(S, {105, 106, 123, 152, 184, 198, 199}))
            Set(12, 0);
        // 7.
        Set(139, 0);
        Set(164, 0);
        if (T != 104)
            Set(95, 0);
        if (In(T, {110, 112}))
            Set(71, 1);
        Set(257, 0);
        Set(234, 0);
        Set(72, 0);
        Set(160, 0);
        // 8. e carries the surface approximation that the target keeps.
        int e = 0;
        if (!IsDuruzarFamily(T) && !In(T, {101, 106, 104}) && !IsPS(T)) {
            Set(7, 0);
            Set(8, 0);
        } else {
            // In both branches e equals what 8 now holds, 0 after clearing or the kept value. Step
            // 9 therefore changes 8 only for target 145, where it becomes 1. With source 121,
            // target 106 and 8 = 1, e is 1 and 8 stays 1.
            e = Get(8);
        }
        // Not the same list as in step 8: targets 103, 110, 112 and 120 are added and the IsPS
        // test is missing, so 27 and 28 may be kept where 7 and 8 are cleared, and the reverse.
        if (!In(T, {103, 120}) && !IsDuruzarFamily(T) && !In(T, {101, 106, 110, 112, 104})) {
            Set(27, 0);
            Set(28, 0);
        }
        // 9.
        if (In(S, {121, 123}))
            Set(8, T == 145 ? 1 : e);
        // 10.
        if (In(S, {104, 171}) && In(T, {117, 179}))
            Set(224, 1);
        // 11.
        const bool F1 = IsV5(S) || In(S, {133, 145, 163, 170});
        const bool F2 = IsDuruzarFamily(S);
        if (F1 || F2)
            Set(20, 0);
        if (S == 104 || F1 || F2)
            Set(11, 0);
        if (F2)
            Set(85, 0);
        if (In(S, {104, 171}) || IsPS(S) || F2)
            Set(171, 0);
        // 12.
        if (IsPS(S) && (Get(64) != 0 || Get(265) != 0 || Get(105) != 0)) {
            Set(64, 0);
            // Keeps the bits 1 and 4 only, so 15 becomes 5.
            Set(105, Get(105) & (1 | 4));
            Set(265, 0);
        }
        // 13.
        if (S == 184 && (In(T, {117, 179}) || T == 145))
            Set(64, 3);
        return 0;
    });
}

void st_SetToleranceForMinimalHealing()
{
    // Does not look at switch 205, unlike the switch function above; the caller decides whether
    // minimal healing is on.
    KXU_GUARD_RC("st_SetToleranceForMinimalHealing", 99, [&] {
        int32_t S = 100;
        int32_t T = 100;
        ReadCadPairOr100("st_SetToleranceForMinimalHealing", S, T);
        if (st_MinimalHealingIsEffective(S, T) == 0 || !In(T, {117, 179, 170}))
            return 0;
        _AX_MODEL* pzModel = ax_GetModel();
        ax_SetModelTolerance(pzModel, 8, 1.0);
        // The sources that bring the full set of tolerances; for other sources only tolerance 8 is
        // changed.
        if (IsV5(S) || In(S, {170, 163})) {
            ax_SetModelTolerance(pzModel, 0, 0.01);
            ax_SetModelTolerance(pzModel, 2, 0.005);
            ax_SetModelTolerance(pzModel, 7, 0.0);
            ax_SetModelTolerance(pzModel, 9, 0.0);
            ax_SetModelTolerance(pzModel, 11, 0.0);
        }
        return 0;
    });
}

int st_GetConvertIntoZezirureriAsNurbs()
{
    return KXU_GUARD_RC("st_GetConvertIntoZezirureriAsNurbs", 1, [&] {
        int iValue = ReadBinaryEnvironment("CONVERT_INTO_ZEZIRURERI_AS_NURBS");
        if (iValue < 0)
            iValue = ReadBinaryConfiguration("ConvertIntoZEZirureriAsNURBS");
        // The default is on: 0 has to be asked for explicitly in one of the two places.
        return iValue < 0 ? 1 : iValue;
    });
}

void st_SetSwitchForZezirureriAsNurbs(int32_t iSource, int32_t /*iTarget*/)
{
    if (Get(318) != 1)
        return;
    // Sources 121 and 167 skip this block and get only the five settings after it.
    if (iSource != 121 && iSource != 167) {
        Set(3, 1);
        Set(4, 1);
        Set(7, 1);
        Set(8, 1);
        Set(100, 1);
        Set(101, 1);
        Set(162, 2);
        Set(163, 2);
        Set(252, 3);
        Set(259, 1);
        Set(153, 1);
        Set(223, 1);
    }
    Set(27, 0);
    Set(28, 0);
    Set(46, 0);
    Set(47, 0);
    Set(299, 3);
}

void st_SetSwitchForProeWithSimpOff()
{
    if (Get(279) != 1)
        return;
    Set(125, 16);
    Set(208, 1);
    Set(209, 5);
    // Healing mode 3 writes many of the same switches with the same values, but sets 55 to 1. When
    // both modes are active, the one applied last decides 55.
    Set(55, 0);
    Set(52, 0);
    Set(240, 0);
    Set(274, 1);
    Set(278, 1);
    Set(223, 1);
    Set(190, 4);
    Set(44, 2);
}

void st_SetSwitchByParasolidConversionType(int32_t iSource, int32_t iTarget)
{
    KXU_GUARD_RC("st_SetSwitchByParasolidConversionType", 99, [&] {
        const int32_t S = iSource;
        const int32_t T = iTarget;
        _AX_MODEL* pzModel = ax_GetModel();
        // Non-zero types share a common part, add their own settings and return early. Type 0 is
        // not a no-op: it writes the ordinary values back.
        const int iType = Get(296);
        if (iType != 0) {
            Set(105, Get(105) & (1 | 4));
            Set(150, 3);
            Set(64, 3);
            Set(265, 1);
            Set(22, 1);
            Set(260, 2);
            Set(27, 0);
            Set(28, 0);
            Set(162, 2);
            Set(163, 2);
            Set(57, 3);
            Set(26, 3);
            Set(209, 5);
            Set(125, 8);
            Set(40, 7);
            Set(41, 2);
            Set(274, 1);
            Set(145, 1);
            Set(44, 2);
            Set(225, 1);
            Set(83, 1);
            Set(154, 5);
            Set(173, 3);
            ax_SetAngleTol4CheckingBoundary(pzModel, 0.001);
            ax_SetAngleTol4BreakingUvc(pzModel, 0.001);
            // Only this bit belongs to the conversion type. The type 0 part clears the same bit,
            // so 1 becomes 33 here and 1 again there.
            AddBits(140, 32);
            if (iType == 1) {
                SetParasolidFaceSettings(S, 1);
                Set(298, 1);
                Set(63, 1);
                SetParasolidClosingTail(S);
            } else if (iType == 2) {
                AddBits(139, 1 | 128);
                Set(16, 19);
                Set(95, 3);
                Set(23, 1);
                Set(19, 3);
                Set(243, 1);
                if (IsPS(S))
                    Set(292, 2);
                Set(291, 15);
                Set(298, 2);
                Set(199, 2);
                if (IsPS(S)) {
                    ax_SetFaceLimitAspectRatio(pzModel, 15);
                    Set(250, 0);
                } else {
                    ax_SetFaceLimitAspectRatio(pzModel, 100);
                    Set(250, 2);
                }
                uvSetOption3(1);
                // 173 was set to 3 in the common part, so it ends at 11. Adding the bit before
                // that line would lose it.
                AddBits(173, 8);
                Set(63, 1);
                Set(24, 2);
                Set(25, 2);
                Set(153, 1);
                Set(312, 3);
            }
            return 0;
        }

        Set(150, 0);
        Set(265, 0);
        Set(260, 0);
        Set(22, In(S, {121, 123, 125, 137, 166, 167}) ? 3 : 4);
        // Source 104 gets 15, source 121 gets 8. The old value is replaced, so bits masked away by
        // a non-zero type come back.
        Set(105, In(S, {113, 121, 122, 123, 125, 137, 156, 166, 167}) ? 8 : 15);
        Set(27, 4);
        Set(28, 4);
        Set(162, 0);
        Set(163, 0);
        Set(57, 0);
        Set(26, 0);
        Set(64, S == 104 ? 3 : 2);
        Set(209, 0);
        Set(125, 0);
        Set(40, 0);
        Set(41, 0);
        Set(274, 0);
        Set(145, 0);
        // Cleared first, then raised for certain pairs. The target test comes first: source 113
        // gets 1, but 2 when the target is 184.
        Set(44, 0);
        Set(225, 0);
        if (T == 184 || In(S, {103, 120}))
            Set(44, 2);
        else if (S == 113)
            Set(44, 1);
        Set(83, 0);
        Set(154, 0);
        Set(173, 0);
        // Takes the defaults from their functions, which undoes the 0.001 that a non-zero type
        // stores in the model.
        ax_SetAngleTol4CheckingBoundary(pzModel, ax_GetDefaultAngleTol4CheckingBoundary());
        ax_SetAngleTol4BreakingUvc(pzModel, ax_GetDefaultAngleTol4BreakingUvc());
        ClearBits(140, 32);
        Set(298, 0);
        SetParasolidFaceSettings(S, 0);
        Set(63, 0);
        SetParasolidClosingTail(S);
        return 0;
    });
}
