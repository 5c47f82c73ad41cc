/*
 * Finds faces that lie on other faces within a distance tolerance, which is a directed question: A
 * may lie on B without B lying on A. Both list checks pass ordered pairs through box tests and
 * then through one shared pair test, which uses an optional edge prefilter and a mesh comparison.
 * Exact duplicates are treated beforehand, by direct comparison in the body check and through
 * existing group records in the array check. Local steps raise exceptions; guards around single
 * pairs let the loops go on, and guards at the public entries turn the rest into return codes.
 * Model tolerance 6 is changed only during a pair test.
 */
#include "vuq_check/items/duplicates/ck_CheckFacesDuplicate.h"

#include "vuq_check/items/ck_ClassifyFacesWithIDAttr.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"
#include "vuq_check/items/duplicates/st_DuplicateCheckSupport.h"
#include "vuq_geometry/interface/plane_box/st_BoxNeighbours.h"
#include "vuq_check/items/st_PdqnpModeGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfSurfaceCpt.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_CheckFacesDuplicateExactly.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicateByMesh.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowProgress.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The mesh tolerances of the embedding test: coarse, the boxes have
// screened the pair already.
const double g_adMeshTol[2] = {5.0, 10.0};

// Raising instead of returning codes lets bool and void helpers report a failure too. What happens
// next depends on the guard around the caller: a pair is dropped or the whole check ends.
[[noreturn]] void st_Raise(const char* acCallee, const char* acFile, int iLine)
{
    throw KxuRuntimeErrorWithMsg(acCallee, acFile, iLine);
}
// A macro, so that file and line are those of the failing step and not of st_Raise.
#define ST_RAISE(callee) st_Raise((callee), __FILE__, __LINE__)

bool st_HasRecord(AX_ELEMENT* pzA, AX_ELEMENT* pzB)
{
    int bAttached = 0;
    // The flag for checking faces against each other must be the same here as in
    // st_SetErrorFacesDuplicate, or the search for a record and its writing would treat the
    // direction of a pair differently.
    if (st_HasPairRecord(pzA, pzB, AX_CHECK_FACES_DUPLICATE, ch_GetFlagCheckDuplicateFacesEachOther() != 0,
                         &bAttached) != 0)
        ST_RAISE("st_CheckAttachedError");
    return bAttached != 0;
}

// A lies on B: every pair across the exact groups (180) of A and B is
// recorded once.
int st_SetErrorFacesDuplicate(AX_ELEMENT* pzA, AX_ELEMENT* pzB)
{
    return st_SetPairAcrossGroups("st_SetErrorFacesDuplicate", pzA, pzB, AX_CHECK_FACES_DUPLICATE_EXACTLY,
                                  AX_CHECK_FACES_DUPLICATE, ch_GetFlagCheckDuplicateFacesEachOther() != 0,
                                  ck_SetErrorFacesDuplicate, "ck_SetErrorFacesDuplicate");
}

// Within: the distance of the point to the surface (its foot's (u, v)
// handed back) is not above d. Raises a failing projection.
bool st_CheckDistFromPointToFaceBaseSurf(double d, NF_SURFACE* pzSurface, const double adPoint[3], double adUv[2])
{
    double adFoot[3], dDist = 0.0;
    int iStatus = 0;
    const int iRc = nfSfPrp0(pzSurface, adPoint, adFoot, &adUv[0], &adUv[1], &dDist, &iStatus);
    // Only a positive code stops the test. A negative one is taken as a warning: the error stack
    // is cleared so that it does not surface later, and the distance is used.
    if (iRc > 0)
        ST_RAISE("nfSfPrp0");
    if (iRc < 0)
        erClear();
    // Written as a negation so that a NaN distance counts as within. A prefilter may let a
    // doubtful pair through to the mesh test but should not drop it.
    return !(dDist > d);
}

