/*
 * Finds SFaces, or plain face groups, that lie near and opposite one another. The public functions
 * read the faces and their boxes first and pass them to st_GetAllCloseFaceGroupFromOneFaceGroup,
 * which names a candidate by its index, so the lists handed in must keep the order of the handles
 * they stand for. The close search thins out candidates by box and angle beforehand and drops
 * pairs by mean taper afterwards. The facing tests search from both sides and turn the points so
 * that they start on the first side. Pairs are keyed by face ids, so one found from both ends
 * becomes one record.
 */
#include "vuq_sbrep/ax_CheckCloseSFacePair.h"

#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using StFaceIdList = std::vector<int32_t>;
// Pairs are kept by the face-id lists of their SFaces, so that the order of
// what is reported follows element ids, not handle values.
using StPairKey = std::pair<StFaceIdList, StFaceIdList>;

// A null SFace answers an empty group here, whereas st_GetSFaceAllFaceId refuses it.
StFaceGroup st_GetSFaceFaceGroup(AX_ELEMENT* pzSFace)
{
    StFaceGroup v;
    if (pzSFace == nullptr)
        return v;
    st_SbrepBlock<AX_ELEMENT*> zFace;
    st_SbrepBlock<int> zDir;
    int nFace = 0;
    // One count comes back for both arrays, so each block is told it separately before its
    // contents are read.
    AX_SBREP_CALL("ax_GetSFaceAllFace", ax_GetSFaceAllFace(pzSFace, &nFace, zFace.Out(), zDir.Out()));
    *zFace.Count() = nFace;
    *zDir.Count() = nFace;
    // Without a direction array each face counts as sense 1.
    for (int i = 0; i < zFace.Size(); ++i)
        v.push_back({zFace[i], zDir.Get() != nullptr ? zDir[i] : 1});
    return v;
}

// The ids stay in the order in which the SFace hands out its faces; they are not sorted, so that
// order is part of the pair key.
StFaceIdList st_GetSFaceAllFaceId(AX_ELEMENT* pzSFace)
{
    KXU_CHECK(pzSFace != 0);
    st_SbrepBlock<AX_ELEMENT*> zFace;
    int nFace = 0;
    AX_SBREP_CALL("ax_GetSFaceAllFace", ax_GetSFaceAllFace(pzSFace, &nFace, zFace.Out(), nullptr));
    *zFace.Count() = nFace;
    StFaceIdList v;
    for (int i = 0; i < zFace.Size(); ++i) {
        int32_t iId = -1;
        AX_SBREP_CALL("ax_getidx", ax_getidx(zFace[i], &iId));
        v.push_back(iId);
    }
    // An SFace without faces gets the list {-1}, so a key never holds an empty list.
    if (v.empty())
        v.push_back(-1);
    return v;
}

// Face-id lists are read once per SFace and run.
class StFaceIdCache {
public:
    // The reference stays good while further SFaces are added, because a std::map does not move
    // its entries. st_NormalisePair relies on this when it holds two of them at once.
    const StFaceIdList& Of(AX_ELEMENT* pzSFace)
    {
        auto it = m_map.find(pzSFace);
        if (it == m_map.end())
            it = m_map.emplace(pzSFace, st_GetSFaceAllFaceId(pzSFace)).first;
        return it->second;
    }

private:
    // Keyed by handle and never refreshed, so a cache must not outlive a change to the faces of
    // its SFaces. The callers make a new one for each run.
    std::map<AX_ELEMENT*, StFaceIdList> m_map;
};

// A point pair is six numbers, the first point in 0 to 2 and the second in 3 to 5. (1, 2, 0.5, 1,
// 2, 0) becomes (1, 2, 0, 1, 2, 0.5).
void st_SwapPoints(std::vector<StPointPair>* pv)
{
    for (StPointPair& p : *pv)
        for (int i = 0; i < 3; ++i)
            std::swap(p[i], p[i + 3]);
}

