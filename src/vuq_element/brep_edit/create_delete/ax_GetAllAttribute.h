// Queries on the attributes of the version-2 interface: the attributes of
// the current model (its own, each body's, each assembly's), those of one
// type, those of one type under one owner, and the elements an attribute is
// related to through its uses.
//
// Arrays handed out are ax_calloc blocks that the caller frees with
// ax_free; an output that may be null is written only when given.
#ifndef AX_GET_ALL_ATTRIBUTE_H
#define AX_GET_ALL_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmElementOwner;
}

// The model's own attributes, then each body's in model order, then each
// assembly's. 0; 1 null count ("NULL pointer"); 2 bodies; 5 assemblies; 11
// model, 15 body, 16 assembly attributes; 3, 4, 6, 7, 20 allocation.
int ax_GetAllAttribute(int* pnAttr, AX_ELEMENT*** papzAttr);
// Those of the type, in that order; the array is null when none has it.
// 0; 1 ax_GetAllAttribute; 2 allocation; 3 the type of an attribute.
int ax_GetAllAttributeType(int iAttrType, int* pnAttr, AX_ELEMENT*** papzAttr);
// Those of the type in the owner's own list (model, body or assembly). An
// owner without attributes gives 0 and a null array; one whose attributes
// are all of other types an array with no entry in use. 0; 1 the owner's
// type; 2 body, 3 model attributes (or the type of an attribute), 4
// assembly attributes; 11 allocation; 99 "Invalid Owner Type".
int ax_GetAllAttributeTypeOwner(AX_ELEMENT* pzOwner, int iAttrType, int* pnAttr, AX_ELEMENT*** papzAttr);
// The legacy handles of the owner's attributes of the type, in relation
// order; the array is null when none has it. 0; 99 ("!pzOwner.IsNull()",
// "pnAttr != 0", "ax_GetAttrType").
int q3_GetAllAttributeTypeInOwner(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner, int iAttrType,
                                  int* pnAttr, AX_ELEMENT*** papzAttr);

// The elements of the attribute's uses, in use order, with their type
// codes (bytes). Without uses: count 0 and the arrays untouched. 0; 1 null
// count ("NULL pointer") or the uses; 2, 3 allocation; 4 element of a use;
// 5 its type.
int ax_GetAttrRelatedElement(AX_ELEMENT* pzAttr, int* pnElement, char** pacType, AX_ELEMENT*** papzElement);
// Only those of the type code. 0; 1 null count ("NULL pointer"); 2 the
// uses; 3 allocation; 4 element of a use; 5 its type.
int ax_GetAttrRelatedElementType(AX_ELEMENT* pzAttr, char cElementType, int* pnElement, AX_ELEMENT*** papzElement);

// User attributes (type 23): of the whole model, of one owner's list, of
// the current model's own list.
int ax_GetAllUserAttribute(int* pnAttr, AX_ELEMENT*** papzAttr);
int ax_GetAllUserAttributeInOwner(AX_ELEMENT* pzOwner, int* pnAttr, AX_ELEMENT*** papzAttr);
int ax_GetAllUserAttributeInModel(int* pnAttr, AX_ELEMENT*** papzAttr);

#endif
