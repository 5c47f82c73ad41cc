// Reads MVQ packages of neutral format 3: whether a file is a package, one
// package attribute, and a whole package, whose attributes go to the hooks
// before the main document is unpacked into a private temporary directory
// and read by the QOX3 XML reader with the package's members as its sub
// files. The readers of component files and neutral files derive from it.
#ifndef KEL_QOX3_MVQ_READER_H
#define KEL_QOX3_MVQ_READER_H

#include "mox_model/object/KxmModelSession.h"

#include <cstdint>
#include <string>

namespace mox {
class KelQox3XmlReader;
}

namespace vuq {

class KelQox3MvqReader {
public:
    KelQox3MvqReader() = default;
    KelQox3MvqReader(const KelQox3MvqReader&) = delete;
    KelQox3MvqReader& operator=(const KelQox3MvqReader&) = delete;
    virtual ~KelQox3MvqReader();

    // Around the package attributes of a read, each in the container's order.
    virtual void OnBeginFindMvqAttribute() {}
    virtual void OnMvqAttributeFound(const char* /*acKey*/, const char* /*acValue*/) {}
    virtual void OnEndFindMvqAttribute() {}

    // Whether the file begins with a package header of version 1 or 2.
    // Fails ("fopen", "fread") for a file that cannot be opened or is
    // shorter than 80 bytes, and ("Not Supported Mvq Version") for a
    // package of another version. "pcFileName != 0".
    static bool IsMvq(const char* pcFileName);
    // Whether the first 80 bytes of a file (decoded first when
    // QRV_TEMP_QOX_KEY is set) are a package header, and its version.
    // Never throws: a failure is logged and gives false.
    static bool IsMvqHeader(const char* acHeader, int32_t* piVersion);
    // The value of the package's attribute of that key; false, leaving the
    // value, when there is none. "pcKey != 0", "pstrValue != 0",
    // "QvFileUnpack::Open", "QvFileUnpack::Close".
    static bool ReadMvqAttribute(const char* pcPackagePath, const char* pcKey, std::string* pstrValue);

    // The package (path in the current mode) into the session through the
    // XML reader. "pzQox3XmlReader != 0".
    void ReadMvq(const mox::KxmModelSessionPtr& pzModel, const std::string& strPackagePath,
                 mox::KelQox3XmlReader* pzQox3XmlReader);
};

} // namespace vuq

#endif
