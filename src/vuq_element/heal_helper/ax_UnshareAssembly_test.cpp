// Unsharing assemblies and bodies that several instances show, and the
// instance copy it is built on.
#include "vuq_element/heal_helper/ax_UnshareAssembly.h"

#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/heal_helper/ax_ElementIsUsedByAssembly.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/KliListType.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

using axtest::BrepListOf;

// What a copy of an instance must carry over.
struct InstancePicture {
    std::string strName;
    std::array<double, 16> adMatrix;
    int32_t aiDisp[3];
    int32_t nColorType;
    std::array<double, 4> adColor;
    bool operator==(const InstancePicture& z) const
    {
        return strName == z.strName && adMatrix == z.adMatrix && aiDisp[0] == z.aiDisp[0] &&
               aiDisp[1] == z.aiDisp[1] && aiDisp[2] == z.aiDisp[2] && nColorType == z.nColorType &&
               adColor == z.adColor;
    }
};

class UnshareAssemblyTest : public axtest::KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewCubeBody());
    }
    void TearDown() override
    {
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        KernelBodyFixture::TearDown();
    }
    static AX_ELEMENT* NewAssembly(const char* acName)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, acName, &pz));
        return pz;
    }
    // An instance of the content under the parent, moved by (x, 0, 0).
    static AX_ELEMENT* NewInstance(AX_ELEMENT* pzParent, AX_ELEMENT* pzContent, const char* acName, double x = 0,
                                   const AX_MATERIAL_COLOR* pzColor = nullptr)
    {
        const double ad[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, x, 0, 0};
        AX_ELEMENT* pz = nullptr;
        const int iRc = pzColor != nullptr
                            ? ax_CreateAssemblyInstanceDisp2(-1, pzContent, acName, ad, 3, 0, 1, pzColor, &pz)
                            : ax_CreateAssemblyInstance(-1, pzContent, acName, ad, &pz);
        EXPECT_EQ(0, iRc);
        EXPECT_EQ(0, ax_AttachAssemblyInstance(pzParent, pz));
        return pz;
    }
    static AX_ELEMENT* ContentOf(AX_ELEMENT* pzInstance)
    {
        unsigned char uc = 0;
        AX_ELEMENT* pz = nullptr;
        return ax_GetInstanceContent(pzInstance, &uc, &pz) == 0 ? pz : nullptr;
    }
    static InstancePicture PictureOf(AX_ELEMENT* pzInstance)
    {
        InstancePicture z{};
        char ac[80] = {};
        EXPECT_EQ(0, ax_GetInstanceName(pzInstance, ac));
        z.strName = ac;
        EXPECT_EQ(0, ax_GetInstanceMatrix44(pzInstance, z.adMatrix.data()));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(0, ax_GetInstanceDispAttr(pzInstance, i, &z.aiDisp[i]));
        AX_MATERIAL_COLOR zColor{};
        int bOk = 0;
        EXPECT_EQ(0, ax_GetInstanceMaterialColor(pzInstance, &zColor, &bOk));
        EXPECT_EQ(1, bOk) << "every instance here carries a colour";
        z.nColorType = zColor.nType;
        for (int i = 0; i < 4; ++i)
            z.adColor[i] = zColor.adValue[i];
        return z;
    }
    static std::string NameOf(AX_ELEMENT* pzAssembly)
    {
        char ac[80] = {};
        EXPECT_EQ(0, ax_GetAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), ac));
        return ac;
    }

    AX_ELEMENT* m_pzBody = nullptr;
    QrvErrorLogScope m_zLog;
};

TEST_F(UnshareAssemblyTest, EveryOtherUserOfASharedAssemblyGetsADuplicate)
{
    AX_MATERIAL_COLOR zRed{};
    zRed.nType = 1;
    zRed.adValue[0] = 1.0;
    AX_ELEMENT* pzTop = NewAssembly("Top");
    AX_ELEMENT* pzSub = NewAssembly("Sub");
    AX_ELEMENT* pzChild = NewInstance(pzSub, m_pzBody, "Child", 2.5, &zRed);
    std::vector<AX_ELEMENT*> vUser;
    for (int i = 0; i < 3; ++i)
        vUser.push_back(NewInstance(pzTop, pzSub, "Use", 10.0 * i));

    ASSERT_EQ(0, st_AvoidSharedUnderAsm(pzTop, 1)) << axtest::ErrorStackText();

    EXPECT_EQ(pzSub, ContentOf(vUser[0])) << "the instance visited keeps the assembly";
    std::set<AX_ELEMENT*> szContent;
    for (AX_ELEMENT* pzUser : vUser)
        szContent.insert(ContentOf(pzUser));
    EXPECT_EQ(3u, szContent.size()) << "every user shows an assembly of its own";
    for (size_t i = 1; i < vUser.size(); ++i) {
        AX_ELEMENT* pzCopy = ContentOf(vUser[i]);
        ASSERT_NE(nullptr, pzCopy);
        EXPECT_EQ("Sub", NameOf(pzCopy));
        const std::vector<AX_ELEMENT*> vChild = BrepListOf(pzCopy, AX_LIST_ASSEMBLY_ASMINST);
        ASSERT_EQ(1u, vChild.size());
        EXPECT_NE(pzChild, vChild[0]);
        EXPECT_TRUE(PictureOf(pzChild) == PictureOf(vChild[0])) << "name, placement, display values, colour";
        EXPECT_EQ(m_pzBody, ContentOf(vChild[0])) << "bodies stay shared";
    }
    EXPECT_EQ(1u, BrepListOf(pzSub, AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST).size());
}

