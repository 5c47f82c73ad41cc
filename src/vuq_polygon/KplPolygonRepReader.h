// The comp-rep reader of "Rep" elements of type "PolygonRep": a new polygon
// comp rep of the session being read, its contents loaded from the sub file
// the element names, and the sub-handler of the element's content (the
// comp rep's properties, attributes and aliases).
//
// From version 3.3 the sub file is an object archive; an empty name loads
// nothing. The text sub file of earlier versions is not read yet: such a
// read fails ("Not supported QOX version") rather than give a comp rep
// without its contents. Comp reps are always read now, whatever the
// reading strategy says. Failures are logged under the operation's name
// and end the read.
#ifndef KPL_POLYGON_REP_READER_H
#define KPL_POLYGON_REP_READER_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRep.h"
#include "vuq_qox3/KelCompRepReader.h"

#include <memory>
#include <string>

namespace mox {
class KelQox3XmlReader;
}

namespace vuq {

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

    mox::KelQox3XmlReader* m_pzReader;
    std::unique_ptr<mox::KelCompRepSubHandler> m_pzSubHandler;
};

} // namespace vuq

#endif
