// The comp-rep reader of "Rep" elements of type "PolygonRep": a new polygon
// comp rep of the session being read, its contents loaded from the sub file
// the element names, and the sub-handler of the element's content.
//
// From version 3.3 the sub file is an object archive (an empty name loads
// nothing) and the element holds the comp rep's properties; before 3.3 the
// sub file is the ".qox_poly" text and the element holds the structure of
// the volumes, faces, point and polyline elements besides. When the
// reader's strategy keeps the comp rep unloaded, no sub file is opened: the
// comp rep is unloaded once its component is read, its data pointing at
// the sub file. Failures are logged under the operation's name and end the
// read.
#ifndef KPL_POLYGON_REP_READER_H
#define KPL_POLYGON_REP_READER_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRep.h"
#include "vuq_qox3/xml/KelCompRepReader.h"

#include <cstdio>
#include <memory>
#include <string>

namespace mox {
class KelQox3XmlReader;
}

namespace vuq {

class KplPolygonRepSubHandler;
struct KplPolygonRepLoadedData;

// Reads a whole ".qox_poly" file (open, not owned) into the comp rep: its
// volumes, polyline and point elements, recorded in the loaded data.
// Unknown elements, set kinds and polyline types are skipped with a
// warning. Failures raise KxuRuntimeError with the text of the failed
// check ("ReadLine" at a missing line); what was made before stays in the
// comp rep.
void KplReadPolygonSubFile(FILE* pzFile, const mox::KxmCompRepPtr& pzRep, KplPolygonRepLoadedData* pzLoaded);

class KplPolygonRepReader : public mox::KelCompRepReader {
public:
    // The reader is not owned.
    explicit KplPolygonRepReader(mox::KelQox3XmlReader* pzReader);
    ~KplPolygonRepReader() override;

    // The type text is not used.
    void CreateCompRep(const std::string& strTypeName, const std::string& strSubFileName,
                       mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep, mox::KelCompRepSubHandler** ppzSubHandler) override;
    // "pzCompRep->GetCompRepType() == KxmCompRep::POLYGON_REP_TYPE".
    mox::KelCompRepSubHandler* GetSubHandler(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                                             const std::string& strSubFileName) override;

private:
    mox::KelCompRepSubHandler* ReadFileAndGetSubHandler(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                                                        const std::string& strSubFileName);
    mox::KelCompRepSubHandler* ReadFileAndGetSubHandlerByMoxSerialize(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                                                                      const std::string& strSubFileName);
    // "Failed to open sub file." when the text sub file cannot be opened.
    mox::KelCompRepSubHandler* ReadFileAndGetSubHandler_Qox3_0(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                                                               const std::string& strSubFileName);
    // The sub-handler, made on first use; true when the comp rep stays
    // unloaded: the strategy asks for it, a sub file is named and exists, and
    // the document is of format 3 (the only one unloaded into temporary files).
    bool PrepareSubHandler(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep, const std::string& strSubFileName);

    mox::KelQox3XmlReader* m_pzReader;
    std::unique_ptr<KplPolygonRepSubHandler> m_pzSubHandler;
};

} // namespace vuq

#endif
