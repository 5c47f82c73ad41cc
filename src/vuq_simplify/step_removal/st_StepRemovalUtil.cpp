/*
 * Wraps kernel calls that return a count and an allocated array, so that the removal code works on
 * vectors and does not free the arrays itself. Calls with one array go through st_Collect; calls
 * with several arrays hand each one to st_Take or TakeGroups before the return code is tested,
 * because raising first would leave them without an owner. On top of these,
 * FeatureFacesAndNeighbours gathers the faces a removal touches and ReachInBody gives a length
 * limit for it.
 */
#include "vuq_simplify/step_removal/st_StepRemovalUtil.h"

#include "vuq_simplify/hole_removal/sp_RemoveHoleAll.h"
#include "vuq_simplify/step_recognition/sp_GetInfoGrooveAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetRelatedGeneralStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetRelatedGrooveAttr.h"
#include "vuq_simplify/step_removal/st_GetRemovalCheckMode.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>

namespace steprm {

namespace {

// The kernel signatures take non-const arrays, so the const is cast away here; this holds only for
// calls that read the array and do not write to it. An empty vector gives null, whatever its
// data() would return.
AX_ELEMENT** Data(const Faces& v)
{
    return v.empty() ? nullptr : const_cast<AX_ELEMENT**>(v.data());
}

// Loop or group arrays of one call, freed on every way out.
std::vector<Faces> TakeGroups(int n, int* anSize, AX_ELEMENT*** aapz)
{
    std::vector<Faces> vGroup;
    for (int i = 0; i < n; ++i) {
        // A missing size array makes the group empty, so its entry is still present and the result
        // keeps n entries.
        const int nSize = anSize != nullptr ? anSize[i] : 0;
        vGroup.push_back(st_Take(nSize, aapz != nullptr ? aapz[i] : nullptr));
    }
    // The outer arrays go last, since the loop reads the sizes and the inner pointers from them.
    // With n = 0 the loop is skipped and just these two are freed.
    ax_free(reinterpret_cast<void**>(&anSize));
    ax_free(reinterpret_cast<void**>(&aapz));
    return vGroup;
}

} // namespace

// The copy is independent of v, so it may outlive the vector; the caller owns it and releases it
// with ax_free. A null block counts as a failure even when the return code is 0, so null as a
// result means an empty v and nothing else.
AX_ELEMENT** NewArray(const Faces& v)
{
    if (v.empty())
        return nullptr;
    void* pBlock = nullptr;
    if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pBlock) != 0 || pBlock == nullptr)
        AX_RAISE("ax_calloc");
    AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pBlock);
    std::copy(v.begin(), v.end(), apz);
    return apz;
}

int32_t IdOf(AX_ELEMENT* pzElement)
{
    int32_t iId = -1;
    if (ax_getidx(pzElement, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

AX_ELEMENT* FindById(_AX_BODY* pzBody, int iType, int32_t iId)
{
    AX_ELEMENT* pzFound = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(iType), iId, &pzFound) != 0)
        return nullptr;
    return pzFound;
}

_AX_BODY* BodyOf(AX_ELEMENT* pzElement)
{
    _AX_BODY* pzBody = nullptr;
    // Success with a null body raises as well, so callers can use the result without a null test.
    if (ax_GetElementBody(pzElement, &pzBody) != 0 || pzBody == nullptr)
        AX_RAISE("ax_GetElementBody");
    return pzBody;
}

std::vector<Faces> ConnectedGroups(const Faces& vFace)
{
    if (vFace.empty())
        return {};
    int nGroup = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzGroup = nullptr;
    const int iRc = ax_ClassifyFacesIntoConnectedFaces(static_cast<int>(vFace.size()), Data(vFace), &nGroup,
                                                       &anSize, &aapzGroup);
    // The arrays are taken over before the raise below. After a failure the group count is not
    // relied on and 0 is passed in its place, so no inner pointer is read.
    std::vector<Faces> vGroup = TakeGroups(iRc == 0 ? nGroup : 0, anSize, aapzGroup);
    if (iRc != 0)
        AX_RAISE("ax_ClassifyFacesIntoConnectedFaces");
    return vGroup;
}

std::vector<Faces> BoundaryLoops(const Faces& vFace)
{
    if (vFace.empty())
        return {};
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzLoop = nullptr;
    const int iRc = ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(vFace.size()), Data(vFace), &nLoop, &anSize,
                                                       &aapzLoop);
    // Same order as in ConnectedGroups: take over first, raise afterwards, with a count of 0 on
    // failure.
    std::vector<Faces> vLoop = TakeGroups(iRc == 0 ? nLoop : 0, anSize, aapzLoop);
    if (iRc != 0)
        AX_RAISE("ax_GetBoundayLoopsOfConnectedFaces");
    return vLoop;
}

Faces CommonEdges(const Faces& vGroup1, const Faces& vGroup2)
{
    // With either group empty there can be no common edge, so the kernel is not called with a null
    // array.
    if (vGroup1.empty() || vGroup2.empty())
        return {};
    return st_Collect("ax_Get2FaceGroupsCommonEdges", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_Get2FaceGroupsCommonEdges(static_cast<int>(vGroup1.size()), Data(vGroup1),
                                            static_cast<int>(vGroup2.size()), Data(vGroup2), pn, papz);
    });
}

Faces ConnectedFaces(const Faces& vFace)
{
    if (vFace.empty())
        return {};
    return st_Collect("ax_GetFacesAllConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_GetFacesAllConnectedFaces(static_cast<int>(vFace.size()), Data(vFace), 0, pn, papz);
    });
}

