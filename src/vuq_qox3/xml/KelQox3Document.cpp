/*
 * Supplies the fixed namespace and declaration strings and maps a requested version to the written
 * one, altering only an exact 3.0.0.0.
 */
#include "vuq_qox3/xml/KelQox3Document.h"

namespace vuq {

const char* KelQox3Document::NamespaceUri()
{
    return "urn:qrv:neutral-format:qox3";
}

const char* KelQox3Document::XmlDeclaration()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
}

KutVersionInfo KelQox3Document::WrittenVersion(const KutVersionInfo& v)
{
    if (v == KutVersionInfo(3, 0, 0, 0))
        return KutVersionInfo(3, 0, 0, 1);
    return v;
}

} // namespace vuq
