// Test support of the B-rep member tests: bodies of the record fixture in
// their comp reps, shown in the model and given properties, attributes and
// an alias; the first session written as neutral format 3 (a loose
// document with its sub files, or a package); further kernel models with
// sessions of their own that documents are read into, removed again with
// their bodies when the test ends.
//
//   BrepMemberFixture
//     ShowInModel      the body's part component in the model's tree.
//     NewRichModel     a cube, a cylinder patch and a NURBS patch, with
//                      element properties, layers on the geometry, an
//                      attribute referring to an edge and an alias of a
//                      face on the cube's comp rep.
//     WriteDocument    a session as "data.xml" of the version in a new
//                      directory: file name -> bytes.
//     WritePackage     a session as a package; PackageMembers gives its
//                      members: member id -> bytes.
//     EnterNewModel    a further model, current; ReadDocument / ReadPackage
//                      read into it.
#ifndef BREP_MEMBER_TEST_SUPPORT_H
#define BREP_MEMBER_TEST_SUPPORT_H

#include "vuq_file/record_file/RecordReadFixtureTestSupport.h"

#include "file-package/QvFilePackageExtractor.h"
#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "testing/TestDir.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_file/entry_point/KfiBrepReader.h"
#include "vuq_file/entry_point/KfiXmlWriterBrep.h"
#include "vuq_qox3/xml/CompRepTestSupport.h"
#include "vuq_qox3/xml/KelQox3MvqReader.h"
#include "vuq_qox3/xml/KelQox3MvqWriter.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace brmtest {

using Files = std::map<std::string, std::string>;

// The text without its "$PersistId" lines: a new session gives its own
// model component fresh ones.
inline std::string WithoutPersistIds(const std::string& str)
{
    std::istringstream is(str);
    std::string strLine, strOut;
    while (std::getline(is, strLine)) {
        if (strLine.find("\"$PersistId\"") == std::string::npos)
            strOut += strLine + "\n";
    }
    return strOut;
}

// The members of a package by their ids; empty when it cannot be opened.
inline Files PackageMembers(const std::string& strPath)
{
    Files mapMembers;
    QvFilePackageExtractor zExtractor(strPath.c_str());
    QvFilePackageExtractorOption zOption;
    if (zExtractor.Open(&zOption) != 0) {
        ADD_FAILURE() << "cannot open " << strPath;
        return mapMembers;
    }
    for (size_t i = 0; i < zExtractor.GetFileInfoNum(); ++i) {
        const std::string strId = zExtractor.GetFileId(i);
        std::string strBytes(static_cast<size_t>(zExtractor.GetExtractedSize(strId.c_str())), '\0');
        EXPECT_EQ(0, zExtractor.ExtractFileToBuffer(strId.c_str(), &strBytes[0], strBytes.size())) << strId;
        mapMembers[strId] = strBytes;
    }
    return mapMembers;
}

// Where two byte strings part, with a few bytes of each from there in
// printable form; empty when they are equal.
inline std::string FirstDifference(const std::string& strA, const std::string& strB)
{
    if (strA == strB)
        return std::string();
    size_t i = 0;
    while (i < strA.size() && i < strB.size() && strA[i] == strB[i])
        ++i;
    auto show = [i](const std::string& str) {
        std::string strOut;
        const size_t iBegin = i < 24 ? 0 : i - 24;
        for (size_t k = iBegin; k < str.size() && k < i + 40; ++k) {
            const unsigned char c = static_cast<unsigned char>(str[k]);
            strOut += std::isprint(c) ? std::string(1, static_cast<char>(c)) : "\\x" + std::to_string(c);
        }
        return strOut;
    };
    return "at byte " + std::to_string(i) + " of " + std::to_string(strA.size()) + "/" +
           std::to_string(strB.size()) + ":\n  " + show(strA) + "\n  " + show(strB);
}

