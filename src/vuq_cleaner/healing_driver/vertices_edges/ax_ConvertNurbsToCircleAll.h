// Circular edge curves recognised and marked as circles (type 3); their
// geometry stays. Mode below 1: nothing; 1 every non-circle curve; 2
// ellipses only.
#ifndef AX_CONVERT_NURBS_TO_CIRCLE_ALL_H
#define AX_CONVERT_NURBS_TO_CIRCLE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every edge of the body; a failing edge is logged and passed over. The
// walk's code.
int ax_ConvertNurbsToCircleInBody(AX_ELEMENT* pzBody, int iMode);
// Every loaded body of the current model.
int ax_ConvertNurbsToCircleAll(int iMode);

#endif
