// A part property of a legacy element (a body, an assembly or the model),
// kept on the object-model component that stands for it.
#ifndef AX_GET_TARGET_FILE_NAME_H
#define AX_GET_TARGET_FILE_NAME_H

#include "hdr/ax_ElementRecord.h"

// 0 with the text in a buffer of at least 260 bytes; -1 when the element
// has no such property; 99 after a failure.
int ax_GetTargetFileName(AX_ELEMENT* pzElement, char* acText);

#endif
