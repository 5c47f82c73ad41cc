// Reference-axis edges of a body turned into half lines; the edges go.
#ifndef AX_CONVERT_REFERENCE_AXIS_TO_LINE_IN_BODY_H
#define AX_CONVERT_REFERENCE_AXIS_TO_LINE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// The first failure stops the body; what was converted stays. 0; 1 null
// body ("null pointer"); 2 the conversion failed.
int ax_ConvertReferenceAxisToLineInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; the walk's code.
int ax_ConvertReferenceAxisToLineAll();

#endif
