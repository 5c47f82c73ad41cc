// The annotation properties that the comparison log reads to place a PMI
// element, in the legacy-handle form the log holds: its kind
// ("$ann/typeof"), its point ("$ann/xyz"), its reference plane
// ("$ann/projection-plane", composites only) with that plane's origin and
// directions ("$refplane/o", "$refplane/u", "$refplane/v"), the point of a
// spot weld ("$spwld/xyz") and the structured value of a dimension
// ("$dim/val", dimensions only). They follow the getters of KelAnnotation.h.
#ifndef Q3_GET_ANN_TYPE_H
#define Q3_GET_ANN_TYPE_H

#include "vuq_element/annotation/KelAnnotation.h"

// Each: 0 with *pbOK 1 and the value, or 0 with *pbOK 0 when the property
// is absent; 99 for a null argument or no annotation; the element getters
// also 9 and 10 (wrong kind).
int q3_GetAnnType(AX_ELEMENT* pzAn, int* piType, int* pbOK);
int q3_GetAnnXYZ(AX_ELEMENT* pzAn, double adXyz[3], int* pbOK);
int q3_GetSpotWeldXYZ(AX_ELEMENT* pzAn, double adXyz[3], int* pbOK);
int q3_GetRefPlaneOrigin(AX_ELEMENT* pzAn, double adValue[3], int* pbOK);
int q3_GetRefPlaneU(AX_ELEMENT* pzAn, double adValue[3], int* pbOK);
int q3_GetRefPlaneV(AX_ELEMENT* pzAn, double adValue[3], int* pbOK);
// The first annotation related under the key; its handle.
int q3_GetAnnRefPlane(AX_ELEMENT* pzAn, AX_ELEMENT** ppzPlane, int* pbOK);
int q3_GetDimensionStructuredValue(AX_ELEMENT* pzAn, AX_ELEMENT** ppzValue, int* pbOK);

#endif
