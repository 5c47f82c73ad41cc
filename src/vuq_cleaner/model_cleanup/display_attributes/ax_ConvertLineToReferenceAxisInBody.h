// Half and infinite lines of a body turned into reference-axis edges of
// REFERENCE_AXIS_LENGTH model units (100 when unset or not a positive
// number); the lines go.
#ifndef AX_CONVERT_LINE_TO_REFERENCE_AXIS_IN_BODY_H
#define AX_CONVERT_LINE_TO_REFERENCE_AXIS_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// The first failure stops the body; what was converted stays. 0; 1 null
// body ("null pointer"); 10 the conversion failed.
int ax_ConvertLineToReferenceAxisInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; the walk's code.
int ax_ConvertLineToReferenceAxisAll();
// The axis length of the environment.
double st_ReferenceAxisLength();

#endif
