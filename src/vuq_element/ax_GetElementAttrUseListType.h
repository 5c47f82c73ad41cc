// Element editing services that the list layer uses: the attribute-use list
// type of an element and the search of a body's element by id.
#ifndef AX_GET_ELEMENT_ATTR_USE_LIST_TYPE_H
#define AX_GET_ELEMENT_ATTR_USE_LIST_TYPE_H

#include "hdr/ax_ElementRecord.h"

// The list of the element's attribute uses by its type; 99 "Not Supported"
// for a type without one, 1 for a null argument.
int ax_GetElementAttrUseListType(AX_ELEMENT* pzElement, int* piListType);
// 0 with the element of that type and id in the body; non-zero when there
// is none, or "Invalid Type" for a type a body does not list.
int ax_SearchElementByIdInBody(_AX_BODY* pzBody, char cElementType, int iId, AX_ELEMENT** ppzElement);

#endif
