/*
 * Undoes a half-done cut by scope: the constructor stores the highest ids in the current body, and
 * the destructor deletes what is numbered above them. The object must therefore exist before the
 * cut creates anything. A cut that succeeds has to call Keep() before the scope ends, or its
 * result is deleted too.
 */
#include "vuq_simplify/boss_rib/removal/st_RegionCutRollback.h"

#include "vuq_simplify/boss_rib/removal/st_BossRibRemovalUtil.h"

#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace regioncut {

namespace {

// An unreadable id becomes -1, which is not above a mark of 0 or more, so the destructor passes
// that element over.
int32_t IdOf(AX_ELEMENT* pz)
{
    int32_t iId = -1;
    return ax_getidx(pz, &iId) == 0 ? iId : -1;
}

} // namespace

RegionCutRollback::RegionCutRollback(const char* acName, AX_ELEMENT* pzFace)
    : m_acName(acName)
    , m_pzFace(pzFace)
    , m_iFaceId(IdOf(pzFace))
{
    Call("ax_GetCurrentBody", ax_GetCurrentBody(&m_pzBody));
    Call("ax_mxfcid2", ax_mxfcid2(&m_iMaxFace));
    Call("ax_mxegid2", ax_mxegid2(&m_iMaxEdge));
    Call("ax_mxlpid2", ax_mxlpid2(&m_iMaxLoop));
}

RegionCutRollback::~RegionCutRollback()
{
    if (m_bKeep)
        return;
    KXU_GUARD_CLEAR(m_acName, "rollback", [&] {
        AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
        // The face itself only while it is still the body's.
        AX_ELEMENT* pzFound = nullptr;
        // The id was read at construction, so the stored pointer is only compared here, and used
        // only once the body still lists that face under it.
        if (m_iFaceId >= 0 && ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_FACE, m_iFaceId, &pzFound) == 0
            && pzFound == m_pzFace) {
            int nLoop = 0;
            AX_ELEMENT** apzLoop = nullptr;
            const int iRc = ax_GetAllLoopInFace(m_pzFace, &nLoop, &apzLoop);
            // A failed read gives a count of 0 and no loop is visited. With a mark of 7, loops 8
            // and 9 go and 7 stays.
            for (AX_ELEMENT* pzLoop : st_Take(iRc == 0 ? nLoop : 0, apzLoop))
                if (IdOf(pzLoop) > m_iMaxLoop && ax_dellop(1, pzLoop) != 0)
                    ax_Warn(m_acName, 99, "ax_dellop");
        }
        for (AX_ELEMENT* pzFace : st_List(pzBody, AX_LIST_BODY_FACE, "ax_GetAllFaceInBody"))
            if (IdOf(pzFace) > m_iMaxFace && ax_delfac(1, pzFace) != 0)
                ax_Warn(m_acName, 99, "ax_delfac");
        // Edges go last, because the new loops and faces may still use them until they are
        // deleted.
        for (AX_ELEMENT* pzEdge : st_List(pzBody, AX_LIST_BODY_EDGE, "ax_GetAllEdgeInBody"))
            if (IdOf(pzEdge) > m_iMaxEdge && ax_dlegal(pzEdge) != 0)
                ax_Warn(m_acName, 99, "ax_dlegal");
    });
}

} // namespace regioncut
