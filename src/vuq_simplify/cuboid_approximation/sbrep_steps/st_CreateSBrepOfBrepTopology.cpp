/*
 * Rebuilds a body's S-brep as a one-to-one image of its topology: a face becomes an S-face, a loop
 * an S-loop, an edge a sharp S-edge and a vertex an S-vertex. The body function clears the old
 * S-brep, evens out the shells and then handles the faces one at a time. Faces share S-edges and
 * S-vertices because the helpers first look for one already attached to the edge or vertex and
 * create it only when needed. That sharing lives in the body itself, so the clearing has to come
 * before the first face. Failed calls mostly raise and come out of the two public functions as 99.
 */
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Given to the error log as the file name instead of __FILE__; the __LINE__ passed beside it still
// counts the lines of this source file.
const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

// Turns a non-zero return code into a raise that carries the callee's name, so the code after a
// call can rely on its results. It has to run beneath one of the KxuLogReturn wrappers below,
// which turn the raise into 99.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// Gives the sense check the one-argument form that ax_DoForAll calls for each shell.
int st_MakeShellSenseConsistent(AX_ELEMENT* pzShell) { return ax_CheckTFaceSenseInShell2(pzShell, 0, 0); }

// The S-vertex of a vertex: the one it has, or a new one.
AX_ELEMENT* st_SVertexOf(AX_ELEMENT* pzBody, AX_ELEMENT* pzVertex)
{
    qfarr::ElementList zSVertex;
    Must(ax_GetElementAllSVertex(pzVertex, &zSVertex.n, zSVertex.a.Out()), "ax_GetElementAllSVertex");
    // Only a single match is reused; none or several lead to a new S-vertex. On a plain box the 12
    // S-edges ask for 24 ends and get 8 S-vertices.
    if (zSVertex.Count() == 1)
        return zSVertex.a[0];
    AX_ELEMENT* pzSVertex = nullptr;
    Must(ax_CreateEmptySVertex(pzBody, &pzSVertex), "ax_CreateEmptySVertex");
    // Ties the new S-vertex to the vertex, so that the next S-edge ending there can find it by the
    // lookup above.
    Must(ax_UpdateSVertexBrepByVertex(pzSVertex, pzVertex), "ax_UpdateSVertexBrepByVertex");
    return pzSVertex;
}

// The convexity code of an edge: its classification when it has exactly
// two UV curves, unknown otherwise or when the classification fails.
int st_ConvexityOfEdge(const double adTol[3], AX_ELEMENT* pzEdge)
{
    qfarr::ElementList zUvc;
    Must(ax_GetEdgeAllUvc(pzEdge, &zUvc.n, zUvc.a.Out()), "ax_GetEdgeAllUvc");
    // Convexity compares the two sides of an edge. A free edge with one UV curve, or an edge with
    // three or more, has no such pair.
    if (zUvc.Count() != 2)
        return AX_SEDGE_CONVEXITY_MIXED;
    int iConvex = 0;
    // A failed classification is logged and does not raise: the S-edge is still made, only with
    // its convexity left as mixed.
    if (ax_CheckConvexConcave(adTol, pzEdge, &iConvex) != 0) {
        ax_ErrorClear("st_CreateSFace4Face", 99, "ax_CheckConvexConcave", ST_FILE, __LINE__);
        return AX_SEDGE_CONVEXITY_MIXED;
    }
    switch (iConvex) {
    case 1:
        return AX_SEDGE_CONVEXITY_CONVEX;
    case -1:
        return AX_SEDGE_CONVEXITY_CONCAVE;
    case 0:
        return AX_SEDGE_CONVEXITY_SMOOTH;
    default:
        return AX_SEDGE_CONVEXITY_MIXED;
    }
}

// The S-edge of an edge: the one it has, or a new sharp S-edge with its
// S-vertices and convexity.
AX_ELEMENT* st_SEdgeOf(const double adTol[3], AX_ELEMENT* pzBody, AX_ELEMENT* pzEdge)
{
    qfarr::ElementList zSEdge;
    Must(ax_GetElementAllSEdge(pzEdge, &zSEdge.n, zSEdge.a.Out()), "ax_GetElementAllSEdge");
    // The second face at an edge gets the S-edge that the first one made. On a plain box 6 faces
    // with 4 edges each ask 24 times and 12 S-edges result. As with vertices, several matches
    // count as none.
    if (zSEdge.Count() == 1)
        return zSEdge.a[0];
    AX_ELEMENT* pzSEdge = nullptr;
    Must(ax_CreateEmptySEdge(pzBody, AX_SEDGE_TYPE_SHARP, &pzSEdge), "ax_CreateEmptySEdge");
    // The S-edge runs the same way as its edge, so the start vertex gives the start S-vertex.
    // Whether a face uses it reversed is kept with the S-loop and not here.
    const int iAlong = AX_SBREP_DIR_ALONG;
    Must(ax_UpdateSEdgeBrepByEdge(pzSEdge, 1, &pzEdge, &iAlong), "ax_UpdateSEdgeBrepByEdge");
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    Must(ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd), "ax_GetEdgeVertices");
    // For a closed edge both vertices are the same, and the second call returns the S-vertex that
    // the first one has just made.
    AX_ELEMENT* pzStartSVertex = st_SVertexOf(pzBody, pzStart);
    AX_ELEMENT* pzEndSVertex = st_SVertexOf(pzBody, pzEnd);
    Must(ax_SetSEdgeStartSVertex(pzSEdge, pzStartSVertex), "ax_SetSEdgeStartSVertex");
    Must(ax_SetSEdgeEndSVertex(pzSEdge, pzEndSVertex), "ax_SetSEdgeEndSVertex");
    Must(ax_SetSEdgeConvexityType(pzSEdge, st_ConvexityOfEdge(adTol, pzEdge)), "ax_SetSEdgeConvexityType");
    return pzSEdge;
}

} // namespace

