/*
 * Writes one attribute difference, given as a pair of results with the source at index 0 and the
 * target at index 1, as XML elements in the comparison log. st_OutputAttrDiff looks up the result
 * type in a table, which gives the kind and the tag names, and passes the pair to the writer for
 * that kind. Simple kinds go through st_WriteSides, which writes one element per side, while the
 * element kinds also name the related element. Writers return 0 or a small code for the step that
 * failed, and a guard in each turns exceptions into one common code. Elements written before a
 * failure are not taken back.
 */
#include "vuq_file/log/comparison/st_OutputAttrDiff.h"

#include "vuq_file/log/comparison/RkdXmlLogWriter.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_file/log/processing/st_RkdWriteElement.h"
#include "vuq_file/log/comparison/st_WriteRelElemInfo.h"
#include "vuq_file/log/comparison/st_WriteTextDiff.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>

using mox::KxmSmartPtr;

namespace {

const int s_iRcException = AX_RKD_RC_EXCEPTION;

// How a result type is written.
enum st_Kind {
    // No table row uses this kind; the dispatcher writes nothing for it and returns 0.
    ST_NONE,
    ST_COLOR,
    ST_DISPLAY,
    ST_LAYER,
    ST_NAME,
    ST_MATRIX4,
    ST_ACTIVE,
    ST_REL_ELEM,
    ST_DISP_PL,
    ST_TEXT2,
    ST_TEXT,
    ST_INT,
    ST_INT_TEXT,
    ST_FLOAT,
    ST_FLOAT3,
    ST_MATRIX3,
    ST_PLANE,
    // The last two kinds describe a group of elements: their results carry a count, which must be
    // above zero, and point to the element to name in the log.
    ST_ELEM_VISIBILITY,
    ST_ELEM_COLOR
};

// Links a result type to its writer. The two tags reach the writer only for kinds whose case in
// st_OutputAttrDiff passes them on, such as the matrix, text and float kinds. Colour, display,
// layer, name, active and the element kinds use tags fixed in their own functions, so changing
// those rows' tags here does not change the log. The target tag is null for type 10, which writes
// a single element.
struct st_Entry {
    int32_t eType;
    st_Kind eKind;
    const char* acSource;
    const char* acTarget;
};

// Result types 7 (PMI type) and 8 (reference plane) have no log form and
// are left out, as are the types the reader never gives.
const st_Entry s_azEntry[] = {
    {1, ST_COLOR, "SourceColor", "TargetColor"},
    {2, ST_DISPLAY, "SourceVisible", "TargetVisible"},
    {3, ST_LAYER, "SourceLayer", "TargetLayer"},
    {4, ST_NAME, "SourceName", "TargetName"},
    {5, ST_MATRIX4, "SourceMatrix", "TargetMatrix"},
    {6, ST_ACTIVE, "SourceActive", "TargetActive"},
    {9, ST_REL_ELEM, "SourceRelElem", "TargetRelElem"},
    {10, ST_DISP_PL, "SourcePolylineTerminal", nullptr},
    {12, ST_TEXT2, "SourceUserAttribute", "TargetUserAttribute"},
    {100, ST_TEXT, "SourceNoteLabelText", "TargetNoteLabelText"},
    {101, ST_TEXT, "SourceDatumLabelString", "TargetDatumLabelString"},
    {102, ST_TEXT, "SourceDatumTargetUpperString", "TargetDatumTargetUpperString"},
    {103, ST_TEXT, "SourceDatumTargetLowerString", "TargetDatumTargetLowerString"},
    {104, ST_TEXT, "SourceRoughnessField1", "TargetRoughnessField1"},
    {105, ST_TEXT, "SourceRoughnessField2", "TargetRoughnessField2"},
    {106, ST_TEXT, "SourceRoughnessField3", "TargetRoughnessField3"},
    {107, ST_TEXT, "SourceRoughnessField4", "TargetRoughnessField4"},
    {108, ST_TEXT, "SourceRoughnessField5", "TargetRoughnessField5"},
    {109, ST_TEXT, "SourceRoughnessField6", "TargetRoughnessField6"},
    {110, ST_TEXT, "SourceRoughnessField7", "TargetRoughnessField7"},
    {111, ST_TEXT, "SourceRoughnessField8", "TargetRoughnessField8"},
    {112, ST_TEXT, "SourceRoughnessField9", "TargetRoughnessField9"},
    {113, ST_TEXT, "SourceRoughnessField10", "TargetRoughnessField10"},
    {114, ST_INT, "SourceGdtRow", "TargetGdtRow"},
    {115, ST_INT_TEXT, "SourceGdtType", "TargetGdtType"},
    {116, ST_INT_TEXT, "SourceGdtValue", "TargetGdtValue"},
    {117, ST_TEXT, "SourceLineWeldSpecialDirective", "TargetLineWeldSpecialDirective"},
    {118, ST_TEXT, "SourceLineWeldUpperElementLongitudinalSize", "TargetLineWeldUpperElementLongitudinalSize"},
    {119, ST_TEXT, "SourceLineWeldLowerElementLongitudinalSize", "TargetLineWeldLowerElementLongitudinalSize"},
    {120, ST_TEXT, "SourceLineWeldUpperElementWeldSize", "TargetLineWeldUpperElementWeldSize"},
    {121, ST_TEXT, "SourceLineWeldLowerElementWeldSize", "TargetLineWeldLowerElementWeldSize"},
    {122, ST_TEXT, "SourceDimensionStructuredValue", "TargetDimensionStructuredValue"},
    {123, ST_TEXT, "SourceDimensionStructuredValueToleranceUpper", "TargetDimensionStructuredValueToleranceUpper"},
    {124, ST_TEXT, "SourceDimensionStructuredValueToleranceLower", "TargetDimensionStructuredValueToleranceLower"},
    {125, ST_TEXT, "SourceDimensionStructuredValueUpperString", "TargetDimensionStructuredValueUpperString"},
    {126, ST_TEXT, "SourceDimensionStructuredValueLowerString", "TargetDimensionStructuredValueLowerString"},
    {127, ST_TEXT, "SourceDimensionStructuredValuePrefix", "TargetDimensionStructuredValuePrefix"},
    {128, ST_TEXT, "SourceDimensionStructuredValueSuffix", "TargetDimensionStructuredValueSuffix"},
    {129, ST_TEXT, "SourceDimensionSecondStructuredValue", "TargetDimensionSecondStructuredValue"},
    {130, ST_TEXT, "SourceDimensionSecondStructuredValueToleranceUpper",
     "TargetDimensionSecondStructuredValueToleranceUpper"},
    {131, ST_TEXT, "SourceDimensionSecondStructuredValueToleranceLower",
     "TargetDimensionSecondStructuredValueToleranceLower"},
    {132, ST_TEXT, "SourceDimensionSecondStructuredValueUpperString",
     "TargetDimensionSecondStructuredValueUpperString"},
    {133, ST_TEXT, "SourceDimensionSecondStructuredValueLowerString",
     "TargetDimensionSecondStructuredValueLowerString"},
    {134, ST_TEXT, "SourceDimensionSecondStructuredValuePrefix", "TargetDimensionSecondStructuredValuePrefix"},
    {135, ST_TEXT, "SourceDimensionSecondStructuredValueSuffix", "TargetDimensionSecondStructuredValueSuffix"},
    {136, ST_TEXT, "SourceDimensionType", "TargetDimensionType"},
    {150, ST_TEXT, "SourceSpotWeldType", "TargetSpotWeldType"},
    {151, ST_FLOAT, "SourceSpotWeldDiameter", "TargetSpotWeldDiameter"},
    {152, ST_TEXT, "SourceSpotWeldTempleteInfo", "TargetSpotWeldTempleteInfo"},
    {153, ST_FLOAT3, "SourceSpotWeldXYZ", "TargetSpotWeldXYZ"},
    {154, ST_FLOAT3, "SourceSpotWeldNormalVec", "TargetSpotWeldNormalVec"},
    {200, ST_MATRIX3, "SourceCameraRotationMatrix", "TargetCameraRotationMatrix"},
    {201, ST_FLOAT3, "SourceCameraTransformationVec", "TargetCameraTransformationVec"},
    {202, ST_PLANE, "SourceCameraClippingPlane", "TargetCameraClippingPlane"},
    {203, ST_ELEM_VISIBILITY, "SourceVisible", "TargetVisible"},
    {204, ST_ELEM_VISIBILITY, "SourceVisible", "TargetVisible"},
    {205, ST_FLOAT3, "SourceCameraViewDirection", "TargetCameraViewDirection"},
    {206, ST_ELEM_COLOR, "SourceColor", "TargetColor"},
    {207, ST_FLOAT3, "SourceNoteCoordinateXYZ", "TargetNoteCoordinateXYZ"},
};

// Returns a pointer into the static table, or null for a type without a row. The caller takes null
// to mean that there is nothing to write.
const st_Entry* st_FindEntry(int32_t eType)
{
    for (const st_Entry& z : s_azEntry)
        if (z.eType == eType)
            return &z;
    return nullptr;
}

// The first index picks colour (0) or visibility (1), the second the side. Used by the two element
// writers, which do not go through st_WriteSides.
const char* const s_aacSourceTarget[2][2] = {{"SourceColor", "TargetColor"}, {"SourceVisible", "TargetVisible"}};

// "true" for 1, "false" for 0, empty otherwise.
const char* st_FlagText(int32_t i)
{
    return i == 1 ? "true" : (i == 0 ? "false" : "");
}

// Per side: the attributes, or none (bare element) when not valid.
template <class F>
int st_WriteSides(const char* acName, const char* acSourceTag, const char* acTargetTag, int iCodeBare, int iCodeFull,
                  const KRK_COMP_ATTR_RESULT azResult[2], F make)
{
    const char* aacTag[2] = {acSourceTag, acTargetTag};
    for (int i = 0; i < 2; ++i) {
        // The list is created anew for each side, so attributes of the source cannot carry over to
        // the target when the target adds none.
        RkdAttrList azAttr;
        make(azResult[i], azAttr);
        // The first failure ends the loop, so the target is not tried after a failed source. The
        // code tells which form failed: colour passes 20 and 30, so 20 means a bare element and 30
        // one with attributes.
        if (st_RkdWriteElement(aacTag[i], azAttr) != 0)
            return ax_Fail(acName, azAttr.empty() ? iCodeBare : iCodeFull, "ax_LogOpenTag");
    }
    return 0;
}

// Wraps the raw element pointer of a result in the smart pointer that st_WriteRelElemInfo takes.
// Null becomes an empty smart pointer, which callers can test with IsNull.
KxmSmartPtr<mox::KxmElement> st_Counted(mox::KxmElement* pz)
{
    return pz != nullptr ? KxmSmartPtr<mox::KxmElement>(pz) : KxmSmartPtr<mox::KxmElement>();
}

} // namespace

