/*
 * Supplies the direction and extent data of faces: a representative unit normal with its point, a
 * bounding box, and the span of an edge or face along a direction. Normals and boxes are looked up
 * on the face first; when absent they are calculated, stored there and returned by later calls
 * without new work. The S-face functions combine the results of their faces, and the span of a
 * face is merged from the spans of its boundary edges, both afresh on each call. An empty span is
 * written as {1, -1}, low above high, and must be recognised before it is merged. Exceptions stop
 * at each function's guard, which gives 99, or false for the yes-or-no functions.
 */
#include "vuq_simplify/hole_removal/qf_FaceNormalAndSpan.h"

#include "vuq_simplify/hole_removal/qf_AxArrays.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_geometry/check/mesh/gm_CalcMMBoxFromMesh.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <cmath>

namespace {

// Returned when an exception reaches a guard; -1 is used for a face or property that is not there,
// so callers can tell the two apart.
const int QF_RC_INTERNAL = 99;
const unsigned QF_PROPTYPE_VECTOR = 0x20004u;
// These texts are the lookup keys on the face. Changing one would hide the values already stored
// under it.
const char* const QF_KEY_REP_NORMAL = "$QF_FaceRepNormal";
const char* const QF_KEY_REP_POINT = "$QF_FaceCod4RepNormal";
// The tessellation asked for a face without a usable mesh: distance, angle.
const double QF_BOX_MESH_TOL[2] = {0.01, 10.0};

mox::KxmSmartPtr<mox::KxmBrepFace> st_Face(AX_ELEMENT* pzFace)
{
    return vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(pzFace);
}

// Shared reader of the two stored vectors; acName is the public caller's name, under which the
// guard works. A null face handle or an absent property gives -1, and the output is then left as
// it was because the value passes through a local copy.
int st_GetVector(const char* acName, AX_ELEMENT* pzFace, const char* acKey, double adOut[3])
{
    return KXU_GUARD_RC(acName, QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(adOut != nullptr);
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_Face(pzFace);
        if (pz.IsNull())
            return -1;
        double ad[3] = {0.0, 0.0, 0.0};
        if (!pz->GetFloatingPoint3Property(mox::KxmPropertyKey(acKey), ad))
            return -1;
        for (int k = 0; k < 3; ++k)
            adOut[k] = ad[k];
        return 0;
    });
}

int st_SetVector(const char* acName, AX_ELEMENT* pzFace, const char* acKey, const double adValue[3])
{
    return KXU_GUARD_RC(acName, QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(adValue != nullptr);
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_Face(pzFace);
        if (pz.IsNull())
            return -1;
        const mox::KxmPropertyKey zKey(acKey);
        // The old value is removed first, so the property is written anew with the type given
        // below.
        pz->OnRemovePropertyForVuqInternalUse(zKey);
        pz->SetFloatingPoint3Property(zKey, adValue, mox::KxmEnumPropertyType(QF_PROPTYPE_VECTOR));
        return 0;
    });
}

// Raises on failure, so callers can use the values without a test. The code here takes entry 1
// when normalising vectors, measuring angles, sampling curves and comparing spans.
void st_GetTol(double adTol[3])
{
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
}

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The faces of an S-face, each with a handle.
void st_SFaceFaces(AX_ELEMENT* pzSFace, qfarr::ElementList* pzList)
{
    // The call also returns directions, which are not used: the S-face sums below take each face's
    // own normal without turning it.
    qfarr::AxArray<int> aeDir;
    if (ax_GetSFaceAllFace(pzSFace, &pzList->n, pzList->a.Out(), aeDir.Out()) != 0)
        AX_RAISE("ax_GetSFaceAllFace");
}

// Widens the span by d; an empty span takes d whole.
void st_AddToSpan(double dTol1, double d, double adSpan[2])
{
    if (adSpan[0] > adSpan[1] + dTol1) {
        adSpan[0] = d;
        adSpan[1] = d;
        return;
    }
    if (d < adSpan[0])
        adSpan[0] = d;
    if (d > adSpan[1])
        adSpan[1] = d;
}

} // namespace

