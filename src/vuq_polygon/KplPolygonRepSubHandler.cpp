#include "vuq_polygon/KplPolygonRepSubHandler.h"

#include "vuq_polygon/KplPolygonRepReader.h"
#include "vuq_polygon/KplXmlWriterPolygonRep.h"
#include "vuq_qox3/xml/KelCompRepUnloadedQox3Data.h"
#include "vuq_qox3/xml/KelPropertySubHandler.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_qox3/xml/KelXmlAnchorText.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <memory>
#include <vector>

namespace vuq {

namespace {

using mox::KelQox3Sax2SubHandler;
using mox::KelQox3XmlReader;
using mox::KxmCompRep;
using mox::KxmCompRepPtr;
using mox::KxmElement;
using mox::KxmSmartPtr;

const char POLYGON_TYPE_NAME[] = "PolygonRep";

// Format-3 data of a polygon comp rep: the polygon writer of temporary
// files saves it, the polygon reader loads it back.
class st_PolygonRepUnloadedData : public KelCompRepUnloadedQox3Data {
public:
    mox::KxmCompRepUnloadedDataFactory* CreateFactory() const override;
    void ConfigureXmlWriter(KelQox3XmlWriter& zWriter) override
    {
        KXU_GUARD("st_PolygonRepUnloadedData::RegisterWriterForTemporaryFile", [&] {
            zWriter.RegisterCompRepWriter(POLYGON_TYPE_NAME,
                                          KelElementPtr<KelXmlWriterCompRep>(
                                              KplXmlWriterPolygonRep::GetInstanceForTemporaryFile().Get()));
        });
    }
    void ConfigureXmlReader(KelQox3XmlReader& zReader) override
    {
        KXU_GUARD("st_PolygonRepUnloadedData::RegisterReaderForTemporaryFile",
                  [&] { zReader.RegisterCompRepReader(POLYGON_TYPE_NAME, new KplPolygonRepReader(&zReader)); });
    }
};

class st_PolygonRepUnloadedCallBack : public KelCompRepUnloadedCallBack {
public:
    st_PolygonRepUnloadedCallBack(const KutVersionInfo& zVersion, const mox::KxmPointerSymbolTablePtr& pzMapper,
                                  int32_t iSharedFile)
        : KelCompRepUnloadedCallBack(zVersion, pzMapper), m_iSharedFile(iSharedFile)
    {
    }
    KelCompRepUnloadedData* CreateUnloadedData() override
    {
        return KXU_GUARD("st_PolygonRepUnloadedCallBack::CreateUnloadedData", [&] {
            st_PolygonRepUnloadedData* pzData = new st_PolygonRepUnloadedData;
            pzData->SetCommonMain((m_iSharedFile & 0xFF) != 0);
            return static_cast<KelCompRepUnloadedData*>(pzData);
        });
    }

private:
    int32_t m_iSharedFile;
};

mox::KxmCompRepUnloadedDataFactory* st_PolygonRepUnloadedData::CreateFactory() const
{
    return KXU_GUARD("st_PolygonRepUnloadedData::CreateCallBack", [&] {
        return static_cast<mox::KxmCompRepUnloadedDataFactory*>(
            new st_PolygonRepUnloadedCallBack(GetFileVersion(), GetSymbolTable(), IsCommonMain() ? 1 : 0));
    });
}

// The data of a comp rep read in unloaded mode whose unloading failed: the
// placeholders it was read with stand for contents that no file holds, and
// the sub file is of no use without the document that goes with it. The
// comp rep is left unloaded with these data, so that every use of its
// contents (a load, a write, a transformation) fails with the reason rather
// than meet an empty comp rep.
class st_UnkeptPolygonRepData : public mox::KxmCompRepUnloadedData {
public:
    st_UnkeptPolygonRepData(const KutVersionInfo& zVersion, const mox::KxmPointerSymbolTablePtr& pzMapper)
        : m_zVersion(zVersion), m_pzMapper(pzMapper)
    {
    }
    bool CanKeepPersistId() const override { return false; }
    void OnLoad(const KxmCompRepPtr&) override
    {
        KXU_GUARD("st_UnkeptPolygonRepData::OnLoad", [&] {
            throw KxuRuntimeErrorWithMsg("Contents not kept: unloading failed while reading.", __FILE__, __LINE__);
        });
    }
    void OnSave(const KxmCompRepPtr&) override
    {
        KXU_GUARD("st_UnkeptPolygonRepData::OnSave", [&] {
            throw KxuRuntimeErrorWithMsg("Contents not kept: unloading failed while reading.", __FILE__, __LINE__);
        });
    }
    mox::KxmCompRepUnloadedDataFactory* CreateFactory() const override
    {
        return KXU_GUARD("st_UnkeptPolygonRepData::CreateFactory", [&] {
            return static_cast<mox::KxmCompRepUnloadedDataFactory*>(
                new st_PolygonRepUnloadedCallBack(m_zVersion, m_pzMapper, 0));
        });
    }

private:
    KutVersionInfo m_zVersion;
    mox::KxmPointerSymbolTablePtr m_pzMapper;
};

// Fails a comp rep whose unloading after its read did not complete (see
// st_UnkeptPolygonRepData): its placeholders go with its scope. Never
// throws: it runs on the way out of a failure.
void st_FailUnloadedRead(const KxmCompRepPtr& pzRep, const KutVersionInfo& zVersion,
                         const mox::KxmPointerSymbolTablePtr& pzMapper)
{
    KXU_GUARD_RC("st_FailUnloadedRead", 99, [&] {
        if (pzRep.IsNull() || !pzRep->IsLoaded())
            return 0;
        std::unique_ptr<mox::KxmCompRepUnloadedData> pzData(new st_UnkeptPolygonRepData(zVersion, pzMapper));
        pzRep->UnloadByUsingExistingDataForVuqInternalUse(pzData);
        return 0;
    });
}

// Unloads a comp rep that was read in unloaded mode once its component is
// complete: the temporary document written from the placeholders matches
// the sub file of the document being read, which the data then take. On
// failure the comp rep is failed (st_FailUnloadedRead) and the failure is
// thrown on to the reader.
class st_UnloadRepPostProcess : public KelQox3XmlReader::PostProcess {
public:
    st_UnloadRepPostProcess(KelQox3XmlReader* pzReader, const KxmCompRepPtr& pzRep, const std::string& strSubFile)
        : m_pzReader(pzReader), m_pzRep(pzRep), m_strSubFile(strSubFile)
    {
    }
    void ExecPostProcess(KxmSmartPtr<KxmElement>& pzNextOwner, const KxmSmartPtr<KxmElement>&) override
    {
        KXU_GUARD("st_UnloadRepPostProcess::ExecPostProcess", [&] {
            const KutVersionInfo& zVersion = m_pzReader->GetFileVersionToRead();
            const mox::KxmPointerSymbolTablePtr pzMapper = m_pzReader->GetHatchingPatternSymbolMapper();
            struct FailUnlessDone {
                const KxmCompRepPtr& pzRep;
                const KutVersionInfo& zVersion;
                const mox::KxmPointerSymbolTablePtr& pzMapper;
                bool bDone;
                ~FailUnlessDone()
                {
                    if (!bDone)
                        st_FailUnloadedRead(pzRep, zVersion, pzMapper);
                }
            } zFail{m_pzRep, zVersion, pzMapper, false};
            // The sub file is taken before anything is unloaded, so that a
            // missing one leaves no data that point at nothing.
            const KxuRefCountPtr<mox::KxmAbstractStoredFile> pzSubFile = m_pzReader->GetSubStoredFile(m_strSubFile);
            KXU_ASSERT(!pzSubFile.IsNull());
            if (ax_UnloadPolygonRepToTemporaryFileImpl(m_pzRep, zVersion, pzMapper, 1) != 0)
                throw KxuRuntimeErrorWithMsg("ax_UnloadPolygonRepToTemporaryFileImpl", __FILE__, __LINE__);
            auto* pzData = dynamic_cast<KelCompRepUnloadedQox3Data*>(m_pzRep->GetUnloadedBrepDataForVuqInternalUse());
            KXU_ASSERT(pzData != 0);
            pzData->UpdateSubFileForVuqInternalUse(KxuRefCountPtr<KxuRefCountPointeeBase>(pzSubFile.Get()));
            zFail.bDone = true;
            pzNextOwner = KxmSmartPtr<KxmElement>();
        });
    }
    void OnPreDeleteWithFailure() override {}

private:
    KelQox3XmlReader* m_pzReader;
    KxmCompRepPtr m_pzRep;
    std::string m_strSubFile;
};

} // namespace

// ---- The sub-handler ----

KplPolygonRepSubHandler::KplPolygonRepSubHandler(KelQox3XmlReader* pzReader)
    : KelCompRepSubHandler(pzReader),
      m_strVolumesName(MakeXmlName("Volumes")),
      m_strVolumeName(MakeXmlName("Volume")),
      m_strFacesName(MakeXmlName("Faces")),
      m_strFaceName(MakeXmlName("Face")),
      m_strGroupIndexName(MakeXmlName("groupIndex")),
      m_strPolylineElemsName(MakeXmlName("PolylineElems")),
      m_strPolylineElemName(MakeXmlName("PolylineElem")),
      m_strPointElemsName(MakeXmlName("PointElems")),
      m_strPointElemName(MakeXmlName("PointElem"))
{
}

KplPolygonRepSubHandler::~KplPolygonRepSubHandler() = default;

void KplPolygonRepSubHandler::InitForReading(const KxmCompRepPtr& pzRep, const KplPolygonRepLoadedData& zLoaded)
{
    KXU_GUARD("KplPolygonRepSubHandler::InitForReading", [&] {
        m_pzRep = pzRep;
        SetCompRep(pzRep);
        m_zLoaded = zLoaded;
        m_pzCurrentVolumeData = nullptr;
    });
}

void KplPolygonRepSubHandler::StartHandler()
{
    KXU_GUARD("KplPolygonRepSubHandler::StartHandler", [&] {
        KelCompRepSubHandler::StartHandler();
        m_eSection = SECTION_NONE;
        m_bInFaces = false;
        m_pzCurrentFace = mox::KxmPolygonFacePtr();
        m_pzCurrentPolyline = mox::KxmMultiPolylinePtr();
        m_pzCurrentPoint = mox::KxmMultiPointPtr();
        m_mapFaceById.clear();
        m_mapPolylineById.clear();
        m_mapPointById.clear();
    });
}

void KplPolygonRepSubHandler::EndHandler()
{
    KXU_GUARD("KplPolygonRepSubHandler::EndHandler", [&] {
        m_zLoaded = KplPolygonRepLoadedData();
        m_mapFaceById.clear();
        m_mapPolylineById.clear();
        m_mapPointById.clear();
        m_pzCurrentFace = mox::KxmPolygonFacePtr();
        m_pzCurrentVolumeData = nullptr;
        m_pzCurrentPolyline = mox::KxmMultiPolylinePtr();
        m_pzCurrentPoint = mox::KxmMultiPointPtr();
        if (IsUnloadMode()) {
            KelQox3XmlReader* pzReader = GetReader();
            KXU_ASSERT(pzReader != 0);
            pzReader->AddPostProcessFor(KxmSmartPtr<KxmElement>(m_pzRep->GetOwnerComponent()),
                                        new st_UnloadRepPostProcess(pzReader, m_pzRep, m_strUnloadSubFile));
        }
        KelCompRepSubHandler::EndHandler();
    });
}

KelQox3Sax2SubHandler* KplPolygonRepSubHandler::StartElement(const XMLCh* acUri, const XMLCh* acLocalName,
                                                             const XMLCh* acQName,
                                                             const XERCES_CPP_NAMESPACE::Attributes& zAttributes)
{
    return KXU_GUARD("KplPolygonRepSubHandler::StartElement", [&]() -> KelQox3Sax2SubHandler* {
        const int32_t iDepth = GetDepth();
        if (iDepth == 1) {
            if (IsName(acQName, m_strVolumesName)) {
                m_eSection = SECTION_VOLUMES;
                return nullptr;
            }
            if (IsName(acQName, m_strPolylineElemsName)) {
                m_eSection = SECTION_POLYLINES;
                return nullptr;
            }
            if (IsName(acQName, m_strPointElemsName)) {
                m_eSection = SECTION_POINTS;
                return nullptr;
            }
        } else if (iDepth == 2) {
            if (m_eSection == SECTION_VOLUMES && IsName(acQName, m_strVolumeName)) {
                m_pzCurrentVolumeData = StartVolume(zAttributes);
                return nullptr;
            }
            if (m_eSection == SECTION_POLYLINES && IsName(acQName, m_strPolylineElemName)) {
                m_pzCurrentPolyline = StartPolylineElem(zAttributes);
                return nullptr;
            }
            if (m_eSection == SECTION_POINTS && IsName(acQName, m_strPointElemName)) {
                m_pzCurrentPoint = StartPointElem(zAttributes);
                return nullptr;
            }
        } else if (iDepth == 3) {
            if (m_eSection == SECTION_VOLUMES && m_pzCurrentVolumeData != nullptr) {
                if (IsName(acQName, m_strPropertiesName))
                    return GetPropertySubHandlerFor(KxmSmartPtr<KxmElement>(m_pzCurrentVolumeData->pzVolume));
                if (IsName(acQName, m_strFacesName)) {
                    m_bInFaces = true;
                    return nullptr;
                }
            } else if (IsName(acQName, m_strPropertiesName)) {
                if (m_eSection == SECTION_POLYLINES && !m_pzCurrentPolyline.IsNull())
                    return GetPropertySubHandlerFor(KxmSmartPtr<KxmElement>(m_pzCurrentPolyline));
                if (m_eSection == SECTION_POINTS && !m_pzCurrentPoint.IsNull())
                    return GetPropertySubHandlerFor(KxmSmartPtr<KxmElement>(m_pzCurrentPoint));
                return nullptr;
            }
        } else if (iDepth == 4) {
            if (m_eSection == SECTION_VOLUMES && m_bInFaces && IsName(acQName, m_strFaceName)) {
                m_pzCurrentFace = StartFace(zAttributes);
                return nullptr;
            }
        } else if (iDepth == 5) {
            if (!m_pzCurrentFace.IsNull() && IsName(acQName, m_strPropertiesName))
                return GetPropertySubHandlerFor(KxmSmartPtr<KxmElement>(m_pzCurrentFace));
        }
        // Inside a section whatever is not known is skipped with its content.
        if (m_eSection != SECTION_NONE)
            return nullptr;
        return KelCompRepSubHandler::StartElement(acUri, acLocalName, acQName, zAttributes);
    });
}

void KplPolygonRepSubHandler::EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName)
{
    KXU_GUARD("KplPolygonRepSubHandler::EndElement", [&] {
        const int32_t iDepth = GetDepth();
        if (iDepth == 1 && m_eSection != SECTION_NONE) {
            m_eSection = SECTION_NONE;
            return;
        }
        if (iDepth == 2 && m_eSection == SECTION_VOLUMES && IsName(acQName, m_strVolumeName))
            m_pzCurrentVolumeData = nullptr;
        else if (iDepth == 2 && m_eSection == SECTION_POLYLINES && IsName(acQName, m_strPolylineElemName))
            m_pzCurrentPolyline = mox::KxmMultiPolylinePtr();
        else if (iDepth == 2 && m_eSection == SECTION_POINTS && IsName(acQName, m_strPointElemName))
            m_pzCurrentPoint = mox::KxmMultiPointPtr();
        else if (iDepth == 3 && m_eSection == SECTION_VOLUMES && m_bInFaces && IsName(acQName, m_strFacesName))
            m_bInFaces = false;
        else if (iDepth == 4 && m_bInFaces && IsName(acQName, m_strFaceName))
            m_pzCurrentFace = mox::KxmPolygonFacePtr();
        if (m_eSection == SECTION_NONE)
            KelCompRepSubHandler::EndElement(acUri, acLocalName, acQName);
    });
}

