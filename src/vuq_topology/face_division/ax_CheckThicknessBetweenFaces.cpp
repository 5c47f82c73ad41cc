/*
 * Measures wall thickness by growing a sphere from a point on a face into the material until it
 * touches the mesh of another face. A face is first covered with sample points whose number
 * follows from its area and a step length. The faces that may lie opposite are turned into
 * triangle records and bounding boxes, prepared once for a whole group of probes. The probe picks
 * the triangles inside a growing sphere, then keeps the smallest sphere touching one of them. The
 * group check gathers the thinnest and thickest spots and the point lists. Inner functions throw,
 * and the entry points turn that into return codes.
 */
#include "vuq_topology/face_division/ax_CheckThicknessBetweenFaces.h"

#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_topology/face_division/st_AxArray.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_element/qox3_interface/ax_CollectAllFaceInVolume.h"
#include "vuq_geometry/check/mesh/gm_CalcMMBoxFromMesh.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfBadProportion.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"
#include "vuq_geometry/interface/utility/gm_CalcTouchingSphere2Triangle.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

namespace {

const char* const NAME_SAMPLE = "st_GenerateSamplePointsOnFaceByLengthDensity";
const char* const NAME_NARROW = "st_AddSamplePointForNarrowFace";
const char* const NAME_MESH = "st_PrepareMeshForFaces";
const char* const NAME_MESH_DATA = "st_PrepareMeshDataForFaces";
const char* const NAME_VOLUME = "st_CollectAllFaceInVolume";
const char* const NAME_PROBE = "st_CheckThicknessForPointOnFaceMesh";
const char* const NAME_POINT = "ax_CheckThicknessForPointOnFace";
const char* const NAME_GROUP = "ax_CheckThicknessBetweenFaceGroupBySphere";
const char* const NAME_FACES = "ax_CheckThicknessBetweenFacesBySphere";
enum : int { AX_RC_INTERNAL = 99 };

// No more sample points than this on one face.
const double MAX_SAMPLE_POINTS = 1000000.0;
// The probe radius doubles at most this many times.
const int MAX_DOUBLINGS = 64;
// A probe whose nearest candidate leaves the normal by less than this
// (degrees) goes to the sphere construction.
const double CANDIDATE_ANGLE = 75.0;

// Leaves the current function by exception, so locals that own memory release it on the way out.
// The guards round the entry points catch it, which is why the inner functions need no cleanup
// code before a failure.
#define TH_RAISE(text) throw KxuRuntimeErrorWithMsg((text), __FILE__, __LINE__)

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

double st_AngleDeg(const double a[3], const double b[3])
{
    return hxVecAng(0.0, a, b) * 180.0 / M_PI;
}

// A box starts out empty with an infinite lower bound and becomes set once a mesh box is copied
// in. Testing the first number is enough, and a NaN there also counts as not set.
bool st_IsSet(const AxMinMaxBox& z)
{
    return z[0] < std::numeric_limits<double>::infinity();
}

// ---- Sample points ----

int st_NarrowFace(const double adTol[3], AX_ELEMENT* pzFace, double dStep, int* pnSamplePoint)
{
    KXU_ASSERT(pnSamplePoint != 0);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (ax_CalculateUVMinMaxOfFace2(adTol, pzFace, 1, &u0, &u1, &v0, &v1) != 0)
        TH_RAISE("ax_CalculateUVMinMaxOfFace2");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        TH_RAISE("ax_GetFaceSurfGeometryPtr");
    // The surface can reach far beyond the face, so it is cut to the face's parameter box before
    // lengths are taken. Otherwise a narrow face on a large surface would look wide.
    NF_SURFACE* pzTrim = nullptr;
    if (gm_TrimSurface(adTol, pzSurface, u0, u1, v0, v1, &pzTrim) != 0 || pzTrim == nullptr)
        TH_RAISE("gm_TrimSurface");
    // Holds the trimmed copy from here on, so that the raises below do not leak it.
    std::unique_ptr<NF_SURFACE, void (*)(NF_SURFACE*)> zTrim(pzTrim, [](NF_SURFACE* p) { nfFreNbf(&p); });
    if (ax_NormalizeSurface(pzTrim) != 0)
        TH_RAISE("ax_NormalizeSurface");
    // Only the longest isoparametric length of either direction is used, g and h. dMin is
    // overwritten by the second call and not read.
    double dMin = 0, g = 0, h = 0;
    if (gm_CalcMinMaxOfIsoparaLength(adTol, pzTrim, 1, &dMin, &g) != 0 ||
        gm_CalcMinMaxOfIsoparaLength(adTol, pzTrim, 0, &dMin, &h) != 0)
        TH_RAISE("gm_CalcMinMaxOfIsoparaLength");
    if (dStep + adTol[1] > g || dStep + adTol[1] > h) {
        // The quotient is compared with INT_MAX while still a double, because converting a larger
        // value to int is undefined.
        const double d = std::floor(std::max(g, h) / dStep + 1.0);
        *pnSamplePoint = d >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(d);
    }
    return 0;
}

// Carries the result of st_Samples to its wrapper. The two arrays are plain pointers without a
// destructor, so whoever receives the struct has to take them over.
struct SampleResult {
    // Number of points really generated, which can be below the number asked for. pdPoint holds 3
    // values per point and pdUv holds 2.
    int n = 0;
    double* pdPoint = nullptr;
    double* pdUv = nullptr;
    // Set to 1 when the count was cut below what the step asked for. dSpacing is then the mean
    // spacing the reduced count gives, and it stays 0 otherwise.
    int bLimited = 0;
    double dSpacing = 0;
};

// Derives the count from area and step, adjusts it for narrow faces, cuts it to the limits and
// then generates the points. Bad arguments return 1 and failing calls throw. pzOut is written only
// at the end, so after a failure it still holds its null pointers.
int st_Samples(const double adTol[3], const double adMeshTol[2], AX_ELEMENT* pzFace, double dStep, int nMaxCount,
               int bNarrowCorrection, int bSetUvCurves, int iGridOption, int nReductionLimit, SampleResult* pzOut)
{
    if (adTol == nullptr || pzFace == nullptr)
        return ax_Fail(NAME_SAMPLE, 1, "NULL pointer");
    // A step that gives no area per point cannot set a count.
    if (!(dStep > 0 && dStep * dStep > adTol[1]))
        return ax_Fail(NAME_SAMPLE, 1, "step");
    double dArea = 0;
    if (ax_CalculateFaceArea(adMeshTol, pzFace, &dArea) != 0 || !(dArea >= 0))
        TH_RAISE("ax_CalculateFaceArea");
    // One point per step-sized square, and the added 1 gives even a face of zero area one point.
    // An area of 100 with step 3 gives floor(11.1 + 1) = 12. The count stays a double because a
    // tiny step could exceed the range of int.
    const double dAreaCount = std::floor(dArea / (dStep * dStep) + 1.0);
    double dN = dAreaCount;
    int bLimited = 0;
    double dSpacing = 0;
    // Runs the narrow face correction on a count that may not fit an int. A count above the
    // maximum goes in as the maximum plus one, so that an uncorrected result is still seen as too
    // large by the final limit.
    auto Corrected = [&](double d) {
        int n = d > MAX_SAMPLE_POINTS ? static_cast<int>(MAX_SAMPLE_POINTS) + 1 : static_cast<int>(d);
        if (st_AddSamplePointForNarrowFace(adTol, pzFace, dStep, &n) != 0)
            TH_RAISE("st_AddSamplePointForNarrowFace");
        return static_cast<double>(n);
    };
    if (nMaxCount >= 1) {
        // The area count alone is already over the caller's limit, so the correction is not tried.
        // With area 100, step 3 and a limit of 5, the 12 points become 5 and the spacing is
        // sqrt(100 / 5) = 4.47.
        if (dN > nMaxCount) {
            dN = nMaxCount;
            bLimited = 1;
            dSpacing = std::sqrt(dArea / nMaxCount);
        } else if (bNarrowCorrection != 0) {
            dN = Corrected(dN);
            if (dN > nMaxCount) {
                dN = nMaxCount;
                bLimited = 1;
                dSpacing = std::sqrt(dArea / nMaxCount);
            }
        }
    } else if (bNarrowCorrection != 0) {
        dN = Corrected(dN);
        // Without a caller's limit the count can still come back smaller, for instance when
        // 5000000 was passed on as 1000001. That is reported as limited, and the maximum below
        // then sets the final count and spacing.
        if (dN < dAreaCount) {
            bLimited = 1;
            dSpacing = std::sqrt(dArea / dN);
        }
    }
    // Applies in all cases, also when the caller's own limit is larger than the maximum. It bounds
    // the two allocations that follow.
    if (dN > MAX_SAMPLE_POINTS) {
        dN = MAX_SAMPLE_POINTS;
        bLimited = 1;
        dSpacing = std::sqrt(dArea / MAX_SAMPLE_POINTS);
    }
    const int n = static_cast<int>(dN);

    if (bSetUvCurves != 0) {
        const int iRc = ax_stfcpu(pzFace);
        // A failure here is only logged, and the sampling goes on.
        if (iRc != 0)
            ax_Warn(NAME_SAMPLE, iRc, "ax_stfcpu");
    }
    // A negative limit always turns the reduction on. Otherwise it is on for counts strictly below
    // the limit: with 1000, a count of 999 uses it and 1000 does not.
    const int bReduction = nReductionLimit < 0 || n < nReductionLimit ? 1 : 0;
    KutAutoPtr<double> zPoint(3 * static_cast<size_t>(n));
    KutAutoPtr<double> zUv(2 * static_cast<size_t>(n));
    // The arrays are sized for n points but only the first nGot are filled, so nGot has to be
    // handed on as the count.
    int nGot = 0;
    if (ax_GenerateSamplingPointsOnFace3(pzFace, n, bReduction, 0, 1, iGridOption, zPoint.Get(), zUv.Get(), &nGot) >
        0)
        TH_RAISE("ax_GenerateSamplingPointsOnFace3");
    if (nGot < n)
        ax_Warn(NAME_SAMPLE, nGot, "less sample points than expected");
    pzOut->n = nGot;
    // Ownership leaves the holders only after the last call that can throw.
    pzOut->pdPoint = zPoint.Detach();
    pzOut->pdUv = zUv.Detach();
    pzOut->bLimited = bLimited;
    pzOut->dSpacing = dSpacing;
    return 0;
}

// ---- Meshes ----

int st_Meshes(const double adMeshTol[2], int nFace, AX_ELEMENT* const* apzFace, std::vector<AxMinMaxBox>* pvBox,
              AxMinMaxBox* pzOverall)
{
    KXU_ASSERT(pvBox != 0);
    KXU_ASSERT(pzOverall != 0);
    pvBox->assign(static_cast<size_t>(std::max(nFace, 0)), ax_EmptyMinMaxBox());
    for (int i = 0; i < nFace; ++i) {
        AX_ELEMENT* pzFace = apzFace[i];
        int iRc = ax_PrepareMeshForFace(adMeshTol, pzFace, nullptr);
        if (iRc != 0) {
            ax_Warn(NAME_MESH, iRc, "ax_PrepareMeshForFace");
            continue;
        }
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(pzFace, &pzMesh) > 0)
            TH_RAISE("ax_GetFaceMesh");
        if (pzMesh == nullptr) {
            ax_Warn(NAME_MESH, 0, "No mesh data set");
            continue;
        }
        double adBox[6];
        // A positive code is an error and ends the whole run, while a negative one only leaves
        // this face without a box.
        iRc = gm_CalcMMBoxFromMesh(pzMesh, adBox);
        if (iRc > 0)
            TH_RAISE("gm_CalcMMBoxFromMesh");
        if (iRc < 0) {
            ax_Warn(NAME_MESH, iRc, "gm_CalcMMBoxFromMesh");
            continue;
        }
        AxMinMaxBox& z = (*pvBox)[static_cast<size_t>(i)];
        std::copy(adBox, adBox + 6, z.begin());
        if (!st_IsSet(z))
            continue;
        // Entries 0 to 2 are the lower corner and 3 to 5 the upper one, so the first three take
        // the minimum and the others the maximum.
        for (int k = 0; k < 3; ++k) {
            (*pzOverall)[k] = std::min((*pzOverall)[k], z[k]);
            (*pzOverall)[3 + k] = std::max((*pzOverall)[3 + k], z[3 + k]);
        }
    }
    return 0;
}

