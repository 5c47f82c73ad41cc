// The division of the body's open faces that intersect themselves,
// repeated on the faces each division creates.
#ifndef SP_DIVIDE_SELF_INT_OPEN_FACE_IN_BODY_H
#define SP_DIVIDE_SELF_INT_OPEN_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// The body is current while it runs (the division numbers faces in the
// current body). At most 100 divisions; it ends after the first that made
// no face. 0; 99 when listing the faces, an array, the largest face id or a
// division failed (logged). A face whose closure cannot be checked is
// logged and left out.
int sp_DivideSelfIntOpenFaceInBody(_AX_BODY* pzBody, int iMode);

#endif
