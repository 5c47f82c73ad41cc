// Entity number sets of the processing log, kept in the log-entity
// container of a body or of the model. Arrays handed out come from
// ax_calloc and are freed by the caller with ax_free; the sets stay the
// container's. Every function returns 0 or 99 after logging.
#ifndef AX_HANDLE_ENTITY_NUMBER_SET_H
#define AX_HANDLE_ENTITY_NUMBER_SET_H

#include "hdr/ax_ElementRecord.h"

namespace vuq {
class KelEntityNumberSet;
}

// Adds the number to the entry (title, entity type) of the owner's first
// set of the type, making the set when there is none. Nothing while the
// processing log is not active. The owner is a body or the model ("Invalid
// element type"). ppzSet may be null.
int ax_StoreEntityNumber(AX_ELEMENT* pzOwner, int iSetType, const char* acTitle, int iEntityType, int iNumber,
                         vuq::KelEntityNumberSet** ppzSet);
// The owner's sets in order; pppzSets may be null.
// "piNumNativeNumberInfo != 0".
int ax_GetAllEntityNumberSetAttr(AX_ELEMENT* pzOwner, int* piNumNativeNumberInfo,
                                 vuq::KelEntityNumberSet*** pppzSets);
// The set's type and, when the count is asked for, its entries: titles in
// the current character-set mode (each its own block, freed with ax_free,
// inside an array freed with ax_free), entity types (one byte each) and
// numbers. Every output may be null. "pzEntityNumAttr != 0".
int ax_GetInfoEntityNumberSetAttr(vuq::KelEntityNumberSet* pzEntityNumAttr, int* piSetType, int* pnEntry,
                                  char*** pppcTitles, char** ppcTypes, int** ppiNumbers);
// The entry (title, entity type) of a set: *piIndex its index, -1 when
// absent; *piNumber (may be null) its number when found.
// "pzNumberSet != 0".
int ax_FindEntityNumberSetAttrDataByTitleAndType(vuq::KelEntityNumberSet* pzNumberSet, const char* acTitle,
                                                 int iEntityType, int* piIndex, int* piNumber);
// 0 and the owner's first set of the type; -1 (and null) when none.
// "ppzFoundNumberSet != 0".
int ax_FindFirstEntityNumberSetOfTypeInOwner(AX_ELEMENT* pzOwner, int iSetType,
                                             vuq::KelEntityNumberSet** ppzFoundNumberSet);
// Removes the owner's sets of the type (nothing without a container).
int ax_ClearEntityNumberSetOfTypeInOwner(AX_ELEMENT* pzOwner, int iSetType);
// Removes all the owner's sets (nothing without a container). "pzOwner != 0".
int ax_ClearEntityNumberSetInOwner(AX_ELEMENT* pzOwner);
// Removes all sets of every container of the model.
int ax_ClearEntityNumberSetAll(_AX_MODEL* pzModel);

#endif
