// An edge of the target: its kernel edge and curve, its uses, its points.
#ifndef TESSELLATOR_MESHING_QVEDGE_H
#define TESSELLATOR_MESHING_QVEDGE_H

#include "tessellator/meshing/qvcommon.h"

namespace QvTess {

class CQvEdge {
    // ---- Edge: binding, uses, closest points ----
public:

    // ---- Curve tessellation ----
public:

    // ---- Stitching ----
public:

};

}  // namespace QvTess

#endif
