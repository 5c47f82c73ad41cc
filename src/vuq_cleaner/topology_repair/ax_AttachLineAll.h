// Edge curves marked as lines, circles or ellipses get their analytic data
// computed again, or lose the mark when they no longer have that form.
// Not built yet: the body entries refuse with a record naming themselves;
// the model entries hand them every loaded body, whose refusals the walk
// logs.
#ifndef AX_ATTACH_LINE_ALL_H
#define AX_ATTACH_LINE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_AttachLineAll();
int ax_AttachLineInBody(AX_ELEMENT* pzBody);
int ax_AttachCircleAll();
int ax_AttachCircleInBody(AX_ELEMENT* pzBody);
int ax_AttachEllipseAll();
int ax_AttachEllipseInBody(AX_ELEMENT* pzBody);

#endif
