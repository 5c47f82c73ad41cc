/*
 * Measures how thin a whole body is and records an error when that is below a threshold.
 * ck_CheckBodyThin merges vertices and face meshes into an axis-aligned box and takes its smallest
 * edge; ck_CheckThinPart gathers the same kind of points and also measures them along the normal
 * of a fitted plane, which finds a thin plate that lies at a slant. Both mesh the body first and
 * read the meshes from its faces afterwards. The inner helpers log under their own names, and the
 * two checks turn those failures into their own return codes.
 */
#include "vuq_check/items/solids/ck_CheckBodyThin.h"

#include "gr_geometry/routines/intersection/gr_CalcPlaneFromPoints.h"
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_geometry/check/mesh/gm_CalcMMBoxFromMesh.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"

#include <array>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

namespace {

const double ST_MESH_TOL[2] = {0.1, 10.0};
constexpr int ST_MESH_BODY_FLAG = 1;

using P3 = std::array<double, 3>;

// The elements of one of the body's lists, in list order; false when the
// list cannot be read.
bool st_List(AX_ELEMENT* pzBody, int iListType, std::vector<AX_ELEMENT*>* pv)
{
    pv->clear();
    CkArray<AX_ELEMENT*> z;
    if (ax_GetAllElement(pzBody, iListType, &z.n, &z.p) != 0)
        return false;
    for (int i = 0; i < z.n && z.p != nullptr; ++i)
        pv->push_back(z.p[i]);
    return true;
}

// Grows the box (min x, y, z, max x, y, z) by another one; the first sets it.
void st_Merge(const double adIn[6], bool* pbSet, double adBox[6])
{
    // *pbSet is changed only after the loop, so the first box sets all three axes. Without the
    // flag the zeros in adBox would count as a point, and a body from 10 to 12 in x would get a
    // minimum of 0.
    for (int i = 0; i < 3; ++i) {
        if (!*pbSet || adBox[i] > adIn[i])
            adBox[i] = adIn[i];
        if (!*pbSet || adBox[i + 3] < adIn[i + 3])
            adBox[i + 3] = adIn[i + 3];
    }
    *pbSet = true;
}

// The box of the body's vertices and face meshes; unreadable ones are
// logged and left out, nothing readable gives the zero box. 0; 11 the
// vertices; 21 the faces; 22 the meshing.
int st_CalcBodyMinMaxBox(AX_ELEMENT* pzBody, double adBox[6])
{
    static const char* const acName = "st_CalcBodyMinMaxBox";
    for (int i = 0; i < 6; ++i)
        adBox[i] = 0.0;
    bool bSet = false;
    std::vector<AX_ELEMENT*> v;
    if (!st_List(pzBody, AX_LIST_BODY_VERTEX, &v))
        return ax_Fail(acName, 11, "ax_GetFirst");
    for (AX_ELEMENT* pzVertex : v) {
        double ad[3];
        if (ax_GetVertexGeometry(pzVertex, ad) != 0) {
            ax_Warn(acName, 0, "ax_GetVertexGeometry");
            continue;
        }
        const double adPoint[6] = {ad[0], ad[1], ad[2], ad[0], ad[1], ad[2]};
        st_Merge(adPoint, &bSet, adBox);
    }
    if (!st_List(pzBody, AX_LIST_BODY_FACE, &v))
        return ax_Fail(acName, 21, "ax_GetFirst");
    if (ax_CreateMeshForBody2(ST_MESH_TOL, ST_MESH_BODY_FLAG, pzBody) != 0)
        return ax_Fail(acName, 22, "ax_CreateMeshForBody2");
    for (AX_ELEMENT* pzFace : v) {
        AX_MESH* pzMesh = nullptr;
        double adMesh[6];
        if (ax_GetFaceMesh(pzFace, &pzMesh) != 0 || pzMesh == nullptr || gm_CalcMMBoxFromMesh(pzMesh, adMesh) != 0) {
            ax_Warn(acName, 0, "gm_CalcMMBoxFromMesh");
            continue;
        }
        st_Merge(adMesh, &bSet, adBox);
    }
    return 0;
}

// The vertex points, then the mesh points face by face. 0; 1 the vertices;
// 2 the faces; 3 the meshing; 4 allocation; 5 a vertex; 6 a mesh grew; 7 a
// mesh point.
int st_CollectPoints(AX_ELEMENT* pzBody, std::vector<double>* pv)
{
    static const char* const acName = "st_CollectPoints";
    pv->clear();
    std::vector<AX_ELEMENT*> vVertex, vFace;
    if (!st_List(pzBody, AX_LIST_BODY_VERTEX, &vVertex))
        return ax_Fail(acName, 1, "ax_GetFirst");
    if (!st_List(pzBody, AX_LIST_BODY_FACE, &vFace))
        return ax_Fail(acName, 2, "ax_GetFirst");
    if (ax_CreateMeshForBody2(ST_MESH_TOL, ST_MESH_BODY_FLAG, pzBody) != 0)
        return ax_Fail(acName, 3, "ax_CreateMeshForBody2");
    // -1 marks a face whose mesh could not be counted, which the second pass skips; a mesh with 0
    // points keeps its 0.
    std::vector<int> vnCounted(vFace.size(), -1);
    size_t nPoint = vVertex.size();
    for (size_t i = 0; i < vFace.size(); ++i) {
        AX_MESH* pzMesh = nullptr;
        int n = 0;
        if (ax_GetFaceMesh(vFace[i], &pzMesh) != 0 || pzMesh == nullptr || ax_GetMeshNumPnt(pzMesh, &n) != 0 ||
            n < 0) {
            ax_Warn(acName, 0, "ax_GetMeshNumPnt");
            continue;
        }
        vnCounted[i] = n;
        nPoint += static_cast<size_t>(n);
    }
    // Room for x, y and z of each counted point: 4 vertices and meshes of 10 and 6 points make 20
    // points, 60 values. The inserts below stay within it because a mesh that has grown since the
    // count is refused.
    try {
        pv->reserve(3 * nPoint);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 4, "allocation");
    }
    for (AX_ELEMENT* pzVertex : vVertex) {
        double ad[3];
        // The box calculation skips an unreadable vertex, but here it ends the collection, so the
        // plane is not fitted to a body with vertices missing.
        if (ax_GetVertexGeometry(pzVertex, ad) != 0)
            return ax_Fail(acName, 5, "ax_GetVertexGeometry");
        pv->insert(pv->end(), ad, ad + 3);
    }
    for (size_t i = 0; i < vFace.size(); ++i) {
        if (vnCounted[i] < 0)
            continue;
        AX_MESH* pzMesh = nullptr;
        int n = 0;
        if (ax_GetFaceMesh(vFace[i], &pzMesh) != 0 || pzMesh == nullptr || ax_GetMeshNumPnt(pzMesh, &n) != 0)
            continue;
        if (n > vnCounted[i])
            return ax_Fail(acName, 6, "Invalid memory access will occur.");
        for (int k = 0; k < n; ++k) {
            double ad[3];
            if (ax_GetMeshPoint(pzMesh, k, ad, nullptr, nullptr) != 0)
                return ax_Fail(acName, 7, "ax_GetMeshPoint");
            pv->insert(pv->end(), ad, ad + 3);
        }
    }
    return 0;
}

