/*
 * Joins general step attributes that describe one step between them, in three independent passes
 * over a body: steps that share a wall, steps where a wall of one is a side of the other, and
 * steps whose two sides lie on the same SFaces. A pass reads the wall, convex and concave faces of
 * its candidates, tests them, unites the lists and creates one step with the height and location
 * of the highest member before the old attributes are deleted. Deleted handles must not be used
 * again, so the passes track steps by id or by nulled slots. Helpers raise on failure and rely on
 * the guard of their caller.
 */
#include "vuq_simplify/step_recognition/st_MergeSimpleStepAttributes.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/qox3_interface/ax_ckatid.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetRelatedGeneralStepAttr.h"
#include "vuq_simplify/step_recognition/st_StepElementLists.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>

namespace {

// Heights of steps that share a wall count as one within this (model
// units).
const double SAME_WALL_HEIGHT_TOL = 0.2;

// Copies the handles, so the result stays valid after the holder of the array is gone. A null
// array or a count of zero or less gives an empty vector.
std::vector<AX_ELEMENT*> st_Vec(int n, AX_ELEMENT** apz)
{
    return std::vector<AX_ELEMENT*>(apz, apz + (apz != nullptr && n > 0 ? n : 0));
}

// Nothing is cached here: each call asks for the relations again, which matters because merging
// one face's steps changes what the next face is related to.
std::vector<AX_ELEMENT*> st_Related(AX_ELEMENT* pzFace)
{
    int n = 0;
    StAxArrayHolder<AX_ELEMENT*> z;
    if (sp_GetRelatedGeneralStepAttr(pzFace, &n, &z.p) != 0)
        AX_RAISE("sp_GetRelatedGeneralStepAttr");
    return st_Vec(n, z.p);
}

std::vector<AX_ELEMENT*> st_BodyFaces(AX_ELEMENT* pzBody)
{
    int n = 0;
    StAxArrayHolder<AX_ELEMENT*> z;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &n, &z.p) != 0)
        AX_RAISE("ax_GetAllElement");
    return st_Vec(n, z.p);
}

bool st_Contains(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* p) { return std::find(v.begin(), v.end(), p) != v.end(); }

// Compares handles, so two different faces on one SFace do not count as shared; st_SFacesOf is
// applied first where they should. An empty list shares nothing.
bool st_Share(const std::vector<AX_ELEMENT*>& a, const std::vector<AX_ELEMENT*>& b)
{
    return std::any_of(a.begin(), a.end(), [&](AX_ELEMENT* p) { return st_Contains(b, p); });
}

// Some face of a equals or shares an edge with some face of b.
bool st_Touch(const std::vector<AX_ELEMENT*>& a, const std::vector<AX_ELEMENT*>& b)
{
    // Tries each pair until one touches, so the cost grows with the product of the list sizes. If
    // either list is empty the answer is false.
    for (AX_ELEMENT* p : a)
        for (AX_ELEMENT* q : b) {
            if (p == q)
                return true;
            int nEdge = 0;
            StAxArrayHolder<AX_ELEMENT*> zEdge;
            if (ax_GetFaceFaceCommonEdges(p, q, &nEdge, &zEdge.p) != 0)
                AX_RAISE("ax_GetFaceFaceCommonEdges");
            if (nEdge > 0)
                return true;
        }
    return false;
}

void st_Insert(st_ElementIdSet* pz, const std::vector<AX_ELEMENT*>& v) { pz->insert(v.begin(), v.end()); }

// A positive code is a failure and raises; a face that has no SFace is left out without an error.
// A side whose faces all lack one thus gives an empty list, which matches nothing in st_Share.
// Repeats are kept, since only membership is asked.
std::vector<AX_ELEMENT*> st_SFacesOf(const std::vector<AX_ELEMENT*>& vpzFace)
{
    std::vector<AX_ELEMENT*> v;
    for (AX_ELEMENT* pzFace : vpzFace) {
        AX_ELEMENT* pzSFace = nullptr;
        const int iRc = ax_GetFaceSFace(pzFace, &pzSFace);
        if (iRc > 0)
            AX_RAISE("ax_GetFaceSFace");
        if (iRc == 0 && pzSFace != nullptr)
            v.push_back(pzSFace);
    }
    return v;
}

