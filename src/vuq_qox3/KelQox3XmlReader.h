// The reader of neutral format 3 documents. For now it holds what the
// sub-handlers already ask of it: the colours the document's header defines,
// by their document number.
#ifndef KEL_QOX3_XML_READER_H
#define KEL_QOX3_XML_READER_H

#include <cstdint>
#include <map>

namespace mox {

class KxmMaterialColor;

class KelQox3XmlReader {
public:
    KelQox3XmlReader() = default;
    KelQox3XmlReader(const KelQox3XmlReader&) = delete;
    KelQox3XmlReader& operator=(const KelQox3XmlReader&) = delete;
    virtual ~KelQox3XmlReader() = default;

    // The colour is a shared instance of the session, not owned; a later
    // colour under the same number replaces the earlier one.
    void RegisterColor(int32_t iId, KxmMaterialColor* pzColor);
    // Null when nothing is registered under the number.
    KxmMaterialColor* LookupColor(int32_t iId) const;

private:
    std::map<int32_t, KxmMaterialColor*> m_mapColors;
};

} // namespace mox

#endif
