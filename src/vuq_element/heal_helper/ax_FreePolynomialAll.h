// Releasing the cached polynomial forms of curves and surfaces to save
// memory: of the trimmed surfaces, edges and uv-curves of one body, or of
// every body of the current model. The geometry stays as it is; a form is
// built again when an evaluation needs it.
#ifndef AX_FREE_POLYNOMIAL_ALL_H
#define AX_FREE_POLYNOMIAL_ALL_H

#include "hdr/ax_ElementRecord.h"

// The trimmed surfaces, then the edges with their uv-curves; an element
// that fails is reported and the others are still released. 0, or the
// walk's code (reported).
int ax_FreePolynomialInBody(AX_ELEMENT* pzBody);
// Every body of the current model; the walk's code.
int ax_FreePolynomialAll();

#endif
