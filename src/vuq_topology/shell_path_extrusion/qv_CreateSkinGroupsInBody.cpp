/*
 * Puts unplaced faces into shells by a breadth-first fill across shared edges. The two body-wide
 * entry points walk the body's faces with a visitor that skips faces already in use, adds a volume
 * or shell where needed and starts the fill from the face. Placing a face gives it a face use, and
 * that stored state is what keeps later visits and fills from taking it again. When a volume's
 * shells are filled, further visitors read its faces to find the attributes they share. The right
 * body has to be current before new volume and shell ids are worked out.
 */
#include "vuq_topology/shell_path_extrusion/qv_CreateSkinGroupsInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_element/factory/ax_uvinfc.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_element/qox3_interface/ax_cksrid.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace {

enum : int { AX_RC_INTERNAL = 99 };

// Attribute kinds shared by faces and volumes.
enum : int { ST_KIND_LAYER = 0, ST_KIND_DISPLAY = 1, ST_KIND_PICK = 2, ST_KIND_COLOR = 4 };
// The values are passed as they stand to ax_GetFaceDispAttr and ax_SetVolDispAttr, so they cannot
// be renumbered here alone. The array order is the order in which a volume's attributes are
// gathered and then set.
const int kaiAttrKind[] = {ST_KIND_LAYER, ST_KIND_DISPLAY, ST_KIND_PICK, ST_KIND_COLOR};

// What a new skin volume starts with.
enum : int { ST_VOL_LAYER = 0, ST_VOL_DISPLAY = 1, ST_VOL_PICK = 1, ST_VOL_COLOR_ID = -1, ST_SHELL_UNDECIDED = -1 };
const double kdVolumeUnset = -1.0;

// A walk's visitor that returns this ended the walk early on purpose.
const int ST_WALK_STOP = -1;

// The UV curves of a face loop by loop, as ax_uvinfc2 hands them out.
class st_FaceUvcs {
public:
    st_FaceUvcs() = default;
    // The object owns both arrays and frees them in its destructor, so a copy would free them
    // twice.
    st_FaceUvcs(const st_FaceUvcs&) = delete;
    st_FaceUvcs& operator=(const st_FaceUvcs&) = delete;
    ~st_FaceUvcs()
    {
        // ax_free takes the address of a void pointer, hence the local that carries each array in
        // turn.
        void* pv = m_aiCount;
        ax_free(&pv);
        pv = m_apzUvc;
        ax_free(&pv);
    }
    // Meant for one call per object: nothing here releases arrays from an earlier read before the
    // members are passed on again.
    int Read(AX_ELEMENT* pzFace)
    {
        if (const int iRc = ax_uvinfc2(pzFace, &m_nLoop, &m_aiCount, &m_apzUvc))
            return iRc;
        m_nUvc = 0;
        // The curves of all loops lie in one flat array, so its length is the sum of the loop
        // counts: loops of 4 and 3 curves give 7, and index 4 is the first curve of the second
        // loop. A negative count adds nothing.
        for (int i = 0; i < m_nLoop && m_aiCount != nullptr; ++i)
            m_nUvc += m_aiCount[i] > 0 ? m_aiCount[i] : 0;
        // Without the curve array the size is forced to 0, so loops that run up to Size() never
        // index a null pointer.
        if (m_apzUvc == nullptr)
            m_nUvc = 0;
        return 0;
    }
    int Size() const { return m_nUvc; }
    // There is no range check; i has to lie in 0 to Size() - 1 after a successful Read.
    AX_ELEMENT* operator[](int i) const { return m_apzUvc[i]; }

private:
    int m_nLoop = 0;
    int32_t* m_aiCount = nullptr;
    AX_ELEMENT** m_apzUvc = nullptr;
    int m_nUvc = 0;
};