// The edge prefilter of PDQNP mode: the start point of every edge of the
// faces of A lies within d of the surface of B, then every edge's curve.
bool st_EdgesNearSurface(int nA, AX_ELEMENT** apzA, AX_ELEMENT* pzFaceB, double d)
{
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        ST_RAISE("ax_GetTol");
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_CollectAllEdgeInFaces(nA, apzA, &nEdge, zEdge.Out()) != 0)
        ST_RAISE("ax_CollectAllEdgeInFaces");
    NF_SURFACE* pzSurface = nullptr;
    // The surface of one face stands for the whole second side, also when that side is a group.
    if (ax_GetFaceSurfGeometryPtr(pzFaceB, &pzSurface) != 0 || pzSurface == nullptr)
        ST_RAISE("ax_GetTSurGeometryPtr");
    // A negative count is raised to 0; converted to size_t it would become a huge length.
    std::vector<NW_CURVE*> vpzCurve(static_cast<size_t>(std::max(nEdge, 0)), nullptr);
    std::vector<double> vdUv(2 * vpzCurve.size(), 0.0);
    // All start points are tested before any curve is measured, since a single projection per edge
    // is cheap and one distant point settles the pair. The feet are kept for the second loop.
    for (size_t e = 0; e < vpzCurve.size(); ++e) {
        double adStart[3], adEnd[3];
        if (ax_GetEdgeGeometryPtr(zEdge[e], &vpzCurve[e]) != 0 || vpzCurve[e] == nullptr)
            ST_RAISE("ax_GetEdgeGeometryPtr");
        if (gm_GetNbcTerminals(adTol, vpzCurve[e], 0, adStart, adEnd, nullptr, nullptr) != 0)
            ST_RAISE("gm_GetNbcTerminals");
        if (!st_CheckDistFromPointToFaceBaseSurf(d, pzSurface, adStart, &vdUv[2 * e]))
            return false;
    }
    for (size_t e = 0; e < vpzCurve.size(); ++e) {
        double dGap = 0.0;
        // Starts from the foot found for the curve's start point, which saves a new search on the
        // surface.
        if (gm_CheckCurveSurfMaxGap3(adTol, d, d, vpzCurve[e], pzSurface, &vdUv[2 * e], 1, &dGap, nullptr, nullptr,
                                     nullptr) != 0)
            ST_RAISE("gm_CheckCurveSurfMaxGap3");
        if (dGap > d)
            return false;
    }
    return true;
}

// Whether the faces of A lie on the faces of B; raises a failing step.
void st_CheckFacesDuplicate(int nA, AX_ELEMENT** apzA, int nB, AX_ELEMENT** apzB, double dTol, int* pbFound)
{
    const StPdqnpModeGuard zPdqnp(false);
    // Created before tolerance 6 is set, so the former value comes back on every return and also
    // when a step raises.
    const vuq::KevAutoRestoreTolerance zTolerances(true);
    if (pbFound == nullptr)
        ST_RAISE("NULL pointer");
    *pbFound = 0;
    if (ax_SetModelTolerance(ax_GetModel(), 6, dTol) != 0)
        ST_RAISE("ax_SetModelTolerance");
    if (nA < 1 || nB < 1)
        return;
    int bMustA = 0, bMustB = 0;
    if (ck_ElementMustBeChecked(apzA[0], &bMustA) != 0 || ck_ElementMustBeChecked(apzB[0], &bMustB) != 0)
        ST_RAISE("ck_ElementMustBeChecked");
    // Both sides must be selected here, whereas the exact checks go on with one. The first face
    // speaks for its group, so the selection of further members is not asked.
    if (bMustA == 0 || bMustB == 0)
        return;
    // A recorded pair needs no mesh comparison; *pbFound stays 0 because nothing new is recorded.
    if (st_HasRecord(apzA[0], apzB[0]))
        return;
    // Tested ahead of the mesh comparison because it can reject a pair without meshing any face.
    if (ch_GetFlagPDQNPMode() == 1 && !st_EdgesNearSurface(nA, apzA, apzB[0], dTol))
        return;
    int bDuplicate = 0;
    if (ax_CheckFacesDuplicateByMesh(g_adMeshTol, nA, apzA, nB, apzB, dTol, &bDuplicate) != 0)
        ST_RAISE("ax_CheckFacesDuplicateByMesh");
    if (bDuplicate == 0)
        return;
    // The record is made for the first faces, matching the search for an existing record above.
    if (st_SetErrorFacesDuplicate(apzA[0], apzB[0]) != 0)
        ST_RAISE("st_SetErrorFacesDuplicate");
    *pbFound = 1;
}

