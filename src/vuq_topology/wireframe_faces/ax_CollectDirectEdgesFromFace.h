// The directed edges of a face's boundary, in loop order.
#ifndef AX_COLLECT_DIRECT_EDGES_FROM_FACE_H
#define AX_COLLECT_DIRECT_EDGES_FROM_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include <vector>

// Appends, for every loop in order and every UV curve of it in order that
// is not degenerate, its edge with the UV curve's direction flag. 0; 1
// null argument; 11 the loops cannot be read; 99 a UV curve failed
// ("st_CollectEdgesFromUvc").
int ax_CollectDirectEdgesFromFace(AX_ELEMENT* pzFace, std::vector<vuq::KtpDirectedEdge>* pvEdge);

#endif
