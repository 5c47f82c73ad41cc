/*
 * Transforms a volume's geometry in place by a 4 x 4 matrix, walking from its shells down through
 * faces and loops to uv-curves, edges and vertices. The same callbacks run twice: a first walk
 * tests every vertex it reaches without writing, and a second one changes surfaces, curves and
 * points. One st_Data travels through both walks as an integer handle, carrying the matrix, the
 * tolerances, the tables of elements already handled and the failure flags. The tables must be
 * sized before the first walk and emptied before the second, and the flags decide the final return
 * code once a walk has completed.
 */
#include "vuq_topology/volume_cut/vertex_volume/ax_TransformVolume.h"

#include "vuq_topology/volume_cut/plane_cut/PlaneCutData.h"

#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/zb/zb_transform.h"
#include "nurbs/zb/zb_types.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const char* const ST_NAME = "ax_TransformVolume";

// One slot per id of each kind; a filled slot is done.
struct st_DoneTable {
    // Indexed directly by element id, so the length is the largest id plus one. It is not resized
    // during a walk, which keeps the slot addresses handed out by Slot valid.
    std::vector<AX_ELEMENT*> v;
    // False (logged) for an id outside the table.
    bool Slot(const char* acName, AX_ELEMENT* pz, AX_ELEMENT*** pppzSlot)
    {
        int32_t iId = 0;
        if (ax_getidx(pz, &iId) != 0) {
            ax_Fail(acName, 2, "ax_getidx");
            return false;
        }
        // With 13 slots the ids 0 to 12 pass, while 13 and any negative id are refused.
        if (iId < 0 || static_cast<size_t>(iId) >= v.size()) {
            ax_Fail(acName, 2, "id out of the done table");
            return false;
        }
        *pppzSlot = &v[static_cast<size_t>(iId)];
        return true;
    }
};

// Shared state of both walks. It lives on the stack of ax_TransformVolume, so the handle made from
// its address is good only until that call returns.
struct st_Data {
    double adM[16];
    ZB_TOL zTol;
    double dTolW;
    // The first walk only checks every vertex; the second transforms.
    bool bCheckOnly;
    // Set besides bElementFailed when a vertex fails the w test, so that the caller can tell a
    // refused matrix from other failures.
    bool bIllegalW;
    // Gathers failures from any depth of the walk; it is reset between the walks, so the first
    // walk's value has to be saved before that.
    bool bElementFailed;
    st_DoneTable zFace, zTSur, zEdge, zVertex;
};

st_Data* st_DataOf(int64_t l) { return reinterpret_cast<st_Data*>(static_cast<intptr_t>(l)); }

// Raises the flag where a failure is first noticed. Callers that only pass a failure upwards use
// plain ax_Fail, since the flag is already up.
int st_Failed(st_Data* pz, const char* acName, int iCode, const char* acText)
{
    pz->bElementFailed = true;
    return ax_Fail(acName, iCode, acText);
}

// Reads the point, maps it and writes it back unless this is the checking walk. The caller must
// have claimed the vertex's slot, because a second call would apply the matrix twice.
int st_TransformVertex(st_Data* pz, AX_ELEMENT* pzVertex)
{
    const char* const acName = "st_TransformVertex";
    AX_ELEMENT* pzPoint = nullptr;
    if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0 || pzPoint == nullptr)
        return st_Failed(pz, acName, 1, "ax_GetVertexPoint");
    double adXyz[3] = {0, 0, 0};
    if (ax_GetPointGeometry(pzPoint, adXyz) != 0)
        return st_Failed(pz, acName, 3, "ax_GetPointGeometry");
    // The fourth coordinate 1 brings in the matrix's last column: with a first row of 1 0 0 5, x =
    // 2 becomes 7.
    const double adIn[4] = {adXyz[0], adXyz[1], adXyz[2], 1.0};
    double adOut[4];
    plane_cut::MultiplyMatrixVector4(pz->adM, adIn, adOut);
    // A negative w is refused too, not only one near zero. With a last row of 0 0 -1 0.5, a vertex
    // at z = 1 gets w = -0.5 and fails, while one at z = 0 gets 0.5.
    if (adOut[3] < pz->dTolW) {
        pz->bIllegalW = true;
        return st_Failed(pz, acName, 4, "Illegal transformation or data");
    }
    if (pz->bCheckOnly)
        return 0;
    // Back from homogeneous coordinates: a matrix with 2 on its whole diagonal maps (1, 0, 0) to
    // (2, 0, 0, 2), which is (1, 0, 0) again.
    const double adNew[3] = {adOut[0] / adOut[3], adOut[1] / adOut[3], adOut[2] / adOut[3]};
    if (ax_SetPointGeometry(pzPoint, adNew) != 0)
        return st_Failed(pz, acName, 5, "ax_SetPointGeometry");
    return 0;
}

