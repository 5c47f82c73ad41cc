/*
 * Builds a triangle mesh for a nearly flat face and hands it to the face, unless the mesh already
 * there is fine enough. The face's loops become polygons in the surface's UV space, which are
 * triangulated there. The surface is then evaluated at the polygon points for positions and
 * normals. No points are added inside the face, so the surface must first pass a flatness test;
 * otherwise the answer is AX_NOT_AVAILABLE. Steps report failure through ax_Fail with their own
 * code, and the face receives the new mesh only after the record is completely filled.
 */
#include "vuq_topology/face_check/ax_PrepareMeshForFace.h"

#include "vuq_topology/face_division/st_AxArray.h"

#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/body_model/ax_SetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/qox3_interface/ax_AllocateMeshNData.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/triangulation/ax_TriangulateOn2D.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_PrepareMeshForFace";
enum : int { AX_RC_INTERNAL = 99 };
// Subdivisions of one knot span of a curved UV curve, at most.
const int MAX_SPAN_PIECES = 64;

using Uv = std::array<double, 2>;

void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// True when every control point lies within dDist of the tangent plane at
// the middle of the parameter range.
bool st_IsFlat(const double adTol[3], NF_SURFACE* pzSurface, double dDist)
{
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    // A failed query here counts as not flat, so the caller answers AX_NOT_AVAILABLE and not an
    // error code.
    if (ac_GetNbfStartParam(pzSurface, 0, &u0) != 0 || ac_GetNbfEndParam(pzSurface, 0, &u1) != 0 ||
        ac_GetNbfStartParam(pzSurface, 1, &v0) != 0 || ac_GetNbfEndParam(pzSurface, 1, &v1) != 0)
        return false;
    double S[3], Su[3], Sv[3], W[3], n[3];
    if (ax_sfvect(adTol, 1, 0.5 * (u0 + u1), 0.5 * (v0 + v1), pzSurface, S, Su, Sv) != 0)
        return false;
    st_Cross(Su, Sv, W);
    // Where the two derivatives give no usable normal there is no tangent plane to measure from,
    // and the surface is taken as not flat.
    if (hxVecUnt(adTol[1], W, n) != 0)
        return false;
    for (int i = 0; i < pzSurface->ucpnt; ++i)
        for (int j = 0; j < pzSurface->vcpnt; ++j) {
            double C[3];
            if (ac_GetNbfCptOrd(adTol[1], pzSurface, i, j, C) != 0)
                return false;
            // Signed distance from the plane through S. With S at the origin, n = (0, 0, 1) and
            // dDist 0.005, a control point at z = 0.004 passes and one at z = -0.006 ends the
            // test. With positive weights the surface lies in the hull of its control points, so
            // testing them covers all of it.
            const double d = (C[0] - S[0]) * n[0] + (C[1] - S[1]) * n[1] + (C[2] - S[2]) * n[2];
            if (std::fabs(d) > dDist)
                return false;
        }
    return true;
}

// Turns UV curves into points, judging the spacing by the curve's image on the surface and not by
// distances in UV. It borrows its pointers, so the tolerances and the surface must outlive it.
struct Sampler {
    const double* adTol;
    NF_SURFACE* pzSurface;
    double dChord;

