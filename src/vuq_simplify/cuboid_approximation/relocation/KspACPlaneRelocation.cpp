/*
 * Moves a planar face of a body along a coordinate axis, and chooses such a move to part two
 * parallel faces. The slide reads the position and side edges of both faces, tries up to eight
 * target positions and gives the first acceptable one to st_ModifyLocationOfPlane. That function
 * rounds the target, plans the new surface, curves and vertices in a KspACPlaneMoveEdits, and
 * applies the plan only once it is complete. Helpers raise when a kernel call fails, and the guard
 * around each public function turns that into 99.
 */
#include "vuq_simplify/cuboid_approximation/relocation/KspACPlaneRelocation.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"

#include "vuq_simplify/cuboid_approximation/faces_features/st_IsValidFace2Move.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsIntersectingAroundPlanesRough.h"
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/relocation/KspACPlaneMoveEdits.h"
#include "vuq_simplify/cuboid_approximation/relocation/KspACRelocationStepHook.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/face_shell_check/ax_CalculateLoopLength.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace {

using StPoint = std::array<double, 3>;

const double ST_WEIGHT_TOL = 1e-12;

NF_SURFACE* st_Surface(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pz = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    return pz;
}

NW_CURVE* st_Curve(AX_ELEMENT* pzEdge)
{
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    return pz;
}

// The copy goes into its owner at once, so leaving a caller early still frees it.
StOwnedCurve st_CopyCurve(const NW_CURVE* pz)
{
    NW_CURVE* pzCopy = nullptr;
    if (nwCpyNbs(pz, &pzCopy) != 0 || pzCopy == nullptr)
        AX_RAISE("nwCpyNbs");
    return StOwnedCurve(pzCopy);
}

StOwnedSurface st_CopySurface(const NF_SURFACE* pz)
{
    NF_SURFACE* pzCopy = nullptr;
    if (nfCpyNbf(pz, &pzCopy) != 0 || pzCopy == nullptr)
        AX_RAISE("nfCpyNbf");
    return StOwnedSurface(pzCopy);
}

// The plane position: the axis coordinate of the first control point.
double st_PlanePosition(AX_ELEMENT* pzFace, int eAxis)
{
    double ad[3] = {0, 0, 0};
    // One control point stands for the whole face, which holds only for a plane perpendicular to
    // eAxis.
    if (ac_GetNbfCptOrd(ST_WEIGHT_TOL, st_Surface(pzFace), 0, 0, ad) != 0)
        AX_RAISE("ac_GetNbfCptOrd");
    return ad[eAxis];
}

void st_SetCurvePoint(NW_CURVE* pz, int iIndex, int eAxis, double d)
{
    double ad[4] = {0, 0, 0, 1};
    if (ac_GetNbcCptHom(pz, iIndex, ad) != 0)
        AX_RAISE("ac_GetNbcCptHom");
    // Control points are held in homogeneous form, with coordinates multiplied by the weight: for
    // weight 2 and d = 1.5 the stored value is 3. The weight itself stays as it was.
    ad[eAxis] = ad[3] * d;
    if (nwStXYZW(pz, iIndex, ad) != 0)
        AX_RAISE("nwStXYZW");
}

int st_CurvePointCount(const NW_CURVE* pz)
{
    int n = 0;
    // A count of zero is a failure too, so callers can use n - 1 as the last index.
    if (ac_GetNbcNumCpt(pz, &n) != 0 || n <= 0)
        AX_RAISE("ac_GetNbcNumCpt");
    return n;
}

// A side edge of the ring around a face: the end nearer to the face's
// plane first (the start on equal distances).
struct StSideEdge {
    StPoint adNear, adFar;
};

// What the slide needs to know of a face, read once before anything moves; trial positions are
// compared with these values and do not change them.
struct StPlaneFace {
    AX_ELEMENT* pzFace = nullptr;
    double dPosition = 0.0;
    std::vector<StSideEdge> vSide;
};

