// The directed edges that are to trim each face, gathered while a plane
// cut or a face division is prepared, and the re-trimming of every face
// that received some. Faces are held by id and found again in the current
// body, so that edits of the model in between do not leave stale handles.
//
// Every operation reports failure by exception (a record under its own
// name first); callers catch at their interface.
#ifndef KTP_TRIMMING_EDGE_CONTAINER_H
#define KTP_TRIMMING_EDGE_CONTAINER_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include <cstdint>
#include <map>
#include <vector>

namespace vuq {

class KtpTrimmingEdgeContainer {
public:
    KtpTrimmingEdgeContainer() = default;
    KtpTrimmingEdgeContainer(const KtpTrimmingEdgeContainer&) = delete;
    KtpTrimmingEdgeContainer& operator=(const KtpTrimmingEdgeContainer&) = delete;
    virtual ~KtpTrimmingEdgeContainer() = default;

    // Stores the directed edge for the face after its earlier entries. A
    // degenerate edge, and a closed edge whose curve is open, are not
    // stored; when that test itself fails the edge is stored.
    void AddEdge(AX_ELEMENT* pzFace, const KtpDirectedEdge& zEdge);
    // The same for the edge run against its direction when bReversed.
    void AddEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, bool bReversed);

    // The faces with entries that the current body still holds, in
    // ascending id order; the array (null when none) from ax_calloc, the
    // caller's to free with ax_free. Either output may be null.
    void GetAllTrimmedFace(int* pnFace, AX_ELEMENT*** papzFace) const;
    // Replaces the vector's content by the face's directed edges in the
    // order they were added; a face whose id cannot be read leaves it.
    void GetEdgesForFace(AX_ELEMENT* pzFace, std::vector<KtpDirectedEdge>* pvzEdge) const;
    // The faces holding the edge (either way), each once, in ascending id
    // order, as for GetAllTrimmedFace. Every argument is required.
    void GetFacesForEdge(AX_ELEMENT* pzEdge, int* pnFace, AX_ELEMENT*** papzFace) const;

    // Re-trims each face by its edges and divides it along its loops; a
    // face that failed is logged and left, and the next one goes on. The
    // faces that result, each once, replace the vector's content (may be
    // null).
    void TrimFacesByAddedData(std::vector<AX_ELEMENT*>* pvzResultFace);

    // For inspection: the face with its directed edges, alone in a copy of
    // its body, into "trim_face.qox" (the version the switches ask for),
    // and those edges into "trim_edges.txt", both in acDirectory (null or
    // empty: the working directory) and each replaced whole. Every other
    // face and every edge that is neither a directed edge nor used by the
    // face is left out. A model with an assembly is refused (the body
    // writer takes none). The model is as it was afterwards, also when a
    // step fails (which throws; a file already written stays).
    void DumpFace(AX_ELEMENT* pzFace, const char* acDirectory) const;

private:
    std::multimap<int32_t, KtpDirectedEdge> m_mapEdge;
};

} // namespace vuq

#endif
