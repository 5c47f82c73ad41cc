// Entering an element in its owner's stored id index table, for curves and
// surfaces made with their geometry swapped out to the body's data file.
#ifndef AX_STORE_ELEMENT_INDEX_BY_ID_TABLE_H
#define AX_STORE_ELEMENT_INDEX_BY_ID_TABLE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The element under iId in the owner body's stored table of the element's
// type. 1 "ax_GetElementType", 2 "ax_GetElementIndexTableStored" (also for
// an owner that is no body), 3 "NULL pointer" when the owner keeps no such
// table, 4 "ax_AddElementToIndexTable2".
int ax_StoreElementIndexByIDTable(AX_ELEMENT* pzOwner, int32_t iId, AX_ELEMENT* pzElement);

#endif
