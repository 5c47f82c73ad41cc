// The walk of ms_SplitPolygon, shared with the pool's split of the polygons
// that own their vertices.
#ifndef VUQ_MESH_ST_POLYGON_SPLIT_H
#define VUQ_MESH_ST_POLYGON_SPLIT_H

#include "vuq_mesh/polygon/KPolygon.h"

#include <cstddef>

namespace vuq {

// Walks the n vertices (vertex(i) returns the i-th point) from the last to
// the first and on, handing the points of the front part to front(point)
// and those of the back part to back(point), crossing points to both.
template <class V, class F, class B>
void st_SplitPolygonWalk(double dTol, size_t n, V&& vertex, const KBspPlane& zPlane, F&& front, B&& back)
{
    if (n == 0)
        return;
    KPoint3 a = vertex(n - 1);
    int sa = ms_ClassifyPointToPlane(dTol, a.data(), zPlane);
    for (size_t k = 0; k < n; ++k) {
        const KPoint3 b = vertex(k);
        const int sb = ms_ClassifyPointToPlane(dTol, b.data(), zPlane);
        KPoint3 i;
        if (sb == 1) {
            // Always from the front end, so both polygons get the same point.
            if (sa == -1 && ms_IntersectSegmentPlane(b.data(), a.data(), zPlane, i.data())) {
                front(i);
                back(i);
            }
            front(b);
        } else if (sb == -1) {
            if (sa == 1) {
                if (ms_IntersectSegmentPlane(a.data(), b.data(), zPlane, i.data())) {
                    front(i);
                    back(i);
                }
            } else if (sa == 0) {
                back(a);
            }
            back(b);
        } else {
            front(b);
            if (sa == -1)
                back(b);
        }
        a = b;
        sa = sb;
    }
}

} // namespace vuq

#endif
