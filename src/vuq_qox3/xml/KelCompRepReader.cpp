/*
 * Supplies the default comp-rep reader, which pairs a comp rep with the sub-handler for its
 * element and loads its serialized contents. CreateCompRep makes a new object and then goes
 * through GetSubHandler, the same path an existing comp rep takes. From there the file version
 * decides whether a sub file is copied into memory and deserialized, either by the serializer the
 * reader owns or by the static loader. Loading is finished before the sub-handler is returned, so
 * it precedes the element's content.
 */
#include "vuq_qox3/xml/KelCompRepReader.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/KxuMemFile.h"
#include "vuq_qox3/xml/KelCompRepSubHandler.h"
#include "vuq_qox3/xml/KelMoxCompRepSerializer.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_utility/KutLibInfo.h"

#include <memory>
#include <streambuf>
#include <vector>

namespace mox {

namespace {

const uint64_t COPY_BLOCK_SIZE = 65536;

// The archive reader asks its file for the bytes that remain, which a
// stream buffer cannot tell: the sub file is read into memory first. The
// buffer is only read, never synchronised.
void st_ReadAll(std::streambuf* pzBuf, KxuMemFile& zCopy)
{
    // Takes ownership of the buffer, which is deleted on return and also when a write to the copy
    // throws.
    KXU_ASSERT(pzBuf != 0);
    const std::unique_ptr<std::streambuf> pzHeld(pzBuf);
    std::vector<char> vBlock(COPY_BLOCK_SIZE);
    for (;;) {
        // A read may be short, so only n bytes are passed on: a sub file of 150000 bytes can
        // arrive as 65536, 65536 and 18928, and the next read of 0 ends the loop.
        const std::streamsize n = pzHeld->sgetn(vBlock.data(), static_cast<std::streamsize>(vBlock.size()));
        if (n <= 0)
            break;
        zCopy.OnWrite(vBlock.data(), static_cast<uint64_t>(n));
    }
    // Writing leaves the position at the end; the loader has to start from the first byte.
    zCopy.OnSeek(0, KxuFile::FROM_BEGIN);
}

class DefaultReader : public KelCompRepReader {
public:
    // Takes over the serializer, which may be null, but only borrows the XML reader. A null XML
    // reader is not noticed here but raised on first use.
    DefaultReader(KelQox3XmlReader* pzReader, vuq::KelMoxCompRepSerializer* pzSerializer)
        : m_pzReader(pzReader), m_pzSerializer(pzSerializer)
    {
    }

    // The type name is not used: every comp rep is a plain one.
    void CreateCompRep(const std::string& /*strTypeName*/, const std::string& strSubFileName,
                       KxmSmartPtr<KxmCompRep>& pzCompRep, KelCompRepSubHandler** ppzSubHandler) override
    {
        KXU_ASSERT(m_pzReader != 0);
        KXU_ASSERT(ppzSubHandler != 0);
        const KxmModelSessionPtr& pzSession = m_pzReader->GetCurrentModel();
        KXU_ASSERT(!pzSession.IsNull());
        // The new object belongs to the object family of the session being read, which is why a
        // current session is required.
        pzCompRep = MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
        *ppzSubHandler = GetSubHandler(pzCompRep, strSubFileName);
    }

    KelCompRepSubHandler* GetSubHandler(const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                        const std::string& strSubFileName) override
    {
        KXU_ASSERT(m_pzReader != 0);
        // One sub-handler is made on first use and then shared by every call. Asking for another
        // comp rep retargets the pointer handed out earlier, so one "Rep" element must be finished
        // before the next is requested.
        if (m_pzSubHandler == nullptr)
            m_pzSubHandler.reset(new KelCompRepSubHandler(m_pzReader));
        m_pzSubHandler->SetCompRep(pzCompRep);
        LoadCompRep(pzCompRep, strSubFileName);
        return m_pzSubHandler.get();
    }

private:
    void LoadCompRep(const KxmSmartPtr<KxmCompRep>& pzCompRep, const std::string& strSubFileName)
    {
        KXU_GUARD("DefaultReader::LoadCompRep", [&] {
            // Only versions strictly below the limit are skipped; a file of exactly that version
            // already loads its sub file.
            const KutVersionInfo& zVersion = m_pzReader->GetFileVersionToRead();
            // Before 3.3 the contents are inline, whatever the element names.
            if (!(zVersion < vuq::KelQox3Document::SerializedCompRepVersion()))
                LoadCompRepImpByMoxSerialize(pzCompRep, strSubFileName, zVersion);
        });
    }

    void LoadCompRepImpByMoxSerialize(const KxmSmartPtr<KxmCompRep>& pzCompRep, const std::string& strSubFileName,
                                      const KutVersionInfo& zVersion)
    {
        KXU_GUARD("DefaultReader::LoadCompRepImpByMoxSerialize", [&] {
            // A comp rep without contents was written without sub file.
            if (strSubFileName.empty())
                return;
            // The memory copy lives only until this function returns, so the load must be complete
            // by then.
            KxuMemFile zFile(COPY_BLOCK_SIZE, nullptr);
            st_ReadAll(m_pzReader->OpenSubFileStreamBuf(strSubFileName), zFile);
            // An owned serializer is given the library table looked up for the file version,
            // whereas the static loader receives the version itself.
            if (m_pzSerializer != nullptr)
                m_pzSerializer->LoadFromFile(&zFile, pzCompRep, KutLibInfoUtil::GetLibInfoTableForQox(zVersion),
                                             m_pzReader);
            else
                vuq::KelMoxCompRepSerializer::LoadCompRepByMoxSerialize(&zFile, pzCompRep, m_pzReader, zVersion);
        });
    }

    KelQox3XmlReader* m_pzReader;
    std::unique_ptr<KelCompRepSubHandler> m_pzSubHandler;
    std::unique_ptr<vuq::KelMoxCompRepSerializer> m_pzSerializer;
};

} // namespace

KelCompRepReader::~KelCompRepReader() = default;

// The caller owns the returned reader, and the XML reader must outlive it.
KelCompRepReader* KelCompRepReader::CreateDefaultCompRepReader(KelQox3XmlReader* pzReader)
{
    return KXU_GUARD("KelCompRepReader::CreateDefaultCompRepReader",
                     [&] { return static_cast<KelCompRepReader*>(new DefaultReader(pzReader, nullptr)); });
}

KelCompRepReader* KelCompRepReader::CreateInstanceWithMoxSerializer(KelQox3XmlReader* pzReader,
                                                                    vuq::KelMoxCompRepSerializer* pzSerializer)
{
    return KXU_GUARD("KelCompRepReader::CreateInstanceWithMoxSerializer", [&] {
        // Holds the serializer until the new reader has it: if the allocation throws, it is
        // deleted here. Releasing it only afterwards avoids both a leak and a double delete.
        std::unique_ptr<vuq::KelMoxCompRepSerializer> pzHeld(pzSerializer);
        KelCompRepReader* pzCompRepReader = new DefaultReader(pzReader, pzHeld.get());
        pzHeld.release();
        return pzCompRepReader;
    });
}

} // namespace mox
