// A point of a face's surface for sampling the face: the surface point at
// the centre of the face's UV min-max box.
#ifndef AX_GET_SAMPLE_PNT_ON_FACE_H
#define AX_GET_SAMPLE_PNT_ON_FACE_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances. 0; 99 after logging a failure.
int ax_GetSamplePntOnFace(const double adTol[3], AX_ELEMENT* pzFace, double adPoint[3]);

#endif
