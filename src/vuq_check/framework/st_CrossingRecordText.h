// Shared steps of the check records: creating the attribute, writing
// and reading the parameter-pair texts.
#ifndef ST_CROSSING_RECORD_TEXT_H
#define ST_CROSSING_RECORD_TEXT_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// A new attribute of the check's type in the body, id one above the body's
// largest. 0, or 1 when it cannot be made.
int st_CreateCrossingRecord(AX_ELEMENT* pzBody, int32_t iCheck, AX_ELEMENT** ppzAttr);
// Appends n texts "%25.16E%25.16E" in one call (n <= 0: nothing). 0; 1 the
// text array; 2 a text; 3 appending.
int st_AppendPairTexts(AX_ELEMENT* pzAttr, int n, const double* adPair);
// The 2n parameters of the first n texts. 0; 1 the array; 2 a text that
// cannot be read as two reals.
int st_ReadPairTexts(AX_ELEMENT* pzAttr, int n, double** ppdPair);
// Attaches the element unless it carries the attribute already. 0 or 1.
int st_AttachOnce(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr);

#endif
