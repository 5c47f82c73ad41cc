// The fillet id array after faces changed: the fillets that survive, then
// the fillets of the given faces.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_RebuildFilletIdArray.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The fillet attribute of the body with the id, or null (the failed search
// leaves no record).
AX_ELEMENT* st_FindFillet(AX_ELEMENT* pzBody, int iId)
{
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_ATTRIBUTE, iId, &pzAttr) != 0 ||
        pzAttr == nullptr) {
        erClear();
        return nullptr;
    }
    return pzAttr;
}

// Frees the array held in *paiId and hands out the ids of the n handles.
// 0; 11 the allocation; 12 an id.
int st_GetFilletIdArrayWithFreeingInput(int n, AX_ELEMENT* const* apzFillet, int** paiId)
{
    static const char* const acName = "st_GetFilletIdArrayWithFreeingInput";
    void* pvOld = *paiId;
    ax_free(&pvOld);
    *paiId = nullptr;
    void* pv = nullptr;
    if (n > 0 && (ax_calloc(static_cast<size_t>(n), sizeof(int), &pv) != 0 || pv == nullptr))
        return ax_Fail(acName, 11, "ax_calloc");
    int* aiId = static_cast<int*>(pv);
    for (int i = 0; i < n; ++i) {
        int32_t iId = 0;
        if (ax_getidx(apzFillet[i], &iId) != 0) {
            ax_free(&pv);
            return ax_Fail(acName, 12, "ax_getidx");
        }
        aiId[i] = iId;
    }
    *paiId = aiId;
    return 0;
}

} // namespace

int sp_RebuildFilletIdArray(AX_ELEMENT* pzBody, int* pnFillet, int** paiFilletId, int nFace,
                            AX_ELEMENT* const* apzFace)
{
    static const char* const acName = "sp_RebuildFilletIdArray";
    if (pnFillet == nullptr || paiFilletId == nullptr || (nFace > 0 && apzFace == nullptr) ||
        (*pnFillet > 0 && *paiFilletId == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> vpzFillet;
        for (int i = 0; i < *pnFillet; ++i) {
            if ((*paiFilletId)[i] < 1)
                continue;
            if (AX_ELEMENT* pzFillet = st_FindFillet(pzBody, (*paiFilletId)[i]))
                vpzFillet.push_back(pzFillet);
        }
        for (int i = 0; i < nFace; ++i) {
            AX_ELEMENT* pzFillet = nullptr;
            if (sp_GetRelatedFilletAttr(apzFace[i], &pzFillet) != 0) {
                erClear();
                continue;
            }
            if (pzFillet != nullptr && std::find(vpzFillet.begin(), vpzFillet.end(), pzFillet) == vpzFillet.end())
                vpzFillet.push_back(pzFillet);
        }
        const int nFillet = static_cast<int>(vpzFillet.size());
        const int iRc = st_GetFilletIdArrayWithFreeingInput(nFillet, vpzFillet.data(), paiFilletId);
        // Count and array agree on every way out: the old array is gone.
        *pnFillet = iRc == 0 ? nFillet : 0;
        switch (iRc) {
        case 0:
            return 0;
        case 11:
            return ax_Fail(acName, 11, "st_GetFilletIdArrayWithFreeingInput");
        default:
            return ax_Fail(acName, 12, "st_GetFilletIdArrayWithFreeingInput");
        }
    });
}
