/*
 * Writes a part file and an assembly file from one model and reads them back into a new one. The
 * fixture makes a cube and a patch, places them three times in an assembly and writes both files
 * before each test. A test enters a new model, reads, checks, and makes the fixture's model
 * current again at its end. An assembly that was read is noted in m_vpzAssembly, because it has to
 * be freed while its own model is still current.
 */
#include "vuq_file/entry_point/ax_ReadBodyComponentFile.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_file/entry_point/BrepMemberTestSupport.h"
#include "vuq_file/entry_point/ComponentFileTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ReadBodyComponentFileTest : public brmtest::BrepMemberFixture {
protected:
    void SetUp() override
    {
        brmtest::BrepMemberFixture::SetUp();
        // Set before the files are written, so that it goes into them; the assembly test expects
        // this number back in a model that had none.
        ASSERT_EQ(0, ax_SetModelProductId(m_pzModel, 100001));
        _AX_BODY* pzCube = NewCubeBody();
        TypeCubeEdgesAsLines();
        m_zCube = PartOf(pzCube, "CUBE");
        m_zNurbs = PartOf(NewPatchBody(rectest::PatchKind::Nurbs), "NURBS");
        // Type 2 is what the assembly reader accepts as the top component.
        m_zAssembly = cfrtest::MakePart(m_pzSession, 2, "ASM");
        // The cube is placed twice and the patch once, each moved along a different axis, so every
        // instance can be told from the others by its translation alone.
        cfrtest::AddInstance(m_zAssembly, m_zCube, 10, 0, 0);
        cfrtest::AddInstance(m_zAssembly, m_zNurbs, 0, 20, 0);
        cfrtest::AddInstance(m_zAssembly, m_zCube, 0, 0, -30.5);
        m_strPart = m_zDir.File("part.tbk");
        m_strAssembly = m_zDir.File("asm.tbk");
        cfrtest::WriteComponentFile(m_pzSession, m_zCube.pzComponent, m_strPart, cfrtest::ComponentFileAttributes(),
                                    nullptr, VERSION);
        cfrtest::WriteComponentFile(m_pzSession, m_zAssembly.pzComponent, m_strAssembly,
                                    cfrtest::ComponentFileAttributes(), nullptr, VERSION);
    }
    // The parts hold components of the fixture's sessions: they go before
    // the sessions do.
    void TearDown() override
    {
        // Does nothing after a normal run, where the list is empty already. After a failed ASSERT
        // it frees what the test left behind, with the new model still current.
        FreeAssemblies();
        // Assigning an empty Part lets go of the smart pointers it holds.
        m_zCube = cfrtest::Part();
        m_zNurbs = cfrtest::Part();
        m_zAssembly = cfrtest::Part();
        brmtest::BrepMemberFixture::TearDown();
    }

    // Bundles a body's representation, its owner component and the component's first tree, the
    // form in which the helpers for assemblies and files take a part.
    cfrtest::Part PartOf(_AX_BODY* pzBody, const std::string& strId)
    {
        cfrtest::Part z;
        z.pzRep = CompRepOf(pzBody);
        z.pzComponent = z.pzRep->GetOwnerComponent();
        z.pzComponent->SetTextProperty("$PermanentId", strId);
        // The tree the body was made with.
        z.pzTree = z.pzComponent->GetFirstOccTree();
        return z;
    }

    // The assemblies read and their instances, while their model is current.
    void FreeAssemblies()
    {
        // The list calls need somewhere to put this flag; its value is not used.
        int fEmpty = 0;
        for (_AX_ASSEMBLY* pzAssembly : m_vpzAssembly) {
            int nInstance = 0;
            AX_ELEMENT** apzInstance = nullptr;
            if (ax_GetAssemblyChildInstance(pzAssembly, &nInstance, &apzInstance) == 0) {
                for (int i = 0; i < nInstance; ++i) {
                    AX_ELEMENT* pzInstance = apzInstance[i];
                    // Taken out of the lists first, so that none of them keeps a pointer to an
                    // instance that has been freed. The free call gets the address of a local
                    // copy, so the array entry itself is not changed.
                    ax_RemoveFromList(pzInstance, AX_LIST_ASSEMBLY_ASMINST, &fEmpty);
                    ax_RemoveFromList(pzInstance, AX_LIST_BODY_ASMINST, &fEmpty);
                    ax_RemoveFromList(pzInstance, AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST, &fEmpty);
                    EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
                }
                // The array came from the getter and is the caller's to free, after the last
                // instance has been taken from it.
                void* pv = apzInstance;
                ax_free(&pv);
            }
            ax_RemoveFromList(pzAssembly, AX_LIST_MODEL_ASSEMBLY, &fEmpty);
            mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
            if (ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly) == 0 && !pzKxmAssembly.IsNull())
                pzKxmAssembly->SetPairOccurrence(nullptr);
            // The index goes before the assembly, as it is reached through it.
            EXPECT_EQ(0, ax_FreeIndexInAssembly(pzAssembly));
            EXPECT_EQ(0, ax_FreeAssembly(&pzAssembly));
        }
        m_vpzAssembly.clear();
    }

    // Record-form B-rep members.
    const KutVersionInfo VERSION = KutVersionInfo(3, 2, 0, 0);
    cfrtest::Part m_zCube, m_zNurbs, m_zAssembly;
    std::string m_strPart, m_strAssembly;
    std::vector<_AX_ASSEMBLY*> m_vpzAssembly;
};

