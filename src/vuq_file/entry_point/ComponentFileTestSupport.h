// Test support of the component-file tests: component files written by our
// own package writer (attributes, top component, components referred to in
// files of their own); a second kernel model to read into; the model of an
// assembly with instances of two parts whose B-rep bodies carry planar and
// NURBS faces, attributes and aliases; and a description of what a model
// holds, to compare a model with the one read back.
#ifndef COMPONENT_FILE_TEST_SUPPORT_H
#define COMPONENT_FILE_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/conversion/SurfaceGeometryTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_AssignPropertiesToQox3Element.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_file/entry_point/ax_WriteQox3MvqWithVersion.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_qox3/xml/KelQox3MvqWriter.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_qox3/xml/KelTemporaryEncryptedQoxFilter.h"

#include "file-package/QvFilePackageExtractor.h"
#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/TestDir.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmOccInst.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cfrtest {

using mox::KxmSmartPtr;

// Package attributes of a component file, in the order they are added.
using Attributes = std::vector<std::pair<std::string, std::string>>;

inline Attributes ComponentFileAttributes(const char* acVersion = "2", const char* acProductId = "100001")
{
    Attributes v;
    if (acVersion != nullptr)
        v.emplace_back("CompFileVersion", acVersion);
    if (acProductId != nullptr)
        v.emplace_back("ProductId", acProductId);
    return v;
}

// Has the XML writer write the given top component (null: the model
// component) through the writer-side operator.
class TopComponentDriver : public vuq::KelQox3XmlWriterDriver {
public:
    TopComponentDriver(const mox::KxmModelSessionPtr& pzSession, const mox::KxmComponentPtr& pzTop,
                       vuq::KelQox3XmlWriter::ComponentFileOperator* pzOperator)
        : m_pzSession(pzSession), m_pzTop(pzTop), m_pzOperator(pzOperator)
    {
    }
    void WriteQox3Xml(vuq::KelQox3XmlWriter& zWriter, const vuq::KelQox3XmlWriter::WriteTarget& zTarget) override
    {
        zWriter.WriteQox3(m_pzSession, m_pzTop, zTarget, m_pzOperator);
    }

private:
    mox::KxmModelSessionPtr m_pzSession;
    mox::KxmComponentPtr m_pzTop;
    vuq::KelQox3XmlWriter::ComponentFileOperator* m_pzOperator;
};

// A component file (an MVQ package) of the top component with the B-rep
// writer registered; the current model's values go onto its comp reps
// first, as the package writer of the kernel does.
inline void WriteComponentFile(const mox::KxmModelSessionPtr& pzSession, const mox::KxmComponentPtr& pzTop,
                               const std::string& strPath, const Attributes& vAttributes = ComponentFileAttributes(),
                               vuq::KelQox3XmlWriter::ComponentFileOperator* pzOperator = nullptr,
                               const KutVersionInfo& zVersion = KutVersionInfo(3, 4, 0, 0))
{
    ASSERT_EQ(0, ax_AssignPropertiesToQox3Element());
    vuq::KelQox3XmlWriter zXmlWriter(zVersion);
    ASSERT_EQ(0, ax_ConfigureQox3XmlWriter(&zXmlWriter, 100001));
    vuq::KelQox3MvqWriter zWriter;
    zWriter.RegisterXmlWriterForQox(&zXmlWriter);
    for (const auto& zAttribute : vAttributes)
        zWriter.AddMvqAttribute(zAttribute.first.c_str(), zAttribute.second.c_str());
    TopComponentDriver zDriver(pzSession, pzTop, pzOperator);
    zWriter.WriteMvq(&zDriver, strPath, vuq::KelQox3MvqWriter::GetMvqVersionFromQoxVersion(zVersion), false);
}

// A plain format-3 document (the files of ".tbx" input).
inline void WritePlainComponentFile(const mox::KxmModelSessionPtr& pzSession, const mox::KxmComponentPtr& pzTop,
                                    const std::string& strPath,
                                    vuq::KelQox3XmlWriter::ComponentFileOperator* pzOperator = nullptr)
{
    vuq::KelQox3XmlWriter zXmlWriter(KutVersionInfo(3, 4, 0, 0));
    zXmlWriter.WriteQox3(pzSession, strPath, pzTop, pzOperator);
}

