// A face with more inner loops than the maximum, divided.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef ST_DIVIDE_FACE_WITH_MANY_INNER_LOOPS_H
#define ST_DIVIDE_FACE_WITH_MANY_INNER_LOOPS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// What the face walk carries.
struct AX_MANY_INNER_LOOP {
    int nMaxInnerLoop;  // more inner loops than this divide the face
    int bTrim;          // switch TRIM_SURFACE non-zero
};

// lData: an AX_MANY_INNER_LOOP*.
int st_DivideFaceWithManyInnerLoops(AX_ELEMENT* pzFace, int64_t lData);

#endif
