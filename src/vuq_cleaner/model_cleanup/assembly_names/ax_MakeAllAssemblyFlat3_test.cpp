// Flattening the legacy assemblies: the world picture of every body (its
// cube's vertices through the composed instance matrices, and the cube
// volumes) is the same before and after, in every mode.
#include "vuq_cleaner/model_cleanup/assembly_names/ax_MakeAllAssemblyFlat3.h"

#include "vuq_cleaner/model_cleanup/assembly_names/AssemblyStructureTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/qox3_interface/ax_CollectTopAssembly.h"
#include "vuq_list/ax_CurrentBody.h"

namespace {

using namespace asmtest;

// Builds the same small structure for each case and records where its bodies lie in world space.
// Walk and V2Picture add each body through AddBody, which also sums cube volumes into m_dVolume,
// so a caller must save that value before taking the next picture. m_pzA and m_pzB keep the two
// source bodies for tests that unload them.
class MakeAllAssemblyFlatV2Test : public AssemblyStructureFixture {
protected:
    static AX_ELEMENT* NewAssembly(const char* acName)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, acName, &pz));
        return pz;
    }
    static AX_ELEMENT* Place(AX_ELEMENT* pzParent, AX_ELEMENT* pzContent, const Matrix44& m, const char* acName)
    {
        // The matrix is row-major with its translation in elements 3, 7 and 11. The creator gets
        // it column by column: the three axis columns first, the translation last.
        const double ad[12] = {m[0], m[4], m[8], m[1], m[5], m[9], m[2], m[6], m[10], m[3], m[7], m[11]};
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssemblyInstance(-1, pzContent, acName, ad, &pz));
        EXPECT_EQ(0, ax_AttachAssemblyInstance(pzParent, pz));
        return pz;
    }
    // Top places A twice and the shared Sub twice; Sub places A and B.
    void BuildV2Structure()
    {
        m_pzA = reinterpret_cast<AX_ELEMENT*>(NewCubeBody({0, 0, 0}, 1.0));
        // B differs from A in both position and size, so a body placed in the other's stead would
        // change the picture.
        m_pzB = reinterpret_cast<AX_ELEMENT*>(NewCubeBody({2, 0, 0}, 0.5));
        AX_ELEMENT* pzSub = NewAssembly("Sub");
        AX_ELEMENT* pzTop = NewAssembly("Top");
        Place(pzSub, m_pzA, Placement(1, 10, 0, 0), "SubA");
        Place(pzSub, m_pzB, Placement(0, 0, 5, 0), "SubB");
        Place(pzTop, m_pzA, Identity44(), "TopA1");
        Place(pzTop, m_pzA, Placement(2, 0, 0, 7), "TopA2");
        Place(pzTop, pzSub, Placement(3, -4, 1, 2), "Sub1");
        // Both instances refer to the one Sub, so its two bodies count twice: 2 direct placements
        // of A plus 2 x 2 through Sub make the 6 bodies of the picture. A lies in it four times
        // and B twice.
        Place(pzTop, pzSub, Placement(1, 0, 0, 3), "Sub2");
    }
    static std::vector<AX_ELEMENT*> Instances(AX_ELEMENT* pzAssembly)
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetAssemblyInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &n, &ap));
        // The pointers are copied out before the array that held them is freed.
        std::vector<AX_ELEMENT*> v(ap, ap + n);
        void* pv = ap;
        ax_free(&pv);
        return v;
    }
    // Depth first through the instances, with m the product of all instance matrices above this
    // level. A shared assembly is walked again for each instance that places it. A failed ASSERT
    // leaves this level only, but still fails the test.
    void Walk(AX_ELEMENT* pzAssembly, const Matrix44& m, std::vector<Points>* pv)
    {
        for (AX_ELEMENT* pzInst : Instances(pzAssembly)) {
            unsigned char uc = 0;
            AX_ELEMENT* pzContent = nullptr;
            ASSERT_EQ(0, ax_GetInstanceContent(pzInst, &uc, &pzContent));
            Matrix44 mInst;
            ASSERT_EQ(0, ax_GetInstanceMatrix44(pzInst, mInst.data()));
            // For the A inside Sub placed by Sub1, m already holds Sub1's matrix and mInst is
            // SubA's, so the body goes through its own placement before the outer one.
            const Matrix44 mChild = Product44(m, mInst);
            char c = 0;
            ASSERT_EQ(0, ax_GetElementType(pzContent, &c));
            if (static_cast<unsigned char>(c) == AX_TYPE_ASSEMBLY) {
                Walk(pzContent, mChild, pv);
                continue;
            }
            AddBody(reinterpret_cast<_AX_BODY*>(pzContent), mChild, pv);
        }
    }
    void AddBody(_AX_BODY* pzBody, const Matrix44& m, std::vector<Points>* pv)
    {
        // Vertices can only be read from a loaded body, so one reported as unloaded is loaded
        // here. Taking a picture therefore changes the load state of the model.
        int iLoad = 1;
        if (ax_GetBodyLoadF(pzBody, &iLoad) == 0 && iLoad != 1) {
            EXPECT_EQ(0, ax_LoadBodyData(pzBody));
        }
        pv->push_back(axtest::VertexPoints(pzBody, m.data()));
        for (const axtest::BrepCube& z : axtest::CubesOf(pzBody))
            m_dVolume += z.d * z.d * z.d;
    }
    // Every body through every path from the top assemblies, and every body
    // no instance places, as it lies.
    std::vector<Points> V2Picture()
    {
        // AddBody only adds to the sum, so it has to start from zero for each picture.
        m_dVolume = 0;
        std::vector<Points> v;
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_CollectTopAssembly(&n, &ap));
        for (int i = 0; i < n; ++i)
            Walk(ap[i], Identity44(), &v);
        void* pv = ap;
        ax_free(&pv);
        // Bodies placed by an instance were already met by Walk, so only those with no instance
        // are added here. After a mode that leaves no assembly this loop supplies the whole
        // picture.
        for (_AX_BODY* pzBody : axtest::ModelBodies()) {
            int nInst = 0;
            AX_ELEMENT** apInst = nullptr;
            EXPECT_EQ(0, ax_GetBodyInstances(pzBody, &nInst, &apInst));
            void* pvInst = apInst;
            ax_free(&pvInst);
            if (nInst == 0)
                AddBody(pzBody, Identity44(), &v);
        }
        // Flattening may list the bodies in another order, so sorting makes two pictures
        // comparable.
        std::sort(v.begin(), v.end());
        return v;
    }
    static int TopAssemblyCount()
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_CollectTopAssembly(&n, &ap));
        void* pv = ap;
        ax_free(&pv);
        return n;
    }

    AX_ELEMENT* m_pzA = nullptr;
    AX_ELEMENT* m_pzB = nullptr;
};

