/*
 * Moves the geometry of one body in place by a 4 x 4 matrix. st_TransformBody puts the tolerances,
 * a copy of the matrix and a mirror flag into one record and walks the body's lists, one step
 * function per list, handing the record's address along as an integer. The order counts for a
 * mirror: turning the surfaces negates the face uses, and the shell step that follows negates them
 * back. Face meshes are dropped last, once the geometry has moved. Step failures are logged only,
 * so a return of 0 does not prove that every element was moved.
 */
#include "vuq_element/brep_edit/body_marks/st_TransformBody.h"

#include "vuq_element/brep_edit/copy_combine/ax_ReverseSurface.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/body_marks/st_BrepWalk.h"

#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/st_FaceMeshUpkeep.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_GetSystemHandednessType.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_transform.h"
#include "vecmath/hx_matrix.h"

#include <cmath>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// Shared by every guard below: an exception inside a step becomes this code, which the list walk
// sees as a failed step.
enum : int { AX_TRANSFORM_RC_EXCEPTION = 99 };

// Codes of the per-element steps.
enum : int { AX_TRV_POINT = 1, AX_TRV_GEOMETRY = 2 };
// Code 3 stands for both nwMtxNbs calls of the edge step, the one on the edge's own curve and the
// one on a kept 3D curve.
enum : int { AX_TRE_CURVE = 1, AX_TRE_GEOMETRY = 2, AX_TRE_TRANSFORM = 3, AX_TRE_FLAGS = 4 };
enum : int { AX_TRT_GEOMETRY = 1, AX_TRT_TRANSFORM = 3, AX_TRT_MESH = 4 };

// Handed to every step of one call.
struct st_TransformData {
    double adTol[3];     // point coincidence, underflow (the weight tolerance), fitting
    double adMatrix[16]; // the caller's matrix, copied
    int bMirror;         // 1 for a left-handed matrix
};

// Turns the integer a list walk carries back into the record. The record is a local of
// st_TransformBody, so the reference holds only while that call runs.
const st_TransformData& st_DataOf(int64_t lData)
{
    return *reinterpret_cast<const st_TransformData*>(lData);
}

// Replaces the coordinates of the vertex's point by their image under the matrix. Curves are not
// touched here; the edge step brings them to the same place with the same matrix.
int st_TransformVertex(AX_ELEMENT* pzVertex, int64_t lData)
{
    static const char* const acName = "st_TransformVertex";
    const st_TransformData& zData = st_DataOf(lData);
    KxmSmartPtr<mox::KxmBrepVertex> pz = vuq::st_BrepOf<mox::KxmBrepVertex>(pzVertex);
    // A handle that gives no vertex also gives a null point, so the one test below covers both
    // cases.
    KxmSmartPtr<mox::KxmBrepPoint> pzPoint = pz.IsNull() ? nullptr : pz->GetPoint();
    if (pzPoint.IsNull())
        return ax_Fail(acName, AX_TRV_POINT, "ax_GetVertexPoint");
    const double adIn[3] = {pzPoint->GetCoord()[0], pzPoint->GetCoord()[1], pzPoint->GetCoord()[2]};
    double adOut[3];
    st_TransformCoord(zData.adTol[1], zData.adMatrix, adIn, adOut);
    pzPoint->SetCoordForVuqInternalUse(adOut[0], adOut[1], adOut[2]);
    // Both modify numbers go up by one with each move: 4 and 7 become 5 and 8.
    pzPoint->SetModifyNumbersForVuqInternalUse(pzPoint->GetModifyNumberForVuqInternalUse() + 1,
                                               pzPoint->GetAllModifyNumberForVuqInternalUse() + 1);
    return 0;
}

