// A whole model through component files: an assembly with instances of two
// parts whose B-rep bodies carry planar and NURBS faces, element
// properties, attributes and aliases, written by our package writer, read
// back by the component-file reader and written again.
#include "vuq_file/entry_point/ComponentFileOperator.h"

#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_file/entry_point/BrepMemberTestSupport.h"
#include "vuq_file/entry_point/ComponentFileTestSupport.h"
#include "vuq_file/entry_point/KfiComponentFileController.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_element/conversion/ax_ModifyFlagsForCompatibilityWithoutReadingQOX.h"
#include "vuq_file/entry_point/q3_ReadComponentFile.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/FuzzSeed.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using mox::KxmComponentPtr;

class ComponentFileModelTest : public brmtest::BrepMemberFixture {
protected:
    // The parts hold components of the fixture's sessions: they go before
    // the sessions do.
    void TearDown() override
    {
        m_zCubePart = cfrtest::Part();
        m_zNurbsPart = cfrtest::Part();
        m_zAssembly = cfrtest::Part();
        brmtest::BrepMemberFixture::TearDown();
    }

    void SetUp() override
    {
        brmtest::BrepMemberFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelProductId(m_pzModel, 100001));
    }

    // The part component of a body with a tree that shows its comp rep.
    cfrtest::Part PartOf(_AX_BODY* pzBody, const std::string& strId)
    {
        cfrtest::Part z;
        z.pzRep = CompRepOf(pzBody);
        z.pzComponent = z.pzRep->GetOwnerComponent();
        z.pzComponent->SetTextProperty("$PermanentId", strId);
        z.pzComponent->SetTextProperty("$Name", "part " + strId);
        // The tree the body was made with.
        z.pzTree = z.pzComponent->GetFirstOccTree();
        return z;
    }

    // The cube part (planar faces, an element property on a vertex and a
    // face, an attribute that refers to an edge, an alias of a face) and
    // the NURBS part, then the assembly: the order of the document.
    void NewAssemblyModel()
    {
        _AX_BODY* pzCube = NewCubeBody();
        TypeCubeEdgesAsLines();
        m_zCubePart = PartOf(pzCube, "CUBE");
        _AX_BODY* pzNurbs = NewPatchBody(rectest::PatchKind::Nurbs);
        m_zNurbsPart = PartOf(pzNurbs, "NURBS");
        ObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[0])->SetTextProperty("$Name", "corner & <one>");
        ObjectOf<mox::KxmBrepFace>(m_zCube.vFace[1])->SetTextProperty("$Name", "top face");
        const mox::KxmAttributePtr pzAttribute = m_zCubePart.pzRep->CreateAttribute();
        pzAttribute->SetAttributeType(1000);
        pzAttribute->SetTextProperty("$Text", "marks an edge");
        pzAttribute->InsertElementProperty("$Target",
                                           mox::KxmElementPtr(ObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[5])));
        m_pzMark = vuq::KelElementCast::GetQox2Attribute(pzAttribute);
        m_zCubePart.pzRep->OnGetChildScope()->CreateElementAliasWithSpecifiedIndex(
            3, mox::KxmElementPtr(ObjectOf<mox::KxmBrepFace>(m_zCube.vFace[3])));

        // The flags the creation functions leave open defined as a read
        // defines them: what is written is then what a reader makes of it,
        // and must be written again byte for byte.
        for (_AX_BODY* pzBody : {pzCube, pzNurbs})
            ASSERT_EQ(0, ax_ModifyFlagsForCompatibilityWithoutReadingQOXInBody(pzBody));

        m_zAssembly = cfrtest::MakePart(m_pzSession, 2, "ASM");
        cfrtest::AddInstance(m_zAssembly, m_zCubePart, 10, 0, 0);
        cfrtest::AddInstance(m_zAssembly, m_zNurbsPart, 0, 20, 0);
        cfrtest::AddInstance(m_zAssembly, m_zCubePart, 0, 0, -30.5);
        const mox::KxmAttributePtr pzNote = m_zAssembly.pzComponent->CreateAttribute();
        pzNote->SetAttributeType(1001);
        pzNote->SetTextProperty("$Text", "assembly note");
        m_zAssembly.pzComponent->OnGetChildScope()->CreateElementAliasWithSpecifiedIndex(
            9, mox::KxmElementPtr(pzNote));
    }

    std::string NewFile(const std::string& strName) { return m_zDir.File(strName); }

    // Every member written again byte for byte, persistent ids included.
    static void ExpectSameMembers(const cfrtest::PackageContents& zWritten, const cfrtest::PackageContents& zAgain)
    {
        EXPECT_EQ(zWritten.mapMembers.size(), zAgain.mapMembers.size());
        for (const auto& zMember : zWritten.mapMembers) {
            const auto it = zAgain.mapMembers.find(zMember.first);
            ASSERT_NE(it, zAgain.mapMembers.end()) << zMember.first;
            EXPECT_TRUE(zMember.second == it->second)
                << zMember.first << ": " << zMember.second.size() << " bytes, then " << it->second.size();
        }
    }

    cfrtest::Part m_zCubePart, m_zNurbsPart, m_zAssembly;
    AX_ELEMENT* m_pzMark = nullptr;
};