// The pair with the smaller face-id list first; true when it was exchanged.
bool st_NormalisePair(StFaceIdCache* pzIds, AxSFacePair* pzPair, StPairKey* pzKey)
{
    const StFaceIdList& vA = pzIds->Of(pzPair->first);
    const StFaceIdList& vB = pzIds->Of(pzPair->second);
    // Lists compare entry by entry: {3, 9} against {3, 7} is exchanged, since 7 < 9. Equal lists
    // keep the order given. The caller needs the answer to turn the point pairs along with the
    // SFaces.
    const bool bSwap = vB < vA;
    if (bSwap)
        std::swap(pzPair->first, pzPair->second);
    *pzKey = bSwap ? StPairKey(vB, vA) : StPairKey(vA, vB);
    return bSwap;
}

// Widens pzInto to hold zFrom as well. A box keeps its lower corner in 0 to 2 and its upper corner
// in 3 to 5.
void st_AddToBox(const AxMinMaxBox& zFrom, AxMinMaxBox* pzInto)
{
    // A box whose x range is inverted or NaN holds nothing and must not spoil the union; the
    // negated test catches both.
    if (!(zFrom[0] <= zFrom[3]))
        return;
    for (int i = 0; i < 3; ++i) {
        (*pzInto)[i] = std::min((*pzInto)[i], zFrom[i]);
        (*pzInto)[i + 3] = std::max((*pzInto)[i + 3], zFrom[i + 3]);
    }
}

// Whether the boxes overlap when grown by dMargin; an empty box overlaps
// nothing.
bool st_BoxesOverlap(const AxMinMaxBox& zA, const AxMinMaxBox& zB, double dMargin)
{
    // The margin enters each comparison once, so it is the whole gap allowed along an axis, not a
    // gap per box. With a margin of 0.5, the ranges 0 to 1 and 1.5 to 2 still pass, since 1.5 -
    // 0.5 <= 1; a range starting at 1.6 does not. One axis too far apart settles it.
    for (int i = 0; i < 3; ++i)
        if (!(zA[i] - dMargin <= zB[i + 3] && zB[i] - dMargin <= zA[i + 3]))
            return false;
    return true;
}

// Taking a set means that a face shared by several SFaces has its box computed once.
StFaceBoxMap st_BoxMapOf(const double adTol[3], const std::set<AX_ELEMENT*>& setFace)
{
    StFaceBoxMap map;
    for (AX_ELEMENT* pzFace : setFace) {
        AxMinMaxBox z = ax_EmptyMinMaxBox();
        AX_SBREP_CALL("st_GetFaceMinMaxBox", st_GetFaceMinMaxBox(adTol, pzFace, &z));
        map[pzFace] = z;
    }
    return map;
}

// The diagonal of the box around all faces is the longest distance two points in it can have, so a
// ray of that length reaches across the whole set. Faces filling 10 x 10 x 0.5 give sqrt(200.25),
// about 14.15.
double st_DiagonalOf(const StFaceBoxMap& mapBox)
{
    AxMinMaxBox zAll = ax_EmptyMinMaxBox();
    for (const auto& z : mapBox)
        st_AddToBox(z.second, &zAll);
    return std::sqrt((zAll[3] - zAll[0]) * (zAll[3] - zAll[0]) + (zAll[4] - zAll[1]) * (zAll[4] - zAll[1]) +
                     (zAll[5] - zAll[2]) * (zAll[5] - zAll[2]));
}

// Keeps the order of the input, so that an index into the result is also an index into v.
std::vector<StFaceGroup> st_GroupsOf(const std::vector<std::pair<AX_ELEMENT*, StFaceGroup>>& v)
{
    std::vector<StFaceGroup> vGroup;
    for (const auto& z : v)
        vGroup.push_back(z.second);
    return vGroup;
}

// A face group from parallel arrays, each sense 1 or -1.
StFaceGroup st_FaceGroupOf(int nFace, AX_ELEMENT* const* apzFace, const int* aiSense)
{
    // Null arrays are accepted only with a count of 0. A sense of 0 is refused rather than read as
    // a default.
    KXU_CHECK(nFace >= 0);
    KXU_CHECK(nFace == 0 || (apzFace != 0 && aiSense != 0));
    StFaceGroup v;
    for (int i = 0; i < nFace; ++i) {
        KXU_CHECK(apzFace[i] != 0);
        KXU_CHECK(aiSense[i] == 1 || aiSense[i] == -1);
        v.push_back({apzFace[i], aiSense[i]});
    }
    return v;
}

} // namespace

