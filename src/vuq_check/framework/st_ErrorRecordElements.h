// The element part shared by the readers of error records: the attribute's
// type, then the related elements in the record's order, each of the kind
// its place asks for.
#ifndef ST_ERROR_RECORD_ELEMENTS_H
#define ST_ERROR_RECORD_ELEMENTS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <initializer_list>

// One place of a record: the element kind and the codes for a kind that
// cannot be read and for a wrong kind.
struct StRecordPlace {
    char cKind;
    int iReadCode;
    int iKindCode;
};

// Reads the attribute of check iCheck into apzElement, one entry per place;
// with bLastOptional the last place may be missing (its entry then is
// null). Pushed under acName: 11 the type; 12 "Illegal attribute type!";
// 21 the related elements; 22 their number ("Illegal related element!");
// then the codes of the places ("Illegal related element!" for a wrong
// kind).
int st_ReadRecordElements(const char* acName, AX_ELEMENT* pzAttr, int32_t iCheck,
                          std::initializer_list<StRecordPlace> azPlace, bool bLastOptional, AX_ELEMENT** apzElement);

// The number of value texts. 0, or 1 when it cannot be read (not pushed).
int st_RecordTextCount(AX_ELEMENT* pzAttr, int* pnText);
// Text iIndex read as two reals or as two integers; 0 when both were read,
// else 1 (not pushed).
int st_ScanRecordPair(AX_ELEMENT* pzAttr, int iIndex, double* pd1, double* pd2);
int st_ScanRecordCounts(AX_ELEMENT* pzAttr, int iIndex, int* pi1, int* pi2);

#endif
