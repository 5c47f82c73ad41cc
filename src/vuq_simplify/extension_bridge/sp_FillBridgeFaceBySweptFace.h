// Closing a bridge face with ruled faces from side 0 to side 1: the bridge
// is (optionally) trimmed to the overlap of its sides, broken into pieces
// of one edge per side, and every piece becomes a band of its two side
// edges and two straight rungs joining their ends, closed by one face.
#ifndef SP_FILL_BRIDGE_FACE_BY_SWEPT_FACE_H
#define SP_FILL_BRIDGE_FACE_BY_SWEPT_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/extension_bridge/st_CreateSweptFaces.h"

#include <cstdint>
#include <vector>

// dTol: model tolerance 5 for the callers. The ids of the new faces are
// appended to the list. A bridge whose sides do not overlap (with bTrim)
// is removed without a face. Pieces whose two side edges coincide are
// stitched instead. New rung edges are marked as fillet work edges. 0, or
// 99 after a logged failure (pieces handled before keep their rungs, but
// get no face).
int sp_FillBridgeFaceBySweptFace(const double adTol[3], double dTol, int bTrim, AX_ELEMENT** ppzBridgeFace,
                                 std::vector<int32_t>* pviSweptBridgeFace);
// Without trimming; the face count and a new id array (ax_calloc, the
// caller's) each when asked for.
int sp_FillBridgeFaceBySweptFace2(const double adTol[3], double dTol, AX_ELEMENT** ppzBridgeFace, int* pnFace,
                                  int32_t** paiFace);

// An edge joining the two vertices, other than an edge marked for boundary
// removal, preferably none of the band's edges; its direction +1 when it
// starts at A. Empty when there is none. Throws after logging.
vuq::KtpDirectedEdge st_GetCommonEdgeOfTwoVertices(AX_ELEMENT* pzA, AX_ELEMENT* pzB, const BandLikeLoop& zBand);

#endif
