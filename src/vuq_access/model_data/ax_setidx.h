// Changing an element's id, with the owner's id index table kept in step.
#ifndef AX_SETIDX_H
#define AX_SETIDX_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Changes the id and keeps the owner's index table in step: an element that
// was in the table is entered again under the new id, one that was not
// stays out. Bodies and assemblies mirror the id into their object-model
// twin. 1 "NULL Pointer", 2 "ax_GetElementType", 4
// "ax_AddElementToIndexTable", 5 "ax_GetParentElement", 6
// "st_UpdateKxmElementObjectHeader".
int ax_setidx(void* pzElement, int32_t iId);

// ax_setidx for a B-rep element whose owner's table of its kind the caller
// already holds (a body renumbering its own lists): the owner is not looked
// up again for every element. 1 "NULL Pointer", 2 "ax_GetElementType", 4
// "ax_AddElementToIndexTable".
int ax_setidxInTable(void* pzElement, AX_INDEX_TABLE* pzTable, int32_t iId);

#endif
