/*
 * Works out how a surface extension goes on beyond a vertex where the run of one extending face
 * ends and that of the next begins, or where only one of the two exists. CalculateIntTryCurve
 * picks two faces and an edge at the vertex, derives a status from them, finds an outward
 * direction and traces a curve from the vertex. The helpers before the class supply angles and
 * directions. The vertex and the resolving elements live in an attribute of the body, while the
 * status and the curve live in the object. The curve must be calculated or set before an edge can
 * be created from it.
 */
#include "vuq_topology/face_extension/extending_face/KtpIntTryPos.h"

#include "vuq_topology/offset_intersection/ax_CalculateIntersectionCurve.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_CreateVertexForEdge.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfBadProportion.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CheckCurveIntersectLoop.h"
#include "vuq_topology/face_extension/shell_extension/ax_ExtendSurfaceToShell.h"
#include "vuq_topology/face_extension/extending_face/ax_GetNeighborUvcInFace.h"
#include "vuq_topology/volume_cut/face_set/ax_HandleIntTryPosAttr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vuq {

namespace {

// Angle limits are held in degrees here, but the measured angles are in radians.
const double DEG_TO_RAD = M_PI / 180.0;

// Frees an array obtained from an ax_ function on every way out, including a raised error. It is
// used in place, through the address of p, and not copied, since each object frees its own p.
template <class T>
struct StAxArray {
    T* p = nullptr;
    ~StAxArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

// Copies the faces into a vector, so the allocated array ends here. Callers that need each face
// once filter out repeats themselves.
std::vector<AX_ELEMENT*> st_EdgeFaces(AX_ELEMENT* pzEdge)
{
    int nFace = 0;
    StAxArray<AX_ELEMENT*> zFace;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, &zFace.p) != 0)
        AX_RAISE("ax_GetEdgeAllFace");
    // A null array gives an empty vector whatever the count says.
    return std::vector<AX_ELEMENT*>(zFace.p, zFace.p + (zFace.p != nullptr ? nFace : 0));
}

bool st_Has(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* p)
{
    return std::find(v.begin(), v.end(), p) != v.end();
}

// The first non-degenerate edge at the vertex used by both faces; null
// when none is.
AX_ELEMENT* st_SharedEdgeAt(AX_ELEMENT* pzVtx, AX_ELEMENT* pzF0, AX_ELEMENT* pzF1)
{
    int nEdge = 0;
    StAxArray<AX_ELEMENT*> zEdge;
    if (ax_CollectAllNonDegenEdgesAroundVertex(pzVtx, &nEdge, &zEdge.p) != 0)
        AX_RAISE("ax_CollectAllNonDegenEdgesAroundVertex");
    // When the faces share several edges at the vertex, the order of collection decides which one
    // is taken.
    for (int i = 0; i < nEdge; ++i) {
        const std::vector<AX_ELEMENT*> vpzFace = st_EdgeFaces(zEdge.p[i]);
        if (st_Has(vpzFace, pzF0) && st_Has(vpzFace, pzF1))
            return zEdge.p[i];
    }
    return nullptr;
}

// The pointer comes from the face and is not freed here. A face without a surface counts as an
// error, so callers need no null check.
NF_SURFACE* st_SurfaceOf(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    return pzSurface;
}

// The unit normal of the face's surface at the vertex and the vertex's
// parameters there; a positive code of the failing step.
int st_NormalAt(const double adTol[3], AX_ELEMENT* pzVtx, AX_ELEMENT* pzFace, int iUvCode, int iNormalCode,
                double adUv[2], double adNormal[3])
{
    if (ax_GetVertexSurfGap2(pzVtx, pzFace, nullptr, adUv) != 0)
        return iUvCode;
    double adRaw[3];
    if (gm_GetVectorsOnSrf(adTol, st_SurfaceOf(pzFace), adUv, nullptr, nullptr, nullptr, adRaw) != 0)
        return iNormalCode;
    // A normal too short to be made a unit vector gives -1. Callers can thus tell a degenerate
    // point from a failed call, which has a positive code.
    return hxVecUnt(adTol[1], adRaw, adNormal) != 0 ? -1 : 0;
}

// Folds an angle between 0 and pi so that only the slant of the two planes counts, not the sense
// of the normals: 10 and 170 degrees both give 10, and 90 is the largest result.
double st_Skew(double dAngle)
{
    return std::min(dAngle, M_PI - dAngle);
}

