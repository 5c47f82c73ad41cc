/*
 * Finds where offset sequences cross and cuts them there. The projection matrix comes first; the
 * crossing search for a sequence end then compares records as 2D curves and enters the result in
 * the trim map, which also marks the sequences in between as dead. Trimming reads that map and
 * cuts the 3D curves at the parameters found in 2D. It must wait until the crossings have been
 * entered, because a later crossing can tighten a trim or kill a sequence.
 */
#include "vuq_topology/offset_intersection/st_OffsetEdgeData.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_geometry/check/curve/gm_CheckResultOfBreakingNbc.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/it/itCvCv2d.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

using grh::CurveHolder;

ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

} // namespace

// Null when the 2D curve was never asked for.
st_OffsetEdgeData::~st_OffsetEdgeData()
{
    if (m_pz2DCurve != nullptr)
        nwFreNbs(&m_pz2DCurve);
}

// The 3D curve is copied and the copy transformed in place, so the record's geometry is untouched.
// The result is cached and the matrix ignored from then on: calls on one record must all pass the
// same matrix.
NW_CURVE* st_OffsetEdgeData::Prepare2DCurve(const double adTol[3], const double adMatrix[16])
{
    return KXU_GUARD("st_OffsetEdgeData::Prepare2DCurve", [&] {
        if (m_pz2DCurve == nullptr) {
            CurveHolder zCopy;
            if (nwCpyNbs(GetGeometry(), &zCopy.p) != 0 || zCopy.p == nullptr)
                AX_RAISE("nwCpyNbs");
            const ZB_TOL zTol = st_ZbTol(adTol);
            if (nwMtxNbs(&zTol, adMatrix, zCopy.p) != 0)
                AX_RAISE("nwMtxNbs");
            // Stored only after the transformation has succeeded, so a failure leaves no half-made
            // curve in the cache.
            m_pz2DCurve = zCopy.Release();
        }
        return m_pz2DCurve;
    });
}

// Orders by record index first, then by parameter in the record's direction. With direction -1 a
// point at 0.8 comes before one at 0.3.
bool st_TrimPoint::operator<(const st_TrimPoint& rhs) const
{
    if (!(IsValid() && rhs.IsValid()))
        AX_RAISE("IsValid() && rhs.IsValid()");
    if (m_iEdge != rhs.m_iEdge)
        return m_iEdge < rhs.m_iEdge;
    // Equal indices must mean the same record, so both points have to come from one sequence.
    KXU_ASSERT(m_pzEdge == rhs.m_pzEdge);
    return m_pzEdge->GetDirection() == -1 ? m_dParam > rhs.m_dParam : m_dParam < rhs.m_dParam;
}

st_TrimPoint st_TrimPoint::Make(const st_OffsetEdgeSequence& vpzEdge, const st_OffsetEdgePtr& pzEdge, double dParam)
{
    st_TrimPoint zPoint;
    // A record that is not in the sequence gives an index equal to the size, which the assertion
    // catches.
    zPoint.m_iEdge = static_cast<uint64_t>(std::find(vpzEdge.begin(), vpzEdge.end(), pzEdge) - vpzEdge.begin());
    KXU_ASSERT(zPoint.m_iEdge < vpzEdge.size());
    zPoint.m_dParam = dParam;
    zPoint.m_pzEdge = pzEdge;
    return zPoint;
}

