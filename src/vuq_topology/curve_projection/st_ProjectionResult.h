// The chain of pieces a curve projection collects: curves lying on faces,
// joined end to end at terminations (a free point, a point on an existing
// edge, an existing vertex). The walk over the faces fills it, reverses and
// splices partial chains, and finally splits the existing edges at the
// points where pieces end on them.
//
// Every operation throws on failure: a failing kernel call as
// KxuRuntimeErrorWithMsg naming the callee, a broken condition as
// KxuRuntimeError with its text; each pushes an error record under its own
// name on the way out.
#ifndef ST_PROJECTION_RESULT_H
#define ST_PROJECTION_RESULT_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_topology/wireframe_faces/KxmAutoNwCurvArray.h"

#include <vector>

enum : int {
    ST_TERM_FREE = 1,    // a free point of the projected curve
    ST_TERM_EDGE = 2,    // a point on an existing edge
    ST_TERM_VERTEX = 3,  // an existing vertex
};

// One end of a piece.
struct st_Termination {
    int m_iKind = 0;
    double m_adPoint[3] = {0.0, 0.0, 0.0};
    // Free point: the parameter on the projected curve; on an edge: the
    // parameter on the edge's curve; otherwise 0.
    double m_dParam = 0.0;
    AX_ELEMENT* m_pzEdge = nullptr;    // on an edge only
    AX_ELEMENT* m_pzVertex = nullptr;  // at a vertex only

    // The curve's start (bEnd false) or end point, evaluated under the
    // current model's calculation tolerances.
    static st_Termination FromCurve(NW_CURVE* pzCurve, bool bEnd);
    static st_Termination FromEdge(AX_ELEMENT* pzEdge, double dEdgeParam);
    // On the UV curve's edge.
    static st_Termination FromUvc(AX_ELEMENT* pzUvc, double dEdgeParam);
    static st_Termination FromVertex(AX_ELEMENT* pzVertex);
};

// A point where a piece meets a face boundary: a UV curve and a parameter
// on the curve of that UV curve's edge.
struct st_EdgeBreakingPoint {
    AX_ELEMENT* m_pzUvc = nullptr;
    double m_dParam = 0.0;

    AX_ELEMENT* GetEdge() const;
    AX_ELEMENT* GetLoop() const;
    void GetCoord(double adPoint[3]) const;
};

// Pieces 0 .. n-1 and terminations 0 .. n: termination i starts piece i and
// termination i+1 ends it. A piece may have no curve (a gap) and then has no
// face. Curves given to the record are its own and freed with it.
class st_ProjectionResult {
public:
    st_ProjectionResult() = default;
    st_ProjectionResult(const st_ProjectionResult&) = delete;
    st_ProjectionResult& operator=(const st_ProjectionResult&) = delete;

    // No piece; the termination is the only one.
    void Init(const st_Termination& zFirst);
    // Appends a piece ending at zEnd (kind 1, 2 or 3, else "not supported")
    // and takes the curve; a curve shorter than adTol[2] is freed instead and
    // nothing is added.
    void Add(const double adTol[3], NW_CURVE* pzNbc, AX_ELEMENT* pzFace, const st_Termination& zEnd, int iFlag);
    // Appends a gap piece ending at the termination.
    void AddTermination(const st_Termination& zEnd);
    // Adds a copy of the curve with its ends moved onto the points of the
    // terminations (a free point leaves its end alone); the curve stays the
    // caller's. A free last termination gives way to an on-edge start.
    void FitAndAddCurve(const double adTol[3], NW_CURVE* pzNbc, AX_ELEMENT* pzFace, const st_Termination& zStart,
                        const st_Termination& zEnd, int iFlag);
    // Overwrites termination n (none there: the subscript error).
    void ReplaceLastTermination(const st_Termination& zTermination);
    // Joins pieces b and b+1 across a free termination when both have
    // curves, one face and one flag; otherwise nothing.
    void ConnectNbc(const double adTol[3], int b);
    // Splits the existing edges at every on-edge termination, which becomes
    // the vertex termination of the split point; afterwards no termination
    // lies on an edge.
    void BreakEdges(const double adTol[3]);
    // The chain the other way round; each curve reversed, terminations kept.
    void Reverse();
    // Appends the other chain behind a gap piece; its curves move here.
    void Splice(st_ProjectionResult& zOther);
    // The invariants of the counts.
    void Validate() const;

    int GetNbcNum() const { return m_nNbc; }
    int GetCapacity() const { return m_nCapacity; }
    NW_CURVE* GetNbc(int i) const { return m_zNbc[i]; }
    const std::vector<AX_ELEMENT*>& GetFaces() const { return m_vecpzFace; }
    const std::vector<st_Termination>& GetTerminations() const { return m_vecTermination; }
    const std::vector<int>& GetFlags() const { return m_veciFlag; }

private:
    void Grow(int nCapacity);

    int m_nCapacity = 0;
    int m_nNbc = 0;
    KxmAutoNwCurvArray m_zNbc;  // m_nCapacity slots
    std::vector<AX_ELEMENT*> m_vecpzFace;
    std::vector<st_Termination> m_vecTermination;
    // 1 when the piece was fitted along the boundary of its faces.
    std::vector<int> m_veciFlag;
};

// The parameter range of the edge's 3D curve.
void st_GetEdgeGeometryParamRange(AX_ELEMENT* pzEdge, double adParamRange[2]);

// Breaks the edge at t of its curve (break tolerance adTol[2]). apzNewEdge
// gets the part before t and the part after it; at an end of the edge the
// edge is not broken and is the part after (at its start) or before (at its
// end), the other part null. *ppzNewVertex (may be null) the vertex at t.
void st_BreakEdge(const double adTol[3], AX_ELEMENT* pzEdge, double t, AX_ELEMENT* apzNewEdge[2],
                  AX_ELEMENT** ppzNewVertex);

#endif
