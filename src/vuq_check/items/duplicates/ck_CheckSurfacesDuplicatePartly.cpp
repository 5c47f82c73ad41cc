/*
 * Finds pairs of trimmed surfaces that coincide wholly or in part, and records each pair with two
 * areas. Each surface is meshed through a temporary face, and boxes around the mesh points rule
 * out distant pairs. The remaining pairs go through tests that run until one succeeds: equal
 * analytic forms, each surface lying on the other, one lying on the other, and last a comparison
 * of the meshes. In the body pass a surface identical to an earlier one is not tested as the first
 * of a pair but copies the earlier one's records, which relies on the pairs being visited in
 * ascending order. The single-pair entry uses the same helpers without that shortcut, and a log
 * writer prints a finished record.
 */
#include "vuq_check/items/duplicates/ck_CheckPartlyDuplicated.h"

#include "mox_utility/base/KxuLocale.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTSurData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_geometry/interface/plane_box/st_BoxNeighbours.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_geometry/check/mesh/gm_CalcAreaFromMesh.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfSurfaceCpt.h"
#include "vuq_geometry/check/surface_shape/ax_CheckDuplicateNbf.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfCorner.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartlyWithMesh.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForSurface.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_box.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <vector>

namespace {

const double g_adMeshTol[2] = {0.1, 5.0};

// The temporary faces of the pass, deleted on every way out (their
// trimmed surfaces kept).
class StTemporaryFaces {
public:
    // Each slot starts as null, and the destructor passes over those that never received a face.
    explicit StTemporaryFaces(size_t n) : m_vpz(n, nullptr) {}
    ~StTemporaryFaces()
    {
        for (AX_ELEMENT* pz : m_vpz)
            if (pz != nullptr)
                ax_dlfcal(1, pz);
    }
    // A copy would hold the same pointers and delete each face a second time.
    StTemporaryFaces(const StTemporaryFaces&) = delete;
    StTemporaryFaces& operator=(const StTemporaryFaces&) = delete;
    // Returns a reference so that meshing can write the new face straight into its slot. The face
    // is then deleted even if a later step for that surface fails. The vector never grows after
    // construction, so the address of a slot stays valid.
    AX_ELEMENT*& operator[](size_t i) { return m_vpz[i]; }

private:
    std::vector<AX_ELEMENT*> m_vpz;
};

// Boxes hold lower bounds in 0 to 2 and upper bounds in 3 to 5. A gap of up to t on an axis still
// counts as meeting: with t = 0.1, an upper bound of 10 meets a lower bound of 10.05 but not one
// of 10.2. Boxes from st_GetFaceBoxes are already widened by t on each side, so for them the
// points may be up to 3t apart.
bool st_BoxesMeet(const double adA[6], const double adB[6], double t)
{
    for (int c = 0; c < 3; ++c)
        if (adA[c] > adB[3 + c] + t || adB[c] > adA[3 + c] + t)
            return false;
    return true;
}

// Moves the trimmed surface's mesh onto the face. *pbMoved 0 when there is
// no usable mesh. 0; 1 null argument or the mesh; 2, 3 its counts; 4, 5
// the move.
int st_SetMeshToFace(AX_ELEMENT* pzTSur, AX_ELEMENT* pzFace, int* pbMoved)
{
    static const char* const acName = "st_SetMeshToFace";
    if (pzTSur == nullptr || pzFace == nullptr || pbMoved == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    *pbMoved = 0;
    AX_MESH* pzMesh = nullptr;
    if (ax_GetTSurMesh(pzTSur, &pzMesh) != 0)
        return ax_Fail(acName, 1, "ax_GetTSurMesh");
    // Having no mesh, no polygon or fewer than three points is not an error: the call returns 0
    // with *pbMoved 0 and the surface keeps what it has.
    if (pzMesh == nullptr)
        return 0;
    int nPoly = 0, nPoint = 0;
    if (ax_GetMeshNumPoly(pzMesh, &nPoly) != 0)
        return ax_Fail(acName, 2, "ax_GetMeshNumPoly");
    if (nPoly < 1)
        return 0;
    if (ax_GetMeshNumPnt(pzMesh, &nPoint) != 0)
        return ax_Fail(acName, 3, "ax_GetMeshNumPnt");
    if (nPoint < 3)
        return 0;
    // The mesh is taken off the surface before the face gets it, so that two elements never hold
    // it at once.
    if (ax_SetTSurMesh(pzTSur, nullptr) != 0)
        return ax_Fail(acName, 4, "ax_SetTSurMesh");
    if (ax_UpdateFaceMesh(pzFace, pzMesh) != 0) {
        // The face did not take it: the surface keeps its mesh.
        ax_SetTSurMesh(pzTSur, pzMesh);
        return ax_Fail(acName, 5, "ax_UpdateFaceMesh");
    }
    *pbMoved = 1;
    return 0;
}

// The mesh points of the face: their box widened by t, and their oriented
// box. 0; 1 to 5 the mesh or too few points; 11 a point; 22 the oriented
// box.
int st_GetFaceBoxes(const double adTol[3], double t, AX_ELEMENT* pzFace, double adBox[6], VM_OBB* pzObb)
{
    static const char* const acName = "st_GetFaceAABB";
    AX_MESH* pzMesh = nullptr;
    if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
        return ax_Fail(acName, 1, "ax_GetFaceMesh");
    if (pzMesh == nullptr)
        return ax_Fail(acName, 2, "no mesh for face");
    int nPoint = 0;
    if (ax_GetMeshNumPnt(pzMesh, &nPoint) != 0)
        return ax_Fail(acName, 3, "ax_GetMeshNumPnt");
    if (nPoint < 3)
        return ax_Fail(acName, 5, "required more than 3 points");
    // The coordinates are kept as consecutive triples because vmOBBPnt below reads the same memory
    // as an array of points.
    std::vector<double> vd(3 * static_cast<size_t>(nPoint));
    for (int i = 0; i < nPoint; ++i) {
        double* ad = &vd[3 * static_cast<size_t>(i)];
        if (ax_GetMeshPoint(pzMesh, i, ad, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "ax_GetMeshPoint");
        for (int c = 0; c < 3; ++c) {
            // The first point seeds the box, so the caller need not initialise adBox.
            adBox[c] = i == 0 ? ad[c] : std::min(adBox[c], ad[c]);
            adBox[3 + c] = i == 0 ? ad[c] : std::max(adBox[3 + c], ad[c]);
        }
    }
    // Widened once after the loop; doing it inside would add t for every point.
    for (int c = 0; c < 3; ++c) {
        adBox[c] -= t;
        adBox[3 + c] += t;
    }
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    if (vmOBBPnt(&zTol, t, nPoint, reinterpret_cast<const double(*)[3]>(vd.data()), pzObb) != 0)
        return ax_Fail(acName, 22, "vmOBBPnt");
    return 0;
}

// Surface S1 lies on S2: its corners in S2's control-point box widened by
// d, then the whole surface. 0; 2, 3 corners or box; 11 the test.
int st_CheckOnNbf(const double adTol[3], double d, NF_SURFACE* pzS1, NF_SURFACE* pzS2, int* pbOn)
{
    static const char* const acName = "st_CheckOnNbf";
    *pbOn = 0;
    double aadCorner[4][3];
    if (gm_GetNbfCorner(pzS1, aadCorner) != 0)
        return ax_Fail(acName, 2, "gm_GetNbfCorner");
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    double adMin[3], adMax[3];
    if (nfBoxNbf2(&zTol, pzS2, adMin, adMax) != 0)
        return ax_Fail(acName, 3, "nfBoxNbf2");
    // A corner beyond the widened box settles the answer without the costly test, and *pbOn stays
    // 0. With an upper bound of 10 and d = 0.01, a corner at 10.02 ends here. Passing proves
    // nothing yet, as the box encloses far more than the surface.
    for (const auto& ad : aadCorner)
        for (int c = 0; c < 3; ++c)
            if (ad[c] < adMin[c] - d || ad[c] > adMax[c] + d)
                return 0;
    if (gm_CheckOnNbf(adTol, d, pzS1, pzS2, pbOn) != 0)
        return ax_Fail(acName, 11, "gm_CheckOnNbf");
    return 0;
}

// Failures are reported under the caller's name and with the caller's codes iMesh and iArea. A
// face without a mesh counts as a failure, not as area 0.
int st_MeshArea(const char* acName, AX_ELEMENT* pzFace, int iMesh, int iArea, double* pdArea)
{
    AX_MESH* pzMesh = nullptr;
    if (ax_GetFaceMesh(pzFace, &pzMesh) != 0 || pzMesh == nullptr)
        return ax_Fail(acName, iMesh, "ax_GetFaceMesh");
    if (gm_CalcAreaFromMesh(pzMesh, pdArea) != 0)
        return ax_Fail(acName, iArea, "gm_CalcAreaFromMesh");
    return 0;
}

// bBoth: both must lie on each other (the exact test); otherwise either
// suffices (the embedding test). The reals: the areas of the faces whose
// surface lies on the other. 0; 1 null; 2 the surfaces; 11, 12 the on
// tests; 21, 22 the areas; 13 the record.
int st_CheckSurfaceOn(const char* acName, const double adTol[3], double d, AX_ELEMENT* pzT1, AX_ELEMENT* pzF1,
                      AX_ELEMENT* pzT2, AX_ELEMENT* pzF2, bool bBoth, int* pbFound)
{
    *pbFound = 0;
    NF_SURFACE *pz1 = nullptr, *pz2 = nullptr;
    if (ax_GetTSurGeometryPtr(pzT1, &pz1) != 0 || ax_GetTSurGeometryPtr(pzT2, &pz2) != 0 || pz1 == nullptr ||
        pz2 == nullptr)
        return ax_Fail(acName, 2, "ax_GetTSurGeometryPtr");
    int bOn1 = 0, bOn2 = 0;
    if (st_CheckOnNbf(adTol, d, pz1, pz2, &bOn1) != 0)
        return ax_Fail(acName, 11, "st_CheckOnNbf");
    // When both directions are required, a failed first one spares the second test.
    if (bBoth && bOn1 == 0)
        return 0;
    if (st_CheckOnNbf(adTol, d, pz2, pz1, &bOn2) != 0)
        return ax_Fail(acName, 12, "st_CheckOnNbf");
    if (bBoth ? bOn2 == 0 : (bOn1 == 0 && bOn2 == 0))
        return 0;
    double dArea1 = 0.0, dArea2 = 0.0;
    // Only a surface that lies on the other has its area measured; the area of the larger carrier
    // surface says nothing about the overlap.
    if (bOn1 != 0 && st_MeshArea(acName, pzF1, 21, 22, &dArea1) != 0)
        return 21;
    if (bOn2 != 0 && st_MeshArea(acName, pzF2, 21, 22, &dArea2) != 0)
        return 22;
    // A side that does not lie on the other takes the other's area. If a patch of area 12 lies on
    // a surface of area 500 but not the reverse, both values are 12. If each lies on the other,
    // each keeps its own area.
    const double d1 = bOn1 != 0 ? dArea1 : dArea2;
    const double d2 = bOn2 != 0 ? dArea2 : dArea1;
    if (ck_SetErrorSurfacesDuplicatePartly(pzT1, pzT2, d1, d2, nullptr) != 0)
        return ax_Fail(acName, 13, "ck_SetErrorSurfacesDuplicatePartly");
    *pbFound = 1;
    return 0;
}

// A surface A identical to the earlier R takes a copy of R's record with
// B, its reals in the order of (A, B). 0; 1, 2 R's records; 11 a record;
// 13 the copy.
int st_CopyErrorAttribute(AX_ELEMENT* pzA, AX_ELEMENT* pzB, AX_ELEMENT* pzR)
{
    static const char* const acName = "st_CopyErrorAttribute";
    int bHas = 0, n = 0;
    KutAxBlock<AX_ELEMENT*> zRecord;
    if (ck_GetElementError(pzR, AX_CHECK_SURFACES_DUPLICATE_PARTLY, &bHas, &n, zRecord.Out()) != 0)
        return ax_Fail(acName, 1, "ck_GetElementError");
    // R became the representative through a recorded match with A, so it must have at least one
    // record. Finding none is reported as an error.
    if (n < 1 || zRecord.Get() == nullptr)
        return ax_Fail(acName, 2, "internal error");
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT *p1 = nullptr, *p2 = nullptr;
        double d1 = 0.0, d2 = 0.0;
        if (ck_GetErrorInfoSurfacesDuplicatePartly(zRecord[static_cast<size_t>(i)], &p1, &p2, &d1, &d2) != 0)
            return ax_Fail(acName, 11, "ck_GetErrorInfoSurfacesDuplicatePartly");
        // The pair may have been recorded in either order. For a record (B, R) with the values 5
        // and 8, R's value is 8, so (A, B) is written with 8 and 5.
        const bool bForward = p1 == pzR && p2 == pzB, bBackward = p1 == pzB && p2 == pzR;
        if (!bForward && !bBackward)
            continue;
        if (ck_SetErrorSurfacesDuplicatePartly(pzA, pzB, bForward ? d1 : d2, bForward ? d2 : d1, nullptr) != 0)
            return ax_Fail(acName, 13, "ck_SetErrorSurfacesDuplicatePartly");
        return 0;
    }
    // R has no record with B, so A gets none either, and that is a normal result.
    return 0;
}

// Whole analytic surfaces that coincide: the same form, origin, axis and
// sizes within e0, each angle range a full turn (a sphere from pole to
// pole). The area of S1's form goes into both reals. 0; 1 null flag; 2, 3
// the surfaces or their types; 4, 5 the analytic data; 11 to 42 a form
// record; 61 the record.
int st_CheckSurfacesDuplicateExactlyByAnalytic(const double adTol[3], AX_ELEMENT* pzT1, AX_ELEMENT* pzT2,
                                               int* pbFound)
{
    static const char* const acName = "st_CheckSurfacesDuplicateExactlyByAnalytic";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    *pbFound = 0;
    NF_SURFACE* apz[2] = {nullptr, nullptr};
    if (ax_GetTSurGeometryPtr(pzT1, &apz[0]) != 0 || ax_GetTSurGeometryPtr(pzT2, &apz[1]) != 0 ||
        apz[0] == nullptr || apz[1] == nullptr)
        return ax_Fail(acName, 2, "ax_GetTSurGeometryPtr");
    int aiType[2] = {0, 0};
    if (ac_GetNbfType(apz[0], &aiType[0]) != 0 || ac_GetNbfType(apz[1], &aiType[1]) != 0)
        return ax_Fail(acName, 3, "ac_GetNbfType");
    // The switch below treats whatever is not a cylinder, cone or sphere as a torus, so this range
    // test must not let any other form through.
    if (aiType[0] != aiType[1] || aiType[0] < NF_TYPE_CYLINDER || aiType[0] > NF_TYPE_TORUS)
        return 0;
    // A surface without analytic data gets it attached here, before the getters below ask for it.
    // This changes the surface itself, not a copy.
    for (NF_SURFACE* pz : apz) {
        int bHas = 0;
        if (ac_CheckNbfAnalytic(pz, &bHas) != 0)
            return ax_Fail(acName, 4, "ac_CheckNbfAnalytic");
        if (bHas == 0 && gm_AttachAnalyticSurface(adTol, pz) != 0)
            return ax_Fail(acName, 5, "gm_AttachAnalyticSurface");
    }
    // One tolerance serves for lengths, angles and the cosine in Parallel alike.
    const double e0 = adTol[0];
    const double dTurn = 2.0 * M_PI;
    const auto Same = [e0](double a, double b) { return std::fabs(a - b) < e0; };
    const auto SamePoint = [e0](const double* a, const double* b) {
        const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
        return std::sqrt(dx * dx + dy * dy + dz * dz) < e0;
    };
    // For unit vectors the product is the cosine of the angle between them. Opposite directions
    // give -1 and fail. Because a cosine is flat near 1, e0 = 0.000001 still accepts an angle of
    // about 0.0014 radians.
    const auto Parallel = [e0](const double* a, const double* b) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] > 1.0 - e0;
    };
    // Only the length of the range counts, so 0.5 to 0.5 + 2 pi is a full turn. The start angles
    // of the two surfaces are not compared, since a full turn covers the same points wherever it
    // begins.
    const auto FullTurn = [&](double dBgn, double dEnd) { return Same(dEnd - dBgn - dTurn, 0.0); };
    bool bSame = false;
    double dArea = 0.0;
    switch (aiType[0]) {
    case NF_TYPE_CYLINDER: {
        NF_CYLINDER* az[2] = {nullptr, nullptr};
        if (ac_GetNbfCylinder(apz[0], &az[0]) != 0 || ac_GetNbfCylinder(apz[1], &az[1]) != 0 || az[0] == nullptr ||
            az[1] == nullptr)
            return ax_Fail(acName, 11, "ac_GetNbfCylinder");
        const NF_CYLINDER &a = *az[0], &b = *az[1];
        bSame = SamePoint(a.origin, b.origin) && Parallel(a.n_vec, b.n_vec) && Same(a.rad, b.rad) &&
                FullTurn(a.bgnang, a.endang) && FullTurn(b.bgnang, b.endang) && Same(a.botheight, b.botheight) &&
                Same(a.topheight, b.topheight);
        // Circumference times height, without end caps: radius 2 between heights 0 and 5 gives
        // about 62.8.
        dArea = dTurn * a.rad * (a.topheight - a.botheight);
        break;
    }
    case NF_TYPE_CONE: {
        NF_CONE* az[2] = {nullptr, nullptr};
        if (ac_GetNbfCone(apz[0], &az[0]) != 0 || ac_GetNbfCone(apz[1], &az[1]) != 0 || az[0] == nullptr ||
            az[1] == nullptr)
            return ax_Fail(acName, 21, "ac_GetNbfCone");
        const NF_CONE &a = *az[0], &b = *az[1];
        bSame = SamePoint(a.origin, b.origin) && Parallel(a.n_vec, b.n_vec) && Same(a.apxang, b.apxang) &&
                FullTurn(a.bgnang, a.endang) && FullTurn(b.bgnang, b.endang) && Same(a.botheight, b.botheight) &&
                Same(a.topheight, b.topheight);
        // Heights count from the apex, where the radius, height times tan(apxang), is zero. P and
        // R are the circumferences at the bottom and top, U and W the slant lengths from the apex
        // to them.
        const double hb = a.botheight, ht = a.topheight;
        const double P = std::fabs(dTurn * hb * std::tan(a.apxang)), R = std::fabs(dTurn * ht * std::tan(a.apxang));
        const double U = std::fabs(hb / std::cos(a.apxang)), W = std::fabs(ht / std::cos(a.apxang));
        // A cone from its apex has the area half slant length times circumference. With both
        // heights on one side of the apex the smaller cone is subtracted; with the apex between
        // them the two are added. For 45 degrees, heights 1 and 3 give about 35.5, and heights -1
        // and 3 give about 44.4.
        dArea = hb * ht >= 0.0 ? 0.5 * std::fabs(W * R - U * P) : 0.5 * (W * R + U * P);
        break;
    }
    case NF_TYPE_SPHERE: {
        NF_SPHERE* az[2] = {nullptr, nullptr};
        if (ac_GetNbfSphere(apz[0], &az[0]) != 0 || ac_GetNbfSphere(apz[1], &az[1]) != 0 || az[0] == nullptr ||
            az[1] == nullptr)
            return ax_Fail(acName, 31, "ac_GetNbfSphere");
        // The axis is not compared, because a whole sphere covers the same points whichever way
        // its poles lie.
        const NF_SPHERE &a = *az[0], &b = *az[1];
        // A whole sphere runs half a turn from pole to pole.
        bSame = SamePoint(a.origin, b.origin) && Same(a.rad, b.rad) && FullTurn(a.bgnang, a.endang) &&
                FullTurn(b.bgnang, b.endang) && Same(a.topang - a.botang, M_PI) && Same(b.topang - b.botang, M_PI);
        dArea = 4.0 * M_PI * a.rad * a.rad;
        break;
    }
    default: {
        NF_TORUS* az[2] = {nullptr, nullptr};
        if (ac_GetNbfTorus(apz[0], &az[0]) != 0 || ac_GetNbfTorus(apz[1], &az[1]) != 0 || az[0] == nullptr ||
            az[1] == nullptr)
            return ax_Fail(acName, 41, "ac_GetNbfTorus");
        const NF_TORUS &a = *az[0], &b = *az[1];
        bSame = SamePoint(a.origin, b.origin) && Parallel(a.n_vec, b.n_vec) && Same(a.majrad, b.majrad) &&
                Same(a.minrad, b.minrad) && FullTurn(a.bgnang, a.endang) && FullTurn(b.bgnang, b.endang) &&
                FullTurn(a.botang, a.topang) && FullTurn(b.botang, b.topang);
        // The product of the two circumferences: radii 5 and 1 give about 197.4.
        dArea = 4.0 * M_PI * M_PI * a.majrad * a.minrad;
        break;
    }
    }
    if (!bSame)
        return 0;
    // The two forms agree within the tolerance, so one area serves for both sides.
    if (ck_SetErrorSurfacesDuplicatePartly(pzT1, pzT2, dArea, dArea, nullptr) != 0)
        return ax_Fail(acName, 61, "ck_SetErrorSurfacesDuplicatePartly");
    *pbFound = 1;
    return 0;
}

