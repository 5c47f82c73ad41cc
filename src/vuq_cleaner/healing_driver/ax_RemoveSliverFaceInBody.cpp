#include "vuq_cleaner/healing_driver/ax_RemoveSliverFaceInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <vector>

namespace {

constexpr char FACE_TYPE = 6;

int st_RemoveSliverFaceOfBody(void* pContext, AX_ELEMENT* pzBody)
{
    return ax_RemoveSliverFaceInBody(pzBody, *static_cast<const double*>(pContext));
}

} // namespace

int ax_RemoveSliverFaceInBody(AX_ELEMENT* pzBody, double dTol)
{
    static const char* const acName = "ax_RemoveSliverFaceInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    // By id: a removal may take neighbouring faces with it.
    int nFace = 0;
    AX_ELEMENT** ppzFace = nullptr;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, &ppzFace) != 0)
        return ax_Fail(acName, 2, "ax_GetAllElement");
    std::vector<int32_t> viId;
    for (int i = 0; i < nFace; ++i) {
        int32_t iId = -1;
        if (ax_getidx(ppzFace[i], &iId) == 0)
            viId.push_back(iId);
    }
    ax_free(reinterpret_cast<void**>(&ppzFace));
    const int n = static_cast<int>(viId.size());
    for (int i = 0; i < n; ++i) {
        if (ax_UpdateProgressOfList(i, n, 0, 100) != 0)
            return ax_Fail(acName, 99, "interrupted");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_SearchElementByIdInBody(static_cast<_AX_BODY*>(pzBody), FACE_TYPE, viId[static_cast<size_t>(i)],
                                       &pzFace) != 0 ||
            pzFace == nullptr) {
            erClear();
            continue;
        }
        int bRemoved = 0;
        if (ax_RemoveSliverFace(dTol, pzFace, &bRemoved) != 0)
            return ax_Fail(acName, 3, "ax_RemoveSliverFace");
    }
    return 0;
}

int ax_RemoveSliverFaceAll(double dTol)
{
    return ax_DoForAllLoadedBodyInModelWithTol(ax_GetModel(), st_RemoveSliverFaceOfBody, &dTol, AX_WALK_GO_ON);
}