// The triangle records of the faces until handed out.
struct TriangleData {
    // Number of per-face arrays the destructor frees. It has to match the length aaz was built
    // with: too small leaks triangle arrays, too large reads past the end.
    int n = 0;
    // Triangle count per face, 0 for a face without a usable mesh.
    uint32_t* anCount = nullptr;
    // One separately allocated triangle array per face, null where the count is 0.
    AxThicknessTriangle** aaz = nullptr;
    TriangleData() = default;
    // Copying is forbidden because two owners would free the same arrays.
    TriangleData(const TriangleData&) = delete;
    TriangleData& operator=(const TriangleData&) = delete;
    ~TriangleData() { st_FreeMeshDataForFaces(n, &anCount, &aaz); }
};

// Copies the face meshes into flat triangle records with corner points and uv values, so that the
// probes need no further mesh queries. The work goes straight into pzData, whose destructor
// releases the faces already done if a later one throws.
void st_MeshData(const double adMeshTol[2], int nFace, AX_ELEMENT* const* apzFace, TriangleData* pzData)
{
    // At least one entry is allocated, so an empty face list still yields real arrays.
    const size_t nAlloc = static_cast<size_t>(std::max(nFace, 1));
    KutAutoPtr<uint32_t> zCount(nAlloc);
    KutAutoPtr<AxThicknessTriangle*> zArrays(nAlloc);
    pzData->n = nFace;
    pzData->anCount = zCount.Detach();
    pzData->aaz = zArrays.Detach();
    for (int i = 0; i < nFace; ++i) {
        AX_ELEMENT* pzFace = apzFace[i];
        int iRc = ax_PrepareMeshForFace(adMeshTol, pzFace, nullptr);
        if (iRc != 0) {
            ax_Warn(NAME_MESH_DATA, iRc, "ax_PrepareMeshForFace");
            // The skipped face relies on its slots being zero from the allocation. st_Probe reads
            // that as a face without triangles.
            continue;
        }
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
            TH_RAISE("ax_GetFaceMesh");
        if (pzMesh == nullptr) {
            ax_Warn(NAME_MESH_DATA, 0, "No mesh data set");
            continue;
        }
        int nPoly = 0;
        if (ax_GetMeshNumPoly(pzMesh, &nPoly) != 0)
            TH_RAISE("ax_GetMeshNumPoly");
        if (nPoly <= 0)
            continue;
        KutAutoPtr<AxThicknessTriangle> zTri(static_cast<size_t>(nPoly));
        for (int j = 0; j < nPoly; ++j) {
            AxThicknessTriangle& z = zTri[static_cast<size_t>(j)];
            // Each triangle carries its face. st_Probe reads it to leave out the probed face, to
            // name the mate and to find the surface for the correction.
            z.pzFace = pzFace;
            int aiCorner[3] = {0, 0, 0};
            if (ax_GetMeshPolygon(pzMesh, j, aiCorner) != 0)
                TH_RAISE("ax_GetMeshPolygon");
            for (int k = 0; k < 3; ++k)
                if (ax_GetMeshPoint(pzMesh, aiCorner[k], z.aadPoint[k], nullptr, z.aadUv[k]) != 0)
                    TH_RAISE("ax_GetMeshPoint");
        }
        // The array is attached only when complete, so a raise in the loop above frees it through
        // its holder and leaves the slot empty.
        pzData->aaz[i] = zTri.Detach();
        pzData->anCount[i] = static_cast<uint32_t>(nPoly);
    }
}