int st_TransformEdge(st_Data* pz, AX_ELEMENT* pzEdge)
{
    const char* const acName = "st_TransformEdge";
    // The checking walk needs only the end vertices, so the curve is left alone until the second
    // walk.
    if (!pz->bCheckOnly) {
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return st_Failed(pz, acName, 1, "ax_GetEdgeCurve");
        NW_CURVE* pzNbc = nullptr;
        if (ax_GetCurveGeometryPtr(pzCurve, &pzNbc) != 0 || pzNbc == nullptr)
            return st_Failed(pz, acName, 2, "ax_GetCurveGeometryPtr");
        // Works directly on the curve's own geometry through the pointer, so nothing is stored
        // back afterwards, unlike the vertex point.
        const int rc = nwMtxNbs(&pz->zTol, pz->adM, pzNbc);
        if (rc != 0)
            return st_Failed(pz, acName, 4, "nwMtxNbs");
    }
    int iRc = 0;
    // A vertex that fails the transform does not end the loop: the other end is still handled, and
    // iRc keeps the failure for the return.
    for (int k = 0; k < 2; ++k) {
        AX_ELEMENT* pzVertex = nullptr;
        const int rc = k == 0 ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) : ax_GetEdgeEndVertex(pzEdge, &pzVertex);
        if (rc != 0 || pzVertex == nullptr)
            return st_Failed(pz, acName, k == 0 ? 9 : 12, k == 0 ? "ax_GetEdgeStartVertex" : "ax_GetEdgeEndVertex");
        AX_ELEMENT** ppzSlot = nullptr;
        if (!pz->zVertex.Slot(acName, pzVertex, &ppzSlot))
            return st_Failed(pz, acName, k == 0 ? 10 : 13, "ax_getidx");
        // Catches a vertex already reached from another edge, and also the second end of a closed
        // edge that starts and ends on the same vertex.
        if (*ppzSlot != nullptr)
            continue;
        *ppzSlot = pzVertex;
        if (st_TransformVertex(pz, pzVertex) != 0)
            iRc = ax_Fail(acName, k == 0 ? 11 : 14, "st_TransformVertex");
    }
    return iRc;
}

int st_TransformUvc(AX_ELEMENT* pzUvc, int64_t lData)
{
    const char* const acName = "st_TransformUvc";
    st_Data* pz = st_DataOf(lData);
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return st_Failed(pz, acName, 1, "ax_GetUvcEdge");
    AX_ELEMENT** ppzSlot = nullptr;
    if (!pz->zEdge.Slot(acName, pzEdge, &ppzSlot))
        return st_Failed(pz, acName, 2, "ax_getidx");
    // An edge is met once for each uv-curve lying on it, for instance from both faces that share
    // it. Without this test its curve would be transformed again at every meeting.
    if (*ppzSlot != nullptr)
        return 0;
    *ppzSlot = pzEdge;
    if (st_TransformEdge(pz, pzEdge) != 0)
        return ax_Fail(acName, 3, "st_TransformEdge");
    return 0;
}

int st_TransformLoop(AX_ELEMENT* pzLoop, int64_t lData)
{
    if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_TransformUvc, 0, lData) != 0)
        return st_Failed(st_DataOf(lData), "st_TransformLoop", 2, "ax_DoForAllWithData");
    return 0;
}

