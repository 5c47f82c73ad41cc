// The engine of the close-pair and facing tests: sampling points over every
// face of one face group, a ray from each, and per candidate group reached
// the point pairs and taper angles found.
#include "vuq_sbrep/st_CloseSFacePair.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_simplify/hole_removal/sp_RemoveHoleAll.h"
#include "vuq_topology/face_division/st_AxArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

enum : int { AX_RC_INTERNAL = 99 };
// Interior sampling points per face when the caller gives a negative count.
const int DEFAULT_POINT_COUNT = 100;

// Tells a filled box from an empty one by its lower x bound alone: infinity there means that
// nothing was put in.
bool st_IsSet(const AxMinMaxBox& z)
{
    return z[0] < std::numeric_limits<double>::infinity();
}

// The candidate groups flattened for the ray search. vFace and vBox run in parallel, so index i in
// both means the same face; the ids in mapFace2GroupId are positions in vCandidate, and the result
// map is keyed by them.
struct CandidateTables {
    std::vector<AX_ELEMENT*> vFace;
    std::vector<AxMinMaxBox> vBox;
    std::map<AX_ELEMENT*, int> mapFace2GroupId;
};

// Every face of the candidate groups in group order; a face listed in two
// groups belongs to the first.
CandidateTables st_Tables(const std::vector<StFaceGroup>& vCandidate, const StFaceBoxMap& mapMinMaxBox)
{
    CandidateTables z;
    for (size_t g = 0; g < vCandidate.size(); ++g)
        for (const StFaceGroupEntry& e : vCandidate[g]) {
            z.vFace.push_back(e.pzFace);
            const auto it = mapMinMaxBox.find(e.pzFace);
            // A face without a known box still gets an entry, the empty box, because skipping it
            // would shift every later box against its face.
            z.vBox.push_back(it != mapMinMaxBox.end() ? it->second : ax_EmptyMinMaxBox());
            // emplace ignores a key that exists, which gives a face listed twice to the earlier
            // group; plain assignment would give it to the later one.
            z.mapFace2GroupId.emplace(e.pzFace, static_cast<int>(g));
        }
    return z;
}

// Spans every set box of the map, not just those of the candidates. Entries 0 to 2 hold the minima
// and 3 to 5 the maxima; if no box is set, the result stays the empty box.
AxMinMaxBox st_TotalBox(const StFaceBoxMap& mapMinMaxBox)
{
    AxMinMaxBox z = ax_EmptyMinMaxBox();
    for (const auto& it : mapMinMaxBox) {
        if (!st_IsSet(it.second))
            continue;
        for (int k = 0; k < 3; ++k) {
            z[k] = std::min(z[k], it.second[k]);
            z[3 + k] = std::max(z[3 + k], it.second[3 + k]);
        }
    }
    return z;
}