// Gathers the faces connected to pzFace, takes the internal edges of that group as side edges, and
// orders the ends of each by distance from the plane.
StPlaneFace st_ReadPlaneFace(const double adTol[3], AX_ELEMENT* pzFace, int eAxis)
{
    StPlaneFace z;
    z.pzFace = pzFace;
    z.dPosition = st_PlanePosition(pzFace, eAxis);
    std::vector<AX_ELEMENT*> vRing = qfarr::ReadElements("ax_GetFaceAllConnectedFaces", [&](int* pn, AX_ELEMENT*** pa) {
        return ax_GetFaceAllConnectedFaces(pzFace, pn, pa);
    });
    const std::vector<AX_ELEMENT*> vInternal = qfarr::ReadElements("st_GetInternalEdgeOfFaces", [&](int* pn, AX_ELEMENT*** pa) {
        return st_GetInternalEdgeOfFaces(static_cast<int>(vRing.size()), vRing.data(), pn, pa);
    });
    for (AX_ELEMENT* pzEdge : vInternal) {
        StPoint adS{}, adE{};
        if (gm_GetNbcTerminals(adTol, st_Curve(pzEdge), 0, adS.data(), adE.data(), nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        const double dS = std::fabs(adS[static_cast<size_t>(eAxis)] - z.dPosition);
        const double dE = std::fabs(adE[static_cast<size_t>(eAxis)] - z.dPosition);
        // With the plane at 1 and an edge running from 0 to 1, dS is 1 and dE is 0, so the ends
        // are swapped and the end at 1 becomes the near one.
        z.vSide.push_back(dE < dS ? StSideEdge{adE, adS} : StSideEdge{adS, adE});
    }
    return z;
}

// Whether one of the side edges (its near end moved to *pdNear when given:
// the edges of the face that moves) pierces the face lying at dPlane: it
// reaches the plane within t0 and its near end falls strictly inside.
bool st_SideEdgePierces(const double adTol[3], double t0, int eAxis, const std::vector<StSideEdge>& vSide,
                        const double* pdNear, AX_ELEMENT* pzFace, double dPlane)
{
    const size_t a = static_cast<size_t>(eAxis);
    for (const StSideEdge& zSide : vSide) {
        // Works on a copy, because the same side edges are tested again for other trial positions.
        StPoint adNear = zSide.adNear;
        if (pdNear != nullptr)
            adNear[a] = *pdNear;
        const double dN = adNear[a], dF = zSide.adFar[a];
        // Skips an edge whose two ends lie beyond t0 on the same side. With the plane at 1 and t0
        // = 0.001, ends at 1.2 and 3 are skipped, while ends at 0.9995 and 3 count as reaching the
        // plane and go on to the inside test.
        if ((dN > dPlane + t0 && dF > dPlane + t0) || (dN < dPlane - t0 && dF < dPlane - t0))
            continue;
        double adUv[2] = {0, 0};
        // The face itself has not moved yet when dPlane is a trial position. Its current surface
        // still serves, since shifting a plane along its normal does not change where a point
        // falls on it.
        if (st_SfPrp0(adTol, st_Surface(pzFace), adNear.data(), nullptr, adUv, nullptr) != 0)
            AX_RAISE("st_SfPrp0");
        int iIn = 1;
        if (ax_CheckUvPntIsInFace(adTol, adTol[2], adUv[0], adUv[1], pzFace, &iIn) != 0)
            AX_RAISE("ax_CheckUvPntIsInFace");
        if (iIn == -1)
            return true;
    }
    return false;
}

AX_ELEMENT* st_SingleFaceOfSFace(AX_ELEMENT* pzSFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    int* aiDir = nullptr;
    const int iRc = ax_GetSFaceAllFace(pzSFace, &n, &apz, &aiDir);
    // Both arrays are dealt with before iRc is looked at, so that a raise does not leave them
    // behind.
    void* pv = aiDir;
    ax_free(&pv);
    const std::vector<AX_ELEMENT*> v = qfarr::TakeElements(n, apz);
    if (iRc != 0)
        AX_RAISE("ax_GetSFaceAllFace");
    // Null stands for an S-face with no face or with several; the slide then leaves the body alone
    // and returns 0.
    return v.size() == 1 ? v[0] : nullptr;
}

double st_LoopLength(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzLoop = nullptr;
    // Only the first loop is measured; further loops of the face do not add to the length.
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        AX_RAISE("ax_GetFaceFirstLoop");
    double d = 0.0;
    if (ax_CalculateLoopLength(pzLoop, &d) != 0)
        AX_RAISE("ax_CalculateLoopLength");
    return d;
}

} // namespace

// Works in two phases. The first queries the body and builds changed copies of the surface, the
// face's own edges, its vertices and the axis-parallel edges at its corners; the second is the
// single Apply call. A new query or check belongs before Apply, because a raise after it would
// report failure for a body that has already changed.
int st_ModifyLocationOfPlane(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzFace,
                             int eAxis, double dNewPosition)
{
    static const char* const acName = "st_ModifyLocationOfPlane";
    // Set once the face is accepted, so that the failure hook at the end is asked only for a move
    // whose entry hook was asked.
    bool bEntered = false;
    const int iRc = KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr && pzFace != nullptr);
        AX_CHECK(eAxis >= 0 && eAxis <= 2);
        // A face that may not be moved is no error: the caller gets 0 and the body is untouched.
        if (!st_IsValidFace2Move(pzFace))
            return 0;
        bEntered = true;
        st_AskRelocationStepHook(KspACRelocationStep::PlaneMove, KSP_AC_HOOK_ENTRY, pzBody);
        const int nDigit = pzOpt->m_nTrimmedPlaneOption;
        // Rounded once here, so that surface, curves and vertices all get the same coordinate.
        // With three digits, 1.2345 becomes 1.235.
        const double d = st_RoundValue(nDigit, dNewPosition);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");

        // Everything is planned first: a failed query here leaves the body
        // as it was.
        KspACPlaneMoveEdits zEdits;
        {
            const NF_SURFACE* pzOld = st_Surface(pzFace);
            StOwnedSurface pzNew = st_CopySurface(pzOld);
            if (ac_FreeNbfAdditionals(pzNew.get()) != 0)
                AX_RAISE("ac_FreeNbfAdditionals");
            int32_t iUOrd = 0, iVOrd = 0, nU = 0, nV = 0, nUKnot = 0, nVKnot = 0;
            if (nfGetInt(pzNew.get(), &iUOrd, &iVOrd, &nU, &nV, &nUKnot, &nVKnot) != 0)
                AX_RAISE("nfGetInt");
            for (int32_t i = 0; i < nU; ++i) {
                for (int32_t j = 0; j < nV; ++j) {
                    double ad[4] = {0, 0, 0, 1};
                    if (ac_GetNbfCntrolPoint(pzNew.get(), i, j, ad) != 0)
                        AX_RAISE("ac_GetNbfCntrolPoint");
                    // Each point gets the same axis coordinate, scaled by its own weight, so the
                    // copy lies flat at d; the other coordinates and the weights are kept.
                    ad[eAxis] = ad[3] * d;
                    if (ac_SetNbfCntrolPoint(pzNew.get(), i, j, ad) != 0)
                        AX_RAISE("ac_SetNbfCntrolPoint");
                }
            }
            // A second, unchanged copy is saved for the rollback, since the face's own surface is
            // what gets replaced.
            zEdits.SetSurface(pzFace, st_CopySurface(pzOld), std::move(pzNew));
        }

        const std::vector<AX_ELEMENT*> vEdge = qfarr::ReadElements(
            "ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** pa) { return ax_CollectAllEdgeInFace(pzFace, pn, pa); });
        // Lets the corner loop below pass over the face's own edges, which are already planned as
        // a whole.
        const std::set<AX_ELEMENT*> setFaceEdge(vEdge.begin(), vEdge.end());
        for (AX_ELEMENT* pzEdge : vEdge) {
            const NW_CURVE* pzOld = st_Curve(pzEdge);
            StOwnedCurve pzNew = st_CopyCurve(pzOld);
            const int n = st_CurvePointCount(pzNew.get());
            // The face's own edges lie in the plane, so every control point moves, not just the
            // ends.
            for (int i = 0; i < n; ++i)
                st_SetCurvePoint(pzNew.get(), i, eAxis, d);
            // Comes after the last point is set, as polynomial data made from the old points would
            // no longer match the curve.
            if (ac_FreeNbcPol(pzNew.get()) != 0)
                AX_RAISE("ac_FreeNbcPol");
            zEdits.AddCurve(pzEdge, st_CopyCurve(pzOld), std::move(pzNew));
        }

        const std::vector<AX_ELEMENT*> vVertex = qfarr::ReadElements(
            "ax_GetFaceAllVertex", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetFaceAllVertex(pzFace, 1, pn, pa); });
        for (AX_ELEMENT* pzVertex : vVertex) {
            double adOld[3] = {0, 0, 0};
            if (ax_GetVertexGeometry(pzVertex, adOld) != 0)
                AX_RAISE("ax_GetVertexGeometry");
            double adNew[3] = {adOld[0], adOld[1], adOld[2]};
            adNew[eAxis] = d;
            if (st_Round3DCod(nDigit, adNew) != 0)
                AX_RAISE("st_Round3DCod");
            zEdits.AddVertex(pzVertex, adOld, adNew);

            int nAt = 0;
            AX_ELEMENT** apzAt = nullptr;
            int* aiEnd = nullptr;
            const int iAt = ax_GetVertexAllEdge2(pzVertex, &nAt, &apzAt, &aiEnd);
            // Copied out before aiEnd is freed. A null array or a count of zero or less gives an
            // empty vector, which the size check below refuses if there are edges.
            const std::vector<int> vEnd(aiEnd, aiEnd + (aiEnd != nullptr && nAt > 0 ? nAt : 0));
            void* pvEnd = aiEnd;
            ax_free(&pvEnd);
            const std::vector<AX_ELEMENT*> vAt = qfarr::TakeElements(nAt, apzAt);
            // vEnd[k] tells which end of vAt[k] is at this vertex, so the two lists must be
            // equally long.
            if (iAt != 0 || vEnd.size() != vAt.size())
                AX_RAISE("ax_GetVertexAllEdge2");
            for (size_t k = 0; k < vAt.size(); ++k) {
                AX_ELEMENT* pzEdge = vAt[k];
                if (setFaceEdge.count(pzEdge) != 0)
                    continue;
                // An edge met at both of its ends, or at two corners, is
                // edited on the one planned copy.
                NW_CURVE* pzPlanned = zEdits.PlannedCurve(pzEdge);
                const NW_CURVE* pzOld = st_Curve(pzEdge);
                StOwnedCurve pzNew;
                if (pzPlanned == nullptr)
                    pzNew = st_CopyCurve(pzOld);
                NW_CURVE* pzEdit = pzPlanned != nullptr ? pzPlanned : pzNew.get();
                double adS[3] = {0, 0, 0}, adE[3] = {0, 0, 0};
                // Measured on the copy being edited, so a second visit to an edge sees the change
                // made by the first.
                if (gm_GetNbcTerminals(adTol, pzEdit, 0, adS, adE, nullptr, nullptr) != 0)
                    AX_RAISE("gm_GetNbcTerminals");
                const double adChord[3] = {adE[0] - adS[0], adE[1] - adS[1], adE[2] - adS[2]};
                // Only an edge running along the axis is stretched or shortened. When a box top
                // moves along axis 2, a wall edge with chord (0, 0, 1) follows it. A fresh copy
                // that is not wanted is freed here and never enters the plan.
                if (st_GetPrimaryDirectionOfVector(adChord) != eAxis)
                    continue;
                const int n = st_CurvePointCount(pzEdit);
                // An end value of 1 picks the first control point and any other value the last.
                // The other points stay, so the far end of the edge keeps its place.
                st_SetCurvePoint(pzEdit, vEnd[k] == 1 ? 0 : n - 1, eAxis, d);
                if (ac_FreeNbcPol(pzEdit) != 0)
                    AX_RAISE("ac_FreeNbcPol");
                // A curve planned earlier was changed in place, and adding it again would put a
                // second replacement of the same edge in the list.
                if (pzPlanned == nullptr)
                    zEdits.AddCurve(pzEdge, st_CopyCurve(pzOld), std::move(pzNew));
            }
        }

        // Point 1 lies between planning and the first replacement: a nonzero answer makes the move
        // fail while the body is still as it was. Apply asks from point 2 on.
        if (st_AskRelocationStepHook(KspACRelocationStep::PlaneMove, 1, nullptr) != 0)
            AX_RAISE("st_AskRelocationStepHook");
        // By now Apply has run its way back, so the name is only raised for the report.
        if (const char* acFailed = zEdits.Apply())
            AX_RAISE(acFailed);
        return 0;
    });
    // Stands outside the guarded block because a raise leaves that block before its end.
    if (iRc != 0 && bEntered)
        st_AskRelocationStepHook(KspACRelocationStep::PlaneMove, KSP_AC_HOOK_FAILED, pzBody);
    return iRc;
}

