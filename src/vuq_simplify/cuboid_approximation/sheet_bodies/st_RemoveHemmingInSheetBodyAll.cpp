/*
 * Finds narrow faces at the open border of a sheet body that are joined at a right angle to a
 * sliver face, where the opposite side of the sliver turns the same way, and removes both faces.
 * Detection starts from the free edges of the body, tests the face at each of them and gathers ids
 * in two sets, one for the narrow faces and one for the slivers. Removal runs only after detection
 * has finished and looks each id up again in the body. Thus no face is tested on a body that is
 * already partly changed.
 */
#include "vuq_simplify/cuboid_approximation/sheet_bodies/st_RemoveHemmingInSheetBodyAll.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cmath>
#include <vector>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
const double ST_PI = 3.14159265358979323846;

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// The two side arrays of a narrow face and what is left over, freed on
// every path.
struct StSides {
    // Length of both side arrays. It is handed back when they are freed, so it must keep the value
    // that came with them.
    int nPair = 0;
    TempEdgeData* apz[2] = {nullptr, nullptr};
    int nRest = 0;
    AX_ELEMENT** apzRest = nullptr;
    StSides() = default;
    // A copy would hold the same arrays and free them a second time.
    StSides(const StSides&) = delete;
    StSides& operator=(const StSides&) = delete;
    ~StSides()
    {
        for (TempEdgeData*& p : apz)
            if (p != nullptr)
                ax_FreeTempEdgeData(nPair, &p);
        // ax_free takes the address of a void pointer, so the typed pointer goes through a local
        // one.
        void* pv = apzRest;
        ax_free(&pv);
    }
};

std::vector<AX_ELEMENT*> st_EdgeFaces(AX_ELEMENT* pzEdge)
{
    return st_Collect("ax_GetEdgeAllFace",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
}

int32_t st_Id(AX_ELEMENT* p)
{
    int32_t i = 0;
    Must(ax_getidx(p, &i), "ax_getidx");
    return i;
}

} // namespace

// Compares element pointers and stops at the first match, so side 0 wins if the edge is on both.
// The side id is 0 or 1 on a match and -1 if the edge is on neither.
bool st_IsSideEdgeOfSliverFace(AX_ELEMENT* pzEdge, int nSide, const TempEdgeData* apzSide0,
                               const TempEdgeData* apzSide1, int* piSideId)
{
    return KxuLogReturn("st_IsSideEdgeOfSliverFace", false, ST_FILE, __LINE__, [&] {
        AX_CHECK(nSide > 0 && apzSide0 && apzSide1 && piSideId);
        *piSideId = -1;
        const TempEdgeData* apz[2] = {apzSide0, apzSide1};
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < nSide; ++i)
                if (apz[k][i].pzElement == pzEdge) {
                    *piSideId = k;
                    return true;
                }
        return false;
    });
}

bool st_IsRightAngledEdge(AX_ELEMENT* pzEdge, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int* piConvexity)
{
    return KxuLogReturn("st_IsRightAngledEdge", false, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzOpt != nullptr && piConvexity != nullptr);
        double adTol[3];
        Must(ax_GetTol(adTol), "ax_GetTol");
        double a1 = 0, a2 = 0, dParam1 = 0, dParam2 = 0;
        // Each record holds the two surfaces' points at that angle.
        double adRec1[6], adRec2[6];
        Must(ax_CheckAngleBetweenSurfaces(adTol, pzEdge, &a1, &dParam1, adRec1, &a2, &dParam2, adRec2),
             "ax_CheckAngleBetweenSurfaces");
        // The option is in degrees and the angles are in radians. With a value of 10, angles from
        // 80 to 100 degrees pass, and both angles found for the edge have to.
        const double dLimit = pzOpt->m_dFilletParam3 * ST_PI / 180.0;
        if (std::fabs(ST_PI / 2 - a1) > dLimit || std::fabs(ST_PI / 2 - a2) > dLimit)
            return false;
        // The convexity is written only for an edge that passed the angle test; otherwise the
        // caller's value stays.
        Must(ax_CheckConvexConcave(adTol, pzEdge, piConvexity), "ax_CheckConvexConcave");
        return true;
    });
}

