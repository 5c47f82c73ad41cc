// What the loop operations share that replace every edge of a loop by a
// derived curve (the offset of a planar face's loops, the side faces of an
// extrusion): one counted record per derived curve, the split of a loop's
// records into continuous sequences, the arcs that close the gaps opening
// at corners, and the split at records without valid geometry.
//
// The sequence functions are templates over the caller's concrete record
// class (derived from EdgeData and default-constructible), so that the arcs
// they make are records of that class.
#ifndef KTP_OFFSET_LOOP_UTIL_H
#define KTP_OFFSET_LOOP_UTIL_H

#include "hdr/ax_ElementRecord.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuRefCount.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"

#include <cmath>
#include <cstddef>
#include <vector>

class KtpOffsetLoopUtil {
public:
    // One derived curve of a loop. Points and vectors are kept in curve
    // direction; the Loop* readers give them in loop direction.
    class EdgeData : public KxuRefCountPointeeInterface {
    public:
        EdgeData() = default;
        ~EdgeData() override;

        // Takes ownership of the curve (a different held one is freed) and
        // stores direction, terminal points and terminal vectors.
        virtual void SetEdgeGeometry(NW_CURVE* pzNbc, int iDirection, const double adPoint[2][3],
                                     const double adVector[2][3]);

        // The vertex of the prototype UV curve's edge at this record's
        // loop-direction end; the prototype must be a UV curve.
        AX_ELEMENT* GetTEdgeEndSidePrototypeEdgeVertex() const;

        NW_CURVE* GetGeometry() const { return m_pzGeometry; }
        int GetDirection() const { return m_iDirection; }
        // i = 0 the curve's start, 1 its end.
        const double* GetPoint(int i) const { return m_adPoint[i]; }
        const double* GetVector(int i) const { return m_adVector[i]; }
        // i = 0 the loop-direction start, 1 its end.
        const double* GetLoopPoint(int i) const { return m_adPoint[m_iDirection == -1 ? 1 - i : i]; }
        const double* GetLoopVector(int i) const { return m_adVector[m_iDirection == -1 ? 1 - i : i]; }

        bool IsValidGeometry() const { return m_bValidGeometry != 0; }
        void SetValidGeometry(bool b) { m_bValidGeometry = b ? 1 : 0; }
        AX_ELEMENT* GetPrototype() const { return m_pzPrototype; }
        void SetPrototype(AX_ELEMENT* pz) { m_pzPrototype = pz; }

    private:
        NW_CURVE* m_pzGeometry = nullptr;
        int32_t m_iDirection = 1;
        double m_adPoint[2][3] = {{0, 0, 0}, {0, 0, 0}};
        double m_adVector[2][3] = {{0, 0, 0}, {0, 0, 0}};
        unsigned char m_bValidGeometry = 1;
        AX_ELEMENT* m_pzPrototype = nullptr;
    };

    template <class T>
    using Ptr = KxuRefCountPtr<T, KxuRefCountPtrInterfacePolicy>;
    template <class T>
    using Sequence = std::vector<Ptr<T>>;
    template <class T>
    using SequenceList = std::vector<Sequence<T>>;

    // Whether the offsets of two sequences overlap at their common corner
    // (they are then cut at their crossing) rather than part (an arc fills
    // the gap). adVector: the incoming sequence's end vector, the outgoing
    // one's start vector. The corner point is not used.
    static bool IsCornerToCalcIntersection(double dTol, double dOffset, const double adNormal[3],
                                           const double adPoint[3], const double adVector[2][3]);

    // Splits one loop's records into sequences of continuous records (the
    // loop-direction end of one within dTol of the next one's start). No
    // gap: one sequence, closed. Otherwise the first sequence starts after
    // the first gap. The result replaces *pvvpzResultSequence.
    template <class T>
    static void SeparateEdgeDataSequenceByContinuity(double dTol, const Sequence<T>& vpzEdge,
                                                     SequenceList<T>* pvvpzResultSequence, bool* pbClosed);

    // Splits sequences at records without valid geometry, which are
    // dropped or (bKeepInvalidEdge) kept as sequences of their own.
    template <class T>
    static SequenceList<T> SeparateEdgeDataSequenceAtInvalidEdge(const SequenceList<T>& vvpzEdgeSequence,
                                                                 bool bClosed, bool bKeepInvalidEdge, bool* pbClosed);

    // Per sequence i, the arc from its end to the start of sequence i + 1
    // (cyclically), or an empty pointer where the two are to be cut at
    // their crossing.
    template <class T>
    static Sequence<T> CalculateCornerRBetweenEdgeSequence(const double adTol[3], double dOffset,
                                                           const double adNormal[3],
                                                           const SequenceList<T>& vvpzEdgeSequence);

    // Inserts the arcs and joins the sequences that they connect.
    template <class T>
    static SequenceList<T> ConnectEdgeDataSequenceWithR(const SequenceList<T>& vvpzOrgEdgeSequence,
                                                        const Sequence<T>& vpzOrgEndCornerEdge, bool* pbClosed);

