#include "vuq_intersect/surface_surface/int_Ssi2CreateNbcFromEdgeSequence.h"

#include "vuq_intersect/surface_surface/KitSsi2Util.h"
#include "vuq_intersect/surface_surface/st_KitSsi2Call.h"

#include "vuq_geometry/check/curve/gm_ForceToConnect2Nbs.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfCircularIso.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_intersect/recalculation/int_ReCalcIntSplSpl.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace vuq;

namespace {

using Point = std::array<double, 3>;
using PointList = std::vector<Point>;
using VertexList = std::vector<KitSsi2VertexPtr>;

// 2 pi / 3: a step turning further than this from its piece's chord
// splits the piece.
const double c_dStripAngle = 2.0943951023931953;

double st_Dist(const Point& a, const Point& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

void st_GetVerticesFromEdgeSequence(const KitSsi2EdgeList& vpzEdge, VertexList* pvpzVertex)
{
    KXU_GUARD("st_GetVerticesFromEdgeSequence", [&] {
        KXU_ASSERT(!vpzEdge.empty());
        pvpzVertex->clear();
        pvpzVertex->reserve(vpzEdge.size() + 1);
        for (const KitSsi2EdgePtr& pzEdge : vpzEdge)
            KXU_ASSERT(!pzEdge.IsNull());
        const KitSsi2VertexPtr a = vpzEdge[0]->GetVertex(0), b = vpzEdge[0]->GetVertex(1);
        if (vpzEdge.size() == 1) {
            pvpzVertex->push_back(a);
            pvpzVertex->push_back(b);
            return;
        }
        // The second edge tells which end of the first one the chain leaves.
        const KitSsi2EdgePtr& pzSecond = vpzEdge[1];
        if (!a.IsNull() && pzSecond->GetVertexIndex(a) >= 0) {
            pvpzVertex->push_back(b);
            pvpzVertex->push_back(a);
        } else {
            if (b.IsNull() || pzSecond->GetVertexIndex(b) < 0)
                KXU_THROW("inconsistent sequence");
            pvpzVertex->push_back(a);
            pvpzVertex->push_back(b);
        }
        for (size_t i = 1; i < vpzEdge.size(); ++i) {
            const int iVtx = vpzEdge[i]->GetVertexIndex(pvpzVertex->back());
            if (iVtx < 0)
                KXU_THROW("iVtx < 2");
            pvpzVertex->push_back(vpzEdge[i]->GetVertex(1 - iVtx));
        }
        // A detached edge has no vertices to follow.
        for (const KitSsi2VertexPtr& pzVertex : *pvpzVertex)
            KXU_ASSERT(!pzVertex.IsNull());
    });
}

void st_GetPointsFromEdgeSequence(const KitSsi2Option& zOption, const KitSsi2EdgeList& vpzEdge,
                                  NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf, PointList* pvzPoint)
{
    static const char* const acName = "st_GetPointsFromEdgeSequence";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(pvzPoint);
        pvzPoint->clear();
        VertexList vpzVertex;
        st_GetVerticesFromEdgeSequence(vpzEdge, &vpzVertex);
        const size_t nPoint = vpzVertex.size();
        KXU_ASSERT(nPoint > 1);
        if (nPoint > 2) {
            VertexList vpzKept{vpzVertex[0]};
            Point zLast = CalcVertexCoordOnRefNbf(vpzVertex[0], pzRefSurf);
            for (size_t i = 1; i < nPoint; ++i) {
                const Point zPoint = CalcVertexCoordOnRefNbf(vpzVertex[i], pzRefSurf);
                if (st_Dist(zPoint, zLast) >= zOption.m_adTol[0]) {
                    vpzKept.push_back(vpzVertex[i]);
                    zLast = zPoint;
                }
            }
            if (vpzKept.size() >= 2)
                vpzVertex.swap(vpzKept);
        }
        const bool bChord = vpzVertex.size() == 2;
        double adPrevUv[2] = {0.0, 0.0};
        for (size_t i = 0; i < vpzVertex.size(); ++i) {
            const Point zRef = CalcVertexCoordOnRefNbf(vpzVertex[i], pzRefSurf);
            if (bChord) {
                double adUv[2];
                CalcVertexCoordOnDivNbf(vpzVertex[i], pzDivSurf, adUv);
                if (i > 0) {
                    // A single chord that bulges on the divided surface gets
                    // the surface point at its parameter midpoint.
                    Point zMid{};
                    ST_KIT_SSI2_CALL(acName, "nfSfVect",
                                     nfSfVect(pzDivSurf, 0.5 * (adPrevUv[0] + adUv[0]), 0.5 * (adPrevUv[1] + adUv[1]),
                                              0, zMid.data(), nullptr, nullptr));
                    double dParam = 0.0, dDist = 0.0;
                    const Point zStart = pvzPoint->back();
                    if (hxVecPointToLineSegment(zOption.m_adTol[1], zMid.data(), zStart.data(), zRef.data(), &dParam,
                                                &dDist, nullptr) == 0 &&
                        dDist > zOption.m_dTol)
                        pvzPoint->push_back(zMid);
                }
                adPrevUv[0] = adUv[0];
                adPrevUv[1] = adUv[1];
            }
            pvzPoint->push_back(zRef);
        }
    });
}

