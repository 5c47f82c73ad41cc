// Loops left without a face by a filling (temporary loops of the gap
// search) are deleted with their UV curves.
#ifndef SP_REMOVE_TEMPORARY_LOOPS_WITHOUT_FACE_H
#define SP_REMOVE_TEMPORARY_LOOPS_WITHOUT_FACE_H

#include "hdr/ax_ElementRecord.h"

// Every loop of the body without a face. 0; 99 (null body, a failed
// look-up or deletion).
int sp_RemoveTemporaryLoopsWithoutFace(AX_ELEMENT* pzBody);

#endif