// ---- Probe ----

bool st_BrepCorrectionDisabled()
{
    const char* ac = std::getenv("DISABLE_THICKNESS_BREP_CORRECTION");
    if (ac == nullptr)
        return false;
    char* pcEnd = nullptr;
    const double d = std::strtod(ac, &pcEnd);
    return pcEnd != ac && d >= 1.0;
}

// Indices into the triangle arrays passed to the probe. In a group check with a thickness limit
// those are the selected faces, so iFace is not an index into the caller's list.
struct Candidate {
    int iFace;
    uint32_t iTri;
};

// Moves the sphere onto the candidate face's surface: the sphere through
// the foot of the contact, tangent at P. False when a step fails or the
// foot lies beside the normal; the sphere then stays as it is.
bool st_Correct(const double adTol[3], const AxThicknessTriangle& z, const double P[3], const double n[3],
                double* pdRadius, double Z[3], double T[3])
{
    double X[3], w[3];
    if (hxCalcClosestPointOnTriangle(T, z.aadPoint[0], z.aadPoint[1], z.aadPoint[2], X, w) != 0)
        return false;
    // The corner uv values weighted with the position of the contact in the triangle. They give
    // the projection onto the surface a start close to the right spot.
    const double uv[2] = {w[0] * z.aadUv[0][0] + w[1] * z.aadUv[1][0] + w[2] * z.aadUv[2][0],
                          w[0] * z.aadUv[0][1] + w[1] * z.aadUv[1][1] + w[2] * z.aadUv[2][1]};
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(z.pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return false;
    double F[3], u = 0, v = 0, dDist = 0;
    int iStatus = 0;
    if (gm_SfPrp1(pzSurface, X, uv[0], uv[1], F, &u, &v, &dDist, &iStatus) != 0)
        return false;
    // A foot that falls onto P itself has no direction and would make the division below
    // meaningless.
    const double L = st_Dist(F, P);
    if (!(L > adTol[1]))
        return false;
    // Cosine of the angle between the unit normal n and the line from P to the foot. The centre
    // lies at P + r * n and must be as far from the foot as from P, which gives r = L / (2 * en).
    // A foot 4 straight ahead gives radius 2, and one 4 away at 60 degrees gives radius 4.
    const double en = ((F[0] - P[0]) * n[0] + (F[1] - P[1]) * n[1] + (F[2] - P[2]) * n[2]) / L;
    // A foot at right angles to the normal gives no sphere through it.
    if (!(en > adTol[1]))
        return false;
    *pdRadius = L / (2.0 * en);
    // The outputs change only after the last test has passed. st_Probe ignores the result and
    // relies on this to keep the mesh sphere.
    for (int k = 0; k < 3; ++k) {
        Z[k] = P[k] + *pdRadius * n[k];
        T[k] = F[k];
    }
    return true;
}

// The unit normal of the triangle from the longest of the corner cross
// products; false for a degenerate one.
bool st_TriangleNormal(const double adTol[3], const AxThicknessTriangle& z, double N[3])
{
    double dBest = -1.0, C[3] = {0, 0, 0};
    // The corners are taken in cyclic order, so all three products point to the same side and
    // differ only by rounding. The direction follows the order of the triangle's corners, which is
    // why the angles in st_Probe are folded.
    for (int k = 0; k < 3; ++k) {
        const double* a = z.aadPoint[k];
        const double* b = z.aadPoint[(k + 1) % 3];
        const double* c = z.aadPoint[(k + 2) % 3];
        const double e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        double X[3];
        st_Cross(e1, e2, X);
        const double d = std::sqrt(X[0] * X[0] + X[1] * X[1] + X[2] * X[2]);
        if (d > dBest) {
            dBest = d;
            std::copy(X, X + 3, C);
        }
    }
    if (!(dBest > adTol[1]))
        return false;
    for (int k = 0; k < 3; ++k)
        N[k] = C[k] / dBest;
    return true;
}

// Returns 0 with a mate found, -1 when no suitable triangle lies within reach, -2 when none of the
// candidates gives a touching sphere, and -3 when the face has no normal at this point. Only the
// mate is cleared beforehand, so after a negative result the distance, points, centre and angles
// keep what the caller put there.
int st_Probe(const double adTol[3], double dContactAngle, double dStartRadius, double dMaxThickness,
             AX_ELEMENT* pzFace, const double adUv[2], int nFace, const uint32_t* anTriInMesh,
             AxThicknessTriangle* const* aazTriangle, const AxMinMaxBox* azBox, const AxMinMaxBox* pzOverall,
             double* pdDist, AX_ELEMENT** ppzFaceMate, double azPoint[6], double pzCenter[3], double* pdAngle1,
             double* pdAngle2, double* pdAngle3)
{
    KXU_ASSERT(pdDist != 0);
    KXU_ASSERT(ppzFaceMate != 0);
    KXU_ASSERT(azPoint != 0);
    KXU_ASSERT(pzCenter != 0);
    *ppzFaceMate = nullptr;
    const double dUnder = adTol[1];

    AX_ELEMENT* pzTFace = nullptr;
    int iDir = 0;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr)
        TH_RAISE("ax_GetFaceFirstTFace");
    if (ax_GetTFaceDirection(pzTFace, &iDir) != 0)
        TH_RAISE("ax_GetTFaceDirection");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        TH_RAISE("ax_GetFaceSurfGeometryPtr");
    double P[3], Su[3], Sv[3], W[3], n[3];
    if (ax_sfvect(adTol, 1, adUv[0], adUv[1], pzSurface, P, Su, Sv) != 0)
        TH_RAISE("ax_sfvect");
    // The cross product of the two derivatives vanishes where the parametrisation collapses, as at
    // the pole of a sphere. That is a property of the point and not an error, so it gets a code of
    // its own instead of a raise.
    st_Cross(Su, Sv, W);
    if (hxVecUnt(dUnder, W, n) != 0)
        return -3;
    // Into the material: against the face's outward normal.
    if (iDir != -1)
        for (double& x : n)
            x = -x;

    // The first sphere has half of dStartRadius as its radius, or 10 when none is given.
    double r = dStartRadius <= 0 ? 10.0 : 0.5 * dStartRadius;
    // Largest radius from which the search still doubles, normally the diagonal of the box round
    // the mesh. Without an overall box it stays 0, and then only the first radius is tried.
    double dReach = 0;
    if (pzOverall != nullptr) {
        const AxMinMaxBox& b = *pzOverall;
        dReach = std::sqrt((b[3] - b[0]) * (b[3] - b[0]) + (b[4] - b[1]) * (b[4] - b[1]) + (b[5] - b[2]) * (b[5] - b[2]));
        if (std::isnan(dReach))
            dReach = std::numeric_limits<double>::infinity();
    }
    // A sphere between parallel walls has the wall distance as its diameter, so a thickness limit
    // halves into a radius limit. The test comes before the doubling, so the last sphere can
    // exceed it: a limit of 30 gives reach 15, radius 10 is doubled to 20, and the search ends
    // there. A result can therefore be thicker than dMaxThickness.
    if (dMaxThickness > dUnder) {
        const double dHalf = 0.5 * dMaxThickness;
        dReach = std::min(dReach, dHalf);
        r = std::min(r, dHalf);
    }

    std::vector<Candidate> vCandidate;
    // The spheres all touch P and have their centre on the normal, so a larger one contains the
    // smaller ones. The first sphere with a suitable triangle thus already holds the triangles
    // that can give the smallest touching sphere, and those further away need no look.
    for (int iDoubling = 0;; ++iDoubling) {
        const double Wc[3] = {P[0] + r * n[0], P[1] + r * n[1], P[2] + r * n[2]};
        double dMinAngle = 90.0;
        vCandidate.clear();
        for (int i = 0; i < nFace; ++i) {
            // The box test only saves time. A face whose box is not set goes through the triangle
            // test instead of being dropped.
            if (azBox != nullptr && st_IsSet(azBox[i]) && hxBoxInc(r, Wc, azBox[i].data()) == 0)
                continue;
            // A face is not paired with itself, even where it bends round to its own opposite
            // side. The count and the pointer are tested first because the face is read from the
            // first triangle.
            if (anTriInMesh[i] == 0 || aazTriangle[i] == nullptr || aazTriangle[i][0].pzFace == pzFace)
                continue;
            for (uint32_t j = 0; j < anTriInMesh[i]; ++j) {
                const AxThicknessTriangle& z = aazTriangle[i][j];
                double A[3], w[3];
                if (hxCalcClosestPointOnTriangle(Wc, z.aadPoint[0], z.aadPoint[1], z.aadPoint[2], A, w) != 0)
                    TH_RAISE("hxCalcClosestPointOnTriangle");
                // Strictly inside, so a triangle that merely touches the sphere is not collected.
                if (st_Dist(A, Wc) < r) {
                    vCandidate.push_back({i, j});
                    const double D[3] = {A[0] - P[0], A[1] - P[1], A[2] - P[2]};
                    dMinAngle = std::min(dMinAngle, st_AngleDeg(n, D));
                }
            }
        }
        // Neighbouring faces at an edge near P enter the sphere almost sideways, close to 90
        // degrees from the normal. If there is nothing else, the sphere has not reached an
        // opposite wall yet and has to grow. One triangle below the angle is enough, and then the
        // sideways ones stay candidates as well.
        if (dMinAngle < CANDIDATE_ANGLE)
            break;
        vCandidate.clear();
        // Tested after the pass, so at least one radius is searched. The limit on doublings ends
        // the loop when the reach is infinite.
        if (r > dReach || iDoubling >= MAX_DOUBLINGS)
            return -1;
        r *= 2.0;
    }

    const bool bCorrect = !st_BrepCorrectionDisabled();
    double dBest = std::numeric_limits<double>::infinity();
    bool bFound = false;
    for (const Candidate& c : vCandidate) {
        const AxThicknessTriangle& z = aazTriangle[c.iFace][c.iTri];
        double rho = 0, Z[3], T[3];
        const int iRc = gm_CalcTouchingSphere2Triangle(dUnder, dContactAngle, P, n, z.aadPoint[0], z.aadPoint[1],
                                                       z.aadPoint[2], &rho, Z, T);
        // Positive codes are logged as errors. Negative ones drop the triangle silently.
        if (iRc > 0)
            ax_Warn(NAME_PROBE, iRc, "gm_CalcTouchingSphere2Triangle");
        if (iRc != 0)
            continue;
        // Done before the comparison, so that the candidates compete with their corrected radii.
        if (bCorrect)
            st_Correct(adTol, z, P, n, &rho, Z, T);
        // The smallest sphere wins, not the shortest distance, because a larger one would cut
        // through the nearer triangle. Equal radii keep the first triangle found, and a NaN radius
        // is refused.
        if (!(rho < dBest))
            continue;
        dBest = rho;
        bFound = true;
        *ppzFaceMate = z.pzFace;
        // The probed point comes first and the contact second. The thickness is the straight
        // distance between them: in a plate 4 thick the radius is 2 and the distance 4.
        std::copy(P, P + 3, azPoint);
        std::copy(T, T + 3, azPoint + 3);
        *pdDist = st_Dist(P, T);
        std::copy(Z, Z + 3, pzCenter);
        // The angles belong to the spot recorded.
        double N[3];
        if ((pdAngle1 != nullptr || pdAngle2 != nullptr || pdAngle3 != nullptr) && st_TriangleNormal(adTol, z, N)) {
            if (pdAngle1 != nullptr) {
                // The triangle normal may point either way, so the angle is folded into 90 to 180
                // degrees. Parallel walls give 180, and a raw angle of 30 becomes 150.
                const double a = st_AngleDeg(n, N);
                *pdAngle1 = a < 90.0 ? 180.0 - a : a;
            }
            if (pdAngle2 != nullptr) {
                // Angle at the sphere's centre between the two contacts. It is 180 when they lie
                // opposite each other and shrinks as the walls open into a wedge.
                const double a[3] = {P[0] - Z[0], P[1] - Z[1], P[2] - Z[2]};
                const double b[3] = {T[0] - Z[0], T[1] - Z[1], T[2] - Z[2]};
                *pdAngle2 = st_AngleDeg(a, b);
            }
            if (pdAngle3 != nullptr) {
                // Deviation of the sphere's radius at the contact from the triangle normal, folded
                // into 0 to 90 degrees. It is 0 where the sphere rests flat on the triangle.
                const double a[3] = {Z[0] - T[0], Z[1] - T[1], Z[2] - T[2]};
                const double d = st_AngleDeg(a, N);
                *pdAngle3 = d > 90.0 ? 180.0 - d : d;
            }
        }
    }
    return bFound ? 0 : -2;
}