// Puts the components whose id text ("$PermanentId", or "$PersistId" with
// bPersistIds) it knows into files of their own beside the written file.
class SplitOperator : public vuq::KelQox3XmlWriter::ComponentFileOperator {
public:
    SplitOperator(const mox::KxmModelSessionPtr& pzSession, std::string strDirectory, bool bPackages)
        : m_pzSession(pzSession), m_strDirectory(std::move(strDirectory)), m_bPackages(bPackages)
    {
    }
    std::string GetExternalFileName(const mox::KxmComponentPtr&, const std::string& strIdText) override
    {
        const auto it = Files.find(strIdText);
        return it == Files.end() ? std::string() : it->second;
    }
    bool UsePersistId() override { return PersistIds; }
    void WriteExternalFile(vuq::KelQox3XmlWriter*, const mox::KxmComponentPtr& pzComponent,
                           const std::string& strName) override
    {
        if (!WriteFiles)
            return;
        const std::string strPath = m_strDirectory + "/" + strName;
        if (m_bPackages)
            WriteComponentFile(m_pzSession, pzComponent, strPath, ComponentFileAttributes(), this, Version);
        else
            WritePlainComponentFile(m_pzSession, pzComponent, strPath, this);
    }

    std::map<std::string, std::string> Files;
    bool PersistIds = false;
    // Off: the references are written, the files they name are not.
    bool WriteFiles = true;
    KutVersionInfo Version = KutVersionInfo(3, 4, 0, 0);

private:
    mox::KxmModelSessionPtr m_pzSession;
    std::string m_strDirectory;
    bool m_bPackages;
};

// The fixture's pin release, for models that are not the fixture's.
struct PinRelease : axtest::BrepBodyFixture {
    using axtest::BrepBodyFixture::ReleasePins;
};

// A second kernel model with its own session, current while alive.
class ScratchModel {
public:
    ScratchModel() : m_pzSaved(ax_GetModel())
    {
        m_pzSession = axtest::NewKernelSession();
        EXPECT_EQ(0, ax_AllocateModel(&m_pzModel));
        EXPECT_EQ(0, ax_SetModelQox3Model(m_pzModel, m_pzSession));
        ax_SetModel(m_pzModel);
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        EXPECT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        for (int i = 0; i < 16; ++i) {
            double d = 0;
            if (m_pzSaved != nullptr && ax_GetModelTolerance(m_pzSaved, i, &d) == 0)
                ax_SetModelTolerance(m_pzModel, i, d);
        }
    }
    // The bodies read into the model go with it.
    ~ScratchModel()
    {
        ax_SetModel(m_pzModel);
        std::vector<_AX_BODY*> vpzBody;
        for (AX_ELEMENT* p : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzModel), AX_LIST_MODEL_BODY))
            vpzBody.push_back(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p)));
        for (_AX_BODY* pzBody : vpzBody) {
            PinRelease::ReleasePins(pzBody);
            _AX_BODY* p = pzBody;
            ax_DeleteBodyCompulsory(&p);
        }
        ax_ClearCurrentBodyForVuqInternalUse();
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        ax_SetModel(m_pzSaved);
        EXPECT_EQ(0, ax_FreeModel(&m_pzModel));
        m_pzSession.Reset();
    }
    ScratchModel(const ScratchModel&) = delete;
    ScratchModel& operator=(const ScratchModel&) = delete;

    mox::KxmModelSession* Session() const { return m_pzSession.Get(); }
    const mox::KxmModelSessionPtr& SessionPtr() const { return m_pzSession; }
    _AX_MODEL* Model() const { return m_pzModel; }

private:
    _AX_MODEL* m_pzSaved;
    mox::KxmModelSessionPtr m_pzSession;
    _AX_MODEL* m_pzModel = nullptr;
};

// The error stack as text, for failure messages.
inline std::string ErrorStackText()
{
    std::string str;
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i)
        str += std::string(QrvErrorLogScope::Entry(i).acName) + ": " + QrvErrorLogScope::Entry(i).acComment + "\n";
    return str;
}

