// The note hierarchies of a body broken: each note (attribute type 6)
// hands its properties down to the elements it refers to and goes when
// nothing is left on it.
#ifndef AX_BREAK_BODY_NOTE_HIERARCHY_H
#define AX_BREAK_BODY_NOTE_HIERARCHY_H

#include "hdr/ax_ElementRecord.h"

// The notes the body owns, in order. 0; 1 null body; 11 the notes cannot
// be collected; 12 at the first note that fails.
int ax_BreakBodyNoteHierarchy(AX_ELEMENT* pzBody, int iMode);
// Every loaded body of the current model; the walk's code.
int ax_BreakBodyNoteHierarchyAll(int iMode);
// Every note of the model, its assemblies and its bodies. 0; 11, 12 as
// above.
int ax_BreakNoteHierarchyAll(int iMode);

#endif