KplPolygonRepLoadedData::Volume* KplPolygonRepSubHandler::StartVolume(
    const XERCES_CPP_NAMESPACE::Attributes& zAttributes)
{
    return KXU_GUARD("KplPolygonRepSubHandler::StartVolume", [&]() -> KplPolygonRepLoadedData::Volume* {
        const XMLCh* acId = FindAttribute(zAttributes, m_strIdName);
        const std::string strId = acId == nullptr ? std::string() : ToAcpText(acId);
        if (strId.empty())
            return nullptr;
        const int32_t iId = mog_atol(strId.c_str());
        if (IsUnloadMode()) {
            // A placeholder under the id of the file, so that the temporary
            // document names the volumes of the sub file left unread.
            // Nothing was loaded: the records are the placeholders made here.
            KXU_ASSERT(!m_pzRep.IsNull() && !m_pzRep->GetCompRepScope().IsNull());
            const mox::KxmPolygonVolumePtr pzVolume = m_pzRep->GetCompRepScope()->CreateUnloadedVolume(iId);
            KplPolygonRepLoadedData::Volume& zRecord = m_zLoaded.mapVolume[iId];
            zRecord.pzVolume = pzVolume;
            zRecord.mapGroupIndex.clear();
        }
        const auto it = m_zLoaded.mapVolume.find(iId);
        return it == m_zLoaded.mapVolume.end() ? nullptr : &it->second;
    });
}