// Samples each face of vFaceGroup and sends its points through the nearest-group search. Interior
// results go straight into the caller's map, boundary results into a separate one that is merged
// afterwards under a stricter rule. In the mutual mode, groups that no interior point confirmed
// are then removed again.
int st_CloseGroups(const double adTol[3], double dRayLength, int nPoint, double dSpacing, double dRadiusBound,
                   int bMutual, int bKeepBoundary, int bFlip, const StFaceGroup& vFaceGroup,
                   const std::vector<StFaceGroup>& vCandidate, const StFaceBoxMap& mapMinMaxBox,
                   StSamplingCache* pmapCache, StPairedFaceGroupMap* pmapPairedFaceGroup,
                   StFaceCorrespondence* pmapCorrespondence)
{
    static const char* const acName = "st_GetAllCloseFaceGroupFromOneFaceGroup";
    KXU_CHECK(pmapPairedFaceGroup != 0);
    if (nPoint < 0)
        nPoint = DEFAULT_POINT_COUNT;
    // A count of 0 or a spacing of 0 or NaN would sample nothing, or
    // without end.
    KXU_CHECK(nPoint > 0);
    // Both comparisons are false for NaN, so this form refuses it, while a test for dSpacing != 0
    // would let it pass. A negative spacing is valid and asks for the derived one below.
    KXU_CHECK(dSpacing < 0 || dSpacing > 0);

    const CandidateTables zTables = st_Tables(vCandidate, mapMinMaxBox);
    const AxMinMaxBox zTotalBox = st_TotalBox(mapMinMaxBox);

    std::vector<AX_ELEMENT*> vGroupFace;
    for (const StFaceGroupEntry& e : vFaceGroup)
        vGroupFace.push_back(e.pzFace);
    StAxArray<AX_ELEMENT*> zBoundary;
    if (ax_GetBoundaryEdgesOfConnectedFaces(static_cast<int>(vGroupFace.size()), vGroupFace.data(), &zBoundary.n,
                                            &zBoundary.p) != 0)
        AX_RAISE("ax_GetBoundaryEdgesOfConnectedFaces");
    // The set serves the sampling calls; the array is kept as well, because the length sum below
    // needs its order.
    const std::set<AX_ELEMENT*> setBoundary(zBoundary.begin(), zBoundary.end());

    if (dSpacing < 0) {
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // Summed in collection order, so that the sum does not depend on
        // where the edges lie in memory.
        double dLength = 0.0;
        for (AX_ELEMENT* pzEdge : zBoundary)
            dLength = ax_AddEdgeLength(dLength, pzEdge);
        // A boundary of length 40 with 10 points gives a spacing of 4. Ten times the tolerance is
        // the lower limit, which also covers a group without boundary edges, where the length is
        // 0.
        dSpacing = std::max(10.0 * dTol0, dLength / nPoint);
        KXU_CHECK(dSpacing > 0);
    }

    std::set<int> setConfirmed;
    StPairedFaceGroupMap mapBoundaryPaired;
    StFaceCorrespondence mapInteriorCorr, mapBoundaryCorr;
    for (const StFaceGroupEntry& zEntry : vFaceGroup) {
        std::vector<StUvPoint> vInterior, vBoundary;
        if (const int iRc = st_GenerateSamplingPointsOnFace(adTol, zEntry.pzFace, nPoint, dSpacing, setBoundary,
                                                            pmapCache, &vInterior, &vBoundary)) {
            // A face that cannot be sampled is skipped with a warning; the other faces of the
            // group still count and the function can still return 0.
            ax_Warn(acName, iRc, "st_GenerateSamplingPointsOnFace");
            continue;
        }
        for (const StUvPoint& uv : vInterior) {
            // Stays -1 unless the search confirms a group, and is handed over in the mutual mode
            // only.
            int iConfirmed = -1;
            AX_ELEMENT* pzNearest = nullptr;
            st_GetNearestFaceGroupFromOneSamplePoint(adTol, dRayLength, dRadiusBound, bFlip, zEntry, uv.data(),
                                                     vCandidate, zTables.vFace, zTables.vBox,
                                                     zTables.mapFace2GroupId, zTotalBox, mapMinMaxBox,
                                                     pmapPairedFaceGroup, bMutual != 0 ? &iConfirmed : nullptr,
                                                     &pzNearest);
            if (iConfirmed >= 0)
                setConfirmed.insert(iConfirmed);
            if (pmapCorrespondence != nullptr && pzNearest != nullptr)
                mapInteriorCorr[zEntry.pzFace].insert(pzNearest);
        }
        for (const StUvPoint& uv : vBoundary) {
            AX_ELEMENT* pzNearest = nullptr;
            // Boundary points pass no place for a confirmation. In the mutual mode a group they
            // alone reached is therefore dropped below, even with bKeepBoundary set, unless an
            // interior point confirmed it.
            st_GetNearestFaceGroupFromOneSamplePoint(adTol, dRayLength, dRadiusBound, bFlip, zEntry, uv.data(),
                                                     vCandidate, zTables.vFace, zTables.vBox,
                                                     zTables.mapFace2GroupId, zTotalBox, mapMinMaxBox,
                                                     &mapBoundaryPaired, nullptr, &pzNearest);
            if (pmapCorrespondence != nullptr && pzNearest != nullptr)
                mapBoundaryCorr[zEntry.pzFace].insert(pzNearest);
        }
    }

    // What boundary points found counts where interior points found the
    // group too, or when it is asked for.
    for (const auto& it : mapBoundaryPaired) {
        // The lookup is in the caller's map, so groups that were in it before the call count as
        // found too. With 10 interior and 12 boundary pairs for one group, the merged entry holds
        // 22.
        const auto itFound = pmapPairedFaceGroup->find(it.first);
        if (itFound != pmapPairedFaceGroup->end())
            st_MergePairedFaceGroup(&itFound->second, it.second);
        else if (bKeepBoundary != 0)
            pmapPairedFaceGroup->emplace(it.first, it.second);
    }
    // The same rule, but by sampled face instead of by group: once interior points of a face
    // reached anything, all that its boundary points reached is added.
    for (const auto& it : mapBoundaryCorr) {
        const auto itFound = mapInteriorCorr.find(it.first);
        if (itFound != mapInteriorCorr.end())
            itFound->second.insert(it.second.begin(), it.second.end());
        else if (bKeepBoundary != 0)
            mapInteriorCorr.emplace(it.first, it.second);
    }

    // Outside the mutual mode nothing was confirmed, so the removal below would empty the whole
    // map. The correspondences are left unwritten here.
    if (bMutual == 0)
        return 0;
    std::set<AX_ELEMENT*> setRemoved;
    for (auto it = pmapPairedFaceGroup->begin(); it != pmapPairedFaceGroup->end();) {
        if (setConfirmed.count(it->first) != 0) {
            ++it;
            continue;
        }
        // An id outside vCandidate, which a map filled beforehand may hold, is erased as well but
        // has no faces to look up.
        if (it->first >= 0 && static_cast<size_t>(it->first) < vCandidate.size())
            for (const StFaceGroupEntry& e : vCandidate[static_cast<size_t>(it->first)])
                setRemoved.insert(e.pzFace);
        it = pmapPairedFaceGroup->erase(it);
    }
    if (pmapCorrespondence != nullptr)
        for (const auto& it : mapInteriorCorr) {
            std::set<AX_ELEMENT*>& setOut = (*pmapCorrespondence)[it.first];
            // Both inputs are sets in the same pointer order, as set_difference requires. The
            // result is added to what the caller's set already holds, and a face whose partners
            // were all removed still gets an entry, possibly empty.
            std::set_difference(it.second.begin(), it.second.end(), setRemoved.begin(), setRemoved.end(),
                                std::inserter(setOut, setOut.end()));
        }
    return 0;
}

} // namespace

