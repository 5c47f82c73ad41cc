// Faces enclosed by directed edges on one trimmed surface, and the
// division of a face by edges that lie inside it.
#ifndef AX_MAKE_FACES_ENCLOSED_BY_EDGES_H
#define AX_MAKE_FACES_ENCLOSED_BY_EDGES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include <vector>

// Free edges with a label each (the group they came from) are united as a
// wire frame on the surface and traced into faces; holes of the result
// inside one label's region are filled. dTol below the zero tolerance
// stands for model tolerance 0. *pvFace (when given) is replaced by the
// faces made; *pvvPiece (when given) gets, per input edge, the directed
// edges it became. Faces made and not handed out are deleted, also on
// failure. 0; 99.
int ax_MakeFacesEnclosedByEdges(const double adTol[3], double dTol, AX_ELEMENT* pzTSur,
                                const std::vector<vuq::KtpDirectedEdge>& vEdge, const std::vector<int>& viLabel,
                                std::vector<AX_ELEMENT*>* pvFace,
                                std::vector<std::vector<vuq::KtpDirectedEdge>>* pvvPiece);

// The face's boundary and the given edges (both ways) traced into new
// faces carrying the face's properties; the face itself stays for the
// caller to delete. *pvFace is replaced by the new faces. 0; 99.
int ax_DivideFaceByEdgesIncludedInFace(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int nEdge,
                                       AX_ELEMENT* const* apzEdge, std::vector<AX_ELEMENT*>* pvFace);

#endif
