// Private to the GD&T, datum and body-group getters: the elements that an
// attribute's uses (28) lead to.
#ifndef ST_ANNOTATION_USES_H
#define ST_ANNOTATION_USES_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

namespace st_annotation {

// The attributes of attribute type iWanted among the elements of the uses,
// in use order (*pppKept gets an array of one entry per use, ax_free; null
// without uses). 1 "ax_GetAtuElement", 2 the list or a type, 4 "ax_calloc".
int CollectAttributesOfType(const char* acName, AX_ELEMENT* pzAttr, int iWanted, int* pnKept, AX_ELEMENT*** pppKept);
// Every element the uses lead to, with its type code; bZones tells whether
// GD&T zones are taken (else a zone ends the walk like an element of a kind
// not taken). Arrays handed to the outputs given and freed otherwise; with
// no use the count is 0 and the outputs given null. 2
// "ax_GetAttrAttrUseListP", 3 and 4 "ax_calloc", 5 "ax_DoForAllWithData".
int CollectAssociates(const char* acName, AX_ELEMENT* pzAttr, bool bZones, int* pnElement, char** pacType,
                      AX_ELEMENT*** pppElement);

// What a visitor of the uses fills (its data): a type code and an element
// per use taken, room for nCapacity; bZones is the choice of CollectAssociates.
struct UseTable {
    bool bZones;
    int nCapacity;
    int nCount;
    char* acType;
    AX_ELEMENT** apzElement;
};

// The element a use attaches and its type code: 1 "ax_GetAtuElement" (also
// for none), 2 "ax_GetElementType"; recorded under acName.
int ReadUse(const char* acName, AX_ELEMENT* pzAtu, AX_ELEMENT** ppzElement, char* pcType);
// The element and its type code appended; iFullCode "Too many attribute
// uses" past the capacity (the uses were counted before the walk).
int AppendUse(const char* acName, UseTable* pzTable, AX_ELEMENT* pzElement, char cType, int iFullCode);

// The nUse uses of pzParent walked by fnVisit (error mode iErrorMode) into
// a UseTable of two blocks of ax_calloc, handed to the outputs given and
// freed otherwise, *pnElement the count; with no use the count is 0 and the
// outputs given null. 3 and 4 "ax_calloc", 5 "ax_DoForAllWithData".
int GatherUses(const char* acName, AX_ELEMENT* pzParent, int nUse, bool bZones, int (*fnVisit)(AX_ELEMENT*, int64_t),
               int iErrorMode, int* pnElement, char** pacType, AX_ELEMENT*** pppElement);

} // namespace st_annotation

#endif
