// The name of the body's per-body output file beside the model's output
// file, for a body whose output file type is 2: a single plain name (no
// separator, not "." or ".."), stored in the ANSI code page. 99 with
// "pzBody != 0", "acName != 0", "File type is not AX_SEPARATE_FILE",
// "Invalid separated file name" or "%dBytes_owerwrite" (260 bytes or more;
// nothing stored); 80 to 259 bytes are stored after the warning record
// "Warning: Check bytes owerwrite".
#ifndef AX_SET_BODY_OUTPUT_FILE_NAME_H
#define AX_SET_BODY_OUTPUT_FILE_NAME_H

#include "hdr/ax_ElementRecord.h"

int ax_SetBodyOutputFileName(_AX_BODY* pzBody, const char* acName);

#endif