int st_DetectHemmingRelatedFaces(AX_ELEMENT* pzFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                 std::set<int32_t>* psetHemming, std::set<int32_t>* psetPartner)
{
    return KxuLogReturn("st_DetectHemmingRelatedFaces", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzOpt != nullptr && psetHemming != nullptr && psetPartner != nullptr);
        const std::vector<AX_ELEMENT*> vLoop = st_Collect(
            "ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); });
        // A face with more than two loops is no candidate. This is a normal result, so 0 is
        // returned and the sets stay as they are.
        if (vLoop.size() > 2)
            return 0;
        StSides zF;
        int bDegen = 0, bNoEdge = 0;
        Must(ax_IsDegeneratedFace(0, 1, pzOpt->m_dHemmingParam2, pzFace, &bDegen, &bNoEdge, &zF.nPair, &zF.apz[0],
                                  &zF.apz[1], &zF.nRest, &zF.apzRest),
             "ax_IsDegeneratedFace");
        if (!bDegen || zF.apz[0] == nullptr || zF.apz[1] == nullptr)
            return 0;
        // Either long side may be the one joined to the sliver, so the edges of both are tried.
        for (int b = 0; b < 2; ++b)
            for (int i = 0; i < zF.nPair; ++i) {
                AX_ELEMENT* pzEdge = zF.apz[b][i].pzElement;
                const std::vector<AX_ELEMENT*> vFace = st_EdgeFaces(pzEdge);
                // A free edge has no neighbour, and with three or more faces the neighbour would
                // not be unique.
                if (vFace.size() != 2)
                    continue;
                AX_ELEMENT* pzOther = vFace[0] == pzFace ? vFace[1] : vFace[0];
                // Made anew for each edge, so its arrays are freed at the end of the pass, also
                // when a continue leaves it early.
                StSides zG;
                int bSliver = 0;
                Must(ax_IsSliverFace(pzOpt->m_dHemmingParam1, pzOther, &bSliver, &zG.nPair, &zG.apz[0], &zG.apz[1],
                                     &zG.nRest, &zG.apzRest),
                     "ax_IsSliverFace");
                if (!bSliver || zG.nPair <= 0 || zG.apz[0] == nullptr || zG.apz[1] == nullptr)
                    continue;
                int k = -1, c1 = 0, c2 = 0;
                // The order matters: the first test sets k to the side of the sliver that holds
                // the shared edge, and the last one uses 1 - k to reach the opposite side. If k
                // were still -1, that index would be 2, past the end of the array. The opposite
                // side is judged by its first edge.
                if (!st_IsSideEdgeOfSliverFace(pzEdge, zG.nPair, zG.apz[0], zG.apz[1], &k) ||
                    !st_IsRightAngledEdge(pzEdge, pzOpt, &c1) ||
                    !st_IsRightAngledEdge(zG.apz[1 - k][0].pzElement, pzOpt, &c2))
                    continue;
                // Equal values mean that both edges turn the same way, as in a U; two different
                // values would be a step, as in a Z. A value of 0 gives no direction and is not
                // accepted.
                if (c1 != 0 && c1 == c2) {
                    psetHemming->insert(st_Id(pzFace));
                    psetPartner->insert(st_Id(pzOther));
                }
            }
        return 0;
    });
}

int st_DetectHemmingInSheetBodyAll(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                   std::set<int32_t>* psetHemming, std::set<int32_t>* psetPartner)
{
    const char* const acName = "st_DetectHemmingInSheetBodyAll";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr);
        const std::vector<AX_ELEMENT*> vFree =
            st_Collect("ax_CollectFreeEdgeInBody", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_CollectFreeEdgeInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), pn, papz);
            });
        // A face with several free edges enters the set once and so is tested once.
        std::set<AX_ELEMENT*, KelCompareIdElementPtr> setFace;
        for (AX_ELEMENT* pzEdge : vFree) {
            const std::vector<AX_ELEMENT*> vFace = st_EdgeFaces(pzEdge);
            if (vFace.size() == 1)
                setFace.insert(vFace[0]);
        }
        // A face that fails only gives a warning, and the remaining ones are still tested.
        for (AX_ELEMENT* pzFace : setFace)
            if (const int iRc = st_DetectHemmingRelatedFaces(pzFace, pzOpt, psetHemming, psetPartner))
                ax_Warn(acName, iRc, "st_DetectHemmingRelatedFaces");
        return 0;
    });
}

int st_RemoveDetectedHemmingFacesInBodyAll(_AX_BODY* pzBody, const std::set<int32_t>& setHemming,
                                           const std::set<int32_t>& setPartner)
{
    return KxuLogReturn("st_RemoveDetectedHemmingFacesInBodyAll", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr);
        // The narrow faces go first, then the slivers they were joined to.
        for (const std::set<int32_t>* pset : {&setHemming, &setPartner})
            for (int32_t iId : *pset) {
                AX_ELEMENT* pzFace = nullptr;
                // Removing one face may affect others, so each is looked up by its id just before
                // its turn and not kept as a pointer. An id that is no longer found is skipped,
                // which also covers a face listed in both sets.
                if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_FACE), iId, &pzFace) != 0 ||
                    pzFace == nullptr)
                    continue;
                sp_RemoveFaceAndRelatedEdge(&pzFace);
            }
        return 0;
    });
}

int st_RemoveHemmingInSheetBodyAll(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KxuLogReturn("st_RemoveHemmingInSheetBodyAll", 99, ST_FILE, __LINE__, [&] {
        std::set<int32_t> setHemming, setPartner;
        // A failure here raises before the removal starts, so the body keeps its faces.
        Must(st_DetectHemmingInSheetBodyAll(pzBody, pzOpt, &setHemming, &setPartner),
             "st_DetectHemmingInSheetBodyAll");
        Must(st_RemoveDetectedHemmingFacesInBodyAll(pzBody, setHemming, setPartner),
             "st_RemoveDetectedHemmingFacesInBodyAll");
        return 0;
    });
}
