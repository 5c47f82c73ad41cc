// The hierarchy of every note of a body broken.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_BREAK_BODY_NOTE_HIERARCHY_H
#define AX_BREAK_BODY_NOTE_HIERARCHY_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakBodyNoteHierarchy(AX_ELEMENT* pzBody, int iMode);

#endif
