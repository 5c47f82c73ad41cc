// Letting an assembly instance show another body or assembly.
#ifndef AX_REPLACE_CONTENT_H
#define AX_REPLACE_CONTENT_H

#include "hdr/ax_ElementRecord.h"

enum AX_REPLACE_CONTENT_RC : int {
    AX_REPLACE_CONTENT_OK = 0,
    AX_REPLACE_CONTENT_RC_DETACH = 1, // the present content could not be taken off
    AX_REPLACE_CONTENT_RC_ATTACH = 2, // the new content could not be attached
    AX_REPLACE_CONTENT_RC_INTERNAL = 99,
};

// The content must be a body or an assembly: anything else is refused with
// 99 ("Invalid Content Type") and the instance is not touched. When the new
// content cannot be attached, the instance shows its former content again.
int ax_ReplaceContent(AX_ELEMENT* pzInstance, AX_ELEMENT* pzContent);

#endif
