// Steps the legacy assembly readers share: the uses of an attribute on
// either side, and copying a name entry.
#ifndef ST_LEGACY_ASSEMBLY_USE_H
#define ST_LEGACY_ASSEMBLY_USE_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

namespace st_legacy {

enum : int { LIST_ATTRIBUTE_SIDE = 28, LIST_ELEMENT_SIDE = 32, NAME_BUFFER = 80 };

// The uses of the attribute in the list, in use order; false when the list
// cannot be read.
bool UsesOf(AX_ELEMENT* pzAttr, int iList, std::vector<AX_ELEMENT*>* pvzUse);

// The legacy attribute type of an element, or -1 when it is no attribute;
// false when a type cannot be read.
bool AttributeTypeOf(AX_ELEMENT* pzElement, int* piType);

// Entry 0 into an 80-byte buffer: 0; the excess over 79 for a longer name
// (logged "Bytes_owerwrite", nothing copied); -1 when the entry cannot be
// read.
int CopyName(const char* acName, AX_ELEMENT* pzAttr, char* acBuffer);

// Hands out a list as a block from ax_calloc (null for an empty one);
// false without memory.
bool HandOut(const std::vector<AX_ELEMENT*>& vz, AX_ELEMENT*** pppz);

} // namespace st_legacy

#endif
