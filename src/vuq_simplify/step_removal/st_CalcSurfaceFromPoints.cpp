/*
 * Fits one surface to sample points that carry a position, a normal and, for most uses here, the
 * face they came from. A first fit yields a surface, uv pairs and local axes. The refit uses these
 * to find faces that lean too far away, then rebuilds the point normals from neighbouring faces,
 * adds outside points and fits again without the ignored faces. The functions share one point
 * vector and address it by index, so neighbour lists, flags and uv pairs hold just as long as the
 * order of the points does. Failures inside a guarded function come back as return code 99.
 */
#include "vuq_simplify/step_removal/st_CalcSurfaceFromPoints.h"

#include "vuq_simplify/step_removal/st_CalcPoints4SurfaceCalculation.h"
#include "vuq_simplify/step_removal/st_CalculateOutsideSamplePointAroundOuterLoop.h"
#include "vuq_simplify/step_removal/st_FaceApproximationSupport.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_mosaic/ax_CalcSurfaceFromPoints.h"
#include "vuq_simplify/free_edge_filling/sp_SearchOppositeSideEdgesInLoops.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"
#include "gr_geometry/routines/intersection/gr_CalcPlaneFromPoints.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <map>

namespace {

using apx::Must;

// Width of the doubtful band on either side of a right angle. A plane normal within it, so between
// 70 and 110 degrees from the point's own normal, says too little about which side is outward, and
// the point is flagged.
constexpr double kTwentyDegrees = 0.3490658503988659;
// End normals of a surface's middle line further apart than this split the points into halves in
// that parameter direction.
constexpr double kThirtyDegrees = 0.5235987755982988;
// A point normal further than this from the axis of its group puts the whole face into the ignored
// set.
constexpr double kSeventyFiveDegrees = 1.3089969389957472;

// A fitted surface freed on every way out unless it is handed on.
using grh::SurfaceHolder;

std::vector<AX_ELEMENT*> Opposite(AX_ELEMENT* pzUvc)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = st_GetOppositeUvcInLoop(pzUvc, &n, &apz);
    // The array goes to st_Take before the return code is checked, so an error cannot skip taking
    // it over.
    std::vector<AX_ELEMENT*> v = st_Take(n, apz);
    Must(iRc, "st_GetOppositeUvcInLoop");
    return v;
}

} // namespace

// Steps to the uv curve that follows pzUvc on the same edge and returns that curve's face. Where
// more than two uv curves share an edge, the answer is just the next one, not all of them. The
// partner is optional and is the curve on the neighbour's side, which callers need to go on across
// that face.
int st_GetUvcNeighborFace(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNeighborFace, AX_ELEMENT** ppzPartner)
{
    return KXU_GUARD_RC("st_GetUvcNeighborFace", 99, [&] {
        AX_CHECK(ppzNeighborFace);
        *ppzNeighborFace = nullptr;
        if (ppzPartner != nullptr)
            *ppzPartner = nullptr;
        AX_ELEMENT* pzNext = nullptr;
        Must(ax_GetUvcNextInEdge(pzUvc, &pzNext), "ax_GetUvcNextInEdge");
        // A free edge has no other uv curve. That is a normal result: code 0 with both outputs
        // left null.
        if (pzNext == nullptr || pzNext == pzUvc)
            return 0;
        Must(ax_GetUvcFace(pzNext, ppzNeighborFace), "ax_GetUvcFace");
        if (ppzPartner != nullptr)
            *ppzPartner = pzNext;
        return 0;
    });
}