// What the pass keeps per trimmed surface.
struct StMeshed {
    AX_ELEMENT* pzTSur = nullptr;
    // False keeps the surface out of the pass on either side of a pair. Its boxes are then not to
    // be relied on.
    bool bMesh = false;
    double adBox[6] = {};
    VM_OBB zObb{};
    // Index of an identical surface earlier in the list, or -1. The surface it names has no
    // representative itself, because only a k without one is ever stored here, so there are no
    // chains to follow.
    int iRepresentative = -1;
};

// Meshes the trimmed surface through its temporary face. false: it takes
// no part (reported).
bool st_MeshSurface(const char* acName, double t, const double adTol[3], StMeshed* pz, AX_ELEMENT** ppzFace,
                    int* piRc)
{
    *piRc = 0;
    if (ax_PrepareMeshForSurface2(g_adMeshTol, pz->pzTSur, ppzFace, nullptr) != 0 || *ppzFace == nullptr) {
        // This failure and the next leave *piRc at 0, which tells the caller to carry on without
        // the surface. Only a nonzero *piRc stops the caller.
        ax_ErrorClear(acName, 0, "ax_PrepareMeshForSurface2", __FILE__, __LINE__);
        return false;
    }
    int bMoved = 0;
    if (st_SetMeshToFace(pz->pzTSur, *ppzFace, &bMoved) != 0 || bMoved == 0) {
        ax_ErrorClear(acName, 0, "st_SetMeshToFace", __FILE__, __LINE__);
        return false;
    }
    // The face holds a mesh with at least three points by now, so a failure here is not a matter
    // of an unmeshable surface and goes up through *piRc.
    if (st_GetFaceBoxes(adTol, t, *ppzFace, pz->adBox, &pz->zObb) != 0) {
        *piRc = ax_Fail(acName, 11, "st_GetFaceAABB");
        return false;
    }
    // Set last, so that true implies both boxes are filled.
    pz->bMesh = true;
    return true;
}