mox::KxmPolygonFacePtr KplPolygonRepSubHandler::StartFace(const XERCES_CPP_NAMESPACE::Attributes& zAttributes)
{
    return KXU_GUARD("KplPolygonRepSubHandler::StartFace", [&] {
        const XMLCh* acId = FindAttribute(zAttributes, m_strIdName);
        const XMLCh* acGroup = FindAttribute(zAttributes, m_strGroupIndexName);
        const std::string strId = acId == nullptr ? std::string() : ToAcpText(acId);
        const std::string strGroup = acGroup == nullptr ? std::string() : ToAcpText(acGroup);
        if (strId.empty() || strGroup.empty())
            return mox::KxmPolygonFacePtr();
        // Polygon-group indices are 64 bits wide in the sub file as here.
        int64_t iGroup = mog_atoi64(strGroup.c_str());
        if (!IsUnloadMode())
            iGroup = GetNewIndexOfPolygonGroup(iGroup);
        if (iGroup <= 0)
            return mox::KxmPolygonFacePtr();
        const mox::KxmPolygonVolumePtr pzVolume = GetCurrentVolume();
        KXU_ASSERT(!pzVolume.IsNull());
        const mox::KxmPolygonFacePtr pzFace = pzVolume->CreateFace(static_cast<uint64_t>(iGroup));
        m_mapFaceById[mog_atol(strId.c_str())] = pzFace;
        return pzFace;
    });
}

