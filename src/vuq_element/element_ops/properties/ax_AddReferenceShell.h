// The reference shell of a primitive built on faces: a new shell of the
// current body, in no volume, with one face use per given face.
#ifndef AX_ADD_REFERENCE_SHELL_H
#define AX_ADD_REFERENCE_SHELL_H

#include "hdr/ax_ElementRecord.h"

// iKind 6: a face use (direction 0) of every non-null face. iKind 4: a face
// covering each non-null trimmed surface's whole parameter range, and its
// face use; the full-boundary face builder is not in the kernel yet, so a
// trimmed surface is refused with 22 ("ax_CreateFullBoundaryFace"). The
// shell takes the id one above the body's largest. On any failure after
// the shell was made it is deleted again and nothing handed out.
// 0; 1 null output ("NULL Pointer"); 11 largest shell id; 12 the shell; 4
// allocation; 19 to 23 the model unit (read, set to 1, the tolerances, the
// face, set back; the unit is set back on every way out); 25, 31 a face
// use; 41 another kind ("Illegal type").
int ax_AddReferenceShell(int iKind, int nElement, AX_ELEMENT* const* apzElement, AX_ELEMENT** ppzShell);

#endif