// Transforms the edge's curve, then the 3D curves kept by its uv geometries. The first failure
// returns at once, so the kept curves behind it stay where they were.
int st_TransformEdge(AX_ELEMENT* pzEdge, int64_t lData)
{
    static const char* const acName = "st_TransformEdge";
    const st_TransformData& zData = st_DataOf(lData);
    KxmSmartPtr<mox::KxmBrepEdge> pz = vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge);
    KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pz.IsNull() ? nullptr : pz->GetCurve();
    if (pzCurve.IsNull())
        return ax_Fail(acName, AX_TRE_CURVE, "ax_GetEdgeCurve");
    // Tested through the getter for internal use: GetGeometryPtr announces a change, which must
    // not happen for a curve that has no geometry.
    if (pzCurve->GetCurveForVuqInternalUse() == nullptr)
        return ax_Fail(acName, AX_TRE_GEOMETRY, "ax_GetCurveGeometryPtr");
    // The holder announces the change to the record it hands out.
    NW_CURVE* pzNurbs = pzCurve->GetGeometryPtr();
    const ZB_TOL zTol{zData.adTol[0], zData.adTol[1], zData.adTol[2]};
    if (nwMtxNbs(&zTol, zData.adMatrix, pzNurbs) != 0)
        return ax_Fail(acName, AX_TRE_TRANSFORM, "nwMtxNbs");
    // Runs on the moved curve; before nwMtxNbs it would judge the curve at its old place.
    if (gm_CheckNbcFlagAll(zData.adTol, zData.adTol[2], pzNurbs) != 0)
        return ax_Fail(acName, AX_TRE_FLAGS, "gm_CheckNbcFlagAll");
    // The 3D side that uv geometries keep of the edge moves with it, or it
    // would describe the edge where it was.
    std::vector<AX_ELEMENT*> vUvc;
    vuq::st_ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc);
    for (AX_ELEMENT* pzUvc : vUvc) {
        KxmSmartPtr<mox::KxmBrepTEdge> pzT = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
        KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom = pzT.IsNull() ? nullptr : pzT->GetUVGeom();
        // A uv geometry without a 3D curve is a normal case and is passed over, not reported as a
        // failure.
        if (pzUVGeom.IsNull() || pzUVGeom->Get3DCurveForVuqInternalUse() == nullptr)
            continue;
        if (nwMtxNbs(&zTol, zData.adMatrix, pzUVGeom->Get3DGeometryPtr()) != 0)
            return ax_Fail(acName, AX_TRE_TRANSFORM, "nwMtxNbs");
    }
    return 0;
}

// Transforms the surface under the trimmed surface, drops its mesh and, for a mirror, turns it in
// u. A turn that fails is only logged, so the walk goes on to the next trimmed surface.
int st_TransformTSur(AX_ELEMENT* pzTSur, int64_t lData)
{
    static const char* const acName = "st_TransformTSur";
    const st_TransformData& zData = st_DataOf(lData);
    KxmSmartPtr<mox::KxmBrepTSurface> pz = vuq::st_BrepOf<mox::KxmBrepTSurface>(pzTSur);
    KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pz.IsNull() ? nullptr : pz->GetSurface();
    if (pzSurface.IsNull() || pzSurface->GetSurfaceForVuqInternalUse() == nullptr)
        return ax_Fail(acName, AX_TRT_GEOMETRY, "ax_GetTSurGeometryPtr");
    const ZB_TOL zTol{zData.adTol[0], zData.adTol[1], zData.adTol[2]};
    if (nfMtxNbf(&zTol, zData.adMatrix, pzSurface->GetGeometryPtr()) != 0)
        return ax_Fail(acName, AX_TRT_TRANSFORM, "nfMtxNbf");
    // The surface's mesh would stay where the surface was.
    if (st_mesh::DropOnSurface(pzTSur) != 0)
        return ax_Fail(acName, AX_TRT_MESH, "st_mesh::DropOnSurface");
    // A mirrored surface's normal points into the body: turned in u it
    // points out again (the turn also negates the face uses).
    if (zData.bMirror == 1 && ax_ReverseSurface(AX_REVERSE_TURN_U, pzTSur) != 0)
        ax_Warn(acName, 0, "ax_ReverseSurface");
    return 0;
}

