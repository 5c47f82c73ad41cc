#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementAttrUseListType.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <cstring>
#include <string>

using mox::KxmElement;
using mox::KxmSmartPtr;

namespace {

enum : int { AX_NOTE = 6 };

const char* const s_acIdKey = "ID";

// The longest prefix of whole characters that fits the identification
// buffer, whatever the stored text's length.
void st_CopyIdentification(const char* acSource, char* acText)
{
    if (ax_CopyMbcsString(acSource, AX_IDENTIFICATION_SIZE, acText) != 0)
        acText[0] = '\0';
}

// The volume's name (its text under the session's name meaning code); false
// when it has none or it cannot be read.
bool st_GetVolumeName(AX_ELEMENT* pzVolume, char* acText)
{
    return KXU_GUARD_RC("st_GetVolumeName", false, [&] {
        const KxmSmartPtr<KxmElement> pzElement = vuq::KacElementCast::GetElementForProperty(pzVolume, false);
        if (pzElement.IsNull())
            return false;
        std::string strName;
        const uint32_t uCode = static_cast<uint32_t>(pzElement->GetModelSession()->GetNameMeaningCode());
        if (!mox::MogGetElementTextProperty(pzElement, uCode, &strName))
            return false;
        st_CopyIdentification(strName.c_str(), acText);
        return true;
    });
}

// The instance's "$Id": *pbFound 1 with the text when it is set. 0; 99.
int st_GetAsmInstIdentification(AX_ELEMENT* pzInstance, char* acText, int* pbFound)
{
    *pbFound = 0;
    return KXU_GUARD_RC("st_GetAsmInstIdentification", 99, [&] {
        const KxmSmartPtr<KxmElement> pzElement = vuq::KacElementCast::GetElementForProperty(pzInstance, false);
        if (pzElement.IsNull())
            return 0;
        std::string strId;
        if (!pzElement->GetTextProperty(mox::KxmPropertyKey("$Id"), &strId))
            return 0;
        *pbFound = 1;
        st_CopyIdentification(strId.c_str(), acText);
        return 0;
    });
}

// The note's first "ID" text into acText (when given); *pbFound 1 when it
// has one. 0, or 1 when its properties cannot be read.
int st_NoteIdentification(AX_ELEMENT* pzNote, char* acText, int* pbFound)
{
    *pbFound = 0;
    int nProperty = 0;
    char** aacKey = nullptr;
    char** aacValue = nullptr;
    if (ax_GetNoteAllProperty(pzNote, &nProperty, &aacKey, &aacValue) != 0)
        return 1;
    for (int i = 0; i < nProperty && aacKey != nullptr && aacValue != nullptr; ++i) {
        if (aacKey[i] != nullptr && std::strcmp(aacKey[i], s_acIdKey) == 0) {
            if (acText != nullptr)
                st_CopyIdentification(aacValue[i] != nullptr ? aacValue[i] : "", acText);
            *pbFound = 1;
            break;
        }
    }
    ax_FreePointerArray(nProperty, reinterpret_cast<void***>(&aacKey));
    ax_FreePointerArray(nProperty, reinterpret_cast<void***>(&aacValue));
    return 0;
}

// The notes among the element's attribute uses, in use order: fnNote(note)
// answers 0 to go on. The codes: use list type, uses, attribute of a use,
// its type; fnNote's own otherwise.
template <class F>
int st_ForEachNote(AX_ELEMENT* pzElement, const int aiCode[4], F&& fnNote)
{
    int iListType = 0;
    if (ax_GetElementAttrUseListType(pzElement, &iListType) != 0)
        return aiCode[0];
    st_ElementArray zUses;
    if (ax_GetAllElement(pzElement, iListType, zUses.Count(), zUses.Out()) != 0)
        return aiCode[1];
    for (int i = 0; i < zUses.Size(); ++i) {
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_GetAtuAttribute(zUses[i], &pzAttr) != 0)
            return aiCode[2];
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return aiCode[3];
        if (iType != AX_NOTE)
            continue;
        if (const int iRc = fnNote(pzAttr))
            return iRc;
    }
    return 0;
}

