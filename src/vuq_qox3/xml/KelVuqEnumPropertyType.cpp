#include "vuq_qox3/xml/KelVuqEnumPropertyType.h"

#include "mox_model/scope/KxmPropertyType.h"

#include <map>

namespace vuq {

namespace {

struct st_Keyword {
    const char* acText;
    uint32_t uCode;
};

const st_Keyword s_azKeywords[] = {
    {"str", mox::KXM_PROPTYPE_TEXT},
    {"int", mox::KXM_PROPTYPE_INTEGER},
    {"float", mox::KXM_PROPTYPE_FLOATING_POINT},
    {"float^3", mox::KXM_PROPTYPE_FLOATING_POINT_3},
    {"3d_coord", mox::KXM_PROPTYPE_3D_COORD},
    {"3d_vec", mox::KXM_PROPTYPE_3D_VECTOR},
    {"elem", mox::KXM_PROPTYPE_ELEMENT},
    {"xform", mox::KXM_PROPTYPE_TRANSFORMATION},
    {"bool", mox::KXM_PROPTYPE_BOOL},
    {"float_array", mox::KXM_PROPTYPE_FLOATING_ARRAY},
    {"2d_coord_with_offset_array", mox::KXM_PROPTYPE_2D_COORD_WITH_OFFSET_ARRAY},
    {"3d_coord_array", mox::KXM_PROPTYPE_3D_COORD_ARRAY},
    {"inertia_array", mox::KXM_PROPTYPE_INERTIA_ARRAY},
    {"color", mox::KXM_PROPTYPE_COLOR},
    {"cancelled", mox::KXM_PROPTYPE_CANCELLED},
    {"hatching_pattern", mox::KXM_PROPTYPE_HATCHING_PATTERN},
    {"curve", mox::KXM_PROPTYPE_CURVE},
    {"3d_curve", mox::KXM_PROPTYPE_3D_CURVE},
    {"surface", mox::KXM_PROPTYPE_SURFACE},
    {"polygon_set", mox::KXM_PROPTYPE_POLYGON_SET},
    {"float^2", mox::KXM_PROPTYPE_FLOATING_POINT_2},
    {"int64", mox::KXM_PROPTYPE_INTEGER_64},
    {"volume_nurbs", mox::KXM_PROPTYPE_VOLUME_NURBS},
};

const char s_acUnknown[] = "unknown";

// Both tables are built on first use, during single-threaded reading or
// writing, and kept for the process.
const std::map<std::string, uint32_t>& st_CodeOfKeyword()
{
    static const std::map<std::string, uint32_t> s_map = [] {
        std::map<std::string, uint32_t> map;
        for (const st_Keyword& z : s_azKeywords)
            map.emplace(z.acText, z.uCode);
        return map;
    }();
    return s_map;
}

const std::map<uint32_t, const char*>& st_KeywordOfCode()
{
    static const std::map<uint32_t, const char*> s_map = [] {
        std::map<uint32_t, const char*> map;
        for (const st_Keyword& z : s_azKeywords)
            map.emplace(z.uCode, z.acText);
        return map;
    }();
    return s_map;
}

} // namespace

uint32_t KelVuqEnumPropertyType::EnumFromString(const std::string& strText)
{
    const auto& map = st_CodeOfKeyword();
    const auto it = map.find(strText);
    return it == map.end() ? mox::KXM_PROPTYPE_UNKNOWN : it->second;
}

const char* KelVuqEnumPropertyType::EnumToString(uint32_t uCode)
{
    const auto& map = st_KeywordOfCode();
    const auto it = map.find(uCode);
    return it == map.end() ? s_acUnknown : it->second;
}

} // namespace vuq
