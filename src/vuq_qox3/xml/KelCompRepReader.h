// A reader of comp reps of one type: the format-3 reader asks the reader
// registered for a "Rep" element's type (or its default reader) for the
// comp rep and the sub-handler that reads the element's content.
#ifndef KEL_COMP_REP_READER_H
#define KEL_COMP_REP_READER_H

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>
#include <string>

namespace vuq {
class KelMoxCompRepSerializer;
}

namespace mox {

class KelCompRepSubHandler;
class KelQox3XmlReader;
class KxmCompRep;

class KelCompRepReader {
public:
    KelCompRepReader() = default;
    KelCompRepReader(const KelCompRepReader&) = delete;
    KelCompRepReader& operator=(const KelCompRepReader&) = delete;
    virtual ~KelCompRepReader();

    // The reader of comp reps of any type: plain comp reps of the session
    // being read, their "Rep" elements read by one comp-rep sub-handler and,
    // from version 3.3, their contents loaded from the serialized sub file
    // the element names. The XML reader is borrowed.
    static KelCompRepReader* CreateDefaultCompRepReader(KelQox3XmlReader* pzReader);
    // The same, loading through the given serializer, which it owns.
    static KelCompRepReader* CreateInstanceWithMoxSerializer(KelQox3XmlReader* pzReader,
                                                             vuq::KelMoxCompRepSerializer* pzSerializer);

    // Makes a new comp rep for the document being read (replacing what
    // pzCompRep held) and gives the sub-handler for its "Rep" element; the
    // reader owns the sub-handler.
    virtual void CreateCompRep(const std::string& strTypeName, const std::string& strSubFileName,
                               KxmSmartPtr<KxmCompRep>& pzCompRep, KelCompRepSubHandler** ppzSubHandler) = 0;
    // The sub-handler for the "Rep" element of an existing comp rep.
    virtual KelCompRepSubHandler* GetSubHandler(const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                                const std::string& strSubFileName) = 0;

    // Set by the component sub-handler while the read keeps the tolerances
    // it reads.
    bool IsKeepTolerances() const { return m_byKeepTolerances != 0; }
    void SetKeepTolerancesFlag(bool bOn) { m_byKeepTolerances = bOn ? 1 : 0; }

private:
    uint8_t m_byKeepTolerances = 0;
};

} // namespace mox

#endif
