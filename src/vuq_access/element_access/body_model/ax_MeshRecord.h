// The legacy triangle mesh that a face or a trimmed surface carries. The
// record and each of its arrays are blocks of ax_calloc; the counts and the
// arrays are set separately and only the caller keeps them consistent.
#ifndef AX_MESH_RECORD_H
#define AX_MESH_RECORD_H

#include <cstdint>

struct AX_MESH {
    double adTol[2];
    int32_t nPoint;
    // nPoint x 3 doubles.
    double* adPoint;
    // nPoint x 3 doubles, may be null.
    double* adNormal;
    // nPoint x 2 doubles, may be null.
    double* adUV;
    int32_t nPolygon;
    // nPolygon x 3 point indices from 0.
    int32_t* aiPolygon;
    // The shape of the face the kernel made the mesh for (ax_CalcFaceShapeKey),
    // so that an edit of the face is seen; 0 unknown (read or set by hand).
    uint64_t uShapeKey;
};

#endif
