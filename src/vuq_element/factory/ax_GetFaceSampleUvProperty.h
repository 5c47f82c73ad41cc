// A sample point inside a face: the (u, v) that the ray-casting inside
// test found, kept as "$SampleUvInFace" on the face's object-model element
// and taken again on the next call.
#ifndef AX_GET_FACE_SAMPLE_UV_PROPERTY_H
#define AX_GET_FACE_SAMPLE_UV_PROPERTY_H

#include "hdr/ax_ElementRecord.h"

// 0 and the point; -1 without one (adSample2D untouched); 99 (null face
// "pzFace != 0" or point "adSample2D != 0"; logged). A handle without
// object-model element reads nothing and writes nothing.
int ax_GetFaceSampleUvProperty(AX_ELEMENT* pzFace, double adSample2D[2]);
int ax_SetFaceSampleUvProperty(AX_ELEMENT* pzFace, const double adSample2D[2]);
int ax_RemoveFaceSampleUvProperty(AX_ELEMENT* pzFace);

#endif
