// The document a KelXmlReader parses: a path and the parser input source
// made for one parse.
#ifndef KEL_XML_INPUT_SOURCE_H
#define KEL_XML_INPUT_SOURCE_H

#include "mox_utility/base/KxuString.h"

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class InputSource;
XERCES_CPP_NAMESPACE_END

namespace mox {

class KelXmlInputSource {
public:
    KelXmlInputSource() = default;
    KelXmlInputSource(const KelXmlInputSource&) = delete;
    KelXmlInputSource& operator=(const KelXmlInputSource&) = delete;
    virtual ~KelXmlInputSource();

    // A new parser input source that the caller owns.
    virtual XERCES_CPP_NAMESPACE::InputSource* OnCreateXercesObject() const = 0;

    // The document's path; empty for a source without one.
    const KxuString& GetPath() const { return m_strPath; }

protected:
    KxuString m_strPath;
};

// A document in a file. The file is opened when the parse starts, through
// the kernel's file functions (the name goes to the system as UTF-8); a
// file that cannot be opened, or a directory, fails the parse.
class KelLocalFileXmlInputSource : public KelXmlInputSource {
public:
    explicit KelLocalFileXmlInputSource(const KxuString& strPath);

    XERCES_CPP_NAMESPACE::InputSource* OnCreateXercesObject() const override;
};

} // namespace mox

#endif