// Runs the merge of one face on every face of the body; a face whose merge
// fails is logged under acName and the others go on.
int st_MergeOnEveryFace(const char* acName, AX_ELEMENT* pzBody, int (*pfMerge)(AX_ELEMENT*), const char* acMerge)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        // The face list is taken once, before the first merge. The merges replace step attributes
        // and leave the faces alone, so the list holds throughout the loop.
        for (AX_ELEMENT* pzFace : st_BodyFaces(pzBody))
            if (const int iRc = pfMerge(pzFace))
                ax_Warn(acName, iRc, acMerge);
        return 0;
    });
}

} // namespace

// Reads one step into vectors that no longer depend on the attribute, so callers can still use the
// faces, height and location after the step is deleted. It raises on failure and has to be called
// under a guard.
st_GeneralStepFaces st_ReadGeneralStepFaces(AX_ELEMENT* pzStep)
{
    st_GeneralStepFaces z;
    int anFace[3] = {0, 0, 0};
    StAxArrayHolder<AX_ELEMENT*> azFace[3];
    if (sp_GetInfoGeneralStepAttr(pzStep, &anFace[0], &azFace[0].p, &anFace[1], &azFace[1].p, &anFace[2],
                                  &azFace[2].p, &z.dHeight, z.aadLoc) != 0)
        AX_RAISE("sp_GetInfoGeneralStepAttr");
    z.vpzWall = st_Vec(anFace[0], azFace[0].p);
    z.vpzConvex = st_Vec(anFace[1], azFace[1].p);
    z.vpzConcave = st_Vec(anFace[2], azFace[2].p);
    return z;
}

// Creates one step over the three sets and then deletes the members. The order matters: if
// creation fails, the members are all still there. ppzNew may be null when the caller has no use
// for the new step.
int st_ReplaceGeneralSteps(const std::vector<AX_ELEMENT*>& vpzMember, const st_ElementIdSet& zWall,
                           const st_ElementIdSet& zConvex, const st_ElementIdSet& zConcave, double dHeight,
                           const double aadLoc[2][3], AX_ELEMENT** ppzNew)
{
    return KXU_GUARD_RC("st_ReplaceGeneralSteps", 99, [&] {
        StAxArrayHolder<AX_ELEMENT*> azFace[3];
        azFace[0].p = st_ToArray(zWall);
        azFace[1].p = st_ToArray(zConvex);
        azFace[2].p = st_ToArray(zConcave);
        AX_ELEMENT* pzNew = nullptr;
        if (sp_CreateGeneralStepAttr(static_cast<int>(zWall.size()), azFace[0].p, static_cast<int>(zConvex.size()),
                                     azFace[1].p, static_cast<int>(zConcave.size()), azFace[2].p, dHeight, aadLoc,
                                     &pzNew) != 0 ||
            pzNew == nullptr)
            AX_RAISE("sp_CreateGeneralStepAttr");
        if (ppzNew != nullptr)
            *ppzNew = pzNew;
        // ax_delatr is given a copy of the handle, so the entries of vpzMember and the caller's
        // own variables are not cleared. The caller has to drop them after success.
        for (AX_ELEMENT* pzMember : vpzMember) {
            AX_ELEMENT* pz = pzMember;
            if (ax_delatr(&pz) != 0)
                AX_RAISE("ax_delatr");
        }
        return 0;
    });
}

