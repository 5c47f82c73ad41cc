/*
 * Samples surface points and normals along an edge loop of a face group and finds the axis system
 * in which those normals can be read as angles around an opening. st_GetNormalVectorAlongEdgeArray
 * drives the work: it makes one record per uv-curve of a temporary loop, then
 * st_CompleteAdjacentNormalVectorData sets the axes from one parent S-face, from two, or from a
 * plane fitted to the normals. The records in ST_ROUND_SHAPE_CHECK are the shared state. A
 * record's local Z first holds the normal of its parent S-face and is later overwritten with the
 * common axis, so the records must all be collected before the axes are set. Negative results mean
 * that a method does not apply, 99 that a step failed.
 */
#include "vuq_simplify/hole_recognition/st_RoundShapeData.h"

#include "gr_geometry/routines/intersection/gr_CalcPlaneFromPoints.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/check/routine_entry/gm_GetNbcGreville.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_simplify/hole_recognition/st_HoleCandidate.h"
#include "vuq_simplify/hole_recognition/st_SFaceAcrossEdge.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Radians per degree. The angle limits below are written in degrees and multiplied by this,
// because hxVecRad measures in radians; 15 degrees become about 0.262.
const double ST_DEG = M_PI / 180.0;

// A temporary loop built from an edge chain, deleted on every way out.
class st_TempLoop {
public:
    st_TempLoop(int nEdge, AX_ELEMENT* const* apzEdge)
    {
        // The edge array is copied because the loop builder takes a non-const array while the
        // caller's is const.
        std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + nEdge);
        int bOpen = 0;
        if (ax_CreateTemporaryLoop(nEdge, vEdge.data(), &m_pzLoop, &bOpen) != 0 || m_pzLoop == nullptr) {
            m_pzLoop = nullptr;
            AX_RAISE("ax_CreateTemporaryLoop");
        }
    }
    ~st_TempLoop()
    {
        // A destructor must not throw, so a failed deletion is logged here instead of raised.
        if (m_pzLoop != nullptr && ax_dellop(1, m_pzLoop) != 0)
            ax_ErrorClear("st_TempLoop", 0, "ax_dellop", __FILE__, __LINE__);
    }
    // A copy would hold the same loop handle and delete it a second time.
    st_TempLoop(const st_TempLoop&) = delete;
    st_TempLoop& operator=(const st_TempLoop&) = delete;
    std::vector<AX_ELEMENT*> Uvcs() const
    {
        return st_Collect("ax_GetLoopAllUVc",
                          [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllUVc(m_pzLoop, pn, papz); });
    }

private:
    AX_ELEMENT* m_pzLoop = nullptr;
};

// A plane record freed on every way out.
struct st_PlaneHolder {
    NF_PLANE* pz = nullptr;
    ~st_PlaneHolder()
    {
        // The free routine wants the address of an untyped pointer, hence the local copy of pz.
        void* pv = pz;
        if (pv != nullptr)
            nfFreGeo(&pv);
    }
};

// Faces without an S-face are passed over silently, and several faces of one S-face give one
// entry, so the result may be smaller than vFace or empty.
st_ElementIdSet st_SFacesOf(const std::vector<AX_ELEMENT*>& vFace)
{
    st_ElementIdSet set;
    for (AX_ELEMENT* pzFace : vFace) {
        AX_ELEMENT* pzSFace = nullptr;
        if (ax_GetFaceSFace(pzFace, &pzSFace) == 0 && pzSFace != nullptr)
            set.insert(pzSFace);
    }
    return set;
}

void st_Copy(const double adFrom[3], double adTo[3]) { std::copy(adFrom, adFrom + 3, adTo); }

