// The helpers on inner permanent ids and adapter attributes: the id rules
// by table, and on a model of a file top with an inner part and a part of
// a file of its own.
#include "ComponentFileFuncs.h"

#include "MarlitComponentInput.h"
#include "MarlitTestSupport.h"
#include "SampleModel.h"

#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

TEST(ComponentFileFuncs, InnerIdsFollowTheirFileTop)
{
    struct Case {
        const char* acId;
        bool bInner;
        int iIndex;
        const char* acMade;
    };
    for (const Case& z : {Case{"", true, 0, ""}, Case{"F.a.t", false, 3, "F.a.3"}, Case{"F.a.0", true, 12, "F.a.12"},
                          Case{"F.a", false, 1, ""}, Case{"F.a.b.c", false, 1, ""}, Case{"F..t", false, 2, "F..2"},
                          Case{"plain", false, 0, ""}, Case{"F.a.T", true, 0, "F.a.0"}}) {
        SCOPED_TRACE(z.acId);
        EXPECT_EQ(z.bInner, marlit::st_IsInnerPermanentId(z.acId));
        EXPECT_EQ(z.acMade, marlit::st_MakeInnerPermanentId(z.acId, z.iIndex));
    }
    using V = std::vector<std::string>;
    EXPECT_EQ((V{""}), marlit::st_SplitString("", "."));
    EXPECT_EQ((V{"a", "b", ""}), marlit::st_SplitString("a.b.", "."));
    EXPECT_EQ((V{"a", "", "b"}), marlit::st_SplitString("a::::b", "::"));
    EXPECT_EQ((V{"\xE6\x97\xA5", "\xE6\x9C\xAC"}), marlit::st_SplitString("\xE6\x97\xA5.\xE6\x9C\xAC", "."));
    const std::string strUuid = marlit::st_CreateUuidString();
    EXPECT_TRUE(std::regex_match(strUuid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << strUuid;
    EXPECT_NE(strUuid, marlit::st_CreateUuidString());
}

TEST(ComponentFileFuncs, InnerComponentsGetIdsAndComponentsGetAdapterAttributes)
{
    marlittest::KernelScope zKernel;
    std::string strError;
    marlit_sample::Part zTop, zInner, zOther;
    ASSERT_TRUE(marlit_sample::MakeAssembly("F.a.t", "top", &zTop, &strError) &&
                marlit_sample::MakePart("", "inner", {marlit_sample::Patch::Plane}, &zInner, &strError) &&
                marlit_sample::MakePart("G.b.t", "", {marlit_sample::Patch::Plane}, &zOther, &strError) &&
                marlit_sample::AddInstance(zTop, zInner, 0, 0, 0, &strError) &&
                marlit_sample::AddInstance(zTop, zOther, 1, 0, 0, &strError) &&
                marlit_sample::ShowInModel(zTop, &strError))
        << strError;
    mox::KxmModelSession* pzSession = nullptr;
    ASSERT_EQ(0, q3_GetModel(ax_GetModel(), &pzSession));
    std::vector<mox::KxmComponent*> vecFile, vecInner;
    ASSERT_TRUE(marlit::st_CollectComponent(pzSession, vecFile, vecInner));
    EXPECT_EQ((std::vector<mox::KxmComponent*>{zInner.pzComponent}), vecInner);
    EXPECT_EQ((std::set<mox::KxmComponent*>{zTop.pzComponent, zOther.pzComponent}),
              std::set<mox::KxmComponent*>(vecFile.begin(), vecFile.end()));

    ASSERT_TRUE(marlit::ComponentFileFuncs::SetInnerPermanentIdToAllInnerComponent(
        vecInner, {zTop.pzComponent, zOther.pzComponent}));
    std::string strId;
    ASSERT_TRUE(marlit::ComponentFileFuncs::GetComponentPermanentId(zInner.pzComponent, strId));
    EXPECT_EQ("F.a.0", strId);

    ASSERT_TRUE(marlit::ComponentFileFuncs::SetUserAttributeForAdapter({zTop.pzComponent, zOther.pzComponent}));
    marlit::PropertyMap map;
    ASSERT_TRUE(marlit::st_GetComponentUserProperties(zTop.pzComponent, map));
    EXPECT_EQ((marlit::PropertyMap{{"AdapterCommon_FileName", "top"},
                                   {"AdapterCommon_Identifier", "F.a.t"},
                                   {"AdapterCommon_TBKFileName", "F.a.t"}}),
              map);
    map.clear();
    // Without a name no file name is made up.
    ASSERT_TRUE(marlit::st_GetComponentUserProperties(zOther.pzComponent, map));
    EXPECT_EQ((marlit::PropertyMap{{"AdapterCommon_Identifier", "G.b.t"}, {"AdapterCommon_TBKFileName", "G.b.t"}}),
              map);
}

} // namespace
