/*
 * Turns integer codes into fixed words by a linear search through one of three tables. The public
 * functions differ only in the table that they pass to st_Find. The results point to string
 * literals, so they stay valid while the program runs and must not be freed.
 */
#include "vuq_file/log/comparison/st_GetPmiTypeName.h"

#include <cstddef>

namespace {

const char* const s_acUnexpected = "Unexpected Type";

struct st_CodeName {
    int iCode;
    const char* acName;
};

// The codes have gaps, for example from 15 to 99, so a row's position is not its code and the
// table has to be searched.
const st_CodeName s_azPmiType[] = {
    {1, "REFERENCE_PLANE"},  {2, "LEADER_CURVE"},       {3, "TEXT"},
    {4, "TEXT_PROPERTIES"},  {5, "POLYLINE"},           {6, "LINE_WELD_ELEMENT"},
    {7, "WITNESS"},          {8, "TERM_SYMBOL"},        {9, "STRUCTURED_VALUE"},
    {10, "DATA_CELL"},       {11, "BALLOON_ELEMENT"},   {12, "GRAPHIC_DATA_ELM"},
    {13, "FREE_SYMBOL_ELM"}, {14, "TABLE_CELL"},        {100, "NOTE"},
    {101, "DATUM"},          {102, "DATUM_TARGET"},     {103, "ROUGHNESS"},
    {104, "GDT"},            {105, "DIMENSION"},        {106, "LOCATOR"},
    {107, "SPOT_WELD"},      {108, "LINE_WELD"},        {109, "BALLOON_STACK"},
    {110, "FREE_SYMBOL_PMI"}, {111, "TABLE"},           {197, "MOCK_PMI"},
    {198, "GRAPHIC_DATA_PMI"}, {199, "NOT_SUPPORTED"},
};

const st_CodeName s_azMarkerType[] = {
    {0, "MARKER2D_ARROW"}, {1, "MARKER2D_TEXT"},   {2, "MARKER2D_FREEFORM"},
    {3, "MARKER2D_LINE"},  {4, "MARKER2D_CIRCLE"}, {5, "MARKER2D_RECTANGLE"},
};

// Without the row for 0 the search would give "Unexpected Type" in place of the empty text.
const st_CodeName s_azNoteSubType[] = {
    {0, ""},
    {1, "COORDINATE_NOTE"},
};

// N is deduced from the table, so a new row needs no separate count. With a repeated code the
// first row wins.
template <std::size_t N>
const char* st_Find(const st_CodeName (&azTable)[N], int iCode)
{
    for (const st_CodeName& z : azTable)
        if (z.iCode == iCode)
            return z.acName;
    return s_acUnexpected;
}

} // namespace

const char* st_GetPmiTypeName(int iType)
{
    return st_Find(s_azPmiType, iType);
}

const char* st_GetMarkerTypeName(int iType)
{
    return st_Find(s_azMarkerType, iType);
}

const char* st_GetNoteSubTypeName(int iSubType)
{
    return st_Find(s_azNoteSubType, iSubType);
}
