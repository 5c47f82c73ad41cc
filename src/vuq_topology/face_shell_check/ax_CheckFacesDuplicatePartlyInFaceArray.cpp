/*
 * Finds the pairs of faces that partly duplicate each other, within one list or between two. The
 * ax_ functions all lead to one worker, which puts the faces in a combined list, gets a mesh and
 * boxes for each, and takes candidate pairs from a box tree. Each candidate passes an axis box
 * test, an oriented box test and the mesh overlap test, and on request a check by boundary edges.
 * Pairs and areas gather in local vectors and reach the caller's pointers only at the end, so a
 * search that breaks off hands over no pairs.
 */
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartlyInFaceArray.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_geometry/interface/plane_box/st_BoxNeighbours.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartlyWithMesh.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_topology/face_shell_check/st_CheckFacesDuplicatePartlyWithBoundaryEdge.h"
#include "vuq_topology/face_shell_check/st_FaceMeshBoxes.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
// Returned by the worker when a pair test failed because a stop was requested, to keep that apart
// from a real failure.
constexpr int AX_RC_INTERRUPTED = 33;
constexpr int AX_INTERRUPT_STOP = 2;

// A face of the combined list with its mesh and boxes; no mesh: no pair
// (and an empty box, which the box tree takes as meeting every box).
struct st_MeshedFace {
    AX_ELEMENT* pzFace = nullptr;
    AX_MESH* pzMesh = nullptr;
    double adBox[6] = {1.0, 1.0, 1.0, 0.0, 0.0, 0.0};
    // Filled only together with pzMesh, so check the mesh before reading it.
    VM_OBB zBox;
};

// Only faces whose axis boxes meet pass the box test that starts each pair,
// so the pairs are taken from a box tree instead of every pair: the others
// are left out, the order of the pairs stays and the tests still decide.
// The margin is a little wider than the box test's, against rounding.
std::unique_ptr<StBoxNeighbours> st_BoxTree(const std::vector<st_MeshedFace>& v, double* pdMargin)
{
    // Six numbers per face in the order of v, so an index from the tree is also an index into v.
    std::vector<double> vdBox(6 * v.size());
    // The margin grows with the largest coordinate, as rounding does: coordinates up to 1000 give
    // about 1e-9 * 1001, or 1.001e-6. The 1.0 keeps it from vanishing for boxes near the origin.
    double dScale = 0.0;
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t c = 0; c < 6; ++c) {
            vdBox[6 * i + c] = v[i].adBox[c];
            // An infinite coordinate would make the margin infinite and every box a neighbour of
            // every other.
            if (std::isfinite(v[i].adBox[c]))
                dScale = std::max(dScale, std::fabs(v[i].adBox[c]));
        }
    *pdMargin = 1e-15 + 1e-9 * (1.0 + dScale);
    return std::make_unique<StBoxNeighbours>(vdBox);
}

// For messages: a null pointer or a failed lookup gives -1, so reporting a problem cannot itself
// fail the search.
int32_t st_IdOf(const void* pz)
{
    int32_t iId = -1;
    if (pz == nullptr || ax_getidx(pz, &iId) != 0)
        iId = -1;
    return iId;
}

// A face without a mesh tries again at halved tolerances, halving until the
// distance tolerance falls below the fitting tolerance.
void st_Remesh(const char* acName, const double adTolMesh[2], const double adTol[3], AX_ELEMENT* pzFace,
               AX_MESH** ppzMesh)
{
    // The first try is already at half the given tolerances and is made without a look at the
    // limit. From 0.1 with a fitting tolerance of 0.01 the tries are 0.05, 0.025 and 0.0125; the
    // next, 0.00625, is below the limit and ends the loop. Failures here are warned about and not
    // returned, and the caller goes by the mesh pointer.
    double adHalf[2] = {0.5 * adTolMesh[0], 0.5 * adTolMesh[1]};
    if (ax_RemoveFaceMesh(pzFace) != 0) {
        ax_Warn(acName, 0, "ax_RemoveFaceMesh");
        return;
    }
    for (;;) {
        if (ax_PrepareMeshForFace(adHalf, pzFace, nullptr) != 0) {
            ax_Warn(acName, 0, "ax_PrepareMeshForFace");
            return;
        }
        if (st_GetFaceNonEmptyMesh(pzFace, ppzMesh) != 0) {
            ax_Warn(acName, 0, "st_GetFaceNonEmptyMesh");
            return;
        }
        if (*ppzMesh != nullptr)
            return;
        adHalf[0] *= 0.5;
        adHalf[1] *= 0.5;
        // Only the distance tolerance is compared; the second one is halved along with it and has
        // no limit of its own.
        if (adHalf[0] < adTol[2])
            return;
        if (ax_RemoveFaceMesh(pzFace) != 0) {
            ax_Warn(acName, 0, "ax_RemoveFaceMesh");
            return;
        }
    }
}