// Makes the S-face of one face with its S-loops and hooks it up to S-edges that neighbouring faces
// may have made before. ppzSFace may be null, and it is written only after every step has
// succeeded.
int st_CreateSFace4Face(_AX_BODY* pzBodyRecord, AX_ELEMENT* pzFace, AX_ELEMENT** ppzSFace)
{
    return KxuLogReturn("st_CreateSFace4Face", 99, ST_FILE, __LINE__, [&] {
        AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(pzBodyRecord);
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        AX_ELEMENT* pzSFace = nullptr;
        Must(ax_CreateEmptySFace(pzBody, &pzSFace), "ax_CreateEmptySFace");

        // The S-face follows the face unless its first face use says otherwise. A face without a
        // use, a failed lookup or a stored direction of 0 keeps this default.
        int iDir = AX_SBREP_DIR_ALONG;
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) == 0 && pzTFace != nullptr) {
            int iTFaceDir = 0;
            Must(ax_GetTFaceDirection(pzTFace, &iTFaceDir), "ax_GetTFaceDirection");
            if (iTFaceDir != 0)
                iDir = iTFaceDir;
        }
        Must(ax_UpdateSFaceBrep(pzSFace, 1, &pzFace, &iDir), "ax_UpdateSFaceBrep");

        qfarr::ElementList zLoop;
        Must(ax_GetAllLoopInFace(pzFace, &zLoop.n, zLoop.a.Out()), "ax_GetAllLoopInFace");
        // Each loop, outer or inner, gets its own S-loop, and the UV curves are added in the order
        // in which the loop lists them.
        for (int i = 0; i < zLoop.Count(); ++i) {
            AX_ELEMENT* pzSLoop = nullptr;
            Must(ax_CreateEmptySLoop(pzSFace, &pzSLoop), "ax_CreateEmptySLoop");
            qfarr::ElementList zUvc;
            Must(ax_GetLoopAllUVc(zLoop.a[i], &zUvc.n, zUvc.a.Out()), "ax_GetLoopAllUVc");
            for (int j = 0; j < zUvc.Count(); ++j) {
                AX_ELEMENT* pzUvc = zUvc.a[j];
                int bDegen = 0;
                Must(ax_CheckUvcDegen(pzUvc, &bDegen), "ax_CheckUvcDegen");
                // A degenerate UV curve, such as the one at the pole of a sphere, has shrunk to a
                // point in space and so adds no S-edge to the S-loop.
                if (bDegen != 0)
                    continue;
                AX_ELEMENT* pzEdge = nullptr;
                Must(ax_GetUvcEdge(pzUvc, &pzEdge), "ax_GetUvcEdge");
                AX_ELEMENT* pzSEdge = st_SEdgeOf(adTol, pzBody, pzEdge);
                // The direction of the UV curve against its edge. As the S-edge runs along the
                // edge, the same value serves as the S-edge's direction in the S-loop.
                int iUvcDir = 0;
                Must(ax_getdir(pzUvc, &iUvcDir), "ax_getdir");
                AX_ELEMENT* pzSTEdge = nullptr;
                Must(ax_AddSLoopSEdge(pzSLoop, pzSEdge, iUvcDir, &pzSTEdge), "ax_AddSLoopSEdge");
                // Links this use of the S-edge back to the one UV curve it came from, in that
                // curve's own direction.
                const int iAlong = AX_SBREP_DIR_ALONG;
                Must(ax_SetSTEdgeAllUVCrvWithDirection(pzSTEdge, 1, &pzUvc, &iAlong),
                     "ax_SetSTEdgeAllUVCrvWithDirection");
            }
        }
        if (ppzSFace != nullptr)
            *ppzSFace = pzSFace;
        return 0;
    });
}

// Replaces whatever S-brep the body had. A null body is refused before anything is deleted.
int st_CreateSBrepOfBrepTopology(_AX_BODY* pzBodyRecord)
{
    return KxuLogReturn("st_CreateSBrepOfBrepTopology", 99, ST_FILE, __LINE__, [&] {
        AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(pzBodyRecord);
        AX_CHECK(pzBody != nullptr);
        // Must come first: an S-edge or S-vertex left from an earlier S-brep would be found by the
        // lookups and built into the new one.
        Must(ax_DeleteAllSbrepElementsInBody(pzBody), "ax_DeleteAllSbrepElementsInBody");
        // The pass only evens out face-use senses; the S-faces take what
        // it leaves.
        (void)ax_DoForAll(pzBody, AX_LIST_BODY_SHELL, st_MakeShellSenseConsistent, 0);
        qfarr::ElementList zFace;
        Must(ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &zFace.n, zFace.a.Out()), "ax_GetAllElement");
        int nFailed = 0;
        for (int i = 0; i < zFace.Count(); ++i) {
            // A failed face is logged and counted but does not stop the loop, so one run reports
            // all failing faces before the raise below.
            if (st_CreateSFace4Face(pzBodyRecord, zFace.a[i], nullptr) != 0) {
                ax_ErrorClear("st_CreateSBrepOfBrepTopology", 99, "st_CreateSFace4Face", ST_FILE, __LINE__);
                ++nFailed;
            }
        }
        // A face left without its S-face would be dropped from the
        // approximation: the rebuild is not a success.
        if (nFailed > 0)
            AX_RAISE("st_CreateSFace4Face");
        return 0;
    });
}