namespace {

// The walls and the convex and concave sides of two steps together.
struct st_StepFaceSets {
    // Each set holds a face once even if both steps list it. Nothing here stops a face from being
    // in two of the sets, for example a wall of one step that is a side of the other; the merge
    // functions deal with that before they create the new step.
    st_ElementIdSet zWall, zConvex, zConcave;
};

st_StepFaceSets st_JoinFaces(const st_GeneralStepFaces az[2])
{
    st_StepFaceSets zSets;
    for (int m = 0; m < 2; ++m) {
        st_Insert(&zSets.zWall, az[m].vpzWall);
        st_Insert(&zSets.zConvex, az[m].vpzConvex);
        st_Insert(&zSets.zConcave, az[m].vpzConcave);
    }
    return zSets;
}

// Replaces the two steps by one over the sets, at the height and location
// of the higher: *ppzAttr0 becomes the new step and *ppzAttr1 null.
void st_ReplaceByHigherStep(const st_GeneralStepFaces az[2], const st_StepFaceSets& zSets, AX_ELEMENT** ppzAttr0,
                            AX_ELEMENT** ppzAttr1)
{
    // On equal heights the second step supplies the height and location, because the comparison is
    // strict: 3 and 5 take index 1, and so do 4 and 4.
    const int iTop = az[0].dHeight > az[1].dHeight ? 0 : 1;
    AX_ELEMENT* pzNew = nullptr;
    if (st_ReplaceGeneralSteps({*ppzAttr0, *ppzAttr1}, zSets.zWall, zSets.zConvex, zSets.zConcave, az[iTop].dHeight,
                               az[iTop].aadLoc, &pzNew) != 0)
        AX_RAISE("st_ReplaceGeneralSteps");
    *ppzAttr0 = pzNew;
    *ppzAttr1 = nullptr;
}

} // namespace

// ---- Steps sharing a wall ----

int st_MergeSimpleStepAttributes(AX_ELEMENT* pzBody)
{
    return st_MergeOnEveryFace("st_MergeSimpleStepAttributes", pzBody, st_MergeAllStepAttributeRelated2Face,
                               "st_MergeAllStepAttributeRelated2Face");
}

// Tries each pair of the steps related to the face. A merge deletes attributes while the loop
// still runs, so the steps are remembered by id and looked up in the body again before each pair,
// never through the handles read at the start.
int st_MergeAllStepAttributeRelated2Face(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_MergeAllStepAttributeRelated2Face";
    return KXU_GUARD_RC(acName, 99, [&] {
        const std::vector<AX_ELEMENT*> vpzStep = st_Related(pzFace);
        if (vpzStep.size() < 2)
            return 0;
        std::vector<int32_t> viId(vpzStep.size(), 0);
        for (size_t i = 0; i < vpzStep.size(); ++i)
            if (ax_getidx(vpzStep[i], &viId[i]) != 0)
                AX_RAISE("ax_getidx");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        AX_ELEMENT* const pzOwner = reinterpret_cast<AX_ELEMENT*>(pzBody);
        for (size_t i = 0; i < vpzStep.size(); ++i)
            for (size_t j = i + 1; j < vpzStep.size(); ++j) {
                AX_ELEMENT* pz0 = nullptr;
                AX_ELEMENT* pz1 = nullptr;
                // Step i is gone, so no later j can pair with it. With steps A, B and C, once A
                // and B have become a new step, the pair A and C ends here, and the new step is
                // not in the list of this call.
                if (ax_CheckAttrIdInOwner(viId[i], pzOwner, &pz0) != 0 || pz0 == nullptr)
                    break;
                // Only step j is gone, so the next j is still worth trying. The comparison of the
                // handles keeps a step from being merged with itself.
                if (ax_CheckAttrIdInOwner(viId[j], pzOwner, &pz1) != 0 || pz1 == nullptr || pz0 == pz1)
                    continue;
                if (const int iRc = st_Merge2AttributesSharingSameWall(&pz0, &pz1))
                    ax_Warn(acName, iRc, "st_Merge2AttributesSharingSameWall");
            }
        return 0;
    });
}

