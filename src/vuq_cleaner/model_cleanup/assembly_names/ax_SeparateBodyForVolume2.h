// The volumes of a pre-processed version-2 body made bodies under a new
// assembly of the body's name, the rest of its top-level elements one
// group body beside them; the assembly is placed wherever the body is.
#ifndef AX_SEPARATE_BODY_FOR_VOLUME2_H
#define AX_SEPARATE_BODY_FOR_VOLUME2_H

#include "hdr/ax_ElementRecord.h"

// Nothing for a body without volume or of one volume only. Each volume
// body is named after its volume and shown by an identity instance of that
// name; with switch 295 the volumes' attributes become body attributes and
// the body's become the assembly's. *pppzBody (may be null) the volume
// bodies then the group body (ax_free). 0; 1 "NULL pointer"; 11 the
// inspection; 21 to 24 the preparation; 31 to 36 per volume; 41 to 45 the
// group body; 51, 52 the instances; 53, 54 the promotion.
int ax_SeparateBodyForVolume2(_AX_BODY* pzBody, int* pnBody, _AX_BODY*** pppzBody);

#endif
