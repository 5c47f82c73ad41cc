/*
 * Deletes the parts of a body that carry no recorded change, from the faces downwards. Faces are
 * sorted by identification text so that equal texts lie side by side and each run is decided as
 * one group. Three walks over the body's lists follow, whose callbacks delete an edge, vertex or
 * trimmed surface only when it has neither a remaining use nor a change. The order matters: an
 * edge loses its uses only when faces go, and a vertex only when edges go, so an earlier walk
 * would still find them in use.
 */
#include "vuq_cleaner/healing_driver/check_repair/ax_RemoveUnchangedElmInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/heal_helper/ax_CheckElementIsModified.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Room for the longest identification with a margin.
constexpr int IDENTIFICATION_BUFFER = 272;
// ax_GetIdentification is given no buffer length, so this check at compile time is what ties the
// buffer to AX_IDENTIFICATION_SIZE.
static_assert(IDENTIFICATION_BUFFER >= AX_IDENTIFICATION_SIZE, "identification buffer too small");

// The text is held by value, so sorting moves it together with its face. The face pointer is only
// borrowed from the body and must not be used once its group has been deleted.
struct st_NamedFace {
    AX_ELEMENT* pzFace;
    std::string sText;
};

// The faces in list order with their identification texts (empty for
// none); false when either cannot be read.
bool st_NamedFaces(AX_ELEMENT* pzBody, std::vector<st_NamedFace>* pvFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &n, &apz) != 0)
        return false;
    // The list is copied so that the C array can be released before the loop, which has an early
    // return. A null array gives an empty vector whatever n says.
    std::vector<AX_ELEMENT*> vpz(apz, apz + (apz != nullptr ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    for (AX_ELEMENT* pzFace : vpz) {
        char acText[IDENTIFICATION_BUFFER] = {};
        const int iRc = ax_GetIdentification(pzFace, acText);
        // A positive code is a failure and ends the collection; a negative one means the face has
        // no identification. The buffer is emptied in that case so that nothing left in it can
        // become a group key.
        if (iRc > 0)
            return false;
        if (iRc < 0)
            acText[0] = '\0';
        pvFace->push_back({pzFace, acText});
    }
    return true;
}

// Deletes faces [iFrom, iTo) of the sorted array; a failing deletion is
// logged and the rest go on.
void st_DeleteGroup(const std::vector<st_NamedFace>& vFace, size_t iFrom, size_t iTo)
{
    for (size_t i = iFrom; i < iTo; ++i)
        if (const int iRc = ax_delfac(1, vFace[i].pzFace))
            ax_Warn("ax_RemoveUnchangedElmInBody", iRc, "ax_delfac");
}

// An edge with a uv-curve still serves a face and stays. Without one it is deleted unless the
// modification test reports a change, which can also come from a moved vertex.
int st_CheckOneEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_CheckOneEdge";
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeFirstUvc");
    if (pzUvc != nullptr)
        return 0;
    int bModified = 0;
    if (ax_CheckEdgeIsModified(pzEdge, 0, &bModified) != 0)
        return ax_Fail(acName, 12, "ax_CheckEdgeIsModified");
    if (bModified != 0)
        return 0;
    if (const int iRc = ax_dlegal(pzEdge))
        return ax_Fail(acName, iRc, "ax_dlegal");
    return 0;
}