double st_CalcPolylineLength(const PointList& vzPoint)
{
    double dLength = 0.0;
    for (size_t i = 1; i < vzPoint.size(); ++i)
        dLength += st_Dist(vzPoint[i - 1], vzPoint[i]);
    return dLength;
}

bool st_IsGoodEndPointOfSegment(const KitSsi2Option& zOption, double dAngle, const PointList& vzPoint, size_t iCurr,
                                size_t iNext)
{
    return KXU_GUARD("st_IsGoodEndPointOfSegment", [&] {
        KXU_ASSERT(iCurr < iNext);
        KXU_ASSERT(iNext < vzPoint.size());
        if (iNext == iCurr + 1)
            return true;
        const Point& p0 = vzPoint[iCurr];
        const Point& p1 = vzPoint[iNext];
        const double adChord[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
        if (st_Dist(p0, p1) < zOption.m_adTol[0])
            return true;
        for (size_t j = iCurr; j < iNext; ++j) {
            if (st_Dist(vzPoint[j], vzPoint[j + 1]) < zOption.m_adTol[0])
                continue;
            const double adStep[3] = {vzPoint[j + 1][0] - vzPoint[j][0], vzPoint[j + 1][1] - vzPoint[j][1],
                                      vzPoint[j + 1][2] - vzPoint[j][2]};
            if (hxVecAng(zOption.m_adTol[1], adStep, adChord) > dAngle)
                return false;
        }
        return true;
    });
}

bool st_GetModifiedEndPointOfSegment(const KitSsi2Option& zOption, double dAngle, const PointList& vzPoint,
                                     size_t iCurr, size_t iNext, size_t* piNextMod)
{
    return KXU_GUARD("st_GetModifiedEndPointOfSegment", [&] {
        KXU_ASSERT(piNextMod);
        KXU_ASSERT(iCurr < iNext);
        KXU_ASSERT(iNext < vzPoint.size());
        if (st_IsGoodEndPointOfSegment(zOption, dAngle, vzPoint, iCurr, iNext))
            return true;
        // (iCurr, iCurr + 1) is always good, (iCurr, iNext) is not.
        size_t lo = iCurr + 1, hi = iNext;
        while (hi - lo > 1) {
            const size_t mid = (lo + hi) / 2;
            if (st_IsGoodEndPointOfSegment(zOption, dAngle, vzPoint, iCurr, mid))
                lo = mid;
            else
                hi = mid;
        }
        *piNextMod = lo;
        return false;
    });
}

// Douglas-Peucker with an explicit stack; a kept piece is shortened until
// no long step of it turns more than dAngle from its chord.
PointList st_StripPolyline(const KitSsi2Option& zOption, double dMin, double dAngle, const PointList& vzPoint)
{
    return KXU_GUARD("st_StripPolyline", [&] {
        const size_t n = vzPoint.size();
        if (n < 3)
            return vzPoint;
        std::vector<size_t> viKept{0}, viStack{n - 1};
        size_t s = 1;
        while (!viStack.empty()) {
            const size_t e = viStack.back();
            double dBest = -1.0;
            size_t b = 0;
            bool bFound = false;
            for (size_t j = s; j < e; ++j) {
                double dParam = 0.0, d = 0.0;
                if (hxVecPointToLineSegment(zOption.m_adTol[1], vzPoint[j].data(), vzPoint[viKept.back()].data(),
                                            vzPoint[e].data(), &dParam, &d, nullptr) != 0) {
                    KxuErrorLog::ErrorClear("st_StripPolyline", 0, "hxVecPointToLineSegment", __FILE__, __LINE__);
                    continue;
                }
                if (d < dMin)
                    continue;
                if (d - zOption.m_adTol[1] > dBest) {
                    dBest = d;
                    b = j;
                    bFound = true;
                }
            }
            if (!bFound) {
                size_t c = e;
                if (dAngle > 0.0) {
                    size_t m = e;
                    if (!st_GetModifiedEndPointOfSegment(zOption, dAngle, vzPoint, viKept.back(), e, &m) && m != e) {
                        c = m;
                        viStack.push_back(m);
                    }
                }
                viKept.push_back(c);
                viStack.pop_back();
                s = e + 1;
            } else if (s < b) {
                viStack.push_back(b);
            } else {
                viKept.push_back(s);
                ++s;
            }
        }
        PointList vzOut;
        vzOut.reserve(viKept.size());
        for (size_t i : viKept)
            vzOut.push_back(vzPoint[i]);
        return vzOut;
    });
}

NW_CURVE* st_MakePolylineNbc(double dTol, const PointList& vzPoint)
{
    static const char* const acName = "st_MakePolylineNbc";
    return KXU_GUARD(acName, [&] {
        KXU_ASSERT(1 < vzPoint.size());
        const size_t n = vzPoint.size();
        std::vector<double> vdCpnt, vdKnot = {0.0, 0.0};
        vdCpnt.reserve(4 * n);
        for (const Point& p : vzPoint)
            vdCpnt.insert(vdCpnt.end(), {p[0], p[1], p[2], 1.0});
        const double dLength = st_CalcPolylineLength(vzPoint);
        const double dDiv = dLength < dTol ? 1.0 : dLength;
        double dSum = 0.0;
        for (size_t i = 1; i < n; ++i) {
            dSum += st_Dist(vzPoint[i - 1], vzPoint[i]);
            vdKnot.push_back(dSum / dDiv);
        }
        vdKnot.push_back(1.0);
        vdKnot[n] = 1.0;
        NW_CURVE* pzCurve = nullptr;
        ST_KIT_SSI2_CALL(acName, "nwStNURB2",
                         nwStNURB(2, static_cast<int32_t>(n), vdCpnt.data(), vdKnot.data(), &pzCurve));
        return pzCurve;
    });
}

int st_GetMaxDivCountFromNbf(const NF_SURFACE* pzSurface)
{
    static const char* const acName = "st_GetMaxDivCountFromNbf";
    return KXU_GUARD(acName, [&] {
        int nCount = 2;
        for (int iUV = 0; iUV < 2; ++iUV) {
            int iOrder = 0, bRational = 0;
            if (const int iRc = ac_GetNbfOrder(pzSurface, iUV, &iOrder)) {
                KxuErrorLog::ErrorClear(acName, iRc, "ac_GetNbfOrder", __FILE__, __LINE__);
                continue;
            }
            if (const int iRc = ac_GetNbfRational(pzSurface, iUV, &bRational)) {
                KxuErrorLog::ErrorClear(acName, iRc, "ac_GetNbfRational", __FILE__, __LINE__);
                bRational = 0;
            }
            const int nDir = (iOrder - 1) * (bRational != 0 ? 2 : 1);
            nCount = std::max(nCount, nDir);
        }
        return nCount;
    });
}

NW_CURVE* st_GetPolylineNbcFromEdgeSequenceUvPolyline(const KitSsi2Option& zOption, const KitSsi2EdgeList& vpzEdge,
                                                      NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf, bool bOnRef)
{
    static const char* const acName = "st_GetPolylineNbcFromEdgeSequenceUvPolyline";
    NW_CURVE* pzResult = nullptr;
    KXU_GUARD_CLEAR(acName, acName, [&] {
        KXU_ASSERT(!vpzEdge.empty());
        VertexList vpzVertex;
        st_GetVerticesFromEdgeSequence(vpzEdge, &vpzVertex);
        NF_SURFACE* pzSurf = bOnRef ? pzRefSurf : pzDivSurf;
        const auto Uv = [bOnRef](const KitSsi2VertexPtr& pzVtx) {
            return bOnRef ? pzVtx->m_adUvRef : pzVtx->m_adUvDiv;
        };
        const int k = st_GetMaxDivCountFromNbf(pzSurf);
        PointList vzPoint;
        Point zPoint{};
        const double* p = Uv(vpzVertex[0]);
        ST_KIT_SSI2_CALL(acName, "nfSfVect", nfSfVect(pzSurf, p[0], p[1], 0, zPoint.data(), nullptr, nullptr));
        vzPoint.push_back(zPoint);
        bool bAddLast = true;
        for (size_t iVtx = 1; iVtx < vpzVertex.size(); ++iVtx) {
            const double* q = Uv(vpzVertex[iVtx]);
            for (int i = 1; i <= k; ++i) {
                const double u = i == k ? q[0] : (i * q[0] + (k - i) * p[0]) / k;
                const double v = i == k ? q[1] : (i * q[1] + (k - i) * p[1]) / k;
                const int iRc = nfSfVect(pzSurf, u, v, 0, zPoint.data(), nullptr, nullptr);
                if (iRc != 0) {
                    KxuErrorLog::ErrorClear(acName, iRc, "nfSfVect", __FILE__, __LINE__);
                    if (i == k)
                        bAddLast = false;
                    continue;
                }
                if (i == k)
                    bAddLast = true;
                vzPoint.push_back(zPoint);
            }
            p = q;
        }
        KXU_ASSERT(bAddLast);
        const PointList vzStripped = st_StripPolyline(zOption, zOption.m_dTol, c_dStripAngle, vzPoint);
        pzResult = st_MakePolylineNbc(zOption.m_adTol[1], vzStripped);
    });
    return pzResult;
}

int st_CalcTerminalGap(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                       double* pdGap)
{
    static const char* const acName = "st_CalcTerminalGap";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pdGap);
        *pdGap = 0.0;
        Point aEnd[2];
        ST_KIT_SSI2_CALL(acName, "gm_GetNbcTerminals",
                         gm_GetNbcTerminals(adTol, pzCurve, 0, aEnd[0].data(), aEnd[1].data(), nullptr, nullptr));
        double dGap = 0.0;
        for (const Point& zEnd : aEnd) {
            double adFoot[3], u = 0.0, v = 0.0, d1 = 0.0, d2 = 0.0;
            int iRc = nfSfPrp0(pzSurf1, zEnd.data(), adFoot, &u, &v, &d1, nullptr);
            if (iRc > 0)
                st_RaiseCall(acName, iRc, "nfSfPrp0", __FILE__, __LINE__);
            double adFoot2[3];
            iRc = nfSfPrp0(pzSurf2, adFoot, adFoot2, &u, &v, &d2, nullptr);
            if (iRc > 0)
                st_RaiseCall(acName, iRc, "nfSfPrp0", __FILE__, __LINE__);
            dGap = std::max(dGap, std::max(d1, d2));
        }
        *pdGap = dGap;
        return 0;
    });
}