// 0 and whether the face has a face use; non-zero when it cannot be read.
int st_IsPlaced(AX_ELEMENT* pzFace, bool* pbPlaced)
{
    AX_ELEMENT* pzTFace = nullptr;
    // The first face use alone decides: none means unplaced. The output is written even when the
    // call fails, so callers test the return code before they use it.
    const int iRc = ax_GetFaceFirstTFace(pzFace, &pzTFace);
    *pbPlaced = pzTFace != nullptr;
    return iRc;
}

// The direction the face of pzUvc takes from a placed neighbour across the
// edge: opposite to the neighbour's when both loops run the edge the same
// way, equal otherwise. *pbTwoUses 1 when the edge has exactly two UV curves.
int st_JudgeFaceDirection(AX_ELEMENT* pzEdge, AX_ELEMENT* pzUvc, int* piDirection, int* pbTwoUses)
{
    static const char* const acName = "st_JudgeFaceDirection";
    *piDirection = 0;
    *pbTwoUses = 0;
    st_ElementArray zUvcs;
    if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, zUvcs.Count(), zUvcs.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    if (zUvcs.Size() == 0)
        return ax_Fail(acName, 21, "internal error");
    *pbTwoUses = zUvcs.Size() == 2 ? 1 : 0;
    // The first curve in the edge's list that belongs to a placed face settles the direction;
    // later ones are not looked at, even on an edge with three or more uses.
    for (int i = 0; i < zUvcs.Size(); ++i) {
        AX_ELEMENT* pzOther = zUvcs[i];
        if (pzOther == pzUvc)
            continue;
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(pzOther, &pzLoop) != 0)
            return ax_Fail(acName, 12, "ax_GetUvcLoop");
        AX_ELEMENT* pzFace = nullptr;
        if (pzLoop == nullptr || ax_GetUvcFace(pzOther, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 13, "ax_GetUvcFace");
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
            return ax_Fail(acName, 14, "ax_GetFaceFirstTFace");
        // An unplaced neighbour has no direction to compare with. This also passes over a second
        // curve of the same face on this edge, as the face being judged has no use yet.
        if (pzTFace == nullptr)
            continue;
        int iOtherDir = 0, iOwnDir = 0, iNeighbour = 0;
        if (ax_getdir(pzOther, &iOtherDir) != 0)
            return ax_Fail(acName, 22, "ax_getdir");
        if (ax_getdir(pzUvc, &iOwnDir) != 0)
            return ax_Fail(acName, 23, "ax_getdir");
        if (ax_GetTFaceDirection(pzTFace, &iNeighbour) != 0)
            return ax_Fail(acName, 24, "ax_GetTFaceDirection");
        // With the neighbour placed at 1, curves that run the same way give -1 and curves that run
        // opposite ways give 1. With the neighbour at -1 the results are 1 and -1.
        if (iOtherDir == iOwnDir)
            *piDirection = iNeighbour == 1 ? -1 : 1;
        else
            *piDirection = iNeighbour;
        return 0;
    }
    // Reached when no other curve of the edge lies on a placed face, for instance when the edge
    // became known through a face that was crossed but not placed. The caller turns this into a
    // warning.
    return ax_Fail(acName, 21, "internal error");
}

// The direction of a face about to be placed, judged across the edges of
// its UV curves that the fill knows already; a judgement across an edge of
// exactly two uses is taken at once, else the last one that could be made.
int st_JudgeDirectionOfFace(const st_FaceUvcs& zUvcs, const std::unordered_set<AX_ELEMENT*>& setKnown, int* piDirection)
{
    // Carries the fill's name, so that errors raised in this helper are reported under the fill.
    static const char* const acName = "st_AttachRelatedFaceInGroupToShell";
    *piDirection = 0;
    for (int i = 0; i < zUvcs.Size(); ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(zUvcs[i], &pzEdge) != 0)
            return ax_Fail(acName, 5, "ax_GetUvcEdge");
        // Only edges met before this face can lead to a placed neighbour found by the fill; the
        // others are left out instead of ending in a failed judgement.
        if (pzEdge == nullptr || setKnown.count(pzEdge) == 0)
            continue;
        int iDegen = 0;
        if (ax_GetUvcCurveDegenFlag(zUvcs[i], &iDegen) != 0)
            return ax_Fail(acName, 5, "ax_GetUvcCurveDegenFlag");
        // A degenerate curve is skipped, so it takes no part in the choice of direction.
        if (iDegen == 1)
            continue;
        int iDirection = 0, bTwoUses = 0;
        if (st_JudgeFaceDirection(pzEdge, zUvcs[i], &iDirection, &bTwoUses) != 0) {
            // An undecided face use is still placed; a judgement that could
            // be made before stays.
            ax_Warn(acName, 0, "st_JudgeFaceDirection");
            continue;
        }
        *piDirection = iDirection;
        // With exactly two uses there is a single neighbour, so the answer is unambiguous and the
        // search ends. On an edge with more uses the result is kept for now, and a later edge may
        // overwrite it.
        if (bTwoUses)
            break;
    }
    return 0;
}

