// The rough connection check of fillet chains: beyond both ends of every
// chain, faces that carry the fillet on with the same radius are recorded as
// expanded fillet-face sequences, and the chain is dissolved so that the
// chain pass forms it again.
#ifndef SP_CHECKFACECONNECTINGFILLETROUGHLYINBODY_H
#define SP_CHECKFACECONNECTINGFILLETROUGHLYINBODY_H

#include "hdr/ax_ElementRecord.h"

// sp_CheckFaceConnectingFilletRoughlyInBody2 with selection mode 0.
int sp_CheckFaceConnectingFilletRoughlyInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol);

#endif