// Asked after a test has failed, to tell a requested stop, which ends the search, from a failure
// that costs just one pair.
bool st_Interrupted()
{
    return ax_GetInterruptStatus() == AX_INTERRUPT_STOP;
}

} // namespace

// nArray 2 pairs faces of the first list with faces of the second; any other value pairs the faces
// of the first list among themselves. Returns 0; 11 mesh preparation; 21 to 23 the meshes and
// their boxes; 31 the oriented box test; 33 interrupted; 99 from the guard. The caller owns the
// arrays handed over and releases them with ax_free. *ppadArea is written only when pairs were
// found, so go by *pnPair before reading it.
int st_CheckFacesDuplicatePartlyIn2FaceArrays(int nFace0, AX_ELEMENT** apzFace0, int nFace1, AX_ELEMENT** apzFace1,
                                              int nArray, double dTolMerge, double dTolArea, int bCalcMesh,
                                              const double adTolMesh[2], int bBoundary, int /*iNoEffect*/,
                                              int fFinCondition, int* pnPair, AX_ELEMENT*** ppapzPair,
                                              double** ppadArea)
{
    static const char* const acName = "st_CheckFacesDuplicatePartlyIn2FaceArrays";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        KXU_ASSERT(pnPair && ppapzPair);
        // A count is never negative, and faces given need their array.
        KXU_ASSERT(nFace0 >= 0 && (nFace0 == 0 || apzFace0));
        KXU_ASSERT(nArray != 2 || (nFace1 >= 0 && (nFace1 == 0 || apzFace1)));
        KXU_ASSERT(!bCalcMesh || adTolMesh);
        KXU_ASSERT(fFinCondition >= 0 && fFinCondition <= 2);
        *pnPair = 0;
        *ppapzPair = nullptr;
        // Too few faces to form a pair is an ordinary result, no pairs, and not an error.
        if ((nArray != 2 && nFace0 < 2) || (nArray == 2 && (nFace0 < 1 || nFace1 < 1)))
            return 0;

        // The second list follows the first: with 3 and 2 faces, indices 0 to 2 are the first list
        // and 3 and 4 the second. The pair loop tells the lists apart by nFace0 alone.
        std::vector<st_MeshedFace> v(nFace0 + (nArray == 2 ? nFace1 : 0));
        for (int i = 0; i < nFace0; ++i)
            v[i].pzFace = apzFace0[i];
        for (int i = nFace0; i < static_cast<int>(v.size()); ++i)
            v[i].pzFace = apzFace1[i - nFace0];
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // Without bCalcMesh the faces are taken with the meshes they already carry.
        if (bCalcMesh)
            for (st_MeshedFace& z : v)
                if (ax_PrepareMeshForFace(adTolMesh, z.pzFace, nullptr) != 0)
                    return ax_Fail(acName, 11, "ax_PrepareMeshForFace");

        // The boxes carry the largest mesh tolerance met so far.
        double dMeshTol = 0.0;
        // The maximum runs along with the loop: mesh tolerances 0.1, 0.05 and 0.2 give boxes made
        // with 0.1, 0.1 and 0.2.
        for (st_MeshedFace& z : v) {
            if (st_GetFaceNonEmptyMesh(z.pzFace, &z.pzMesh) != 0)
                return ax_Fail(acName, 21, "st_GetFaceNonEmptyMesh");
            // This depends on adTolMesh and not on bCalcMesh, so a caller that passes tolerances
            // can have meshes replaced even when it asked for no meshing.
            if (z.pzMesh == nullptr && adTolMesh != nullptr)
                st_Remesh(acName, adTolMesh, adTol, z.pzFace, &z.pzMesh);
            // The face stays in the list so that the indices keep their meaning; its null mesh
            // takes it out of every pair below.
            if (z.pzMesh == nullptr) {
                _AX_BODY* pzBody = nullptr;
                if (ax_GetElementBody(z.pzFace, &pzBody) != 0)
                    AX_RAISE("ax_GetElementBody");
                char acText[96];
                std::snprintf(acText, sizeof acText, "no mesh on face(%" PRId32 ") in body(%" PRId32 ")",
                              st_IdOf(z.pzFace), st_IdOf(pzBody));
                ax_Warn(acName, 0, acText);
                continue;
            }
            double adMeshTol[2] = {0.0, 0.0};
            if (ax_GetMeshTol(z.pzMesh, adMeshTol) != 0)
                AX_RAISE("ax_GetMeshTol");
            dMeshTol = std::max(dMeshTol, adMeshTol[0]);
            if (st_GetFaceMeshAABB(dMeshTol, z.pzMesh, z.adBox) != 0)
                return ax_Fail(acName, 22, "st_GetFaceMeshAABB");
            if (st_GetFaceMeshOBB(dMeshTol, z.pzMesh, &z.zBox) != 0)
                return ax_Fail(acName, 23, "st_GetFaceMeshOBB");
        }
        // The meshes stand off their surfaces by up to their tolerance, so the mesh test gets a
        // wider distance: 0.01 to merge and a largest mesh tolerance of 0.1 give 0.11. The sliver
        // and boundary checks keep the plain dTolMerge.
        const double dWork = dTolMerge + dMeshTol;
        // When no areas are wanted the mesh test may stop as soon as it has its answer.
        const bool bStop = ppadArea == nullptr;

        std::vector<AX_ELEMENT*> vPair;
        std::vector<double> vArea;
        // Faces that already stand in a pair, kept for the condition
        // AX_DUPLICATE_PARTLY_EVERY_FACE. Within one list a face is compared with later ones only,
        // so its partner may have been found earlier: after the pair (0, 1), face 1 may find
        // nobody behind it and still counts as paired.
        std::set<AX_ELEMENT*> zPaired;
        // Within one list the last face has no later face to be compared with.
        const int nOuter = nArray == 2 ? nFace0 : nFace0 - 1;
        double dMargin = 0.0;
        // The tree copies the boxes, so it has to be built after the loop above has filled them
        // all.
        const std::unique_ptr<StBoxNeighbours> pzTree = st_BoxTree(v, &dMargin);
        bool bDone = false;
        for (int j = 0; j < nOuter && !bDone; ++j) {
            const st_MeshedFace& a = v[j];
            // Leaving here also skips the test at the end of the loop, so a face without a mesh
            // does not end an AX_DUPLICATE_PARTLY_EVERY_FACE search.
            if (a.pzMesh == nullptr)
                continue;
            bool bFound = false;
            // The first index allowed as a partner. Within one list it drops the face itself and
            // the earlier ones, so each pair comes up once, lower index first; with two lists it
            // drops the whole first list.
            const size_t iFirst = static_cast<size_t>(nArray == 2 ? nFace0 : j + 1);
            for (const size_t k : pzTree->Of(static_cast<size_t>(j), dMargin)) {
                if (k < iFirst)
                    continue;
                const st_MeshedFace& b = v[k];
                // The tree works with a margin and also returns faces without a mesh, so both are
                // sorted out here before the boxes are compared exactly.
                if (b.pzMesh == nullptr || hxBoxInt(0.0, a.adBox, b.adBox) == 0)
                    continue;
                int bMeet = 0;
                if (vmOBBsInt(0.0, &a.zBox, &b.zBox, &bMeet) != 0)
                    return ax_Fail(acName, 31, "vmOBBsInt");
                if (bMeet == 0)
                    continue;
                int bDuplicate = 0;
                double adArea[2] = {0.0, 0.0};
                const int iRc = ax_CheckFacesDuplicatePartlyWithMesh2(dWork, dTolArea, bStop ? 1 : 0, 0, a.pzFace,
                                                                      b.pzFace, &a.zBox, &b.zBox, &bDuplicate,
                                                                      &adArea[0], &adArea[1]);
                // After a time out the pair is not dropped: the answer the test left in bDuplicate
                // decides below.
                if (iRc == AX_DUPLICATE_PARTLY_TIME_OUT) {
                    ax_Warn(acName, iRc, "time out");
                } else if (iRc != 0) {
                    // A stop ends the whole search and gives up the pairs found so far. Any other
                    // failure is reported and costs this pair only.
                    if (st_Interrupted())
                        return AX_RC_INTERRUPTED;
                    char acText[128];
                    std::snprintf(acText, sizeof acText,
                                  "ax_CheckFacesDuplicatePartlyWithMesh2 ( face(%" PRId32 ") and face(%" PRId32 ") )",
                                  st_IdOf(a.pzFace), st_IdOf(b.pzFace));
                    ax_Warn(acName, iRc, acText);
                    continue;
                }
                if (bDuplicate == 0)
                    continue;
                // The mesh result is confirmed by the boundary edges only when neither face is a
                // sliver; with a sliver in the pair the mesh result stands alone.
                if (bBoundary) {
                    int bSliver0 = 0, bSliver1 = 0;
                    if (ax_IsSliverFace(dTolMerge, a.pzFace, &bSliver0) != 0 ||
                        ax_IsSliverFace(dTolMerge, b.pzFace, &bSliver1) != 0)
                        AX_RAISE("ax_IsSliverFace");
                    if (bSliver0 == 0 && bSliver1 == 0) {
                        int bConfirmed = 0;
                        if (st_CheckFacesDuplicatePartlyWithBoundaryEdge(dTolMerge, a.pzFace, b.pzFace,
                                                                         &bConfirmed) != 0) {
                            if (st_Interrupted())
                                return AX_RC_INTERRUPTED;
                            ax_Warn(acName, 0, "st_CheckFacesDuplicatePartlyWithBoundaryEdge");
                            // A failed check counts as not confirmed, whatever it may have written
                            // before failing, so the pair is dropped.
                            bConfirmed = 0;
                        }
                        if (bConfirmed == 0)
                            continue;
                    }
                }
                // Both vectors grow by two per pair, so pair n has its faces and their areas at 2n
                // and 2n + 1.
                vPair.push_back(a.pzFace);
                vPair.push_back(b.pzFace);
                vArea.push_back(adArea[0]);
                vArea.push_back(adArea[1]);
                bFound = true;
                // Leaving the inner loop is not enough; bDone ends the outer one as well.
                if (fFinCondition == AX_DUPLICATE_PARTLY_FIRST_PAIR) {
                    bDone = true;
                    break;
                }
                if (fFinCondition == AX_DUPLICATE_PARTLY_EVERY_FACE) {
                    zPaired.insert(a.pzFace);
                    zPaired.insert(b.pzFace);
                }
            }
            // One face of the outer loop without a partner, now or earlier, settles the answer:
            // the search ends with no pairs, and those already found are discarded.
            if (fFinCondition == AX_DUPLICATE_PARTLY_EVERY_FACE && !bFound && zPaired.count(a.pzFace) == 0)
                return 0;
        }

        const int nPair = static_cast<int>(vPair.size() / 2);
        if (nPair == 0)
            return 0;
        // KutAutoPtr owns each buffer until Detach. The pair array is detached after the area
        // array has been allocated and filled, so an exception in between releases it and leaves
        // the caller with no pairs.
        KutAutoPtr<AX_ELEMENT*> zPair(vPair.size());
        std::copy(vPair.begin(), vPair.end(), zPair.Get());
        if (ppadArea != nullptr) {
            KutAutoPtr<double> zArea(vArea.size());
            std::copy(vArea.begin(), vArea.end(), zArea.Get());
            *ppadArea = zArea.Detach();
        }
        *ppapzPair = zPair.Detach();
        *pnPair = nPair;
        return 0;
    });
}