// Swaps 1 and -1. Another value, such as 0 for an undetermined direction, stays as it is and still
// counts as success, so the walk goes on.
int st_ReverseTFaceDirection(AX_ELEMENT* pzTFace)
{
    return KXU_GUARD_RC("st_ReverseTFaceDirection", static_cast<int>(AX_TRANSFORM_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepTFace> pz = vuq::st_BrepOrRaise<mox::KxmBrepTFace>(pzTFace, "ax_GetTFaceDirection");
        const int iDirection = pz->GetDirectionForVuqInternalUse();
        if (iDirection == 1 || iDirection == -1)
            pz->SetDirectionForVuqInternalUse(-iDirection);
        return 0;
    });
}

// Second half of the mirror handling: a face use of 1 was made -1 by the surface turn and becomes
// 1 again here. It must therefore run after the trimmed surfaces.
int st_TransformShell(AX_ELEMENT* pzShell, int64_t lData)
{
    if (st_DataOf(lData).bMirror == 0)
        return 0;
    return ax_DoForAll(pzShell, AX_LIST_SHELL_TFACE, st_ReverseTFaceDirection, 1);
}

// Common part of the primitive and history steps. The hook OnPostTransformProperties comes second,
// when the properties already have their new values.
int st_TransformElementProperties(const char* acName, const vuq::KacQox2Element::Ptr& pzElement,
                                  const st_TransformData& zData)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_TRANSFORM_RC_EXCEPTION), [&] {
        // An element without such an object has no properties to move; returning 0 keeps the walk
        // going.
        if (pzElement.IsNull())
            return 0;
        pzElement->TransformProperties(zData.adTol[1], zData.adMatrix);
        pzElement->OnPostTransformProperties(zData.adTol[1], zData.adMatrix);
        return 0;
    });
}

// The list hands out plain element pointers, hence the cast back. The guard here also covers
// creating the object, which happens before the helper's own guard begins.
int st_TransformPrimitiveProperties(AX_ELEMENT* pzPrimitive, int64_t lData)
{
    static const char* const acName = "st_TransformPrimitiveProperties";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_TRANSFORM_RC_EXCEPTION), [&] {
        vuq::KacQox2Element::Ptr pz =
            vuq::KacQox2Element::CreateForPrimitive(reinterpret_cast<_AX_PRIMITIVE*>(pzPrimitive), false);
        return st_TransformElementProperties(acName, pz, st_DataOf(lData));
    });
}

int st_TransformHistoryProperties(AX_ELEMENT* pzHistory, int64_t lData)
{
    static const char* const acName = "st_TransformHistoryProperties";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_TRANSFORM_RC_EXCEPTION), [&] {
        vuq::KacQox2Element::Ptr pz =
            vuq::KacQox2Element::CreateForHistory(reinterpret_cast<_AX_HISTORY*>(pzHistory), false);
        return st_TransformElementProperties(acName, pz, st_DataOf(lData));
    });
}

// A face's mesh is made from its geometry for the checks and made again
// when asked for: after the geometry moved, the old one would answer for
// the body where it was. The faces of a trimmed surface whose walk stopped
// early lost theirs here too, their edges having moved.
int st_DropFaceMesh(AX_ELEMENT* pzFace, int64_t /*lData*/)
{
    if (ax_RemoveFaceMesh(pzFace) != 0)
        return ax_Fail("st_DropFaceMesh", 1, "ax_RemoveFaceMesh");
    return 0;
}

} // namespace

