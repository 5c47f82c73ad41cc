// The working record of one face that the face extension grows across a
// gap until it meets the surrounding shell, and then trims back to where
// it meets it: the face, the run of its boundary edges that it is extended
// from (the reference edges, in chain order), the try positions at the two
// ends of the run, a trim status and the trim-info attribute in the body
// that holds the face's SSI edges and trimming edges.
//
// Holders keep extending faces by value (a std::deque, so that the try
// positions' pointers to them stay valid); a copy shares the attribute and
// the try-position pointers. The destructor leaves the attribute and the
// try positions alone: DeleteTrimInfoAttr removes the attribute.
//
// Failures throw after a record under the method's name.
#ifndef KTP_EXTENDING_FACE_H
#define KTP_EXTENDING_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>
#include <vector>

namespace mox {
class KxmBrepVertex;
}

namespace vuq {

class KtpIntTryPos;

class KtpExtendingFace {
public:
    enum : int32_t {
        TRIM_STATUS_UNDETERMINED = 0,  // trimming edges not determined yet
        TRIM_STATUS_TO_TRIM = 1,       // trimming edges determined; ExecTrim re-trims the face
        TRIM_STATUS_KEEP_BOUNDARY = 2, // the face keeps its whole boundary
    };

    // Creates the trim-info attribute in the face's body; throws
    // "ax_CreateExtendFaceTrimInfoAttr" when it cannot.
    explicit KtpExtendingFace(AX_ELEMENT* pzFace);

    void AddEdge(const KtpDirectedEdge& zEdge);
    AX_ELEMENT* GetFace() const { return m_pzFace; }
    // The number of reference edges; the edges and their directions (1
    // along, -1 against) in new ax_calloc arrays when asked for (the
    // caller frees them with ax_free). A null count: "pnEdge != 0".
    int GetEdges(int* pnEdge, AX_ELEMENT*** papzEdge = nullptr, int32_t** paiDir = nullptr) const;
    // The first or last reference edge; none: "nEdge > 0".
    KtpDirectedEdge GetStartEdge() const;
    KtpDirectedEdge GetEndEdge() const;
    // The start vertex of the run and its end vertex, by direction.
    AX_ELEMENT* GetStartVertex() const;
    AX_ELEMENT* GetEndVertex() const;
    const KtpEdgeSequence& GetEdgeSequence() const { return m_zRefEdges; }

    // Try position 0 at the start of the run, 1 at its end; other
    // indices: "i == 0 || i == 1". Setting one clears the try-curve flag.
    KtpIntTryPos* GetIntTryPos(int i) const;
    void SetIntTryPos(int i, KtpIntTryPos* pzIntTryPos);

    int32_t GetTrimStatus() const { return m_iTrimStatus; }
    void SetTrimStatus(int32_t iStatus) { m_iTrimStatus = iStatus; }

    // Set when the try position at the start of the run got a try curve
    // between two extending faces.
    bool GetTryCurveFlag() const { return m_bTryCurve; }
    void SetTryCurveFlag(bool bFlag) { m_bTryCurve = bFlag; }

    AX_ELEMENT* GetTrimInfoAttr() const { return m_pzTrimInfoAttr; }
    void GetSSIEdges(std::vector<AX_ELEMENT*>* pvpzEdge) const;
    void AddSSIEdges(const std::vector<AX_ELEMENT*>& vpzEdge);
    void ClearSSIEdges();
    // Forward trimming edges first, then those used against their edge.
    void GetTrimEdges(std::vector<KtpDirectedEdge>* pvzEdge) const;
    void SetTrimEdges(const std::vector<KtpDirectedEdge>& vzEdge);
    void DeleteTrimInfoAttr();

    // Debug aids: "SSIEdges.qox" and "TrimEdges.qox" in the working
    // directory.
    void DumpSSIEdges() const;
    void DumpTrimEdges() const;