// One list: the second is passed as empty and nArray as 1, so the worker does not look at it.
int ax_CheckFacesDuplicatePartlyInFaceArray(int nFace0, AX_ELEMENT** apzFace0, double dTolMerge, double dTolArea,
                                            int bCalcMesh, const double adTolMesh[2], int bBoundary, int iNoEffect,
                                            int fFinCondition, int* pnPair, AX_ELEMENT*** ppapzPair,
                                            double** ppadArea)
{
    return st_CheckFacesDuplicatePartlyIn2FaceArrays(nFace0, apzFace0, 0, nullptr, 1, dTolMerge, dTolArea, bCalcMesh,
                                                     adTolMesh, bBoundary, iNoEffect, fFinCondition, pnPair,
                                                     ppapzPair, ppadArea);
}

// Two lists: duplicates between two faces of the same list are not looked for.
int ax_CheckFacesDuplicatePartlyIn2FaceArrays(int nFace0, AX_ELEMENT** apzFace0, int nFace1, AX_ELEMENT** apzFace1,
                                              double dTolMerge, double dTolArea, int bCalcMesh,
                                              const double adTolMesh[2], int bBoundary, int iNoEffect,
                                              int fFinCondition, int* pnPair, AX_ELEMENT*** ppapzPair,
                                              double** ppadArea)
{
    return st_CheckFacesDuplicatePartlyIn2FaceArrays(nFace0, apzFace0, nFace1, apzFace1, 2, dTolMerge, dTolArea,
                                                     bCalcMesh, adTolMesh, bBoundary, iNoEffect, fFinCondition, pnPair,
                                                     ppapzPair, ppadArea);
}

