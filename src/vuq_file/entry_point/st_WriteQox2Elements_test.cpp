// The "Elems" index of record-form B-rep comp reps: numbering over all
// element lists, which elements get entries and with which properties
// by output version, the reference texts, and B-reps without volume.
#include "vuq_file/entry_point/st_WriteQox2Elements.h"

#include "vuq_file/entry_point/BrepMemberTestSupport.h"

#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "testing/ErrorLogScope.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using brmtest::Files;
using mox::KxmCompRepPtr;

class WriteQox2ElementsTest : public brmtest::BrepMemberFixture {
protected:
    std::string ElemsOfCube(const KutVersionInfo& zVersion)
    {
        const Files mapFiles = WriteDocument(m_pzSession, zVersion);
        return brmtest::FirstElemsOf(mapFiles.at("data.xml"));
    }
    mox::KxmElementPtr Element(AX_ELEMENT* p) const
    {
        return mox::KxmElementPtr(reinterpret_cast<mox::KxmObjectHeader*>(p));
    }
};

// 8 vertices, 12 edges, then each loop with its 4 UV curves: the first
// edge is 9, the first loop 21, the first trimmed surface 51; in 3.2 every
// vertex, edge and trimmed surface has an entry with its geometry's layer.
TEST_F(WriteQox2ElementsTest, IdsRunOverAllListsAndPairedVersionsWriteEveryGeometryEntry)
{
    m_pzCube = NewCubeBody();
    ShowInModel(m_pzCube);
    ObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[1])->GetPoint()->SetIntegerProperty("$Layer", 7);
    const std::string strElems = ElemsOfCube(KutVersionInfo(3, 2, 0, 0));
    EXPECT_EQ(0u, strElems.find("<Elems>\n<Elem id=\"1\" ref=\"p1\">\n<Properties>\n</Properties>\n</Elem>\n"
                                "<Elem id=\"2\" ref=\"p2\">\n<Properties>\n"
                                "<Property key=\"$Layer\" type=\"int\" value=\"7\" />\n</Properties>\n</Elem>\n"))
        << strElems;
    EXPECT_NE(std::string::npos, strElems.find("<Elem id=\"9\" ref=\"c1\">\n"));
    EXPECT_NE(std::string::npos, strElems.find("<Elem id=\"20\" ref=\"c12\">\n"));
    EXPECT_NE(std::string::npos, strElems.find("<Elem id=\"51\" ref=\"s1\">\n"));
    EXPECT_NE(std::string::npos, strElems.find("<Elem id=\"56\" ref=\"s6\">\n"));
    // Loops, UV curves, faces, the shell and the volume are not used.
    EXPECT_EQ(std::string::npos, strElems.find("ref=\"f")) << strElems;
    EXPECT_EQ(std::string::npos, strElems.find("LOOP["));
    EXPECT_EQ(std::string::npos, strElems.find("ref=\"v"));
    size_t nEntries = 0;
    for (size_t i = strElems.find("<Elem "); i != std::string::npos; i = strElems.find("<Elem ", i + 1))
        ++nEntries;
    EXPECT_EQ(26u, nEntries);
    // The ids are the document's: the elements keep their own.
    EXPECT_EQ(1, axtest::BrepIdOf(m_zCube.vEdge[0]));
    EXPECT_EQ(1, axtest::BrepIdOf(m_zCube.vTSur[0]));
}

// Before 3.1: no pairing, no layers, no plain-text volume names; display
// values and the persistent id never, and alone they make no entry (the
// record text carries them); neither does a layer, which the record holds
// before 3.1 (vertex 3, with a layer only, has no entry, so that a body
// read back from its records writes the same index); elements that are
// referred to have entries without properties.
TEST_F(WriteQox2ElementsTest, OlderVersionsFilterPropertiesAndWriteOnlyUsedElements)
{
    m_pzCube = NewCubeBody();
    ShowInModel(m_pzCube);
    ObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[0])->SetTextProperty("$Name", "one");
    ObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[0])->SetIntegerProperty("$Layer", 3);
    ObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[2])->SetIntegerProperty("$Layer", 3);
    ObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[3])->SetIntegerProperty("$Display", 0);
    ObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[4])->SetPersistIdProperty("8c2f6a1e-3b4d-4e5f-9a0b-1c2d3e4f5a6b", true);
    const auto pzVolume = ObjectOf<mox::KxmBrepVolume>(m_zCube.vVolume[0]);
    pzVolume->SetTextProperty("$Name", "solid");
    pzVolume->SetIntegerProperty("$Rank", 2);
    pzVolume->SetFloatingPointProperty("$CoincTol", 0.5);
    const KxmCompRepPtr pzRep = CompRepOf(m_pzCube);
    const mox::KxmAttributePtr pzAttribute = pzRep->CreateAttribute();
    pzAttribute->SetAttributeType(1000);
    pzAttribute->InsertElementProperty("$Target", Element(m_zCube.vEdge[5]));

    const std::string strElems = ElemsOfCube(KutVersionInfo(3, 0, 0, 0));
    const std::string strExpected =
        "<Elems>\n"
        "<Elem id=\"1\" ref=\"p1\">\n<Properties>\n<Property key=\"$Name\" type=\"str\" value=\"one\" />\n"
        "</Properties>\n</Elem>\n"
        "<Elem id=\"14\" ref=\"c6\"/>\n"
        "<Elem id=\"64\" ref=\"v1\">\n<Properties>\n<Property key=\"$Rank\" type=\"int\" value=\"2\" />\n"
        "</Properties>\n</Elem>\n"
        "</Elems>\n";
    EXPECT_EQ(strExpected, strElems);
}

