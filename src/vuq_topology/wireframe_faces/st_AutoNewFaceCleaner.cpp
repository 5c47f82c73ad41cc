/*
 * Notes the current body's largest face id at construction; the destructor reads it again and
 * walks the ids in between, deleting the faces that were not kept. The error stack is cut back to
 * its earlier depth after each id, so the clean-up leaves the caller's errors as they were.
 */
#include "vuq_topology/wireframe_faces/st_AutoNewFaceCleaner.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

namespace {
const char* const s_acFile = "vuq_topology/st_AutoNewFaceCleaner";
}

AutoNewFaceCleaner::AutoNewFaceCleaner(bool bOwnEdges) : m_bOwnEdges(bOwnEdges)
{
    if (ax_mxfcid2(&m_iMaxFaceIdOrg) != 0)
        AX_RAISE("ax_mxfcid2( &m_iMaxFaceIdOrg ) == 0");
}

AutoNewFaceCleaner::~AutoNewFaceCleaner()
{
    try {
        int iMaxFaceId = 0;
        if (ax_mxfcid2(&iMaxFaceId) != 0)
            AX_RAISE("ax_mxfcid2( &iMaxFaceId ) == 0");
        // With 12 noted at first, 15 now and 14 kept, faces 13 and 15 go.
        for (int iId = m_iMaxFaceIdOrg + 1; iId <= iMaxFaceId; ++iId) {
            if (m_zKeep.count(iId) != 0)
                continue;
            int32_t nKeep = 0;
            erGetNum(&nKeep);
            AX_ELEMENT* pzFace = nullptr;
            if (ax_ckfcid(iId, &pzFace) == 0 && pzFace != nullptr) {
                if (m_bOwnEdges)
                    ax_dlfcal(1, pzFace);
                else
                    ax_delfac(1, pzFace);
            }
            // A face already gone is no failure of the call.
            erClearTo(nKeep);
        }
    } catch (...) {
        // An exception leaving a destructor would end the program, so the raise above also stops
        // here.
        ax_ErrorClear("~AutoNewFaceCleaner", 99, "unknown exception", s_acFile, __LINE__);
    }
}