void st_Cross(const double a[3], const double b[3], double c[3])
{
    // The product is built in a local array first, so c may be the same array as a or b.
    const double ad[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    st_Copy(ad, c);
}

// The angle in radians, or false when it cannot be measured.
bool st_Angle(const double adTol[3], const double a[3], const double b[3], double* pdAngle)
{
    // adTol[1] is the tolerance handed to each angle and normalising call in this code. Callers
    // choose whether a false result skips the vector or fails the whole step.
    return hxVecRad(adTol[1], a, b, pdAngle) == 0;
}

// Points and oriented unit normals of the face's surface at the uv-curve's
// parameters; samples whose evaluation fails are logged and left out. With
// bKeepShort a normal too short to normalise stays as it is, else it is
// left out of *pvNormal only.
void st_SampleUvc(const char* acName, const double adTol[3], NW_CURVE* pz2D, NF_SURFACE* pzSurface, int eFaceDir,
                  const std::vector<double>& vParam, std::vector<ST_ROUND_SHAPE_SAMPLE>* pvSample, bool bKeepShort)
{
    for (double t : vParam) {
        double adUv[3] = {0, 0, 0};
        // A curve point that cannot be evaluated ends the whole call, while a failing surface
        // evaluation below costs only that one sample.
        if (ax_gtptvc(adTol, 0, t, pz2D, adUv, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        ST_ROUND_SHAPE_SAMPLE zSample;
        double adNormal[3] = {0, 0, 0};
        if (const int iRc = gm_GetVectorsOnSrf(adTol, pzSurface, adUv, zSample.m_adPoint, nullptr, nullptr, adNormal)) {
            ax_ErrorClear(acName, iRc, "gm_GetVectorsOnSrf", __FILE__, __LINE__);
            continue;
        }
        // Turns the surface normal to the side the face looks to; without it, faces of opposite
        // direction would give normals that cancel in the sums.
        if (eFaceDir == -1)
            for (double& d : adNormal)
                d = -d;
        if (hxVecUnt(adTol[1], adNormal, zSample.m_adNormal) != 0) {
            // Without bKeepShort the whole sample is dropped, its point included, so that a sum of
            // normals takes in unit vectors only.
            if (!bKeepShort)
                continue;
            st_Copy(adNormal, zSample.m_adNormal);
        }
        pvSample->push_back(zSample);
    }
}

} // namespace

// The pointer leads into the record itself, so it becomes invalid when the record goes away or the
// vector holding it reallocates. Dimensions other than 0, 1 and 2 throw.
const double* ST_ROUND_SHAPE_CHECK_FOR_EDGE::GetLocalAxis(int iDim) const
{
    switch (iDim) {
    case 0:
        return m_adLocalAxisX;
    case 1:
        return m_adLocalAxisY;
    case 2:
        return m_adLocalAxisZ;
    default:
        throw KxuRuntimeError("Invalid dimension", __FILE__, __LINE__);
    }
}

double ST_ROUND_SHAPE_CHECK::GetAngle(int iEdge, int iSample) const
{
    // The order of the tests matters: negative indices are refused before the casts to size_t, and
    // the edge index is proved before it is used to reach the samples.
    if (iEdge < 0 || static_cast<size_t>(iEdge) >= m_zEdges.size() || iSample < 0 ||
        static_cast<size_t>(iSample) >= m_zEdges[static_cast<size_t>(iEdge)].m_zSamples.size())
        throw KxuRuntimeError("Index is out of range", __FILE__, __LINE__);
    const double* ad = m_zEdges[static_cast<size_t>(iEdge)].m_zSamples[static_cast<size_t>(iSample)].m_adNormalLocal;
    // The angle runs from -pi to pi, measured from local X towards local Y: a local normal (0, 1)
    // gives pi / 2, and (-1, 0) gives pi. m_adNormalLocal must have been filled before the call.
    return std::atan2(ad[1], ad[0]);
}

// Collects what is needed to sample the surface along one uv-curve. Each output but pvParam may be
// null. The outputs are written only after every step has succeeded, and the parameters are
// appended to *pvParam, so pass an empty vector to get this curve's alone.
int st_GetUvcData4SamplePointCalculation(AX_ELEMENT* pzUvc, NW_CURVE** ppz2DCurve, NF_SURFACE** ppzSurface,
                                         AX_ELEMENT** ppzFace, int* peFaceDir, std::vector<double>* pvParam)
{
    return KXU_GUARD_RC("st_GetUvcData4SamplePointCalculation", 99, [&] {
        AX_CHECK(pvParam);
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
        // A missing 2D curve has its own result, -2, so that callers can tell it from a failed
        // call.
        if (pz2D == nullptr)
            return -2;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetUvcFace");
        int eDir = 0;
        if (st_GetFaceDirectionFromSFace(pzFace, &eDir) != 0)
            AX_RAISE("st_GetFaceDirectionFromSFace");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        // The parameters are taken from the 3D curve but later evaluated on the 2D curve, which
        // relies on both running over the same parameter range in the same way.
        NW_CURVE* pz3D = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
            AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
        int nCpt = 0;
        if (ac_GetNbcNumCpt(pz3D, &nCpt) != 0)
            AX_RAISE("ac_GetNbcNumCpt");
        std::vector<double> vParam;
        // One Greville parameter per control point, so an edge with more control points gets more
        // samples: 2 for a straight edge with two control points, 7 for a curve with seven.
        for (int i = 0; i < nCpt; ++i) {
            double dGreville = 0.0;
            if (gm_GetNbcGreville(pz3D, i, &dGreville) != 0)
                AX_RAISE("gm_GetNbcGreville");
            vParam.push_back(dGreville);
        }
        pvParam->insert(pvParam->end(), vParam.begin(), vParam.end());
        if (ppz2DCurve != nullptr)
            *ppz2DCurve = pz2D;
        if (ppzSurface != nullptr)
            *ppzSurface = pzSurface;
        if (ppzFace != nullptr)
            *ppzFace = pzFace;
        if (peFaceDir != nullptr)
            *peFaceDir = eDir;
        return 0;
    });
}

// Gives the mean unit normal of the parent S-face along the edges where it meets the group. Only
// edges that belong to pzSTEdge, lie on the parent's boundary and have one of the group's S-faces
// across them count. The result is -1 when no sample was found and -2 when a uv-curve has no 2D
// curve.
int st_CalcNormalVectorAtConnectingEdges(const double adTol[3], AX_ELEMENT* pzSTEdge, AX_ELEMENT* pzParentSFace,
                                         const std::vector<AX_ELEMENT*>& vFace,
                                         double adNormalVectorOfDominantParent[3])
{
    static const char* const acName = "st_CalcNormalVectorAtConnectingEdges";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adNormalVectorOfDominantParent);
        AX_CHECK(adTol);
        // The edges beneath the S-edge use; the walk along the parent's boundary below uses only
        // these.
        st_ElementIdSet setConnecting;
        for (AX_ELEMENT* pzUvc : st_Collect("ax_GetSTEdgeAllUVCrvWithDirection", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, pn, papz, nullptr);
             })) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            setConnecting.insert(pzEdge);
        }
        const st_ElementIdSet setGroupSFace = st_SFacesOf(vFace);
        const std::vector<AX_ELEMENT*> vParentFace = sphole::SFaceFaces(pzParentSFace);
        const st_ElementIdSet setParentFace(vParentFace.begin(), vParentFace.end());
        double adSum[3] = {0, 0, 0};
        bool bAdded = false;
        for (const std::vector<AX_ELEMENT*>& vLoop : sphole::BoundaryLoops(vParentFace)) {
            if (vLoop.empty())
                continue;
            // Each boundary loop gets a temporary loop of its own, whose uv-curves supply the
            // walking direction read by ax_getdir below.
            const st_TempLoop zLoop(static_cast<int>(vLoop.size()), vLoop.data());
            for (AX_ELEMENT* pzUvc : zLoop.Uvcs()) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
                    AX_RAISE("ax_GetUvcEdge");
                if (pzEdge == nullptr || setConnecting.count(pzEdge) == 0)
                    continue;
                AX_ELEMENT* pzAcross = nullptr;
                const int iRc = st_GetSFaceAtAnotherSide(pzEdge, static_cast<int>(vParentFace.size()),
                                                         vParentFace.data(), pzParentSFace, &pzAcross, nullptr,
                                                         nullptr);
                // A positive result is a failure, logged and limited to this edge. Other non-zero
                // results, like an S-face outside the group, just mean that the edge does not
                // connect the two.
                if (iRc > 0) {
                    ax_ErrorClear(acName, iRc, "st_GetSFaceAtAnotherSide", __FILE__, __LINE__);
                    continue;
                }
                if (iRc != 0 || pzAcross == nullptr || setGroupSFace.count(pzAcross) == 0)
                    continue;
                AX_ELEMENT* pzSide = nullptr;
                // Asks for the uv-curve on the parent's side of the edge, because the normals
                // wanted here are the parent's and not those of the wall.
                if (sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, setParentFace, 1, &pzSide) != 0 || pzSide == nullptr)
                    AX_RAISE("sp_GetUvcAtSpecifiedSideOfFaceGroup");
                NW_CURVE* pz2D = nullptr;
                NF_SURFACE* pzSurface = nullptr;
                int eFaceDir = 0;
                std::vector<double> vParam;
                const int iData =
                    st_GetUvcData4SamplePointCalculation(pzSide, &pz2D, &pzSurface, nullptr, &eFaceDir, &vParam);
                if (iData == -2)
                    return -2;
                if (iData != 0)
                    AX_RAISE("st_GetUvcData4SamplePointCalculation");
                int eLoopDir = 0;
                if (ax_getdir(pzUvc, &eLoopDir) != 0)
                    AX_RAISE("ax_getdir");
                if (eLoopDir == -1)
                    std::reverse(vParam.begin(), vParam.end());
                std::vector<ST_ROUND_SHAPE_SAMPLE> vSample;
                st_SampleUvc(acName, adTol, pz2D, pzSurface, eFaceDir, vParam, &vSample, false);
                for (const ST_ROUND_SHAPE_SAMPLE& z : vSample) {
                    // Each sample weighs the same whatever the length of its edge: an edge with
                    // six samples pulls the mean three times as hard as one with two.
                    for (int k = 0; k < 3; ++k)
                        adSum[k] += z.m_adNormal[k];
                    bAdded = true;
                }
            }
        }
        if (!bAdded)
            return -1;
        // Normals that cancel, such as (0, 0, 1) and (0, 0, -1), leave no direction to normalise,
        // and the call fails instead of returning an arbitrary one.
        if (hxVecUnt(adTol[1], adSum, adNormalVectorOfDominantParent) != 0)
            AX_RAISE("hxVecUnt");
        return 0;
    });
}