// Runs the opposite-side search over the whole loop of pzUvc and keeps the pairs in which pzUvc
// takes part. The search delivers its pairs as attributes, which are deleted again here before
// returning. The result array comes from ax_calloc and passes to the caller; without an opposite
// curve the count is 0, the array null and the code still 0.
int st_GetOppositeUvcInLoop(AX_ELEMENT* pzUvc, int* pnOpposite, AX_ELEMENT*** papzOpposite)
{
    static const char* const acName = "st_GetOppositeUvcInLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pnOpposite && papzOpposite);
        *pnOpposite = 0;
        *papzOpposite = nullptr;
        AX_ELEMENT* pzLoop = nullptr;
        Must(ax_GetUvcLoop(pzUvc, &pzLoop), "ax_GetUvcLoop");
        const apx::Tol zTol;
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        const int iRc = sp_SearchOppositeSideEdgesInLoops(zTol.ad, 1, &pzLoop, SP_OPPOSITE_SEARCH_PAIR, 1, &nAttr,
                                                          &apzAttr);
        // Taken over before iRc is looked at, so attributes delivered by a search that failed are
        // deleted as well.
        std::vector<AX_ELEMENT*> vAttr = st_Take(nAttr, apzAttr);
        std::vector<AX_ELEMENT*> vOpposite;
        // Once reading one pair fails, the rest are no longer read, but the loop runs on to delete
        // them. For the same reason both error checks stand after the loop and not inside it.
        bool bRead = iRc == 0;
        for (AX_ELEMENT* pzAttr : vAttr) {
            AX_ELEMENT *pz0 = nullptr, *pz1 = nullptr;
            if (bRead && sp_GetInfoOppositeUvcPairAttr(pzAttr, &pz0, &pz1) != 0)
                bRead = false;
            // pzUvc may be stored on either side of a pair, so both sides are compared and the
            // other one is kept.
            if (bRead && pz0 == pzUvc)
                vOpposite.push_back(pz1);
            else if (bRead && pz1 == pzUvc)
                vOpposite.push_back(pz0);
            // The pairs are work of this search only.
            if (ax_delatr(&pzAttr) != 0)
                ax_Warn(acName, 0, "ax_delatr");
        }
        Must(iRc, "sp_SearchOppositeSideEdgesInLoops");
        Must(bRead ? 0 : 1, "sp_GetInfoOppositeUvcPairAttr");
        if (vOpposite.empty())
            return 0;
        void* pv = nullptr;
        Must(ax_calloc(vOpposite.size(), sizeof(AX_ELEMENT*), &pv), "ax_calloc");
        AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
        std::copy(vOpposite.begin(), vOpposite.end(), apz);
        *pnOpposite = static_cast<int>(vOpposite.size());
        *papzOpposite = apz;
        return 0;
    });
}

