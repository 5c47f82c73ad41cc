// A nameless body of the current model (version-2 form) takes the name of
// the nearest named assembly above its first instance, searched along the
// first parents up to the model.
#ifndef AX_COPY_ASM_NAME_TO_BODY_H
#define AX_COPY_ASM_NAME_TO_BODY_H

#include "hdr/ax_ElementRecord.h"

// 0 (a failing body is logged with "st_CopyAsmNameToBody" and its code, 11
// reading its name, 21 the name search, 22 setting the name, and the next
// one taken); 99 the bodies cannot be listed, or an exception.
int ax_CopyAsmNameToBody();

#endif
