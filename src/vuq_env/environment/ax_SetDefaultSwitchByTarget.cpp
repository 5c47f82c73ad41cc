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
using st_defaults::SetEach;

namespace {

// Switch 52 CHECK_SRF_TYPE on where no rule decided it, except for Alias
// and RAM.
void CheckSurfaceTypeUnlessSet(int32_t S)
{
    if (Get(52) == 0 && S != 148 && S != 129)
        Set(52, 1);
}

// A'(S): the approximation defaults without the surface-type check.
void ApproximationDefaultsWithoutCheck(int32_t S)
{
    if (S != 113 && S != 148 && !In(S, {121, 123, 129, 137, 166, 167}))
        SetEach({7, 8}, 1);
    if (S != 148)
        SetEach({27, 28}, 4);
}

// A(S).
void ApproximationDefaults(int32_t S)
{
    CheckSurfaceTypeUnlessSet(S);
    ApproximationDefaultsWithoutCheck(S);
}

// K: keep the original shells open or closed.
void KeepOriginalShell(int32_t S)
{
    if (In(S, {101, 104, 106, 107, 111, 105, 114, 133, 149, 163, 170, 171, 172, 184, 198}) || IsV5(S))
        Set(213, 2);
}

// L16: sources whose small faces Imageware, KATACAD and RAM targets keep
// removing.
bool IsInL16(int32_t S)
{
    return In(S, {102, 105, 108, 109, 114, 115, 116, 119, 121, 123, 135, 137, 138, 141, 142,
                  143, 144, 149, 152, 160, 164, 166, 167, 172, 173, 184, 187, 192, 199});
}

bool IsV5Like(int32_t S)
{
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
        Set(200, 2);
        Set(203, 4);
    }
    // 2.
    Set(40, 1);
    SetEach({27, 28}, 16);
    if (!IsCC(S))
        Set(1, 1);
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
    Set(88, 2);
    Set(70, 2);
    Set(83, 1);
    // 5.
    if (S == 113) {
        Set(33, 2);
        Set(83, 0);
        Set(6, 0);
        SetEach({24, 25}, 0);
        Set(16, 0);
        Set(64, 0);
        SetEach({3, 4}, 1);
    } else if (S == 129) {
        SetEach({11, 12}, 0);
        Set(70, 0);
        Set(19, 0);
        Set(83, 0);
        Set(1, 0);
        Set(66, 0);
    } else if (IsCC(S)) {
        Set(131, 1);
    }
    // 6.
    if (In(S, {101, 106})) {
        Set(19, 3);
        Set(95, 2);
        SetEach({27, 28}, 0);
        Set(25, 2);
        Set(45, 0);
        Set(52, 0);
        Set(29, 1);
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
        Set(247, 1);
        Set(252, 3);
        Set(127, 1);
    }
    // 2.
    Set(45, In(S, {101, 106, 107, 111, 152, 198, 199}) ? 2 : 0);
    Set(40, T == 170 ? 1 : 8);
    if (In(T, {117, 179}))
        ClearBits(263, 2);
    if (S != 184)
        Set(98, 1);
    // 3.
    Set(41, 2);
    Set(42, 0);
    Set(125, 8);
    Set(209, 5);
    Set(11, 1);
    SetEach({112, 113}, 1);
    Set(44, 2);
    Set(17, 1);
    Set(121, 0);
    SetEach({100, 101}, 1);
    Set(26, 1);
    Set(27, 0);
    SetEach({7, 8}, 1);
    Set(28, 0);
    SetEach({162, 163}, 2);
    Set(71, 0);
    Set(72, 2);
    Set(66, 1);
    Set(70, 2);
    Set(20, 3);
    Set(49, 0);
    Set(81, 1);
    Set(187, 1);
    Set(171, 1);
    Set(145, 1);
    Set(83, 1);
    Set(233, 1);
    Set(224, 1);
    Set(150, 3);
    Set(95, 2);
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
        Set(125, 0);
        Set(209, 0);
        Set(142, 1);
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
        if (S != 104 && S != 121)
            return;
        bSkipToStep11 = true;
    }
    if (!bSkipToStep11) {
        // 9.
        if (S == 104 && T == 195)
            Set(61, 1);
        if (S == 129) {
            SetEach({7, 8}, 0);
            Set(70, 0);
            Set(19, 0);
            Set(1, 0);
            Set(66, 0);
            Set(82, 0);
            Set(133, 0);
            SetEach({11, 12}, 0);
            Set(3, 1);
            SetEach({100, 101}, 0);
            Set(109, 3);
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
        AddBits(0, 2);
        AddBits(16, 2);
        SetEach({27, 28}, 0);
        SetEach({7, 8}, 1);
        Set(57, 3);
        Set(26, 3);
        SetEach({162, 163}, 2);
        Set(61, 1);
        Set(187, 0);
        Set(79, 5);
        Set(160, 1);
        Set(52, 0);
        Set(196, 1);
        Set(212, 1);
        SetEach({100, 101}, 0);
        Set(150, 2);
    } else {
        CheckSurfaceTypeUnlessSet(S);
    }
    // 12. CATIA V5 to CATIA V5.
    const bool bV5ToV5 = IsV5(S) && In(T, {117, 179});
    if (bV5ToV5) {
        Set(64, 0);
        Set(171, 1);
        ax_SetFlagToSkipShellInterfereInSeparatingOuterShell(Model(), 1);
        AddBits(140, 4 | 8);
        AddBits(168, 1);
        AddBits(0, 2 | 4 | 8);
        SetEach({7, 8}, 0);
        Set(23, 1);
        Set(232, 1);
        Set(189, 1);
        Set(81, 0);
        Set(213, 1);
        Set(126, 1);
        Set(215, 1);
        Set(221, 1);
        Set(237, 1);
        Set(112, 1);
        Set(19, 3);
        Set(234, 1);
        Set(244, 15);
        Set(245, 1);
        Set(224, 2);
        Set(256, 1);
        Set(261, 1);
        Set(243, 1);
        Set(1, 2);
        Set(271, 1);
    }
    // 13.
    if (In(T, {117, 179, 170})) {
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
    if (IsV5Like(S))
        AddBits(263, 1 | 2);
    // 3.
    if (S == 106) {
        SetEach({7, 8}, 1);
        Set(27, 4);
    }
    Set(28, 4);
    Set(81, 1);
    Set(187, 1);
    Set(40, 2);
    Set(24, In(T, {142, 173, 192}) ? 2 : 1);
    Set(25, 1);
    Set(44, 2);
    Set(12, 1);
    Set(85, 1);
    Set(86, In(S, {152, 198, 199}) ? 0 : 1);
    Set(22, 1);
    Set(112, 1);
    Set(147, 2);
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
    AddBits(0, 16);
    AddBits(53, 1);
    AddBits(270, 1);
    AddBits(168, 1);
    Set(121, 1);
    Set(22, 3);
    Set(3, 1);
    SetEach({7, 8}, 1);
    Set(40, 1);
    Set(41, 2);
    Set(12, 3);
    Set(72, 1);
    SetEach({162, 163}, 1);
    Set(157, 16);
    Set(170, 0);
    Set(44, 2);
    Set(154, 0);
    Set(177, 1);
    Set(25, 2);
    Set(26, 1);
    Set(27, 8);
    Set(28, 7);
    Set(83, 1);
    Set(179, 1);
    Set(24, 2);
    Set(173, 3);
    Set(255, 1);
    // 2.
    if (!In(S, {103, 120}) && S != 171)
        Set(292, 1);
    // 3.
    if (In(S, {101, 106})) {
        AddBits(122, 32);
        Set(12, 2);
        Set(133, 1);
        Set(147, 2);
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
        Set(19, 3);
        Set(95, 3);
        SetEach({100, 101}, 1);
        SetEach({27, 28}, 0);
        SetEach({7, 8}, 1);
        Set(57, 3);
        Set(26, 3);
        Set(150, 2);
        Set(55, 1);
        Set(65, 2);
        SetEach({3, 4}, 1);
        SetEach({160, 161}, 1);
        Set(23, 3);
        Set(164, 3);
        Set(158, 1);
        Set(170, 0);
        Set(79, 2);
        Set(176, 1);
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
    Set(252, 1);
    Set(19, 2);
    Set(20, 3);
    Set(22, 3);
    Set(23, 1);
    Set(11, 1);
    Set(12, 2);
    Set(17, 2);
    Set(40, 1);
    Set(55, 1);
    Set(81, 1);
    Set(187, 1);
    Set(88, 1);
    Set(107, 1);
    Set(95, 2);
    Set(90, 1);
    Set(77, 1);
    Set(114, 1);
    Set(171, 1);
    Set(98, 1);
    Set(223, 1);
    Set(44, 0);
    Set(196, 0);
    Set(208, 0);
    Set(190, 0);
    Set(173, 0);
    // 3.
    if (S == 113) {
        Set(6, 0);
        Set(16, 0);
        Set(45, 1);
        Set(183, 3);
        Set(12, 1);
        Set(19, 0);
        Set(23, 0);
        Set(79, 1);
    } else if (In(S, {110, 112})) {
        Set(143, 1);
        Set(12, 1);
        Set(139, 65);
    } else if (In(S, {105, 109})) {
        Set(143, 1);
        Set(132, 2);
        Set(138, 3);
    } else if (S == 156) {
        Set(81, 0);
        Set(187, 0);
    }
    // 4.
    KeepOriginalShell(S);
    if (IsV5OrInterOp(S))
        Set(61, 0);
    if (IsV5Like(S))
        Set(259, 1);
    // 5. Creo to Creo.
    if (S == 104) {
        AddBits(0, 2 | 4 | 8);
        AddBits(16, 2 | 4 | 8);
        AddBits(139, 1);
        Set(44, 2);
        Set(196, 1);
        Set(208, 1);
        Set(190, 4);
        SetEach({219, 220}, 1);
        Set(153, 0);
        Set(154, 5);
        Set(211, 1);
        Set(173, 7);
        Set(19, 3);
        Set(95, 3);
        Set(271, 0);
        Set(250, 2);
        Set(183, 3);
        Set(22, 0);
        Set(292, 1);
        Set(61, 1);
        Set(77, 0);
        Set(66, 2);
        ax_SetAngleTolCheckNearlyClosedSurf(m, 20);
        Set(225, 1);
        Set(230, 1);
        SetEach({234, 235}, 1);
        SetEach({240, 241}, 1);
        Set(242, 1);
        Set(52, 2);
        Set(246, 1);
        Set(307, 1);
        ax_SetFlagToUseOldRoutineToInsertCurveIntoBadLoop(m, 1);
        ax_SetFlagToAvoidIncreasingVSGap(m, 2);
        ax_SetFlagToCleanInMergeShortCurveConnectExtended(m, 1);
        ax_SetFlagToFitWithSmallTolForAnalyticSurface(m, 1);
        ax_SetFlagToAvoidCreatingSmallElement(m, 1);
        ax_SetFlagToExtendSurfInRemovingEdge(m, 1);
        ax_SetFlagToConvertFromProeToProe(m, 1);
        Set(1, 2);
        ax_SetTol4ApxTinyEdge(m, 0.04);
        Set(256, 1);
        Set(261, 1);
        Set(213, 1);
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
    Set(52, 2);
    Set(309, 1);
    Set(268, 1);
    Set(11, 1);
    Set(12, 2);
    Set(1, 1);
    Set(3, 1);
    Set(20, 2);
    SetEach({7, 8}, 1);
    if (S != 148)
        SetEach({27, 28}, 4);
    AddBits(122, 1);
    Set(42, 0);
    Set(17, 1);
    Set(81, 1);
    Set(171, 1);
    Set(233, 1);
    // 2.
    if (S != 125) {
        Set(95, 2);
        Set(72, 1);
        Set(222, 1);
    }
    if (In(S, {103, 120}))
        Set(44, 2);
    // 3.
    if (S == 113) {
        Set(12, 1);
        Set(6, 0);
        Set(16, 0);
        Set(44, 1);
        Set(45, 1);
        Set(183, 3);
        Set(4, 1);
        Set(19, 0);
        Set(23, 0);
    } else if (S == 147) {
        SetEach({7, 8}, 0);
        Set(1, 0);
        Set(52, 0);
        Set(12, 1);
        Set(6, 0);
        Set(16, 0);
        SetEach({3, 4}, 0);
        Set(19, 2);
        Set(23, 0);
        SetEach({100, 101}, 1);
        Set(56, 1);
    } else if (In(S, {152, 199})) {
        Set(106, 2);
    } else if (In(S, {110, 112})) {
        Set(143, 1);
        Set(123, 1);
        Set(12, 1);
        Set(139, 65);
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
    Set(171, 1);
    Set(235, 1);
    Set(299, 2);
    if (IsPS(S)) {
        Set(233, 1);
        Set(52, 0);
    }
    // 7.
    if (S == T && In(T, {105, 114})) {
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
    SetEach({121, 122}, 1);
    Set(22, 4);
    Set(64, 3);
    Set(11, 1);
    Set(12, 2);
    Set(3, 1);
    Set(19, 3);
    Set(20, 3);
    Set(42, 1);
    Set(17, 1);
    Set(81, 1);
    Set(44, 2);
    Set(171, 1);
    Set(95, 2);
    Set(72, 1);
    Set(83, 1);
    Set(244, 11);
    Set(154, 12);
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
    Set(11, 0);
    Set(12, 1);
    Set(139, 65);
    Set(1, 1);
    AddBits(168, 1);
    if (Get(61) == 0)
        Set(61, 1);
    Set(3, 1);
    Set(42, 0);
    Set(17, 1);
    Set(68, 1);
    SetEach({71, 72, 73}, 1);
    Set(74, 0);
    Set(253, 2);
    Set(83, 1);
    SetEach({27, 28}, 255);
    SetEach({24, 25}, 1);
    Set(81, 1);
    Set(52, 0);
    Set(22, 3);
    Set(94, 1);
    Set(133, 2);
    Set(239, 1);
    Set(193, 1);
    // 3.
    if (IsV5Like(S))
        Set(236, 126);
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
    SetEach({3, 4, 5, 6}, 0);
    Set(55, 1);
    Set(19, 0);
    Set(23, 0);
    Set(52, 1);
    Set(60, 0);
    Set(11, 0);
    Set(44, 2);
    Set(45, 0);
    Set(42, 1);
    Set(74, 1);
    Set(200, 2);
    Set(203, 6);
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
        Set(200, 2);
        Set(203, 2);
        if (T == 185)
            SetEach({100, 101}, 1);
    } else {
        AddBits(53, 2);
        Set(55, 0);
        Set(274, 1);
        Set(40, 1);
        Set(41, 2);
        Set(2, 2);
        Set(299, 3);
        if (S == 170)
            Set(56, 1);
    }
    // 2.
    Set(126, 1);
    Set(3, 1);
    Set(11, 1);
    Set(20, 2);
    if (In(S, {123, 137}))
        Set(19, 2);
    Set(42, 0);
    SetEach({46, 47}, 1);
    if (T != 167)
        Set(39, 1);
    SetEach({30, 31, 32, 33}, 1);
    Set(34, 1);
    Set(35, 0);
    Set(36, 1);
    Set(37, 1);
    Set(38, 1);
    // 3.
    if (S == 167 && T == 167) {
        Set(49, 0);
        Set(12, 0);
        Set(22, 0);
    } else {
        Set(12, 2);
        Set(22, 0);
    }
    if (T == 167)
        Set(64, 3);
    else
        Set(159, 1);
    Set(52, 0);
    Set(72, 1);
    Set(127, 1);
    Set(132, 1);
    Set(95, 2);
    Set(85, 2);
    Set(214, 2);
    Set(171, 1);
    Set(224, 1);
    Set(138, 11);
    // 4.
    const bool bInterOpToDuruzar = S == 133 && T == 121;
    if (In(S, {104, 171})) {
        Set(22, 1);
        Set(138, 3);
    } else if (T != 167 && !bInterOpToDuruzar) {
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
    Set(200, 1);
    Set(74, 1);
    Set(3, 1);
    SetEach({11, 12}, 1);
    Set(42, 0);
    SetEach({46, 47}, 1);
    SetEach({30, 31, 32}, 1);
    Set(33, 0);
    Set(48, 1);
    Set(109, 1);
    SetEach({135, 136}, 1);
    Set(188, 1);
}

// SurfRay.
void Target125(int32_t S)
{
    Set(44, 2);
    Set(42, 1);
    Set(22, 4);
    SetEach({27, 28}, 9);
    Set(74, 1);
    Set(200, 1);
    Set(109, 1);
    if (In(S, {101, 106}))
        Set(12, 2);
    if (!In(S, {104, 171}))
        Set(6, 0);
    if (In(S, {103, 120})) {
        Set(11, 1);
        Set(19, 0);
        Set(23, 0);
        Set(52, 0);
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
    Set(74, 4);
    Set(122, 1);
    Set(132, 1);
    Set(55, 1);
    Set(40, 1);
    Set(1, 1);
    SetEach({11, 12}, 1);
    Set(42, 0);
    Set(66, 1);
    if (In(S, {104, 171}))
        Set(22, 1);
    Set(64, 1);
    Set(88, 2);
    Set(70, 2);
    Set(95, 2);
    Set(72, 1);
}

// RAM.
void Target129(int32_t S)
{
    Set(6, 0);
    if (!IsInL16(S))
        Set(16, 0);
    SetEach({3, 4}, 0);
    Set(33, 0);
    SetEach({46, 47}, 0);
    Set(45, 0);
    Set(52, 0);
    Set(85, 0);
    Set(19, 0);
    Set(48, 0);
    Set(23, 0);
    Set(24, 1);
    Set(74, 4);
    Set(75, 0);
    if (IsV5Like(S)) {
        Set(49, 2);
        SetEach({227, 228}, 1);
        Set(23, 9);
        Set(109, 2);
    }
}

// XVL.
void TargetXvl(int32_t S)
{
    // 1.
    if (!IsPS(S))
        Set(168, 0);
    ApproximationDefaultsWithoutCheck(S);
    // 2.
    ClearBits(263, 2);
    Set(19, 0);
    Set(22, 4);
    Set(23, 0);
    Set(5, 0);
    SetEach({11, 12}, 1);
    SetEach({46, 47}, 1);
    Set(55, 1);
    Set(56, 0);
    Set(102, 1);
    SetEach({124, 125}, 4);
    Set(31, 1);
    SetEach({34, 35, 36, 37}, 1);
    Set(98, 1);
    Set(66, 2);
    Set(218, 1);
    Set(234, 1);
    Set(224, 1);
    Set(283, 1);
    Set(166, 0);
    Set(222, 1);
    Set(105, 1);
    // 3.
    bool bSkipToStep5 = false;
    if (In(S, {104, 171})) {
        Set(234, 0);
        Set(64, 0);
        if (S == 171) {
            Set(7, 2);
            bSkipToStep5 = true;
        }
    }
    // 4.
    if (!bSkipToStep5) {
        if (S == 106) {
            Set(119, 1);
            Set(12, 2);
            Set(112, 1);
            Set(164, 1);
        } else if (IsCC(S)) {
            Set(4, 0);
            if (S == 167)
                Set(49, 0);
        } else {
            if (In(S, {110, 112}))
                Set(191, 1);
            if (In(S, {102, 119, 141, 142, 143, 144, 173, 192})) {
                Set(52, 2);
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
    Set(44, 2);
    Set(45, 0);
    Set(42, 1);
    Set(74, 1);
    Set(22, 1);
    Set(133, 3);
    SetEach({3, 4}, 0);
    if (S != 148)
        SetEach({27, 28}, 4);
    SetEach({46, 47}, 0);
    SetEach({100, 101}, 1);
    SetEach({24, 25}, 1);
    Set(112, 1);
}

bool KeepsShortCurveMerge(int32_t S)
{
    return In(S, {102, 113, 119, 141, 142, 143, 144, 152, 173, 187, 192, 199});
}

void Target139(int32_t S)
{
    ApproximationDefaults(S);
    if (!KeepsShortCurveMerge(S))
        Set(0, 0);
    Set(44, 2);
    Set(187, 1);
    SetEach({55, 56}, 1);
    Set(65, 1);
    Set(110, 1);
    Set(120, 1);
    Set(150, 1);
    Set(141, 1);
    Set(122, 0);
    Set(54, 1);
    Set(128, 1);
    Set(12, 2);
    Set(13, 1);
    Set(20, 1);
    Set(11, 1);
    Set(70, 2);
    Set(171, 1);
    Set(23, 1);
    Set(42, 1);
    if (S == 123)
        Set(6, 0);
}

// VIDOR.
void TargetVidor(int32_t S)
{
    Set(6, 0);
    Set(74, 1);
    Set(56, 1);
    Set(72, 2);
    Set(52, 0);
    Set(264, 1);
    SetEach({46, 47}, 1);
    Set(19, 2);
    Set(20, 3);
    Set(95, 3);
    Set(17, 1);
    Set(70, 0);
    Set(211, 0);
    Set(157, 31);
    Set(11, 1);
    Set(114, 2);
    SetEach({272, 273}, 1);
    Set(0, 0);
    SetEach({24, 25}, 1);
    if (S != 148)
        SetEach({27, 28}, 4);
    AddBits(270, 2);
    Set(53, 0);
    Set(63, 1);
    Set(12, 2);
    Set(13, 0);
    Set(271, 1);
    Set(257, 0);
    SetEach({281, 282}, 4);
    Set(125, 4);
    Set(209, 0);
    Set(224, 1);
    Set(110, 0);
    SetEach({287, 288}, 1);
    SetEach({284, 285}, 1);
    Set(286, 1);
    Set(169, 2);
    Set(55, 1);
    SetEach({3, 4}, 1);
    Set(222, 1);
    SetEach({292, 293}, 1);
    Set(297, 1);
    _AX_MODEL* m = Model();
    ax_SetLimitSurfMoveInRecalc(m, 0.005);
    ax_SetTol4ExtendUvParallelSurf(m, 3);
    Set(139, 16);
}

// TOOLS.
void Target156(int32_t S)
{
    ApproximationDefaults(S);
    Set(3, 1);
    SetEach({11, 12}, 1);
    Set(45, 1);
    Set(46, 2);
    Set(47, 1);
    Set(48, 1);
    SetEach({30, 31, 32}, 1);
    Set(33, 0);
    Set(188, 1);
    Set(42, 1);
    Set(44, 2);
    Set(61, 2);
    Set(62, 1);
    Set(95, 2);
    Set(90, 1);
    Set(74, 1);
    Set(102, 1);
    Set(20, 2);
    Set(23, 0);
    Set(190, 4);
}

// TIGER.
void Target159(int32_t S)
{
    ApproximationDefaults(S);
    if (!KeepsShortCurveMerge(S))
        Set(0, 0);
    Set(11, 1);
    Set(12, 2);
    Set(19, 0);
    Set(55, 1);
    SetEach({119, 166, 121, 133, 22, 131, 74, 147, 98}, 0);
}

// QIF, Moldex, LEMMA, Transvalor, STEP.
void TargetExchange(int32_t S, int32_t T)
{
    // 1.
    ApproximationDefaults(S);
    // 2.
    if (In(T, {191, 196, 197})) {
        AddBits(0, 2);
        Set(11, 1);
        Set(12, 2);
        Set(83, 1);
        Set(95, 3);
        Set(66, 1);
        Set(3, 1);
        Set(20, 3);
        Set(63, 1);
        Set(86, 0);
        SetEach({24, 25}, 2);
    }
    if (T == 191) {
        Set(19, 3);
        Set(264, 254);
        Set(265, 1);
        Set(139, 15);
        Set(64, 3);
        Set(133, 1);
    }
    if (T == 198)
        Set(213, 2);
    // 3.
    Set(49, 0);
    Set(5, 1);
    Set(55, 1);
    if (T == 161)
        Set(12, 1);
}

// IGES.
void TargetIges(int32_t S)
{
    Set(138, 7);
    if (S == 156) {
        SetEach({6, 0, 16, 19, 23, 52, 54}, 0);
        SetEach({30, 31, 32}, 1);
        Set(44, 2);
        return;
    }
    ApproximationDefaults(S);
    Set(5, 1);
    Set(55, 1);
    Set(22, 4);
    Set(45, 0);
    Set(11, 1);
    Set(12, 2);
    if (In(S, {110, 112})) {
        Set(74, 0);
        Set(50, 0);
        Set(12, 1);
        Set(139, 65);
    }
}

// Visualisation and mesh targets: everything starts from zero.
void TargetVisualisation(int32_t S, int32_t T)
{
    // 1.
    ax_ClearAllSwitch();
    // 2.
    SetEach({27, 28}, 29);
    Set(54, 1);
    Set(44, 2);
    Set(42, 1);
    Set(6, 1);
    Set(0, 1);
    SetEach({16, 17}, 1);
    Set(67, 1);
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
        Set(52, 2);
        Set(74, 4);
        Set(77, 3);
        Set(23, 1);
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
        if (T == 188 || (S == 133 && T != 177))
            Set(133, 4);
        Set(72, 1);
        Set(95, 2);
        Set(257, 1);
    }
    // 5.
    if (IsPS(S) || S == 172) {
        Set(58, 1);
        Set(11, 1);
        Set(70, 2);
    }
    if (S == 104)
        Set(13, 1);
    if (In(S, {152, 199})) {
        Set(80, 1);
        Set(56, 1);
        Set(45, 1);
        Set(99, 1);
        Set(103, 1);
        Set(70, 2);
    }
    // 6.
    if (In(T, {132, 176})) {
        Set(138, 0);
        Set(132, 0);
        Set(11, 0);
        if (In(S, {152, 199}))
            Set(64, 3);
    }
    if (T == 176) {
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

int st_SetDefaultSwitchByTarget(int32_t S, int32_t T, const AX_DEFAULT_SWITCH_OPTION& zOption)
{
    if (In(T, {0, 100, 148})) {
        // Nothing.
    } else if (In(T, {101, 106})) {
        TargetCatiaV4(S, T);
    } else if (In(T, {117, 133, 145, 170, 179, 195})) {
        TargetCatiaV5(S, T);
    } else if (In(T, {102, 119, 141, 142, 143, 144, 146, 173, 192})) {
        TargetAcis(S, T);
    } else if (In(T, {103, 120})) {
        TargetIdeas(S);
    } else if (In(T, {104, 189})) {
        TargetCreo(S, T);
    } else if (IsPS(T)) {
        TargetParasolid(S, T);
    } else if (T == 136) {
        Target136(S);
    } else if (In(T, {110, 112})) {
        TargetCreoDirect(S, T);
    } else if (T == 113) {
        Target113(S);
    } else if (In(T, {121, 123, 137, 166, 167, 185})) {
        TargetDuruzar(S, T, zOption);
    } else if (T == 122) {
        Target122(S);
    } else if (T == 125) {
        Target125(S);
    } else if (T == 128) {
        Target128(S);
    } else if (T == 129) {
        Target129(S);
    } else if (T == 130) {
        TargetXvl(S);
    } else if (T == 134) {
        Target134(S);
    } else if (T == 139) {
        Target139(S);
    } else if (T == 147) {
        TargetVidor(S);
    } else if (T == 156) {
        Target156(S);
    } else if (T == 159) {
        Target159(S);
    } else if (In(T, {161, 191, 196, 197, 198})) {
        TargetExchange(S, T);
    } else if (T == 199) {
        TargetIges(S);
    } else if (In(T, {132, 158, 174, 176, 177, 181, 182, 183, 188})) {
        TargetVisualisation(S, T);
    } else if (In(T, {154, 180})) {
        ax_ClearAllSwitch();
        Set(67, 1);
    } else if (T == 194) {
        st_SetHealCasualByEnvironment();
        st_SetSwitchForAssemblyTarget(194, 184);
    } else if (In(T, {169, 175})) {
        st_SetHealCasualByEnvironment();
        st_SetSwitchForAssemblyTarget(T, 100);
    } else {
        return 5;
    }
    return 0;
}
