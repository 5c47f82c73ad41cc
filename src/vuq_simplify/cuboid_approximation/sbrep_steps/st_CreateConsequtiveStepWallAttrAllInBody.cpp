/*
 * Groups S-edges that belong to one continuous step wall and records each group on the body. The
 * body function walks the S-edges and skips those already visited; for each other one it checks
 * that the edge lies between two parallel planes facing the same way and has a wall face in the
 * approximated body. From there the search spreads over both end vertices into one chain, and a
 * chain of more than one edge is stored. The visited set is shared by the whole run. An edge that
 * does not qualify returns 0, and a failing one is logged without stopping the rest.
 */
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateConsequtiveStepWallAttrAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceChecks.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

#include <vector>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

// Turns a failed return code into a raise that names the callee, so the steps below can be written
// in sequence and any failure ends the enclosing function with its code 99.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

} // namespace

int st_SetConsequtiveStepWallFromSEdge(AX_ELEMENT* pzSEdge, _AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                       const SP_APPROXIMATE_CUBOID_OPTION*, ST_ELEMENT_ID_SET* psetVisited,
                                       const std::set<int32_t>* psetVertexId)
{
    return KxuLogReturn("st_SetConsequtiveStepWallFromSEdge", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzSEdge != nullptr && psetVisited != nullptr);
        // Marked before any check, so an edge that turns out not to be a step counts as visited
        // too.
        psetVisited->insert(pzSEdge);
        qfarr::ElementList zSTEdge;
        Must(ax_GetSEdgeAllSTEdge(pzSEdge, &zSTEdge.n, zSTEdge.a.Out()), "ax_GetSEdgeAllSTEdge");
        // Without exactly two uses the edge does not lie between two sides that can be compared.
        if (zSTEdge.Count() != 2)
            return 0;
        AX_ELEMENT* apzSFace[2] = {nullptr, nullptr};
        // Filled for each side in the loop and compared after it: axes 2 and 2 with equal signs go
        // on, axes 2 and 0 stop.
        int aeAxis[2] = {0, 0};
        int aiSign[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            AX_ELEMENT* pzSLoop = nullptr;
            Must(ax_GetSTEdgeSLoop(zSTEdge.a[i], &pzSLoop), "ax_GetSTEdgeSLoop");
            Must(ax_GetSLoopSFace(pzSLoop, &apzSFace[i]), "ax_GetSLoopSFace");
            double adPnt[3], aadBox[6];
            // An S-face without plane data rules the step out but is no error, unlike the topology
            // queries above.
            if (st_GetSFacePlaneData(apzSFace[i], adPnt, aadBox, &aeAxis[i], &aiSign[i]) != 0)
                return 0;
        }
        // A step between parallel planes facing the same way.
        if (aeAxis[0] != aeAxis[1] || aiSign[0] != aiSign[1])
            return 0;
        int iFaceId = 0;
        // No usable id means the edge has no wall face to follow, so there is nothing to chain.
        if (st_GetSEdgeFaceIdInApxBody(pzSEdge, &iFaceId) != 0 || iFaceId <= 0)
            return 0;
        // The wall is looked up by id in the approximated body, while the S-edges come from the
        // input body.
        AX_ELEMENT* pzWall = nullptr;
        if (ax_SearchElementByIdInBody(pzApxBody, AX_TYPE_FACE, iFaceId, &pzWall) != 0 || pzWall == nullptr)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(pzWall, &pzSurface), "ax_GetFaceSurfGeometryPtr");
        NF_PLANE* pzPlane = nullptr;
        Must(ac_GetNbfPlane(pzSurface, &pzPlane), "ac_GetNbfPlane");
        double adNormal[3] = {0, 0, 0};
        Must(ac_GetPlaneVecN(pzPlane, adNormal), "ac_GetPlaneVecN");
        // The wall's direction is reduced to one axis, which the collection takes together with
        // the common axis of the two S-faces.
        const int eWallAxis = st_GetPrimaryDirectionOfVector(adNormal);

        // Starts with the edge itself, so a size above 1 later means that at least one other edge
        // has joined.
        ST_ELEMENT_ID_SET setChain;
        setChain.insert(pzSEdge);
        AX_ELEMENT* apzSVertex[2] = {nullptr, nullptr};
        Must(ax_GetSEdgeSVertices(pzSEdge, &apzSVertex[0], &apzSVertex[1]), "ax_GetSEdgeSVertices");
        for (AX_ELEMENT* pzSVertex : apzSVertex) {
            // An end may have no S-vertex; the search then runs from the other end only.
            if (pzSVertex == nullptr)
                continue;
            AX_ELEMENT* pzVertex = nullptr;
            Must(ax_GetSVertexVertex(pzSVertex, &pzVertex), "ax_GetSVertexVertex");
            if (pzVertex != nullptr && psetVertexId != nullptr) {
                int32_t iId = 0;
                Must(ax_getidx(pzVertex, &iId), "ax_getidx");
                // A vertex named by the caller ends the chain on this side, while the other end is
                // still searched. An S-vertex without a vertex cannot be tested and is searched.
                if (psetVertexId->count(iId) != 0)
                    continue;
            }
            qfarr::ElementList zSEdge;
            Must(ax_GetSVertexAllSEdge(pzSVertex, &zSEdge.n, zSEdge.a.Out()), "ax_GetSVertexAllSEdge");
            // Stands for a null psetVertexId, since the collection takes a set and not a pointer
            // to one.
            static const std::set<int32_t> s_setNoStop;
            for (int i = 0; i < zSEdge.Count(); ++i)
                Must(st_CollectConsequtiveSEdge4StepFace(pzApxBody, zSEdge.a[i], pzSVertex, apzSFace, aeAxis[0],
                                                         eWallAxis, &setChain, psetVisited,
                                                         psetVertexId != nullptr ? *psetVertexId : s_setNoStop),
                     "st_CollectConsequtiveSEdge4StepFace");
        }
        // A lone edge is not a run and gets no record. The list follows the order of the set,
        // which need not be the order along the wall.
        if (setChain.size() > 1)
            Must(st_CreateConsequtiveSEdge4StepFace(reinterpret_cast<AX_ELEMENT*>(pzBody),
                                                    std::vector<AX_ELEMENT*>(setChain.begin(), setChain.end())),
                 "st_CreateConsequtiveSEdge4StepFace");
        return 0;
    });
}

int st_CreateConsequtiveStepWallAttrAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                              const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                              const std::set<int32_t>* psetVertexId)
{
    static const char* const acName = "st_CreateConsequtiveStepWallAttrAllInBody";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr);
        qfarr::ElementList zSEdge;
        Must(ax_GetBodyAllSEdge(reinterpret_cast<AX_ELEMENT*>(pzBody), &zSEdge.n, zSEdge.a.Out()),
             "ax_GetBodyAllSEdge");
        // One set for the whole body: the collection receives it for every start edge, so edges it
        // marks are not taken as new starts by the loop.
        ST_ELEMENT_ID_SET setVisited;
        for (int i = 0; i < zSEdge.Count(); ++i) {
            if (setVisited.count(zSEdge.a[i]) != 0)
                continue;
            // The failure is logged and the loop goes on, so 99 is left for a null body or an
            // S-edge list that cannot be read.
            if (const int iRc = st_SetConsequtiveStepWallFromSEdge(zSEdge.a[i], pzBody, pzApxBody, pzOpt, &setVisited,
                                                                   psetVertexId))
                ax_ErrorClear(acName, iRc, "st_SetConsequtiveStepWallFromSEdge", ST_FILE, __LINE__);
        }
        return 0;
    });
}
