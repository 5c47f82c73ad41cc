// Split fillet corner patches merged into one face.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_MERGE_FILLET_CORNER_IN_BODY_H
#define AX_MERGE_FILLET_CORNER_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_MergeFilletCornerAll(int iMode);
int ax_MergeFilletCornerInBody(AX_ELEMENT* pzBody, int iMode);

// A colour of three components (red, green, blue) each of which, taken as
// an unsigned number, is at most 255: a negative component is invalid.
bool st_IsColorValid(int iRed, int iGreen, int iBlue);

#endif