// ---- Thickness between faces ----

struct Spot {
    double dDist = 0;
    // The probed face first, then the mate found for it.
    AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
    double adPoints[6] = {0, 0, 0, 0, 0, 0};
    double adCenter[3] = {0, 0, 0};
};

// An ax_calloc copy of a vector for the caller; null for none.
template <class T>
T* st_HandOut(const std::vector<T>& v)
{
    if (v.empty())
        return nullptr;
    KutAutoPtr<T> z(v.size());
    std::copy(v.begin(), v.end(), z.Get());
    return z.Detach();
}

// Samples the faces of the first group and probes each point against the meshes of the second.
// Failures at a single face or point are logged and skipped, so the result covers what could be
// measured. The two flags in abCalculated tell which extreme exists, and the outputs of a missing
// one are not written.
int st_Group(const double adTol[3], const double adMeshTol[2], double dContactAngle, double dStep,
             int nMaxSamplePoint, double dMaxThickness, int nFace, AX_ELEMENT* const* apzFace, int nMeshFace,
             AX_ELEMENT* const* apzMeshFace, int bNarrowCorrection, int iAngleSelect, double dAngleThreshold,
             int abCalculated[2], double* pdMinDist, AX_ELEMENT* apzMinPair[2], double adMinPoints[6],
             double adMinCenter[3], double* pdMaxDist, AX_ELEMENT* apzMaxPair[2], double adMaxPoints[6],
             double adMaxCenter[3], int* pnPoint, double** ppdPointPair, double** ppdCenter,
             AX_ELEMENT*** ppzFacePair, double** ppdDist, int* pnLimited, AX_ELEMENT*** ppzLimitedFace,
             double** ppdSpacing)
{
    KXU_ASSERT(nMaxSamplePoint > 0);
    KXU_ASSERT(abCalculated != 0);
    abCalculated[0] = abCalculated[1] = 0;
    const double dUnder = adTol[1];
    // Starting at the infinities lets the first usable point become the extreme without a special
    // case.
    double dThinnest = std::numeric_limits<double>::infinity();
    double dThickest = -std::numeric_limits<double>::infinity();
    Spot zMin, zMax;

    const int nMesh = std::max(nMeshFace, 0);
    std::vector<AxMinMaxBox> vBox;
    AxMinMaxBox zOverall = ax_EmptyMinMaxBox();
    if (st_PrepareMeshForFaces(adTol, adMeshTol, nMesh, apzMeshFace, &vBox, &zOverall) != 0)
        TH_RAISE("st_PrepareMeshForFaces");
    TriangleData zData;
    st_PrepareMeshDataForFaces(adMeshTol, nMesh, apzMeshFace, &zData.anCount, &zData.aaz);
    // The count is set only after the arrays have been handed over, since the destructor uses it
    // to walk them.
    zData.n = nMesh;

    std::vector<double> vPointPair, vCenter, vDist;
    std::vector<AX_ELEMENT*> vFacePair, vLimited;
    std::vector<double> vSpacing;
    int nMeasured = 0;
    for (int f = 0; f < nFace && nMesh > 0; ++f) {
        AX_ELEMENT* pzFace = apzFace[f];
        SampleResult zSample;
        int iRc = st_GenerateSamplePointsOnFaceByLengthDensity(adTol, adMeshTol, pzFace, dStep, nMaxSamplePoint,
                                                               bNarrowCorrection, 1, 1, -1, &zSample.n,
                                                               &zSample.pdPoint, &zSample.pdUv, &zSample.bLimited,
                                                               &zSample.dSpacing);
        // The holders take the arrays before the result is checked, so they are freed on all ways
        // out of this pass of the loop.
        StAxArray<double> zPointHold, zUvHold;
        zPointHold.p = zSample.pdPoint;
        zUvHold.p = zSample.pdUv;
        if (iRc != 0) {
            ax_Warn(NAME_GROUP, iRc, "st_GenerateSamplePointsOnFaceByLengthDensity");
            continue;
        }
        // The face is listed as soon as its points were reduced, even if no thickness is found on
        // it afterwards.
        if (zSample.bLimited != 0) {
            vLimited.push_back(pzFace);
            vSpacing.push_back(zSample.dSpacing);
        }

        // The mesh faces that may lie within reach of this face.
        std::vector<uint32_t> vCount;
        std::vector<AxThicknessTriangle*> vTri;
        std::vector<AxMinMaxBox> vSelBox;
        if (dMaxThickness > dUnder) {
            double adFaceBox[6];
            iRc = ax_CalculateFaceSurfaceMinMaxBox(adTol, pzFace, adFaceBox);
            if (iRc != 0) {
                ax_Warn(NAME_GROUP, iRc, "ax_CalculateFaceSurfaceMinMaxBox");
                continue;
            }
            // With a thickness limit a mesh face without a box is left out, as its distance cannot
            // be judged. Without a limit such faces stay in and are tested triangle by triangle.
            for (int i = 0; i < nMesh; ++i)
                if (st_IsSet(vBox[static_cast<size_t>(i)]) &&
                    hxBoxInt(dMaxThickness, adFaceBox, vBox[static_cast<size_t>(i)].data()) != 0) {
                    vCount.push_back(zData.anCount[i]);
                    vTri.push_back(zData.aaz[i]);
                    vSelBox.push_back(vBox[static_cast<size_t>(i)]);
                }
            if (vCount.empty())
                continue;
        } else {
            vCount.assign(zData.anCount, zData.anCount + nMesh);
            vTri.assign(zData.aaz, zData.aaz + nMesh);
            vSelBox = vBox;
        }

        for (int s = 0; s < zSample.n; ++s) {
            const double* uv = zSample.pdUv + 2 * s;
            // The angles start at 180 because the probe does not write them for a degenerate
            // triangle. Such a point then passes any threshold below 180.
            double dDist = 0, adPoints[6], adCenter[3], dAngle1 = 180.0, dAngle2 = 180.0;
            AX_ELEMENT* pzMate = nullptr;
            iRc = st_CheckThicknessForPointOnFaceMesh(adTol, dContactAngle, -1.0, dMaxThickness, pzFace, uv,
                                                      static_cast<int>(vCount.size()), vCount.data(), vTri.data(),
                                                      vSelBox.data(), &zOverall, &dDist, &pzMate, adPoints, adCenter,
                                                      &dAngle1, &dAngle2, nullptr);
            // Includes the negative codes, so a point without an opposite wall is logged and not
            // counted.
            if (iRc != 0) {
                ax_Warn(NAME_GROUP, iRc, "st_CheckThicknessForPointOnFaceMesh");
                continue;
            }
            // Selector 0 compares the angle between the walls' normals, any other value the angle
            // between the contacts at the sphere's centre. The comparison is strict, and a
            // negative threshold lets all angles pass.
            const bool bMeasured = (iAngleSelect == 0 ? dAngle1 : dAngle2) > dAngleThreshold;
            if (bMeasured) {
                ++nMeasured;
                vPointPair.insert(vPointPair.end(), adPoints, adPoints + 6);
                vCenter.insert(vCenter.end(), adCenter, adCenter + 3);
                vFacePair.insert(vFacePair.end(), {pzFace, pzMate});
                vDist.push_back(dDist);
            }
            auto Record = [&](Spot* pz) {
                pz->dDist = dDist;
                pz->apzPair[0] = pzFace;
                pz->apzPair[1] = pzMate;
                std::copy(adPoints, adPoints + 6, pz->adPoints);
                std::copy(adCenter, adCenter + 3, pz->adCenter);
            };
            // The angle threshold does not apply here, so the thinnest spot may be one that is
            // missing from the point lists. A new spot must be thinner by more than the tolerance:
            // with 0.001, a distance of 1.9995 does not replace 2.0.
            if (dDist + dUnder < dThinnest) {
                dThinnest = dDist;
                abCalculated[0] = 1;
                Record(&zMin);
            }
            // Only measured points compete for the thickest spot.
            if (bMeasured && dDist - dUnder > dThickest) {
                dThickest = dDist;
                abCalculated[1] = 1;
                Record(&zMax);
            }
        }
    }

    auto Write = [](const Spot& z, double* pdDist, AX_ELEMENT* apzPair[2], double adPoints[6], double adCenter[3]) {
        if (pdDist != nullptr)
            *pdDist = z.dDist;
        if (apzPair != nullptr)
            std::copy(z.apzPair, z.apzPair + 2, apzPair);
        if (adPoints != nullptr)
            std::copy(z.adPoints, z.adPoints + 6, adPoints);
        if (adCenter != nullptr)
            std::copy(z.adCenter, z.adCenter + 3, adCenter);
    };
    if (abCalculated[0] != 0)
        Write(zMin, pdMinDist, apzMinPair, adMinPoints, adMinCenter);
    if (abCalculated[1] != 0)
        Write(zMax, pdMaxDist, apzMaxPair, adMaxPoints, adMaxCenter);
    // The arrays are made first, so that a failing allocation hands out
    // nothing.
    if (pnPoint != nullptr) {
        // The arrays share the point index, with 6 coordinates, 3 centre values, 2 faces and 1
        // distance per point. Without pnPoint none of them is handed out, since the caller could
        // not know their length.
        KutAutoPtr<double> zPair, zCenter, zDist;
        KutAutoPtr<AX_ELEMENT*> zFacePair;
        if (ppdPointPair != nullptr && nMeasured > 0) {
            zPair.Allocate(vPointPair.size());
            std::copy(vPointPair.begin(), vPointPair.end(), zPair.Get());
        }
        if (ppdCenter != nullptr && nMeasured > 0) {
            zCenter.Allocate(vCenter.size());
            std::copy(vCenter.begin(), vCenter.end(), zCenter.Get());
        }
        if (ppzFacePair != nullptr && nMeasured > 0) {
            zFacePair.Allocate(vFacePair.size());
            std::copy(vFacePair.begin(), vFacePair.end(), zFacePair.Get());
        }
        if (ppdDist != nullptr && nMeasured > 0) {
            zDist.Allocate(vDist.size());
            std::copy(vDist.begin(), vDist.end(), zDist.Get());
        }
        *pnPoint = nMeasured;
        if (ppdPointPair != nullptr)
            *ppdPointPair = zPair.Detach();
        if (ppdCenter != nullptr)
            *ppdCenter = zCenter.Detach();
        if (ppzFacePair != nullptr)
            *ppzFacePair = zFacePair.Detach();
        if (ppdDist != nullptr)
            *ppdDist = zDist.Detach();
    }
    if (pnLimited != nullptr) {
        // Both arrays have one entry per limited face in the same order, so a face and its spacing
        // share an index.
        AX_ELEMENT** apzLimited = ppzLimitedFace != nullptr ? st_HandOut(vLimited) : nullptr;
        double* adSpacing = ppdSpacing != nullptr ? st_HandOut(vSpacing) : nullptr;
        *pnLimited = static_cast<int>(vLimited.size());
        if (ppzLimitedFace != nullptr)
            *ppzLimitedFace = apzLimited;
        if (ppdSpacing != nullptr)
            *ppdSpacing = adSpacing;
    }
    return 0;
}

} // namespace