// The angle between two faces at an edge, in radians. A result of 99 means an error was raised;
// other nonzero codes come from the angle calculation or the failing normal.
int st_CheckAngleBetweenFaces(const double adTol[3], AX_ELEMENT* pzVtx, AX_ELEMENT* pzEdge, AX_ELEMENT* pzA,
                              AX_ELEMENT* pzB, double* pdAngle)
{
    return KXU_GUARD_RC("st_CheckAngleBetweenFaces", 99, [&] {
        // The output is set to -1 right after this check, so a caller that ignores the code does
        // not read an old angle.
        AX_CHECK(pdAngle != 0);
        *pdAngle = -1;
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            AX_RAISE("ax_GetEdgeNumUvc");
        // With exactly two uvcs the surfaces are compared along the edge and the largest angle
        // counts, so a joint that is smooth only at the vertex is not taken for smooth. The faces
        // and the vertex passed in are not used in this branch.
        if (nUvc == 2) {
            double dMin = 0, dMinT = 0, adMin[6], dMax = 0, dMaxT = 0, adMax[6];
            const int iRc = ax_CheckAngleBetweenSurfaces(adTol, pzEdge, &dMin, &dMinT, adMin, &dMax, &dMaxT, adMax);
            if (iRc == 0)
                *pdAngle = dMax;
            return iRc;
        }
        // At an edge with another number of uvcs the edge alone does not tell which two faces are
        // meant, so their normals are compared at the vertex only.
        double adUv[2], adNormal[2][3];
        int iRc = st_NormalAt(adTol, pzVtx, pzA, 10, 20, adUv, adNormal[0]);
        if (iRc == 0)
            iRc = st_NormalAt(adTol, pzVtx, pzB, 10, 20, adUv, adNormal[1]);
        // The -1 for a degenerate normal is turned into 20, the code for a failed normal.
        if (iRc != 0)
            return iRc > 0 ? iRc : 20;
        *pdAngle = hxVecAng(adTol[1], adNormal[0], adNormal[1]);
        return 0;
    });
}

// The direction in which the edge would go on beyond the vertex.
int st_GetOutwardVectorFromEdge(const double adTol[3], AX_ELEMENT* pzVtx, AX_ELEMENT* pzEdge, double adDir[3])
{
    return KXU_GUARD_RC("st_GetOutwardVectorFromEdge", 99, [&] {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        // On a closed edge both ends are the same vertex, so it cannot be told which end should go
        // on.
        if (pzStart == pzEnd)
            AX_RAISE("no extension curve created from closed ref-edge");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        double adP0[3], adP1[3], adD0[3], adD1[3];
        if (gm_GetNbcTerminals(adTol, pzCurve, 1, adP0, adP1, adD0, adD1) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        double adRaw[3];
        // The curve's derivative points into the edge at its start and out of it at its end, so
        // only the start one is reversed. For an edge from (0,0,0) to (1,0,0) this gives (-1,0,0)
        // at the start and (1,0,0) at the end. A vertex that is not the start is taken to be the
        // end.
        if (pzVtx == pzStart)
            for (int k = 0; k < 3; ++k)
                adRaw[k] = -adD0[k];
        else
            hx::Copy3(adRaw, adD1);
        if (hxVecUnt(adTol[1], adRaw, adDir) != 0)
            AX_RAISE("cannot get direction");
        return 0;
    });
}

// The single other edge of the face at the vertex; null unless there is
// exactly one.
AX_ELEMENT* st_SingleNeighborEdge(AX_ELEMENT* pzVtx, AX_ELEMENT* pzRef, AX_ELEMENT* pzFace)
{
    std::vector<AX_ELEMENT*> vpzUvc;
    if (ax_GetNeighborUvcInFace(pzVtx, pzRef, pzFace, &vpzUvc) != 0)
        AX_RAISE("ax_GetNeighborUvcInFace");
    // None and several neighbours are treated alike, as neither case names one edge to follow.
    if (vpzUvc.size() != 1)
        return nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(vpzUvc[0], &pzEdge) != 0)
        AX_RAISE("ax_GetUvcEdge");
    return pzEdge;
}

// Derives the outward direction from the edge next to each reference edge, one per face. It
// returns -1 when the geometry yields no direction and a positive code when a step fails; the
// caller tries another way in both cases.
int st_GetOutwardVectorFromInsideEdges(const double adTol[3], double dAlpha, AX_ELEMENT* pzVtx,
                                       AX_ELEMENT* const apzFace[2], AX_ELEMENT* const apzRef[2], double adDir[3])
{
    static const char* const NAME = "st_GetOutwardVectorFromInsideEdges";
    return KXU_GUARD_RC(NAME, 99, [&] {
        double adN[2][3], adT[2][3];
        for (int i = 0; i < 2; ++i) {
            double adUv[2];
            const int iRc = st_NormalAt(adTol, pzVtx, apzFace[i], 11, 12, adUv, adN[i]);
            if (iRc > 0)
                return iRc;
            if (iRc < 0) {
                ax_Warn(NAME, -1, "hxVecUnt");
                return -1;
            }
            AX_ELEMENT* pzEdge = st_SingleNeighborEdge(pzVtx, apzRef[i], apzFace[i]);
            if (pzEdge == nullptr)
                return -1;
            // A raised error in the edge's direction arrives as 99 and is passed on as it is.
            if (int iOut = st_GetOutwardVectorFromEdge(adTol, pzVtx, pzEdge, adT[i]))
                return iOut;
        }
        double adCross[3];
        // The normals have unit length, so the length of their cross product is the sine of the
        // angle between them. Its direction is the line in which the two tangent planes meet.
        hx::Cross(adN[0], adN[1], adCross);
        const double dL = hx::Len(adCross);
        double adM[3];
        for (int k = 0; k < 3; ++k)
            adM[k] = 0.5 * (adT[0][k] + adT[1][k]);
        // Nearly parallel or opposite normals leave no reliable line of intersection, so the mean
        // of the two edge directions is used. With dAlpha 1 the limit is sin 1 degree, about
        // 0.0175; normals 0.5 degrees apart give 0.0087 and take this branch.
        if (std::sin(dAlpha * DEG_TO_RAD) > std::fabs(dL)) {
            // Directions that are almost opposite cancel in the mean, and what remains would point
            // anywhere.
            if (hxVecAng(adTol[1], adT[0], adT[1]) > (180.0 - dAlpha) * DEG_TO_RAD)
                return -1;
            return hxVecUnt(adTol[1], adM, adDir) != 0 ? -1 : 0;
        }
        // The mean is still needed to choose the side, so it must not vanish either.
        if (hx::Len(adM) < adTol[1] || hxVecUnt(adTol[1], adCross, adDir) != 0)
            return -1;
        // The sign of the cross product depends on the order of the faces. It is turned to the
        // side to which the edges point on average.
        if (hx::Dot(adDir, adM) < 0)
            for (int k = 0; k < 3; ++k)
                adDir[k] = -adDir[k];
        return 0;
    });
}