// Relies on the edge walk having run: an edge that stayed still holds its vertices through their
// first use, so both ends of a kept edge survive even when they did not change themselves.
int st_CheckOneVertex(AX_ELEMENT* pzVertex)
{
    static const char* const acName = "st_CheckOneVertex";
    AX_ELEMENT* pzUse = nullptr;
    if (ax_GetVertexFirstVtxEdg(pzVertex, &pzUse) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexFirstVtxEdg");
    if (pzUse != nullptr)
        return 0;
    int bModified = 0;
    if (ax_CheckVertexIsModified(pzVertex, &bModified) != 0)
        return ax_Fail(acName, 12, "ax_CheckVertexIsModified");
    if (bModified != 0)
        return 0;
    if (const int iRc = ax_delvtx(&pzVertex))
        return ax_Fail(acName, iRc, "ax_delvtx");
    return 0;
}

// A trimmed surface stays as long as one face refers to it, so an unchanged surface under a kept
// face is not touched. Only one without a face gets the modification test.
int st_CheckOneTSur(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_CheckOneTSur";
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTSurFirstFace(pzTSur, &pzFace) != 0)
        return ax_Fail(acName, 11, "ax_GetTSurFirstFace");
    if (pzFace != nullptr)
        return 0;
    int bModified = 0;
    if (ax_CheckTSurIsModified(pzTSur, &bModified) != 0)
        return ax_Fail(acName, 12, "ax_CheckTSurIsModified");
    if (bModified != 0)
        return 0;
    if (const int iRc = ax_deltsr(pzTSur))
        return ax_Fail(acName, iRc, "ax_deltsr");
    return 0;
}

} // namespace

int ax_RemoveUnchangedElmInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RemoveUnchangedElmInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    std::vector<st_NamedFace> vFace;
    if (!st_NamedFaces(pzBody, &vFace))
        return ax_Fail(acName, 1, "ax_GetAllElement");
    // Stable, so that equal texts keep the list order.
    std::stable_sort(vFace.begin(), vFace.end(), [](const st_NamedFace& a, const st_NamedFace& b) {
        // Empty texts sort to the front. The grouping below needs no more than equal texts being
        // adjacent.
        return std::strcmp(a.sText.c_str(), b.sText.c_str()) < 0;
    });

    // A group is a run of one non-empty text; an empty text is a group of
    // its own. A group goes when none of its faces was modified.
    size_t iStart = 0;
    int bGroupModified = 0;
    const std::string* psPrevious = nullptr;
    // With sorted texts "", "", "A", "A" and only the last face modified, groups start at 0, 1 and
    // 2. Faces [0,1) and [1,2) are deleted as the next group starts, and the "A" run stays because
    // its second face sets the flag.
    for (size_t j = 0; j < vFace.size(); ++j) {
        const std::string& sText = vFace[j].sText;
        if (psPrevious == nullptr || psPrevious->empty() || sText.empty() || *psPrevious != sText) {
            // On the first pass this closes the empty range [0,0), so nothing is deleted.
            if (bGroupModified == 0)
                st_DeleteGroup(vFace, iStart, j);
            bGroupModified = 0;
            iStart = j;
        }
        // One modified face settles the whole group, so its other faces are not tested.
        if (bGroupModified == 0) {
            int bModified = 0;
            if (ax_CheckFaceIsModified(vFace[j].pzFace, 1, &bModified) != 0)
                return ax_Fail(acName, 11, "ax_CheckFaceIsModified");
            bGroupModified = bModified;
        }
        // Points into vFace, which is not resized during the loop, so the text stays valid for the
        // next pass.
        psPrevious = &sText;
    }
    // The loop closes a group only when the next one starts, so the last group is closed here. For
    // a body without faces the range is empty.
    if (bGroupModified == 0)
        st_DeleteGroup(vFace, iStart, vFace.size());

    if (ax_DoForAllByTable(pzBody, AX_LIST_BODY_EDGE, st_CheckOneEdge, 0) != 0)
        return ax_Fail(acName, 12, "Removing unchanged edges");
    if (ax_DoForAllByTable(pzBody, AX_LIST_BODY_VERTEX, st_CheckOneVertex, 0) != 0)
        return ax_Fail(acName, 13, "Removing unchanged verteces");
    if (ax_DoForAllByTable(pzBody, AX_LIST_BODY_TSUR, st_CheckOneTSur, 0) != 0)
        return ax_Fail(acName, 14, "Removing unchanged surfaces");
    return 0;
}

int ax_RemoveUnchangedElmAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveUnchangedElmInBody, 0);
}
