/*
 * Cuts a surface with a plane and returns the section as pairs of curves, one in parameter space
 * and one in space. The main path derives working tolerances, wraps a working surface in a patch,
 * classifies it against the plane, intersects, gathers the curves from the patch tree, joins them
 * and trims them by the loops. The other entry points reuse parts of that path: for a bare
 * surface, for a piece between two given points, or for the trimming alone. Intermediate data sits
 * in small owners that release it on early returns, and a new list reaches the caller just on
 * success.
 */
#include "nurbs/it/itTsfPln.h"

#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/it/collect_curves.h"
#include "nurbs/it/itTsfPlnIntersect.h"
#include "nurbs/it/itTsfPlnSegment.h"
#include "nurbs/it/st_CalcTrimmedSurf.h"
#include "nurbs/it/st_TrimSurfPlaneIntCurves.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_tolerance.h"

namespace {

// Plane data released on every way out.
struct PlaneData {
    // Zeroed at the start, because the destructor also runs when st_AllocPlaneData has failed.
    IT_PLANE_DATA d{};
    ~PlaneData() { st_FreePlaneData(&d); }
};

// A result list under construction, freed with its curves unless released.
struct List {
    int32_t n = 0;
    IT_PLANE_INT_CURVE* a = nullptr;
    ~List() { st_FreeIntCurveList(n, &a); }
    void HandOut(int32_t* pnCount, IT_PLANE_INT_CURVE** ppzArray)
    {
        *pnCount = n;
        *ppzArray = a;
        // Emptied so that the destructor does not free the curves the caller now owns.
        n = 0;
        a = nullptr;
    }
};

// Owns a patch tree. A lent surface is detached first, because free_patch would otherwise release
// the caller's surface together with the node.
struct Patch {
    IT_PATCH* p = nullptr;
    bool bLent = false;  // the surface is the caller's
    ~Patch()
    {
        if (p != nullptr && bLent)
            p->surf = nullptr;
        free_patch(p);
    }
};

// The in-plane result: a copy of every loop segment.
int LoopSegments(const NF_TRIM_SF* pzTrim, List& out)
{
    // Handed to each append along with the array and the count, so it has to live across both
    // loops.
    int32_t nCap = 0;
    for (int32_t i = 0; i < pzTrim->nloop; ++i) {
        const NF_TRIM_LOOP& L = pzTrim->loops[i];
        for (int32_t j = 0; L.edges != nullptr && j < L.nedge; ++j) {
            NW_CURVE* uv = nullptr;
            NW_CURVE* xyz = nullptr;
            // A segment may lack one of its curves; that side of the entry then stays null.
            // Segment 2 of loop 1 becomes an entry from (1, 2, 0.0) to (1, 2, 1.0).
            if ((L.edges[j].uvcrv != nullptr && nwCpyNbs(L.edges[j].uvcrv, &uv) != 0) ||
                (L.edges[j].crv3d != nullptr && nwCpyNbs(L.edges[j].crv3d, &xyz) != 0) ||
                st_AppendResultCurve(uv, xyz, i, j, 0.0, i, j, 1.0, 0, nullptr, &out.a, &nCap, &out.n) != 0) {
                // The copies of this segment are not in the list yet and are freed here; the
                // entries appended earlier go with the caller's List.
                nwFreNbs(&uv);
                nwFreNbs(&xyz);
                return IT_TSFPLN_MEMORY;
            }
        }
    }
    return 0;
}

} // namespace