void st_SequenceTrimMap::Add(size_t iCurSeq, const st_TrimPoint& zCurPoint, size_t iPairSeq,
                             const st_TrimPoint& zPairPoint)
{
    KXU_GUARD("st_SequenceTrimMap::Add", [&] {
        // The index operator creates a missing entry, alive and without trims. This reference
        // survives the second lookup, since inserting into a std::map moves no element. When both
        // indices are equal, the two trims sit in one entry.
        st_TrimPoint& zEnd = m_mInfo[iCurSeq].m_azTrimPoint[1];
        if (!zEnd.IsValid() || zCurPoint < zEnd)
            zEnd = zCurPoint;
        st_TrimPoint& zStart = m_mInfo[iPairSeq].m_azTrimPoint[0];
        if (!zStart.IsValid() || zStart < zPairPoint)
            zStart = zPairPoint;
        // The comparison uses the merged trims, not just the points passed in. With its end before
        // its start this sequence keeps nothing, and the others are not marked dead on its
        // account.
        if (iCurSeq == iPairSeq && zEnd < zStart)
            return;
        // Walks round the loop from the one after iCurSeq up to iPairSeq. With 5 sequences, 3 to 1
        // kills 4 and 0; 2 to 2 kills 3, 4, 0 and 1; neighbours such as 1 to 2 kill none.
        for (size_t i = (iCurSeq + 1) % m_nSequence; i != iPairSeq; i = (i + 1) % m_nSequence) {
            if (i == iCurSeq)
                break;
            m_mInfo[i].m_bAlive = false;
        }
    });
}

// An entry may also belong to a dead sequence without trims, so callers must look at m_bAlive too.
const st_SequenceTrimInfo* st_SequenceTrimMap::Find(size_t iSeq) const
{
    const auto it = m_mInfo.find(iSeq);
    return it == m_mInfo.end() ? nullptr : &it->second;
}

bool st_PairIndexIterator::Next(size_t* pi, size_t* pj)
{
    // Also keeps the unsigned subtractions below from wrapping round.
    if (m_n0 == 0 || m_n1 == 0)
        return false;
    if (!m_bStarted) {
        m_bStarted = true;
        m_iSum = 0;
        m_i = 0;
    } else {
        // Along the sum towards larger i; then the first i of the next sum.
        const size_t iLast = std::min(m_iSum, m_n0 - 1);
        if (m_i < iLast) {
            ++m_i;
        } else {
            if (++m_iSum > m_n0 + m_n1 - 2)
                return false;
            // Starts at the smallest i for which j = sum - i stays below n1. For n0 = 2 and n1 = 3
            // the sum 3 starts at i = 1, giving (1, 2), the last pair; the sum 4 exceeds 2 + 3 - 2
            // and ends the walk.
            m_i = m_iSum >= m_n1 ? m_iSum - (m_n1 - 1) : 0;
        }
    }
    *pi = m_i;
    *pj = m_iSum - m_i;
    return true;
}

void st_Calculate2DProjectionXform(double dTol, const double adPlanePoint[3], const double adPlaneNormal[3],
                                   double adMatrix[16])
{
    KXU_GUARD("st_Calculate2DProjectionXform", [&] {
        double X[3], Y[3];
        if (ax_CalcLocalAxisSystemFromNormalVector(dTol, adPlaneNormal, X, Y) != 0)
            AX_RAISE("ax_CalcLocalAxisSystemFromNormalVector");
        // A point P becomes (X.(P - O), Y.(P - O), 0). With O = (1, 2, 5) and X, Y along the x and
        // y axes, (4, 6, 5) becomes (3, 4, 0).
        const double adRow[16] = {X[0], X[1], X[2], -hxVecDot(X, adPlanePoint),
                                  Y[0], Y[1], Y[2], -hxVecDot(Y, adPlanePoint),
                                  0,    0,    0,    0,
                                  0,    0,    0,    1};
        std::copy(adRow, adRow + 16, adMatrix);
    });
}

