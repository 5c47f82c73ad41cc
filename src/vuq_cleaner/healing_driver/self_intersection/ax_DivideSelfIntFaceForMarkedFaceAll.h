// Faces marked at risk of a self-intersecting outer loop (attribute
// 1000012 under the body) cleaned at the intersections of their loops as a
// post process; the marks are removed. Faces the cleaning created, and
// faces of edges whose curves it changed, are tidied afterwards: bridge
// edges removed, short curves deleted, sliver faces removed.
#ifndef AX_DIVIDE_SELF_INT_FACE_FOR_MARKED_FACE_ALL_H
#define AX_DIVIDE_SELF_INT_FACE_FOR_MARKED_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Model tolerances 0 and 6 may be raised per face to its edge gap and are
// back as they were after each face and on every way out; the curve-modify
// callback is held only while the faces are cleaned. Failures on single
// faces are logged and the next face follows. 0; 1 null body; 99 when the
// marks, the largest face id or the created faces could not be read, or an
// exception was caught.
int ax_DivideSelfIntFaceForMarkedFaceInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, each made current in turn.
int ax_DivideSelfIntFaceForMarkedFaceAll();

#endif