// The list serves as seeds and as candidates, so a pair can be found from either end; the search
// merges both finds into one record. It runs without the mutual check and without a sampling
// cache.
int ax_CheckCloseSFacePair(const double adTol[3], double dDistance, double dTaper,
                           const std::vector<AX_ELEMENT*>& vSFace, AxSFacePairList* pvPair,
                           AxPointPairLists* pvPointPair, StFaceCorrespondence* pmapCorrespondence)
{
    return AX_SBREP_GUARD("ax_CheckCloseSFacePair", [&] {
        return ax_GetAllCloseSFaceFromOneSFace(adTol, dDistance, dTaper, 0, vSFace, vSFace, nullptr, pvPair,
                                               pvPointPair, pmapCorrespondence);
    });
}

int ax_GetAllCloseSFaceFromOneSFace(const double adTol[3], double dDistance, double dTaper, int bMutual,
                                    const std::vector<AX_ELEMENT*>& vSeed, const std::vector<AX_ELEMENT*>& vCandidate,
                                    StSamplingCache* pmapCache, AxSFacePairList* pvPair,
                                    AxPointPairLists* pvPointPair, StFaceCorrespondence* pmapCorrespondence)
{
    static const char* const acName = "ax_GetAllCloseSFaceFromOneSFace";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(adTol != 0);
        // A distance of 0 or NaN would let every seed fail quietly.
        KXU_CHECK(dDistance > 0.0 && std::isfinite(dDistance));
        // The comparison is false for NaN, so that is refused here too. A taper of 0 is allowed.
        KXU_CHECK(dTaper >= 0.0);

        // 1. Every SFace once, in handle order, with its face group.
        std::vector<AX_ELEMENT*> vAll(vSeed);
        vAll.insert(vAll.end(), vCandidate.begin(), vCandidate.end());
        // std::unique removes only neighbouring duplicates, so the sort must come first. std::less
        // gives pointers a total order, which a plain < does not promise.
        std::sort(vAll.begin(), vAll.end(), std::less<AX_ELEMENT*>());
        vAll.erase(std::unique(vAll.begin(), vAll.end()), vAll.end());
        std::map<AX_ELEMENT*, StFaceGroup> mapGroup;
        std::set<AX_ELEMENT*> setFace;
        for (AX_ELEMENT* pzSFace : vAll) {
            // The reference points into the map, so the group is filled in place and later looked
            // up by handle for seeds and candidates alike.
            StFaceGroup& v = mapGroup[pzSFace];
            v = st_GetSFaceFaceGroup(pzSFace);
            for (const StFaceGroupEntry& z : v)
                setFace.insert(z.pzFace);
        }

        // 2. Face boxes, and per SFace their union.
        const StFaceBoxMap mapBox = st_BoxMapOf(adTol, setFace);
        std::map<AX_ELEMENT*, AxMinMaxBox> mapSFaceBox;
        // An SFace without faces keeps the empty box and so drops out at the overlap test below.
        for (const auto& z : mapGroup) {
            AxMinMaxBox zBox = ax_EmptyMinMaxBox();
            for (const StFaceGroupEntry& zEntry : z.second)
                st_AddToBox(mapBox.at(zEntry.pzFace), &zBox);
            mapSFaceBox[z.first] = zBox;
        }

        // 3. Each seed against its candidates.
        const double dMargin = dDistance + adTol[1];
        // SFaces that meet almost flat have an angle near pi; a sharper corner is a bend, not two
        // sides of a wall. With dTaper 0.1 the limit is pi - 0.2, about 2.94, less the tolerance,
        // so faces at a right angle (1.57) are passed over.
        const double dMinAngle = M_PI - 2.0 * dTaper - adTol[1];
        StFaceIdCache zIds;
        // The key makes the finds from both ends meet in one record, and walking the map later
        // gives the reporting order.
        std::map<StPairKey, std::pair<AxSFacePair, StPairedFaceGroup>> mapPair;
        const int nSeed = static_cast<int>(vSeed.size());
        for (int k = 0; k < nSeed; ++k) {
            // Leaving here comes before step 4, so no pair has been written yet. The
            // correspondences are handed straight to the search and may already hold entries of
            // earlier seeds.
            if (ax_UpdateProgressOfList(k, nSeed, 0, 100) == AX_SBREP_RC_FAILED)
                return AX_SBREP_RC_FAILED;
            AX_ELEMENT* pzSeed = vSeed[k];
            // These two lists run in parallel: the search answers with an index into vKeptGroup,
            // which is then used on vKept. An entry must go into both or neither.
            std::vector<AX_ELEMENT*> vKept;
            std::vector<StFaceGroup> vKeptGroup;
            bool bSeedFailed = false;
            for (AX_ELEMENT* pzCand : vCandidate) {
                // The box test comes first because it needs no further geometry; what it rejects
                // costs neither an angle nor a ray.
                if (pzCand == pzSeed || !st_BoxesOverlap(mapSFaceBox.at(pzSeed), mapSFaceBox.at(pzCand), dMargin))
                    continue;
                if (!bMutual) {
                    double dAngle = 0.0;
                    // Three outcomes: a found angle below the limit drops the candidate, a found
                    // angle at or above it keeps it, and NOT_FOUND keeps it as well, as there is
                    // no angle to judge by. Other codes give up the seed.
                    const int iRc = st_GetAngleBetweenSFaces(adTol, pzSeed, pzCand, &dAngle);
                    if (iRc == AX_SBREP_RC_OK && dAngle < dMinAngle)
                        continue;
                    if (iRc != AX_SBREP_RC_OK && iRc != AX_SBREP_RC_NOT_FOUND) {
                        // Without the angle the pair cannot be judged: the
                        // seed is passed over rather than compared wrongly.
                        ax_ErrorClear(acName, AX_SBREP_RC_FAILED, "st_GetAngleBetweenSFaces", __FILE__, __LINE__);
                        bSeedFailed = true;
                        break;
                    }
                }
                vKept.push_back(pzCand);
                vKeptGroup.push_back(mapGroup.at(pzCand));
            }
            // Only this seed is left out; the pair may still be found when its other SFace is the
            // seed.
            if (bSeedFailed || vKept.empty())
                continue;
            StPairedFaceGroupMap mapPaired;
            // The distance also serves as boundary spacing and radius bound, and -1 leaves the
            // number of sampling points to its default. The last 0 before the group is the value
            // ax_IsFacingSFaceGroupPair2 passes for bFront 1, so the rays go into the material.
            if (st_GetAllCloseFaceGroupFromOneFaceGroup(adTol, dDistance, -1, dDistance, dDistance, bMutual, 0, 0,
                                                        mapGroup.at(pzSeed), vKeptGroup, mapBox, pmapCache,
                                                        &mapPaired, pmapCorrespondence) != 0) {
                ax_ErrorClear(acName, AX_SBREP_RC_FAILED, "st_GetAllCloseFaceGroupFromOneFaceGroup", __FILE__,
                              __LINE__);
                // A failed search costs this seed its finds but not the run, which still answers
                // OK.
                continue;
            }
            for (auto& zPaired : mapPaired) {
                AxSFacePair zPair(pzSeed, vKept.at(static_cast<size_t>(zPaired.first)));
                StPairKey zKey;
                // The points arrive starting on the seed. When the pair is exchanged they must be
                // turned before the merge, or one record would mix both directions.
                if (st_NormalisePair(&zIds, &zPair, &zKey))
                    st_SwapPoints(&zPaired.second.vPair);
                // In a thin wall the top finds the bottom and later the bottom finds the top. Both
                // give the same key, so the second find is merged into the first record instead of
                // adding a pair.
                auto it = mapPair.find(zKey);
                if (it != mapPair.end())
                    st_MergePairedFaceGroup(&it->second.second, zPaired.second);
                else
                    mapPair.emplace(zKey, std::make_pair(zPair, zPaired.second));
            }
        }

        // 4. The pairs of a small enough mean taper, in face-id order.
        const double dMaxMeanTaper = dTaper + adTol[1];
        for (const auto& z : mapPair) {
            // The limit applies to the merged record, so it can be tested only after all seeds are
            // done. The negated comparison also drops a NaN taper.
            if (!(z.second.second.dMeanTaper < dMaxMeanTaper))
                continue;
            // Both lists are appended to in the same pass, so lists that start out equally long
            // stay matched by index.
            if (pvPair != nullptr)
                pvPair->push_back(z.second.first);
            if (pvPointPair != nullptr)
                pvPointPair->push_back(z.second.second.vPair);
        }

        // 5. Correspondences made symmetric, without empty entries.
        if (pmapCorrespondence != nullptr) {
            // The loop adds to the map, so it walks a copy and sees only what was there before.
            // {top: {bottom}} gains {bottom: {top}}. Entries the caller already had in the map are
            // treated the same way.
            const StFaceCorrespondence mapFound = *pmapCorrespondence;
            for (const auto& z : mapFound)
                for (AX_ELEMENT* pzB : z.second)
                    (*pmapCorrespondence)[pzB].insert(z.first);
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns.
            for (auto it = pmapCorrespondence->begin(); it != pmapCorrespondence->end();)
                it = it->second.empty() ? pmapCorrespondence->erase(it) : std::next(it);
        }
        return AX_SBREP_RC_OK;
    });
}