// The mesh test; a test stopped by its time limit keeps what it found.
int st_MeshTest(const char* acName, const double adThreshold[2], AX_ELEMENT* pzFaceK, AX_ELEMENT* pzFaceL,
                const StMeshed& zK, const StMeshed& zL, int* pbDuplicate, double* pdK, double* pdL)
{
    const int iRc = ax_CheckFacesDuplicatePartlyWithMesh(adThreshold[0], adThreshold[1], 0, pzFaceK, pzFaceL,
                                                         &zK.zObb, &zL.zObb, pbDuplicate, pdK, pdL);
    // A negative code keeps the flag and areas already written, and only the error is cleared. A
    // positive code resets the flag so that a half-finished result is not recorded. Both return 0,
    // so the caller learns the outcome from *pbDuplicate alone.
    if (iRc < 0) {
        erClear();
        return 0;
    }
    if (iRc > 0) {
        *pbDuplicate = 0;
        ax_ErrorClear(acName, 0, "ax_CheckFacesDuplicatePartlyWithMesh", __FILE__, __LINE__);
    }
    return 0;
}

} // namespace

int ck_CheckSurfacesDuplicatePartlyInBody(AX_ELEMENT* pzBody, const double adThreshold[2])
{
    static const char* const acName = "ck_CheckSurfacesDuplicatePartlyInBody";
    if (pzBody == nullptr || adThreshold == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    // The first threshold is the distance used by the boxes and the surface tests; the second goes
    // only to the mesh test.
    const double t = adThreshold[0];
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    int nTSur = 0;
    KutAxBlock<AX_ELEMENT*> zTSur;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_TSUR, &nTSur, zTSur.Out()) != 0)
        return ax_Fail(acName, 3, "ax_GetAllElement");
    if (nTSur < 2 || zTSur.Get() == nullptr)
        return 0;
    const size_t n = static_cast<size_t>(nTSur);
    // Stands before the meshing loop so that each return below, early or late, deletes the faces
    // made so far.
    StTemporaryFaces zFace(n);
    std::vector<StMeshed> vz(n);
    for (size_t j = 0; j < n; ++j) {
        vz[j].pzTSur = zTSur[j];
        int iRc = 0;
        // A surface that merely could not be meshed gives false with iRc 0, and the loop goes on
        // to the next.
        if (!st_MeshSurface(acName, t, adTol, &vz[j], &zFace[j], &iRc) && iRc != 0)
            return iRc;
    }
    // A surface with a representative hands its records on to every later
    // surface; the others compare only with the surfaces whose boxes meet
    // theirs, which a box tree gives in the order of the pairs.
    std::vector<double> vdBox(6 * n, 0.0);
    double dScale = 0.0;
    for (size_t j = 0; j < n; ++j)
        for (int c = 0; c < 6; ++c) {
            vdBox[6 * j + static_cast<size_t>(c)] = vz[j].adBox[c];
            // An infinite or undefined bound is skipped here, as it would spoil the margin for
            // every surface.
            if (std::isfinite(vz[j].adBox[c]))
                dScale = std::max(dScale, std::fabs(vz[j].adBox[c]));
        }
    const StBoxNeighbours zBoxes(vdBox);
    // The tree has to return at least the pairs that st_BoxesMeet accepts. That test allows a gap
    // of t; this margin allows 2t plus a share for rounding. With t = 0.1 and a largest coordinate
    // of 500 it is 0.2 + 0.000000501.
    const double dMargin = 2.0 * std::fabs(t) + 1e-9 * (1.0 + dScale);
    for (size_t k = 0; k < n; ++k) {
        if (!vz[k].bMesh)
            continue;
        std::vector<size_t> viLater;
        if (vz[k].iRepresentative >= 0) {
            // Copying records needs no geometry, so no box filter applies and every later surface
            // is looked up.
            for (size_t l = k + 1; l < n; ++l)
                viLater.push_back(l);
        } else {
            // Only indices above k are kept, so each unordered pair is visited once. Unlike a
            // one-way test, the tests here look at both directions themselves.
            for (const size_t l : zBoxes.Of(k, dMargin))
                if (l > k)
                    viLater.push_back(l);
        }
        for (const size_t l : viLater) {
            if (!vz[l].bMesh)
                continue;
            int32_t iK = 0, iL = 0;
            if (ax_getidx(vz[k].pzTSur, &iK) != 0)
                return ax_Fail(acName, 21, "ax_getidx");
            if (ax_getidx(vz[l].pzTSur, &iL) != 0)
                return ax_Fail(acName, 22, "ax_getidx");
            // The representative has a lower index, so its own turn as k is over and its records
            // with all later surfaces are complete. Visiting the surfaces in another order would
            // copy an unfinished set.
            if (vz[k].iRepresentative >= 0) {
                if (st_CopyErrorAttribute(vz[k].pzTSur, vz[l].pzTSur,
                                          vz[static_cast<size_t>(vz[k].iRepresentative)].pzTSur) != 0)
                    return ax_Fail(acName, 23, "st_CopyErrorAttribute");
                continue;
            }
            int iMeet = 0;
            // The tree's margin is wider than t, so the box test is repeated with t itself. The
            // oriented boxes then sort out slanted surfaces whose upright boxes overlap without
            // the surfaces being near.
            if (!st_BoxesMeet(vz[k].adBox, vz[l].adBox, t))
                continue;
            if (vmOBBsInt(t, &vz[k].zObb, &vz[l].zObb, &iMeet) != 0)
                return ax_Fail(acName, 24, "vmOBBsInt");
            if (iMeet == 0)
                continue;
            char acText[128];
            std::snprintf(acText, sizeof acText, "error occured ( TSur(%ld) and TSur(%ld) )", static_cast<long>(iK),
                          static_cast<long>(iL));
            int bFound = 0;
            // An error in this test or the next two is cleared and counts as not found, so the
            // pair still goes on to the remaining tests.
            if (st_CheckSurfacesDuplicateExactlyByAnalytic(adTol, vz[k].pzTSur, vz[l].pzTSur, &bFound) != 0) {
                ax_ErrorClear(acName, 0, acText, __FILE__, __LINE__);
                bFound = 0;
            }
            if (bFound != 0) {
                // From now on l takes over k's records when its turn comes. If a later k also
                // proves identical to l, that later index replaces this one.
                vz[l].iRepresentative = static_cast<int>(k);
                continue;
            }
            // The strict test: each surface must lie on the other within a thousandth of t, so 0.1
            // becomes 0.0001. Success counts as identity, which is why it also sets the
            // representative.
            if (st_CheckSurfaceOn(acName, adTol, t * 0.001, vz[k].pzTSur, zFace[k], vz[l].pzTSur, zFace[l], true,
                                  &bFound) != 0) {
                ax_ErrorClear(acName, 0, acText, __FILE__, __LINE__);
                bFound = 0;
            }
            if (bFound != 0) {
                vz[l].iRepresentative = static_cast<int>(k);
                continue;
            }
            // The same test with the full tolerance and one direction being enough. It sets no
            // representative: a patch embedded in a larger surface does not share the larger one's
            // neighbours, so l must still be tested by itself.
            if (st_CheckSurfaceOn(acName, adTol, t, vz[k].pzTSur, zFace[k], vz[l].pzTSur, zFace[l], false,
                                  &bFound) != 0) {
                ax_ErrorClear(acName, 0, acText, __FILE__, __LINE__);
                bFound = 0;
            }
            if (bFound != 0)
                continue;
            int bDuplicate = 0;
            double dK = 0.0, dL = 0.0;
            // The return value is always 0; a failed test shows up as bDuplicate 0 and the pair
            // stays unrecorded.
            st_MeshTest(acName, adThreshold, zFace[k], zFace[l], vz[k], vz[l], &bDuplicate, &dK, &dL);
            if (bDuplicate != 0 && ck_SetErrorSurfacesDuplicatePartly(vz[k].pzTSur, vz[l].pzTSur, dK, dL, nullptr) != 0)
                return ax_Fail(acName, 31, "ck_SetErrorSurfacesDuplicatePartly");
        }
    }
    return 0;
}