// The faces of the edge's uv-curves, one per uv-curve.
bool st_GetEdgeFaces(AX_ELEMENT* pzEdge, std::vector<AX_ELEMENT*>* pvpzFace)
{
    st_ElementArray zUvcs;
    if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, zUvcs.Count(), zUvcs.Out()) != 0)
        return false;
    for (int i = 0; i < zUvcs.Size(); ++i) {
        AX_ELEMENT* pzLoop = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetParentElement(zUvcs[i], AX_LIST_LOOP_UVC, &pzLoop) != 0)
            return false;
        if (pzLoop == nullptr)
            continue;
        if (ax_GetParentElement(pzLoop, AX_LIST_FACE_LOOP, &pzFace) != 0)
            return false;
        if (pzFace != nullptr)
            pvpzFace->push_back(pzFace);
    }
    return true;
}

int st_AttachRelatedFacesIdentification(AX_ELEMENT* pzEdge)
{
    const char* const acName = "st_AttachRelatedFacesIdentification";
    char acEdgeId[AX_IDENTIFICATION_SIZE] = {0};
    const int iEdgeRc = ax_GetIdentification(pzEdge, acEdgeId);
    if (iEdgeRc > 0)
        return ax_Fail(acName, 11, "ax_GetIdentification");
    if (iEdgeRc == 0)
        return 0;
    std::vector<AX_ELEMENT*> vpzFace;
    if (!st_GetEdgeFaces(pzEdge, &vpzFace))
        return ax_Fail(acName, 12, "ax_GetEdgeAllFace");
    if (vpzFace.empty())
        return 0;
    char acFirst[AX_IDENTIFICATION_SIZE] = {0};
    if (ax_GetIdentification(vpzFace[0], acFirst) != 0)
        return ax_Fail(acName, 13, "ax_GetIdentification");
    for (size_t i = 1; i < vpzFace.size(); ++i) {
        char acOther[AX_IDENTIFICATION_SIZE] = {0};
        if (ax_GetIdentification(vpzFace[i], acOther) != 0)
            return ax_Fail(acName, 14, "ax_GetIdentification");
        if (std::strcmp(acFirst, acOther) != 0)
            return ax_Fail(acName, 15, "not the same identification");
    }
    if (ax_CreateIdentification(pzEdge, acFirst) != 0)
        return ax_Fail(acName, 16, "ax_CreateIdentification");
    return 0;
}

int st_AttachRelatedFacesIdentificationInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAll(pzBody, AX_LIST_BODY_EDGE, st_AttachRelatedFacesIdentification, 0);
}

// A block of identification entries, freed unless handed out.
struct st_TextBlock {
    void* pv = nullptr;
    ~st_TextBlock() { ax_free(&pv); }
    char* Entry(int i) const { return static_cast<char*>(pv) + static_cast<size_t>(AX_IDENTIFICATION_SIZE) * i; }
    bool Allocate(int n)
    {
        ax_free(&pv);
        return ax_calloc(static_cast<size_t>(n), AX_IDENTIFICATION_SIZE, &pv) == 0 && pv != nullptr;
    }
    char* Detach()
    {
        char* pc = static_cast<char*>(pv);
        pv = nullptr;
        return pc;
    }
};

} // namespace

int ax_GetAttributeIdentification(AX_ELEMENT* pzElement, char* acText, AX_ELEMENT** ppzNote)
{
    const char* const acName = "ax_GetAttributeIdentification";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzElement == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        static const int aiCode[4] = {3, 4, 5, 6};
        static const char* const aacCallee[] = {"", "", "", "ax_GetElementAttrUseListType", "ax_GetAllElement",
                                                "ax_GetAtuAttribute", "ax_GetAttrType", "ax_GetNoteAllProperty"};
        bool bFound = false;
        const int iRc = st_ForEachNote(pzElement, aiCode, [&](AX_ELEMENT* pzNote) {
            int bHasId = 0;
            char acId[AX_IDENTIFICATION_SIZE] = {0};
            if (st_NoteIdentification(pzNote, acId, &bHasId) != 0)
                return 7;
            // Every note is looked at: the last one with "ID" wins.
            if (bHasId != 0) {
                bFound = true;
                if (acText != nullptr)
                    std::memcpy(acText, acId, sizeof(acId));
                if (ppzNote != nullptr)
                    *ppzNote = pzNote;
            }
            return 0;
        });
        if (iRc != 0)
            return ax_Fail(acName, iRc, aacCallee[iRc]);
        return bFound ? 0 : -1;
    });
}