// Fills the record of one uv-curve: edge, direction, face and samples on the group's side, and the
// parent S-face with its normal if there is one. A result of 0 without a parent is normal. The
// record must be new, since samples are appended and an old parent would not be cleared.
int st_CalcEdgeData4RoundingShapeEvaluation(const double adTol[3], AX_ELEMENT* pzUvc,
                                            const std::vector<AX_ELEMENT*>& vFace, const st_ElementIdSet& setSFace,
                                            ST_ROUND_SHAPE_CHECK_FOR_EDGE* pzRecord)
{
    static const char* const acName = "st_CalcEdgeData4RoundingShapeEvaluation";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzRecord && adTol);
        if (ax_getdir(pzUvc, &pzRecord->m_eDir) != 0)
            AX_RAISE("ax_getdir");
        if (ax_GetUvcEdge(pzUvc, &pzRecord->m_pzEdge) != 0 || pzRecord->m_pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        const st_ElementIdSet setFace(vFace.begin(), vFace.end());
        AX_ELEMENT* pzSide = nullptr;
        if (sp_GetUvcAtSpecifiedSideOfFaceGroup(pzRecord->m_pzEdge, setFace, 1, &pzSide) != 0 || pzSide == nullptr)
            AX_RAISE("sp_GetUvcAtSpecifiedSideOfFaceGroup");
        NW_CURVE* pz2D = nullptr;
        NF_SURFACE* pzSurface = nullptr;
        int eFaceDir = 0;
        std::vector<double> vParam;
        if (st_GetUvcData4SamplePointCalculation(pzSide, &pz2D, &pzSurface, &pzRecord->m_pzFace, &eFaceDir, &vParam) !=
            0)
            AX_RAISE("st_GetUvcData4SamplePointCalculation");
        // Puts the samples in the order of the walk around the loop: parameters 0, 0.5, 1 become
        // 1, 0.5, 0 on an edge that is run backwards.
        if (pzRecord->m_eDir == -1)
            std::reverse(vParam.begin(), vParam.end());
        // Short normals are kept here, so an edge does not lose sample points for them; the angle
        // measurements made later have to cope with such normals.
        st_SampleUvc(acName, adTol, pz2D, pzSurface, eFaceDir, vParam, &pzRecord->m_zSamples, true);

        AX_ELEMENT* pzOwnSFace = nullptr;
        if (ax_GetFaceSFace(pzRecord->m_pzFace, &pzOwnSFace) != 0 || pzOwnSFace == nullptr)
            return 0;
        AX_ELEMENT* pzAcross = nullptr;
        AX_ELEMENT* pzSTEdge = nullptr;
        const int iAcross = st_GetSFaceAtAnotherSide(pzRecord->m_pzEdge, static_cast<int>(vFace.size()), vFace.data(),
                                                     pzOwnSFace, &pzAcross, nullptr, &pzSTEdge);
        // Only a positive result is an error. A negative one, or no S-face across, leaves a valid
        // record without parent.
        if (iAcross > 0)
            AX_RAISE("st_GetSFaceAtAnotherSide");
        if (iAcross != 0 || pzAcross == nullptr)
            return 0;
        bool bParent = false;
        if (const int iRc = st_IsParentOfFaces(pzAcross, setSFace, &bParent)) {
            // Failing to answer the parent question is treated as no parent, so the edge still
            // contributes its samples.
            ax_ErrorClear(acName, iRc, "st_IsParentOfFaces", __FILE__, __LINE__);
            bParent = false;
        }
        if (!bParent)
            return 0;
        // Until the axes are completed, local Z carries the parent's normal. The parent is stored
        // only after this has succeeded, so a record with a parent has a usable Z; the functions
        // below rely on that.
        if (st_CalcNormalVectorAtConnectingEdges(adTol, pzSTEdge, pzAcross, vFace, pzRecord->m_adLocalAxisZ) != 0)
            AX_RAISE("st_CalcNormalVectorAtConnectingEdges");
        pzRecord->m_pzParentSFace = pzAcross;
        return 0;
    });
}

