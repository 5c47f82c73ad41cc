/*
 * Lays the rules of the target system T over the switches that the common base and the source
 * rules have set. st_SetDefaultSwitchByTarget looks T up in a table of groups and runs one rule
 * function, which may vary its settings by the source S. Within a function the order counts: a
 * later setting replaces an earlier one, while AddBits builds on the bits already there. Some
 * rules read a switch first, and a few set flags and tolerances on the current model. Targets 169,
 * 175 and 194 go to st_SetSwitchForAssemblyTarget, which runs the defaults again for another
 * target.
 */
#include "vuq_env/environment/ax_SetDefaultSwitchByTarget.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_HealingMode.h"
#include "vuq_env/environment/ax_SetDefaultSwitch.h"
#include "vuq_env/environment/st_DefaultSwitchHelpers.h"

#include <initializer_list>

using st_defaults::AddBits;
using st_defaults::ClearBits;
using st_defaults::Get;
using st_defaults::In;
using st_defaults::IsCC;
using st_defaults::IsNA;
using st_defaults::IsPS;
using st_defaults::IsV5;
using st_defaults::Set;
using st_defaults::SetAll;
using st_defaults::SetEach;

namespace {

// Switch 52 CHECK_SRF_TYPE on where no rule decided it, except for Alias
// and RAM.
void CheckSurfaceTypeUnlessSet(int32_t S)
{
    // Zero counts as undecided. With S 102 the source rules set 52 to 2 and that stays; with S 104
    // it is still 0 here and becomes 1.
    if (Get(52) == 0 && S != 148 && S != 129)
        Set(52, 1);
}

// A'(S): the approximation defaults without the surface-type check.
void ApproximationDefaultsWithoutCheck(int32_t S)
{
    // The sources left out keep the 7 and 8 they came with; except for 148 they still get 27 and
    // 28.
    if (S != 113 && S != 148 && !In(S, {121, 123, 129, 137, 166, 167}))
        SetEach({7, 8}, 1);
    if (S != 148)
        SetEach({27, 28}, 4);
}

// A(S).
void ApproximationDefaults(int32_t S)
{
    // Callers run this before their own table, so that the table can still replace 7, 8, 27, 28 or
    // 52.
    CheckSurfaceTypeUnlessSet(S);
    ApproximationDefaultsWithoutCheck(S);
}

// K: keep the original shells open or closed.
void KeepOriginalShell(int32_t S)
{
    // For a source that is not listed 213 keeps its value. A caller may replace the 2 later, as
    // TargetCreo does for S 104.
    if (In(S, {101, 104, 106, 107, 111, 105, 114, 133, 149, 163, 170, 171, 172, 184, 198}) || IsV5(S))
        Set(213, 2);
}

// L16: sources whose small faces Imageware, KATACAD and RAM targets keep
// removing.
bool IsInL16(int32_t S)
{
    // Used the other way round: a source that is not listed gets switch 16 turned off by
    // Target113, Target128 and Target129.
    return In(S, {102, 105, 108, 109, 114, 115, 116, 119, 121, 123, 135, 137, 138, 141, 142,
                  143, 144, 149, 152, 160, 164, 166, 167, 172, 173, 184, 187, 192, 199});
}

bool IsV5Like(int32_t S)
{
    // Does not name 133, which IsV5OrInterOp does, so the two are not interchangeable.
    return IsV5(S) || In(S, {163, 170});
}

bool IsV5OrInterOp(int32_t S)
{
    return IsV5(S) || In(S, {133, 163, 170});
}

_AX_MODEL* Model()
{
    return ax_GetModel();
}

// CATIA V4.
void TargetCatiaV4(int32_t S, int32_t T)
{
    // 1.
    if (T == 106)
        Set(55, 1);
    if (T == 101) {
        // Replaces the output switches 200 and 203 that were kept over the clear; T 106 leaves
        // them alone.
        Set(200, 2);
        Set(203, 4);
    }
    // 2.
    Set(40, 1);
    SetEach({27, 28}, 16);
    if (!IsCC(S))
        Set(1, 1);
    // Switch 0 comes in as 1 from the common base and becomes 17.
    AddBits(0, 16);
    Set(72, 2);
    SetEach({11, 12}, 1);
    if (In(S, {123, 137}))
        Set(6, 0);
    Set(42, 0);
    SetEach({46, 47}, 1);
    // 3.
    if (In(S, {103, 120}))
        SetEach({24, 25}, 1);
    else if (!IsNA(S))
        SetEach({7, 8}, 1);
    // 4.
    Set(66, 1);
    for (int i = 30; i <= 39; ++i)
        Set(i, 1);
    if (In(S, {104, 171}))
        Set(22, 1);
    Set(64, S == 104 ? 3 : In(S, {152, 199}) ? 1 : 2);
    SetAll({{88, 2}, {70, 2}, {83, 1}});
    // 5.
    if (S == 113) {
        // Has to follow steps 2 and 4, as it takes back some of their values: 83 goes from 1 to 0
        // and 64 from 2 to 0.
        SetAll({{33, 2}, {83, 0}, {6, 0}, {24, 0}, {25, 0}, {16, 0}, {64, 0}, {3, 1}, {4, 1}});
    } else if (S == 129) {
        // Turns off again what the steps above have just turned on, such as 11, 12, 66, 70 and 83.
        SetAll({{11, 0}, {12, 0}, {70, 0}, {19, 0}, {83, 0}, {1, 0}, {66, 0}});
    } else if (IsCC(S)) {
        Set(131, 1);
    }
    // 6.
    if (In(S, {101, 106})) {
        // 52 is set to 0 outright, so the surface-type check stays off for these two sources,
        // while the branch below may turn it on.
        SetAll({{19, 3}, {95, 2}, {27, 0}, {28, 0}, {25, 2}, {45, 0}, {52, 0}, {29, 1}});
    } else {
        CheckSurfaceTypeUnlessSet(S);
    }
    if (S == 156)
        Set(29, 1);
    // 7.
    if (IsPS(S) || S == 172) {
        Set(112, 1);
        Set(233, 1);
    }
    if (In(S, {110, 112})) {
        Set(12, 1);
        Set(139, 65);
    }
    KeepOriginalShell(S);
}

// CATIA V5 family and XCAD.
void TargetCatiaV5(int32_t S, int32_t T)
{
    // 1.
    Set(22, 1);
    if (T == 133) {
        SetEach({24, 25}, 1);
        if (!IsCC(S)) {
            Set(12, 1);
            Set(22, 3);
        }
        SetAll({{247, 1}, {252, 3}, {127, 1}});
    }
    // 2.
    Set(45, In(S, {101, 106, 107, 111, 152, 198, 199}) ? 2 : 0);
    Set(40, T == 170 ? 1 : 8);
    // The common base set 263 to 2, so this leaves 0 for T 117 and 179.
    if (In(T, {117, 179}))
        ClearBits(263, 2);
    if (S != 184)
        Set(98, 1);
    // 3.
    SetAll({{41, 2}, {42, 0}, {125, 8}, {209, 5}, {11, 1}, {112, 1}, {113, 1}, {44, 2}, {17, 1}, {121, 0}, {100, 1},
            {101, 1}, {26, 1}, {27, 0}, {7, 1}, {8, 1}, {28, 0}, {162, 2}, {163, 2}, {71, 0}, {72, 2}, {66, 1}, {70, 2},
            {20, 3}, {49, 0}, {81, 1}, {187, 1}, {171, 1}, {145, 1}, {83, 1}, {233, 1}, {224, 1}, {150, 3}, {95, 2}});
    // 4.
    if (In(S, {103, 120})) {
        Set(150, 2);
        if (In(T, {117, 179}))
            Set(184, 2);
    }
    // 5.
    if (S == 133)
        Set(64, T == 133 ? 3 : 2);
    else if (In(S, {102, 103, 104, 110, 112, 120, 121, 141, 144, 166, 167, 184}))
        Set(64, 3);
    else if (In(S, {152, 199}))
        Set(64, 1);
    else
        Set(64, 2);
    // 6.
    if (In(S, {101, 106, 107, 111, 105, 114, 133, 148, 149, 163, 170, 172, 184, 198}) || IsV5(S))
        Set(213, 2);
    else if (In(S, {104, 171}))
        Set(213, 1);
    // 7.
    if (In(T, {145, 195})) {
        SetAll({{125, 0}, {209, 0}, {142, 1}});
    }
    // 8. XCAD ends here, except for Creo and DURUZAR sources, which go on
    // with step 11.
    bool bSkipToStep11 = false;
    if (T == 145) {
        if (In(S, {105, 106, 123, 152, 161, 184, 198, 199}))
            Set(12, 2);
        if (S == 104) {
            Set(234, 1);
            Set(61, 1);
        } else {
            AddBits(0, 16);
            if (S == 121)
                AddBits(164, 1);
        }
        // Returning here also leaves out steps 12 to 14, so 235 is not set and 52 keeps the value
        // of the source rules.
        if (S != 104 && S != 121)
            return;
        bSkipToStep11 = true;
    }
    if (!bSkipToStep11) {
        // 9.
        if (S == 104 && T == 195)
            Set(61, 1);
        if (S == 129) {
            // Undoes part of step 3 for S 129: 7, 8, 11, 66, 70, 100 and 101 were set there and go
            // back to 0.
            SetAll({{7, 0}, {8, 0}, {70, 0}, {19, 0}, {1, 0}, {66, 0}, {82, 0}, {133, 0}, {11, 0}, {12, 0}, {3, 1},
                    {100, 0}, {101, 0}, {109, 3}});
        }
        if (S == 167)
            Set(12, 2);
        // 10.
        if (T == 195) {
            if (!In(S, {102, 119, 129, 141, 142, 144, 147, 173, 192}))
                Set(12, 2);
            if (IsPS(S))
                Set(95, 3);
        }
    }
    // 11.
    if (IsV5OrInterOp(S)) {
        // Added to the 1 of the common base, this makes 3 in switches 0 and 16.
        AddBits(0, 2);
        AddBits(16, 2);
        // Replaces several values of step 3 for these sources: 187, 100 and 101 go from 1 to 0, 26
        // from 1 to 3 and 150 from 3 to 2.
        SetAll({{27, 0}, {28, 0}, {7, 1}, {8, 1}, {57, 3}, {26, 3}, {162, 2}, {163, 2}, {61, 1}, {187, 0}, {79, 5},
                {160, 1}, {52, 0}, {196, 1}, {212, 1}, {100, 0}, {101, 0}, {150, 2}});
    } else {
        CheckSurfaceTypeUnlessSet(S);
    }
    // 12. CATIA V5 to CATIA V5.
    const bool bV5ToV5 = IsV5(S) && In(T, {117, 179});
    // A source that passes IsV5 has been through step 11, so this block builds on its values and
    // has to stay below it.
    if (bV5ToV5) {
        Set(64, 0);
        Set(171, 1);
        ax_SetFlagToSkipShellInterfereInSeparatingOuterShell(Model(), 1);
        AddBits(140, 4 | 8);
        AddBits(168, 1);
        // Switch 0 stood at 3 after step 11 and is 15 from here on.
        AddBits(0, 2 | 4 | 8);
        // Turns 7 and 8 off again after step 11 set them to 1, and takes 213 from the 2 of step 6
        // down to 1.
        SetAll({{7, 0}, {8, 0}, {23, 1}, {232, 1}, {189, 1}, {81, 0}, {213, 1}, {126, 1}, {215, 1}, {221, 1}, {237, 1},
                {112, 1}, {19, 3}, {234, 1}, {244, 15}, {245, 1}, {224, 2}, {256, 1}, {261, 1}, {243, 1}, {1, 2},
                {271, 1}});
    }
    // 13.
    if (In(T, {117, 179, 170})) {
        // ax_SetDefaultSwitchForManualHealing passes this switch on to uvSetOption1.
        Set(225, 1);
        if (In(S, {102, 141}))
            Set(168, 3);
    }
    // 14.
    if (!bV5ToV5)
        Set(235, 1);
    if (T == 170)
        Set(120, 1);
}

// ACIS and the Autodesk systems.
void TargetAcis(int32_t S, int32_t T)
{
    // 1.
    if (T != 102)
        Set(105, 1);
    CheckSurfaceTypeUnlessSet(S);
    if (In(T, {142, 146, 173, 192}))
        Set(231, 3);
    // 2. v: how volumes become bodies, by source; ACIS and ABAQUS keep
    // their own.
    if (!In(T, {102, 119})) {
        Set(98, 1);
        // v takes effect for targets other than 142 and 192, which get 0. For example, S 103 gives
        // 4 with T 141 but 0 with T 142.
        int v = 1;
        if (In(S, {110, 112, 141, 142, 143, 144, 173, 192}))
            v = 0;
        else if (IsV5(S) || In(S, {133, 163, 170}) || IsPS(S) || In(S, {172, 103, 120, 152, 199}))
            v = 4;
        if (T == 192) {
            Set(133, 0);
            Set(64, 1);
        } else {
            Set(133, T == 142 ? 0 : v);
        }
    }
    Set(138, 7);
    // Bit 2 is there already from the common base, so 263 goes from 2 to 3.
    if (IsV5Like(S))
        AddBits(263, 1 | 2);
    // 3.
    if (S == 106) {
        SetEach({7, 8}, 1);
        Set(27, 4);
    }
    SetAll({{28, 4}, {81, 1}, {187, 1}, {40, 2}});
    Set(24, In(T, {142, 173, 192}) ? 2 : 1);
    SetAll({{25, 1}, {44, 2}, {12, 1}, {85, 1}});
    Set(86, In(S, {152, 198, 199}) ? 0 : 1);
    SetAll({{22, 1}, {112, 1}, {147, 2}});
    // 4.
    if (T == 192) {
        Set(11, 1);
    } else {
        Set(11, 0);
        if (In(T, {102, 119, 143, 146, 173}))
            Set(104, 1);
    }
    // 5.
    if (In(S, {110, 112}) && In(T, {102, 142, 173, 192})) {
        Set(23, 2);
        Set(20, 0);
        if (T == 102)
            Set(139, 65);
    }
    // 6.
    if (T == 141) {
        Set(200, 3);
        Set(203, 3);
    }
}

// I-deas.
void TargetIdeas(int32_t S)
{
    // 1.
    CheckSurfaceTypeUnlessSet(S);
    // Bits are added because earlier rules may have set others: 0 goes from 1 to 17, 168 from 2 to
    // 3 and, for S 102, 270 from 2 to 3.
    AddBits(0, 16);
    AddBits(53, 1);
    AddBits(270, 1);
    AddBits(168, 1);
    SetAll({{121, 1}, {22, 3}, {3, 1}, {7, 1}, {8, 1}, {40, 1}, {41, 2}, {12, 3}, {72, 1}, {162, 1}, {163, 1},
            {157, 16}, {170, 0}, {44, 2}, {154, 0}, {177, 1}, {25, 2}, {26, 1}, {27, 8}, {28, 7}, {83, 1}, {179, 1},
            {24, 2}, {173, 3}, {255, 1}});
    // 2.
    if (!In(S, {103, 120}) && S != 171)
        Set(292, 1);
    // 3.
    if (In(S, {101, 106})) {
        // With T 103 the 1 from SetColourRule is there already, which gives 33; T 120 is not in
        // the colour rule and ends with 32.
        AddBits(122, 32);
        SetAll({{12, 2}, {133, 1}, {147, 2}});
    }
    if (S == 109)
        AddBits(122, 2);
    if (IsV5Like(S)) {
        AddBits(140, 1);
        Set(194, 1);
        Set(61, 1);
        if (IsV5(S)) {
            Set(186, 1);
            Set(184, 1);
        }
    }
    if (IsPS(S) || S == 172)
        Set(133, 4);
    if (IsCC(S))
        Set(12, 2);
    if (S == 102)
        Set(315, 1);
    if (In(S, {103, 120})) {
        AddBits(139, 1 | 128);
        // Has to stay last: it replaces much of step 1 for a source of the same group, such as 27
        // from 8 to 0, 28 from 7 to 0 and 26 from 1 to 3.
        SetAll({{19, 3}, {95, 3}, {100, 1}, {101, 1}, {27, 0}, {28, 0}, {7, 1}, {8, 1}, {57, 3}, {26, 3}, {150, 2},
                {55, 1}, {65, 2}, {3, 1}, {4, 1}, {160, 1}, {161, 1}, {23, 3}, {164, 3}, {158, 1}, {170, 0}, {79, 2},
                {176, 1}});
    }
}

// Creo Parametric and ProductView.
void TargetCreo(int32_t S, int32_t T)
{
    _AX_MODEL* m = Model();
    // 1.
    Set(121, 1);
    if (T == 189)
        Set(259, 1);
    Set(42, 0);
    SetEach({7, 8}, 1);
    if (S != 148)
        SetEach({27, 28}, 4);
    // 2.
    SetAll({{252, 1}, {19, 2}, {20, 3}, {22, 3}, {23, 1}, {11, 1}, {12, 2}, {17, 2}, {40, 1}, {55, 1}, {81, 1},
            {187, 1}, {88, 1}, {107, 1}, {95, 2}, {90, 1}, {77, 1}, {114, 1}, {171, 1}, {98, 1}, {223, 1}, {44, 0},
            {196, 0}, {208, 0}, {190, 0}, {173, 0}});
    // 3.
    if (S == 113) {
        SetAll({{6, 0}, {16, 0}, {45, 1}, {183, 3}, {12, 1}, {19, 0}, {23, 0}, {79, 1}});
    } else if (In(S, {110, 112})) {
        SetAll({{143, 1}, {12, 1}, {139, 65}});
    } else if (In(S, {105, 109})) {
        SetAll({{143, 1}, {132, 2}, {138, 3}});
    } else if (S == 156) {
        Set(81, 0);
        Set(187, 0);
    }
    // 4.
    KeepOriginalShell(S);
    // Turns off the 61 that the source rules set to 1.
    if (IsV5OrInterOp(S))
        Set(61, 0);
    if (IsV5Like(S))
        Set(259, 1);
    // 5. Creo to Creo.
    if (S == 104) {
        AddBits(0, 2 | 4 | 8);
        AddBits(16, 2 | 4 | 8);
        AddBits(139, 1);
        // Has to follow step 2, whose values it replaces: 44 goes from 0 to 2, 173 from 0 to 7, 22
        // from 3 to 0 and 77 from 1 to 0.
        SetAll({{44, 2}, {196, 1}, {208, 1}, {190, 4}, {219, 1}, {220, 1}, {153, 0}, {154, 5}, {211, 1}, {173, 7},
                {19, 3}, {95, 3}, {271, 0}, {250, 2}, {183, 3}, {22, 0}, {292, 1}, {61, 1}, {77, 0}, {66, 2}});
        // The calls on m set flags and tolerances of the model, apart from the switches; for other
        // sources this function does not touch them.
        ax_SetAngleTolCheckNearlyClosedSurf(m, 20);
        SetAll({{225, 1}, {230, 1}, {234, 1}, {235, 1}, {240, 1}, {241, 1}, {242, 1}, {52, 2}, {246, 1}, {307, 1}});
        ax_SetFlagToUseOldRoutineToInsertCurveIntoBadLoop(m, 1);
        ax_SetFlagToAvoidIncreasingVSGap(m, 2);
        ax_SetFlagToCleanInMergeShortCurveConnectExtended(m, 1);
        ax_SetFlagToFitWithSmallTolForAnalyticSurface(m, 1);
        ax_SetFlagToAvoidCreatingSmallElement(m, 1);
        ax_SetFlagToExtendSurfInRemovingEdge(m, 1);
        ax_SetFlagToConvertFromProeToProe(m, 1);
        Set(1, 2);
        ax_SetTol4ApxTinyEdge(m, 0.04);
        // 213 was set to 2 by KeepOriginalShell in step 4 and ends as 1.
        SetAll({{256, 1}, {261, 1}, {213, 1}});
    } else {
        CheckSurfaceTypeUnlessSet(S);
    }
}

// The Parasolid family.
void TargetParasolid(int32_t S, int32_t T)
{
    // 1.
    if (In(T, {109, 114}))
        Set(231, 3);
    AddBits(264, 64);
    // 52 is given outright, so the surface-type check is not called; step 6 takes it back to 0 for
    // sources that pass IsPS.
    SetAll({{52, 2}, {309, 1}, {268, 1}, {11, 1}, {12, 2}, {1, 1}, {3, 1}, {20, 2}, {7, 1}, {8, 1}});
    if (S != 148)
        SetEach({27, 28}, 4);
    AddBits(122, 1);
    SetAll({{42, 0}, {17, 1}, {81, 1}, {171, 1}, {233, 1}});
    // 2.
    if (S != 125) {
        SetAll({{95, 2}, {72, 1}, {222, 1}});
    }
    if (In(S, {103, 120}))
        Set(44, 2);
    // 3.
    if (S == 113) {
        SetAll({{12, 1}, {6, 0}, {16, 0}, {44, 1}, {45, 1}, {183, 3}, {4, 1}, {19, 0}, {23, 0}});
    } else if (S == 147) {
        // 7 and 8 stay off for S 147 because SetClosingRules leaves this source out when it turns
        // them on for these targets.
        SetAll({{7, 0}, {8, 0}, {1, 0}, {52, 0}, {12, 1}, {6, 0}, {16, 0}, {3, 0}, {4, 0}, {19, 2}, {23, 0}, {100, 1},
                {101, 1}, {56, 1}});
    } else if (In(S, {152, 199})) {
        Set(106, 2);
    } else if (In(S, {110, 112})) {
        SetAll({{143, 1}, {123, 1}, {12, 1}, {139, 65}});
    } else if (S == 156) {
        Set(187, 0);
    }
    // 4.
    if (T == 184) {
        Set(44, 2);
        Set(98, 1);
    } else {
        Set(121, 1);
        if (T == 149) {
            Set(98, 1);
            Set(138, 3);
        } else if (T == 109) {
            Set(98, 1);
            Set(132, 1);
        } else if (T == 114) {
            Set(98, 1);
            ax_SetFlagToConvertToNX(Model(), 1);
        }
    }
    // 5.
    if (In(T, {105, 114, 149, 184}))
        KeepOriginalShell(S);
    // 6.
    if (S == 198)
        AddBits(168, 2);
    SetAll({{171, 1}, {235, 1}, {299, 2}});
    if (IsPS(S)) {
        Set(233, 1);
        Set(52, 0);
    }
    // 7.
    if (S == T && In(T, {105, 114})) {
        // Both ids have to be equal: 105 to 105 gives 2, while 105 to 114 gives 1.
        Set(296, 2);
        Set(224, 1);
    } else {
        Set(296, 1);
    }
    st_SetSwitchByParasolidConversionType(S, T);
    if (S != 148)
        Set(302, 1);
}

void Target136(int32_t S)
{
    ApproximationDefaults(S);
    AddBits(0, 4);
    AddBits(16, 2 | 4);
    SetAll({{121, 1}, {122, 1}, {22, 4}, {64, 3}, {11, 1}, {12, 2}, {3, 1}, {19, 3}, {20, 3}, {42, 1}, {17, 1}, {81, 1},
            {44, 2}, {171, 1}, {95, 2}, {72, 1}, {83, 1}, {244, 11}, {154, 12}});
}

// Creo Elements/Direct.
void TargetCreoDirect(int32_t S, int32_t T)
{
    // 1.
    Set(95, 2);
    if (S == 198) {
        Set(86, 0);
    } else if (In(S, {152, 199})) {
        Set(86, 3);
        Set(84, 1);
    } else if (S == 102) {
        Set(86, 2);
    } else {
        Set(86, 1);
    }
    // 2.
    SetAll({{11, 0}, {12, 1}, {139, 65}, {1, 1}});
    AddBits(168, 1);
    // Keeps a value that the source rules have already given to 61.
    if (Get(61) == 0)
        Set(61, 1);
    // 52 is forced to 0 here, even for S 102, whose source rules set it to 2.
    SetAll({{3, 1}, {42, 0}, {17, 1}, {68, 1}, {71, 1}, {72, 1}, {73, 1}, {74, 0}, {253, 2}, {83, 1}, {27, 255},
            {28, 255}, {24, 1}, {25, 1}, {81, 1}, {52, 0}, {22, 3}, {94, 1}, {133, 2}, {239, 1}, {193, 1}});
    // 3.
    if (IsV5Like(S))
        Set(236, 126);
    // For S 104 this replaces the 3 of the source rules.
    if (In(S, {104, 171}))
        Set(64, 2);
    if (In(S, {163, 170}) && T == 112)
        AddBits(140, 2);
}

// Imageware.
void Target113(int32_t S)
{
    if (!IsInL16(S))
        Set(16, 0);
    // 52 is set without looking at the source, so a 2 from the source rules becomes 1.
    SetAll({{3, 0}, {4, 0}, {5, 0}, {6, 0}, {55, 1}, {19, 0}, {23, 0}, {52, 1}, {60, 0}, {11, 0}, {44, 2}, {45, 0},
            {42, 1}, {74, 1}, {200, 2}, {203, 6}});
    if (In(S, {101, 106}))
        Set(12, 1);
    if (In(S, {103, 120}))
        Set(71, 0);
    if (In(S, {104, 171}))
        Set(64, 0);
}

// The DURUZAR family.
void TargetDuruzar(int32_t S, int32_t T, const AX_DEFAULT_SWITCH_OPTION& zOption)
{
    // 1.
    if (T != 167) {
        // T 167 has no such lines, so it keeps the output switches of the run unless the source
        // rules set them.
        Set(200, 2);
        Set(203, 2);
        if (T == 185)
            SetEach({100, 101}, 1);
    } else {
        AddBits(53, 2);
        SetAll({{55, 0}, {274, 1}, {40, 1}, {41, 2}, {2, 2}, {299, 3}});
        if (S == 170)
            Set(56, 1);
    }
    // 2.
    SetAll({{126, 1}, {3, 1}, {11, 1}, {20, 2}});
    // The source rules set 19 to 0 for these two.
    if (In(S, {123, 137}))
        Set(19, 2);
    Set(42, 0);
    SetEach({46, 47}, 1);
    if (T != 167)
        Set(39, 1);
    // 35 is off for now; step 7 turns it on for T 167.
    SetAll({{30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {35, 0}, {36, 1}, {37, 1}, {38, 1}});
    // 3.
    if (S == 167 && T == 167) {
        SetAll({{49, 0}, {12, 0}, {22, 0}});
    } else {
        Set(12, 2);
        Set(22, 0);
    }
    if (T == 167)
        Set(64, 3);
    else
        Set(159, 1);
    SetAll({{52, 0}, {72, 1}, {127, 1}, {132, 1}, {95, 2}, {85, 2}, {214, 2}, {171, 1}, {224, 1}, {138, 11}});
    // 4.
    const bool bInterOpToDuruzar = S == 133 && T == 121;
    if (In(S, {104, 171})) {
        Set(22, 1);
        Set(138, 3);
    } else if (T != 167 && !bInterOpToDuruzar) {
        // Switch 67 is 1 from the common base; it stays on for S 104 and 171, for T 167 and for S
        // 133 with T 121.
        Set(67, 0);
    }
    // 5.
    if (!bInterOpToDuruzar) {
        if (In(S, {101, 106})) {
            SetEach({29, 57, 26, 59, 65}, 1);
        } else if (In(S, {103, 120})) {
            Set(29, 1);
            Set(138, 3);
        }
    }
    // 6.
    if (IsPS(S)) {
        if (S == 105 && In(T, {121, 123, 166}))
            AddBits(164, 1);
        SetEach({27, 28}, 4);
    } else {
        ApproximationDefaultsWithoutCheck(S);
    }
    // 7.
    if (IsV5OrInterOp(S)) {
        Set(311, 1);
        // Holds for targets other than 167, for which 79 is replaced with 9 just below.
        Set(79, 25);
    } else {
        Set(79, 17);
    }
    if (T == 167) {
        Set(35, 1);
        Set(79, 9);
        if (IsV5OrInterOp(S))
            Set(75, 3);
    }
    // 8.
    if (IsCC(S)) {
        Set(4, 1);
        Set(21, 0);
    }
    if (In(T, {121, 123, 166}))
        Set(82, 3);
    // 9.
    if (In(T, {121, 166, 167}))
        Set(114, 1);
    // 0 and 1 settle the matter at once; with -1 st_GetConvertIntoZezirureriAsNurbs is asked and
    // has to return 1. ax_SetDefaultSwitch passes -1.
    const int iOption = zOption.iConvertIntoZezirureriAsNurbs;
    if (iOption == 1 || (iOption == -1 && st_GetConvertIntoZezirureriAsNurbs() == 1)) {
        Set(318, 1);
        st_SetSwitchForZezirureriAsNurbs(S, T);
    }
}

// Camtool.
void Target122(int32_t S)
{
    ApproximationDefaults(S);
    // 200 is replaced here, but 203 keeps the value it came with.
    SetAll({{200, 1}, {74, 1}, {3, 1}, {11, 1}, {12, 1}, {42, 0}, {46, 1}, {47, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 0},
            {48, 1}, {109, 1}, {135, 1}, {136, 1}, {188, 1}});
}

// SurfRay.
void Target125(int32_t S)
{
    SetAll({{44, 2}, {42, 1}, {22, 4}, {27, 9}, {28, 9}, {74, 1}, {200, 1}, {109, 1}});
    if (In(S, {101, 106}))
        Set(12, 2);
    if (!In(S, {104, 171}))
        Set(6, 0);
    // These two sources get neither the surface-type check nor 7 and 8.
    if (In(S, {103, 120})) {
        SetAll({{11, 1}, {19, 0}, {23, 0}, {52, 0}});
    } else {
        CheckSurfaceTypeUnlessSet(S);
        if (!IsNA(S))
            SetEach({7, 8}, 1);
    }
}

// KATACAD.
void Target128(int32_t S)
{
    ApproximationDefaults(S);
    if (!IsInL16(S))
        Set(16, 0);
    AddBits(130, 1);
    SetAll({{74, 4}, {122, 1}, {132, 1}, {55, 1}, {40, 1}, {1, 1}, {11, 1}, {12, 1}, {42, 0}, {66, 1}});
    if (In(S, {104, 171}))
        Set(22, 1);
    SetAll({{64, 1}, {88, 2}, {70, 2}, {95, 2}, {72, 1}});
}

// RAM.
void Target129(int32_t S)
{
    Set(6, 0);
    if (!IsInL16(S))
        Set(16, 0);
    // Turns 19 and 23 off after the common base turned them on; 23 comes back as 9 just below for
    // sources that pass IsV5Like.
    SetAll({{3, 0}, {4, 0}, {33, 0}, {46, 0}, {47, 0}, {45, 0}, {52, 0}, {85, 0}, {19, 0}, {48, 0}, {23, 0}, {24, 1},
            {74, 4}, {75, 0}});
    if (IsV5Like(S)) {
        SetAll({{49, 2}, {227, 1}, {228, 1}, {23, 9}, {109, 2}});
    }
}

// XVL.
void TargetXvl(int32_t S)
{
    // 1.
    if (!IsPS(S))
        Set(168, 0);
    // The variant without the check is used because the steps below decide 52 themselves.
    ApproximationDefaultsWithoutCheck(S);
    // 2.
    ClearBits(263, 2);
    // Steps 3 and 4 replace some of these: 234 goes back to 0 for S 104 and 171, and 12 goes to 2
    // for S 106.
    SetAll({{19, 0}, {22, 4}, {23, 0}, {5, 0}, {11, 1}, {12, 1}, {46, 1}, {47, 1}, {55, 1}, {56, 0}, {102, 1}, {124, 4},
            {125, 4}, {31, 1}, {34, 1}, {35, 1}, {36, 1}, {37, 1}, {98, 1}, {66, 2}, {218, 1}, {234, 1}, {224, 1},
            {283, 1}, {166, 0}, {222, 1}, {105, 1}});
    // 3.
    bool bSkipToStep5 = false;
    if (In(S, {104, 171})) {
        Set(234, 0);
        Set(64, 0);
        if (S == 171) {
            // 7 goes to 2 while 8 keeps the 1 from step 1; with step 4 left out, 52 ends as 0 in
            // step 5.
            Set(7, 2);
            bSkipToStep5 = true;
        }
    }
    // 4.
    if (!bSkipToStep5) {
        if (S == 106) {
            SetAll({{119, 1}, {12, 2}, {112, 1}, {164, 1}});
        } else if (IsCC(S)) {
            Set(4, 0);
            if (S == 167)
                Set(49, 0);
        } else {
            if (In(S, {110, 112}))
                Set(191, 1);
            if (In(S, {102, 119, 141, 142, 143, 144, 173, 192})) {
                Set(52, 2);
                // The return is needed: step 5 would set 52 back to 0 for these sources.
                return;
            }
        }
    }
    // 5.
    if (IsV5Like(S)) {
        Set(52, 1);
        Set(85, 1);
        if (IsV5(S))
            Set(259, 1);
    } else {
        Set(52, 0);
    }
}

// 3DM.
void Target134(int32_t S)
{
    CheckSurfaceTypeUnlessSet(S);
    SetAll({{44, 2}, {45, 0}, {42, 1}, {74, 1}, {22, 1}, {133, 3}, {3, 0}, {4, 0}});
    if (S != 148)
        SetEach({27, 28}, 4);
    SetAll({{46, 0}, {47, 0}, {100, 1}, {101, 1}, {24, 1}, {25, 1}, {112, 1}});
}

bool KeepsShortCurveMerge(int32_t S)
{
    // Decides switch 0 in Target139 and Target159: a source that is not listed gets 0, a listed
    // one keeps the 1 of the common base.
    return In(S, {102, 113, 119, 141, 142, 143, 144, 152, 173, 187, 192, 199});
}

void Target139(int32_t S)
{
    ApproximationDefaults(S);
    if (!KeepsShortCurveMerge(S))
        Set(0, 0);
    SetAll({{44, 2}, {187, 1}, {55, 1}, {56, 1}, {65, 1}, {110, 1}, {120, 1}, {150, 1}, {141, 1}, {122, 0}, {54, 1},
            {128, 1}, {12, 2}, {13, 1}, {20, 1}, {11, 1}, {70, 2}, {171, 1}, {23, 1}, {42, 1}});
    if (S == 123)
        Set(6, 0);
}

// VIDOR.
void TargetVidor(int32_t S)
{
    SetAll({{6, 0}, {74, 1}, {56, 1}, {72, 2}, {52, 0}, {264, 1}, {46, 1}, {47, 1}, {19, 2}, {20, 3}, {95, 3}, {17, 1},
            {70, 0}, {211, 0}, {157, 31}, {11, 1}, {114, 2}, {272, 1}, {273, 1}, {0, 0}, {24, 1}, {25, 1}});
    if (S != 148)
        SetEach({27, 28}, 4);
    AddBits(270, 2);
    // Setting 53 to 0 drops the bit that the source rules add for S 172, among others.
    SetAll({{53, 0}, {63, 1}, {12, 2}, {13, 0}, {271, 1}, {257, 0}, {281, 4}, {282, 4}, {125, 4}, {209, 0}, {224, 1},
            {110, 0}, {287, 1}, {288, 1}, {284, 1}, {285, 1}, {286, 1}, {169, 2}, {55, 1}, {3, 1}, {4, 1}, {222, 1},
            {292, 1}, {293, 1}, {297, 1}});
    _AX_MODEL* m = Model();
    ax_SetLimitSurfMoveInRecalc(m, 0.005);
    ax_SetTol4ExtendUvParallelSurf(m, 3);
    Set(139, 16);
}

// TOOLS.
void Target156(int32_t S)
{
    ApproximationDefaults(S);
    SetAll({{3, 1}, {11, 1}, {12, 1}, {45, 1}, {46, 2}, {47, 1}, {48, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 0}, {188, 1},
            {42, 1}, {44, 2}, {61, 2}, {62, 1}, {95, 2}, {90, 1}, {74, 1}, {102, 1}, {20, 2}, {23, 0}, {190, 4}});
}

// TIGER.
void Target159(int32_t S)
{
    ApproximationDefaults(S);
    if (!KeepsShortCurveMerge(S))
        Set(0, 0);
    SetAll({{11, 1}, {12, 2}, {19, 0}, {55, 1}, {119, 0}, {166, 0}, {121, 0}, {133, 0}, {22, 0}, {131, 0}, {74, 0},
            {147, 0}, {98, 0}});
}

// QIF, Moldex, LEMMA, Transvalor, STEP.
void TargetExchange(int32_t S, int32_t T)
{
    // 1.
    ApproximationDefaults(S);
    // 2.
    if (In(T, {191, 196, 197})) {
        AddBits(0, 2);
        SetAll({{11, 1}, {12, 2}, {83, 1}, {95, 3}, {66, 1}, {3, 1}, {20, 3}, {63, 1}, {86, 0}, {24, 2}, {25, 2}});
    }
    if (T == 191) {
        SetAll({{19, 3}, {264, 254}, {265, 1}, {139, 15}, {64, 3}, {133, 1}});
    }
    if (T == 198)
        Set(213, 2);
    // 3.
    SetAll({{49, 0}, {5, 1}, {55, 1}});
    if (T == 161)
        Set(12, 1);
}

// IGES.
void TargetIges(int32_t S)
{
    Set(138, 7);
    if (S == 156) {
        // 54 is turned off although ax_SetSwitchByOriginalSystem has set it. The return keeps the
        // approximation defaults below from turning on 7, 8, 27, 28 and 52.
        SetAll({{6, 0}, {0, 0}, {16, 0}, {19, 0}, {23, 0}, {52, 0}, {54, 0}, {30, 1}, {31, 1}, {32, 1}, {44, 2}});
        return;
    }
    ApproximationDefaults(S);
    SetAll({{5, 1}, {55, 1}, {22, 4}, {45, 0}, {11, 1}, {12, 2}});
    if (In(S, {110, 112})) {
        SetAll({{74, 0}, {50, 0}, {12, 1}, {139, 65}});
    }
}

// Visualisation and mesh targets: everything starts from zero.
void TargetVisualisation(int32_t S, int32_t T)
{
    // 1.
    ax_ClearAllSwitch();
    // 2.
    SetAll({{27, 29}, {28, 29}, {54, 1}, {44, 2}, {42, 1}, {6, 1}, {0, 1}, {16, 1}, {17, 1}, {67, 1}});
    // The clear above has dropped the base and source rules too, so steps 3 and 5 set values by
    // source anew. 132 and 138 are turned on here, and step 6 takes them back for T 132 and 176.
    if (!In(T, {177, 188}))
        Set(132, 1);
    if (!In(T, {158, 177, 188}))
        Set(138, 3);
    // 3.
    if (In(S, {0, 102, 110, 112, 141, 142, 144, 173, 192}))
        Set(86, 1);
    if (In(S, {0, 102, 107, 110, 112, 114, 129, 141, 142, 144, 172, 173, 192}))
        Set(85, 1);
    // 4.
    if (T == 181)
        Set(142, 1);
    if (T == 182)
        Set(121, 1);
    if (T == 174) {
        SetAll({{52, 2}, {74, 4}, {77, 3}, {23, 1}});
    }
    if (In(T, {177, 183, 188})) {
        if (T == 177) {
            Set(121, 1);
            Set(166, 1);
        }
        Set(52, 2);
        if (T == 188)
            Set(74, 8);
        else if (T == 183)
            Set(74, 1);
        Set(11, 1);
        Set(290, 1);
        // Of the three targets in this block, 188 gets 4 with any source, 183 gets it with S 133,
        // and 177 not at all.
        if (T == 188 || (S == 133 && T != 177))
            Set(133, 4);
        SetAll({{72, 1}, {95, 2}, {257, 1}});
    }
    // 5.
    if (IsPS(S) || S == 172) {
        // Repeats three values of the source rules for these sources, which the clear has dropped.
        SetAll({{58, 1}, {11, 1}, {70, 2}});
    }
    if (S == 104)
        Set(13, 1);
    if (In(S, {152, 199})) {
        SetAll({{80, 1}, {56, 1}, {45, 1}, {99, 1}, {103, 1}, {70, 2}});
    }
    // 6.
    if (In(T, {132, 176})) {
        // Has to follow steps 2 and 5: 132 and 138 were turned on in step 2, and 11 may have been
        // in step 5.
        SetAll({{138, 0}, {132, 0}, {11, 0}});
        if (In(S, {152, 199}))
            Set(64, 3);
    }
    if (T == 176) {
        // Restores the value that the common base had given and the clear removed.
        Set(105, 5);
        Set(22, 4);
        AddBits(122, 1);
        if (S != 184)
            Set(150, 3);
        Set(187, 1);
        Set(323, 1);
    }
}

} // namespace

// Runs one group of rules and then returns 0, since the rule functions report nothing back; 5
// means that no group holds T.
int st_SetDefaultSwitchByTarget(int32_t S, int32_t T, const AX_DEFAULT_SWITCH_OPTION& zOption)
{
    using Rules = void (*)(int32_t S, int32_t T, const AX_DEFAULT_SWITCH_OPTION& zOption);
    // The targets with their rules, in the order they are told apart; a
    // group is a list of targets or, without one, the Parasolid family.
    struct Group {
        // Does not own its elements. The arrays behind the lists live as long as azGroup because
        // the table is initialised with braces; a braced list assigned to a Group later would be
        // left dangling.
        std::initializer_list<int32_t> aiTarget;
        // A plain function pointer, so the lambdas in the table cannot capture anything; they drop
        // the arguments a rule function does not take.
        Rules pfRules;
    };
    // The order matters around the entry with the empty list, which takes any T that passes IsPS:
    // a target listed before it is caught first, and one listed after it is reached only if it
    // fails IsPS.
    static const Group azGroup[] = {
        {{0, 100, 148}, [](int32_t, int32_t, const AX_DEFAULT_SWITCH_OPTION&) {}},
        {{101, 106}, [](int32_t S, int32_t T, const AX_DEFAULT_SWITCH_OPTION&) { TargetCatiaV4(S, T); }},
        {{117, 133, 145, 170, 179, 195},
         [](int32_t S, int32_t T, const AX_DEFAULT_SWITCH_OPTION&) { TargetCatiaV5(S, T); }},
        {{102, 119, 141, 142, 143, 144, 146, 173, 192},
         [](int32_t S, int32_t T, const AX_DEFAULT_SWITCH_OPTION&) { TargetAcis(S, T); }},
        {{103, 120}, [](int32_t S, int32_t, const AX_DEFAULT_SWITCH_OPTION&) { TargetIdeas(S); }},
        {{104, 189}, [](int32_t S, int32_t T, const AX_DEFAULT_SWITCH_OPTION&) { TargetCreo(S, T); }},
        {{}, [](int32_t S, int32_t T, const AX_DEFAULT_SWITCH_OPTION&) { TargetParasolid(S, T); }},
        {{136}, [](int32_t S, int32_t, const AX_DEFAULT_SWITCH_OPTION&) { Target136(S); }},
        {{110, 112}, [](int32_t S, int32_t T, const AX_DEFAULT_SWITCH_OPTION&) { TargetCreoDirect(S, T); }},
        {{113}, [](int32_t S, int32_t, const AX_DEFAULT_SWITCH_OPTION&) { Target113(S); }},
        {{121, 123, 137, 166, 167, 185}, TargetDuruzar},
        {{122}, [](int32_t S, int32_t, const AX_DEFAULT_SWITCH_OPTION&) { Target122(S); }},
        {{125}, [](int32_t S, int32_t, const AX_DEFAULT_SWITCH_OPTION&) { Target125(S); }},
        {{128}, [](int32_t S, int32_t, const AX_DEFAULT_SWITCH_OPTION&) { Target128(S); }},
        {{129}, [](int32_t S, int32_t, const AX_DEFAULT_SWITCH_OPTION&) { Target129(S); }},
        {{130}, [](int32_t S, int32_t, const AX_DEFAULT_SWITCH_OPTION&) { TargetXvl(S); }},
        {{134}, [](int32_t S, int32_t, const AX_DEFAULT_SWITCH_OPTION&) { Target134(S); }},
        {{139}, [](int32_t S, int32_t, const AX_DEFAULT_SWITCH_OPTION&) { Target139(S); }},
        {{147}, [](int32_t S, int32_t, const AX_DEFAULT_SWITCH_OPTION&) { TargetVidor(S); }},
        {{156}, [](int32_t S, int32_t, const AX_DEFAULT_SWITCH_OPTION&) { Target156(S); }},
        {{159}, [](int32_t S, int32_t, const AX_DEFAULT_SWITCH_OPTION&) { Target159(S); }},
        {{161, 191, 196, 197, 198},
         [](int32_t S, int32_t T, const AX_DEFAULT_SWITCH_OPTION&) { TargetExchange(S, T); }},
        {{199}, [](int32_t S, int32_t, const AX_DEFAULT_SWITCH_OPTION&) { TargetIges(S); }},
        {{132, 158, 174, 176, 177, 181, 182, 183, 188},
         [](int32_t S, int32_t T, const AX_DEFAULT_SWITCH_OPTION&) { TargetVisualisation(S, T); }},
        {{154, 180},
         [](int32_t, int32_t, const AX_DEFAULT_SWITCH_OPTION&) {
             // Drops the base and source rules and leaves 67 as the one switch on, until the
             // closing rules run.
             ax_ClearAllSwitch();
             Set(67, 1);
         }},
        {{194},
         [](int32_t, int32_t, const AX_DEFAULT_SWITCH_OPTION&) {
             // Comes first because st_SetSwitchForAssemblyTarget reads switch 205 before it runs
             // the nested defaults.
             st_SetHealCasualByEnvironment();
             st_SetSwitchForAssemblyTarget(194, 184);
         }},
        {{169, 175},
         [](int32_t, int32_t T, const AX_DEFAULT_SWITCH_OPTION&) {
             st_SetHealCasualByEnvironment();
             // Target 100 has an empty rule in this table, so the target layer of the nested run
             // adds nothing to the base and source rules.
             st_SetSwitchForAssemblyTarget(T, 100);
         }},
    };
    for (const Group& z : azGroup) {
        if (z.aiTarget.size() == 0 ? IsPS(T) : In(T, z.aiTarget)) {
            z.pfRules(S, T, zOption);
            return 0;
        }
    }
    return 5;
}
