// Reading the part of a neutral record file of version 1 or 2 before its
// body data: the file header, for version 2 the assembly group and the
// model attributes; the bodies whose data follow are handed out.
#ifndef AX_READ_HEADER_H
#define AX_READ_HEADER_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// *papzBody an ax_calloc array of *pnBody body handles (the caller frees
// it with ax_free; none for no body): for version 2 the bodies of the
// assembly group in record order, for version 1 the current body (a new
// body when the model has none), kept in the main file. 0; 99 (a null
// argument, or "st_ReadHeader" with the failed step's code below it: 11
// the file header, 12 the input version, 21 to 24 the version-1 body, 31
// the assembly group, 32 tying it, 33 the model attributes).
int ax_ReadHeader(FILE* pzFile, int* pnBody, _AX_BODY*** papzBody);

#endif
