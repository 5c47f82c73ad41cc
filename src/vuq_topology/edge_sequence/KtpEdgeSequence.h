// An ordered chain of directed edges of the current body. The chain is a
// value: it enforces nothing about its content (the edges need not meet,
// and one edge may occur twice), and operations that delete edges of the
// body must replace them in the chain; the breaking and joining below do so
// for themselves.
//
// Vertex numbering: with n edges, vertex i (i < n) is the start vertex of
// edge i and vertex n the end vertex of edge n-1.
//
// Failures throw: KxuRuntimeError with the failed check, or
// KxuRuntimeErrorWithMsg with the failing callee's name, after a record
// under the method's own name.
#ifndef KTP_EDGE_SEQUENCE_H
#define KTP_EDGE_SEQUENCE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include "nurbs/zb/zb_types.h"

#include <vector>

namespace vuq {

class KtpEdgeSequence {
public:
    KtpEdgeSequence() = default;
    explicit KtpEdgeSequence(const std::vector<KtpDirectedEdge>& vEdge);
    // The sequence stored in an edge-sequence attribute.
    explicit KtpEdgeSequence(AX_ELEMENT* pzAttribute);
    KtpEdgeSequence(const KtpEdgeSequence&) = default;
    KtpEdgeSequence(KtpEdgeSequence&& other) noexcept;
    KtpEdgeSequence& operator=(const KtpEdgeSequence&) = default;
    KtpEdgeSequence& operator=(KtpEdgeSequence&& other) noexcept;
    virtual ~KtpEdgeSequence() = default;

    // ---- Content ----
    int CountEdge() const { return static_cast<int>(m_vEdge.size()); }
    // Throws std::out_of_range outside 0 .. CountEdge() - 1.
    KtpDirectedEdge GetDirectedEdge(int i) const { return m_vEdge.at(static_cast<size_t>(i)); }
    void AddEdge(KtpDirectedEdge zEdge) { m_vEdge.push_back(zEdge); }
    void PushBackEdges(const KtpEdgeSequence& other);

    // ---- Queries ----
    // The edges in chain order, duplicates kept; the array (when asked for)
    // comes from ax_calloc and is the caller's to free with ax_free.
    void GetEdges(int* pnEdge, AX_ELEMENT*** papzEdge) const;
    // Null for an empty sequence.
    AX_ELEMENT* GetStartVertex() const;
    AX_ELEMENT* GetEndVertex() const;
    // The distinct vertices of the edges other than the start and end
    // vertex, in order of first appearance; the array as for GetEdges.
    void GetInternalVertices(int* pnVtx, AX_ELEMENT*** papzVtx) const;
    // The number of the first vertex position holding the vertex, or -1.
    int GetVertexId(AX_ELEMENT* pzVertex) const;
    // Start and end are one vertex and the sequence is not degenerate.
    bool IsClosed() const;
    // One edge whose curve is flagged degenerate.
    bool IsDegen() const;
    // Every edge ends where the next one starts (closure not tested).
    bool Validate() const;

    // ---- Reorganisation ----
    // The other way round: edges in reverse order, direction -1 for 1 and 1
    // for any other value.
    void Reverse();
    // Starts the chain at the first edge that starts at the vertex; false
    // (unchanged) when none does.
    bool Rotate(AX_ELEMENT* pzVertex);
    // Edges 0 .. i-1 and i .. n-1 (i clamped to 0 .. n) into the outputs
    // that are given; true when both parts are non-empty.
    bool Separate(int i, KtpEdgeSequence* pzFirst, KtpEdgeSequence* pzSecond) const;
    // The edges between the two vertex numbers; empty unless start < end.
    KtpEdgeSequence Trim(int iStartVertex, int iEndVertex) const;

    // ---- Files and model ----
    // Appends one line " <edge id>  <direction>" per edge.
    void Print(const char* acFile) const;
    // Replaces the content by the sequence in the file, each id resolved to
    // an edge of the body. A malformed line (or one over 1029 bytes) throws
    // "Invalid format", an unknown id "Edge not found"; the edges read
    // before stay.
    void Read(_AX_BODY* pzBody, const char* acFile);
    // Stores the sequence as an edge-sequence attribute of the body of its
    // first edge; null when empty, without body, or when storing fails.
    AX_ELEMENT* CreateEdgeSequenceAttr() const;

    // ---- Geometry (edges of the body are replaced) ----
    // Breaks the edge at position iEdge at the parameter of its curve; a
    // negative tolerance means max(model tolerance 0, model tolerance 5).
    // Every position of that edge is replaced by its two pieces in the
    // order of the chain. A refused break leaves everything and names the
    // end vertex nearer in parameter. Outputs may be null.
    void BreakEdge(int iEdge, double dParam, double dTol, AX_ELEMENT** ppzVertex, bool* pbBroken);
    // Breaks at the foot of the point on the nearest edge, unless dMaxDist
    // > 0 and the point is farther; then nothing (outputs untouched).
    void BreakEdgeAtProjectedPoint(const double adPoint[3], double dMaxDist, double dTol, AX_ELEMENT** ppzVertex,
                                   bool* pbBroken);
    // The nearest edge to the point, the parameter and point of the foot,
    // the distance and the end flag (-1 inside, 0 moved to the curve's
    // start, 1 to its end; the foot moves when nearer an end than dTol, or
    // than the distance itself with bTolFromDist). On a closed surface the
    // choice among edges is made again in its parameter space. Outputs may
    // be null.
    void CalcNearestPointOnNbf(const double adPoint[3], double dTol, bool bTolFromDist, NF_SURFACE* pzSurface,
                               int* piEdge, double* pdParam, double adFoot[3], double* pdDist, int* piEnd) const;
    void CalcNearestPointOnNbf(const double adPoint[3], double dTol, bool bTolFromDist, int* piEdge,
                               double* pdParam, double adFoot[3], double* pdDist, int* piEnd) const;
    // Joins neighbouring edges that continue each other tangentially
    // (ax_Connect2Curves); a failed junction is logged and left.
    void ConnectG1Edges();

private:
    std::vector<KtpDirectedEdge> m_vEdge;
};

} // namespace vuq

#endif