int st_WriteDiffColor(const KRK_COMP_ATTR_RESULT azResult[2])
{
    static const char* const acName = "st_WriteDiffColor";
    return KXU_GUARD_RC(acName, s_iRcException, [&]() -> int {
        return st_WriteSides(acName, "SourceColor", "TargetColor", 20, 30, azResult,
                             [](const KRK_COMP_ATTR_RESULT& z, RkdAttrList& a) {
                                 // Leaving the list empty makes st_WriteSides write a bare tag, so
                                 // a side without a colour still appears in the log. A valid side
                                 // gives four attributes, alpha included.
                                 if (!z.m_bValid)
                                     return;
                                 a = {{"r", RkdFmtLf(z.m_adValue[0])},
                                      {"g", RkdFmtLf(z.m_adValue[1])},
                                      {"b", RkdFmtLf(z.m_adValue[2])},
                                      {"a", RkdFmtLf(z.m_adValue[3])}};
                             });
    });
}

int st_WriteDiffDisplay(const KRK_COMP_ATTR_RESULT azResult[2])
{
    static const char* const acName = "st_WriteDiffDisplay";
    return KXU_GUARD_RC(acName, s_iRcException, [&]() -> int {
        // Both codes are 30 because the list always gets a value attribute, so the bare form
        // cannot occur. m_bValid is not consulted: a flag other than 0 or 1 shows up as an empty
        // value.
        return st_WriteSides(acName, "SourceVisible", "TargetVisible", 30, 30, azResult,
                             [](const KRK_COMP_ATTR_RESULT& z, RkdAttrList& a) {
                                 a = {{"value", st_FlagText(z.m_iValue)}};
                             });
    });
}

