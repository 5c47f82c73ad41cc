// A loop of a face in parameter space.
#ifndef TESSELLATOR_MESHING_QVLOOP_H
#define TESSELLATOR_MESHING_QVLOOP_H

#include "tessellator/meshing/qvcommon.h"

namespace QvTess {

class CQvLoop {
    // ---- Loop: building, tessellation, measures ----
public:

    // ---- Classification ----
public:

    // ---- Self-intersection repair ----
public:

    // ---- Boundary intersection and interior point ----
public:

    // ---- Seams and poles ----
public:

};

}  // namespace QvTess

#endif
