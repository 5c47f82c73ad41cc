// Whether a plane validation item's plane cuts into another region of the
// body: its original plane against an S-face's, its original faces against
// the S-face's faces, and its trimmed plane against the S-face's trimmed
// plane inside a region. None of the tests leaves an element behind.
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include "vuq_element/factory/st_ElementIdOrder.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_box.h"
#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/KspACPlaneValidationSupport.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/st_CalcCordinateValRangeAlongAxis.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/st_SFacePlaneDataWithoutExtension.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"
#include "vuq_topology/offset_intersection/int_FaceFaceIntersect.h"
#include "vuq_topology/volume_cut/face_set/int_SsiIntersectFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_QVector.h"

#include <cmath>
#include <set>

namespace vuq {

using namespace pvd;

namespace {

// A plane as point, two in-plane directions and normal. adBox is u min, v min, u max, v max,
// measured from adP along adU and adV.
struct StPlane {
    double adP[3], adU[3], adV[3], adN[3], adBox[4];
};

double st_Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The intersection edges found in the original body (records of edge and
// faces), deleted with their uv curves on every way out.
class StEdgeVector {
public:
    StEdgeVector()
    {
        if (ax_QVectorNew(&m_pzVector, static_cast<int>(sizeof(INT_SSI_FACE_EDGE))) != 0 || m_pzVector == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_QVectorNew", __FILE__, __LINE__);
    }
    StEdgeVector(const StEdgeVector&) = delete;
    StEdgeVector& operator=(const StEdgeVector&) = delete;
    // The edges go first, since the vector holds the records that name them. Failures are logged,
    // not thrown: an exception leaving a destructor would end the program.
    ~StEdgeVector()
    {
        const int n = ax_QVectorGetSize(m_pzVector);
        for (int i = 0; i < n; ++i) {
            INT_SSI_FACE_EDGE z{nullptr, nullptr, nullptr};
            if (ax_QVectorGet(m_pzVector, i, &z) == 0 && z.pzEdge != nullptr && ax_dlegal(z.pzEdge) != 0)
                ax_ErrorClear("IsIntersectingOriginalFaces", 1, "ax_dlegal", __FILE__, __LINE__);
        }
        if (ax_QVectorDelete(&m_pzVector) != 0)
            ax_ErrorClear("KutAutoQVectorPtr::~KutAutoQVectorPtr", 1, "ax_QVectorDelete", __FILE__, __LINE__);
    }
    QVector* Get() const { return m_pzVector; }
    int Size() const { return ax_QVectorGetSize(m_pzVector); }

private:
    QVector* m_pzVector = nullptr;
};

// The temporary trimmed plane of the tested S-face and the intersection
// edges made with it, removed from the body on every way out.
class StTemporaryPlane {
public:
    StTemporaryPlane() = default;
    StTemporaryPlane(const StTemporaryPlane&) = delete;
    StTemporaryPlane& operator=(const StTemporaryPlane&) = delete;
    // Copes with a half-built state: no face, no edges or null entries. The edges are deleted
    // before the plane they were made with.
    ~StTemporaryPlane()
    {
        for (int i = 0; i < nEdge; ++i)
            if (apzEdge[i] != nullptr && ax_dlegal(apzEdge[i]) != 0)
                ax_ErrorClear("st_IsIntersectingInFaceRegion", 1, "ax_dlegal", __FILE__, __LINE__);
        void* pv = apzEdge;
        ax_free(&pv);
        if (pzFace != nullptr && sp_RemoveFaceAndRelatedEdge(&pzFace) != 0)
            ax_ErrorClear("st_IsIntersectingInFaceRegion", 1, "sp_RemoveFaceAndRelatedEdge", __FILE__, __LINE__);
    }
    AX_ELEMENT* pzFace = nullptr;
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
};

} // namespace

// Two conditions must hold: a segment drawn on one plane pierces the rectangle of the other, and
// IsIntersectingOriginalFaces finds an intersection between the faces themselves. The first is
// plain arithmetic on the stored plane data and decides whether the second is run at all.
bool ST_PLANE_VALIDATION_DATA::IsIntersectingOriginalPlanes(AX_ELEMENT* pzSFace)
{
    return KXU_GUARD_RC("IsIntersectingOriginalPlanes", false, [&] {
        StPlane azPlane[2];
        if (GetOriginalPlaneData(azPlane[0].adP, azPlane[0].adU, azPlane[0].adV, azPlane[0].adN, nullptr) != 0)
            AX_RAISE("GetOriginalPlaneData");
        if (GetOriginalPlane2DBoxWithoutExtension(azPlane[0].adBox) != 0)
            AX_RAISE("GetOriginalPlane2DBoxWithoutExtension");
        StPlane& z1 = azPlane[1];
        if (st_GetSFaceOriginalPlaneData(pzSFace, z1.adP, z1.adU, z1.adV, z1.adN, z1.adBox) != 0)
            AX_RAISE("st_GetSFaceOriginalPlaneData");
        // The box without extension is optional for the S-face: if none can be read, the one from
        // st_GetSFaceOriginalPlaneData stays. For this item's own plane a failure is an error.
        double adNoExt[4];
        if (st_GetSFaceOriginalPlane2DBoxWithoutExtension(pzSFace, adNoExt) == 0)
            std::copy(adNoExt, adNoExt + 4, z1.adBox);
        // The face test does not change between crossings: one run is enough.
        int iFaces = -1;
        // Both roles are tried, because a small plane can pierce the middle of a large one while
        // no segment of the large one meets the small one.
        for (int i = 0; i < 2; ++i) {
            const StPlane& p = azPlane[i];
            const StPlane& o = azPlane[1 - i];
            const double umin = p.adBox[0], vmin = p.adBox[1], umax = p.adBox[2], vmax = p.adBox[3];
            // A row holds the u and v of a segment's two ends. The first three segments run along
            // v, the last three along u.
            const double aadSeg[6][4] = {
                {umin, vmin, umin, vmax}, {0.0, vmin, 0.0, vmax}, {umax, vmin, umax, vmax},
                {umin, vmin, umax, vmin}, {umin, (vmin + vmax) / 2, umax, (vmin + vmax) / 2},
                {umin, vmax, umax, vmax}};
            for (const auto& adSeg : aadSeg) {
                double aadX[2][3], adD[2];
                for (int k = 0; k < 2; ++k) {
                    double adRel[3];
                    for (int c = 0; c < 3; ++c) {
                        aadX[k][c] = p.adP[c] + adSeg[2 * k] * p.adU[c] + adSeg[2 * k + 1] * p.adV[c];
                        adRel[c] = aadX[k][c] - o.adP[c];
                    }
                    adD[k] = st_Dot(adRel, o.adN);
                }
                // Signed distances of opposite sign mean the ends lie on different sides of the
                // other plane. An end exactly on the plane gives 0 and does not count, so coplanar
                // planes yield no crossing. Passing this test also keeps the divisor below above
                // 0.
                if (!(adD[0] * adD[1] < 0.0))
                    continue;
                double adUv[2][2];
                for (int k = 0; k < 2; ++k) {
                    const double adRel[3] = {aadX[k][0] - o.adP[0], aadX[k][1] - o.adP[1], aadX[k][2] - o.adP[2]};
                    adUv[k][0] = st_Dot(adRel, o.adU);
                    adUv[k][1] = st_Dot(adRel, o.adV);
                }
                // Weight of the first end, larger the closer that end is to the plane. Distances 1
                // and -3 give t = 0.75, and with u of 0 and 8 at the ends the crossing lies at u =
                // 2.
                const double t = std::fabs(adD[1]) / (std::fabs(adD[0]) + std::fabs(adD[1]));
                const double u = t * adUv[0][0] + (1 - t) * adUv[1][0];
                const double v = t * adUv[0][1] + (1 - t) * adUv[1][1];
                // A crossing on the border of the rectangle still counts as inside.
                if (u < o.adBox[0] || u > o.adBox[2] || v < o.adBox[1] || v > o.adBox[3])
                    continue;
                if (iFaces < 0)
                    iFaces = IsIntersectingOriginalFaces(pzSFace) ? 1 : 0;
                if (iFaces == 1)
                    return true;
            }
        }
        return false;
    });
}

// Intersects the faces kept in m_vecOrgFace with those of the S-face; one resulting edge is
// enough. StoreOriginalFace fills m_vecOrgFace, so without that call the answer is false. The
// S-face is also reported as not intersecting when no faces can be found for it.
bool ST_PLANE_VALIDATION_DATA::IsIntersectingOriginalFaces(AX_ELEMENT* pzSFace)
{
    return KXU_GUARD_RC("IsIntersectingOriginalFaces", false, [&] {
        if (m_vecOrgFace.empty())
            return false;
        const std::vector<AX_ELEMENT*> vFace1 = m_vecOrgFace;
        std::vector<AX_ELEMENT*> vFace2;
        {
            StElementArray zFace;
            if (ax_GetSFaceAllFace(pzSFace, &zFace.n, &zFace.apz, nullptr) != 0)
                AX_RAISE("ax_GetSFaceAllFace");
            vFace2.assign(zFace.apz, zFace.apz + zFace.n);
        }
        // An S-face without faces of its own is represented by the faces of its type 1 S-edges.
        // The set drops a face that two S-edges share, and an S-edge whose faces cannot be read is
        // passed over.
        if (vFace2.empty()) {
            st_ElementIdSet setFillet;
            for (AX_ELEMENT* pzSEdge : st_SFaceSEdges(pzSFace)) {
                int eType = -1;
                if (ax_GetSEdgeType(pzSEdge, &eType) != 0)
                    AX_RAISE("ax_GetSEdgeType");
                if (eType != 1)
                    continue;
                StElementArray zFace;
                if (st_GetSEdgeFaces(pzSEdge, zFace) == 0)
                    setFillet.insert(zFace.apz, zFace.apz + zFace.n);
            }
            vFace2.assign(setFillet.begin(), setFillet.end());
        }
        if (vFace2.empty())
            return false;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(vFace1[0], &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        // Declared before zEdges, so it is destroyed after zEdges has deleted the intersection
        // edges.
        KacRollbackCurrentBody zRestore(pzBody);
        double adTol[3];
        st_Tol(adTol);
        double e = 0.0;
        if (ax_GetTolByIndex(0, &e) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // The edges are only evidence: they leave the body whatever the
        // outcome, also when the intersection fails part-way.
        StEdgeVector zEdges;
        if (int_SsiIntersectFaces(adTol, e, 0, static_cast<int>(vFace1.size()), vFace1.data(),
                                  static_cast<int>(vFace2.size()), vFace2.data(), zEdges.Get()) != 0)
            AX_RAISE("int_SsiIntersectFaces");
        // The size is read before zEdges is destroyed and takes the edges with it.
        return zEdges.Size() > 0;
    });
}

// Builds a trimmed plane for the S-face, intersects it with this item's m_pzFace and projects the
// resulting edges along m_eAxis. The answer is true once an edge's 2D box reaches into aadBoxRef
// and is not merely at the side of both that region and this item's own box. m_pzFace must exist
// beforehand.
bool ST_PLANE_VALIDATION_DATA::st_IsIntersectingInFaceRegion(AX_ELEMENT* pzBody,
                                                             const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                             AX_ELEMENT* pzSFace, int, const double aadBoxRef[4])
{
    return KXU_GUARD_RC("st_IsIntersectingInFaceRegion", false, [&] {
        AX_CHECK(pzOpt != nullptr && aadBoxRef != nullptr && m_pzFace != nullptr);
        double e = 0.0;
        if (ax_GetTolByIndex(0, &e) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // The plane of the S-face and what the intersection makes with it are
        // scratch: they leave the body on every way out.
        StTemporaryPlane zTemp;
        ST_SFACE_EXCLUSION_MAP mScratch;
        if (st_MakeTrimmedPlane4SFace(pzSFace, reinterpret_cast<_AX_BODY*>(pzBody), pzOpt->m_dTolDeviation,
                                      pzOpt->m_nTrimmedPlaneOption, true, &mScratch, nullptr, &zTemp.pzFace) != 0 ||
            zTemp.pzFace == nullptr)
            AX_RAISE("st_MakeTrimmedPlane4SFace");
        double adRange[2];
        if (st_CalcCordinateValRangeAlongAxis(zTemp.pzFace, m_eAxis, adRange) != 0)
            AX_RAISE("st_CalcCordinateValRangeAlongAxis");
        double adTol[3];
        st_Tol(adTol);
        // A failed intersection is treated like one without edges: the answer is false and no
        // error is raised.
        if (int_FaceFaceIntersectLegacy(adTol, e, -1.0, m_pzFace, zTemp.pzFace, 0, 0, 0, &zTemp.nEdge,
                                        &zTemp.apzEdge) != 0 ||
            zTemp.nEdge <= 0)
            return false;
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        for (int i = 0; i < zTemp.nEdge; ++i) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(zTemp.apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double adBox[6];
            if (nwBoxNbs2(&zTol, pzCurve, 3, adBox, adBox + 3) != 0)
                AX_RAISE("nwBoxNbs2");
            double ad2D[4];
            if (::Get2DBoxFrom3DAndAxis(adBox, m_eAxis, ad2D) != 0)
                AX_RAISE("Get2DBoxFrom3DAndAxis");
            // Shrunk by e before both comparisons, so contact within that tolerance does not pass
            // for overlap.
            BoxShrink2(e, ad2D);
            if (hxBxnInt(adTol[1], 2, ad2D, aadBoxRef) == 0)
                continue;
            // An edge is ignored only if it lies at the side of both boxes. At the side of the
            // region but inside this item's own box, or the reverse, it still counts.
            if (IsBoxOnSideOfRefBox2(ad2D, aadBoxRef) && IsBoxOnSideOfRefBox2(ad2D, m_aad2DBox))
                continue;
            return true;
        }
        return false;
    });
}

} // namespace vuq
