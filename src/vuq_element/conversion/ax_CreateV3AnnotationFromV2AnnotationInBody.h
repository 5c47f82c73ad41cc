// The product manufacturing information of a legacy body as format-3
// annotations: every body attribute in list order goes to the converter of
// its type (6 note, 7 dimension, 8 GD&T frame, 10 datum, 21 spot weld, 35
// locator); others are skipped. The first failing converter stops the
// walk; the failure is recorded with ax_ErrorClear and the result stays 0.
// What the failing converter made is deleted again, and the attributes
// converted before it are marked, so a rerun converts only the rest. 0; 99
// for a null body or when an exception reached it.
#ifndef AX_CREATE_V3_ANNOTATION_FROM_V2_ANNOTATION_IN_BODY_H
#define AX_CREATE_V3_ANNOTATION_FROM_V2_ANNOTATION_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_CreateV3AnnotationFromV2AnnotationInBody(_AX_BODY* pzBody);

#endif
