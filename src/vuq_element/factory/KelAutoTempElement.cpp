/*
 * Ends a temporary element's life with its guard: the destructor asks the kernel for the element's
 * type and picks the delete call that fits it.
 */
#include "vuq_element/factory/KelAutoTempElement.h"

#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

KelAutoTempElement::~KelAutoTempElement()
{
    if (m_pzElement == nullptr)
        return;
    char cType = static_cast<char>(AX_TYPE_NONE);
    // If the type query fails, the switch is skipped: nothing is deleted, and the query's own code
    // is what gets logged below.
    int iRc = ax_GetElementType(m_pzElement, &cType);
    if (iRc == 0) {
        switch (static_cast<unsigned char>(cType)) {
        case AX_TYPE_FACE:
            // The trimmed surface stays: other faces may lie on it.
            iRc = m_eFace == FACE_WITH_OWN_EDGES ? ax_dlfcal(1, m_pzElement) : ax_delfac(1, m_pzElement);
            break;
        case AX_TYPE_LOOP:
            iRc = ax_dellop(1, m_pzElement);
            break;
        case AX_TYPE_VOLUME:
            iRc = ax_RemoveVolume(&m_pzElement);
            break;
        default:
            // Every other type lands here, so a new kind of topology needs its own case above.
            iRc = ax_delatr(&m_pzElement);
            break;
        }
    }
    if (iRc != 0)
        ax_Warn("Free", iRc, "DeleteElement");
}
