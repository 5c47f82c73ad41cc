// Face colours that mean "no colour" for the source CAD system turned into
// the kernel's own no-colour value -1.
#ifndef AX_CONV_NO_COLOR_VALUE_IN_BODY_H
#define AX_CONV_NO_COLOR_VALUE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 the CAD id cannot be read (or null body); 2 the face pass failed.
int ax_ConvNoColorValueInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; the walk's code.
int ax_ConvNoColorValueAll();

#endif
