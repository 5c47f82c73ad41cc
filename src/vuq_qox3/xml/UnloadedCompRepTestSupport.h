// Test support of the unloaded-data and package tests: unloaded data of a
// test kind, whose comp-rep writer stands in for the B-rep and polygon
// writers (a sub file at every version) and whose reader reads it back, and
// the factory of such data.
#ifndef UNLOADED_COMP_REP_TEST_SUPPORT_H
#define UNLOADED_COMP_REP_TEST_SUPPORT_H

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/scope/KxmPointerSymbolTable.h"
#include "mox_utility/file/KxuMemFile.h"
#include "mox_utility/file/KxuStreamBufFile.h"
#include "vuq_qox3/xml/KelCompRepReader.h"
#include "vuq_qox3/xml/KelCompRepSubHandler.h"
#include "vuq_qox3/xml/KelCompRepUnloadedQox3Data.h"
#include "vuq_qox3/xml/KelMoxCompRepSerializer.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_qox3/xml/KelXmlWriterCompRep.h"

#include <memory>
#include <streambuf>
#include <string>

namespace qox3test {

using namespace mox;
using vuq::KelCompRepUnloadedCallBack;
using vuq::KelCompRepUnloadedData;
using vuq::KelCompRepUnloadedQox3Data;
using vuq::KelElementPtr;
using vuq::KelMoxCompRepSerializer;
using vuq::KelQox3XmlWriter;
using vuq::KelXmlWriterCompRep;

const KutVersionInfo SUB_FILE_VERSION(3, 4, 0, 0);

inline const char* ExtensionOf(const KxmCompRepPtr& pzRep)
{
    return pzRep->GetCompRepType() == KxmCompRep::BREP_TYPE ? ".qox_brep" : ".qox_poly";
}

// Stands in for the B-rep and polygon writers: every version gets a sub
// file named by the comp rep's kind, serialized as in the newest version,
// and the element names the comp rep's type.
class SubFileWriter : public KelXmlWriterCompRep {
public:
    void WriteCompRep(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep) override
    {
        std::string strId;
        std::string strPath;
        MakeSubFileName(pzWriter, pzRep, ExtensionOf(pzRep), &strId, &strPath);
        KxuStreamBufFile zFile(pzWriter->OpenSubFileStreamBuf(strId));
        AddWrittenFile(KxuString(strPath, KxuString::GetCurrentCharSetMode()));
        KelMoxCompRepSerializer::StoreCompRepByMoxSerialize(&zFile, pzRep, SUB_FILE_VERSION);
        zFile.Close();
        OpenRepTag(pzWriter, pzRep, pzRep->GetCompRepTypeName(), strId);
        pzWriter->WriteProperties(pzRep, nullptr);
        CloseRepTag(pzWriter);
    }
};

// Its reader: the sub file the element names, or the one the common main
// document implies.
class SubFileReader : public KelCompRepReader {
public:
    explicit SubFileReader(KelQox3XmlReader* pzReader) : m_pzReader(pzReader), m_zSubHandler(pzReader) {}
    void CreateCompRep(const std::string&, const std::string& strSubFileName, KxmCompRepPtr& pzCompRep,
                       KelCompRepSubHandler** ppzSubHandler) override
    {
        pzCompRep = MogCreateObject<KxmCompRep>(m_pzReader->GetCurrentModel()->GetObjectFamily());
        *ppzSubHandler = GetSubHandler(pzCompRep, strSubFileName);
    }
    KelCompRepSubHandler* GetSubHandler(const KxmCompRepPtr& pzCompRep, const std::string& strSubFileName) override
    {
        m_zSubHandler.SetCompRep(pzCompRep);
        KxuMemFile zFile(4096, nullptr);
        {
            const std::unique_ptr<std::streambuf> pzIn(m_pzReader->OpenSubFileStreamBuf(strSubFileName));
            char ac[4096];
            for (std::streamsize n; (n = pzIn->sgetn(ac, sizeof(ac))) > 0;)
                zFile.OnWrite(ac, static_cast<uint64_t>(n));
        }
        zFile.OnSeek(0, KxuFile::FROM_BEGIN);
        KelMoxCompRepSerializer::LoadCompRepByMoxSerialize(&zFile, pzCompRep, m_pzReader, SUB_FILE_VERSION);
        return &m_zSubHandler;
    }

private:
    KelQox3XmlReader* m_pzReader;
    KelCompRepSubHandler m_zSubHandler;
};

enum class Kind { BaseWriter, SubFileWriter };

// The data of the test kinds: the base comp-rep writer with the default
// reader, or the sub-file writer with its reader.
class TstData : public KelCompRepUnloadedQox3Data {
public:
    explicit TstData(Kind eKind) : m_eKind(eKind) {}
    mox::KxmCompRepUnloadedDataFactory* CreateFactory() const override;
    void ConfigureXmlWriter(KelQox3XmlWriter& zWriter) override
    {
        zWriter.RegisterCompRepWriter(KelElementPtr<KelXmlWriterCompRep>(
            m_eKind == Kind::SubFileWriter ? new SubFileWriter : new KelXmlWriterCompRep));
    }
    void ConfigureXmlReader(KelQox3XmlReader& zReader) override
    {
        zReader.SetDefaultCompRepReader(m_eKind == Kind::SubFileWriter
                                            ? static_cast<KelCompRepReader*>(new SubFileReader(&zReader))
                                            : KelCompRepReader::CreateDefaultCompRepReader(&zReader));
    }

private:
    Kind m_eKind;
};

class TstCallBack : public KelCompRepUnloadedCallBack {
public:
    TstCallBack(const KutVersionInfo& zVersion, Kind eKind, bool bCommonMain,
                const KxmPointerSymbolTablePtr& pzTable = nullptr)
        : KelCompRepUnloadedCallBack(zVersion, pzTable), m_eKind(eKind), m_bCommonMain(bCommonMain)
    {
    }
    KelCompRepUnloadedData* CreateUnloadedData() override
    {
        TstData* pzData = new TstData(m_eKind);
        pzData->SetCommonMain(m_bCommonMain);
        return pzData;
    }
    Kind m_eKind;
    bool m_bCommonMain;
};

inline mox::KxmCompRepUnloadedDataFactory* TstData::CreateFactory() const
{
    return new TstCallBack(GetFileVersion(), m_eKind, IsCommonMain(), GetSymbolTable());
}

// The test kind's data of the comp rep, null when it has none.
inline TstData* DataOf(const KxmCompRepPtr& pzRep)
{
    return dynamic_cast<TstData*>(pzRep->GetUnloadedBrepDataForVuqInternalUse());
}

} // namespace qox3test

#endif
