// What the loop's files read of the face and the body, and the walks over a
// loop's points and boundary segments that they share.
#ifndef TESSELLATOR_MESHING_QVLOOPACCESS_H
#define TESSELLATOR_MESHING_QVLOOPACCESS_H

#include "tessellator/meshing/qvloop.h"

#include <cstdint>
#include <iterator>

namespace QvTess {

// A use that the forced minimum tessellation passes over, and the code the
// interior point search takes its midpoint through.
constexpr int32_t kQvErrUseNotTessellated = 5;

// The uv of face point i; error 27 outside the face's uv point store.
void LoopUv(const CQvFace* pFace, int32_t i, double& dU, double& dV);
// Writes the uv of face point i; error 27 as above.
void SetLoopUv(CQvFace* pFace, int32_t i, double dU, double dV);
// The body's 3D root of face point i (-1 for none); error 27 as above.
int32_t LoopRoot3d(const CQvFace* pFace, int32_t i);
// The number of points of the face's uv point store.
int32_t LoopUvCount(const CQvFace* pFace);
// The face's uv points as pairs (count LoopUvCount).
const double (*LoopUvArray(const CQvFace* pFace))[2];

inline void LoopUv(const CQvFace* pFace, const TessPoint& zPoint, double& dU, double& dV)
{
    LoopUv(pFace, zPoint.iFaceUv, dU, dV);
}

// Every loop point in loop order: each point of each uv edge but its last.
// fn answers true to stop the walk; the walk answers whether it stopped.
template <class Fn>
bool ForEachLoopPoint(const UvEdgeList& uvEdges, Fn fn)
{
    for (const CQvUvEdge& e : uvEdges) {
        const TessPointList& pts = e.m_tessPoints;
        if (pts.empty()) {
            continue;
        }
        const auto itLast = std::prev(pts.end());
        for (auto it = pts.begin(); it != itLast; ++it) {
            if (fn(const_cast<TessPoint&>(*it))) {
                return true;
            }
        }
    }
    return false;
}

// Every boundary segment in loop order: a point and its successor in the
// same uv edge. fn answers true to stop the walk, as above.
template <class Fn>
bool ForEachEdgeSegment(const UvEdgeList& uvEdges, Fn fn)
{
    for (const CQvUvEdge& e : uvEdges) {
        const TessPointList& pts = e.m_tessPoints;
        if (pts.empty()) {
            continue;
        }
        const auto itLast = std::prev(pts.end());
        for (auto it = pts.begin(); it != itLast; ++it) {
            if (fn(const_cast<TessPoint&>(*it), const_cast<TessPoint&>(*std::next(it)))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace QvTess

#endif
