/*
 * Keeps the fillet work-edge mark as an attribute attached to the edge, with the id held as
 * decimal text in its first data entry. Marking looks for an existing mark, creates the attribute,
 * attaches it and then writes the text; reading goes back from the edge to its attribute and
 * parses that text. Lists and strings obtained on the way are held by small owners, so that early
 * returns release them too.
 */
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Owns one block handed out through a T** output and gives it back with ax_free at the end of the
// scope. Copying is barred because two owners would free the same block.
template <class T>
struct st_Freed {
    T* p = nullptr;
    st_Freed() = default;
    st_Freed(const st_Freed&) = delete;
    st_Freed& operator=(const st_Freed&) = delete;
    ~st_Freed()
    {
        // ax_free takes the address of a void*, which a T* member cannot supply directly, hence
        // the copy.
        void* pv = p;
        ax_free(&pv);
    }
};

// The id of the record; 1 when it holds no number or one beyond 32 bits
// (a damaged record must not pass for another work edge).
int32_t st_ParseId(const char* acText)
{
    if (acText == nullptr)
        return 1;
    char* pcEnd = nullptr;
    // strtol does not clear errno on success, so an ERANGE left by an earlier call would turn a
    // good id into 1.
    errno = 0;
    const long iValue = std::strtol(acText, &pcEnd, 10);
    // Where long has 64 bits, the text 4294967298 parses without ERANGE, and the cast would cut it
    // to 2, the id of some other edge; the range test returns 1 instead.
    if (pcEnd == acText || errno == ERANGE || iValue < INT32_MIN || iValue > INT32_MAX)
        return 1;
    return static_cast<int32_t>(iValue);
}

// Deletes a new mark unless released: an edge is marked with its id or not
// at all.
class st_NewMark {
public:
    st_NewMark() = default;
    st_NewMark(const st_NewMark&) = delete;
    st_NewMark& operator=(const st_NewMark&) = delete;
    ~st_NewMark()
    {
        if (m_pz != nullptr)
            ax_delatr(&m_pz);
    }
    AX_ELEMENT** Out() { return &m_pz; }
    AX_ELEMENT* Get() const { return m_pz; }
    void Release() { m_pz = nullptr; }

private:
    AX_ELEMENT* m_pz = nullptr;
};

} // namespace

// Each output is optional and is written only when asked for. The edge list is a fresh copy that
// passes to the caller, since the queried one is freed on return.
int sp_GetInfoFilletWorkEdge(AX_ELEMENT* pzAttr, int* pnEdge, AX_ELEMENT*** papzEdge, int32_t* piId)
{
    static const char* const NAME = "sp_GetInfoFilletWorkEdge";
    int n = 0;
    st_Freed<char> zType;
    st_Freed<AX_ELEMENT*> zElem;
    if (ax_GetAttrRelatedElement(pzAttr, &n, &zType.p, &zElem.p) != 0)
        return ax_Fail(NAME, 11, "ax_GetAttrRelatedElement");
    // An attribute attached to nothing counts as success and leaves the outputs untouched, so
    // callers should set them beforehand.
    if (n <= 0)
        return 0;
    if (zType.p == nullptr || zElem.p == nullptr || zType.p[0] != AX_TYPE_EDGE)
        return ax_Fail(NAME, 13, "Related element should be edge");
    if (pnEdge != nullptr)
        *pnEdge = n;
    if (papzEdge != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(n), sizeof(AX_ELEMENT*), &pv) != 0)
            return ax_Fail(NAME, 12, "ax_calloc");
        std::memcpy(pv, zElem.p, sizeof(AX_ELEMENT*) * static_cast<size_t>(n));
        *papzEdge = static_cast<AX_ELEMENT**>(pv);
    }
    if (piId != nullptr) {
        st_Freed<char> zData;
        if (ax_GetAttrData(pzAttr, 0, &zData.p) != 0)
            return ax_Fail(NAME, 21, "ax_GetAttrData");
        *piId = st_ParseId(zData.p);
    }
    return 0;
}