// Needs just a yes or no, so it asks for the first pair and no areas, which lets both the search
// and each mesh test stop early. Any code other than 0 from the worker, an interruption included,
// goes to AX_RAISE.
int ax_IsExistFacesDuplicatePartlyIn2FaceArrays(int nFace0, AX_ELEMENT** apzFace0, int nFace1,
                                                AX_ELEMENT** apzFace1, double dTolMerge, double dTolArea,
                                                int bCalcMesh, const double adTolMesh[2], int bBoundary,
                                                int iNoEffect, int* pbExistFacePairDuplicatePartly)
{
    static const char* const acName = "ax_IsExistFacesDuplicatePartlyIn2FaceArrays";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        KXU_ASSERT(pbExistFacePairDuplicatePartly);
        *pbExistFacePairDuplicatePartly = 0;
        int nPair = 0;
        AX_ELEMENT** apzPair = nullptr;
        if (st_CheckFacesDuplicatePartlyIn2FaceArrays(nFace0, apzFace0, nFace1, apzFace1, 2, dTolMerge, dTolArea,
                                                      bCalcMesh, adTolMesh, bBoundary, iNoEffect,
                                                      AX_DUPLICATE_PARTLY_FIRST_PAIR, &nPair, &apzPair,
                                                      nullptr) != 0)
            AX_RAISE("st_CheckFacesDuplicatePartlyIn2FaceArrays");
        // The pair array belongs to this function, which uses only the count. ax_free takes the
        // address of a void pointer, hence the copy.
        void* pv = apzPair;
        ax_free(&pv);
        *pbExistFacePairDuplicatePartly = nPair > 0 ? 1 : 0;
        return 0;
    });
}