int st_TransformTSur(st_Data* pz, AX_ELEMENT* pzTSur)
{
    const char* const acName = "st_TransformTSur";
    NF_SURFACE* pzNbf = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzNbf) != 0 || pzNbf == nullptr)
        return st_Failed(pz, acName, 1, "ax_GetTSurGeometryPtr");
    if (nfMtxNbf(&pz->zTol, pz->adM, pzNbf) != 0)
        return st_Failed(pz, acName, 3, "nfMtxNbf");
    return 0;
}

// Transforms the surface, then goes on to the loops. The checking walk skips the surface and
// leaves zTSur empty.
int st_TransformFace(st_Data* pz, AX_ELEMENT* pzFace, int64_t lData)
{
    const char* const acName = "st_TransformFace";
    if (!pz->bCheckOnly) {
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return st_Failed(pz, acName, 1, "ax_GetFaceTSur");
        AX_ELEMENT** ppzSlot = nullptr;
        if (!pz->zTSur.Slot(acName, pzTSur, &ppzSlot))
            return st_Failed(pz, acName, 2, "ax_getidx");
        // Faces can share a surface, so it has its own table; the face table alone would not stop
        // a second transform.
        if (*ppzSlot == nullptr) {
            *ppzSlot = pzTSur;
            // A surface failure is logged without leaving the function, so the face's edges and
            // vertices are still walked. The flag set inside st_TransformTSur makes the whole call
            // report it.
            if (st_TransformTSur(pz, pzTSur) != 0)
                ax_Fail(acName, 3, "st_TransformTSur");
        }
    }
    if (ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_TransformLoop, 0, lData) != 0)
        return st_Failed(pz, acName, 2, "ax_DoForAllWithData");
    return 0;
}

int st_TransformTFace(AX_ELEMENT* pzTFace, int64_t lData)
{
    const char* const acName = "st_TransformTFace";
    st_Data* pz = st_DataOf(lData);
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
        return st_Failed(pz, acName, 1, "ax_GetTFaceFace");
    AX_ELEMENT** ppzSlot = nullptr;
    if (!pz->zFace.Slot(acName, pzFace, &ppzSlot))
        return st_Failed(pz, acName, 2, "ax_getidx");
    // The same face can be reached through more than one pzTFace; the first one claims it and the
    // later ones have nothing left to do.
    if (*ppzSlot != nullptr)
        return 0;
    *ppzSlot = pzFace;
    if (st_TransformFace(pz, pzFace, lData) != 0)
        return ax_Fail(acName, 3, "st_TransformFace");
    return 0;
}

int st_TransformShell(AX_ELEMENT* pzShell, int64_t lData)
{
    if (ax_DoForAllWithData(pzShell, AX_LIST_SHELL_TFACE, st_TransformTFace, 0, lData) != 0)
        return st_Failed(st_DataOf(lData), "st_TransformShell", 1, "ax_DoForAllWithData");
    return 0;
}

// Tables sized by the current body's largest id of each kind.
int st_InitMappingArray(st_Data* pz)
{
    const char* const acName = "st_InitMappingArray";
    struct Kind {
        int (*pfMax)(int*);
        st_DoneTable* pzTable;
        int iCode;
        const char* acText;
    };
    // The codes and texts only tell the log which table failed; the caller turns each of them into
    // AX_TRANSFORM_VOLUME_RC_TABLES.
    const Kind aKind[] = {{ax_mxfcid2, &pz->zFace, 1, "ax_mxfcid2"},
                          {ax_mxegid2, &pz->zEdge, 4, "ax_mxegid2"},
                          {ax_mxvxid2, &pz->zVertex, 7, "ax_mxvxid2"},
                          {ax_mxtsid2, &pz->zTSur, 10, "ax_mxtsid2"}};
    for (const Kind& k : aKind) {
        int iMax = 0;
        if (k.pfMax(&iMax) != 0 || iMax < 0)
            return ax_Fail(acName, k.iCode, k.acText);
        // One more than the largest id, so that this id has a slot as well: a largest id of 12
        // gives slots 0 to 12.
        k.pzTable->v.assign(static_cast<size_t>(iMax) + 1, nullptr);
    }
    return 0;
}