// Each of the six values within dTol of the other box's.
bool st_EqualBoxes(const double adA[6], const double adB[6], double dTol)
{
    // Empty boxes hold no usable extent, and two of them could agree value by value without the
    // faces having anything in common.
    if (st_IsEmptyBox(adA) || st_IsEmptyBox(adB))
        return false;
    for (int k = 0; k < 6; ++k)
        if (std::fabs(adA[k] - adB[k]) > dTol)
            return false;
    return true;
}

// What the pair loop keeps per face.
struct StFaceEntry {
    AX_ELEMENT* pzFace = nullptr;
    // A skipped entry takes part in no pair, neither as the face that lies on another nor as the
    // one underneath.
    bool bSkip = false;
    // The box for the first role: what has to lie on the other face.
    double adSmall[6] = {};
    // The box for the second role. It is made on first need and valid only while bLarge is true.
    double adLarge[6] = {};
    bool bLarge = false;
    // The control-point box of the whole surface holds the large box, which
    // needs the face's UV range (and may compute its UV curves for that).
    double adWhole[6] = {};
    // The faces compared as one: the face, or its identification group.
    std::vector<AX_ELEMENT*> vpzGroup;
};

// Grows the first box in place. It must already hold a real box: started from zeros, the result
// would always include the origin.
void st_ExtendBox(double adBox[6], const double adOther[6])
{
    for (int c = 0; c < 3; ++c) {
        adBox[c] = std::min(adBox[c], adOther[c]);
        adBox[3 + c] = std::max(adBox[3 + c], adOther[3 + c]);
    }
}

// Faces that carry one identification attribute form one group, held at
// its first face in the body's order; the other members are left out as
// groups of their own. Raises a failing step.
void st_GroupFacesById(std::vector<StFaceEntry>* pvz)
{
    std::vector<StFaceEntry>& vz = *pvz;
    std::vector<AX_ELEMENT*> vpzFace;
    // Goes in with the faces to leave out and comes back with the absorbed group members marked as
    // well.
    std::vector<int> vbSkip;
    for (const StFaceEntry& z : vz) {
        vpzFace.push_back(z.pzFace);
        vbSkip.push_back(z.bSkip ? 1 : 0);
    }
    std::vector<std::vector<AX_ELEMENT*>> vvGroup;
    if (ck_ClassifyFacesWithIDAttr(static_cast<int>(vz.size()), vpzFace.data(), &vbSkip, &vvGroup) != 0)
        ST_RAISE("ck_ClassifyFacesWithIDAttr");
    for (size_t i = 0; i < vz.size(); ++i) {
        vz[i].bSkip = vbSkip[i] != 0;
        // An entry without a group from the classification keeps the list holding just its own
        // face, so the pair loop can treat single faces and groups alike.
        if (!vz[i].bSkip && i < vvGroup.size() && !vvGroup[i].empty())
            vz[i].vpzGroup = vvGroup[i];
    }
}