// Replaces point normals by the normal of a plane fitted through the points of the face and those
// of its neighbours. The index and flag arrays are reset to one entry per point, while neighbour
// lists and distances are appended to what the caller passes in. Points of one face share one
// neighbour list. The flags mark points whose plane normal has a doubtful sign;
// st_AdjustNormalDir2Neighbor settles these later.
int st_SetNormalAsPlaneNormalByNeighborPoints(ST_SAMPLE_POINTS* pvPoint, const st_ElementIdSet& setPassOver,
                                              std::vector<int>* pviListIndex,
                                              std::vector<std::vector<size_t>>* pvvNeighbor,
                                              std::vector<unsigned char>* pvbFlag, std::vector<double>* pvdDistance,
                                              ST_FACE_POINTS* pmFacePoints)
{
    static const char* const acName = "st_SetNormalAsPlaneNormalByNeighborPoints";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvPoint != nullptr && pviListIndex != nullptr && pvvNeighbor != nullptr && pvbFlag != nullptr &&
                 pvdDistance != nullptr && pmFacePoints != nullptr);
        ST_SAMPLE_POINTS& v = *pvPoint;
        const size_t n = v.size();
        pvbFlag->assign(n, 0);
        // -1 stands for a point without a neighbour list, which is what points without a face
        // keep.
        pviListIndex->assign(n, -1);
        // 1. Face to points.
        pmFacePoints->clear();
        // A face may own several points, so this is a multimap that is read back with equal_range.
        for (size_t k = 0; k < n; ++k)
            if (v[k].pzFace != nullptr)
                pmFacePoints->emplace(v[k].pzFace, k);
        const auto FaceAcross = [](AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPartner) {
            AX_ELEMENT* pzFace = nullptr;
            Must(st_GetUvcNeighborFace(pzUvc, &pzFace, ppzPartner), "st_GetUvcNeighborFace");
            return pzFace;
        };
        // 2. Neighbour lists, one per face.
        std::map<AX_ELEMENT*, int, KelCompareIdElementPtr> mFaceList;
        for (size_t k = 0; k < n; ++k) {
            AX_ELEMENT* pzF = v[k].pzFace;
            if (pzF == nullptr)
                continue;
            // The first point of a face builds the list; later points of that face reuse its
            // index.
            const auto it = mFaceList.find(pzF);
            if (it != mFaceList.end()) {
                (*pviListIndex)[k] = it->second;
                continue;
            }
            // A set, so a neighbour that touches the face along several edges contributes its
            // points once.
            st_ElementIdSet setNeighbor;
            const auto Take = [&](AX_ELEMENT* pzG) {
                if (pzG != nullptr && pzG != pzF)
                    setNeighbor.insert(pzG);
            };
            AX_ELEMENT* pzLoop = nullptr;
            // Neighbours are looked for across the first loop; faces that touch along further
            // loops are not collected.
            Must(ax_GetFaceFirstLoop(pzF, &pzLoop), "ax_GetFaceFirstLoop");
            for (AX_ELEMENT* pzU : st_Collect("ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetLoopAllUVc(pzLoop, pn, papz);
                 })) {
                int bDegen = 0;
                Must(ax_CheckUvcDegen(pzU, &bDegen), "ax_CheckUvcDegen");
                AX_ELEMENT* pzP = nullptr;
                // A degenerate uv curve is skipped like a free edge, since there is no face to
                // cross to.
                AX_ELEMENT* pzG = bDegen != 0 ? nullptr : FaceAcross(pzU, &pzP);
                if (pzG == nullptr)
                    continue;
                if (setPassOver.count(pzG) == 0) {
                    Take(pzG);
                    continue;
                }
                // Behind up to two faces of the pass-over set, crossed from a
                // uv curve to the ones opposite it.
                for (AX_ELEMENT* pzO : Opposite(pzP)) {
                    AX_ELEMENT* pzP2 = nullptr;
                    AX_ELEMENT* pzG2 = FaceAcross(pzO, &pzP2);
                    if (pzG2 == nullptr)
                        continue;
                    if (setPassOver.count(pzG2) == 0) {
                        Take(pzG2);
                        continue;
                    }
                    for (AX_ELEMENT* pzO2 : Opposite(pzP2)) {
                        AX_ELEMENT* pzG3 = FaceAcross(pzO2, nullptr);
                        if (pzG3 != nullptr && setPassOver.count(pzG3) == 0)
                            Take(pzG3);
                    }
                }
            }
            std::vector<size_t> vList;
            for (AX_ELEMENT* pzG : setNeighbor) {
                const auto r = pmFacePoints->equal_range(pzG);
                for (auto itP = r.first; itP != r.second; ++itP)
                    vList.push_back(itP->second);
            }
            // The index is the list's position before the push, so it stays right even if the
            // caller's vector was not empty.
            const int iList = static_cast<int>(pvvNeighbor->size());
            pvvNeighbor->push_back(vList);
            mFaceList[pzF] = iList;
            (*pviListIndex)[k] = iList;
        }
        // 3. Plane normals through the points of the face and the face points
        // of its neighbours.
        const apx::Tol zTol;
        // Results are parked here instead of being written to the points, as the loop below still
        // reads the incoming normals.
        std::vector<bool> vbFitted(n, false);
        std::vector<ST_VEC3> vPlaneNormal(n, ST_VEC3{0, 0, 0});
        for (size_t k = 0; k < n; ++k) {
            const int iList = (*pviListIndex)[k];
            // Without neighbour points there is neither a plane nor a distance, and the point
            // keeps its normal.
            if (iList < 0 || (*pvvNeighbor)[static_cast<size_t>(iList)].empty())
                continue;
            std::vector<double> vdFit;
            // The face's own points of every kind enter the fit, but from the neighbours just the
            // points inside the face.
            const auto r = pmFacePoints->equal_range(v[k].pzFace);
            for (auto itP = r.first; itP != r.second; ++itP)
                vdFit.insert(vdFit.end(), v[itP->second].adPoint.begin(), v[itP->second].adPoint.end());
            double dSum = 0;
            int nSum = 0;
            for (size_t j : (*pvvNeighbor)[static_cast<size_t>(iList)]) {
                if (v[j].iKind != ST_SAMPLE_IN_FACE)
                    continue;
                vdFit.insert(vdFit.end(), v[j].adPoint.begin(), v[j].adPoint.end());
                // Distances run from this point to the neighbours' inner points. Their mean is one
                // sample of the spacing, for example 4 and 6 give 5.
                dSum += apx::Len(apx::Sub(v[j].adPoint, v[k].adPoint));
                ++nSum;
            }
            const int nFit = static_cast<int>(vdFit.size() / 3);
            NF_PLANE* pzPlane = nullptr;
            // A plane needs at least three points. If there are fewer or the fit fails, the point
            // keeps its normal, yet its mean distance is still recorded below.
            if (nFit > 2 && gm_CalcPlaneFromPoints(zTol.ad, nFit, vdFit.data(), &pzPlane) == 0 && pzPlane != nullptr) {
                ST_VEC3 pn{};
                const int iRc = ac_GetPlaneVecN(pzPlane, pn.data());
                void* pvPlane = pzPlane;
                // The plane is freed before iRc is checked, so both outcomes release it.
                nfFreGeo(&pvPlane);
                if (iRc != 0) {
                    ax_Warn(acName, iRc, "ac_GetPlaneVecN");
                    continue;
                }
                // A fitted plane has no preferred side, so its normal is turned to agree with the
                // point's present one. The angle measured next is therefore at most 90 degrees,
                // and the flag is in effect set above 70. Example: a plane normal at 100 degrees
                // is turned to 80, which is 10 from a right angle and gets flagged; one at 30
                // degrees is 60 away and does not.
                if (apx::Dot(pn, v[k].adNormal) < 0)
                    pn = apx::Neg(pn);
                double dAngle = 0;
                if (apx::Angle(zTol.Zero(), pn, v[k].adNormal, &dAngle) &&
                    std::fabs(dAngle - M_PI / 2) < kTwentyDegrees)
                    (*pvbFlag)[k] = 1;
                vbFitted[k] = true;
                vPlaneNormal[k] = pn;
            }
            if (nSum > 0)
                pvdDistance->push_back(dSum / nSum);
        }
        // 4. Applied only now, so every plane normal was oriented against the
        // normals as they came in.
        for (size_t k = 0; k < n; ++k)
            if (vbFitted[k]) {
                v[k].adNormal = vPlaneNormal[k];
                v[k].bPlaneNormal = true;
            }
        return 0;
    });
}

