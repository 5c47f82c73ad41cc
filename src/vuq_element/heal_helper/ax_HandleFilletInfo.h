// Faces selected as fillets: one attribute of type 42 per body, attached
// to every selected face of the body.
#ifndef AX_HANDLE_FILLET_INFO_H
#define AX_HANDLE_FILLET_INFO_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_SELECTED_FILLET = 42 };

// Every function: 0; 99 (a failed step, logged).
// Marks the face (marking twice is no failure).
int ax_MarkSelectedFilletFace(AX_ELEMENT* pzFace);
// The body's selected faces; *pnFace (required) 0 without a selection, the
// array then untouched. papzFace may be null, else an ax_calloc block.
int ax_GetSelectedFilletFaceInBody(AX_ELEMENT* pzBody, int* pnFace, AX_ELEMENT*** papzFace);
// Deletes the body's selection with all its marks.
int ax_RemoveSelectedFilletFaceAttr(AX_ELEMENT* pzBody);

#endif