// Adds the pairs of zFrom to pzInto and combines the tapers. The mean is weighted by pair count: 2
// pairs with mean 3 and 6 pairs with mean 1 give (6 + 6) / 8 = 1.5. The counts must be read before
// the pairs are appended; with no pairs on either side the mean is left alone, which avoids
// dividing by zero.
void st_MergePairedFaceGroup(StPairedFaceGroup* pzInto, const StPairedFaceGroup& zFrom)
{
    const double n = static_cast<double>(pzInto->vPair.size());
    const double m = static_cast<double>(zFrom.vPair.size());
    if (n + m > 0)
        pzInto->dMeanTaper = (n * pzInto->dMeanTaper + m * zFrom.dMeanTaper) / (n + m);
    pzInto->dMaxTaper = std::max(pzInto->dMaxTaper, zFrom.dMaxTaper);
    pzInto->vPair.insert(pzInto->vPair.end(), zFrom.vPair.begin(), zFrom.vPair.end());
}

int st_GetAllCloseFaceGroupFromOneFaceGroup(const double adTol[3], double dRayLength, int nPoint, double dSpacing,
                                            double dRadiusBound, int bMutual, int bKeepBoundary, int bFlip,
                                            const StFaceGroup& vFaceGroup, const std::vector<StFaceGroup>& vCandidate,
                                            const StFaceBoxMap& mapMinMaxBox, StSamplingCache* pmapCache,
                                            StPairedFaceGroupMap* pmapPairedFaceGroup,
                                            StFaceCorrespondence* pmapCorrespondence)
{
    // The checks in st_CloseGroups rely on this guard, which turns a failed one into the return
    // code 99.
    return KXU_GUARD_RC("st_GetAllCloseFaceGroupFromOneFaceGroup", static_cast<int>(AX_RC_INTERNAL), [&] {
        return st_CloseGroups(adTol, dRayLength, nPoint, dSpacing, dRadiusBound, bMutual, bKeepBoundary, bFlip,
                              vFaceGroup, vCandidate, mapMinMaxBox, pmapCache, pmapPairedFaceGroup,
                              pmapCorrespondence);
    });
}