// Chooses the sign of a doubtful normal from its most reliable neighbour. Reliable means that the
// neighbour's normal is furthest from being perpendicular to its own reference normal. Neighbours
// that are flagged themselves or belong to ignored faces have no say. If no neighbour qualifies,
// the normal stays as it is.
int st_AdjustNormalDir2Neighbor(ST_SAMPLE_POINTS* pvPoint, size_t i, const std::vector<size_t>& viNeighbor,
                                const std::vector<unsigned char>& vbFlag, const st_ElementIdSet& setIgnored)
{
    return KXU_GUARD_RC("st_AdjustNormalDir2Neighbor", 99, [&] {
        AX_CHECK(pvPoint != nullptr && i < pvPoint->size());
        ST_SAMPLE_POINTS& v = *pvPoint;
        const apx::Tol zTol;
        double dBest = 0;
        long iBest = -1;
        for (size_t j : viNeighbor) {
            AX_CHECK(j < v.size());
            if ((j < vbFlag.size() && vbFlag[j] != 0) || setIgnored.count(v[j].pzFace) != 0)
                continue;
            double dAngle = 0;
            if (!apx::Angle(zTol.Zero(), v[j].adNormal, v[j].adRefNormal, &dAngle))
                continue;
            // Distance from a right angle, so nearly parallel and nearly opposite count alike.
            // Example: angles of 60, 10 and 175 degrees give 30, 80 and 85, and the third
            // neighbour decides.
            const double d = std::fabs(dAngle - M_PI / 2);
            if (iBest < 0 || d > dBest) {
                dBest = d;
                iBest = static_cast<long>(j);
            }
        }
        // A best value of 0 means that even the best neighbour is exactly perpendicular to its
        // reference, so it gives no direction to follow.
        if (iBest >= 0 && dBest > 0 && apx::Dot(v[static_cast<size_t>(iBest)].adNormal, v[i].adNormal) < 0)
            v[i].adNormal = apx::Neg(v[i].adNormal);
        return 0;
    });
}

// Turns a normal round when no neighbour agrees with it. One neighbour outside the ignored set
// with a positive dot product is enough to keep it: products of -0.9 and 0.1 leave the normal
// alone, -0.9 and -0.2 turn it. Normals are changed in place, so points handled later see the
// turns made earlier. An empty list changes nothing.
int st_FlipAbnormalNormalDirection(ST_SAMPLE_POINTS* pvPoint, size_t i, const std::vector<size_t>& viNeighbor,
                                   const st_ElementIdSet& setIgnored)
{
    return KXU_GUARD_RC("st_FlipAbnormalNormalDirection", 99, [&] {
        AX_CHECK(pvPoint != nullptr && i < pvPoint->size());
        ST_SAMPLE_POINTS& v = *pvPoint;
        if (viNeighbor.empty())
            return 0;
        for (size_t j : viNeighbor) {
            AX_CHECK(j < v.size());
            if (setIgnored.count(v[j].pzFace) == 0 && apx::Dot(v[j].adNormal, v[i].adNormal) > 0)
                return 0;
        }
        v[i].adNormal = apx::Neg(v[i].adNormal);
        return 0;
    });
}

