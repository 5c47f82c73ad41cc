/*
 * Remembers a body's volumes at construction and, at destruction, removes those that were not
 * there before. Keep, or a null body, clears the body pointer and so turns the destructor into a
 * no-op.
 */
#include "vuq_simplify/boss_rib/removal/st_SoundRemoval.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <vector>

st_NewVolumes::st_NewVolumes(AX_ELEMENT* pzBody, const char* acName) : m_pzBody(pzBody), m_acName(acName)
{
    if (m_pzBody != nullptr)
        m_vBefore = st_List(m_pzBody, AX_LIST_BODY_VOLUME, "ax_GetAllElement");
}

st_NewVolumes::~st_NewVolumes()
{
    if (m_pzBody == nullptr)
        return;
    // The list is read directly here and failures are only warned about, since a destructor may
    // run during unwinding and must not throw.
    std::vector<AX_ELEMENT*> vNow;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(m_pzBody, AX_LIST_BODY_VOLUME, &n, &apz) != 0) {
        st_Take(n, apz);
        ax_Warn(m_acName, 9, "ax_GetAllElement");
        return;
    }
    // Volumes are matched by pointer against the earlier list.
    for (AX_ELEMENT* pzVolume : st_Take(n, apz))
        if (std::find(m_vBefore.begin(), m_vBefore.end(), pzVolume) == m_vBefore.end() &&
            ax_RemoveVolume(&pzVolume) != 0)
            ax_Warn(m_acName, 9, "ax_RemoveVolume");
}