int st_AddSamplePointForNarrowFace(const double adTol[3], AX_ELEMENT* pzFace, double dStep, int* pnSamplePoint)
{
    return KXU_GUARD_RC(NAME_NARROW, static_cast<int>(AX_RC_INTERNAL),
                        [&] { return st_NarrowFace(adTol, pzFace, dStep, pnSamplePoint); });
}

// The caller owns the arrays it asks for. An array whose output is null stays with its local
// holder and is freed on return. On failure no output is written.
int st_GenerateSamplePointsOnFaceByLengthDensity(const double adTol[3], const double adMeshTol[2], AX_ELEMENT* pzFace,
                                                 double dStep, int nMaxCount, int bNarrowCorrection, int bSetUvCurves,
                                                 int iGridOption, int nReductionLimit, int* pnPoint,
                                                 double** ppdPoint, double** ppdUv, int* pbLimited,
                                                 double* pdSpacing)
{
    return KXU_GUARD_RC(NAME_SAMPLE, static_cast<int>(AX_RC_INTERNAL), [&] {
        SampleResult z;
        const int iRc = st_Samples(adTol, adMeshTol, pzFace, dStep, nMaxCount, bNarrowCorrection, bSetUvCurves,
                                   iGridOption, nReductionLimit, &z);
        StAxArray<double> zPoint, zUv;
        zPoint.p = z.pdPoint;
        zUv.p = z.pdUv;
        if (iRc != 0)
            return iRc;
        if (pnPoint != nullptr)
            *pnPoint = z.n;
        if (ppdPoint != nullptr)
            *ppdPoint = zPoint.Release();
        if (ppdUv != nullptr)
            *ppdUv = zUv.Release();
        if (pbLimited != nullptr)
            *pbLimited = z.bLimited;
        if (pdSpacing != nullptr)
            *pdSpacing = z.dSpacing;
        return 0;
    });
}

