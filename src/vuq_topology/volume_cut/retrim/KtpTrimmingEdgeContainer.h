// The directed edges that are to trim each face, collected while a plane
// cut is prepared, and the re-trimming of every face that received some.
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

    void AddEdge(AX_ELEMENT* pzFace, const KtpDirectedEdge& zEdge);
    void AddEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, bool bReversed);
    // Faces with entries, ascending id; kernel-allocated array (ax_free).
    void GetAllTrimmedFace(int* pnFace, AX_ELEMENT*** papzFace) const;
    void GetEdgesForFace(AX_ELEMENT* pzFace, std::vector<KtpDirectedEdge>& vzEdge) const;
    void GetFacesForEdge(AX_ELEMENT* pzEdge, int* pnFace, AX_ELEMENT*** papzFace) const;
    // Re-trims every face with entries; the faces that result.
    void TrimFacesByAddedData(std::vector<AX_ELEMENT*>* pvpzFace);

private:
    std::multimap<int32_t, KtpDirectedEdge> m_zFaceEdgeMap;
};

} // namespace vuq

#endif
