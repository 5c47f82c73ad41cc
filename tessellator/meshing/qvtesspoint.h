// The tessellation points of a uv edge: the saved form (references into the
// face's uv point list), the temporary form made while a loop is tessellated,
// and the reference handed out to callers.
#ifndef TESSELLATOR_MESHING_QVTESSPOINT_H
#define TESSELLATOR_MESHING_QVTESSPOINT_H

#include <cstdint>
#include <list>
#include <vector>

namespace QvTess {

class CQvFace;
class CQvUvEdge;

// Sides of the parameter rectangle that a use may run along. The kernel's
// uv-curve boundary flag names the same sides 11 to 14.
enum : int {
    QV_SIDE_V_LOW = 1,
    QV_SIDE_V_HIGH = 2,
    QV_SIDE_U_LOW = 3,
    QV_SIDE_U_HIGH = 4,
    QV_KERNEL_SIDE_V_LOW = 11,
    QV_KERNEL_SIDE_V_HIGH = 12,
    QV_KERNEL_SIDE_U_LOW = 13,
    QV_KERNEL_SIDE_U_HIGH = 14,
};

struct TessPoint;
using TessPointList = std::list<TessPoint>;
using TessPointPos = TessPointList::iterator;

// One saved point of a uv edge. The placeholder that ends a freshly saved
// list has face uv index -1 and no owner.
struct TessPoint {
    int32_t iFaceUv = -1;         // index into the face's uv point list
    CQvUvEdge* pOwner = nullptr;  // the uv edge whose list holds it
    TessPointPos itSelf;          // its own position in that list
};

// A point made while the loop is being tessellated.
struct TempTessPoint {
    int32_t i3d = -1;  // index in the body's point store
    double u = 0.0;
    double v = 0.0;
};
using TempTessPointArray = std::vector<TempTessPoint>;

// A saved point as callers see it; i3d is already the root of the merge map.
struct TessPointRef {
    CQvFace* pFace = nullptr;
    int32_t iFaceUv = -1;
    int32_t i3d = -1;
};

}  // namespace QvTess

#endif
