// The hierarchy of every note of the current model broken.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_BREAK_MODEL_NOTE_HIERARCHY_H
#define AX_BREAK_MODEL_NOTE_HIERARCHY_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakModelNoteHierarchy(int iMode);

#endif
