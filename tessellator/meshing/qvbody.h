// One tessellation run: target, tolerances, criteria, point store, pool, triangulator.
#ifndef TESSELLATOR_MESHING_QVBODY_H
#define TESSELLATOR_MESHING_QVBODY_H

#include "tessellator/meshing/qvcommon.h"

namespace QvTess {

class CQvBody {
    // ---- Run: construction, target, criteria, tessellation ----
public:

    // ---- Point store and maps ----
public:

    // ---- Retrieval ----
public:

    // ---- Arc and segment measures ----
public:

    // ---- Kernel geometry conversion ----
public:

};

}  // namespace QvTess

#endif