int st_WriteDiffLayer(const KRK_COMP_ATTR_RESULT azResult[2])
{
    static const char* const acName = "st_WriteDiffLayer";
    return KXU_GUARD_RC(acName, s_iRcException, [&]() -> int {
        return st_WriteSides(acName, "SourceLayer", "TargetLayer", 20, 30, azResult,
                             [](const KRK_COMP_ATTR_RESULT& z, RkdAttrList& a) {
                                 // The layer number is taken from m_iValue2, not from m_iValue,
                                 // which holds the flag in the display and active writers.
                                 if (z.m_bValid)
                                     a = {{"value", RkdFmtLd(z.m_iValue2)}};
                             });
    });
}

int st_WriteDiffName(const KRK_COMP_ATTR_RESULT azResult[2])
{
    static const char* const acName = "st_WriteDiffName";
    return KXU_GUARD_RC(acName, s_iRcException, [&]() -> int {
        return st_WriteSides(acName, "SourceName", "TargetName", 20, 30, azResult,
                             [](const KRK_COMP_ATTR_RESULT& z, RkdAttrList& a) {
                                 // A valid but empty name still passes a value attribute with an
                                 // empty text, which keeps it apart from an invalid side with its
                                 // bare tag.
                                 if (z.m_bValid)
                                     a = {{"value", z.m_strText}};
                             });
    });
}