    // A record holding the arc about adCenter from adStart to adEnd over
    // the outside of the corner (counter-clockwise about the normal for a
    // positive offset, clockwise otherwise); its prototype the corner vertex.
    template <class T>
    static Ptr<T> CreateCircleEdgeData(double dTol, const double adCenter[3], const double adStart[3],
                                       const double adEnd[3], const double adNormal[3], bool bPositiveOffset,
                                       AX_ELEMENT* pzPrototypeVertex);

private:
    // The arc's NURBS for CreateCircleEdgeData (the caller owns it).
    static NW_CURVE* CreateCornerArc(double dTol, const double adCenter[3], const double adStart[3],
                                     const double adEnd[3], const double adNormal[3], bool bPositiveOffset);

    static double Distance(const double* a, const double* b)
    {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                         (a[2] - b[2]) * (a[2] - b[2]));
    }
};

template <class T>
void KtpOffsetLoopUtil::SeparateEdgeDataSequenceByContinuity(double dTol, const Sequence<T>& vpzEdge,
                                                             SequenceList<T>* pvvpzResultSequence, bool* pbClosed)
{
    KXU_GUARD("KtpOffsetLoopUtil::SeparateEdgeDataSequenceByContinuity", [&] {
        KXU_ASSERT(pvvpzResultSequence != 0);
        KXU_ASSERT(pbClosed != 0);
        *pbClosed = false;
        const size_t nEdge = vpzEdge.size();
        KXU_ASSERT(0 < nEdge);
        auto IsGapBefore = [&](size_t i) {
            const T& zPrev = *vpzEdge[(i + nEdge - 1) % nEdge];
            return Distance(vpzEdge[i]->GetLoopPoint(0), zPrev.GetLoopPoint(1)) > dTol;
        };
        size_t iFirstGap = nEdge;
        for (size_t i = 0; i < nEdge && iFirstGap == nEdge; ++i)
            if (IsGapBefore(i))
                iFirstGap = i;
        SequenceList<T> vvResult;
        if (iFirstGap == nEdge) {
            vvResult.push_back(vpzEdge);
            *pbClosed = true;
        } else {
            for (size_t k = 0; k < nEdge; ++k) {
                const size_t i = (iFirstGap + k) % nEdge;
                if (k == 0 || IsGapBefore(i))
                    vvResult.emplace_back();
                vvResult.back().push_back(vpzEdge[i]);
            }
        }
        pvvpzResultSequence->swap(vvResult);
    });
}

template <class T>
KtpOffsetLoopUtil::SequenceList<T>
KtpOffsetLoopUtil::SeparateEdgeDataSequenceAtInvalidEdge(const SequenceList<T>& vvpzEdgeSequence, bool bClosed,
                                                         bool bKeepInvalidEdge, bool* pbClosed)
{
    return KXU_GUARD("KtpOffsetLoopUtil::SeparateEdgeDataSequenceAtInvalidEdge", [&] {
        bool bResultClosed = bClosed;
        SequenceList<T> vvResult;
        bool bWalked = false, bFirstValid = false, bLastValid = false;
        for (const Sequence<T>& vSeq : vvpzEdgeSequence) {
            bool bOpen = false;
            for (const Ptr<T>& pz : vSeq) {
                KXU_ASSERT(!pz.IsNull());
                const bool bValid = pz->IsValidGeometry();
                if (!bWalked)
                    bFirstValid = bValid;
                bWalked = true;
                bLastValid = bValid;
                if (bValid) {
                    if (!bOpen)
                        vvResult.emplace_back();
                    bOpen = true;
                    vvResult.back().push_back(pz);
                } else {
                    bResultClosed = false;
                    bOpen = false;
                    if (bKeepInvalidEdge)
                        vvResult.push_back(Sequence<T>(1, pz));
                }
            }
        }
        if (bClosed && bWalked && bFirstValid && bLastValid && vvResult.size() >= 2) {
            Sequence<T>& vLast = vvResult.back();
            vLast.insert(vLast.end(), vvResult.front().begin(), vvResult.front().end());
            vvResult.erase(vvResult.begin());
        }
        if (vvResult.size() > 1)
            bResultClosed = false;
        if (pbClosed != nullptr)
            *pbClosed = bResultClosed;
        return vvResult;
    });
}