// Returns 0 whether or not it merges; the handles tell the outcome. Both unchanged means no merge.
// Otherwise either one step was dropped and its handle is null, or the first handle is the new
// step and the second is null.
int st_Merge2AttributesSharingSameWall(AX_ELEMENT** ppzAttr0, AX_ELEMENT** ppzAttr1)
{
    return KXU_GUARD_RC("st_Merge2AttributesSharingSameWall", 99, [&] {
        AX_CHECK(ppzAttr0 && ppzAttr1 && *ppzAttr0 && *ppzAttr1);
        AX_ELEMENT** const appzAttr[2] = {ppzAttr0, ppzAttr1};
        const st_GeneralStepFaces az[2] = {st_ReadGeneralStepFaces(*ppzAttr0), st_ReadGeneralStepFaces(*ppzAttr1)};
        if (!st_Share(az[0].vpzWall, az[1].vpzWall))
            return 0;
        // Copies are needed because az is const while st_FaceGroupsAreDisjoint takes arrays of
        // non-const handles.
        std::vector<AX_ELEMENT*> v0x = az[0].vpzConvex, v1x = az[1].vpzConvex;
        std::vector<AX_ELEMENT*> v0c = az[0].vpzConcave, v1c = az[1].vpzConcave;
        const bool bDx = st_FaceGroupsAreDisjoint(static_cast<int>(v0x.size()), v0x.data(),
                                                  static_cast<int>(v1x.size()), v1x.data());
        const bool bDc = st_FaceGroupsAreDisjoint(static_cast<int>(v0c.size()), v0c.data(),
                                                  static_cast<int>(v1c.size()), v1c.data());
        // Heights matter only if the steps are apart on at least one side. Then 5.0 and 5.3 stay
        // separate, while 5.0 and 5.1 go on to the next test.
        if ((bDx || bDc) && std::fabs(az[0].dHeight - az[1].dHeight) > SAME_WALL_HEIGHT_TOL)
            return 0;
        // Both the convex and the concave sides have to touch. An empty side touches nothing, so a
        // step that lacks one is not merged here.
        if (!st_Touch(v0x, v1x) || !st_Touch(v0c, v1c))
            return 0;
        for (int m = 0; m < 2; ++m) {
            const st_GeneralStepFaces& zM = az[m];
            const std::vector<AX_ELEMENT*>& vOtherWall = az[1 - m].vpzWall;
            const auto fnAllWalls = [&](const std::vector<AX_ELEMENT*>& v) {
                return std::all_of(v.begin(), v.end(), [&](AX_ELEMENT* p) { return st_Contains(vOtherWall, p); });
            };
            // A step whose faces all are walls of the other adds nothing to it and is deleted
            // without a new step being made. For example, walls {A}, convex {B} and concave {C}
            // vanish beside a step with walls {A, B, C}. Neither side can be empty at this point,
            // so the test is not met by lists without faces.
            if (fnAllWalls(zM.vpzConvex) && fnAllWalls(zM.vpzConcave) && fnAllWalls(zM.vpzWall)) {
                AX_ELEMENT* pz = *appzAttr[m];
                if (ax_delatr(&pz) != 0)
                    AX_RAISE("ax_delatr");
                *appzAttr[m] = nullptr;
                return 0;
            }
        }
        const st_StepFaceSets z = st_JoinFaces(az);
        // The united step must not have a face as both wall and side. If one step has the walls
        // {A, B} and the other has wall A with B on its convex side, B would be both, and the two
        // steps stay as they are.
        for (AX_ELEMENT* p : z.zWall)
            if (z.zConvex.count(p) != 0 || z.zConcave.count(p) != 0)
                return 0;
        st_ReplaceByHigherStep(az, z, ppzAttr0, ppzAttr1);
        return 0;
    });
}

