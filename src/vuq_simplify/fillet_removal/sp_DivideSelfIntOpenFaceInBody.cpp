#include "vuq_simplify/fillet_removal/sp_DivideSelfIntOpenFaceInBody.h"

#include "vuq_simplify/fillet_removal/st_FilletRemovalSupport.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

enum : int { ST_MAX_DIVISIONS = 100 };

} // namespace

int sp_DivideSelfIntOpenFaceInBody(_AX_BODY* pzBody, int iMode)
{
    static const char* const acName = "sp_DivideSelfIntOpenFaceInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzBody != nullptr);
        vuq::KelKeepCurrentBody zKeepCurrent;
        if (ax_SetCurrentBody(pzBody) != 0)
            AX_RAISE("ax_SetCurrentBody");
        AX_ELEMENT* const pzElm = reinterpret_cast<AX_ELEMENT*>(pzBody);
        st_OwnedAxArray<AX_ELEMENT*> zFace;
        int nFace = 0;
        if (ax_GetAllElement(pzElm, AX_LIST_BODY_FACE, &nFace, zFace.Out()) != 0)
            AX_RAISE("ax_GetAllElement");
        std::vector<int32_t> viFilter;
        for (int i = 0; zFace.Get() != nullptr && i < nFace; ++i) {
            int iClosed = 0;
            int32_t iId = 0;
            if (ax_ckfccl2(zFace[i], 0, &iClosed) != 0) {
                ax_Warn(acName, 11, "ax_ckfccl2");
                continue;
            }
            if (ax_getidx(zFace[i], &iId) != 0) {
                ax_Warn(acName, 12, "ax_getidx");
                continue;
            }
            if (iClosed == 0)
                viFilter.push_back(iId);
        }
        int iMaxId = 0;
        if (ax_mxfcid2(&iMaxId) != 0)
            AX_RAISE("ax_mxfcid2");
        for (int iPass = 0; iPass < ST_MAX_DIVISIONS; ++iPass) {
            // An empty filter must not mean "every face" to the division.
            if (viFilter.empty())
                break;
            if (ax_DivideSelfIntFaceInBodyWithFilter(pzElm, iMode, static_cast<int>(viFilter.size()),
                                                     viFilter.data()) != 0)
                AX_RAISE("ax_DivideSelfIntFaceInBodyWithFilter");
            int iNewMax = 0;
            if (ax_mxfcid2(&iNewMax) != 0)
                AX_RAISE("ax_mxfcid2");
            if (iNewMax == iMaxId)
                break;
            viFilter.clear();
            for (int iId = iMaxId + 1; iId <= iNewMax; ++iId)
                viFilter.push_back(iId);
            iMaxId = iNewMax;
        }
        return 0;
    });
}