// Prepares the points for the final fit in a fixed order: plane normals first, then the signs of
// the flagged points, then single normals that oppose their neighbours, and last the added points,
// which rely on the corrected normals. A step that fails is reported as a warning and the
// following ones run on what is there, so 0 does not mean that each step worked.
int st_SmoothNormalOfPoints(int nFace, AX_ELEMENT* const* apzFace, ST_SAMPLE_POINTS* pvPoint, int nGroup,
                            const ST_FRAME& zLocalAxes, const ST_UV_PAIRS& vUv, const st_ElementIdSet& setIgnored,
                            const st_ElementIdSet& setIgnoredBoundary, const st_ElementIdSet& setIgnoredByKind,
                            double c, double d, double dDiagonal)
{
    static const char* const acName = "st_SmoothNormalOfPoints";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvPoint);
        // Number of points before any are added. The flags and list indexes cover just these, so
        // the loops below stop here.
        const size_t nStart = pvPoint->size();
        std::vector<int> viList;
        std::vector<std::vector<size_t>> vvNeighbor;
        std::vector<unsigned char> vbFlag(nStart, 0);
        std::vector<double> vdDistance;
        ST_FACE_POINTS mFacePoints;
        if (st_SetNormalAsPlaneNormalByNeighborPoints(pvPoint, setIgnoredByKind, &viList, &vvNeighbor, &vbFlag,
                                                      &vdDistance, &mFacePoints) != 0)
            ax_Warn(acName, 0, "st_SetNormalAsPlaneNormalByNeighborPoints");
        // If the call above failed early, these arrays may be shorter than the point list; the
        // defaults mean not flagged and no list.
        vbFlag.resize(nStart, 0);
        viList.resize(nStart, -1);
        // A point left without a list keeps its normal.
        const std::vector<size_t> vNone;
        // Returns a reference, which is why the empty list is a variable outside the lambda and
        // not a temporary.
        const auto ListOf = [&](size_t i) -> const std::vector<size_t>& {
            return viList[i] < 0 || static_cast<size_t>(viList[i]) >= vvNeighbor.size()
                       ? vNone
                       : vvNeighbor[static_cast<size_t>(viList[i])];
        };
        // This pass comes before the general flip, so that doubtful signs are settled from
        // unflagged neighbours before all neighbours are compared.
        for (size_t i = 0; i < nStart; ++i)
            if (vbFlag[i] != 0 && st_AdjustNormalDir2Neighbor(pvPoint, i, ListOf(i), vbFlag, setIgnored) != 0)
                ax_Warn(acName, 0, "st_AdjustNormalDir2Neighbor");
        for (size_t i = 0; i < nStart; ++i)
            if (st_FlipAbnormalNormalDirection(pvPoint, i, ListOf(i), setIgnored) != 0)
                ax_Warn(acName, 0, "st_FlipAbnormalNormalDirection");
        // Rebuilds the face-to-point map when the first step left it empty, because the next call
        // looks points up in it.
        if (mFacePoints.empty())
            for (size_t k = 0; k < nStart; ++k)
                if ((*pvPoint)[k].pzFace != nullptr)
                    mFacePoints.emplace((*pvPoint)[k].pzFace, k);
        if (st_AddSamplePointsAtIgnoredBoundaryFace(pvPoint, &zLocalAxes, vUv, setIgnored, setIgnoredBoundary,
                                                    mFacePoints) != 0)
            ax_Warn(acName, 0, "st_AddSamplePointsAtIgnoredBoundaryFace");
        // The median of the mean distances, which a few far-apart faces hardly move. With an even
        // count it is the upper middle value, the third of four. With fewer than two samples d is
        // used.
        double m = d;
        if (vdDistance.size() >= 2) {
            std::sort(vdDistance.begin(), vdDistance.end());
            m = vdDistance[vdDistance.size() / 2];
        }
        // Equals c plus the smaller of c and d. Example: c = 10 and d = 4 give min(14, 20) = 14; c
        // = 3 and d = 5 give min(10, 6) = 6.
        const double L = std::min(d + std::max(c, d), 2 * c);
        if (st_CalculateOutsideSamplePointAroundOuterLoop(nFace, apzFace, nGroup, pvPoint, zLocalAxes, nStart, vbFlag,
                                                          L, m, dDiagonal) != 0)
            ax_Warn(acName, 0, "st_CalculateOutsideSamplePointAroundOuterLoop");
        return 0;
    });
}