// Disjoint means no common face and no common edge. An empty group is disjoint from anything. A
// failure answers false, so the caller then treats the groups as connected.
bool st_FaceGroupsAreDisjoint(int nFace0, AX_ELEMENT** apzFace0, int nFace1, AX_ELEMENT** apzFace1)
{
    // Inside the guard 0 stands for disjoint and 1 for connected, so that the 99 of a failure can
    // share the same return value.
    const int iRc = KXU_GUARD_RC("st_FaceGroupsAreDisjoint", 99, [&] {
        const std::vector<AX_ELEMENT*> v0 = st_Vec(nFace0, apzFace0), v1 = st_Vec(nFace1, apzFace1);
        if (st_Share(v0, v1))
            return 1;
        if (v0.empty() || v1.empty())
            return 0;
        int nEdge = 0;
        StAxArrayHolder<AX_ELEMENT*> zEdge;
        if (ax_Get2FaceGroupsCommonEdges(nFace0, apzFace0, nFace1, apzFace1, &nEdge, &zEdge.p) != 0)
            AX_RAISE("ax_Get2FaceGroupsCommonEdges");
        return nEdge == 0 ? 0 : 1;
    });
    return iRc == 0;
}

// ---- Consecutive steps ----

int st_MergeConsequtiveStepAttributes(AX_ELEMENT* pzBody)
{
    return st_MergeOnEveryFace("st_MergeConsequtiveStepAttributes", pzBody,
                               st_MergeConsequtiveStepAttributesRelated2Face,
                               "st_MergeConsequtiveStepAttributesRelated2Face");
}

int st_MergeConsequtiveStepAttributesRelated2Face(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_MergeConsequtiveStepAttributesRelated2Face";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> vpzStep = st_Related(pzFace);
        if (vpzStep.size() < 2)
            return 0;
        // Merging writes the new step into slot i and null into slot j, so the result goes on to
        // meet the remaining steps. With A, B and C, A and B merge into slot 0, which is then
        // tried against C. Null slots are passed over in both loops.
        for (size_t i = 0; i < vpzStep.size(); ++i)
            for (size_t j = i + 1; j < vpzStep.size() && vpzStep[i] != nullptr; ++j) {
                if (vpzStep[j] == nullptr)
                    continue;
                if (const int iRc = st_Merge2Attributes(&vpzStep[i], &vpzStep[j]))
                    ax_Warn(acName, iRc, "st_Merge2Attributes");
            }
        return 0;
    });
}

// Merges two steps where a wall of one is a side of the other, provided that this leaves the
// united step without a convex or without a concave side. Without a merge it returns 0 and leaves
// both handles alone.
int st_Merge2Attributes(AX_ELEMENT** ppzAttr0, AX_ELEMENT** ppzAttr1)
{
    return KXU_GUARD_RC("st_Merge2Attributes", 99, [&] {
        AX_CHECK(ppzAttr0 && ppzAttr1);
        AX_CHECK(*ppzAttr0 && *ppzAttr1);
        const st_GeneralStepFaces az[2] = {st_ReadGeneralStepFaces(*ppzAttr0), st_ReadGeneralStepFaces(*ppzAttr1)};
        st_ElementIdSet zShared;
        // Collects the walls of each step that the other step lists as convex or concave, looking
        // in both directions.
        for (int m = 0; m < 2; ++m)
            for (AX_ELEMENT* p : az[m].vpzWall)
                if (st_Contains(az[1 - m].vpzConvex, p) || st_Contains(az[1 - m].vpzConcave, p))
                    zShared.insert(p);
        if (zShared.empty())
            return 0;
        st_StepFaceSets z = st_JoinFaces(az);
        // The shared faces are already among the united walls, so they are taken out of the sides
        // to keep each of them in one role.
        for (AX_ELEMENT* p : zShared) {
            z.zConvex.erase(p);
            z.zConcave.erase(p);
        }
        // A merge needs at least one side to have run empty. Walls {A}, convex {B}, concave {C}
        // with walls {B}, convex {A}, concave {D} give walls {A, B}, no convex side and concave
        // {C, D}, and merge. If the first step also had T on its convex side, T and {C, D} would
        // both remain and nothing would happen.
        if (!z.zConvex.empty() && !z.zConcave.empty())
            return 0;
        st_ReplaceByHigherStep(az, z, ppzAttr0, ppzAttr1);
        return 0;
    });
}