    // ---- Start and sample points ----
    // The reference-edge vertex nearest to the target face's surface: its
    // point, its distance and its parameters (u, v on this face, u, v on
    // the target surface); *pbFound 0 and *pdDist -1 when no vertex
    // projects. 0; 99 after a logged failure.
    int GetFFIInitialGuessPoint(AX_ELEMENT* pzTargetFace, int* pbFound, double* pdDist, double adPoint[3],
                                double adParam[4]) const;
    // 2n + 1 points along the n reference edges: each edge's start vertex
    // by direction and the middle of its curve, then the run's end vertex.
    // The array (ax_calloc) is the caller's to free with ax_free.
    void GetSamplePointOnEdges(int* pnPnt, double (**pazPnt)[3]) const;

    // ---- Trimming edges from the SSI edges ----
    // Groups the SSI edges, drops groups farther than another by dTol,
    // joins the rest into one chain and hands it out as sequences (with
    // the connecting edges when asked). 0; -1 no intersection edge (then
    // *pbNoSSI may be 1); 99.
    int ExtractConnectedEdges(const double adTol[3], double dTol, std::vector<KtpEdgeSequence>* pvzEdgeSeq,
                              std::vector<AX_ELEMENT*>* pvpzConnectingEdge = nullptr,
                              unsigned* pbNoSSI = nullptr) const;
    // The directed trimming edges between the two trim vertices, framed by
    // the try positions' intersection edges, and the seam edges walked
    // twice. 0; 99.
    int ExtractTrimmingEdges(std::vector<KtpEdgeSequence>* pvzXEdgeSeq, const int aiTrimSeq[2],
                             const mox::KxmSmartPtr<mox::KxmBrepVertex> apzTrimVtxPtr[2], bool bSameSeq,
                             bool bAlign, bool bWalk, std::vector<KtpDirectedEdge>* pvzTrimEdges,
                             std::vector<AX_ELEMENT*>* pvpzSeamEdge) const;
    // How the reference edges run: 1 along the face's loop, -1 against it;
    // the same seen from the shell (negated for a reversed face use).
    int GetTrimmingDir(int* piDirInLoop, int* piDirInShell) const;
    // The trimming edges of a face bounded by its try positions'
    // intersection edges alone.
    int GetTrimFaceByIntCrvPair(std::vector<KtpDirectedEdge>* pvzTrimEdges) const;

    // ---- Trim vertices at the try positions ----
    // Finds at each try position where the new boundary meets the
    // sequences (a near vertex, the try curve's crossing, the side edge, or
    // a connecting curve on the surface), breaks the sequences there and
    // records the connection in the try position. iMode 0; 1 also connects
    // positions resolved by a vertex in the face; 2 connects nothing and
    // asks for a retry (*pbNeedRetry) when a position stays unresolved.
    // pzIgnoredEdges (may be null) is the group whose edges the loop test
    // ignores. *pbTryCurvesMeet (optional) 1 when the two try curves met
    // at one vertex. A closed sequence that replaces the whole loop gives
    // indices -1 and null vertices. 0; -1 when a vertex would have to be
    // merged with one farther than 10 x model tolerance 0; 99.
    int TrimXEdgesByIntCrvPair(std::vector<KtpEdgeSequence>* pvzEdgeSeq, int iMode, AX_ELEMENT* pzIgnoredEdges,
                               int aiTrimSeq[2], mox::KxmSmartPtr<mox::KxmBrepVertex> apzTrimVtxPtr[2],
                               int* pbNeedRetry, int* pbTryCurvesMeet);
    // Mode 1 when bConnectVtxInFace, else 0; a retry request is a failure.
    int TrimXEdgesByIntCrvPair(std::vector<KtpEdgeSequence>* pvzEdgeSeq, bool bConnectVtxInFace,
                               AX_ELEMENT* pzIgnoredEdges, int aiTrimSeq[2],
                               mox::KxmSmartPtr<mox::KxmBrepVertex> apzTrimVtxPtr[2]);
    // When the intersection edges of the two try positions cross before
    // they reach the sequences: an open end takes a straight connection
    // that avoids the crossing, or both edges are cut at the crossing and
    // joined there (*pbCrossed 1). A closed run is left alone. 0; 99.
    int TrimCrvCrossingIntCrv(const double adTol[3], double dTol, std::vector<KtpEdgeSequence>* pvzEdgeSeq,
                              int aiTrimSeq[2], mox::KxmSmartPtr<mox::KxmBrepVertex> apzTrimVtxPtr[2],
                              unsigned char* pbCrossed) const;

