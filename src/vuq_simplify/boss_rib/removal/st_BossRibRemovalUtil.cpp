/*
 * Decides whether a straight cut between two vertices stays in a face by locating both vertices in
 * the face's uv plane and classifying the midpoint of the two uv points.
 */
#include "vuq_simplify/boss_rib/removal/st_BossRibRemovalUtil.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"

namespace regioncut {

bool ChordInsideFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzVertexA, AX_ELEMENT* pzVertexB)
{
    double adTol[3] = {};
    Call("ax_GetTol", ax_GetTol(adTol));
    double dTol3D = 0.0;
    Call("ax_GetTolByIndex", ax_GetTolByIndex(0, &dTol3D));
    double dGap = 0.0, adUvA[2] = {}, adUvB[2] = {};
    // dGap is only an output slot that the second call overwrites; the uv points are what the test
    // uses.
    Call("ax_GetVertexSurfGap2", ax_GetVertexSurfGap2(pzVertexA, pzFace, &dGap, adUvA));
    Call("ax_GetVertexSurfGap2", ax_GetVertexSurfGap2(pzVertexB, pzFace, &dGap, adUvB));
    int iPos = 1;
    Call("ax_CheckUvPntIsInFace",
        ax_CheckUvPntIsInFace(adTol, dTol3D, 0.5 * (adUvA[0] + adUvB[0]), 0.5 * (adUvA[1] + adUvB[1]), pzFace, &iPos));
    // Only -1 counts as inside; any other position gives false. Vertices at uv (0, 0) and (1, 0.5)
    // are judged at (0.5, 0.25).
    return iPos == -1;
}

} // namespace regioncut