template <class T>
KtpOffsetLoopUtil::Sequence<T>
KtpOffsetLoopUtil::CalculateCornerRBetweenEdgeSequence(const double adTol[3], double dOffset, const double adNormal[3],
                                                       const SequenceList<T>& vvpzEdgeSequence)
{
    return KXU_GUARD("KtpOffsetLoopUtil::CalculateCornerRBetweenEdgeSequence", [&] {
        const size_t nSeq = vvpzEdgeSequence.size();
        Sequence<T> vResult(nSeq);
        for (size_t iSeq = 0; iSeq < nSeq; ++iSeq) {
            const size_t iNextSeq = (iSeq + 1) % nSeq;
            KXU_ASSERT(!vvpzEdgeSequence[iSeq].empty());
            KXU_ASSERT(!vvpzEdgeSequence[iNextSeq].empty());
            const Ptr<T>& pzSeqEndEdge = vvpzEdgeSequence[iSeq].back();
            const Ptr<T>& pzSeqStartEdge = vvpzEdgeSequence[iNextSeq].front();
            KXU_ASSERT(!pzSeqEndEdge.IsNull());
            KXU_ASSERT(!pzSeqStartEdge.IsNull());
            const double* adEnd = pzSeqEndEdge->GetLoopPoint(1);
            const double* adStart = pzSeqStartEdge->GetLoopPoint(0);
            double adVector[2][3];
            for (int k = 0; k < 3; ++k) {
                adVector[0][k] = pzSeqEndEdge->GetLoopVector(1)[k];
                adVector[1][k] = pzSeqStartEdge->GetLoopVector(0)[k];
            }
            if (IsCornerToCalcIntersection(adTol[1], dOffset, adNormal, adEnd, adVector))
                continue;
            double adCenter[3];
            for (int k = 0; k < 3; ++k)
                adCenter[k] = 0.5 * ((adEnd[k] - adVector[0][k]) + (adStart[k] - adVector[1][k]));
            AX_ELEMENT* pzVertex = pzSeqEndEdge->GetTEdgeEndSidePrototypeEdgeVertex();
            vResult[iSeq] =
                CreateCircleEdgeData<T>(adTol[1], adCenter, adEnd, adStart, adNormal, dOffset >= 0, pzVertex);
        }
        return vResult;
    });
}

template <class T>
KtpOffsetLoopUtil::SequenceList<T>
KtpOffsetLoopUtil::ConnectEdgeDataSequenceWithR(const SequenceList<T>& vvpzOrgEdgeSequence,
                                                const Sequence<T>& vpzOrgEndCornerEdge, bool* pbClosed)
{
    return KXU_GUARD("KtpOffsetLoopUtil::ConnectEdgeDataSequenceWithR", [&] {
        KXU_ASSERT(vvpzOrgEdgeSequence.size() == vpzOrgEndCornerEdge.size());
        bool bClosed = false;
        SequenceList<T> vvpzResultSequence(1);
        for (size_t i = 0; i < vvpzOrgEdgeSequence.size(); ++i) {
            Sequence<T>& vLast = vvpzResultSequence.back();
            vLast.insert(vLast.end(), vvpzOrgEdgeSequence[i].begin(), vvpzOrgEdgeSequence[i].end());
            if (!vpzOrgEndCornerEdge[i].IsNull())
                vLast.push_back(vpzOrgEndCornerEdge[i]);
            else if (!vLast.empty())
                vvpzResultSequence.emplace_back();
        }
        if (vvpzResultSequence.back().empty()) {
            vvpzResultSequence.pop_back();
        } else {
            KXU_ASSERT(!vvpzResultSequence.empty());
            if (vvpzResultSequence.size() >= 2) {
                Sequence<T>& vLast = vvpzResultSequence.back();
                vLast.insert(vLast.end(), vvpzResultSequence.front().begin(), vvpzResultSequence.front().end());
                vvpzResultSequence.erase(vvpzResultSequence.begin());
            } else {
                bClosed = true;
            }
        }
        if (pbClosed != nullptr)
            *pbClosed = bClosed;
        return vvpzResultSequence;
    });
}

template <class T>
KtpOffsetLoopUtil::Ptr<T> KtpOffsetLoopUtil::CreateCircleEdgeData(double dTol, const double adCenter[3],
                                                                  const double adStart[3], const double adEnd[3],
                                                                  const double adNormal[3], bool bPositiveOffset,
                                                                  AX_ELEMENT* pzPrototypeVertex)
{
    return KXU_GUARD("KtpOffsetLoopUtil::CreateCircleEdgeData", [&] {
        NW_CURVE* pzArc = CreateCornerArc(dTol, adCenter, adStart, adEnd, adNormal, bPositiveOffset);
        Ptr<T> pzRecord;
        try {
            pzRecord = new KxuRefCountPointeeImpl<T>();
        } catch (...) {
            nwFreNbs(&pzArc);
            throw;
        }
        double adPoint[2][3], adVector[2][3];
        for (int k = 0; k < 3; ++k) {
            adPoint[0][k] = adStart[k];
            adPoint[1][k] = adEnd[k];
            adVector[0][k] = adStart[k] - adCenter[k];
            adVector[1][k] = adEnd[k] - adCenter[k];
        }
        pzRecord->SetEdgeGeometry(pzArc, 1, adPoint, adVector);
        pzRecord->SetPrototype(pzPrototypeVertex);
        return pzRecord;
    });
}

#endif
