/*
 * Casts the line through the point parallel to z against the mesh triangles of the shell's faces
 * and decides by parity. Signed crossing heights are gathered in ascending order, heights close
 * together are merged into one group, and an odd number of groups below the point means inside. A
 * triangle found within the distance c of the point ends the search at once with the on-shell
 * answer. The steps depend on each other: each face is meshed before its mesh is read, and the
 * on-shell flag is looked at before the heights.
 */
#include "vuq_topology/face_shell_check/ax_IsPointInsideShell.h"

#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_geometry/check/gm_CalcDistBetweenTriangleAndPoint.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
// Meshes of the test, and what their chords add to the distance.
constexpr double ST_MESH_TOL[2] = {0.1, 5.0};
constexpr double ST_CHORD = 0.1;
// A triangle whose normal makes a smaller sine with the xy plane than this
// runs along the line: its xy projection cannot be solved.
constexpr double ST_SMALL_SINE = 1e-3;

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double st_Norm(const double a[3])
{
    return std::sqrt(st_Dot(a, a));
}

// Crossing heights of the line with all face meshes, ascending; false
// (with *pbOn) when the point lies on a triangle.
int st_CalcShellAndLineFromPointIntersect(const double adTol[3], double c, AX_ELEMENT* const* apzFace, int nFace,
                                          const double adPoint[3], bool* pbOn, std::vector<double>* pvHeight)
{
    static const char* const acName = "st_CalcShellAndLineFromPointIntersect";
    *pbOn = false;
    // A face's mesh is prepared just before it is fetched; a face that still has none is an error,
    // since a skipped face would falsify the parity.
    for (int i = 0; i < nFace; ++i) {
        if (ax_PrepareMeshForFace(ST_MESH_TOL, apzFace[i], nullptr) != 0)
            return ax_Fail(acName, 21, "ax_PrepareMeshForFace");
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(apzFace[i], &pzMesh) != 0)
            return ax_Fail(acName, 22, "ax_GetFaceMesh");
        if (pzMesh == nullptr)
            return ax_Fail(acName, 23, "no mesh data");
        for (int t = 0; t < pzMesh->nPolygon; ++t) {
            double adTri[9];
            for (int k = 0; k < 3; ++k) {
                const int32_t j = pzMesh->aiPolygon[3 * t + k];
                // Checked before the index is used, because it addresses three doubles in adPoint.
                if (j < 0 || j >= pzMesh->nPoint)
                    return ax_Fail(acName, 23, "mesh point index");
                for (int m = 0; m < 3; ++m)
                    adTri[3 * k + m] = pzMesh->adPoint[3 * j + m];
            }
            int iAnswer = AX_LINE_MISSES;
            double h = 0.0;
            if (st_IsLineFromPointIntersectTriangle(adTol, c, adPoint, adTri, &iAnswer, &h) != 0)
                return ax_Fail(acName, 31, "st_IsLineFromPointIntersectTriangle");
            // Leaving here keeps only the heights found so far in pvHeight, so the caller may use
            // them only when *pbOn is false.
            if (iAnswer == AX_LINE_POINT_ON_TRIANGLE) {
                *pbOn = true;
                return 0;
            }
            // Misses and triangles parallel to the line add no height. Inserting at the upper
            // bound keeps the list ascending, which st_CountGroups and the later binary search
            // need.
            if (iAnswer == AX_LINE_CROSSES || iAnswer == AX_LINE_CROSSES_NEAR_BORDER)
                pvHeight->insert(std::upper_bound(pvHeight->begin(), pvHeight->end(), h), h);
        }
    }
    return 0;
}

// Groups of ascending values, a new one where two neighbours differ by more
// than the gap.
int st_CountGroups(const std::vector<double>& v, size_t n, double dGap)
{
    // Only neighbours are compared, so a group may be wider in total than the gap. Heights -5, -5,
    // 5 with gap 0.11 make two groups; an empty list makes none.
    int nGroup = n > 0 ? 1 : 0;
    for (size_t i = 1; i < n; ++i)
        if (v[i] - v[i - 1] > dGap)
            ++nGroup;
    return nGroup;
}

} // namespace