// Finds the axis from the sample normals alone. Seen as points on the unit sphere, the normals
// around a cylindrical wall lie on a circle, and the normal of the plane through them is the
// cylinder's axis. Returns -1 when there are no normals, or too few different ones, for a plane.
int st_SetNormalVectorByPlane(const double adTol[3], bool bSpreadCheck, ST_ROUND_SHAPE_CHECK* pzData)
{
    static const char* const acName = "st_SetNormalVectorByPlane";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzData && adTol);
        std::vector<const double*> vNormal;
        for (const ST_ROUND_SHAPE_CHECK_FOR_EDGE& zRecord : pzData->m_zEdges)
            for (const ST_ROUND_SHAPE_SAMPLE& zSample : zRecord.m_zSamples)
                vNormal.push_back(zSample.m_adNormal);
        if (vNormal.empty())
            return -1;
        // Requires the normals to fan out: angles to the first normal of 30, 75 and 130 degrees
        // span 100 and pass, while 30, 75 and 110 span 80 and give -1. The first normal's zero
        // angle to itself is not part of the span.
        if (bSpreadCheck) {
            double dMin = 0.0, dMax = 0.0;
            bool bAny = false;
            for (size_t i = 1; i < vNormal.size(); ++i) {
                double dAngle = 0.0;
                if (!st_Angle(adTol, vNormal[0], vNormal[i], &dAngle)) {
                    ax_ErrorClear(acName, 0, "hxVecRad", __FILE__, __LINE__);
                    continue;
                }
                dAngle = std::fabs(dAngle);
                dMin = bAny ? std::min(dMin, dAngle) : dAngle;
                dMax = bAny ? std::max(dMax, dAngle) : dAngle;
                bAny = true;
            }
            if (!bAny || dMax - dMin < 90.0 * ST_DEG)
                return -1;
        }
        // Thins the normals so that nearly equal ones do not crowd the plane fit. One is kept only
        // if it turns more than 15 degrees from the last one kept: directions at 0, 10, 20, 30 and
        // 40 degrees leave 0, 20 and 40.
        std::vector<double> vTip(vNormal[0], vNormal[0] + 3);
        const double* adLast = vNormal[0];
        for (size_t i = 1; i < vNormal.size(); ++i) {
            double dAngle = 0.0;
            if (!st_Angle(adTol, adLast, vNormal[i], &dAngle))
                continue;
            if (std::fabs(dAngle) > 15.0 * ST_DEG) {
                vTip.insert(vTip.end(), vNormal[i], vNormal[i] + 3);
                adLast = vNormal[i];
            }
        }
        // The vector holds three numbers per point, so 6 or fewer means at most two points, which
        // fix no plane.
        if (vTip.size() <= 6)
            return -1;
        st_PlaneHolder zPlane;
        if (gm_CalcPlaneFromPoints(adTol, static_cast<int>(vTip.size() / 3), vTip.data(), &zPlane.pz) != 0 ||
            zPlane.pz == nullptr)
            AX_RAISE("gm_CalcPlaneFromPoints");
        double adOrigin[3], adX[3], adY[3], adZ[3];
        if (ac_GetPlaneAll(zPlane.pz, adOrigin, adX, adY, adZ, nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("ac_GetPlaneAll");
        // All records get the same axes, which overwrites any parent normal held in local Z. Their
        // parent S-faces stay as they are.
        for (ST_ROUND_SHAPE_CHECK_FOR_EDGE& zRecord : pzData->m_zEdges) {
            st_Copy(adX, zRecord.m_adLocalAxisX);
            st_Copy(adY, zRecord.m_adLocalAxisY);
            st_Copy(adZ, zRecord.m_adLocalAxisZ);
        }
        // The centre here is the origin of the plane through the normal tips, whereas the parent
        // methods average the sample points.
        st_Copy(adOrigin, pzData->m_adCenter);
        st_Copy(adX, pzData->m_adAxisX);
        st_Copy(adY, pzData->m_adAxisY);
        st_Copy(adZ, pzData->m_adAxisZ);
        return 0;
    });
}

