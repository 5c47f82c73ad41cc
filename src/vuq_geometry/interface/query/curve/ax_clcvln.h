// The length of a curve element, or of the 3D curve of a UV-geometry
// element, measured once and kept on the element (length type 2), since
// healing and checks ask for edge lengths often.
#ifndef AX_CLCVLN_H
#define AX_CLCVLN_H

#include "hdr/ax_ElementRecord.h"

// pdLength may be null: the length is still measured and stored. A stored
// length (type not 0) is read back; else the short-curve test's length
// over the whole range is stored with type 2 and returned. The failing
// accessor's code, logged under "ax_clcvln"; the output is then left alone.
int ax_clcvln(AX_ELEMENT* pzCurve, double* pdLength);
// The same for a UV-geometry element; one without a 3D curve is not
// measured and gives its stored length.
int ax_CalculateUvg3DLength(AX_ELEMENT* pzUVGeom, double* pdLength);

#endif