    // ---- Trimming ----
    // Applies the determined trimming edges (trim status 1): a closed set,
    // or any set on a face whose reference edges close, replaces the loop
    // that holds the reference edges; otherwise the face is re-trimmed by
    // them as edge data and its trim status becomes 0. 0 (also when there
    // is nothing to do); -1 when the edges make no closed directed loop
    // (the face unchanged); 99.
    int ExecTrim();

    // ---- Surface extension ----
    // The reference edges in chain order, then the shared edges before the
    // first and after the last reference edge in the face's loop (free
    // edges never), each once. Throws after a record.
    void GetRefEdgesToExtend(std::vector<AX_ELEMENT*>* pvpzEdge) const;
    // Extends the face's surface out of those edges towards the target
    // faces by dDist (below model tolerance 0: far enough to reach them);
    // bMode extends in all directions with extension mode 3, else mode 1
    // and all directions for a non-negative distance only; bRetrim trims
    // the surface to the face first. The code of ax_ExtendSurfaceToShell;
    // 99 after a logged failure.
    int ExtendSurfaceToFaces(int nFace, AX_ELEMENT* const* apzFace, double dDist, bool bMode, bool bRetrim) const;
    // Extends the face's surface on all sides by twice dDist (negative: the
    // length measured to the paired faces' UV curves of their reference
    // edges), moving the seam of a surface of revolution that closes on the
    // way. 0; 99 after a logged failure.
    int ExtendSurfaceToPairEdges(const std::vector<const KtpExtendingFace*>& vpzPair, double dDist,
                                 bool bMode) const;

    // ---- Extended face ----
    // The face reaching out from the reference edges over the extended
    // surface: a copy of the face (in its shell, with its sense) re-trimmed
    // by the outward curves at both ends of the run and, where they do not
    // meet, the extended surface's boundary between them; the face over the
    // whole extended surface when the surface is closed or a curve is
    // missing. The caller owns the new face. 0; 99 after a logged failure
    // (a null output: "ppzExFace != 0").
    int CreateExFace(AX_ELEMENT** ppzExFace) const;

    // ---- Acceptance of the trimming edges ----
    // Whether the determined trimming edges may replace the face's
    // boundary: they stay on the face's surface, and on request the joined
    // pieces between their corners cross none of the face's loops (edges of
    // pzGroupAttr ignored, bSkipDuplicated passed on to the loop test) and
    // the new loop does not run the wrong way round. A face whose trimming
    // edges are not determined is accepted. Side edges from a try vertex to
    // its vertex in the face are attached to pzGroupAttr on the way. A
    // failure is logged and refuses.
    bool IsAcceptToUpdateTrim(AX_ELEMENT* pzGroupAttr, bool bCheckIntersection, bool bSkipDuplicated,
                              bool bCheckReversal) const;

private:
    AX_ELEMENT* m_pzFace = nullptr;
    KtpEdgeSequence m_zRefEdges;
    KtpIntTryPos* m_apzIntTryPos[2] = {nullptr, nullptr};
    int32_t m_iTrimStatus = TRIM_STATUS_UNDETERMINED;
    AX_ELEMENT* m_pzTrimInfoAttr = nullptr;
    bool m_bTryCurve = false;
};

} // namespace vuq

#endif