// The record text without the body information line of its 104 block (the
// units the body takes from the model it is read into).
inline std::string WithoutBodyInfo(const std::string& str)
{
    const size_t iBlock = str.find("\n     104\n");
    if (iBlock == std::string::npos)
        return str;
    const size_t iId = str.find('\n', iBlock + 1);
    const size_t iInfo = iId == std::string::npos ? iId : str.find('\n', iId + 1);
    const size_t iEnd = iInfo == std::string::npos ? iInfo : str.find('\n', iInfo + 1);
    if (iEnd == std::string::npos)
        return str;
    return str.substr(0, iInfo + 1) + str.substr(iEnd + 1);
}

// The text of the first "Rep" element, from its start tag to its end tag.
inline std::string FirstRepOf(const std::string& strDocument)
{
    const size_t iBegin = strDocument.find("<Rep id=");
    const size_t iEnd = strDocument.find("</Rep>\n", iBegin == std::string::npos ? 0 : iBegin);
    if (iBegin == std::string::npos || iEnd == std::string::npos)
        return std::string();
    return strDocument.substr(iBegin, iEnd + 7 - iBegin);
}

// The "Elems" block of the first "Rep" element, empty without one.
inline std::string FirstElemsOf(const std::string& strDocument)
{
    const std::string strRep = FirstRepOf(strDocument);
    const size_t iBegin = strRep.find("<Elems>\n");
    const size_t iEnd = strRep.find("</Elems>\n");
    if (iBegin == std::string::npos || iEnd == std::string::npos)
        return std::string();
    return strRep.substr(iBegin, iEnd + 9 - iBegin);
}

// A seed name of plain characters.
inline std::string SeedName(const std::string& str)
{
    std::string strOut;
    for (char c : str)
        strOut += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return strOut;
}

inline std::string SubFileOf(const Files& mapFiles)
{
    for (const auto& z : mapFiles) {
        if (z.first.size() > 9 && z.first.compare(z.first.size() - 9, 9, ".qox_brep") == 0)
            return z.second;
    }
    return std::string();
}

class BrepMemberFixture : public readtest::RecordReadFixture {
protected:
    void TearDown() override
    {
        for (auto it = m_vzModels.rbegin(); it != m_vzModels.rend(); ++it)
            LeaveModel(*it);
        m_vzModels.clear();
        ax_SetModel(m_pzModel);
        RecordReadFixture::TearDown();
    }

    // The body's part component shown in the model component's tree, so
    // that documents of the model hold it.
    void ShowInModel(_AX_BODY* pzBody)
    {
        // The tree the body was made with, attached to the model: a child of
        // the root of the model's own tree (attaching again changes nothing).
        const mox::KxmOccTreePtr pzTree = CompRepOf(pzBody)->GetOwnerComponent()->GetFirstOccTree();
        const mox::KxmComponentPtr pzTop = m_pzSession->GetModel()->GetModelComponentForVuqInternalUse();
        m_pzSession->GetModel()->SetCurrentOccTree(pzTop->GetFirstOccTree());
        m_pzSession->GetModel()->AttachOccTree(pzTree);
    }

    template <class T>
    static mox::KxmSmartPtr<T> ObjectOf(AX_ELEMENT* p)
    {
        return axtest::BrepObjectOf<T>(p);
    }

