/*
 * Groups the UV curves around a vertex by walking from face to face. Each step pairs a curve with
 * its loop neighbour at the vertex, then crosses that neighbour's edge to the next face. The outer
 * function starts such walks until each edge with a UV curve has led a pair. Both functions append
 * to the caller's vector without clearing it, and pairs appended before a failure stay there.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/st_CollectUvcAroundVertexFollowingConnection.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"

#include <set>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

} // namespace

int st_CollectOneUvcGroupAroundVertex(AX_ELEMENT* pzVertex, AX_ELEMENT* pzStartUvc, std::vector<ST_UVC_PAIR>* pvPair)
{
    return KxuLogReturn("st_CollectOneUvcGroupAroundVertex", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pvPair != nullptr);
        qfarr::ElementList zEdge;
        Must(ax_GetVertexAllEdge(pzVertex, &zEdge.n, zEdge.a.Out()), "ax_GetVertexAllEdge");
        // At most one step per edge at the vertex: a broken ring cannot
        // keep the walk going.
        AX_ELEMENT* pzUvc = pzStartUvc;
        for (int i = 0; i < zEdge.Count() && pzUvc != nullptr; ++i) {
            AX_ELEMENT* pzFirst = nullptr;
            AX_ELEMENT* pzLast = nullptr;
            Must(ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzFirst, &pzLast, nullptr, nullptr),
                 "ax_GetUvcInfoInLoop");
            AX_ELEMENT* pzPartner = nullptr;
            // A curve that starts at the vertex meets its neighbour backwards in the loop, one
            // that ends there meets it forwards. A curve with both ends at the vertex takes the
            // first branch.
            if (pzFirst == pzVertex)
                Must(ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzPartner), "ax_GetNonDegenUvcPrevInLoop");
            else if (pzLast == pzVertex)
                Must(ax_GetNonDegenUvcNextInLoop(pzUvc, &pzPartner), "ax_GetNonDegenUvcNextInLoop");
            else
                AX_RAISE("Illegal topology");
            // The pair is stored before the null test, so a walk without a neighbour still leaves
            // a last pair whose second member is null.
            pvPair->emplace_back(pzUvc, pzPartner);
            if (pzPartner == nullptr)
                break;
            AX_ELEMENT* pzNext = nullptr;
            Must(ax_GetUvcNextInEdge(pzPartner, &pzNext), "ax_GetUvcNextInEdge");
            // A partner that is its own successor is alone on its edge, so the walk has reached a
            // free edge. Meeting the start curve again closes the circle: at a box corner with
            // three edges this happens after three pairs.
            if (pzNext == pzPartner || pzNext == pzStartUvc)
                break;
            pzUvc = pzNext;
        }
        return 0;
    });
}

int st_CollectUvcAroundVertexFollowingConnection(AX_ELEMENT* pzVertex, std::vector<std::vector<ST_UVC_PAIR>>* pvGroup)
{
    return KxuLogReturn("st_CollectUvcAroundVertexFollowingConnection", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pvGroup != nullptr);
        qfarr::ElementList zEdge;
        Must(ax_GetVertexAllEdge(pzVertex, &zEdge.n, zEdge.a.Out()), "ax_GetVertexAllEdge");
        std::set<int> setDone;
        for (int i = 0; i < zEdge.Count(); ++i) {
            if (setDone.count(i) != 0)
                continue;
            AX_ELEMENT* pzUvc = nullptr;
            Must(ax_GetEdgeFirstUvc(zEdge.a[i], &pzUvc), "ax_GetEdgeFirstUvc");
            if (pzUvc == nullptr)
                continue;
            std::vector<ST_UVC_PAIR> vPair;
            Must(st_CollectOneUvcGroupAroundVertex(pzVertex, pzUvc, &vPair), "st_CollectOneUvcGroupAroundVertex");
            // Only the edge of each pair's first curve is marked. On an open fan with edges a, b,
            // c a walk from a gives the pairs a-b and b-c and marks a and b. Edge c then starts
            // its own walk, which passes the same corners in reverse, so groups can overlap.
            for (const ST_UVC_PAIR& z : vPair) {
                AX_ELEMENT* pzEdge = nullptr;
                Must(ax_GetUvcEdge(z.first, &pzEdge), "ax_GetUvcEdge");
                for (int j = 0; j < zEdge.Count(); ++j)
                    if (zEdge.a[j] == pzEdge)
                        setDone.insert(j);
            }
            if (!vPair.empty())
                pvGroup->push_back(std::move(vPair));
        }
        return 0;
    });
}