// Takes the normal of the dominant parent S-face as axis for all records. Returns -1 without any
// parent, -2 without samples and -3 when a wall normal runs along the axis. A loop whose parents
// disagree gives 0 with *pbIsInvalidLoop set and no axes, so the flag must be read as well.
int st_SetOneParent4NormalVector(const double adTol[3], ST_ROUND_SHAPE_CHECK* pzData, bool* pbIsInvalidLoop)
{
    static const char* const acName = "st_SetOneParent4NormalVector";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbIsInvalidLoop);
        *pbIsInvalidLoop = false;
        AX_CHECK(pzData && adTol);
        // By handle value, so that ties go the same way for one model.
        std::map<AX_ELEMENT*, double> mLength;
        for (const ST_ROUND_SHAPE_CHECK_FOR_EDGE& zRecord : pzData->m_zEdges)
            if (zRecord.m_pzParentSFace != nullptr)
                mLength[zRecord.m_pzParentSFace] += sphole::EdgeLength(zRecord.m_pzEdge);
        if (mLength.empty())
            return -1;
        // Dominant is the parent with the greatest total edge length: one with edges of 3 and 4
        // beats one with a single edge of 5. On a tie the first in the map's order stays.
        AX_ELEMENT* pzDominant = mLength.begin()->first;
        double dBest = mLength.begin()->second;
        for (const auto& zEntry : mLength)
            if (zEntry.second > dBest) {
                dBest = zEntry.second;
                pzDominant = zEntry.first;
            }
        // Averages the normals found along the dominant parent's edges, each edge with the same
        // weight; the other parents have no part in the axis.
        double adSum[3] = {0, 0, 0};
        for (const ST_ROUND_SHAPE_CHECK_FOR_EDGE& zRecord : pzData->m_zEdges)
            if (zRecord.m_pzParentSFace == pzDominant)
                for (int k = 0; k < 3; ++k)
                    adSum[k] += zRecord.m_adLocalAxisZ[k];
        double adNormal[3] = {0, 0, 0};
        if (hxVecUnt(adTol[1], adSum, adNormal) != 0)
            AX_RAISE("hxVecUnt");
        if (mLength.size() > 1) {
            for (const ST_ROUND_SHAPE_CHECK_FOR_EDGE& zRecord : pzData->m_zEdges) {
                double dAngle = 0.0;
                if (zRecord.m_pzParentSFace == nullptr || !st_Angle(adTol, zRecord.m_adLocalAxisZ, adNormal, &dAngle))
                    continue;
                dAngle = std::fabs(dAngle);
                // The direction's sign is ignored: a parent normal at 50 or 130 degrees to the
                // axis is accepted, one at 70 or 100 makes the loop invalid.
                if (dAngle > 60.0 * ST_DEG && M_PI - dAngle > 60.0 * ST_DEG) {
                    *pbIsInvalidLoop = true;
                    return 0;
                }
            }
        } else {
            for (const ST_ROUND_SHAPE_CHECK_FOR_EDGE& zRecord : pzData->m_zEdges)
                for (const ST_ROUND_SHAPE_SAMPLE& zSample : zRecord.m_zSamples) {
                    double dAngle = 0.0;
                    if (!st_Angle(adTol, zSample.m_adNormal, adNormal, &dAngle))
                        continue;
                    dAngle = std::fabs(dAngle);
                    // With a single parent the walls must stand clear of the axis. A normal at 10
                    // or 170 degrees to it belongs to a face almost parallel to the parent, so
                    // this method does not apply.
                    if (dAngle <= 15.0 * ST_DEG || dAngle >= 165.0 * ST_DEG)
                        return -3;
                }
        }
        double adX[3] = {0, 0, 0}, adY[3] = {0, 0, 0};
        if (ax_CalcLocalAxisSystemFromNormalVector(-1.0, adNormal, adX, adY) != 0)
            AX_RAISE("ax_CalcLocalAxisSystemFromNormalVector");
        double adCenter[3] = {0, 0, 0};
        size_t nSample = 0;
        for (ST_ROUND_SHAPE_CHECK_FOR_EDGE& zRecord : pzData->m_zEdges) {
            // The parents' own normals are lost from here on. The checks above therefore come
            // first: a result of -1 or -3 or an invalid loop leaves the records untouched.
            st_Copy(adNormal, zRecord.m_adLocalAxisZ);
            st_Copy(adX, zRecord.m_adLocalAxisX);
            st_Copy(adY, zRecord.m_adLocalAxisY);
            for (const ST_ROUND_SHAPE_SAMPLE& zSample : zRecord.m_zSamples) {
                for (int k = 0; k < 3; ++k)
                    adCenter[k] += zSample.m_adPoint[k];
                ++nSample;
            }
        }
        st_Copy(adNormal, pzData->m_adAxisZ);
        st_Copy(adX, pzData->m_adAxisX);
        st_Copy(adY, pzData->m_adAxisY);
        // Also keeps the division below from dividing by zero.
        if (nSample == 0)
            return -2;
        // The centre is the mean of the sample points, so densely sampled edges draw it towards
        // themselves.
        for (int k = 0; k < 3; ++k)
            pzData->m_adCenter[k] = adCenter[k] / static_cast<double>(nSample);
        pzData->m_iNumParent = 1;
        return 0;
    });
}

