// Taking an assembly instance off what it shows (a body or an assembly).
// An assembly that no instance shows any more becomes a top assembly of
// the model again, so that it is not lost from the structure.
#ifndef AX_DETACH_CONTENT_H
#define AX_DETACH_CONTENT_H

#include "hdr/ax_ElementRecord.h"

enum AX_DETACH_CONTENT_RC : int {
    AX_DETACH_CONTENT_OK = 0,
    AX_DETACH_CONTENT_RC_CONTENT = 1,   // the content cannot be read
    AX_DETACH_CONTENT_RC_BODY = 10,     // leaving the body's instances
    AX_DETACH_CONTENT_RC_ASSEMBLY = 11, // leaving the assembly's instances
    AX_DETACH_CONTENT_RC_TOP = 12,      // the assembly could not be made a top assembly
};

// An instance without content is left alone (0). When the assembly cannot
// be made a top assembly, the instance shows it again (12).
int ax_DetachContent(AX_ELEMENT* pzInstance);

#endif