// The members and the attributes of a package. The container's bytes
// differ from write to write (its scrambling is seeded per write), and with
// them the footer's address "contents_size", which is left out.
struct PackageContents {
    std::map<std::string, std::string> mapMembers;
    std::map<std::string, std::string> mapAttributes;
};

inline PackageContents ContentsOfPackage(const std::string& strPath)
{
    PackageContents z;
    QvFilePackageExtractorOption zOption;
    vuq::KelTemporaryEncryptedQoxFilter zFilter;
    if (const char* acKey = vuq::KelTemporaryEncryptedQoxFilter::GetKeyTextFromEnvironment()) {
        zFilter.SetKey(acKey);
        zOption.m_pRawFileFilter = &zFilter;
    }
    QvFilePackageExtractor zExtractor(strPath.c_str());
    EXPECT_EQ(0, zExtractor.Open(&zOption)) << strPath;
    for (size_t i = 0; i < zExtractor.GetAttributeNum(); ++i) {
        const std::string strKey = zExtractor.GetAttributeKey(i);
        if (strKey != "contents_size")
            z.mapAttributes[strKey] = zExtractor.GetAttributeValue(strKey.c_str());
    }
    for (size_t i = 0; i < zExtractor.GetFileInfoNum(); ++i) {
        const std::string strId = zExtractor.GetFileId(i);
        std::string strBytes(static_cast<size_t>(zExtractor.GetExtractedSize(strId.c_str())), '\0');
        EXPECT_EQ(0, zExtractor.ExtractFileToBuffer(strId.c_str(), &strBytes[0], strBytes.size())) << strId;
        z.mapMembers[strId] = strBytes;
    }
    EXPECT_EQ(0, zExtractor.Close());
    return z;
}

// A component with one comp rep and a tree whose root uses it.
struct Part {
    mox::KxmComponentPtr pzComponent;
    mox::KxmCompRepPtr pzRep;
    mox::KxmOccTreePtr pzTree;
};

inline Part MakePart(const mox::KxmModelSessionPtr& pzSession, int32_t iType, const std::string& strId,
                     const std::string& strRepType = std::string())
{
    Part z;
    z.pzComponent = pzSession->GetModel()->CreateComponent(iType);
    z.pzComponent->SetTextProperty("$PermanentId", strId);
    z.pzComponent->SetTextProperty("$Name", "name of " + strId + " & <co>");
    z.pzRep = mox::MogCreateObject<mox::KxmCompRep>(pzSession->GetObjectFamily());
    if (!strRepType.empty())
        z.pzRep->SetCompRepTypeName(strRepType);
    z.pzRep->SetTextProperty("$Name", "rep of " + strId);
    z.pzComponent->GetComponentScope()->AddRepresentation(z.pzRep);
    z.pzTree = z.pzComponent->CreateOccTree(z.pzRep);
    return z;
}

inline mox::KxmOccInstPtr AddInstance(const Part& zParent, const Part& zChild, double x, double y, double z)
{
    const mox::KxmOccInstPtr pzInst = zParent.pzTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(zChild.pzTree);
    const double adXform[] = {1, 0, 0, x, 0, 1, 0, y, 0, 0, 1, z, 0, 0, 0, 1};
    pzInst->SetTransformationProperty("$Xform", adXform);
    return pzInst;
}

// An assembly "ASM" with instances of the parts "P1" and "P2" (P1 twice),
// attributes on the assembly and on P2, and an alias of the assembly's
// attribute.
struct AssemblyModel {
    Part zAssembly, zPart1, zPart2;