// Appends the edges of the UV curves that the fill does not know yet.
int st_AddEdgesOfFace(const st_FaceUvcs& zUvcs, std::vector<AX_ELEMENT*>* pvEdge,
                      std::unordered_set<AX_ELEMENT*>* psetKnown, int iCode)
{
    static const char* const acName = "st_AttachRelatedFaceInGroupToShell";
    for (int i = 0; i < zUvcs.Size(); ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(zUvcs[i], &pzEdge) != 0)
            return ax_Fail(acName, iCode, "ax_GetUvcEdge");
        // The insert succeeds once per edge, so each edge enters the queue a single time and the
        // fill comes to an end even where faces form a closed ring.
        if (pzEdge != nullptr && psetKnown->insert(pzEdge).second)
            pvEdge->push_back(pzEdge);
    }
    return 0;
}

// A count of 0 means no restriction and accepts any face without touching the array, which may
// then be null. Otherwise it is a linear search for each face met.
bool st_InGroup(AX_ELEMENT* pzFace, int nGroup, AX_ELEMENT* const* apzGroup)
{
    if (nGroup == 0)
        return true;
    for (int i = 0; i < nGroup; ++i)
        if (apzGroup[i] == pzFace)
            return true;
    return false;
}

// The flood fill from the start face into the shell. The edge list is the
// fill's work queue and, in order of discovery, the set of edges it knows;
// the queue holds every face met, placed or not. The hash sets only answer
// membership: the order of the work comes from the lists alone.
int st_AttachRelatedFaceInGroupToShell(AX_ELEMENT* pzStart, AX_ELEMENT* pzShell, int nGroup,
                                       AX_ELEMENT* const* apzGroup)
{
    static const char* const acName = "st_AttachRelatedFaceInGroupToShell";
    st_FaceUvcs zStart;
    if (zStart.Read(pzStart) != 0)
        return ax_Fail(acName, 3, "ax_uvinfc");
    // A start face without UV curves has no edges to cross; the fill reports success before
    // anything is placed.
    if (zStart.Size() == 0)
        return 0;
    // The start face's body is the reference: faces of another body met on the way are crossed but
    // get no use in this shell.
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzStart, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 9, "ax_GetElementBody");

    std::vector<AX_ELEMENT*> vpzFace;
    std::unordered_set<AX_ELEMENT*> setFace;
    std::vector<AX_ELEMENT*> vpzEdge;
    std::unordered_set<AX_ELEMENT*> setEdge;
    vpzFace.reserve(200);
    vpzEdge.reserve(2 * static_cast<size_t>(zStart.Size()) + 10);

    vpzFace.push_back(pzStart);
    setFace.insert(pzStart);
    // The start face is placed without a group test and always with direction 1. Every other
    // direction follows from it, so if a box's start face is turned over, the other five uses come
    // out as -1. It must be placed before its neighbours are judged.
    if (ax_addtfc(pzStart, pzShell, 1, nullptr) != 0)
        return ax_Fail(acName, 8, "ax_addtfc");
    if (const int iRc = st_AddEdgesOfFace(zStart, &vpzEdge, &setEdge, 2))
        return iRc;

    // The loop goes by index and reads the size anew each time, because faces met inside it append
    // edges to the vector and may move its storage; an iterator would become invalid.
    for (size_t e = 0; e < vpzEdge.size(); ++e) {
        st_ElementArray zEdgeUvcs;
        if (ax_GetAllElement(vpzEdge[e], AX_LIST_EDGE_UVC, zEdgeUvcs.Count(), zEdgeUvcs.Out()) != 0)
            return ax_Fail(acName, 4, "ax_GetAllElement");
        // An edge with fewer than two curves is free and leads to no further face.
        if (zEdgeUvcs.Size() < 2)
            continue;
        for (int u = 0; u < zEdgeUvcs.Size(); ++u) {
            AX_ELEMENT* pzLoop = nullptr;
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcLoop(zEdgeUvcs[u], &pzLoop) != 0)
                return ax_Fail(acName, 4, "ax_GetUvcLoop");
            if (pzLoop == nullptr)
                continue;
            if (ax_GetUvcFace(zEdgeUvcs[u], &pzFace) != 0)
                return ax_Fail(acName, 4, "ax_GetUvcFace");
            // A face is usually reachable over several of its edges; the set makes sure it is
            // handled at the first meeting only.
            if (pzFace == nullptr || setFace.count(pzFace) != 0)
                continue;
            bool bPlaced = false;
            if (st_IsPlaced(pzFace, &bPlaced) != 0)
                return ax_Fail(acName, 4, "ax_GetFaceFirstTFace");
            // A face that already has a use is a border: its edges are not queued, so the fill
            // does not pass through it. It can still serve as the neighbour from which a direction
            // is judged.
            if (bPlaced)
                continue;

            st_FaceUvcs zUvcs;
            if (zUvcs.Read(pzFace) != 0)
                return ax_Fail(acName, 5, "ax_uvinfc");
            int iDirection = 0;
            // Judging has to come before the face's own edges are added. Afterwards all its edges
            // would count as known, including those with nothing placed on the far side, and each
            // of these would end in a warning.
            if (const int iRc = st_JudgeDirectionOfFace(zUvcs, setEdge, &iDirection))
                return iRc;
            // The edges are queued before the group and body tests, which is what lets the fill
            // cross a face that it does not place. The codes 2 and 6 tell the start face's edges
            // from those of later faces.
            if (const int iRc = st_AddEdgesOfFace(zUvcs, &vpzEdge, &setEdge, 6))
                return iRc;
            vpzFace.push_back(pzFace);
            setFace.insert(pzFace);

            if (!st_InGroup(pzFace, nGroup, apzGroup))
                continue;
            _AX_BODY* pzFaceBody = nullptr;
            if (ax_GetElementBody(pzFace, &pzFaceBody) != 0)
                return ax_Fail(acName, 9, "ax_GetElementBody");
            if (pzFaceBody != pzBody)
                continue;
            // A direction still 0 here means no judgement could be made; the face is placed all
            // the same. In a box with only bottom and top in the group, the top is reached across
            // unplaced sides and gets 0.
            if (ax_addtfc(pzFace, pzShell, iDirection, nullptr) != 0)
                return ax_Fail(acName, 8, "ax_addtfc");
        }
    }
    return 0;
}

