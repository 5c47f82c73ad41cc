/*
 * Creates notes as attributes of type PMI_NOTE, keeps their contents as keyed texts, and reads
 * those texts and the related elements back. The adders turn their value into one text and send it
 * through ax_AddNoteProperty, which is where the note itself is checked. The getters look a text
 * up by key and parse it. Every value therefore has to be written in a form its reader can parse,
 * under the same key on both sides. A note must exist before anything can be added, and a sub-note
 * is simply another note in the relation list.
 */
#include "vuq_element/qox3_interface/ax_CreateNote.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_element/brep_edit/create_delete/st_PmiScheme.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_attribute/MogAddAttributeProperty.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

using namespace st_pmi;

namespace {

// The note adders that go through the typed adder report its failure as
// their own code; the typed adder itself answers 99.
const Kind s_zNote = {"ax_AddNoteProperty", ax_AddNoteProperty};

} // namespace

int ax_CreateNote(int nElement, AX_ELEMENT** apzElement, AX_ELEMENT** ppzNote)
{
    return ax_CreateAttributeWithRelElm(PMI_NOTE, nElement, apzElement, ppzNote);
}

// The caller picks the id and the owner here. ax_CreateNote takes neither, and its note belongs to
// the body of the related face, or to the model when no element is given.
int ax_CreateNote2(int iId, AX_ELEMENT* pzOwner, int nElement, AX_ELEMENT** apzElement, AX_ELEMENT** ppzNote)
{
    return ax_CreateAttributeWithRelElm2(PMI_NOTE, iId, pzOwner, nElement, apzElement, ppzNote);
}

int ax_AddNoteProperty(AX_ELEMENT* pzNote, const char* acKey, const char* acText)
{
    // AttributeOf raises on a null note before anything is added, and the guard turns that into
    // 99. The quoted condition is the text that reaches the error log.
    return KXU_GUARD_RC("ax_AddNoteProperty", 99, [&] {
        mox::MogAddNoteProperty(AttributeOf(pzNote, "pzNote != 0"), acKey, acText);
        return 0;
    });
}

int ax_AddNoteArrowHead(AX_ELEMENT* pzNote, const double* adPoint)
{
    const char* const acName = "ax_AddNoteArrowHead";
    return KXU_GUARD_RC(acName, 99, [&] { return AddPoint(acName, s_zNote, pzNote, "ARWPOSI", adPoint); });
}

int ax_AddNoteArrowTail(AX_ELEMENT* pzNote, const double* adPoint)
{
    const char* const acName = "ax_AddNoteArrowTail";
    return KXU_GUARD_RC(acName, 99, [&] { return AddPoint(acName, s_zNote, pzNote, "ARWTAIL", adPoint); });
}

int ax_AddNoteColor(AX_ELEMENT* pzNote, int iColor)
{
    const char* const acName = "ax_AddNoteColor";
    // The last argument is the code returned when the property can't be added. A wrong attribute
    // type thus comes out as 1 here, although ax_AddNoteProperty itself answers 99 for it.
    return KXU_GUARD_RC(acName, 99, [&] { return AddValue(acName, s_zNote, pzNote, "COLOR", FormatInt(iColor), 1); });
}

int ax_AddNoteFrameType(AX_ELEMENT* pzNote, int iFrameType)
{
    const char* const acName = "ax_AddNoteFrameType";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return AddValue(acName, s_zNote, pzNote, "TEXTFRAME", FormatInt(iFrameType), 1); });
}

int ax_AddNoteText(AX_ELEMENT* pzNote, const char* acText)
{
    return ax_AddNoteProperty(pzNote, "NOTE", acText);
}

int ax_AddNotePosition(AX_ELEMENT* pzNote, const double* adPosition, const double* adDirection,
                       const double* adNormal)
{
    const char* const acName = "ax_AddNotePosition";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return AddPosition(acName, s_zNote, pzNote, adPosition, adDirection, adNormal); });
}

int ax_AddNoteTextBox(AX_ELEMENT* pzNote, const double* adFirst, const double* adSecond)
{
    const char* const acName = "ax_AddNoteTextBox";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Both corners go into one text of six numbers, and the reader asks for all six, so half a
        // box is refused before anything is formatted.
        if (adFirst == nullptr || adSecond == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        // Each corner takes three fields of 25 characters, with five blanks between the corners:
        // 75 + 5 + 75 = 155 characters.
        return AddValue(acName, s_zNote, pzNote, "TEXT_BOX", FormatTriples(adFirst, adSecond), 1);
    });
}

int ax_AddNoteTextSize(AX_ELEMENT* pzNote, double dSize)
{
    const char* const acName = "ax_AddNoteTextSize";
    return KXU_GUARD_RC(acName, 99, [&] { return AddValue(acName, s_zNote, pzNote, "SIZE", FormatReal(dSize), 1); });
}

int ax_AddSubNote(AX_ELEMENT* pzNote, AX_ELEMENT* pzSubNote)
{
    // The arguments swap places: the sub-note is the element being annotated and the note is the
    // attribute. The sub-note then appears among the relations of the note, not the other way
    // round.
    return ax_AttachAttribute(pzSubNote, pzNote);
}

int ax_GetNoteAllProperty(AX_ELEMENT* pzNote, int* pnCount, char*** pppKey, char*** pppText)
{
    return ax_GetAttributeAllProperty(pzNote, pnCount, pppKey, pppText);
}