int st_CheckFacesDuplicateInBody(AX_ELEMENT* pzBody, double dTol)
{
    static const char* const acName = "ck_CheckFacesDuplicateInBody";
    const StPdqnpModeGuard zPdqnp(false);
    const StDuplicateTrace zTrace;
    const bool bGrouping = ch_GetFlagCheckFacesDuplicateGroupingByIDAttr() != 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        ST_RAISE("ax_GetTol");
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, zFace.Out()) != 0)
        ST_RAISE("ax_GetAllElement");
    if (nFace < 2 || zFace.Get() == nullptr)
        return 0;
    const size_t n = static_cast<size_t>(nFace);
    std::vector<StFaceEntry> vz(n);
    for (size_t i = 0; i < n; ++i) {
        vz[i].pzFace = zFace[i];
        int bMust = 0;
        if (ck_ElementMustBeChecked(vz[i].pzFace, &bMust) != 0)
            ST_RAISE("ck_ElementMustBeChecked");
        // An unselected face keeps an empty group list, so no box is computed for it.
        vz[i].bSkip = bMust == 0;
        if (!vz[i].bSkip)
            vz[i].vpzGroup.assign(1, vz[i].pzFace);
    }
    if (bGrouping)
        st_GroupFacesById(&vz);
    for (StFaceEntry& z : vz) {
        if (z.bSkip)
            continue;
        // Builds the union of the members' boxes. One failing member drops the whole group,
        // because a union without it would be too small and could reject valid pairs.
        for (size_t m = 0; m < z.vpzGroup.size() && !z.bSkip; ++m) {
            double adSmall[6], adWhole[6];
            NF_SURFACE* pzSurface = nullptr;
            if (st_GetFaceSmallMMB(adTol, z.vpzGroup[m], adSmall) != 0) {
                // Only a warning: a face without a usable box drops out and the rest of the body
                // is still checked.
                ax_Warn(acName, 0, "st_GetFacesSmallMMB");
                z.bSkip = true;
            } else if (ax_GetFaceSurfGeometryPtr(z.vpzGroup[m], &pzSurface) != 0 || pzSurface == nullptr ||
                       gm_Get3DBoxOfSurfaceCpt(adTol[1], 0.0, pzSurface, adWhole) != 0) {
                ax_Warn(acName, 0, "st_GetFacesLargeMMB");
                z.bSkip = true;
            } else if (m == 0) {
                // The first member is copied, not merged, because the fields start at zero: a face
                // from x = 5 to 6 would otherwise get the range 0 to 6.
                std::copy(adSmall, adSmall + 6, z.adSmall);
                std::copy(adWhole, adWhole + 6, z.adWhole);
            } else {
                st_ExtendBox(z.adSmall, adSmall);
                st_ExtendBox(z.adWhole, adWhole);
            }
        }
    }

    // The pairs below are taken from box trees: only faces whose boxes meet
    // can pass the box tests that start each pair, so the others are left
    // out; the order of the pairs stays, and the tests themselves decide.
    // The margins are a little wider than the tests', against rounding.
    std::vector<double> vdSmall(6 * n, 0.0), vdWhole(6 * n, 0.0);
    // Entries left out still contribute their boxes of zeros, which do not change a maximum of
    // absolute values. Values that are not finite are passed over so that the margin stays usable.
    double dScale = 0.0;
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 6; ++c) {
            vdSmall[6 * i + static_cast<size_t>(c)] = vz[i].adSmall[c];
            vdWhole[6 * i + static_cast<size_t>(c)] = vz[i].adWhole[c];
            for (double dValue : {vz[i].adSmall[c], vz[i].adWhole[c]})
                if (std::isfinite(dValue))
                    dScale = std::max(dScale, std::fabs(dValue));
        }
    // With dTol = 0.01 and a largest coordinate of 1999 this gives 0.02 + 0.000002 = 0.020002.
    const double dMargin = 2.0 * std::fabs(dTol) + 1e-9 * (1.0 + dScale);

    // Exact duplicates first, in the body's face order; not with groups.
    const StBoxNeighbours zSmall(vdSmall);
    for (size_t i = 0; i < n && !bGrouping; ++i) {
        if (vz[i].bSkip)
            continue;
        // Being exact duplicates is mutual, so j above i is enough here, unlike in the second
        // pass.
        for (const size_t j : zSmall.Of(i, dMargin)) {
            if (j <= i)
                continue;
            // Coinciding faces have nearly equal boxes, so six subtractions spare the boundary
            // comparison for neighbours that merely touch.
            if (vz[j].bSkip || !st_EqualBoxes(vz[i].adSmall, vz[j].adSmall, dTol))
                continue;
            int bDuplicate = 0;
            // The surfaces are not taken as one, since nothing has compared them before. A
            // duplicate found here is recorded under AX_CHECK_FACES_DUPLICATE, not as an exact
            // group, and a failing step ends the body check with a warning and 0.
            if (ax_CheckFacesDuplicateExactly(adTol, vz[i].pzFace, vz[j].pzFace, dTol, 0, 1, 0, &bDuplicate) != 0) {
                ax_Warn(acName, 0, "ax_CheckFacesDuplicateExactly");
                return 0;
            }
            if (bDuplicate == 0)
                continue;
            int bAttached = 0;
            if (st_HasPairRecord(vz[i].pzFace, vz[j].pzFace, AX_CHECK_FACES_DUPLICATE,
                                 ch_GetFlagCheckDuplicateFacesEachOther() != 0, &bAttached) != 0) {
                ax_Warn(acName, 0, "st_CheckAttachedError");
                return 0;
            }
            if (bAttached == 0 && ck_SetErrorFacesDuplicate(vz[i].pzFace, vz[j].pzFace, nullptr) != 0) {
                ax_Warn(acName, 0, "ck_SetErrorFacesDuplicate");
                return 0;
            }
        }
    }

    // Every ordered pair whose boxes allow that the first lies on the second.
    const StBoxNeighbours zWhole(vdWhole);
    // Kept in double because the square outgrows a 32-bit integer early: 50000 faces give 2.5e9
    // pairs.
    const double dPairs = static_cast<double>(n) * static_cast<double>(n);
    for (size_t i = 0; i < n; ++i) {
        if (vz[i].bSkip)
            continue;
        // Polled here as well as per pair, since a face without box partners never reaches the
        // inner poll.
        if (ax_CheckTimeLimit() == AX_TIME_LIMIT_EXPIRED)
            return ST_CHECK_TIME_UP;
        // A traced run announces every pair, the ones the boxes pass over
        // included.
        std::vector<size_t> viPartner;
        if (zTrace.IsOn())
            for (size_t j = 0; j < n; ++j)
                viPartner.push_back(j);
        else
            viPartner = zWhole.Meeting(vz[i].adSmall, dMargin);
        for (const size_t j : viPartner) {
            if (j == i || vz[j].bSkip)
                continue;
            if (ax_CheckTimeLimit() == AX_TIME_LIMIT_EXPIRED)
                return ST_CHECK_TIME_UP;
            // Counts the pair's place among all n * n: with n = 10, i = 2 and j = 5 it is 25,
            // shown as 25 percent. Partners the tree left out count as passed.
            ax_ShowProgressInRange(static_cast<int>(static_cast<double>(j + i * n) / dPairs * 100.0));
            zTrace.Start(vz[i].pzFace, vz[j].pzFace);
            // The whole box is at hand and contains the large one, so failing this test settles
            // the pair without computing the large box.
            if (st_CheckMMB(vz[i].adSmall, vz[j].adWhole, dTol)) {
                if (!vz[j].bLarge) {
                    if (ax_CalculateFacesLargeMMB(adTol, static_cast<int>(vz[j].vpzGroup.size()),
                                                  vz[j].vpzGroup.data(), vz[j].adLarge) != 0) {
                        ax_Warn(acName, 0, "st_GetFacesLargeMMB");
                        // Drops the face for the rest of the loop in both roles, so the failing
                        // box is not tried again for each partner.
                        vz[j].bSkip = true;
                        continue;
                    }
                    vz[j].bLarge = true;
                }
                int bFound = 0;
                // The guard yields false when the pair test raised. The loop then goes on with the
                // next pair and leaves this one without an end in the trace; a pair rejected by
                // the large box is ended normally.
                if (st_CheckMMB(vz[i].adSmall, vz[j].adLarge, dTol) &&
                    !KXU_GUARD_CLEAR(acName, "st_CheckFacesDuplicate", [&] {
                        st_CheckFacesDuplicate(static_cast<int>(vz[i].vpzGroup.size()), vz[i].vpzGroup.data(),
                                               static_cast<int>(vz[j].vpzGroup.size()), vz[j].vpzGroup.data(), dTol,
                                               &bFound);
                    }))
                    continue;
            }
            // A pair the boxes pass over is done with as well.
            zTrace.End(vz[i].pzFace, vz[j].pzFace);
        }
    }
    return 0;
}