// The smallest and largest of the points' coordinates (mode 0) or of their
// products with three axes (mode 1). 0; 1 "Null pointer."; 2 "aadVecAxis
// is invalid.".
int st_CalcAxisExtents(const std::vector<double>* pvPoint, int iMode, const P3* aAxis, P3* pMin, P3* pMax)
{
    static const char* const acName = "st_CalcAxisExtents";
    if (pvPoint == nullptr || pMin == nullptr || pMax == nullptr)
        return ax_Fail(acName, 1, "Null pointer.");
    if ((iMode == 0) != (aAxis == nullptr) || (iMode != 0 && iMode != 1))
        return ax_Fail(acName, 2, "aadVecAxis is invalid.");
    const size_t n = pvPoint->size() / 3;
    // Without points the extents are zero; the infinities below would otherwise be returned as
    // they are.
    if (n == 0) {
        *pMin = {0, 0, 0};
        *pMax = {0, 0, 0};
        return 0;
    }
    const double dInf = std::numeric_limits<double>::infinity();
    *pMin = {dInf, dInf, dInf};
    *pMax = {-dInf, -dInf, -dInf};
    for (size_t k = 0; k < n; ++k) {
        const double* p = pvPoint->data() + 3 * k;
        for (int i = 0; i < 3; ++i) {
            // Point (1, 2, 3) with axis (0, 0, 1) gives 3. The products are lengths only when the
            // axes have unit length, and they are measured from the global origin.
            const double d =
                iMode == 0 ? p[i] : p[0] * aAxis[i][0] + p[1] * aAxis[i][1] + p[2] * aAxis[i][2];
            if (d < (*pMin)[i])
                (*pMin)[i] = d;
            if (d > (*pMax)[i])
                (*pMax)[i] = d;
        }
    }
    return 0;
}

