/*
 * Translates the annotation interface's codes into texts and, for warning origins and handled
 * statuses, texts into codes. Every table is an array of code and text pairs that st_TextOf and
 * st_CodeOf search from the front; the public functions only choose the table. Handled statuses
 * use two tables, one for the keywords read and one for the report names written, so those two
 * functions do not invert each other.
 */
#include "vuq_element/annotation/st_AnnotationNames.h"

#include "vuq_element/annotation/KelAnnotationTypes.h"

#include <cstring>

namespace {

struct st_Name {
    int32_t iCode;
    const char* acText;
};

// Searched in both directions, so codes and texts must each stay unique: the first match wins.
const st_Name s_azWarningFrom[] = {
    {KEL_ANN_WARNING_WRITER, "writer"},
    {KEL_ANN_WARNING_KERNEL, "kernel"},
    {KEL_ANN_WARNING_READER, "reader"},
};

// Searched by code only. A kind without a row here gets the empty text.
const st_Name s_azAnnotationType[] = {
    {KEL_AN_REF_PLANE, "Reference Plane"},
    {KEL_AN_LEADER, "Leader Curve"},
    {KEL_AN_TEXT, "Text"},
    {KEL_AN_TEXT_PROP, "Text Properties"},
    {KEL_AN_POLYLINE, "Polyline"},
    {KEL_AN_LINE_WELD_ELEMENT, "Line Weld Element"},
    {KEL_AN_WITNESS, "Witness"},
    {KEL_AN_TERM_SYMBOL, "Terminal Symbol"},
    {KEL_AN_STRUCTURED_VALUE, "Structured Value"},
    {KEL_AN_DATA_CELL, "Data Cell"},
    {KEL_AN_BALLOON_ELEMENT, "Balloon Element"},
    {KEL_AN_GRAPHIC_DATA_ELEM, "Graphic Data Element"},
    {KEL_AN_FREE_SYMBOL_ELEM, "Free Symbol Element"},
    {KEL_AN_TABLE_CELL, "Table Cell"},
    {KEL_AN_NOTE, "Note"},
    {KEL_AN_DATUM, "Datum"},
    {KEL_AN_DATUM_TARGET, "Datum Target"},
    {KEL_AN_ROUGHNESS, "Roughness"},
    {KEL_AN_GDT, "GD&T"},
    {KEL_AN_DIMENSION, "Dimension"},
    {KEL_AN_LOCATOR, "Locator"},
    {KEL_AN_SPOT_WELD, "Spot Weld"},
    {KEL_AN_LINE_WELD, "Line Weld"},
    {KEL_AN_BALLOON_STACK, "Balloon Stack"},
    {KEL_AN_FREE_SYMBOL_PMI, "Free Symbol PMI"},
    {KEL_AN_TABLE, "Table"},
    {KEL_AN_MOCK_PMI, "Mock PMI"},
    {KEL_AN_GRAPHIC_DATA_PMI, "Graphic Data PMI"},
    {KEL_AN_NOT_SUPPORTED, "Not Supported"},
};

// Read side only. The comparison is exact, so "ok" gives 4 while "OK" gives 0.
const st_Name s_azHandledKeyword[] = {
    {ST_HANDLED_IGNORED, "ignored"}, {ST_HANDLED_HANDLED, "handled"}, {ST_HANDLED_OK, "ok"},
    {ST_HANDLED_FAIL, "fail"},       {ST_HANDLED_SKIPPED, "skipped"}, {ST_HANDLED_MODIFIED, "modified"},
};

// Write side only; it needs a row for each status bit that the keyword table knows, or that status
// would be reported as an empty text.
const st_Name s_azHandledName[] = {
    {ST_HANDLED_IGNORED, "Ignored"}, {ST_HANDLED_HANDLED, "Handled but not status set"},
    {ST_HANDLED_OK, "OK"},           {ST_HANDLED_FAIL, "Fail"},
    {ST_HANDLED_SKIPPED, "Skipped by rule"}, {ST_HANDLED_MODIFIED, "Modified"},
};

// N is deduced from the array, so a new row is searched without a count to maintain. Codes are
// compared whole and not as bit masks: 4 | 32 is 36, which matches no row and gives "".
template <size_t N>
const char* st_TextOf(const st_Name (&azName)[N], int32_t iCode)
{
    for (const st_Name& z : azName)
        if (z.iCode == iCode)
            return z.acText;
    return "";
}

template <size_t N>
int32_t st_CodeOf(const st_Name (&azName)[N], const char* acText)
{
    // Needed before the loop, as strcmp must not be given null.
    if (acText == nullptr)
        return 0;
    for (const st_Name& z : azName)
        if (std::strcmp(z.acText, acText) == 0)
            return z.iCode;
    // 0 can mean "no such text" because no row of the tables searched this way has the code 0.
    return 0;
}

} // namespace

const char* st_GetWarningFromName(int32_t eFrom)
{
    return st_TextOf(s_azWarningFrom, eFrom);
}

int32_t st_GetWarningFromFromName(const char* acName)
{
    return st_CodeOf(s_azWarningFrom, acName);
}

const char* st_GetAnnotationTypeName(int32_t eType)
{
    return st_TextOf(s_azAnnotationType, eType);
}

int32_t st_GetHandledStatusFromKeyword(const char* acKeyword)
{
    return st_CodeOf(s_azHandledKeyword, acKeyword);
}

const char* st_GetHandledStatusName(int32_t iStatus)
{
    return st_TextOf(s_azHandledName, iStatus);
}