// Fits a surface to the points whose face is not left out; points without a face always take part.
// pvUv gets one pair per point used, in order, so its indexes match vPoint just when nothing was
// left out. Mode 0 fits without a given direction or frame, mode 1 tries to supply a direction
// and, if the caller gave both origin and axes, that frame. On success the caller owns the
// surface.
int st_CalcSurfaceFromPoints(int iMode, const ST_VEC3* padOrigin, const ST_FRAME* pzAxes,
                             const ST_SAMPLE_POINTS& vPoint, const st_ElementIdSet& setLeaveOut, int nGroup,
                             NF_SURFACE** ppzSurface, ST_UV_PAIRS* pvUv, ST_FRAME* pzLocalAxes)
{
    return KXU_GUARD_RC("st_CalcSurfaceFromPoints", 99, [&] {
        AX_CHECK(ppzSurface != nullptr && pvUv != nullptr && (iMode == 0 || iMode == 1));
        *ppzSurface = nullptr;
        std::vector<double> vdPoint, vdNormal;
        for (const ST_SAMPLE_POINT& z : vPoint) {
            if (z.pzFace != nullptr && setLeaveOut.count(z.pzFace) != 0)
                continue;
            vdPoint.insert(vdPoint.end(), z.adPoint.begin(), z.adPoint.end());
            vdNormal.insert(vdNormal.end(), z.adNormal.begin(), z.adNormal.end());
        }
        const int n = static_cast<int>(vdPoint.size() / 3);
        // If every point was left out there is nothing to fit, and the call ends with 99.
        AX_CHECK(n > 0);
        std::vector<double> vdGap(static_cast<size_t>(n), 0.0), vdParam(2 * static_cast<size_t>(n), 0.0);
        ST_FRAME zAxesOut{};
        SurfaceHolder zSurface;
        const bool bFrame = padOrigin != nullptr && pzAxes != nullptr;
        int iRc = 0;
        if (iMode == 0) {
            iRc = ax_CalcSurfaceFromPoints(0, 0, nullptr, nullptr, nullptr, n, vdPoint.data(), vdNormal.data(),
                                           &zSurface.p, vdGap.data(), vdParam.data(), zAxesOut.data());
        } else {
            ST_FRAME zAxes{};
            // The direction step needs axes in any case. Without a complete frame from the caller
            // they are derived from the points, but these derived axes are used for the direction
            // alone and are not passed to the fit.
            if (bFrame) {
                zAxes = *pzAxes;
            } else {
                double adOrigin[3] = {0, 0, 0};
                Must(pntsCalcLocalAxis(n, vdPoint.data(), vdNormal.data(), adOrigin, zAxes.data()),
                     "pntsCalcLocalAxis");
            }
            ST_VEC3 e{};
            // No usable direction is not an error: the fit then runs in mode 1 without direction
            // and frame.
            if (st_ModifyTranslationMatrixByEdgeDir(vPoint, zAxes, nGroup, &e) != 0)
                iRc = ax_CalcSurfaceFromPoints(1, 0, nullptr, nullptr, nullptr, n, vdPoint.data(), vdNormal.data(),
                                               &zSurface.p, vdGap.data(), vdParam.data(), zAxesOut.data());
            else
                iRc = ax_CalcSurfaceFromPoints(1, 0, e.data(), bFrame ? padOrigin->data() : nullptr,
                                               bFrame ? pzAxes->data() : nullptr, n, vdPoint.data(), vdNormal.data(),
                                               &zSurface.p, vdGap.data(), vdParam.data(), zAxesOut.data());
        }
        Must(iRc, "ax_CalcSurfaceFromPoints");
        AX_CHECK(zSurface.p != nullptr);
        pvUv->clear();
        // The fit returns the parameters flat as u0, v0, u1, v1 and so on.
        for (int i = 0; i < n; ++i)
            pvUv->push_back({vdParam[2 * static_cast<size_t>(i)], vdParam[2 * static_cast<size_t>(i) + 1]});
        if (pzLocalAxes != nullptr)
            *pzLocalAxes = zAxesOut;
        *ppzSurface = zSurface.Release();
        return 0;
    });
}

