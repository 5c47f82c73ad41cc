// Deleting one attribute use: the link between an element and an
// attribute. The attribute stays with its owner.
#ifndef AX_DELATU_H
#define AX_DELATU_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 the use could not be freed (the freeing's code is in the record).
int ax_delatu(AX_ELEMENT* pzAttrUse);

#endif
