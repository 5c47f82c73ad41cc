/*
 * Copies trimmed surfaces within their bodies. The switch picks one of two routes per body: over
 * the trimmed surfaces directly, or over the faces, where each face leads to its trimmed surface
 * and on to the surface that holds the display attribute. Both routes end in the same copy step.
 */
#include "vuq_cleaner/representation_fix/ax_cptsur.h"

#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const int ST_SURF_DISP_DISPLAY = 1;
const int ST_SHOWN_ONLY = 2;

int st_VisitBody(AX_ELEMENT* pzBody, int64_t lSwitch)
{
    return ax_cptsurInBody(pzBody, static_cast<int>(lSwitch));
}

}  // namespace

int st_DuplicateTSurface(AX_ELEMENT* pzTSur)
{
    static const char* const NAME = "st_DuplicateTSurface";
    if (const int iRc = ax_StepTSurForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    // The copy joins the body; its handle is not needed here.
    AX_ELEMENT* pzCopy = nullptr;
    if (ax_CopyTSur(pzTSur, 0, nullptr, nullptr, &pzCopy) != 0)
        return ax_Fail(NAME, 1, "ax_CopyTSur");
    return 0;
}

// Works per face: the forbid check is made for the face here and for its trimmed surface in the
// copy step. A forbid code from that step is passed on as it is, other failures become 3.
int st_DuplicateTSurOfFaceInShow(AX_ELEMENT* pzFace)
{
    static const char* const NAME = "st_DuplicateTSurOfFaceInShow";
    if (const int iRc = ax_StepFaceForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzFace))
        return iRc;
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME, 1, "ax_GetFaceTSur");
    AX_ELEMENT* pzSurface = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 2, "ax_GetTSurSurface");
    int iShown = 0;
    if (ax_GetSurfDispAttr(pzSurface, ST_SURF_DISP_DISPLAY, &iShown) != 0)
        return ax_Fail(NAME, 3, "ax_GetSurfDispAttr");
    // Only the value 1 counts as shown; anything else ends in success without a copy.
    if (iShown != 1)
        return 0;
    // Another face on the trimmed surface may carry the mark.
    if (const int iRc = st_DuplicateTSurface(pzTSur))
        return iRc == AX_STEP_RC_FORBID_CHANGE ? iRc : ax_Fail(NAME, 3, "st_DuplicateTSurface");
    return 0;
}

int ax_cptsurInBody(AX_ELEMENT* pzBody, int iSwitch)
{
    // Only 2 restricts the copying; 0, 1 or any other value copies every trimmed surface. Copies
    // join the body while it is being walked.
    if (iSwitch == ST_SHOWN_ONLY)
        return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_FACE, st_DuplicateTSurOfFaceInShow, 0, 0, 100);
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_TSUR, st_DuplicateTSurface, 0, 0, 100);
}

int ax_cptsur(int iSwitch)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_VisitBody, 0, iSwitch);
}
