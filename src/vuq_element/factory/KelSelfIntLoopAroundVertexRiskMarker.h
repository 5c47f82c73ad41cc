// Watches the edges at vertices while a healing step changes their curves
// and marks (attribute 1000012 related to the face) every face whose loop
// may have started to cross itself around such a vertex. Use it in one
// pattern: construct, record the vertices, change the edges, check the same
// vertices, destroy.
#ifndef KEL_SELF_INT_LOOP_AROUND_VERTEX_RISK_MARKER_H
#define KEL_SELF_INT_LOOP_AROUND_VERTEX_RISK_MARKER_H

#include "hdr/ax_ElementRecord.h"

#include <map>
#include <utility>

namespace vuq {

class KelSelfIntLoopAroundVertexRiskMarker {
public:
    enum : int { CON_START = 1, CON_END = 2 };
    enum : int { RISK_ATTRIBUTE_TYPE = 1000012 };

    // Point of the edge's curve at the vertex and the first derivative
    // there, pointing away from the vertex along the edge (not normalised).
    struct VxeGeometry {
        double adPoint[3] = {0.0, 0.0, 0.0};
        double adDeriv[3] = {0.0, 0.0, 0.0};
    };

    KelSelfIntLoopAroundVertexRiskMarker() = default;
    virtual ~KelSelfIntLoopAroundVertexRiskMarker() { m_mapOriginal.clear(); }
    KelSelfIntLoopAroundVertexRiskMarker(const KelSelfIntLoopAroundVertexRiskMarker&) = delete;
    KelSelfIntLoopAroundVertexRiskMarker& operator=(const KelSelfIntLoopAroundVertexRiskMarker&) = delete;

    // Records every use of the vertex not yet recorded; a use recorded
    // before keeps its first data. Throws on failure.
    void SetupOriginalDataForVertex(AX_ELEMENT* pzVertex);
    // Marks the faces at the vertex whose loops became risky. Throws when a
    // use could not be checked; marks made before stay.
    void CheckRisk(AX_ELEMENT* pzVertex);
    // Whether data was recorded for the use; copies it when asked.
    bool GetGeometryAtVertex(AX_ELEMENT* pzVxe, VxeGeometry* pzGeometry) const;
    // The current geometry of the use.
    static VxeGeometry CalcVxeGeometry(AX_ELEMENT* pzVxe);

private:
    // (edge id, connection), ordered by edge id first.
    using VxeKey = std::pair<int, int>;
    static VxeKey MakeKey(AX_ELEMENT* pzVxe);
    int CheckRiskForVxe(AX_ELEMENT* pzVxe);
    void CheckRiskForUvc(const double adTol[3], AX_ELEMENT* pzUvc, int eConn, const VxeGeometry& zRecordedA,
                         const VxeGeometry& zCurrentA, AX_ELEMENT* pzVertex);

    std::map<VxeKey, VxeGeometry> m_mapOriginal;
};

} // namespace vuq

#endif
