/*
 * Measures volumes from a mesh and stores them upwards: first on each volume, then their sum on
 * the body, then a total on the model. Values before and after healing are kept apart by a flag,
 * which st_Store turns into the choice of setter. A negative number stands for "not measured", so
 * sums start at -1.0 and take in only results of 0 or more. The model's total is formed after the
 * walk over the bodies.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CalculateElementVolumeAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/conversion/ax_HandleElementVolume.h"
#include "vuq_element/heal_helper/ax_AccumulateModelGvpValue.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

namespace {

// What one body's walk shares between its volumes, passed by address through the walk's int64_t
// data: the set to write, the mesh tolerances, read once per body, and the running sum, -1.0 until
// a volume has been measured.
struct StVolumeSum {
    int bBefore;
    double adMeshTol[2];
    double dSum;
};

// Both setters have the same type, so the compiler does not notice swapped ones: the "before"
// setter must come first.
int st_Store(AX_ELEMENT* pzElement, int bBefore, int (*pfBefore)(AX_ELEMENT*, double),
             int (*pfAfter)(AX_ELEMENT*, double), double dValue)
{
    return bBefore != 0 ? pfBefore(pzElement, dValue) : pfAfter(pzElement, dValue);
}

int st_CalculateVolumeVolume(AX_ELEMENT* pzVolume, int64_t lSum)
{
    static const char* const acName = "st_CalculateVolumeVolume";
    StVolumeSum* pz = reinterpret_cast<StVolumeSum*>(lSum);
    double dVolume = -1.0;
    int nTriangle = 0;
    if (const int iRc = ax_CalculateVolumeVolume(pz->adMeshTol, pzVolume, &dVolume, &nTriangle))
        return st_StepFail(acName, 11, iRc, "ax_CalculateVolumeVolume");
    // Stored whatever its sign; only the sum below leaves a negative result out.
    if (const int iRc = st_Store(pzVolume, pz->bBefore, ax_SetVolumeVolumeBeforeHeal, ax_SetVolumeVolumeAfterHeal,
                                 dVolume))
        return st_StepFail(acName, pz->bBefore != 0 ? 12 : 13, iRc, "ax_SetVolumeVolume");
    // The first measured volume replaces the -1.0 and later ones are added: results 2.0, -1.0 and
    // 3.0 take the sum from -1.0 to 2.0, leave it there, then give 5.0. Adding to the start value
    // would come out 1 too low.
    if (dVolume >= 0.0)
        pz->dSum = pz->dSum < 0.0 ? dVolume : pz->dSum + dVolume;
    return 0;
}

// Here the walk's data is the flag itself and not an address, unlike in st_CalculateVolumeVolume.
int st_BodyEntry(AX_ELEMENT* pzBody, int64_t lBefore)
{
    return ax_CalculateElementVolumeInBody(pzBody, static_cast<int>(lBefore));
}

}  // namespace

int ax_CalculateElementVolumeInBody(AX_ELEMENT* pzBody, int bBeforeHeal)
{
    static const char* const acName = "st_CalculateBodyVolume";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        _AX_MODEL* pzModel = ax_GetModel();
        StVolumeSum z{bBeforeHeal, {ax_GetTolMeshCoincToCalcVolume(pzModel), ax_GetTolMeshAngleToCalcVolume(pzModel)},
                      -1.0};
        if (const int iRc = ax_DoForAllWithData(pzBody, AX_LIST_BODY_VOLUME, st_CalculateVolumeVolume, AX_WALK_GO_ON,
                                                reinterpret_cast<int64_t>(&z)))
            return st_StepFail(acName, 11, iRc, "ax_DoForAllWithData");
        // A sum of -1.0 (nothing measured) or exactly 0.0 writes nothing, so a value the body
        // already holds stays.
        if (z.dSum > 0.0) {
            if (const int iRc = st_Store(pzBody, bBeforeHeal, ax_SetBodyVolumeBeforeHeal, ax_SetBodyVolumeAfterHeal,
                                         z.dSum))
                return st_StepFail(acName, bBeforeHeal != 0 ? 12 : 13, iRc, "ax_SetBodyVolume");
        }
        return 0;
    });
}

// The flag is turned round: *piAfter 0 becomes bBeforeHeal 1, and any other value becomes 0. A
// null pointer counts as before healing.
int st_CalculateBodyVolume(AX_ELEMENT* pzBody, const int* piAfter)
{
    return ax_CalculateElementVolumeInBody(pzBody, piAfter != nullptr && *piAfter != 0 ? 0 : 1);
}

int ax_CalculateElementVolumeAll(int bBeforeHeal)
{
    static const char* const acName = "ax_CalculateElementVolumeAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        if (const int iRc = ax_DoForAllLoadedBodyInModelWithData(pzModel, st_BodyEntry, AX_WALK_GO_ON, bBeforeHeal))
            return st_StepFail(acName, 11, iRc, "ax_DoForAllLoadedBodyInModelWithData");
        AX_ELEMENT* pzModelElement = reinterpret_cast<AX_ELEMENT*>(pzModel);
        const bool bBefore = bBeforeHeal != 0;
        double dAcc = -1.0;
        if (ax_GetSwitchPartWiseConversion() != 0) {
            if (const int iRc = bBefore ? ax_AccumulateLoadedBodyVolumeBeforeHeal(pzModel, &dAcc)
                                        : ax_AccumulateLoadedBodyVolumeAfterHeal(pzModel, &dAcc))
                return st_StepFail(acName, bBefore ? 31 : 34, iRc, "ax_AccumulateLoadedBodyVolume");
            // No loaded body had a value: the model keeps what it holds, and this is no failure.
            if (dAcc < 0.0)
                return 0;
            // Part-wise conversion: each part adds its bodies to the model's value.
            double dStored = -1.0;
            if (const int iRc = bBefore ? ax_GetModelVolumeBeforeHeal(pzModelElement, &dStored)
                                        : ax_GetModelVolumeAfterHeal(pzModelElement, &dStored))
                return st_StepFail(acName, bBefore ? 32 : 35, iRc, "ax_GetModelVolume");
            // With 10.0 stored and 4.0 from this part the model gets 14.0; a negative stored value
            // means no earlier part, and 4.0 is stored alone. Because of the adding, a second run
            // over the same part would count its bodies twice.
            if (dStored >= 0.0)
                dAcc += dStored;
        } else {
            if (const int iRc = bBefore ? ax_AccumulateBodyVolumeBeforeHeal(pzModel, &dAcc)
                                        : ax_AccumulateBodyVolumeAfterHeal(pzModel, &dAcc))
                return st_StepFail(acName, bBefore ? 31 : 34, iRc, "ax_AccumulateBodyVolume");
            if (dAcc < 0.0)
                return 0;
        }
        // Part-wise this is the grown total, otherwise a fresh sum that replaces the old value.
        if (const int iRc = st_Store(pzModelElement, bBeforeHeal, ax_SetModelVolumeBeforeHeal,
                                     ax_SetModelVolumeAfterHeal, dAcc))
            return st_StepFail(acName, bBefore ? 33 : 36, iRc, "ax_SetModelVolume");
        return 0;
    });
}