// Values that the record text carries (display values, a volume's
// tolerances) make no entry: a body read back from its record holds them
// on every face and volume. A face that is referred to keeps its entry,
// without properties.
TEST_F(WriteQox2ElementsTest, ValuesOfTheRecordAloneMakeNoEntry)
{
    m_pzCube = NewCubeBody();
    ShowInModel(m_pzCube);
    for (AX_ELEMENT* pzFace : m_zCube.vFace) {
        ObjectOf<mox::KxmBrepFace>(pzFace)->SetIntegerProperty("$Display", 1);
        ObjectOf<mox::KxmBrepFace>(pzFace)->SetIntegerProperty("$Pick", 1);
        ObjectOf<mox::KxmBrepFace>(pzFace)->SetIntegerProperty("$LineType", 0);
    }
    const auto pzVolume = ObjectOf<mox::KxmBrepVolume>(m_zCube.vVolume[0]);
    pzVolume->SetFloatingPointProperty("$CoincTol", -1.0);
    pzVolume->SetFloatingPointProperty("$MinCurveLen", -1.0);
    pzVolume->SetIntegerProperty("$Display", 1);
    CompRepOf(m_pzCube)->OnGetChildScope()->CreateElementAliasWithSpecifiedIndex(
        3, mox::KxmElementPtr(ObjectOf<mox::KxmBrepFace>(m_zCube.vFace[3])));
    for (const KutVersionInfo& zVersion : {KutVersionInfo(3, 0, 0, 0), KutVersionInfo(3, 2, 0, 0)}) {
        SCOPED_TRACE(zVersion.ToString());
        const std::string strElems = ElemsOfCube(zVersion);
        EXPECT_NE(std::string::npos, strElems.find("<Elem id=\"60\" ref=\"f4\"/>\n")) << strElems;
        EXPECT_EQ(std::string::npos, strElems.find("ref=\"f1\"")) << strElems;
        EXPECT_EQ(std::string::npos, strElems.find("ref=\"v1\"")) << strElems;
    }
}

// 3.1.2.0 is neither paired nor older than 3.1: layers are written as
// they are, geometry layers are not.
TEST_F(WriteQox2ElementsTest, AVersionBetweenThePairedOnesNeitherPairsNorFilters)
{
    m_pzCube = NewCubeBody();
    ShowInModel(m_pzCube);
    ObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[0])->SetIntegerProperty("$Layer", 3);
    ObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[1])->GetPoint()->SetIntegerProperty("$Layer", 7);
    EXPECT_EQ("<Elems>\n<Elem id=\"1\" ref=\"p1\">\n<Properties>\n"
              "<Property key=\"$Layer\" type=\"int\" value=\"3\" />\n</Properties>\n</Elem>\n</Elems>\n",
              ElemsOfCube(KutVersionInfo(3, 1, 2, 0)));
}

