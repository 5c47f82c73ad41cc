// Small XML helpers of the package footer.
#ifndef QV_XER_H
#define QV_XER_H

#include <xercesc/framework/MemoryManager.hpp>

#include <string>

namespace QvXer {

// Allocates with malloc and releases with free; it is its own memory manager
// for exceptions.
class SimpleMemoryManager : public xercesc::MemoryManager {
public:
    xercesc::MemoryManager* getExceptionMemoryManager() override { return this; }
    // Raises the XML library's out-of-memory exception when malloc fails.
    void* allocate(XMLSize_t nSize) override;
    void deallocate(void* p) override;
};

// One instance for the process, made on first use.
SimpleMemoryManager& GetMemoryManager();

// & < > ' " become their entities; tab, line feed and carriage return become
// character references, so that attribute values keep them when read back.
// Every other byte is copied.
std::string Escape(const std::string& strText);

// A blank, the escaped name, =", the escaped value, " and a blank.
std::string MakeXmlAttribute(const std::string& strName, const std::string& strValue);

// Whether the text can stand in an attribute value of the footer: UTF-8
// whose characters are all allowed in XML 1.0.
bool IsXmlText(const std::string& strText);

// Whether the text is a plain attribute name: an ASCII letter or "_", then
// ASCII letters, digits, "_", "-" and ".".
bool IsXmlName(const std::string& strName);

} // namespace QvXer

#endif
