// The position of the body's header in the main file read (from 0). 0; 1
// null body ("NULL pointer"); 2 a negative position ("Invalid file seek").
#ifndef AX_SET_BODY_INPUT_FILE_SEEK_H
#define AX_SET_BODY_INPUT_FILE_SEEK_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int ax_SetBodyInputFileSeek(_AX_BODY* pzBody, int32_t iSeek);

#endif
