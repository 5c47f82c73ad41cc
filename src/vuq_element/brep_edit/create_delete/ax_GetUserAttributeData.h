// User attributes (type 23) of the version-2 interface: those related to an
// element, a format-3 element or an assembly instance, and the key, value
// type, value and subtype that one carries. The plug-ins import
// ax_GetElementUserAttribute and ax_GetUserAttributeData by name.
//
// Arrays are ax_calloc blocks and texts blocks of the same allocator; the
// caller frees both with ax_free.
#ifndef AX_GET_USER_ATTRIBUTE_DATA_H
#define AX_GET_USER_ATTRIBUTE_DATA_H

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmElement;
class KxmOccInst;
} // namespace mox

// ax_GetElmRelatedAttribute2 with type 23.
int ax_GetElementUserAttribute(AX_ELEMENT* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr);
// Through the format-3 element's "$RelElem" relations (with bWithReferences
// also those of the element references to it); 99 on an exception.
int q3_GetElementUserAttribute(mox::KxmElement* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr);
int q3_GetElementUserAttribute2(mox::KxmElement* pzElement, int bWithReferences, int* pnAttr,
                                AX_ELEMENT*** papzAttr);
// Those related to the occurrence instance, which must be a child of a root
// occurrence; 99 "target OccInst is not child of root occurrence" or
// another exception.
int q3_GetOccInstUserAttribute(mox::KxmOccInst* pzOccInst, int* pnAttr, AX_ELEMENT*** papzAttr);
// q3_GetOccInstUserAttribute on the instance's occurrence instance; 99 on
// an exception (a handle of another kind among them).
int ax_GetInstanceUserAttribute(AX_ELEMENT* pzInstance, int* pnAttr, AX_ELEMENT*** papzAttr);

// Each output may be null. The value is every "USER_VALUE" joined by line
// feeds, null when there is none; the subtype null when absent. Nothing is
// handed out on failure. 0; 99 for a null handle, one of another kind or
// type ("This attribute is not USER_ATTR"), a missing value type or key
// ("Not Found").
int ax_GetUserAttributeData(AX_ELEMENT* pzAttr, int* piType, char** ppcKey, char** ppcValue);
int ax_GetUserAttributeData2(AX_ELEMENT* pzAttr, int* piType, char** ppcKey, char** ppcValue, char** ppcSubtype);
// Rewrites the data; a null key, value or subtype and a value type of -1
// keep what is there. A failure leaves the attribute's data as they were.
// 0; 99 ("!pzUserAttr.IsNull()", "This attribute is not USER_ATTR").
int ax_ModifyUserAttributeData(AX_ELEMENT* pzAttr, const char* acKey, int iType, const char* acValue,
                               const char* acSubtype);

#endif