// Second way to an outward direction, used when the neighbouring edges give none. Each face
// contributes the vector in its tangent plane at right angles to its reference edge, and the two
// are combined as in the function above.
int st_GetOutwardVectorFromBoundaryEdges(const double adTol[3], double dAlpha, AX_ELEMENT* pzVtx,
                                         AX_ELEMENT* const apzFace[2], AX_ELEMENT* const apzRef[2], double adDir[3])
{
    static const char* const NAME = "st_GetOutwardVectorFromBoundaryEdges";
    return KXU_GUARD_RC(NAME, 99, [&] {
        double adN[2][3], adB[2][3];
        for (int i = 0; i < 2; ++i) {
            double adUv[2];
            const int iRc = st_NormalAt(adTol, pzVtx, apzFace[i], 11, 12, adUv, adN[i]);
            // A degenerate normal is reported as 12 here, not as -1, since no further fallback
            // follows.
            if (iRc != 0)
                return iRc > 0 ? iRc : 12;
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_GetEdgeUvcCorresponding2Face(apzRef[i], apzFace[i], &pzUvc) != 0 || pzUvc == nullptr)
                AX_RAISE("ax_GetEdgeUvcCorresponding2Face");
            AX_ELEMENT *pzFirst = nullptr, *pzLast = nullptr;
            double adTs[3], adTe[3];
            if (ax_GetUvcInfoInLoop2(pzUvc, nullptr, nullptr, &pzFirst, &pzLast, nullptr, nullptr, adTs, adTe) != 0)
                AX_RAISE("ax_GetUvcInfoInLoop2");
            // The tangent is taken at the end of the uvc that lies on the vertex.
            const double* adTangent = pzLast == pzVtx ? adTe : adTs;
            // A uvc that starts and ends at the vertex fits both ways, so the index decides: the
            // first face takes the start tangent, the second the end tangent.
            if (pzFirst == pzVtx && pzLast == pzVtx)
                adTangent = i == 0 ? adTs : adTe;
            double adRaw[3];
            // Tangent times normal points sideways off the edge. With tangent (1,0,0) and normal
            // (0,0,1) it is (0,-1,0), which leads out of a face whose loop runs counterclockwise
            // about the normal.
            hx::Cross(adTangent, adN[i], adRaw);
            if (hxVecUnt(adTol[1], adRaw, adB[i]) != 0) {
                ax_Warn(NAME, -1, "hxVecUnt");
                return -1;
            }
        }
        const double dBeta = hxVecAng(adTol[1], adN[0], adN[1]) / DEG_TO_RAD;
        double adM[3];
        for (int k = 0; k < 3; ++k)
            adM[k] = 0.5 * (adB[0][k] + adB[1][k]);
        // The same near-parallel test as by the sine above, written with the angle in degrees.
        // With dAlpha 1, both 0.5 and 179.5 degrees lead to the mean direction.
        if (dBeta < dAlpha || dBeta > 180.0 - dAlpha) {
            if (hxVecAng(adTol[1], adB[0], adB[1]) > (180.0 - dAlpha) * DEG_TO_RAD)
                return -1;
            return hxVecUnt(adTol[1], adM, adDir) != 0 ? -1 : 0;
        }
        double adCross[3];
        hx::Cross(adN[0], adN[1], adCross);
        if (hxVecUnt(adTol[1], adCross, adDir) != 0 || hx::Len(adM) < adTol[1])
            return -1;
        // As before, the mean only settles which of the two senses of the intersection line is
        // outward.
        if (hx::Dot(adDir, adM) < 0)
            for (int k = 0; k < 3; ++k)
                adDir[k] = -adDir[k];
        return 0;
    });
}

// Tries the neighbouring edges first and the reference edges second. The code returned is that of
// the second attempt when the first gives no direction.
int st_GetOutwardVectorWithoutRefEdge(const double adTol[3], double dAlpha, AX_ELEMENT* pzVtx,
                                      AX_ELEMENT* const apzFace[2], AX_ELEMENT* const apzRef[2], double adDir[3])
{
    static const char* const NAME = "st_GetOutwardVectorWithoutRefEdge";
    return KXU_GUARD_RC(NAME, 99, [&] {
        const int iRc = st_GetOutwardVectorFromInsideEdges(adTol, dAlpha, pzVtx, apzFace, apzRef, adDir);
        if (iRc == 0)
            return 0;
        // A -1 is an ordinary outcome and passes silently; only a failed step is worth a warning,
        // and it does not prevent the second attempt.
        if (iRc > 0)
            ax_Warn(NAME, iRc, "st_GetOutwardVectorFromInsideEdges");
        return st_GetOutwardVectorFromBoundaryEdges(adTol, dAlpha, pzVtx, apzFace, apzRef, adDir);
    });
}

