// The records of a linear extrusion of one loop of a planar face and the
// side faces built from them: a ruled face between a loop edge and its
// far-end copy, a fan from a corner vertex to a corner arc (a cone where it
// is one), and a fan from a loop edge to the point where its tapered copy
// shrinks away. Neighbouring faces of a sequence share the side edge
// between them (the bridge edge), so a sequence's faces come connected.
// Everything here throws, logging its own name on the way out.
#ifndef ST_EXTRUSION_SIDE_FACE_H
#define ST_EXTRUSION_SIDE_FACE_H

#include "vuq_topology/edge_sequence/KtpTempElementGroup.h"
#include "vuq_topology/offset_intersection/KtpOffsetLoopUtil.h"

#include "hdr/ax_ElementRecord.h"

namespace vuq {
class KelBrepFactory;
}

// Built once per extrusion from the caller's direction, distance and taper.
struct st_ExtrudeOption {
    double adDirection[3];  // unit
    double dDistance;       // signed, as given
    double dTaperAngle;     // radians
    double adTranslation[3];
    // The identity with the translation in elements 3, 7 and 11: moves a
    // curve from the loop's plane to the far end.
    double adTransform[16];
};

// Raises "hxVecUnt" for a direction too short, "-90 < dTaperAngleDeg &&
// dTaperAngleDeg < 90" for a taper out of range.
st_ExtrudeOption st_MakeExtrudeOption(const double adTol[3], const double adDirection[3], double dDistance,
                                      double dTaperAngleDeg);

// One extruded edge: the offset copy of its prototype's edge curve moved to
// the far end (in the edge curve's direction), its terminals there, and the
// offset displacements at the ends before the move. A corner arc has its
// corner vertex as prototype.
class st_ExtrudedEdge : public KtpOffsetLoopUtil::EdgeData {
public:
    AX_ELEMENT* GetSideFace() const { return m_pzSideFace; }
    void SetSideFace(AX_ELEMENT* pzFace) { m_pzSideFace = pzFace; }
    // The record's edge at the far end; empty for a degenerated record.
    const KtpTempEdgeGroup::Ptr& GetTopEdges() const { return m_pzTopEdges; }
    void SetTopEdges(const KtpTempEdgeGroup::Ptr& pzGroup) { m_pzTopEdges = pzGroup; }

private:
    AX_ELEMENT* m_pzSideFace = nullptr;
    KtpTempEdgeGroup::Ptr m_pzTopEdges;
};

using st_ExtrudedEdgePtr = KtpOffsetLoopUtil::Ptr<st_ExtrudedEdge>;
using st_ExtrudedEdgeSequence = KtpOffsetLoopUtil::Sequence<st_ExtrudedEdge>;
using st_ExtrudedEdgeSequenceList = KtpOffsetLoopUtil::SequenceList<st_ExtrudedEdge>;

// The record of one UV curve of the loop: its edge curve offset sideways by
// tan(taper) |distance| (negated where the loop runs against the edge) in
// the plane normal to the direction, then moved to the far end; invalid
// when the offset degenerated.
st_ExtrudedEdgePtr st_CreateUvcExtrudedEdge(const double adTol[3], double dModelTol, AX_ELEMENT* pzUvc,
                                            const st_ExtrudeOption& zOption);

// The side face of every record of every sequence, in order. With bClosed
// the one sequence closes on itself and its last face ends on the first
// face's start bridge.
void st_MakeSideFaces(const double adTol[3], double dModelTol, const st_ExtrudeOption& zOption,
                      const st_ExtrudedEdgeSequenceList& vvpzEdgeSequence, vuq::KelBrepFactory* pzBrepFactory,
                      bool bClosed);

// Bridge pairs: the side edges at the start and at the end of a face, each
// from the loop (bottom) to the far end (top). An incoming null entry is
// made; the outgoing pair returns the face's two bridges.
void st_CreateEdgeDataSideFaceForUvc(const double adTol[3], AX_ELEMENT* const* apzBridgeEdgeIn,
                                     const st_ExtrudedEdgePtr& pzEdgeData, vuq::KelBrepFactory* pzBrepFactory,
                                     AX_ELEMENT** apzBridgeEdgeOut);
// A record whose tapered copy shrinks to a point below the far end: a fan
// from the loop edge to that point, each bridge with an apex vertex of its
// own; no bridges are handed on.
void st_CreateEdgeDataSideFaceForDegeneratingUvc(const double adTol[3], double dModelTol,
                                                 const st_ExtrudeOption& zOption,
                                                 const st_ExtrudedEdgePtr& pzEdgeData,
                                                 vuq::KelBrepFactory* pzBrepFactory);
// A corner arc: a fan from the corner vertex to the arc.
void st_CreateEdgeDataSideFaceForVertex(const double adTol[3], double dModelTol, const st_ExtrudeOption& zOption,
                                        AX_ELEMENT* const* apzBridgeEdgeIn, const st_ExtrudedEdgePtr& pzEdgeData,
                                        vuq::KelBrepFactory* pzBrepFactory, AX_ELEMENT** apzBridgeEdgeOut);
// Whether the fan from the apex to the circular curve is a cone: the apex
// moved by the translation lies on the circle's centre within dModelTol.
bool st_IsCreateCone(const double adTol[3], double dModelTol, const st_ExtrudeOption& zOption, NW_CURVE* pzNbc,
                     const double adApex[3]);

#endif