// No limit from the caller, so only the general maximum applies, and a cut is not reported. The
// narrow face correction and the uv curves are on, and the reduction is used below 1000 points.
int ax_GenerateSamplePointsOnFaceByLengthDensity(const double adTol[3], const double adMeshTol[2], AX_ELEMENT* pzFace,
                                                 double dStep, int* pnPoint, double** ppdPoint, double** ppdUv)
{
    return st_GenerateSamplePointsOnFaceByLengthDensity(adTol, adMeshTol, pzFace, dStep, -1, 1, 1, 0, 1000, pnPoint,
                                                        ppdPoint, ppdUv, nullptr, nullptr);
}

// Like the shorter form, but with the caller's limit and with the cut and its spacing reported.
int ax_GenerateSamplePointsOnFaceByLengthDensity2(const double adTol[3], const double adMeshTol[2],
                                                  AX_ELEMENT* pzFace, double dStep, int nMaxCount, int bSetUvCurves,
                                                  int* pnPoint, double** ppdPoint, double** ppdUv, int* pbLimited,
                                                  double* pdSpacing)
{
    return st_GenerateSamplePointsOnFaceByLengthDensity(adTol, adMeshTol, pzFace, dStep, nMaxCount, 1, bSetUvCurves,
                                                        0, 1000, pnPoint, ppdPoint, ppdUv, pbLimited, pdSpacing);
}

