// The form-0 log line of a record of one element without values (checks
// 157, 158 and 214): the catalogue's message or the built-in text, with
// the element's id.
#ifndef ST_ELEMENT_LOG_LINE_H
#define ST_ELEMENT_LOG_LINE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

using StElementGetter = int (*)(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzElement);

// 0; 1 null stream ("NULL file pointer"; with bNullAttr also a null
// attribute, "NULL pointer"); 11 the record; 12 the id.
int st_WriteElementLogLine(const char* acName, int32_t iMessage, const char* acBuiltIn, bool bNullAttr,
                           StElementGetter pfGet, AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