NW_CURVE* st_RecalcIntersectionFromBaseNbc(const KitSsi2Option& zOption, const double adH[3], NW_CURVE* pzBase,
                                           NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf)
{
    static const char* const acName = "st_RecalcIntersectionFromBaseNbc";
    return KXU_GUARD(acName, [&] {
        double adT[3] = {adH[0], adH[1], adH[2]};
        if (zOption.m_dTol > adH[2]) {
            // End points may stay as far off as the base curve's own, never
            // beyond the intersection tolerance.
            double dGap = 0.0;
            if (const int iRc = st_CalcTerminalGap(adH, pzBase, pzDivSurf, pzRefSurf, &dGap)) {
                ax_ErrorClear(acName, iRc, "st_CalcTerminalGap", __FILE__, __LINE__);
            } else if (dGap > adH[2]) {
                const double f = std::min(dGap, zOption.m_dTol) / adH[2];
                adT[0] *= f;
                adT[2] *= f;
            }
        }
        na::CurveHolder zNew;
        const int iRc = int_ReCalcIntSplSpl3(adT, 10000.0 * zOption.m_dTol, pzBase, pzDivSurf, pzRefSurf, nullptr,
                                             nullptr, 0, 1, 0, 1, zNew.Out(), nullptr);
        if (iRc == 0 || iRc == -400)
            return zNew.Release();
        if (iRc > 0) {
            KxuErrorLog::ErrorClear(acName, iRc, "int_ReCalcIntSplSpl3", __FILE__, __LINE__);
            return zNew.Release();
        }
        return static_cast<NW_CURVE*>(nullptr);
    });
}

