#include "vuq_qox3/KelXmlWriterCompRep.h"

#include "mox_model/archive/KxmAttachedFileMap.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_qox3/KelQox3Document.h"
#include "vuq_qox3/KelQox3XmlWriter.h"
#include "vuq_qox3/KelXmlWriter.h"

#include <cinttypes>
#include <cstring>
#include <ostream>

using mox::KxmCompRepPtr;

namespace vuq {

namespace {

const size_t MAX_FILE_NAME = 260;

bool st_HasCompRepContents(const KxmCompRepPtr& pzRep)
{
    const mox::KxmSmartPtr<mox::KxmCompRepScope> pzScope = pzRep->GetCompRepScope();
    KXU_ASSERT(!pzScope.IsNull());
    return !pzScope->GetAttributeList().IsEmpty() || !pzScope->GetAliasList().IsEmpty() ||
           !pzScope->GetAttachedFileMap().IsEmpty() || !pzScope->GetChildElementList().IsEmpty() ||
           !pzScope->GetExtraElementList().IsEmpty();
}

} // namespace

KelXmlWriterCompRep::KelXmlWriterCompRep() : KelElementBase(0) {}

KelXmlWriterCompRep::~KelXmlWriterCompRep() = default;

KelElementPtr<KelXmlWriterCompRep> KelXmlWriterCompRep::GetInstance()
{
    return KXU_GUARD("KelXmlWriterCompRep::GetInstance", [&] {
        // The hold flag keeps the instance for the rest of the process.
        static KelXmlWriterCompRep* const s_pzInstance = [] {
            KelXmlWriterCompRep* pz = new KelXmlWriterCompRep;
            pz->SetHoldFlag(true);
            return pz;
        }();
        return KelElementPtr<KelXmlWriterCompRep>(s_pzInstance);
    });
}

void KelXmlWriterCompRep::Initialize()
{
    KXU_GUARD("KelXmlWriterCompRep::Initialize", [&] { m_vWrittenFiles.clear(); });
}

void KelXmlWriterCompRep::WriteCompRep(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep)
{
    KXU_GUARD("KelXmlWriterCompRep::WriteCompRep", [&] {
        KXU_ASSERT(pzWriter != 0);
        KXU_ASSERT(!pzRep.IsNull());
        if (!(pzWriter->GetVersion() < KelQox3Document::SerializedCompRepVersion())) {
            if (st_HasCompRepContents(pzRep))
                throw KxuRuntimeErrorWithMsg("Not supported", __FILE__, __LINE__);
            OpenRepTag(pzWriter, pzRep, std::string(), std::string());
            pzWriter->WriteProperties(pzRep, nullptr);
            CloseRepTag(pzWriter);
            return;
        }
        OpenRepTag(pzWriter, pzRep, std::string(), std::string());
        pzWriter->WriteProperties(pzRep, nullptr);
        pzWriter->WriteAttributes(*pzWriter, pzRep->GetFirstAttribute());
        pzWriter->WriteAliases(*pzWriter, pzRep);
        CloseRepTag(pzWriter);
    });
}

void KelXmlWriterCompRep::OpenRepTag(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep, const std::string& strType,
                                     const std::string& strSubFileId)
{
    KXU_GUARD("KelXmlWriterCompRep::OpenRepTag", [&] {
        KXU_ASSERT(pzWriter != 0);
        std::ostream& os = pzWriter->GetOutputStream();
        if (pzWriter->IsCommonMainMode() && !(pzWriter->GetVersion() < KelQox3Document::SerializedCompRepVersion())) {
            os << "<" << qox3::REP << ">\n";
            return;
        }
        os << "<" << qox3::REP << " " << qox3::A_ID << "=\""
           << KelXmlWriter::EscapeForAttribute(pzWriter->GetElementIdText(pzRep)) << "\"";
        if (!strType.empty())
            os << " " << qox3::A_TYPE << "=\"" << KelXmlWriter::EscapeForAttribute(strType) << "\"";
        if (!strSubFileId.empty())
            os << " " << qox3::A_FILE << "=\"" << KelXmlWriter::EscapeForAttribute(strSubFileId) << "\"";
        os << ">\n";
    });
}

void KelXmlWriterCompRep::CloseRepTag(KelQox3XmlWriter* pzWriter)
{
    KXU_GUARD("KelXmlWriterCompRep::CloseRepTag", [&] {
        KXU_ASSERT(pzWriter != 0);
        pzWriter->GetOutputStream() << "</" << qox3::REP << ">\n";
    });
}

std::string KelXmlWriterCompRep::MakeSubFleNameForCompRep(const KxmCompRepPtr& pRep, const char* pcBaseName,
                                                          const char* pcFileExtension)
{
    return KXU_GUARD("KelXmlWriterCompRep::MakeSubFleNameForCompRep", [&] {
        KXU_ASSERT(!pRep.IsNull());
        KXU_ASSERT(pcBaseName != 0);
        KXU_ASSERT(pcFileExtension != 0);
        if (std::strlen(pcBaseName) + std::strlen(pcFileExtension) >= MAX_FILE_NAME)
            throw KxuRuntimeErrorWithMsg("File name is too long.", __FILE__, __LINE__);
        const mox::KxmComponentPtr pzComp = pRep->GetOwnerComponent();
        KXU_ASSERT(!pzComp.IsNull());
        std::string strName;
        mog_sprintf(strName, "%sc%" PRId32 "r%" PRId32 "%s", pcBaseName, pzComp->GetElementId(), pRep->GetElementId(),
                    pcFileExtension);
        if (strName.size() >= MAX_FILE_NAME)
            throw KxuRuntimeErrorWithMsg("Created file name is too long.", __FILE__, __LINE__);
        return strName;
    });
}

} // namespace vuq
