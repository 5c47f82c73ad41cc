// Private to the face-pair checks along an edge: the two faces of a
// manifold edge, the second surface turned against the first when both
// uv-curves run the same way along the edge, and the start parameters.
#ifndef ST_FACE_PAIR_CHECK_H
#define ST_FACE_PAIR_CHECK_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

namespace vuq {

struct st_FacePair {
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    int aiDirection[2] = {0, 0};
    // Copies owned here; the second transposed (u and v exchanged) when the
    // two senses are equal and known.
    NF_SURFACE* apzSurface[2] = {nullptr, nullptr};
    bool abTransposed[2] = {false, false};
    double aadStart[2][2] = {{0, 0}, {0, 0}};
    const NW_CURVE* pzEdgeCurve = nullptr; // the edge's own record

    st_FacePair() = default;
    st_FacePair(const st_FacePair&) = delete;
    st_FacePair& operator=(const st_FacePair&) = delete;
    ~st_FacePair();
};

// 0 prepared; -1 not exactly two uv-curves ("non-manifold"); -2 for the
// angle check, a uv-curve in no face ("non-manifold"); 11 the uv-curves; 12
// a loop; 13 a face; 16 a sense; 21 a surface; 22 a copy; 23 the
// transposition; 24 a start parameter (for the angle check also its seam
// adjustment); 31 the edge's curve. Steps done before a failure stay filled
// in. The start parameters are read from the vertex-surface gap marks,
// which are computed and stored where missing.
int st_PrepareFacePair(const char* acName, AX_ELEMENT* pzEdge, bool bAngle, const double adTol[3],
                       st_FacePair* pzPair);

} // namespace vuq

#endif