// ---- Attributes of a new volume from its faces ----

struct st_CommonAttr {
    // Running state of one walk for one kind. iValue -1 stands for no value yet as well as for no
    // agreement; the two need no telling apart, since a disagreement ends the walk. For colours,
    // bColor says whether zColor holds a colour shared so far.
    int iKind;
    int iValue = -1;
    AX_MATERIAL_COLOR zColor{};
    bool bColor = false;
    explicit st_CommonAttr(int i) : iKind(i) {}
};

// A failed lookup yields an all-zero record, so the caller gets a defined colour in either case.
void st_DefaultColor(AX_MATERIAL_COLOR* pzColor)
{
    if (ax_GetDefaultMaterialColor(pzColor) != 0)
        *pzColor = AX_MATERIAL_COLOR{};
}

// ST_WALK_STOP when this face ends the agreement.
int st_GetCommonAttrFace(AX_ELEMENT* pzTFace, int64_t lData)
{
    static const char* const acName = "st_GetCommonAttrFace";
    st_CommonAttr* pz = reinterpret_cast<st_CommonAttr*>(lData);
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 1, "ax_GetTFaceFace");
    if (pz->iKind != ST_KIND_COLOR) {
        int iValue = -1;
        const int iRc = pz->iKind == ST_KIND_LAYER ? ax_GetFaceLayer(pzFace, &iValue)
                                                    : ax_GetFaceDispAttr(pzFace, pz->iKind, &iValue);
        if (iRc != 0)
            return ax_Fail(acName, 11, "ax_GetFaceDispAttr");
        // The first face sets the value and later ones must match it. Layers 5, 5, 5, 6 go on for
        // three faces; the fourth resets the value to -1 and stops the walk. A face without a
        // value does the same.
        if (iValue < 0 || (pz->iValue >= 0 && iValue != pz->iValue)) {
            pz->iValue = -1;
            return ST_WALK_STOP;
        }
        pz->iValue = iValue;
        return 0;
    }
    int iColorId = -1;
    if (ax_GetFaceDispAttr(pzFace, ST_KIND_COLOR, &iColorId) != 0)
        return ax_Fail(acName, 12, "ax_GetFaceDispAttr");
    AX_MATERIAL_COLOR zColor{};
    int bOk = 0;
    if (iColorId != -1 && ax_GetFaceMaterialColor(pzFace, &zColor, &bOk) != 0)
        return ax_Fail(acName, 13, "ax_GetFaceMaterialColor");
    // A face without a colour of its own counts as disagreement, even if all the others share one.
    // The comparison starts with the second face, when there is a colour to compare with.
    bool bAgree = iColorId != -1 && bOk;
    if (bAgree && pz->bColor) {
        int bEqual = 0;
        if (ax_IsEqualRgbColor(pz->zColor, zColor, &bEqual) != 0)
            return ax_Fail(acName, 14, "ax_IsEqualRgbColor");
        bAgree = bEqual != 0;
    }
    if (!bAgree) {
        st_DefaultColor(&pz->zColor);
        pz->bColor = false;
        return ST_WALK_STOP;
    }
    if (!pz->bColor) {
        pz->zColor = zColor;
        pz->bColor = true;
    }
    return 0;
}