extern "C" {

int itTsfPln(const ZB_TOL* pzTol, double dDistTol, const NF_PLANE* pzPlane, const NF_TRIM_SF* pzTrim,
             int32_t* pnCount, IT_PLANE_INT_CURVE** ppzArray)
{
    if (pzTol == nullptr || pzPlane == nullptr || pzTrim == nullptr || pnCount == nullptr || ppzArray == nullptr)
        return IT_TSFPLN_NULL;
    *pnCount = 0;
    *ppzArray = nullptr;
    if (pzTrim->nloop > 0 && pzTrim->loops == nullptr)
        return IT_TSFPLN_NULL;

    // Has to stand before nfSetTol: it puts the thread tolerances back on whichever return is
    // taken.
    na::ThreadTolScope zKeep;
    const double adGiven[3] = {pzTol->pnttol, pzTol->undflw, pzTol->fittol};
    double dSmall = 0.0, dZero = 0.0, adWork[3] = {0, 0, 0};
    st_SetWorkTolerance(adGiven, pzPlane, &dSmall, &dZero, adWork);
    PlaneData zPln;
    if (st_AllocPlaneData(dDistTol, pzPlane, &zPln.d) != 0)
        return IT_TSFPLN_MEMORY;
    if (nfSetTol(adWork, adWork[2]) != 0)
        return IT_TSFPLN_SURFACE;

    NF_SURFACE* pzSurf = nullptr;
    if (st_CalcTrimmedSurf(adWork, pzTrim, pzTrim->nloop > 0 ? 1 : 0, &pzSurf) != 0 || pzSurf == nullptr) {
        // The surface belongs to this function until alloc_patch succeeds; from then on it is
        // released through zRoot.
        nfFreNbf(&pzSurf);
        return IT_TSFPLN_SURFACE;
    }
    Patch zRoot;
    zRoot.p = alloc_patch(pzSurf);
    if (zRoot.p == nullptr) {
        nfFreNbf(&pzSurf);
        return IT_TSFPLN_MEMORY;
    }
    int iKind = 0;
    if (classify_surface(pzSurf, &zPln.d, adWork[1], dDistTol, -1, &iKind) != 0)
        return IT_TSFPLN_POSITION;
    // No contact is a success: the outputs keep the 0 and null set above.
    if (iKind == IT_CLS_APART)
        return 0;
    List zOut;
    // A surface lying in the plane has no section curve, so its loop segments are the answer.
    // Without loops that gives count 0, a null array and result 0.
    if (iKind == IT_CLS_IN_PLANE) {
        if (const int rc = LoopSegments(pzTrim, zOut))
            return rc;
        zOut.HandOut(pnCount, ppzArray);
        return 0;
    }

    const int iRc = intersect(zRoot.p, &zPln.d, adWork, dSmall, dZero, dDistTol, -1);
    if (iRc != 0)
        return iRc == 1 ? IT_TSFPLN_FIT_IN_PLANE : IT_TSFPLN_FIT;
    // The curves must be in the list before the tree is freed, since joining and trimming still
    // work on them.
    st_GatherPatchCurves(zRoot.p, &zOut.n, &zOut.a);
    free_patch(zRoot.p);
    zRoot.p = nullptr;
    // The array is passed by value: entries and count can change here, but the block stays where
    // it is. The trimming below gets the address and may replace the block.
    if (collect_curves(adWork, &zOut.n, zOut.a) != 0)
        return IT_TSFPLN_COLLECT;
    // On a failure the untrimmed list is freed here: nothing freed is handed out.
    if (pzTrim->nloop > 0 &&
        st_TrimSurfPlaneIntCurves(pzTrim, &zPln.d, adWork, dSmall, dZero, dDistTol, &zOut.n, &zOut.a) != 0)
        return IT_TSFPLN_TRIM;
    zOut.HandOut(pnCount, ppzArray);
    return 0;
}

int itCalcIntSurfAndPlane(const ZB_TOL* pzTol, double dDistTol, const NF_PLANE* pzPlane, const NF_SURFACE* pzSurf,
                          int32_t* pnCount, IT_PLANE_INT_CURVE** ppzArray)
{
    static const char kName[] = "itCalcIntSurfAndPlane";
    if (pnCount == nullptr || ppzArray == nullptr)
        return zb::Fail(kName, 1, "null pointer");
    *pnCount = 0;
    *ppzArray = nullptr;
    NF_TRIM_SF* pzTrim = nullptr;
    if (nfAllocTrimSf(0, &pzTrim) != 0)
        return zb::Fail(kName, 2, "nfAllocTrimSf");
    struct Free {
        NF_TRIM_SF** pp;
        ~Free() { nfFreeTrimSf(pp); }
    } zFree{&pzTrim};
    // A copy is stored because nfFreeTrimSf frees the surface with the record. A null surface is
    // reported with the same code as a failed copy.
    if (pzSurf == nullptr || nfCpyNbf(pzSurf, &pzTrim->srf) != 0)
        return zb::Fail(kName, 3, "nfCpyNbf");
    // Null tolerances or a null plane are caught by itTsfPln. Whatever its result, the caller sees
    // 11.
    if (itTsfPln(pzTol, dDistTol, pzPlane, pzTrim, pnCount, ppzArray) != 0)
        return zb::Fail(kName, 11, "itTsfPln");
    return 0;
}

int itFitIntCurveOntoSurfBetween2UvPoints(const ZB_TOL* pzTol, double dDistTol, const NF_PLANE* pzPlane,
                                          const NF_SURFACE* pzSurf, const double adUv0[2], const double adUv1[2],
                                          int32_t* pnCount, IT_PLANE_INT_CURVE** ppzArray)
{
    static const char kName[] = "itFitIntCurveOntoSurfBetween2UvPoints";
    if (pnCount == nullptr || ppzArray == nullptr || pzTol == nullptr || pzPlane == nullptr || adUv0 == nullptr ||
        adUv1 == nullptr)
        return zb::Fail(kName, 1, "null pointer");
    *pnCount = 0;
    *ppzArray = nullptr;
    Patch zRoot;
    // The node borrows the caller's surface and gives it back before it is freed.
    zRoot.p = pzSurf != nullptr ? alloc_patch(const_cast<NF_SURFACE*>(pzSurf)) : nullptr;
    // Set before the first return that follows, so the borrowed surface is detached on each of
    // them.
    zRoot.bLent = true;
    if (zRoot.p == nullptr)
        return zb::Fail(kName, 2, "patch is not allocated");
    const double adGiven[3] = {pzTol->pnttol, pzTol->undflw, pzTol->fittol};
    double dSmall = 0.0, dZero = 0.0, adWork[3] = {0, 0, 0};
    st_SetWorkTolerance(adGiven, pzPlane, &dSmall, &dZero, adWork);
    PlaneData zPln;
    if (st_AllocPlaneData(dDistTol, pzPlane, &zPln.d) != 0)
        return zb::Fail(kName, 2, "st_AllocPlaneData");

    double P0[3], Su0[3], Sv0[3], P1[3], Su1[3], Sv1[3];
    if (nfSfVect(pzSurf, adUv0[0], adUv0[1], 3, P0, Su0, Sv0) != 0)
        return zb::Fail(kName, 3, "nfSfVect");
    if (nfSfVect(pzSurf, adUv1[0], adUv1[1], 3, P1, Su1, Sv1) != 0)
        return zb::Fail(kName, 4, "nfSfVect");
    // Order u low, v low, u high, v high. With two poles and knots 0, 0, 1, 1 the upper bound is
    // knot[2] = 1.
    const double adBox[4] = {pzSurf->uknot[0], pzSurf->vknot[0], pzSurf->uknot[pzSurf->ucpnt],
                             pzSurf->vknot[pzSurf->vcpnt]};
    const double adA[3] = {adUv0[0], adUv0[1], 0.0}, adB[3] = {adUv1[0], adUv1[1], 0.0};
    int iDir = IT_DIR_UNDECIDED;
    if (fit_cv(zRoot.p, &zPln.d, 0, adWork, dSmall, dZero, dDistTol, adA, adB, P0, P1, Su0, Sv0, Su1, Sv1, adBox,
               &iDir) != 0)
        return zb::Fail(kName, 11, "fit_cv");
    // Joining the pieces uses the caller's tolerances, whereas fitting and collecting use the
    // working ones.
    if (combine_curves(zRoot.p, adGiven) != 0)
        return zb::Fail(kName, 12, "combine_curves");
    List zOut;
    st_GatherPatchCurves(zRoot.p, &zOut.n, &zOut.a);
    if (collect_curves(adWork, &zOut.n, zOut.a) != 0)
        return zb::Fail(kName, 13, "collect_curves");
    zOut.HandOut(pnCount, ppzArray);
    return 0;
}

// The count and the array are input as well as output here, so they are not cleared at the start
// as in the other entry points.
int itTrimIntCurveByEdges(const ZB_TOL* pzTol, double dDistTol, const NF_PLANE* pzPlane, const NF_TRIM_SF* pzTrim,
                          int32_t* pnCount, IT_PLANE_INT_CURVE** ppzArray)
{
    static const char kName[] = "itTrimIntCurveByEdges";
    if (pnCount == nullptr || ppzArray == nullptr || pzTol == nullptr || pzPlane == nullptr)
        return zb::Fail(kName, 1, "null pointer");
    na::ThreadTolScope zKeep;
    const double adGiven[3] = {pzTol->pnttol, pzTol->undflw, pzTol->fittol};
    double dSmall = 0.0, dZero = 0.0, adWork[3] = {0, 0, 0};
    st_SetWorkTolerance(adGiven, pzPlane, &dSmall, &dZero, adWork);
    PlaneData zPln;
    // The order matters: the plane data and the thread tolerances must be in place before the
    // trimming runs. The three failures share one code and one message.
    if (st_AllocPlaneData(dDistTol, pzPlane, &zPln.d) != 0 || nfSetTol(adWork, adWork[2]) != 0 ||
        st_TrimSurfPlaneIntCurves(pzTrim, &zPln.d, adWork, dSmall, dZero, dDistTol, pnCount, ppzArray) != 0)
        return zb::Fail(kName, 1, "st_TrimSurfPlaneIntCurves");
    return 0;
}

} // extern "C"