int qf_GetFaceRepresentativeNormalVector(AX_ELEMENT* pzFace, double adNormal[3])
{
    return st_GetVector("qf_GetFaceRepresentativeNormalVector", pzFace, QF_KEY_REP_NORMAL, adNormal);
}

int qf_SetFaceRepresentativeNormalVector(AX_ELEMENT* pzFace, const double adNormal[3])
{
    return st_SetVector("qf_SetFaceRepresentativeNormalVector", pzFace, QF_KEY_REP_NORMAL, adNormal);
}

// Reads the surface point at which the stored normal was evaluated.
int qf_GetFaceCod4RepresentativeNormalVector(AX_ELEMENT* pzFace, double adPoint[3])
{
    return st_GetVector("qf_GetFaceCod4RepresentativeNormalVector", pzFace, QF_KEY_REP_POINT, adPoint);
}

int qf_SetFaceCod4RepresentativeNormalVector(AX_ELEMENT* pzFace, const double adPoint[3])
{
    return st_SetVector("qf_SetFaceCod4RepresentativeNormalVector", pzFace, QF_KEY_REP_POINT, adPoint);
}

// The normal is taken once, at one sampling point inside the face, and kept
// on the face: later edits of the face do not refresh it.
int qf_GetFaceRepresentativeNormalVectorWithCalc(AX_ELEMENT* pzFace, double adNormal[3], double adPoint[3])
{
    return KXU_GUARD_RC("qf_GetFaceRepresentativeNormalVectorWithCalc", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(adNormal != nullptr);
        double adCached[3] = {0.0, 0.0, 0.0};
        // A caller that passes no point is served by the stored normal alone.
        if (qf_GetFaceRepresentativeNormalVector(pzFace, adCached) == 0) {
            if (adPoint == nullptr) {
                for (int k = 0; k < 3; ++k)
                    adNormal[k] = adCached[k];
                return 0;
            }
            double adCachedPoint[3] = {0.0, 0.0, 0.0};
            // If the normal is stored without its point, control falls through and both are
            // calculated again, so that the returned pair belongs together.
            if (qf_GetFaceCod4RepresentativeNormalVector(pzFace, adCachedPoint) == 0) {
                for (int k = 0; k < 3; ++k) {
                    adNormal[k] = adCached[k];
                    adPoint[k] = adCachedPoint[k];
                }
                return 0;
            }
        }
        double adTol[3] = {0.0, 0.0, 0.0};
        st_GetTol(adTol);
        double adSample[3] = {0.0, 0.0, 0.0}, adUv[2] = {0.0, 0.0};
        // Only the parameters of the sample are used further; the point that is stored comes from
        // evaluating the surface at them, together with the normal.
        if (ax_GenerateSamplingPointsOnFace(pzFace, 1, adSample, adUv) != 0)
            AX_RAISE("ax_GenerateSamplingPointsOnFace");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double adAt[3] = {0.0, 0.0, 0.0}, adRaw[3] = {0.0, 0.0, 0.0};
        if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adAt, nullptr, nullptr, adRaw) != 0)
            AX_RAISE("gm_GetVectorsOnSrf");
        double adUnit[3] = {0.0, 0.0, 0.0};
        // Normalising comes before storing, so a normal that cannot be made a unit vector ends the
        // call with nothing written to the face.
        if (hxVecUnt(adTol[1], adRaw, adUnit) != 0)
            AX_RAISE("hxVecUnt");
        AX_ELEMENT* pzTFace = nullptr;
        int iDir = 0;
        // Direction -1 turns the surface normal round, for example (0, 0, 1) into (0, 0, -1). A
        // missing TFace or an unreadable direction is tolerated and leaves the normal in the
        // surface's own sense.
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) == 0 && pzTFace != nullptr &&
            ax_GetTFaceDirection(pzTFace, &iDir) == 0 && iDir == -1) {
            for (double& d : adUnit)
                d = -d;
        }
        if (qf_SetFaceRepresentativeNormalVector(pzFace, adUnit) != 0)
            AX_RAISE("qf_SetFaceRepresentativeNormalVector");
        if (qf_SetFaceCod4RepresentativeNormalVector(pzFace, adAt) != 0)
            AX_RAISE("qf_SetFaceCod4RepresentativeNormalVector");
        // The outputs are filled last, so a failure in calculating or storing leaves the caller's
        // arrays unchanged.
        for (int k = 0; k < 3; ++k) {
            adNormal[k] = adUnit[k];
            if (adPoint != nullptr)
                adPoint[k] = adAt[k];
        }
        return 0;
    });
}

