/*
 * Finds or builds the surface that carries a fillet on across one of its edges. The entry point
 * first looks for an existing surface, either one the caller gives or one from the faces at the
 * edge's two vertices, and otherwise has a new one built. A candidate face is accepted when its
 * extended surface passes through points sampled on the edge and has matching normals there. The
 * search answers in three ways: 0 with a surface and its kind, -1 for nothing found, and a
 * positive code for a failure. Surfaces handed out are copies or new ones that pass to the caller,
 * so the model's own geometry stays untouched.
 */
#include "vuq_simplify/fillet_intersection/st_CalculateReferenceSurf4NewMidFace.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_geometry/check/gm_ExtendSurfaceAtOneBoundaryEnough.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_PrepareProjectedPoints.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_simplify/fillet_intersection/sp_CalcWidthOfNbf.h"
#include "vuq_simplify/fillet_intersection/st_CalculateNewReferenceSurfBetweenFillet.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"
#include "vuq_simplify/fillet_intersection/st_GetRelatedFilletFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>

namespace {

// Angle between two vectors in radians, from 0 to pi; they need not have unit length, since the
// dot product is divided by both lengths. A zero vector gives pi/2, which counts as neither
// parallel nor opposite, so a degenerate normal fails the test in st_IsReferanceNbf at usual
// tolerances.
double AngleOf(const double* a, const double* b)
{
    const double d = std::sqrt((a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) * (b[0] * b[0] + b[1] * b[1] + b[2] * b[2]));
    if (!(d > 0))
        return M_PI / 2;
    // Rounding can push the cosine of parallel vectors slightly past 1, for instance to
    // 1.0000000000000002, where acos would return NaN; the clamp keeps it in range.
    const double c = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / d;
    return std::acos(std::max(-1.0, std::min(1.0, c)));
}

// Arrays of the kernel's allocators, freed on every way out.
struct AxArray {
    void* pv = nullptr;
    ~AxArray() { ax_free(&pv); }
};
// Separate from AxArray because a block must go back to the allocator it came from: the projected
// points and their uv values are released by ts_free, the face lists and the normals by ax_free.
struct TsArray {
    void* pv = nullptr;
    ~TsArray() { ts_free(&pv); }
};

// A copy of the surface extended at its four boundaries by dLength; a
// boundary that cannot be extended is left as it is (logged).
int ExtendedCopy(const char* acName, const double adTol[3], NF_SURFACE* pzSurface, double dLength, int iMode,
                 int iCopyCode, int iNormalizeCode, sp_fic::SurfacePtr* pzOut)
{
    NF_SURFACE* pzCopy = nullptr;
    if (nfCpyNbf(pzSurface, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(acName, iCopyCode, "nfCpyNbf");
    sp_fic::SurfacePtr z(pzCopy);
    // The extensions add up: each pass works on the result of the one before, so the corners
    // beyond two neighbouring boundaries are covered as well.
    for (int iBnd = 1; iBnd <= 4; ++iBnd) {
        NF_SURFACE* pzExt = nullptr;
        double dRatio = 0;
        if (gm_ExtendSurfaceAtOneBoundaryEnough(adTol, z.get(), iBnd, dLength, iMode, &pzExt, &dRatio) != 0 ||
            pzExt == nullptr) {
            // Takes over whatever a failed call may have left in pzExt so that it is freed, while
            // z keeps the last good surface for the next boundary.
            sp_fic::SurfacePtr zDrop(pzExt);
            ax_Warn(acName, 0, "gm_ExtendSurfaceAtOneBoundaryEnough");
            continue;
        }
        z.reset(pzExt);
    }
    if (ax_NormalizeSurface(z.get()) != 0)
        return ax_Fail(acName, iNormalizeCode, "ax_NormalizeSurface");
    *pzOut = std::move(z);
    return 0;
}

}  // namespace

// Tests whether the surface, once extended, runs through all the points with parallel or opposite
// normals. A rejection is no error: it returns 0 with *ppzSurface null, so callers must look at
// both. On acceptance the extended copy goes to the caller. dAngleTol is in radians here,
// adNormals holds three values per point, and with nPoint 0 nothing is tested and the copy is
// accepted.
int st_IsReferanceNbf(const double adTol[3], double dDistTol, double dAngleTol, NF_SURFACE* pzSurface,
                      double dExtLength, int nPoint, const double* adPoints, const double* adNormals,
                      NF_SURFACE** ppzSurface)
{
    static const char* const acName = "st_IsReferanceNbf";
    if (ppzSurface == nullptr || adTol == nullptr || pzSurface == nullptr ||
        (nPoint > 0 && (adPoints == nullptr || adNormals == nullptr)))
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzSurface = nullptr;
    sp_fic::SurfacePtr zExt;
    if (const int iRc = ExtendedCopy(acName, adTol, pzSurface, dExtLength, 1, 11, 22, &zExt))
        return iRc;
    // Failing to attach an analytic form does not stop the test; the type is set to 0 and the
    // surface goes on as it is.
    if (gm_AttachAnalyticSurface(adTol, zExt.get()) != 0) {
        ax_Warn(acName, 0, "gm_AttachAnalyticSurface");
        ac_SetNbfType(zExt.get(), 0);
    }
    // u and v live outside the loop because each foot found is the start for the next projection.
    // The first point has no such start and uses nfSfPrp0; the later ones use nfSfPrp1, which
    // relies on the points coming in order along the curve so that neighbouring feet are close.
    double u = 0, v = 0;
    for (int j = 0; j < nPoint; ++j) {
        const double* adP = adPoints + 3 * j;
        double adFoot[3], d = 0;
        int iStatus = 0;
        const int iRc = j == 0 ? nfSfPrp0(zExt.get(), adP, adFoot, &u, &v, &d, &iStatus)
                               : nfSfPrp1(zExt.get(), adP, u, v, adFoot, &u, &v, &d, &iStatus);
        if (iRc > 0)
            return ax_Fail(acName, 31, j == 0 ? "nfSfPrp0" : "nfSfPrp1");
        // One point too far off rejects the whole surface; zExt frees the copy on the way out.
        if (d > dDistTol)
            return 0;
        double adS[3], adSu[3], adSv[3];
        if (ax_sfvect(adTol, 1, u, v, zExt.get(), adS, adSu, adSv) != 0)
            return ax_Fail(acName, 32, "ax_sfvect");
        const double adN[3] = {adSu[1] * adSv[2] - adSu[2] * adSv[1], adSu[2] * adSv[0] - adSu[0] * adSv[2],
                               adSu[0] * adSv[1] - adSu[1] * adSv[0]};
        // Two faces may be oriented oppositely and still be tangent, so angles near 0 and near pi
        // both pass. With a tolerance of 0.1, an angle of 3.10 is accepted because it lies about
        // 0.04 from pi, while 1.0 is rejected.
        const double phi = AngleOf(adN, adNormals + 3 * j);
        if (!(phi <= dAngleTol || std::fabs(phi - M_PI) <= dAngleTol))
            return 0;
    }
    *ppzSurface = zExt.release();
    return 0;
}

// Same test for the surface under a face, with the same outcomes: 0 and a null surface means the
// face does not fit. Every failure of the inner test comes back as 12.
int st_IsReferanceSurface(const double adTol[3], double dDistTol, double dAngleTol, AX_ELEMENT* pzFace,
                          double dExtLength, int nPoint, const double* adPoints, const double* adNormals,
                          NF_SURFACE** ppzSurface)
{
    static const char* const acName = "st_IsReferanceSurface";
    if (ppzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzSurface = nullptr;
    NF_SURFACE* pz = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    if (st_IsReferanceNbf(adTol, dDistTol, dAngleTol, pz, dExtLength, nPoint, adPoints, adNormals, ppzSurface) != 0)
        return ax_Fail(acName, 12, "st_IsReferanceNbf");
    return 0;
}

// Returns 0 with a surface and its kind, -1 when no face qualifies, or a positive failure code.
// dAngleTol is in degrees here, unlike in the two tests above. A given surface settles the matter
// without any search.
int st_GetReferenceSurfFromAdjacentFace(const double adTol[3], double dDistTol, double dAngleTol,
                                        AX_ELEMENT* pzUvc, AX_ELEMENT* pzNeighborUvc, int iEnd,
                                        NF_SURFACE* pzGivenSurface, int iKind, int* piKind,
                                        NF_SURFACE** ppzSurface)
{
    static const char* const acName = "st_GetReferenceSurfFromAdjacentFace";
    if (adTol == nullptr || piKind == nullptr || ppzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piKind = SP_REFERENCE_NONE;
    *ppzSurface = nullptr;
    if (pzGivenSurface != nullptr) {
        // iEnd counts along the uv curve, the returned kind along the edge. Direction 1 keeps the
        // end and any other value swaps it: iEnd 1 gives the edge's end with direction 1, but its
        // start with direction -1.
        int iDir = 0;
        if (ax_getdir(pzUvc, &iDir) != 0)
            return ax_Fail(acName, 1, "ax_getdir");
        // Copied so that the caller owns the result here just as it does after a search, and
        // pzGivenSurface remains with its owner.
        NF_SURFACE* pzCopy = nullptr;
        if (nfCpyNbf(pzGivenSurface, &pzCopy) != 0 || pzCopy == nullptr)
            return ax_Fail(acName, 2, "nfCpyNbf");
        *piKind = (iDir == 1) == (iEnd != 0) ? SP_REFERENCE_AT_END : SP_REFERENCE_AT_START;
        *ppzSurface = pzCopy;
        return 0;
    }
    AX_ELEMENT* pzEdge = nullptr;
    NW_CURVE* pzCurve = nullptr;
    AX_ELEMENT* pzFaceA = nullptr;
    AX_ELEMENT* pzFaceB = nullptr;
    AX_ELEMENT* pzAttrA = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeGeometryPtr");
    if (ax_GetUvcFace(pzUvc, &pzFaceA) != 0 || pzFaceA == nullptr)
        return ax_Fail(acName, 13, "ax_GetUvcFace");
    if (sp_GetRelatedFilletFaceAttr(pzFaceA, &pzAttrA) != 0)
        return ax_Fail(acName, 14, "sp_GetRelatedFilletFaceAttr");
    if (pzNeighborUvc != nullptr && (ax_GetUvcFace(pzNeighborUvc, &pzFaceB) != 0 || pzFaceB == nullptr))
        return ax_Fail(acName, 15, "ax_GetUvcFace");
    // Index 0 is the edge's start and 1 its end; the search below turns this index into the
    // reference kind, so the order matters.
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0 || apzVertex[0] == nullptr ||
        apzVertex[1] == nullptr)
        return ax_Fail(acName, 21, "ax_GetEdgeVertices");
    int anFace[2] = {0, 0};
    AxArray azFaces[2];
    for (int k = 0; k < 2; ++k) {
        AX_ELEMENT** apz = nullptr;
        if (ax_GetVertexAllFace(apzVertex[k], &anFace[k], &apz) != 0) {
            // The list is handed to its guard even on failure, so a partly filled result is still
            // freed.
            azFaces[k].pv = apz;
            return ax_Fail(acName, 22, "ax_GetVertexAllFace");
        }
        azFaces[k].pv = apz;
    }
    NF_SURFACE* pzSurfA = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFaceA, &pzSurfA) != 0 || pzSurfA == nullptr)
        return ax_Fail(acName, 31, "ax_GetFaceSurfGeometryPtr");
    GR_GAP_TABLE zTable;
    gr_ClearGapTable(&zTable);
    TsArray zPoints, zUv;
    double dLargest = 0;
    {
        // Plain locals receive the arrays and pass to the guards before the result is checked, so
        // that an array allocated by a failing call is released too.
        double* pdPoints = nullptr;
        double* pdUv = nullptr;
        const int iRc = gm_PrepareProjectedPoints(adTol, pzCurve, pzSurfA, nullptr, &zTable, nullptr, nullptr,
                                                  &pdPoints, &pdUv, &dLargest);
        zPoints.pv = pdPoints;
        zUv.pv = pdUv;
        if (iRc != 0 || pdPoints == nullptr || pdUv == nullptr || zTable.count < 1)
            return ax_Fail(acName, 32, "gm_PrepareProjectedPoints");
    }
    const int n = zTable.count;
    const double* adPoints = static_cast<const double*>(zPoints.pv);
    const double* adUv = static_cast<const double*>(zUv.pv);
    AxArray zNormals;
    if (ax_calloc(static_cast<size_t>(n), 3 * sizeof(double), &zNormals.pv) != 0 || zNormals.pv == nullptr)
        return ax_Fail(acName, 33, "ax_calloc");
    double* adNormals = static_cast<double*>(zNormals.pv);
    // Normals of the fillet's own surface at the sampled edge points, taken as Su x Sv. They are
    // left unnormalized and with whatever sign the parametrization gives, since AngleOf divides by
    // the length and the test accepts both directions.
    for (int j = 0; j < n; ++j) {
        double adS[3], adSu[3], adSv[3];
        if (ax_sfvect(adTol, 1, adUv[2 * j], adUv[2 * j + 1], pzSurfA, adS, adSu, adSv) != 0)
            return ax_Fail(acName, 34, "ax_sfvect");
        adNormals[3 * j] = adSu[1] * adSv[2] - adSu[2] * adSv[1];
        adNormals[3 * j + 1] = adSu[2] * adSv[0] - adSu[0] * adSv[2];
        adNormals[3 * j + 2] = adSu[0] * adSv[1] - adSu[1] * adSv[0];
    }
    // The widths decide how far candidates are extended, so that they can reach across the region
    // of the fillets. Without a neighbour dWidthB stays 0; with widths 3 and 2 a candidate is
    // extended by 5.
    double dWidthA = 0, dWidthB = 0;
    if (sp_CalcWidthOfNbf(adTol, pzFaceA, -1, &dWidthA) != 0)
        return ax_Fail(acName, 41, "sp_CalcWidthOfNbf");
    if (pzFaceB != nullptr && sp_CalcWidthOfNbf(adTol, pzFaceB, -1, &dWidthB) != 0)
        return ax_Fail(acName, 42, "sp_CalcWidthOfNbf");

    // Faces at the start vertex come before those at the end, and the first one that qualifies
    // ends the search, so the order of the lists decides between several suitable faces.
    for (int k = 0; k < 2; ++k) {
        AX_ELEMENT** apzFace = static_cast<AX_ELEMENT**>(azFaces[k].pv);
        for (int i = 0; i < anFace[k] && apzFace != nullptr; ++i) {
            AX_ELEMENT* pzFace = apzFace[i];
            // The two faces that share the edge cannot serve as their own reference.
            if (pzFace == nullptr || pzFace == pzFaceA || pzFace == pzFaceB)
                continue;
            AX_ELEMENT* pzAttr = nullptr;
            // Faces that belong to a fillet or a fillet corner of this iKind are passed over; only
            // the remaining ones can supply a reference.
            if (st_GetRelatedFilletFaceAttr(iKind, pzFace, &pzAttr) != 0)
                return ax_Fail(acName, 51, "st_GetRelatedFilletFaceAttr");
            if (pzAttr != nullptr)
                continue;
            if (st_GetRelatedFilletCornerAttr(iKind, pzFace, &pzAttr) != 0)
                return ax_Fail(acName, 52, "st_GetRelatedFilletCornerAttr");
            if (pzAttr != nullptr)
                continue;
            NF_SURFACE* pzFound = nullptr;
            // The tolerance turns from degrees into radians here: 10 degrees becomes about 0.1745.
            if (st_IsReferanceSurface(adTol, dDistTol, dAngleTol * M_PI / 180.0, pzFace, dWidthA + dWidthB, n,
                                      adPoints, adNormals, &pzFound) != 0)
                return ax_Fail(acName, 55, "st_IsReferanceSurface");
            if (pzFound != nullptr) {
                *piKind = SP_REFERENCE_ADJACENT;
                *ppzSurface = pzFound;
                return 0;
            }
            // Reached only when the face's surface does not follow the edge. An intruded fillet
            // face is still useful as a guide at its vertex, so its surface is extended by the
            // fillet's own width alone and returned with the kind of that end, for the builder to
            // follow rather than to use directly.
            int bIntruded = 0;
            if (sp_IsIntrudedFilletFace(pzFace, &bIntruded) != 0)
                return ax_Fail(acName, 53, "sp_IsIntrudedFilletFace");
            if (!bIntruded)
                continue;
            NF_SURFACE* pzOwn = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOwn) != 0 || pzOwn == nullptr)
                return ax_Fail(acName, 54, "ax_GetFaceSurfGeometryPtr");
            sp_fic::SurfacePtr zExt;
            if (const int iRc = ExtendedCopy(acName, adTol, pzOwn, dWidthA, 0, 54, 62, &zExt))
                return iRc;
            *piKind = k == 0 ? SP_REFERENCE_AT_START : SP_REFERENCE_AT_END;
            *ppzSurface = zExt.release();
            return 0;
        }
    }
    // Not a failure: the caller takes -1 as the sign to build a surface with no reference.
    return -1;
}