int ax_IsFacingSFaceGroupPair2(double dRayLength, int nPoint, double dSpacing, double dRadiusBound,
                               int bKeepBoundary, int bFront, int nSFace0, AX_ELEMENT* const* apzSFace0,
                               int nSFace1, AX_ELEMENT* const* apzSFace1, StSamplingCache* pmapCache,
                               int* pbFacing, double* pdMaxTaper, AxSFacePairList* pvPair,
                               std::vector<StPointPair>* pvPointPair)
{
    return AX_SBREP_GUARD("ax_IsFacingSFaceGroupPair2", [&] {
        KXU_CHECK(apzSFace0 != 0 && apzSFace1 != 0);
        // Both arrays must be given even when a count is 0.
        KXU_CHECK(nSFace0 >= 0 && nSFace1 >= 0);
        double adTol[3] = {};
        AX_SBREP_CALL("ax_GetTol", ax_GetTol(adTol));

        // 2. Each side's SFaces with their face groups, in handle order.
        std::vector<std::pair<AX_ELEMENT*, StFaceGroup>> avSide[2];
        std::set<AX_ELEMENT*> setFace;
        const int anSFace[2] = {nSFace0, nSFace1};
        AX_ELEMENT* const* aapzSFace[2] = {apzSFace0, apzSFace1};
        for (int s = 0; s < 2; ++s) {
            for (int i = 0; i < anSFace[s]; ++i) {
                avSide[s].emplace_back(aapzSFace[s][i], st_GetSFaceFaceGroup(aapzSFace[s][i]));
                for (const StFaceGroupEntry& z : avSide[s].back().second)
                    setFace.insert(z.pzFace);
            }
            // The first record of a reached SFace stays, so the order of the search decides which
            // one that is. Sorting by handle makes it independent of the order in which the caller
            // lists the SFaces.
            std::stable_sort(avSide[s].begin(), avSide[s].end(), [](const auto& a, const auto& b) {
                return std::less<AX_ELEMENT*>()(a.first, b.first);
            });
        }

        // 3. Boxes, and the ray length they give when none was set.
        const StFaceBoxMap mapBox = st_BoxMapOf(adTol, setFace);
        // Only a negative length is replaced; 0 is passed on as it is.
        const double dRay = dRayLength < 0.0 ? st_DiagonalOf(mapBox) : dRayLength;

        // 4, 5. Each side against the other; the first record of an SFace
        // reached stays.
        StFaceIdCache zIds;
        std::map<StPairKey, AxSFacePair> mapPair;
        // Keyed by the SFace reached, with the side it is on. An SFace reached from several others
        // therefore gives its points once, while mapPair still lists each pair.
        std::map<AX_ELEMENT*, std::pair<int, StPairedFaceGroup>> mapResult;
        for (int s = 0; s < 2; ++s) {
            const int o = 1 - s;
            const std::vector<StFaceGroup> vCandidate = st_GroupsOf(avSide[o]);
            for (const auto& zSFace : avSide[s]) {
                StPairedFaceGroupMap mapPaired;
                // Unlike in the close search, a failure here ends the whole call: a missing side
                // could turn the answer into a false no.
                if (st_GetAllCloseFaceGroupFromOneFaceGroup(adTol, dRay, nPoint, dSpacing, dRadiusBound, 0,
                                                            bKeepBoundary, bFront ? 0 : 1, zSFace.second,
                                                            vCandidate, mapBox, pmapCache, &mapPaired,
                                                            nullptr) != 0)
                    AX_RAISE("st_GetAllCloseFaceGroupFromOneFaceGroup");
                for (const auto& zPaired : mapPaired) {
                    AX_ELEMENT* pzOther = avSide[o].at(static_cast<size_t>(zPaired.first)).first;
                    AxSFacePair zPair(zSFace.first, pzOther);
                    StPairKey zKey;
                    // The answer is not needed: the points here follow the side, not the face ids,
                    // and are turned in step 6.
                    st_NormalisePair(&zIds, &zPair, &zKey);
                    mapPair.emplace(zKey, zPair);
                    // The points start on the searching side s and end on side o, which is the
                    // side stored.
                    mapResult.emplace(pzOther, std::make_pair(o, zPaired.second));
                }
            }
        }

        // 6. Outputs: every point pair's first point on side 0.
        if (pvPair != nullptr)
            for (const auto& z : mapPair)
                pvPair->push_back(z.second);
        double dMax = 0.0;
        bool bFirst = true;
        for (auto& z : mapResult) {
            // Reached on side 0 means searched from side 1, so these points start on side 1 and
            // are turned.
            if (z.second.first == 0)
                st_SwapPoints(&z.second.second.vPair);
            if (pvPointPair != nullptr)
                pvPointPair->insert(pvPointPair->end(), z.second.second.vPair.begin(), z.second.second.vPair.end());
            // The first record sets the value whatever it is, so the result does not depend on the
            // starting 0.
            if (bFirst || z.second.second.dMaxTaper > dMax)
                dMax = z.second.second.dMaxTaper;
            bFirst = false;
        }
        if (pbFacing != nullptr)
            *pbFacing = mapResult.empty() ? 0 : 1;
        if (!mapResult.empty() && pdMaxTaper != nullptr)
            *pdMaxTaper = dMax;
        return AX_SBREP_RC_OK;
    });
}