int ck_CheckSurfacesDuplicatePartly(AX_ELEMENT* pzTSurA, AX_ELEMENT* pzTSurB, const double adThreshold[2],
                                    int* pbFound)
{
    static const char* const acName = "ck_CheckSurfacesDuplicatePartly";
    if (pzTSurA == nullptr || pzTSurB == nullptr || adThreshold == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    // pbFound may be null here. It is cleared before any work, so a failing call leaves it at 0.
    if (pbFound != nullptr)
        *pbFound = 0;
    const double t = adThreshold[0];
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    AX_ELEMENT* apzTSur[2] = {pzTSurA, pzTSurB};
    double aadBox[2][6];
    VM_OBB azObb[2];
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    // These first boxes come from the control points of the surfaces, so a pair that is far apart
    // is dismissed before the cost of meshing.
    for (int i = 0; i < 2; ++i) {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(apzTSur[i], &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 3, "ax_GetTSurGeometryPtr");
        if (gm_Get3DBoxOfSurfaceCpt(adTol[1], t, pzSurface, aadBox[i]) != 0)
            return ax_Fail(acName, 4, "gm_Get3DBoxOfSurfaceCpt");
        if (vmOBBNbf(&zTol, t, pzSurface, &azObb[i]) != 0)
            return ax_Fail(acName, 5, "vmOBBNbf");
    }
    if (!st_BoxesMeet(aadBox[0], aadBox[1], t))
        return 0;
    int iMeet = 0;
    if (vmOBBsInt(t, &azObb[0], &azObb[1], &iMeet) != 0)
        return ax_Fail(acName, 6, "vmOBBsInt");
    if (iMeet == 0)
        return 0;
    // Declared only after the cheap rejections; from here on each return deletes the faces.
    StTemporaryFaces zFace(2);
    StMeshed az[2];
    for (size_t i = 0; i < 2; ++i) {
        az[i].pzTSur = apzTSur[i];
        int iRc = 0;
        // A surface that cannot be meshed ends the call with 0 and nothing found. Only a failure
        // to build the boxes is returned as an error.
        if (!st_MeshSurface(acName, t, adTol, &az[i], &zFace[i], &iRc))
            return iRc != 0 ? ax_Fail(acName, 16, "st_GetFaceAABB") : 0;
    }
    // The same two rejections again, now with boxes around the mesh points instead of the control
    // points.
    if (!st_BoxesMeet(az[0].adBox, az[1].adBox, t))
        return 0;
    if (vmOBBsInt(t, &az[0].zObb, &az[1].zObb, &iMeet) != 0)
        return ax_Fail(acName, 18, "vmOBBsInt");
    if (iMeet == 0)
        return 0;
    int bFound = 0;
    // Unlike in the body pass, an error in this test or the next is returned to the caller instead
    // of being cleared.
    if (st_CheckSurfacesDuplicateExactlyByAnalytic(adTol, pzTSurA, pzTSurB, &bFound) != 0)
        return ax_Fail(acName, 21, "st_CheckSurfacesDuplicateExactlyByAnalytic");
    // Each test runs only while nothing was found, so the pair gets at most one record. The strict
    // test of the body pass is absent, as there is no later surface to hand records to.
    if (bFound == 0 &&
        st_CheckSurfaceOn(acName, adTol, t, pzTSurA, zFace[0], pzTSurB, zFace[1], false, &bFound) != 0)
        return ax_Fail(acName, 22, "st_CheckSurfaceDuplicate");
    if (bFound == 0) {
        int bDuplicate = 0;
        double dA = 0.0, dB = 0.0;
        st_MeshTest(acName, adThreshold, zFace[0], zFace[1], az[0], az[1], &bDuplicate, &dA, &dB);
        if (bDuplicate != 0) {
            if (ck_SetErrorSurfacesDuplicatePartly(pzTSurA, pzTSurB, dA, dB, nullptr) != 0)
                return ax_Fail(acName, 32, "ck_SetErrorSurfacesDuplicatePartly");
            bFound = 1;
        }
    }
    // Reached only when no step failed, so a 1 here means that this call wrote a record.
    if (pbFound != nullptr)
        *pbFound = bFound;
    return 0;
}

int ck_WriteLogSurfacesDuplicatePartly(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogSurfacesDuplicatePartly";
    if (pzAttr == nullptr || pzLog == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    AX_ELEMENT *pz1 = nullptr, *pz2 = nullptr;
    double d1 = 0.0, d2 = 0.0;
    if (ck_GetErrorInfoSurfacesDuplicatePartly(pzAttr, &pz1, &pz2, &d1, &d2) != 0)
        return ax_Fail(acName, 2, "ck_GetErrorInfoSurfacesDuplicatePartly");
    int32_t i1 = 0, i2 = 0;
    // Both indices are fetched before anything is printed, so a failure leaves no partial line in
    // the log.
    if (ax_getidx(pz1, &i1) != 0 || ax_getidx(pz2, &i2) != 0)
        return ax_Fail(acName, 11, "ax_getidx");
    CkLogFormat zFormat;
    // Whatever format comes back must take two longs and then two doubles, in that order, because
    // the arguments below are fixed. The indices are cast to long to match %ld.
    st_GetLogLineFormat(11301, ",,%ld,%ld,%lf,%lf\n", &zFormat);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(i1), static_cast<long>(i2), d1, d2);
    return 0;
}