// On success *ppzSurface belongs to the caller. *pdMaxAngle is 0 when an adjacent surface is used
// as it is, and otherwise comes from the builder. pbAdjacentUsed may be null and is set to 1 only
// in the adjacent case.
int st_CalculateReferenceSurf4NewMidFace(const double adTol[3], double dDistTol, double dAngleTol, int iCircularDir,
                                         double dExtLength, double dEdgeAngle, AX_ELEMENT* pzUvc,
                                         AX_ELEMENT* pzNeighborUvc, AX_ELEMENT* pzThirdUvc, int iEnd,
                                         NF_SURFACE* pzGivenSurface, int iKind, int bG1, NF_SURFACE** ppzSurface,
                                         int* pbAdjacentUsed, double* pdMaxAngle)
{
    static const char* const acName = "st_CalculateReferenceSurf4NewMidFace";
    if (ppzSurface == nullptr || pdMaxAngle == nullptr || adTol == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzSurface = nullptr;
    if (pbAdjacentUsed != nullptr)
        *pbAdjacentUsed = 0;
    // Shared by both building paths; it clears the output on failure so that the caller never sees
    // a half-made surface along with an error code.
    auto BuildNew = [&](int iRefKind, AX_ELEMENT* pzNeighbor, NF_SURFACE* pzReference) {
        if (st_CalculateNewReferenceSurfBetweenFillet(adTol, dAngleTol, iCircularDir, dExtLength, dEdgeAngle, pzUvc,
                                                      pzNeighbor, pzThirdUvc, iRefKind, pzReference, iKind, bG1,
                                                      ppzSurface, pdMaxAngle) != 0) {
            *ppzSurface = nullptr;
            return ax_Fail(acName, 11, "st_CalculateNewReferenceSurfBetweenFillet");
        }
        return 0;
    };
    // Without a neighbour there is no search, and a given surface is not consulted either.
    if (pzNeighborUvc == nullptr)
        return BuildNew(SP_REFERENCE_NONE, nullptr, nullptr);
    // With the removal through intersection curves the faces at the edge's
    // ends are not searched: the new surface is always built.
    const bool bSkip = sp_GetFilletIntCrvMethodSwitch() != 0;
    // Starting from -1 makes a skipped search look like one that found nothing, so both lead to a
    // build without a reference.
    int iFound = SP_REFERENCE_NONE, iRc = -1;
    NF_SURFACE* pzFound = nullptr;
    if (!bSkip)
        iRc = st_GetReferenceSurfFromAdjacentFace(adTol, dDistTol, dAngleTol, pzUvc, pzNeighborUvc, iEnd,
                                                  pzGivenSurface, iKind, &iFound, &pzFound);
    // Owns the found surface from here on, so it is freed on the error path and after a build that
    // merely borrows it through get(); only the adjacent case below releases it to the caller.
    sp_fic::SurfacePtr zFound(pzFound);
    if (iRc > 0)
        return ax_Fail(acName, 12, "st_GetReferenceSurfFromAdjacentFace");
    // A surface found at one end of the edge only guides the build. What remains after this branch
    // is the adjacent kind, whose surface already fits the edge and is returned unchanged.
    if (iRc == -1 || iFound == SP_REFERENCE_AT_START || iFound == SP_REFERENCE_AT_END) {
        const int iRefKind = iRc == -1 ? SP_REFERENCE_NONE : iFound;
        return BuildNew(iRefKind, pzNeighborUvc, iRefKind == SP_REFERENCE_NONE ? nullptr : zFound.get());
    }
    *ppzSurface = zFound.release();
    *pdMaxAngle = 0.0;
    if (pbAdjacentUsed != nullptr)
        *pbAdjacentUsed = 1;
    return 0;
}