// Empties the slots but keeps the table sizes. With the marks of the first walk still in place,
// the second would take every face as done and move nothing.
void st_ClearTables(st_Data* pz)
{
    for (st_DoneTable* p : {&pz->zFace, &pz->zTSur, &pz->zEdge, &pz->zVertex})
        std::fill(p->v.begin(), p->v.end(), nullptr);
}

} // namespace

int ax_TransformVolume(AX_ELEMENT* pzVolume, const double* adMatrix)
{
    return KXU_GUARD_RC(ST_NAME, 99, [&]() -> int {
        if (pzVolume == nullptr || adMatrix == nullptr)
            return ax_Fail(ST_NAME, AX_TRANSFORM_VOLUME_RC_NULL, "NULL pointer");
        st_Data zData{};
        _AX_BODY* pzBody = nullptr;
        int32_t iBodyId = 0;
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr || ax_getidx(pzBody, &iBodyId) != 0)
            return ax_Fail(ST_NAME, AX_TRANSFORM_VOLUME_RC_NO_BODY, "ax_getidx");
        // The done tables are sized by the current body's ids.
        _AX_BODY* pzVolumeBody = nullptr;
        // Ids from another body could hit slots meant for different elements or fall outside the
        // tables, so such a volume is refused before any walk.
        if (ax_GetElementBody(pzVolume, &pzVolumeBody) != 0 || pzVolumeBody != pzBody)
            return ax_Fail(ST_NAME, AX_TRANSFORM_VOLUME_RC_OTHER_BODY, "volume is not in the current body");
        if (st_InitMappingArray(&zData) != 0)
            return ax_Fail(ST_NAME, AX_TRANSFORM_VOLUME_RC_TABLES, "st_InitMappingArray");
        std::memcpy(zData.adM, adMatrix, sizeof(zData.adM));
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(ST_NAME, AX_TRANSFORM_VOLUME_RC_TABLES, "ax_GetTol");
        zData.zTol = ZB_TOL{adTol[0], adTol[1], adTol[2]};
        // This tolerance is the smallest w that st_TransformVertex accepts.
        if (ax_GetTolByIndex(1, &zData.dTolW) != 0)
            return ax_Fail(ST_NAME, AX_TRANSFORM_VOLUME_RC_TABLES, "ax_GetTolByIndex");
        const int64_t lData = static_cast<int64_t>(reinterpret_cast<intptr_t>(&zData));

        // Every vertex first: a matrix that sends one of them to w below the
        // tolerance moves nothing.
        zData.bCheckOnly = true;
        int rc = ax_DoForAllWithData(pzVolume, AX_LIST_VOLUME_SHELL, st_TransformShell, 0, lData);
        if (rc != 0)
            return ax_Fail(ST_NAME, AX_TRANSFORM_VOLUME_RC_ITERATION, "ax_DoForAllWithData");
        if (zData.bIllegalW)
            return ax_Fail(ST_NAME, AX_TRANSFORM_VOLUME_RC_ILLEGAL_W, "Illegal transformation or data");
        // Failures other than an illegal w do not stop the transform. They are remembered here
        // because the flag is cleared for the second walk.
        const bool bCheckFailed = zData.bElementFailed;

        st_ClearTables(&zData);
        zData.bCheckOnly = false;
        zData.bElementFailed = false;
        rc = ax_DoForAllWithData(pzVolume, AX_LIST_VOLUME_SHELL, st_TransformShell, 0, lData);
        // Elements transformed before the walk failed stay transformed; there is no way back from
        // here.
        if (rc != 0)
            return ax_Fail(ST_NAME, AX_TRANSFORM_VOLUME_RC_ITERATION, "ax_DoForAllWithData");
        // A failure in either walk gives this code, even when the second walk itself went through
        // without one.
        if (bCheckFailed || zData.bElementFailed)
            return ax_Fail(ST_NAME, AX_TRANSFORM_VOLUME_RC_ELEMENT, "an element was not transformed");
        return 0;
    });
}