// ---- Steps sharing both sides ----

int st_MergeStepsSharingBothSide(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_MergeStepsSharingBothSide";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nStep = 0;
        StAxArrayHolder<AX_ELEMENT*> zStep;
        if (sp_GetAllGeneralStepAttrInBody(pzBody, &nStep, &zStep.p) != 0)
            AX_RAISE("sp_GetAllGeneralStepAttrInBody");
        std::vector<AX_ELEMENT*> vpzStep = st_Vec(nStep, zStep.p);
        // Each step still present serves once as the seed of a group. A step created here is not
        // added to the list, but a later seed can still pick it up, as the group is gathered from
        // the current relations of the faces.
        for (size_t i = 0; i < vpzStep.size(); ++i) {
            if (vpzStep[i] == nullptr)
                continue;
            st_ElementIdSet zSet;
            if (const int iRc = st_GetCommonGeneralStepBothSide(vpzStep[i], &zSet)) {
                ax_Warn(acName, iRc, "st_GetCommonGeneralStepBothSide");
                continue;
            }
            // The set is empty when the seed lacks a side and holds just the seed when no partner
            // was found. Neither calls for a new step.
            if (zSet.size() <= 1)
                continue;
            int anFace[3] = {0, 0, 0};
            StAxArrayHolder<AX_ELEMENT*> azFace[3];
            double dHeight = -1.0;
            double aadLoc[2][3];
            if (const int iRc = st_GetFacesInGeneralStepSet(zSet, &anFace[0], &azFace[0].p, &anFace[1], &azFace[1].p,
                                                            &anFace[2], &azFace[2].p, &dHeight, aadLoc)) {
                ax_Warn(acName, iRc, "st_GetFacesInGeneralStepSet");
                continue;
            }
            const st_ElementIdSet zWall(azFace[0].p, azFace[0].p + anFace[0]);
            const st_ElementIdSet zConvex(azFace[1].p, azFace[1].p + anFace[1]);
            const st_ElementIdSet zConcave(azFace[2].p, azFace[2].p + anFace[2]);
            const std::vector<AX_ELEMENT*> vpzMember(zSet.begin(), zSet.end());
            if (const int iRc = st_ReplaceGeneralSteps(vpzMember, zWall, zConvex, zConcave, dHeight, aadLoc, nullptr)) {
                ax_Warn(acName, iRc, "st_ReplaceGeneralSteps");
                continue;
            }
            // The members are gone: compare handles, not ids.
            for (AX_ELEMENT*& pz : vpzStep)
                if (std::find(vpzMember.begin(), vpzMember.end(), pz) != vpzMember.end())
                    pz = nullptr;
        }
        return 0;
    });
}

// Adds to the set the seed and each step that has a wall face among the faces connected to the
// seed's walls and shares an SFace with the seed on both sides. Candidates are compared with the
// seed only, not with one another. If the seed has no convex or no concave faces, the set is left
// untouched.
int st_GetCommonGeneralStepBothSide(AX_ELEMENT* pzStep, st_ElementIdSet* pzStepSet)
{
    return KXU_GUARD_RC("st_GetCommonGeneralStepBothSide", 99, [&] {
        AX_CHECK(pzStep && pzStepSet);
        const st_GeneralStepFaces zA = st_ReadGeneralStepFaces(pzStep);
        if (zA.vpzConvex.empty() || zA.vpzConcave.empty())
            return 0;
        pzStepSet->insert(pzStep);
        const std::vector<AX_ELEMENT*> vpzConvexSFace = st_SFacesOf(zA.vpzConvex);
        const std::vector<AX_ELEMENT*> vpzConcaveSFace = st_SFacesOf(zA.vpzConcave);
        std::vector<AX_ELEMENT*> vpzWall = zA.vpzWall;
        int nConnected = 0;
        StAxArrayHolder<AX_ELEMENT*> zConnected;
        if (ax_GetFacesAllConnectedFaces(static_cast<int>(vpzWall.size()), vpzWall.data(), 0, &nConnected,
                                         &zConnected.p) != 0)
            AX_RAISE("ax_GetFacesAllConnectedFaces");
        for (AX_ELEMENT* pzG : st_Vec(nConnected, zConnected.p))
            for (AX_ELEMENT* pzR : st_Related(pzG)) {
                if (pzStepSet->count(pzR) != 0)
                    continue;
                const st_GeneralStepFaces zR = st_ReadGeneralStepFaces(pzR);
                // A step can be related to the face through one of its sides, so the face must
                // also be among its walls. Steps with an empty side are left out, as for the seed.
                if (zR.vpzConvex.empty() || zR.vpzConcave.empty() || !st_Contains(zR.vpzWall, pzG))
                    continue;
                // Sides are compared by SFace rather than by face, so two steps match even when
                // their sides are different faces of one SFace. Convex is compared with convex and
                // concave with concave, never crosswise.
                if (st_Share(st_SFacesOf(zR.vpzConvex), vpzConvexSFace) &&
                    st_Share(st_SFacesOf(zR.vpzConcave), vpzConcaveSFace))
                    pzStepSet->insert(pzR);
            }
        return 0;
    });
}

