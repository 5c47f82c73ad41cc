/*
 * Triangulates a flat region bounded by one outer loop and optional hole loops, whose vertices are
 * indices into a point array. The 3D entry fits a plane to the points, turns it so that loop 0
 * runs counter-clockwise, projects every point and hands the result to the 2D routine. That
 * routine turns the loops into segments, finds a seed point in each hole and runs the Triangle
 * library. The triangles come back as indices into the caller's own points, so point order and
 * count must stay the same throughout. Small owner structs release the work memory on every
 * return.
 */
#include "vuq_geometry/interface/triangulation/ax_TriangulateOn2D.h"

#include "vuq_geometry/gm_Guard.h"

#include "vuq_geometry/check/curve/gm_xwLioChk.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"
#include "vuq_geometry/interface/triangulation/gm_CalcPlaneData.h"
#include "vuq_geometry/interface/utility/gm_Convert3D2DAboutPlane.h"

#include "gr_geometry/routines/intersection/gr_CalcPlaneFromPoints.h"
#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "triangle/triangle.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <vector>

namespace {

// Names under which errors are reported. The 2D routine uses its own name even when it is reached
// through the 3D entry.
const char* const s_ac2D = "ax_TriangulateOn2D";
const char* const s_ac3D = "ax_TriangulateOn3D";

// An ax_calloc array freed on every way out unless handed over.
template <class T>
struct st_Array {
    T* p = nullptr;
    st_Array() = default;
    st_Array(const st_Array&) = delete;
    st_Array& operator=(const st_Array&) = delete;
    ~st_Array() { ax_free(reinterpret_cast<void**>(&p)); }
    // Returns nonzero on failure. It overwrites p without freeing it, so call it once per object.
    int Alloc(size_t n) { return ax_calloc(n, sizeof(T), reinterpret_cast<void**>(&p)); }
};

// The library's output arrays go back to it.
struct st_Output {
    triangulateio z;
    // Triangle allocates an output array when its pointer is null, so the record must start
    // zeroed. The destructor also relies on this for arrays that were never made.
    st_Output() { std::memset(&z, 0, sizeof(z)); }
    st_Output(const st_Output&) = delete;
    st_Output& operator=(const st_Output&) = delete;
    // The hole list is left out on purpose: Triangle merely copies the input pointer there, and
    // that array belongs to the caller's st_Array. Freeing it here would free it twice.
    ~st_Output()
    {
        trifree(z.pointlist);
        trifree(z.pointattributelist);
        trifree(z.pointmarkerlist);
        trifree(z.trianglelist);
        trifree(z.triangleattributelist);
        trifree(z.trianglearealist);
        trifree(z.neighborlist);
        trifree(z.segmentlist);
        trifree(z.segmentmarkerlist);
        trifree(z.edgelist);
        trifree(z.edgemarkerlist);
        trifree(z.normlist);
    }
};

// Owns a plane. st_ReversePlane exchanges p for a new record and frees the old one itself.
struct st_Plane {
    NF_PLANE* p = nullptr;
    st_Plane() = default;
    st_Plane(const st_Plane&) = delete;
    st_Plane& operator=(const st_Plane&) = delete;
    ~st_Plane() { nfFreGeo(reinterpret_cast<void**>(&p)); }
};

// The loops are read only after this: at least one loop, each of at least
// three vertices, every index one of the points. The total may not exceed
// the points either, as the loops share no vertex.
bool st_LoopsValid(int nPoints, int nLoops, const int* aiCounts, const int* aiIndices)
{
    if (nLoops < 1 || nPoints < 3 || aiCounts == nullptr || aiIndices == nullptr)
        return false;
    // The sum is checked after each loop and before any index is read, so it cannot overflow and
    // later fits the int segment count. With 6 points, loops of 4 and 3 vertices are refused at 7.
    long long nTotal = 0;
    for (int l = 0; l < nLoops; ++l) {
        if (aiCounts[l] < 3)
            return false;
        nTotal += aiCounts[l];
        if (nTotal > nPoints)
            return false;
    }
    for (long long i = 0; i < nTotal; ++i)
        if (aiIndices[i] < 0 || aiIndices[i] >= nPoints)
            return false;
    return true;
}

// The 2D points of a loop, gathered through its indices.
std::vector<double> st_LoopPoints(const double* adPoints, int nCount, const int* aiIndices)
{
    std::vector<double> a(2 * static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i) {
        a[2 * i] = adPoints[2 * aiIndices[i]];
        a[2 * i + 1] = adPoints[2 * aiIndices[i] + 1];
    }
    return a;
}

// Flag 1 when the point lies strictly inside the closed polyline of the loop
// (crossing parity), 0 outside or within the coincidence distance of it.
int st_CheckPnt(const double adTol[3], int nCount, const double* adLoop, const double adPnt[2], int* piFlag)
{
    *piFlag = 1;
    // For an empty loop the flag stays 1 and the call succeeds; st_GetPoint therefore rejects that
    // case itself.
    if (nCount < 1)
        return 0;
    // The loop as one closed polyline curve for the parity test.
    std::vector<double> vCpt, vKnot;
    // One point more than the loop has, because the first vertex is repeated to close the curve.
    vCpt.reserve(4 * static_cast<size_t>(nCount + 1));
    for (int i = 0; i <= nCount; ++i) {
        const int k = i % nCount;
        vCpt.insert(vCpt.end(), {adLoop[2 * k], adLoop[2 * k + 1], 0.0, 1.0});
    }
    // Order 2 with nCount + 1 control points needs nCount + 3 knots. A triangle gets {0, 0, 1/3,
    // 2/3, 1, 1}.
    vKnot.push_back(0.0);
    for (int i = 0; i < nCount; ++i)
        vKnot.push_back(static_cast<double>(i) / nCount);
    vKnot.push_back(1.0);
    vKnot.push_back(1.0);
    NW_CURVE* pzLoop = nullptr;
    if (const int iRc = nwStNURB(2, nCount + 1, vCpt.data(), vKnot.data(), &pzLoop))
        return iRc;
    // The holder takes over the curve, so the early return below does not leak it.
    na::CurveHolder zLoop(pzLoop);
    int iPos = 1;
    if (const int iRc = gm_xwLioChk(adTol, adPnt, 1, &pzLoop, &iPos))
        return iRc;
    *piFlag = iPos == -1 ? 1 : 0;
    return 0;
}

// A point strictly inside the loop: its centroid, else the first midpoint of
// two vertices that are not neighbours. 0; 1 empty loop; 33 none inside.
int st_GetPoint(const double adTol[3], int nCount, const double* adLoop, double* pdX, double* pdY)
{
    if (nCount < 1)
        return 1;
    // This is the mean of the vertices, which a concave loop may leave outside. For the L shape
    // (0,0) (4,0) (4,1) (1,1) (1,4) (0,4) it is (1.67, 1.67), in the notch; the first midpoint
    // tried, between vertices 0 and 2, is (2, 0.5) and lies inside.
    double c[2] = {0.0, 0.0};
    for (int i = 0; i < nCount; ++i)
        c[0] += adLoop[2 * i], c[1] += adLoop[2 * i + 1];
    c[0] /= nCount, c[1] /= nCount;
    int iFlag = 0;
    if (const int iRc = st_CheckPnt(adTol, nCount, adLoop, c, &iFlag))
        return iRc;
    if (iFlag == 1) {
        *pdX = c[0], *pdY = c[1];
        return 0;
    }
    for (int i = 0; i < nCount; ++i) {
        // Starting at i + 2 skips neighbours, whose midpoint lies on an edge. The first and last
        // vertex are neighbours too and still get tried, but their midpoint is on the boundary and
        // is turned down by the check.
        for (int j = i + 2; j < nCount; ++j) {
            const double m[2] = {0.5 * (adLoop[2 * i] + adLoop[2 * j]),
                                 0.5 * (adLoop[2 * i + 1] + adLoop[2 * j + 1])};
            if (const int iRc = st_CheckPnt(adTol, nCount, adLoop, m, &iFlag))
                return iRc;
            if (iFlag == 1) {
                *pdX = m[0], *pdY = m[1];
                return 0;
            }
        }
    }
    return 33;
}

// Clears the outputs first, then validates, copies the points, builds segments and hole seeds,
// runs Triangle and copies the triangles out. The caller's points are never changed. The outputs
// are filled only once nothing more can fail.
int st_TriangulateOn2D(const double adTol[3], int nPoints, const double* adPoints, int iNormalise, int nLoops,
                       const int* aiCounts, const int* aiIndices, int* pnTriangles, int** ppiTriangles)
{
    if (pnTriangles != nullptr)
        *pnTriangles = 0;
    if (ppiTriangles != nullptr)
        *ppiTriangles = nullptr;
    if (!st_LoopsValid(nPoints, nLoops, aiCounts, aiIndices))
        return ax_Fail(s_ac2D, 11, "invalid access");
    if (adTol == nullptr || adPoints == nullptr || pnTriangles == nullptr || ppiTriangles == nullptr)
        return ax_Fail(s_ac2D, 12, "NULL input");

    // Only borrows arrays owned by the st_Array objects below, hence a plain record without a
    // destructor.
    triangulateio zIn;
    std::memset(&zIn, 0, sizeof(zIn));
    st_Output zOut, zVor;

    double xmin = adPoints[0], xmax = adPoints[0], ymin = adPoints[1], ymax = adPoints[1];
    for (int i = 1; i < nPoints; ++i) {
        xmin = std::fmin(xmin, adPoints[2 * i]), xmax = std::fmax(xmax, adPoints[2 * i]);
        ymin = std::fmin(ymin, adPoints[2 * i + 1]), ymax = std::fmax(ymax, adPoints[2 * i + 1]);
    }
    st_Array<double> zPoints;
    if (zPoints.Alloc(2 * static_cast<size_t>(nPoints)) != 0)
        return ax_Fail(s_ac2D, 13, "failed to alloc");
    const double dW = xmax - xmin, dH = ymax - ymin;
    for (int i = 0; i < nPoints; ++i) {
        double x = adPoints[2 * i], y = adPoints[2 * i + 1];
        if (iNormalise != 0) {
            // The axes scale apart: the loops land in the unit square.
            x -= xmin, y -= ymin;
            // An extent within the tolerance is not divided by, which avoids a division by zero
            // for points on an axis-parallel line. With x from 10 to 30 and y from 5 to 10, the
            // point (20, 10) becomes (0.5, 1). Scaling keeps straight edges and the inside of
            // loops, but the Delaunay choice of diagonals is made on the scaled shape.
            if (dW > adTol[1])
                x /= dW;
            if (dH > adTol[1])
                y /= dH;
        }
        zPoints.p[2 * i] = x, zPoints.p[2 * i + 1] = y;
    }

    st_Array<int> zStart, zSegments;
    if (zStart.Alloc(static_cast<size_t>(nLoops)) != 0)
        return ax_Fail(s_ac2D, 14, "failed to alloc");
    int nSegments = 0;
    // Running sums: loops of 4 and 3 vertices start at 0 and 4 and give 7 segments, one per
    // vertex.
    for (int l = 0; l < nLoops; ++l)
        zStart.p[l] = nSegments, nSegments += aiCounts[l];
    if (zSegments.Alloc(2 * static_cast<size_t>(nSegments)) != 0)
        return ax_Fail(s_ac2D, 14, "failed to alloc");
    for (int l = 0; l < nLoops; ++l) {
        const int s = zStart.p[l], c = aiCounts[l];
        for (int i = 0; i < c; ++i) {
            zSegments.p[2 * (s + i)] = aiIndices[s + i];
            // The modulus closes each loop onto its own first vertex. In a loop of 3 starting at
            // 4, the last segment joins entries 6 and 4. The values stored are point indices, not
            // positions in aiIndices.
            zSegments.p[2 * (s + i) + 1] = aiIndices[s + (i + 1) % c];
        }
    }

    const int nHoles = nLoops - 1;
    st_Array<double> zHoles;
    if (nHoles > 0) {
        if (zHoles.Alloc(2 * static_cast<size_t>(nHoles)) != 0)
            return ax_Fail(s_ac2D, 15, "failed to alloc");
        // Taken from the working copy, not from adPoints, because the hole seeds must be in the
        // same coordinates as the point list given to Triangle.
        const std::vector<double> aOuter = st_LoopPoints(zPoints.p, aiCounts[0], aiIndices);
        const std::vector<double> aFirst = st_LoopPoints(zPoints.p, aiCounts[1], aiIndices + zStart.p[1]);
        bool bInside = false;
        // One vertex strictly inside is enough, since others may touch the outer loop. If the hole
        // is listed before the loop that surrounds it, no vertex qualifies and the call ends with
        // 17.
        for (int i = 0; i < aiCounts[1] && !bInside; ++i) {
            int iFlag = 0;
            if (st_CheckPnt(adTol, aiCounts[0], aOuter.data(), &aFirst[2 * i], &iFlag) != 0)
                return ax_Fail(s_ac2D, 16, "st_CheckPnt");
            bInside = iFlag == 1;
        }
        if (!bInside)
            return ax_Fail(s_ac2D, 17, "invalid loop direction");
        // Triangle removes triangles outwards from each seed until it meets segments, so a seed
        // outside its hole would remove part of the region instead. Loop l fills slot l - 1, as
        // loop 0 has no seed.
        for (int l = 1; l < nLoops; ++l) {
            const std::vector<double> aHole = st_LoopPoints(zPoints.p, aiCounts[l], aiIndices + zStart.p[l]);
            if (st_GetPoint(adTol, aiCounts[l], aHole.data(), &zHoles.p[2 * (l - 1)], &zHoles.p[2 * (l - 1) + 1]))
                return ax_Fail(s_ac2D, 18, "st_GetPoint");
        }
    }

    zIn.pointlist = zPoints.p;
    zIn.numberofpoints = nPoints;
    zIn.segmentlist = zSegments.p;
    zIn.numberofsegments = nSegments;
    zIn.holelist = zHoles.p;
    zIn.numberofholes = nHoles;
    // p triangulates the given segments and carves holes, z numbers from zero to match the
    // caller's indices, P leaves out the segment output and Q keeps the library silent. No switch
    // asks for a Voronoi diagram, so zVor is only a required argument.
    char acSwitches[] = "pzPQ";
    if (triangulate(acSwitches, &zIn, &zOut.z, &zVor.z) != 0)
        return ax_Fail(s_ac2D, 21, "triangulate");
    // Triangle adds a vertex where two segments cross. Its index would lie beyond the caller's
    // points, so such a result is refused.
    if (zOut.z.numberofpoints != nPoints)
        return ax_Fail(s_ac2D, 22, "The number of vertex has been changed (may be self-intersecting loop)");

    const int nTriangles = zOut.z.numberoftriangles;
    st_Array<int> zResult;
    if (nTriangles > 0) {
        if (zResult.Alloc(3 * static_cast<size_t>(nTriangles)) != 0)
            return ax_Fail(s_ac2D, 31, "failed to alloc");
        // Copied because the library's array goes back through trifree, while the caller receives
        // memory from ax_calloc. Each triangle takes three consecutive indices.
        std::memcpy(zResult.p, zOut.z.trianglelist, 3 * sizeof(int) * static_cast<size_t>(nTriangles));
    }
    *pnTriangles = nTriangles;
    *ppiTriangles = zResult.p;
    // Ownership has passed to the caller; without this the destructor would free the array just
    // returned.
    zResult.p = nullptr;
    return 0;
}

// Centroid, normal and best-fit plane of the points. 0; 1 no points; 21 the
// fit failed.
int st_CalcApproximatingPlane(const double adTol[3], int nPoints, const double* adPoints, double adNormal[3],
                              double adCentroid[3], NF_PLANE** ppzPlane)
{
    if (nPoints < 1 || adPoints == nullptr)
        return ax_Fail(s_ac3D, 1, "input error");
    double c[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < nPoints; ++i)
        for (int k = 0; k < 3; ++k)
            c[k] += adPoints[3 * i + k];
    for (int k = 0; k < 3; ++k)
        c[k] /= nPoints;
    if (adCentroid != nullptr)
        for (int k = 0; k < 3; ++k)
            adCentroid[k] = c[k];
    // The normal is read off the fitted plane, so it stays zero when no plane is asked for or the
    // fit fails.
    if (adNormal != nullptr)
        adNormal[0] = adNormal[1] = adNormal[2] = 0.0;
    if (ppzPlane == nullptr)
        return 0;
    *ppzPlane = nullptr;
    if (gm_CalcPlaneFromPoints(adTol, nPoints, adPoints, ppzPlane) != 0)
        return ax_Fail(s_ac3D, 21, "gm_CalcPlaneFromPoints");
    if (adNormal != nullptr && ac_GetPlaneVecN(*ppzPlane, adNormal) != 0) {
        nfFreGeo(reinterpret_cast<void**>(ppzPlane));
        return ax_Fail(s_ac3D, 21, "ac_GetPlaneVecN");
    }
    return 0;
}

// The plane with its normal reversed: its surface transposed and read back.
int st_ReversePlane(const double adTol[3], st_Plane* pzPlane)
{
    // Exchanging u and v leaves the surface in place but flips its normal, as v x u = -(u x v):
    // axes x, y with normal +z become y, x with normal -z.
    na::SurfaceHolder zSurf, zTurned;
    if (gm_CnvPlaneToNURB(pzPlane->p, zSurf.Out()) != 0)
        return ax_Fail(s_ac3D, 21, "gm_CnvPlaneToNURB");
    if (gm_TurnNbf(GM_TURN_EXCHANGE_UV, zSurf.Get(), zTurned.Out()) != 0)
        return ax_Fail(s_ac3D, 22, "gm_TurnNbf");
    double o[3], u[3], v[3], n[3], dULen = 0.0, dVLen = 0.0;
    if (gm_CalcPlaneData(adTol, zTurned.Get(), o, u, v, n, &dULen, &dVLen) != 0)
        return ax_Fail(s_ac3D, 23, "gm_CalcPlaneData");
    NF_PLANE* pzNew = nullptr;
    if (ac_CreatePlane(o, u, v, n, 0.0, dULen, 0.0, dVLen, &pzNew) != 0)
        return ax_Fail(s_ac3D, 24, "ac_CreatePlane");
    // The old plane goes only after the new one exists, so a failure above leaves pzPlane
    // unchanged.
    nfFreGeo(reinterpret_cast<void**>(&pzPlane->p));
    pzPlane->p = pzNew;
    return 0;
}

int st_TriangulateOn3D(const double adTol[3], int nPoints, const double* adPoints, int iNormalise, int nLoops,
                       const int* aiCounts, const int* aiIndices, int* pnTriangles, int** ppiTriangles)
{
    if (pnTriangles == nullptr || ppiTriangles == nullptr)
        return ax_Fail(s_ac3D, 1, "NULL input");
    *pnTriangles = 0;
    *ppiTriangles = nullptr;
    if (adTol == nullptr || adPoints == nullptr || nPoints < 1)
        return ax_Fail(s_ac3D, 12, "st_CalcApproximatingPlane");
    // Must come before the area loop, which uses the indices to address adPoints directly.
    if (!st_LoopsValid(nPoints, nLoops, aiCounts, aiIndices))
        return ax_Fail(s_ac3D, 11, "invalid access");

    st_Array<double> z2D;
    if (z2D.Alloc(2 * static_cast<size_t>(nPoints)) != 0)
        return ax_Fail(s_ac3D, 11, "failed to alloc");
    double q[3], n[3];
    st_Plane zPlane;
    if (st_CalcApproximatingPlane(adTol, nPoints, adPoints, n, q, &zPlane.p) != 0)
        return ax_Fail(s_ac3D, 12, "st_CalcApproximatingPlane");

    // Loop 0 must run counter-clockwise about the normal: its signed area,
    // closed back to its first vertex.
    double dArea = 0.0;
    // Each edge adds half the cross product of its end vectors from q, taken along n. A unit
    // square running counter-clockwise gives 4 x 0.25 = 1, the other way round -1. For a closed
    // loop the sum does not depend on q, so it does not matter that q averages all points, holes
    // included.
    for (int i = 0; i < aiCounts[0]; ++i) {
        const double* a = adPoints + 3 * aiIndices[i];
        const double* b = adPoints + 3 * aiIndices[(i + 1) % aiCounts[0]];
        const double p[3] = {a[0] - q[0], a[1] - q[1], a[2] - q[2]};
        const double r[3] = {b[0] - q[0], b[1] - q[1], b[2] - q[2]};
        const double x[3] = {p[1] * r[2] - p[2] * r[1], p[2] * r[0] - p[0] * r[2], p[0] * r[1] - p[1] * r[0]};
        dArea += 0.5 * (x[0] * n[0] + x[1] * n[1] + x[2] * n[2]);
    }
    // From here on n still holds the normal from before the reversal; only the plane itself is up
    // to date.
    if (dArea < 0.0)
        if (const int iRc = st_ReversePlane(adTol, &zPlane))
            return iRc;

    // Every point is projected, even one no loop uses, so that the indices mean the same in 2D and
    // 3D.
    for (int i = 0; i < nPoints; ++i)
        if (gm_ConvertPnt3Dto2D(adTol, zPlane.p, adPoints + 3 * i, z2D.p + 2 * i) != 0)
            return ax_Fail(s_ac3D, 21, "gm_ConvertPnt3Dto2D");
    // Any failure of the 2D step is returned as 11, whatever its own code was.
    if (st_TriangulateOn2D(adTol, nPoints, z2D.p, iNormalise, nLoops, aiCounts, aiIndices, pnTriangles,
                           ppiTriangles) != 0)
        return ax_Fail(s_ac3D, 11, "st_TriangulateOn2D");
    return 0;
}

// Nothing of a partial result reaches the caller.
template <class F>
int st_Guard(const char* acName, int* pnTriangles, int** ppiTriangles, F&& fBody)
{
    return gm_GuardRc(acName, __FILE__, __LINE__, std::forward<F>(fBody), [&] {
        // Both pointers are tested because the entry points wrap the body before anything has
        // checked them.
        if (ppiTriangles != nullptr)
            ax_free(reinterpret_cast<void**>(ppiTriangles));
        if (pnTriangles != nullptr)
            *pnTriangles = 0;
    });
}

} // namespace

// Always normalises, unlike the 3D entry, where the caller chooses. The returned array is the
// caller's to release with ax_free.
int ax_TriangulateOn2D(const double adTol[3], int nPoints, const double* adPoints, int nLoops,
                       const int* aiLoopCounts, const int* aiLoopIndices, int* pnTriangles, int** ppiTriangles)
{
    return st_Guard(s_ac2D, pnTriangles, ppiTriangles, [&] {
        return st_TriangulateOn2D(adTol, nPoints, adPoints, 1, nLoops, aiLoopCounts, aiLoopIndices, pnTriangles,
                                  ppiTriangles);
    });
}

int ax_TriangulateOn3D(const double adTol[3], int nPoints, const double* adPoints, int iNormalise, int nLoops,
                       const int* aiLoopCounts, const int* aiLoopIndices, int* pnTriangles, int** ppiTriangles)
{
    return st_Guard(s_ac3D, pnTriangles, ppiTriangles, [&] {
        return st_TriangulateOn3D(adTol, nPoints, adPoints, iNormalise, nLoops, aiLoopCounts, aiLoopIndices,
                                  pnTriangles, ppiTriangles);
    });
}
