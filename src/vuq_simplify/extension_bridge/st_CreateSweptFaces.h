// Faces of the band domains of a swept bridge: each band is bounded by an
// edge of each bridge side and the two rungs joining their ends, and gets
// a ruled surface spanned between its two side curves. New faces that are
// planar within tolerance then get an analytic plane.
#ifndef ST_CREATE_SWEPT_FACES_H
#define ST_CREATE_SWEPT_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include <cstdint>
#include <vector>

// The four edges of a band in loop order: 0 the side-0 edge (V0 to V1), 1
// the rung V1 to V2, 2 the side-1 edge reversed (V2 to V3), 3 the rung V3
// to V0. A rung is empty when its two vertices were merged.
struct BandLikeLoop {
    vuq::KtpDirectedEdge m_azEdge[4] = {{nullptr, 1}, {nullptr, 1}, {nullptr, 1}, {nullptr, 1}};
};

// One face per band, its id appended to the list; then every face of the
// list still in the current body is approximated by a plane. A band that
// fails is logged ("couldn't create bridge face (band)") and left without
// a face.
void st_CreateSweptFaces(const double adTol[3], const std::vector<BandLikeLoop>& vBand,
                         std::vector<int32_t>* pviSweptBridgeFace);
// The t-surface, face, loop and UV curves of one band on the surface of
// order 2 by iOrder with 2 by nPoint control points. Throws after logging.
void st_CreateFaceForBandDomain(const BandLikeLoop& zBand, const NF_SURFACE* pzSurface, int iOrder, int nPoint,
                                AX_ELEMENT** ppzFace);
// Gives the face an analytic plane when its surface is one within model
// tolerance 0 (its UV curves recomputed, its first loop's UV orientation
// kept positive). 0, or 99 after logging.
int st_ApproximateFaceByPlane(AX_ELEMENT* pzFace);

#endif