TEST_F(MakeAllAssemblyFlatV2Test, EveryModeKeepsTheWorldPicture)
{
    // Six bodies mean that each placement got a body of its own. Mode 5 keeps only the two source
    // bodies, so its new assembly has to hold the six placements as instances for the picture to
    // stay the same.
    const struct {
        const char* acCase;
        unsigned int uMode;
        bool bUnload;
        int nTop;        // top assemblies afterwards
        size_t nBodies;  // model bodies afterwards
    } azCase[] = {
        {"Bodies", 1, false, 0, 6},
        {"UnloadedBodies", 1, true, 0, 6},
        {"OneBody", 4, false, 0, 1},
        {"OneAssembly", 5, false, 1, 2},
        {"OneNamedBody", 6, false, 0, 1},
        {"OnePerTop", 7, false, 0, 1},
        {"StructureStays", 8, false, 1, 6},
        {"UnloadedStructureStays", 8, true, 1, 6},
        {"OneBodyPerAssembly", 9, false, 1, 3},
    };
    // The cases run in one fixture, so each builds its own structure and clears it at the end.
    // Anything left over would spoil the counts of the next case.
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acCase);
        BuildV2Structure();
        if (c.bUnload) {
            UnloadCubes(reinterpret_cast<_AX_BODY*>(m_pzA));
            UnloadCubes(reinterpret_cast<_AX_BODY*>(m_pzB));
        }
        const std::vector<Points> vBefore = V2Picture();
        const double dVolume = m_dVolume;
        ASSERT_EQ(6u, vBefore.size());
        // Taking the first picture loaded the bodies again. Without this second unload the
        // flattening would never meet an unloaded body.
        if (c.bUnload) {
            UnloadCubes(reinterpret_cast<_AX_BODY*>(m_pzA));
            UnloadCubes(reinterpret_cast<_AX_BODY*>(m_pzB));
        }
        ASSERT_EQ(0, ax_MakeAllAssemblyFlat3(c.uMode, 0, 0, 0, 0)) << axtest::ErrorStackText();
        EXPECT_EQ(c.nTop, TopAssemblyCount());
        EXPECT_EQ(c.nBodies, axtest::ModelBodies().size());
        const std::vector<Points> vAfter = V2Picture();
        // The vertices are compared as one pool, because the modes that combine bodies leave fewer
        // and larger ones and the lists per body no longer match.
        EXPECT_EQ(AllVertices(vBefore), AllVertices(vAfter));
        EXPECT_NEAR(dVolume, m_dVolume, 1e-9);
        // The assemblies go before the bodies, since their instances refer to the bodies.
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        for (_AX_BODY* pzBody : axtest::ModelBodies()) {
            _AX_BODY* pz = pzBody;
            EXPECT_EQ(0, ax_DeleteBodyCompulsory(&pz));
        }
    }
}

