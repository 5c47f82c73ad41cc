// What the short-curve removal passes through its traversals and hands to
// the removal of one short edge.
#ifndef AX_SHORT_CURVE_OPTION_H
#define AX_SHORT_CURVE_OPTION_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

// One collected short edge; lists of them go by ascending length, equal
// lengths by ascending id.
struct AX_SHORT_CURVE {
    AX_ELEMENT* edge = nullptr;
    double length = 0.0;
    int32_t id = 0;
};

struct AX_SHORT_CURVE_OPTION;
// A zero result skips the edge.
using AX_SHORT_CURVE_EDGE_FILTER = int (*)(AX_ELEMENT* pzEdge, AX_SHORT_CURVE_OPTION* pzOption);

struct AX_SHORT_CURVE_OPTION {
    int clean = 0;           // the removal refines the kept vertex
    int useCurveEnds = 0;    // measure between the curve ends, not the vertices
    int useUv3d = 0;         // also judge by the 3D images of the UV curves
    int mode = 0;            // 0 connect, 1 delete, 2 connect with extension
    int allRemoved = 0;      // model runs: cleared when a body keeps short curves
    int healByExtension = 0; // heal the faces newly at the surviving vertex
    AX_SHORT_CURVE_EDGE_FILTER edgeFilter = nullptr;
    std::vector<AX_SHORT_CURVE> shortCurves;
};

#endif