// Barycentric margins stand for the distance c in the triangle's plane, so
// that "near the border" and "inside the widened triangle" mean the same
// distance whatever the triangle's size.
int st_IsLineFromPointIntersectTriangle(const double adTol[3], double c, const double adPoint[3],
                                        const double adTri[9], int* piAnswer, double* pdHeight)
{
    *piAnswer = AX_LINE_MISSES;
    const double* v0 = adTri;
    const double* v1 = adTri + 3;
    const double* v2 = adTri + 6;
    double adMin[3], adMax[3];
    for (int k = 0; k < 3; ++k) {
        adMin[k] = std::min({v0[k], v1[k], v2[k]});
        adMax[k] = std::max({v0[k], v1[k], v2[k]});
    }
    // Only x and y can rule the triangle out: the line has no end in z.
    for (int k = 0; k < 2; ++k)
        if (adPoint[k] < adMin[k] - c || adPoint[k] > adMax[k] + c)
            return 0;
    const double e1[3] = {v1[0] - v0[0], v1[1] - v0[1], v1[2] - v0[2]};
    const double e2[3] = {v2[0] - v0[0], v2[1] - v0[1], v2[2] - v0[2]};
    const double e12[3] = {e2[0] - e1[0], e2[1] - e1[1], e2[2] - e1[2]};
    // The length of n is twice the triangle's area, and n[2] is twice the signed area of its xy
    // projection.
    const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
    const double l1 = st_Norm(e1), l2 = st_Norm(e2), ln = st_Norm(n);
    // Besides dropping degenerate triangles, this keeps the divisions by ln below away from zero.
    if (l1 <= adTol[1] || l2 <= adTol[1] || ln <= adTol[1])
        return 0;
    const double D[3] = {adPoint[0] - v0[0], adPoint[1] - v0[1], adPoint[2] - v0[2]};
    // The distance c as a step of s (away from the edge V0V2), of t (away
    // from V0V1) and of s + t (away from V1V2).
    const double ms = c * l2 / ln, mt = c * l1 / ln, mst = c * st_Norm(e12) / ln;
    // For (0, 0, 0), (10, 0, 0), (0, 10, 10) and c = 0.11 the margins are ms = 0.011, mt about
    // 0.0078 and mst about 0.0135.
    auto inWidened = [&](double s, double t) { return s + ms >= 0.0 && t + mt >= 0.0 && s + t <= 1.0 + mst; };

    if (adMax[0] - adMin[0] < c || adMax[1] - adMin[1] < c || std::fabs(n[2]) / ln < ST_SMALL_SINE) {
        // Along the line: s e1 + t e2 + w N = D.
        const double w = st_Dot(n, D) / (ln * ln);
        // w times ln is the signed distance of the point from the triangle's plane.
        if (std::fabs(w) * ln > c)
            return 0;
        // q is the point's foot in the plane, seen from v0; s and t follow from the dot products
        // with both edges. det equals ln squared, so it is not zero here.
        const double q[3] = {D[0] - w * n[0], D[1] - w * n[1], D[2] - w * n[2]};
        const double a11 = st_Dot(e1, e1), a12 = st_Dot(e1, e2), a22 = st_Dot(e2, e2);
        const double b1 = st_Dot(e1, q), b2 = st_Dot(e2, q);
        const double det = a11 * a22 - a12 * a12;
        const double s = (b1 * a22 - b2 * a12) / det, t = (a11 * b2 - a12 * b1) / det;
        *piAnswer = inWidened(s, t) ? AX_LINE_POINT_ON_TRIANGLE : AX_LINE_IN_PARALLEL_PLANE;
        return 0;
    }

    // Solves s e1 + t e2 = D in x and y alone. On the triangle above, the point (2, 3, 0) gives s
    // = 0.2, t = 0.3 and h = 3.
    const double s = (e2[1] * D[0] - e2[0] * D[1]) / n[2];
    const double t = (e1[0] * D[1] - e1[1] * D[0]) / n[2];
    const double h = s * e1[2] + t * e2[2] - D[2];
    // The vertical gap is never smaller than the distance to the plane, so a small h settles the
    // case without the costlier distance call.
    if (std::fabs(h) < c && inWidened(s, t)) {
        *piAnswer = AX_LINE_POINT_ON_TRIANGLE;
        return 0;
    }
    // On a steep triangle, or beside its border, the point can be within c although h is large;
    // the true distance finds that.
    double dDist = 0.0;
    if (gm_CalcDistBetweenTriangleAndPoint(adTol, adTri, nullptr, adPoint, nullptr, nullptr, &dDist) != 0)
        return ax_Fail("st_IsLineFromPointIntersectTriangle", 21, "gm_CalcDistBetweenTriangleAndPoint");
    if (dDist < c) {
        *piAnswer = AX_LINE_POINT_ON_TRIANGLE;
        return 0;
    }
    // Crossings in the widened rim count too. A line through a shared edge may then hit both
    // neighbours, and their nearly equal heights merge into one group later.
    if (!inWidened(s, t))
        return 0;
    *pdHeight = h;
    *piAnswer = s < ms || t < mt || s + t + mst > 1.0 ? AX_LINE_CROSSES_NEAR_BORDER : AX_LINE_CROSSES;
    return 0;
}

