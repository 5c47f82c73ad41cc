// The clean-up of degenerated faces in a body or in all loaded bodies: by
// switch 16 REMOVE_SMALL_FACE, bit value 2 merges sliver faces into their
// neighbours (the model tolerances put back afterwards) and bit value 1
// removes them; inner seams are always removed.
#ifndef AX_REMOVEDEGENERATEDFACEALL_H
#define AX_REMOVEDEGENERATEDFACEALL_H

#include "hdr/ax_ElementRecord.h"

// A failing sub-step is a warning. 0; 1 null body; 99 an exception.
int ax_RemoveDegeneratedFaceInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_RemoveDegeneratedFaceAll();

#endif
