/*
 * Translates component types to keywords and back from a single table, so a new type needs one new
 * row for both directions. Writing scans the rows; reading uses a map built from them. A value or
 * text without a row gives the unknown keyword or the unknown type.
 */
#include "vuq_qox3/xml/KelEnumComponentType.h"

#include "vuq_element/annotation/KelEnumComponentType.h"

#include <map>

namespace vuq {

namespace {

struct st_Keyword {
    const char* acText;
    int32_t iValue;
};

const st_Keyword s_azKeywords[] = {
    {"general", KEL_COMPONENT_TYPE_GENERAL}, {"assem", KEL_COMPONENT_TYPE_ASSEMBLY}, {"part", KEL_COMPONENT_TYPE_PART},
    {"model", KEL_COMPONENT_TYPE_MODEL},     {"user", KEL_COMPONENT_TYPE_USER},
};

const char s_acUnknown[] = "unknown";

// Built on first use, during single-threaded reading or writing.
const std::map<std::string, int32_t>& st_KeywordTable()
{
    static const std::map<std::string, int32_t> s_map = [] {
        std::map<std::string, int32_t> map;
        // For a repeated keyword emplace would keep the first row.
        for (const st_Keyword& z : s_azKeywords)
            map.emplace(z.acText, z.iValue);
        return map;
    }();
    return s_map;
}

} // namespace

std::string KelEnumComponentType::ToString() const
{
    for (const st_Keyword& z : s_azKeywords)
        if (z.iValue == m_iValue)
            return z.acText;
    return s_acUnknown;
}

int32_t KelEnumComponentType::EnumFromString(const std::string& strText)
{
    const auto& map = st_KeywordTable();
    const auto it = map.find(strText);
    // The match is exact and case-sensitive. "unknown" has no row, so it comes back as the unknown
    // type too.
    return it == map.end() ? KEL_COMPONENT_TYPE_UNKNOWN : it->second;
}

} // namespace vuq