// The curve of the two surfaces from the point in the direction, by the
// one-direction surface intersection of the face-face intersection, with one
// degree as its angle; null when none was traced.
NW_CURVE* st_TraceTryCurve(const double adTol[3], double dMinLength, NF_SURFACE* pzS0, NF_SURFACE* pzS1,
                           const double adP[3], const double adDir[3], const double adUvPair[4])
{
    NF_SURFACE* const apzSurf[2] = {pzS0, pzS1};
    NW_CURVE* pzCurve = nullptr;
    // Success with a null curve is possible and means that nothing was traced, so callers must
    // test the pointer. The curve returned belongs to the caller.
    if (ax_CalculateSSICurveFromPointAndVector(adTol, dMinLength, 0.017453292519943295, apzSurf, adP, adDir,
                                               adUvPair, &pzCurve) != 0)
        AX_RAISE("ax_CalculateSSICurveFromPointAndVector");
    return pzCurve;
}

// Owns the section plane in both its forms, the analytic one and the NURBS surface made from it,
// since each is released by a different function.
struct StPlaneFree {
    NF_PLANE* pzForm = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    ~StPlaneFree()
    {
        void* pv = pzForm;
        nfFreGeo(&pv);
        nfFreNbf(&pzSurface);
    }
};

// Frees a traced curve unless it has been handed on. Handing on means taking p and leaving null in
// its place.
struct StCurveFree {
    NW_CURVE* p = nullptr;
    ~StCurveFree() { nwFreNbs(&p); }
};

} // namespace

// The vertex comes from the end of the first face's run, or from the start of the second's when
// there is no first face. The start of the second run is not compared when both are given. The
// face pointers are only borrowed, so the faces must outlive this object.
KtpIntTryPos::KtpIntTryPos(KtpExtendingFace* pzFace0, KtpExtendingFace* pzFace1) : m_apzFace{pzFace0, pzFace1}
{
    KXU_GUARD("KtpIntTryPos::KtpIntTryPos", [&] {
        AX_ELEMENT* pzVertex = nullptr;
        if (pzFace0 != nullptr)
            pzVertex = pzFace0->GetEndVertex();
        else if (pzFace1 != nullptr)
            pzVertex = pzFace1->GetStartVertex();
        if (ax_CreateIntTryPosAttr(pzVertex, &m_pzAttr) != 0)
            AX_RAISE("ax_CreateIntTryPosAttr");
    });
}

// Only the curve is released. The attribute stays on the body until DeleteAttr is called, so
// destroying a position does not remove its record.
KtpIntTryPos::~KtpIntTryPos()
{
    FreeCurve();
}

// The curve has one owner and is taken out of the source. The attribute and face pointers are
// merely copied, so the source still refers to the same attribute afterwards.
KtpIntTryPos::KtpIntTryPos(KtpIntTryPos&& other) noexcept
    : m_pzAttr(other.m_pzAttr), m_apzFace{other.m_apzFace[0], other.m_apzFace[1]}, m_iStatus(other.m_iStatus),
      m_pzTryCurve(std::exchange(other.m_pzTryCurve, nullptr)), m_bStopAtFreeEdge(other.m_bStopAtFreeEdge)
{
}

KtpIntTryPos& KtpIntTryPos::operator=(KtpIntTryPos&& other) noexcept
{
    // Without this test a self-assignment would free the very curve it is meant to keep.
    if (this != &other) {
        FreeCurve();
        m_pzAttr = other.m_pzAttr;
        m_apzFace[0] = other.m_apzFace[0];
        m_apzFace[1] = other.m_apzFace[1];
        m_iStatus = other.m_iStatus;
        m_pzTryCurve = std::exchange(other.m_pzTryCurve, nullptr);
        m_bStopAtFreeEdge = other.m_bStopAtFreeEdge;
    }
    return *this;
}

void KtpIntTryPos::FreeCurve()
{
    nwFreNbs(&m_pzTryCurve);
}

void KtpIntTryPos::DeleteAttr()
{
    KXU_GUARD("KtpIntTryPos::DeleteAttr", [&] {
        // Makes a second call do nothing; the pointer is cleared after deletion for this purpose.
        if (m_pzAttr == nullptr)
            return;
        if (ax_delatr(&m_pzAttr) != 0)
            AX_RAISE("ax_delatr");
        m_pzAttr = nullptr;
    });
}

KtpExtendingFace* KtpIntTryPos::GetExtendingFace(int i) const
{
    return KXU_GUARD("IntTryPos::GetExtendingFace", [&] {
        // Index 0 is the face whose run ends at the vertex, index 1 the one whose run starts
        // there. Either may be null, so callers have to test the result.
        AX_CHECK(i == 0 || i == 1);
        return m_apzFace[i];
    });
}

