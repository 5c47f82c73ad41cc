// The properties of a version-2 element (kept on the object-model element
// that carries them) carried over to a copy, and transformed with it.
#ifndef AX_COPY_ELEMENT_PROPERTIES_H
#define AX_COPY_ELEMENT_PROPERTIES_H

#include "hdr/ax_ElementRecord.h"

// Every property of the source onto the target, overwriting the target's
// values of the same keys. Nothing is made for a source without properties
// (a persistent id alone does not count). 0; 99 (an element deleted from
// its model among them).
int ax_CopyElementProperties(AX_ELEMENT* pzSource, AX_ELEMENT* pzTarget);
// The same, keeping the target's values of keys it has already. 0; 99.
int ax_CopypElementProperties(AX_ELEMENT* pzSource, AX_ELEMENT* pzTarget);
// The geometric properties of the element by the 4 x 4 matrix (row order),
// with the model's underflow tolerance. 0, also without properties or
// matrix; 99 (a deleted element among them).
int ax_TransformElementProperties(AX_ELEMENT* pzElement, const double* adMatrix);

#endif