bool KplPolygonRepSubHandler::GetIdAndRefFromXml(const XERCES_CPP_NAMESPACE::Attributes& zAttributes, int32_t* piId,
                                                 int32_t* piRef)
{
    return KXU_GUARD("KplPolygonRepSubHandler::GetIdAndRefFromXml", [&] {
        const XMLCh* acId = FindAttribute(zAttributes, m_strIdName);
        const XMLCh* acRef = FindAttribute(zAttributes, m_strRefName);
        const std::string strId = acId == nullptr ? std::string() : ToAcpText(acId);
        const std::string strRef = acRef == nullptr ? std::string() : ToAcpText(acRef);
        if (strId.empty() || strRef.empty())
            return false;
        *piId = mog_atol(strId.c_str());
        *piRef = mog_atol(strRef.c_str());
        return true;
    });
}

mox::KxmMultiPolylinePtr KplPolygonRepSubHandler::StartPolylineElem(const XERCES_CPP_NAMESPACE::Attributes& zAttributes)
{
    return KXU_GUARD("KplPolygonRepSubHandler::StartPolylineElem", [&] {
        int32_t iId = 0;
        int32_t iRef = 0;
        if (!GetIdAndRefFromXml(zAttributes, &iId, &iRef))
            return mox::KxmMultiPolylinePtr();
        if (IsUnloadMode()) {
            const mox::KxmMultiPolylinePtr pzNew =
                mox::MogCreateMultiPolyline(m_pzRep, mox::KXM_POLYLINE_SET_TYPE_POINT_ARRAY);
            pzNew->SetReferenceForVuqInternalUse(1, iRef);
            m_zLoaded.mapPolyline[iRef] = pzNew;
        }
        const auto it = m_zLoaded.mapPolyline.find(iRef);
        const mox::KxmMultiPolylinePtr pzFound =
            it == m_zLoaded.mapPolyline.end() ? mox::KxmMultiPolylinePtr() : it->second;
        m_mapPolylineById[iId] = pzFound;
        return pzFound;
    });
}

