// Whether an annotation is of the not-supported kind (199): a PMI that the
// source held but the target cannot, kept only with its description. The
// kind test itself is declared in KelAnnotation.h; the form here takes the
// legacy element handle that the processing log holds.
#ifndef Q3_IS_ANN_NOT_SUPPORTED_H
#define Q3_IS_ANN_NOT_SUPPORTED_H

#include "vuq_element/annotation/KelAnnotation.h"

#include <cstddef>

enum : int { Q3_ANN_KIND_NOT_SUPPORTED = KEL_AN_NOT_SUPPORTED };

// *pbYES 1 for a not-supported annotation, 0 for any other attribute. 0; 1
// the kind cannot be read; 99 null arguments ("pzAn && pbYES").
int q3_IsAnnNotSupported(AX_ELEMENT* pzAn, int* pbYES);
inline int q3_IsAnnNotSupported(std::nullptr_t, int* pbYES)
{
    return q3_IsAnnNotSupported(static_cast<_AX_ATTRIBUTE*>(nullptr), pbYES);
}

#endif
