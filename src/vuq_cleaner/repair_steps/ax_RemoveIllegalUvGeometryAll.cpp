/*
 * Strips UV curves of 2D geometry with vanishing knot spans and fills the gaps again, face by
 * face. The walks over bodies and faces go on after a failure, so one bad face does not keep the
 * others from being treated.
 */
#include "vuq_cleaner/repair_steps/ax_RemoveIllegalUvGeometryAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/repair_steps/st_UvcRecalcCheck.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_cleaner/face_surface_repair/st_RemoveIllegalUvGeometry.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_stfcpu.h"

namespace {

// Spans below this count as vanishing.
const double ST_MIN_KNOT_SPAN = 1.0e-7;

}  // namespace

int st_RemoveIllegalUvGeometryOfFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RemoveIllegalUvGeometryOfFace";
    // Asked before the removal, so a face refused here keeps its UV geometry.
    if (const int iRc = ax_StepFaceForbidden(acName, AX_STEP_RC_FORBID_MARK, pzFace))
        return iRc;
    // The threshold is handed over by address, so it has to be a variable that outlives the call.
    double dThreshold = ST_MIN_KNOT_SPAN;
    const int iRemove = st_RemoveIllegalUvGeometryInFace(pzFace, reinterpret_cast<int64_t>(&dThreshold));
    // Geometry removed for recalculation is recalculated here, also when
    // the removal failed part way.
    if (st_FaceMissesUvc(pzFace)) {
        if (const int iRc = ax_stfcpu(pzFace))
            return st_StepFail(acName, 12, iRc, "ax_stfcpu");
        if (const int iRc = st_CheckFaceUvcComplete(pzFace))
            return st_StepFail(acName, 12, iRc, "st_CheckFaceUvcComplete");
    }
    // The removal's code is reported last so that the face is completed first. When both parts
    // fail, the caller sees 12 and not 11.
    if (iRemove != 0)
        return st_StepFail(acName, 11, iRemove, "st_RemoveIllegalUvGeometryInFace");
    return 0;
}

int ax_RemoveIllegalUvGeometryInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_RemoveIllegalUvGeometryOfFace, AX_WALK_GO_ON, 0, 100);
}

int ax_RemoveIllegalUvGeometryAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveIllegalUvGeometryInBody, AX_WALK_GO_ON);
}
