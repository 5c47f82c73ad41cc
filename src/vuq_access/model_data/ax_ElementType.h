// Type code and id of any element handle. Plain records keep both in their
// head; for the object-model kinds the handle is the object's header, whose
// first byte is the type code, and the id is the element's own.
#ifndef AX_ELEMENT_TYPE_H
#define AX_ELEMENT_TYPE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

namespace mox {
class KxmObjectHeader;
}

// 0 with the first byte; 1 "Illegal input(elmp)", 2 "Illegal input(type)".
int ax_GetElementType(const void* pzElement, char* pcType);
// Writes the first byte; 1 "Illegal input(elmp)" for a null handle.
int ax_SetElementType(void* pzElement, int iType);
// 0 with the 32-bit id; 1 (no record, *piId unchanged) for a null handle or
// a header without element. An attribute use has no id of its own: 0.
int ax_getidx(const void* pzElement, int32_t* piId);
// Changes the id and keeps the owner's index table in step: an element that
// was in the table is entered again under the new id, one that was not
// stays out. Bodies and assemblies mirror the id into their object-model
// twin. 1 "NULL Pointer", 2 "ax_GetElementType", 4
// "ax_AddElementToIndexTable", 5 "ax_GetParentElement", 6
// "st_UpdateKxmElementObjectHeader".
int ax_setidx(void* pzElement, int32_t iId);

// True for the kinds whose handle is an object header.
bool ax_IsObjectHeaderType(int iType);
// The handle of an object header and back (the same address).
inline AX_ELEMENT* ax_HandleOfHeader(mox::KxmObjectHeader* pzHeader)
{
    return reinterpret_cast<AX_ELEMENT*>(pzHeader);
}
inline mox::KxmObjectHeader* ax_HeaderOfHandle(AX_ELEMENT* pzElement)
{
    return reinterpret_cast<mox::KxmObjectHeader*>(pzElement);
}

#endif