// Splits the loop between two parent S-faces that stand at an angle to each other, as when an
// opening runs over an edge of the part. iFirst and iSecond are record indices whose parents must
// differ; they define side 0 and side 1. Each record gets the axes of its side, and the common
// data follow the longer side. An invalid loop returns 0 with the flag set and the records
// unchanged.
int st_SetTwoParents4NormalVector(const double adTol[3], ST_ROUND_SHAPE_CHECK* pzData, int iFirst, int iSecond,
                                  bool* pbIsInvalidLoop)
{
    static const char* const acName = "st_SetTwoParents4NormalVector";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbIsInvalidLoop);
        *pbIsInvalidLoop = false;
        AX_CHECK(pzData && adTol);
        std::vector<ST_ROUND_SHAPE_CHECK_FOR_EDGE>& vRecord = pzData->m_zEdges;
        const size_t n = vRecord.size();
        AX_CHECK(iFirst >= 0 && iSecond >= 0 && static_cast<size_t>(iFirst) < n && static_cast<size_t>(iSecond) < n);
        const size_t aiPair[2] = {static_cast<size_t>(iFirst), static_cast<size_t>(iSecond)};
        AX_ELEMENT* const apzParent[2] = {vRecord[aiPair[0]].m_pzParentSFace, vRecord[aiPair[1]].m_pzParentSFace};
        double aadPair[2][3];
        st_Copy(vRecord[aiPair[0]].m_adLocalAxisZ, aadPair[0]);
        st_Copy(vRecord[aiPair[1]].m_adLocalAxisZ, aadPair[1]);
        // Unlike the plain measurement, this one fails the whole call when an angle cannot be
        // measured, since a side chosen without it would be arbitrary.
        auto angle = [&](const double* a, const double* b) {
            double d = 0.0;
            if (!st_Angle(adTol, a, b, &d))
                AX_RAISE("hxVecRad");
            return std::fabs(d);
        };

        // Sides of the records with a parent: their own parent's, else the
        // nearer pair normal.
        std::vector<int> vSide(n, -1);
        for (size_t r = 0; r < n; ++r) {
            const ST_ROUND_SHAPE_CHECK_FOR_EDGE& z = vRecord[r];
            if (z.m_pzParentSFace == nullptr)
                continue;
            // The index is tested as well as the parent, so the two chosen records land on their
            // own sides.
            if (r == aiPair[0] || z.m_pzParentSFace == apzParent[0]) {
                vSide[r] = 0;
            } else if (r == aiPair[1] || z.m_pzParentSFace == apzParent[1]) {
                vSide[r] = 1;
            } else {
                const double a0 = angle(z.m_adLocalAxisZ, aadPair[0]), a1 = angle(z.m_adLocalAxisZ, aadPair[1]);
                // A third parent has to lie within 45 degrees of one of the pair: angles of 30 and
                // 50 choose side 0, 50 and 60 make the loop invalid. The direction counts here, so
                // an opposite normal is 180 degrees away.
                if (a0 > 45.0 * ST_DEG && a1 > 45.0 * ST_DEG) {
                    *pbIsInvalidLoop = true;
                    return 0;
                }
                vSide[r] = a0 < a1 ? 0 : 1;
            }
        }
        std::vector<size_t> vAssigned;
        // The indices are gathered in rising order; the walk below depends on that to find the
        // next assigned record.
        for (size_t r = 0; r < n; ++r)
            if (vSide[r] >= 0)
                vAssigned.push_back(r);
        AX_CHECK(!vAssigned.empty());

        // Records without parent take the side of their neighbours along the
        // loop; between two different sides the first sample normal decides.
        const std::vector<int> vOwnSide = vSide;
        auto settle = [&](size_t r, int iPrev, int iNext) {
            if (iPrev == iNext || vRecord[r].m_zSamples.empty()) {
                vSide[r] = iPrev;
                return;
            }
            const double* adSample = vRecord[r].m_zSamples[0].m_adNormal;
            // Takes the side whose pair normal makes the larger angle with the sample: 90 degrees
            // to the previous side and 60 to the next choose the previous one. Equal angles go to
            // the next.
            vSide[r] = angle(adSample, aadPair[iPrev]) > angle(adSample, aadPair[iNext]) ? iPrev : iNext;
        };
        int iPrev = -1, iNext = -1;
        size_t k = 0; // index into vAssigned of the last assigned record passed
        // Starts at the first assigned record so that iPrev and iNext are set before they are
        // used. For sides 0, none, none, 1, none, records 1 and 2 are settled between 0 and 1, and
        // record 4 between 1 and the first record's 0.
        for (size_t r = vAssigned.front(); r < n; ++r) {
            if (vOwnSide[r] >= 0) {
                k = static_cast<size_t>(std::find(vAssigned.begin(), vAssigned.end(), r) - vAssigned.begin());
                iPrev = vOwnSide[r];
                iNext = k + 1 < vAssigned.size() ? vOwnSide[vAssigned[k + 1]] : vOwnSide[vAssigned.front()];
            } else {
                settle(r, iPrev, iNext);
            }
        }
        // Records ahead of the first assigned one close the ring, between the last assigned side
        // and the first. After this each record has side 0 or 1, which the indexing by side below
        // needs.
        for (size_t r = 0; r < vAssigned.front(); ++r)
            settle(r, vOwnSide[vAssigned.back()], vOwnSide[vAssigned.front()]);

        double aadNormal[2][3] = {{0, 0, 0}, {0, 0, 0}};
        for (int s = 0; s < 2; ++s) {
            double adSum[3] = {0, 0, 0};
            // Only records that came with a parent carry a normal in local Z; the ones settled
            // from their neighbours must not enter the sum.
            for (size_t r = 0; r < n; ++r)
                if (vSide[r] == s && vRecord[r].m_pzParentSFace != nullptr)
                    for (int c = 0; c < 3; ++c)
                        adSum[c] += vRecord[r].m_adLocalAxisZ[c];
            if (hxVecUnt(adTol[1], adSum, aadNormal[s]) != 0)
                AX_RAISE("hxVecUnt");
        }
        double adX[3], aadY[2][3];
        // X runs along the line where the two parent planes meet and is shared by both sides.
        // Normals (0, 0, 1) and (1, 0, 0) give X = (0, 1, 0), Y = (-1, 0, 0) for side 0 and Y =
        // (0, 0, 1) for side 1. X and Y have the sine of the angle between the normals as length,
        // 1 for perpendicular parents.
        st_Cross(aadNormal[0], aadNormal[1], adX);
        st_Cross(aadNormal[0], adX, aadY[0]);
        st_Cross(aadNormal[1], adX, aadY[1]);
        double adTotal[2] = {-1.0, -1.0};
        for (size_t r = 0; r < n; ++r) {
            const int s = vSide[r];
            ST_ROUND_SHAPE_CHECK_FOR_EDGE& z = vRecord[r];
            st_Copy(aadNormal[s], z.m_adLocalAxisZ);
            st_Copy(adX, z.m_adLocalAxisX);
            st_Copy(aadY[s], z.m_adLocalAxisY);
            // Records without a parent, or with a third one, now count as belonging to their
            // side's parent.
            z.m_pzParentSFace = apzParent[s];
            adTotal[s] += sphole::EdgeLength(z.m_pzEdge);
        }
        // The side with the longer edges leads; equal lengths go to side 1. Both totals start at
        // -1, so the comparison is not shifted by it.
        const int d = adTotal[0] <= adTotal[1] ? 1 : 0;
        st_Copy(adX, pzData->m_adAxisX);
        st_Copy(aadY[d], pzData->m_adAxisY);
        st_Copy(aadNormal[d], pzData->m_adAxisZ);
        double adCenter[3] = {0, 0, 0};
        size_t nSample = 0;
        // Only the leading side's samples make the centre, to match the axes stored with it.
        for (size_t r = 0; r < n; ++r)
            if (vSide[r] == d)
                for (const ST_ROUND_SHAPE_SAMPLE& zSample : vRecord[r].m_zSamples) {
                    for (int c = 0; c < 3; ++c)
                        adCenter[c] += zSample.m_adPoint[c];
                    ++nSample;
                }
        // By now the records have already been rewritten, so this result does not leave the data
        // as it came.
        if (nSample == 0)
            return -2;
        for (int c = 0; c < 3; ++c)
            pzData->m_adCenter[c] = adCenter[c] / static_cast<double>(nSample);
        pzData->m_iNumParent = 2;
        return 0;
    });
}