// Unites the faces of the steps and picks the location that belongs to the greatest height. The
// three arrays pass to the caller. An empty set of steps gives zero counts, height -1 and a
// location of zeros.
int st_GetFacesInGeneralStepSet(const st_ElementIdSet& zStepSet, int* piNumWall, AX_ELEMENT*** papzWall,
                                int* piNumSide0, AX_ELEMENT*** papzSide0, int* piNumSide1, AX_ELEMENT*** papzSide1,
                                double* pdHeight, double aadHeightPos[2][3])
{
    return KXU_GUARD_RC("st_GetFacesInGeneralStepSet", 99, [&] {
        AX_CHECK(piNumWall && papzWall && piNumSide0 && papzSide0 && piNumSide1 && papzSide1 && pdHeight &&
                 aadHeightPos);
        st_ElementIdSet zWall, zConvex, zConcave;
        double dHeight = -1.0;
        double aadLoc[2][3] = {{0, 0, 0}, {0, 0, 0}};
        for (AX_ELEMENT* pzStep : zStepSet) {
            const st_GeneralStepFaces z = st_ReadGeneralStepFaces(pzStep);
            st_Insert(&zWall, z.vpzWall);
            st_Insert(&zConvex, z.vpzConvex);
            st_Insert(&zConcave, z.vpzConcave);
            // The strict comparison keeps the first of equal heights in the set's order: with 2, 5
            // and 5, the location comes from the first 5. Height and location are taken together
            // so that they describe the same step.
            if (z.dHeight > dHeight) {
                dHeight = z.dHeight;
                for (int i = 0; i < 2; ++i)
                    for (int k = 0; k < 3; ++k)
                        aadLoc[i][k] = z.aadLoc[i][k];
            }
        }
        StAxArrayHolder<AX_ELEMENT*> azFace[3];
        azFace[0].p = st_ToArray(zWall);
        azFace[1].p = st_ToArray(zConvex);
        azFace[2].p = st_ToArray(zConcave);
        *piNumWall = static_cast<int>(zWall.size());
        *piNumSide0 = static_cast<int>(zConvex.size());
        *piNumSide1 = static_cast<int>(zConcave.size());
        *pdHeight = dHeight;
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 3; ++k)
                aadHeightPos[i][k] = aadLoc[i][k];
        AX_ELEMENT*** const appzOut[3] = {papzWall, papzSide0, papzSide1};
        for (int i = 0; i < 3; ++i) {
            *appzOut[i] = azFace[i].p;
            // Clearing the holder's pointer hands the array over; otherwise the holder's cleanup
            // would still cover an array the caller now owns. This comes after the last step that
            // can raise, so a failure leaves the outputs unwritten.
            azFace[i].p = nullptr;
        }
        return 0;
    });
}