// Composite texts name UV curves, loops and shells by their face, edge and
// volume; read back, each names the same element again.
TEST_F(WriteQox2ElementsTest, CompositeTextsNameTheSameElementsAfterReading)
{
    m_pzCube = NewCubeBody();
    ShowInModel(m_pzCube);
    const auto pzLoop = ObjectOf<mox::KxmBrepLoop>(m_zCube.vLoop[2]);
    const mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = *pzLoop->GetTEdgeList().Begin();
    const KxmCompRepPtr pzRep = CompRepOf(m_pzCube);
    const auto pzScope = pzRep->OnGetChildScope();
    pzScope->CreateElementAliasWithSpecifiedIndex(11, Element(m_zCube.vLoop[2]));
    pzScope->CreateElementAliasWithSpecifiedIndex(12, mox::KxmElementPtr(pzUvc));
    pzScope->CreateElementAliasWithSpecifiedIndex(13, Element(m_zCube.vShell[0]));
    std::string strDir;
    const Files mapFiles = WriteDocument(m_pzSession, KutVersionInfo(3, 0, 0, 0), &strDir);
    const std::string strElems = brmtest::FirstElemsOf(mapFiles.at("data.xml"));
    EXPECT_TRUE(std::regex_search(strElems, std::regex("ref=\"LOOP\\[f3,c[0-9]+\\]\"/>"))) << strElems;
    EXPECT_TRUE(std::regex_search(strElems, std::regex("ref=\"UV\\[f3,c[0-9]+\\]\"/>"))) << strElems;
    EXPECT_NE(std::string::npos, strElems.find("ref=\"SHELL[v1,f1]\"/>")) << strElems;

    const mox::KxmModelSessionPtr pzSecond = EnterNewModel();
    QrvErrorLogScope zLog;
    ReadDocument(pzSecond, strDir);
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << readtest::ErrorText();
    const KxmCompRepPtr pzRead = BrepsOf(pzSecond).at(0);
    auto target = [&](uint64_t uIndex) {
        const auto pzAlias = pzRead->OnGetChildScope()->LookupElementAliasById(uIndex);
        return pzAlias.IsNull() ? mox::KxmElementPtr() : pzAlias->GetLinkedElement();
    };
    const auto pzReadLoop = axtest::BrepObjectOf<mox::KxmBrepLoop>(
        reinterpret_cast<AX_ELEMENT*>(target(11).GetObjectHeader()));
    ASSERT_FALSE(pzReadLoop.IsNull());
    EXPECT_EQ(3, axtest::BrepIdOf(axtest::BrepHandleOf(pzReadLoop->GetFace())));
    const auto pzReadUvc = axtest::BrepObjectOf<mox::KxmBrepTEdge>(
        reinterpret_cast<AX_ELEMENT*>(target(12).GetObjectHeader()));
    ASSERT_FALSE(pzReadUvc.IsNull());
    EXPECT_EQ(pzReadLoop, pzReadUvc->GetLoop());
    EXPECT_EQ(axtest::BrepIdOf(axtest::BrepHandleOf(pzUvc->GetEdge())),
              axtest::BrepIdOf(axtest::BrepHandleOf(pzReadUvc->GetEdge())));
    const auto pzReadShell = axtest::BrepObjectOf<mox::KxmBrepShell>(
        reinterpret_cast<AX_ELEMENT*>(target(13).GetObjectHeader()));
    EXPECT_FALSE(pzReadShell.IsNull());
}

// A B-rep without volume (points and wires) keeps the properties of its
// elements; one without anything to index writes no block.
TEST_F(WriteQox2ElementsTest, ABrepWithoutVolumeStillWritesItsVertexProperties)
{
    _AX_BODY* pzBody = NewRecordBody();
    ShowInModel(pzBody);
    axtest::BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* pzFirst = zBuilder.AddVertex({0, 0, 0});
    zBuilder.AddVertex({1, 0, 0});
    EXPECT_EQ("", ElemsOfCube(KutVersionInfo(3, 0, 0, 0)));

    ObjectOf<mox::KxmBrepVertex>(pzFirst)->SetTextProperty("$Name", "lonely point");
    std::string strDir;
    const Files mapFiles = WriteDocument(m_pzSession, KutVersionInfo(3, 0, 0, 0), &strDir);
    EXPECT_EQ("<Elems>\n<Elem id=\"1\" ref=\"p1\">\n<Properties>\n"
              "<Property key=\"$Name\" type=\"str\" value=\"lonely point\" />\n</Properties>\n</Elem>\n</Elems>\n",
              brmtest::FirstElemsOf(mapFiles.at("data.xml")));

    const mox::KxmModelSessionPtr pzSecond = EnterNewModel();
    ReadDocument(pzSecond, strDir);
    const KxmCompRepPtr pzRead = BrepsOf(pzSecond).at(0);
    ASSERT_EQ(0, ax_SetCurrentBody(vuq::KelElementCast::GetQox2Body(pzRead)));
    AX_ELEMENT* pzVertex = nullptr;
    ASSERT_EQ(0, ax_SearchElementById(0, AX_TYPE_VERTEX, 1, &pzVertex));
    std::string strName;
    EXPECT_TRUE(ObjectOf<mox::KxmBrepVertex>(pzVertex)->GetTextProperty("$Name", &strName));
    EXPECT_EQ("lonely point", strName);
}

} // namespace