double st_MaxGap(const KitSsi2Option& zOption, const char* acName, NW_CURVE* pzCurve, NF_SURFACE* pzSurf)
{
    double dGap = 0.0;
    ST_KIT_SSI2_CALL(acName, "gm_CheckCurveSurfMaxGap",
                     gm_CheckCurveSurfMaxGap(zOption.m_adTol, pzCurve, pzSurf, nullptr, &dGap, nullptr, nullptr));
    return dGap;
}

// On a spiral surface a recomputed curve may run off; it must stay within
// the intersection tolerance of both surfaces.
bool st_IsAcceptedOnSpiral(const KitSsi2Option& zOption, NW_CURVE* pzCurve, NF_SURFACE* pzDivSurf,
                           NF_SURFACE* pzRefSurf)
{
    static const char* const acName = "int_Ssi2CreateNbcFromEdgeSequence";
    for (NF_SURFACE* pzSurf : {pzRefSurf, pzDivSurf}) {
        double dGap = 0.0;
        const int iRc =
            gm_CheckCurveSurfMaxGap(zOption.m_adTol, pzCurve, pzSurf, nullptr, &dGap, nullptr, nullptr);
        if (iRc != 0) {
            ax_ErrorClear(acName, iRc, "gm_CheckCurveSurfMaxGap", __FILE__, __LINE__);
            return false;
        }
        if (dGap > zOption.m_dTol)
            return false;
    }
    return true;
}