    // The rich model; the cube is m_pzCube with m_zCube its handles.
    void NewRichModel()
    {
        m_pzCube = NewCubeBody();
        // Read back as lines, so that the records are the same again.
        TypeCubeEdgesAsLines();
        ShowInModel(m_pzCube);
        ShowInModel(NewPatchBody(rectest::PatchKind::Cylinder));
        ShowInModel(NewPatchBody(rectest::PatchKind::Nurbs));
        ObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[0])->SetTextProperty("$Name", "corner & <one>");
        ObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[1])->GetPoint()->SetIntegerProperty("$Layer", 7);
        ObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[2])->GetCurve()->SetTextProperty("$LayerText", "wires");
        ObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[4])->SetIntegerProperty("$Weight", 12);
        ObjectOf<mox::KxmBrepFace>(m_zCube.vFace[1])->SetTextProperty("$Name", "top face");
        const mox::KxmCompRepPtr pzRep = CompRepOf(m_pzCube);
        pzRep->SetTextProperty("$Name", "cube rep");
        const mox::KxmAttributePtr pzAttribute = pzRep->CreateAttribute();
        pzAttribute->SetAttributeType(1000);
        pzAttribute->SetTextProperty("$Text", "marks an edge");
        pzAttribute->InsertElementProperty("$Target", mox::KxmElementPtr(ObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[5])));
        pzRep->OnGetChildScope()->CreateElementAliasWithSpecifiedIndex(
            3, mox::KxmElementPtr(ObjectOf<mox::KxmBrepFace>(m_zCube.vFace[3])));
    }

    // ---- Writing ----

    static vuq::KelElementPtr<vuq::KelXmlWriterCompRep> BrepWriter()
    {
        return vuq::KelElementPtr<vuq::KelXmlWriterCompRep>(vuq::KfiXmlWriterBrep::GetInstance().Get());
    }

    // The session's model (current while it is written) as a document
    // "data.xml" of the version in a new directory; its files.
    Files WriteDocument(const mox::KxmModelSessionPtr& pzSession, const KutVersionInfo& zVersion,
                        std::string* pstrDirectory = nullptr)
    {
        const std::string strDirectory = m_zDir.File("doc" + std::to_string(++m_nWrite));
        std::filesystem::create_directories(strDirectory);
        ModelScope zScope(ModelOf(pzSession));
        vuq::KelQox3XmlWriter zWriter(zVersion);
        zWriter.RegisterCompRepWriter("brep", BrepWriter());
        zWriter.WriteQox3(pzSession, strDirectory + "/data.xml");
        if (pstrDirectory != nullptr)
            *pstrDirectory = strDirectory;
        return qox3test::FilesIn(strDirectory);
    }

    std::string WritePackage(const mox::KxmModelSessionPtr& pzSession, const KutVersionInfo& zVersion)
    {
        const std::string strPath = m_zDir.File("model" + std::to_string(++m_nWrite) + ".mvq");
        ModelScope zScope(ModelOf(pzSession));
        vuq::KelQox3XmlWriter zXmlWriter(zVersion);
        zXmlWriter.RegisterCompRepWriter("brep", BrepWriter());
        vuq::KelQox3MvqWriter zWriter;
        zWriter.RegisterXmlWriterForQox(&zXmlWriter);
        vuq::st_ModelQox3XmlWriterDriver zDriver(pzSession);
        zWriter.WriteMvq(&zDriver, strPath, vuq::KelQox3MvqWriter::GetMvqVersionFromQoxVersion(zVersion), false);
        return strPath;
    }

    // ---- Further models ----

    struct Model {
        mox::KxmModelSessionPtr pzSession;
        _AX_MODEL* pzModel = nullptr;
    };

    // A model of a session of its own with the first model's tolerances,
    // made current.
    mox::KxmModelSessionPtr EnterNewModel()
    {
        Model z;
        z.pzSession = axtest::NewKernelSession();
        EXPECT_EQ(0, ax_AllocateModel(&z.pzModel));
        EXPECT_EQ(0, ax_SetModelQox3Model(z.pzModel, z.pzSession));
        ax_SetModel(z.pzModel);
        vuq::ax_RegisterObjectPlugins(z.pzSession.Get());
        EXPECT_EQ(0, ax_InitializeIndexTable(&z.pzModel->zAttrIndex));
        ax_SetFlagToApproximateAnalyticInReadQox(z.pzModel, 0);
        for (int i = 0; i < 16; ++i) {
            double d = 0;
            ax_GetModelTolerance(m_pzModel, i, &d);
            ax_SetModelTolerance(z.pzModel, i, d);
        }
        EXPECT_EQ(0, ax_SetModelUnit(z.pzModel, 1.0));
        EXPECT_EQ(0, ax_SetModelWeightUnit(z.pzModel, 1.0));
        EXPECT_EQ(0, ax_SetModelOrgUnit(z.pzModel, 1.0));
        m_vzModels.push_back(z);
        return m_vzModels.back().pzSession;
    }

    _AX_MODEL* ModelOf(const mox::KxmModelSessionPtr& pzSession) const
    {
        for (const Model& z : m_vzModels)
            if (z.pzSession == pzSession)
                return z.pzModel;
        return m_pzModel;
    }

    static void RegisterBrepReader(mox::KelQox3XmlReader& zReader)
    {
        zReader.SetDefaultCompRepReader(mox::KelCompRepReader::CreateDefaultCompRepReader(&zReader));
        zReader.RegisterCompRepReader("brep", new mox::KfiBrepReader(&zReader));
    }
    void ReadDocument(const mox::KxmModelSessionPtr& pzSession, const std::string& strDirectory)
    {
        ModelScope zScope(ModelOf(pzSession));
        mox::KelQox3XmlReader zReader;
        RegisterBrepReader(zReader);
        zReader.ReadQox3(pzSession, strDirectory + "/data.xml");
    }
    void ReadPackage(const mox::KxmModelSessionPtr& pzSession, const std::string& strPath)
    {
        ModelScope zScope(ModelOf(pzSession));
        mox::KelQox3XmlReader zReader;
        RegisterBrepReader(zReader);
        vuq::KelQox3MvqReader zMvqReader;
        zMvqReader.ReadMvq(pzSession, strPath, &zReader);
    }

    // The B-rep comp reps of the session's components, in component order.
    static std::vector<mox::KxmCompRepPtr> BrepsOf(const mox::KxmModelSessionPtr& pzSession)
    {
        std::vector<mox::KxmCompRepPtr> v;
        std::vector<mox::KxmComponentPtr> vpzComponents;
        pzSession->GetModel()->CollectAllComponentInModel(&vpzComponents);
        for (const auto& pzComponent : vpzComponents) {
            for (const auto& pzMember : pzComponent->GetComponentScope()->GetCompRepRUHList().CollectMembers()) {
                mox::KxmCompRepPtr pzRep;
                if (mox::KxmSmartPtr<mox::KxmObject>(pzMember).DynamicCast(pzRep) &&
                    pzRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE)
                    v.push_back(pzRep);
            }
        }
        return v;
    }

    QrvTestDir m_zDir;
    _AX_BODY* m_pzCube = nullptr;

