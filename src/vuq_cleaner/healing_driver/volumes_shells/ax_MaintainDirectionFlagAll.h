// Direction flags of the UV curves of every face made consistent with
// their loops again (ax_MaintainDirectionFlag per face).
#ifndef AX_MAINTAIN_DIRECTION_FLAG_ALL_H
#define AX_MAINTAIN_DIRECTION_FLAG_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every face of the body (a failing face is logged and passed over); the
// walk's code, 1 for a null body.
int ax_MaintainDirectionFlagInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model.
int ax_MaintainDirectionFlagAll();

#endif
