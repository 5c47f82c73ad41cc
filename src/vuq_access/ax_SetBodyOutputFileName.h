// The name of the body's per-body output file beside the model's output
// file: a single plain name below 260 bytes (no separator, not "." or
// "..", no control character). 0; 1 null body or name ("NULL pointer"); 2
// a name that is not plain or too long ("Invalid separated file name").
#ifndef AX_SET_BODY_OUTPUT_FILE_NAME_H
#define AX_SET_BODY_OUTPUT_FILE_NAME_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int ax_SetBodyOutputFileName(_AX_BODY* pzBody, const char* acName);

#endif
