// UV curves brought inside the parameter range of their face's surface:
// the surface extended on the sides where the outer loop's UV curves leave
// it (after a knot insertion that pulls control points inside, in mode 2),
// then every UV curve of the face moved into the effective range.
#ifndef AX_EXTEND_SURF_WITH_UVC_CPT_OUT_RANGE_IN_BODY_H
#define AX_EXTEND_SURF_WITH_UVC_CPT_OUT_RANGE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// The value of switch 298 EXTEND_SURF_UVC_CPT_OUT_RANGE; any other value
// leaves every face alone.
enum : int { AX_UVC_RANGE_EXTEND = 1, AX_UVC_RANGE_INSERT_KNOTS_AND_EXTEND = 2 };

// Every loaded body of the current model (error mode 0); 0 or the walk's code.
int ax_ExtendSurfWithUvcCptOutRangeAll(int iMode);
// The UV curves of the body computed (mode not 0), then every face. 0; the
// UV-curve computation's code; the face walk's code (both logged).
int ax_ExtendSurfWithUvcCptOutRangeInBody(AX_ELEMENT* pzBody, int iMode);
// One face, its UV curves computed again from its edges first. 0;
// AX_RC_FORBID_CHANGE for a marked face; 1 null face; the code of the pass
// or the range move that failed (logged).
int ax_ExtendSurfWithUvcCptOutRange(AX_ELEMENT* pzFace, int iMode);

// UV curves moved into the effective range of their surface, face by face.
int ax_ModifyUvcIntoEffectiveRangeAll();
// 0 or the face walk's code (logged).
int ax_ModifyUvcIntoEffectiveRangeInBody(AX_ELEMENT* pzBody);

#endif