mox::KxmMultiPointPtr KplPolygonRepSubHandler::StartPointElem(const XERCES_CPP_NAMESPACE::Attributes& zAttributes)
{
    return KXU_GUARD("KplPolygonRepSubHandler::StartPointElem", [&] {
        int32_t iId = 0;
        int32_t iRef = 0;
        if (!GetIdAndRefFromXml(zAttributes, &iId, &iRef))
            return mox::KxmMultiPointPtr();
        if (IsUnloadMode()) {
            const mox::KxmMultiPointPtr pzNew = mox::MogCreateMultiPoint(m_pzRep);
            pzNew->SetReferenceForVuqInternalUse(1, iRef);
            m_zLoaded.mapPoint[iRef] = pzNew;
        }
        const auto it = m_zLoaded.mapPoint.find(iRef);
        const mox::KxmMultiPointPtr pzFound = it == m_zLoaded.mapPoint.end() ? mox::KxmMultiPointPtr() : it->second;
        m_mapPointById[iId] = pzFound;
        return pzFound;
    });
}

int64_t KplPolygonRepSubHandler::GetNewIndexOfPolygonGroup(int64_t iIndex) const
{
    return KXU_GUARD("KplPolygonRepSubHandler::GetNewIndexOfPolygonGroup", [&] {
        KXU_ASSERT(m_pzCurrentVolumeData != 0);
        const auto it = m_pzCurrentVolumeData->mapGroupIndex.find(iIndex);
        return it == m_pzCurrentVolumeData->mapGroupIndex.end() ? int64_t(0) : it->second;
    });
}

