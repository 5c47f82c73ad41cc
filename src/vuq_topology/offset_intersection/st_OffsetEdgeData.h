// The offset records of a planar face's loops and the cutting of their
// sequences at crossings: where two consecutive sequences overlap at a
// concave corner they are cut back to their crossing, and a sequence that
// the offset swallows is dropped. Crossings are found in the plane's 2D
// coordinates. Used by the face-loop offset only.
#ifndef ST_OFFSET_EDGE_DATA_H
#define ST_OFFSET_EDGE_DATA_H

#include "vuq_topology/offset_intersection/KtpOffsetLoopUtil.h"

#include <cstddef>
#include <cstdint>
#include <map>

// An offset record with its curve in plane coordinates, made on first use.
class st_OffsetEdgeData : public KtpOffsetLoopUtil::EdgeData {
public:
    ~st_OffsetEdgeData() override;
    // The curve mapped by the projection matrix, owned by the record; the
    // mapping keeps the parameters.
    NW_CURVE* Prepare2DCurve(const double adTol[3], const double adMatrix[16]);

private:
    NW_CURVE* m_pz2DCurve = nullptr;
};

using st_OffsetEdgePtr = KtpOffsetLoopUtil::Ptr<st_OffsetEdgeData>;
using st_OffsetEdgeSequence = KtpOffsetLoopUtil::Sequence<st_OffsetEdgeData>;
using st_OffsetEdgeSequenceList = KtpOffsetLoopUtil::SequenceList<st_OffsetEdgeData>;

// A point on a sequence: the record's index in it, a parameter on its
// curve and the record; unset while the record is empty.
struct st_TrimPoint {
    uint64_t m_iEdge = 0;
    double m_dParam = -1.0;
    st_OffsetEdgePtr m_pzEdge;

    bool IsValid() const { return !m_pzEdge.IsNull(); }
    const st_OffsetEdgePtr& GetEdgeData() const { return m_pzEdge; }
    // In loop direction along the sequence; both points must be set.
    bool operator<(const st_TrimPoint& rhs) const;
    // The index is that of the first entry holding the record.
    static st_TrimPoint Make(const st_OffsetEdgeSequence& vpzEdge, const st_OffsetEdgePtr& pzEdge, double dParam);
};

// The kept part of a sequence: from its start trim (or start) to its end
// trim (or end).
struct st_SequenceTrimInfo {
    bool m_bAlive = true;
    st_TrimPoint m_azTrimPoint[2];  // start, end
};

class st_SequenceTrimMap {
public:
    explicit st_SequenceTrimMap(size_t nSequence) : m_nSequence(nSequence) {}
    // A crossing between the end of h and the start of g: the earlier end
    // trim of h and the later start trim of g win; the sequences between h
    // and g (all others when h = g) are swallowed.
    void Add(size_t iCurSeq, const st_TrimPoint& zCurPoint, size_t iPairSeq, const st_TrimPoint& zPairPoint);
    // Null when the sequence has no entry.
    const st_SequenceTrimInfo* Find(size_t iSeq) const;

private:
    std::map<size_t, st_SequenceTrimInfo> m_mInfo;
    size_t m_nSequence;
};

// Pairs (i, j), i < n0 and j < n1, by increasing i + j and within one sum
// by decreasing j: (0, 0), (0, 1), (1, 0), (0, 2), (1, 1), (2, 0), ...
class st_PairIndexIterator {
public:
    st_PairIndexIterator(size_t n0, size_t n1) : m_n0(n0), m_n1(n1) {}
    // The next pair; false when all are done.
    bool Next(size_t* pi, size_t* pj);

private:
    size_t m_n0, m_n1;
    size_t m_iSum = 0, m_i = 0;
    bool m_bStarted = false;
};

// Rows (X, -X.O), (Y, -Y.O), (0, 0, 0, 0), (0, 0, 0, 1) with X, Y the
// plane's axes about the normal.
void st_Calculate2DProjectionXform(double dTol, const double adPlanePoint[3], const double adPlaneNormal[3],
                                   double adMatrix[16]);

// The nearest crossing that cuts the end of sequence iSeq, recorded in the
// map. Raises "full trimming area!" or "no crossing point found.".
void st_CalculateCrossingPointAtSequenceEnd(const double adTol[3], double dLengthTol, const double adMatrix[16],
                                            const st_OffsetEdgeSequenceList& vvpzEdgeSequence, size_t iSeq,
                                            st_SequenceTrimMap* pzTrimMap);

// The first crossing between the end part of one sequence and the start
// part of another (or the same).
bool st_CalculateCrossingPointBetween2Sequence(const double adTol[3], const double adMatrix[16],
                                               const st_OffsetEdgeSequence& zCurSequence,
                                               const st_OffsetEdgeSequence& zPairSequnce, st_TrimPoint* pzCurPoint,
                                               st_TrimPoint* pzPairPoint);

// Whether a crossing at the seam of two adjacent sequences, both points at
// record terminals, would cut everything away.
bool st_IsFullArea(const double adTol[3], double dLengthTol, const st_OffsetEdgeSequenceList& vvpzEdgeSequence,
                   size_t iCurSeq, const st_TrimPoint& zCurPoint, size_t iPairSeq, const st_TrimPoint& zPairPoint);

// Whether the point lies within dLengthTol of its record's loop-direction
// start (bStartSide) or end.
bool st_IsEdgeTerminalPoint(const double adTol[3], double dLengthTol, const st_TrimPoint& zPoint, bool bStartSide);

// The kept part of sequence iSeq.
st_OffsetEdgeSequence st_TrimEdgeSequence(const double adTol[3], double dLengthTol, size_t iSeq,
                                          const st_OffsetEdgeSequence& zEdgeSequence,
                                          const st_SequenceTrimMap& zTrimMap);

// The piece above (bUpper) or below dParam as a new curve; within
// dLengthTol of a terminal the whole curve on the long side, null on the
// short one.
NW_CURVE* st_BreakNbcAtParam(const double adTol[3], double dLengthTol, NW_CURVE* pzNbc, double dParam, bool bUpper);

// A valid record of the curve (taken over, parameterised over [0, 1]).
st_OffsetEdgePtr st_CreateEdgeData(const double adTol[3], NW_CURVE* pzNbc, int iDirection, AX_ELEMENT* pzPrototype);

#endif