// Meshes the body as a whole, then searches its face list for all pairs. Returns 0; 1 null
// pointer; 11 the body mesh; 12 the face list; 20 the search, an interruption included; 99 from
// the guard.
int ax_CheckFacesDuplicatePartlyInBody(AX_ELEMENT* pzBody, double dTolMerge, double dTolArea,
                                       const double adTolMesh[2], int* pnPair, AX_ELEMENT*** ppapzPair,
                                       double** ppadArea)
{
    static const char* const acName = "ax_CheckFacesDuplicatePartlyInBody";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pzBody == nullptr || adTolMesh == nullptr || pnPair == nullptr || ppapzPair == nullptr)
            return ax_Fail(acName, 1, "null pointer");
        *pnPair = 0;
        *ppapzPair = nullptr;
        if (ax_CreateMeshForBody(adTolMesh, pzBody) != 0)
            return ax_Fail(acName, 11, "ax_CreateMeshForBody");
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, &apzFace) != 0)
            return ax_Fail(acName, 12, "ax_GetAllElement");
        // The meshes exist by now, so bCalcMesh is 0. The null tolerances also keep the worker
        // from retrying at finer ones: a face the body mesh left empty is reported and skipped.
        const int iRc = ax_CheckFacesDuplicatePartlyInFaceArray(nFace, apzFace, dTolMerge, dTolArea, 0, nullptr, 0, 0,
                                                                AX_DUPLICATE_PARTLY_ALL_PAIRS, pnPair, ppapzPair,
                                                                ppadArea);
        // Released before the return code is looked at, so that a failed search frees the face
        // list too.
        void* pv = apzFace;
        ax_free(&pv);
        if (iRc != 0)
            return ax_Fail(acName, 20, "ax_CheckFacesDuplicatePartlyInFaceArray");
        return 0;
    });
}