mox::KxmPolygonVolumePtr KplPolygonRepSubHandler::GetCurrentVolume() const
{
    return KXU_GUARD("KplPolygonRepSubHandler::GetCurrentVolume", [&] {
        return m_pzCurrentVolumeData == nullptr ? mox::KxmPolygonVolumePtr() : m_pzCurrentVolumeData->pzVolume;
    });
}

KelQox3Sax2SubHandler* KplPolygonRepSubHandler::GetPropertySubHandlerFor(const KxmSmartPtr<KxmElement>& pzElement)
{
    return KXU_GUARD("KplPolygonRepSubHandler::GetPropertySubHandlerFor", [&]() -> KelQox3Sax2SubHandler* {
        if (pzElement.IsNull())
            return nullptr;
        mox::KelPropertySubHandler* pzHandler = GetReader()->GetPropertySubHandler();
        KXU_ASSERT(pzHandler != 0);
        pzHandler->SetPropertyOwner(this, pzElement);
        return pzHandler;
    });
}

KxmSmartPtr<KxmElement> KplPolygonRepSubHandler::FindElementInOwnerById(
    const KxmSmartPtr<mox::KxmElementOwner>& pzOwner, const std::string& strIdText)
{
    return KXU_GUARD("KplPolygonRepSubHandler::FindElementInOwnerById", [&] {
        if (strIdText.empty())
            return KelCompRepSubHandler::FindElementInOwnerById(pzOwner, strIdText);
        const mox::KelXmlAnchorText zAnchor(strIdText);
        const std::string strHeader = zAnchor.GetHeader();
        const int32_t iNumber = zAnchor.GetIdNumber();
        auto fnFind = [&](const auto& map) {
            const auto it = map.find(iNumber);
            return it == map.end() ? KxmSmartPtr<KxmElement>() : KxmSmartPtr<KxmElement>(it->second);
        };
        if (strHeader == "pl")
            return fnFind(m_mapPolylineById);
        if (strHeader == "pn")
            return fnFind(m_mapPointById);
        if (strHeader == "f")
            return fnFind(m_mapFaceById);
        if (strHeader == "vol") {
            const auto it = m_zLoaded.mapVolume.find(iNumber);
            return it == m_zLoaded.mapVolume.end() ? KxmSmartPtr<KxmElement>()
                                                   : KxmSmartPtr<KxmElement>(it->second.pzVolume);
        }
        return KelCompRepSubHandler::FindElementInOwnerById(pzOwner, strIdText);
    });
}

} // namespace vuq