// When the edge carries several marks, the first in the list supplies the id. The flag is written
// only on success, and the id only for a marked edge.
int sp_IsFilletWorkEdge2(AX_ELEMENT* pzEdge, int* pbFlag, int32_t* piId)
{
    static const char* const NAME = "sp_IsFilletWorkEdge2";
    if (pbFlag == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int n = 0;
    st_Freed<AX_ELEMENT*> zAttr;
    if (ax_GetElmRelatedAttribute(pzEdge, SP_ATTR_TYPE_FILLET_WORK_EDGE, &n, &zAttr.p) != 0)
        return ax_Fail(NAME, 11, "ax_GetElmRelatedAttribute");
    if (n <= 0 || zAttr.p == nullptr) {
        *pbFlag = 0;
        return 0;
    }
    // Preset to 1, the same value an unreadable record yields, because the query can succeed
    // without writing an id.
    int32_t iId = 1;
    if (sp_GetInfoFilletWorkEdge(zAttr.p[0], nullptr, nullptr, &iId) != 0)
        return ax_Fail(NAME, 12, "sp_GetInfoFilletWorkEdge");
    *pbFlag = 1;
    if (piId != nullptr)
        *piId = iId;
    return 0;
}

int sp_IsFilletWorkEdge(AX_ELEMENT* pzEdge, int* pbFlag)
{
    return sp_IsFilletWorkEdge2(pzEdge, pbFlag, nullptr);
}

int sp_MarkFilletWorkEdge(AX_ELEMENT* pzEdge, int32_t iId)
{
    static const char* const NAME = "sp_MarkFilletWorkEdge";
    int bMarked = 0;
    if (sp_IsFilletWorkEdge(pzEdge, &bMarked) != 0)
        return ax_Fail(NAME, 1, "sp_IsFilletWorkEdge");
    // An edge that is already marked keeps its old id, and the new one is dropped without an
    // error.
    if (bMarked != 0)
        return 0;
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(NAME, 11, "ax_GetElementBody");
    // One above the body's highest attribute id gives a number not yet in use there. This is the
    // id of the attribute, not the work-edge id stored in its text.
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
        return ax_Fail(NAME, 12, "ax_MaxAttrIdBody");
    // From creation until Release, any return deletes the attribute again.
    st_NewMark zAttr;
    if (ax_CreateAttribute(iMaxId + 1, SP_ATTR_TYPE_FILLET_WORK_EDGE, pzBody, zAttr.Out()) != 0 ||
        zAttr.Get() == nullptr)
        return ax_Fail(NAME, 13, "ax_CreateAttribute");
    if (ax_AttachAttribute(pzEdge, zAttr.Get()) != 0)
        return ax_Fail(NAME, 14, "ax_AttachAttribute");
    st_Freed<char> zText;
    void* pv = nullptr;
    // Sixteen bytes are enough: the longest id, -2147483648, takes 11 characters and the
    // terminator.
    if (ax_calloc(16, 1, &pv) != 0)
        return ax_Fail(NAME, 15, "ax_calloc");
    zText.p = static_cast<char*>(pv);
    const int nText = std::snprintf(zText.p, 16, "%ld", static_cast<long>(iId));
    const char* const aacText[1] = {zText.p};
    // Without its entry the mark would read as id 1: the marking fails and
    // takes the mark back.
    if (nText <= 0 || nText >= 16 || ax_addatr(zAttr.Get(), 1, aacText) != 0)
        return ax_Fail(NAME, 16, "ax_addatr");
    // The entry is written and the mark complete, so the guard must let go or it would delete the
    // mark on return.
    zAttr.Release();
    return 0;
}

int sp_GetAllWorkEdgeAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(pzBody, SP_ATTR_TYPE_FILLET_WORK_EDGE, pnAttr, papzAttr);
}
