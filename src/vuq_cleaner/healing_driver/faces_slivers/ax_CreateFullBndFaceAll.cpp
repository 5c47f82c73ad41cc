/*
 * Gives trimmed surfaces that have no face a face over their full boundary. The model entry point
 * walks the loaded bodies, the body entry point walks the trimmed surfaces of one, and the
 * per-surface step decides and creates. The caller's tolerance array is the walk context all the
 * way down, passed as a plain pointer and not copied.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_CreateFullBndFaceAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CreateFullBndFaceVisitor(void* pContext, AX_ELEMENT* pzTSur)
{
    return st_CreateFullBndFaceIfIsolated(static_cast<const double*>(pContext), pzTSur);
}

int st_CreateFullBndFaceOfBody(void* pContext, AX_ELEMENT* pzBody)
{
    return ax_CreateFullBndFaceInBody(static_cast<const double*>(pContext), pzBody);
}

}  // namespace

int st_CreateFullBndFaceIfIsolated(const double adTol[3], AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_CreateFullBndFaceIfIsolated";
    if (adTol == nullptr || pzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Only the number of faces is needed, so no list is asked for; one face is enough to leave the
    // surface alone.
    int nFace = 0;
    if (const int iRc = ax_GetTSurAllFace(pzTSur, &nFace, nullptr))
        return st_StepFail(acName, 11, iRc, "ax_GetTSurAllFace");
    if (nFace > 0)
        return 0;
    int iSwitch = 0;
    ax_GetSwitch(AX_SW_ISOSUR_TO_FACE, &iSwitch);
    AX_ELEMENT* pzNew = nullptr;
    // The third argument lets planes through: switch values 0 and 1 pass true, 2 passes false.
    if (const int iRc = ax_CreateFullBoundaryFace3(adTol, pzTSur, iSwitch != 2, 1, 1, &pzNew))
        return st_StepFail(acName, 12, iRc, "ax_CreateFullBoundaryFace3");
    return 0;
}

int ax_CreateFullBndFaceInBody(const double adTol[3], AX_ELEMENT* pzBody)
{
    if (adTol == nullptr || pzBody == nullptr)
        return ax_Fail("ax_CreateFullBndFaceInBody", 1, "NULL pointer");
    // A table walk: the new faces are no trimmed surfaces, but the list is
    // not walked while the factory adds to the body.
    return ax_DoForAllWithTolByTableCheckPB(pzBody, AX_LIST_BODY_TSUR, st_CreateFullBndFaceVisitor,
                                            const_cast<double*>(adTol), AX_WALK_GO_ON, 0, 100);
}

int ax_CreateFullBndFaceAll(const double adTol[3])
{
    // The const_cast only fits the walk's untyped context; the visitor casts it back to const
    // before use.
    if (adTol == nullptr)
        return ax_Fail("ax_CreateFullBndFaceAll", 1, "NULL pointer");
    return ax_DoForAllLoadedBodyInModelWithTol(ax_GetModel(), st_CreateFullBndFaceOfBody, const_cast<double*>(adTol),
                                               AX_WALK_GO_ON);
}
