// A sheet-hole attribute over the edges of one loop of the body.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_CREATESHEETHOLEATTR_H
#define SP_CREATESHEETHOLEATTR_H

#include "hdr/ax_ElementRecord.h"

int sp_CreateSheetHoleAttr(_AX_BODY* pzBody, int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT** ppzAttr);

#endif
