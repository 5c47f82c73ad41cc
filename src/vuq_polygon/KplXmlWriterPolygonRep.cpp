#include "vuq_polygon/KplXmlWriterPolygonRep.h"

#include "mox_model/polygon/KxmMultiPoint.h"
#include "mox_model/polygon/KxmMultiPolyline.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuStreamBufFile.h"
#include "vuq_file/ax_UnloadToTemporaryFileImpl.h"
#include "vuq_qox3/KelCompRepUnloadedQox3Data.h"
#include "vuq_qox3/KelEmbeddingQox3CompRepSubHandler.h"
#include "vuq_qox3/KelMoxCompRepSerializer.h"
#include "vuq_qox3/KelQox3Document.h"
#include "vuq_qox3/KelQox3XmlWriter.h"
#include "vuq_qox3/KelXmlReader.h"

#include <memory>

namespace vuq {

namespace {

using mox::KxmCompRep;
using mox::KxmCompRepPtr;

const char POLYGON_TYPE_NAME[] = "PolygonRep";
const char POLYGON_EXTENSION[] = ".qox_poly";

KelCompRepUnloadedQox3Data* st_Qox3DataOf(mox::KxmCompRepUnloadedData* pzData)
{
    return dynamic_cast<KelCompRepUnloadedQox3Data*>(pzData);
}

template <class T>
bool st_Is(const mox::KxmSmartPtr<mox::KxmElement>& pElem)
{
    mox::KxmSmartPtr<T> pz;
    return mox::KxmSmartPtr<mox::KxmObject>(pElem).DynamicCast(pz);
}

} // namespace

// ---- Context ----

std::string KplXmlWriterPolygonRep::Context::GetElementInitial(const mox::KxmSmartPtr<mox::KxmElement>& pElem) const
{
    return KXU_GUARD("KplXmlWriterPolygonRep::Context::GetElementInitial", [&] {
        if (st_Is<mox::KxmPolygonFace>(pElem))
            return std::string("f");
        if (st_Is<mox::KxmMultiPolyline>(pElem))
            return std::string("pl");
        if (st_Is<mox::KxmMultiPoint>(pElem))
            return std::string("pn");
        if (st_Is<mox::KxmPolygonVolume>(pElem))
            return std::string("vol");
        return KelQox3XmlWriterContext::GetElementInitial(pElem);
    });
}

// ---- Instances ----

KplXmlWriterPolygonRep::KplXmlWriterPolygonRep(bool bTemporaryFile) : m_byTemporaryFile(bTemporaryFile ? 1 : 0) {}

KplXmlWriterPolygonRep::~KplXmlWriterPolygonRep() = default;

KelElementPtr<KplXmlWriterPolygonRep> KplXmlWriterPolygonRep::GetInstance()
{
    return KXU_GUARD("KplXmlWriterPolygonRep::GetInstance", [&] {
        // Held for the rest of the process.
        static KplXmlWriterPolygonRep* const s_pzInstance = [] {
            KplXmlWriterPolygonRep* pz = new KplXmlWriterPolygonRep(false);
            pz->SetHoldFlag(true);
            return pz;
        }();
        return KelElementPtr<KplXmlWriterPolygonRep>(s_pzInstance);
    });
}

KelElementPtr<KplXmlWriterPolygonRep> KplXmlWriterPolygonRep::GetInstanceForTemporaryFile()
{
    return KXU_GUARD("KplXmlWriterPolygonRep::GetInstanceForTemporaryFile",
                     [&] { return KelElementPtr<KplXmlWriterPolygonRep>(new KplXmlWriterPolygonRep(true)); });
}

// ---- Writing one comp rep ----

void KplXmlWriterPolygonRep::WriteCompRep(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pPolygonRep)
{
    KXU_GUARD("KplXmlWriterPolygonRep::WriteCompRep", [&] {
        KXU_ASSERT(pzWriter != 0);
        KXU_ASSERT(!pPolygonRep.IsNull());
        KXU_ASSERT(pPolygonRep->GetCompRepType() == KxmCompRep::POLYGON_REP_TYPE);
        const KutVersionInfo& zVersion = pzWriter->GetVersion();
        // Refused before anything is written: the text sub file of these
        // versions is not written yet, and leaving the contents out would
        // lose them.
        if (zVersion < KelQox3Document::SerializedCompRepVersion())
            throw KxuRuntimeErrorWithMsg("Not supported QOX version", __FILE__, __LINE__);
        bool bCopy = false;
        bool bLoadFirst = false;
        DecidePreProcess(pPolygonRep, zVersion.GetMajor(), zVersion.GetMinor(), &bCopy, &bLoadFirst);
        std::string strName;
        std::string strPath;
        MakeSubFileName(pzWriter, pPolygonRep, POLYGON_EXTENSION, &strName, &strPath);
        if (bCopy) {
            CopyTemporaryFile(pzWriter, pPolygonRep, strName, strPath);
            return;
        }
        std::unique_ptr<mox::KxmCompRepUnloadedData> pzHolder;
        if (bLoadFirst)
            pPolygonRep->LoadTemporaryFile(&pzHolder);
        WriteCompRepImplByMoxSerialize(pzWriter, pPolygonRep, strName, strPath);
        if (bLoadFirst) {
            if (pzHolder != nullptr)
                pPolygonRep->UnloadByUsingExistingDataForVuqInternalUse(pzHolder);
            else if (ax_UnloadToTemporaryFileImpl(pPolygonRep, zVersion) != 0)
                throw KxuRuntimeErrorWithMsg("ax_UnloadPolygonRepToTemporaryFileImpl", __FILE__, __LINE__);
        }
        // Data that did not go back to the comp rep go with the holder.
    });
}

void KplXmlWriterPolygonRep::DecidePreProcess(const KxmCompRepPtr& pzRep, int32_t iMajor, int32_t iMinor,
                                              bool* pbCopy, bool* pbLoadFirst)
{
    KXU_GUARD("KplXmlWriterPolygonRep::DecidePreProcess", [&] {
        KXU_ASSERT(pbCopy != 0 && pbLoadFirst != 0);
        *pbCopy = false;
        *pbLoadFirst = false;
        mox::KxmCompRepUnloadedData* pzData = pzRep->IsLoaded() ? nullptr : pzRep->GetUnloadedBrepDataForVuqInternalUse();
        if (pzData == nullptr)
            return;
        const KelCompRepUnloadedData* pzVuqData = dynamic_cast<const KelCompRepUnloadedData*>(pzData);
        if (pzVuqData != nullptr && pzVuqData->GetFileVersion() == KutVersionInfo(iMajor, iMinor, 0, 0) &&
            st_Qox3DataOf(pzData) != nullptr && HasRecentStatusSymbolTable(pzRep))
            *pbCopy = true;
        else
            *pbLoadFirst = true;
    });
}

void KplXmlWriterPolygonRep::CopyTemporaryFile(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep,
                                               const std::string& strName, const std::string& strPath)
{
    KXU_GUARD("KplXmlWriterPolygonRep::CopyTemporaryFile", [&] {
        KelCompRepUnloadedQox3Data* pzUnloadedData = st_Qox3DataOf(pzRep->GetUnloadedBrepDataForVuqInternalUse());
        KXU_ASSERT(pzUnloadedData != 0);
        pzWriter->AddSubFile(strName, pzUnloadedData->GetStoredSubFile());
        AddWrittenFile(KxuString(strPath, KxuString::GetCurrentCharSetMode()));
        OpenRepTag(pzWriter, pzRep, POLYGON_TYPE_NAME, strName);
        pzWriter->WriteProperties(pzRep, nullptr);
        const uint8_t byMode = KelQox3Document::Utf8PropertyVersion() <= pzWriter->GetVersion() ? 1 : 0;
        mox::KelEmbeddingQox3CompRepSubHandler::Factory zFactory(pzWriter, byMode);
        mox::KelXmlReader zReader;
        KxuString strXmlPath = pzUnloadedData->GetFilePath();
        zReader.ReadXml(zFactory, strXmlPath.GetString());
        CloseRepTag(pzWriter);
    });
}

void KplXmlWriterPolygonRep::WriteCompRepImplByMoxSerialize(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep,
                                                            const std::string& strName, const std::string& strPath)
{
    KXU_GUARD("KplXmlWriterPolygonRep::WriteCompRepImplByMoxSerialize", [&] {
        mox::KxuStreamBufFile zFile(pzWriter->OpenSubFileStreamBuf(strName));
        KelMoxCompRepSerializer::StoreCompRepByMoxSerialize(&zFile, pzRep, pzWriter->GetVersion());
        // Closing here reports bytes that could not be written.
        zFile.Close();
        AddWrittenFile(KxuString(strPath, KxuString::GetCurrentCharSetMode()));
        OpenRepTag(pzWriter, pzRep, POLYGON_TYPE_NAME, strName);
        if (!IsTemporaryFileWriter())
            pzWriter->WriteProperties(pzRep, nullptr);
        CloseRepTag(pzWriter);
    });
}

} // namespace vuq