// The identification shared so far; acText has meaning only while bName is true.
struct st_CommonName {
    bool bName = false;
    char acText[AX_IDENTIFICATION_SIZE] = {};
};

int st_GetCommonIDFace(AX_ELEMENT* pzTFace, int64_t lData)
{
    static const char* const acName = "st_GetCommonIDFace";
    st_CommonName* pz = reinterpret_cast<st_CommonName*>(lData);
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 1, "ax_GetTFaceFace");
    char acText[AX_IDENTIFICATION_SIZE] = {};
    const int iRc = ax_GetIdentification(pzFace, acText);
    if (iRc > 0)
        return ax_Fail(acName, 2, "ax_GetIdentification");
    // A negative status is treated like an empty text: the face has no name, so there is no common
    // one. Only a positive status is an error. Names lid, lid, box stop at the third face with
    // bName false.
    if (iRc < 0 || acText[0] == '\0' || (pz->bName && std::strcmp(acText, pz->acText) != 0)) {
        pz->bName = false;
        return ST_WALK_STOP;
    }
    if (!pz->bName) {
        // Both buffers have the same size, so the whole array can be copied, terminator included.
        std::memcpy(pz->acText, acText, sizeof acText);
        pz->bName = true;
    }
    return 0;
}

// Walks every face use of every shell of the volume until the visitor says
// stop. 0 (also when stopped); non-zero when a list or a visitor fails.
int st_WalkFaceUses(AX_ELEMENT* pzVolume, AX_LIST_VISITOR_WITH_DATA pfVisitor, int64_t lData, bool* pbStopped)
{
    *pbStopped = false;
    st_ElementArray zShells;
    if (ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, zShells.Count(), zShells.Out()) != 0)
        return 1;
    for (int s = 0; s < zShells.Size(); ++s) {
        st_ElementArray zUses;
        if (ax_GetAllElement(zShells[s], AX_LIST_SHELL_TFACE, zUses.Count(), zUses.Out()) != 0)
            return 1;
        for (int u = 0; u < zUses.Size(); ++u) {
            const int iRc = pfVisitor(zUses[u], lData);
            // Stop has to be tested before the general non-zero case, otherwise a deliberate end
            // would be passed on as a failure.
            if (iRc == ST_WALK_STOP) {
                *pbStopped = true;
                return 0;
            }
            if (iRc != 0)
                return iRc;
        }
    }
    return 0;
}

