// The list of an element's attribute uses, by the element's type.
#ifndef AX_GET_ELEMENT_ATTR_USE_LIST_TYPE_H
#define AX_GET_ELEMENT_ATTR_USE_LIST_TYPE_H

#include "hdr/ax_ElementRecord.h"
// The list layer reaches the search of a body's element by id through this
// header.
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"

// 0 with the list type (17 vertex ... 40 assembly instance); 1 "NULL
// pointer" for a null element or output; 99 "Not Supported" for a kind
// without attribute uses (the vertex-edge use among them).
int ax_GetElementAttrUseListType(AX_ELEMENT* pzElement, int* piListType);

#endif
