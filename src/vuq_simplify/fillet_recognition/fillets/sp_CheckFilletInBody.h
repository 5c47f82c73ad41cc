// Builds the fillet chains of every face of the body.
#ifndef SP_CHECKFILLETINBODY_H
#define SP_CHECKFILLETINBODY_H

#include "hdr/ax_ElementRecord.h"

// Each chain once, from its first face in the body's face order; a fillet
// face that continues into none is a fillet of one face. The result of the
// walk: a failing face ends it (12 from the step), chains made stay.
int sp_CheckFilletInBody(AX_ELEMENT* pzBody, double dAngleTol);

#endif
