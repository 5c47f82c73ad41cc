#include "vuq_simplify/boss_rib/removal/st_SoundRemoval.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <vector>

st_EdgeUseCensus st_CountEdgeUses(_AX_BODY* pzBody)
{
    st_EdgeUseCensus z;
    for (AX_ELEMENT* pzEdge : st_List(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_EDGE, "ax_GetAllElement")) {
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
            AX_RAISE("ax_GetEdgeCurve");
        int iDegen = 0;
        if (pzCurve != nullptr && ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            AX_RAISE("ax_GetCurveDegenFlag");
        if (iDegen == 1)
            continue;
        const std::vector<AX_ELEMENT*> vUvc = st_Collect(
            "ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllUvc(pzEdge, pn, papz); });
        if (vUvc.empty()) {
            ++z.nWire;
        } else if (vUvc.size() == 1u) {
            ++z.nFree;
        } else if (vUvc.size() > 2u) {
            ++z.nOverUsed;
        } else if (vUvc.size() == 2u) {
            int iDir0 = 0, iDir1 = 0;
            if (ax_GetUvcDirectionFlag(vUvc[0], &iDir0) != 0 || ax_GetUvcDirectionFlag(vUvc[1], &iDir1) != 0)
                AX_RAISE("ax_GetUvcDirectionFlag");
            if (iDir0 == iDir1)
                ++z.nSameWay;
        }
    }
    return z;
}

st_NewVolumes::st_NewVolumes(AX_ELEMENT* pzBody, const char* acName) : m_pzBody(pzBody), m_acName(acName)
{
    if (m_pzBody != nullptr)
        m_vBefore = st_List(m_pzBody, AX_LIST_BODY_VOLUME, "ax_GetAllElement");
}

st_NewVolumes::~st_NewVolumes()
{
    if (m_pzBody == nullptr)
        return;
    std::vector<AX_ELEMENT*> vNow;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(m_pzBody, AX_LIST_BODY_VOLUME, &n, &apz) != 0) {
        st_Take(n, apz);
        ax_Warn(m_acName, 9, "ax_GetAllElement");
        return;
    }
    for (AX_ELEMENT* pzVolume : st_Take(n, apz))
        if (std::find(m_vBefore.begin(), m_vBefore.end(), pzVolume) == m_vBefore.end() &&
            ax_RemoveVolume(&pzVolume) != 0)
            ax_Warn(m_acName, 9, "ax_RemoveVolume");
}
