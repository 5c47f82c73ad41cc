// The BodyRef element of the assembly view of the processing log.
#ifndef AX_LOG_WRITE_BODY_REF_H
#define AX_LOG_WRITE_BODY_REF_H

#include "hdr/ax_ElementRecord.h"

// Self-closing BodyRef with bodyVuqId and, when readable, bodyName. 0; 1
// id unreadable; 11 the element could not be written.
int ax_LogWriteBodyRef(_AX_BODY* pzBody);

#endif
