/*
 * Finds points where a side of a face's surface shrinks to a point. One function trusts the
 * surface's pole flags and evaluates a point for each flagged side, filling three parallel arrays;
 * the other ignores the flags and measures the distance between the two corners of the u start
 * side. Both clear the outputs, allocate, resolve the surface, read its parameter range and
 * evaluate, in that order. The arrays stay in local pointers until everything has succeeded, so a
 * failure frees them and leaves the caller with null.
 */
#include "vuq_element/brep_edit/face_geometry/ax_GetFacePolePoint.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_FaceSurface.h"

#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"

#include <cmath>

namespace {

// The range and evaluate codes are bases to which 10 times an index is added: 320 to 350 for the
// four range values, 410 to 440 for the four sides.
enum : int {
    AX_POLE_DIRECTIONS = 110,
    AX_POLE_SIDES = 120,
    AX_POLE_POINTS = 130,
    AX_POLE_FLAGS = 210,
    AX_POLE_SURFACE = 310,
    AX_POLE_RANGE = 320,
    AX_POLE_EVALUATE = 410,
};

// AX_INTERSECT_RANGE is a base too and runs from 220 to 250.
enum : int {
    AX_INTERSECT_ARRAY = 130,
    AX_INTERSECT_SURFACE = 210,
    AX_INTERSECT_RANGE = 220,
    AX_INTERSECT_FIRST = 310,
    AX_INTERSECT_SECOND = 340,
};

// These are the bits of a pole flag, which makes 3 both sides, and also the side numbers handed
// out.
enum : int { AX_POLE_START = 1, AX_POLE_END = 2 };
// Two directions with two sides each.
const int AX_POLE_MAX = 4;

template <class T>
void st_Free(T** pp)
{
    void* pv = *pp;
    ax_free(&pv);
    *pp = nullptr;
}

template <class T>
bool st_Allocate(int n, T** pp)
{
    void* pv = nullptr;
    if (ax_calloc(n, static_cast<int>(sizeof(T)), &pv) != 0 || pv == nullptr)
        return false;
    *pp = static_cast<T*>(pv);
    return true;
}

// umin, umax, vmin, vmax; the index of the failed read, else -1.
int st_Range(const NF_SURFACE* pz, double ad[4])
{
    // The returned index is the slot that could not be filled, and callers build their code from
    // it: a failed vmin read (2) gives 340 for the poles and 240 for the corners.
    if (ac_GetNbfStartParam(pz, 0, &ad[0]) != 0)
        return 0;
    if (ac_GetNbfEndParam(pz, 0, &ad[1]) != 0)
        return 1;
    if (ac_GetNbfStartParam(pz, 1, &ad[2]) != 0)
        return 2;
    if (ac_GetNbfEndParam(pz, 1, &ad[3]) != 0)
        return 3;
    return -1;
}

} // namespace

