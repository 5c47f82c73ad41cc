/*
 * Decides from the mode and the form of the underlying surface whether a face gets reference-point
 * information, and attaches it if so.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_CreateRefPntOnFaceInfoFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_uv/sampling/ax_HandleRefPntOnFaceInfo.h"

#include "nurbs/ac/ac_surface.h"

namespace {

// The values that lMode is compared with; a value outside them selects no face.
enum : int { ST_MODE_ALL = 1, ST_MODE_ROUND = 2 };
// Analytic forms 2 to 5: cylinder, cone, sphere, torus.
const int ST_FIRST_ROUND_FORM = 2;
const int ST_LAST_ROUND_FORM = 5;

}  // namespace

int st_CreateRefPntOnFaceInfoFace(AX_ELEMENT* pzFace, int64_t lMode)
{
    static const char* const acName = "st_CreateRefPntOnFaceInfoFace";
    AX_ELEMENT* pzTSur = nullptr;
    if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur))
        return st_StepFail(acName, 2, iRc, "ax_GetFaceTSur");
    NF_SURFACE* pzGeometry = nullptr;
    if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzGeometry); iRc != 0 || pzGeometry == nullptr)
        return st_StepFail(acName, 3, iRc, "ax_GetTSurGeometryPtr");
    // The form is read before the mode is looked at, so codes 2 to 4 can come back in any mode.
    int iForm = 0;
    if (const int iRc = ac_GetNbfType(pzGeometry, &iForm))
        return st_StepFail(acName, 4, iRc, "ac_GetNbfType");
    // In mode 2 a cone, form 3, is taken, while forms 1 and 6 are not; in mode 1 the form plays no
    // part.
    const bool bTake = lMode == ST_MODE_ALL ||
                       (lMode == ST_MODE_ROUND && iForm >= ST_FIRST_ROUND_FORM && iForm <= ST_LAST_ROUND_FORM);
    if (!bTake)
        return 0;
    // A face that has the information already keeps it (-1).
    if (const int iRc = ax_CreateRefPntOnFaceInfo(pzFace); iRc > 0)
        return st_StepFail(acName, 5, iRc, "ax_CreateRefPntOnFaceInfo");
    return 0;
}