// The pairs of the face's exact groups (180) recorded under 172, earlier
// member first; *pbLater 1 when an earlier member of its group stands in
// the searched faces and compares for it (a group whose first member is
// not searched is not left out). Raises a failing step.
void st_CopyErrorAttribute(AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vpzSearched, bool* pbLater)
{
    *pbLater = false;
    int bHas = 0, nRecord = 0;
    KutAxBlock<AX_ELEMENT*> zRecord;
    if (ck_GetElementError(pzFace, AX_CHECK_FACES_DUPLICATE_EXACTLY, &bHas, &nRecord, zRecord.Out()) != 0)
        ST_RAISE("ck_GetElementError");
    for (int r = 0; r < nRecord && zRecord.Get() != nullptr; ++r) {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> zMember;
        if (ck_GetErrorInfoFacesDuplicateExactly(zRecord[static_cast<size_t>(r)], &n, zMember.Out()) != 0)
            ST_RAISE("ck_GetErrorInfoFacesDuplicateExactly");
        for (int j = 0; j < n; ++j) {
            // Marks the face as represented by an earlier member. In a group F1, F2, F3 with F1
            // searched, F3 is left out because F1 makes the comparisons with the remaining faces;
            // F1 itself has no earlier member and stays.
            if (zMember[static_cast<size_t>(j)] == pzFace)
                for (int e = 0; e < j; ++e)
                    if (std::find(vpzSearched.begin(), vpzSearched.end(), zMember[static_cast<size_t>(e)]) !=
                        vpzSearched.end())
                        *pbLater = true;
            // Turns the group into single pairs, three for a group of three. Each member of the
            // group leads to the same record, so the test for an existing pair is what keeps the
            // later visits from recording it again.
            for (int k = j + 1; k < n; ++k)
                if (!st_HasRecord(zMember[static_cast<size_t>(j)], zMember[static_cast<size_t>(k)]) &&
                    ck_SetErrorFacesDuplicate(zMember[static_cast<size_t>(j)], zMember[static_cast<size_t>(k)],
                                              nullptr) != 0)
                    ST_RAISE("ck_SetErrorFacesDuplicate");
        }
    }
}