// The vertex is read from the attribute on each call and not kept in the object. A call after
// DeleteAttr passes a null attribute on to the reader.
AX_ELEMENT* KtpIntTryPos::GetVertex() const
{
    return KXU_GUARD("KtpIntTryPos::GetVertex", [&] {
        AX_ELEMENT* pz = nullptr;
        if (ax_GetIntTryPosAttrData(m_pzAttr, &pz, nullptr, nullptr) != 0)
            AX_RAISE("ax_GetIntTryPosAttrData");
        return pz;
    });
}

// The edge stored by SetIntEdge, read from the attribute like the vertex.
AX_ELEMENT* KtpIntTryPos::GetIntEdge() const
{
    return KXU_GUARD("KtpIntTryPos::GetIntEdge", [&] {
        AX_ELEMENT* pz = nullptr;
        if (ax_GetIntTryPosAttrData(m_pzAttr, nullptr, &pz, nullptr) != 0)
            AX_RAISE("ax_GetIntTryPosAttrData");
        return pz;
    });
}

// The vertex stored by SetVtxInFace, which is separate from the vertex at which the position sits.
AX_ELEMENT* KtpIntTryPos::GetVtxInFace() const
{
    return KXU_GUARD("KtpIntTryPos::GetVtxInFace", [&] {
        AX_ELEMENT* pz = nullptr;
        if (ax_GetIntTryPosAttrData(m_pzAttr, nullptr, nullptr, &pz) != 0)
            AX_RAISE("ax_GetIntTryPosAttrData");
        return pz;
    });
}

// The curve stays the property of this object. The pointer is good only until the curve is
// replaced, invalidated or calculated again, or the object is assigned to or destroyed. Either
// argument may be null.
void KtpIntTryPos::GetIntTryCurve(int32_t* piStatus, NW_CURVE** ppzCurve) const
{
    if (piStatus != nullptr)
        *piStatus = m_iStatus;
    if (ppzCurve != nullptr)
        *ppzCurve = m_pzTryCurve;
}

// Null means there is no face on this side. A face whose run is still empty raises instead,
// because GetEndEdge needs at least one edge.
AX_ELEMENT* KtpIntTryPos::GetPrevRefEdge() const
{
    return KXU_GUARD("KtpIntTryPos::GetPrevRefEdge", [&]() -> AX_ELEMENT* {
        if (m_apzFace[0] == nullptr)
            return nullptr;
        return m_apzFace[0]->GetEndEdge().GetEdge();
    });
}

// The counterpart on the other side, with the same rule that the run must not be empty.
AX_ELEMENT* KtpIntTryPos::GetNextRefEdge() const
{
    return KXU_GUARD("KtpIntTryPos::GetNextRefEdge", [&]() -> AX_ELEMENT* {
        if (m_apzFace[1] == nullptr)
            return nullptr;
        return m_apzFace[1]->GetStartEdge().GetEdge();
    });
}

// Changes the attribute only. The status is left alone, so SetResolvedByIntEdge is the call that
// records a result.
void KtpIntTryPos::SetIntEdge(AX_ELEMENT* pzEdge)
{
    KXU_GUARD("KtpIntTryPos::SetIntEdge", [&] {
        if (ax_SetIntTryPosIntEdge(m_pzAttr, pzEdge) != 0)
            AX_RAISE("ax_SetIntTryPosIntEdge");
    });
}

void KtpIntTryPos::SetVtxInFace(AX_ELEMENT* pzVertex)
{
    KXU_GUARD("KtpIntTryPos::SetVtxInFace", [&] {
        if (ax_SetIntTryPosVtxInFace(m_pzAttr, pzVertex) != 0)
            AX_RAISE("ax_SetIntTryPosVtxInFace");
    });
}

// Stores a copy, so the caller keeps its own curve, and null just clears. The argument must not be
// the curve held here, because that one is freed before the copy is made.
void KtpIntTryPos::SetIntTryCurve(const NW_CURVE* pzCurve)
{
    KXU_GUARD("KtpIntTryPos::SetIntTryCurve", [&] {
        FreeCurve();
        // A failed copy may leave something behind, which is dropped so that the object holds
        // either a whole curve or none.
        if (pzCurve != nullptr && nwCpyNbs(pzCurve, &m_pzTryCurve) != 0) {
            FreeCurve();
            AX_RAISE("nwCpyNbs");
        }
    });
}

void KtpIntTryPos::SetResolvedByIntEdge(AX_ELEMENT* pzEdge)
{
    m_iStatus = STATUS_RESOLVED_BY_INT_EDGE;
    SetIntEdge(pzEdge);
}

void KtpIntTryPos::SetResolvedByVtxInFace(AX_ELEMENT* pzVertex)
{
    m_iStatus = STATUS_RESOLVED_BY_VTX_IN_FACE;
    SetVtxInFace(pzVertex);
}

// Forgets the status and the curve. The attribute with its stored edge and vertex, the faces and
// the stop flag are not touched.
void KtpIntTryPos::Invalidate()
{
    m_iStatus = STATUS_NONE;
    SetIntTryCurve(nullptr);
}