// Compares the surface normals at both ends of the middle line in one parameter: iDir 0 runs along
// u at the middle v, any other value along v at the middle u. What happens between the ends is not
// looked at. The result is set last, so a failed evaluation gives false and the direction is not
// split.
bool st_IsLargeAngleInOneParameter(NF_SURFACE* pzSurface, int iDir)
{
    bool bLarge = false;
    KXU_GUARD_CLEAR("st_IsLargeAngleInOneParameter", "", [&] {
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        Must(gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1), "gm_GetSurfParamRange");
        const double um = 0.5 * (u0 + u1), vm = 0.5 * (v0 + v1);
        const double adA[2] = {iDir == 0 ? u0 : um, iDir == 0 ? vm : v0};
        const double adB[2] = {iDir == 0 ? u1 : um, iDir == 0 ? vm : v1};
        const apx::Tol zTol;
        ST_VEC3 p{}, na{}, nb{};
        Must(gm_GetVectorsOnSrf(zTol.ad, pzSurface, adA, p.data(), nullptr, nullptr, na.data()), "gm_GetVectorsOnSrf");
        Must(gm_GetVectorsOnSrf(zTol.ad, pzSurface, adB, p.data(), nullptr, nullptr, nb.data()), "gm_GetVectorsOnSrf");
        double dAngle = 0;
        Must(apx::Angle(zTol.Zero(), na, nb, &dAngle) ? 0 : 1, "hxVecRad");
        bLarge = dAngle > kThirtyDegrees;
    });
    return bLarge;
}

// Numbers the half or quadrant of a uv pair; a value exactly on the middle belongs to the upper
// half. Example with the middle at (0.5, 0.5): (0.7, 0.2) gives 1 if both directions are split, 1
// for u alone and 0 for v alone, while (0.2, 0.7) gives 2, 0 and 1. The result stays within 0 to
// 3, which the four-element arrays of the caller rely on.
int st_CalcGroupId(const std::array<double, 2>& adUv, bool bLargeU, bool bLargeV, const std::array<double, 2>& adMid)
{
    const int iU = adUv[0] >= adMid[0] ? 1 : 0, iV = adUv[1] >= adMid[1] ? 1 : 0;
    if (bLargeU && bLargeV)
        return iU + 2 * iV;
    if (bLargeU)
        return iU;
    if (bLargeV)
        return iV;
    return 0;
}