int st_CheckFacesDuplicateInFaceArray(int nFace, AX_ELEMENT* const* apzFace, double dTol, int bExactFirst)
{
    static const char* const acName = "ax_CheckFacesDuplicateInFaceArray";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        ST_RAISE("ax_GetTol");
    if (nFace < 2 || apzFace == nullptr)
        return 0;
    const size_t n = static_cast<size_t>(nFace);
    std::vector<StFaceEntry> vz(n);
    for (size_t i = 0; i < n; ++i) {
        vz[i].pzFace = apzFace[i];
        int bMust = 0;
        if (ck_ElementMustBeChecked(vz[i].pzFace, &bMust) != 0)
            ST_RAISE("ck_ElementMustBeChecked");
        vz[i].bSkip = bMust == 0;
    }
    // Must come before the copying below, which reads the groups this call writes. With
    // bExactFirst 0 only groups already on the faces are used.
    if (bExactFirst != 0 && ck_CheckFacesDuplicateExactlyInFaceArray(nFace, apzFace, dTol) != 0) {
        ax_Warn(acName, 0, "ck_CheckFacesDuplicateExactlyInFaceArray");
        return 0;
    }
    // Collected before any entry is left out as a duplicate, so it reflects the selection alone
    // and the result does not depend on the order of the next loop.
    std::vector<AX_ELEMENT*> vpzSearched;
    for (const StFaceEntry& z : vz)
        if (!z.bSkip)
            vpzSearched.push_back(z.pzFace);
    for (StFaceEntry& z : vz) {
        bool bLater = false;
        // Called for unselected faces as well, so the pairs of their exact groups are copied too;
        // only the skip flag is combined.
        st_CopyErrorAttribute(z.pzFace, vpzSearched, &bLater);
        z.bSkip = z.bSkip || bLater;
    }
    // Runs after the duplicates are marked, so their boxes are not computed.
    for (StFaceEntry& z : vz)
        if (!z.bSkip && st_GetFaceSmallMMB(adTol, z.pzFace, z.adSmall) != 0) {
            ax_Warn(acName, 0, "st_GetFacesSmallMMB");
            z.bSkip = true;
        }
    for (size_t k = 0; k < n; ++k) {
        if (vz[k].bSkip)
            continue;
        // Starts at 0 and not at k + 1, because k on l and l on k are separate questions. No box
        // tree is used here, so all ordered pairs of remaining entries reach the box test.
        for (size_t l = 0; l < n; ++l) {
            if (l == k || vz[l].bSkip)
                continue;
            // A large box that cannot be made is tried again for the next k.
            if (!vz[l].bLarge) {
                if (ax_CalculateFacesLargeMMB(adTol, 1, &vz[l].pzFace, vz[l].adLarge) != 0) {
                    ax_Warn(acName, 0, "st_GetFacesLargeMMB");
                    continue;
                }
                vz[l].bLarge = true;
            }
            // The small box of the face that should lie on the other is tested against the large
            // box of the one underneath; swapping them would ask the reverse question.
            if (!st_CheckMMB(vz[k].adSmall, vz[l].adLarge, dTol))
                continue;
            int bFound = 0;
            // Nothing follows in the loop, so the guard's result is not needed: a raised failure
            // costs this one pair.
            KXU_GUARD_CLEAR(acName, "st_CheckFacesDuplicate",
                            [&] { st_CheckFacesDuplicate(1, &vz[k].pzFace, 1, &vz[l].pzFace, dTol, &bFound); });
        }
    }
    return 0;
}

} // namespace

int ax_CheckFacesDuplicateInFaceArray(int nFace, AX_ELEMENT* const* apzFace, double dTol, int bExactFirst)
{
    static const char* const acName = "ax_CheckFacesDuplicateInFaceArray";
    // Whatever the local function raises outside its own pair guard ends here and does not reach
    // the caller as an exception.
    return KXU_GUARD_RC(acName, 99, [&] { return st_CheckFacesDuplicateInFaceArray(nFace, apzFace, dTol, bExactFirst); });
}

int ck_CheckFacesDuplicateInBody(AX_ELEMENT* pzBody, double dTol)
{
    static const char* const acName = "ck_CheckFacesDuplicateInBody";
    return KXU_GUARD_RC(acName, 99, [&] { return st_CheckFacesDuplicateInBody(pzBody, dTol); });
}

int ck_CheckFacesDuplicate(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, double dTol, int* pbFound)
{
    static const char* const acName = "ck_CheckFacesDuplicate";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The addresses of the two parameters serve as lists of one face. No box test comes first,
        // and a null pbFound is caught inside, where it raises under this guard.
        st_CheckFacesDuplicate(1, &pzFaceA, 1, &pzFaceB, dTol, pbFound);
        return 0;
    });
}
