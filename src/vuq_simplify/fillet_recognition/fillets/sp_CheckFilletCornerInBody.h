// Fillet corners: faces where several fillets meet, recognised face by face
// and recorded with a fillet-corner attribute.
//
// Codes of sp_CheckFilletCornerInBody: 0; 11 the walk over the faces; 12
// the listing of corners; 13 taking a corner out of its fillet.
#ifndef SP_CHECK_FILLET_CORNER_IN_BODY_H
#define SP_CHECK_FILLET_CORNER_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// bFilletFacesOnly: only faces with a fillet-face attribute can become
// corners. dMaxRadius is not used.
int sp_CheckFilletCornerInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                               int bFilletFacesOnly);
#endif