// Must run after the volume's shells are filled, as it sees only faces that have a use by then.
int st_ResetVolumeAttributeFromFace(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_ResetVolumeAttributeFromFace";
    std::vector<st_CommonAttr> vzAttr;
    for (int iKind : kaiAttrKind) {
        vzAttr.emplace_back(iKind);
        bool bStopped = false;
        // The visitor gets the record's address as an integer. The address is taken after the
        // append and used for this walk only, so it does not matter that the next append may move
        // the records.
        if (st_WalkFaceUses(pzVolume, st_GetCommonAttrFace, reinterpret_cast<int64_t>(&vzAttr.back()), &bStopped) != 0)
            return ax_Fail(acName, 10, "st_GetCommonAttrFace");
    }
    // Setting starts after all kinds have been gathered, so a read failure among them leaves the
    // volume's attributes as they were created.
    for (const st_CommonAttr& z : vzAttr) {
        if (z.iKind != ST_KIND_COLOR) {
            // Without agreement nothing is set and the volume keeps its starting value: faces on
            // layers 5 and 6 leave it on layer 0.
            if (z.iValue >= 0 && ax_SetVolDispAttr(pzVolume, z.iKind, z.iValue) != 0)
                return ax_Fail(acName, 11, "ax_SetVolDispAttr");
            continue;
        }
        AX_MATERIAL_COLOR zColor = z.zColor;
        // Unlike the other kinds, colour is set in every case. The default is fetched here too,
        // because a volume without face uses never reaches the visitor that would have filled it
        // in.
        if (!z.bColor)
            st_DefaultColor(&zColor);
        if (ax_SetVolMaterialColor(pzVolume, &zColor) != 0)
            return ax_Fail(acName, 12, "ax_SetVolMaterialColor");
    }
    st_CommonName zName;
    bool bStopped = false;
    if (st_WalkFaceUses(pzVolume, st_GetCommonIDFace, reinterpret_cast<int64_t>(&zName), &bStopped) != 0)
        return ax_Fail(acName, 20, "st_GetCommonIDFace");
    // An early stop is an ordinary outcome here and not a failure, so the error stack is cleared
    // before going on.
    if (bStopped)
        erClear();
    // A common name replaces the Skin_Group name from creation; otherwise that name stays.
    if (zName.bName && ax_SetVolName(pzVolume, zName.acText) != 0)
        return ax_Fail(acName, 21, "ax_SetVolName");
    return 0;
}

// ---- The two groupings ----

int st_AddSkinVolume(_AX_BODY* pzBody, int iVolumeId, int32_t iNumber, AX_ELEMENT** ppzVolume)
{
    char acName[64];
    // The number in the name is separate from the volume id: one grouping passes the volume id,
    // the other the body id. The longest result is 10 letters, 11 characters of number and the
    // terminator, well within 64.
    std::snprintf(acName, sizeof acName, "Skin_Group%" PRId32, iNumber);
    return ax_addvol2(pzBody, iVolumeId, ST_VOL_LAYER, ST_VOL_DISPLAY, ST_VOL_PICK, ST_VOL_COLOR_ID, kdVolumeUnset,
                      kdVolumeUnset, acName, ppzVolume);
}