// Whether the points' scatter is the same in every direction (a multiple
// of the identity, to rounding), as the corners of a cube: the plane fit
// has no thin direction for them.
bool st_SpreadAlikeEverywhere(const std::vector<double>& vPoint)
{
    const size_t n = vPoint.size() / 3;
    if (n < 3)
        return false;
    double c[3] = {0, 0, 0};
    for (size_t i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            c[k] += vPoint[3 * i + k] / static_cast<double>(n);
    // Sums of the products of the offsets from the centroid. The corners of a cube at +-1 give 8
    // on the diagonal and 0 elsewhere, so they spread alike; a box with half edges 1, 1 and 2
    // gives 8, 8 and 32, which differ from their mean of 16 by up to 16.
    double K[3][3] = {};
    for (size_t i = 0; i < n; ++i)
        for (int r = 0; r < 3; ++r)
            for (int q = 0; q < 3; ++q)
                K[r][q] += (vPoint[3 * i + r] - c[r]) * (vPoint[3 * i + q] - c[q]);
    const double dMean = (K[0][0] + K[1][1] + K[2][2]) / 3.0;
    // Coincident points have no spread to compare, and the negated test turns away a NaN as well.
    if (!(dMean > 0.0))
        return false;
    double dOff = 0.0;
    for (int r = 0; r < 3; ++r)
        for (int q = 0; q < 3; ++q)
            dOff = std::fmax(dOff, std::fabs(K[r][q] - (r == q ? dMean : 0.0)));
    return dOff <= 1e-9 * dMean;
}

// The thickness of the body in the thinner of the plane normal and the
// axes; the plane result stands on a tie. 0; 2 the points; 3 the
// tolerances; 4 the plane; 5 its axes or their extents; 6 the box.
int st_CalcThicknessFreeDir(AX_ELEMENT* pzBody, double* pdThickness, P3* pDir, P3* pPos)
{
    static const char* const acName = "st_CalcThicknessFreeDir";
    std::vector<double> vPoint;
    if (st_CollectPoints(pzBody, &vPoint) != 0)
        return ax_Fail(acName, 2, "st_CollectPoints");
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 3, "ax_GetTol");
    NF_PLANE* pzPlane = nullptr;
    // The number of logged errors before the fit. If the fit fails for evenly spread points, the
    // stack is cut back to this number, so an expected failure leaves no error behind.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    P3 aAxis[3];
    P3 aMin{}, aMax{}, bMin, bMax;
    // Stays infinite when no plane is found, so the box wins the comparison below.
    double dPlane = std::numeric_limits<double>::infinity();
    if (gm_CalcPlaneFromPoints(adTol, static_cast<int>(vPoint.size() / 3), vPoint.data(), &pzPlane) != 0 ||
        pzPlane == nullptr) {
        void* pv = pzPlane;
        nfFreGeo(&pv);
        // Points that spread alike in every direction have no best-fit
        // plane, and every direction is as thin as the axes: take the box.
        if (!st_SpreadAlikeEverywhere(vPoint))
            return ax_Fail(acName, 4, "gm_CalcPlaneFromPoints");
        erClearTo(nKeep);
    } else {
        double adOrigin[3];
        const int iPlane = ac_GetPlaneAll(pzPlane, adOrigin, aAxis[0].data(), aAxis[1].data(), aAxis[2].data(),
                                          nullptr, nullptr, nullptr, nullptr);
        // Released before iPlane is tested, so the failing path frees the plane too.
        void* pv = pzPlane;
        nfFreGeo(&pv);
        if (iPlane != 0)
            return ax_Fail(acName, 5, "ac_GetPlaneAll");
        if (st_CalcAxisExtents(&vPoint, 1, aAxis, &aMin, &aMax) != 0)
            return ax_Fail(acName, 5, "st_CalcAxisExtents");
        // Axis 2 is the plane normal, so its extent is the thickness; the extents along the other
        // two are needed only for the position.
        dPlane = aMax[2] - aMin[2];
    }
    if (st_CalcAxisExtents(&vPoint, 0, nullptr, &bMin, &bMax) != 0)
        return ax_Fail(acName, 6, "st_CalcAxisExtents");
    int iAxis = 0;
    for (int i = 1; i < 3; ++i)
        if (bMax[i] - bMin[i] < bMax[iAxis] - bMin[iAxis])
            iAxis = i;
    const double dBox = bMax[iAxis] - bMin[iAxis];
    // A plate of 100 by 100 by 0.4 turned by 45 degrees about one long edge has box edges of about
    // 71, 71 and 100, while the extent along its normal is 0.4, so the plane result is kept.
    if (dPlane > dBox) {
        *pdThickness = dBox;
        *pDir = {0, 0, 0};
        (*pDir)[iAxis] = 1.0;
        for (int i = 0; i < 3; ++i)
            (*pPos)[i] = 0.5 * (bMin[i] + bMax[i]);
        return 0;
    }
    *pdThickness = dPlane;
    *pDir = aAxis[2];
    for (int i = 0; i < 3; ++i) {
        (*pPos)[i] = 0.0;
        // The middle of the extents is turned back into x, y, z by summing middle times axis. The
        // products were taken from the global origin, so the plane's own origin must not be added;
        // the sum is right only for axes at right angles and of unit length.
        for (int k = 0; k < 3; ++k)
            (*pPos)[i] += 0.5 * (aMin[k] + aMax[k]) * aAxis[k][i];
    }
    return 0;
}

} // namespace