TEST_F(MakeAllAssemblyFlatV2Test, ModeThreeIsRefusedAndChangesNothing)
{
    BuildV2Structure();
    const std::vector<Points> vBefore = V2Picture();
    EXPECT_EQ(1, ax_MakeAllAssemblyFlat3(3, 0, 0, 0, 0));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_MakeAllAssemblyFlat3", "Obsolete: No longer supported"));
    // Nothing may have moved or merged here, so the pictures are compared body by body and not
    // only by their pooled vertices.
    EXPECT_EQ(vBefore, V2Picture());
    EXPECT_EQ(2u, axtest::ModelBodies().size());
}

// The volume names take the body name and the instance name, cut to 80
// bytes without splitting a character.
TEST_F(MakeAllAssemblyFlatV2Test, VolumeNamesAreCutWhole)
{
    m_pzA = reinterpret_cast<AX_ELEMENT*>(NewCubeBody({0, 0, 0}, 1.0));
    const std::string strBody(78, 'b');
    ASSERT_EQ(0, ax_SetBodyName(reinterpret_cast<_AX_BODY*>(m_pzA), strBody.c_str()));
    AX_ELEMENT* pzTop = NewAssembly("Top");
    // Each of the two characters takes two bytes in UTF-8, so the uncut name would have 78 + 1 + 4
    // = 83 bytes.
    Place(pzTop, m_pzA, Identity44(), "\xC3\xA9\xC3\xA9");
    setenv("QRV_USE_BODY_AND_INS_NAME_FOR_VOL_NAME_IN_BREAK_ASSEMBLY", "1", 1);
    const int iRc = ax_MakeAllAssemblyFlat3(1, 0, 0, 0, 0);
    // The variable holds for the whole process, so it is cleared before the result is asserted. A
    // failing assertion would otherwise leave it set for later tests.
    unsetenv("QRV_USE_BODY_AND_INS_NAME_FOR_VOL_NAME_IN_BREAK_ASSEMBLY");
    ASSERT_EQ(0, iRc) << axtest::ErrorStackText();
    const auto vBodies = axtest::ModelBodies();
    ASSERT_EQ(1u, vBodies.size());
    const auto vVolume = axtest::BrepListOf(vBodies[0], AX_LIST_BODY_VOLUME);
    ASSERT_EQ(1u, vVolume.size());
    // 80 bytes of name and the terminating zero.
    char ac[81] = {0};
    ASSERT_EQ(0, ax_GetVolName(vVolume[0], ac));
    // 78 + "_" leaves one byte: half of "é" would not be a character.
    EXPECT_EQ(strBody + "_", std::string(ac));
}

} // namespace