int st_WriteDiffActive(const KRK_COMP_ATTR_RESULT azResult[2])
{
    static const char* const acName = "st_WriteDiffActive";
    return KXU_GUARD_RC(acName, s_iRcException, [&]() -> int {
        // Works as the display writer does: the flag is written whether or not the side is valid,
        // and the only write error code is 30.
        return st_WriteSides(acName, "SourceActive", "TargetActive", 30, 30, azResult,
                             [](const KRK_COMP_ATTR_RESULT& z, RkdAttrList& a) {
                                 a = {{"value", st_FlagText(z.m_iValue)}};
                             });
    });
}

int st_WriteDiffMatrix(const char* acSourceTag, const char* acTargetTag, const KRK_COMP_ATTR_RESULT azResult[2],
                       int nOrder)
{
    static const char* const acName = "st_WriteDiffMatrix";
    return KXU_GUARD_RC(acName, s_iRcException, [&]() -> int {
        // The order decides how many numbers are read from m_adValue: 9 for order 3 and 16 for
        // order 4. Another order ends in the exception code before anything is written, so the
        // read length stays one of these two.
        KXU_ASSERT(nOrder == 3 || nOrder == 4);
        const int nValue = nOrder * nOrder;
        return st_WriteSides(acName, acSourceTag, acTargetTag, 20, 30, azResult,
                             [nValue](const KRK_COMP_ATTR_RESULT& z, RkdAttrList& a) {
                                 // The numbers go into one value attribute as a list, in the order
                                 // in which they are stored; no transposing takes place.
                                 if (z.m_bValid)
                                     a = {{"value", RkdFmtLfList(z.m_adValue, nValue)}};
                             });
    });
}

int st_WriteDiffRefElem(const KRK_COMP_ATTR_RESULT azResult[2])
{
    static const char* const acName = "st_WriteDiffRefElem";
    return KXU_GUARD_RC(acName, s_iRcException, [&]() -> int {
        const char* aacTag[2] = {"SourceRelElem", "TargetRelElem"};
        for (int i = 0; i < 2; ++i) {
            // A side without an element is left out altogether, unlike the colour or name writers,
            // which give a bare tag. With both sides null nothing is written and the result is 0.
            if (azResult[i].m_pzRelElem == nullptr)
                continue;
            // The last argument tells the sides apart: 1 for the source and 0 for the target.
            if (st_WriteRelElemInfo(st_Counted(azResult[i].m_pzRelElem), aacTag[i], i == 0 ? 1 : 0) != 0)
                return ax_Fail(acName, 30, "st_WriteRelElemInfo");
        }
        return 0;
    });
}