TEST_F(ComponentFileModelTest, AnAssemblyOfBrepPartsReadsBackEqualAndWritesTheSameBytesAgain)
{
    NewAssemblyModel();
    // The object-archive B-rep members (3.4 with the current back net, 3.3
    // with the older one) and the record form (3.2, 3.1).
    for (const KutVersionInfo& zVersion :
         {KutVersionInfo(3, 4, 0, 0), KutVersionInfo(3, 3, 0, 0), KutVersionInfo(3, 2, 0, 0),
          KutVersionInfo(3, 1, 0, 0)}) {
        SCOPED_TRACE(zVersion.ToString());
        // The attribute numbered as a read of the form numbers it: an
        // archive leaves the attributes of a B-rep at -1, the record form
        // counts them from 1.
        ASSERT_EQ(0, ax_setidx(m_pzMark, KutVersionInfo(3, 3, 0, 0) <= zVersion ? -1 : 1));
        const std::string strFirst = NewFile("first" + zVersion.ToString() + ".tbk");
        cfrtest::WriteComponentFile(m_pzSession, m_zAssembly.pzComponent, strFirst, cfrtest::ComponentFileAttributes(),
                                    nullptr, zVersion);
        const cfrtest::PackageContents zFirst = cfrtest::ContentsOfPackage(strFirst);
        // Taken after the write, which gives the elements it names aliases.
        const std::string strExpected = cfrtest::Describe(m_zAssembly.pzComponent);
        ASSERT_NE(std::string::npos, strExpected.find("rep brep"));
        EXPECT_GE(zFirst.mapMembers.size(), 3u);
        QrvWriteFuzzSeed("package_extractor", "brep_component_file_" + zVersion.ToString(),
                         QrvTestDir::Read(strFirst));

        const mox::KxmModelSessionPtr pzSession = EnterNewModel();
        KfiComponentFileController* pzController = nullptr;
        ASSERT_EQ(0, ax_CreateComponentFileController(&pzController));
        KxmComponentPtr pzTop;
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, q3_ReadComponentFile2(pzController, pzSession.Get(), strFirst.c_str(), &pzTop, nullptr))
            << cfrtest::ErrorStackText();
        int32_t iProductId = 0;
        EXPECT_EQ(0, ax_GetComponentFileControllerLastFileProductId(pzController, &iProductId));
        EXPECT_EQ(100001, iProductId);
        EXPECT_EQ(0, ax_DeleteComponentFileController(&pzController));
        ASSERT_FALSE(pzTop.IsNull());
        EXPECT_EQ(strExpected, cfrtest::Describe(pzTop));

        const std::string strSecond = NewFile("second" + zVersion.ToString() + ".tbk");
        cfrtest::WriteComponentFile(pzSession, pzTop, strSecond, cfrtest::ComponentFileAttributes(), nullptr,
                                    zVersion);
        const cfrtest::PackageContents zSecond = cfrtest::ContentsOfPackage(strSecond);
        EXPECT_EQ(zFirst.mapAttributes, zSecond.mapAttributes);
        ExpectSameMembers(zFirst, zSecond);

        // And again from the file read.
        const mox::KxmModelSessionPtr pzThirdSession = EnterNewModel();
        ASSERT_EQ(0, ax_CreateComponentFileController(&pzController));
        KxmComponentPtr pzSecondTop;
        EXPECT_EQ(0, q3_ReadComponentFile2(pzController, pzThirdSession.Get(), strSecond.c_str(), &pzSecondTop,
                                           nullptr))
            << cfrtest::ErrorStackText();
        EXPECT_EQ(0, ax_DeleteComponentFileController(&pzController));
        ASSERT_FALSE(pzSecondTop.IsNull());
        EXPECT_EQ(strExpected, cfrtest::Describe(pzSecondTop));
        const std::string strThird = NewFile("third" + zVersion.ToString() + ".tbk");
        cfrtest::WriteComponentFile(pzThirdSession, pzSecondTop, strThird, cfrtest::ComponentFileAttributes(), nullptr,
                                    zVersion);
        const cfrtest::PackageContents zThird = cfrtest::ContentsOfPackage(strThird);
        EXPECT_EQ(zSecond.mapAttributes, zThird.mapAttributes);
        ExpectSameMembers(zFirst, zThird);
        ax_SetModel(m_pzModel);
    }
}

// The parts in component files of their own beside the assembly's.
TEST_F(ComponentFileModelTest, PartsInFilesOfTheirOwnReadBackEqual)
{
    NewAssemblyModel();
    cfrtest::SplitOperator zSplit(m_pzSession, m_zDir.Path().string(), true);
    zSplit.Files["CUBE"] = "cube.tbk";
    zSplit.Files["NURBS"] = "nurbs.tbk";
    zSplit.Version = KutVersionInfo(3, 2, 0, 0);
    cfrtest::WriteComponentFile(m_pzSession, m_zAssembly.pzComponent, NewFile("asm.tbk"),
                                cfrtest::ComponentFileAttributes(), &zSplit, zSplit.Version);
    const mox::KxmModelSessionPtr pzSession = EnterNewModel();
    KxmComponentPtr pzTop;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, q3_ReadComponentFile2(nullptr, pzSession.Get(), NewFile("asm.tbk").c_str(), &pzTop, nullptr))
        << cfrtest::ErrorStackText();
    ASSERT_FALSE(pzTop.IsNull());
    EXPECT_EQ(cfrtest::Describe(m_zAssembly.pzComponent), cfrtest::Describe(pzTop));
    ax_SetModel(m_pzModel);
}

} // namespace