AX_ELEMENT* KtpIntTryPos::CreateEdgeFromIntTryCurve()
{
    return KXU_GUARD("KtpIntTryPos::CreateEdgeFromIntTryCurve", [&]() -> AX_ELEMENT* {
        // No curve is an ordinary case and gives null, not an error.
        if (m_pzTryCurve == nullptr)
            return nullptr;
        int iId = 0;
        // The new edge takes the id after the highest in use: with 12 edge ids the highest is 12
        // and the new one is 13.
        if (ax_mxegid2(&iId) != 0)
            AX_RAISE("ax_mxegid2");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_AddEdge(iId + 1, 0, 1, 1, -1, 0, 0, 1, -1, 0, 1, 0, 0, 0, nullptr, nullptr, m_pzTryCurve,
                       &pzEdge) != 0 ||
            pzEdge == nullptr)
            AX_RAISE("ax_AddEdge");
        double adTol[3] = {0, 0, 0};
        // The edge is added without vertices, so they are created from its curve in a second step.
        // That order is needed because the vertices are made for an existing edge.
        if (ax_GetTol(adTol) != 0 || ax_CreateVertexForEdge(adTol, pzEdge) != 0)
            AX_RAISE("ax_CreateVertexForEdge");
        return pzEdge;
    });
}

