// The attributes related to an element: in the version-2 view through the
// element's list of attribute uses, in the format-3 view through the
// generic relations in which the element is the slave of an attribute
// (optionally also through the element references that refer to it).
//
// Arrays handed out are ax_calloc blocks that the caller frees with
// ax_free. Attribute type -1 stands for every type.
#ifndef AX_GET_ELM_RELATED_ATTRIBUTE_H
#define AX_GET_ELM_RELATED_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmElement;
}

enum : int { AX_ANY_ATTR_TYPE = -1 };

// In use order; the array (ppzAttr may be null) only when the count is not
// 0. 0; 10 null element or count ("NULL pointer"); 1 use list type; 2 the
// uses; 3, 6 attribute of a use; 4, 7 its type; 5 allocation.
int ax_GetElmRelatedAttribute(AX_ELEMENT* pzElement, int iAttrType, int* pnAttr, AX_ELEMENT*** papzAttr);
// ax_GetElmRelatedAttribute3 without the model's attributes that carry
// elements.
int ax_GetElmRelatedAttribute2(AX_ELEMENT* pzElement, int iAttrType, int* pnAttr, AX_ELEMENT*** papzAttr);
// For the model: the attributes of the type that it owns, only those
// related to no element unless bWithElements is set; for any other element
// ax_GetElmRelatedAttribute. 0; 1 null element or count ("NULL pointer");
// 2 element type; 11 model attributes; 12 their elements; 13 the element's.
int ax_GetElmRelatedAttribute3(AX_ELEMENT* pzElement, int iAttrType, int bWithElements, int* pnAttr,
                               AX_ELEMENT*** papzAttr);

// Deletes every related attribute of the type (only those), in use order;
// 0, or 11 when the read or a deletion fails (deletions before it stay
// done).
int ax_RemoveRelatedAttribute(AX_ELEMENT* pzElement, int iAttrType);

// The legacy handles of the attributes of the type related to the element
// through relations of the key; with bWithReferences also through the
// element references to it. In relation order; ppzAttr may be null. 0; 99
// ("pzElement != 0", "pnAttr != 0", or another failure).
int ax_GetQox3ElementRelatedAttribute(mox::KxmElement* pzElement, int iAttrType, const char* acKey, int* pnAttr,
                                      AX_ELEMENT*** papzAttr);
int ax_GetQox3ElementRelatedAttribute2(mox::KxmElement* pzElement, int iAttrType, const char* acKey,
                                       int bWithReferences, int* pnAttr, AX_ELEMENT*** papzAttr);

#endif
