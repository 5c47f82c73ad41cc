// Reference-axis edges and half and infinite lines of a body deleted
// without replacement.
#ifndef AX_REMOVE_REFERENCE_AXIS_AND_LINE_IN_BODY_H
#define AX_REMOVE_REFERENCE_AXIS_AND_LINE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null body ("null pointer"); 10 the edges; 20 the lines.
int ax_RemoveReferenceAxisAndLineInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; the walk's code.
int ax_RemoveReferenceAxisAndLineAll();

#endif
