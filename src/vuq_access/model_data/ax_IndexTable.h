// Id index tables: the elements of one kind of an owner by id. Every
// function but the accessors catches what it meets and returns 99.
#ifndef AX_INDEX_TABLE_H
#define AX_INDEX_TABLE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <unordered_map>

// Creates both containers and sets the max index to 0; "NULL pointer" (99)
// for a null table. Containers already there are replaced.
int ax_InitializeIndexTable(AX_INDEX_TABLE* pzIndex);
// Destroys both containers, max index 0; "NULL pointer" (99).
int ax_TerminateIndexTable(AX_INDEX_TABLE* pzIndex);
int ax_ResetIndexTable(AX_INDEX_TABLE* pzIndex);
// *pbAvailable 1 when both containers exist.
int ax_IsIndexTableAvailable(const AX_INDEX_TABLE* pzIndex, int* pbAvailable);
// A negative id stands for the element's own id; an element whose id is -1
// goes to the unnumbered set. A pair is held once; a later element of an id
// is found first. The max index follows the largest id added.
int ax_AddElementToIndexTable2(AX_INDEX_TABLE* pzIndex, int32_t iId, AX_ELEMENT* pzElement);
// 0 removed, -1 not in the table.
int ax_DeleteElementFromIndexTable2(AX_INDEX_TABLE* pzIndex, int32_t iId, AX_ELEMENT* pzElement);
// The element's entry under iId; when it has none there, its entry under
// the id it joined its body with (0, or -1 unnumbered), which the table
// keeps because the back net numbers an element after the table took it.
// 0 removed, -1 in neither place.
int ax_DeleteElementEntryFromIndexTable2(AX_INDEX_TABLE* pzIndex, int32_t iId, AX_ELEMENT* pzElement);
// 0 with the element added last under the id, -1 when none has it.
int ax_CheckIndexTable2(const AX_INDEX_TABLE* pzIndex, int32_t iId, AX_ELEMENT** ppzElement);
// 0 when the table holds this element under the id (-1: among the
// unnumbered), -1 when not.
int ax_FindElementInIndexTable2(const AX_INDEX_TABLE* pzIndex, int32_t iId, const AX_ELEMENT* pzElement);
// Every entry of the table by element (unnumbered ones under -1), in place
// of what *pmzIds held: one pass over the table, for callers that look up
// many elements.
int ax_GetIndexTableIdsByElement(const AX_INDEX_TABLE* pzIndex,
                                 std::unordered_multimap<const AX_ELEMENT*, int32_t>* pmzIds);
// Entries of the id map plus the unnumbered set; 0 for a table not alive.
// 1 "NULL input", 2 "NULL output".
int ax_GetIndexElementNumber(const AX_INDEX_TABLE* pzIndex, int32_t* pnElement);
int ax_GetIndexMaxIndex(const AX_INDEX_TABLE* pzIndex, int32_t* piMax);

// ---- Tables of an owner (body, model or assembly) ----
// The model and assemblies hold one table, for attributes (type 14); other
// types give -1 "Invalid type", a failing accessor 8.
int ax_GetModelElementIndexTable(_AX_MODEL* pzModel, int iElementType, AX_INDEX_TABLE** ppzTable);
int ax_GetAssyElementIndexTable(_AX_ASSEMBLY* pzAssembly, int iElementType, AX_INDEX_TABLE** ppzTable);
// The owner's table of that kind, chosen by the owner's own type code;
// "bad owner type of index table" or "failed to get index table": 99.
int ax_GetElementIndexTableOwner(AX_ELEMENT* pzOwner, int iElementType, AX_INDEX_TABLE** ppzTable);
// Enter or remove the element under its own id in the owner's table of its
// kind (removal as ax_DeleteElementEntryFromIndexTable2); removal 0, or -1
// when it is not there.
int ax_AddElementToIndexTable(AX_ELEMENT* pzOwner, AX_ELEMENT* pzElement);
int ax_DeleteElementFromIndexTable(AX_ELEMENT* pzOwner, AX_ELEMENT* pzElement);
// 0 with the element of that kind and id, -1 when there is none.
int ax_CheckIndexTable(AX_ELEMENT* pzOwner, int iElementType, int32_t iId, AX_ELEMENT** ppzElement);

// ---- The largest id of a kind ----
// The table's max index when positive, else the id of the element that
// ax_GetMaxElementIndexPointerOwner finds (0 for an empty table). New
// elements are numbered max + 1. 1 "NULL output", 11 when the table cannot
// be had, 2 when the table or an id cannot be read.
int ax_GetMaxElementIndexOwner(AX_ELEMENT* pzOwner, int iElementType, int32_t* piMax);
// The element the table lists last: that of the largest id, or without ids
// the last unnumbered one (highest address); null for an empty table. The
// same codes.
int ax_GetMaxElementIndexPointerOwner(AX_ELEMENT* pzOwner, int iElementType, AX_ELEMENT** ppzElement);
// Gives every element of the body's stored table of the kind, in id order,
// the id it is stored under (ax_setidx); stops at the first failure
// ("ax_setidx", 99).
int ax_RestoreElementIndexByIDTableAll(_AX_BODY* pzBody, int iElementType);

#endif