int qf_GetSFaceRepresentativeNormal(AX_ELEMENT* pzSFace, double adNormal[3])
{
    return KXU_GUARD_RC("qf_GetSFaceRepresentativeNormal", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(adNormal != nullptr);
        qfarr::ElementList zFaces;
        st_SFaceFaces(pzSFace, &zFaces);
        // An S-face without faces is no error: the result is 0 and adNormal keeps what the caller
        // put in it.
        if (zFaces.Count() == 0)
            return 0;
        double adSum[3] = {0.0, 0.0, 0.0};
        for (int i = 0; i < zFaces.Count(); ++i) {
            double ad[3] = {0.0, 0.0, 0.0};
            if (qf_GetFaceRepresentativeNormalVectorWithCalc(zFaces.a[i], ad, nullptr) != 0)
                AX_RAISE("qf_GetFaceRepresentativeNormalVectorWithCalc");
            // Each face adds a unit vector whatever its area, so a small face weighs as much as a
            // large one. Normals (1, 0, 0) and (0, 1, 0) end as about (0.707, 0.707, 0).
            for (int k = 0; k < 3; ++k)
                adSum[k] += ad[k];
        }
        double adTol[3] = {0.0, 0.0, 0.0};
        st_GetTol(adTol);
        double adUnit[3] = {0.0, 0.0, 0.0};
        // Opposed normals can cancel, as (0, 0, 1) and (0, 0, -1) do; if the sum cannot be
        // normalised the function raises.
        if (hxVecUnt(adTol[1], adSum, adUnit) != 0)
            AX_RAISE("hxVecUnt");
        for (int k = 0; k < 3; ++k)
            adNormal[k] = adUnit[k];
        return 0;
    });
}

// adNormal is required and is filled even when the answer is false; adPoint may be null. False
// also stands for an exception, so it does not prove that the normal lies outside the tolerance.
bool qf_IsFaceWithNormalPerpendicular2Vector(double dAngleTol, const double adDir[3], AX_ELEMENT* pzFace,
                                             double adNormal[3], double adPoint[3])
{
    return KXU_GUARD_RC("qf_IsFaceWithNormalPerpendicular2Vector", false, [&]() -> bool {
        AX_CHECK(adDir != nullptr);
        if (qf_GetFaceRepresentativeNormalVectorWithCalc(pzFace, adNormal, adPoint) != 0)
            AX_RAISE("qf_GetFaceRepresentativeNormalVectorWithCalc");
        double adTol[3] = {0.0, 0.0, 0.0};
        st_GetTol(adTol);
        double dAngle = 0.0;
        if (hxVecRad(adTol[1], adDir, adNormal, &dAngle) != 0)
            AX_RAISE("hxVecRad");
        // The tolerance is in radians about a right angle, and the inner fabs makes the sign of
        // the angle irrelevant. With 0.01 an angle of 1.565 passes, being about 0.006 off, while
        // 1.55 fails at about 0.021.
        return std::fabs(std::fabs(dAngle) - M_PI / 2) <= dAngleTol;
    });
}

bool qf_IsSFaceWithNormalPerpendicular2Vector(double dAngleTol, const double adDir[3], AX_ELEMENT* pzSFace,
                                              double adNormalSum[3])
{
    return KXU_GUARD_RC("qf_IsSFaceWithNormalPerpendicular2Vector", false, [&]() -> bool {
        AX_CHECK(adNormalSum != nullptr);
        qfarr::ElementList zFaces;
        st_SFaceFaces(pzSFace, &zFaces);
        // Without this test an S-face with no faces would pass, since no face could object.
        if (zFaces.Count() == 0)
            return false;
        double adSum[3] = {0.0, 0.0, 0.0};
        for (int i = 0; i < zFaces.Count(); ++i) {
            double ad[3] = {0.0, 0.0, 0.0};
            // The first face that fails settles the answer, and the sum gathered so far is
            // discarded.
            if (!qf_IsFaceWithNormalPerpendicular2Vector(dAngleTol, adDir, zFaces.a[i], ad, nullptr))
                return false;
            for (int k = 0; k < 3; ++k)
                adSum[k] += ad[k];
        }
        // The sum is handed out as it is, not as a unit vector: three faces with equal normals
        // give a length of 3. It is written only when each face has passed.
        for (int k = 0; k < 3; ++k)
            adNormalSum[k] = adSum[k];
        return true;
    });
}