int st_WriteDiffDispPl(const KRK_COMP_ATTR_RESULT azResult[2])
{
    static const char* const acName = "st_WriteDiffDispPl";
    return KXU_GUARD_RC(acName, s_iRcException, [&]() -> int {
        // Only the source result is read, as it holds all that is written: the first three values
        // are the point and the fourth is the ratio. The target result plays no part here.
        const KRK_COMP_ATTR_RESULT& z = azResult[0];
        const RkdAttrList azAttr{{"x", RkdFmtLf(z.m_adValue[0])},
                                 {"y", RkdFmtLf(z.m_adValue[1])},
                                 {"z", RkdFmtLf(z.m_adValue[2])},
                                 {"diffRatio", RkdFmtG(z.m_adValue[3])}};
        if (st_RkdWriteElement("SourcePolylineTerminal", azAttr) != 0)
            return ax_Fail(acName, 20, "ax_LogOpenTagFourAttr");
        return 0;
    });
}

int st_WriteDiffElementVisibility(const KRK_COMP_ATTR_RESULT azResult[2])
{
    static const char* const acName = "st_WriteDiffElementVisibility";
    return KXU_GUARD_RC(acName, s_iRcException, [&]() -> int {
        // Preconditions first, so that a broken pair writes nothing.
        for (int i = 0; i < 2; ++i) {
            // In this writer m_iValue2 is the number of elements and m_iValue the visibility flag.
            // A count of zero or less on either side ends in the exception code.
            const int32_t nDiff = azResult[i].m_iValue2;
            KXU_ASSERT(nDiff > 0);
        }
        // Only the source result's element is used; it is checked here, still ahead of the first
        // write.
        mox::KxmElement* pzElem = azResult[0].m_pzRelElem;
        KXU_ASSERT(pzElem);
        RkdXmlLogWriter zWriter;
        for (int i = 0; i < 2; ++i) {
            const KRK_COMP_ATTR_RESULT& z = azResult[i];
            const char* acTag = s_aacSourceTarget[1][i];
            // A count of 1 is left unsaid. With flag 1 and count 3 the element gets value "true"
            // and entityNum "3"; with count 1 it gets the value alone.
            if (z.m_iValue2 == 1)
                zWriter.WriteTagOneAttr(acTag, "value", st_FlagText(z.m_iValue));
            else
                zWriter.WriteTagTwoAttr(acTag, "value", st_FlagText(z.m_iValue), "entityNum",
                                        RkdFmtLd(z.m_iValue2).c_str());
        }
        // One related element follows both sides, written with the source flag, since it was taken
        // from the source result.
        if (st_WriteRelElemInfo(st_Counted(pzElem), "SourceVuqEntity", 1) != 0)
            return ax_Fail(acName, 30, "st_WriteRelElemInfo");
        return 0;
    });
}

int st_WriteDiffElementColor(const KRK_COMP_ATTR_RESULT azResult[2])
{
    static const char* const acName = "st_WriteDiffElementColor";
    return KXU_GUARD_RC(acName, s_iRcException, [&]() -> int {
        for (int i = 0; i < 2; ++i) {
            // Here the count sits in m_iValue, whereas the visibility writer keeps it in
            // m_iValue2. Swapping the two fields would check and print the wrong number.
            const int32_t nDiff = azResult[i].m_iValue;
            KXU_ASSERT(nDiff > 0);
        }
        // The occurrence is required and is checked before anything is written. The related
        // element is optional: when it is null, only the occurrence is named after the colours.
        KxmSmartPtr<mox::KxmElement> pzOcc = st_Counted(azResult[0].m_pzOcc);
        KXU_ASSERT(!pzOcc.IsNull());
        KxmSmartPtr<mox::KxmElement> pzElem = st_Counted(azResult[0].m_pzRelElem);
        for (int i = 0; i < 2; ++i) {
            const KRK_COMP_ATTR_RESULT& z = azResult[i];
            // Alpha is not written for this kind. entityNum is present even for a count of 1,
            // unlike in the visibility writer.
            const RkdAttrList azAttr{{"r", RkdFmtLf(z.m_adValue[0])},
                                     {"g", RkdFmtLf(z.m_adValue[1])},
                                     {"b", RkdFmtLf(z.m_adValue[2])},
                                     {"entityNum", RkdFmtLd(z.m_iValue)}};
            if (st_RkdWriteElement(s_aacSourceTarget[0][i], azAttr) != 0)
                return ax_Fail(acName, 30, "ax_LogOpenTagFourAttr");
        }
        // The occurrence comes first and the element second, both under the same tag, so their
        // order is what tells them apart. The codes 30, 40 and 50 show whether a colour, the
        // occurrence or the element failed; what was written before stays in the log.
        if (st_WriteRelElemInfo(pzOcc, "SourceVuqEntity", 1) != 0)
            return ax_Fail(acName, 40, "st_WriteRelElemInfo");
        if (!pzElem.IsNull() && st_WriteRelElemInfo(pzElem, "SourceVuqEntity", 1) != 0)
            return ax_Fail(acName, 50, "st_WriteRelElemInfo");
        return 0;
    });
}