int ax_IsPointInsideShell(double d, AX_ELEMENT* pzShell, const double adPoint[3], int* piAnswer)
{
    static const char* const acName = "ax_IsPointInsideShell";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pzShell == nullptr)
            return ax_Fail(acName, 1, "NULL Shell pointer");
        if (adPoint == nullptr)
            return ax_Fail(acName, 1, "NULL point");
        if (piAnswer == nullptr)
            return ax_Fail(acName, 2, "NULL output pointer");
        *piAnswer = AX_PNT_UNDETERMINED;
        // A failure from here on leaves *piAnswer at AX_PNT_UNDETERMINED.
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 11, "ax_GetTol");
        st_ElementArray zFace;
        if (ax_GetShellAllFace(pzShell, zFace.Count(), zFace.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetShellAllFace");
        const double c = d + ST_CHORD;
        bool bOn = false;
        std::vector<double> vh;
        if (st_CalcShellAndLineFromPointIntersect(adTol, c, zFace.Get(), zFace.Size(), adPoint, &bOn, &vh) != 0)
            return ax_Fail(acName, 21, "st_CalcShellAndLineFromPointIntersect");
        if (bOn) {
            *piAnswer = AX_PNT_ON_SHELL;
            return 0;
        }
        if (vh.empty()) {
            *piAnswer = AX_PNT_OUTSIDE;
            return 0;
        }
        // A line through a closed shell enters as often as it leaves. For the cube [0, 10]^3 and
        // the point (5, 5, 5) the heights -5 and 5 make two groups.
        if (st_CountGroups(vh, vh.size(), c) % 2 != 0) {
            ax_Warn(acName, 0, "Number of intersection should be EVEN");
            return 0;
        }
        // With the lowest crossing above the point, nothing lies below it.
        if (vh.front() > c) {
            *piAnswer = AX_PNT_OUTSIDE;
            return 0;
        }
        // At least one height is at or below c here, so nBelow is 1 or more and nBelow - 1 is a
        // valid index.
        const size_t nBelow = static_cast<size_t>(std::upper_bound(vh.begin(), vh.end(), c) - vh.begin());
        // If the highest of these is below -c, no crossing lies within c of the point and the
        // groups below decide: one for (5, 5, 5), so inside; two for (5, 5, 25), so outside.
        if (vh[nBelow - 1] < -c)
            *piAnswer = st_CountGroups(vh, nBelow, d) % 2 != 0 ? AX_PNT_INSIDE : AX_PNT_OUTSIDE;
        else
            *piAnswer = AX_PNT_ON_SHELL;
        return 0;
    });
}
