// The division of the body's open faces whose surfaces run into
// themselves. So far the least form: a body without such a face has
// nothing to divide (0); a face that would need the division is refused.
#ifndef SP_DIVIDE_SELF_INT_OPEN_FACE_IN_BODY_H
#define SP_DIVIDE_SELF_INT_OPEN_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// 0 when no open face of the body intersects itself; AX_RC_NOT_AVAILABLE
// (with a record naming itself) when one does; 99 after a logged failure.
int sp_DivideSelfIntOpenFaceInBody(_AX_BODY* pzBody, int iFlag);

#endif