TEST_F(UnshareAssemblyTest, BodiesAreCopiedOnlyWhenTheSwitchIsOff)
{
    for (int bShare : {1, 0}) {
        SCOPED_TRACE(bShare);
        AX_ELEMENT* pzTop = NewAssembly("Top");
        AX_ELEMENT* pzFirst = NewInstance(pzTop, m_pzBody, "A");
        AX_ELEMENT* pzSecond = NewInstance(pzTop, m_pzBody, "B", 4.0);
        const size_t nBodies = axtest::ModelBodies().size();
        ASSERT_EQ(0, st_AvoidSharedUnderAsm(pzTop, bShare)) << axtest::ErrorStackText();
        EXPECT_EQ(m_pzBody, ContentOf(pzFirst));
        AX_ELEMENT* pzShown = ContentOf(pzSecond);
        if (bShare) {
            EXPECT_EQ(m_pzBody, pzShown);
        } else {
            ASSERT_NE(m_pzBody, pzShown);
            EXPECT_EQ(axtest::CubeCounts(), axtest::BodyCounts(static_cast<_AX_BODY*>(pzShown)));
            EXPECT_EQ(nBodies + 1, axtest::ModelBodies().size());
        }
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
    }
}

TEST_F(UnshareAssemblyTest, AnAssemblyShownOnceIsLeftAsItIs)
{
    AX_ELEMENT* pzTop = NewAssembly("Top");
    AX_ELEMENT* pzSub = NewAssembly("Sub");
    AX_ELEMENT* pzUse = NewInstance(pzTop, pzSub, "Use");
    int nAssembly = 0;
    ASSERT_EQ(0, ax_MaxAssemblyId(&nAssembly));
    ASSERT_EQ(0, st_AvoidSharedUnderAsm(pzTop, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(pzSub, ContentOf(pzUse));
    int nAfter = 0;
    ASSERT_EQ(0, ax_MaxAssemblyId(&nAfter));
    EXPECT_EQ(nAssembly, nAfter) << "no assembly was made";
}

TEST_F(UnshareAssemblyTest, CopyingAnInstance)
{
    AX_ELEMENT* pzTop = NewAssembly("Top");
    AX_ELEMENT* pzOther = NewAssembly("Other");
    AX_ELEMENT* pzSource = NewInstance(pzTop, m_pzBody, "Plain", 3.0);
    AX_MATERIAL_COLOR zDefault{};
    ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zDefault));

    AX_ELEMENT* pzCopy = reinterpret_cast<AX_ELEMENT*>(this);
    EXPECT_EQ(0, ax_CopyInstance(-1, pzSource, nullptr, m_pzBody, &pzCopy)) << "no parent: nothing to do";
    EXPECT_EQ(nullptr, pzCopy);

    // In a model of unit 2 the copy stands where the source stands.
    for (double dUnit : {1.0, 2.0}) {
        SCOPED_TRACE(dUnit);
        ASSERT_EQ(0, ax_SetModelUnit(ax_GetModel(), dUnit));
        ASSERT_EQ(0, ax_CopyInstance(-1, pzSource, pzOther, m_pzBody, &pzCopy)) << axtest::ErrorStackText();
        ASSERT_NE(nullptr, pzCopy);
        EXPECT_EQ(pzCopy, BrepListOf(pzOther, AX_LIST_ASSEMBLY_ASMINST).back());
        EXPECT_EQ(m_pzBody, ContentOf(pzCopy));
        InstancePicture zExpected = PictureOf(pzSource);
        // A source without colour gives the default colour.
        zExpected.nColorType = zDefault.nType;
        for (int i = 0; i < 4; ++i)
            zExpected.adColor[i] = zDefault.adValue[i];
        EXPECT_TRUE(zExpected == PictureOf(pzCopy));
    }
}

TEST_F(UnshareAssemblyTest, WhetherAnAssemblyUsesTheBodyOfAnElement)
{
    _AX_BODY* pzLoose = NewCubeBody({5, 0, 0});
    AX_ELEMENT* pzTop = NewAssembly("Top");
    NewInstance(pzTop, m_pzBody, "Use");
    const struct {
        const char* acName;
        AX_ELEMENT* pzElement;
        int bUsed;
    } azCase[] = {
        {"FaceOfAnInstancedBody", BrepListOf(static_cast<_AX_BODY*>(m_pzBody), AX_LIST_BODY_FACE)[0], 1},
        {"FaceOfABodyWithoutInstance", BrepListOf(pzLoose, AX_LIST_BODY_FACE)[0], 0},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        int bUsed = -1;
        EXPECT_EQ(0, ax_IsUsedByAssembly(c.pzElement, &bUsed)) << axtest::ErrorStackText();
        EXPECT_EQ(c.bUsed, bUsed);
    }
    EXPECT_EQ(1, ax_IsUsedByAssembly(azCase[0].pzElement, nullptr));
}

} // namespace