int st_PrepareMeshForFaces(const double adTol[3], const double adMeshTol[2], int nFace, AX_ELEMENT* const* apzFace,
                           std::vector<AxMinMaxBox>* pvBox, AxMinMaxBox* pzOverall)
{
    (void)adTol;
    return KXU_GUARD_RC(NAME_MESH, static_cast<int>(AX_RC_INTERNAL),
                        [&] { return st_Meshes(adMeshTol, nFace, apzFace, pvBox, pzOverall); });
}

int st_PrepareMeshDataForFaces(const double adMeshTol[2], int nFace, AX_ELEMENT* const* apzFace,
                               uint32_t** panTriInMesh, AxThicknessTriangle*** paazTriangle)
{
    return KXU_GUARD(NAME_MESH_DATA, [&] {
        KXU_ASSERT(panTriInMesh);
        KXU_ASSERT(paazTriangle);
        // Owns the arrays until the work is complete. The fields are cleared after the hand-over,
        // because the destructor would otherwise free what the caller has just received.
        TriangleData zData;
        st_MeshData(adMeshTol, std::max(nFace, 0), apzFace, &zData);
        *panTriInMesh = zData.anCount;
        *paazTriangle = zData.aaz;
        zData.anCount = nullptr;
        zData.aaz = nullptr;
        zData.n = 0;
        return 0;
    });
}

// nFace must be the count the arrays were built with. The per-face arrays go first, as their
// addresses are lost with the outer one. The caller's pointers become null, so a second call does
// nothing.
void st_FreeMeshDataForFaces(int nFace, uint32_t** panTriInMesh, AxThicknessTriangle*** paazTriangle)
{
    if (paazTriangle != nullptr && *paazTriangle != nullptr) {
        for (int i = 0; i < nFace; ++i) {
            void* pv = (*paazTriangle)[i];
            ax_free(&pv);
        }
        void* pv = *paazTriangle;
        ax_free(&pv);
        *paazTriangle = nullptr;
    }
    if (panTriInMesh != nullptr) {
        void* pv = *panTriInMesh;
        ax_free(&pv);
        *panTriInMesh = nullptr;
    }
}

// Goes from the first face through its shell to the volume and lists that volume's faces. The
// other faces passed in are not looked at, so they should belong to the same volume. A face whose
// shell has no volume is an error.
int st_CollectAllFaceInVolume(int nFace, AX_ELEMENT* const* apzFace, int* pnFaceAll, AX_ELEMENT*** ppzFaceAll)
{
    return KXU_GUARD_RC(NAME_VOLUME, static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pnFaceAll != 0);
        if (nFace < 1 || apzFace == nullptr)
            TH_RAISE("no face");
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(apzFace[0], &pzTFace) != 0 || pzTFace == nullptr)
            TH_RAISE("ax_GetFaceFirstTFace");
        AX_ELEMENT* pzShell = nullptr;
        if (ax_GetTFaceShell(pzTFace, &pzShell) != 0 || pzShell == nullptr)
            TH_RAISE("ax_GetTFaceShell");
        AX_ELEMENT* pzVolume = nullptr;
        if (ax_GetShellVolume(pzShell, &pzVolume) != 0 || pzVolume == nullptr)
            TH_RAISE("ax_GetShellVolume");
        if (ax_CollectAllFaceInVolume(pzVolume, pnFaceAll, ppzFaceAll) != 0)
            TH_RAISE("ax_CollectAllFaceInVolume");
        return 0;
    });
}

