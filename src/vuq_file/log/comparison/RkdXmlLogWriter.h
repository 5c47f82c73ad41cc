// Writer of empty elements of the comparison log.
#ifndef RKD_XML_LOG_WRITER_H
#define RKD_XML_LOG_WRITER_H

// Stateless. Each call writes one empty element and throws
// KxuRuntimeErrorWithMsg ("ax_LogOpenTagOneAttr", "ax_LogOpenTagTwoAttr")
// when the primitive fails; a null value drops its attribute as the
// primitives do.
class RkdXmlLogWriter {
public:
    virtual ~RkdXmlLogWriter() = default;

    void WriteTagOneAttr(const char* acTag, const char* acName, const char* acValue) const;
    void WriteTagTwoAttr(const char* acTag, const char* acName1, const char* acValue1, const char* acName2,
                         const char* acValue2) const;
};

#endif
