#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

template <typename Test>
int st_Answer(const char* acName, int iCode, const char* acTest, Test fnTest)
{
    int bForbid = 0;
    if (fnTest(&bForbid) != 0)
        return ax_Fail(acName, iCode, acTest);
    return bForbid ? AX_STEP_RC_FORBID_CHANGE : 0;
}

}  // namespace

int ax_StepEdgeForbidden(const char* acName, int iCode, AX_ELEMENT* pzEdge)
{
    return st_Answer(acName, iCode, "ax_EdgeIsForbidChange",
                     [pzEdge](int* pb) { return ax_EdgeIsForbidChange(pzEdge, pb); });
}

int ax_StepUvcForbidden(const char* acName, int iCode, AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, iCode, "ax_GetUvcEdge");
    return ax_StepEdgeForbidden(acName, iCode, pzEdge);
}

int ax_StepFaceForbidden(const char* acName, int iCode, AX_ELEMENT* pzFace)
{
    return st_Answer(acName, iCode, "ax_FaceIsForbidChange",
                     [pzFace](int* pb) { return ax_FaceIsForbidChange(pzFace, pb); });
}

int ax_StepTSurForbidden(const char* acName, int iCode, AX_ELEMENT* pzTSur)
{
    return st_Answer(acName, iCode, "ax_TSurIsForbidChange",
                     [pzTSur](int* pb) { return ax_TSurIsForbidChange(pzTSur, pb); });
}

int ax_StepUvcOrFaceForbidden(const char* acName, int iCode, AX_ELEMENT* pzUvc)
{
    if (const int iRc = ax_StepUvcForbidden(acName, iCode, pzUvc))
        return iRc;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) == 0 && pzFace != nullptr)
        return ax_StepFaceForbidden(acName, iCode, pzFace);
    return 0;
}
