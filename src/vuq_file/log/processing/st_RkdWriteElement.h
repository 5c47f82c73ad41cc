// One empty element of the comparison log with any number of attributes,
// shared by the value writers.
#ifndef ST_RKD_WRITE_ELEMENT_H
#define ST_RKD_WRITE_ELEMENT_H

#include <string>
#include <utility>
#include <vector>

using RkdAttrList = std::vector<std::pair<const char*, std::string>>;

// An element without attributes is "<tag/>". 0, or the primitive's code.
int st_RkdWriteElement(const char* acTag, const RkdAttrList& azAttr, int bClose = 1);

// An element opened by a writer that reports codes: Open gives the
// primitive's result; Close writes the closing tag once and gives its
// result; an element still open when the holder goes away is closed then,
// so that a writer that stops at a failure leaves no element open.
class RkdOpenElement {
public:
    explicit RkdOpenElement(const char* acTag) : m_strTag(acTag) {}
    ~RkdOpenElement();
    RkdOpenElement(const RkdOpenElement&) = delete;
    RkdOpenElement& operator=(const RkdOpenElement&) = delete;

    int Open(const RkdAttrList& azAttr);
    int Close();

private:
    std::string m_strTag;
    bool m_bOpen = false;
};

#endif