// The chain's chords in the surface's parameters mapped onto it and joined.
NW_CURVE* st_MakeUvChordCurve(const double adH[3], const VertexList& vpzVertex, NF_SURFACE* pzSurf, bool bOnRef)
{
    static const char* const acName = "int_Ssi2CreateNbcFromEdgeSequence";
    na::CurveHolder zJoined;
    for (size_t i = 1; i < vpzVertex.size(); ++i) {
        const double* p = bOnRef ? vpzVertex[i - 1]->m_adUvRef : vpzVertex[i - 1]->m_adUvDiv;
        const double* q = bOnRef ? vpzVertex[i]->m_adUvRef : vpzVertex[i]->m_adUvDiv;
        const double adStart[3] = {p[0], p[1], 0.0}, adEnd[3] = {q[0], q[1], 0.0};
        na::CurveHolder zLine, zPiece;
        ST_KIT_SSI2_CALL(acName, "gm_CreateLineNbc", gm_CreateLineNbc(adStart, adEnd, zLine.Out()));
        ST_KIT_SSI2_CALL(acName, "ax_CalculateUV3DGeometryFromUV",
                         ax_CalculateUV3DGeometryFromUV(adH, zLine.Get(), pzSurf, zPiece.Out()));
        if (zPiece.Get() == nullptr)
            st_RaiseCall(acName, 0, "ax_CalculateUV3DGeometryFromUV", __FILE__, __LINE__);
        if (zJoined.Get() == nullptr) {
            zJoined.Reset(zPiece.Release());
            continue;
        }
        na::CurveHolder zNext;
        ST_KIT_SSI2_CALL(acName, "gm_ForceToConnect2Nbs",
                         gm_ForceToConnect2Nbs(adH, zJoined.Get(), zPiece.Get(), zNext.Out()));
        if (zNext.Get() == nullptr)
            st_RaiseCall(acName, 0, "gm_ForceToConnect2Nbs", __FILE__, __LINE__);
        zJoined.Reset(zNext.Release());
    }
    return zJoined.Release();
}

