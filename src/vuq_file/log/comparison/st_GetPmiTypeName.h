// Words for the PMI, marker and note sub-type codes of the comparison log.
#ifndef ST_GET_PMI_TYPE_NAME_H
#define ST_GET_PMI_TYPE_NAME_H

// Static texts; "Unexpected Type" for a code outside the tables.
const char* st_GetPmiTypeName(int iType);
const char* st_GetMarkerTypeName(int iType);
// 0 gives an empty text.
const char* st_GetNoteSubTypeName(int iSubType);

#endif