// Takes the caller's name so that codes 4 and 5 are reported under the visitor at work. The new id
// is the highest shell id plus one, so a highest id of 7 gives 8.
int st_NewSkinShell(const char* acName, AX_ELEMENT* pzVolume, AX_ELEMENT** ppzShell)
{
    int iShellId = 0;
    if (ax_mxshid2(&iShellId) != 0)
        return ax_Fail(acName, 4, "ax_mxshid2");
    if (ax_addshl2(pzVolume, iShellId + 1, ST_SHELL_UNDECIDED, ppzShell) != 0 || *ppzShell == nullptr)
        return ax_Fail(acName, 5, "ax_addshl2");
    return 0;
}

struct st_GroupsData {
    _AX_BODY* pzBody;
};

int st_AddFaceToVolume(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const acName = "st_AddFaceToVolume";
    const st_GroupsData* pz = reinterpret_cast<const st_GroupsData*>(lData);
    bool bPlaced = false;
    if (st_IsPlaced(pzFace, &bPlaced) != 0)
        return ax_Fail(acName, 1, "ax_GetFaceFirstTFace");
    // This test forms the groups. The first face of a loose box starts a fill that places all six;
    // the visits to the other five end here, and no second volume is made.
    if (bPlaced)
        return 0;
    int iVolumeId = 0;
    if (ax_mxvlid2(&iVolumeId) != 0)
        return ax_Fail(acName, 2, "ax_mxvlid2");
    ++iVolumeId;
    AX_ELEMENT* pzVolume = nullptr;
    if (st_AddSkinVolume(pz->pzBody, iVolumeId, iVolumeId, &pzVolume) != 0 || pzVolume == nullptr)
        return ax_Fail(acName, 3, "ax_addvol2");
    AX_ELEMENT* pzShell = nullptr;
    if (const int iRc = st_NewSkinShell(acName, pzVolume, &pzShell))
        return iRc;
    if (st_AttachRelatedFaceInGroupToShell(pzFace, pzShell, 0, nullptr) != 0)
        return ax_Fail(acName, 6, "st_AttachRelatedFaceToShell");
    if (st_ResetVolumeAttributeFromFace(pzVolume) != 0)
        return ax_Fail(acName, 7, "st_ResetVolumeAttributeFromFace");
    return 0;
}

// Shared by all visits of one walk. The volume stays null until the first unplaced face turns up,
// so a body with nothing to place gets no empty volume.
struct st_OneGroupData {
    AX_ELEMENT* pzVolume = nullptr;
};

int st_AddFaceToShell(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const acName = "st_AddFaceToShell";
    st_OneGroupData* pz = reinterpret_cast<st_OneGroupData*>(lData);
    bool bPlaced = false;
    if (st_IsPlaced(pzFace, &bPlaced) != 0)
        return ax_Fail(acName, 1, "ax_GetFaceFirstTFace");
    if (bPlaced)
        return 0;
    if (pz->pzVolume == nullptr) {
        int iVolumeId = 0;
        if (ax_mxvlid2(&iVolumeId) != 0)
            return ax_Fail(acName, 11, "ax_mxvlid2");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 12, "ax_GetElementBody");
        int32_t iBodyId = 0;
        if (ax_getidx(pzBody, &iBodyId) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
        // The new volume is written straight into the shared record, so later faces add their
        // shells to it. In body 3 with highest volume id 1, the volume gets id 2 and the name
        // Skin_Group3.
        if (st_AddSkinVolume(pzBody, iVolumeId + 1, iBodyId, &pz->pzVolume) != 0 || pz->pzVolume == nullptr)
            return ax_Fail(acName, 3, "ax_addvol2");
    }
    AX_ELEMENT* pzShell = nullptr;
    if (const int iRc = st_NewSkinShell(acName, pz->pzVolume, &pzShell))
        return iRc;
    if (st_AttachRelatedFaceInGroupToShell(pzFace, pzShell, 0, nullptr) != 0)
        return ax_Fail(acName, 6, "st_AttachRelatedFaceToShell");
    return 0;
}