NW_CURVE* st_CreateNbc(const KitSsi2Option& zOption, const KitSsi2EdgeList& vpzEdge, NF_SURFACE* pzDivSurf,
                       NF_SURFACE* pzRefSurf, bool* pbExact)
{
    static const char* const acName = "int_Ssi2CreateNbcFromEdgeSequence";
    *pbExact = true;
    PointList vzPoint;
    st_GetPointsFromEdgeSequence(zOption, vpzEdge, pzDivSurf, pzRefSurf, &vzPoint);
    if (vzPoint.empty())
        return nullptr;
    const double dLength = st_CalcPolylineLength(vzPoint);
    vzPoint = st_StripPolyline(zOption, 0.1 * dLength, c_dStripAngle, vzPoint);
    na::CurveHolder zBase(st_MakePolylineNbc(zOption.m_adTol[1], vzPoint));

    std::vector<double> vdLadder;
    if (zOption.m_adTol[2] < zOption.m_dTol)
        vdLadder = {zOption.m_adTol[2], zOption.m_dTol};
    else
        vdLadder = {zOption.m_dTol};
    const double t0 = vdLadder.front();
    double adH[3] = {zOption.m_adTol[0], zOption.m_adTol[1], zOption.m_adTol[2]};

    int bSpiral = 0, iDirection = 0;
    ST_KIT_SSI2_CALL(acName, "gm_CheckNbfIsSpiralSurface",
                     gm_CheckNbfIsSpiralSurface(zOption.m_adTol, pzRefSurf, &bSpiral, &iDirection));
    if (bSpiral == 0)
        ST_KIT_SSI2_CALL(acName, "gm_CheckNbfIsSpiralSurface",
                         gm_CheckNbfIsSpiralSurface(zOption.m_adTol, pzDivSurf, &bSpiral, &iDirection));
    const auto Accepted = [&](NW_CURVE* pzCurve) {
        return pzCurve != nullptr && (bSpiral == 0 || st_IsAcceptedOnSpiral(zOption, pzCurve, pzDivSurf, pzRefSurf));
    };

    // From the base polyline, over the ladder.
    for (size_t iStep = 0; iStep < vdLadder.size(); ++iStep) {
        adH[2] = vdLadder[iStep];
        na::CurveHolder zX(st_RecalcIntersectionFromBaseNbc(zOption, adH, zBase.Get(), pzDivSurf, pzRefSurf));
        if (!Accepted(zX.Get()))
            continue;
        if (iStep == 0) {
            // Ends already far closer than the ladder asks: tighten once.
            double dGap = zOption.m_dTol;
            if (const int iRc = st_CalcTerminalGap(adH, zX.Get(), pzDivSurf, pzRefSurf, &dGap)) {
                ax_ErrorClear(acName, iRc, "st_CalcTerminalGap", __FILE__, __LINE__);
                dGap = zOption.m_dTol;
            }
            if (0.1 * t0 > dGap) {
                adH[2] = 0.1 * t0;
                NW_CURVE* pzX2 = st_RecalcIntersectionFromBaseNbc(zOption, adH, zX.Get(), pzDivSurf, pzRefSurf);
                if (pzX2 != nullptr)
                    zX.Reset(pzX2);
            }
        }
        return zX.Release();
    }

    // From polylines through the surfaces' points along the chords.
    adH[2] = std::max(zOption.m_dTol, zOption.m_adTol[2]);
    const int kd = st_GetMaxDivCountFromNbf(pzDivSurf), kr = st_GetMaxDivCountFromNbf(pzRefSurf);
    for (const bool bOnRef : {kr >= kd, !(kr >= kd)}) {
        na::CurveHolder zPolyline(
            st_GetPolylineNbcFromEdgeSequenceUvPolyline(zOption, vpzEdge, pzDivSurf, pzRefSurf, bOnRef));
        if (zPolyline.Get() == nullptr)
            continue;
        na::CurveHolder zX(st_RecalcIntersectionFromBaseNbc(zOption, adH, zPolyline.Get(), pzDivSurf, pzRefSurf));
        if (Accepted(zX.Get()))
            return zX.Release();
    }

    // From the chords in either surface's parameters.
    VertexList vpzVertex;
    st_GetVerticesFromEdgeSequence(vpzEdge, &vpzVertex);
    if (vpzVertex.size() < 2) {
        *pbExact = false;
        ax_ErrorPush(acName, 0, "inexact fallback curve", __FILE__, __LINE__);
        return zBase.Release();
    }
    na::CurveHolder zOnDiv(st_MakeUvChordCurve(adH, vpzVertex, pzDivSurf, false));
    const double dGapDiv = st_MaxGap(zOption, acName, zOnDiv.Get(), pzRefSurf);
    na::CurveHolder zOnRef(st_MakeUvChordCurve(adH, vpzVertex, pzRefSurf, true));
    const double dGapRef = st_MaxGap(zOption, acName, zOnRef.Get(), pzDivSurf);
    na::CurveHolder& zU = dGapDiv < dGapRef ? zOnDiv : zOnRef;
    for (const double t : vdLadder) {
        adH[2] = t;
        NW_CURVE* pzX = st_RecalcIntersectionFromBaseNbc(zOption, adH, zU.Get(), pzDivSurf, pzRefSurf);
        if (pzX != nullptr)
            return pzX;
    }

    // Nothing recomputed: the nearer of the approximations, flagged.
    const double dBaseGap = std::max(st_MaxGap(zOption, acName, zBase.Get(), pzRefSurf),
                                     st_MaxGap(zOption, acName, zBase.Get(), pzDivSurf));
    *pbExact = false;
    ax_ErrorPush(acName, 0, "inexact fallback curve", __FILE__, __LINE__);
    if (dBaseGap > std::min(dGapDiv, dGapRef))
        return zU.Release();
    return zBase.Release();
}

} // namespace

int int_Ssi2CreateNbcFromEdgeSequence(const KitSsi2Option& zOption, const KitSsi2EdgeList& vpzEdge,
                                      NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf,
                                      const KitSsi2VertexSet* /*pzVertexSet*/, NW_CURVE** ppzNbc, bool* pbExact)
{
    static const char* const acName = "int_Ssi2CreateNbcFromEdgeSequence";
    if (pbExact != nullptr)
        *pbExact = true;
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(ppzNbc != 0);
        *ppzNbc = nullptr;
        bool bExact = true;
        *ppzNbc = st_CreateNbc(zOption, vpzEdge, pzDivSurf, pzRefSurf, &bExact);
        if (pbExact != nullptr)
            *pbExact = bExact;
        return 0;
    });
}