int ax_GetNoteProperty(AX_ELEMENT* pzNote, const char* acKey, int* pbFound, char* pcText)
{
    const char* const acName = "ax_GetNoteProperty";
    // OPTIONAL makes an absent key a normal result: the flag becomes 0 and the return value is 0.
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetText(acName, pzNote, acKey, pbFound, pcText, PMI_TEXT_LENGTH, OPTIONAL); });
}

int ax_GetNoteFrameType(AX_ELEMENT* pzNote, int* pbFound, int* piFrameType)
{
    const char* const acName = "ax_GetNoteFrameType";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Checked here so that a null flag gives 1. Left to ax_GetNoteProperty, the same mistake
        // would come back as 11.
        if (pbFound == nullptr)
            return ax_Fail(acName, 1, "NULL output");
        // One more than the longest text handed out, for the closing zero.
        char acText[PMI_TEXT_LENGTH + 1] = {};
        if (ax_GetNoteProperty(pzNote, "TEXTFRAME", pbFound, acText) != 0)
            return ax_Fail(acName, 11, "ax_GetNoteProperty");
        // The caller's value stays as it was when the key is absent, so a default set beforehand
        // survives.
        if (*pbFound && piFrameType != nullptr)
            *piFrameType = mog_atol(acText);
        return 0;
    });
}

int ax_GetNoteTextBox(AX_ELEMENT* pzNote, int* pbFound, double* adFirst, double* adSecond)
{
    const char* const acName = "ax_GetNoteTextBox";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The zeros are what the caller receives when there is no box, since an absent key is not
        // an error.
        double adBox[6] = {};
        // A text with too few numbers, such as "1 2 3 4 5", returns 21 here, before either corner
        // is written.
        if (const int iRc = GetReals(acName, pzNote, "TEXT_BOX", 6, pbFound, adBox, OPTIONAL, 21))
            return iRc;
        for (int k = 0; k < 3; ++k) {
            if (adFirst != nullptr)
                adFirst[k] = adBox[k];
            if (adSecond != nullptr)
                adSecond[k] = adBox[3 + k];
        }
        return 0;
    });
}

int ax_GetNoteRelatedElement(AX_ELEMENT* pzNote, int* pnElement, AX_ELEMENT*** pppElement, int* pnNote,
                             AX_ELEMENT*** pppNote)
{
    const char* const acName = "ax_GetNoteRelatedElement";
    return KXU_GUARD_RC(acName, 99, [&] {
        int iType = 0;
        // An element that is no attribute, such as a face, fails here with 1. An attribute of
        // another type gets as far as the next check and returns 2.
        if (!ReadType(pzNote, &iType))
            return ax_Fail(acName, 1, "ax_GetAttrType");
        if (iType != PMI_NOTE)
            return ax_Fail(acName, 2, "This attribute is not NOTE");
        st_ElementArray zUses;
        if (ax_GetAllElement(pzNote, AX_LIST_ATTRIBUTE_RELELEM, zUses.Count(), zUses.Out()) != 0)
            return ax_Fail(acName, 3, "ax_GetAllElement");
        const int nUse = zUses.Size();
        st_ElementArray zElements;
        st_ElementArray zNotes;
        // How the relations divide is known only after the loop, so each array has room for all of
        // them. With three relations both get three places, even if they end up holding two and
        // one.
        if (!zElements.Allocate(nUse))
            return ax_Fail(acName, 4, "ax_calloc");
        if (!zNotes.Allocate(nUse))
            return ax_Fail(acName, 5, "ax_calloc");
        int nElement = 0;
        int nNote = 0;
        for (int i = 0; i < nUse; ++i) {
            AX_ELEMENT* pzElement = nullptr;
            // The list holds uses, not the related elements themselves, so each use is followed to
            // its element.
            if (ax_GetAtuElement(zUses[i], &pzElement) != 0)
                return ax_Fail(acName, 21, "ax_GetAtuElement");
            char cType = 0;
            if (ax_GetElementType(pzElement, &cType) != 0)
                return ax_Fail(acName, 6, "ax_GetElementType");
            bool bNote = false;
            // Where char is signed, a type code above 127 would become a negative int in the
            // comparison. The cast keeps it between 0 and 255.
            if (static_cast<unsigned char>(cType) == AX_TYPE_ATTRIBUTE) {
                int iRelatedType = 0;
                if (ax_GetAttrType(pzElement, &iRelatedType) != 0)
                    return ax_Fail(acName, 7, "ax_GetAttrType");
                bNote = iRelatedType == PMI_NOTE;
            }
            if (bNote)
                zNotes.Get()[nNote++] = pzElement;
            else
                zElements.Get()[nElement++] = pzElement;
        }
        // An array that stayed empty goes out as null.
        auto fnHandOut = [](st_ElementArray& zArray, int n, int* pn, AX_ELEMENT*** ppp) {
            if (pn != nullptr)
                *pn = n;
            if (ppp != nullptr)
                *ppp = n > 0 ? zArray.Detach() : nullptr;
        };
        // Outputs are written only after the whole loop has succeeded, so an error leaves the
        // caller's counts and pointers untouched.
        fnHandOut(zElements, nElement, pnElement, pppElement);
        fnHandOut(zNotes, nNote, pnNote, pppNote);
        return 0;
    });
}
