// Cutting a face along directed edges already in the model (edges of a
// plane cut, of a face intersection). The face is kept on the side where
// the edges run along its loop direction.
#ifndef AX_RETRIM_FACE_BY_EDGE_DATA_H
#define AX_RETRIM_FACE_BY_EDGE_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include <vector>

// Re-trims the face in place: the edges chain into groups, each group
// starts a new loop that goes on along the face's own uv-curves, old loops
// that gave uv-curves away or lie outside the new boundary go. Degenerate
// edges and closed edges with open curves are passed over; given edges
// that repeat an edge of the face take over its uv-curve. 0 (also when
// nothing was to do); 99 on any failure (a null face included), logged.
// Nothing is undone after a failure.
int ax_RetrimFaceByEdgeData(AX_ELEMENT* pzFace, const std::vector<vuq::KtpDirectedEdge>& vzEdgeData);

// Cuts the face into its two sides: a copy re-trimmed by the edges as given
// (side 1) and one by the edges reversed (side 2), each divided into its
// connected faces, which replace the content of the lists given. With
// bDelete the face goes and *ppzFace becomes null; with bShareSurface both
// copies use the face's trimmed surface; with bStrict open groups whose
// ends are no vertices of the face, and groups that run into a uv-curve
// already traced, are dropped. Edges that only repeat edges of the face
// hand the whole face to one side (*ppzFace then null). 0; 99, logged.
int ax_SeparateFaceByEdgeData(AX_ELEMENT** ppzFace, const std::vector<vuq::KtpDirectedEdge>& vzEdgeData,
                              bool bDelete, bool bShareSurface, bool bStrict, std::vector<AX_ELEMENT*>* pvzSide1,
                              std::vector<AX_ELEMENT*>* pvzSide2);

#endif