TEST_F(ReadBodyComponentFileTest, APartFileGivesItsBody)
{
    EnterNewModel();
    AX_ELEMENT* pzBody = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_ReadBodyComponentFile(m_strPart.c_str(), &pzBody)) << cfrtest::ErrorStackText();
    ASSERT_NE(nullptr, pzBody);
    EXPECT_EQ(AX_TYPE_BODY, pzBody->m_eTypeSelf);
    _AX_BODY* pz = reinterpret_cast<_AX_BODY*>(pzBody);
    // 8 vertices and 6 faces are those of a cube, so the body is the one the file was written
    // from.
    EXPECT_EQ(8, axtest::BrepCount(pz, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(6, axtest::BrepCount(pz, AX_LIST_BODY_FACE));
    ax_SetModel(m_pzModel);
}

TEST_F(ReadBodyComponentFileTest, AnAssemblyFileGivesAnAssemblyOfItsInstances)
{
    EnterNewModel();
    AX_ELEMENT* pzAssembly = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_ReadAssemblyComponentFile(m_strAssembly.c_str(), &pzAssembly)) << cfrtest::ErrorStackText();
    ASSERT_NE(nullptr, pzAssembly);
    ASSERT_EQ(AX_TYPE_ASSEMBLY, pzAssembly->m_eTypeSelf);
    // Noted before the next ASSERT, so that TearDown frees the assembly even if one of them ends
    // the test.
    m_vpzAssembly.push_back(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly));
    int nInstance = 0;
    AX_ELEMENT** apzInstance = nullptr;
    ASSERT_EQ(0, ax_GetAssemblyChildInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &nInstance, &apzInstance));
    ASSERT_EQ(3, nInstance);
    // One row for each instance, in the order in which SetUp added them.
    const double adExpected[3][3] = {{10, 0, 0}, {0, 20, 0}, {0, 0, -30.5}};
    for (int i = 0; i < nInstance; ++i) {
        const mox::KxmAsmInst* pzInst =
            static_cast<mox::KxmAsmInst*>(reinterpret_cast<mox::KxmObjectHeader*>(apzInstance[i])->GetObject());
        double aadMatrix[4][4] = {};
        pzInst->GetAsmInstMatrix(aadMatrix);
        // The translation stands in the last column: for the third instance, aadMatrix[0][3] and
        // aadMatrix[1][3] are 0 and aadMatrix[2][3] is -30.5. Exact comparison works because all
        // these values can be held exactly in a double.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(adExpected[i][k], aadMatrix[k][3]) << i << " " << k;
    }
    void* pv = apzInstance;
    ax_free(&pv);
    // The instances are the tree's own: it keeps its three.
    mox::KxmSmartPtr<mox::KxmComponent> pzComponent;
    ASSERT_EQ(0, ax_GetAssemblyQox3Component(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &pzComponent));
    ASSERT_FALSE(pzComponent.IsNull());
    int nTreeInstance = 0;
    for (const auto& pzInst : pzComponent->GetFirstOccTree()->GetRootOccurrence()->GetChildOccInstList()) {
        (void)pzInst;
        ++nTreeInstance;
    }
    EXPECT_EQ(3, nTreeInstance);
    // The model had no product id: the file's gives the systems.
    int32_t iProductId = 0;
    EXPECT_EQ(0, ax_GetModelProductId(ax_GetModel(), &iProductId));
    EXPECT_EQ(100001, iProductId);
    // Has to come before the switch of models, while the model of the assembly is current.
    FreeAssemblies();
    ax_SetModel(m_pzModel);
}

TEST_F(ReadBodyComponentFileTest, TheWrongKindOfFileIsRefused)
{
    EnterNewModel();
    AX_ELEMENT* pzElement = nullptr;
    QrvErrorLogScope zLog;
    // Each file is valid in itself and is given to the reader for the other kind, so it is the
    // type check that refuses it.
    EXPECT_EQ(99, ax_ReadBodyComponentFile(m_strAssembly.c_str(), &pzElement));
    EXPECT_TRUE(zLog.Has(nullptr, "not supported component type")) << cfrtest::ErrorStackText();
    EXPECT_EQ(99, ax_ReadAssemblyComponentFile(m_strPart.c_str(), &pzElement));
    // The output pointer is checked before anything is read, so a good file makes no difference
    // here.
    EXPECT_EQ(99, ax_ReadBodyComponentFile(m_strPart.c_str(), nullptr));
    EXPECT_TRUE(zLog.Has(nullptr, "ppzBody != 0"));
    EXPECT_EQ(99, ax_ReadAssemblyComponentFile(m_strAssembly.c_str(), nullptr));
    EXPECT_TRUE(zLog.Has(nullptr, "ppzAssembly != 0"));
    EXPECT_EQ(99, ax_ReadBodyComponentFile(m_zDir.File("missing.tbk").c_str(), &pzElement));
    ax_SetModel(m_pzModel);
}

TEST_F(ReadBodyComponentFileTest, APartWithoutOccurrenceTreeIsRefused)
{
    const cfrtest::Part zLoose = PartOf(NewPatchBody(rectest::PatchKind::Nurbs), "LOOSE");
    // The tree is deleted before the write, so the file holds a component without one. It is still
    // a part and passes the type check; the read fails later, when the first tree is asked for.
    zLoose.pzTree->DeleteElement();
    const std::string strLoose = m_zDir.File("loose.tbk");
    cfrtest::WriteComponentFile(m_pzSession, zLoose.pzComponent, strLoose, cfrtest::ComponentFileAttributes(),
                                nullptr, VERSION);
    EnterNewModel();
    AX_ELEMENT* pzBody = nullptr;
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_ReadBodyComponentFile(strLoose.c_str(), &pzBody));
    EXPECT_TRUE(zLog.Has(nullptr, "Component file doesn't include OccTrees.")) << cfrtest::ErrorStackText();
    ax_SetModel(m_pzModel);
}

} // namespace