// Here a counts records back from the end of the first sequence and b forward from the start of
// the second, so pairs close to the shared corner come first. The output points are written only
// when a crossing is found.
bool st_CalculateCrossingPointBetween2Sequence(const double adTol[3], const double adMatrix[16],
                                               const st_OffsetEdgeSequence& zCurSequence,
                                               const st_OffsetEdgeSequence& zPairSequnce, st_TrimPoint* pzCurPoint,
                                               st_TrimPoint* pzPairPoint)
{
    static const char* const acName = "st_CalculateCrossingPointBetween2Sequence";
    return KXU_GUARD(acName, [&] {
        if (zCurSequence.empty() || zPairSequnce.empty()) {
            ax_Warn(acName, 0, "zCurSequence.empty() || zPairSequnce.empty()");
            return false;
        }
        const bool bSame = zCurSequence == zPairSequnce;
        const size_t nCur = zCurSequence.size();
        st_PairIndexIterator zPairs(nCur, zPairSequnce.size());
        const ZB_TOL zTol = st_ZbTol(adTol);
        size_t a = 0, b = 0;
        while (zPairs.Next(&a, &b)) {
            // Within one sequence the end-side record must not come before the start-side one.
            // With 4 records a + b = 3 pairs a record with itself; from 4 on the order would be
            // reversed, and as the sums only grow the search can stop.
            if (bSame && a + b >= nCur)
                break;
            const st_OffsetEdgePtr& pzCur = zCurSequence[nCur - 1 - a];
            const st_OffsetEdgePtr& pzPair = zPairSequnce[b];
            NW_CURVE* pzCur2D = pzCur->Prepare2DCurve(adTol, adMatrix);
            NW_CURVE* pzPair2D = pzPair->Prepare2DCurve(adTol, adMatrix);
            double adParam[2 * 10];
            // Goes in as the room for 10 parameter pairs and comes back as the number found.
            int32_t nFound = 10;
            if (itCvCv2d(pzCur2D, pzPair2D, &zTol, &nFound, adParam) > 0)
                AX_RAISE("itCvCv2d");
            if (nFound < 1)
                continue;
            // The first reported crossing is taken: its first parameter belongs to the end-side
            // curve, its second to the start-side one. They hold for the 3D curves as well,
            // because the mapping keeps parameters.
            pzCurPoint->m_iEdge = nCur - 1 - a;
            pzCurPoint->m_dParam = adParam[0];
            pzCurPoint->m_pzEdge = pzCur;
            pzPairPoint->m_iEdge = b;
            pzPairPoint->m_dParam = adParam[1];
            pzPairPoint->m_pzEdge = pzPair;
            return true;
        }
        return false;
    });
}

