// One closed loop of free edges filled inside the frame of a local
// modification: the faces of the loop are changed as twins, the loop is
// filled on the twins, and the result is merged back.
#ifndef KSP_FILL_EDGE_LOOP_BY_EXTENSION_H
#define KSP_FILL_EDGE_LOOP_BY_EXTENSION_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/face_merge/KspLocalModificationWithResultMergence.h"

#include <vector>

class KspFillEdgeLoopByExtension : public KspLocalModificationWithResultMergence {
public:
    // The tolerance record is not owned; apzFace[i] is the face on which
    // apzEdge[i] is a free edge.
    KspFillEdgeLoopByExtension(const double* adTol, int nEdge, AX_ELEMENT* const* apzEdge,
                               AX_ELEMENT* const* apzFace);
    ~KspFillEdgeLoopByExtension() override = default;

    // Throws "invalid topology" unless the edges form exactly one loop,
    // and "ax_FillFreeEdges2" when the fill fails.
    void ModifyGeometry() override;

private:
    const double* m_adTol;
    std::vector<AX_ELEMENT*> m_vEdge;
    std::vector<AX_ELEMENT*> m_vFace;
};

// The loop's nEdge edges with the face of each. 0, or 99 when the
// modification fails.
int ax_FillEdgeLoopByExtension(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge,
                               AX_ELEMENT* const* apzFace);

#endif
