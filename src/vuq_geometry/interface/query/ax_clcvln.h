// The length of a curve element, measured once and kept on the element
// (length type 2), since healing and checks ask for edge lengths often.
#ifndef AX_CLCVLN_H
#define AX_CLCVLN_H

#include "hdr/ax_ElementRecord.h"

// pdLength may be null. A stored length (type not 0) is read back; else
// the pass-point length is measured and stored. The failing accessor's
// code, logged under "ax_clcvln"; the output is then left alone.
int ax_clcvln(AX_ELEMENT* pzCurve, double* pdLength);

#endif
