/*
 * Converts the face parts of one body into a volume and deletes the body if the conversion leaves
 * it without elements. ax_CnvFacePartToVolAll applies this to the loaded bodies through a table,
 * since a visit may delete the body it was given.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CnvFacePartToVolInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_GetGroupData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/heal_helper/ax_CnvFacePartToVol.h"
#include "vuq_env/environment/ax_GetModel.h"

int ax_CnvFacePartToVolInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CnvFacePartToVolInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        _AX_BODY* pz = static_cast<_AX_BODY*>(pzBody);
        int bConverted = 0;
        if (const int iRc = ax_CnvFacePartToVol(pz, &bConverted, nullptr))
            return st_StepFail(acName, 12, iRc, "ax_CnvFacePartToVol");
        // A body in which nothing was converted is left as it is, even if it was already empty.
        if (bConverted == 0)
            return 0;
        int nElement = 0;
        if (const int iRc = ax_GetBodyData(pz, nullptr, &nElement, nullptr, nullptr))
            return st_StepFail(acName, 13, iRc, "ax_GetBodyData");
        if (nElement == 0) {
            // Only a positive code counts as a failure. The deletion works on the local handle pz,
            // so the caller's pzBody is not cleared and must not be used after a body has gone.
            if (const int iRc = ax_DeleteBody(&pz); iRc > 0)
                return st_StepFail(acName, 14, iRc, "ax_DeleteBody");
        }
        return 0;
    });
}

int ax_CnvFacePartToVolAll()
{
    return ax_DoForAllLoadedBodyInModelByTable(ax_GetModel(), ax_CnvFacePartToVolInBody, AX_WALK_GO_ON);
}