int st_CheckThicknessForPointOnFaceMesh(const double adTol[3], double dContactAngle, double dStartRadius,
                                        double dMaxThickness, AX_ELEMENT* pzFace, const double adUv[2], int nFace,
                                        const uint32_t* anTriInMesh, AxThicknessTriangle* const* aazTriangle,
                                        const AxMinMaxBox* azBox, const AxMinMaxBox* pzOverall, double* pdDist,
                                        AX_ELEMENT** ppzFaceMate, double azPoint[6], double pzCenter[3],
                                        double* pdAngle1, double* pdAngle2, double* pdAngle3)
{
    return KXU_GUARD_RC(NAME_PROBE, static_cast<int>(AX_RC_INTERNAL), [&] {
        return st_Probe(adTol, dContactAngle, dStartRadius, dMaxThickness, pzFace, adUv, nFace, anTriInMesh,
                        aazTriangle, azBox, pzOverall, pdDist, ppzFaceMate, azPoint, pzCenter, pdAngle1, pdAngle2,
                        pdAngle3);
    });
}

int ax_CheckThicknessForPointOnFace(const double adTol[3], const double adMeshTol[2], double dContactAngle,
                                    double dStartRadius, double dMaxThickness, AX_ELEMENT* pzFace,
                                    const double adUv[2], int nFace, AX_ELEMENT* const* apzFace,
                                    const AxMinMaxBox* azBox, const AxMinMaxBox* pzOverall, double* pdDist,
                                    AX_ELEMENT** ppzFaceMate, double azPoint[6], double pzCenter[3], double* pdAngle1,
                                    double* pdAngle2, double* pdAngle3)
{
    // Same code as a probe that finds nothing within reach, and no mesh is prepared for it.
    if (nFace == 0)
        return -1;
    return KXU_GUARD_RC(NAME_POINT, static_cast<int>(AX_RC_INTERNAL), [&] {
        // The triangle records are built and freed within this one call. For many points on the
        // same faces it is cheaper to prepare them once and call
        // st_CheckThicknessForPointOnFaceMesh, as st_Group does. azBox, if given, needs one box
        // per entry of apzFace in the same order.
        TriangleData zData;
        st_PrepareMeshDataForFaces(adMeshTol, nFace, apzFace, &zData.anCount, &zData.aaz);
        zData.n = nFace;
        return st_CheckThicknessForPointOnFaceMesh(adTol, dContactAngle, dStartRadius, dMaxThickness, pzFace, adUv,
                                                   nFace, zData.anCount, zData.aaz, azBox, pzOverall, pdDist,
                                                   ppzFaceMate, azPoint, pzCenter, pdAngle1, pdAngle2, pdAngle3);
    });
}

int ax_CheckThicknessBetweenFaceGroupBySphere(
    const double adTol[3], const double adMeshTol[2], double dContactAngle, double dStep, int nMaxSamplePoint,
    double dMaxThickness, int nFace, AX_ELEMENT* const* apzFace, int nMeshFace, AX_ELEMENT* const* apzMeshFace,
    int bNarrowCorrection, int iAngleSelect, double dAngleThreshold, int abCalculated[2], double* pdMinDist,
    AX_ELEMENT* apzMinPair[2], double adMinPoints[6], double adMinCenter[3], double* pdMaxDist,
    AX_ELEMENT* apzMaxPair[2], double adMaxPoints[6], double adMaxCenter[3], int* pnPoint, double** ppdPointPair,
    double** ppdCenter, AX_ELEMENT*** ppzFacePair, double** ppdDist, int* pnLimited, AX_ELEMENT*** ppzLimitedFace,
    double** ppdSpacing)
{
    return KXU_GUARD_RC(NAME_GROUP, static_cast<int>(AX_RC_INTERNAL), [&] {
        return st_Group(adTol, adMeshTol, dContactAngle, dStep, nMaxSamplePoint, dMaxThickness, nFace, apzFace,
                        nMeshFace, apzMeshFace, bNarrowCorrection, iAngleSelect, dAngleThreshold, abCalculated,
                        pdMinDist, apzMinPair, adMinPoints, adMinCenter, pdMaxDist, apzMaxPair, adMaxPoints,
                        adMaxCenter, pnPoint, ppdPointPair, ppdCenter, ppzFacePair, ppdDist, pnLimited,
                        ppzLimitedFace, ppdSpacing);
    });
}

int ax_CheckThicknessBetweenFacesBySphere(const double adTol[3], const double adMeshTol[2], double dContactAngle,
                                          double dStep, int nMaxSamplePoint, double dMaxThickness, int nFace,
                                          AX_ELEMENT* const* apzFace, int abCalculated[2], double* pdMinDist,
                                          AX_ELEMENT* apzMinPair[2], double adMinPoints[6], double adMinCenter[3],
                                          double* pdMaxDist, AX_ELEMENT* apzMaxPair[2], double adMaxPoints[6],
                                          double adMaxCenter[3], int* pnPoint, double** ppdPointPair)
{
    // Frees the collected face list on return. The elements themselves are not owned by it.
    StAxArray<AX_ELEMENT*> zAll;
    if (st_CollectAllFaceInVolume(nFace, apzFace, &zAll.n, &zAll.p) != 0)
        return ax_Fail(NAME_FACES, AX_RC_INTERNAL, "st_CollectAllFaceInVolume");
    // The meshes are those of the whole volume, the probed faces included, and the probe leaves
    // out the face it starts from. The narrow face correction is on, and a threshold of -1 lets
    // all probed points with a mate count as measured.
    return ax_CheckThicknessBetweenFaceGroupBySphere(
        adTol, adMeshTol, dContactAngle, dStep, nMaxSamplePoint, dMaxThickness, nFace, apzFace, zAll.n, zAll.p, 1, 0,
        -1.0, abCalculated, pdMinDist, apzMinPair, adMinPoints, adMinCenter, pdMaxDist, apzMaxPair, adMaxPoints,
        adMaxCenter, pnPoint, ppdPointPair, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}