// Chooses the faces and the edge, sets the status and traces the curve. A return of 0 does not
// promise a curve: where none can be found the status is STATUS_NONE, so callers must look at
// both. A raised error gives 99.
int KtpIntTryPos::CalculateIntTryCurve(bool bExtendNeighbor, AX_ELEMENT* pzEdgeGroup, int nShellFace,
                                       AX_ELEMENT* const* apzShellFace, double dExtendDist, int iStopAtFreeEdge)
{
    static const char* const NAME = "KtpIntTryPos::CalculateIntTryCurve";
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_ELEMENT* const pzVtx = GetVertex();
        AX_CHECK(pzVtx != 0);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // Three tolerances with different uses: dTol0 for the crossing test with the loop, dAngTol
        // in degrees as the limit between smooth and angled, and dShortest as the least length of
        // a traced curve.
        double dTol0 = 0, dAngTol = 0, dShortest = 0;
        if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(3, &dAngTol) != 0 ||
            ax_GetTolByIndex(5, &dShortest) != 0)
            AX_RAISE("ax_GetTolByIndex");

        // pzF1 stays null when there is no second face, and pzE stays null when there is no edge
        // whose continuation gives the direction. Both cases are told apart further down.
        AX_ELEMENT *pzF0 = nullptr, *pzF1 = nullptr, *pzE = nullptr;
        // Among the further faces of a non-manifold edge, the one of
        // largest skew with F0 replaces F1 (a later one only when strictly
        // larger).
        auto chooseBySkew = [&](AX_ELEMENT* pzEdge, const std::vector<AX_ELEMENT*>& vpzCandidate) {
            // Starting below zero lets even a face with skew 0 be chosen. With angles of 20, 100
            // and 80 degrees the skews are 20, 80 and 80, and the second face is kept. A face
            // whose angle cannot be found is passed over, and with no usable candidate F1 keeps
            // its value.
            double dBest = -1;
            for (AX_ELEMENT* pzG : vpzCandidate) {
                double dAngle = 0;
                if (int iRc = st_CheckAngleBetweenFaces(adTol, pzVtx, pzEdge, pzF0, pzG, &dAngle)) {
                    ax_Warn(NAME, iRc, "st_CheckAngleBetweenFaces");
                    continue;
                }
                if (st_Skew(dAngle) > dBest) {
                    dBest = st_Skew(dAngle);
                    pzF1 = pzG;
                }
            }
        };

        // Two faces meet here. An edge they share is used if there is one; where further faces
        // hang on it, one of those may take the place of F1.
        if (m_apzFace[0] != nullptr && m_apzFace[1] != nullptr) {
            pzF0 = m_apzFace[0]->GetFace();
            pzF1 = m_apzFace[1]->GetFace();
            pzE = st_SharedEdgeAt(pzVtx, pzF0, pzF1);
            if (pzE != nullptr) {
                std::vector<AX_ELEMENT*> vpzFurther;
                // Both faces themselves and repeats are left out, so an ordinary edge between two
                // faces gives an empty list and F1 stays.
                for (AX_ELEMENT* pzG : st_EdgeFaces(pzE))
                    if (pzG != pzF0 && pzG != pzF1 && !st_Has(vpzFurther, pzG))
                        vpzFurther.push_back(pzG);
                chooseBySkew(pzE, vpzFurther);
            }
        } else {
            // Only one run touches the vertex. The partner is then sought across the edge next to
            // the reference edge in the known face.
            const bool bFace0 = m_apzFace[0] != nullptr;
            AX_CHECK(bFace0 || m_apzFace[1] != nullptr);
            pzF0 = (bFace0 ? m_apzFace[0] : m_apzFace[1])->GetFace();
            AX_ELEMENT* const pzRef = bFace0 ? GetPrevRefEdge() : GetNextRefEdge();
            AX_ELEMENT* const pzNeighbor = st_SingleNeighborEdge(pzVtx, pzRef, pzF0);
            if (pzNeighbor != nullptr) {
                pzE = pzNeighbor;
                // Provisional: it holds when no second face is found, and is replaced below by the
                // status from the angle when one is.
                m_iStatus = STATUS_FREE_EDGE_SECTION;
                const std::vector<AX_ELEMENT*> vpzFace = st_EdgeFaces(pzE);
                if (vpzFace.size() == 1) {
                    // The caller wants the extension to end at a free edge. The flag records that
                    // this was the reason for having no curve.
                    if (iStopAtFreeEdge != 0) {
                        m_bStopAtFreeEdge = true;
                        m_iStatus = STATUS_NONE;
                        pzE = nullptr;
                    } else {
                        double adRef[3], adNext[3];
                        // Both vectors point away from their edges at the vertex, so edges that
                        // run on smoothly are opposite to each other. For edges from (0,0,0) to
                        // (1,0,0) and on to (2,0,0), they are (1,0,0) and (-1,0,0) at the middle,
                        // 180 degrees apart. Continuing the neighbour would then lead back along
                        // the reference edge, so no section is made.
                        if (st_GetOutwardVectorFromEdge(adTol, pzVtx, pzRef, adRef) == 0 &&
                            st_GetOutwardVectorFromEdge(adTol, pzVtx, pzE, adNext) == 0 &&
                            hxVecAng(adTol[1], adRef, adNext) > 175.0 * DEG_TO_RAD) {
                            m_iStatus = STATUS_NONE;
                            pzE = nullptr;
                        }
                    }
                } else if (vpzFace.size() > 1) {
                    std::vector<AX_ELEMENT*> vpzOther;
                    for (AX_ELEMENT* pzG : vpzFace)
                        if (pzG != pzF0 && !st_Has(vpzOther, pzG))
                            vpzOther.push_back(pzG);
                    // The first other face is a fallback for the case that no angle can be
                    // calculated.
                    if (!vpzOther.empty())
                        pzF1 = vpzOther.front();
                    chooseBySkew(pzE, vpzOther);
                    // The neighbour's surface is enlarged so that the curve has room to run. This
                    // has to come before its surface is fetched for tracing. A failure is only
                    // logged, and the surface is then used as it is.
                    if (bExtendNeighbor && pzF1 != nullptr) {
                        int nEdge = 0;
                        StAxArray<AX_ELEMENT*> zEdge;
                        if (ax_CollectAllEdgeInFace(pzF1, &nEdge, &zEdge.p) != 0)
                            AX_RAISE("ax_CollectAllEdgeInFace");
                        if (int iRc = ax_ExtendSurfaceToShell(pzF1, nEdge, zEdge.p, nShellFace, apzShellFace,
                                                              dExtendDist, 0, 1, 1))
                            ax_Warn(NAME, iRc, "ax_ExtendSurfaceToShell");
                    }
                    // Keeps the order of the two-face case: the side where a run ends comes first.
                    // When the known face is the one whose run starts here, it belongs in second
                    // place.
                    if (!bFace0)
                        std::swap(pzF0, pzF1);
                }
            }
        }

        // The status by the angle between the faces.
        if (pzF0 != nullptr && pzF1 != nullptr) {
            // The shared edge is looked up again because F1 may have been replaced, and the result
            // may now be null.
            pzE = st_SharedEdgeAt(pzVtx, pzF0, pzF1);
            if (pzE != nullptr) {
                // Starting at pi, and returning to it after a failed check, makes an unknown angle
                // count as a real intersection and not as smooth.
                double dAngle = M_PI;
                if (int iRc = st_CheckAngleBetweenFaces(adTol, pzVtx, pzE, pzF0, pzF1, &dAngle)) {
                    ax_Warn(NAME, iRc, "st_CheckAngleBetweenFaces");
                    dAngle = M_PI;
                }
                // With dAngTol 5, for example, faces 3 degrees apart are smooth and faces 10
                // degrees apart are intersected.
                m_iStatus = dAngle < dAngTol * DEG_TO_RAD ? STATUS_SMOOTH_SECTION : STATUS_SURFACE_INTERSECTION;
            } else {
                m_iStatus = STATUS_SURFACE_INTERSECTION;
            }
        }
        // Only these three statuses call for tracing. A position with no status or one already
        // resolved ends here with success.
        if (m_iStatus != STATUS_FREE_EDGE_SECTION && m_iStatus != STATUS_SMOOTH_SECTION &&
            m_iStatus != STATUS_SURFACE_INTERSECTION)
            return 0;

        NF_SURFACE* const pzS0 = st_SurfaceOf(pzF0);
        NF_SURFACE* const pzS1 = pzF1 != nullptr ? st_SurfaceOf(pzF1) : nullptr;
        double adP[3];
        if (ax_GetVertexGeometry(pzVtx, adP) != 0)
            AX_RAISE("ax_GetVertexGeometry");

        double adDir[3] = {0, 0, 0};
        // A known edge is simply continued beyond the vertex. Otherwise the direction must be
        // worked out from the two faces and their reference edges, which are passed in the same
        // order as the faces.
        if (pzE != nullptr) {
            if (st_GetOutwardVectorFromEdge(adTol, pzVtx, pzE, adDir) != 0)
                AX_RAISE("st_GetOutwardVectorFromEdge");
        } else {
            AX_ELEMENT* const apzFace[2] = {pzF0, pzF1};
            AX_ELEMENT* const apzRef[2] = {GetPrevRefEdge(), GetNextRefEdge()};
            const int iRc = st_GetOutwardVectorWithoutRefEdge(adTol, dAngTol, pzVtx, apzFace, apzRef, adDir);
            if (iRc > 0)
                ax_Warn(NAME, iRc, "st_GetOutwardVectorWithoutRefEdge");
            // Having no direction is not an error for the caller; the position merely ends without
            // a status.
            if (iRc != 0) {
                m_iStatus = STATUS_NONE;
                return 0;
            }
        }

        // The old curve goes before tracing starts, because the results below are assigned
        // straight to the member and would otherwise leak it.
        FreeCurve();
        double adUv0[2];
        if (ax_GetVertexSurfGap2(pzVtx, pzF0, nullptr, adUv0) != 0)
            AX_RAISE("ax_GetVertexSurfGap2");
        // A free edge has no second surface, and two smoothly joined surfaces meet too flatly for
        // a stable intersection. In both cases the first surface is cut by a plane that holds the
        // outward direction and the surface normal.
        if (m_iStatus == STATUS_FREE_EDGE_SECTION || m_iStatus == STATUS_SMOOTH_SECTION) {
            double adRaw[3], adN[3];
            if (gm_GetVectorsOnSrf(adTol, pzS0, adUv0, nullptr, nullptr, nullptr, adRaw) != 0)
                AX_RAISE("gm_GetVectorsOnSrf");
            if (hxVecUnt(adTol[1], adRaw, adN) != 0)
                AX_RAISE("cannot get direction");
            double adW[3];
            // The plane is spanned by the direction and the normal, so their cross product is its
            // own normal.
            hx::Cross(adDir, adN, adW);
            double dSize = -1;
            // The longest parameter line in either direction measures the surface. Reaching that
            // far to each side of the vertex makes the plane large enough for the size of the
            // face's surface.
            for (int iDir = 0; iDir < 2; ++iDir) {
                double dShort = 0, dLong = 0;
                if (gm_CalcMinMaxOfIsoparaLength(adTol, pzS0, iDir, &dShort, &dLong) != 0)
                    AX_RAISE("gm_CalcMinMaxOfIsoparaLength");
                dSize = std::max(dSize, dLong);
            }
            StPlaneFree zPlane;
            if (ac_CreatePlane(adP, adDir, adN, adW, -dSize, dSize, -dSize, dSize, &zPlane.pzForm) != 0)
                AX_RAISE("ac_CreatePlane");
            if (gm_CnvPlaneToNURB(zPlane.pzForm, &zPlane.pzSurface) != 0)
                AX_RAISE("gm_CnvInfPlaneToNURB");
            // The plane reaches equally far to both sides of the vertex, so the vertex lies at the
            // middle of its parameter range. From -10 to 10, for instance, 0 is halfway, hence 0.5
            // in both directions.
            const double adUvPair[4] = {adUv0[0], adUv0[1], 0.5, 0.5};
            // Held by a guard, so that the early returns and raised errors below release the
            // curve.
            StCurveFree zCurve;
            zCurve.p = st_TraceTryCurve(adTol, dShortest, pzS0, zPlane.pzSurface, adP, adDir, adUvPair);
            if (zCurve.p == nullptr) {
                m_iStatus = STATUS_NONE;
                return 0;
            }
            // Without a neighbour nothing else keeps the section from running back over the face's
            // own boundary. Such a curve is dropped; the smooth case is not tested.
            if (m_iStatus == STATUS_FREE_EDGE_SECTION) {
                bool bCross = false;
                if (ax_CheckCurveIntersectLoop(dTol0, zCurve.p, pzF0, pzEdgeGroup, false, &bCross) != 0)
                    AX_RAISE("ax_CheckCurveIntersectLoop");
                if (bCross) {
                    m_iStatus = STATUS_NONE;
                    return 0;
                }
            }
            // The member takes over the curve, and the null left behind keeps the guard from
            // freeing it.
            m_pzTryCurve = std::exchange(zCurve.p, nullptr);
            // With both faces present this is the smooth case, and the second face is told that it
            // has a curve to try. SetIntTryPos clears that flag, so the position must be given to
            // the face before this calculation.
            if (m_apzFace[0] != nullptr && m_apzFace[1] != nullptr)
                m_apzFace[1]->SetTryCurveFlag(true);
            return 0;
        }

        // For a true intersection the tracing starts from the vertex's parameters on both
        // surfaces, first those on F0, then those on F1, in the order in which the surfaces are
        // passed.
        double adUv1[2];
        if (ax_GetVertexSurfGap2(pzVtx, pzF1, nullptr, adUv1) != 0)
            AX_RAISE("ax_GetVertexSurfGap2");
        const double adUvPair[4] = {adUv0[0], adUv0[1], adUv1[0], adUv1[1]};
        m_pzTryCurve = st_TraceTryCurve(adTol, dShortest, pzS0, pzS1, adP, adDir, adUvPair);
        // Finding no curve is logged but still returns 0; the status is what tells the caller.
        if (m_pzTryCurve == nullptr) {
            ax_Warn(NAME, -1, "No curve was calculated by ax_CalculateSSICurveFromPointAndVector()");
            m_iStatus = STATUS_NONE;
        }
        return 0;
    });
}

} // namespace vuq