// The running sum is passed through ax_AddEdgeLength, edge by edge. An edge listed twice is
// counted twice, so callers who want a true outline must pass each edge once; no edges give 0.
double EdgeLength(const Faces& vEdge)
{
    double dSum = 0.0;
    for (AX_ELEMENT* pzEdge : vEdge)
        dSum = ax_AddEdgeLength(dSum, pzEdge);
    return dSum;
}

Faces RelatedGeneralSteps(AX_ELEMENT* pzFace)
{
    return st_Collect("sp_GetRelatedGeneralStepAttr",
                      [&](int* pn, AX_ELEMENT*** papz) { return sp_GetRelatedGeneralStepAttr(pzFace, pn, papz); });
}

Faces RelatedGrooves(AX_ELEMENT* pzFace)
{
    return st_Collect("sp_GetRelatedGrooveAttr",
                      [&](int* pn, AX_ELEMENT*** papz) { return sp_GetRelatedGrooveAttr(pzFace, pn, papz); });
}

// Walls come from slot 0 and the two sides from slots 1 and 2, in the order the attribute reports
// them. The final output is not wanted here and is passed as null.
GeneralStep ReadGeneralStep(AX_ELEMENT* pzAttr)
{
    int an[3] = {0, 0, 0};
    AX_ELEMENT** aapz[3] = {nullptr, nullptr, nullptr};
    GeneralStep zStep;
    const int iRc = sp_GetInfoGeneralStepAttr(pzAttr, &an[0], &aapz[0], &an[1], &aapz[1], &an[2], &aapz[2],
                                              &zStep.dHeight, nullptr);
    const bool bOk = iRc == 0;
    // All three arrays are taken over even on failure, then with count 0, and the raise waits
    // until no raw pointer is left in aapz.
    zStep.vWall = st_Take(bOk ? an[0] : 0, aapz[0]);
    zStep.vSide[0] = st_Take(bOk ? an[1] : 0, aapz[1]);
    zStep.vSide[1] = st_Take(bOk ? an[2] : 0, aapz[2]);
    if (!bOk)
        AX_RAISE("sp_GetInfoGeneralStepAttr");
    return zStep;
}

Groove ReadGroove(AX_ELEMENT* pzAttr)
{
    int an[3] = {0, 0, 0};
    AX_ELEMENT** aapz[3] = {nullptr, nullptr, nullptr};
    Groove zGroove;
    // Slots 0, 1 and 2 are walls, bottom and top; the three trailing outputs are not wanted and
    // are passed as null. The arrays are then taken over before the raise, as in ReadGeneralStep.
    const int iRc = sp_GetInfoGrooveAttr(pzAttr, &an[0], &aapz[0], &an[1], &aapz[1], &an[2], &aapz[2],
                                         &zGroove.dHeight, nullptr, nullptr, nullptr);
    const bool bOk = iRc == 0;
    zGroove.vWall = st_Take(bOk ? an[0] : 0, aapz[0]);
    zGroove.vBottom = st_Take(bOk ? an[1] : 0, aapz[1]);
    zGroove.vTop = st_Take(bOk ? an[2] : 0, aapz[2]);
    if (!bOk)
        AX_RAISE("sp_GetInfoGrooveAttr");
    return zGroove;
}

Faces AttributesOfType(_AX_BODY* pzBody, int iType)
{
    return st_Collect("ax_GetAllAttributeTypeOwner", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_GetAllAttributeTypeOwner(reinterpret_cast<AX_ELEMENT*>(pzBody), iType, pn, papz);
    });
}

bool Contains(const Faces& v, AX_ELEMENT* p)
{
    return std::find(v.begin(), v.end(), p) != v.end();
}

// Null attributes are skipped, and an iType that is neither groove nor general step adds no faces,
// so the result is then empty. An attribute that cannot be read raises and ends the whole
// collection.
Faces FeatureFacesAndNeighbours(const Faces& vAttr, int iType)
{
    Faces vFace;
    for (AX_ELEMENT* pzAttr : vAttr) {
        if (pzAttr == nullptr)
            continue;
        if (iType == ST_STEP_TYPE_GROOVE) {
            const Groove z = ReadGroove(pzAttr);
            for (const Faces* pv : {&z.vWall, &z.vBottom, &z.vTop})
                vFace.insert(vFace.end(), pv->begin(), pv->end());
        } else if (iType == ST_STEP_TYPE_GENERAL_STEP) {
            const GeneralStep z = ReadGeneralStep(pzAttr);
            for (const Faces* pv : {&z.vWall, &z.vSide[0], &z.vSide[1]})
                vFace.insert(vFace.end(), pv->begin(), pv->end());
        }
    }
    // Features often share faces, and the set keeps each one once: steps with faces W, A, B and W,
    // B, C put six entries in vFace but four in the set.
    st_ElementIdSet setFace(vFace.begin(), vFace.end());
    // ConnectedFaces leaves out the faces it is given, so the features' own faces must already be
    // in the set. The loop runs over a separate vector, so inserting here does not disturb it.
    for (AX_ELEMENT* pzFace : ConnectedFaces(vFace))
        setFace.insert(pzFace);
    return Faces(setFace.begin(), setFace.end());
}

double ReachInBody(_AX_BODY* pzBody)
{
    double aadBox[2][3] = {{0, 0, 0}, {0, 0, 0}};
    if (ax_GetBodyMinMaxBox(pzBody, aadBox) != 0)
        AX_RAISE("ax_GetBodyMinMaxBox");
    // Row 0 is one corner of the box and row 1 the opposite one. A box of 3 by 4 by 12 gives a
    // reach of 13; a flat body simply has one extent of 0.
    return std::hypot(aadBox[1][0] - aadBox[0][0], aadBox[1][1] - aadBox[0][1], aadBox[1][2] - aadBox[0][2]);
}

} // namespace steprm