int ax_IsFacingSFaceGroupPair(double dRayLength, int nPoint, double dSpacing, double dRadiusBound,
                              int bKeepBoundary, int nSFace0, AX_ELEMENT* const* apzSFace0, int nSFace1,
                              AX_ELEMENT* const* apzSFace1, StSamplingCache* pmapCache, int* pbFacing,
                              double* pdMaxTaper, AxSFacePairList* pvPair, std::vector<StPointPair>* pvPointPair)
{
    return AX_SBREP_GUARD("ax_IsFacingSFaceGroupPair", [&] {
        return ax_IsFacingSFaceGroupPair2(dRayLength, nPoint, dSpacing, dRadiusBound, bKeepBoundary, 1,
                                          nSFace0, apzSFace0, nSFace1, apzSFace1, pmapCache, pbFacing,
                                          pdMaxTaper, pvPair, pvPointPair);
    });
}

// The addresses of the two parameters serve as arrays of length 1; they stay valid because the
// call ends before this function returns.
int ax_IsFacingSFacePair2(double dRayLength, int nPoint, double dSpacing, double dRadiusBound, int bKeepBoundary,
                          int bFront, AX_ELEMENT* pzSFace0, AX_ELEMENT* pzSFace1, int* pbFacing,
                          double* pdMaxTaper, std::vector<StPointPair>* pvPointPair)
{
    return AX_SBREP_GUARD("ax_IsFacingSFacePair2", [&] {
        return ax_IsFacingSFaceGroupPair2(dRayLength, nPoint, dSpacing, dRadiusBound, bKeepBoundary, bFront,
                                          1, &pzSFace0, 1, &pzSFace1, nullptr, pbFacing, pdMaxTaper,
                                          nullptr, pvPointPair);
    });
}

