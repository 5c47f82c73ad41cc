#include "vuq_polygon/KplPolygonRepReader.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/KxuMemFile.h"
#include "vuq_qox3/KelCompRepSubHandler.h"
#include "vuq_qox3/KelMoxCompRepSerializer.h"
#include "vuq_qox3/KelQox3Document.h"
#include "vuq_qox3/KelQox3XmlReader.h"

#include <streambuf>
#include <vector>

namespace vuq {

namespace {

using mox::KelCompRepSubHandler;
using mox::KxmCompRep;
using mox::KxmSmartPtr;

const uint64_t COPY_BLOCK_SIZE = 65536;

// The archive reader asks its file for the bytes that remain, which a
// stream buffer cannot tell: the sub file is read into memory first.
void st_ReadAll(std::streambuf* pzBuf, mox::KxuMemFile& zCopy)
{
    KXU_ASSERT(pzBuf != 0);
    const std::unique_ptr<std::streambuf> pzHeld(pzBuf);
    std::vector<char> vBlock(COPY_BLOCK_SIZE);
    for (;;) {
        const std::streamsize n = pzHeld->sgetn(vBlock.data(), static_cast<std::streamsize>(vBlock.size()));
        if (n <= 0)
            break;
        zCopy.OnWrite(vBlock.data(), static_cast<uint64_t>(n));
    }
    zCopy.OnSeek(0, mox::KxuFile::FROM_BEGIN);
}

} // namespace

KplPolygonRepReader::KplPolygonRepReader(mox::KelQox3XmlReader* pzReader) : m_pzReader(pzReader) {}

KplPolygonRepReader::~KplPolygonRepReader() = default;

void KplPolygonRepReader::CreateCompRep(const std::string& strTypeName, const std::string& strSubFileName,
                                        KxmSmartPtr<KxmCompRep>& pzCompRep, KelCompRepSubHandler** ppzSubHandler)
{
    KXU_GUARD("KplPolygonRepReader::CreateCompRep", [&] {
        (void)strTypeName;
        KXU_ASSERT(m_pzReader != 0);
        KXU_ASSERT(ppzSubHandler != 0);
        const mox::KxmModelSessionPtr& pzSession = m_pzReader->GetCurrentModel();
        KXU_ASSERT(!pzSession.IsNull());
        const KxmSmartPtr<KxmCompRep> pzRep = mox::MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
        KXU_ASSERT(!pzRep.IsNull());
        pzRep->PrepareChange();
        pzRep->SetCompRepTypeName("PolygonRep");
        KelCompRepSubHandler* pzSubHandler = ReadFileAndGetSubHandler(pzRep, strSubFileName);
        pzCompRep = pzRep;
        *ppzSubHandler = pzSubHandler;
    });
}

KelCompRepSubHandler* KplPolygonRepReader::GetSubHandler(const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                                         const std::string& strSubFileName)
{
    return KXU_GUARD("KplPolygonRepReader::GetSubHandler", [&] {
        KXU_ASSERT(!pzCompRep.IsNull());
        KXU_ASSERT(pzCompRep->GetCompRepType() == KxmCompRep::POLYGON_REP_TYPE);
        return ReadFileAndGetSubHandler(pzCompRep, strSubFileName);
    });
}

KelCompRepSubHandler* KplPolygonRepReader::ReadFileAndGetSubHandler(const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                                                    const std::string& strSubFileName)
{
    return KXU_GUARD("KplPolygonRepReader::ReadFileAndGetSubHandler", [&] {
        KXU_ASSERT(m_pzReader != 0);
        if (m_pzReader->GetFileVersionToRead() < KelQox3Document::SerializedCompRepVersion())
            throw KxuRuntimeErrorWithMsg("Not supported QOX version", __FILE__, __LINE__);
        return ReadFileAndGetSubHandlerByMoxSerialize(pzCompRep, strSubFileName);
    });
}

KelCompRepSubHandler* KplPolygonRepReader::ReadFileAndGetSubHandlerByMoxSerialize(
    const KxmSmartPtr<KxmCompRep>& pzCompRep, const std::string& strSubFileName)
{
    return KXU_GUARD("KplPolygonRepReader::ReadFileAndGetSubHandlerByMoxSerialize", [&] {
        if (m_pzSubHandler == nullptr)
            m_pzSubHandler.reset(new KelCompRepSubHandler(m_pzReader));
        if (!strSubFileName.empty()) {
            mox::KxuMemFile zFile(COPY_BLOCK_SIZE, nullptr);
            st_ReadAll(m_pzReader->OpenSubFileStreamBuf(strSubFileName), zFile);
            KelMoxCompRepSerializer::LoadCompRepByMoxSerialize(&zFile, pzCompRep, m_pzReader,
                                                               m_pzReader->GetFileVersionToRead());
        }
        m_pzSubHandler->SetCompRep(pzCompRep);
        return m_pzSubHandler.get();
    });
}

} // namespace vuq
