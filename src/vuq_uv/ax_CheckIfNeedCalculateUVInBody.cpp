#include "vuq_uv/ax_CheckIfNeedCalculateUVInBody.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"

#include <vector>

namespace {

bool st_List(AX_ELEMENT* pzParent, int iList, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllElement(pzParent, iList, &n, &apz);
    pv->clear();
    if (iRc == 0)
        pv->assign(apz, apz + n);
    void* p = apz;
    ax_free(&p);
    return iRc == 0;
}

} // namespace

int ax_CheckIfNeedCalculateUVInBody(_AX_BODY* pzBody, int* pbNeed)
{
    static const char* const acName = "ax_CheckIfNeedCalculateUVInBody";
    if (pzBody == nullptr || pbNeed == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbNeed = 0;
    std::vector<AX_ELEMENT*> vEdge;
    if (!st_List(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_EDGE, &vEdge))
        return ax_Fail(acName, 2, "ax_GetAllElement");
    std::vector<AX_ELEMENT*> vUvc;
    for (AX_ELEMENT* pzEdge : vEdge) {
        if (!st_List(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
            return ax_Fail(acName, 2, "ax_GetAllElement");
        for (AX_ELEMENT* pzUvc : vUvc) {
            mox::KxmSmartPtr<mox::KxmBrepTEdge> pzTEdge;
            mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(pzUvc)).DynamicCast(pzTEdge);
            if (!pzTEdge.IsNull() && pzTEdge->GetUVGeom().IsNull()) {
                *pbNeed = 1;
                return 0;
            }
        }
    }
    return 0;
}