int ax_IsFacingSFacePair(double dRayLength, int nPoint, double dSpacing, double dRadiusBound, int bKeepBoundary,
                         AX_ELEMENT* pzSFace0, AX_ELEMENT* pzSFace1, int* pbFacing, double* pdMaxTaper,
                         std::vector<StPointPair>* pvPointPair)
{
    return AX_SBREP_GUARD("ax_IsFacingSFacePair", [&] {
        return ax_IsFacingSFacePair2(dRayLength, nPoint, dSpacing, dRadiusBound, bKeepBoundary, 1, pzSFace0,
                                     pzSFace1, pbFacing, pdMaxTaper, pvPointPair);
    });
}

int ax_IsFacingFaceGroupPair2(double dRayLength, int nPoint, double dSpacing, int bKeepBoundary, int nFaceA,
                              AX_ELEMENT* const* apzFaceA, const int* aiSenseA, int nFaceB,
                              AX_ELEMENT* const* apzFaceB, const int* aiSenseB, int* pbFacing,
                              std::vector<StPointPair>* pvPointPair)
{
    return AX_SBREP_GUARD("ax_IsFacingFaceGroupPair2", [&] {
        // Cleared before anything can fail, so refused arguments leave 0 and not the caller's old
        // value.
        if (pbFacing != nullptr)
            *pbFacing = 0;
        double adTol[3] = {};
        AX_SBREP_CALL("ax_GetTol", ax_GetTol(adTol));
        const StFaceGroup avGroup[2] = {st_FaceGroupOf(nFaceA, apzFaceA, aiSenseA),
                                        st_FaceGroupOf(nFaceB, apzFaceB, aiSenseB)};
        std::set<AX_ELEMENT*> setFace;
        for (const StFaceGroup& v : avGroup)
            for (const StFaceGroupEntry& z : v)
                setFace.insert(z.pzFace);
        const StFaceBoxMap mapBox = st_BoxMapOf(adTol, setFace);
        const double dRay = dRayLength < 0.0 ? st_DiagonalOf(mapBox) : dRayLength;
        for (int s = 0; s < 2; ++s) {
            StPairedFaceGroupMap mapPaired;
            // The radius bound is fixed at -1.0, as this form has no parameter for it, and the 0
            // before the group casts the rays into the material. The candidate list holds a single
            // group, so a find always means the other side.
            if (st_GetAllCloseFaceGroupFromOneFaceGroup(adTol, dRay, nPoint, dSpacing, -1.0, 0, bKeepBoundary, 0,
                                                        avGroup[s], {avGroup[1 - s]}, mapBox, nullptr, &mapPaired,
                                                        nullptr) != 0)
                AX_RAISE("st_GetAllCloseFaceGroupFromOneFaceGroup");
            for (auto& zPaired : mapPaired) {
                if (pbFacing != nullptr)
                    *pbFacing = 1;
                if (pvPointPair == nullptr)
                    continue;
                // In the second pass the search starts from group B, so its points are turned to
                // start on group A. Finds of both passes are appended one after the other, not
                // merged.
                if (s == 1)
                    st_SwapPoints(&zPaired.second.vPair);
                pvPointPair->insert(pvPointPair->end(), zPaired.second.vPair.begin(), zPaired.second.vPair.end());
            }
        }
        return AX_SBREP_RC_OK;
    });
}