// The body as a body record, made current for the scope of the caller.
_AX_BODY* st_BodyOf(AX_ELEMENT* pzBody)
{
    char cType = 0;
    // The type is checked before the cast below, which does no check itself. A wrong argument
    // throws, and the guard in the entry points turns that into 99.
    if (pzBody == nullptr || ax_GetElementType(pzBody, &cType) != 0 || cType != AX_TYPE_BODY)
        throw KxuRuntimeError("Invalid body", __FILE__, __LINE__);
    _AX_BODY* pz = static_cast<_AX_BODY*>(pzBody);
    if (ax_SetCurrentBody(pz) != 0)
        throw KxuRuntimeErrorWithMsg("ax_SetCurrentBody", __FILE__, __LINE__);
    return pz;
}

} // namespace

int qv_CreateSkinGroupsInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "qv_CreateSkinGroupsInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        // Has to be constructed before st_BodyOf changes the current body, or it would keep the
        // wrong one.
        vuq::KelKeepCurrentBody zKeep;
        st_GroupsData zData{st_BodyOf(pzBody)};
        const int iRc = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_AddFaceToVolume, 1,
                                              reinterpret_cast<int64_t>(&zData), 0, 100);
        // A positive status is the code of the visitor that failed and is passed on unchanged; a
        // negative one is not treated as an error.
        if (iRc > 0)
            return ax_Fail(acName, iRc, "st_AddFaceToVolume");
        return 0;
    });
}

int qv_CreateSkinOneGroupInBody(AX_ELEMENT* pzBody, int bProgress)
{
    static const char* const acName = "qv_CreateSkinOneGroupInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        vuq::KelKeepCurrentBody zKeep;
        st_BodyOf(pzBody);
        st_OneGroupData zData;
        // Without progress both limits are -1 in place of the range 0 to 100.
        const int iFrom = bProgress ? 0 : -1, iTo = bProgress ? 100 : -1;
        const int iRc = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_AddFaceToShell, 1,
                                              reinterpret_cast<int64_t>(&zData), iFrom, iTo);
        if (iRc > 0)
            return ax_Fail(acName, 2, "st_FaceAddToShell");
        // Attributes are settled once after the walk, because agreement must cover the faces of
        // all shells. The volume is null when every face was already placed, and then there is
        // nothing to set.
        if (zData.pzVolume != nullptr && st_ResetVolumeAttributeFromFace(zData.pzVolume) != 0)
            return ax_Fail(acName, 7, "st_ResetVolumeAttributeFromFace");
        return 0;
    });
}

int qv_AttachRelatedFaceInGroupToShell(AX_ELEMENT* pzFace, int iShellId, int nGroup, AX_ELEMENT* const* apzGroup)
{
    static const char* const acName = "qv_AttachRelatedFaceInGroupToShell";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        KXU_ASSERT(pzFace != 0);
        // A null array is accepted only with a count of 0. The checks sit inside the guard, so a
        // violation comes back as 99, before the shell is looked up.
        KXU_ASSERT(nGroup >= 0 && (nGroup == 0 || apzGroup != 0));
        AX_ELEMENT* pzShell = nullptr;
        // No body is made current here, unlike in the two functions above: the id is looked up in
        // whichever body the caller has current.
        if (ax_ckshid(iShellId, &pzShell) != 0 || pzShell == nullptr)
            return ax_Fail(acName, 1, "ax_ckshid");
        if (const int iRc = st_AttachRelatedFaceInGroupToShell(pzFace, pzShell, nGroup, apzGroup))
            return ax_Fail(acName, iRc, "st_AttachRelatedFaceInGroupToShell");
        return 0;
    });
}

int qv_AttachRelatedFaceToShell(AX_ELEMENT* pzFace, int iShellId)
{
    return qv_AttachRelatedFaceInGroupToShell(pzFace, iShellId, 0, nullptr);
}