// ---- Unloading ----

int32_t ax_UnloadPolygonRepToTemporaryFileImpl(const mox::KxmCompRepPtr& pzRep, const KutVersionInfo& zVersion,
                                               const mox::KxmPointerSymbolTablePtr& pzSymbolMapper,
                                               int32_t iSharedFile)
{
    static const char* const acName = "ax_UnloadPolygonRepToTemporaryFileImpl";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(!pzRep.IsNull());
        if (!pzRep->IsLoaded())
            return 0;
        if (zVersion.GetMajor() != 3)
            throw KxuRuntimeErrorWithMsg("Not supported QOX version", __FILE__, __LINE__);
        mox::KxmPointerSymbolTablePtr pzMapper = pzSymbolMapper;
        if (pzMapper.IsNull()) {
            mox::KxmModelSession* pzSession = pzRep->GetModelSessionPointer();
            if (pzSession != nullptr && !pzSession->GetModel().IsNull())
                pzSession->GetModel()->GetHatchingPatternContainer().MakeHatchingPatternSymbolMapper(pzMapper);
        }
        vuq::st_PolygonRepUnloadedCallBack zCallBack(zVersion, pzMapper, iSharedFile);
        pzRep->UnloadToTemporaryFile(&zCallBack);
        // The shared file matters only while the first files are written.
        auto* pzData = dynamic_cast<vuq::KelCompRepUnloadedQox3Data*>(pzRep->GetUnloadedBrepDataForVuqInternalUse());
        if (pzData != nullptr)
            pzData->SetCommonMain(false);
        return 0;
    });
}

int32_t ax_UnloadPolygonRepToTemporaryFileImpl(const mox::KxmCompRepPtr& pzRep, const KutVersionInfo& zVersion)
{
    return ax_UnloadPolygonRepToTemporaryFileImpl(pzRep, zVersion, mox::KxmPointerSymbolTablePtr(), 0);
}
