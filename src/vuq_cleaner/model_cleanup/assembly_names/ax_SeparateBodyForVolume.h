// The volumes of a pre-processed version-2 body made bodies of their own,
// placed like the body (flat separation).
#ifndef AX_SEPARATE_BODY_FOR_VOLUME_H
#define AX_SEPARATE_BODY_FOR_VOLUME_H

#include "hdr/ax_ElementRecord.h"

// A body that is one volume only takes the volume's name (when it has
// one) and is not split. Each new body keeps its volume's name, takes the
// part properties and user attributes of the source and, with switch 295,
// its volume's attributes as body attributes. *pppzBody (may be null) the
// new bodies (ax_free). 0; 1 "NULL pointer"; 11 the inspection; 12
// "invalid count of volumes"; 13, 14 the single volume's name; 21 the
// separation; 31 to 35 per new body.
int ax_SeparateBodyForVolume(_AX_BODY* pzBody, int* pnBody, _AX_BODY*** pppzBody);

#endif
