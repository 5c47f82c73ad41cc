// The note hierarchies of the model's own notes broken: each note hands its
// properties down to the elements it refers to and goes when nothing is
// left on it.
#ifndef AX_BREAK_MODEL_NOTE_HIERARCHY_H
#define AX_BREAK_MODEL_NOTE_HIERARCHY_H

// The notes (attributes of type 6) owned by the current model, in order,
// with ax_BreakNoteHierarchy and the mode. 0; 11 the notes cannot be
// collected; 12 at the first note that fails.
int ax_BreakModelNoteHierarchy(int iMode);

#endif