int ax_GetFacePolePoint(AX_ELEMENT* pzFace, int* pnPole, int** ppiDirection, int** ppiSide, double** ppdPoint)
{
    static const char* const acName = "ax_GetFacePolePoint";
    if (pnPole == nullptr || ppiDirection == nullptr || ppiSide == nullptr || ppdPoint == nullptr)
        return ax_Fail(acName, AX_POLE_FLAGS, "NULL pointer");
    *pnPole = 0;
    *ppiDirection = nullptr;
    *ppiSide = nullptr;
    *ppdPoint = nullptr;
    int* aiDirection = nullptr;
    int* aiSide = nullptr;
    double* adPoint = nullptr;
    // Captures the pointers by reference, so it frees whatever has been allocated by the time it
    // is called.
    auto fail = [&](int iCode, const char* acText) {
        st_Free(&aiDirection);
        st_Free(&aiSide);
        st_Free(&adPoint);
        return ax_Fail(acName, iCode, acText);
    };
    if (!st_Allocate(AX_POLE_MAX, &aiDirection))
        return fail(AX_POLE_DIRECTIONS, "ax_calloc");
    if (!st_Allocate(AX_POLE_MAX, &aiSide))
        return fail(AX_POLE_SIDES, "ax_calloc");
    if (!st_Allocate(3 * AX_POLE_MAX, &adPoint))
        return fail(AX_POLE_POINTS, "ax_calloc");
    NF_SURFACE* pzSurface = nullptr;
    int iUFlag = 0, iVFlag = 0;
    // The flags are read only once the surface is known. The link's own codes are not passed on;
    // each failure here becomes 210.
    if (vuq::st_FaceSurfaceOf(pzFace, &pzSurface) != 0 || ac_GetNbfPoleFlags(pzSurface, &iUFlag, &iVFlag) != 0)
        return fail(AX_POLE_FLAGS, "ax_GetFacePoleFlag");
    // A surface without poles is a success with count 0 and null arrays, so the caller has nothing
    // to free.
    if (iUFlag == 0 && iVFlag == 0) {
        st_Free(&aiDirection);
        st_Free(&aiSide);
        st_Free(&adPoint);
        return 0;
    }
    double adRange[4];
    const int iRange = st_Range(pzSurface, adRange);
    if (iRange >= 0)
        return fail(AX_POLE_RANGE + 10 * iRange, "ac_GetNbfStartParam");
    const double umin = adRange[0], umax = adRange[1], vmin = adRange[2], vmax = adRange[3];
    // One row for each side, in the fixed output order u start, u end, v start, v end. A collapsed
    // side has the same point along its whole length, so the free parameter can simply be its
    // minimum. Flags u = 3 and v = 2 select rows 0, 1 and 3.
    const struct {
        bool bPole;
        double u, v;
        int iDirection, iSide;
    } azSide[AX_POLE_MAX] = {
        {(iUFlag & AX_POLE_START) != 0, umin, vmin, 0, AX_POLE_START},
        {(iUFlag & AX_POLE_END) != 0, umax, vmin, 0, AX_POLE_END},
        {(iVFlag & AX_POLE_START) != 0, umin, vmin, 1, AX_POLE_START},
        {(iVFlag & AX_POLE_END) != 0, umin, vmax, 1, AX_POLE_END},
    };
    int n = 0;
    for (int i = 0; i < AX_POLE_MAX; ++i) {
        if (!azSide[i].bPole)
            continue;
        // The point goes to slot n, which counts poles found, while the code uses the row i. With
        // only the v end flagged, the point lands in slot 0 but a failure still gives 440.
        if (nfSfVect(pzSurface, azSide[i].u, azSide[i].v, 0, adPoint + 3 * n, nullptr, nullptr) != 0)
            return fail(AX_POLE_EVALUATE + 10 * i, "nfSfVect");
        aiDirection[n] = azSide[i].iDirection;
        aiSide[n] = azSide[i].iSide;
        ++n;
    }
    *pnPole = n;
    *ppiDirection = aiDirection;
    *ppiSide = aiSide;
    *ppdPoint = adPoint;
    // The caller now owns all three arrays. They have room for four poles whatever the count, and
    // only the first n entries are filled.
    return 0;
}

int ax_GetFaceIntersectPoint(double dTol, AX_ELEMENT* pzFace, int* pbFound, double** ppdPoint)
{
    static const char* const acName = "ax_GetFaceIntersectPoint";
    if (pbFound == nullptr || ppdPoint == nullptr)
        return ax_Fail(acName, AX_INTERSECT_SURFACE, "NULL pointer");
    *pbFound = 0;
    *ppdPoint = nullptr;
    double* adPoint = nullptr;
    // Allocated before the test is made because the array is handed out whether or not a point is
    // found; only the first three values are ever filled.
    if (!st_Allocate(12, &adPoint))
        return ax_Fail(acName, AX_INTERSECT_ARRAY, "ax_calloc");
    auto fail = [&](int iCode, const char* acText) {
        st_Free(&adPoint);
        return ax_Fail(acName, iCode, acText);
    };
    NF_SURFACE* pzSurface = nullptr;
    if (vuq::st_FaceSurfaceOf(pzFace, &pzSurface) != 0)
        return fail(AX_INTERSECT_SURFACE, "ax_GetFaceSurfGeometryPtr");
    double adRange[4];
    const int iRange = st_Range(pzSurface, adRange);
    if (iRange >= 0)
        return fail(AX_INTERSECT_RANGE + 10 * iRange, "ac_GetNbfStartParam");
    double adA[3], adB[3];
    // Both corners have u at its start; the first lies at vmin, the second at vmax.
    if (nfSfVect(pzSurface, adRange[0], adRange[2], 0, adA, nullptr, nullptr) != 0)
        return fail(AX_INTERSECT_FIRST, "nfSfVect");
    if (nfSfVect(pzSurface, adRange[0], adRange[3], 0, adB, nullptr, nullptr) != 0)
        return fail(AX_INTERSECT_SECOND, "nfSfVect");
    const double d = std::sqrt((adA[0] - adB[0]) * (adA[0] - adB[0]) + (adA[1] - adB[1]) * (adA[1] - adB[1]) +
                               (adA[2] - adB[2]) * (adA[2] - adB[2]));
    // The comparison is strict, so a distance equal to dTol is not a hit, and a tolerance of 0
    // finds nothing even when the corners coincide.
    if (d < dTol) {
        for (int k = 0; k < 3; ++k)
            adPoint[k] = adB[k];
        *pbFound = 1;
    }
    *ppdPoint = adPoint;
    // Each return of 0 leaves the caller an array to free, so pbFound and not the pointer tells
    // whether there is a point.
    return 0;
}