// Tries the face with the shorter loop first, then the other; for each the side above, then below;
// and on each side the larger offset, then the smaller. The first position that passes the
// deviation limit and both piercing tests is used, and the search ends there.
int st_Try2SlideTouchingPlanePos(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                 std::vector<vuq::ST_PLANE_VALIDATION_DATA*>& vEntry, size_t iFirst, size_t iSecond)
{
    static const char* const acName = "st_Try2SlideTouchingPlanePos";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr);
        AX_ELEMENT* const pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
        double adTol[3] = {0, 0, 0}, t0 = 0.0;
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        if (ax_GetTolByIndex(0, &t0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // Comes before the index check, so a list with fewer than two entries gives 0 whatever the
        // indices are.
        if (vEntry.size() < 2)
            return 0;
        AX_CHECK(iFirst < vEntry.size() && iSecond < vEntry.size());
        AX_CHECK(vEntry[0] != nullptr);
        // The axis of the first entry is used for both faces, so the entries must all belong to
        // one axis.
        const int eAxis = vEntry[0]->m_eAxis;
        AX_CHECK(eAxis >= 0 && eAxis <= 2);
        AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
        const size_t aiIndex[2] = {iFirst, iSecond};
        for (int i = 0; i < 2; ++i) {
            // The cast gives null for an entry of another kind as well as for a null entry, and
            // the check refuses both.
            const auto* pzEntry = dynamic_cast<const vuq::ST_PLANE_VALIDATION_DATA_SFACE*>(vEntry[aiIndex[i]]);
            AX_CHECK(pzEntry != nullptr);
            apzFace[i] = st_SingleFaceOfSFace(pzEntry->m_pzSFace);
            if (apzFace[i] == nullptr)
                return 0;
        }
        // F0 has the shorter first loop; the second entry's face on a tie.
        const bool bFirstShorter = st_LoopLength(apzFace[0]) < st_LoopLength(apzFace[1]);
        AX_ELEMENT* const pzF0 = bFirstShorter ? apzFace[0] : apzFace[1];
        AX_ELEMENT* const pzF1 = bFirstShorter ? apzFace[1] : apzFace[0];
        // Index 0 is the face with the shorter loop, so the loop below tries to move it first.
        const StPlaneFace azFace[2] = {st_ReadPlaneFace(adTol, pzF0, eAxis), st_ReadPlaneFace(adTol, pzF1, eAxis)};

        // The step is at least 2 * t0, and one unit of the last kept decimal when that is larger.
        // With t0 = 0.001, two digits give 0.01, but three digits give 0.001, which is too small,
        // so 0.002 stays. Rounding the target later shifts it by at most half a decimal unit,
        // which still leaves a gap of about t0 or more.
        double s1 = 2.0 * t0;
        if (pzOpt->m_nTrimmedPlaneOption > 0) {
            const double d = std::pow(10.0, -pzOpt->m_nTrimmedPlaneOption);
            if (d >= 2.0 * t0)
                s1 = d;
        }
        // The wider gap is preferred: with s1 = 0.01 the offsets tried are 0.02, then 0.01.
        const double adOffset[2] = {2.0 * s1, s1};
        for (int k = 0; k < 2; ++k) {
            const StPlaneFace& zK = azFace[k];
            const StPlaneFace& zO = azFace[1 - k];
            for (int iSide = 0; iSide < 2; ++iSide) { // above, then below
                const bool bAbove = iSide == 0;
                // A side on which the face already lies by more than t0 is left out. With the
                // other plane at 1 and t0 = 0.001, a face at 1.2 is tried only below, while one at
                // 1.0005 is tried on both sides.
                if (bAbove && zK.dPosition > zO.dPosition + t0)
                    continue;
                if (!bAbove && zK.dPosition < zO.dPosition - t0)
                    continue;
                for (const double dOffset : adOffset) {
                    const double dNew = bAbove ? zO.dPosition + dOffset : zO.dPosition - dOffset;
                    // The limit applies to the distance from the face's present position, not to
                    // the offset. Going from 1.2 to 0.98 is a shift of 0.22, which a tolerance of
                    // 0.1 refuses.
                    if (std::fabs(dNew - zK.dPosition) > pzOpt->m_dTolDeviation)
                        continue;
                    // First the moving face's side edges, with their near ends carried to dNew,
                    // against the resting face.
                    if (st_SideEdgePierces(adTol, t0, eAxis, zK.vSide, &dNew, zO.pzFace, zO.dPosition))
                        continue;
                    // Then the reverse: the resting face's side edges as they are, against the
                    // moving face at dNew. Both tests are needed, since either face's edges can
                    // run through the other.
                    if (st_SideEdgePierces(adTol, t0, eAxis, zO.vSide, nullptr, zK.pzFace, dNew))
                        continue;
                    if (st_ModifyLocationOfPlane(pzBodyElement, pzOpt, zK.pzFace, eAxis, dNew) != 0)
                        AX_RAISE("st_ModifyLocationOfPlane");
                    // Also reached when the face was declined and nothing moved, as that returns 0
                    // too; no further candidate is tried then.
                    return 0;
                }
            }
        }
        // No candidate passed, which is a normal outcome: the body is unchanged.
        return 0;
    });
}