int ax_GetIdentification(AX_ELEMENT* pzElement, char* acText)
{
    const char* const acName = "ax_GetIdentification";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzElement == nullptr || acText == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0)
            return ax_Fail(acName, 2, "ax_GetElementType");
        const int iType = static_cast<unsigned char>(cType);
        if (iType == AX_TYPE_VOLUME) {
            if (!st_GetVolumeName(pzElement, acText))
                return ax_Fail(acName, 3, "ax_GetVolName");
            return 0;
        }
        bool bIdFailed = false;
        if (iType == AX_TYPE_ASMINST) {
            int bFound = 0;
            if (st_GetAsmInstIdentification(pzElement, acText, &bFound) != 0) {
                ax_ErrorPush(acName, 4, "st_GetAsmInstIdentification", __FILE__, __LINE__);
                bIdFailed = true;
            } else if (bFound != 0) {
                return 0;
            }
        }
        const int iRc = ax_GetAttributeIdentification(pzElement, acText, nullptr);
        if (iRc > 0)
            return ax_Fail(acName, 11, "ax_GetAttributeIdentification");
        if (iRc == 0)
            return bIdFailed ? 4 : 0;
        // No identification is no failure.
        erClear();
        return -1;
    });
}

int ax_GetAllIdentifications(AX_ELEMENT* pzElement, int* pnText, char** pacText)
{
    const char* const acName = "ax_GetAllIdentifications";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzElement == nullptr || pnText == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pnText = 0;
        if (pacText != nullptr)
            *pacText = nullptr;
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0)
            return ax_Fail(acName, 11, "ax_GetElementType");
        const int iType = static_cast<unsigned char>(cType);
        st_TextBlock zBlock;
        if (iType == AX_TYPE_VOLUME) {
            if (!zBlock.Allocate(1))
                return ax_Fail(acName, 21, "ax_calloc");
            if (!st_GetVolumeName(pzElement, zBlock.Entry(0)))
                return ax_Fail(acName, 22, "ax_GetVolName");
            *pnText = 1;
            if (pacText != nullptr)
                *pacText = zBlock.Detach();
            return 0;
        }
        if (iType == AX_TYPE_ASMINST) {
            if (!zBlock.Allocate(1))
                return ax_Fail(acName, 23, "ax_calloc");
            int bFound = 0;
            if (st_GetAsmInstIdentification(pzElement, zBlock.Entry(0), &bFound) != 0)
                return ax_Fail(acName, 24, "st_GetAsmInstIdentification");
            if (bFound != 0) {
                *pnText = 1;
                if (pacText != nullptr)
                    *pacText = zBlock.Detach();
                return 0;
            }
        }
        int iListType = 0;
        if (ax_GetElementAttrUseListType(pzElement, &iListType) != 0)
            return ax_Fail(acName, 25, "ax_GetElementAttrUseListType");
        int nUse = 0;
        if (ax_GetAllElement(pzElement, iListType, &nUse, nullptr) != 0)
            return ax_Fail(acName, 31, "ax_GetAllElement");
        if (nUse == 0)
            return 0;
        if (!zBlock.Allocate(nUse))
            return ax_Fail(acName, 44, "ax_calloc");
        static const int aiCode[4] = {25, 31, 51, 52};
        int nFilled = 0;
        const int iRc = st_ForEachNote(pzElement, aiCode, [&](AX_ELEMENT* pzNote) {
            // The list may have grown since it was counted: never past the block.
            if (nFilled >= nUse)
                return 0;
            int bHasId = 0;
            if (st_NoteIdentification(pzNote, zBlock.Entry(nFilled), &bHasId) != 0)
                return 53;
            if (bHasId != 0)
                ++nFilled;
            return 0;
        });
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetAllIdentifications");
        *pnText = nFilled;
        if (pacText != nullptr)
            *pacText = zBlock.Detach();
        return 0;
    });
}

int ax_AttachRelatedFacesIdentificationInModel()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_AttachRelatedFacesIdentificationInBody, 0);
}
