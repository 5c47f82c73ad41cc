// Where a face sits in its volume: whether the shell of its first face use
// is the volume's first (outer) shell, the direction of that use, and the
// first face on a surface.
#ifndef AX_CHECK_FACE_IN_OUTER_SHELL_H
#define AX_CHECK_FACE_IN_OUTER_SHELL_H

#include "hdr/ax_ElementRecord.h"

// *pbOuter starts at 1 and becomes 0 in an inner shell. 0; 110 no first
// face use (also for a null or wrong-kind face); 120 its shell; 130 the
// shell's volume; 140 the volume's first shell.
int ax_CheckFaceInOuterShell(AX_ELEMENT* pzFace, int* pbOuter);
// The direction of the first face use (start value 1) and whether there is
// one; both outputs may be null. 0 (also without use: has-use 0); 1 the use
// could not be looked up; 2 its direction.
int ax_GetFaceDirectionInShell(AX_ELEMENT* pzFace, int* pbHasUse, int* piDirection);
// The first face on the surface element's trimmed surface. 0; 110 no
// trimmed surface (also for a handle of no surface); 120 no face.
int sm_GetFaceOfSurface(AX_ELEMENT* pzSurface, AX_ELEMENT** ppzFace);

#endif
