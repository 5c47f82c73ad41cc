// The writer of polygon comp reps into neutral format 3 documents: the
// "Rep" element of type "PolygonRep" and the ".qox_poly" sub file that
// holds the comp rep's contents (volumes, faces, polygon sets, point and
// polyline elements).
//
// From version 3.3 the sub file is an object archive and the element
// carries the comp rep's properties only (none in temporary files). Before
// 3.3 the sub file is text (one polygon set per volume; from 3.1 also the
// point and polyline elements) and the element carries the volumes, their
// faces, the point and polyline elements with their properties, then the
// comp rep's attributes and aliases. An unloaded comp rep is copied without
// loading when its data are of the output version, else loaded for the
// write and unloaded again.
//
// WriteCompRep throws on failure after logging under its own name.
#ifndef KPL_XML_WRITER_POLYGON_REP_H
#define KPL_XML_WRITER_POLYGON_REP_H

#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KutVersionInfo.h"
#include "vuq_qox3/xml/KelQox3XmlWriterContext.h"
#include "vuq_qox3/xml/KelXmlWriterCompRep.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace vuq {

class KelQox3XmlWriter;

// Writes the whole ".qox_poly" text of the comp rep into the open file (not
// owned), in the file version that the requested output version calls for
// (3.1.2.0 from 3.1 on, with the point and polyline elements, which it
// numbers; 3.0.0.1 for 3.0, volumes only). "Invalid file version given."
// below 3.0; "Failed to write sub file." when a line cannot be written.
void KplWritePolygonSubFile(FILE* pzFile, const KutVersionInfo& zRequested, const mox::KxmCompRepPtr& pzRep);

class KplXmlWriterPolygonRep : public KelXmlWriterCompRep {
public:
    // Names faces "f", polyline elements "pl", point elements "pn" and
    // volumes "vol" before their id; every other element as the base does.
    class Context : public KelQox3XmlWriterContext {
    public:
        std::string GetElementInitial(const mox::KxmSmartPtr<mox::KxmElement>& pElem) const override;
    };

    // The process-wide writer of packages, made on first call.
    static KelElementPtr<KplXmlWriterPolygonRep> GetInstance();
    // A new writer of temporary files on every call.
    static KelElementPtr<KplXmlWriterPolygonRep> GetInstanceForTemporaryFile();

    explicit KplXmlWriterPolygonRep(bool bTemporaryFile = false);
    ~KplXmlWriterPolygonRep() override;

    // "pPolygonRep->GetCompRepType() == KxmCompRep::POLYGON_REP_TYPE".
    void WriteCompRep(KelQox3XmlWriter* pzWriter, const mox::KxmCompRepPtr& pzRep) override;

    bool IsTemporaryFileWriter() const { return m_byTemporaryFile != 0; }
    const Context& GetContext() const { return m_zContext; }

    // Copy: the unloaded data are of the output's major.minor and their
    // symbol tables are current. Load first: any other unloaded comp rep.
    static void DecidePreProcess(const mox::KxmCompRepPtr& pzRep, int32_t iMajor, int32_t iMinor, bool* pbCopy,
                                 bool* pbLoadFirst);

private:
    void CopyTemporaryFile(KelQox3XmlWriter* pzWriter, const mox::KxmCompRepPtr& pzRep, const std::string& strName,
                           const std::string& strPath);
    void WriteCompRepImplByMoxSerialize(KelQox3XmlWriter* pzWriter, const mox::KxmCompRepPtr& pzRep,
                                        const std::string& strName, const std::string& strPath);
    // "Failed to open sub file." when the text sub file cannot be made.
    void WriteCompRepImpl_Qox3_0(KelQox3XmlWriter* pzWriter, const mox::KxmCompRepPtr& pzRep,
                                 const std::string& strName, const std::string& strPath);

    Context m_zContext;
    uint8_t m_byTemporaryFile;
};

} // namespace vuq

#endif
