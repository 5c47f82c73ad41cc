#include "vuq_qox3/xml/KelVuqEnumPropertyType.h"

#include "vuq_qox3/xml/KelEnumComponentType.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vuq::KelEnumComponentType;
using vuq::KelVuqEnumPropertyType;

TEST(Qox3PropertyTypeKeywords, EveryKeywordAndCode)
{
    const struct {
        const char* acKeyword;
        uint32_t uCode;
    } aCase[] = {
        {"str", 1},
        {"int", 2},
        {"float", 3},
        {"float^3", 4},
        {"3d_coord", 0x10004},
        {"3d_vec", 0x20004},
        {"elem", 5},
        {"xform", 6},
        {"bool", 7},
        {"float_array", 8},
        {"2d_coord_with_offset_array", 0x10008},
        {"3d_coord_array", 0x20008},
        {"inertia_array", 0x30008},
        {"color", 9},
        {"cancelled", 10},
        {"hatching_pattern", 11},
        {"curve", 12},
        {"3d_curve", 0x1000C},
        {"surface", 13},
        {"polygon_set", 14},
        {"float^2", 15},
        {"int64", 16},
        {"volume_nurbs", 17},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acKeyword);
        EXPECT_EQ(c.uCode, KelVuqEnumPropertyType::EnumFromString(c.acKeyword));
        EXPECT_STREQ(c.acKeyword, KelVuqEnumPropertyType::EnumToString(c.uCode));
    }
}

TEST(Qox3PropertyTypeKeywords, UnknownTextsAndCodes)
{
    for (const char* ac : {"Float", "double", "", "str ", "STR", "float^4", "unknown"}) {
        SCOPED_TRACE(ac);
        EXPECT_EQ(0u, KelVuqEnumPropertyType::EnumFromString(ac));
    }
    // A variant of a known base type that has no keyword of its own, and
    // codes beyond the table.
    for (uint32_t u : {0u, 0x40004u, 0x1000Fu, 18u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(u);
        EXPECT_STREQ("unknown", KelVuqEnumPropertyType::EnumToString(u));
    }
    EXPECT_EQ(0u, KelVuqEnumPropertyType::EnumFromString(std::string("str\0x", 5)));
}

TEST(Qox3ComponentTypeKeywords, KeywordsAndCodes)
{
    const struct {
        const char* acKeyword;
        int32_t iCode;
    } aCase[] = {{"general", 1}, {"assem", 2}, {"part", 3}, {"model", 4}, {"user", 5}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acKeyword);
        EXPECT_EQ(c.iCode, KelEnumComponentType::EnumFromString(c.acKeyword));
        EXPECT_EQ(c.acKeyword, KelEnumComponentType(c.iCode).ToString());
    }
    for (const char* ac : {"Assem", "assembly", "", "unknown"})
        EXPECT_EQ(0, KelEnumComponentType::EnumFromString(ac)) << ac;
    for (int32_t i : {0, -1, 6, 100})
        EXPECT_EQ("unknown", KelEnumComponentType(i).ToString()) << i;
    // Through the base class as the log writers see it.
    const vuq::KelEnum& zEnum = KelEnumComponentType(2);
    EXPECT_EQ("assem", zEnum.ToString());
}

} // namespace