// Second fit, guided by the first one. It adds to both ignored sets, rewrites normals in pvPoint
// and appends points to it, so the caller's data differ afterwards. pzFirst is just read and stays
// with the caller. The sets are extended for a single connected group; with more groups they are
// used as passed in.
int st_ReApproximateWithEffectedPoints(int nFace, AX_ELEMENT* const* apzFace, ST_SAMPLE_POINTS* pvPoint,
                                       const ST_SAMPLE_POINTS& vOutside, int nGroup, st_ElementIdSet* psetIgnored,
                                       st_ElementIdSet* psetIgnoredBoundary, const st_ElementIdSet& setIgnoredByKind,
                                       NF_SURFACE* pzFirst, const ST_UV_PAIRS& vUvFirst, bool bReference,
                                       const ST_VEC3* padOrigin, const ST_FRAME* pzAxes, const ST_FRAME& zLocalAxes,
                                       double c, double d, double dDiagonal, NF_SURFACE** ppzSurface)
{
    static const char* const acName = "st_ReApproximateWithEffectedPoints";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvPoint != nullptr && psetIgnored != nullptr && psetIgnoredBoundary != nullptr &&
                 pzFirst != nullptr && ppzSurface != nullptr);
        *ppzSurface = nullptr;
        ST_SAMPLE_POINTS& v = *pvPoint;
        const apx::Tol zTol;
        // 1. Faces whose normals stand far from the axis of their parameter
        // half or quadrant leave the fit.
        if (nGroup == 1) {
            const bool bU = st_IsLargeAngleInOneParameter(pzFirst, 0);
            const bool bV = st_IsLargeAngleInOneParameter(pzFirst, 1);
            std::array<std::vector<size_t>, 4> avGroup;
            std::array<ST_VEC3, 4> aAxis{};
            // On a nearly flat first surface one axis serves all points, the third row of the
            // local axes of that fit.
            if (!bU && !bV) {
                for (size_t i = 0; i < v.size(); ++i)
                    avGroup[0].push_back(i);
                aAxis[0] = apx::Row(zLocalAxes, 2);
            } else {
                double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
                Must(gm_GetSurfParamRange(pzFirst, &u0, &u1, &v0, &v1), "gm_GetSurfParamRange");
                const std::array<double, 2> adMid{0.5 * (u0 + u1), 0.5 * (v0 + v1)};
                // Pairs points and uv values by index, so vUvFirst must come from a fit that used
                // these points in this order. Points beyond the shorter of the two get no group
                // and are not tested.
                for (size_t i = 0; i < v.size() && i < vUvFirst.size(); ++i) {
                    const int iGroupId = st_CalcGroupId(vUvFirst[i], bU, bV, adMid);
                    AX_CHECK(iGroupId>=0 && iGroupId<4);
                    avGroup[static_cast<size_t>(iGroupId)].push_back(i);
                }
                for (size_t g = 0; g < 4; ++g) {
                    if (avGroup[g].empty())
                        continue;
                    std::vector<double> vdP, vdN;
                    for (size_t i : avGroup[g]) {
                        // Points of faces already ignored do not influence the axis, though they
                        // remain in the group.
                        if (psetIgnored->count(v[i].pzFace) != 0)
                            continue;
                        vdP.insert(vdP.end(), v[i].adPoint.begin(), v[i].adPoint.end());
                        vdN.insert(vdN.end(), v[i].adNormal.begin(), v[i].adNormal.end());
                    }
                    double adOrigin[3] = {0, 0, 0};
                    ST_FRAME zAxes{};
                    Must(pntsCalcLocalAxis(static_cast<int>(vdP.size() / 3), vdP.data(), vdN.data(), adOrigin,
                                           zAxes.data()),
                         "pntsCalcLocalAxis");
                    aAxis[g] = apx::Row(zAxes, 2);
                }
            }
            // Runs after all axes are known, so faces added to the ignored set here cannot shift
            // an axis that others are measured against.
            for (size_t g = 0; g < 4; ++g)
                for (size_t i : avGroup[g]) {
                    double dAngle = 0;
                    if (!apx::Angle(zTol.Zero(), v[i].adNormal, aAxis[g], &dAngle)) {
                        ax_Warn(acName, 0, "hxVecRad");
                        continue;
                    }
                    // One point is enough to drop its face: at 80 degrees the face goes, at
                    // exactly 75 it stays. The angle is not folded, so a normal pointing the
                    // opposite way counts as far off too. Points without a face have nothing to
                    // drop.
                    if (dAngle <= kSeventyFiveDegrees || v[i].pzFace == nullptr)
                        continue;
                    psetIgnored->insert(v[i].pzFace);
                    // The face counts as an ignored boundary face if the point that stands out
                    // lies on the outer edge itself.
                    if (v[i].iKind == ST_SAMPLE_ON_OUTER_EDGE)
                        psetIgnoredBoundary->insert(v[i].pzFace);
                }
        }
        // 2.-3. Normals, outside points of the outer boundary and of the
        // other loops.
        Must(st_SmoothNormalOfPoints(nFace, apzFace, pvPoint, nGroup, zLocalAxes, vUvFirst, *psetIgnored,
                                     *psetIgnoredBoundary, setIgnoredByKind, c, d, dDiagonal),
             "st_SmoothNormalOfPoints");
        // Appended after the smoothing, so these points keep the normals they came with and do not
        // act as neighbours there.
        v.insert(v.end(), vOutside.begin(), vOutside.end());
        // 4. The final fit without the ignored faces.
        const bool bFrame = bReference && padOrigin != nullptr && pzAxes != nullptr;
        ST_UV_PAIRS vUvFresh;
        // The uv pairs are a required output of the fit but are dropped here; the surface is what
        // the caller gets.
        Must(st_CalcSurfaceFromPoints(1, bFrame ? padOrigin : nullptr, bFrame ? pzAxes : nullptr, v, *psetIgnored,
                                      nGroup, ppzSurface, &vUvFresh, nullptr),
             "st_CalcSurfaceFromPoints");
        return 0;
    });
}
