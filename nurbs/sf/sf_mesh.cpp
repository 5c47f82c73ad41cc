/*
 * Builds cubic interpolating curves from rows of points and bicubic surfaces from point meshes.
 * The curve routine sets up one tridiagonal system for the control points and solves it in place
 * by repeated sweeps. The surface routine runs it along the mesh columns in v, then in u along the
 * rows formed by the column curves' control points, and those results become the surface net. A
 * mesh is a single heap block which the caller fills and later hands to the matching free
 * function. Failures are pushed on the error stack and also returned as the code.
 */
#include "nurbs/sf/sf_mesh.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

int Fail(const char* acName, int iCode, const char* acText)
{
    erPush(acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

// One zeroed block holding the header and its points.
template <typename Mesh, typename Point>
Mesh* AllocMesh(uint64_t nPoint)
{
    // For huge counts this unsigned product can wrap, which does no harm because nBytes is not
    // used until the next test has bounded nPoint.
    const uint64_t nBytes = sizeof(Mesh) + nPoint * sizeof(Point);
    if (nPoint > (uint64_t(1) << 40) / sizeof(Point))
        return nullptr;
    void* p = std::calloc(1, static_cast<size_t>(nBytes));
    if (p == nullptr)
        return nullptr;
    Mesh* pz = static_cast<Mesh*>(p);
    // With 8-byte pointers the two headers take 24 and 16 bytes, so the doubles behind them stay
    // aligned. The points are part of the block and must not be freed on their own.
    pz->pnt = reinterpret_cast<Point*>(static_cast<char*>(p) + sizeof(Mesh));
    return pz;
}

// Owns curves during a surface build. Slots start null and are filled one by one, so an early
// return frees just those that were built.
struct CurveList {
    std::vector<NW_CURVE*> v;
    ~CurveList()
    {
        for (NW_CURVE*& p : v)
            if (p != nullptr)
                nwFreNbs(&p);
    }
};

struct CvMeshHolder {
    cvmesh* p = nullptr;
    ~CvMeshHolder() { sfFreCmh(&p); }
};

} // namespace

extern "C" {

int sfAlcSmh(int32_t upnt, int32_t vpnt, sfmesh** ppzMesh)
{
    static const char* const acName = "sfAlcSmh";
    if (ppzMesh == nullptr)
        return Fail(acName, 3, "/sfAlcSmh/  unknown error               ");
    *ppzMesh = nullptr;
    if (upnt < 2)
        return Fail(acName, 1, "/sfAlcSmh/  upnt is out of range        ");
    if (vpnt < 2)
        return Fail(acName, 2, "/sfAlcSmh/  vpnt is out of range        ");
    // Both counts are widened before the product, because two valid int32 counts can overflow 32
    // bits.
    sfmesh* pz = AllocMesh<sfmesh, SF_MESH_POINT>(static_cast<uint64_t>(upnt) * static_cast<uint64_t>(vpnt));
    if (pz == nullptr)
        return Fail(acName, 3, "/sfAlcSmh/  err in calloc of sfmesh     ");
    pz->upnt = upnt;
    pz->vpnt = vpnt;
    *ppzMesh = pz;
    return 0;
}

int sfAlcCmh(int32_t npnt, cvmesh** ppzMesh)
{
    static const char* const acName = "sfAlcCmh";
    if (ppzMesh == nullptr)
        return Fail(acName, 2, "err in calloc of cvmesh.");
    *ppzMesh = nullptr;
    if (npnt < 2)
        return Fail(acName, 1, "npnt is out of range.");
    cvmesh* pz = AllocMesh<cvmesh, CV_MESH_POINT>(static_cast<uint64_t>(npnt));
    if (pz == nullptr)
        return Fail(acName, 2, "err in calloc of cvmesh.");
    pz->npnt = npnt;
    *ppzMesh = pz;
    return 0;
}

void sfFreSmh(sfmesh** ppzMesh)
{
    if (ppzMesh != nullptr && *ppzMesh != nullptr) {
        std::free(*ppzMesh);
        *ppzMesh = nullptr;
    }
}

void sfFreCmh(cvmesh** ppzMesh)
{
    if (ppzMesh != nullptr && *ppzMesh != nullptr) {
        std::free(*ppzMesh);
        *ppzMesh = nullptr;
    }
}

int sfMkNubs(const cvmesh* pzMesh, NW_CURVE** ppzCurve)
{
    static const char* const acName = "sfMkNubs";
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    // The output is cleared before this test, so a caller that passed an output pointer sees null
    // after a failure.
    if (pzMesh == nullptr || pzMesh->pnt == nullptr || ppzCurve == nullptr)
        return Fail(acName, 1, "No input mesh point tab.?");
    const int32_t n = pzMesh->npnt;
    if (n < 2)
        return Fail(acName, 2, "no. of mesh pnts < 2.");
    // The negated comparison in the loop below also refuses NaN parameters.
    const CV_MESH_POINT* Q = pzMesh->pnt;
    // Equal parameters would make the coefficients infinite.
    for (int32_t k = 1; k < n; ++k)
        if (!(Q[k].t > Q[k - 1].t))
            return Fail(acName, 8, "parameters do not increase.");
    // Two control points more than mesh points: the two end conditions supply the extra equations.
    const size_t m = static_cast<size_t>(n) + 2;
    std::vector<double> U, P, R, A, C, D;
    // A bad_alloc is turned into a return code for its stage instead of leaving a function with C
    // linkage.
    try {
        U.assign(static_cast<size_t>(n) + 6, 0.0);
        P.assign(3 * m, 0.0);
    } catch (const std::bad_alloc&) {
        return Fail(acName, 4, "err in calloc of cpnt.");
    }
    try {
        R.assign(3 * m, 0.0);
    } catch (const std::bad_alloc&) {
        return Fail(acName, 5, "err in calloc of ppnt.");
    }
    try {
        A.assign(m, 0.0);
        C.assign(m, 0.0);
        D.assign(m, 0.0);
    } catch (const std::bad_alloc&) {
        return Fail(acName, 6, "err in calloc of bfunc.");
    }
    // For parameters 0, 1, 3, 4 the ten knots become 0 0 0 0 1 3 4 4 4 4: the ends land in U[0..3]
    // and U[6..9], the inner ones in U[4] and U[5].
    for (int i = 0; i < 4; ++i) {
        U[i] = Q[0].t;
        U[static_cast<size_t>(n) + 2 + i] = Q[n - 1].t;
    }
    for (int32_t k = 1; k <= n - 2; ++k)
        U[static_cast<size_t>(k) + 3] = Q[k].t;

    // Rows m = 1 .. n: a P(m-1) + d P(m) + c P(m+1) = r.
    A[1] = 6.0 / ((U[4] - U[1]) * (U[4] - U[2]));
    // An end row sets the second derivative to zero, so its R entry stays 0 and its coefficients
    // sum to zero. With parameters 0, 1, 3, 4 this gives A[1] = 6, C[1] = 2, D[1] = -8.
    C[1] = 6.0 / ((U[4] - U[2]) * (U[5] - U[2]));
    D[1] = -(A[1] + C[1]);
    // Row k + 1 makes the curve pass through point k. At a simple knot just three cubic basis
    // functions are nonzero, and their values are A, D and C, which sum to 1. For parameters 0, 1,
    // 3, 4 and k = 1 they are 4/9, 17/36 and 1/12.
    for (int32_t k = 1; k <= n - 2; ++k) {
        const double u = U[k + 3];
        const double e42 = U[k + 4] - U[k + 2];
        A[k + 1] = (U[k + 4] - u) * (U[k + 4] - u) / ((U[k + 4] - U[k + 1]) * e42);
        C[k + 1] = (u - U[k + 2]) * (u - U[k + 2]) / ((U[k + 5] - U[k + 2]) * e42);
        D[k + 1] = (u - U[k + 1]) * (U[k + 4] - u) / ((U[k + 4] - U[k + 1]) * e42) +
                   (U[k + 5] - u) * (u - U[k + 2]) / ((U[k + 5] - U[k + 2]) * e42);
        for (int c = 0; c < 3; ++c)
            R[3 * (k + 1) + c] = Q[k].xyz[c];
    }
    A[n] = 6.0 / ((U[n + 3] - U[n]) * (U[n + 3] - U[n + 1]));
    C[n] = 6.0 / ((U[n + 3] - U[n + 1]) * (U[n + 4] - U[n + 1]));
    D[n] = -(A[n] + C[n]);

    // P[0] and P[n + 1] are the end points themselves and stay fixed, since the sweeps update rows
    // 1 to n only. Their neighbours merely start from the same values.
    for (int c = 0; c < 3; ++c) {
        P[c] = P[3 + c] = Q[0].xyz[c];
        P[3 * static_cast<size_t>(n) + c] = P[3 * (static_cast<size_t>(n) + 1) + c] = Q[n - 1].xyz[c];
    }
    for (int32_t k = 1; k <= n - 2; ++k)
        for (int c = 0; c < 3; ++c)
            P[3 * (k + 1) + c] = Q[k].xyz[c];

    // The stopping limit is a hundredth of the current point tolerance, so the accuracy of the
    // result follows that setting.
    const double dLimit = 0.01 * zbGetPntTol();
    const uint64_t nMaxSweep = 300 * static_cast<uint64_t>(m);
    bool bConverged = false;
    for (uint64_t s = 0; s < nMaxSweep && !bConverged; ++s) {
        // Assumed until a coordinate moves by more than the limit, so the loop ends after the
        // first full sweep in which none does.
        bConverged = true;
        for (int32_t j = 1; j <= n; ++j)
            for (int c = 0; c < 3; ++c) {
                // P[j - 1] already holds this sweep's value while P[j + 1] holds the last one.
                // Updating in ascending order in one array is what makes this Gauss-Seidel.
                const double v = (R[3 * j + c] - A[j] * P[3 * (j - 1) + c] - C[j] * P[3 * (j + 1) + c]) / D[j];
                // Written negated so that a NaN counts as movement; such input runs to the sweep
                // cap and ends with code 7.
                if (!(std::fabs(v - P[3 * j + c]) <= dLimit))
                    bConverged = false;
                P[3 * j + c] = v;
            }
    }
    if (!bConverged)
        return Fail(acName, 7, "Gauss Seidel not converge.");

    std::vector<double> vCpnt;
    try {
        // Filling with 1.0 sets the weights; the loop below overwrites the other three numbers of
        // each point.
        vCpnt.assign(4 * m, 1.0);
    } catch (const std::bad_alloc&) {
        return Fail(acName, 4, "err in calloc of cpnt.");
    }
    for (size_t i = 0; i < m; ++i)
        for (int c = 0; c < 3; ++c)
            vCpnt[4 * i + c] = P[3 * i + c];
    NW_CURVE* pz = nullptr;
    if (nwStNURB2(4, static_cast<int32_t>(m), vCpnt.data(), U.data(), 3, 0, &pz) != 0 || pz == nullptr)
        return Fail(acName, 3, "err in nwAlcNbs2().");
    *ppzCurve = pz;
    return 0;
}

int sfMkNbSf(const sfmesh* pzMesh, NF_SURFACE** ppzSurface)
{
    static const char* const acName = "sfMkNbSf";
    if (ppzSurface != nullptr)
        *ppzSurface = nullptr;
    if (pzMesh == nullptr || pzMesh->pnt == nullptr || ppzSurface == nullptr)
        return Fail(acName, 1, "No input srf. mesh data ?");
    const int32_t nu = pzMesh->upnt, nv = pzMesh->vpnt;
    if (nu < 2 || nv < 2)
        return Fail(acName, 31, "upnt or vpnt less than 2.");
    // Declared before anything is built, so the returns below release the finished curves.
    CurveList zColumns, zRows;
    try {
        zColumns.v.assign(static_cast<size_t>(nu), nullptr);
    } catch (const std::bad_alloc&) {
        return Fail(acName, 32, "err in calloc of vcrvary.");
    }
    try {
        // One row for each control point of a column curve, hence nv + 2 and not nv.
        zRows.v.assign(static_cast<size_t>(nv) + 2, nullptr);
    } catch (const std::bad_alloc&) {
        return Fail(acName, 33, "err in calloc of ucrvary.");
    }
    const SF_MESH_POINT* M = pzMesh->pnt;
    {
        // One buffer serves all columns, because each pass overwrites every t and xyz in it.
        CvMeshHolder zCol;
        if (sfAlcCmh(nv, &zCol.p) != 0)
            return Fail(acName, 2, "err in sfAlcCmh().");
        for (int32_t i = 0; i < nu; ++i) {
            for (int32_t j = 0; j < nv; ++j) {
                const SF_MESH_POINT& q = M[static_cast<size_t>(i) + static_cast<size_t>(j) * nu];
                zCol.p->pnt[j].t = q.v;
                for (int c = 0; c < 3; ++c)
                    zCol.p->pnt[j].xyz[c] = q.xyz[c];
            }
            if (sfMkNubs(zCol.p, &zColumns.v[i]) != 0)
                return Fail(acName, 3, "err in sfMkNubs().");
        }
    }
    {
        CvMeshHolder zRow;
        if (sfAlcCmh(nu, &zRow.p) != 0)
            return Fail(acName, 4, "err in sfAlcCmh().");
        for (int32_t r = 0; r < nv + 2; ++r) {
            for (int32_t i = 0; i < nu; ++i) {
                // The u values of the first mesh row serve all rows, which gives the row curves
                // one common knot vector. A mesh must therefore repeat the same u in each row.
                zRow.p->pnt[i].t = M[i].u;
                double h[4];
                nwGetXYZW(zColumns.v[i], r, h);
                for (int c = 0; c < 3; ++c)
                    zRow.p->pnt[i].xyz[c] = h[c];
            }
            if (sfMkNubs(zRow.p, &zRows.v[r]) != 0)
                return Fail(acName, 5, "err in sfMkNubs().");
        }
    }
    // No return lies between this allocation and the handover to the caller, so the surface needs
    // no holder.
    NF_SURFACE* pzSrf = nullptr;
    if (nfAlcNbf(4, 4, nu + 2, nv + 2, &pzSrf) != 0 || pzSrf == nullptr)
        return Fail(acName, 6, "err in nfAlcNbf().");
    const size_t nuc = static_cast<size_t>(nu) + 2, nvc = static_cast<size_t>(nv) + 2;
    for (size_t i = 0; i < nuc + 4; ++i)
        pzSrf->uknot[i] = zRows.v[0]->knot[i];
    // Only column 0 supplies the v knots, so the columns must share their v values for the surface
    // to pass through the mesh.
    for (size_t j = 0; j < nvc + 4; ++j)
        pzSrf->vknot[j] = zColumns.v[0]->knot[j];
    // The net runs fastest in u. For a 5 x 4 mesh nuc is 7, and point k = 2 of row r = 3 starts at
    // double (2 + 3 * 7) * 4 = 92.
    for (size_t r = 0; r < nvc; ++r)
        for (size_t k = 0; k < nuc; ++k)
            nwGetXYZW(zRows.v[r], static_cast<int32_t>(k), pzSrf->cpnt + (k + r * nuc) * 4);
    *ppzSurface = pzSrf;
    return 0;
}

} // extern "C"
