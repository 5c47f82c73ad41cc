// The comp-rep reader of "Rep" elements of type "brep": a new B-rep comp
// rep with a body of the next id of the read, its B-rep read from the sub
// file the element names (record text below version 3.3, an object
// archive from 3.3) now, or later when the reading strategy leaves it
// unloaded, and the sub-handler of the element's content.
//
// Reading a record-form sub file sets the model's input version to the
// file's for the read; the tolerances of its header stay in the model only
// while the reader keeps tolerances. Failures are logged under the
// operation's name and end the read.
#ifndef KFI_BREP_READER_H
#define KFI_BREP_READER_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRep.h"
#include "vuq_qox3/xml/KelCompRepReader.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace mox {

class KelQox3XmlReader;
class KfiBrepSubHandler;

class KfiBrepReader : public KelCompRepReader {
public:
    // The reader is not owned.
    explicit KfiBrepReader(KelQox3XmlReader* pzReader);
    ~KfiBrepReader() override;

    // The type text is not used.
    void CreateCompRep(const std::string& strTypeName, const std::string& strSubFileName,
                       KxmSmartPtr<KxmCompRep>& pzCompRep, KelCompRepSubHandler** ppzSubHandler) override;
    // "pzCompRep->GetCompRepType() == KxmCompRep::BREP_TYPE".
    KelCompRepSubHandler* GetSubHandler(const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                        const std::string& strSubFileName) override;

    // The version line of a record-form header: the four parts and the
    // number of header lines after it. "fpQoxBody != 0", "Unexpected EOF.",
    // "nRead == 5".
    static void ReadVersionFromBrepHeader(std::FILE* fpQoxBody, int32_t* piVer, int32_t* piRel, int32_t* piMod,
                                          int32_t* piMnt, int32_t* pnLines);
    // The whole header: the version (out) and, for four tolerance lines
    // of four numbers each, the model tolerances; up to the closing "  99"
    // ("Unexpected EOF.", "nRead == 1", "nValue == 99").
    static void ReadBrepHeader(std::FILE* fpQoxBody, int32_t aiVersion[4]);
    // The record-form sub file into the comp rep's body; the file is closed
    // on every way out. "Failed to open file." for a null file.
    static void ReadQoxBody(const KxmSmartPtr<KxmCompRep>& pzRep, std::FILE* fpQoxBody, bool bKeepTolerances);

private:
    KelCompRepSubHandler* GetBrepSubHandler(const KxmSmartPtr<KxmCompRep>& pzRep, const std::string& strSubFileName);
    KfiBrepSubHandler* PrepareSubHandler(const KxmSmartPtr<KxmCompRep>& pzRep, const std::string& strSubFileName,
                                         bool* pbRead);
    KelCompRepSubHandler* GetBrepSubHandler_Qox3_0(const KxmSmartPtr<KxmCompRep>& pzRep,
                                                   const std::string& strSubFileName);
    KelCompRepSubHandler* GetBrepSubHandlerByMoxSerialize(const KxmSmartPtr<KxmCompRep>& pzRep,
                                                          const std::string& strSubFileName);

    KelQox3XmlReader* m_pzReader;
    std::unique_ptr<KfiBrepSubHandler> m_pzSubHandler;
};

} // namespace mox

#endif
