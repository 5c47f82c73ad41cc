/*
 * Turns an ordered list of points on a shell into a chain of connected edges. Points that lie too
 * close together are dropped, the rest are paired into segments, and neighbouring segments of one
 * kind are gathered into runs, through a face or along a B-rep edge. A run becomes one new edge
 * that starts at the end vertex of the edge before it, so the runs have to be built in path order.
 * Edges and faces come back as parallel lists, while the intersection data has one entry more,
 * because it covers the path's start as well as the end of each run.
 */
#include "vuq_topology/shell_path_extrusion/st_GeodesicPath.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_InterpolPntsByBsplineCrv.h"
#include "vuq_topology/curve_projection/st_ProjectToConvexEdgePrecisely.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_split.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vuq_shell_path {

namespace {

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Two consecutive pass points: the faces both lie on (by id), and the
// B-rep edge both lie on, when there is one.
struct PassSegment {
    std::vector<AX_ELEMENT*> m_vpzRelFace;
    std::vector<AX_ELEMENT*> m_vpzRelEdge;

    PassSegment(const PassPoint& a, const PassPoint& b)
    {
        // The intersection needs both face sets sorted by KelCompareIdElementPtr; with another
        // order common faces would be missed. The result keeps that order, so front() is the first
        // common face by id.
        std::set_intersection(a.setFace.begin(), a.setFace.end(), b.setFace.begin(), b.setFace.end(),
                              std::back_inserter(m_vpzRelFace), KelCompareIdElementPtr());
        for (AX_ELEMENT* pz : a.vpzEdge)
            if (std::find(b.vpzEdge.begin(), b.vpzEdge.end(), pz) != b.vpzEdge.end())
                m_vpzRelEdge.push_back(pz);
        // Code further down takes front() of the faces unasked, so two consecutive points without
        // a common face must stop here. More than one common edge would leave open which of them
        // the path follows.
        AX_CHECK(!m_vpzRelFace.empty());
        AX_CHECK(m_vpzRelEdge.size() < 2);
    }
    bool HasEdge() const { return !m_vpzRelEdge.empty(); }
};

ZB_TOL st_Zb(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

double st_NearestParam(const double adTol[3], AX_ELEMENT* pzEdge, const double adPoint[3])
{
    double t = -1.0;
    st_CalcNearestPointOnEdges(adTol, adPoint, 1, &pzEdge, nullptr, &t);
    return t;
}

// A run inside a face: the fitted curve laid onto the face's surface. A run
// along a B-rep edge: that edge's curve between the run's ends, in the
// run's direction.
int st_CreateEdgeFromOneSegmentGroup(const double adTol[3], const std::vector<PassSegment>& vzSegment,
                                     const std::vector<const double*>& vadPoint, AX_ELEMENT* pzStartVertex,
                                     AX_ELEMENT** ppzNewEdge)
{
    return KXU_GUARD("st_CreateEdgeFromOneSegmentGroup", [&] {
        AX_CHECK(ppzNewEdge != 0);
        // A run of n segments has n + 1 points, for example three points for two segments. The
        // direction test below relies on this, as it reads the second point.
        AX_CHECK(!vzSegment.empty() && vadPoint.size() == vzSegment.size() + 1);
        na::CurveHolder zCurve;
        // The first segment stands for the whole run, since the caller gathers only segments of
        // one kind.
        if (!vzSegment.front().HasEdge()) {
            std::vector<double> vd;
            for (const double* p : vadPoint)
                vd.insert(vd.end(), p, p + 3);
            if (gm_InterpolatePointByCrv(adTol, static_cast<int>(vadPoint.size()), vd.data(), zCurve.Out()) != 0 ||
                zCurve.Get() == nullptr)
                AX_RAISE("gm_InterpolatePointByCrv");
            NF_SURFACE* pzSurf = nullptr;
            if (ax_GetFaceSurfGeometryPtr(vzSegment.front().m_vpzRelFace.front(), &pzSurf) != 0 || pzSurf == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            NW_CURVE* pzOnSurf = nullptr;
            const int iRc = gm_ProjectCrvOntoSrf(adTol, zCurve.Get(), pzSurf, nullptr, &pzOnSurf);
            // A failed projection is not fatal: whatever came back is freed, a warning is given,
            // and the fitted curve is used as it is, even if it does not lie exactly on the
            // surface.
            if (iRc != 0 || pzOnSurf == nullptr) {
                nwFreNbs(&pzOnSurf);
                ax_Warn("st_CreateEdgeFromOneSegmentGroup", iRc, "gm_ProjectCrvOntoSrf");
            } else {
                zCurve.Reset(pzOnSurf);
            }
        } else {
            AX_ELEMENT* pzEdge = vzSegment.front().m_vpzRelEdge.front();
            NW_CURVE* pzEdgeCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            const double* adFirst = vadPoint.front();
            double t0 = st_NearestParam(adTol, pzEdge, adFirst);
            double t1 = st_NearestParam(adTol, pzEdge, vadPoint.back());
            double adPnt[3], adD1[3];
            if (ax_gtptvc(adTol, 1, t0, pzEdgeCurve, adPnt, adD1, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            const double* adSecond = vadPoint[1];
            // The sign of the dot product of the edge's tangent at t0 and the step to the second
            // point gives the direction: step (1, 0, 0) and tangent (-2, 0, 0) give c = -2, a
            // backward run. The second point is taken rather than the last because on a closed
            // edge the two ends alone do not tell which way round the run goes. A c of zero counts
            // as backward.
            double c = 0.0;
            for (int k = 0; k < 3; ++k)
                c += (adSecond[k] - adFirst[k]) * adD1[k];
            const bool bForward = c > 0.0;
            // On a forward run t0 must lie below t1 by more than adTol[1]. Parameters that
            // contradict the direction are accepted only on a closed edge, whose start and end
            // vertex are the same, because there the parameter jumps at the seam. On an open edge
            // the contradiction raises.
            if ((t0 < t1 - adTol[1]) != bForward) {
                // Along a closed edge over its seam: up to the range's end.
                AX_ELEMENT* pzStart = nullptr;
                AX_ELEMENT* pzEnd = nullptr;
                if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                    AX_RAISE("ax_GetEdgeVertices");
                if (pzStart != pzEnd)
                    AX_RAISE("internal error (invalid param range)");
                double s0 = 0.0, s1 = 0.0;
                if (gm_GetCurveParamRange(pzEdgeCurve, &s0, &s1) != 0)
                    AX_RAISE("gm_GetCurveParamRange");
                if (bForward) {
                    if (std::fabs(t0 - s1) > std::fabs(t1 - s0))
                        t0 = s0;
                    else
                        t1 = s1;
                } else {
                    if (std::fabs(t0 - s0) > std::fabs(t1 - s1))
                        t0 = s1;
                    else
                        t1 = s0;
                }
            }
            const ZB_TOL zTol = st_Zb(adTol);
            // The trim is given the lower parameter first in both directions. A backward run from
            // t0 = 5 to t1 = 2 is therefore cut as 2 to 5 and then reversed, so that the new edge
            // starts at the run's first point.
            if (bForward) {
                if (nwTrmNbs(&zTol, t0, t1, pzEdgeCurve, zCurve.Out()) != 0 || zCurve.Get() == nullptr)
                    AX_RAISE("nwTrmNbs");
            } else {
                na::CurveHolder zPiece;
                if (nwTrmNbs(&zTol, t1, t0, pzEdgeCurve, zPiece.Out()) != 0 || zPiece.Get() == nullptr)
                    AX_RAISE("nwTrmNbs");
                if (nwRevNbs(zPiece.Get(), zCurve.Out()) != 0 || zCurve.Get() == nullptr)
                    AX_RAISE("nwRevNbs");
            }
        }
        // A null start vertex means the first run of the path; later runs pass the previous edge's
        // end vertex so that both edges share it.
        if (st_CreateNewIsoEdgeForNbc(adTol, zCurve.Get(), pzStartVertex, nullptr, ppzNewEdge) != 0 ||
            *ppzNewEdge == nullptr)
            AX_RAISE("st_CreateNewIsoEdgeForNbc");
        return 0;
    });
}

}  // namespace

// Tries the edges one after another and keeps the smallest distance. On equal distances the
// earlier edge wins, because only a strictly smaller one replaces it. Without edges the results
// are null and -1. Either output may be null when the caller does not need it.
void st_CalcNearestPointOnEdges(const double adTol[3], const double adPoint[3], int nEdge, AX_ELEMENT* const* apzEdge,
                                AX_ELEMENT** ppzNearest, double* pdParam)
{
    KXU_GUARD("st_CalcNearestPointOnEdges", [&] {
        AX_ELEMENT* pzBest = nullptr;
        double dBest = 0.0, dBestParam = -1.0;
        for (int i = 0; i < nEdge; ++i) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double dParam = 0.0, dDist = 0.0, adFoot[3];
            if (ax_cvprp0(adTol, adTol[2], pzCurve, adPoint, &dParam, adFoot, &dDist) != 0)
                AX_RAISE("ax_cvprp0");
            if (pzBest == nullptr || dDist < dBest) {
                pzBest = apzEdge[i];
                dBest = dDist;
                dBestParam = dParam;
            }
        }
        if (ppzNearest != nullptr)
            *ppzNearest = pzBest;
        if (pdParam != nullptr)
            *pdParam = dBestParam;
    });
}

// A point on no edge gives a null edge and the parameter -1. For a point on several edges, such as
// a vertex, only the first one listed is reported.
void st_CalcEdgeIntersectionWithPassPoint(const double adTol[3], const PassPoint& zPassPnt,
                                          EdgeIntersectionData* pzIntData)
{
    KXU_GUARD("st_CalcEdgeIntersectionWithPassPoint", [&] {
        AX_CHECK(pzIntData != 0);
        pzIntData->pzEdge = nullptr;
        pzIntData->dParam = -1.0;
        if (zPassPnt.vpzEdge.empty())
            return;
        pzIntData->pzEdge = zPassPnt.vpzEdge.front();
        pzIntData->dParam = st_NearestParam(adTol, pzIntData->pzEdge, zPassPnt.adXyz);
    });
}

void st_CreateEdgesFromPassPoints(const double adTol[3], double dSnapTol, const std::vector<PassPoint>& vzPassPntOrg,
                                  std::vector<AX_ELEMENT*>* pvpzEdge, std::vector<AX_ELEMENT*>* pvpzFace,
                                  std::vector<EdgeIntersectionData>* pvzIntData)
{
    KXU_GUARD("st_CreateEdgesFromPassPoints", [&] {
        AX_CHECK(!vzPassPntOrg.empty());
        AX_CHECK(pvpzEdge != 0 && pvpzFace != 0 && pvzIntData != 0);
        // Points that add nothing go: repeats, and of two points within the
        // snap tolerance along one B-rep edge the one that lies on more.
        std::vector<const PassPoint*> vpzKept = {&vzPassPntOrg.front()};
        for (size_t i = 1; i < vzPassPntOrg.size(); ++i) {
            const PassPoint& P = vzPassPntOrg[i];
            const PassPoint& Q = vzPassPntOrg[i - 1];
            const double d = st_Dist(P.adXyz, Q.adXyz);
            // Comparison is with the neighbour in the original list, not with the last point kept.
            if (d < adTol[1])
                continue;
            const size_t nP = P.vpzEdge.size(), nQ = Q.vpzEdge.size();
            // The distance is tested before the segment is built, so the segment's own checks run
            // only for close pairs. With Q on one edge and P on two, P is skipped; with Q on two
            // and P on one, Q is taken back out and P goes in. When both lie on one edge, the
            // earlier point Q stays.
            if (((nQ > 0 && nP == 1) || (nQ == 1 && nP > 0)) && d < dSnapTol && PassSegment(Q, P).HasEdge()) {
                if (nQ == 1)
                    continue;
                vpzKept.pop_back();
            }
            vpzKept.push_back(&P);
        }

        std::vector<AX_ELEMENT*> vpzEdge, vpzFace;
        std::vector<EdgeIntersectionData> vzIntData;
        // Fewer than two points left make no edge, and the caller's three lists are then replaced
        // by empty ones.
        if (vpzKept.size() >= 2) {
            EdgeIntersectionData z;
            st_CalcEdgeIntersectionWithPassPoint(adTol, *vpzKept.front(), &z);
            vzIntData.push_back(z);
            std::vector<PassSegment> vzGroup;
            size_t iGroupStart = 0;
            AX_ELEMENT* pzJoint = nullptr;  // the last edge's end vertex, the next one's start
            // Builds the edge of the current run from the points iGroupStart to iEnd, both
            // included, and moves pzJoint on to its end vertex. It reads vzGroup, so the group may
            // be cleared only afterwards.
            auto close = [&](size_t iEnd) {
                std::vector<const double*> vadPoint;
                for (size_t k = iGroupStart; k <= iEnd; ++k)
                    vadPoint.push_back(vpzKept[k]->adXyz);
                AX_ELEMENT* pzNew = nullptr;
                st_CreateEdgeFromOneSegmentGroup(adTol, vzGroup, vadPoint, pzJoint, &pzNew);
                vpzEdge.push_back(pzNew);
                vpzFace.push_back(vzGroup.front().m_vpzRelFace.front());
                EdgeIntersectionData zEnd;
                st_CalcEdgeIntersectionWithPassPoint(adTol, *vpzKept[iEnd], &zEnd);
                vzIntData.push_back(zEnd);
                if (ax_GetEdgeVertices(pzNew, nullptr, &pzJoint) != 0)
                    AX_RAISE("ax_GetEdgeVertices");
            };
            for (size_t i = 1; i < vpzKept.size(); ++i) {
                const PassPoint& J = *vpzKept[i - 1];
                PassSegment zSegment(J, *vpzKept[i]);
                bool bJoin = vzGroup.empty();
                if (!bJoin) {
                    const bool bLastEdge = vzGroup.back().HasEdge();
                    // Segments inside a face go on through a point that lies on no edge. Segments
                    // along an edge go on while the point between them lies on a single edge,
                    // which both must then share; a point on two or more edges ends the run. A
                    // change between the two kinds ends it as well.
                    bJoin = (!bLastEdge && !zSegment.HasEdge() && J.vpzEdge.empty()) ||
                            (bLastEdge && zSegment.HasEdge() && J.vpzEdge.size() < 2);
                }
                if (!bJoin) {
                    // The point between two runs belongs to both. With four points and a break at
                    // i = 2, the first run takes points 0 and 1 and the second takes 1, 2 and 3.
                    close(i - 1);
                    vzGroup.clear();
                    iGroupStart = i - 1;
                }
                vzGroup.push_back(std::move(zSegment));
            }
            // The loop closes a run only when the next one begins, so the last run is still open
            // here.
            close(vpzKept.size() - 1);
        }
        *pvpzEdge = std::move(vpzEdge);
        *pvpzFace = std::move(vpzFace);
        *pvzIntData = std::move(vzIntData);
    });
}

// Packs the points as x, y, z triples in path order into an array from ax_calloc, which the caller
// owns. The y of point 2 is at index 3 * 2 + 1 = 7.
double* st_PassPointCoordinates(const std::vector<PassPoint>& vzPassPnt)
{
    void* pv = nullptr;
    if (ax_calloc(3 * vzPassPnt.size(), sizeof(double), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    double* ad = static_cast<double*>(pv);
    for (size_t k = 0; k < vzPassPnt.size(); ++k)
        for (int c = 0; c < 3; ++c)
            ad[3 * k + static_cast<size_t>(c)] = vzPassPnt[k].adXyz[c];
    return ad;
}

}  // namespace vuq_shell_path