int st_OutputAttrDiff(const KRK_COMP_ATTR_RESULT azResult[2])
{
    static const char* const acName = "st_OutputAttrDiff";
    return KXU_GUARD_RC(acName, s_iRcException, [&]() -> int {
        // Only the source's type is used for the lookup, so a pair of mixed types has to be
        // stopped here; otherwise the target would be written by a writer that reads the wrong
        // fields.
        KXU_ASSERT(azResult[0].m_eType == azResult[1].m_eType);
        const st_Entry* pzEntry = st_FindEntry(azResult[0].m_eType);
        // A type without a row is not an error: types 7 and 8, for example, return 0 and leave the
        // log as it is.
        if (pzEntry == nullptr)
            return 0;
        const char* acS = pzEntry->acSource;
        const char* acT = pzEntry->acTarget;
        // Each case returns the writer's code unchanged, so a caller sees 20 or 30 from the colour
        // writer directly. Such a code names a step within one writer, and the same number can
        // come from several of them.
        switch (pzEntry->eKind) {
        case ST_COLOR:
            return st_WriteDiffColor(azResult);
        case ST_DISPLAY:
            return st_WriteDiffDisplay(azResult);
        case ST_LAYER:
            return st_WriteDiffLayer(azResult);
        case ST_NAME:
            return st_WriteDiffName(azResult);
        // Type 5 takes this path with order 4, so 16 numbers are written per side.
        case ST_MATRIX4:
            return st_WriteDiffMatrix(acS, acT, azResult, 4);
        case ST_ACTIVE:
            return st_WriteDiffActive(azResult);
        case ST_REL_ELEM:
            return st_WriteDiffRefElem(azResult);
        case ST_DISP_PL:
            return st_WriteDiffDispPl(azResult);
        case ST_TEXT2:
            return st_WriteText2Diff(acS, acT, azResult);
        case ST_TEXT:
            return st_WriteTextDiff(acS, acT, azResult);
        case ST_INT:
            return st_WriteIntDiff(acS, acT, azResult);
        case ST_INT_TEXT:
            return st_WriteIntTextDiff(acS, acT, azResult);
        case ST_FLOAT:
            return st_WriteFloatDiff(acS, acT, azResult);
        case ST_FLOAT3:
            return st_WriteFloat3Diff(acS, acT, azResult);
        // Type 200 shares the writer with type 5 but passes order 3, which gives 9 numbers under
        // the camera rotation tags.
        case ST_MATRIX3:
            return st_WriteDiffMatrix(acS, acT, azResult, 3);
        case ST_PLANE:
            return st_WritePlaneDiff(acS, acT, azResult);
        case ST_ELEM_VISIBILITY:
            return st_WriteDiffElementVisibility(azResult);
        case ST_ELEM_COLOR:
            return st_WriteDiffElementColor(azResult);
        // The switch has no default label, so a compiler that checks enum switches can point out a
        // kind added without a case. At run time such a kind would reach the return below and
        // write nothing.
        case ST_NONE:
            break;
        }
        return 0;
    });
}