private:
    // The model current for a scope.
    class ModelScope {
    public:
        explicit ModelScope(_AX_MODEL* pzModel) : m_pzSaved(ax_GetModel()) { ax_SetModel(pzModel); }
        ~ModelScope() { ax_SetModel(m_pzSaved); }
        ModelScope(const ModelScope&) = delete;
        ModelScope& operator=(const ModelScope&) = delete;

    private:
        _AX_MODEL* m_pzSaved;
    };

    void LeaveModel(Model& z)
    {
        ax_SetModel(z.pzModel);
        ax_ResetRednutState();
        std::vector<_AX_BODY*> vpzBody;
        for (AX_ELEMENT* p : axtest::BrepListOf(z.pzModel, AX_LIST_MODEL_BODY))
            vpzBody.push_back(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p)));
        for (_AX_BODY* pzBody : vpzBody) {
            ReleasePins(pzBody);
            _AX_BODY* p = pzBody;
            ax_DeleteBodyCompulsory(&p);
        }
        ax_ClearCurrentBodyForVuqInternalUse();
        ax_TerminateIndexTable(&z.pzModel->zAttrIndex);
        ax_SetModel(m_pzModel);
        EXPECT_EQ(0, ax_FreeModel(&z.pzModel));
        z.pzSession.Reset();
    }

    int m_nWrite = 0;
    std::vector<Model> m_vzModels;
};

} // namespace brmtest

#endif
