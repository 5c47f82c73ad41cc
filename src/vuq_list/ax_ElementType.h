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
// 0 with the 32-bit id; 1 (no record, *piId unchanged) for a null handle or
// a header without element. An attribute use has no id of its own: 0.
int ax_getidx(const void* pzElement, int32_t* piId);

// True for the kinds whose handle is an object header.
bool ax_IsObjectHeaderType(int iType);
// True for the plain records, which keep type and id in their head.
inline bool ax_IsPlainRecordType(int iType)
{
    return iType == AX_TYPE_BODY || iType == AX_TYPE_MODEL || iType == AX_TYPE_PRIMITIVE ||
           iType == AX_TYPE_HISTORY || iType == AX_TYPE_ASSEMBLY;
}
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
