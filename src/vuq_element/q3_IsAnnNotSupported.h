// Whether an annotation is of the not-supported kind (199): a PMI that the
// source held but the target cannot, kept only with its description.
#ifndef Q3_IS_ANN_NOT_SUPPORTED_H
#define Q3_IS_ANN_NOT_SUPPORTED_H

#include "hdr/ax_ElementRecord.h"

enum : int { Q3_ANN_KIND_NOT_SUPPORTED = 199 };

// *pbYES 1 for a not-supported annotation, 0 for any other attribute. 0; 1
// the kind cannot be read; 99 null arguments ("pzAn && pbYES").
int q3_IsAnnNotSupported(AX_ELEMENT* pzAn, int* pbYES);

#endif
