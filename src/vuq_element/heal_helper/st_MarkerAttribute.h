// Private to the face, shell and surface marks: the marks related to an
// element by type, and the removal of one mark from one element (deleted
// when no other element uses it, else only separated).
#ifndef ST_MARKER_ATTRIBUTE_H
#define ST_MARKER_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

namespace vuq {

// 0; 1 the uses; 2 deleting; 3 separating.
inline int st_DropMarkFrom(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr)
{
    int nUse = 0;
    if (ax_GetAllElement(pzAttr, AX_LIST_ATTRIBUTE_RELELEM, &nUse, nullptr) != 0)
        return 1;
    if (nUse <= 1)
        return ax_delatr(&pzAttr) == 0 ? 0 : 2;
    return ax_SeparateAttribute(pzElement, pzAttr, nullptr) == 0 ? 0 : 3;
}

} // namespace vuq

#endif
