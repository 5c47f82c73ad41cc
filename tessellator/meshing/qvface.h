// A face of the target: surface, loops, domain patches, triangles.
#ifndef TESSELLATOR_MESHING_QVFACE_H
#define TESSELLATOR_MESHING_QVFACE_H

#include "tessellator/meshing/qvcommon.h"

namespace QvTess {

class CQvFace {
    // ---- Face: binding, driver ----
public:

    // ---- Patches, uv points, rectangles, grid, subdivision ----
public:

    // ---- Surfaces by kind: ruled, primitive, revolved, G1 ----
public:

    // ---- Face points, closest point, snapping ----
public:

    // ---- Triangulation: input, merging, segments, driver, refinement, queries, editing ----
public:

};

}  // namespace QvTess

#endif
