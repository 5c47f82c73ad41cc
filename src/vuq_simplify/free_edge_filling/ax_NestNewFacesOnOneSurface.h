// New faces that fill two loops of which one lies inside the other on the
// surface that fills them both: the inner loop is a hole of that face, not
// a second face over it.
#ifndef AX_NEST_NEW_FACES_ON_ONE_SURFACE_H
#define AX_NEST_NEW_FACES_ON_ONE_SURFACE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Among the body's faces with an id above iFaceIndex (the new ones) that
// have one loop each: a face B whose loop lies on the surface of a face A,
// inside A's loop, and that faces the other way, goes; its edges become an
// inner loop of A, so that the shell is bounded as before the gap was
// filled. 0 (also when nothing nests); 99 on a failure, logged, with the
// pairs settled before it kept.
int ax_NestNewFacesOnOneSurface(AX_ELEMENT* pzBody, int32_t iFaceIndex);

#endif