int ck_CheckBodyThin(AX_ELEMENT* pzBody, double dThreshold, int* pbFound)
{
    static const char* const acName = "ck_CheckBodyThin";
    if (pbFound != nullptr)
        *pbFound = 0;
    double adBox[6];
    if (const int iRc = st_CalcBodyMinMaxBox(pzBody, adBox)) {
        ax_ErrorPush(acName, iRc, "st_CalcBodyMinMaxBox", __FILE__, __LINE__);
        return 12;
    }
    // Comes before the threshold test and the record, so a record is made only once the box is on
    // the body.
    if (const int iRc = ax_SetBodyMinMaxBoxProperty(pzBody, adBox)) {
        ax_ErrorPush(acName, iRc, "ax_SetBodyMinMaxBoxProperty", __FILE__, __LINE__);
        return 21;
    }
    double dThickness = adBox[5] - adBox[2];
    if (adBox[4] - adBox[1] < dThickness)
        dThickness = adBox[4] - adBox[1];
    if (adBox[3] - adBox[0] < dThickness)
        dThickness = adBox[3] - adBox[0];
    // Box edges of 100, 50 and 0.4 give a thickness of 0.4: a threshold of 0.5 records the body,
    // one of 0.4 does not.
    if (!(dThreshold > dThickness))
        return 0;
    if (const int iRc = ck_SetErrorBodyThin(pzBody, dThickness, nullptr)) {
        ax_ErrorPush(acName, iRc, "ck_SetErrorBodyThin", __FILE__, __LINE__);
        return 31;
    }
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckBodyThinInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    // The flag is dropped, so the record is the only sign of a thin body; the return value tells
    // just success or failure.
    int bFound = 0;
    return ck_CheckBodyThin(pzBody, dThreshold, &bFound);
}

int ck_CheckThinPart(AX_ELEMENT* pzBody, double dThreshold, int* pbFound)
{
    static const char* const acName = "ck_CheckThinPart";
    // Tested before *pbFound is cleared, so with a null body the caller's value stays as it was.
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (pbFound != nullptr)
        *pbFound = 0;
    double dThickness = 0.0;
    P3 aDir{}, aPos{};
    if (const int iRc = st_CalcThicknessFreeDir(pzBody, &dThickness, &aDir, &aPos)) {
        ax_ErrorPush(acName, iRc, "st_CalcThicknessFreeDir", __FILE__, __LINE__);
        return 2;
    }
    // The thickness is at most the smallest box edge of the same points, as the plane can only
    // lower it; aDir and aPos say where it was measured and go into the record.
    if (!(dThreshold > dThickness))
        return 0;
    if (const int iRc = ck_SetErrorThinPart(pzBody, dThickness, aDir.data(), aPos.data(), nullptr)) {
        ax_ErrorPush(acName, iRc, "ck_SetErrorThinPart", __FILE__, __LINE__);
        return 3;
    }
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckThinPartInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    int bFound = 0;
    return ck_CheckThinPart(pzBody, dThreshold, &bFound);
}
