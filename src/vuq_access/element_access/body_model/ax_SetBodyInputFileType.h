// Where the body's data lie in the file read: 1 the main file, 2 a
// per-body file of its own; stored as passed (other values mean neither).
// 0; 1 null body ("NULL pointer").
#ifndef AX_SET_BODY_INPUT_FILE_TYPE_H
#define AX_SET_BODY_INPUT_FILE_TYPE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int ax_SetBodyInputFileType(_AX_BODY* pzBody, int32_t iType);

#endif