// Chooses the method that sets the axes. bUsePlane comes first and makes bAllowTwoParents
// irrelevant. Returns 0 also for an invalid loop, which only the flag reports.
int st_CompleteAdjacentNormalVectorData(const double adTol[3], bool bAllowTwoParents, bool bUsePlane,
                                        ST_ROUND_SHAPE_CHECK* pzData, bool* pbIsInvalidLoop)
{
    static const char* const acName = "st_CompleteAdjacentNormalVectorData";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbIsInvalidLoop);
        *pbIsInvalidLoop = false;
        AX_CHECK(pzData && adTol);
        if (bUsePlane) {
            // This is the only use of the plane with the spread check; where the plane merely
            // stands in for missing parents, narrower fans of normals are accepted.
            if (st_SetNormalVectorByPlane(adTol, true, pzData) != 0)
                AX_RAISE("st_SetNormalVectorByPlane");
            return 0;
        }
        if (bAllowTwoParents) {
            const std::vector<ST_ROUND_SHAPE_CHECK_FOR_EDGE>& vRecord = pzData->m_zEdges;
            int iBestI = -1, iBestJ = -1;
            double dBest = -1.0;
            for (size_t i = 0; i < vRecord.size(); ++i)
                for (size_t j = i + 1; j < vRecord.size(); ++j) {
                    AX_ELEMENT* pzI = vRecord[i].m_pzParentSFace;
                    AX_ELEMENT* pzJ = vRecord[j].m_pzParentSFace;
                    if (pzI == nullptr || pzJ == nullptr || pzI == pzJ)
                        continue;
                    double dAngle = 0.0;
                    if (!st_Angle(adTol, vRecord[i].m_adLocalAxisZ, vRecord[j].m_adLocalAxisZ, &dAngle)) {
                        ax_ErrorClear(acName, 0, "hxVecRad", __FILE__, __LINE__);
                        continue;
                    }
                    dAngle = std::fabs(dAngle);
                    // Folds the angle to 0 to 90 degrees, so 130 counts as 50 and opposite normals
                    // count as parallel. The pair closest to perpendicular wins.
                    if (dAngle > 0.5 * M_PI)
                        dAngle = M_PI - dAngle;
                    if (dAngle > dBest) {
                        dBest = dAngle;
                        iBestI = static_cast<int>(i);
                        iBestJ = static_cast<int>(j);
                    }
                }
            // Parents less than 45 degrees apart are treated as one surface direction. No pair at
            // all, with dBest still -1, takes the same way.
            if (iBestI < 0 || dBest < 45.0 * ST_DEG) {
                // Here any failure of the one-parent method, also -2 and -3, falls back to the
                // plane; a flag it may have left is cleared first.
                if (st_SetOneParent4NormalVector(adTol, pzData, pbIsInvalidLoop) != 0) {
                    *pbIsInvalidLoop = false;
                    if (st_SetNormalVectorByPlane(adTol, false, pzData) != 0)
                        AX_RAISE("st_SetNormalVectorByPlane");
                }
                return 0;
            }
            if (st_SetTwoParents4NormalVector(adTol, pzData, iBestI, iBestJ, pbIsInvalidLoop) != 0)
                AX_RAISE("st_SetTwoParents4NormalVector");
            return 0;
        }
        const int iRc = st_SetOneParent4NormalVector(adTol, pzData, pbIsInvalidLoop);
        // Without two parents allowed, the plane replaces only a wholly missing parent.
        if (iRc == -1) {
            if (st_SetNormalVectorByPlane(adTol, false, pzData) != 0)
                AX_RAISE("st_SetNormalVectorByPlane");
            return 0;
        }
        // Parents exist but their axis does not suit the samples. No plane is tried, and
        // st_GetNormalVectorAlongEdgeArray turns this -1 into a failure.
        if (iRc < 0)
            return -1;
        if (iRc > 0)
            AX_RAISE("st_SetOneParent4NormalVector");
        return 0;
    });
}

