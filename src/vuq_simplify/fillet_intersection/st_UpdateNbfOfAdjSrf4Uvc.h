// The surface of the face-type adjacent surface of a uv curve refreshed
// from the uv curve's face, after that face was extended.
#ifndef ST_UPDATE_NBF_OF_ADJ_SRF4_UVC_H
#define ST_UPDATE_NBF_OF_ADJ_SRF4_UVC_H

#include "hdr/ax_ElementRecord.h"

// A visitor of uv curves; estimated adjacent surfaces and uv curves without
// one are left alone. 0; 99.
int st_UpdateNbfOfAdjSrf4Uvc(AX_ELEMENT* pzUvc);

#endif