    bool Uv2D(NW_CURVE* pz, double s, Uv* pUv) const
    {
        double a[3] = {0, 0, 0};
        if (ax_gtptvc(adTol, 0, s, pz, a, nullptr, nullptr) != 0)
            return false;
        *pUv = {a[0], a[1]};
        return true;
    }
    bool Space(const Uv& uv, double X[3]) const
    {
        return ax_sfvect(adTol, 0, uv[0], uv[1], pzSurface, X, nullptr, nullptr) == 0;
    }
    // Whether the k equal pieces of [s0, s1] keep their chords within the
    // distance of the curve's image.
    bool Fine(NW_CURVE* pz, double s0, double s1, int k, bool* pbFine) const
    {
        *pbFine = true;
        // A piece is judged at its parameter middle only: the surface point there against the
        // midpoint of the chord between the piece's ends. The return value tells whether
        // evaluation worked; the verdict goes to pbFine.
        for (int i = 0; i < k; ++i) {
            const double a = s0 + (s1 - s0) * i / k, b = s0 + (s1 - s0) * (i + 1) / k;
            Uv ua, ub, um;
            double A[3], B[3], M[3];
            if (!Uv2D(pz, a, &ua) || !Uv2D(pz, b, &ub) || !Uv2D(pz, 0.5 * (a + b), &um) || !Space(ua, A) ||
                !Space(ub, B) || !Space(um, M))
                return false;
            const double d = std::hypot(std::hypot(M[0] - 0.5 * (A[0] + B[0]), M[1] - 0.5 * (A[1] + B[1])),
                                        M[2] - 0.5 * (A[2] + B[2]));
            if (d > dChord) {
                *pbFine = false;
                return true;
            }
        }
        return true;
    }
    // The points of the 2D curve from its start to its end, the end
    // included.
    bool Sample(NW_CURVE* pz, std::vector<Uv>* pv) const
    {
        double t0 = 0, t1 = 0;
        if (ac_GetNbcStartParam(pz, &t0) != 0 || ac_GetNbcEndParam(pz, &t1) != 0)
            return false;
        // Break points are the distinct knots inside the range plus both ends, since a corner of
        // the curve can only sit at a knot. Knots 0 0 0 0.5 1 1 1 give 0, 0.5, 1.
        std::vector<double> vBreak{t0};
        for (int i = 0; i < pz->mord + pz->ncpnt; ++i)
            if (pz->knot[i] > vBreak.back() && pz->knot[i] < t1)
                vBreak.push_back(pz->knot[i]);
        vBreak.push_back(t1);
        Uv uv;
        if (!Uv2D(pz, t0, &uv))
            return false;
        pv->push_back(uv);
        for (size_t i = 0; i + 1 < vBreak.size(); ++i) {
            int k = 1;
            // A curve of order 2 is straight between knots, so one piece per span is exact in UV.
            if (pz->mord > 2) {
                bool bFine = false;
                // Pieces double until their chords are close enough: 1, 2, 4 and so on up to 64,
                // where the division is accepted as it stands. For an evenly parametrised quarter
                // circle of radius 1 and dChord 0.05 the deviations are about 0.293, 0.076 and
                // 0.019, so it stops at 4 pieces.
                while (true) {
                    if (!Fine(pz, vBreak[i], vBreak[i + 1], k, &bFine))
                        return false;
                    if (bFine || k >= MAX_SPAN_PIECES)
                        break;
                    k *= 2;
                }
            }
            // Starts at 1 because the span's first point was already added, as the curve's start
            // or as the end of the span before.
            for (int j = 1; j <= k; ++j) {
                if (!Uv2D(pz, vBreak[i] + (vBreak[i + 1] - vBreak[i]) * j / k, &uv))
                    return false;
                pv->push_back(uv);
            }
        }
        return true;
    }
};

bool st_Same(const Uv& a, const Uv& b)
{
    // The allowance grows with the size of the coordinates: near (3, 4) it is 1e-12 * (1 + 7) =
    // 8e-12 in each coordinate.
    const double e = 1e-12 * (1.0 + std::max(std::fabs(a[0]) + std::fabs(a[1]), std::fabs(b[0]) + std::fabs(b[1])));
    return std::fabs(a[0] - b[0]) <= e && std::fabs(a[1] - b[1]) <= e;
}

// Shoelace formula, positive for a counter-clockwise polygon. The index wraps, so the closing side
// counts without the first point being repeated. The unit square sums to 2 and gives 1.
double st_SignedArea(const std::vector<Uv>& v)
{
    double d = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const Uv &a = v[i], &b = v[(i + 1) % v.size()];
        d += a[0] * b[1] - a[1] * b[0];
    }
    return 0.5 * d;
}

// The UV polygon of one loop: each UV curve in its loop direction, without
// the point where the next one starts; repeated points dropped. 0, or the
// failing step's code.
int st_LoopPolygon(const Sampler& zSampler, AX_ELEMENT* pzLoop, std::vector<Uv>* pv)
{
    StAxArray<AX_ELEMENT*> zUvc;
    if (ax_GetLoopAllUVc(pzLoop, &zUvc.n, &zUvc.p) != 0)
        return ax_Fail(NAME, 4, "ax_GetLoopAllUVc");
    for (AX_ELEMENT* pzUvc : zUvc) {
        int iStatus = 0, iDir = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr)
            return ax_Fail(NAME, 4, "ax_GetUvc2DCurveGeometryPtr");
        if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
            return ax_Fail(NAME, 4, "ax_GetUvcDirectionFlag");
        std::vector<Uv> vCurve;
        if (!zSampler.Sample(pz2D, &vCurve))
            return ax_Fail(NAME, 4, "ax_gtptvc");
        if (iDir < 0)
            std::reverse(vCurve.begin(), vCurve.end());
        // The end point comes back as the start of the next curve, or of the first one after the
        // last. Sample yields at least two points, so one always remains.
        vCurve.pop_back();
        for (const Uv& uv : vCurve)
            if (pv->empty() || !st_Same(pv->back(), uv))
                pv->push_back(uv);
    }
    // The loop closes on itself, so a last point equal to the first would make a side of zero
    // length.
    while (pv->size() > 1 && st_Same(pv->front(), pv->back()))
        pv->pop_back();
    return 0;
}