// Entry point for one loop of edges around the faces. *pzData should come in empty, as records are
// appended to it. On a result of 0 the caller must still read *pbIsInvalidLoop before using the
// axes, since an invalid loop leaves them unset.
int st_GetNormalVectorAlongEdgeArray(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge, int nFace,
                                     AX_ELEMENT* const* apzFace, bool bAllowTwoParents, bool bUsePlane,
                                     ST_ROUND_SHAPE_CHECK* pzData, bool* pbIsInvalidLoop)
{
    static const char* const acName = "st_GetNormalVectorAlongEdgeArray";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbIsInvalidLoop);
        *pbIsInvalidLoop = false;
        AX_CHECK(pzData && adTol);
        AX_CHECK(nEdge > 0 && apzEdge != nullptr);
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        const std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + nFace);
        const st_ElementIdSet setSFace = st_SFacesOf(vFace);
        {
            // The temporary loop lives only inside this block. The records keep edges, faces and
            // S-faces but none of the loop's uv-curves, so they can be used after it is deleted.
            const st_TempLoop zLoop(nEdge, apzEdge);
            for (AX_ELEMENT* pzUvc : zLoop.Uvcs()) {
                ST_ROUND_SHAPE_CHECK_FOR_EDGE zRecord;
                if (const int iRc = st_CalcEdgeData4RoundingShapeEvaluation(adTol, pzUvc, vFace, setSFace, &zRecord)) {
                    // An edge that cannot be evaluated is logged and left out, so there may be
                    // fewer records than edges, and an index into m_zEdges need not match one into
                    // apzEdge.
                    ax_ErrorClear(acName, iRc, "st_CalcEdgeData4RoundingShapeEvaluation", __FILE__, __LINE__);
                    continue;
                }
                pzData->m_zEdges.push_back(std::move(zRecord));
            }
        }
        // Has to follow the whole walk: the dominant parent and the best pair can be found only
        // when all records are there.
        if (st_CompleteAdjacentNormalVectorData(adTol, bAllowTwoParents, bUsePlane, pzData, pbIsInvalidLoop) != 0)
            AX_RAISE("st_CompleteAdjacentNormalVectorData");
        return 0;
    });
}
