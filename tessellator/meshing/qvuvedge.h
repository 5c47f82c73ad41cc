// One use of an edge in a loop: its uv curve, side, seam and mate, its tessellation points.
#ifndef TESSELLATOR_MESHING_QVUVEDGE_H
#define TESSELLATOR_MESHING_QVUVEDGE_H

#include "tessellator/meshing/qvcommon.h"

namespace QvTess {

class CQvUvEdge {
    // ---- Uv edge: binding, tessellation points, driver ----
public:

    // ---- Subdivision, mate points, uv curve creation ----
public:

    // ---- Poles, gaps and snapping ----
public:

};

}  // namespace QvTess

#endif
