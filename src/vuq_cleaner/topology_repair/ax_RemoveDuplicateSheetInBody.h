// Duplicated sheets removed: an open shell every face of which lies on a
// face of another shell (boxes within model tolerance 6, then the meshes)
// goes, with the faces no other shell uses. A shell found covered is not
// used to cover later ones, so of two identical sheets the first goes.
// Closed shells are never removed.
#ifndef AX_REMOVE_DUPLICATE_SHEET_IN_BODY_H
#define AX_REMOVE_DUPLICATE_SHEET_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// The body is current and the model's default tolerances hold meanwhile;
// the caller's come back on every exit. 0; 1 the calculation tolerances; 2
// model tolerance 6; 11 the shells; 13 a shell's closed flag; 14, 15 a
// shell's faces; 16, 17 a face's box; 18 the mesh comparison; 19 removing a
// shell; 99 a null body or an exception.
int ax_RemoveDuplicateSheetInBody(AX_ELEMENT* pzBody);

// Every loaded body of the current model (error mode 0); the visit's code.
int ax_RemoveDuplicateSheetAll();

#endif
