// Edge curves approximated by circles.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_CONVERT_NURBS_TO_CIRCLE_ALL_H
#define AX_CONVERT_NURBS_TO_CIRCLE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_ConvertNurbsToCircleInBody(AX_ELEMENT* pzBody, int iMode);
int ax_ConvertNurbsToCircleAll(int iMode);

#endif
