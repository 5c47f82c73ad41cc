/*
 * Passes a colour from one element to another through the function pointers of the two sides. The
 * colour indices alone decide whether anything is written; material colours are read only after
 * the source is known to have a colour. Each path makes at most one write, to the target or
 * through the default's assign function.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/st_ColorInheritance.h"

#include "vuq_cleaner/model_cleanup/display_attributes/st_MaterialMix.h"
#include "vuq_cleaner/model_cleanup/display_attributes/st_NoColor.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

int st_InheritColor(const char* acName, int iBase, const StColorSide& zSource, const StColorSide& zTarget,
                    const StColorDefault& zDefault, bool bTargetFirst, int32_t iCadId, bool bOverwrite)
{
    int iSourceColor = -1;
    int iTargetColor = -1;
    // The codes follow the reading order, not the side: with iBase 10 and bTargetFirst true, 11 is
    // a failure on the target and 12 one on the source.
    const StColorSide& zFirst = bTargetFirst ? zTarget : zSource;
    const StColorSide& zSecond = bTargetFirst ? zSource : zTarget;
    if (const int iRc = zFirst.pfGetAttr(zFirst.pz, zFirst.iColorAttr, bTargetFirst ? &iTargetColor : &iSourceColor))
        return st_StepFail(acName, iBase + 1, iRc, zFirst.acGetAttr);
    if (const int iRc =
            zSecond.pfGetAttr(zSecond.pz, zSecond.iColorAttr, bTargetFirst ? &iSourceColor : &iTargetColor))
        return st_StepFail(acName, iBase + 2, iRc, zSecond.acGetAttr);
    const bool bTargetHas = !st_IsNoColor(iCadId, iTargetColor);
    if (!bOverwrite && bTargetHas)
        return 0;
    if (st_IsNoColor(iCadId, iSourceColor)) {
        // Even with bOverwrite set, a source without colour does not erase the colour the target
        // has.
        if (bTargetHas)
            return 0;
        if (const int iRc = zDefault.pfAssign(zDefault.pzDefault))
            return st_StepFail(acName, iBase + 3, iRc, zDefault.acAssign);
        return 0;
    }
    AX_MATERIAL_COLOR zSourceMaterial{};
    int bSource = 0;
    if (const int iRc = zSource.pfGetMaterial(zSource.pz, &zSourceMaterial, &bSource))
        return st_StepFail(acName, iBase + 4, iRc, zSource.acGetMaterial);
    if (bSource == 0) {
        if (const int iRc = zTarget.pfSetAttr(zTarget.pz, zTarget.iColorAttr, iSourceColor))
            return st_StepFail(acName, iBase + 5, iRc, zTarget.acSetAttr);
        return 0;
    }
    AX_MATERIAL_COLOR zTargetMaterial{};
    int bTarget = 0;
    if (const int iRc = zTarget.pfGetMaterial(zTarget.pz, &zTargetMaterial, &bTarget))
        return st_StepFail(acName, iBase + 6, iRc, zTarget.acGetMaterial);
    AX_MATERIAL_COLOR zNew{};
    // The target's material goes in only if it has one, otherwise null; the result is built in
    // zNew, so a failed conversion leaves the target unchanged.
    if (const int iRc = st_TakeRgb(zSourceMaterial, bTarget != 0 ? &zTargetMaterial : nullptr, &zNew))
        return st_StepFail(acName, iBase + 7, iRc, "ax_ConvertMaterialColorToRgb");
    if (const int iRc = zTarget.pfSetMaterial(zTarget.pz, &zNew))
        return st_StepFail(acName, iBase + 8, iRc, zTarget.acSetMaterial);
    return 0;
}