int qf_GetFaceMinMaxBoxPropertyWithCalc(AX_ELEMENT* pzFace, double adBox[6])
{
    return KXU_GUARD_RC("qf_GetFaceMinMaxBoxPropertyWithCalc", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(adBox != nullptr);
        double aadBox[2][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
        // A stored box is returned as it stands, without a check against the present shape of the
        // face.
        if (ax_GetFaceMinMaxBoxProperty(pzFace, aadBox) == 0) {
            for (int k = 0; k < 3; ++k) {
                // The property keeps the low and high corners as two rows, while callers get six
                // values in a row, low corner first.
                adBox[k] = aadBox[0][k];
                adBox[3 + k] = aadBox[1][k];
            }
            return 0;
        }
        // A missing box is expected on first use, so the error state is cleared before the
        // calculation starts.
        erClear();
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
            AX_RAISE("ax_GetFaceMesh");
        if (pzMesh != nullptr) {
            int nPoint = 0;
            if (ax_GetMeshNumPnt(pzMesh, &nPoint) != 0)
                AX_RAISE("ax_GetFaceMesh");
            if (nPoint <= 0) {
                // An empty mesh gives no box; a new one is made below.
                if (ax_RemoveFaceMesh(pzFace) != 0)
                    AX_RAISE("ax_RemoveFaceMesh");
                pzMesh = nullptr;
            }
        }
        // An existing mesh with points is used at whatever fineness it has; the tolerances above
        // apply only when a mesh must be made.
        if (pzMesh == nullptr) {
            if (ax_PrepareMeshForFace(QF_BOX_MESH_TOL, pzFace, nullptr) != 0)
                AX_RAISE("ax_PrepareMeshForFace");
            // The pointer has to be read again after the mesh is prepared. If it is still null,
            // the code below treats it like a mesh that gives no box.
            if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
                AX_RAISE("ax_GetFaceMesh");
        }
        double adNew[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        const int iRc = pzMesh != nullptr ? gm_CalcMMBoxFromMesh(pzMesh, adNew) : -1;
        // The sign of the code decides: a positive one raises, while a negative one, or -1 for a
        // null mesh, falls back to the box calculated from the face's surface.
        if (iRc > 0)
            AX_RAISE("gm_CalcMMBoxFromMesh");
        if (iRc < 0) {
            KxuErrorLog::ErrorPush("qf_GetFaceMinMaxBoxPropertyWithCalc", iRc, "gm_CalcMMBoxFromMesh", __FILE__,
                                   __LINE__);
            KxuErrorLog::ErrorClear("qf_GetFaceMinMaxBoxPropertyWithCalc", iRc, "gm_CalcMMBoxFromMesh", __FILE__,
                                    __LINE__);
            double adTol[3] = {0.0, 0.0, 0.0};
            st_GetTol(adTol);
            if (ax_CalculateFaceSurfaceMinMaxBox(adTol, pzFace, adNew) != 0)
                AX_RAISE("ax_CalculateFaceSurfaceMinMaxBox");
        }
        for (int k = 0; k < 3; ++k) {
            aadBox[0][k] = adNew[k];
            aadBox[1][k] = adNew[3 + k];
        }
        // Storing pays off in the embedded-face search, which may ask for the box of the same face
        // again for several loops.
        if (ax_SetFaceMinMaxBoxProperty(pzFace, aadBox) != 0)
            AX_RAISE("ax_SetFaceMinMaxBoxProperty");
        for (int k = 0; k < 6; ++k)
            adBox[k] = adNew[k];
        return 0;
    });
}

int qf_CalcEdgeSpanInOpeningDir(AX_ELEMENT* pzEdge, const double adDir[3], double adSpan[2])
{
    return KXU_GUARD_RC("qf_CalcEdgeSpanInOpeningDir", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(adDir != nullptr);
        AX_CHECK(adSpan != nullptr);
        double adTol[3] = {0.0, 0.0, 0.0};
        st_GetTol(adTol);
        NW_CURVE* pzCurve = nullptr;
        // A zero code with a null curve is treated as a failure too, since the sampling below
        // needs the curve.
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        int nParam = 0;
        qfarr::AxArray<double> adParam;
        if (gm_SamplePointsOnCurve(adTol[1], pzCurve, 1, &nParam, adParam.Out()) != 0)
            AX_RAISE("gm_SamplePointsOnCurve");
        // Starts empty, so the first sample sets both ends; if no parameters come back the result
        // is still 0 and the caller receives the empty span.
        double adOut[2] = {1.0, -1.0};
        for (int i = 0; i < nParam && adParam.Get() != nullptr; ++i) {
            double adPoint[3] = {0.0, 0.0, 0.0};
            if (ax_gtptvc(adTol, 0, adParam[i], pzCurve, adPoint, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            // The position along the direction is a plain dot product. The point (3, 4, 2) gives 2
            // for direction (0, 0, 1) but 4 for (0, 0, 2), so the span is a length only when adDir
            // is a unit vector.
            st_AddToSpan(adTol[1], st_Dot(adPoint, adDir), adOut);
        }
        adSpan[0] = adOut[0];
        adSpan[1] = adOut[1];
        return 0;
    });
}

// Only boundary edges are measured, so a part of the face that bulges beyond them along adDir does
// not widen the span.
int qf_CalcFaceSpanInOpeningDir(AX_ELEMENT* pzFace, const double adDir[3], double adSpan[2])
{
    return KXU_GUARD_RC("qf_CalcFaceSpanInOpeningDir", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(adDir != nullptr);
        AX_CHECK(adSpan != nullptr);
        double adTol[3] = {0.0, 0.0, 0.0};
        st_GetTol(adTol);
        double adOut[2] = {1.0, -1.0};
        qfarr::ElementList zLoops;
        if (ax_GetFaceAllLoop(pzFace, &zLoops.n, zLoops.a.Out()) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        for (int i = 0; i < zLoops.Count(); ++i) {
            qfarr::ElementList zUvcs;
            if (ax_GetLoopAllUVc(zLoops.a[i], &zUvcs.n, zUvcs.a.Out()) != 0)
                AX_RAISE("ax_GetLoopAllUVc");
            for (int j = 0; j < zUvcs.Count(); ++j) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(zUvcs.a[j], &pzEdge) != 0 || pzEdge == nullptr)
                    AX_RAISE("ax_GetUvcEdge");
                double adEdge[2] = {1.0, -1.0};
                if (qf_CalcEdgeSpanInOpeningDir(pzEdge, adDir, adEdge) != 0)
                    AX_RAISE("qf_CalcEdgeSpanInOpeningDir");
                // An edge with an empty span must be left out. Merging {1, -1} into {3, 5} would
                // pull the low end down to -1 or 1 without a point there.
                if (adEdge[0] > adEdge[1] + adTol[1])
                    continue;
                // The first real edge replaces the empty span whole. Merged by the comparisons
                // below, {3, 5} would keep the low end 1 of the start value and give {1, 5}.
                if (adOut[0] > adOut[1] + adTol[1]) {
                    adOut[0] = adEdge[0];
                    adOut[1] = adEdge[1];
                    continue;
                }
                if (adEdge[0] < adOut[0])
                    adOut[0] = adEdge[0];
                if (adEdge[1] > adOut[1])
                    adOut[1] = adEdge[1];
            }
        }
        // A face without loops or sampled edges still returns 0 with {1, -1}, so callers must test
        // for low above high before using the ends.
        adSpan[0] = adOut[0];
        adSpan[1] = adOut[1];
        return 0;
    });
}