    explicit AssemblyModel(const mox::KxmModelSessionPtr& pzSession)
    {
        // In the order a document lists them, so that a model read back
        // numbers its components the same way.
        zPart1 = MakePart(pzSession, 3, "P1");
        zPart2 = MakePart(pzSession, 3, "P2");
        zAssembly = MakePart(pzSession, 2, "ASM");
        AddInstance(zAssembly, zPart1, 10, 0, 0);
        AddInstance(zAssembly, zPart2, 0, 20, 0);
        AddInstance(zAssembly, zPart1, 0, 0, -30.5);
        const mox::KxmAttributePtr pzAttribute = zAssembly.pzComponent->CreateAttribute();
        pzAttribute->SetAttributeType(1000);
        pzAttribute->SetTextProperty("$Text", "assembly note <1> & \"q\"");
        zAssembly.pzComponent->OnGetChildScope()->CreateElementAliasWithSpecifiedIndex(
            7, mox::KxmElementPtr(pzAttribute));
        const mox::KxmAttributePtr pzPartAttribute = zPart2.pzComponent->CreateAttribute();
        pzPartAttribute->SetAttributeType(1001);
        pzPartAttribute->SetTextProperty("$Text", "part note");
    }
};

// What a component holds, as text: type, the given text properties,
// attributes (type and "$Text"), alias count, comp reps (type name, "$Name"
// and, for B-reps, the body's element counts and vertex points) and the
// occurrence tree's instances (placement and the instanced component, in
// turn described).
inline std::string Describe(const mox::KxmComponentPtr& pzComponent, int iDepth = 0);

inline std::string DescribeBody(const KxmSmartPtr<mox::KxmCompRep>& pzRep)
{
    _AX_BODY* pzBody = static_cast<_AX_BODY*>(pzRep->GetBodyForVuqInternalUse());
    if (pzBody == nullptr)
        return " nobody";
    std::string str;
    for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_TSUR, AX_LIST_BODY_LOOP, AX_LIST_BODY_FACE,
                      AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME})
        str += " " + std::to_string(axtest::BrepCount(pzBody, iList));
    for (AX_ELEMENT* pVertex : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_VERTEX)) {
        const axtest::BrepPoint3 p = axtest::BrepBodyBuilder::PointOf(pVertex);
        char ac[96];
        std::snprintf(ac, sizeof ac, " (%.6g %.6g %.6g)", p[0], p[1], p[2]);
        str += ac;
    }
    return str;
}

inline std::string Describe(const mox::KxmComponentPtr& pzComponent, int iDepth)
{
    const std::string strIndent(static_cast<size_t>(iDepth) * 2, ' ');
    std::string str = strIndent + "component " + std::to_string(pzComponent->GetType());
    for (const char* acKey : {"$Name", "$PermanentId", "$PersistId"}) {
        std::string strValue;
        if (pzComponent->GetTextProperty(acKey, &strValue))
            str += std::string(" ") + acKey + "=" + strValue;
    }
    str += "\n";
    for (const auto& pzAttribute : pzComponent->OnGetChildScope()->GetAttributeList()) {
        std::string strText;
        pzAttribute->GetTextProperty("$Text", &strText);
        str += strIndent + " attr " + std::to_string(pzAttribute->GetAttributeType()) + " " + strText + "\n";
    }
    str += strIndent + " aliases " + std::to_string(pzComponent->OnGetChildScope()->GetAliasList().GetSize()) + "\n";
    for (const auto& pzMember : pzComponent->GetComponentScope()->GetCompRepRUHList().CollectMembers()) {
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (!KxmSmartPtr<mox::KxmObject>(pzMember).DynamicCast(pzRep))
            continue;
        std::string strName;
        pzRep->GetTextProperty("$Name", &strName);
        str += strIndent + " rep " + pzRep->GetCompRepTypeName() + " " + strName;
        if (pzRep->GetCompRepTypeName() == "brep")
            str += DescribeBody(pzRep);
        str += "\n";
    }
    const mox::KxmOccTreePtr pzTree = pzComponent->GetFirstOccTree();
    if (pzTree.IsNull())
        return str;
    for (const auto& pzInst : pzTree->GetRootOccurrence()->GetChildOccInstList()) {
        double adXform[16] = {};
        char ac[64] = "";
        if (pzInst->GetTransformationProperty("$Xform", adXform))
            std::snprintf(ac, sizeof ac, " at (%.6g %.6g %.6g)", adXform[3], adXform[7], adXform[11]);
        str += strIndent + " instance" + ac + "\n";
        str += Describe(pzInst->GetChildOccurrence()->GetOriginalComponent(), iDepth + 1);
    }
    return str;
}

} // namespace cfrtest

#endif