bool st_IsEdgeTerminalPoint(const double adTol[3], double dLengthTol, const st_TrimPoint& zPoint, bool bStartSide)
{
    return KXU_GUARD("st_IsEdgeTerminalPoint", [&] {
        const st_OffsetEdgePtr& pzEdge = zPoint.GetEdgeData();
        KXU_ASSERT(!pzEdge.IsNull());
        double t0 = 0, t1 = 0;
        if (gm_GetCurveParamRange(pzEdge->GetGeometry(), &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        const double dMid = 0.5 * (t0 + t1);
        // Loop start or end as a curve end: 0 the curve's start, 1 its end.
        const int iCurveEnd = (pzEdge->GetDirection() == -1) == bStartSide ? 1 : 0;
        // A point in the other half of the parameter range is turned down before any distance is
        // measured. On a curve whose two ends lie close together, distance alone could not tell
        // them apart.
        if (iCurveEnd == 0 ? zPoint.m_dParam > dMid : zPoint.m_dParam < dMid)
            return false;
        double P[3];
        if (ax_gtptvc(adTol, 0, zPoint.m_dParam, pzEdge->GetGeometry(), P, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        const double* Q = pzEdge->GetPoint(iCurveEnd);
        const double d = std::sqrt((P[0] - Q[0]) * (P[0] - Q[0]) + (P[1] - Q[1]) * (P[1] - Q[1]) +
                                   (P[2] - Q[2]) * (P[2] - Q[2]));
        return d < dLengthTol;
    });
}

bool st_IsFullArea(const double adTol[3], double dLengthTol, const st_OffsetEdgeSequenceList& vvpzEdgeSequence,
                   size_t iCurSeq, const st_TrimPoint& zCurPoint, size_t iPairSeq, const st_TrimPoint& zPairPoint)
{
    return KXU_GUARD("st_IsFullArea", [&] {
        const size_t nSeq = vvpzEdgeSequence.size();
        // Everything can vanish only if the crossing runs from the sequence right after iPairSeq
        // all the way round to iPairSeq. With 4 sequences, 2 to 1 swallows 3 and 0, and what is
        // left of 2 and 1 depends on the tests below. A single sequence passes this test with
        // itself.
        if (iCurSeq != (iPairSeq + 1) % nSeq)
            return false;
        if (nSeq == 1) {
            // In a single sequence the end trim must be on the record following the one with the
            // start trim, counted cyclically, so that no whole record is left between them.
            const size_t nEdge = vvpzEdgeSequence[0].size();
            if (zCurPoint.m_iEdge != (zPairPoint.m_iEdge + 1) % nEdge)
                return false;
        } else if (zPairPoint.m_iEdge + 1 != vvpzEdgeSequence[iPairSeq].size() || zCurPoint.m_iEdge != 0) {
            return false;
        }
        // Nothing remains if the end trim sits at the very start of its record and the start trim
        // at the very end of its own.
        return st_IsEdgeTerminalPoint(adTol, dLengthTol, zCurPoint, true) &&
               st_IsEdgeTerminalPoint(adTol, dLengthTol, zPairPoint, false);
    });
}

void st_CalculateCrossingPointAtSequenceEnd(const double adTol[3], double dLengthTol, const double adMatrix[16],
                                            const st_OffsetEdgeSequenceList& vvpzEdgeSequence, size_t iSeq,
                                            st_SequenceTrimMap* pzTrimMap)
{
    KXU_GUARD("st_CalculateCrossingPointAtSequenceEnd", [&] {
        const size_t nSeq = vvpzEdgeSequence.size();
        // Nearest first: the sequence against its successor, then its
        // predecessor against its successor, itself against the one after
        // next, and so on by the number of sequences skipped.
        st_PairIndexIterator zPairs(nSeq, nSeq);
        size_t c = 0, d = 0;
        while (zPairs.Next(&c, &d)) {
            // The step from h to g is 1 + c + d. At c + d = nSeq - 1 it is a full turn, so a
            // sequence meets itself; anything larger would go round again. With 4 sequences and
            // iSeq = 0 the pairs (h, g) begin (0, 1), (3, 1), (0, 2).
            if (c + d >= nSeq)
                break;
            // Adding nSeq first keeps the unsigned difference from wrapping.
            const size_t h = (iSeq + nSeq - d) % nSeq;
            const size_t g = (iSeq + 1 + c) % nSeq;
            st_TrimPoint zCur, zPair;
            if (!st_CalculateCrossingPointBetween2Sequence(adTol, adMatrix, vvpzEdgeSequence[h], vvpzEdgeSequence[g],
                                                           &zCur, &zPair))
                continue;
            // Tested before the map is changed, so a raise here leaves no trim from this crossing
            // behind.
            if (st_IsFullArea(adTol, dLengthTol, vvpzEdgeSequence, h, zCur, g, zPair))
                AX_RAISE("full trimming area!");
            pzTrimMap->Add(h, zCur, g, zPair);
            return;
        }
        // Also reached with an empty list, for which the iterator yields no pair.
        AX_RAISE("no crossing point found.");
    });
}

NW_CURVE* st_BreakNbcAtParam(const double adTol[3], double dLengthTol, NW_CURVE* pzNbc, double dParam, bool bUpper)
{
    return KXU_GUARD("st_BreakNbcAtParam", [&]() -> NW_CURVE* {
        // Lets the result of one cut go straight into the next, even when nothing was left of it.
        if (pzNbc == nullptr)
            return nullptr;
        int bOk = 0;
        if (gm_CheckResultOfBreakingNbc(adTol, dLengthTol, pzNbc, dParam, &bOk) != 0)
            AX_RAISE("gm_CheckResultOfBreakingNbc");
        // Both pieces are made and the holders free the one not returned. The input curve stays
        // with its owner.
        if (bOk != 0) {
            const ZB_TOL zTol = st_ZbTol(adTol);
            CurveHolder zFirst, zSecond;
            int iTermFlag = 0;
            const int iRc = nwBrkNb4(&zTol, dParam, pzNbc, &iTermFlag, &zFirst.p, &zSecond.p);
            if (iRc > 0)
                AX_RAISE("nwBrkNb4");
            KXU_ASSERT(iTermFlag == 0);
            return bUpper ? zSecond.Release() : zFirst.Release();
        }
        double t0 = 0, t1 = 0;
        if (gm_GetCurveParamRange(pzNbc, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        // No cut is possible here, so the half that holds dParam decides which side is the short
        // one. Over [0, 1] with dParam = 0.9999 the upper piece is null and the lower one the
        // whole curve.
        const double dMid = 0.5 * (t0 + t1);
        if (bUpper ? dParam >= dMid : dParam < dMid)
            return nullptr;
        CurveHolder zCopy;
        // A copy, so that the caller owns the result just as it does after a real cut.
        if (nwCpyNbs(pzNbc, &zCopy.p) != 0 || zCopy.p == nullptr)
            AX_RAISE("nwCpyNbs");
        return zCopy.Release();
    });
}

st_OffsetEdgePtr st_CreateEdgeData(const double adTol[3], NW_CURVE* pzNbc, int iDirection, AX_ELEMENT* pzPrototype)
{
    return KXU_GUARD("st_CreateEdgeData", [&] {
        // The holder takes the curve at once, so it is released if a later step raises.
        CurveHolder zCurve;
        zCurve.p = pzNbc;
        // After this the curve's ends are at 0 and 1, where they are evaluated next. Parameters
        // found on the curve before no longer apply to the new record.
        if (ax_NormalizeCurve(zCurve.p) != 0)
            AX_RAISE("ax_NormalizeCurve");
        double adPoint[2][3];
        if (ax_gtptvc(adTol, 0, 0.0, zCurve.p, adPoint[0], nullptr, nullptr) != 0 ||
            ax_gtptvc(adTol, 0, 1.0, zCurve.p, adPoint[1], nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        const double adZero[2][3] = {{0, 0, 0}, {0, 0, 0}};
        st_OffsetEdgePtr pzEdge(new KxuRefCountPointeeImpl<st_OffsetEdgeData>());
        pzEdge->SetEdgeGeometry(zCurve.Release(), iDirection, adPoint, adZero);
        pzEdge->SetPrototype(pzPrototype);
        return pzEdge;
    });
}

st_OffsetEdgeSequence st_TrimEdgeSequence(const double adTol[3], double dLengthTol, size_t iSeq,
                                          const st_OffsetEdgeSequence& zEdgeSequence,
                                          const st_SequenceTrimMap& zTrimMap)
{
    return KXU_GUARD("st_TrimEdgeSequence", [&] {
        const st_SequenceTrimInfo* pzInfo = zTrimMap.Find(iSeq);
        // Without an entry no crossing touched this sequence, and its records are returned as they
        // are.
        if (pzInfo == nullptr)
            return zEdgeSequence;
        const st_TrimPoint* azTrimPoint = pzInfo->m_azTrimPoint;
        const bool bStart = azTrimPoint[0].IsValid(), bEnd = azTrimPoint[1].IsValid();
        // Two crossings that overlap leave the end trim before the start trim; nothing is kept
        // then, as for a swallowed sequence.
        if (!pzInfo->m_bAlive || (bStart && bEnd && azTrimPoint[1] < azTrimPoint[0]))
            return st_OffsetEdgeSequence();
        if (!bStart && !bEnd)
            return zEdgeSequence;

        // The part of a record after (bAfter) or before a point in loop
        // direction, as a new record; empty when nothing is left.
        auto Piece = [&](const st_OffsetEdgePtr& pzEdgeData, NW_CURVE* pzCurve, double dParam, bool bAfter) {
            // With direction 1 the part after the point is the upper one, with -1 the lower one:
            // after 0.3 in loop direction a reversed record keeps the parameters below 0.3.
            const bool bUpper = (pzEdgeData->GetDirection() == -1) != bAfter;
            return st_BreakNbcAtParam(adTol, dLengthTol, pzCurve, dParam, bUpper);
        };
        auto Record = [&](const st_OffsetEdgePtr& pzEdgeData, NW_CURVE* pzCurve) {
            return pzCurve == nullptr
                       ? st_OffsetEdgePtr()
                       : st_CreateEdgeData(adTol, pzCurve, pzEdgeData->GetDirection(), pzEdgeData->GetPrototype());
        };

        st_OffsetEdgeSequence vResult;
        // Both trims are on one record, which is cut twice. For direction 1 with trims at 0.2 and
        // 0.7, the part above 0.2 is cut again below 0.7. The second cut uses a parameter of the
        // original curve, so the record, which normalises, must be made last.
        if (bStart && bEnd && azTrimPoint[0].m_iEdge == azTrimPoint[1].m_iEdge) {
            const st_OffsetEdgePtr& pzEdgeData = azTrimPoint[0].GetEdgeData();
            KXU_ASSERT(pzEdgeData == azTrimPoint[1].GetEdgeData());
            CurveHolder zAfter;
            zAfter.p = Piece(pzEdgeData, pzEdgeData->GetGeometry(), azTrimPoint[0].m_dParam, true);
            NW_CURVE* pzKept = Piece(pzEdgeData, zAfter.p, azTrimPoint[1].m_dParam, false);
            const st_OffsetEdgePtr pzNew = Record(pzEdgeData, pzKept);
            if (!pzNew.IsNull())
                vResult.push_back(pzNew);
            return vResult;
        }
        // Whole records lie strictly between the two trims. In a sequence of six with trims on
        // records 1 and 4, the result is the rest of 1, then 2 and 3, then the first part of 4.
        size_t iFirst = 0, iEdgeEnd = zEdgeSequence.size();
        if (bStart) {
            const st_OffsetEdgePtr& pzEdgeData = azTrimPoint[0].GetEdgeData();
            const st_OffsetEdgePtr pzNew =
                Record(pzEdgeData, Piece(pzEdgeData, pzEdgeData->GetGeometry(), azTrimPoint[0].m_dParam, true));
            // A start trim at the very end of its record leaves no piece, and the result begins
            // with the next record.
            if (!pzNew.IsNull())
                vResult.push_back(pzNew);
            iFirst = static_cast<size_t>(azTrimPoint[0].m_iEdge) + 1;
        }
        if (bEnd)
            iEdgeEnd = static_cast<size_t>(azTrimPoint[1].m_iEdge);
        KXU_ASSERT(iEdgeEnd <= zEdgeSequence.size());
        // These records are shared with the input sequence, while the cut pieces at either end are
        // new records with the same direction and prototype.
        for (size_t i = iFirst; i < iEdgeEnd; ++i)
            vResult.push_back(zEdgeSequence[i]);
        if (bEnd) {
            const st_OffsetEdgePtr& pzEdgeData = azTrimPoint[1].GetEdgeData();
            const st_OffsetEdgePtr pzNew =
                Record(pzEdgeData, Piece(pzEdgeData, pzEdgeData->GetGeometry(), azTrimPoint[1].m_dParam, false));
            if (!pzNew.IsNull())
                vResult.push_back(pzNew);
        }
        return vResult;
    });
}