// Every UV curve of the face carries a 2D curve.
bool st_HasAll2DCurves(AX_ELEMENT* pzFace)
{
    // A failed access answers false, just as a missing curve does; the caller then runs ax_stfcpu.
    StAxArray<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.p) != 0)
        return false;
    for (AX_ELEMENT* pzLoop : zLoop) {
        StAxArray<AX_ELEMENT*> zUvc;
        if (ax_GetLoopAllUVc(pzLoop, &zUvc.n, &zUvc.p) != 0)
            return false;
        for (AX_ELEMENT* pzUvc : zUvc) {
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr)
                return false;
        }
    }
    return true;
}

// Owner of a mesh record until the face takes it.
struct MeshHolder {
    void* pv = nullptr;
    ~MeshHolder() { ax_FreeMeshData(&pv); }
    AX_MESH* Get() const { return static_cast<AX_MESH*>(pv); }
};

int st_PrepareMesh(const double adMeshTol[2], AX_ELEMENT* pzFace, int* pbMade)
{
    AX_MESH* pzOld = nullptr;
    // A mesh with polygons whose two tolerances are no larger than the requested ones is kept, and
    // pbMade stays 0. A failure to read the old mesh only leads to building a new one.
    if (ax_GetFaceMesh(pzFace, &pzOld) == 0 && pzOld != nullptr && pzOld->nPolygon > 0 &&
        pzOld->adTol[0] <= adMeshTol[0] && pzOld->adTol[1] <= adMeshTol[1])
        return 0;

    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 3, "ax_GetFaceSurfGeometryPtr");
    // The chord distance never goes below the model tolerance adTol[0], even when a finer mesh is
    // asked for.
    const double dChord = adMeshTol[0] > adTol[0] ? adMeshTol[0] : adTol[0];
    // Half the distance on either side of the plane: surface and triangles both stay in that slab,
    // so across it they are at most dChord apart.
    if (!st_IsFlat(adTol, pzSurface, 0.5 * dChord))
        return AX_NOT_AVAILABLE(NAME);

    // Must come before the polygons are made, because st_LoopPolygon fails on a UV curve without a
    // 2D curve.
    if (!st_HasAll2DCurves(pzFace) && ax_stfcpu(pzFace) != 0)
        return ax_Fail(NAME, 4, "ax_stfcpu");
    StAxArray<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.p) != 0)
        return ax_Fail(NAME, 4, "ax_GetFaceAllLoop");
    const Sampler zSampler{adTol, pzSurface, dChord};
    std::vector<std::vector<Uv>> vvLoop;
    for (AX_ELEMENT* pzLoop : zLoop) {
        std::vector<Uv> v;
        // The failing step has already reported itself with code 4.
        if (st_LoopPolygon(zSampler, pzLoop, &v) != 0)
            return 4;
        // Fewer than three distinct points enclose no area; such a loop is left out without an
        // error, unless no other loop remains.
        if (v.size() >= 3)
            vvLoop.push_back(v);
    }
    if (vvLoop.empty())
        return ax_Fail(NAME, 5, "no loop");
    // The outer boundary first: the loop of the largest area.
    auto itOuter = std::max_element(vvLoop.begin(), vvLoop.end(), [](const auto& a, const auto& b) {
        return std::fabs(st_SignedArea(a)) < std::fabs(st_SignedArea(b));
    });
    // Moves the outer loop to the front and keeps the others in order: A, B, C with C the largest
    // becomes C, A, B. Areas are compared without sign, so the direction of a loop does not
    // matter.
    std::rotate(vvLoop.begin(), itOuter, itOuter + 1);

    std::vector<double> vdUv;
    std::vector<int> viCount, viIndex;
    for (const auto& v : vvLoop) {
        viCount.push_back(static_cast<int>(v.size()));
        for (const Uv& uv : v) {
            // Points are numbered straight through all loops. Loops of 4 and 3 points give the
            // counts 4, 3 and the indices 0 to 6, and the triangles refer to these same numbers.
            viIndex.push_back(static_cast<int>(vdUv.size() / 2));
            vdUv.insert(vdUv.end(), {uv[0], uv[1]});
        }
    }
    const int nPoint = static_cast<int>(vdUv.size() / 2);
    int nTri = 0;
    StAxArray<int> zTri;
    if (ax_TriangulateOn2D(adTol, nPoint, vdUv.data(), static_cast<int>(viCount.size()), viCount.data(),
                           viIndex.data(), &nTri, &zTri.p) != 0 ||
        nTri < 1)
        return ax_Fail(NAME, 6, "ax_TriangulateOn2D");

    // A face without a TFace keeps direction 1; only a TFace whose direction cannot be read is an
    // error.
    int iFaceDir = 1;
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) == 0 && pzTFace != nullptr &&
        ax_GetTFaceDirection(pzTFace, &iFaceDir) != 0)
        return ax_Fail(NAME, 3, "ax_GetTFaceDirection");

    MeshHolder zMesh;
    if (ax_AllocateMeshData(&zMesh.pv) != 0)
        return ax_Fail(NAME, 7, "ax_AllocateMeshData");
    void* pvPoint = nullptr;
    void* pvNormal = nullptr;
    void* pvUv = nullptr;
    void* pvPoly = nullptr;
    const size_t n = static_cast<size_t>(nPoint);
    if (ax_calloc(3 * n, sizeof(double), &pvPoint) != 0 || ax_calloc(3 * n, sizeof(double), &pvNormal) != 0 ||
        ax_calloc(2 * n, sizeof(double), &pvUv) != 0 ||
        ax_calloc(3 * static_cast<size_t>(nTri), sizeof(int32_t), &pvPoly) != 0) {
        // The arrays do not belong to the record yet, so MeshHolder would not free them. Those
        // after the failed allocation are still null.
        ax_free(&pvPoint);
        ax_free(&pvNormal);
        ax_free(&pvUv);
        ax_free(&pvPoly);
        return ax_Fail(NAME, 7, "ax_calloc");
    }
    AX_MESH* pzMesh = zMesh.Get();
    // The record owns the arrays from here.
    ax_SetMeshPoint(pzMesh, static_cast<double*>(pvPoint), static_cast<double*>(pvNormal), static_cast<double*>(pvUv));
    ax_SetMeshPolygon(pzMesh, static_cast<int32_t*>(pvPoly));
    for (int i = 0; i < nPoint; ++i) {
        double* X = pzMesh->adPoint + 3 * i;
        double* N = pzMesh->adNormal + 3 * i;
        double Su[3], Sv[3], W[3];
        if (ax_sfvect(adTol, 1, vdUv[2 * i], vdUv[2 * i + 1], pzSurface, X, Su, Sv) != 0)
            return ax_Fail(NAME, 7, "ax_sfvect");
        st_Cross(Su, Sv, W);
        if (hxVecUnt(adTol[1], W, N) != 0)
            return ax_Fail(NAME, 7, "hxVecUnt");
        // The cross product follows the surface; a negative direction turns it round to the face's
        // side.
        for (int k = 0; k < 3; ++k)
            N[k] *= iFaceDir < 0 ? -1.0 : 1.0;
        pzMesh->adUV[2 * i] = vdUv[2 * i];
        pzMesh->adUV[2 * i + 1] = vdUv[2 * i + 1];
    }
    // Counter-clockwise about the face's normal.
    for (int j = 0; j < nTri; ++j) {
        // Swapping the last two corners reverses the turn, to match the flipped normals: 0, 1, 2
        // is stored as 0, 2, 1 when iFaceDir is negative.
        const int a = zTri[3 * j], b = zTri[3 * j + 1], c = zTri[3 * j + 2];
        int32_t* T = pzMesh->aiPolygon + 3 * j;
        T[0] = a;
        T[1] = iFaceDir < 0 ? c : b;
        T[2] = iFaceDir < 0 ? b : c;
    }
    // Records the tolerances asked for, not dChord, since the reuse test at the start compares
    // with the requested values.
    if (ax_SetMeshTol(pzMesh, adMeshTol) != 0 || ax_SetMeshNumPnt(pzMesh, nPoint) != 0 ||
        ax_SetMeshNumPoly(pzMesh, nTri) != 0)
        return ax_Fail(NAME, 7, "ax_SetMeshTol");
    if (ax_UpdateFaceMesh(pzFace, pzMesh) != 0)
        return ax_Fail(NAME, 8, "ax_UpdateFaceMesh");
    // The face owns the record now; without this the holder would free it on return. Until here
    // each failing return does free it.
    zMesh.pv = nullptr;
    if (pbMade != nullptr)
        *pbMade = 1;
    return 0;
}

} // namespace

int ax_PrepareMeshForFace(const double adMeshTol[2], AX_ELEMENT* pzFace, int* pbMade)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_INTERNAL), [&] {
        // Cleared before any check, so the caller reads 0 after a failure as well as after a
        // reused mesh. pbMade itself may be null.
        if (pbMade != nullptr)
            *pbMade = 0;
        if (adMeshTol == nullptr || pzFace == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        return st_PrepareMesh(adMeshTol, pzFace, pbMade);
    });
}