// Rows 0 to 2 of the matrix give X, Y and Z and row 3 gives W. The weight is settled against all
// three coordinates before the first division, so they share one divisor.
void st_TransformCoord(double dWeightTol, const double adMatrix[16], const double adPoint[3], double adOut[3])
{
    static const char* const acName = "st_TransformCoord";
    double adH[4];
    for (int r = 0; r < 4; ++r)
        adH[r] = adMatrix[4 * r] * adPoint[0] + adMatrix[4 * r + 1] * adPoint[1] + adMatrix[4 * r + 2] * adPoint[2] +
                 adMatrix[4 * r + 3];
    double dW = adH[3];
    // W = 0 becomes dWeightTol itself, which also keeps the divisions below away from zero when
    // the tolerance is positive.
    if (dWeightTol > std::fabs(dW)) {
        ax_ErrorClear(acName, 0, "Too small weight", __FILE__, __LINE__);
        dW = dWeightTol;
    }
    // The size of W can only grow here, so a limit met for one coordinate still holds after the
    // next. With (1, 2, 3), W = 0 and 1e-12, W is 1e-12 after the test above, then 2e-12 for the
    // second coordinate and 3e-12 for the third.
    for (int k = 0; k < 3; ++k) {
        const double dLimit = std::fabs(adH[k]) * dWeightTol;
        if (dLimit > std::fabs(dW)) {
            ax_ErrorClear(acName, 0, "Too small weight", __FILE__, __LINE__);
            dW = dW < 0.0 ? -dLimit : dLimit;
        }
    }
    for (int k = 0; k < 3; ++k)
        adOut[k] = adH[k] / dW;
}

int st_TransformBody(_AX_BODY* pzBody, double dZeroTol, const double adMatrix[16])
{
    static const char* const acName = "st_TransformBody";
    (void)dZeroTol;
    return KXU_GUARD_RC(acName, static_cast<int>(AX_TRANSFORM_RC_EXCEPTION), [&] {
        // The null test has to come before the type test, which reads the record.
        AX_CHECK(pzBody != 0);
        AX_CHECK(pzBody->m_eTypeSelf == AX_TYPE_BODY);
        AX_CHECK(adMatrix != 0);
        // Zeroed, so the mirror flag is 0 until the matrix is found to be left-handed.
        st_TransformData zData{};
        // Without tolerances no step can work, so this raises before anything of the body has
        // changed.
        if (ax_GetModelCalcTolerances(ax_GetModel(), zData.adTol) != 0)
            AX_RAISE("ax_GetTol");
        hxMtxCpy(4, 4, adMatrix, zData.adMatrix);
        int iHandedness = AX_SYSTEM_RIGHT_HANDED;
        // If the handedness cannot be found, the flag stays 0 and the body is moved without
        // surface turns or the shell step.
        if (ax_GetSystemHandednessType(zData.adMatrix, &iHandedness) != 0)
            ax_Warn(acName, 0, "ax_GetSystemHandednessType");
        else
            zData.bMirror = iHandedness == AX_SYSTEM_LEFT_HANDED ? 1 : 0;

        // The walks run in this order. Shells must stay behind the trimmed surfaces, and faces
        // behind everything that moves geometry, so that no mesh made in between survives.
        struct {
            int iListType;
            AX_LIST_VISITOR_WITH_DATA pfStep;
            bool bMirrorOnly;
        } const azWalk[] = {
            {AX_LIST_BODY_VERTEX, st_TransformVertex, false},
            {AX_LIST_BODY_EDGE, st_TransformEdge, false},
            {AX_LIST_BODY_TSUR, st_TransformTSur, false},
            {AX_LIST_BODY_SHELL, st_TransformShell, true},
            {AX_LIST_BODY_PRIMITIVE, st_TransformPrimitiveProperties, false},
            {AX_LIST_BODY_HISTORY, st_TransformHistoryProperties, false},
            {AX_LIST_BODY_FACE, st_DropFaceMesh, false},
        };
        const int64_t lData = reinterpret_cast<int64_t>(&zData);
        for (const auto& zWalk : azWalk) {
            if (zWalk.bMirrorOnly && zData.bMirror != 1)
                continue;
            // The result is logged and not returned: when an edge fails, the trimmed surfaces and
            // the remaining lists are still walked.
            if (ax_DoForAllWithData(pzBody, zWalk.iListType, zWalk.pfStep, 1, lData) != 0)
                ax_Warn(acName, 0, "ax_DoForAllWithData");
        }
        return 0;
    });
}
